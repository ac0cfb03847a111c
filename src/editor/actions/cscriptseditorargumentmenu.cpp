/*
 * Fills one pop-up anew for whichever argument cell it is asked to serve and turns the chosen
 * action into a write to that cell. setup stores the cell, enables the event choices by the number
 * of values the entry's event delivers, and builds one submenu per object with its properties. The
 * triggered handlers build an argument and pass its text to write, which checks the cell again
 * before calling setData. They know their target only from the stored cell, so setup has to run
 * before each showing.
 */
#include "cscriptseditorargumentmenu.h"

#include "model/cbase.h"
#include "cscriptsmodel.h"
#include "stylizemenu.h"
#include "catalogue/cintrospection.h"

#include <QDebug>

namespace {

// Dynamic property that ties an object submenu to its object: setup stores the id there and
// propertyActionTriggered reads it back.
const char *const objectIdProperty = "objectId";

} // namespace

CScriptsEditorArgumentMenu::CScriptsEditorArgumentMenu(CScriptsModel *model, QWidget *parent)
    : QMenu(parent)
    , m_model(model)
{
    stylizeMenu(this);
    m_propertiesMenu = new QMenu(QMenu::tr("Property"), this);
    stylizeMenu(m_propertiesMenu);
    QAction *constant = addAction(QMenu::tr("Const argument"));
    m_event1 = addAction(QMenu::tr("Event 1"));
    m_event2 = addAction(QMenu::tr("Event 2"));
    connect(m_event1, &QAction::triggered, this, &CScriptsEditorArgumentMenu::eventActionTriggered);
    connect(m_event2, &QAction::triggered, this, &CScriptsEditorArgumentMenu::eventActionTriggered);
    connect(constant, &QAction::triggered, this, &CScriptsEditorArgumentMenu::constActionTriggered);
    addMenu(m_propertiesMenu);
}

void CScriptsEditorArgumentMenu::setup(const QModelIndex &index)
{
    // The object submenus of the last showing go with their entries.
    m_propertiesMenu->clear();
    // clear() removes the entries, but the submenus are child objects and would otherwise pile up
    // with each showing.
    for (QMenu *old : m_propertiesMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        old->setParent(nullptr);
        old->deleteLater();
    }
    m_cell = index;
    const CScriptEntry *entry = m_model->entryAt(index.row());
    // An event with one value gives 1, which enables "Event 1" only; a row without an entry gives
    // 0 and disables both.
    const int count = entry ? entry->event().argumentTypes().size() : 0;
    m_event2->setEnabled(count > 1);
    m_event1->setEnabled(count > 0);

    for (const CBase *base : m_model->getPossibleBases()) {
        QMenu *object = m_propertiesMenu->addMenu(QIcon(CIntrospection::getIconForBase(base)),
                                                  CIntrospection::baseToText(base, CIntrospection::CapitalizedName));
        object->setProperty(objectIdProperty, base->id());
        for (const CIntrospectionProperty &property : CIntrospection::getBasePropertiesInfo(base)) {
            QAction *action = object->addAction(property.text);
            action->setData(property.name);
            connect(action, &QAction::triggered, this, &CScriptsEditorArgumentMenu::propertyActionTriggered);
        }
    }
}

int CScriptsEditorArgumentMenu::position() const
{
    if (!m_cell.isValid() || m_cell.model() != m_model || !m_model->entryAt(m_cell.row()))
        return -1;
    if (m_cell.column() == CScriptsModel::FirstArgumentColumn)
        return 0;
    if (m_cell.column() == CScriptsModel::SecondArgumentColumn)
        return 1;
    return -1;
}

bool CScriptsEditorArgumentMenu::write(const QString &argument)
{
    // Also covers a row removed while the menu was open, since the persistent index is invalid by
    // then.
    if (position() < 0)
        return false;
    return m_model->setData(m_cell, argument, CScriptsModel::RawValueRole);
}

void CScriptsEditorArgumentMenu::constActionTriggered()
{
    // A position of 0 or 1 implies that the row has an entry, so the entry pointer below needs no
    // check of its own.
    const int p = position();
    if (p < 0)
        return;
    // A constant keeps its value.
    if (m_model->entryAt(m_cell.row())->argument(p).type() != CScriptArgument::Const)
        write(CScriptArgument(CScriptArgument::Const, QVariant()).toString());
}

void CScriptsEditorArgumentMenu::eventActionTriggered()
{
    // Stored event positions count from 0, so "Event 1" is written as 0 and "Event 2" as 1.
    if (sender() == m_event1)
        write(CScriptArgument(CScriptArgument::Event, 0).toString());
    else if (sender() == m_event2)
        write(CScriptArgument(CScriptArgument::Event, 1).toString());
}

void CScriptsEditorArgumentMenu::propertyActionTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qDebug() << Q_FUNC_INFO << "sender is not an action";
        return;
    }
    // An action added by its text has the menu as its parent, here the object submenu that carries
    // the id.
    const QObject *object = action->parent();
    bool ok = false;
    const unsigned int id = object ? object->property(objectIdProperty).toUInt(&ok) : 0;
    if (!ok) {
        qDebug() << Q_FUNC_INFO << "sender parent is not valid";
        return;
    }
    write(CScriptArgument::createPropertyArg(id, action->data().toString()).toString());
}

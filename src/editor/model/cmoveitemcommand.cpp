#include "cmoveitemcommand.h"

#include "cbase.h"
#include "ceditorcontentmodel.h"
#include "citemscontainer.h"
#include "cpagescontainer.h"
#include "cproject.h"

#include <QDebug>
#include <QSet>

CMoveItemCommand::CMoveItemCommand(const QString &path, CUndoCommand *parent)
    : CUndoCommand(parent)
{
    const QString simplified = path.simplified();
    const int blank = simplified.lastIndexOf(QLatin1Char(' '));
    m_sourceParentPath = blank < 0 ? QString() : simplified.left(blank);
    m_sourceRow = int(simplified.mid(blank + 1).toUInt());
    const CBase *base = model() ? model()->baseByPath(simplified) : nullptr;
    if (base && base->parentBase())
        m_ids.append(base->id());
    else
        qWarning() << Q_FUNC_INFO << "No base to move at" << path;
}

CMoveItemCommand::CMoveItemCommand(CUndoCommand *parent)
    : CUndoCommand(parent)
{
    setId(CommandMoveItem);
}

CMoveItemCommand::~CMoveItemCommand() = default;

CEditorContentModel *CMoveItemCommand::model()
{
    return qobject_cast<CEditorContentModel *>(CContentModel::m_instance);
}

void CMoveItemCommand::moveTo(const QString &destinationParentPath, int destinationRow)
{
    m_destinationParentPath = destinationParentPath.simplified();
    m_destinationRow = destinationRow;
    setText(tr("Move item in hierarchy"));
}

CMoveItemCommand *CMoveItemCommand::moveBases(const QStringList &paths, const QString &destinationParentPath,
                                              int destinationRow, CUndoCommand *parent)
{
    CEditorContentModel *contentModel = model();
    if (paths.isEmpty() || !contentModel)
        return nullptr;
    QList<unsigned int> ids;
    QSet<const CBase *> bases;
    bool pageItems = false;
    for (const QString &path : paths) {
        const CBase *base = contentModel->baseByPath(path);
        if (!base || (base->objectType() != CEnums::Page && base->objectType() != CEnums::Group
                      && base->objectType() != CEnums::Block))
            return nullptr;
        ids.append(base->id());
        bases.insert(base);
        pageItems = pageItems || base->objectType() != CEnums::Page;
    }
    const CBase *destination = contentModel->baseByPath(destinationParentPath);
    if (!destination || (pageItems && !dynamic_cast<const CItemsContainer *>(destination))) {
        qDebug() << Q_FUNC_INFO << "No dest base or dest base can't accept page items";
        return nullptr;
    }
    for (const CBase *b = destination; b; b = b->parentBase()) {
        if (bases.contains(b)) {
            qDebug() << Q_FUNC_INFO << "Destination lies inside a moved base";
            return nullptr;
        }
    }
    auto *command = new CMoveItemCommand(parent);
    command->moveTo(destinationParentPath, destinationRow);
    command->m_paths = paths;
    command->m_ids = ids;
    if (paths.size() >= 2)
        command->setText(tr("Move items in hierarchy"));
    return command;
}

void CMoveItemCommand::redoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!contentModel || m_ids.isEmpty())
        return;
    m_done = contentModel->moveBases(m_ids, m_destinationParentPath, m_destinationRow);
}

void CMoveItemCommand::undoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!contentModel || m_ids.isEmpty() || !m_done)
        return;
    m_done = false;
    if (!commandIsSimple()) {
        contentModel->moveBases(m_ids, m_paths);
        return;
    }
    const QString row = QString::number(m_sourceRow);
    const QString path = m_sourceParentPath.isEmpty() ? row : QStringLiteral("%1 %2").arg(m_sourceParentPath, row);
    contentModel->moveBases(m_ids, QStringList{path});
}

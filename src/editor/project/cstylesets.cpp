/*
 * Copies styles between objects of the project and keeps named sets of style values in the
 * settings. A set is one top-level group with three subgroups: a general style, the bar style and
 * the magazine style. Saving and loading walk the same tree of plugged objects, so each object
 * finds its values under the group path it was saved to. Changes to the project go through
 * commands given to the editor, so they can be undone, while changes to stored sets take effect
 * directly. The menu holds one entry per user style, found again by the name stored on it.
 */
#include "cstylesets.h"

#include "ceditortexts.h"
#include "seams/cmodalseam.h"
#include "ieditor.h"
#include "model/cgeneratedvaluescommand.h"
#include "model/cstylesetcommand.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"
#include "model/cobjectxml.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QSettings>

namespace {

// These names are part of the stored layout: a value lies under set name, one of these groups, the
// plugs on the way down, and the property name. Renaming one would leave sets already saved
// unreadable.
const QString styleGroup = QStringLiteral("style");
const QString barStyleGroup = QStringLiteral("barStyle");
const QString magazineStyleGroup = QStringLiteral("magazineStyle");
const char *const nameProperty = "name";

// The editor's own top-level keys and groups: no user style may take their
// place, even before they are first written.
const QStringList &reservedNames()
{
    // The default set's name is in the list, which keeps it out of the user style menu and so from
    // being deleted there. General is the section in which INI settings hold keys without a group.
    static const QStringList names = {
        QStringLiteral("Window"),        QStringLiteral("defaultStyle"),      QStringLiteral("recentFileList"),
        QStringLiteral("ShowBoundingBox"), QStringLiteral("mp4"),             QStringLiteral("dontAskMp4"),
        QStringLiteral("alignment"),     QStringLiteral("dontAskAlignment2"), QStringLiteral("checkUpdate"),
        QStringLiteral("skipVersion"),   QStringLiteral("basicRenderLoop"),   QStringLiteral("firstRun"),
        QStringLiteral("QuillonMoveToApplications"), QStringLiteral("documentationRoot"),
        QStringLiteral("General")};
    return names;
}

bool holdsStyleSet(QSettings &settings, const QString &group)
{
    // The name is taken relative to the current group, so callers must be at the top level. The
    // matching endGroup puts them back there.
    settings.beginGroup(group);
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    // One of the three groups is enough to tell a style set from another setting's group.
    return groups.contains(styleGroup) || groups.contains(barStyleGroup) || groups.contains(magazineStyleGroup);
}

// Visits object and every generated class plugged into it, to any depth,
// the plugged ones first, each with its group path within the set.
template<typename Object, typename Visit>
void walkPlugged(Object *object, const QString &path, const Visit &visit)
{
    // A plugged object that is null or fails the cast ends here, and the walk goes on with its
    // siblings.
    if (!object)
        return;
    // The path grows by one plug per level: an object plugged in as "a" under barStyle is visited
    // with "barStyle/a".
    for (const QString &plug : object->pluggedObjectNames())
        walkPlugged(qobject_cast<Object *>(object->getPluggedObject(plug)), path + QLatin1Char('/') + plug, visit);
    visit(object, path);
}

// The values set name holds for object's properties at path, by index.
QVector<QPair<int, QString>> storedValues(const CGeneratedClass *object, const QString &path, const QString &name)
{
    QSettings settings;
    settings.beginGroup(name);
    settings.beginGroup(path);
    QVector<QPair<int, QString>> values;
    for (int i = 0; i < object->propertiesCount(); ++i) {
        // Values are stored by property name and the index is looked up anew, so the order of
        // properties may change between saving and loading. A property without a stored value is
        // left out: with keys for properties 0 and 2 only, the result holds those two and property
        // 1 keeps what it has.
        const QString key = object->propertyName(i);
        // As the model file can hold it: a character it drops would make
        // the first save differ from every later one.
        if (settings.contains(key))
            values.append({i, CObjectXml::xmlSafeText(settings.value(key).toString())});
    }
    return values;
}

} // namespace

CStyleSets::CStyleSets(IEditor *editor, QMenu *userStyleMenu, QWidget *window, QObject *parent)
    : QObject(parent), m_editor(editor), m_menu(userStyleMenu), m_window(window),
      m_copiedStyle(new CStyle(CEnums::None, this))
{
    fillUserStyleMenu();
}

QString CStyleSets::defaultSetName()
{
    return QStringLiteral("defaultStyle");
}

QStringList CStyleSets::userStyleNames()
{
    QSettings settings;
    QStringList names;
    for (const QString &group : settings.childGroups()) {
        // Both tests are needed: the first drops the default set, which does hold styles, and the
        // second drops unknown groups that hold none.
        if (!reservedNames().contains(group, Qt::CaseInsensitive) && holdsStyleSet(settings, group))
            names.append(group);
    }
    return names;
}

QString CStyleSets::refusalOf(const QString &name)
{
    // An empty result means the name can be used; anything else is the text shown to the user.
    if (name.trimmed().isEmpty())
        return CEditorTexts::tr("A style needs a name.");
    // QSettings treats a slash as a group separator and turns a backslash into one, so such a name
    // would become nested groups and not one top-level set.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return CEditorTexts::tr("A style name cannot hold \"/\" or \"\\\".");
    if (name != name.trimmed())
        return CEditorTexts::tr("A style name cannot start or end with a blank.");
    if (reservedNames().contains(name, Qt::CaseInsensitive))
        return CEditorTexts::tr("\"%1\" is a name the editor uses for its own settings.").arg(name);
    QSettings settings;
    // Catches top-level values that the fixed list does not name.
    if (settings.childKeys().contains(name, Qt::CaseInsensitive))
        return CEditorTexts::tr("\"%1\" is a name the editor uses for its own settings.").arg(name);
    for (const QString &group : settings.childGroups()) {
        // An existing style may be saved over only under its exact name. If "Blue" is stored,
        // "Blue" passes but "blue" is refused, because some settings stores ignore case and would
        // mix the two.
        if (group.compare(name, Qt::CaseInsensitive) == 0 && (group != name || !holdsStyleSet(settings, group)))
            return CEditorTexts::tr("\"%1\" is a name the editor uses for its own settings.").arg(name);
    }
    return QString();
}


// ---- commands on the project -------------------------------------------------------

void CStyleSets::copyStyle()
{
    CBase *base = m_editor->currentBase();
    if (!base || !base->style())
        return;
    // Fonts belong to a style: a pasted style brings them along.
    m_copiedStyle->copy(base->style(), true);
    // The page background comes from the block's page and not from the block's own style, so the
    // copy holds the colour the page has.
    if (CBlock *block = m_editor->currentBlock()) {
        if (CPage *page = block->page())
            m_copiedStyle->setPageBackgroundColorStr(page->style()->pageBackgroundColorValue());
    }
    // The kind is remembered because pasteStyle treats the style of a page differently.
    m_copiedKind = base->objectType();
    emit copiedStyleChanged();
}

void CStyleSets::pasteStyle()
{
    CBase *base = m_editor->currentBase();
    // A negative kind means nothing was copied yet. The style of a page is not pasted while a
    // block is current.
    if (!base || m_copiedKind < 0 || (m_copiedKind == CEnums::Page && m_editor->currentBlock()))
        return;
    CUndoCommand *command = CStyleSetCommand::setStyle(m_editor->magazine(), pathByBase(base), m_copiedStyle,
                                                       CStyleSetCommand::NoRecursion, true);
    command->setText(CEditorTexts::tr("Paste style"));
    m_editor->execCommand(command);
}

void CStyleSets::applyCurrentBlockStyleToPage()
{
    CPage *page = m_editor->currentPage();
    CBlock *block = m_editor->currentBlock();
    // The block itself must be the current object, as its style is the source; its page is the
    // target, and PageRecursion carries the style on.
    if (!page || !block || m_editor->currentBase() != block)
        return;
    CUndoCommand *command = CStyleSetCommand::setStyle(m_editor->magazine(), pathByBase(page), block->style(),
                                                       CStyleSetCommand::PageRecursion, true);
    command->setText(CEditorTexts::tr("Set page blocks style"));
    m_editor->execCommand(command);
}

void CStyleSets::setCurrentStyleAsDefault()
{
    CBase *base = m_editor->currentBase();
    if (!base || !base->style())
        return;
    // The empty path addresses the magazine, so with full recursion the current object's style is
    // set from the top down.
    CUndoCommand *command = CStyleSetCommand::setStyle(m_editor->magazine(), QString(), base->style(),
                                                       CStyleSetCommand::FullRecursion, true);
    command->setText(CEditorTexts::tr("Set magazine style"));
    m_editor->execCommand(command);
}

void CStyleSets::setCurrentPageFontAsDefault()
{
    CPage *page = m_editor->currentPage();
    if (!page || !page->style() || !page->style()->font(0))
        return;
    // The font the page shows, which may be one it takes from above; null
    // stands for the defaults.
    CUndoCommand *command = CStyleSetCommand::setStyleFont(m_editor->magazine(), QString(), page->drawnFont(0),
                                                           0, CStyleSetCommand::FullRecursion, true);
    command->setText(CEditorTexts::tr("Set magazine pages font"));
    m_editor->execCommand(command);
}

// ---- style sets ---------------------------------------------------------------------

bool CStyleSets::saveSet(const QString &name)
{
    CMagazine *magazine = m_editor->magazine();
    if (name.isEmpty() || !magazine)
        return false;
    // The general style comes from the current object, or from the magazine when that has none;
    // bar and magazine styles are the magazine's in either case. The same project can thus give
    // different sets, depending on what is selected.
    CBase *base = m_editor->currentBase();
    CStyle style(CEnums::None);
    style.copy(base && base->style() ? base->style() : magazine->style(), true);
    saveGeneratedClassAsStyle(&style, styleGroup, name);
    saveGeneratedClassAsStyle(magazine->styleBar(), barStyleGroup, name);
    saveGeneratedClassAsStyle(magazine->styleMagazine(), magazineStyleGroup, name);
    QSettings().sync();
    return true;
}

void CStyleSets::saveGeneratedClassAsStyle(const CGeneratedClass *object, const QString &path,
                                           const QString &name) const
{
    // One settings object for the whole walk: the file is written once.
    QSettings settings;
    walkPlugged(object, path, [&name, &settings](const CGeneratedClass *target, const QString &group) {
        settings.beginGroup(name);
        settings.beginGroup(group);
        for (int i = 0; i < target->propertiesCount(); ++i)
            settings.setValue(target->propertyName(i), target->getProperty(i));
        // Both groups must be closed again, since the next visited object uses the same settings
        // object and would otherwise store its values inside this group.
        settings.endGroup();
        settings.endGroup();
    });
}

bool CStyleSets::loadSet(const QString &name)
{
    CMagazine *magazine = m_editor->magazine();
    // An unknown set ends here before a command is made, so it leaves no undo step.
    if (name.isEmpty() || !magazine || !QSettings().childGroups().contains(name))
        return false;
    // The commands are made from the stored values before anything changes,
    // so undo gives all three styles back.
    auto *command = new CUndoCommand(CEditorTexts::tr("Set magazine style"));
    CStyle style(CEnums::None);
    // Starting from a copy of the magazine's style means that a property the set does not hold
    // keeps its present value.
    style.copy(magazine->style(), true);
    loadGeneratedClassAsStyle(&style, styleGroup, name);
    CStyleSetCommand::setStyle(magazine, QString(), &style, CStyleSetCommand::FullRecursion, true, command);

    // Each visited object gets its own child command. The stored values are only collected here
    // and reach the objects when the parent command runs.
    const auto addValues = [&name, command](CGeneratedClass *object, const QString &path) {
        auto *values = new CGeneratedValuesCommand(object, command);
        for (const auto &value : storedValues(object, path, name))
            values->addValue(value.first, value.second);
    };
    walkPlugged(magazine->styleBar(), barStyleGroup, addValues);
    walkPlugged(magazine->styleMagazine(), magazineStyleGroup, addValues);
    // One parent command holds all the parts, so a single undo takes the whole set back.
    m_editor->execCommand(command);
    return true;
}

void CStyleSets::loadGeneratedClassAsStyle(CGeneratedClass *object, const QString &path, const QString &name) const
{
    // Writes straight into the object, with no command. loadSet uses it on its local copy, whose
    // values then reach the project through a command.
    walkPlugged(object, path, [&name](CGeneratedClass *target, const QString &group) {
        for (const auto &value : storedValues(target, group, name))
            target->setProperty(value.first, value.second);
    });
}

void CStyleSets::saveStyleAsDefault()
{
    saveSet(defaultSetName());
}

void CStyleSets::clearSavedDefaultStyle()
{
    QSettings settings;
    settings.beginGroup(defaultSetName());
    // Within a group, removing the empty key removes everything in that group.
    settings.remove(QString());
    settings.endGroup();
    settings.sync();
}

void CStyleSets::loadSavedDefaultStyle()
{
    // Without a saved default set nothing changes.
    loadSet(defaultSetName());
}

// ---- user styles --------------------------------------------------------------------

void CStyleSets::fillUserStyleMenu()
{
    for (const QString &name : userStyleNames())
        entryOf(name);
}

QAction *CStyleSets::entryOf(const QString &name)
{
    // Without a menu, styles can still be saved; they just get no entry.
    if (!m_menu)
        return nullptr;
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator() && action->property(nameProperty).toString() == name)
            return action;
    }
    QAction *action = m_menu->addAction(name);
    // The name is kept apart from the text, in which Qt reads an ampersand as a shortcut mark.
    action->setProperty(nameProperty, name);
    connect(action, &QAction::triggered, this, [this, action] { chooseUserStyle(action); });
    return action;
}

void CStyleSets::setNewStyle()
{
    bool ok = false;
    const QString name = CModalSeam::getText(m_window, QStringLiteral("Create new style"), QStringLiteral("Style name"),
                                             QStringLiteral("new"), &ok);
    if (!ok || name.isEmpty())
        return;
    const QString refusal = refusalOf(name);
    if (!refusal.isEmpty()) {
        CModalSeam::Box box;
        box.icon = QMessageBox::Warning;
        box.text = CEditorTexts::tr("The style was not saved");
        box.informativeText = refusal;
        CModalSeam::exec(box, m_window);
        return;
    }
    // Saving under a name already taken replaces that style.
    QSettings().remove(name);
    // entryOf returns the existing entry for a name in use, so saving over a style adds no second
    // one.
    if (saveSet(name))
        entryOf(name);
}

void CStyleSets::chooseUserStyle(QAction *entry)
{
    if (!entry)
        return;
    const QString name = entry->property(nameProperty).toString();
    CModalSeam::Box box;
    box.title = CEditorTexts::tr("User style");
    box.text = CEditorTexts::tr("Selected style: ") + name;
    // As plain text, a name that looks like markup is shown as typed.
    box.textFormat = Qt::PlainText;
    box.buttons = QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Save | QMessageBox::Cancel;
    // Standard buttons under other labels: Discard deletes the stored style, and Save replaces it
    // with the current styles.
    box.buttonTexts = {{QMessageBox::Apply, CEditorTexts::tr("Apply")},
                       {QMessageBox::Discard, CEditorTexts::tr("Delete")},
                       {QMessageBox::Save, CEditorTexts::tr("Save")},
                       {QMessageBox::Cancel, CEditorTexts::tr("Cancel")}};
    switch (CModalSeam::exec(box, nullptr)) {
    case QMessageBox::Apply:
        loadSet(name);
        break;
    case QMessageBox::Discard:
        // Only a stored style set goes: never a group of another setting.
        if (userStyleNames().contains(name))
            QSettings().remove(name);
        // This runs inside the entry's own triggered signal, so the entry must outlive the call
        // and is deleted later.
        entry->deleteLater();
        break;
    case QMessageBox::Save:
        // The name is checked again, as the settings may have changed since the entry was made.
        // The old group goes first so that no value of the former style stays behind.
        if (refusalOf(name).isEmpty()) {
            QSettings().remove(name);
            saveSet(name);
        }
        break;
    default:
        break;
    }
}

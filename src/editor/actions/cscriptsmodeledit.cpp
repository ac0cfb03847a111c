/*
 * Carries each edit of the actions table from the view to an undo command. A cell edit enters at
 * setData, which lets the writer for its column change a copy of the entry and passes that copy to
 * setEntry; adding, removing and dropping rows build their commands from whole entries instead.
 * Commands leave through emitCommand, which raises execCommand and reports whether a receiver was
 * there. While a command runs, m_resetBlocked keeps the adaptors' signals from rebuilding m_rows
 * halfway, so code that sets the flag must also clear it and bring the rows up to date itself.
 */
#include "cscriptsmodel.h"
#include "cscriptundocommand.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cscripttables.h"
#include "ieditor.h"
#include "catalogue/cintrospection.h"
#include "model/cbasepropertycommand.h"
#include "model/mimetype.h"
#include "model/ccontentmodel.h"

#include <QDataStream>
#include <QEasingCurve>
#include <QMetaMethod>
#include <QMimeData>
#include <QSet>

#include <limits>

// The writing half of the actions table: every change of an entry becomes
// one undo command on its owner's script adaptor; the model writes no
// adaptor itself. Also the two drag formats the table writes and reads.

namespace {

// "setProperty" and four digits; a property argument may follow.
constexpr int setPropertyActionLength = 15;
// The drag format counts entries in 16 bits.
constexpr int maximumDraggedEntries = 0xffff;
// Each dragged entry takes at least its 32-bit length.
constexpr qint64 smallestDraggedEntry = 4;
// Given by writeAction to a newly chosen action that can be animated; the duration column can
// change it afterwards.
constexpr int defaultAnimationDuration = 250;

bool isObjectColumn(int column)
{
    return column == CScriptsModel::SourceColumn || column == CScriptsModel::TargetColumn;
}

// A whole number in the range, from a number or its text; false otherwise.
bool toWholeNumber(const QVariant &value, qlonglong minimum, qlonglong maximum, qlonglong *result)
{
    // The value goes through its text, so the number 250 and a typed " 250 " both give 250, while
    // "12.5" and an empty text do not parse. The result is written only after the range check; on
    // failure the caller's variable keeps what it had.
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *result = number;
    return true;
}

} // namespace

// ---- Cells --------------------------------------------------------------

bool CScriptsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Two roles can write: EditRole brings the text or value an editor shows, RawValueRole the
    // stored text form, as a drop from the content tree does. The row must still have an entry,
    // because a view can hold an index longer than the entry lives.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || !entryAt(index.row())
        || (role != Qt::EditRole && role != RawValueRole))
        return false;
    // Closing an editor without a change sends the old value back; answering here keeps an empty
    // step off the undo stack.
    if (data(index, role) == value)
        return true;
    const int row = index.row();
    const int column = index.column();
    // The writers change this copy only. A refused value therefore leaves the row untouched, and
    // the old entry is still there for the comparison after the switch.
    CScriptEntry entry = *entryAt(row);
    const QString text = value.toString();

    bool written = false;
    switch (column) {
    case SourceColumn:
    case EventColumn:
    case TargetColumn:
    case ActionColumn: {
        // A text is one of those the cell offers; its value is the raw form.
        QString raw = text;
        // An editor's text has to be among the choices of this cell and is exchanged for the value
        // at the same position. A raw value skips the exchange, and the writer of the column
        // checks it.
        if (role == Qt::EditRole && !offeredValue(row, column, text, &raw))
            return false;
        if (column == EventColumn)
            written = writeEvent(&entry, raw);
        else if (column == ActionColumn)
            written = writeAction(&entry, raw);
        else
            written = writeObject(&entry, column, raw);
        break;
    }
    case DelayColumn: {
        qlonglong delay = 0;
        // The limit is the largest unsigned int, so the cast below cannot wrap; -1 is refused
        // instead of turning into a huge delay.
        written = toWholeNumber(value, 0, std::numeric_limits<unsigned int>::max(), &delay);
        if (written)
            entry.setDelay(unsigned(delay));
        break;
    }
    case FirstArgumentColumn:
    case SecondArgumentColumn:
        // The distance from the first argument column is the argument's index, so that column
        // writes argument 0. This relies on the argument columns being neighbours in the enum.
        written = writeArgument(&entry, column - FirstArgumentColumn, value, role);
        break;
    case AnimationTypeColumn:
    case AnimationDurationColumn: {
        // A combo box may hand back the easing curve's name.
        QString number = text;
        // The result is ignored on purpose: a text that is not in the list leaves number as it
        // came, so a plain number still reaches writeAnimation, which does the range check.
        if (role == Qt::EditRole && column == AnimationTypeColumn)
            offeredValue(row, column, text, &number);
        written = writeAnimation(&entry, column, number);
        break;
    }
    default:
        return false;
    }
    if (!written)
        return false;
    // A choice that comes to what the entry already is changes nothing.
    if (entry == *entryAt(row))
        return true;
    if (!setEntry(row, entry))
        return false;
    if (isObjectColumn(column))
        ensureEntryHighlight(row);
    return true;
}

// Puts another object in as source or target. The object is parsed from its text form, must exist,
// and must have the type that the text claims; "none" is refused, so an entry cannot lose its
// source or target this way.
bool CScriptsModel::writeObject(CScriptEntry *entry, int column, const QString &text) const
{
    bool ok = false;
    const CScriptObject object = CScriptObject::fromString(text, &ok);
    if (!ok || object.isNone())
        return false;
    // Only objects of this project, named by their own kind.
    const CBase *base = getBase(object.id());
    if (!base || base->objectType() != object.type())
        return false;
    // Taken before the setter runs, because keepMethodsOnNewObject needs the former target's part
    // after the entry already holds the new object.
    const CScriptObject old = column == SourceColumn ? entry->source() : entry->target();
    if (column == SourceColumn)
        entry->setSource(object);
    else
        entry->setTarget(object);
    keepMethodsOnNewObject(entry, old, column);
    return true;
}

// Runs after writeObject has set the new object and carries over what still fits it: the event for
// a new source, the action for a new target, or the chosen part for a set-property entry. The
// choice is kept only if the new object offers it too.
void CScriptsModel::keepMethodsOnNewObject(CScriptEntry *entry, const CScriptObject &old, int column) const
{
    const CBase *base = getBase(column == SourceColumn ? entry->source().id() : entry->target().id());
    if (column == SourceColumn) {
        if (!entry->event().isNull() && CScriptOffers::getEventDataList(base).contains(entry->event().toString()))
            entry->setEvent(entry->event());
        return;
    }
    if (entry->type() != CScriptEntry::SetProperty) {
        if (!entry->action().isNull() && CScriptOffers::getActionDataList(base).contains(entry->action().toString())) {
            const CScriptMethod action = entry->action();
            entry->setAction(action);
        }
        return;
    }
    // The part whose property is set, when the new target has it.
    CScriptObject target = entry->target();
    // The part comes from the old target, since the new one was parsed from a text that may name
    // the whole object. If the new type lacks that part, the target stays as writeObject set it.
    const CEnums::SubObject part = old.subObject();
    if (!CScriptOffers::getBaseSubObjects(target.type()).contains(part) || !target.setSubObject(part))
        return;
    // The content part also carries the block's delegate type as its subtype. It is read from the
    // new block, because the old target's delegate type may differ.
    if (part == CEnums::BlockContent) {
        const CBlock *block = getBlockById(target.id());
        if (!block)
            return;
        target.setSubType(int(block->delegateType()));
    }
    entry->setTarget(target);
}

// Parses the event and looks it up among those of the entry's present source. The search uses the
// parsed event written back as text, so it does not depend on how the given text was spelled.
bool CScriptsModel::writeEvent(CScriptEntry *entry, const QString &text) const
{
    bool ok = false;
    const CScriptMethod event = CScriptMethod::fromString(text, &ok);
    if (!ok || event.name().isEmpty())
        return false;
    // Only what the source raises.
    if (!CScriptOffers::getEventDataList(getBase(entry->source().id())).contains(event.toString()))
        return false;
    entry->setEvent(event);
    return true;
}

// Takes two kinds of text: the set-property prefix with a part number and perhaps a property,
// which makes a SetProperty entry, or a method, which makes a Connection entry. Choosing what the
// entry already has returns true without touching its arguments; a real change replaces them all.
bool CScriptsModel::writeAction(CScriptEntry *entry, const QString &text) const
{
    const CBase *target = getBase(entry->target().id());
    if (!target)
        return false;
    if (text.startsWith(CScriptOffers::setPropertyPrefix())) {
        bool ok = false;
        // Four characters after the prefix hold the part's number with leading zeros, so "0002" is
        // read as 2. The number is cast to the enum only here and counts only if the target's type
        // offers that part.
        const uint number = text.mid(CScriptOffers::setPropertyPrefix().size(), 4).toUInt(&ok);
        if (!ok) {
            qCWarning(lcScriptsModel) << Q_FUNC_INFO << "setData(): Unable to encode setProperty action";
            return false;
        }
        const CEnums::SubObject subObject = CEnums::SubObject(number);
        if (!CScriptOffers::getBaseSubObjects(target->objectType()).contains(subObject))
            return false;
        CScriptObject object = entry->target();
        if (!object.setSubObject(subObject))
            return false;
        if (subObject == CEnums::BlockContent) {
            const CBlock *block = getBlockById(object.id());
            if (!block)
                return false;
            object.setSubType(int(block->delegateType()));
        } else {
            // The object starts as a copy of the present target, so a delegate type left from its
            // content part would otherwise stay on a part that has none.
            object.setSubType(-1);
        }
        // Compares the complete object, part and subtype included, so it must come after both have
        // been set above.
        const bool samePart = entry->type() == CScriptEntry::SetProperty && entry->target() == object;
        // The part alone keeps the property while the part stays.
        QString name = samePart ? entry->argument(0).value().toString() : QString();
        // A text of exactly 15 characters names just the part; anything longer continues with the
        // property as a Const argument. With the part alone, name stays empty if the part is new,
        // and the entry then waits for a property.
        if (text.size() > setPropertyActionLength) {
            const CScriptArgument property = CScriptArgument::fromString(text.mid(setPropertyActionLength), &ok);
            if (!ok || property.type() != CScriptArgument::Const)
                return false;
            name = property.value().toString();
            // Only a property that this part of the target has.
            bool known = false;
            for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(object.spec()))
                known = known || p.name == name;
            if (!known)
                return false;
        }
        // Nothing new was chosen, so the value in the second position survives. Past this point it
        // is reset to an empty text, as it belonged to another property.
        if (samePart && name == entry->argument(0).value().toString())
            return true;
        // A set-property entry has two positions: the property's name and
        // the value it is set to.
        const CScriptArgument property = CScriptArgument::createConstArg(name);
        entry->setType(CScriptEntry::SetProperty);
        entry->setTarget(object);
        entry->setPropertyName(property);
        entry->setArguments({property, CScriptArgument::createConstArg(QString())});
        return true;
    }

    bool ok = false;
    const CScriptMethod action = CScriptMethod::fromString(text, &ok);
    if (!ok || action.name().isEmpty() || !CScriptOffers::getActionDataList(target).contains(action.toString()))
        return false;
    // The same action again keeps its arguments.
    if (entry->type() == CScriptEntry::Connection && entry->action() == action)
        return true;
    // Works on a second copy, so that an action the entry does not accept leaves the caller's
    // entry whole, without a changed type and old arguments.
    CScriptEntry changed = *entry;
    changed.setType(CScriptEntry::Connection);
    if (!changed.setAction(action))
        return false;
    // Fresh arguments, as many as the action takes.
    QList<CScriptArgument> arguments;
    for (int i = 0; i < action.argumentTypes().size(); ++i)
        arguments.append(CScriptArgument::createConstArg(QVariant()));
    changed.setArguments(arguments);
    // Only an animatable action gets these defaults, and writeAnimation refuses the two animation
    // columns for the others.
    if (action.isAnimatable()) {
        changed.setAnimationType(-1);
        changed.setAnimationDuration(defaultAnimationDuration);
    }
    *entry = changed;
    return true;
}

// Writes one argument by its index. An index the entry has no argument for is refused, so the
// second column cannot be edited for an action that takes one argument.
bool CScriptsModel::writeArgument(CScriptEntry *entry, int index, const QVariant &value, int role) const
{
    if (index >= entry->argumentsCount())
        return false;
    const CScriptArgument &current = entry->argument(index);
    // An editor gives a Const argument its typed value; every other write
    // is an argument's text form.
    if (role == Qt::EditRole && current.type() == CScriptArgument::Const) {
        setArgumentOf(entry, index, CScriptArgument::createConstArg(value));
        return true;
    }
    bool ok = false;
    const CScriptArgument argument = CScriptArgument::fromString(value.toString(), &ok);
    if (!ok)
        return false;
    setArgumentOf(entry, index, argument);
    return true;
}

// The one place where an argument is replaced, so that a set-property entry's separate property
// name and its argument 0 cannot drift apart. An argument 0 that is not Const leaves the property
// name as it was.
void CScriptsModel::setArgumentOf(CScriptEntry *entry, int index, const CScriptArgument &argument)
{
    entry->setArgument(index, argument);
    // The first position of a set-property entry names its property.
    if (entry->type() == CScriptEntry::SetProperty && index == 0 && argument.type() == CScriptArgument::Const)
        entry->setPropertyName(argument);
}

bool CScriptsModel::writeAnimation(CScriptEntry *entry, int column, const QString &text) const
{
    if (!entry->action().isAnimatable())
        return false;
    qlonglong number = 0;
    if (column == AnimationDurationColumn) {
        // The duration is stored as an int, so the limit is the largest int and the cast below
        // keeps the number.
        if (!toWholeNumber(text, 0, std::numeric_limits<int>::max(), &number))
            return false;
        entry->setAnimationDuration(int(number));
        return true;
    }
    // The range starts below zero because not every stored type is a curve: writeAction itself
    // sets -1. NCurveTypes is the count of Qt's curves, so the last valid number is one less.
    if (!toWholeNumber(text, -2, QEasingCurve::NCurveTypes - 1, &number))
        return false;
    entry->setAnimationType(int(number));
    return true;
}

// Translates a shown text through the cell's two parallel lists: the text at position 2 stands for
// the value at position 2. With equal texts the first wins. On false, value is left alone, which
// setData relies on for the animation type.
bool CScriptsModel::offeredValue(int row, int column, const QString &text, QString *value) const
{
    const int position = getData(row, column, ItemModelExtensions::EditTextListRole).toStringList().indexOf(text);
    const QStringList values = getData(row, column, ItemModelExtensions::EditDataListRole).toStringList();
    if (position < 0 || position >= values.size())
        return false;
    *value = values.at(position);
    return true;
}

// ---- Entries ------------------------------------------------------------

CBlock *CScriptsModel::pressedWidget(const CScriptEntry &entry) const
{
    return CEventTable::needsActionSwitch(entry) ? getBlockById(entry.source().id()) : nullptr;
}

// Hangs a second change under the command: the source widget's action property is set to true when
// the entry needs it and it is still off. As a child it belongs to the same undo step as the
// entry. The widget's id is remembered in m_switchedOn.
void CScriptsModel::switchActionsOnFor(const CScriptEntry &entry, CUndoCommand *command)
{
    CBlock *widget = pressedWidget(entry);
    if (!widget || widget->action())
        return;
    auto *switchOn = new CBasePropertyCommand(QStringList{pathByBase(widget)}, command);
    switchOn->setProperty(CBlock::ActionProperty, true);
    m_switchedOn.insert(widget->id());
}

// Takes ownership of the command in both cases: a receiver gets it through the signal, and without
// one it is deleted here. Callers must not touch the command afterwards, whatever the result.
bool CScriptsModel::emitCommand(CUndoCommand *command)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CScriptsModel::execCommand))) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "nothing takes the command; the change is dropped";
        delete command;
        return false;
    }
    emit execCommand(command);
    return true;
}

bool CScriptsModel::emitMacro(CUndoCommand *macro)
{
    // Each child changes an adaptor; the rows are gathered once, after the
    // last.
    m_resetBlocked = true;
    // The flag is cleared and the rows are gathered even if nobody took the macro, so the table
    // always ends up showing what the adaptors hold.
    const bool done = emitCommand(macro);
    m_resetBlocked = false;
    reset();
    return done;
}

// Replaces one entry by an update command and keeps the views in step without a full reset where
// it can, so that selection and scroll position survive. A row whose source stays is refreshed in
// place; one whose source changes is looked up again and moved.
bool CScriptsModel::setEntry(int row, const CScriptEntry &entry)
{
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: arguments:" << row << "," << entry.toString();
    if (row < 0 || row >= m_rows.size()) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "setEntry: entry index is out of range";
        return false;
    }
    // A copy, not a reference: m_rows[row] is overwritten below, while the old entry is still
    // needed for going back and for comparing the sources.
    const CScriptEntry old = m_rows.at(row);
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: old:" << old.toString();
    CBase *owner = getBaseForScript(old);
    if (!owner)
        return false;
    CScriptUndoCommand *command = CScriptUndoCommand::updateEntry(&old, &entry, pathByBase(owner), nullptr);
    if (!command)
        return false;
    switchActionsOnFor(entry, command);

    // With the reset blocked nobody else updates this row, so the new entry is stored by hand
    // before the command runs.
    m_rows[row] = entry;
    m_resetBlocked = true;
    // The stack runs the command at once; the adaptors' signals find the
    // reset blocked.
    if (!emitCommand(command)) {
        m_rows[row] = old;
        m_resetBlocked = false;
        return false;
    }
    int refreshed = row;
    if (entry.source().id() != old.source().id()) {
        // The entry lives in another adaptor now, and so at another place.
        QVector<CScriptEntry> rows = gatherRows();
        const QString text = entry.toString();
        int found = -1;
        // Entries are matched by their text, from the end, so among equal ones the last is taken.
        for (int r = rows.size() - 1; r >= 0 && found < 0; --r) {
            if (rows.at(r).toString() == text)
                found = r;
        }
        // A move can be announced only if the row count is the same; in any other case the views
        // get a complete reset, and no dataChanged is needed after it.
        if (found < 0 || rows.size() != m_rows.size()) {
            // Its new owner is none the table shows: the views start over.
            if (found < 0)
                qCWarning(lcScriptsModel) << Q_FUNC_INFO << "setEntry: can't find new entry after reload.";
            beginResetModel();
            m_rows = rows;
            m_highlightedRows = rowsToHighlight();
            endResetModel();
            m_resetBlocked = false;
            return true;
        }
        if (found == row) {
            qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: entry added to the right place. Row movement omitted";
            m_rows = rows;
        } else {
            // Qt counts the destination before the row is taken out. Moving row 2 down to 5 needs
            // 6, while moving row 5 up to 2 needs 2. Qt also refuses a move onto the same place,
            // hence the separate branch above.
            const int destination = found > row ? found + 1 : found;
            qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: move row from" << row << "to" << destination;
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
            m_rows = rows;
            endMoveRows();
        }
        m_highlightedRows = rowsToHighlight();
        refreshed = found;
    }
    // Covers the whole row, at its new place if it moved, because one edit can change other cells:
    // a new action, for example, brings new arguments and other offered values.
    emit dataChanged(index(refreshed, 0), index(refreshed, ColumnsCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, RawValueRole, ItemModelExtensions::EditTextListRole,
                      ItemModelExtensions::EditDataListRole});
    m_resetBlocked = false;
    return true;
}

// Adds a connection with neither event nor action, whose source and target are both the current
// object, or else the project, or else the page. Returns the row where the entry is found
// afterwards, or -1.
int CScriptsModel::addRow()
{
    CBase *base = liveInProject(m_currentBase);
    if (!base)
        base = m_project;
    if (!base)
        base = m_page;
    if (!base) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO
                                  << "addRow(): Unable to add row, because there is no any CBase known.";
        return -1;
    }
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    entry.setSource(baseToScriptObject(base));
    entry.setTarget(baseToScriptObject(base));
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "addRow()" << entry.toString();
    if (!addScriptEntry(entry))
        return -1;
    const QString text = entry.toString();
    int row = -1;
    // The adaptors decide where the entry goes, so its row is searched by text. Starting at the
    // end finds the newest of several equal unfinished entries if new ones come last.
    for (int r = m_rows.size() - 1; r >= 0 && row < 0; --r) {
        if (m_rows.at(r).toString() == text)
            row = r;
    }
    ensureEntryHighlight(row);
    return row;
}

// Builds the command without running it. With a parent it becomes a step of that macro, as in
// dropEntries; without one the caller owns it. Null means that the entry has no owner to hold it.
CUndoCommand *CScriptsModel::makeAddCommand(const CScriptEntry &entry, CUndoCommand *parent)
{
    CBase *owner = getBaseForScript(entry);
    if (!owner) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "addScriptEntry(): Unable to resolve a base for entry.";
        return nullptr;
    }
    CUndoCommand *command = CScriptUndoCommand::addEntry(&entry, pathByBase(owner), parent);
    switchActionsOnFor(entry, command);
    return command;
}

bool CScriptsModel::addScriptEntry(const CScriptEntry &entry)
{
    CUndoCommand *command = makeAddCommand(entry, nullptr);
    return command && emitCommand(command);
}

bool CScriptsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count < 1 || parent.isValid() || row + count > m_rows.size())
        return false;
    QVector<int> rows;
    for (int r = row + count - 1; r >= row; --r)
        rows.append(r);
    return removeEntries(rows);
}

// Removes the given rows as one undo step. All child commands are built from the present rows
// before any of them runs, so the row numbers stay valid throughout. One row without an owner
// cancels the whole removal.
bool CScriptsModel::removeEntries(const QVector<int> &rows)
{
    if (rows.isEmpty() || !scopeBase())
        return false;
    auto *macro = new CUndoCommand(rows.size() == 1 ? tr("Remove trigger") : tr("Remove triggers"));
    for (int row : rows) {
        const CScriptEntry *entry = entryAt(row);
        CBase *owner = entry ? getBaseForScript(*entry) : nullptr;
        if (!owner) {
            delete macro;
            return false;
        }
        CScriptUndoCommand::removeEntry(entry, pathByBase(owner), macro);
    }
    return emitMacro(macro);
}

// ---- Drag and drop ------------------------------------------------------

QStringList CScriptsModel::mimeTypes() const
{
    return {MimeType::ScriptEntries, MimeType::ContentTree};
}

Qt::DropActions CScriptsModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// A view passes one index for each selected cell, but a row is written once, in the order first
// met: cells of rows 4, 4, 2, 4 give rows 4 and 2. The rows are cut off at 65535, the most the
// count can hold.
QMimeData *CScriptsModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    QVector<int> rows;
    QSet<int> seen;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || !entryAt(index.row()) || seen.contains(index.row()))
            continue;
        seen.insert(index.row());
        rows.append(index.row());
        if (rows.size() == maximumDraggedEntries)
            break;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The cast to signed changes no bits: 40000 entries are written as -25536, and dropEntries
    // reads the same two bytes back as 40000.
    stream << qint16(quint16(rows.size()));
    for (int row : qAsConst(rows))
        stream << m_rows.at(row).toString();
    auto *mime = new QMimeData;
    mime->setData(MimeType::ScriptEntries, bytes);
    return mime;
}

bool CScriptsModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                 const QModelIndex &parent)
{
    if (!data)
        return false;
    // Dropped entries are added as new ones, so only a copy is accepted; the entries they were
    // dragged from stay.
    if (data->hasFormat(MimeType::ScriptEntries))
        return action == Qt::CopyAction && dropEntries(data);
    if (!data->hasFormat(MimeType::ContentTree) || !parent.isValid())
        return false;
    QDataStream stream(data->data(MimeType::ContentTree));
    quint16 count = 0;
    stream >> count;
    // A cell holds a single object, so a drag of several tree items is refused before any path is
    // read.
    if (stream.status() != QDataStream::Ok || count != 1)
        return false;
    QString path;
    stream >> path;
    if (stream.status() != QDataStream::Ok)
        return false;
    const CScriptObject object = pathToScriptObject(path);
    if (!object.isNone())
        setData(parent, object.toString(), RawValueRole);
    // Never true: the content tree would take a move for done and delete
    // what it dragged.
    return false;
}

bool CScriptsModel::dropEntries(const QMimeData *data)
{
    // The data may come from another program: every read is checked.
    const QByteArray bytes = data->data(MimeType::ScriptEntries);
    QDataStream stream(bytes);
    quint16 count = 0;
    stream >> count;
    // Checks the count against the bytes present before the loop trusts it. Three entries need at
    // least 12 bytes after the 2 of the count, so 13 bytes in all are refused and 14 go on to be
    // parsed.
    if (stream.status() != QDataStream::Ok || count == 0
        || qint64(count) * smallestDraggedEntry > bytes.size() - qint64(sizeof(count)))
        return false;
    QVector<CScriptEntry> entries;
    for (int i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        bool ok = false;
        const CScriptEntry entry = CScriptEntry::fromStr(text, &ok);
        // One unreadable entry rejects the whole drop. Nothing has been changed yet, since the
        // commands are built only after all entries are parsed.
        if (stream.status() != QDataStream::Ok || !ok) {
            qCWarning(lcScriptsModel) << Q_FUNC_INFO << "dropped data holds no action entries";
            return false;
        }
        entries.append(entry);
    }
    // Rows come from the owners' adaptors: the entries go there, as one
    // undo step, and the table shows them where their owners' rows are.
    auto *macro = new CUndoCommand;
    int added = 0;
    for (const CScriptEntry &entry : qAsConst(entries)) {
        // An entry whose owner does not exist in this project is skipped and the others still go
        // in; only if none is left does the drop fail.
        if (makeAddCommand(entry, macro))
            ++added;
    }
    if (added == 0) {
        delete macro;
        return false;
    }
    macro->setText(added == 1 ? macro->child(0)->text() : tr("Add %n actions", nullptr, added));
    return emitMacro(macro);
}

CScriptObject CScriptsModel::pathToScriptObject(const QString &path) const
{
    CBase *base = CContentModel::m_instance ? CContentModel::m_instance->baseByPath(path) : nullptr;
    // A shadow dragged in stands for its master, which is what is saved.
    if (auto *block = qobject_cast<CBlock *>(base)) {
        if (block->master())
            base = block->master();
    }
    return baseToScriptObject(base);
}

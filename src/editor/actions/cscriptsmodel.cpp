/*
 * Shows the script entries of the project, the current page and its items as one table, and turns
 * edits, drops and removals into undo commands. The rows are copies gathered from the script
 * adaptors. A change leaves through execCommand, reaches an adaptor when the command runs, and
 * comes back as a signal that leads to reset(). While m_resetBlocked is set that signal is
 * ignored, and the code that set it refreshes the rows itself. updatePossibleObjectList() has to
 * run before reset(), because gathering checks project entries against the objects it lists.
 */
#include "cscriptsmodel.h"
#include "cscriptcellwriter.h"
#include "cscriptundocommand.h"

#include "model/cblock.h"
#include "model/cpageitem.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "runtime/cscripttables.h"
#include "ieditor.h"
#include "catalogue/cintrospection.h"
#include "model/cbasepropertycommand.h"
#include "model/ccontentmodel.h"
#include "model/mimetype.h"

#include <QDataStream>
#include <QMetaMethod>
#include <QMimeData>
#include <QSet>

Q_LOGGING_CATEGORY(lcScriptsModel, "editor.scripting.model")

namespace {

// Holds the untranslated text with its comment, as QT_TRANSLATE_NOOP3 yields them. Both are needed
// again by tr() in headerData(), which has to find the same pair in the translations.
struct HeaderText
{
    const char *source;
    const char *comment;
};

// Indexed by column number, so the order must be that of the column enumeration. A column added
// there without a line here would leave null pointers, which the compiler does not report.
const HeaderText headerTexts[CScriptsModel::ColumnsCount] = {
    QT_TRANSLATE_NOOP3("CScriptsModel", "Type", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Source", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Event", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Target", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Action", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Delay", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "First argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Second argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Animation type", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Animation duration", "Script table"),
};

// Argument index of the argument columns, -1 for the others.
int argumentIndex(int column)
{
    if (column == CScriptsModel::FirstArgumentColumn)
        return 0;
    if (column == CScriptsModel::SecondArgumentColumn)
        return 1;
    return -1;
}

bool isPageItem(const CBase *base)
{
    // A true result is what allows the static casts to CPageItem in this file, so a type added
    // here must derive from it.
    return base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block);
}

int ancestorsCount(const CBase *base)
{
    // The base itself is not counted: the root gives 0, its children 1, and null also gives 0.
    int count = 0;
    for (const CBase *b = base ? base->parentBase() : nullptr; b; b = b->parentBase())
        ++count;
    return count;
}

} // namespace

CScriptsModel::CScriptsModel(CContentModel *content, QObject *parent)
    : QAbstractTableModel(parent)
    , m_content(content)
{
    // Names the extended edit roles that getData() answers. CScriptsFilterModel copies the
    // property when it is given this model, so it has to be set by then.
    setProperty(ItemModelExtensions::CapabilitiesPropertyName,
                QStringList{ItemModelExtensions::CapabilityEditTextList, ItemModelExtensions::CapabilityEditDataList,
                            ItemModelExtensions::CapabilityEditDataTree});
    // The accessor returns a const category, hence the cast. The switch affects the whole
    // category, not just this object, and leaves the warnings on.
    const_cast<QLoggingCategory &>(lcScriptsModel()).setEnabled(QtDebugMsg, false);
    if (content)
        connect(content, &QAbstractItemModel::dataChanged, this, &CScriptsModel::whenContentModelDataChanged);
    else
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "no content model: titles will not follow";
    connect(CProject::instance(), &CProject::structureChanged, this, &CScriptsModel::updatePossibleObjectList);
    // A new or opened project is a new tree: its objects and its rows.
    connect(CProject::instance(), &CProject::resetInProgressChanged, this, [this](bool inProgress) {
        // The signal also announces the start of a reset, when the tree is still changing. Only
        // its end is a time to read objects. The list of objects then comes first, as reload()
        // looks targets up in it.
        if (inProgress)
            return;
        updatePossibleObjectList();
        reset();
    });
}

CScriptsModel::~CScriptsModel() = default;

CMagazine *CScriptsModel::magazine() const
{
    return m_project;
}

CBase *CScriptsModel::currentBase() const
{
    return m_currentBase;
}

CPage *CScriptsModel::page() const
{
    return m_page;
}

void CScriptsModel::setMagazine(CMagazine *magazine)
{
    // Null does not clear the table: the former project and its rows stay.
    if (!magazine) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "no project given";
        return;
    }
    m_project = magazine;
    // getBase() resolves ids through m_offers, so it must know the project before the lists and
    // rows below are built.
    m_offers.setMagazine(magazine);
    connect(magazine->scriptAdaptor(), &CScriptAdaptor::entriesChanged, this, &CScriptsModel::reset);
    connect(magazine, &CMagazine::pagesCountAbsChanged, this, &CScriptsModel::updatePagesDataList);
    updatePossibleObjectList();
    reset();
}

void CScriptsModel::setBase(CBase *newBase)
{
    if (newBase == m_currentBase)
        return;
    // Null or a base of type None keeps the former base and page, though the signal below still
    // carries it. A listener that needs the base in effect asks currentBase().
    if (newBase && newBase->objectType() != CEnums::None) {
        m_currentBase = newBase;
        // Stays null for a base that is neither a page nor an item on one, such as the project.
        // The table then holds just the entries of the project's own adaptor.
        CPage *page = nullptr;
        if (isPageItem(newBase))
            page = static_cast<CPageItem *>(newBase)->page();
        else if (newBase->objectType() == CEnums::Page)
            page = static_cast<CPage *>(newBase);
        // The page is changed before the signal goes out, so that listeners which filter by the
        // new base find its rows already in place.
        setPage(page);
    }
    emit currentBaseChanged(newBase);
}

void CScriptsModel::setPage(CPage *page)
{
    if (page == m_page)
        return;
    // Without this the page left behind would go on resetting the table with each of its edits.
    if (m_page) {
        disconnect(m_page, &CPage::aggregatedScriptContentChanged, this, &CScriptsModel::reset);
        disconnect(m_page, &CPage::pageDestroyed, this, &CScriptsModel::setNullPage);
    }
    m_page = page;
    if (page) {
        connect(page, &CPage::aggregatedScriptContentChanged, this, &CScriptsModel::reset);
        connect(page, &CPage::pageDestroyed, this, &CScriptsModel::setNullPage);
    }
    updatePossibleObjectList();
    reset();
}

void CScriptsModel::setNullPage()
{
    // Only the pointer is dropped. The rows are copies and stay on show until the next reset,
    // which then gathers without a page.
    m_page = nullptr;
}

void CScriptsModel::reset()
{
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "reset(blocked:" << m_resetBlocked << ")";
    // A blocked reset is not made up for later. Whoever sets the flag has to bring the rows up to
    // date before or after clearing it, as setEntry() and emitMacro() do.
    if (m_resetBlocked)
        return;
    beginResetModel();
    reload();
    endResetModel();
}

void CScriptsModel::reload()
{
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "reload()";
    // Both lists are replaced without signals of their own, so this belongs between
    // beginResetModel() and endResetModel().
    m_rows = gatherRows();
    // Row numbers of the old rows mean nothing now.
    m_highlightedRows = rowsToHighlight();
}

QVector<CScriptEntry> CScriptsModel::gatherRows() const
{
    // Three lists fix the order of the table: entries whose source is the project, then those of
    // the page, then those of groups and blocks, each in the order of the adaptors. Nothing in the
    // model is changed here, so that setEntry() can compare the result with the rows still on
    // show.
    QVector<CScriptEntry> magazineRows, pageRows, itemRows;
    if (m_project) {
        const QList<CScriptEntry> entries = m_project->scriptAdaptor()->entries();
        for (int i = 0; i < entries.size(); ++i) {
            const CScriptEntry &entry = entries.at(i);
            if (entry.target().id() == 0) {
                qCWarning(lcScriptsModel) << Q_FUNC_INFO << "reload(): zero destination in magazine entry" << i;
                continue;
            }
            const CBase *target = getBase(entry.target().id());
            if (!target) {
                qCWarning(lcScriptsModel) << Q_FUNC_INFO << "reload(): invalid base for magazine entry" << i;
                continue;
            }
            // An entry whose target is missing from this table is left out without a warning. That
            // is why the table has to be refreshed before the rows whenever the tree is new.
            if (m_addressPositions.contains(baseToAddress(target)))
                magazineRows.append(entry);
        }
    }
    if (m_page) {
        for (const CScriptEntry &entry : m_page->scriptAdaptor()->entries()) {
            switch (entry.source().type()) {
            // An entry started by the project is kept by its target, so the page and its items
            // hold such entries too. They are shown with the project's own.
            case CEnums::Project:
                magazineRows.append(entry);
                break;
            case CEnums::Page:
                pageRows.append(entry);
                break;
            default:
                qCWarning(lcScriptsModel) << Q_FUNC_INFO << "reload(): unexpected source type for entry in page."
                                          << entry.toString();
                break;
            }
        }
        const CBase::Container<const CBase *> items(m_page.data(), true);
        // The first element is the page, whose entries were taken above. Without the step past it
        // they would be read again and reported as unexpected.
        for (auto it = ++items.begin(); it != items.end(); ++it) {
            for (const CScriptEntry &entry : (*it)->scriptAdaptor()->entries()) {
                switch (entry.source().type()) {
                case CEnums::Group:
                case CEnums::Block:
                    itemRows.append(entry);
                    break;
                case CEnums::Project:
                    magazineRows.append(entry);
                    break;
                default:
                    qCWarning(lcScriptsModel) << Q_FUNC_INFO << "reload(): unexpected source type for entry in block."
                                              << entry.toString();
                    break;
                }
            }
        }
    }
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "reload finished (magazine:" << magazineRows.size()
                            << "page:" << pageRows.size() << "items:" << itemRows.size() << ")";
    return magazineRows + pageRows + itemRows;
}

void CScriptsModel::updatePossibleObjectList()
{
    // Texts and addresses run in parallel: the same index means the same object.
    // m_addressPositions leads from an address back to that index.
    m_choiceTexts.clear();
    m_choiceAddresses.clear();
    m_addressPositions.clear();
    for (const CBase *base : getPossibleBases()) {
        const QString address = baseToAddress(base);
        // The size is read before the append and so is the index the address is about to get: 0
        // for the first object, 1 for the second. A repeated address keeps its first position.
        if (!m_addressPositions.contains(address))
            m_addressPositions.insert(address, m_choiceAddresses.size());
        m_choiceAddresses.append(address);
        m_choiceTexts.append(getPossibleObjectListText(base));
    }
    m_objectTree.clear();
    if (m_project)
        fillObjectTree(m_project);
}

QVector<CBase *> CScriptsModel::getPossibleBases() const
{
    QVector<CBase *> bases;
    if (!m_project)
        return bases;
    // The order of this walk becomes the order of the choices in the Source and Target cells.
    for (CBase *base : CBase::Container<CBase *>(m_project.data()))
        bases.append(base);
    return bases;
}

QString CScriptsModel::getPossibleObjectListText(const CBase *base)
{
    if (!base)
        return QString();
    QString text = CIntrospection::baseToText(base, CIntrospection::CapitalizedName);
    if (isPageItem(base)) {
        // Two spaces for each level below the page: an item right on its page has one ancestor
        // more than the page and gets two, an item in a group there gets four. A detached item can
        // have fewer ancestors than its page, so the difference is kept from going below 0. The
        // spaces are part of the text that offeredValue() looks for.
        const int levels = ancestorsCount(base) - ancestorsCount(static_cast<const CPageItem *>(base)->page());
        text.prepend(QStringLiteral("  ").repeated(qMax(0, levels)));
    }
    return text;
}

void CScriptsModel::fillObjectTree(const CBase *base)
{
    if (!base)
        return;
    const QString text = CIntrospection::baseToText(base, CIntrospection::CapitalizedName);
    const int depth = ancestorsCount(base);
    // A base with children yields a menu heading and, one level deeper, an entry for choosing the
    // base itself, next to its children. For a page of depth 1 the heading is at level 0 and its
    // own entry at 1; a childless block on it has depth 2 and also lands at level 1.
    if (base->childrenCount() > 0) {
        // The project has depth 0, so a heading would come to level -1. It gets only its own
        // entry, at level 0.
        if (base->objectType() != CEnums::Project)
            m_objectTree.append({text, ItemModelExtensions::treeMenuEntryData(), depth - 1});
        m_objectTree.append({text, baseToAddress(base), depth});
        for (const CBase *child : base->children())
            fillObjectTree(child);
    } else {
        // A leaf needs no heading and takes the level where a heading would stand: a page without
        // items goes to level 0. The lower bound serves a project without children.
        m_objectTree.append({text, baseToAddress(base), qMax(0, depth - 1)});
    }
}

QString CScriptsModel::baseToAddress(const CBase *base) const
{
    // This is the same text form that RawValueRole gives for a source or target, so addresses can
    // be compared with it and written back through setData(). Null gives an empty text here, not
    // the address of a None object.
    return base ? baseToScriptObject(base).toString() : QString();
}

CScriptObject CScriptsModel::baseToScriptObject(const CBase *base)
{
    if (!base)
        return CScriptObject(CEnums::None, CEnums::Self, 0);
    return CScriptObject(base->objectType(), CEnums::Self, base->id());
}

CBase *CScriptsModel::getBase(unsigned int id) const
{
    return m_offers.getBase(id);
}

CBlock *CScriptsModel::getBlockById(unsigned int id) const
{
    return m_offers.getBlockById(id);
}

CBase *CScriptsModel::liveInProject(CBase *base) const
{
    // The pointers kept by the model can outlast an object's place in the project. An object that
    // is going down, or whose root is another tree, must not serve as a starting point for
    // lookups.
    return base && m_project && !base->isGoingDown() && base->rootBase() == m_project ? base : nullptr;
}

CBase *CScriptsModel::scopeBase() const
{
    // From the narrowest to the widest: the current base, its page, the project. The result is
    // null only if there is no project, since the other two must belong to it.
    if (CBase *base = liveInProject(m_currentBase))
        return base;
    if (CBase *page = liveInProject(m_page))
        return page;
    return m_project;
}

CBase *CScriptsModel::getBaseForScript(const CScriptEntry &entry) const
{
    CBase *scope = scopeBase();
    if (!scope)
        return nullptr;
    // Decides whose adaptor keeps the entry. From the project to block 7 it is block 7; from block
    // 7 to a page it is again block 7; from the project to itself it is the project.
    const CScriptObject owner = entry.source().type() == CEnums::Project ? entry.target() : entry.source();
    // A shadow is drawn from its master and never saved: it owns no entry.
    CBase *base = CProject::instance()->baseById(owner.id(), scope);
    const auto *item = qobject_cast<const CPageItem *>(base);
    return item && item->isShadow() ? nullptr : base;
}

const CScriptEntry *CScriptsModel::entryAt(int row) const
{
    // The pointer leads into m_rows and is good only until the rows are replaced or written. Code
    // that edits an entry works on a copy.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

int CScriptsModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no rows below them: a view that asks must not go deeper.
    return parent.isValid() ? 0 : m_rows.size();
}

int CScriptsModel::columnCount(const QModelIndex &) const
{
    return ColumnsCount;
}

QVariant CScriptsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    return getData(index.row(), index.column(), role);
}

QVariant CScriptsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnsCount)
        return QVariant();
    return tr(headerTexts[section].source, headerTexts[section].comment);
}

QVariant CScriptsModel::getData(int row, int column, int role) const
{
    // Answered before the column is looked at, so a highlighted row is coloured over its whole
    // width.
    if (role == Qt::BackgroundRole)
        return m_highlightedRows.contains(row) ? QVariant(m_highlightingBrush) : QVariant();
    const CScriptEntry *e = entryAt(row);
    if (!e)
        return QVariant();
    const CScriptEntry &entry = *e;
    const int a = argumentIndex(column);
    // Looked up only for the cells that need them.
    auto source = [&] { return getBase(entry.source().id()); };
    auto target = [&] { return getBase(entry.target().id()); };
    const bool animatable = entry.action().isAnimatable();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case TypeColumn:
            return CScriptOffers::typeToText(entry.type());
        case SourceColumn:
            return CIntrospection::baseToText(source(), CIntrospection::CapitalizedName);
        case EventColumn: {
            if (entry.event().name().isEmpty())
                return tr("<Select event>");
            // The descriptor is found by name alone and then compared in full. An event that still
            // exists by name but no longer matches what the entry holds reads as unknown. The
            // action column does the same.
            const CScriptMethod d = m_offers.getEventDescriptor(entry.source().spec(), entry.event().name());
            return d.toString() == entry.event().toString() ? d.text() : tr("Unknown event");
        }
        case TargetColumn:
            return CIntrospection::baseToText(target(), CIntrospection::CapitalizedName);
        case ActionColumn: {
            // Such an entry sets a property, and the property is named by its target. The check
            // has to precede the one for an empty action name, which would otherwise ask the user
            // to select an action.
            if (entry.type() == CScriptEntry::SetProperty)
                return CScriptOffers::getSetPropertyText(entry.target().spec());
            if (entry.action().name().isEmpty())
                return tr("<Select action>");
            const CScriptMethod d = m_offers.getActionDescriptor(entry.target().spec(), entry.action().name());
            return d.toString() == entry.action().toString() ? d.text() : tr("Unknown action");
        }
        case DelayColumn:
            return tr("%1 ms").arg(entry.delay());
        case FirstArgumentColumn:
        case SecondArgumentColumn:
            return m_offers.getArgumentDisplayValue(entry, a);
        case AnimationTypeColumn: {
            if (!animatable)
                return tr("None");
            // A curve that the catalogue does not list shows as "None". The test also keeps the -1
            // of a failed search away from at().
            const int position = CIntrospection::easingTypeDataList().indexOf(QVariant(entry.animationType()));
            return position < 0 ? tr("None") : CIntrospection::easingTypeTextList().at(position);
        }
        case AnimationDurationColumn:
            return animatable ? QVariant(entry.animationDuration()) : QVariant(tr("None"));
        default:
            return QVariant();
        }
    // Source, Event, Target, Action and Animation type give no value here: they are chosen from
    // lists, and setData() translates the chosen text into its raw form.
    case Qt::EditRole:
        switch (column) {
        case DelayColumn:
            return entry.delay();
        case FirstArgumentColumn:
        case SecondArgumentColumn:
            return m_offers.getArgumentEditValue(entry, a);
        case AnimationDurationColumn:
            return entry.animationDuration();
        default:
            return QVariant();
        }
    // The stored form of a cell, in the notation of the addresses and data lists. dropMimeData()
    // writes a dropped object under this role.
    case RawValueRole:
        switch (column) {
        case SourceColumn:
            return entry.source().toString();
        case EventColumn:
            return entry.event().toString();
        case TargetColumn:
            return entry.target().toString();
        case ActionColumn:
            // Setting a property is encoded in the form of an action, so that one column and one
            // list can offer both.
            if (entry.type() == CScriptEntry::SetProperty)
                return CScriptOffers::encodeSetPropertyAsAction(entry.target().subObject());
            if (entry.type() == CScriptEntry::Connection)
                return entry.action().toString();
            return entry.argument(-1).toString();
        case FirstArgumentColumn:
        case SecondArgumentColumn:
            // An entry with one argument has index 0 only, so its second argument cell stays
            // without a value.
            return a < entry.argumentsCount() ? QVariant(entry.argument(a).toString()) : QVariant();
        case AnimationTypeColumn:
            return entry.animationType();
        case AnimationDurationColumn:
            return entry.animationDuration();
        default:
            return QVariant();
        }
    case ItemModelExtensions::EditTextListRole:
        switch (column) {
        case SourceColumn:
        case TargetColumn:
            return m_choiceTexts;
        case EventColumn:
            return CScriptOffers::getEventTextList(source());
        case ActionColumn:
            return CScriptOffers::getActionTextList(target());
        case FirstArgumentColumn:
        case SecondArgumentColumn:
            return m_offers.getArgumentTextList(entry, a);
        case AnimationTypeColumn:
            return CIntrospection::easingTypeTextList();
        default:
            return QVariant();
        }
    // Must match EditTextListRole column by column and item by item: offeredValue() finds a text
    // in one list and takes the value at the same position in the other.
    case ItemModelExtensions::EditDataListRole:
        switch (column) {
        case SourceColumn:
        case TargetColumn:
            return m_choiceAddresses;
        case EventColumn:
            return CScriptOffers::getEventDataList(source());
        case ActionColumn:
            return CScriptOffers::getActionDataList(target());
        case FirstArgumentColumn:
        case SecondArgumentColumn:
            return m_offers.getArgumentDataList(entry, a);
        case AnimationTypeColumn:
            return CIntrospection::easingTypeDataList();
        default:
            return QVariant();
        }
    case ItemModelExtensions::EditDataTreeRole:
        if (column == SourceColumn || column == TargetColumn)
            return QVariant::fromValue(m_objectTree);
        if (column == ActionColumn)
            return QVariant::fromValue(CScriptOffers::getActionTreeData(target()));
        return QVariant();
    case ItemModelExtensions::EditMinimumValueRole:
    case ItemModelExtensions::EditMaximumValueRole:
    case ItemModelExtensions::EditSingleStepRole:
    case ItemModelExtensions::UiValueFactorRole: {
        // Limits, step and factor exist only for percented arguments. Other cells give no value,
        // which differs from a limit of 0.
        if (a < 0 || !isPercentedArgument(entry, a))
            return QVariant();
        switch (role) {
        case ItemModelExtensions::EditMinimumValueRole:
            return -100.0;
        case ItemModelExtensions::EditMaximumValueRole:
            return 200.0;
        case ItemModelExtensions::EditSingleStepRole:
            return 5.0;
        default:
            return 100.0;
        }
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags CScriptsModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the empty area of the view. It takes drops so that entries can
    // be dropped there; an object from the content tree needs a cell and is turned down by
    // dropMimeData().
    if (!index.isValid())
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    const Qt::ItemFlags usable = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
        | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const int column = index.column();
    if (column == TypeColumn || column >= ColumnsCount)
        return usable;
    // Relies on the column order: Source, Event, Target, Action and Delay lie between Type and the
    // arguments and can be edited in every row.
    if (column <= DelayColumn)
        return usable | Qt::ItemIsEditable;
    const CScriptEntry *entry = entryAt(index.row());
    if (!entry)
        return Qt::ItemNeverHasChildren;
    const int a = argumentIndex(column);
    if (a >= 0) {
        // A cell for an argument the entry does not have is neither enabled nor selectable, so no
        // editor opens on it.
        if (a >= entry->argumentsCount())
            return Qt::ItemNeverHasChildren;
        // Only a constant is edited in place. Arguments of other kinds can still be selected and
        // dragged.
        return entry->argument(a).type() == CScriptArgument::Const ? usable | Qt::ItemIsEditable : usable;
    }
    return entry->action().isAnimatable() ? usable | Qt::ItemIsEditable : Qt::ItemNeverHasChildren;
}

// ---- Highlighting -------------------------------------------------------

QVector<int> CScriptsModel::rowsToHighlight() const
{
    // The result holds row numbers, not entries, so it has to be computed again whenever rows are
    // replaced or moved.
    QVector<int> rows;
    if (!m_highlightedBase)
        return rows;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (testHighlightNeeded(r))
            rows.append(r);
    }
    return rows;
}

void CScriptsModel::setHighlightedBase(CBase *base)
{
    m_highlightedBase = base;
    setHighlightedRows(rowsToHighlight());
}

void CScriptsModel::setHighlightingBrush(const QBrush &brush)
{
    m_highlightingBrush = brush;
    // The other rows do not use the brush and need no repaint.
    updateHighlight(m_highlightedRows);
}

void CScriptsModel::setHighlightedRows(QVector<int> rows)
{
    // The new list is stored before any signal goes out, because views may read the background at
    // once. The old rows are announced to lose their colour, the new ones to gain it. A row in
    // both lists is announced twice, which costs only a repaint.
    const QVector<int> old = m_highlightedRows;
    m_highlightedRows = rows;
    updateHighlight(old);
    updateHighlight(rows);
}

bool CScriptsModel::testHighlightNeeded(int row) const
{
    if (!m_highlightedBase)
        return false;
    const CScriptEntry *entry = entryAt(row);
    if (!entry) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "testHighlightNeeded(): No entry" << row;
        return false;
    }
    // An equal id is not enough: the project must also find this very object under it. An object
    // outside the project that bears the same number then highlights nothing.
    const unsigned int id = m_highlightedBase->id();
    return (entry->source().id() == id && getBase(id) == m_highlightedBase)
        || (entry->target().id() == id && getBase(id) == m_highlightedBase);
}

void CScriptsModel::ensureEntryHighlight(int row)
{
    // Brings a single row in step without going through the table. A row of -1, which addRow() may
    // pass, is neither listed nor needed, so nothing happens.
    const bool listed = m_highlightedRows.contains(row);
    const bool needed = testHighlightNeeded(row);
    if (listed == needed)
        return;
    if (needed)
        m_highlightedRows.append(row);
    else
        m_highlightedRows.removeOne(row);
    updateHighlight(row);
}

void CScriptsModel::updateHighlight(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Naming just the background matters: with an empty list of roles CScriptsFilterModel would
    // take the texts for changed and drop its sort keys.
    emit dataChanged(index(row, 0), index(row, ColumnsCount - 1), {Qt::BackgroundRole});
}

void CScriptsModel::updateHighlight(QVector<int> rows)
{
    for (int row : rows)
        updateHighlight(row);
}

// ---- Titles and page numbers --------------------------------------------

void CScriptsModel::whenContentModelDataChanged(const QModelIndex &topLeft, const QModelIndex &,
                                                const QVector<int> &roles)
{
    // Only a signal that names the display role in the first column counts as a new title.
    if (!roles.contains(Qt::DisplayRole) || topLeft.column() != 0 || !m_content)
        return;
    const CBase *base = m_content->baseByIndex(topLeft);
    if (!base)
        return;
    // Objects that the table does not offer have no position, and nothing here has to follow their
    // title.
    const int position = m_addressPositions.value(baseToAddress(base), -1);
    if (position < 0)
        return;
    m_choiceTexts[position] = getPossibleObjectListText(base);
    const unsigned int id = base->id();
    for (int r = 0; r < m_rows.size(); ++r) {
        const CScriptEntry &entry = m_rows.at(r);
        // The checks are independent, since one object may be source, target and part of an
        // argument of the same entry. The entries hold ids and need no change; only the texts
        // derived from them do.
        if (entry.source().id() == id)
            emit dataChanged(index(r, SourceColumn), index(r, SourceColumn),
                             {Qt::DisplayRole, Qt::EditRole, ItemModelExtensions::EditTextListRole});
        if (entry.target().id() == id)
            emit dataChanged(index(r, TargetColumn), index(r, TargetColumn),
                             {Qt::DisplayRole, Qt::EditRole, ItemModelExtensions::EditTextListRole});
        // The table has two argument columns, so further arguments of an entry have no cell to
        // refresh.
        for (int j = 0; j < qMin(2, entry.argumentsCount()); ++j) {
            if (entry.argument(j).propertyObjId() == id)
                emit dataChanged(index(r, FirstArgumentColumn + j), index(r, FirstArgumentColumn + j),
                                 {Qt::DisplayRole, Qt::EditRole});
        }
    }
    updatePagesDataList();
}

void CScriptsModel::updatePagesDataList()
{
    for (int r = 0; r < m_rows.size(); ++r) {
        // What these cells show depends on the pages of the project, not on the entry alone. They
        // are announced anew when the number of pages or a title changes, although their entries
        // stay as they were.
        if (m_rows.at(r).action().name() == QLatin1String("actionShowObjectById"))
            emit dataChanged(index(r, FirstArgumentColumn), index(r, FirstArgumentColumn),
                             {Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole});
    }
}

// ==== Writing =============================================================
// Every change of an entry becomes one undo command on its owner's script
// adaptor; the model writes no adaptor itself. Also the two drag formats the
// table writes and reads.

namespace {

// The drag format counts entries in 16 bits.
constexpr int maximumDraggedEntries = 0xffff;
// Each dragged entry takes at least its 32-bit length.
constexpr qint64 smallestDraggedEntry = 4;

bool isObjectColumn(int column)
{
    return column == CScriptsModel::SourceColumn || column == CScriptsModel::TargetColumn;
}

} // namespace

// ---- Cells --------------------------------------------------------------

bool CScriptsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model() || !entryAt(index.row())
        || (role != Qt::EditRole && role != RawValueRole))
        return false;
    // Leaving a cell without a change must not put an empty step on the undo stack.
    if (data(index, role) == value)
        return true;
    const int row = index.row();
    const int column = index.column();
    // The writers change this copy. If one refuses, or the command is not taken, the row still
    // holds the old entry.
    CScriptEntry entry = *entryAt(row);
    const QString text = value.toString();

    const CScriptCellWriter writer(m_offers);
    bool written = false;
    switch (column) {
    case SourceColumn:
    case EventColumn:
    case TargetColumn:
    case ActionColumn: {
        // A text is one of those the cell offers; its value is the raw form.
        QString raw = text;
        // Under RawValueRole the text is used as it is. Under EditRole a text that the cell does
        // not offer is refused.
        if (role == Qt::EditRole && !offeredValue(row, column, text, &raw))
            return false;
        if (column == EventColumn)
            written = writer.writeEvent(&entry, raw);
        else if (column == ActionColumn)
            written = writer.writeAction(&entry, raw);
        else
            written = writer.writeObject(&entry, column, raw);
        break;
    }
    case DelayColumn:
        written = writer.writeDelay(&entry, value);
        break;
    case FirstArgumentColumn:
    case SecondArgumentColumn:
        written = writer.writeArgument(&entry, column - FirstArgumentColumn, value, role);
        break;
    case AnimationTypeColumn:
    case AnimationDurationColumn: {
        // A combo box may hand back the easing curve's name.
        QString number = text;
        // The result is not checked on purpose: if the text is no offered name, the number keeps
        // the text as given, so a value passed directly still reaches the writer.
        if (role == Qt::EditRole && column == AnimationTypeColumn)
            offeredValue(row, column, text, &number);
        written = writer.writeAnimation(&entry, column, number);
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
    // Only another source or target can change whether the entry refers to the highlighted base.
    if (isObjectColumn(column))
        ensureEntryHighlight(row);
    return true;
}

bool CScriptsModel::offeredValue(int row, int column, const QString &text, QString *value) const
{
    // Works only while both lists are parallel. On failure *value is left untouched, and the
    // animation type in setData() depends on that.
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
    // Null means that nothing has to be switched on: either the entry does not need it, or its
    // source is no block.
    return CEventTable::needsActionSwitch(entry) ? getBlockById(entry.source().id()) : nullptr;
}

void CScriptsModel::switchActionsOnFor(const CScriptEntry &entry, CUndoCommand *command)
{
    CBlock *widget = pressedWidget(entry);
    if (!widget || widget->action())
        return;
    // Made a child of the command that writes the entry, so that both are done and undone in one
    // step.
    auto *switchOn = new CBasePropertyCommand(widget, command);
    switchOn->setProperty(CBlock::ActionProperty, true);
    m_switchedOn.insert(widget->id());
}

// Takes over the command in either case: it goes to the receiver or is deleted here. Callers must
// not touch the pointer afterwards, whatever the result.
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
    const bool done = emitCommand(macro);
    // The flag has to fall before the call below, which would otherwise return without doing
    // anything.
    m_resetBlocked = false;
    reset();
    return done;
}

// Replaces one entry and keeps the view's state where possible: the row is updated in place or
// moved, and the model is reset only when its rows no longer correspond one to one. A false result
// leaves the table as it was.
bool CScriptsModel::setEntry(int row, const CScriptEntry &entry)
{
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: arguments:" << row << "," << entry.toString();
    if (row < 0 || row >= m_rows.size()) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "setEntry: entry index is out of range";
        return false;
    }
    // A copy, because the row is overwritten below while the old entry is still needed, for the
    // comparison of sources and to restore the row.
    const CScriptEntry old = m_rows.at(row);
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: old:" << old.toString();
    // The owner is sought for the old entry, as its adaptor is where the command finds what it has
    // to replace.
    CBase *owner = getBaseForScript(old);
    if (!owner)
        return false;
    CScriptUndoCommand *command =
        CScriptUndoCommand::updateEntry(magazine(), &old, &entry, pathByBase(owner), nullptr);
    if (!command)
        return false;
    // Has to come before the command is emitted: a child added to a command that has already run
    // would not be carried out with it.
    switchActionsOnFor(entry, command);

    // Written ahead of the command, so that whatever reads the model while the command runs
    // already finds the new entry.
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
        // Searched from the end, so that of several equal entries the last one is taken.
        for (int r = rows.size() - 1; r >= 0 && found < 0; --r) {
            if (rows.at(r).toString() == text)
                found = r;
        }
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
        // Qt refuses a move of a row onto itself, so beginMoveRows() must not be called here;
        // replacing the rows is enough.
        if (found == row) {
            qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: entry added to the right place. Row movement omitted";
            m_rows = rows;
        } else {
            // Qt counts the destination with the moved row still in its old place. To end at row 5
            // coming from row 2 the destination is 6; from row 5 to row 2 it is 2.
            const int destination = found > row ? found + 1 : found;
            qCDebug(lcScriptsModel) << Q_FUNC_INFO << "setEntry: move row from" << row << "to" << destination;
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
            m_rows = rows;
            endMoveRows();
        }
        // The move shifts the rows between the old and the new place as well, so their highlight
        // numbers are computed anew.
        m_highlightedRows = rowsToHighlight();
        refreshed = found;
    }
    emit dataChanged(index(refreshed, 0), index(refreshed, ColumnsCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, RawValueRole, ItemModelExtensions::EditTextListRole,
                      ItemModelExtensions::EditDataListRole});
    m_resetBlocked = false;
    return true;
}

int CScriptsModel::addRow()
{
    // The new entry needs some object as its source and target: the current base if it is still
    // part of the project, otherwise the project, and the page as a last resort.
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
    // Source and target start as the same object. The rest of the entry is filled in afterwards
    // through its cells.
    entry.setType(CScriptEntry::Connection);
    entry.setSource(baseToScriptObject(base));
    entry.setTarget(baseToScriptObject(base));
    qCDebug(lcScriptsModel) << Q_FUNC_INFO << "addRow()" << entry.toString();
    if (!addScriptEntry(entry))
        return -1;
    // Resets are not blocked while the entry is added, so the rows have been gathered again once
    // the command has run. The new row is found by its text, the last of equal ones. It remains -1
    // if the table does not show the entry.
    const QString text = entry.toString();
    int row = -1;
    for (int r = m_rows.size() - 1; r >= 0 && row < 0; --r) {
        if (m_rows.at(r).toString() == text)
            row = r;
    }
    ensureEntryHighlight(row);
    return row;
}

// With a parent the command becomes a part of that macro; without one the caller owns it. If the
// entry has no owner in the project, the result is null and the parent stays as it was.
CUndoCommand *CScriptsModel::makeAddCommand(const CScriptEntry &entry, CUndoCommand *parent)
{
    CBase *owner = getBaseForScript(entry);
    if (!owner) {
        qCWarning(lcScriptsModel) << Q_FUNC_INFO << "addScriptEntry(): Unable to resolve a base for entry.";
        return nullptr;
    }
    CUndoCommand *command = CScriptUndoCommand::addEntry(magazine(), &entry, pathByBase(owner), parent);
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
    // Checked as a whole: a range that reaches past the last row removes nothing, not even the
    // rows that do exist.
    if (row < 0 || count < 1 || parent.isValid() || row + count > m_rows.size())
        return false;
    QVector<int> rows;
    // Highest row first: row 2 with a count of 3 gives 4, 3, 2. No beginRemoveRows() is needed,
    // since the rows go with the reset in emitMacro().
    for (int r = row + count - 1; r >= row; --r)
        rows.append(r);
    return removeEntries(rows);
}

bool CScriptsModel::removeEntries(const QVector<int> &rows)
{
    if (rows.isEmpty() || !scopeBase())
        return false;
    auto *macro = new CUndoCommand(rows.size() == 1 ? tr("Remove trigger") : tr("Remove triggers"));
    for (int row : rows) {
        const CScriptEntry *entry = entryAt(row);
        CBase *owner = entry ? getBaseForScript(*entry) : nullptr;
        // All or nothing: one row without an owner drops the macro together with the removals
        // already collected in it, before any of them has run.
        if (!owner) {
            delete macro;
            return false;
        }
        // The entry points into m_rows, which does not change until the finished macro is emitted.
        CScriptUndoCommand::removeEntry(magazine(), entry, pathByBase(owner), macro);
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
    // Entries are accepted only as a copy, but dropMimeData() takes an object from the content
    // tree under either action, so a move must be allowed as well.
    return Qt::CopyAction | Qt::MoveAction;
}

QMimeData *CScriptsModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    QVector<int> rows;
    QSet<int> seen;
    for (const QModelIndex &index : indexes) {
        // A view passes an index for each selected cell. Several cells of one row must yield its
        // entry once, at the place where the row first turned up.
        if (!index.isValid() || !entryAt(index.row()) || seen.contains(index.row()))
            continue;
        seen.insert(index.row());
        rows.append(index.row());
        if (rows.size() == maximumDraggedEntries)
            break;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The signed type writes the same two bytes that dropEntries() reads as unsigned: 40000 goes
    // out as -25536 and comes back as 40000.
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
    // Copy only: after a completed move Qt's views remove the dragged rows from their source. The
    // drop position is ignored, since an entry's place follows from its owner.
    if (data->hasFormat(MimeType::ScriptEntries))
        return action == Qt::CopyAction && dropEntries(data);
    if (!data->hasFormat(MimeType::ContentTree) || !parent.isValid())
        return false;
    QDataStream stream(data->data(MimeType::ContentTree));
    quint16 count = 0;
    stream >> count;
    // A cell holds one object, so a drag of several is refused rather than cut down to the first.
    if (stream.status() != QDataStream::Ok || count != 1)
        return false;
    QString path;
    stream >> path;
    if (stream.status() != QDataStream::Ok)
        return false;
    const CScriptObject object = pathToScriptObject(path);
    // Goes through setData(), so the drop gets the same undo step and highlight as a choice made
    // in the cell. A path that leads to no object changes nothing.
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
    // The claimed count is held against the size before anything is read: 100 entries need at
    // least 400 bytes after the two of the count. A false count thus cannot drive the loop below.
    if (stream.status() != QDataStream::Ok || count == 0
        || qint64(count) * smallestDraggedEntry > bytes.size() - qint64(sizeof(count)))
        return false;
    QVector<CScriptEntry> entries;
    for (int i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        bool ok = false;
        const CScriptEntry entry = CScriptEntry::fromStr(text, &ok);
        // A single bad entry rejects the whole drop. No command exists yet at this point, so there
        // is nothing to undo.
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
        // An entry whose owner is not found in this project is left out, while the others are
        // still added.
        if (makeAddCommand(entry, macro))
            ++added;
    }
    if (added == 0) {
        delete macro;
        return false;
    }
    // A single entry takes the text of its own command, which is the first child. A switch-on
    // command hangs below that one and so cannot come first.
    macro->setText(added == 1 ? macro->child(0)->text() : tr("Add %n actions", nullptr, added));
    return emitMacro(macro);
}

CScriptObject CScriptsModel::pathToScriptObject(const QString &path) const
{
    // Without a content model, or for a path it does not know, the base stays null and the result
    // is a None object, which dropMimeData() ignores.
    CBase *base = m_content ? m_content->baseByPath(path) : nullptr;
    // A shadow dragged in stands for its master, which is what is saved.
    if (auto *block = qobject_cast<CBlock *>(base)) {
        if (block->master())
            base = block->master();
    }
    return baseToScriptObject(base);
}

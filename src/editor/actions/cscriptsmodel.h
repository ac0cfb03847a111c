#pragma once

#include "cscriptoffers.h"
#include "controls/itemmodelextensions.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QVector>

class CBase;
class CBlock;
class CContentModel;
class CMagazine;
class CPage;
class CUndoCommand;

Q_DECLARE_LOGGING_CATEGORY(lcScriptsModel)

// The table of the "Actions" window: one row per action entry of the
// project, of the current page and of the groups and blocks on it. The rows
// are copies; the entries live in the script adaptors of their owners (the
// source, or the target when the source is the project), and every change
// goes to them as one undo command through execCommand.
//
// What an entry may be given (the offered events, actions and argument
// values) is CScriptOffers; how a cell's new value changes a copy of its
// entry is CScriptCellWriter. The model makes the rows, the cells and their
// highlighting, and turns every change into its undo command.
class CScriptsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        TypeColumn = 0,
        SourceColumn,
        EventColumn,
        TargetColumn,
        ActionColumn,
        DelayColumn,
        FirstArgumentColumn,
        SecondArgumentColumn,
        AnimationTypeColumn,
        AnimationDurationColumn,
        ColumnsCount
    };
    // The raw text form of a cell; setData takes it as well.
    static constexpr int RawValueRole = ItemModelExtensions::EditDataRole;

    // The content model gives the titles the choices follow and the bases
    // that dropped paths name; without one neither is there.
    explicit CScriptsModel(CContentModel *content, QObject *parent = nullptr);
    ~CScriptsModel() override;

    // The project; given once, right after construction.
    void setMagazine(CMagazine *magazine);
    CMagazine *magazine() const;
    CBase *currentBase() const;
    CPage *page() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QVariant getData(int row, int column, int role) const;
    // Null for a row outside the rows.
    const CScriptEntry *entryAt(int row) const;

    // Rebuilds the rows without telling views; callers announce the change.
    void reload();
    void setPage(CPage *page);

    void setHighlightedBase(CBase *base);
    void setHighlightingBrush(const QBrush &brush);
    void setHighlightedRows(QVector<int> rows);
    QVector<int> highlightedRows() const { return m_highlightedRows; }
    bool testHighlightNeeded(int row) const;
    void ensureEntryHighlight(int row);
    void updateHighlight(int row);
    void updateHighlight(QVector<int> rows);

    void updatePossibleObjectList();
    void updatePagesDataList();

    CBase *getBase(unsigned int id) const;
    CBlock *getBlockById(unsigned int id) const;
    // The project, then every base below it, sub-pages and their contents
    // included, in pre-order.
    QVector<CBase *> getPossibleBases() const;
    static QString getPossibleObjectListText(const CBase *base);
    void fillObjectTree(const CBase *base);
    // The key under which the table offers and stores an object: the text
    // form of (object type, sub-object 1, id); empty for no base.
    QString baseToAddress(const CBase *base) const;
    static CScriptObject baseToScriptObject(const CBase *base);
    // The owner of the entry, looked up in the project of the scope base.
    CBase *getBaseForScript(const CScriptEntry &entry) const;

    // What entries may be given, looked up in this model's project.
    const CScriptOffers &offers() const { return m_offers; }


    // The source widget of an entry whose event comes from presses of that
    // widget, which raises it only while "Actions" is on for it; null for
    // any other entry.
    CBlock *pressedWidget(const CScriptEntry &entry) const;
    // Whether an entry made or edited here switched "Actions" on for the
    // widget.
    bool switchedActionsOn(unsigned int widgetId) const { return m_switchedOn.contains(widgetId); }

    // Writing. An entry whose event needs "Actions" on for its source
    // widget turns it on in the same undo step.
    bool setEntry(int row, const CScriptEntry &entry);
    bool addScriptEntry(const CScriptEntry &entry);
    bool removeEntries(const QVector<int> &rows);
    CScriptObject pathToScriptObject(const QString &path) const;

public slots:
    // Row of the new entry, -1 when none was added.
    int addRow();
    void reset();
    void setBase(CBase *newBase);
    void setNullPage();
    void whenContentModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles);

signals:
    void execCommand(CUndoCommand *command);
    void currentBaseChanged(CBase *newBase);

private:
    // The rows reload would make, in reload order.
    QVector<CScriptEntry> gatherRows() const;
    // Every row r with testHighlightNeeded(r).
    QVector<int> rowsToHighlight() const;
    // Where owners are looked up: the current base, else the page, else
    // the project; only bases that stand in the project count.
    CBase *scopeBase() const;
    CBase *liveInProject(CBase *base) const;
    // Hands a command to the undo stack; false, with the command deleted,
    // when nothing would take it.
    bool emitCommand(CUndoCommand *command);
    // The same for a command with children, with one reset at the end.
    bool emitMacro(CUndoCommand *macro);
    // The add command for an entry, a child of parent when one is given;
    // null when the entry's owner does not resolve.
    CUndoCommand *makeAddCommand(const CScriptEntry &entry, CUndoCommand *parent);
    // Adds to command the switching on of "Actions" for the entry's source
    // widget, when the entry needs it and the widget has it off.
    void switchActionsOnFor(const CScriptEntry &entry, CUndoCommand *command);
    bool dropEntries(const QMimeData *data);

    // The value that a cell offers beside one of its texts.
    bool offeredValue(int row, int column, const QString &text, QString *value) const;

    QStringList m_choiceTexts;
    QStringList m_choiceAddresses;
    // Position of each address in m_choiceAddresses (the first one).
    QHash<QString, int> m_addressPositions;
    QVector<ItemModelExtensions::TreeData> m_objectTree;
    bool m_resetBlocked = false;
    QPointer<CPage> m_page;
    QPointer<CContentModel> m_content;
    QPointer<CMagazine> m_project;
    CScriptOffers m_offers;
    QPointer<CBase> m_currentBase;
    QVector<CScriptEntry> m_rows;
    QVector<int> m_highlightedRows;
    QPointer<CBase> m_highlightedBase;
    QBrush m_highlightingBrush;
    QSet<unsigned int> m_switchedOn;
};

#pragma once

#include "model/cblock.h"
#include "cupdatepagelayoutcommand.h"

#include <QList>
#include <QRectF>
#include <QStringList>

class CBlockGroup;
class CPage;
class CPageItem;

// Creates a page, a block of a widget kind, an empty group or a group
// around existing items; replaces a page's content; or only re-places a
// page's blocks (a placement that merges into the block creation below it).
// Each redo inserts a copy of the command's template that keeps the
// template's ids, so actions made after the creation keep their target.
class CCreateItemCommand : public CUpdatePageLayoutCommand
{
    Q_DECLARE_TR_FUNCTIONS(CCreateItemCommand)

public:
    explicit CCreateItemCommand(CEditorContentModel *model, CUndoCommand *parent = nullptr);
    ~CCreateItemCommand() override;

    // Null when the container does not resolve.
    static CCreateItemCommand *addPage(CEditorContentModel *model, CBase *container, CUndoCommand *parent = nullptr);
    static CCreateItemCommand *addPage(CEditorContentModel *model, const QString &containerPath,
                                       CUndoCommand *parent = nullptr);
    // geometry is x, y, width and height of an area in page fractions; the
    // block takes its middle half. Null unless container is a page or a
    // group and geometry has four entries.
    static CCreateItemCommand *addBlock(CEditorContentModel *model, const CBase *container, int row,
                                        CBlock::DelegateType type, QList<double> geometry,
                                        CUndoCommand *parent = nullptr);
    // A block on a new last top-level page that the same step makes, for a
    // project without a page to put it on. Undo takes both away.
    static CCreateItemCommand *addBlockOnNewPage(CEditorContentModel *model, CBlock::DelegateType type,
                                                 QList<double> geometry, CUndoCommand *parent = nullptr);
    static CCreateItemCommand *addBlockGroup(CEditorContentModel *model, const CBase *container, int row,
                                             CUndoCommand *parent = nullptr);
    static CCreateItemCommand *addBlockGroupWithItems(CEditorContentModel *model, const CBase *container,
                                                      const QList<CPageItem *> &items,
                                                      CUndoCommand *parent = nullptr);
    static CCreateItemCommand *updatePlacement(CEditorContentModel *model, CPage *page, CEnums::PageLayout layout,
                                               CUndoCommand *parent = nullptr);
    static CCreateItemCommand *replacePage(CEditorContentModel *model, CPage *page, const CPage *source,
                                           CUndoCommand *parent = nullptr);

    // Where a new block stands in the area geometry gives (x, y, width,
    // height in page fractions): its middle half. Null without four numbers.
    static QRectF newBlockArea(const QList<double> &geometry);

    static void setPageDefaults(CPage *page);
    static void setBlockDefaults(CBlock *block);
    static void setGroupDefaults(CBlockGroup *group);

    // The path that the new page, block or group gets.
    const QString &createdPath() const { return m_itemPath; }
    const QString &containerPath() const { return m_containerPath; }
    int row() const { return m_row; }
    const QStringList &basePaths() const { return m_basePaths; }

    void ensureBasePathsSaved();
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    static int itemRow(const CBase *container, int row);
    // Inserts a copy of a template at row below the container path; null
    // when the tree refuses it.
    CBase *insertCopy(const CBase *templateBase, const QString &containerPath, int row);
    CBase *insertCopy(const CBase *templateBase) { return insertCopy(templateBase, m_containerPath, m_row); }
    // A new block of the kind at row below containerPath, taking the middle
    // half of the area geometry gives; null without four numbers.
    static CCreateItemCommand *blockCommand(CEditorContentModel *model, const QString &containerPath, int row,
                                            CBlock::DelegateType type, const QList<double> &geometry,
                                            CUndoCommand *parent);
    void removeAt(const QString &path);

    CPageItem *m_item = nullptr;
    CPage *m_page = nullptr;
    CPage *m_replacementPage = nullptr;
    QString m_containerPath;
    QString m_itemPath;
    QStringList m_basePaths;
    QList<unsigned int> m_ids;
    int m_row = -1;
    // Whether the last redo inserted the new base; undo removes only that.
    bool m_inserted = false;
    // A block's own page (m_page), made before it: its path, and whether
    // the last redo inserted it.
    QString m_newPagePath;
    bool m_pageInserted = false;
    bool m_moved = false;
};

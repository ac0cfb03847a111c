#pragma once

#include "cenums.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CActionGroup;
class CBase;
class CContentModel;
class CEditorProperties;
class CMagazine;
class CPage;
class CPageItem;
class CSelection;
class CUndoCommand;
class QAction;
class QCheckBox;
class QMenu;
class QToolButton;
class QUndoCommand;
class QWidget;

// The automatic page layouts and what else moves a page's items as a whole:
// choosing one of the nine layouts (which re-places the selection at once),
// the re-placement of a page whose widgets change while auto-alignment is
// on, the orientation of the presentation, the copy of one page's geometry
// to the pages like it, and the alignment bar (align, distribute, same size,
// fill the page).
//
// Each change is one undo step: the placer's own commands, or one command
// of its own sent through execCommand, which the main window pushes.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the selection, the content model, the magazine,
// the editor properties and the window whose placement lock it honours.
class CPageLayouts : public QObject
{
    Q_OBJECT

public:
    CPageLayouts(CSelection *selection, CContentModel *model, CMagazine *magazine, CEditorProperties *properties,
                 QWidget *window, QObject *parent = nullptr);
    ~CPageLayouts() override;

    // The page-layout menu becomes the tool button's menu; the button's
    // action is always the menu's entry of the current layout.
    void setupPageLayoutToolButton(QToolButton *button, QMenu *menu);
    // The portrait and landscape entries as one exclusive group, checked by
    // the magazine's shape. Made once.
    void setupOrientationUi(QAction *portrait, QAction *landscape);
    CActionGroup *orientationGroup() const { return m_orientation; }
    // The check box that mirrors the "alignment" setting.
    void setAlignmentBox(QCheckBox *box);

    // Whether a change of a page's widgets is followed by a re-placement:
    // asks the author once, then follows the "alignment" setting; never
    // with the free layout.
    bool needAlignment();

    // Item lists of the current page's selection, in tree order. For
    // placing, a selected group stands for its contents; for the bar, a
    // selected group and selected items inside it are all taken.
    QList<CPageItem *> selectedItemsToPlace() const;
    QList<CPageItem *> getSelectedPageItems() const;

    // The placement that follows a command: while a command runs, pages
    // whose widgets changed are noted, and re-placed once it has finished,
    // unless the command re-places them itself (within its own step).
    // Changes made by undo and redo are never followed.
    void beginCommand(const QUndoCommand *command);
    void endCommand();

public slots:
    void choosePageLayout(CEnums::PageLayout layout);
    void updatePageLayout();
    void whenPageLayoutChanged();
    void requestPlacement(CPage *page);
    void whenNeedReorderingBlocks(CPage *page);
    // Every page of the magazine, sub-pages included, asks for a placement
    // when its count of widgets changes; pages followed before are not
    // followed twice. Nothing while the content model resets: one pass at
    // its end does for all pages.
    void followPages();

    // The orientation group's slot: turns the presentation in one step,
    // the size and every page's widgets together.
    void whenOrientationChanged();
    // Follows the magazine's shape, as the program's change.
    void syncOrientation();
    void transposePagesLayout();
    // Every page with as many widgets as the current page takes its
    // widgets' geometry.
    void copyCurrentPageGeometry();

    void alignBlocks(Qt::Alignment alignment);
    void distributeBlocks(Qt::Orientation orientation);
    void resizeBlocks(Qt::Orientation orientation);
    void fitBlocks(Qt::Orientation orientation);

signals:
    void execCommand(CUndoCommand *command);

private slots:
    void whenBlocksCountChanged();

private:
    bool isResetInProgress() const;
    bool isPlacementLocked() const;
    CBase *baseAt(const QString &path) const;
    // Hands out a placement's command, when it made one.
    void run(CUndoCommand *command);
    QList<CPageItem *> selectedItems(bool enterSelectedGroups) const;
    // One child of parent that swaps the axes of the page's widgets, or none
    // when the page has no widget.
    void addTransposition(CPage *page, CUndoCommand *parent) const;

    CSelection *m_selection;
    QPointer<CContentModel> m_model;
    CMagazine *m_magazine;
    CEditorProperties *m_properties;
    QWidget *m_window;
    QPointer<QToolButton> m_layoutButton;
    QPointer<QMenu> m_layoutMenu;
    QPointer<QCheckBox> m_alignmentBox;
    CActionGroup *m_orientation = nullptr;
    int m_commandDepth = 0;
    QList<QPointer<CPage>> m_pendingPages;
    QList<QPointer<CPage>> m_placedByCommand;
};

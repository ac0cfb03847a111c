#pragma once

#include <QMenu>

class CBase;
class QAction;

// The content tree's context menu. Its actions do nothing by themselves:
// the main window connects them and enables them by the selection.
class CContentTreeMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CContentTreeMenu(QWidget *parent);
    ~CContentTreeMenu() override;

    // Pops up at point (global coordinates) without waiting; "Delete item"
    // shows for everything but the magazine.
    void showMenu(const QPoint &point, const CBase *base);

    QAction *addPageAction = nullptr;
    QAction *attachPageAction = nullptr;
    QAction *addGroupAction = nullptr;
    QAction *groupBlocksAction = nullptr;
    QAction *copyItemAction = nullptr;
    QAction *pasteItemAfterAction = nullptr;
    QAction *pasteItemIntoAction = nullptr;
    QAction *deleteItemAction = nullptr;
    QAction *copyStyleAction = nullptr;
    QAction *pasteStyleAction = nullptr;
};

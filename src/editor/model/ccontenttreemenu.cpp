/*
 * Fills a context menu with fixed entries once and gives it a style and colours of its own. The
 * constructor makes the actions, and showMenu adjusts the delete entry to the clicked object
 * before each popup.
 */
#include "ccontenttreemenu.h"

#include "model/cbase.h"

#include <QAction>
#include <QStyle>
#include <QStyleFactory>

CContentTreeMenu::CContentTreeMenu(QWidget *parent)
    : QMenu(parent)
{
    addPageAction = addAction(tr("Add page"));
    attachPageAction = addAction(tr("Attach page"));
    addGroupAction = addAction(tr("Add group"));
    groupBlocksAction = addAction(tr("Group blocks"));
    addSeparator();
    copyItemAction = addAction(tr("Copy item"));
    pasteItemIntoAction = addAction(tr("Paste item into selected"));
    pasteItemAfterAction = addAction(tr("Paste item after selected"));
    deleteItemAction = addAction(tr("Delete item"));
    addSeparator();
    copyStyleAction = addAction(tr("Copy style"));
    pasteStyleAction = addAction(tr("Paste style"));

    setStyleSheet(QString());
    // The style is the menu's own: a widget does not own a style set on it.
    if (QStyle *menuStyle = QStyleFactory::create(QStringLiteral("macintosh"))) {
        menuStyle->setParent(this);
        setStyle(menuStyle);
    }
    // Both state rules are equally specific, so the later one wins: a disabled entry under the
    // cursor stays grey.
    setStyleSheet(QStringLiteral("QMenu {font:14px;} QMenu::item {color:#000;} QMenu::item:selected {color: #fff;} "
                                 "QMenu::item:disabled {color: #888;}"));
}

CContentTreeMenu::~CContentTreeMenu() = default;

void CContentTreeMenu::showMenu(const QPoint &point, const CBase *base)
{
    // Set on each call because the menu is reused; a null base shows the entry too.
    deleteItemAction->setVisible(!base || base->objectType() != CEnums::Project);
    popup(point);
}

#include "stylizemenu.h"

#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

void stylizeMenu(QMenu *menu)
{
    menu->setStyleSheet(QString());
    QString sheet = QStringLiteral("QMenu {font:14px;} QMenu::item {color:#000;} "
                                   "QMenu::item:selected {color: #fff;} QMenu::item:disabled {color: #888;}");
    // A widget does not own a style set on it: the menu does. Only some
    // platforms have the style; the others keep the application's, with
    // the light menus of the editor's other small menus under the dark
    // entries, for the submenus too.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        style->setParent(menu);
        menu->setStyle(style);
    } else {
        sheet += QStringLiteral(" QMenu {background-color: #eee;} QMenu::item:selected {background-color: #0381ef;}");
    }
    menu->setStyleSheet(sheet);
}

#pragma once

class QMenu;

// Gives a menu the look of the editor's pop-up menus: the platform's
// native menu style where it has one, dark texts, a light selection.
void stylizeMenu(QMenu *menu);

#pragma once

#include <QMenu>
#include <QPersistentModelIndex>

class CScriptsModel;

// The pop-up menu of an argument cell of the actions table (the first or
// the second argument column): it turns the argument into a constant, into
// one of the values the entry's event delivers, or into a reference to a
// property of any object of the project. Each choice is one write of the
// argument's text form into the cell; the table makes the undo step.
//
// The menu has no meta-object of its own: its texts are QMenu's.
class CScriptsEditorArgumentMenu : public QMenu
{
public:
    CScriptsEditorArgumentMenu(CScriptsModel *model, QWidget *parent);

    // Prepares the menu for one argument cell of the table; the caller
    // pops it up.
    void setup(const QModelIndex &index);

    void constActionTriggered();
    void eventActionTriggered();
    void propertyActionTriggered();

private:
    // Writes an argument into the cell while the cell still names an
    // argument of an entry; false when it does not.
    bool write(const QString &argument);
    // The argument position of the cell; -1 when the cell is gone or is no
    // argument cell.
    int position() const;

    QMenu *m_propertiesMenu;
    CScriptsModel *m_model;
    // Follows its row while the menu is open: a row removed meanwhile takes
    // the cell with it.
    QPersistentModelIndex m_cell;
    QAction *m_event1;
    QAction *m_event2;
};

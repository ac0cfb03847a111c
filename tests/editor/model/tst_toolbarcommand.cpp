/*
 * Changes one property of one toolbar button by command and checks that no other button or
 * property moves and that undo and redo are exact. For each kind of change, make builds the
 * command and changed applies the same change to a plain copy of the button, so both have to use
 * the same values. The model's whole list of buttons is then compared with the expected list.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "model/cmagazine.h"
#include "io/cproject.h"
#include "model/cstylebar.h"
#include "model/ctoolbarmodel.h"
#include "model/ctoolbarcommand.h"

#include <QRegularExpression>

using Button = CToolBarModel::ToolBarItem;

// The magazine's toolbar with its default buttons.
class TestToolBarCommand : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM makes the type known to Qt's meta-type system, so that it can be used as a column of
    // test data.
    enum Change { Vertical, Horizontal, Image, Visible };
    Q_ENUM(Change)

private:
    FakeEditor *editor = nullptr;

    // Looked up at each call, so no pointer to the model is kept across the project resets in init
    // and cleanup.
    static CToolBarModel *buttons() { return CProject::instance()->magazine()->styleBar()->toolBarModel(); }

    static CToolBarCommand *make(Change change, int row)
    {
        auto *command = new CToolBarCommand(CProject::instance()->magazine());
        switch (change) {
        case Vertical: command->setVerticalAlignment(row, CToolBarModel::Top); break;
        case Horizontal: command->setHorizontalAlignment(row, CToolBarModel::Right); break;
        case Image: command->setImage(row, QStringLiteral("button.png")); break;
        case Visible: command->setVisible(row, false); break;
        }
        return command;
    }

    // Works on a copy, so the button in the caller's list of old values stays as it was.
    static Button changed(Button button, Change change)
    {
        switch (change) {
        case Vertical: button.verticalAlignment = CToolBarModel::Top; break;
        case Horizontal: button.horizontalAlignment = CToolBarModel::Right; break;
        case Image: button.image = QStringLiteral("button.png"); break;
        case Visible: button.visible = false; break;
        }
        return button;
    }

private slots:
    void init()
    {
        CProject::instance()->reset();
        editor = new FakeEditor;
        // Four are needed because one test removes a button and then still uses row 2 of those
        // that remain.
        QVERIFY(buttons()->rowCount() >= 4);
        // Row 1 starts away from every value the changes set.
        Button start = buttons()->items().at(1);
        start.verticalAlignment = CToolBarModel::Bottom;
        start.horizontalAlignment = CToolBarModel::Left;
        start.visible = true;
        start.image.clear();
        QVERIFY(buttons()->setItem(1, start));
    }

    void cleanup()
    {
        delete editor;
        CProject::instance()->reset();
    }

    void roundTrips_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("vertical") << Vertical << "Change toolbar item vertical alignment";
        QTest::newRow("horizontal") << Horizontal << "Change toolbar item horisontal alignment";
        QTest::newRow("image") << Image << "Change toolbar item image";
        QTest::newRow("visibility") << Visible << "Change toolbar item visibility";
    }

    void roundTrips()
    {
        QFETCH(Change, change);
        QFETCH(QString, text);
        const QList<Button> before = buttons()->items();
        editor->execCommand(make(change, 1));
        QCOMPARE(editor->stack.text(0), text);
        // The first turn checks the first run; the second and third check the redo at the end of
        // the turn before.
        for (int turn = 0; turn < 3; ++turn) {
            QList<Button> after = before;
            after[1] = changed(before.at(1), change);
            QCOMPARE(buttons()->items(), after);
            editor->stack.undo();
            QCOMPARE(buttons()->items(), before);
            editor->stack.redo();
        }
    }

    // Both commands set the same property of the same button, and they still stay two undo steps.
    void everyChangeIsAStep()
    {
        editor->execCommand(make(Vertical, 1));
        auto *again = new CToolBarCommand(CProject::instance()->magazine());
        again->setVerticalAlignment(1, CToolBarModel::Bottom);
        editor->execCommand(again);
        QCOMPARE(editor->stack.count(), 2);
    }

    void undoRestoresWhatTheLastRedoChanged()
    {
        // A button removed outside the history between undo and redo: the
        // next redo changes the button now at row 2, and its undo must give
        // that button back, not the one the first redo saw.
        QList<Button> before = buttons()->items();
        editor->execCommand(make(Visible, 2));
        editor->stack.undo();
        QVERIFY(buttons()->removeRows(0, 1));
        // The expected list loses its first button too. The button now at row 2 stood at row 3
        // before, so the redo hides a different one than the first run did.
        before.removeFirst();
        editor->stack.redo();
        QVERIFY(!buttons()->items().at(2).visible);
        editor->stack.undo();
        QCOMPARE(buttons()->items(), before);
    }

    void rowOutsideTheButtons()
    {
        const QList<Button> before = buttons()->items();
        // Equal to the number of buttons, so it is the first row past the end.
        const int row = before.size();
        // One message is expected, of debug type, and it must name the row. The undo after it has
        // nothing to restore and must not touch a button.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no toolbar button at row " + QString::number(row)));
        editor->execCommand(make(Image, row));
        editor->stack.undo();
        QCOMPARE(buttons()->items(), before);
    }
};

QUILLON_TEST_MAIN(TestToolBarCommand)
#include "tst_toolbarcommand.moc"

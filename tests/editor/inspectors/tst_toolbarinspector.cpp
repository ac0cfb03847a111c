/*
 * Drives the Toolbar page through its real widgets, found by object name, and checks each action
 * against the undo stack, the button model and the bar style. Most tests borrow a window from the
 * shared fixture; those that need a newly built one create and own it. Project and main window
 * live for the whole run, so init() empties the undo stack and resets the button model before each
 * test, and step counts start from zero. Changes made directly on the model or style serve as
 * setup, while changes made through a control are expected to appear as undo steps.
 */
#include "testmain.h"

#include "editorfixture.h"

#include "seams/cfiledialogseam.h"
#include "controls/ctoolbarmodeleditor.h"
#include "model/cstylebar.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

// A toolbar model whose first button holds alignments outside the
// combo boxes' choices, as an older model might answer.
class OddAlignments : public CToolBarModel
{
public:
    // Only row 0 and the two alignment roles are answered here; other rows and roles fall through
    // to the real model. 48 equals neither 32 (Top) nor 64 (Bottom). 4 is one of the bits in
    // Center's 132 but not equal to it, so it also shows that the page compares whole values
    // rather than testing bits.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.row() == 0 && role == VerticalAlignmentRole)
            return 48;
        if (index.row() == 0 && role == HorizontalAlignmentRole)
            return 4;
        return CToolBarModel::data(index, role);
    }
};

// The Toolbar page over the real main window: the bars' look bound to the
// bar style in the windows that show it, and the buttons table with the
// alignment, visibility and image of the selected button, each one undo
// step.
class TestToolbarInspector : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    QTemporaryDir m_files;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CStyleBar *bar() const { return m_fixture.magazine()->styleBar(); }
    CToolBarModel *buttons() const { return bar()->toolbarModel(); }
    // The stack's index() counts the applied commands, so index() - 1 is the newest one still in
    // effect, not one that was undone. On an empty stack Qt returns null for position -1 and the
    // cast keeps it null, so callers check the count before they dereference the result.
    const CUndoCommand *lastCommand() const
    {
        return dynamic_cast<const CUndoCommand *>(stack()->command(stack()->index() - 1));
    }

    // Imitates a choice by the user. setCurrentIndex() alone does not emit activated(), which Qt
    // reserves for user interaction, so it is emitted by hand. It is emitted even if row is
    // current already, which lets alignments() choose the same entry twice.
    static void choose(QComboBox *box, int row)
    {
        box->setCurrentIndex(row);
        emit box->activated(row);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        m_fixture.stop();
    }

    void init()
    {
        // Qt Test calls this before every test function and also before every data row of
        // alignments().
        stack()->clear();
        buttons()->reset();
    }

    // A new window selects the first button and shows it.
    void newWindowShowsTheFirstButton()
    {
        // The values are written to the model before the window exists, so the window has to read
        // them while it is built. setItem() is called directly and leaves no undo step, which the
        // final count of 0 relies on.
        CToolBarModel::ToolBarItem item = buttons()->items().at(0);
        item.verticalAlignment = CToolBarModel::Top;
        item.horizontalAlignment = CToolBarModel::Right;
        item.visible = false;
        QVERIFY(buttons()->setItem(0, item));
        std::unique_ptr<CInspector> w(CInspectorFactory::createInspector(editor(), IInspector::Toolbar));
        auto *view = child<QTableView>(w.get(), "toolbarButtonsView");
        QVERIFY(view->isEnabledTo(w.get()));
        QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(child<QComboBox>(w.get(), "toolbarButtonVerticalAlignmentComboBox")->currentText(),
                 QStringLiteral("Top"));
        QCOMPARE(child<QComboBox>(w.get(), "toolbarButtonHorizontalAlignmentComboBox")->currentText(),
                 QStringLiteral("Right"));
        QVERIFY(!child<QCheckBox>(w.get(), "toolbarButtonVisibility")->isChecked());
        // Title and image only.
        for (int column = 0; column < CToolBarModel::ColumnsCount; ++column)
            QCOMPARE(view->isColumnHidden(column), column != 0 && column != 4);
        QCOMPARE(stack()->count(), 0);
    }

    void alignments_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("stored");
        const int vertical = CToolBarModel::VerticalAlignmentRole;
        const int horizontal = CToolBarModel::HorizontalAlignmentRole;
        // "row" is the position in the combo box and "stored" the number the model must hold
        // afterwards. The two are unrelated: position 1 means 64 in the vertical box and 132 in
        // the horizontal one.
        QTest::newRow("Top") << "toolbarButtonVerticalAlignmentComboBox" << 0 << vertical << 32;
        QTest::newRow("Bottom") << "toolbarButtonVerticalAlignmentComboBox" << 1 << vertical << 64;
        QTest::newRow("Left") << "toolbarButtonHorizontalAlignmentComboBox" << 0 << horizontal << 1;
        QTest::newRow("Center") << "toolbarButtonHorizontalAlignmentComboBox" << 1 << horizontal << 132;
        QTest::newRow("Right") << "toolbarButtonHorizontalAlignmentComboBox" << 2 << horizontal << 2;
    }

    // Each choice is one step on the selected button, also the choice of
    // what shows already; undo brings the control back.
    void alignments()
    {
        QFETCH(QString, box);
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(int, stored);
        CInspector *w = m_fixture.window(IInspector::Toolbar);
        auto *view = child<QTableView>(w, "toolbarButtonsView");
        view->selectRow(2);
        // selectRow() moves the selection but does not emit clicked(), so the mouse click is
        // completed by hand.
        emit view->clicked(view->model()->index(2, 0));
        auto *combo = child<QComboBox>(w, qPrintable(box));
        const int shownBefore = combo->currentIndex();
        const QModelIndex button = buttons()->index(2, 0);
        const int before = buttons()->data(button, role).toInt();
        // The first button is the control sample: its value must stay the same while button 2
        // changes.
        const QVariant first = buttons()->data(buttons()->index(0, 0), role);

        choose(combo, row);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(lastCommand()->id(), 4);
        QCOMPARE(buttons()->data(button, role).toInt(), stored);
        QCOMPARE(buttons()->data(buttons()->index(0, 0), role), first);
        // The same entry again. A count of 2 also proves that the two commands are not merged into
        // one.
        choose(combo, row);
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(combo->currentIndex(), row);

        // Both steps stored the same value, so only the second undo brings back what was there
        // before the test.
        stack()->undo();
        stack()->undo();
        QCOMPARE(buttons()->data(button, role).toInt(), before);
        QCOMPARE(combo->currentIndex(), shownBefore);
    }

    // Unticking "Visible" hides the button in one step and darkens its row;
    // undo ticks the box again without a command.
    void visibility()
    {
        CInspector *w = m_fixture.window(IInspector::Toolbar);
        auto *view = child<QTableView>(w, "toolbarButtonsView");
        view->selectRow(1);
        emit view->clicked(view->model()->index(1, 0));
        auto *box = child<QCheckBox>(w, "toolbarButtonVisibility");
        QVERIFY(box->isChecked());
        box->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Change toolbar item visibility"));
        QVERIFY(!buttons()->items().at(1).visible);
        QCOMPARE(view->model()->data(view->model()->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(64, 64, 64));
        stack()->undo();
        QVERIFY(box->isChecked());
        QVERIFY(buttons()->items().at(1).visible);
        QCOMPARE(stack()->count(), 1);
        // The index is the telling check. Had ticking the box again pushed a command, Qt would
        // have dropped the undone one first: the count would still be 1, but the index would be 1
        // instead of 0.
        QCOMPARE(stack()->index(), 0);
    }

    // Values outside the choices show as "Bottom" and "Left"; without a
    // selected button the controls show the same and send nothing.
    void fallbackDisplay()
    {
        CInspector *w = m_fixture.window(IInspector::Toolbar);
        auto *view = child<QTableView>(w, "toolbarButtonsView");
        auto *vertical = child<QComboBox>(w, "toolbarButtonVerticalAlignmentComboBox");
        auto *horizontal = child<QComboBox>(w, "toolbarButtonHorizontalAlignmentComboBox");
        auto *box = child<QCheckBox>(w, "toolbarButtonVisibility");
        auto *table = w->findChild<CToolBarModelEditor *>();
        QVERIFY(table);
        OddAlignments odd;
        table->setModel(&odd);
        view->selectRow(0);
        // The boxes are first moved to "Top" and "Right", so that "Bottom" and "Left" after the
        // click can only come from a fresh reading of the model, not from what was left showing.
        choose(vertical, 0);
        choose(horizontal, 2);
        QCOMPARE(stack()->count(), 2);
        emit view->clicked(view->model()->index(0, 0));
        QCOMPARE(vertical->currentText(), QStringLiteral("Bottom"));
        QCOMPARE(horizontal->currentText(), QStringLiteral("Left"));

        view->clearSelection();
        // With no row selected the controls still move on screen, but the count stays at 2. The
        // click with an invalid index then makes the page refresh them to the fallback display,
        // with the box unticked.
        choose(vertical, 0);
        choose(horizontal, 1);
        box->click();
        QCOMPARE(stack()->count(), 2);
        emit view->clicked(QModelIndex());
        QCOMPARE(vertical->currentText(), QStringLiteral("Bottom"));
        QCOMPARE(horizontal->currentText(), QStringLiteral("Left"));
        QVERIFY(!box->isChecked());
        // The odd model is a local object and the window is not owned by this test, so the real
        // model goes back before the local one is destroyed.
        table->setModel(buttons());
        view->selectRow(0);
    }

    // A double click changes the image of a button that allows it, in one
    // step through the import front; of one that does not, nothing.
    void replacingTheImage()
    {
        CInspector *w = m_fixture.window(IInspector::Toolbar);
        auto *view = child<QTableView>(w, "toolbarButtonsView");
        const QString picture = m_files.filePath(QStringLiteral("button.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(picture));
        int asked = 0;
        // Answers in place of the file dialog with the green picture and counts the requests,
        // which shows whether a double click got as far as asking for a file.
        CFileDialogSeam::setHandler(
            [&](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &, const QString &) {
                ++asked;
                return QStringList{picture};
            });

        // Set directly on the model, so the only undo step counted below is the image change of
        // button 2.
        CToolBarModel::ToolBarItem fixed = buttons()->items().at(3);
        fixed.imageReplaceable = false;
        QVERIFY(buttons()->setItem(3, fixed));
        emit view->doubleClicked(view->model()->index(3, 0));
        QCOMPARE(asked, 0);

        emit view->doubleClicked(view->model()->index(2, 4));
        // The import finishes later, so the event loop has to run until its command arrives, for
        // 20 seconds at most.
        QVERIFY(QTest::qWaitFor([this] { return stack()->count() == 1; }, 20000));
        QCOMPARE(asked, 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Change toolbar item image"));
        const QString cached = buttons()->items().at(2).image;
        QVERIFY(cached.endsWith(QLatin1String(".png")));
        // A picture of one solid colour can be checked at its centre pixel, whatever size the
        // view's model gives it.
        const QImage shown = view->model()->data(view->model()->index(2, 4), Qt::DecorationRole).value<QPixmap>().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::green));
        stack()->undo();
        QCOMPARE(buttons()->items().at(2).image, QString());
    }

    // "Swap bars" is the magazine's (id 17), the rest the bar style's (18);
    // a window of another kind binds only "Swap bars".
    void barStyleBindings()
    {
        CInspector *toolbar = m_fixture.window(IInspector::Toolbar);
        auto *above = child<QCheckBox>(toolbar, "toolbarAboveWidgets");
        above->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(lastCommand()->id(), 18);
        QCOMPARE(bar()->getProperty(5), above->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
        child<QCheckBox>(toolbar, "magazineToolbarsSwap")->click();
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(lastCommand()->id(), 17);

        std::unique_ptr<CInspector> other(CInspectorFactory::createInspector(editor(), IInspector::Presentation));
        auto *otherAbove = child<QCheckBox>(other.get(), "toolbarAboveWidgets");
        const bool shown = otherAbove->isChecked();
        // Flipped directly on the style, to the opposite of what the second window shows. The
        // Toolbar window's box must follow, while the Presentation window's box, which is not
        // bound, must keep its state.
        bar()->setProperty(5, shown ? QStringLiteral("false") : QStringLiteral("true"));
        QCOMPARE(otherAbove->isChecked(), shown);
        QCOMPARE(above->isChecked(), !shown);
        // Taken as the baseline here: the next click on the unbound box must add nothing, and the
        // one on "Swap bars" exactly one step.
        const int steps = stack()->count();
        otherAbove->click();
        QCOMPARE(stack()->count(), steps);
        auto *otherSwap = child<QCheckBox>(other.get(), "magazineToolbarsSwap");
        otherSwap->click();
        QCOMPARE(stack()->count(), steps + 1);
        QCOMPARE(lastCommand()->id(), 17);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included after
// the class.
QUILLON_TEST_MAIN(TestToolbarInspector)
#include "tst_toolbarinspector.moc"

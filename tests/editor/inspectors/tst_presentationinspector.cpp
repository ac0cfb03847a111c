/*
 * Moves inspector controls by object name and compares the result with the magazine, its
 * CStyleMagazine and the undo stack, then goes the other way by setting the model and reading the
 * controls. One fixture, one project and one undo stack serve the whole run, and Qt Test calls the
 * slots in declaration order, so values left by one slot are the starting point of the next. Tests
 * that count commands therefore compare with an index taken beforehand, and tests that undo a
 * mergeable edit clear the stack first. Slots ending in _data supply the rows that the slot of the
 * same name fetches.
 */
#include "testmain.h"

#include "editorfixture.h"

#include "controls/ceditorutils.h"
#include "model/cstyle.h"
#include "model/cstylemagazine.h"
#include "model/cabstractgeneratedclasscommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

// The presentation's settings, animation, interaction, publishing and
// contents menu over the real main window: what the controls write, and the
// panels that follow the presentation's values in every window.
class TestPresentationInspector : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CMagazine *magazine() const { return m_fixture.magazine(); }
    CStyleMagazine *style() const { return magazine()->styleMagazine(); }

    // The stack's index is the position after the last command done, so index() - 1 is the command
    // just pushed. The result is null on an empty stack or for a command of another type, so call
    // it only right after an edit that pushes a generated command.
    const CAbstractGeneratedClassCommand *lastCommand() const
    {
        return dynamic_cast<const CAbstractGeneratedClassCommand *>(stack()->command(stack()->index() - 1));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the project is made in an editor that is already started. QVERIFY
        // leaves the function on failure, and a failed initTestCase keeps the test slots from
        // running.
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void screenResolutionPresets()
    {
        CInspector *window = m_fixture.window(IInspector::Presentation);
        // Starting from 1920 x 1200 makes the 1080p preset differ in height alone, which is why a
        // single undo step is expected below. The step count is read after these direct writes so
        // that it covers the combo box only.
        magazine()->setWidth(1920);
        magazine()->setHeight(1200);
        auto *presets = child<QComboBox>(window, "screenResolutionCombo");
        const int steps = stack()->index();
        presets->setCurrentIndex(9); // FullHD (1080p)
        QCOMPARE(stack()->index(), steps + 1);
        QCOMPARE(lastCommand()->property(), 16);
        QCOMPARE(magazine()->height(), 1080);
        QCOMPARE(magazine()->width(), 1920);
        // The same size again, and the user's own: nothing.
        presets->setCurrentIndex(0);
        // Going through entry 0 is needed: a QComboBox emits no index change when it is set to the
        // index it already has, so selecting 9 twice in a row would test nothing.
        presets->setCurrentIndex(9);
        QCOMPARE(stack()->index(), steps + 1);
        stack()->undo();
        QCOMPARE(child<QSpinBox>(window, "magazineHeight")->value(), 1200);
        // The choice keeps showing the last preset.
        QCOMPARE(presets->currentIndex(), 9);
    }

    // A size from a loaded project below the spin box's range shows clamped
    // and is not written back.
    void loadedWidthBelowTheRange()
    {
        CInspector *window = m_fixture.window(IInspector::Presentation);
        // Taken before the model is changed, so a write-back from the clamped spin box (100 shown
        // as 320) would show up as an extra step.
        const int steps = stack()->index();
        magazine()->setWidth(100);
        QCOMPARE(child<QSpinBox>(window, "magazineWidth")->value(), 320);
        QCOMPARE(magazine()->width(), 100);
        QCOMPARE(stack()->index(), steps);
        // Brings the shared magazine back into the spin box's range for the slots that follow.
        magazine()->setWidth(1920);
    }

    void screensaver_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        // One slider position stands for ten seconds: 3 stores 30. Position 0 stores 0 and reads
        // "off" instead of "0 sec".
        QTest::newRow("3") << 3 << 30 << "30 sec";
        QTest::newRow("6") << 6 << 60 << "60 sec";
        QTest::newRow("off") << 0 << 0 << "off";
    }

    void screensaver()
    {
        QFETCH(int, slider);
        QFETCH(int, stored);
        QFETCH(QString, text);
        CInspector *window = m_fixture.window(IInspector::Presentation);
        // 20 is none of the stored values in the rows, so each row has to move the slider and
        // write. Were the value already in place, setValue would emit nothing and the row would
        // pass without testing the write.
        magazine()->setScreensaverActivationTime(20);
        child<QSlider>(window, "magazineScreensaverActivationTime")->setValue(slider);
        QCOMPARE(magazine()->screensaverActivationTime(), stored);
        QCOMPARE(child<QLabel>(window, "magazineScreensaverActivationTimeText")->text(), text);
    }

    void animationSliders()
    {
        CInspector *window = m_fixture.window(IInspector::Presentation);
        auto *speed = child<QSlider>(window, "magazineStylePageChangingDuration");
        // This slider runs against the stored duration, so its maximum stores 0 and its minimum
        // 1999. The middle value fits 2000 minus the duration: 700 shows as 1300.
        speed->setValue(speed->maximum());
        QCOMPARE(style()->pageChangingDuration(), 0);
        speed->setValue(speed->minimum());
        QCOMPARE(style()->pageChangingDuration(), 1999);
        style()->setPageChangingDuration(700);
        QCOMPARE(speed->value(), 1300);

        auto *zoom = child<QSlider>(window, "magazineStylePageAnimationCameraEffect");
        // The slider holds whole tenths of the effect: 15 stores 1.5, and 1.2 in the model shows
        // as 12.
        zoom->setValue(15);
        QCOMPARE(style()->pageAnimationCameraEffect(), 1.5);
        style()->setPageAnimationCameraEffect(1.2);
        QCOMPARE(zoom->value(), 12);

        // The widget expansion: the magazine's own style, no conversion; the
        // default easing is one of the choices.
        const QVariantList easings = child<QComboBox>(window, "styleBlockResizeAnimation")
                                         ->property(CEditorUtils::uiValuesListProperty())
                                         .toList();
        QVERIFY(easings.contains(QVariant(CStyle().blockResizeAnimation())));
        child<QSlider>(window, "styleBlockAnimationSpeed")->setValue(300);
        // magazine()->style() is the magazine's CStyle, a different object from the CStyleMagazine
        // that the style() helper returns.
        QCOMPARE(magazine()->style()->blockResizeDuration(), 300);
        // The number stored is the entry's value from the list property, not its row: row 2 gives
        // 38.
        child<QComboBox>(window, "styleBlockResizeAnimation")->setCurrentIndex(2);
        QCOMPARE(magazine()->style()->blockResizeAnimation(), 38);
    }

    void pageChangerPanel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("flip") << 0 << "pageChangerSettingsNone" << true;
        QTest::newRow("transform") << 1 << "pageChangerSettingsSimple" << false;
        QTest::newRow("swipe") << 2 << "pageChangerSettingsSwipe" << false;
        QTest::newRow("transition") << 3 << "pageChangerSettingsVideoMask" << false;
        // Swipe, scale and card share one settings page, so the page name cannot tell them apart;
        // of the three, scale alone shows the shadow frame.
        QTest::newRow("scale") << 4 << "pageChangerSettingsSwipe" << true;
        QTest::newRow("card") << 5 << "pageChangerSettingsSwipe" << false;
        // A type outside 0 to 5 is expected to fall back to what flip shows: the empty page with
        // the shadow frame.
        QTest::newRow("unknown") << 9 << "pageChangerSettingsNone" << true;
    }

    // The panel follows the model, whatever changed it: here the combo
    // box for the known kinds, the model itself for an unknown one.
    void pageChangerPanel()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(bool, shadow);
        CInspector *window = m_fixture.window(IInspector::Presentation);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        // For types 0 to 5 the combo box row equals the stored type, so the index can be passed
        // straight through.
        if (type < 6)
            child<QComboBox>(window, "magazineStylePageChangerType")->setCurrentIndex(type);
        else
            style()->setPageChangerType(type);
        QCOMPARE(style()->pageChangerType(), type);
        // The edit is made once, yet both windows are checked, which proves that the panel listens
        // to the model and not just to its own combo box.
        for (CInspector *w : {window, all}) {
            QCOMPARE(child<QStackedWidget>(w, "magazineStylePageChangerSettings")->currentWidget()->objectName(), page);
            // isHidden() reports whether the widget itself was hidden, so the check holds even
            // when its window or stack page is not on screen; isVisible() would depend on the
            // parents too.
            QCOMPARE(!child<QWidget>(w, "framePageChangerShadow")->isHidden(), shadow);
            QVERIFY(child<QWidget>(w, "comboBoxTransformType")->isHidden());
        }
    }

    void pageChangerFollowsUndo()
    {
        CInspector *window = m_fixture.window(IInspector::Presentation);
        auto *kind = child<QComboBox>(window, "magazineStylePageChangerType");
        // Consecutive edits of one property merge: start a new history.
        stack()->clear();
        // Sets the value that undo must return to; the last row of the slot before leaves type 9
        // in the model.
        style()->setPageChangerType(0);
        kind->setCurrentIndex(3);
        stack()->undo();
        QCOMPARE(kind->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>(window, "magazineStylePageChangerSettings")->currentIndex(), 0);
    }

    // The contents menu's panel, from this window, by undo, and from
    // another window.
    void contentsPanel()
    {
        CInspector *contents = m_fixture.window(IInspector::Contents);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        auto *type = child<QComboBox>(contents, "magazineStyleMenuType");
        auto *panel = child<QStackedWidget>(contents, "menuSpecialSettings");
        type->setCurrentIndex(0);
        QCOMPARE(panel->currentWidget()->objectName(), QStringLiteral("menuSpecialSettingsContent"));
        type->setCurrentIndex(1);
        // Row and value differ here: row 1 stores 2. Value 1 belongs to no row, which is what
        // brings up the "unknown" page further down.
        QCOMPARE(style()->menuType(), 2);
        QCOMPARE(panel->currentWidget()->objectName(), QStringLiteral("menuSpecialSettingsSlider"));
        QCOMPARE(child<QStackedWidget>(all, "menuSpecialSettings")->currentIndex(), 1);
        stack()->undo();
        QCOMPARE(panel->currentIndex(), 0);
        // The same edit made in the other window must reach this window's panel through the model.
        child<QComboBox>(all, "magazineStyleMenuType")->setCurrentIndex(1);
        QCOMPARE(panel->currentIndex(), 1);
        style()->setMenuType(1);
        QCOMPARE(panel->currentWidget()->objectName(), QStringLiteral("menuSpecialSettingsUnknown"));
        // Leaves the menu on a known type again for later slots.
        style()->setMenuType(0);

        // Row 1 goes first so that the return to row 0 is a real change and writes its value, 1.
        child<QComboBox>(contents, "magazineNavigatorOrientation")->setCurrentIndex(1);
        QCOMPARE(magazine()->navigatorOrientation(), 64);
        child<QComboBox>(contents, "magazineNavigatorOrientation")->setCurrentIndex(0);
        QCOMPARE(magazine()->navigatorOrientation(), 1);
        auto *size = child<QSlider>(contents, "magazineNavigatorElementsWidth");
        size->setValue(size->maximum());
        QCOMPARE(magazine()->navigatorElementsWidth(), 300);
        size->setValue(size->minimum());
        QCOMPARE(magazine()->navigatorElementsWidth(), 100);
        child<QSpinBox>(contents, "magazineStyleContentMenuFontSize")->setValue(99);
        QCOMPARE(style()->contentMenuFontSize(), 99);
    }

    void pageTurningFrames_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<bool>("swipeArea");
        // The stored values are bit sets. Bit 8 shows the buttons frame and bit 4 the swipe area:
        // 3 has neither, 7 is 3 plus 4, and 8 has the buttons alone.
        QTest::newRow("swipe on toolbar") << 0 << 3 << false << false;
        QTest::newRow("swipe on page") << 1 << 7 << false << true;
        QTest::newRow("click on buttons") << 2 << 8 << true << false;
    }

    void pageTurningFrames()
    {
        QFETCH(int, row);
        QFETCH(int, stored);
        QFETCH(bool, buttons);
        QFETCH(bool, swipeArea);
        CInspector *window = m_fixture.window(IInspector::Presentation);
        auto *turning = child<QComboBox>(window, "magazinePageTurningInteractions");
        // Without this, the edit could merge with the one from the row before, and undo would go
        // back past the value set below.
        stack()->clear();
        // The start must differ from the target or the combo box would have nothing to change.
        // Rows storing 3 or 7 start from 8, and the row storing 8 starts from 7.
        const int before = stored == 8 ? 7 : 8;
        magazine()->setPageTurningInteractions(before);
        turning->setCurrentIndex(row);
        QCOMPARE(magazine()->pageTurningInteractions(), stored);
        QCOMPARE(!child<QWidget>(window, "turningButtonsFrame")->isHidden(), buttons);
        QCOMPARE(!child<QWidget>(window, "frameSwipePage")->isHidden(), swipeArea);
        // Undo moves the frames back, though the box was not touched.
        stack()->undo();
        QCOMPARE(magazine()->pageTurningInteractions(), before);
        // The frames are checked against the bits of the old value. For the row storing 7, undo
        // gives 8: buttons shown, swipe area hidden.
        QCOMPARE(!child<QWidget>(window, "turningButtonsFrame")->isHidden(), bool(before & 8));
        QCOMPARE(!child<QWidget>(window, "frameSwipePage")->isHidden(), bool(before & 4));
        stack()->redo();
    }

    void newProjectTurnsPagesByASwipe()
    {
        // Built directly instead of taken from the fixture, so this checks the constructor's
        // default, untouched by other slots' edits.
        CMagazine fresh;
        QCOMPARE(fresh.pageTurningInteractions(), int(CMagazine::SwipeOnPage));
    }

    // The particle rows show until the setting first changes, then follow.
    void particlesFrame()
    {
        style()->setParticlesVisible(false);
        // A window of its own is needed, as the fixture's shared one may already have seen the
        // setting change. The test owns it and deletes it at the end.
        CInspector *window = CInspectorFactory::createInspector(editor(), IInspector::Presentation);
        auto *frame = child<QWidget>(window, "frameParticles");
        QVERIFY(!frame->isHidden());
        style()->setParticlesVisible(true);
        QVERIFY(!frame->isHidden());
        // Unchecked in another window, so the frame can only learn of it from the model.
        child<QCheckBox>(m_fixture.window(IInspector::AllInOne), "magazineStyleParticlesVisible")->setChecked(false);
        QVERIFY(frame->isHidden());
        stack()->undo();
        QVERIFY(!frame->isHidden());
        delete window;
    }

    // Every kind of control of the presentation writes its own property.
    void controlsWriteTheirProperties()
    {
        CInspector *window = m_fixture.window(IInspector::AllInOne);
        // "scale fonts" shows a fresh project's switch on.
        auto *scaleFonts = child<QCheckBox>(window, "magazineRatioFont");
        // Relies on no earlier slot having switched this off in the shared project.
        QVERIFY(scaleFonts->isChecked());
        scaleFonts->setChecked(false);
        QVERIFY(!magazine()->ratioFont());
        QCOMPARE(lastCommand()->property(), 28);
        child<QCheckBox>(window, "magazineTiltSensorEnabled")->setChecked(true);
        QVERIFY(magazine()->tiltSensorEnabled());
        QCOMPARE(lastCommand()->property(), 62);
        // Inverting the current value guarantees a change, and so a new command, whatever the
        // project starts with.
        child<QCheckBox>(window, "magazineToolbarsSwap")->setChecked(!magazine()->toolbarsSwap());
        QCOMPARE(lastCommand()->property(), 14);
        // Selecting row 0 first makes the next line a real change whichever row was current. Row 1
        // then stores 32 and row 0 stores 128.
        child<QComboBox>(window, "magazineRatioAnchorsVertical")->setCurrentIndex(0);
        child<QComboBox>(window, "magazineRatioAnchorsVertical")->setCurrentIndex(1);
        QCOMPARE(magazine()->ratioAnchorsVertical(), 32);
        child<QComboBox>(window, "magazineRatioAnchorsVertical")->setCurrentIndex(0);
        QCOMPARE(magazine()->ratioAnchorsVertical(), 128);
        child<QComboBox>(window, "magazineBlockExpandingOptions")->setCurrentIndex(3);
        QCOMPARE(magazine()->blockExpandingOptions(), 4);
        // The reverse lookup goes by value: 4 is found at row 3, whose text is compared below.
        magazine()->setBlockExpandingOptions(4);
        QCOMPARE(child<QComboBox>(window, "magazineBlockExpandingOptions")->currentText(),
                 QStringLiteral("Double click"));
        QCOMPARE(child<QComboBox>(window, "magazineAllowOrientation")->count(), 2);
        child<QSpinBox>(window, "magazineStyleTurningButtonsSize")->setValue(20);
        QCOMPARE(style()->turningButtonsSize(), 20);
        // Both windows show the same value.
        QCOMPARE(child<QSpinBox>(m_fixture.window(IInspector::Presentation), "magazineStyleTurningButtonsSize")->value(),
                 20);
    }
};

// The class is declared in a .cpp file, so the moc output is included after it, where the class is
// already defined.
QUILLON_TEST_MAIN(TestPresentationInspector)
#include "tst_presentationinspector.moc"

#include "testmain.h"

#include "editorfixture.h"

#include "seams/ccolordialogseam.h"
#include "controls/ccoloredbutton.h"
#include "controls/ceditorutils.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"
#include "model/cabstractgeneratedclasscommand.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

// The style and font controls over the real main window: what they write
// to the selection, what they show, the colour buttons and the value lists
// of the presentation.
class TestStyleBindings : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CStyle *styleAt(const QString &path) const { return CProject::instance()->baseByPath(path)->style(); }

    // The page and its first widget selected, the widget current.
    void selectPageAndWidget()
    {
        editor()->setSelectedPaths({QStringLiteral("0"), QStringLiteral("0 0")});
        editor()->setCurrentPath(QStringLiteral("0 0"));
    }

    // Answers the colour dialog with colour (invalid: cancelled) and keeps
    // what it was asked.
    struct ColourAnswer
    {
        QColor answer;
        QColor initial;
        QString title;
        int asked = 0;
    };
    ColourAnswer m_colour;

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        CColorDialogSeam::setHandler([this](const QColor &initial, QWidget *, const QString &title,
                                            QColorDialog::ColorDialogOptions options) {
            ++m_colour.asked;
            m_colour.initial = initial;
            m_colour.title = title;
            return options.testFlag(QColorDialog::ShowAlphaChannel) ? m_colour.answer : QColor();
        });
    }

    void cleanupTestCase()
    {
        CColorDialogSeam::setHandler({});
        m_fixture.stop();
    }

    void init() { m_fixture.select(QStringLiteral("0")); }

    // The page font goes to the selected pages, the body font to every
    // selected object; undo gives both back and the controls follow, in
    // every window.
    void fontsReachTheirTargets()
    {
        CInspector *font = m_fixture.window(IInspector::Font);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        selectPageAndWidget();
        CStyleFont *pageFontOfPage = styleAt("0")->font(0);
        CStyleFont *pageFontOfWidget = styleAt("0 0")->font(0);
        CStyleFont *bodyOfPage = styleAt("0")->font(2);
        CStyleFont *bodyOfWidget = styleAt("0 0")->font(2);
        const int pageSize = pageFontOfPage->size();
        const int widgetPageSize = pageFontOfWidget->size();
        const int bodySize = bodyOfWidget->size();
        const int pageBodySize = bodyOfPage->size();
        const int steps = stack()->index();

        child<QSpinBox>(font, "styleFontPageSize")->setValue(41);
        QCOMPARE(stack()->index(), steps + 1);
        QCOMPARE(pageFontOfPage->size(), 41);
        QCOMPARE(pageFontOfWidget->size(), widgetPageSize);

        child<QSpinBox>(font, "styleFontBodySize")->setValue(37);
        QCOMPARE(stack()->index(), steps + 2);
        QCOMPARE(bodyOfPage->size(), 37);
        QCOMPARE(bodyOfWidget->size(), 37);
        // The other window shows the current widget's new size.
        QCOMPARE(child<QSpinBox>(all, "styleFontBodySize")->value(), 37);

        stack()->undo();
        QCOMPARE(bodyOfWidget->size(), bodySize);
        QCOMPARE(bodyOfPage->size(), pageBodySize);
        QCOMPARE(child<QSpinBox>(font, "styleFontBodySize")->value(), bodySize);
        QCOMPARE(child<QSpinBox>(all, "styleFontBodySize")->value(), bodySize);
        stack()->undo();
        QCOMPARE(pageFontOfPage->size(), pageSize);
        QCOMPARE(stack()->index(), steps);
    }

    // An object whose font has no settings of its own is drawn with the
    // nearest font above it: the Font page shows that one and follows it,
    // and an edit starts from it instead of from the defaults.
    void fontsShowWhatIsDrawn()
    {
        CInspector *font = m_fixture.window(IInspector::Font);
        auto *bodySize = child<QSpinBox>(font, "styleFontBodySize");
        auto *spacing = child<QDoubleSpinBox>(font, "styleFontBodyLetterSpacing");
        CStyleFont *pageBody = styleAt("0")->font(2);
        CStyleFont *widgetBody = styleAt("0 1 0")->font(2);
        CStyleFont saved;
        saved.copy(pageBody);
        pageBody->setSize(30);
        QVERIFY(!widgetBody->isCustom());
        QVERIFY(!styleAt("0 1")->font(2)->isCustom());

        // A widget in a group of the page.
        m_fixture.select(QStringLiteral("0 1 0"));
        QCOMPARE(bodySize->value(), 30);
        pageBody->setSize(32);
        QCOMPARE(bodySize->value(), 32);

        const int steps = stack()->index();
        spacing->setValue(2.0);
        QCOMPARE(stack()->index(), steps + 1);
        QCOMPARE(widgetBody->size(), 32);
        QCOMPARE(widgetBody->letterspacing(), 2.0);
        stack()->undo();
        QVERIFY(!widgetBody->isCustom());
        QCOMPARE(bodySize->value(), 32);
        QCOMPARE(spacing->value(), 0.0);
        stack()->redo();
        QCOMPARE(widgetBody->size(), 32);
        QCOMPARE(spacing->value(), 2.0);
        // Its own font now: the page's no longer shows.
        pageBody->setSize(34);
        QCOMPARE(bodySize->value(), 32);
        stack()->undo();
        QCOMPARE(bodySize->value(), 34);

        // The page font of a page that takes the presentation's.
        CStyleFont *pageFont = styleAt("0")->font(0);
        CStyleFont savedPageFont;
        savedPageFont.copy(pageFont);
        pageFont->reset();
        m_fixture.magazine()->style()->font(0)->setSize(27);
        m_fixture.select(QStringLiteral("0"));
        QCOMPARE(child<QSpinBox>(font, "styleFontPageSize")->value(), 27);

        pageFont->copy(&savedPageFont);
        pageBody->copy(&saved);
        stack()->clear();
    }

    // With nothing picked the magazine is the selection: no page takes the
    // page font, and the other style edits go to the magazine's own style.
    void onlyTheMagazineSelected()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        editor()->setSelectedPaths({});
        QCOMPARE(editor()->selectedPaths(), QStringList{QString()});
        const int steps = stack()->index();
        child<QSpinBox>(all, "styleFontPageSize")->setValue(19);
        QCOMPARE(stack()->index(), steps);
        child<QSpinBox>(all, "styleBlockBorderRadius")->setValue(17);
        QCOMPARE(stack()->index(), steps + 1);
        QCOMPARE(m_fixture.magazine()->style()->blockBorderRadius(), 17);
        stack()->undo();
    }

    // The style controls show the current object's style and follow its
    // changes; values pass through the controls' lists and factors.
    void controlsShowTheCurrentStyle()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        styleAt("0 2")->setBlockBorderRadius(12);
        styleAt("0 2")->setBlockOpacity(0.25);
        styleAt("0 2")->setBlockBackgroundFillMode(4);
        styleAt("0 2")->font(1)->setFamily(QStringLiteral("Serif"));
        m_fixture.select(QStringLiteral("0 2"));
        QCOMPARE(child<QSpinBox>(all, "styleBlockBorderRadius")->value(), 12);
        QCOMPARE(child<QSpinBox>(all, "styleBlockOpacity")->value(), 25);
        QCOMPARE(child<QComboBox>(all, "styleBlockBackgroundFillMode")->currentText(), QStringLiteral("TileVertically"));
        styleAt("0 2")->setBlockBorderRadius(3);
        QCOMPARE(child<QSpinBox>(all, "styleBlockBorderRadius")->value(), 3);
        // Another object's style no longer reaches the controls.
        m_fixture.select(QStringLiteral("0 0"));
        styleAt("0 2")->setBlockBorderRadius(9);
        QCOMPARE(child<QSpinBox>(all, "styleBlockBorderRadius")->value(), styleAt("0 0")->blockBorderRadius());

        // A write goes to the model converted: per cent back to a fraction.
        child<QSpinBox>(all, "styleBlockOpacity")->setValue(50);
        QCOMPARE(styleAt("0 0")->blockOpacity(), 0.5);
        child<QSpinBox>(all, "styleBlockToolbarHeight")->setValue(25);
        QCOMPARE(styleAt("0 0")->blockToolbarHeight(), 0.25);
    }

    // A stored value out of a control's range is shown clamped and not
    // written back.
    void outOfRangeIsShownClamped()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        styleAt("0 3")->setBlockBorderRadius(100000);
        const int steps = stack()->index();
        m_fixture.select(QStringLiteral("0 3"));
        auto *radius = child<QSpinBox>(all, "styleBlockBorderRadius");
        QCOMPARE(radius->value(), radius->maximum());
        QCOMPARE(styleAt("0 3")->blockBorderRadius(), 100000);
        QCOMPARE(stack()->index(), steps);
    }

    void colourPicksReachTheModel_data()
    {
        QTest::addColumn<QColor>("pick");
        QTest::addColumn<QString>("stored");
        QTest::newRow("half transparent") << QColor(255, 0, 0, 128) << "#80ff0000";
        QTest::newRow("opaque") << QColor(255, 0, 0) << "#ff0000";
    }

    void colourPicksReachTheModel()
    {
        QFETCH(QColor, pick);
        QFETCH(QString, stored);
        CInspector *appearance = m_fixture.window(IInspector::Appearance);
        m_fixture.select(QStringLiteral("0 0"));
        styleAt("0 0")->setBlockBackgroundColor(QStringLiteral("#00000000"));
        auto *button = child<CColoredButton>(appearance, "styleBlockBackgroundColor");
        const int steps = stack()->index();
        m_colour.answer = pick;
        button->click();
        QCOMPARE(m_colour.title, QStringLiteral("Select block background color..."));
        QCOMPARE(styleAt("0 0")->blockBackgroundColor(), stored);
        QCOMPARE(stack()->index(), steps + 1);

        // The same colour again, or a cancel: no command.
        button->click();
        m_colour.answer = QColor();
        button->click();
        QCOMPARE(stack()->index(), steps + 1);
        QCOMPARE(button->color(), stored);
        stack()->undo();
        QCOMPARE(button->color(), QStringLiteral("#00000000"));
    }

    void colourDialogs()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0 0"));
        m_colour.answer = QColor();
        // The dialog opens on the button's colour, alpha included.
        styleAt("0 0")->setControlColor(QStringLiteral("#80ff0000"));
        child<CColoredButton>(all, "styleControlColor")->click();
        QCOMPARE(m_colour.initial, QColor(255, 0, 0, 128));
        QCOMPARE(m_colour.title, QStringLiteral("Select control overlay color..."));
        child<CColoredButton>(all, "styleControlSelectedColor")->click();
        QCOMPARE(m_colour.title, QStringLiteral("Select control overlay color..."));
        for (const char *name : {"magazineStyleContentMenuColor", "magazineStyleParticlesColor",
                                 "magazineStyleTurningButtonsColor"}) {
            m_colour.title.clear();
            child<CColoredButton>(all, name)->click();
            QCOMPARE(m_colour.title, QStringLiteral("Select color..."));
        }
        // Connected by name: the page and header font colours (their frames
        // wait for the rules that enable them).
        QVERIFY(QMetaObject::invokeMethod(child<CColoredButton>(all, "styleFontHeaderColor"), "clicked"));
        QCOMPARE(m_colour.title, QStringLiteral("Select header font color..."));
        const int asked = m_colour.asked;
        QVERIFY(QMetaObject::invokeMethod(child<CColoredButton>(all, "styleFontPageColor"), "clicked"));
        QCOMPARE(m_colour.asked, asked + 1);
        QCOMPARE(m_colour.title, QStringLiteral("Select page font color..."));
    }

    // A window that does not bind the navigation bar's style only paints
    // the button.
    void barColourOutsideTheToolbarWindows()
    {
        CInspector *presentation = m_fixture.window(IInspector::Presentation);
        CStyleBar *bar = m_fixture.magazine()->styleBar();
        const QString before = bar->property("mainColor").toString();
        const int steps = stack()->index();
        m_colour.answer = QColor(0, 0, 255);
        QVERIFY(QMetaObject::invokeMethod(child<CColoredButton>(presentation, "toolbarMainColor"), "clicked"));
        QCOMPARE(child<CColoredButton>(presentation, "toolbarMainColor")->color(), QStringLiteral("#0000ff"));
        QCOMPARE(bar->property("mainColor").toString(), before);
        QCOMPARE(stack()->index(), steps);
    }

    // The presentation's eleven lists, each filled once however often.
    void presentationValueLists_data()
    {
        using Builder = void (*)(QComboBox *);
        QTest::addColumn<QString>("box");
        QTest::addColumn<quintptr>("builder");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVariantList>("values");
        const auto row = [](const char *tag, const char *box, Builder builder, const QStringList &texts,
                            const QVariantList &values) {
            QTest::newRow(tag) << box << quintptr(builder) << texts << values;
        };
        row("menu", "magazineStyleMenuType", &CInspector::setupMenuTypeBox, {"Contents", "Slider"}, {0, 2});
        row("swipe", "magazineStylePageChangerSwipeDirection", &CInspector::setupSwipeDirectionsBox,
            {"Horizontal", "Vertical"}, {0, 2});
        row("effect", "magazineStyleContentMenuEffect", &CInspector::setupMagazineUnfocusedEffectBox,
            {"None", "Blur", "Desaturate", "Blank"}, {0, 1, 2, 3});
        row("expanding", "magazineBlockExpandingOptions", &CInspector::setupBlockExpandingOptionsBox,
            {"None", "Tap", "Zoom Icon", "Double click"}, {0, 1, 2, 4});
        row("turning", "magazinePageTurningInteractions", &CInspector::setupTurningInteractionTypeBox,
            {"Swipe on toolbar", "Swipe on page", "Click on buttons"}, {3, 7, 8});
        row("navigator", "magazineNavigatorOrientation", &CInspector::setupNavigatorOrientationBox,
            {"Left", "Bottom"}, {1, 64});
        row("floating", "magazineFloatingBlocks", &CInspector::setupFloatingBox,
            {"Disabled", "Margins only", "Whole widget"}, {0, 1, 2});
        row("orientation", "magazineAllowOrientation", &CInspector::setupProjectOrientation, {"Both", "Current"},
            {0, 1});
        row("fill", "magazineRatioFillMode", &CInspector::setupRatioFillMode, {"Stretch", "Fit", "Pad"}, {0, 1, 2});
        row("horizontal", "magazineRatioAnchorsHorizontal", &CInspector::setupRatioHorizontalAlignment,
            {"Center", "Left", "Right"}, {4, 1, 2});
        row("vertical", "magazineRatioAnchorsVertical", &CInspector::setupRatioVerticalAlignment,
            {"Center", "Top", "Bottom"}, {128, 32, 64});
    }

    void presentationValueLists()
    {
        QFETCH(QString, box);
        QFETCH(quintptr, builder);
        QFETCH(QStringList, texts);
        QFETCH(QVariantList, values);
        const auto check = [&](QComboBox *combo) {
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            QCOMPARE(shown, texts);
            QCOMPARE(combo->property(CEditorUtils::uiValuesListProperty()).toList(), values);
        };
        auto *combo = child<QComboBox>(m_fixture.window(IInspector::AllInOne), qPrintable(box));
        QVERIFY(combo);
        check(combo);
        // What a box held, the form's own entries included, goes.
        QComboBox twice;
        twice.addItem(QStringLiteral("the form's own"));
        const auto fill = reinterpret_cast<void (*)(QComboBox *)>(builder);
        fill(&twice);
        fill(&twice);
        check(&twice);
        QCOMPARE(twice.currentIndex(), 0);
    }
};

QUILLON_TEST_MAIN(TestStyleBindings)
#include "tst_stylebindings.moc"

/*
 * Opens inspector windows through one shared editor fixture, makes an object current by its path
 * ("" is the magazine, "0" a page, "0 1" a group in it) and reads the windows' controls by object
 * name. Tests with a _data() function run once per row of its table. The fixture, its project and
 * the selection live on from test to test, so a test that depends on the current object selects it
 * first. Opened addresses and caught log lines also outlast a test, and are emptied just before
 * the click that is to fill them.
 */
#include "testmain.h"

#include "editorfixture.h"
#include "editor/openedurls.h"

#include "canalytics.h"
#include "cdocumentationsite.h"

#include <QStyleFactory>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "../fakeeditor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>

// A main window with nothing current.
class NothingCurrent : public FakeEditor
{
public:
    // Stands in for the main window in the "none" row of enablement(), which differs from the
    // "magazine" row: there the magazine itself is current, here there is no object at all.
    CBase *currentBase() const override { return nullptr; }
    CBlock *currentBlock() const override { return nullptr; }
};

// Log lines of the usage reports.
QStringList reports;
// Set from what qInstallMessageHandler() returns, so it is still null while catchReports is being
// installed; the handler checks for that before it passes a message on.
QtMessageHandler previousHandler = nullptr;
// Qt takes a plain function pointer as message handler, without room for an object, which is why
// the list and the previous handler are globals. Usage reports are kept and not passed on; other
// messages go to the handler that was there before, so the test log still gets them.
void catchReports(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, and it is compared by its characters, not by its pointer.
    if (context.category && QLatin1String(context.category) == QLatin1String("core.analytics"))
        reports.append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

// The inspector window over the real main window: the look of each kind,
// which pages are enabled for which object, the page view's picks, help
// and the usage report of the tabs.
class TestInspectorWindow : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    // The addresses opened by help buttons. help() compares the whole list, so a click that opened
    // two would fail as well.
    OpenedUrls m_urls;

    CEditor *editor() const { return m_fixture.editor; }
    // findChild() gives null for a name it does not find, so the object names in the form are part
    // of what these tests rely on.
    QTabWidget *mainTabs(CInspector *window) const { return window->findChild<QTabWidget *>("mainTabWidget"); }
    QTabWidget *fontTabs(CInspector *window) const { return window->findChild<QTabWidget *>("fontsStack"); }

private slots:
    void initTestCase()
    {
        // The editor's look (its start-up sets it): the sizes of the
        // controls depend on it.
        qApp->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        qApp->setStyleSheet(QStringLiteral("QWidget { font: 11px; }"));
        // A failed check here ends the set-up, and QtTest then runs none of the tests, so they can
        // count on a started editor with a fresh project.
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase()
    {
        m_fixture.stop();
    }

    // The position of a row is the inspector type and also the index of its tab: row 7,
    // "Contents", is the window of type 7 that shows tab 7 at 330 x 280. A new kind must be put in
    // at its enum position. The all-in-one window has its own test below.
    void lookOfEachKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("header");
        const struct
        {
            const char *title;
            int height;
            const char *header;
        } rows[] = {{"Widget", 500, nullptr},          {"Geometry", 290, "labelGeometry"},
                    {"Appearance", 450, "labelAppearance"}, {"Interactive", 250, "labelInteraction"},
                    {"Page", 450, "labelPage"},         {"Presentation", 470, "labelPresentation"},
                    {"Toolbar", 370, "labelToolbar"},   {"Contents", 280, "labelMenu"},
                    {"Font", 470, "labelFont"},         {"Email", 440, "labelEmail"},
                    {"Circlemenu", 460, nullptr}};
        // The bound is the number of rows above and has to change with them. A null header becomes
        // an empty string, for which the test leaves out the header check.
        for (int type = 0; type < 11; ++type)
            QTest::newRow(rows[type].title) << type << rows[type].title << rows[type].height
                                            << QString::fromLatin1(rows[type].header);
    }

    void lookOfEachKind()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(int, height);
        QFETCH(QString, header);
        CInspector *window = m_fixture.window(IInspector::Type(type));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        // Minimum, maximum and actual size are the same: a window of a single kind cannot be
        // resized.
        QCOMPARE(window->minimumSize(), QSize(330, height));
        QCOMPARE(window->maximumSize(), QSize(330, height));
        QCOMPARE(window->size(), QSize(330, height));
        QVERIFY(window->windowFlags() & Qt::Tool);
        QVERIFY(mainTabs(window)->tabBar()->isHidden());
        QCOMPARE(mainTabs(window)->currentIndex(), type);
        // isHidden() tells whether the label itself was hidden, whatever page is current. The
        // label that must not be hidden is Geometry's, except in the Geometry window (type 1),
        // which hides that one as its own; there Appearance's is looked at.
        if (!header.isEmpty())
            QVERIFY(window->findChild<QLabel *>(header)->isHidden());
        // The other pages' headers stay as the form has them.
        QVERIFY(!window->findChild<QLabel *>(type == 1 ? "labelAppearance" : "labelGeometry")->isHidden());
        editor()->hideInspector(IInspector::Type(type));
    }

    // A page taller than its window moves its rows closer together rather
    // than squeezing its controls, with a widget current (all frames shown).
    void controlsKeepTheirHeight()
    {
        m_fixture.select(QStringLiteral("0 0"));
        for (int type = 0; type <= IInspector::AllInOne; ++type) {
            CInspector *window = m_fixture.window(IInspector::Type(type));
            // Shown and laid out: the heights below are the layout's.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Layout changes wait in the event queue as LayoutRequest events. Sending them now,
            // for all receivers, keeps the loop below from reading heights of a layout that is
            // still to be redone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget *page = mainTabs(window)->currentWidget();
            for (QWidget *control : page->findChildren<QWidget *>()) {
                // Only spin boxes, combo boxes and buttons are measured. isVisibleTo() leaves out
                // those in hidden frames or on sub-tabs that are not current, since the layout has
                // not given them a height.
                const bool control_ = qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)
                                      || qobject_cast<QAbstractButton *>(control);
                if (!control_ || !control->isVisibleTo(page))
                    continue;
                QVERIFY2(control->height() >= control->minimumSizeHint().height(),
                         qPrintable(QStringLiteral("%1 in %2: %3 < %4")
                                        .arg(control->objectName(), window->windowTitle())
                                        .arg(control->height())
                                        .arg(control->minimumSizeHint().height())));
            }
            editor()->hideInspector(IInspector::Type(type));
        }
    }

    void allInOneKeepsTheFormsLook()
    {
        CInspector *window = m_fixture.window(IInspector::AllInOne);
        QCOMPARE(window->windowTitle(), QStringLiteral("Inspector"));
        // Unlike the windows of a single kind, this one may change its width, from 370 to 404,
        // while its height stays at 490.
        QCOMPARE(window->minimumSize(), QSize(370, 490));
        QCOMPARE(window->maximumSize(), QSize(404, 490));
        QVERIFY(window->isEnabled());
        QVERIFY(!mainTabs(window)->tabBar()->isHidden());
        QCOMPARE(mainTabs(window)->tabPosition(), QTabWidget::West);
        QCOMPARE(mainTabs(window)->count(), 11);
        for (const char *header : {"labelGeometry", "labelFont", "labelEmail"})
            QVERIFY(!window->findChild<QLabel *>(header)->isHidden());
    }

    void unknownKindIsDisabled()
    {
        // Has to be announced before the window is made, as the message comes while it is set up.
        // The text must match exactly, and the test fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "void CInspector::applyInspectorType() Unknown inspector type 12");
        // Made by the factory and not by the fixture, so the test deletes it itself.
        CInspector *window = CInspectorFactory::createInspector(editor(), IInspector::Type(12));
        QVERIFY(!window->isEnabled());
        QCOMPARE(window->windowTitle(), QStringLiteral("Inspector"));
        QVERIFY(!mainTabs(window)->tabBar()->isHidden());
        // It enables its tabs as the all-in-one window does.
        m_fixture.select(QStringLiteral("0 0"));
        // A block enables the Widget tab and a page disables it, so the change shows that the
        // window still follows the selection although it is itself disabled.
        QVERIFY(mainTabs(window)->isTabEnabled(IInspector::Widget));
        m_fixture.select(QStringLiteral("0"));
        QVERIFY(!mainTabs(window)->isTabEnabled(IInspector::Widget));
        QVERIFY(!window->isEnabled());
        delete window;
    }

    // Which windows, tabs and frames are enabled for each kind of current
    // object; "none" has nothing current.
    void enablement_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("widget");   // Widget, Appearance and Interactive windows
        QTest::addColumn<bool>("geometry"); // the Geometry window
        QTest::addColumn<bool>("page");     // the Page window
        // One character for each tab in order, "x" for enabled: "...xx" is Interactive and Page
        // enabled, with Widget, Geometry and Appearance disabled.
        QTest::addColumn<QString>("tabs");  // the all-in-one window's tabs 0 to 4
        QTest::addColumn<QString>("fonts"); // the font sub-tabs Page, Title, Body
        QTest::newRow("magazine") << "" << false << false << false << "....." << "..x";
        // The windows and the tabs differ here: with a page current the separate Widget and
        // Appearance windows are enabled, while the all-in-one window's tabs for them are not.
        QTest::newRow("page") << "0" << true << false << true << "...xx" << "x.x";
        QTest::newRow("group") << "0 1" << true << true << false << ".x.x." << "..x";
        QTest::newRow("block") << "0 0" << true << true << false << "xxxx." << ".xx";
        QTest::newRow("none") << "none" << false << false << false << "....." << "..x";
    }

    void enablement()
    {
        QFETCH(QString, path);
        QFETCH(bool, widget);
        QFETCH(bool, geometry);
        QFETCH(bool, page);
        QFETCH(QString, tabs);
        QFETCH(QString, fonts);
        const bool block = path == QLatin1String("0 0");

        NothingCurrent nothing;
        QList<CInspector *> made;
        // For "none" each call makes a new window on the editor without a current object;
        // otherwise the window is the fixture's. Only the new ones go into the list, and they are
        // deleted at the end of the test, while that editor still exists.
        auto window = [&](IInspector::Type type) {
            if (path != QLatin1String("none"))
                return m_fixture.window(type);
            made.append(new CInspector(&nothing, type, nullptr));
            return made.last();
        };
        if (path != QLatin1String("none"))
            m_fixture.select(path);

        for (IInspector::Type type : {IInspector::Widget, IInspector::Appearance, IInspector::Interactive}) {
            CInspector *w = window(type);
            QCOMPARE(w->isEnabled(), widget);
            QCOMPARE(!w->findChild<QFrame *>("interactionBlockOptionsFrame")->isHidden(), block);
            QCOMPARE(!w->findChild<QFrame *>("databaseConnectionFrame")->isHidden(), block);
        }
        QCOMPARE(window(IInspector::Geometry)->isEnabled(), geometry);
        QCOMPARE(window(IInspector::Page)->isEnabled(), page);
        // These are enabled for every row, even with nothing current.
        for (IInspector::Type type : {IInspector::Presentation, IInspector::Font, IInspector::Email})
            QVERIFY(window(type)->isEnabled());

        for (IInspector::Type type : {IInspector::Font, IInspector::AllInOne}) {
            CInspector *w = window(type);
            for (int tab = 0; tab < 3; ++tab)
                QCOMPARE(fontTabs(w)->isTabEnabled(tab), fonts.at(tab) == QLatin1Char('x'));
        }
        CInspector *all = window(IInspector::AllInOne);
        QVERIFY(all->isEnabled());
        for (int tab = 0; tab < 5; ++tab)
            QCOMPARE(mainTabs(all)->isTabEnabled(tab), tabs.at(tab) == QLatin1Char('x'));
        // Presentation to Circlemenu do not depend on the current object, so the table has no
        // column for them.
        for (int tab = 5; tab < 11; ++tab)
            QVERIFY(mainTabs(all)->isTabEnabled(tab));
        QCOMPARE(!all->findChild<QFrame *>("interactionBlockOptionsFrame")->isHidden(), block);
        qDeleteAll(made);
    }

    // The all-in-one window moves to the page that fits a newly current
    // object.
    void allInOneFollowsTheObject_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("shown");
        // Presentation stays enabled for a block, yet the window leaves it for Widget: an enabled
        // tab is not enough to stay. Interactive, two rows down, does stay.
        QTest::newRow("block on Presentation") << "0" << int(IInspector::Presentation) << "0 0" << int(IInspector::Widget);
        QTest::newRow("block on Page") << "0" << int(IInspector::Page) << "0 0" << int(IInspector::Widget);
        QTest::newRow("block on Interactive") << "0 1" << int(IInspector::Interactive) << "0 0" << int(IInspector::Interactive);
        // A page disables both Appearance and Widget, so from either the window goes to Page. Font
        // and Interactive remain enabled and are kept.
        QTest::newRow("page on Appearance") << "0 0" << int(IInspector::Appearance) << "0" << int(IInspector::Page);
        QTest::newRow("page on Widget") << "0 0" << int(IInspector::Widget) << "0" << int(IInspector::Page);
        QTest::newRow("page on Font") << "0 0" << int(IInspector::Font) << "0" << int(IInspector::Font);
        QTest::newRow("page on Interactive") << "0 0" << int(IInspector::Interactive) << "0" << int(IInspector::Interactive);
        QTest::newRow("group on Geometry") << "0 0" << int(IInspector::Geometry) << "0 1" << int(IInspector::Geometry);
        QTest::newRow("magazine on Email") << "0" << int(IInspector::Email) << "" << int(IInspector::Email);
    }

    void allInOneFollowsTheObject()
    {
        QFETCH(QString, from);
        QFETCH(int, tab);
        QFETCH(QString, to);
        QFETCH(int, shown);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(from);
        // Set after the first selection, since selecting may itself move the window. The check
        // that follows makes sure the tab was really taken; otherwise a row that expects no move
        // could start on the wrong tab.
        mainTabs(all)->setCurrentIndex(tab);
        QCOMPARE(mainTabs(all)->currentIndex(), tab);
        m_fixture.select(to);
        QCOMPARE(mainTabs(all)->currentIndex(), shown);
    }

    void pageViewPicksMoveOnlyTheAllInOneWindow()
    {
        m_fixture.select(QStringLiteral("0"));
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        CInspector *toolbar = m_fixture.window(IInspector::Toolbar);
        // Starts on a tab that neither pick leads to, so that the first pick has to move the
        // window.
        mainTabs(all)->setCurrentIndex(IInspector::Presentation);
        editor()->selectQmlContentMenu();
        QCOMPARE(mainTabs(all)->currentIndex(), int(IInspector::Contents));
        QCOMPARE(mainTabs(toolbar)->currentIndex(), int(IInspector::Toolbar));
        editor()->selectQmlCircleMenu();
        QCOMPARE(mainTabs(all)->currentIndex(), int(IInspector::Circlemenu));
        QCOMPARE(mainTabs(toolbar)->currentIndex(), int(IInspector::Toolbar));
    }

    // The widget inspector's controls buttons lead to the style and the
    // font of the controls, in a window of any kind.
    void controlsButtonsNavigate()
    {
        // click() does nothing on a disabled button, so the object selected here must be one that
        // leaves both controls buttons enabled.
        m_fixture.select(QStringLiteral("0 3"));
        for (IInspector::Type type : {IInspector::Geometry, IInspector::Widget, IInspector::AllInOne}) {
            CInspector *window = m_fixture.window(type);
            window->findChild<QAbstractButton *>("pushButton_ControlsFont")->click();
            QCOMPARE(mainTabs(window)->currentIndex(), int(IInspector::Font));
            // Sub-tab 2 is Body, the last of Page, Title and Body. The style button is then
            // clicked from the Font page, so its move to Appearance shows too.
            QCOMPARE(fontTabs(window)->currentIndex(), 2);
            window->findChild<QAbstractButton *>("pushButton_ControlsStyle")->click();
            QCOMPARE(mainTabs(window)->currentIndex(), int(IInspector::Appearance));
            QCOMPARE(window->findChild<QTabWidget *>("tabWidget_5")->currentIndex(), 3);
        }
    }

    // The address of the help follows the page shown, not the button.
    void help_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("select");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        const QString root = QStringLiteral("https://docs.example.org/quillon/");
        // The button on tab n is numbered n + 1 and tab 0's has no number: tab 7 goes with
        // pushButtonInfo_8. Rows that break this pairing click a button of another page. An empty
        // url means that nothing may be opened.
        QTest::newRow("contents") << root << "0" << 7 << "pushButtonInfo_8"
                                  << "https://docs.example.org/quillon/reference/inspector/content_menu_inspector.html";
        QTest::newRow("geometry") << root << "0 0" << 1 << "pushButtonInfo_2"
                                  << "https://docs.example.org/quillon/reference/inspector/geometry_inspector.html";
        QTest::newRow("email from the toolbar's button") << root << "0" << 9 << "pushButtonInfo_7"
                                  << "https://docs.example.org/quillon/reference/inspector/email_inspector.html";
        // This page has no help address of its own, so the root is opened.
        QTest::newRow("circle menu") << root << "0" << 10 << "pushButtonInfo_11" << "https://docs.example.org/quillon/";
        // Geometry's button while the Widget page is shown gives just the root. The Widget page's
        // own button, in the two "widget inspector" rows, leads to the help of the current
        // widget's kind.
        QTest::newRow("widget") << root << "0 0" << 0 << "pushButtonInfo_2" << "https://docs.example.org/quillon/";
        QTest::newRow("plain http root") << "http://help.example.org" << "0" << 4 << "pushButtonInfo_5" << "";
        QTest::newRow("widget inspector, table") << root << "0 2" << 0 << "pushButtonInfo"
                                  << "https://docs.example.org/quillon/reference/inspector/widget/table_inspector.html";
        QTest::newRow("widget inspector, text") << root << "0 0" << 0 << "pushButtonInfo"
                                  << "https://docs.example.org/quillon/reference/inspector/widget/text_box_inspector.html";
        QTest::newRow("file root") << "file:///usr/share/doc" << "0" << 7 << "pushButtonInfo_8" << "";
        QTest::newRow("other scheme") << "ftp://files.example.org/docs" << "0" << 7 << "pushButtonInfo_8" << "";
        QTest::newRow("relative root") << "docs/quillon" << "0" << 7 << "pushButtonInfo_8" << "";
        QTest::newRow("script root") << "javascript:alert(1)" << "0" << 7 << "pushButtonInfo_8" << "";
    }

    void help()
    {
        QFETCH(QString, root);
        QFETCH(QString, select);
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, url);
        // Stored before the click and removed at the end, so that the root of one row does not
        // reach the next row or test.
        QSettings().setValue(QLatin1String(CDocumentationSite::settingsKey()), root);
        m_fixture.select(select);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        mainTabs(all)->setCurrentIndex(tab);
        m_urls.urls.clear();
        if (url.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not an absolute https address")));
        // click() also works on a button whose page is not shown, which the rows with another
        // page's button need.
        all->findChild<QAbstractButton *>(button)->click();
        QCOMPARE(m_urls.urls, url.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(url)});
        QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
    }

    void tabClicksAreReported()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        QTabBar *bar = mainTabs(all)->tabBar();
        reports.clear();
        previousHandler = qInstallMessageHandler(catchReports);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(IInspector::Contents).center());
        // Qt emits this signal with -1 for a click on the bar beside the tabs. Sending it directly
        // saves finding such a spot, and it must be reported as I_Invalid.
        QMetaObject::invokeMethod(mainTabs(all), "tabBarClicked", Q_ARG(int, -1));
        // Put back before the checks: a failed check returns at once and would leave catchReports
        // installed for the rest of the run.
        qInstallMessageHandler(previousHandler);
        // One report for each click: the change of page that the first click causes adds none.
        // Only the ends of the lines are compared, with their two trailing spaces, so what comes
        // before the name is left open.
        QCOMPARE(reports.size(), 2);
        QVERIFY2(reports.at(0).endsWith(QLatin1String("I_Contents  ")), qPrintable(reports.at(0)));
        QVERIFY2(reports.at(1).endsWith(QLatin1String("I_Invalid  ")), qPrintable(reports.at(1)));
    }
};

// The test class with its Q_OBJECT is declared in this source file and not in a header, so the moc
// output has to be included after it.
QUILLON_TEST_MAIN(TestInspectorWindow)
#include "tst_inspectorwindow.moc"

#include "testmain.h"

#include "editorfixture.h"

#include "canalytics.h"
#include "cdocumentationsite.h"

#include <QDesktopServices>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

// Receives the addresses that would go to the system's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The inspector window over the real main window: the look of each kind,
// which pages are enabled for which object, the page view's picks, help
// and the usage report of the tabs.
class TestInspectorWindow : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    UrlCatcher m_urls;

    CEditor *editor() const { return m_fixture.editor; }
    QTabWidget *mainTabs(CInspector *window) const { return window->findChild<QTabWidget *>("mainTabWidget"); }
    QTabWidget *fontTabs(CInspector *window) const { return window->findChild<QTabWidget *>("fontsStack"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_fixture.stop();
    }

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
        QCOMPARE(window->minimumSize(), QSize(300, height));
        QCOMPARE(window->maximumSize(), QSize(300, height));
        QCOMPARE(window->size(), QSize(300, height));
        QVERIFY(window->windowFlags() & Qt::Tool);
        QVERIFY(mainTabs(window)->tabBar()->isHidden());
        QCOMPARE(mainTabs(window)->currentIndex(), type);
        if (!header.isEmpty())
            QVERIFY(window->findChild<QLabel *>(header)->isHidden());
        // The other pages' headers stay as the form has them.
        QVERIFY(!window->findChild<QLabel *>(type == 1 ? "labelAppearance" : "labelGeometry")->isHidden());
        editor()->hideInspector(IInspector::Type(type));
    }
};

QUILLON_TEST_MAIN(TestInspectorWindow)
#include "tst_inspectorwindow.moc"

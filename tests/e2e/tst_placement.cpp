#include "testmain.h"

#include "xsession.h"

#include <QDir>
#include <QTemporaryDir>

// Where the real editor puts its windows on a 1920 x 1080 screen: the first
// all-in-one inspector beside the main window, and the split view.
class TestPlacementEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_state;

    // The editor's settings, as a run that left its window at (0, 0) with
    // 1440 x 877 would have stored them.
    QProcessEnvironment environment() const
    {
        const QString config = m_state.filePath(QStringLiteral("config"));
        QDir().mkpath(config + QStringLiteral("/Quillon"));
        QFile file(config + QStringLiteral("/Quillon/Quillon Vurozire.conf"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("[General]\nfirstRun=true\ndontAskAlignment2=true\n\n"
                       "[Window]\nPosition=@Point(0 0)\nSize=@Size(1440 877)\n");
        QProcessEnvironment env = m_x.environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_state.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_state.filePath(QStringLiteral("cache")));
        return env;
    }

    void chooseSeparateWindows(unsigned long window)
    {
        QVERIFY(m_x.focus(window));
        QVERIFY(m_x.pressKey(QStringLiteral("v"), {QStringLiteral("Alt")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows(true).isEmpty() && m_x.isKeyboardGrabbed(), 10000);
        QVERIFY(m_x.pressKey(QStringLiteral("s")));
        // Closed, it lets the keyboard go (a tool tip may stay).
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.isKeyboardGrabbed(), 10000);
    }

    void save(const QString &name)
    {
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        m_x.grabScreen().save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/") + name);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_state.isValid());
        QVERIFY(m_x.start(QStringLiteral("1920x1080x24")));
    }

    void inspectorAndSplitView()
    {
        QProcess editor;
        editor.setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire"));
        editor.setProcessEnvironment(environment());
        editor.setProcessChannelMode(QProcess::ForwardedChannels);
        editor.start();
        QVERIFY(editor.waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Quillon Vurozire"), 30000);
        QVERIFY2(window, "the main window did not appear");
        const unsigned long inspector = m_x.waitForWindow(QStringLiteral("Inspector"), 20000);
        QVERIFY2(inspector, "the all-in-one inspector did not open");
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(window), QRect(0, 0, 1440, 877), 10000);
        // Its left edge 3 pixels left of the window's, the bottoms level: a
        // window 700 high stands at (-3, 177).
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(inspector).topLeft(), QPoint(-3, 877 - m_x.geometry(inspector).height()),
                                  10000);
        save(QStringLiteral("placement-start.png"));

        chooseSeparateWindows(window);
        const unsigned long pageView = m_x.waitForWindow(QStringLiteral("Presentation View"), 10000);
        const unsigned long tree = m_x.waitForWindow(QStringLiteral("Content tree"), 10000);
        QVERIFY2(pageView && tree, "the page view and the tree are no windows of their own");
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(window), QRect(260, 30, 1400, 120), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(pageView), QRect(360, 220, 1300, 760), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(tree), QRect(10, 220, 330, 760), 10000);
        save(QStringLiteral("placement-split.png"));

        chooseSeparateWindows(window);
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.findWindow(QStringLiteral("Presentation View")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.findWindow(QStringLiteral("Content tree")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.geometry(window), QRect(0, 20, 1440, 877), 10000);
        save(QStringLiteral("placement-unsplit.png"));

        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitCode(), 0);
    }
};

QUILLON_TEST_MAIN(TestPlacementEndToEnd)
#include "tst_placement.moc"

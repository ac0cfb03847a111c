#include "testmain.h"

#include "xsession.h"

#include <QDir>
#include <QTemporaryDir>

// Where the real editor puts its windows on a 1920 x 1080 screen: the first
// all-in-one inspector beside the main window, the split view, and the tool
// windows opened from the View menu, clear of the menus and of each other.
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

    // Starts the editor; its main window and the all-in-one inspector that
    // it opens at start.
    void startEditor(QProcess *editor, unsigned long *window, unsigned long *inspector)
    {
        editor->setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire"));
        editor->setProcessEnvironment(environment());
        editor->setProcessChannelMode(QProcess::ForwardedChannels);
        editor->start();
        QVERIFY(editor->waitForStarted(10000));
        *window = m_x.waitForWindow(QStringLiteral("Quillon Vurozire"), 30000);
        QVERIFY2(*window, "the main window did not appear");
        *inspector = m_x.waitForWindow(QStringLiteral("Inspector"), 20000);
        QVERIFY2(*inspector, "the all-in-one inspector did not open");
        // Opened by the program, it leaves the keyboard where it was: the
        // author's first keys must not land in a tool window. A taken focus
        // would come as the window is mapped; a second is ample to see it.
        const unsigned long opened = *inspector;
        QVERIFY2(!QTest::qWaitFor([&] { return m_x.focusedWindow() == opened; }, 1000),
                 "the inspector took the keyboard at start");
    }

    // Chooses an entry of the View menu by its mnemonic, as a user does.
    void chooseFromViewMenu(unsigned long mainWindow, const QString &key)
    {
        QVERIFY(m_x.focus(mainWindow));
        QVERIFY(m_x.pressKey(QStringLiteral("v"), {QStringLiteral("Alt")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows(true).isEmpty() && m_x.isKeyboardGrabbed(), 10000);
        QVERIFY(m_x.pressKey(key));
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
        unsigned long window = 0;
        unsigned long inspector = 0;
        startEditor(&editor, &window, &inspector);
        if (QTest::currentTestFailed())
            return;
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

    void toolWindowsOpenBesideTheWindow()
    {
        QProcess editor;
        unsigned long window = 0;
        unsigned long inspector = 0;
        startEditor(&editor, &window, &inspector);
        if (QTest::currentTestFailed())
            return;

        chooseFromViewMenu(window, QStringLiteral("u"));
        const unsigned long undo = m_x.waitForWindow(QStringLiteral("Undo stack"), 10000);
        QVERIFY2(undo, "View > Undo stack opened no window");
        chooseFromViewMenu(window, QStringLiteral("a"));
        const unsigned long actions = m_x.waitForWindow(QStringLiteral("Actions"), 10000);
        QVERIFY2(actions, "View > Actions opened no window");
        QVERIFY(m_x.findWindow(QStringLiteral("Inspector")));

        // The all-in-one inspector stands 3 pixels left of the main window.
        const QRect screen(-3, 0, 1923, 1080);
        const QList<QPair<QString, QRect>> placed = {{QStringLiteral("inspector"), m_x.geometry(inspector)},
                                                     {QStringLiteral("undo stack"), m_x.geometry(undo)},
                                                     {QStringLiteral("actions"), m_x.geometry(actions)}};
        // Where the File menu's title is.
        const QPoint fileMenu(16, 10);
        for (int i = 0; i < placed.size(); ++i) {
            const QRect rect = placed.at(i).second;
            QVERIFY2(screen.contains(rect), qPrintable(placed.at(i).first));
            QVERIFY2(!rect.contains(fileMenu), qPrintable(placed.at(i).first));
            for (int j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!rect.intersects(placed.at(j).second),
                         qPrintable(placed.at(i).first + QStringLiteral(" covers ") + placed.at(j).first));
        }

        // A click on the menu bar reaches the menus.
        QVERIFY(m_x.windows(true).isEmpty());
        QVERIFY(m_x.click(fileMenu.x(), fileMenu.y()));
        QTRY_VERIFY2_WITH_TIMEOUT(!m_x.windows(true).isEmpty(), "the click on File opened no menu", 10000);
        QVERIFY(m_x.pressKey(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(m_x.windows(true).isEmpty(), 10000);

        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitCode(), 0);
    }
};

QUILLON_TEST_MAIN(TestPlacementEndToEnd)
#include "tst_placement.moc"

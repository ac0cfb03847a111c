#include "testmain.h"

#include "xsession.h"

#include <QDir>
#include <QTemporaryDir>

// The real editor's tool windows on a 1920 x 1080 screen: opened from the
// View menu one after the other, they stand beside the main window, clear
// of its menus and of each other.
class TestToolWindowsEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_home;

    // A run that left the main window at (0, 0) with 1440 x 877.
    QProcessEnvironment environment() const
    {
        const QString config = m_home.filePath(QStringLiteral(".config/Quillon"));
        QDir().mkpath(config);
        QFile file(config + QStringLiteral("/Quillon Vurozire.conf"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("[General]\nfirstRun=true\ndontAskAlignment2=true\n\n"
                       "[Window]\nPosition=@Point(0 0)\nSize=@Size(1440 877)\n");
        return m_x.environment(m_home.path());
    }

    // Chooses an entry of the View menu by its mnemonic, as a user does.
    void chooseFromViewMenu(unsigned long mainWindow, const QString &key)
    {
        QVERIFY(m_x.focus(mainWindow));
        QVERIFY(m_x.pressKey(QStringLiteral("v"), {QStringLiteral("Alt")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.windows(true).isEmpty(), 10000);
        QVERIFY(m_x.pressKey(key));
        QTRY_VERIFY_WITH_TIMEOUT(m_x.windows(true).isEmpty(), 10000);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_home.isValid());
        QVERIFY(m_x.start(QStringLiteral("1920x1080x24")));
    }

    void toolWindowsOpenBesideTheWindow()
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

QUILLON_TEST_MAIN(TestToolWindowsEndToEnd)
#include "tst_toolwindows.moc"

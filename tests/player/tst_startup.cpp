/*
 * Takes the player through failed and normal starts, open requests, the close button and its end.
 * Seams replace the core's init, the message box and the mail sender, so no box blocks and a shell
 * script takes the sender's place. The cases build on each other in their order: the view that
 * fails to load leaves the core standing, aNormalStart makes the player in m_player, and the later
 * cases use it until the mail sender case stops it.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "cexitguard.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "cplayer.h"
#include "io/cproject.h"
#include "cquickview.h"
#include "cvariables.h"
#include "testzip.h"

#include <QFileOpenEvent>
#include <QMessageBox>
#include <QQuickItem>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>

#include <memory>

#include <signal.h>

namespace {

// In milliseconds, as QSignalSpy and qWaitFor take it.
constexpr int signalTimeout = 20000;

using testzip::ZipEntry;
using testzip::writeZip;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Makes the folders on the way, so callers may name a file in a folder that does not exist
    // yet. A write cut short counts as a failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A stand-in mail sender: writes its arguments, one a line, and its
// process id beside itself, then waits to be ended.
bool writeMailer(const QString &path)
{
    // The arguments are written before the process id, so once the .pid file is there the .calls
    // file is complete. Quoting "$@" keeps an argument with blanks on one line.
    const QByteArray script = "#!/bin/sh\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.calls\"\n"
                              "echo $$ > \"$0.pid\"\n"
                              "while :; do sleep 0.1; done\n";
    // Without the execute right the script could not be started as a program.
    return writeFile(path, script)
           && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The state letter of process pid ("S" sleeping, "T" stopped, "Z" ended);
// empty when there is no such process.
QByteArray stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray fields = stat.readAll();
    // The name in brackets may itself hold blanks or brackets, so the search is for the last one.
    // In "42 (a) b) S 1" it is followed by a blank, and two characters on stands the S.
    return fields.mid(fields.lastIndexOf(')') + 2, 1);
}

// True while pid is a process that has not ended.
bool runs(qint64 pid)
{
    const QByteArray state = stateOf(pid);
    // An ended process stays listed as "Z" until its parent collects it, so being listed is not
    // enough.
    return !state.isEmpty() && state != "Z";
}

// The signals sent to process pid that it has not taken yet, as the mask of
// its own and its group's pending signals, but for the ends of its own
// children (SIGCHLD). A stopped process keeps every signal but SIGKILL
// pending.
quint64 pendingSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    quint64 mask = 0;
    // Both labels are seven characters long, and a hexadecimal mask follows each.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            mask |= line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    // Signal n is bit n - 1: where SIGCHLD is 17, bit 16 is cleared. The script's own sleep calls
    // end all the time and would otherwise show up here.
    return mask & ~(quint64(1) << (SIGCHLD - 1));
}

QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    // A final line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". Only
    // that one is dropped, so an empty argument further up would still be seen.
    QStringList list = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

} // namespace

// The player's start-up and shut-down through its seams: the boxes of a
// failed start, a normal start with its window, the requests to open a
// presentation and the mail sender beside it.
class TestPlayerStartup : public QObject
{
    Q_OBJECT

    struct Box
    {
        QString title;
        QString text;
        Qt::TextFormat format;
    };

    QTemporaryDir m_dir;
    QList<Box> m_boxes;
    QString m_mailer;
    // Set by aNormalStart. The cases that need it check it first, so running one of them alone
    // fails cleanly instead of using a null pointer.
    std::unique_ptr<CPlayer> m_player;

    QString mailerCalls() const { return m_mailer + QStringLiteral(".calls"); }

    QQuickItem *root() const { return m_player->view()->rootObject(); }
    QQuickItem *message() const { return root()->findChild<QQuickItem *>(QStringLiteral("packageMessage")); }

    // Asks the running player to open path, as the system would.
    void requestOpen(const QString &path) { QCoreApplication::postEvent(qApp, new QFileOpenEvent(path)); }

    // Saves a project of two pages, exports it as a package in m_dir and returns its path, or an
    // empty string when a step fails. The project in use is replaced on the way.
    QString makeProjectPackage(const QString &name)
    {
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("Cover"));
        project->magazine()->createPage()->setTitle(QStringLiteral("Second"));
        // The model file has to be in the working folder before the export starts.
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        const QString package = m_dir.filePath(name);
        CCacheController *cache = CContentController::instance()->cacheController();
        QSignalSpy done(cache, &CCacheController::exportFinished);
        cache->saveCacheFile(package);
        // The finished signal alone is not enough: the cache controller must also be idle again
        // before the project is reset and the package opened.
        if (!done.wait(signalTimeout)
            || !QTest::qWaitFor([cache] { return cache->currentOperation() == CCacheController::Idle; }, signalTimeout))
            return QString();
        // Emptied, so pages seen later can only come from opening the package.
        project->reset();
        return package;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CContentController::prepare(qApp, CContentController::Player);
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        m_mailer = m_dir.filePath(QStringLiteral("mail sender/QuillonMailer"));
        QVERIFY(writeMailer(m_mailer));
        CPlayer::seams().mailerProgram = m_mailer;
        CPlayer::seams().showBox = [this](QMessageBox &box) {
            // Copies what the later checks need, and returns at once where a real box would wait
            // for a click.
            m_boxes.append({box.windowTitle(), box.text(), box.textFormat()});
        };
    }

    void cleanupTestCase()
    {
        // The player goes while its seams are still in place. They are then put back, because the
        // showBox lambda points to this test object.
        m_player.reset();
        CPlayer::seams() = CPlayer::Seams();
    }

    void aFailedInitShowsTheBoxAndEnds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Codes 2 and 4 have texts of their own, while 3 and 7 share the general one with the
        // number filled in.
        QTest::newRow("no OpenGL") << 2
                                   << "<center>OpenGL acceleration is not available.<br>Upgrade your graphics drivers. "
                                      "<a style=\"color:#08c;\" href=\"https://help.quillon.app/player/opengl\">View "
                                      "instructions</a></center>";
        QTest::newRow("already running") << 4 << "Application is already running.";
        QTest::newRow("view did not load") << 3 << "Unable to initialize.\nError 3.";
        QTest::newRow("other") << 7 << "Unable to initialize.\nError 7.";
    }

    void aFailedInitShowsTheBoxAndEnds()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        m_boxes.clear();
        // Captured by value, because the seam outlives this row and its local variables.
        CPlayer::seams().init = [code] { return code; };
        CPlayer player;
        // The result is -1 whatever the code was. The code itself shows only in the box.
        QCOMPARE(player.start(), -1);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().title, QStringLiteral("Quillon: Unable to init"));
        QCOMPARE(m_boxes.first().format, Qt::RichText);
        QCOMPARE(m_boxes.first().text, text);
        // A failed init stops the start before there is a window or a mail sender.
        QVERIFY(!player.view());
        QCOMPARE(player.mailerPid(), qint64(0));
        QVERIFY(!QFileInfo::exists(mailerCalls()));
        // Style and palette are set even when the start fails.
        QCOMPARE(qApp->style()->objectName(), QStringLiteral("fusion"));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor(QStringLiteral("#444")));
    }

    void aViewThatDoesNotLoadIsStillHandedToTheCore()
    {
        m_boxes.clear();
        // Brings up a real core, unlike the rows above, because the view is to be handed to it.
        // The core stays for the cases that follow.
        CPlayer::seams().init = [] { return TestController::start(CContentController::Player); };
        CPlayer::seams().viewSource = QUrl(QStringLiteral("qrc:/qml/no-such-surface.qml"));
        CPlayer player;
        QCOMPARE(player.start(), -1);
        // Put back before the first check on the result's details, since a failing check leaves
        // the function and later cases need the real source.
        CPlayer::seams().viewSource = CPlayer::Seams().viewSource;
        QVERIFY(CContentController::instance());
        // Here the window exists, in contrast to a failed init, but it stays hidden.
        QVERIFY(player.view());
        QCOMPARE(CContentController::instance()->view(), player.view());
        QVERIFY(!player.view()->isVisible());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text, QStringLiteral("Unable to initialize.\nError 3."));
        QVERIFY(!QFileInfo::exists(mailerCalls()));
    }

    void aNormalStart()
    {
        m_boxes.clear();
        // The core stands from the last test.
        CPlayer::seams().init = [] { return 0; };
        const QString settings = CPlayer::mailerSettingsFile();
        // Makes sure the path has a blank, or the check of the mail sender's arguments below would
        // prove nothing about blanks.
        QVERIFY(settings.contains(QLatin1Char(' ')));
        QVERIFY(writeFile(settings, "[AuthInfo]\nusername=left over\n"));

        m_player = std::make_unique<CPlayer>();
        QCOMPARE(m_player->start(), 0);
        // The presentation is asked for once the event loop runs.
        QCOMPARE(root()->property("packageFile").toString(), QString());
        QVERIFY(m_boxes.isEmpty());
        CQuickView *view = m_player->view();
        QCOMPARE(CContentController::instance()->view(), view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->title(), QStringLiteral("Quillon Player"));
        QCOMPARE(view->flags(), Qt::WindowFlags(Qt::WindowFullscreenButtonHint));
        // At the desktop's corner (a frame, where there is one, counts).
        QCOMPARE(view->size(), QGuiApplication::primaryScreen()->virtualSize());
        QVERIFY(view->position() == QPoint(0, 0) || view->framePosition() == QPoint(0, 0));
        QCOMPARE(view->resizeMode(), QQuickView::SizeRootObjectToView);

        // The left-over settings file went before the mail sender started,
        // and the mail sender got exactly its two arguments, blanks and all.
        QVERIFY(!QFileInfo::exists(settings));
        // A positive id means the sender was started. The failed starts above leave it at 0.
        QVERIFY(m_player->mailerPid() > 0);
        QTRY_VERIFY(QFileInfo::exists(m_mailer + QStringLiteral(".pid")));
        QTRY_COMPARE(lines(mailerCalls()), (QStringList{settings, CAppPaths::sendmailPath()}));
        // The script writes its own process id, so equal numbers show that the player holds the id
        // of the sender itself and not of a process in between.
        QCOMPARE(lines(m_mailer + QStringLiteral(".pid")).value(0).toLongLong(), m_player->mailerPid());

        // The presentation beside the bundle: there is none here, and the
        // window says so.
        QTRY_COMPARE(root()->property("packageFile").toString(), CPlayer::exportedPresentation());
        // Three steps up lead out of the bundle: "/k/S.app/Contents/MacOS/../../../Resources/data"
        // is "/k/Resources/data".
        QVERIFY(CPlayer::exportedPresentation().endsWith(QLatin1String("/../../../Resources/data")));
        QTRY_VERIFY(message()->isVisible());
        // It names the file it looked for and how an exported folder is
        // laid out.
        const QString text = message()->property("text").toString();
        QVERIFY2(text.startsWith(QLatin1String("The presentation cannot be shown.")), qPrintable(text));
        // The message gives the path with its ".." steps resolved, so the expected one is cleaned
        // the same way.
        const QString looked = QDir::cleanPath(CPlayer::exportedPresentation());
        QVERIFY2(text.contains(QStringLiteral("The file %1 does not exist.").arg(looked)), qPrintable(text));
        for (const char *part : {".app/Contents/MacOS/quillon-player", "Resources/data", "File > Export",
                                 "docs/player-bundle.md"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void theLastOpenRequestWins()
    {
        QVERIFY(m_player);
        const QString package = makeProjectPackage(QStringLiteral("show.qlp"));
        QVERIFY(!package.isEmpty());
        QSignalSpy opened(CContentController::instance(), &CContentController::packageOpened);
        // This file does not exist. Both requests are posted before the event loop runs again, so
        // the second has to replace the first.
        requestOpen(m_dir.filePath(QStringLiteral("first.qlp")));
        requestOpen(package);
        QTRY_COMPARE(root()->property("packageFile").toString(), package);
        QVERIFY(opened.wait(signalTimeout));
        // The two pages made by makeProjectPackage, read back from the package because the project
        // was emptied after the export.
        QCOMPARE(CContentController::instance()->pageCount(), 2);
        QCOMPARE(CContentController::instance()->currentIndex(), 0);
        QTRY_VERIFY(!message()->isVisible());
    }

    void packagesThatCannotBeShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The second column is only a part of the message, enough to tell one reason from another.
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("truncated") << "truncated" << "truncated or damaged";
        QTest::newRow("not a package") << "picture" << "not a zip archive";
        QTest::newRow("another program's zip") << "foreign" << "has no model file";
        QTest::newRow("absolute entry") << "absolute" << "absolute path";
        QTest::newRow("entry out of the folder") << "parent" << "\"..\" step";
        QTest::newRow("link entry") << "link" << "holds a link";
    }

    void packagesThatCannotBeShown()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(m_player);
        const QString package = m_dir.filePath(kind + QStringLiteral(".qlp"));
        // A valid model entry goes into the packages with a bad entry, so they are refused for
        // that entry and not for lacking a model.
        const ZipEntry model{CVariables::magazineFilename(), "<magazine/>"};
        const QString escaped = m_dir.filePath(QStringLiteral("escaped.txt"));
        if (kind == QLatin1String("truncated")) {
            const QString good = makeProjectPackage(QStringLiteral("good.qlp"));
            QFile file(good);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A zip archive keeps its directory at the end, so the first half of a good package
            // has lost it.
            QVERIFY(writeFile(package, file.readAll().left(int(file.size() / 2))));
        } else if (kind == QLatin1String("picture")) {
            // Starts with the signature of a PNG picture, so only the file name suggests a
            // package.
            QVERIFY(writeFile(package, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x')));
        } else if (kind == QLatin1String("foreign")) {
            QVERIFY(writeZip(package, {{QStringLiteral("readme.txt"), "hello"}}));
        } else if (kind == QLatin1String("absolute")) {
            QVERIFY(writeZip(package, {model, {escaped, "out"}}));
        } else if (kind == QLatin1String("parent")) {
            QVERIFY(writeZip(package, {model, {QStringLiteral("../../escaped.txt"), "out"}}));
        } else if (kind == QLatin1String("link")) {
            // The mode 0120777 marks a Unix symbolic link, and the entry's content is the path it
            // points to.
            QVERIFY(writeZip(package, {model, {QStringLiteral("fonts"), escaped.toUtf8(), 0120777}}));
        }
        QSignalSpy failed(CContentController::instance(), &CContentController::packageOpenFailed);
        requestOpen(package);
        // wait() only notices signals that come after it is called, so one that has already
        // arrived is counted first.
        QVERIFY(failed.size() == 1 || failed.wait(signalTimeout));
        QTRY_VERIFY(message()->isVisible());
        const QString text = message()->property("text").toString();
        QVERIFY2(text.contains(reason), qPrintable(text));
        // A package asked for by name is not the exported folder's.
        QVERIFY2(!text.contains(QLatin1String("player-bundle")), qPrintable(text));
        if (kind == QLatin1String("missing"))
            QVERIFY2(text.contains(package), qPrintable(text));
        // The absolute entry names this very file, so it would exist if the entry had been
        // unpacked.
        QVERIFY(!QFileInfo::exists(escaped));
        // Where "../../escaped.txt" ends up depends on the folder it is unpacked in: from work/a
        // it is the file checked above, from work/a/b it is this one.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("work/escaped.txt"))));
    }

    // The bar's close button leaves the presentation as any way out does:
    // only with the exit password, when one is set.
    void theBarsCloseButtonAsksForTheExitPassword()
    {
        QVERIFY(m_player);
        CQuickView *view = m_player->view();
        QVERIFY(view->isVisible());
        auto *bar = root()->findChild<QQuickItem *>(QStringLiteral("navigationBar"));
        QVERIFY(bar);
        CContentController::instance()->magazine()->setApplicationPassword(QStringLiteral("open sesame"));
        QString typed = QStringLiteral("wrong");
        int asks = 0;
        // The lambda reads typed by reference, so changing the variable below changes the next
        // answer.
        m_player->exitGuard()->setAsk([&](QString *text) {
            ++asks;
            *text = typed;
            return true;
        });
        // Closing the player's window could otherwise quit the application in the middle of the
        // test run.
        qApp->setQuitOnLastWindowClosed(false);
        // Called by name, since the bar is a QML item with no C++ type here. It stands for a click
        // on the button.
        QVERIFY(QMetaObject::invokeMethod(bar, "buttonPressed", Q_ARG(QString, QStringLiteral("close"))));
        QCOMPARE(asks, 1);
        // The wrong password was asked for once and the window stayed.
        QVERIFY(view->isVisible());
        typed = QStringLiteral("open sesame");
        QVERIFY(QMetaObject::invokeMethod(bar, "buttonPressed", Q_ARG(QString, QStringLiteral("close"))));
        QCOMPARE(asks, 2);
        QTRY_VERIFY(!view->isVisible());
        // The next case needs the window again.
        CContentController::instance()->magazine()->setApplicationPassword(QString());
        // The lambda refers to variables that end with this function, so the guard must not keep
        // it.
        m_player->exitGuard()->setAsk({});
        view->show();
        qApp->setQuitOnLastWindowClosed(true);
    }

    void theMailSenderEndsAloneAtExit()
    {
        QVERIFY(m_player);
        // Read before stop(), which sets the player's own record back to 0.
        const qint64 pid = m_player->mailerPid();
        QVERIFY(runs(pid));
        // Another mail sender of the same name, not started by this player.
        const QString other = m_dir.filePath(QStringLiteral("other/QuillonMailer"));
        QVERIFY(writeMailer(other));
        qint64 otherPid = 0;
        QVERIFY(QProcess::startDetached(other, {QStringLiteral("x"), QStringLiteral("y")}, QString(), &otherPid));
        // Whatever the outcome, the other one does not outlive the test.
        auto endOther = qScopeGuard([otherPid] { ::kill(pid_t(otherPid), SIGKILL); });
        QTRY_VERIFY(QFileInfo::exists(other + QStringLiteral(".pid")));
        // Stopped, it keeps what it is sent pending, where the test sees it
        // as soon as the player has sent it.
        QCOMPARE(::kill(pid_t(otherPid), SIGSTOP), 0);
        QTRY_COMPARE(stateOf(otherPid), QByteArray("T"));

        m_player->stop();
        QCOMPARE(m_player->mailerPid(), qint64(0));
        QTRY_VERIFY(!runs(pid));
        // The player's sender has ended by now, so a signal sent to every process of that name
        // would be waiting here. SIGKILL does not wait in a stopped process, which is why the next
        // line also checks that it still runs.
        QCOMPARE(pendingSignals(otherPid), quint64(0));
        QVERIFY(runs(otherPid));
        // The guard is called off before the kill below. Once the process is gone its number may
        // be given to another one, which a second kill would hit.
        endOther.dismiss();
        ::kill(pid_t(otherPid), SIGKILL);
        QTRY_VERIFY(!runs(otherPid));
    }

    void aMissingMailSenderIsIgnored()
    {
        // Nothing creates this folder, so there is no program to start.
        CPlayer::seams().mailerProgram = m_dir.filePath(QStringLiteral("nowhere/QuillonMailer"));
        CPlayer player;
        // The init seam set by aNormalStart still reports success, so the missing program is the
        // only thing out of order, and the start succeeds all the same.
        QCOMPARE(player.start(), 0);
        QCOMPARE(player.mailerPid(), qint64(0));
        // Stopping has to work with no sender to end.
        player.stop();
    }
};

QUILLON_TEST_MAIN(TestPlayerStartup)
#include "tst_startup.moc"

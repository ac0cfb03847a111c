/*
 * Runs the standalone export from a saved package to a finished bundle and checks the files, the
 * message boxes and the analytics lines it leaves. Most tests go through exportAs(), where the
 * file-dialog seam answers with a prepared name and the modal seam records each box; two others
 * drive CFormExport directly with a script of their own, to watch a running export or make it
 * fail. init() gives each test a new working folder, an empty project and a fresh package file,
 * but the temporary folder around them is shared by all tests, so bundles from earlier tests stay
 * there and target names must not clash.
 */
#include "testmain.h"
#include "lockedfolder.h"

#include "project/cexporter.h"
#include "seams/cfiledialogseam.h"
#include "dialogs/cformexport.h"
#include "seams/cmodalseam.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "io/cpackage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Makes the missing parent folders first and replaces existing content. False means that the file
// did not open or that not all bytes were taken.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives "(missing)" rather than an empty array, so a comparison tells
// it apart from an empty file and prints a readable difference.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Kept outside the test class because a Qt message handler is a plain function and cannot capture
// the test object. init() empties it, so a test sees only its own lines.
QStringList analyticsLines;

// Messages of other categories are dropped, not passed on, for as long as this handler is
// installed. The category pointer may be null, so it is tested before the comparison.
void collectAnalytics(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "core.analytics")
        analyticsLines.append(message);
}

} // namespace

// The bundle of a saved package: the export name through the file-dialog
// seam, the folder P/B with the package and the splash screen, then the real
// export script with the player template of the build.
class TestExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The package to export. A test may point it elsewhere, since init() sets it back to
    // projects/Show.qlp.
    QString m_package;
    // What the file dialog will answer; an empty string stands for a cancelled dialog.
    QString m_answer;
    // One entry for each file dialog asked for: the mode as a number, a blank, then the proposed
    // path.
    QStringList m_asked;
    // The message boxes put up so far, each answered with Ok.
    QList<CModalSeam::Box> m_boxes;
    CMagazine *m = nullptr;

    // The answer has to be in place before the exporter runs, because saveStandaloneProject() asks
    // for the name through the seam. The return value is the exporter's own.
    bool exportAs(const QString &name)
    {
        m_answer = name;
        CExporter exporter(m, nullptr);
        return exporter.saveStandaloneProject(m_package);
    }

    // Depends on the message handler and the filter rule that initTestCase() sets; without them no
    // line is collected and this stays false.
    bool finishedReported() const
    {
        for (const QString &line : analyticsLines) {
            if (line.contains(QLatin1String("Export Finished")))
                return true;
        }
        return false;
    }

    // A folder beside the program's with a script of its own.
    QString fakeProgramFolder(const QByteArray &script)
    {
        // The returned path is the bin folder, because CFormExport takes the program's folder and
        // the script lies in the Resources folder next to it. Each call uses the same root and so
        // overwrites the script of the call before.
        const QString root = m_dir.filePath(QStringLiteral("fake program"));
        writeFile(root + QStringLiteral("/Resources/projector.sh"), script);
        // A newly written file has no execute permission, and the script could not be started
        // without it. Write permission stays, so that a later call can replace the content.
        QFile::setPermissions(root + QStringLiteral("/Resources/projector.sh"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(root + QStringLiteral("/bin"));
        return root + QStringLiteral("/bin");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFileInfo(CFormExport::scriptPath(QCoreApplication::applicationDirPath())).isExecutable(),
                 "the build's export script is missing");
        // Lets the info messages of this category through whatever the default rules are, since
        // finishedReported() looks for one of them.
        QLoggingCategory::setFilterRules(QStringLiteral("core.analytics.info=true"));
        qInstallMessageHandler(collectAnalytics);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
    }

    void init()
    {
        const QString work = m_dir.filePath(QStringLiteral("work"));
        QDir(work).removeRecursively();
        CAppPaths::setCachePathOverride(work);
        QDir().mkpath(work);
        CProject::instance()->reset();
        // Fetched after the reset, so that the pointer belongs to the project the test works on.
        m = CProject::instance()->magazine();
        m_package = m_dir.filePath(QStringLiteral("projects/Show.qlp"));
        // Plain text is enough here: the export carries the package over byte for byte, and the
        // tests compare for exactly these bytes.
        QVERIFY(writeFile(m_package, "package bytes"));
        m_asked.clear();
        m_boxes.clear();
        analyticsLines.clear();
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode mode, QWidget *, const QString &, const QString &start,
                                           const QString &) {
            m_asked << QStringLiteral("%1 %2").arg(mode).arg(start);
            return m_answer.isEmpty() ? QStringList() : QStringList{m_answer};
        });
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes.append(box);
            return QMessageBox::Ok;
        });
    }

    void cleanup()
    {
        // The handlers capture this test object, so they are taken out after each test. The path
        // override goes last, which lets the reset still run with the test's own working folder.
        CFileDialogSeam::setHandler({});
        CModalSeam::setHandler({});
        CProject::instance()->reset();
        CAppPaths::setCachePathOverride(QString());
    }

    void buildsTheBundle_data()
    {
        // Each row pairs the chosen name with the folder expected from it. Only a final .app is
        // cut: dots/Show.Final.app gives dots/Show.Final, and "v1.2 final" stays whole although it
        // has a dot.
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("out/Show.app") << QStringLiteral("out/Show");
        QTest::newRow("two dots") << QStringLiteral("dots/Show.Final.app") << QStringLiteral("dots/Show.Final");
        QTest::newRow("a version, no extension") << QStringLiteral("out/v1.2 final")
                                                 << QStringLiteral("out/v1.2 final");
        QTest::newRow("a version") << QStringLiteral("version/v1.2 final.app") << QStringLiteral("version/v1.2 final");
        QTest::newRow("blanks") << QStringLiteral("out dir/Spring fair.app") << QStringLiteral("out dir/Spring fair");
        // A name such as -rf would be taken for options by a command that received it bare, so
        // this row checks that it arrives as a path.
        QTest::newRow("leading dash") << QStringLiteral("out/-rf.app") << QStringLiteral("out/-rf");
    }

    void buildsTheBundle()
    {
        QFETCH(QString, exportName);
        QFETCH(QString, folder);
        // The path is joined without a slash and so relies on cachePath() ending in one.
        QVERIFY(writeFile(CAppPaths::cachePath() + QStringLiteral("media/splash.png"), "splash bytes"));
        // The path is relative to the working folder. In the bundle the picture gets a fixed name,
        // splashscreen.png, whatever it was called here.
        m->style()->setProperty(72, QStringLiteral("media/splash.png"));
        const QString target = m_dir.filePath(exportName);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(exportAs(target));
        // Asked exactly once, with a proposal derived from the package: projects/Show.qlp leads to
        // projects/Show.app. The leading 1 is the dialog mode as the handler wrote it.
        QCOMPARE(m_asked, QStringList{QStringLiteral("1 ") + m_dir.filePath(QStringLiteral("projects/Show.app"))});
        QVERIFY(finishedReported());

        const QString bundle = m_dir.filePath(folder);
        // The launcher has the same name as its folder, as in out/Show/Show. fileName() keeps
        // inner dots, so "v1.2 final" is not shortened.
        const QString name = QFileInfo(bundle).fileName();
        // The end says where the bundle is and how to start it.
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().icon, QMessageBox::Information);
        QVERIFY2(m_boxes.first().text.contains(bundle), qPrintable(m_boxes.first().text));
        QVERIFY2(m_boxes.first().informativeText.contains(bundle + QLatin1Char('/') + name),
                 qPrintable(m_boxes.first().informativeText));
        QCOMPARE(readFile(bundle + QStringLiteral("/Resources/data")), QByteArray("package bytes"));
        QCOMPARE(readFile(bundle + QStringLiteral("/Resources/splashscreen.png")), QByteArray("splash bytes"));
        const QFileInfo player(bundle + QStringLiteral("/Quillon Player.app/Contents/MacOS/quillon-player"));
        // The player has to be a real file: a link back into the build would break once the bundle
        // is moved to another machine.
        QVERIFY(player.isExecutable() && !player.isSymLink());
        // The player's own rule finds the package from its folder.
        QVERIFY(QFileInfo::exists(player.absolutePath() + QStringLiteral("/../../../Resources/data")));
        const QFileInfo launcher(bundle + QLatin1Char('/') + name);
        QVERIFY(launcher.isExecutable());
        QVERIFY(readFile(launcher.filePath()).contains("Quillon Player.app/Contents/MacOS/quillon-player"));
        // The package is where it was.
        QCOMPARE(readFile(m_package), QByteArray("package bytes"));
    }

    // Started through a symbolic link elsewhere, or a chain of them, the
    // launcher finds the player of its own folder.
    void launcherThroughLinks()
    {
        // The blank in the name also puts the launcher's quoting to the test, since its folder and
        // its own file name both contain it.
        const QString target = m_dir.filePath(QStringLiteral("linked/Kiosk show.app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(exportAs(target));
        const QString bundle = m_dir.filePath(QStringLiteral("linked/Kiosk show"));
        // A stand-in player that says where it was started and with what.
        const QString player = bundle + QStringLiteral("/Quillon Player.app/Contents/MacOS/quillon-player");
        // Removing the file first gives the new script a file of its own, rather than writing into
        // the one the export put there.
        QVERIFY(QFile::remove(player));
        // Prints the path it was started by, a bar, then its arguments joined by blanks, so the
        // expected line ends in "|--play two words". The bar is where the checks below split it.
        QVERIFY(writeFile(player, "#!/bin/sh\necho \"$0|$*\"\n"));
        QVERIFY(QFile::setPermissions(player, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QVERIFY(QFile::link(bundle + QStringLiteral("/Kiosk show"), bin + QStringLiteral("/kiosk")));
        // Relative, through a second link.
        QVERIFY(QFile::link(QStringLiteral("kiosk"), bin + QStringLiteral("/kiosk-again")));
        for (const QString &link : {QStringLiteral("/kiosk"), QStringLiteral("/kiosk-again")}) {
            QProcess launcher;
            // Neither the links nor the bundle lie directly in this folder, so a launcher that
            // looked for the player from the current directory would not find it.
            launcher.setWorkingDirectory(m_dir.path());
            launcher.start(bin + link, {QStringLiteral("--play"), QStringLiteral("two words")});
            QVERIFY(launcher.waitForFinished(10000));
            QCOMPARE(launcher.exitCode(), 0);
            const QString said = QString::fromLocal8Bit(launcher.readAllStandardOutput()).trimmed();
            // Both sides are made canonical because the launcher may reach the same file by a
            // differently spelled path.
            QCOMPARE(QFileInfo(said.section(QLatin1Char('|'), 0, 0)).canonicalFilePath(),
                     QFileInfo(player).canonicalFilePath());
            QCOMPARE(said.section(QLatin1Char('|'), 1), QStringLiteral("--play two words"));
        }
    }

    void cancelledNameBuildsNothing()
    {
        QVERIFY(!exportAs(QString()));
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(!finishedReported());
        // init() does not empty the projects folder, and tests further down leave a bundle and a
        // link there. This exact listing therefore holds only while this test runs before them; Qt
        // Test runs the slots in the order of their declaration.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("projects"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("Show.qlp")});
    }

    void withoutSplashScreenNoneIsCopied()
    {
        const QString target = m_dir.filePath(QStringLiteral("plain/Show.app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(exportAs(target));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("plain/Show/Resources/splashscreen.png"))));
        QCOMPARE(m_boxes.size(), 1);
        // Having no splash screen is normal and gives the plain information box, unlike a refused
        // one, which gives a warning.
        QCOMPARE(m_boxes.first().icon, QMessageBox::Information);
    }

    void escapingSplashScreenIsRefused_data()
    {
        QTest::addColumn<QString>("splash");
        QTest::newRow("parent") << QStringLiteral("../secret.png");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
        // Starts inside the working folder but climbs out again: one step up leaves media, the
        // second leaves the working folder, which ends at the same secret.png as the first row.
        QTest::newRow("inner parent") << QStringLiteral("media/../../secret.png");
    }

    void escapingSplashScreenIsRefused()
    {
        QFETCH(QString, splash);
        // The file really exists where the two relative paths lead, so a missing copy in the
        // bundle comes from the refusal and not from a source that was not found.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("secret.png")), "secret"));
        m->style()->setProperty(72, splash);
        // The splash path contains slashes and cannot serve as a file name, so its hash does. Each
        // row needs a name of its own because an existing bundle folder makes an export fail.
        const QString target = m_dir.filePath(QStringLiteral("escape/") + QString::number(qHash(splash)) + QStringLiteral(".app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // A refused splash screen does not stop the export: the bundle is built without it, and
        // the warning names the path.
        QVERIFY(exportAs(target));
        const QString bundle = QFileInfo(target).absolutePath() + QLatin1Char('/') + QFileInfo(target).completeBaseName();
        QVERIFY(QFileInfo::exists(bundle + QStringLiteral("/Resources/data")));
        QVERIFY(!QFileInfo::exists(bundle + QStringLiteral("/Resources/splashscreen.png")));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().icon, QMessageBox::Warning);
        QVERIFY(m_boxes.first().informativeText.contains(splash));
        QVERIFY(finishedReported());
    }

    void thePackagesOwnNameIsKept()
    {
        // The package's own name as the export name: the bundle goes beside
        // it, and the package stays.
        QVERIFY(exportAs(m_package));
        QCOMPARE(readFile(m_package), QByteArray("package bytes"));
        QCOMPARE(readFile(m_dir.filePath(QStringLiteral("projects/Show/Resources/data"))), QByteArray("package bytes"));
    }

    // The bundle holds the package as it was exported, as a file of its own
    // right: saving the project again afterwards leaves the bundle as it is,
    // wherever the package lies.
    void theBundleKeepsTheExportedPackage_data()
    {
        // Empty keeps the package of init(), "link" is a marker for the symbolic link case, and
        // any other value is the folder to put the package in.
        QTest::addColumn<QString>("where");
        QTest::newRow("beside the bundle") << QString();
        QTest::newRow("through a symbolic link") << QStringLiteral("link");
        QTest::newRow("on another file system") << QStringLiteral("/dev/shm");
    }

    void theBundleKeepsTheExportedPackage()
    {
        QFETCH(QString, where);
        // Only the row for another file system puts its package here, so only that branch asks
        // whether the folder could be made.
        QTemporaryDir elsewhere(where + QStringLiteral("/quillon-export-XXXXXX"));
        // The file that is saved over later. In the link row it stays the real package while
        // m_package becomes the link, so the save changes what the link leads to.
        QString saved = m_package;
        if (where == QLatin1String("link")) {
            m_package = m_dir.filePath(QStringLiteral("projects/Link.qlp"));
            // QFile::link() fails if the name is already taken.
            QFile::remove(m_package);
            QVERIFY(QFile::link(saved, m_package));
        } else if (!where.isEmpty()) {
            if (!elsewhere.isValid())
                QSKIP("no second file system to export from");
            saved = m_package = elsewhere.filePath(QStringLiteral("Show.qlp"));
            QVERIFY(writeFile(m_package, "package bytes"));
        }
        const QString target = m_dir.filePath(QStringLiteral("kept/") + QTest::currentDataTag() + QStringLiteral(".app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(exportAs(target));
        // Cuts the four characters of ".app" to get the bundle folder.
        const QString data = target.chopped(4) + QStringLiteral("/Resources/data");
        // A link here would follow the package, and the save below would then change the bundle
        // too.
        QVERIFY(!QFileInfo(data).isSymLink());
        QCOMPARE(readFile(data), QByteArray("package bytes"));

        // The editor's own save replaces the package.
        QVERIFY(writeFile(CAppPaths::cachePath() + CVariables::magazineFilename(), "<quillon version=\"1\"/>"));
        QString error;
        QVERIFY2(CPackage::write(CAppPaths::cachePath(), saved, {}, nullptr, &error), qPrintable(error));
        // A zip archive starts with PK, so this proves that the save really replaced the old text;
        // without it the last comparison could pass with nothing having changed.
        QVERIFY(readFile(saved).startsWith("PK"));
        QCOMPARE(readFile(data), QByteArray("package bytes"));
        m_package = m_dir.filePath(QStringLiteral("projects/Show.qlp"));
    }

    void failuresAreReported()
    {
        // An existing folder: the second export builds nothing and says so.
        const QString target = m_dir.filePath(QStringLiteral("twice/Show.app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(exportAs(target));
        // Cleared so that the checks below see only the second export, not the success of the
        // first.
        analyticsLines.clear();
        m_boxes.clear();
        QVERIFY(!exportAs(target));
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().informativeText.contains(QLatin1String("already exists")));
        QVERIFY(!finishedReported());

        // An unwritable folder (also for root).
        m_boxes.clear();
        {
            LockedFolder locked(m_dir.filePath(QStringLiteral("locked")));
            QVERIFY2(locked.isLocked(), qPrintable(locked.why()));
            QVERIFY(!exportAs(locked.filePath(QStringLiteral("Show.app"))));
            QCOMPARE(m_boxes.size(), 1);
            QVERIFY(m_boxes.first().informativeText.contains(QLatin1String("cannot be made")));
            QCOMPARE(readFile(m_package), QByteArray("package bytes"));
        }

        // Into the working folder.
        m_boxes.clear();
        QVERIFY(!exportAs(CAppPaths::cachePath() + QStringLiteral("Show.app")));
        QVERIFY(!QFileInfo::exists(CAppPaths::cachePath() + QStringLiteral("Show")));
        QCOMPARE(m_boxes.size(), 1);
    }

    // While the script runs the dialog shows where the export stands and
    // cannot be sent away.
    void showsEachStepWhileItRuns()
    {
        // The script and the test wait for each other: the script gets the bundle folder as its
        // second argument, creates "started" there and loops until "go" appears. The export
        // therefore cannot end before the timer below has looked at the dialog.
        const QString program = fakeProgramFolder(
            "#!/bin/sh\ntouch \"$2/started\"\nwhile [ ! -e \"$2/go\" ]; do sleep 0.05; done\n");
        const QString target = m_dir.filePath(QStringLiteral("steps/Show.app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        CFormExport form(nullptr, CAppPaths::tempPath(), program, m_package, target, QString(), QString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString bundle = m_dir.filePath(QStringLiteral("steps/Show"));
        // Filled in by the timer while startExport() is still running, and compared once it has
        // returned.
        QString shown;
        int progress = -1;
        bool stayed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!QFileInfo::exists(bundle + QStringLiteral("/started")))
                return;
            // Stopped before anything else, so that a further tick cannot repeat the steps below.
            poll.stop();
            QCOMPARE(form.step(), CFormExport::RunningScriptStep);
            shown = form.findChild<QLabel *>(QStringLiteral("label"))->text();
            progress = form.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
            // Tried while the script is still held back. The visibility is read before "go" is
            // written, since the dialog closes by itself when the export is done.
            form.reject();
            stayed = form.isVisible();
            writeFile(bundle + QStringLiteral("/go"), QByteArray());
        });
        poll.start(10);
        QVERIFY2(form.startExport(), qPrintable(form.errorText()));
        // Translated through the form, so that the text is looked up in the dialog's own context.
        QCOMPARE(shown, form.tr("Adding the player and its launcher. This may take a few minutes."));
        QCOMPARE(progress, int(CFormExport::RunningScriptStep));
        QVERIFY(stayed);
        QCOMPARE(form.step(), CFormExport::DoneStep);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.launcher(), bundle + QStringLiteral("/Show"));
    }

    void mobileSaysItSavedThePackageOnly()
    {
        CExporter exporter(m, nullptr);
        exporter.reportPackageOnly(m_package);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(m_package));
        QVERIFY(m_boxes.first().informativeText.contains(QLatin1String("package only")));
    }

    void scriptFailures_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exit status") << QByteArray("#!/bin/sh\necho 'no player here' >&2\nexit 3\n") << 20000
                                     << QStringLiteral("exit status 3");
        // exec puts sleep in the place of the shell, so ending the started process ends the sleep
        // as well and leaves no child behind. Thirty seconds far outlast the cap of 300
        // milliseconds.
        QTest::newRow("time cap") << QByteArray("#!/bin/sh\nexec sleep 30\n") << 300
                                  << QStringLiteral("did not finish");
        QTest::newRow("not a program") << QByteArray("not a script") << 20000 << QStringLiteral("does not start");
    }

    void scriptFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, timeout);
        QFETCH(QString, reason);
        const QString program = fakeProgramFolder(script);
        // The helper made the file executable. Without that permission the process does not start
        // at all, which is a different failure from a script that starts and then exits with an
        // error.
        if (!script.startsWith("#!"))
            QFile::setPermissions(program + QStringLiteral("/../Resources/projector.sh"), QFileDevice::ReadOwner);
        // All rows share this target, so a folder left behind by one row would make the next fail
        // for already existing instead of for its own reason.
        const QString target = m_dir.filePath(QStringLiteral("script/Show.app"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        CFormExport form(nullptr, CAppPaths::tempPath(), program, m_package, target, QString(), QString());
        form.setScriptTimeout(timeout);
        QVERIFY(!form.startExport());
        QVERIFY2(form.errorText().contains(reason), qPrintable(form.errorText()));
        // Only the first row writes to standard error, and that text has to reach the user
        // together with the exit status.
        if (reason.contains(QLatin1String("exit")))
            QVERIFY(form.errorText().contains(QLatin1String("no player here")));
        // What the export made is gone; a later export may use the name.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("script/Show"))));
        QCOMPARE(readFile(m_package), QByteArray("package bytes"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
QUILLON_TEST_MAIN(TestExport)
#include "tst_export.moc"

/*
 * Starts the autosave writer program eight times, kills it at a random moment and loads the file
 * it leaves. The writer prints a line after each successful autosave, and the test counts these
 * lines to know that a file must exist before it kills.
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "cvariables.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <signal.h>

// A session killed at any moment of an autosave leaves an autosave file
// that loads.
class TestAutosaveKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesALoadableFile()
    {
        // All rounds share this folder, so a later writer starts among the files that a killed one
        // left behind.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString work = dir.filePath(QStringLiteral("work"));
        const QString autosave = work + QLatin1Char('/') + CVariables::autosaveFilename();
        int checked = 0;
        for (int round = 0; round < 8; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(QUILLON_BINARY_DIR "/bin/e2e_autosavewriter"), {work});
            QVERIFY(writer.waitForStarted(10000));
            // Let a few writes happen, then kill it wherever it is.
            int saves = 0;
            while (saves < 2 && writer.waitForReadyRead(10000))
                saves += writer.readAll().count("saved");
            QVERIFY(saves >= 1);
            // A pause of 0 to 39 ms moves the kill to different points of a save.
            QTest::qWait(int(QRandomGenerator::global()->bounded(40)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            QVERIFY(QFile::exists(autosave));
            QVERIFY2(CProject::instance()->testModelFile(autosave), qPrintable(CProject::instance()->lastError()));
            QVERIFY(CProject::instance()->loadFromFile(autosave));
            // The writer creates 200 pages before its first autosave and then changes titles
            // alone, so fewer pages would mean a truncated file.
            QCOMPARE(CProject::instance()->magazine()->childrenCount(), 200);
            ++checked;
        }
        QCOMPARE(checked, 8);
    }
};

QUILLON_TEST_GUILESS_MAIN(TestAutosaveKill)
#include "tst_autosave.moc"

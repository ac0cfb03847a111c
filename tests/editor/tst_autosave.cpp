/*
 * Runs CSaveWorker on the project singleton in a temporary working folder and counts its
 * autosaveFinished signals to tell how many writes took place. Each test builds its own worker,
 * while the project and the autosave file are shared, so init() puts both back before every test.
 * Results arrive through the event loop, which is why the tests wait before they compare.
 */
#include "testmain.h"

#include "capppaths.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "csaveworker.h"
#include "cvariables.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// The autosave driver: throttling, hand-over to the writer's thread, and
// the file it leaves.
class TestAutosave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
    }

    void init()
    {
        // An autosave left by an earlier test would break the check for no file in
        // disabledWorkerDropsRequests().
        QFile::remove(CAutosaver::autosavePath());
        CProject::instance()->reset();
        CProject::instance()->magazine()->createPage()->setTitle(QStringLiteral("first"));
    }

    void burstGivesOneWrite()
    {
        CSaveWorker worker;
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        for (int i = 0; i < 10; ++i)
            worker.doAutosave();
        QVERIFY(done.wait(5000));
        // Leaves time for an unwanted second write; without it the count of 1 would only show that
        // the first one had ended.
        QTest::qWait(300);
        QCOMPARE(done.count(), 1);
        QVERIFY(done.at(0).at(0).toBool());
        QVERIFY(CProject::instance()->testModelFile(CAutosaver::autosavePath()));
    }

    void editDuringWriteGivesExactlyOneMore()
    {
        CSaveWorker worker;
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        worker.doAutosave();
        // The edit has to come after the first write has begun or ended. The two requests that
        // follow it must merge into one, so 1 + 1 signals are expected.
        QTRY_VERIFY(worker.isWriteInProgress() || done.count() > 0);
        CProject::instance()->magazine()->childAt(0)->setTitle(QStringLiteral("second"));
        worker.doAutosave();
        worker.doAutosave();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
        QTest::qWait(300);
        QCOMPARE(done.count(), 2);
        // The last write holds the last state.
        QFile file(CAutosaver::autosavePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("second"));
    }

    void disabledWorkerDropsRequests()
    {
        CSaveWorker worker;
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        worker.doAutosave();
        QTest::qWait(300);
        QCOMPARE(done.count(), 0);
        QVERIFY(!worker.isRequestPending());
        QVERIFY(!QFile::exists(CAutosaver::autosavePath()));
    }

    void failedWriteEndsTheWrite()
    {
        CSaveWorker worker;
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        // The working folder is gone: the write cannot open its file.
        const QString saved = CAppPaths::cachePath();
        // Nothing creates this nested folder, and the file cannot be opened without it.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("missing/deeper")));
        worker.doAutosave();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(!worker.isWriteInProgress());
        // And the next request writes again.
        CAppPaths::setCachePathOverride(saved);
        worker.doAutosave();
        QVERIFY(done.wait(5000));
        // The spy still holds the failed result at index 0, so the second write is at index 1.
        QCOMPARE(done.at(1).at(0).toBool(), true);
    }

    void destructionWaitsForTheWriter()
    {
        auto *worker = new CSaveWorker;
        worker->setEnabled(true);
        worker->doAutosave();
        QTest::qWait(120); // the hand-over has happened
        delete worker;     // must not crash while the writer may still run
        QVERIFY(true);
    }
};

QUILLON_TEST_MAIN(TestAutosave)
#include "tst_autosave.moc"

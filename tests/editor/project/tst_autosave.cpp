#include "testmain.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/csaveworker.h"
#include "cvariables.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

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
        QFile::remove(CAutosaver::autosavePath());
        CProject::instance()->reset();
        CProject::instance()->magazine()->createPage()->setTitle(QStringLiteral("first"));
    }

    void burstGivesOneWrite()
    {
        CSaveWorker worker(CProject::instance());
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        for (int i = 0; i < 10; ++i)
            worker.doAutosave();
        QVERIFY(worker.isWriteScheduled());
        QVERIFY(done.wait(5000));
        // Nothing waits, so nothing more is written.
        QVERIFY(!worker.isRequestPending() && !worker.isWriteScheduled() && !worker.isWriteInProgress());
        QCOMPARE(done.count(), 1);
        QVERIFY(done.at(0).at(0).toBool());
        QVERIFY(CProject::instance()->testModelFile(CAutosaver::autosavePath()));
    }

    void editDuringWriteGivesExactlyOneMore()
    {
        CSaveWorker worker(CProject::instance());
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        // The first write waits on the writer's thread until the edit came.
        QSemaphore writing;
        QSemaphore release;
        int writes = 0;
        CAutosaver::setBeforeWriteHook([&] {
            if (++writes == 1) {
                writing.release();
                release.acquire();
            }
        });
        worker.doAutosave();
        QTRY_COMPARE(writing.available(), 1);
        QVERIFY(worker.isWriteInProgress());
        CProject::instance()->magazine()->childAt(0)->setTitle(QStringLiteral("second"));
        worker.doAutosave();
        worker.doAutosave();
        QVERIFY(worker.isRequestPending());
        // No write starts while one runs: the request waits for its end.
        QVERIFY(!worker.isWriteScheduled());
        QCOMPARE(done.count(), 0);
        release.release();

        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
        CAutosaver::setBeforeWriteHook({});
        QCOMPARE(writes, 2);
        // The writer has stopped, nothing waits, and it left a whole file
        // with the last state.
        QVERIFY(!worker.isWriteInProgress());
        QVERIFY(!worker.isRequestPending());
        QVERIFY(!worker.isWriteScheduled());
        QVERIFY2(CProject::instance()->testModelFile(CAutosaver::autosavePath()),
                 qPrintable(CProject::instance()->lastError()));
        QFile file(CAutosaver::autosavePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("second"));
    }

    void disabledWorkerDropsRequests()
    {
        CSaveWorker worker(CProject::instance());
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        worker.doAutosave();
        // The request is dropped when its write would start.
        QTRY_VERIFY(!worker.isRequestPending());
        QVERIFY(!worker.isWriteScheduled());
        QCOMPARE(done.count(), 0);
        QVERIFY(!QFile::exists(CAutosaver::autosavePath()));
    }

    void failedWriteEndsTheWrite()
    {
        CSaveWorker worker(CProject::instance());
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        // The working folder is gone: the write cannot open its file.
        const QString saved = CAppPaths::cachePath();
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("missing/deeper")));
        worker.doAutosave();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(!worker.isWriteInProgress());
        // And the next request writes again.
        CAppPaths::setCachePathOverride(saved);
        worker.doAutosave();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(1).at(0).toBool(), true);
    }

    void destructionWaitsForTheWriter()
    {
        // A slow write: a worker deleted without waiting for it would be gone
        // long before the write ends.
        QSemaphore writing;
        std::atomic<bool> written{false};
        CAutosaver::setBeforeWriteHook([&] {
            writing.release();
            QThread::msleep(300);
            written = true;
        });
        CProject::instance()->magazine()->childAt(0)->setTitle(QStringLiteral("last words"));
        auto *worker = new CSaveWorker(CProject::instance());
        worker->setEnabled(true);
        worker->doAutosave();
        QTRY_COMPARE(writing.available(), 1);
        delete worker;
        CAutosaver::setBeforeWriteHook({});
        // The deletion waited for the writer, which finished its file.
        QVERIFY(written);
        QVERIFY(CProject::instance()->testModelFile(CAutosaver::autosavePath()));
        QFile file(CAutosaver::autosavePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("last words"));
    }
};

QUILLON_TEST_MAIN(TestAutosave)
#include "tst_autosave.moc"

#include "testmain.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cpackage.h"
#include "io/cproject.h"
#include "io/cxmldata.h"
#include "project/csaveworker.h"
#include "cvariables.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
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

    // Each write holds the project as it stood when its snapshot was
    // taken: an edit while one runs goes into the next, never into it.
    void editDuringWriteGivesExactlyOneMore()
    {
        CSaveWorker worker(CProject::instance());
        worker.setEnabled(true);
        QSignalSpy done(&worker, &CSaveWorker::autosaveFinished);
        const QByteArray beforeEdit = CXmlData::writeProject(CProject::instance()->magazine());
        // The first write waits on the writer's thread until the edit came;
        // the second finds the file the first left.
        QSemaphore writing;
        QSemaphore release;
        int writes = 0;
        QByteArray firstFile;
        CAutosaver::setBeforeWriteHook([&] {
            if (++writes == 1) {
                writing.release();
                release.acquire();
            } else {
                QFile file(CAutosaver::autosavePath());
                if (file.open(QIODevice::ReadOnly))
                    firstFile = file.readAll();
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
        QCOMPARE(firstFile, beforeEdit);
        QFile file(CAutosaver::autosavePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CXmlData::writeProject(CProject::instance()->magazine()));
    }

    // A save writes its package on another thread while the author goes
    // on: the package holds the project as it was when saved, and the
    // autosave that follows the edit holds the edit.
    void saveAndAutosaveEachHoldTheirMoment()
    {
        CSaveWorker worker(CProject::instance());
        worker.setEnabled(true);
        CCacheController cache;
        QSignalSpy saved(&cache, &CCacheController::exportFinished);
        QSignalSpy autosaved(&worker, &CSaveWorker::autosaveFinished);
        const QString package = m_dir.filePath(QStringLiteral("moment.qlp"));
        const QByteArray atSave = CXmlData::writeProject(CProject::instance()->magazine());
        bool taken = false;
        worker.takeSnapshot(&cache, [&](const CXmlData::Snapshot &model) {
            taken = true;
            cache.saveCacheFile(package, model);
        });
        QVERIFY(taken);
        CProject::instance()->magazine()->childAt(0)->setTitle(QStringLiteral("after the save"));
        worker.doAutosave();
        QVERIFY(saved.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(autosaved.count(), 1, 10000);
        QByteArray inPackage;
        QString error;
        QCOMPARE(CPackage::readEntry(package, CVariables::magazineFilename(), 1 << 20, &inPackage, &error),
                 CPackage::EntryRead);
        QCOMPARE(inPackage, atSave);
        QFile file(CAutosaver::autosavePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray afterEdit = file.readAll();
        QVERIFY(afterEdit != atSave);
        QCOMPARE(afterEdit, CXmlData::writeProject(CProject::instance()->magazine()));
    }

    // Texts made again in slices leave the GUI thread its turns between
    // them, and the snapshot is the project when the last slice ends.
    void slicedSnapshotIsTheProjectWhenDone()
    {
        CPage *page = CProject::instance()->magazine()->pageAt(0);
        for (int i = 0; i < 200; ++i)
            new CBlock(page, CBlock::Text);
        CSaveWorker worker(CProject::instance());
        worker.setSliceBudget(0);
        int turns = 0;
        QTimer ticker;
        // An edit every tenth turn, on texts made already and not yet.
        connect(&ticker, &QTimer::timeout, [&] {
            if (++turns % 10 == 0)
                page->childAt(turns * 7 % 200)->setTitle(QStringLiteral("turn %1").arg(turns));
        });
        ticker.start(0);
        QByteArray taken;
        QByteArray project;
        worker.takeSnapshot(this, [&](const CXmlData::Snapshot &model) {
            taken = model.bytes();
            project = CXmlData::writeProject(CProject::instance()->magazine());
        });
        QVERIFY(worker.isSnapshotPending());
        QTRY_VERIFY(!taken.isEmpty());
        ticker.stop();
        QVERIFY(turns > 10);
        QVERIFY(taken.contains("turn "));
        QCOMPARE(taken, project);
        // A context that went away is not called.
        auto *gone = new QObject;
        bool called = false;
        worker.takeSnapshot(gone, [&](const CXmlData::Snapshot &) { called = true; });
        page->setTitle(QStringLiteral("stale again"));
        for (int i = 0; i < 200; ++i)
            page->childAt(i)->setTitle(QStringLiteral("all stale"));
        worker.takeSnapshot(gone, [&](const CXmlData::Snapshot &) { called = true; });
        delete gone;
        QTRY_VERIFY(!worker.isSnapshotPending());
        QVERIFY(!called);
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

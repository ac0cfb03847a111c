/*
 * Writes a three-page package, starts an editor on it and records how many pages the project has
 * when the inspector action first switches on. A semaphore ties the load to the page view: the
 * hook holds the load until a frame has been swapped. The editor works on the same shared CProject
 * instance that wrote the package, so the package is finished and the project reset before the
 * editor is made.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "pageviewwindow.h"

#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "io/cpackage.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "ui_ceditor.h"

#include <QAction>
#include <QDir>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>

// The editor started on a package: the new project's page comes first, but
// what waits for the page view's first frame (the inspectors) waits for the
// package's page instead, so that it does not hold up the package's load.
class TestStartOnPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A package of pages pages, written by the project's own writers.
    QString writePackage(int pages)
    {
        CProject::instance()->reset();
        CMagazine *magazine = CProject::instance()->magazine();
        // Constructing a page must raise pagesCount(), or the loop would not end. Pages present
        // after the reset count towards the total.
        while (magazine->pagesCount() < pages)
            new CPage(magazine);
        magazine->setSavedFormat(QCoreApplication::applicationVersion());
        const QString folder = m_dir.filePath(QStringLiteral("files"));
        QDir().mkpath(folder);
        const QString package = m_dir.filePath(QStringLiteral("three.qlp"));
        CPackage::AbortFlag abort;
        QString error;
        // A failed save skips the packing, and either failure comes back as an empty path.
        const bool written = CProject::instance()->saveToFile(folder + QLatin1Char('/') + CVariables::magazineFilename())
                             && CPackage::write(folder, package, {}, &abort, &error);
        // Without this reset, a count of 3 could come from the pages made here and not from the
        // load.
        CProject::instance()->reset();
        return written ? package : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
    }

    void cleanupTestCase() { TestController::stop(); }

    void inspectorsWaitForThePackagesPage()
    {
        const QString package = writePackage(3);
        QVERIFY(!package.isEmpty());
        QStringList boxes;
        CModalSeam::setHandler([&](const CModalSeam::Box &box, QWidget *, bool *) {
            boxes << box.text;
            return QMessageBox::Ok;
        });
        auto *editor = new CEditor;
        // -1 means not switched on yet, so later toggles cannot overwrite the first count.
        int pagesWhenInspecting = -1;
        connect(editor->form()->actionInspector, &QAction::toggled, this, [&](bool on) {
            if (on && pagesWhenInspecting < 0)
                pagesWhenInspecting = CProject::instance()->magazine()->pagesCount();
        });
        // The load waits on its thread until the new project's page is
        // drawn.
        QSemaphore drawn;
        // Set before openAtStart(), so that the load meets it. After 30 seconds without a frame
        // the load goes on by itself.
        CCacheController::setBeforeReplaceHook([&](const CPackage::AbortFlag *) { drawn.tryAcquire(1, 30000); });
        editor->openAtStart(package);
        QQuickView *view = showPageView(editor);
        QVERIFY(view);
        connect(view, &QQuickWindow::frameSwapped, this, [&] { drawn.release(); });
        // Asks for a frame once the connection exists, so that a swap releases the semaphore even
        // if the view had drawn earlier.
        view->update();
        QTRY_VERIFY_WITH_TIMEOUT(pagesWhenInspecting >= 0, 30000);
        CCacheController::setBeforeReplaceHook({});
        QCOMPARE(pagesWhenInspecting, 3);
        QCOMPARE(editor->fileName(), package);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
        delete editor;
        CModalSeam::setHandler({});
    }
};

QUILLON_TEST_MAIN(TestStartOnPackage)
#include "tst_startonpackage.moc"

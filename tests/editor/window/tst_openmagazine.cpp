#include "testmain.h"
#include "testcontroller.h"

#include "host/capplicationeventfilter.h"
#include "capppaths.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

// Opening packages the way the command line and the system do.
class TestOpenMagazine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        m_editor = new CEditor;
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text + QLatin1Char('|') + box.informativeText;
            return m_answer;
        });
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void missingPackageLeavesEmptyProject()
    {
        m_boxes.clear();
        m_editor->openMagazine(m_dir.filePath(QStringLiteral("missing.qlp")));
        QTRY_COMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("Unable to open")));
        QTRY_VERIFY(!m_editor->isBusy());
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
        QVERIFY(m_editor->fileName().isEmpty());
    }

    void openedPackageBecomesTheProject()
    {
        // Make a package of a project with two pages.
        CProject *project = CProject::instance();
        project->reset();
        project->magazine()->createPage()->setTitle(QStringLiteral("first"));
        project->magazine()->createPage()->setTitle(QStringLiteral("second"));
        project->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
        QVERIFY(project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()));
        CCacheController *cache = CContentController::instance()->cacheController();
        QSignalSpy saved(cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("Show.QLP"));
        cache->saveCacheFile(package);
        QVERIFY(saved.wait(10000));

        m_answer = QMessageBox::Discard;
        m_editor->newMagazine();
        QTRY_VERIFY(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy());
        m_boxes.clear();
        m_editor->openMagazine(package);
        QTRY_COMPARE(project->magazine()->pagesCount(), 2);
        QTRY_VERIFY(!m_editor->isBusy());
        QCOMPARE(project->magazine()->childAt(1)->title(), QStringLiteral("second"));
        QCOMPARE(m_editor->fileName(), package);
        QVERIFY(m_editor->windowTitle().contains(QLatin1String("Show.QLP")));
        QVERIFY(m_boxes.isEmpty());
    }

    // A package the system hands over (a double click, a drop on the
    // program) asks before it replaces unsaved work.
    void systemOpenAsksFirst()
    {
        CProject *project = CProject::instance();
        const QString package = m_dir.filePath(QStringLiteral("Show.QLP"));
        CApplicationEventFilter filter;
        qApp->installEventFilter(&filter);
        connect(&filter, &CApplicationEventFilter::fileEvent, m_editor, &CEditor::openMagazine);
        m_editor->addPage();
        QCOMPARE(project->magazine()->pagesCount(), 3);
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        QFileOpenEvent cancelled(package);
        QCoreApplication::sendEvent(qApp, &cancelled);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save the changes")));
        QCOMPARE(project->magazine()->pagesCount(), 3);
        QVERIFY(m_editor->isProjectModified());

        m_answer = QMessageBox::Discard;
        QFileOpenEvent discarded(package);
        QCoreApplication::sendEvent(qApp, &discarded);
        QTRY_VERIFY(!m_editor->isBusy() && !m_editor->isResetInProgress());
        QCOMPARE(project->magazine()->pagesCount(), 2);
        QVERIFY(!m_editor->isProjectModified());
        qApp->removeEventFilter(&filter);
    }

    // The model file is checked as the project reads it, after the package
    // is unpacked: a model that does not read says why, leaves an empty
    // untitled project, and takes the package's files out of the working
    // folder again, so that a later save does not pack them.
    void badModelLeavesEmptyProjectAndFolder_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not xml") << QByteArray("this is not < xml") << QString() << "Start tag expected";
        QTest::newRow("cut short") << QByteArray("<quillon format=\"1\"><magazine id=\"1\"><page title=\"a\">")
                                   << QString() << "line";
        QTest::newRow("another root") << QByteArray("<?xml version=\"1.0\"?><other/>") << QString()
                                      << "root element is &quot;other&quot;";
        QTest::newRow("nested 40000 pages deep")
            << QByteArray() << QStringLiteral(QUILLON_TEST_DATA "/package/nested-40000-pages.qlp")
            << "nested deeper than";
    }

    void badModelLeavesEmptyProjectAndFolder()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, fixture);
        QFETCH(QString, reason);
        CCacheController *cache = CContentController::instance()->cacheController();
        m_answer = QMessageBox::Discard;
        m_editor->newMagazine();
        QTRY_VERIFY(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy());
        const QString package = m_dir.filePath(QStringLiteral("bad.qlp"));
        QFile::remove(package);
        if (fixture.isEmpty()) {
            const QString work = CAppPaths::cachePath();
            QFile file(work + CVariables::magazineFilename());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(model) == model.size());
            file.close();
            QVERIFY(QDir().mkpath(work + QStringLiteral("media")));
            QFile media(work + QStringLiteral("media/a.bin"));
            QVERIFY(media.open(QIODevice::WriteOnly) && media.write("media") == 5);
            media.close();
            QSignalSpy saved(cache, &CCacheController::exportFinished);
            cache->saveCacheFile(package);
            QVERIFY(saved.wait(10000));
        } else {
            QVERIFY(QFile::copy(fixture, package));
        }

        m_boxes.clear();
        m_editor->openMagazine(package);
        QTRY_COMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().contains(QLatin1String("Unable to open")) && m_boxes.first().contains(reason),
                 qPrintable(m_boxes.first()));
        const auto packageFilesGone = [] {
            const QDir work(CAppPaths::cachePath());
            return !work.exists(QStringLiteral("media")) && !work.exists(CVariables::magazineFilename());
        };
        QTRY_VERIFY(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy() && packageFilesGone());
        QCOMPARE(CProject::instance()->magazine()->pagesCount(), 1);
        QVERIFY(m_editor->fileName().isEmpty());
    }
};

QUILLON_TEST_MAIN(TestOpenMagazine)
#include "tst_openmagazine.moc"

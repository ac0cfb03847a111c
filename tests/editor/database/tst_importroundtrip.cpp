/*
 * Sends one table through the whole chain: CSV import, saving to a package, an empty magazine, and
 * opening the package again. initTestCase() starts the controllers and one editor on a temporary
 * work folder and installs answers for message boxes and file dialogs, so those do not wait for a
 * user. The test then clicks through the import dialog and waits for the background work of one
 * stage before it starts the next.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "seams/cfiledialogseam.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "runtime/ctabledata.h"
#include "cvariables.h"
#include "database/cformimportdatabase.h"
#include "import/ceditordataprocessor.h"
#include "ieditor.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

// A table imported from a CSV file in the real editor, saved in a package
// and opened again, still draws its rows.
class TestImportRoundTrip : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;

    // Looked up anew on each call, since a pointer from before newMagazine() or openMagazine() no
    // longer counts. Gives null when there is no first page or no table on it.
    static CBlock *firstTable()
    {
        CPage *page = CProject::instance()->magazine()->pageAtAbs(0);
        for (int i = 0; page && i < page->blocksCount(); ++i) {
            auto *block = qobject_cast<CBlock *>(page->blockAt(i));
            if (block && block->delegateType() == CBlock::Table)
                return block;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        m_editor = new CEditor;
        CModalSeam::setHandler([](const CModalSeam::Box &, QWidget *, bool *) { return QMessageBox::Discard; });
        CFileDialogSeam::setHandler([](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &, const QString &) {
            return QStringList{QStringLiteral(QUILLON_TEST_DATA "/database/semicolon.csv")};
        });
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        CModalSeam::setHandler({});
        // Torn down in the reverse order of the setup: the editor goes while the controllers still
        // run.
        delete m_editor;
        TestController::stop();
    }

    void importSaveReopen()
    {
        m_editor->addBlock(CBlock::Table);
        CBlock *table = firstTable();
        QVERIFY(table);
        QWidget owner;
        auto *form = new CFormImportDatabase(m_editor, &owner);
        form->setBlock(table);
        form->show();
        form->findChild<QPushButton *>(QStringLiteral("openFile"))->click();
        form->findChild<QPushButton *>(QStringLiteral("buttonGoToSettings"))->click();
        form->findChild<QComboBox *>(QStringLiteral("csvDelimitersComboBox"))->setCurrentIndex(1);
        form->findChild<QPushButton *>(QStringLiteral("buttonCsvNext"))->click();
        QVERIFY(!form->isVisible());
        // The dialog is already closed while the import runs on. The processor can still be busy
        // once the name is set, so both are awaited.
        QTRY_VERIFY_WITH_TIMEOUT(!table->database().isEmpty(), 30000);
        QTRY_VERIFY(!m_editor->dataProcessor()->isBusy());
        QVERIFY(m_editor->isProjectModified());
        const QString database = table->database();

        CProject *project = CProject::instance();
        project->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
        QVERIFY(project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()));
        CCacheController *cache = CContentController::instance()->cacheController();
        // The spy is set up before the export starts, or an early signal would be missed.
        QSignalSpy saved(cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("Table.qlp"));
        cache->saveCacheFile(package);
        QVERIFY(saved.wait(20000));

        m_editor->newMagazine();
        QTRY_VERIFY(cache->currentOperation() == CCacheController::Idle && !m_editor->isBusy());
        // Shows that the imported table is gone, so the one found later must come from the
        // package.
        QVERIFY(!firstTable() || firstTable()->database().isEmpty());
        m_editor->openMagazine(package);
        QTRY_VERIFY_WITH_TIMEOUT(firstTable() && !m_editor->isBusy(), 20000);
        QCOMPARE(firstTable()->database(), database);

        // What the page view draws: the rows the block's query selects.
        CTableData rows;
        QSignalSpy read(&rows, &CTableData::rowsRead);
        rows.setDatabase(firstTable()->database());
        rows.setQuery(firstTable()->sqlQuery());
        QVERIFY(read.wait(5000));
        QCOMPARE(rows.status(), CTableData::Ready);
        QCOMPARE(rows.count(), 3);
        // The import puts an id before the three CSV columns, so cell(0, 1) is the name in the
        // first row; its semicolon is part of the value, not a delimiter.
        QCOMPARE(rows.fields(), (QStringList{"id", "name", "price", "note"}));
        QCOMPARE(rows.cell(0, 1), QStringLiteral("Tea; green"));
        // One settings row for each CSV column; id has none.
        QCOMPARE(rows.settings().size(), 3);
    }
};

QUILLON_TEST_MAIN(TestImportRoundTrip)
#include "tst_importroundtrip.moc"

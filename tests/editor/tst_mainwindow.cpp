/*
 * Drives one real CEditor, built in initTestCase() and shared by the tests, through its methods,
 * its undo stack and synthetic key, mouse and touch events. Tests that edit the project begin with
 * freshProject(), which leaves one selected page and an empty undo stack. Paths are child indexes
 * joined by spaces: "1 0" is the first child of the second page, and the empty path is the
 * magazine. Handlers answer message boxes and file choosers in place of a user. Resets, loads and
 * imports may end later in the event loop, hence the QTRY_ waits.
 */
#include "testmain.h"

#include "capppaths.h"
#include "cblock.h"
#include "cblockgroup.h"
#include "model/cbasepropertycommand.h"
#include "ccontentcontroller.h"
#include "ceditor.h"
#include "import/cdatacollection.h"
#include "controls/ceditorbinder.h"
#include "model/ceditorcontentmodel.h"
#include "controls/ceditorutils.h"
#include "cmagazine.h"
#include "cfiledialogseam.h"
#include "cmodalseam.h"
#include "ccachecontroller.h"
#include "cgenericmapmodel.h"
#include "cpage.h"
#include "cpointersmodel.h"
#include "cproject.h"
#include "ceditorproperties.h"
#include "cstyle.h"
#include "ui_ceditor.h"

#include <QMenuBar>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

// The main window as a whole: its construction, play mode, the selection and
// insertion of pages, groups and widgets.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by this class: made in initTestCase() and deleted in cleanupTestCase().
    CEditor *m_editor = nullptr;
    // Texts of the message boxes shown since the last clear(), added by the handler set in
    // initTestCase(). A test clears the list just before the step whose boxes it counts.
    QStringList m_boxes;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }

    // A fresh project with one page, selected.
    void freshProject()
    {
        m_editor->newMagazine();
        // The reset may still be running when newMagazine() returns. The selection is waited for
        // separately, because the tests take page "0" as their starting point.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
        // Cleared last, so that a following undo() can only reach steps made by the test itself.
        m_editor->undoStack()->clear();
        m_boxes.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        // Stored before the editor is built, so its constructor already finds both values.
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(CContentController::init(CContentController::Editing, qApp, nullptr), 0);
        // Records the text and answers Ok at once, so a modal box cannot hold up the run.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return QMessageBox::Ok;
        });
        // The import index of the working folder, for the editor to load.
        QDir().mkpath(CAppPaths::cachePath());
        // The file name is appended without a separator, so cachePath() has to end in one for the
        // index to land inside the folder.
        QFile index(CAppPaths::cachePath() + QStringLiteral("collection.xml"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("<collection><item><blockType>article</blockType>"
                    "<pathHash>0123456789abcdef0123456789abcdef</pathHash></item></collection>");
        // Closing flushes the index to disk before the editor is constructed and looks for it.
        index.close();
        m_editor = new CEditor;
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        // Teardown runs in reverse: the editor was built on a running controller and is deleted
        // before that controller shuts down.
        delete m_editor;
        CContentController::m_instance->shutdown();
    }

    void constructionSetsTheGlobals()
    {
        // QCOMPARE needs both sides to have one type, so the editor is cast to the type each
        // global is declared with.
        QCOMPARE(IEditor::instance, static_cast<IEditor *>(m_editor));
        QCOMPARE(CEditorUtils::mainWindow, static_cast<QWidget *>(m_editor));
        QCOMPARE(CEditorBinder::editor, static_cast<IEditor *>(m_editor));
        QCOMPARE(m_editor->form()->contentsTree->model(), static_cast<QAbstractItemModel *>(m_editor->contentModel()));
        // Qt Test runs the slots in the order of their declaration, so no page has been selected
        // yet and the magazine is current.
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(magazine()));
        QCOMPARE(magazine()->getPluggedObject(QStringLiteral("editorProperties")),
                 static_cast<QObject *>(m_editor->properties()));
        QVERIFY(m_editor->undoView());
        QVERIFY(m_editor->form()->errorStatus->isHidden());
        QVERIFY(m_editor->form()->fixErrorButton->isHidden());
        QVERIFY(QSettings().value(QStringLiteral("ShowBoundingBox")).toBool());
        QVERIFY(m_editor->showBoundingBoxes());
    }

    void theImportIndexIsLoadedAndClearedWithTheProject()
    {
        // Expects the single item written in initTestCase(). This has to stay ahead of the other
        // tests that call freshProject(), since that call empties the collection.
        QTRY_COMPARE(CDataCollection::instance()->count(), 1);
        freshProject();
        QCOMPARE(CDataCollection::instance()->count(), 0);
    }

    void nullCommandIsRefused()
    {
        const int index = m_editor->undoStack()->index();
        m_editor->execCommand(nullptr);
        QCOMPARE(m_editor->undoStack()->index(), index);
    }

    void playModeHidesAndShows()
    {
        m_editor->show();
        QSignalSpy changed(m_editor, &CEditor::playModeChanged);
        m_editor->setPlayMode(true);
        // Repeating the current state must not emit again: two calls give one signal, and leaving
        // by Escape below brings the total to 2.
        m_editor->setPlayMode(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_editor->form()->frame->isHidden());
        QVERIFY(m_editor->form()->frameStatus->isHidden());
        QVERIFY(m_editor->form()->frameNavigation->isHidden());
        QVERIFY(m_editor->menuBar()->isHidden());
        QCOMPARE(CContentController::m_instance->appMode(), CContentController::EditorPlay);

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent() delivers the key directly and returns after it is handled, so the window
        // needs no focus and the checks can follow at once.
        QCoreApplication::sendEvent(m_editor, &escape);
        QVERIFY(!m_editor->playMode());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!m_editor->form()->frame->isHidden());
        QVERIFY(!m_editor->menuBar()->isHidden());
        QCOMPARE(CContentController::m_instance->appMode(), CContentController::Editing);
    }

    void pointerInputReachesTheCore()
    {
        // The view is built on the controller's own QML engine, and the pointers model read below
        // belongs to the same controller.
        auto *view = new QQuickView(CContentController::m_instance->engine(), nullptr);
        view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
        m_editor->setViewer(view);
        QVERIFY(m_editor->quickViewContainer());
        CPointersModel *pointers = CContentController::m_instance->pointersModel();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
        QTest::mouseMove(view, QPoint(42, 31));
        // The model holds a row for each pointer that is down: the move changes the existing row,
        // and the release removes it.
        QCOMPARE(pointers->rowCount(), 1);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(42, 31));
        QCOMPARE(pointers->rowCount(), 0);
        QTouchDevice *device = QTest::createTouchDevice();
        QTest::touchEvent(static_cast<QWindow *>(view), device).press(0, QPoint(10, 10), static_cast<QWindow *>(view)).press(1, QPoint(60, 60), static_cast<QWindow *>(view));
        // The touch sequence is sent when the temporary object dies at the end of the statement
        // above, so both points, ids 0 and 1, are already counted here.
        QCOMPARE(pointers->rowCount(), 2);
        QTest::touchEvent(static_cast<QWindow *>(view), device).release(0, QPoint(10, 10), static_cast<QWindow *>(view)).release(1, QPoint(60, 60), static_cast<QWindow *>(view));
        QCOMPARE(pointers->rowCount(), 0);

        // Escape in the view leaves play mode too.
        m_editor->setPlayMode(true);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &escape);
        QVERIFY(!m_editor->playMode());
    }

    void selectionLists()
    {
        freshProject();
        // Becomes page "1" beside the existing page "0", which gives the block on it the path "1
        // 0".
        auto *second = magazine()->createPage();
        auto *block = new CBlock(second, CBlock::Text);
        QSignalSpy paths(m_editor, &CEditor::selectedPathsChanged);
        QSignalSpy blocks(m_editor, &CEditor::selectedBlockPathsChanged);
        const QStringList mix{QStringLiteral("0"), ::pathByBase(block)};
        m_editor->setSelectedPaths(mix);
        QCOMPARE(blocks.count(), 1);
        paths.clear();
        blocks.clear();
        // Setting an equal list still emits selectedPathsChanged, but selectedBlockPathsChanged is
        // emitted only when the blocks among the paths differ.
        m_editor->setSelectedPaths(mix);
        QCOMPARE(paths.count(), 1);
        QCOMPARE(blocks.count(), 0);
        QCOMPARE(m_editor->selectedPagePaths(), QStringList{QStringLiteral("0")});
        QCOMPARE(m_editor->selectedBlockPaths(), QStringList{QStringLiteral("1 0")});
        QCOMPARE(m_editor->selectedPageItemPaths(), QStringList{QStringLiteral("1 0")});
        QCOMPARE(m_editor->selectedDelegatePaths(CBlock::Text), QStringList{QStringLiteral("1 0")});
        QCOMPARE(m_editor->selectedDelegatePaths(CBlock::Gallery), QStringList());

        paths.clear();
        // Adding a path that is already selected and removing one that is not leave the list as it
        // is, so neither may emit.
        m_editor->addPathToSelection(QStringLiteral("0"));
        m_editor->removePathFromSelection(QStringLiteral("7"));
        QCOMPARE(paths.count(), 0);

        // A path that leads to no object gives false, and the magazine is current afterwards
        // rather than a null object.
        QVERIFY(!m_editor->setCurrentPath(QStringLiteral("5 5")));
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(magazine()));
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1 0")));
        QCOMPARE(m_editor->currentBlock(), block);
        QCOMPARE(m_editor->currentPage(), second);
    }

    void emptySelectionMakesTheMagazineCurrent()
    {
        freshProject();
        QVERIFY(m_editor->currentPage());
        m_editor->setSelectedPaths({});
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(magazine()));
        // An empty selection is stored as one empty path, the magazine's, so the list has one
        // entry and not none.
        QCOMPARE(m_editor->selectedPaths(), QStringList{QString()});
    }

    void pathOnPageComparesWholeNumbers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("on");
        QTest::newRow("the page itself") << "1" << "1" << true;
        QTest::newRow("a block of it") << "1 2" << "1" << true;
        // As plain text "10 2" begins with "1", so a simple prefix test would accept it. The
        // numbers 10 and 1 have to be compared whole.
        QTest::newRow("another page with the same digits") << "10 2" << "1" << false;
        QTest::newRow("the magazine") << "" << "1" << false;
        QTest::newRow("deeper page") << "1 0 3" << "1 0" << true;
        QTest::newRow("sibling") << "1 1" << "1 0" << false;
    }

    void pathOnPageComparesWholeNumbers()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        QFETCH(bool, on);
        QCOMPARE(CEditor::isPathOnPage(path, page), on);
    }

    void insertionRoad()
    {
        freshProject();
        // A widget with the page current goes after the page's last item.
        m_editor->addBlock(CBlock::Text);
        QCOMPARE(m_editor->currentPath(), QStringLiteral("0 0"));
        m_editor->addBlock(CBlock::Chart);
        QCOMPARE(m_editor->currentPath(), QStringLiteral("0 1"));
        // With a block current the new widget goes right after it.
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("0 0")));
        // The current item and the selection are set by separate calls, and both are moved to the
        // first block before the insertion.
        m_editor->setSelectedPath(QStringLiteral("0 0"));
        m_editor->addBlock(CBlock::Web);
        // The page goes from Text, Chart to Text, Web, Chart: the new block takes index 1 and
        // pushes the chart to 2.
        QCOMPARE(m_editor->currentPath(), QStringLiteral("0 1"));
        auto *page = static_cast<CPage *>(magazine()->childAt(0));
        QCOMPARE(page->blocksCount(), 3);
        QCOMPARE(static_cast<CBlock *>(page->blockAt(1))->delegateType(), CBlock::Web);
        QCOMPARE(static_cast<CBlock *>(page->blockAt(2))->delegateType(), CBlock::Chart);

        // Each insertion is one undo step, and redo brings back the same ids.
        const unsigned int webId = page->blockAt(1)->id();
        m_editor->undoStack()->undo();
        QCOMPARE(page->blocksCount(), 2);
        m_editor->undoStack()->redo();
        QCOMPARE(page->blocksCount(), 3);
        QCOMPARE(page->blockAt(1)->id(), webId);

        // A PDF widget is a gallery; a 3D widget only explains itself.
        m_editor->addBlock(CBlock::Pdf);
        // Cleared after the PDF insertion, so the single box counted below comes from the 3D
        // widget alone.
        m_boxes.clear();
        QCOMPARE(static_cast<CBlock *>(m_editor->currentBlock())->delegateType(), CBlock::Gallery);
        const int before = page->blocksCount();
        m_editor->addBlock(CBlock::Model3D);
        QCOMPARE(page->blocksCount(), before);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().contains(QLatin1String("3D widget")), qPrintable(m_boxes.join(QLatin1Char('|'))));

        // A calendar brings its table right after it.
        m_editor->addBlock(CBlock::Calendar);
        QCOMPARE(m_editor->currentBlock()->delegateType(), CBlock::Table);
        // The table is current after the insertion, so the calendar is looked up one place before
        // it on the page.
        CBlock *calendar = static_cast<CBlock *>(page->blockAt(m_editor->currentBlock()->blockIndexInPage() - 1));
        QCOMPARE(calendar->delegateType(), CBlock::Calendar);
        // The table got a ready calendar database in the working folder, and
        // the calendar follows the table's database.
        // The database is imported in the background.
        QTRY_VERIFY(m_editor->currentBlock()->database().endsWith(QLatin1String(".sqlite")));
        const QString database = m_editor->currentBlock()->database();
        QVERIFY(QFile::exists(CAppPaths::cachePath() + database));
        QCOMPARE(calendar->database(), database);
        m_editor->undoStack()->undo(); // the database step
        // One undo empties both databases, because the calendar's follows the table's. The two
        // widgets themselves stay on the page.
        QVERIFY(m_editor->currentBlock()->database().isEmpty());
        QVERIFY(calendar->database().isEmpty());
    }

    void pagesAndGroups()
    {
        freshProject();
        m_editor->addPage(); // with a page current: a sibling
        QCOMPARE(magazine()->pagesCount(), 2);
        QCOMPARE(m_editor->currentPath(), QStringLiteral("1"));
        m_editor->addBlock(CBlock::Text);
        m_editor->addPage(); // with a block current: a child page of the block's page
        QCOMPARE(m_editor->currentPath(), QStringLiteral("1 0"));
        // pagesCountAbs() takes in nested pages as well: "0", "1" and "1 0" make 3.
        QCOMPARE(magazine()->pagesCountAbs(), 3);

        // Grouping refuses items of different pages.
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1")));
        m_editor->setSelectedPath(QStringLiteral("1"));
        m_editor->addBlock(CBlock::Gallery);
        m_boxes.clear();
        // Child pages come before blocks in a path. The new page took "1 0", so the text block
        // moved to "1 1" and the gallery is "1 2".
        m_editor->setSelectedPaths({QStringLiteral("1 1"), QStringLiteral("1 2")});
        const int steps = m_editor->undoStack()->count();
        m_editor->createBlockGroupFromSelection();
        // The whole grouping is one undo step, and the new group becomes the current item.
        QCOMPARE(m_editor->undoStack()->count(), steps + 1);
        QCOMPARE(m_editor->currentBase()->objectType(), CEnums::Group);
        QCOMPARE(m_editor->currentBase()->childrenCount(), 2);

        auto *other = new CBlock(static_cast<CPage *>(magazine()->childAt(0)), CBlock::Text);
        // The group now stands at "1 1", while the other block lies on page "0". The refusal shows
        // in the undo stack, which gains no step.
        m_editor->setSelectedPaths({::pathByBase(other), QStringLiteral("1 1")});
        const int count = m_editor->undoStack()->count();
        m_editor->createBlockGroupFromSelection();
        QCOMPARE(m_editor->undoStack()->count(), count);
    }

    void firstWidgetOfAnEmptyProject()
    {
        freshProject();
        CProject::instance()->reset(); // no page at all
        // The reset removed the page that was current, so the current path goes back to the
        // magazine before the insertion.
        m_editor->setCurrentPath(QString());
        m_editor->addBlock(CBlock::Text);
        // With no page to hold it, the widget brings one along: one page with one block.
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 1);
        QCOMPARE(m_editor->currentBlock()->delegateType(), CBlock::Text);
    }

    void unusableStyleSizeFallsBackToThePage()
    {
        freshProject();
        CStyle *style = magazine()->childAt(0)->style();
        const int width = style->propertyIndex(QStringLiteral("pageWidth"));
        // A negative index would mean that the style has no such property, and the zero below
        // would then test nothing.
        QVERIFY(width >= 0);
        style->setProperty(width, QStringLiteral("0"));
        m_editor->addBlock(CBlock::Text);
        CBlock *block = m_editor->currentBlock();
        QVERIFY(block);
        // Block sizes are fractions of the page. Dividing by a page width of 0 would give infinity
        // or NaN, so the width must be finite and lie above 0 and up to 1.
        QVERIFY(qIsFinite(block->width()));
        QVERIFY(block->width() > 0 && block->width() <= 1.0);
    }

    void escapeNeverInterruptsASave()
    {
        freshProject();
        m_editor->addBlock(CBlock::Text);
        // Enough media that the save takes a while.
        QFile media(CAppPaths::cachePath() + QStringLiteral("media.bin"));
        QVERIFY(media.open(QIODevice::WriteOnly));
        // A chunk is 1 << 20 bytes, or 1 MiB, and 256 of them make a file of 256 MiB.
        const QByteArray chunk(1 << 20, 'm');
        for (int i = 0; i < 256; ++i)
            media.write(chunk);
        media.close();
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return m_dir.filePath(QStringLiteral("big.qlp")); });
        CCacheController *cache = CContentController::m_instance->cacheController();
        // The spy is connected before the save starts, so the signal cannot slip past it.
        QSignalSpy saved(cache, &CCacheController::exportFinished);
        QVERIFY(m_editor->saveAsMagazine());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_editor, &escape);
        // wait() only notices signals that arrive while it runs. If the export ended while the key
        // was handled, it times out and the count of 1 decides.
        QVERIFY(saved.wait(30000) || saved.count() == 1);
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("big.qlp"))));
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 1);
        // The editor has to be idle again before the package is opened.
        QTRY_VERIFY(!m_editor->isBusy());

        // Escape during the load of that package stops it, and an empty
        // project takes the place of the one that was being replaced.
        m_editor->openMagazine(m_dir.filePath(QStringLiteral("big.qlp")));
        // Opening passes through a cleaning stage first, and the key is meant for the loading
        // stage after it.
        QTRY_VERIFY_WITH_TIMEOUT(cache->currentOperation() != CCacheController::Cleaning, 10000);
        if (cache->currentOperation() != CCacheController::Loading) {
            // QSKIP returns from the function, so the chooser handler is removed before it.
            CFileDialogSeam::setHandler({});
            QSKIP("the load was over before Escape could be pressed");
        }
        QCoreApplication::sendEvent(m_editor, &escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isBusy() && !m_editor->isResetInProgress(), 10000);
        // An empty project still has one page, but no blocks and no file name.
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(static_cast<CPage *>(magazine()->childAt(0))->blocksCount(), 0);
        QVERIFY(m_editor->fileName().isEmpty());
        CFileDialogSeam::setHandler({});
    }

    void pdfWidgetsBecomeGalleries()
    {
        freshProject();
        auto *page = static_cast<CPage *>(magazine()->childAt(0));
        auto *pdf = new CBlock(page, CBlock::Pdf);
        pdf->setTitle(QStringLiteral("Brochure"));
        pdf->setGeometry(0.2, 0.3, 0.4, 0.5);
        // Split at the line breaks this gives p1.png, an empty part, p2.png and another empty
        // part, of which two name a picture.
        pdf->delegate()->setProperty("imagesList", QStringLiteral("p1.png\n\np2.png\n"));
        // The slot is called by name, so renaming it still compiles and only fails here, when
        // invokeMethod() returns false.
        QVERIFY(QMetaObject::invokeMethod(m_editor, "convertPdfToGallery"));
        QCOMPARE(page->blocksCount(), 1);
        // The gallery replaces the PDF block, leaving the count at 1. The pdf pointer must not be
        // used from here on.
        auto *gallery = static_cast<CBlock *>(page->blockAt(0));
        QCOMPARE(gallery->delegateType(), CBlock::Gallery);
        QCOMPARE(gallery->title(), QStringLiteral("Brochure"));
        QCOMPARE(gallery->x(), 0.2);
        QCOMPARE(gallery->height(), 0.5);
        // Empty parts of the list name no picture and are left out.
        QCOMPARE(gallery->mapModel()->rowCount(), 2);
        QCOMPARE(gallery->mapModel()->getData(1, 3).toString(), QStringLiteral("p2.png"));
    }

    void delayedSelectionLastWins()
    {
        freshProject();
        magazine()->createPage();
        magazine()->createPage();
        // The three requests are made without returning to the event loop in between. Page "0" is
        // already selected, so ending on "2" shows that the last request was carried out.
        QMetaObject::invokeMethod(m_editor, "doDelayedSelection", Q_ARG(QString, QStringLiteral("0")));
        QMetaObject::invokeMethod(m_editor, "doDelayedSelection", Q_ARG(QString, QStringLiteral("1")));
        QMetaObject::invokeMethod(m_editor, "doDelayedSelection", Q_ARG(QString, QStringLiteral("2")));
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("2")});
    }
};

QUILLON_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Feeds files to a real editor window, through drop events or through the add button with a
 * prepared file dialog, waits for the import to settle and then compares the page, the undo stack
 * and the saved project. The tests share one editor and one project, and the early ones build on
 * each other: the second drop expects the picture of the first. Their order therefore matters
 * until the data-driven test starts a new project for each row. Handlers answer message boxes and
 * file dialogs, so that nothing waits for a user.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "importhelpers.h"

#include "host/ccontentcontroller.h"
#include "ceditorproperties.h"
#include "window/ceditor.h"
#include "seams/cfiledialogseam.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/cprojectfiles.h"
#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/cdndwidget.h"
#include "import/ceditordataprocessor.h"
#include "layout/cblockplacer.h"
#include "model/cplacementcommands.h"
#include "ui_ceditor.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUndoStack>

// Drops and added files on the real main window: what lands on the current
// page, as one undo step that undo and redo take back and bring again.
class TestDrops : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created once in initTestCase, and deleted before the controller stops.
    CEditor *m_editor = nullptr;
    // Texts of the message boxes shown since the last init.
    QStringList m_boxes;

    // An empty name gives the files folder itself, which is how initTestCase creates it.
    QString file(const QString &name) const { return m_dir.filePath(QStringLiteral("files/") + name); }
    // Looked up on each call, so it stays right after the project is replaced.
    CPage *page() const { return CProject::instance()->magazine()->pageAtAbs(0); }
    QUndoStack *stack() const { return m_editor->undoStack(); }
    CEditorDataProcessor *front() const { return m_editor->dataProcessor(); }

    bool waitForIdle() const
    {
        // Front and engine both have to be at rest, as tests read the page and the undo stack
        // right after this.
        return QTest::qWaitFor([this] { return !front()->isBusy() && !front()->engine()->isRunning(); }, 60000);
    }

    // Drops paths on the drop area as a file manager would.
    void drop(const QStringList &paths)
    {
        // May live on the stack because sendEvent returns only after the widget has handled the
        // event. The import outlives it and has to work from what was read by then.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        dropData(&data);
    }

    void dropData(QMimeData *data)
    {
        CDnDWidget *area = m_editor->form()->dndWidget;
        // As in a real drag, the area sees an enter event before the drop. Both go straight to the
        // widget, with no window system involved.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &event);
    }

    // The whole project as it would be saved.
    QByteArray saved() const
    {
        // The same file is overwritten each time. Callers compare the bytes, so even a changed id
        // would count as a difference; an empty array means that saving or reading failed.
        const QString path = m_dir.filePath(QStringLiteral("state.xml"));
        if (!CProject::instance()->saveToFile(path))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The cast is unchecked: the item at index has to be a block, and callers compare the item
    // count first.
    CBlock *block(CPage *on, int index) const { return static_cast<CBlock *>(on->itemAt(index)); }

    static QRectF rectOf(const CPageItem *item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

    // A text widget the author put at rect by hand, on the current page.
    CBlock *placeByHand(const QRectF &rect)
    {
        // The widget goes to whatever page is current and becomes current itself, so callers
        // select the page first. Placing is a command too, so undo steps are counted after the
        // calls to this helper.
        m_editor->addBlock(CBlock::Text);
        auto *added = qobject_cast<CBlock *>(m_editor->currentBase());
        if (!added)
            return nullptr;
        CBlockPlacement placement;
        // Items and rects belong together by position.
        placement.items = {added};
        placement.rects = {rect};
        m_editor->execCommand(CPlacementCommands::apply(placement));
        return added;
    }

    // Cached files are named by the MD5 of their contents plus the source suffix, so tests can
    // predict the name: photo.png becomes its hash followed by ".png".
    QString cachedName(const QString &path) const
    {
        return QString::fromLatin1(importtest::md5OfFile(path)) + QLatin1Char('.') + QFileInfo(path).suffix();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before the controller and the editor are set up, so that they work inside the
        // temporary folder.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        CContentController::prepare(qApp, CContentController::Editing);
        // Clearing has to come first, or it would wipe the flags set below.
        QSettings().clear();
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        QSettings().setValue(QStringLiteral("dontAskMp4"), true);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        // A real modal box would halt the run. This answers OK to each one and keeps its text, and
        // it is in place before the editor is created.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return QMessageBox::Ok;
        });
        QVERIFY(QDir().mkpath(file(QString())));
        QVERIFY(QFile::copy(importtest::fixture("photo.png"), file("photo.png")));
        QVERIFY(QFile::copy(importtest::fixture("note.txt"), file("note.txt")));
        // The pictures differ in color so that their hashes, and with them their cached names,
        // differ as well.
        QVERIFY(importtest::writeImage(file("Trip/beach.png"), 50, 40, Qt::yellow));
        QVERIFY(importtest::writeImage(file("Trip/hills.png"), 50, 40, Qt::darkGreen));
        QVERIFY(importtest::writeVideo(file("Trip/boat.mp4"), 3));
        QVERIFY(importtest::writePdf(file("leaflet.pdf"), 3));
        QVERIFY(importtest::writeImage(file("b.png"), 30, 30, Qt::magenta));
        m_editor = new CEditor;
        m_editor->projectFiles()->replaceByNewProject();
        // The new project is not ready when the call returns; the tests need it loaded, with the
        // first page, path "0", as the current one.
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void init()
    {
        // An import left over from the test before would otherwise land in this one.
        QVERIFY(waitForIdle());
        m_boxes.clear();
        QTRY_VERIFY(m_editor->form()->dndWidget->isEnabled());
    }

    void oneImageBecomesAGalleryOfOne()
    {
        const QByteArray before = saved();
        const int steps = stack()->count();
        drop({file("photo.png")});
        QVERIFY(waitForIdle());
        // The whole import is one step, however much it did.
        QCOMPARE(stack()->count(), steps + 1);
        QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("Drag'n'drop"));
        QCOMPARE(page()->itemsCount(), 1);
        CBlock *gallery = block(page(), 0);
        QCOMPARE(gallery->delegateType(), CBlock::Gallery);
        QCOMPARE(gallery->title(), QStringLiteral("photo"));
        QCOMPARE(gallery->mapModel()->rowCount(), 1);
        // A copy of the item, so it stays valid whatever the model does later.
        const CGenericMapModel::MapModelItem item = gallery->mapModel()->items().first();
        QCOMPARE(item.image, cachedName(file("photo.png")));
        QCOMPARE(item.x, 0.5);
        QCOMPARE(item.y, 0.5);
        // The name is appended without a slash, so cachePath has to end in one.
        QVERIFY(QFileInfo::exists(CAppPaths::cachePath() + item.image));

        // Undo and redo take the page back and bring the result again.
        const QByteArray after = saved();
        stack()->undo();
        QCOMPARE(saved(), before);
        stack()->redo();
        QCOMPARE(saved(), after);
        QVERIFY(m_boxes.isEmpty());
    }

    void aSecondDropAddsToTheFirst()
    {
        // The undo and redo of the test before touched this page; the front has to point at the
        // current page object again before it gets more files.
        QTRY_VERIFY(front()->originalPage() == page());
        // What the page held keeps its ids, so actions keep their targets.
        const unsigned int first = block(page(), 0)->id();
        drop({file("b.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(page()->itemsCount(), 2);
        QCOMPARE(block(page(), 0)->id(), first);
        QCOMPARE(block(page(), 0)->title(), QStringLiteral("photo"));
        // New blocks go behind the ones already there.
        QCOMPARE(block(page(), 1)->title(), QStringLiteral("b"));
        QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("Drag'n'drop"));
    }

    void anAddedTextFileBecomesAnArticle()
    {
        // Stands in for the user's choice in the file dialog. It has to be set before the click,
        // and can go right after it because the dialog is answered while click runs.
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return QStringList{file("note.txt")}; });
        const int items = page()->itemsCount();
        m_editor->form()->dndWidget->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        CFileDialogSeam::setHandler({});
        QVERIFY(waitForIdle());
        // The step is named after the way the files came in: here by the button, not by a drop.
        QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("Files addition"));
        QCOMPARE(page()->itemsCount(), items + 1);
        // New items are appended, so the old count is the index of the first new one.
        CBlock *article = block(page(), items);
        QCOMPARE(article->delegateType(), CBlock::Text);
        QCOMPARE(article->title(), QStringLiteral("note"));
        QFile note(file("note.txt"));
        QVERIFY(note.open(QIODevice::ReadOnly));
        // The block's text is compared with the file read in the local 8-bit encoding.
        QCOMPARE(article->delegate()->propertyValue(0).toString(), QString::fromLocal8Bit(note.readAll()));
    }

    void aFolderBecomesASubPage()
    {
        const int pages = page()->pagesCount();
        drop({file("Trip")});
        QVERIFY(waitForIdle());
        QCOMPARE(page()->pagesCount(), pages + 1);
        // The new page is the last one, so its index is the old page count.
        auto *trip = static_cast<CPage *>(page()->pageAt(pages));
        QCOMPARE(trip->title(), QStringLiteral("Trip"));
        // The video, then one gallery of the pictures in name order.
        QCOMPARE(trip->itemsCount(), 2);
        // By name alone boat.mp4 would stand between beach.png and hills.png; the video does not
        // split the gallery.
        QCOMPARE(block(trip, 0)->delegateType(), CBlock::Video);
        QCOMPARE(block(trip, 0)->delegate()->propertyValue(0).toString(), cachedName(file("Trip/boat.mp4")));
        CBlock *pictures = block(trip, 1);
        QCOMPARE(pictures->delegateType(), CBlock::Gallery);
        QCOMPARE(pictures->mapModel()->rowCount(), 2);
        QCOMPARE(pictures->mapModel()->items().at(0).image, cachedName(file("Trip/beach.png")));
        QCOMPARE(pictures->mapModel()->items().at(1).image, cachedName(file("Trip/hills.png")));
    }

    void aPdfBecomesItsPages()
    {
        const int items = page()->itemsCount();
        drop({file("leaflet.pdf")});
        QVERIFY(waitForIdle());
        QCOMPARE(page()->itemsCount(), items + 1);
        CBlock *pages = block(page(), items);
        QCOMPARE(pages->delegateType(), CBlock::Gallery);
        QCOMPARE(pages->title(), QStringLiteral("leaflet"));
        // Three pages give three pictures in a single block.
        QCOMPARE(pages->mapModel()->rowCount(), 3);
        QStringList names;
        for (const CGenericMapModel::MapModelItem &item : pages->mapModel()->items())
            names << item.image;
        // Sorting must change nothing: the names of the page pictures are already in alphabetical
        // order within the gallery.
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        // A picture that cannot be loaded has width 0, so this checks the content and not just
        // that a file exists.
        for (const QString &name : qAsConst(names))
            QVERIFY(QImage(CAppPaths::cachePath() + name).width() > 0);
    }

    void aCancelledDropChangesNothing()
    {
        const QByteArray before = saved();
        const int steps = stack()->count();
        drop({file("Trip"), file("photo.png")});
        // Confirms that the import has begun; stopping an idle front would prove nothing.
        QVERIFY(front()->isBusy());
        front()->stop();
        QVERIFY(waitForIdle());
        QCOMPARE(stack()->count(), steps);
        QCOMPARE(saved(), before);
        QVERIFY(m_editor->form()->dndWidget->isEnabled());
    }

    void nothingUsableChangesNothing()
    {
        const QByteArray before = saved();
        const int steps = stack()->count();
        QMimeData empty;
        dropData(&empty);
        // Data without paths is turned away within the drop itself, whereas the missing file below
        // is waited for like an ordinary import.
        QVERIFY(!front()->isBusy());
        drop({file("nowhere.png")});
        QVERIFY(waitForIdle());
        QCOMPARE(stack()->count(), steps);
        QCOMPARE(saved(), before);
        QVERIFY(m_editor->form()->dndWidget->isEnabled());
    }

    // With the magazine current there is no page to fill: the area stays
    // closed through a busy spell, and an addition that comes anyway says
    // why and copies nothing.
    void withoutAPageNothingLands()
    {
        // An empty selection makes the magazine current instead of a page.
        m_editor->setSelectedPaths({});
        QVERIFY(!m_editor->currentPage());
        QVERIFY(!m_editor->form()->dndWidget->isEnabled());
        QVERIFY(!m_editor->form()->actionSelect->isEnabled());
        QVERIFY(!m_editor->form()->dndWidget->toolTip().isEmpty());
        // The end of a busy spell is when controls open again, so the missing page has to be
        // considered there too.
        m_editor->setEditorBusy(true);
        m_editor->setEditorBusy(false);
        QVERIFY(!m_editor->form()->dndWidget->isEnabled());
        QVERIFY(!m_editor->form()->actionSelect->isEnabled());

        // The new picture has contents not used before and lies outside the cache, so a copy of it
        // would show up as an extra name in this list.
        const QStringList cached = QDir(CAppPaths::cachePath()).entryList(QDir::Files);
        const int steps = stack()->count();
        QVERIFY(importtest::writeImage(file("unseen.png"), 20, 20, Qt::cyan));
        // Called directly, because the disabled area offers no way to get here.
        front()->processAddFiles({file("unseen.png")});
        QCOMPARE(m_boxes, QStringList{QStringLiteral("The files cannot be added.")});
        QVERIFY(!front()->isBusy());
        QVERIFY(waitForIdle());
        QCOMPARE(QDir(CAppPaths::cachePath()).entryList(QDir::Files), cached);
        QCOMPARE(stack()->count(), steps);

        // Later tests need this: init waits for the drop area to be enabled.
        m_editor->setSelectedPath(QStringLiteral("0"));
        QVERIFY(m_editor->form()->dndWidget->isEnabled());
        QVERIFY(m_editor->form()->actionSelect->isEnabled());
    }

    // Added files are one undo step. Without Alignment they take the middle
    // of the page and no widget the author placed moves; with it the page
    // that receives them is laid out, and no other.
    void addedFilesMoveOnlyWhatAlignmentAsksFor_data()
    {
        QTest::addColumn<bool>("alignment");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("added");
        // The last column counts new blocks, not files or pictures: the three-page document is one
        // gallery.
        QTest::newRow("pictures and text, alignment off") << false << QStringList{"photo.png", "note.txt"} << 2;
        QTest::newRow("a document, alignment off") << false << QStringList{"leaflet.pdf"} << 1;
        QTest::newRow("pictures and text, alignment on") << true << QStringList{"photo.png", "note.txt"} << 2;
    }

    void addedFilesMoveOnlyWhatAlignmentAsksFor()
    {
        QFETCH(bool, alignment);
        QFETCH(QStringList, files);
        QFETCH(int, added);

        // Each row starts from a new project, so widgets of earlier rows cannot interfere.
        m_editor->projectFiles()->replaceByNewProject();
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
        QSettings().setValue(QStringLiteral("alignment"), alignment);
        m_editor->properties()->setPageLayout(CEnums::Symmetric);

        // A widget in the corner of the page, and one on a sub-page that the
        // files are not for.
        const QRectF corner(0.05, 0.05, 0.2, 0.15);
        CBlock *mine = placeByHand(corner);
        QVERIFY(mine);
        m_editor->setSelectedPath(QStringLiteral("0"));
        // The new sub-page becomes current, so the next widget lands there; the check of its
        // parent below confirms it.
        m_editor->attachPage();
        const QRectF aside(0.6, 0.7, 0.3, 0.2);
        CBlock *other = placeByHand(aside);
        QVERIFY(other);
        auto *subPage = qobject_cast<CPage *>(other->parentBase());
        QVERIFY(subPage && subPage != page());
        m_editor->setSelectedPath(QStringLiteral("0"));
        // The front has to have followed the selection back to the first page before files are
        // added, or they would be meant for another page.
        QTRY_VERIFY(front()->originalPage() == page());
        QVERIFY(waitForIdle());
        // Makes sure that the preparation itself has not moved the widget.
        QCOMPARE(rectOf(mine), corner);
        // Taken after all preparation, so the single undo at the end has to lead back to exactly
        // this state.
        const QByteArray before = saved();
        const int steps = stack()->count();
        const int items = page()->itemsCount();

        QStringList paths;
        for (const QString &name : files)
            paths << file(name);
        // Holds its own copy of the paths.
        CFileDialogSeam::setHandler([paths](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                            const QString &) { return paths; });
        m_editor->form()->dndWidget->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        CFileDialogSeam::setHandler({});
        QVERIFY(waitForIdle());
        QTRY_COMPARE(page()->itemsCount(), items + added);
        QCOMPARE(stack()->count(), steps + 1);
        QCOMPARE(stack()->text(stack()->count() - 1), QStringLiteral("Files addition"));

        // Fetched again by its index, so the check does not depend on the object surviving the
        // import.
        mine = block(page(), 0);
        QList<QRectF> news;
        for (int i = items; i < page()->itemsCount(); ++i)
            news << rectOf(page()->itemAt(i));
        // The page the files are not for stays as it was.
        auto *kept = static_cast<CPage *>(page()->pageAt(0));
        // Holds with alignment on as well as off.
        QCOMPARE(rectOf(block(kept, 0)), aside);
        if (alignment) {
            // The page is laid out whole: the author asked for that.
            QVERIFY(rectOf(mine) != corner);
        } else {
            QCOMPARE(rectOf(mine), corner);
            // Positions are fractions of the page, so this spans 0.25 to 0.75 both ways. The
            // tolerance below absorbs rounding in the computed positions.
            const QRectF middle(0.25, 0.25, 0.5, 0.5);
            for (const QRectF &r : qAsConst(news))
                QVERIFY2(middle.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(r),
                         qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
        // The new widgets do not cover each other.
        for (int i = 0; i < news.size(); ++i) {
            // Starting behind i checks each pair once; with one new widget there is no pair to
            // check.
            for (int j = i + 1; j < news.size(); ++j) {
                const QRectF both = news.at(i).intersected(news.at(j));
                // Neighbors may share an edge: the overlap is then as tall as the edge but has
                // practically no width, so one tiny side is enough.
                QVERIFY(both.width() < 1e-9 || both.height() < 1e-9);
            }
        }

        // One undo takes all of it back.
        stack()->undo();
        QCOMPARE(saved(), before);
        // Settings outlive the project, so both are put back for whatever runs next.
        QSettings().setValue(QStringLiteral("alignment"), false);
        m_editor->properties()->setPageLayout(CEnums::Random);
    }
};

QUILLON_TEST_MAIN(TestDrops)
#include "tst_drops.moc"

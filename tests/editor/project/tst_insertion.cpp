#include "testmain.h"
#include "testcontroller.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "ceditorproperties.h"
#include "model/cgenericmapmodel.h"
#include "project/cinsertion.h"
#include "model/cmagazine.h"
#include "seams/cfiledialogseam.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/cselection.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/caddremoveitemcommand.h"
#include "model/ceditorcontentmodel.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

// Insertion on its own: where pages, groups and widgets go, what each kind
// brings along, and the conversion of PDF widgets.
class TestInsertion : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Commands reach the content model through the editor interface.
    FakeEditor *m_editorInterface = nullptr;
    QUndoStack *m_stack = nullptr;
    CEditorContentModel *m_model = nullptr;
    CSelection *m_selection = nullptr;
    CEditorDataProcessor *m_data = nullptr;
    CEditorProperties *m_properties = nullptr;
    QWidget *m_window = nullptr;
    CInsertion *m_insertion = nullptr;
    QStringList m_boxes;
    bool m_align = false;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }
    CPage *page(int row) const { return static_cast<CPage *>(magazine()->childAt(row)); }

    // What the main window does with a command: push it, then make an
    // inserted object current.
    void run(CUndoCommand *command)
    {
        const int id = command->id();
        m_stack->push(command);
        if (id == CommandAddPage || id == CommandAddBlock || id == CommandAddBlockGroup || id == CommandInsertItem)
            m_selection->selectLastInserted();
    }

    void onePage()
    {
        m_stack->clear();
        CProject::instance()->reset();
        magazine()->createPage()->setTitle(QStringLiteral("first"));
        m_model->reset();
        m_selection->setSelectedPath(QStringLiteral("0"));
        m_boxes.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        m_stack = new QUndoStack;
        m_model = new CEditorContentModel(CProject::instance());
        m_editorInterface = new FakeEditor;
        m_editorInterface->setModel(m_model);
        m_selection = new CSelection(m_model, magazine());
        m_selection->setContentController(CContentController::instance());
        m_window = new QWidget;
        m_data = new CEditorDataProcessor(m_editorInterface, m_window, nullptr);
        m_properties = new CEditorProperties;
        m_insertion = new CInsertion(m_selection, m_model, m_data, m_properties, m_window);
        m_insertion->setAlignmentQuery([this] { return m_align; });
        connect(m_insertion, &CInsertion::execCommand, this, &TestInsertion::run);
        connect(m_data, &CEditorDataProcessor::execCommand, this, &TestInsertion::run);
        // A new widget's file chooser is cancelled.
        CFileDialogSeam::setHandler([](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                       const QString &) { return QStringList(); });
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *checked) {
            m_boxes << box.text;
            if (checked)
                *checked = true;
            return QMessageBox::Yes;
        });
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
        delete m_insertion;
        delete m_properties;
        delete m_data;
        delete m_window;
        delete m_selection;
        m_stack->clear();
        delete m_stack;
        delete m_editorInterface;
        delete m_model;
        TestController::stop();
    }

    void widgetsGoWhereTheSelectionSays()
    {
        onePage();
        // With the page current, after the page's last item.
        m_insertion->addBlock(CBlock::Text);
        QCOMPARE(m_selection->currentPath(), QStringLiteral("0 0"));
        m_insertion->addBlock(CBlock::Chart);
        QCOMPARE(m_selection->currentPath(), QStringLiteral("0 1"));
        // With a block current, right after it.
        m_selection->setSelectedPath(QStringLiteral("0 0"));
        m_insertion->addBlock(CBlock::Web);
        QCOMPARE(m_selection->currentPath(), QStringLiteral("0 1"));
        QCOMPARE(page(0)->blocksCount(), 3);
        QCOMPARE(static_cast<CBlock *>(page(0)->blockAt(1))->delegateType(), CBlock::Web);
        QCOMPARE(static_cast<CBlock *>(page(0)->blockAt(2))->delegateType(), CBlock::Chart);
        // Inside a group, into the group.
        auto *group = new CBlockGroup(page(0));
        m_model->reset();
        m_selection->setSelectedPath(::pathByBase(group));
        m_insertion->addBlock(CBlock::Audio);
        QCOMPARE(m_selection->currentBlock()->parentBase(), static_cast<CBase *>(group));

        // Each insertion is one undo step, and redo brings back the same id.
        m_stack->clear();
        onePage();
        m_insertion->addBlock(CBlock::Text);
        const unsigned int id = page(0)->blockAt(0)->id();
        QCOMPARE(m_stack->count(), 1);
        m_stack->undo();
        QCOMPARE(page(0)->blocksCount(), 0);
        m_stack->redo();
        QCOMPARE(page(0)->blockAt(0)->id(), id);
    }

    void whatEachKindBrings()
    {
        onePage();
        // A PDF widget is a gallery; a 3D widget only explains itself.
        m_insertion->addBlock(CBlock::Pdf);
        QCOMPARE(m_selection->currentBlock()->delegateType(), CBlock::Gallery);
        m_boxes.clear();
        const int before = page(0)->blocksCount();
        m_insertion->addBlock(CBlock::Model3D);
        QCOMPARE(page(0)->blocksCount(), before);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("3D widget")));

        // A calendar brings its table right after it, with a ready calendar
        // database that the calendar follows; the two share the place of a
        // new widget, side by side, neither covering the other.
        m_insertion->addBlock(CBlock::Calendar);
        CBlock *table = m_selection->currentBlock();
        QCOMPARE(table->delegateType(), CBlock::Table);
        auto *calendar = static_cast<CBlock *>(page(0)->blockAt(table->blockIndexInPage() - 1));
        QCOMPARE(calendar->delegateType(), CBlock::Calendar);
        const QRectF left(calendar->x(), calendar->y(), calendar->width(), calendar->height());
        const QRectF right(table->x(), table->y(), table->width(), table->height());
        const QRectF middle(0.25, 0.25, 0.5, 0.5);
        QCOMPARE(left | right, middle);
        QVERIFY(left.intersected(right).width() < 1e-9);
        QVERIFY(left.x() < right.x());
        // The database is imported in the background.
        QTRY_VERIFY(table->database().endsWith(QLatin1String(".sqlite")));
        const QString database = table->database();
        QVERIFY(QFile::exists(CAppPaths::cachePath() + database));
        QCOMPARE(calendar->database(), database);
        m_stack->undo(); // the database step
        QVERIFY(table->database().isEmpty());
        QVERIFY(calendar->database().isEmpty());
    }

    void insertionAndPlacementAreOneStep()
    {
        onePage();
        m_align = true;
        m_properties->setPageLayout(CEnums::Symmetric);
        m_insertion->addBlock(CBlock::Text);
        CPageItem *first = page(0)->blockAt(0);
        const QRectF alone(first->x(), first->y(), first->width(), first->height());
        m_insertion->addBlock(CBlock::Text);
        m_align = false;
        // The second block moved the first aside, in the same step.
        QVERIFY(QRectF(first->x(), first->y(), first->width(), first->height()) != alone);
        QCOMPARE(m_stack->count(), 2);
        m_stack->undo();
        QCOMPARE(page(0)->blocksCount(), 1);
        QCOMPARE(QRectF(first->x(), first->y(), first->width(), first->height()), alone);
    }

    void pagesAndGroups()
    {
        onePage();
        m_insertion->addPage(); // with a page current: a sibling
        QCOMPARE(magazine()->pagesCount(), 2);
        QCOMPARE(m_selection->currentPath(), QStringLiteral("1"));
        m_insertion->addBlock(CBlock::Text);
        m_insertion->addPage(); // with a block current: a child page of the block's page
        QCOMPARE(m_selection->currentPath(), QStringLiteral("1 0"));
        QCOMPARE(magazine()->pagesCountAbs(), 3);
        m_selection->setSelectedPath(QStringLiteral("0"));
        m_insertion->attachPage(); // always a child page
        QCOMPARE(m_selection->currentPath(), QStringLiteral("0 0"));
        m_selection->setSelectedPaths({});
        m_insertion->addPage(); // with the magazine current: a top-level page
        QCOMPARE(m_selection->currentPath(), QStringLiteral("2"));

        // A group goes after the page's items and becomes current.
        m_selection->setSelectedPath(QStringLiteral("1"));
        m_insertion->addBlockGroup();
        QCOMPARE(m_selection->currentBase()->objectType(), CEnums::Group);

        // Grouping takes items of one page and refuses items of two.
        m_selection->setSelectedPath(QStringLiteral("1"));
        m_insertion->addBlock(CBlock::Gallery);
        const QString gallery = m_selection->currentPath();
        m_selection->setSelectedPaths({QStringLiteral("1 1"), gallery});
        QVERIFY(m_insertion->canGroupItems());
        const int steps = m_stack->count();
        m_insertion->createBlockGroupFromSelection();
        QCOMPARE(m_stack->count(), steps + 1);
        QCOMPARE(m_selection->currentBase()->objectType(), CEnums::Group);
        QCOMPARE(m_selection->currentBase()->childrenCount(), 2);

        auto *other = new CBlock(page(0), CBlock::Text);
        m_model->reset();
        m_selection->setSelectedPaths({::pathByBase(other), QStringLiteral("1 1")});
        QVERIFY(!m_insertion->canGroupItems());
        const int count = m_stack->count();
        m_insertion->createBlockGroupFromSelection();
        QCOMPARE(m_stack->count(), count);
    }

    // A project without pages gets the page with the widget, in its step,
    // with or without the re-placement; undo leaves no page at all.
    void firstWidgetOfAnEmptyProject_data()
    {
        QTest::addColumn<bool>("align");
        QTest::newRow("as placed") << false;
        QTest::newRow("aligned") << true;
    }

    void firstWidgetOfAnEmptyProject()
    {
        QFETCH(bool, align);
        onePage();
        CProject::instance()->reset();
        m_model->reset();
        m_selection->setCurrentPath(QString());
        m_align = align;
        m_insertion->addBlock(CBlock::Text);
        m_align = false;
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(page(0)->blocksCount(), 1);
        QCOMPARE(m_selection->currentBlock()->delegateType(), CBlock::Text);
        QCOMPARE(m_stack->count(), 1);
        m_stack->undo();
        QCOMPARE(magazine()->pagesCount(), 0);
        m_stack->redo();
        QCOMPARE(magazine()->pagesCount(), 1);
        QCOMPARE(page(0)->blocksCount(), 1);
    }

    void unusableStyleSizeTakesThePage()
    {
        onePage();
        CStyle *style = page(0)->style();
        const int width = style->propertyIndex(QStringLiteral("pageWidth"));
        QVERIFY(width >= 0);
        style->setProperty(width, QStringLiteral("0"));
        m_insertion->addBlock(CBlock::Text);
        CBlock *block = m_selection->currentBlock();
        QVERIFY(qIsFinite(block->width()));
        QVERIFY(block->width() > 0 && block->width() <= 1.0);
    }

    void everyPdfWidgetBecomesAGallery()
    {
        onePage();
        auto addPdf = [](CPage *target, const QString &title, const QString &images) {
            auto *pdf = new CBlock(target, CBlock::Pdf);
            pdf->setTitle(title);
            pdf->setGeometry(0.2, 0.3, 0.4, 0.5);
            pdf->delegate()->setProperty("imagesList", images);
            return pdf;
        };
        addPdf(page(0), QStringLiteral("Brochure"), QStringLiteral("p1.png\n\np2.png\n"));
        new CBlock(page(0), CBlock::Text);
        addPdf(page(0), QStringLiteral("Leaflet"), QStringLiteral("l1.png"));
        addPdf(magazine()->createPage(), QStringLiteral("Menu"), QStringLiteral("m1.png\nm2.png\nm3.png"));
        m_model->reset();
        m_stack->clear();

        m_insertion->convertPdfToGallery();
        QStringList titles;
        for (int row = 0; row < 2; ++row) {
            for (int b = 0; b < page(row)->blocksCount(); ++b) {
                auto *block = static_cast<CBlock *>(page(row)->blockAt(b));
                QVERIFY(block->delegateType() != CBlock::Pdf);
                if (block->delegateType() == CBlock::Gallery)
                    titles << block->title() + QLatin1Char('=') + QString::number(block->mapModel()->rowCount());
            }
        }
        // Empty parts of a list name no picture and are left out.
        QCOMPARE(titles, (QStringList{QStringLiteral("Brochure=2"), QStringLiteral("Leaflet=1"),
                                      QStringLiteral("Menu=3")}));
        QCOMPARE(static_cast<CBlock *>(page(0)->blockAt(1))->x(), 0.2);

        // Three insertions, and one deletion step for each page with all of
        // its PDF widgets in it.
        QStringList steps;
        for (int i = 0; i < m_stack->count(); ++i)
            steps << m_stack->text(i) + QLatin1Char('/') + QString::number(m_stack->command(i)->childCount());
        QCOMPARE(steps.count(QStringLiteral("Delete items/2")), 1);
        QCOMPARE(steps.count(QStringLiteral("Delete items/1")), 1);
        QCOMPARE(steps.size(), 5);
        // Undoing the last step brings the second page's PDF back.
        m_stack->undo();
        QCOMPARE(static_cast<CBlock *>(page(1)->blockAt(0))->delegateType(), CBlock::Pdf);
    }

    void severalDeletionsNeedAParent()
    {
        onePage();
        new CBlock(page(0), CBlock::Text);
        new CBlock(page(0), CBlock::Text);
        m_model->reset();
        // Without a parent nothing could hold the commands past the first.
        QVERIFY(!CAddRemoveItemCommand::remove(m_model, QStringList{QStringLiteral("0 0"), QStringLiteral("0 1")}, nullptr));
        QScopedPointer<CAddRemoveItemCommand> one(CAddRemoveItemCommand::remove(m_model, QStringList{QStringLiteral("0 1")}));
        QVERIFY(one);
        QCOMPARE(page(0)->blocksCount(), 2);
    }

    void rememberedVideoChoice()
    {
        QSettings().remove(QStringLiteral("dontAskMp4"));
        QList<bool> remembered;
        connect(m_insertion, &CInsertion::videoCompatibilityRemembered, this,
                [&remembered](bool on) { remembered << on; });
        m_boxes.clear();
        m_insertion->whenDndVideoFinded();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(remembered, QList<bool>{true});
        QVERIFY(QSettings().value(QStringLiteral("mp4")).toBool());
        // Once remembered, never asked again.
        m_insertion->whenDndVideoFinded();
        QCOMPARE(m_boxes.size(), 1);
    }
};

QUILLON_TEST_MAIN(TestInsertion)
#include "tst_insertion.moc"

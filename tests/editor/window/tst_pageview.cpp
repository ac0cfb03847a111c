/*
 * Loads the editing QML into a plain QQuickView, plays mouse and key events at it, and checks what
 * reaches the model, the undo stack and the main window's slots. FakeSurface is the context
 * property "editor": clicks arrive at its path slots, geometry edits leave its CPageItemEditor as
 * commands for FakeEditor's stack, and calls that would open an inspector tab are only recorded.
 * init() builds the page, the surface and the view anew for each test and each data row, and
 * cleanup() takes them down, while the QML engine stays. Tests give positions as fractions of the
 * page, which at() turns into window pixels.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "ceditorproperties.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cpageitemeditor.h"
#include "model/ccontentmodel.h"

#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// What the editing surface asks of the main window's interface for QML,
// over the stand-in main window: the selection, the geometry editor wired
// to its undo stack, the slots the page view calls (recorded).
class FakeSurface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList selectedPaths READ selectedPaths NOTIFY selectionChanged)
    Q_PROPERTY(QStringList selectedPageItemPaths READ selectedPageItemPaths NOTIFY selectionChanged)
    Q_PROPERTY(QStringList selectedBlockPaths READ selectedBlockPaths NOTIFY selectionChanged)
    Q_PROPERTY(QStringList highlightedPaths READ highlightedPaths NOTIFY selectionChanged)
    Q_PROPERTY(QObject *pageItemEditor READ pageItemEditor CONSTANT)
    Q_PROPERTY(QObject *mapModelEditor READ mapModelEditor NOTIFY mapModelEditorChanged)
    Q_PROPERTY(QObject *properties READ properties CONSTANT)
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(bool playMode READ playMode CONSTANT)
    Q_PROPERTY(int previewWidth READ previewWidth CONSTANT)
    Q_PROPERTY(int previewHeight READ previewHeight CONSTANT)
    Q_PROPERTY(bool showBoundingBoxes READ showBoundingBoxes NOTIFY showBoundingBoxesChanged)
    Q_PROPERTY(bool disableQmlContent READ disableQmlContent CONSTANT)
    Q_PROPERTY(float groupX READ groupX WRITE setGroupX NOTIFY groupXChanged)
    Q_PROPERTY(float groupY READ groupY WRITE setGroupY NOTIFY groupYChanged)

public:
    FakeSurface(FakeEditor *editor, CContentModel *model)
        : m_editor(editor)
        , m_geometry(model, nullptr)
    {
        // A member with a parent is not deleted twice: members are destroyed before the QObject
        // base, and the properties object leaves its parent's list as it goes.
        m_properties.setParent(this);
        // The geometry editor only emits its commands. Running them through the fake editor puts
        // them on the stack that stack() returns, where the tests count them.
        connect(&m_geometry, &CPageItemEditor::execCommand, this, [this](CUndoCommand *command) {
            m_editor->execCommand(command);
        });
    }

    // The selection lives in FakeEditor alone; the path lists here are read from it and share one
    // notify signal.
    QStringList selectedPaths() const { return m_editor->selection; }
    QStringList selectedPageItemPaths() const { return m_editor->selectedPageItemPaths(); }
    QStringList selectedBlockPaths() const { return m_editor->selectedBlockPaths(); }
    QStringList highlightedPaths() const { return QStringList(); }
    QObject *pageItemEditor() { return &m_geometry; }
    QObject *mapModelEditor() const { return m_mapModelEditor; }
    QObject *properties() { return &m_properties; }
    double scale() const { return 1; }
    bool playMode() const { return false; }
    // With previewHeight, the size that textFollowsTheEditorsZoom() reckons from: a presentation
    // of 960 x 540 fits into it at a factor of 2.
    int previewWidth() const { return 1920; }
    int previewHeight() const { return 1080; }
    bool showBoundingBoxes() const { return m_showBoundingBoxes; }
    void setShowBoundingBoxes(bool show)
    {
        m_showBoundingBoxes = show;
        emit showBoundingBoxesChanged();
    }
    bool disableQmlContent() const { return false; }
    float groupX() const { return m_groupX; }
    float groupY() const { return m_groupY; }

    void setMapModelEditor(QObject *editor)
    {
        m_mapModelEditor = editor;
        emit mapModelEditorChanged();
    }

    // The recorded slot calls in order, with the value where there is one, as in "groupX 25.5".
    QStringList calls;
    QUndoStack &stack() { return m_editor->stack; }

public slots:
    void setSelectedPaths(const QStringList &paths)
    {
        // The order matters: the page item paths are derived from the selection, so it is stored
        // first, and the geometry editor has its items before selectionChanged lets the QML react.
        m_editor->selection = paths;
        m_geometry.setItemPaths(m_editor->selectedPageItemPaths());
        emit selectionChanged();
    }
    void setSelectedPath(const QString &path) { setSelectedPaths({path}); }
    void addPathToSelection(const QString &path)
    {
        // Adding a path that is there already changes nothing and emits nothing, so a repeated
        // Shift click leaves the list as it is.
        if (!m_editor->selection.contains(path))
            setSelectedPaths(m_editor->selection + QStringList{path});
    }
    void removePathFromSelection(const QString &path)
    {
        if (!m_editor->selection.contains(path))
            return;
        // Works on a copy, since setSelectedPaths() is what stores the list and tells the geometry
        // editor and the QML.
        QStringList rest = m_editor->selection;
        rest.removeAll(path);
        setSelectedPaths(rest);
    }
    bool isPathSelected(const QString &path) const { return m_editor->selection.contains(path); }
    void deleteSelectedItems() { calls << QStringLiteral("deleteSelectedItems"); }
    void setGroupX(float x)
    {
        // Keeps and records the value but moves no item; the tests check only what the field hands
        // over.
        m_groupX = x;
        calls << QStringLiteral("groupX %1").arg(double(x));
        emit groupXChanged(x);
    }
    void setGroupY(float y)
    {
        m_groupY = y;
        calls << QStringLiteral("groupY %1").arg(double(y));
        emit groupYChanged(y);
    }
    void selectQmlPageTitle() { calls << QStringLiteral("pageTitle"); }
    void selectQmlBlockTitle() { calls << QStringLiteral("blockTitle"); }
    void selectQmlPageItemGeometry() { calls << QStringLiteral("geometry"); }
    void selectQmlBlockProperties() { calls << QStringLiteral("blockProperties"); }
    void selectQmlMainBar() { calls << QStringLiteral("mainBar"); }
    void selectQmlContentMenu() { calls << QStringLiteral("contentMenu"); }
    void selectQmlCircleMenu() { calls << QStringLiteral("circleMenu"); }
    void selectQmlPage() { calls << QStringLiteral("page"); }
    void leavePlayMode() {}

signals:
    void selectionChanged();
    void mapModelEditorChanged();
    void showBoundingBoxesChanged();
    void groupXChanged(float x);
    void groupYChanged(float y);

private:
    FakeEditor *m_editor;
    CPageItemEditor m_geometry;
    CEditorProperties m_properties;
    // Not owned. Whoever sets it has to set it back to null before the object goes.
    QObject *m_mapModelEditor = nullptr;
    float m_groupX = 0;
    float m_groupY = 0;
    bool m_showBoundingBoxes = true;
};

// The item-list editor the main window hands QML, as far as the page view
// uses it.
class FakeMapModelEditor : public QObject
{
    Q_OBJECT

public:
    QStringList moves;

public slots:
    void moveItem(const QString &path, int id, double x, double y)
    {
        // One entry reads "0 4:0 0.25 0.75": path, id, then the position. Two decimals swallow the
        // rounding of the mouse position to whole pixels.
        moves << QStringLiteral("%1:%2 %3 %4").arg(path).arg(id).arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
    }
};

QRectF rectOf(const CPageItem *item)
{
    return QRectF(item->x(), item->y(), item->width(), item->height());
}

bool near(double a, double b, double tolerance = 0.004)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

// The editor's page view over the stand-in main window. Page "0" (no bars,
// so the page fills 800 x 450 of the 800 x 600 view from y = 75) holds:
// "0 0" a text block at (0.1, 0.1, 0.3, 0.3); "0 1" a text block at
// (0.2, 0.2, 0.3, 0.3) stacked above it; "0 2" a group at (0.6, 0.1,
// 0.3, 0.4) with "0 2 0" a block at (0.65, 0.15, 0.1, 0.1); "0 3" a block
// at (0.1, 0.6, 0.2, 0.2) turned by 45 degrees about its centre; "0 4" an
// interactive image at (0.5, 0.6, 0.4, 0.35) with one handle in its middle.
class TestPageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickSelects_data();
    void clickSelects();
    void ctrlTogglesAndShiftAdds();
    void groupHandsTheClickToItsItems();
    void twoDragsAreTwoUndoSteps();
    void dragMovesEverySelectedItem();
    void handlesResizeAboutTheOppositeSide();
    void altResizesAboutTheCentre();
    void rotationHandleTurns();
    void interactiveImageHandleDrag();
    void deleteKeyDeletesTheSelection();
    void doubleClickOpensTheInspectorTab_data();
    void doubleClickOpensTheInspectorTab();
    void groupFieldsWriteThePosition();
    void textFollowsTheEditorsZoom_data();
    void textFollowsTheEditorsZoom();
    void boxesStandAboveEveryWidget();

private:
    QPoint at(double fx, double fy) const;
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QQuickItem *find(const char *objectName) const;
    // How many items of that name the drawn tree holds.
    int count(const char *objectName) const;
    CBlock *block(const QString &path) const { return CProject::instance()->blockByPath(path); }

    QTemporaryDir m_cache;
    // The four below are made by init() and released by cleanup() in an order of its own, because
    // they hold plain pointers to one another.
    std::unique_ptr<FakeEditor> m_editor;
    std::unique_ptr<FakeSurface> m_surface;
    std::unique_ptr<CContentModel> m_model;
    std::unique_ptr<QQuickView> m_view;
};

void TestPageView::initTestCase()
{
    QVERIFY(m_cache.isValid());
    CAppPaths::setCachePathOverride(m_cache.path());
    CContentController::prepare(qApp, CContentController::Editing);
    QCOMPARE(TestController::start(CContentController::Editing), 0);
    // The background of the interactive image. It is written once for all tests, and its 40 x 30
    // pixels match the background size that init() sets.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(CAppPaths::cachePath() + QStringLiteral("back.png")));
}

void TestPageView::init()
{
    CProject::instance()->reset();
    CMagazine *magazine = CProject::instance()->magazine();
    magazine->styleBar()->setShowBars(false);
    auto *page = new CPage(magazine);
    // The order of creation gives the items their paths and their stacking: this one becomes "0
    // 0", the next one "0 1" and so lies above it.
    auto *lower = new CBlock(page, CBlock::Text);
    lower->setGeometry(0.1, 0.1, 0.3, 0.3);
    auto *upper = new CBlock(page, CBlock::Text);
    upper->setGeometry(0.2, 0.2, 0.3, 0.3);
    auto *group = new CBlockGroup(page);
    group->setGeometry(0.6, 0.1, 0.3, 0.4);
    auto *inGroup = new CBlock(group, CBlock::Text);
    // Given in fractions of the page and not of the group: 0.65 lies just inside the group, which
    // reaches from 0.6 to 0.9.
    inGroup->setGeometry(0.65, 0.15, 0.1, 0.1);
    auto *turned = new CBlock(page, CBlock::Text);
    turned->setGeometry(0.1, 0.6, 0.2, 0.2);
    turned->setRotationSnap(Qt::AlignCenter);
    turned->setRotationZ(45);
    auto *image = new CBlock(page, CBlock::InteractiveImage);
    image->setGeometry(0.5, 0.6, 0.4, 0.35);
    auto *content = qobject_cast<CInteractiveImageDelegate *>(image->delegate());
    content->setBackgroundImage(QStringLiteral("back.png"));
    content->setBackgroundWidth(40);
    content->setBackgroundHeight(30);
    // The handle's position as fractions of the picture; interactiveImageHandleDrag() reads the
    // first 0.5 back as column 0 of row 0.
    image->mapModel()->addData(0.5, 0.5, QStringLiteral("here"), QString());

    m_editor = std::make_unique<FakeEditor>();
    m_model = std::make_unique<CContentModel>(CProject::instance());
    m_model->reset();
    // The surface keeps pointers to the editor and the model, so both exist before it.
    m_surface = std::make_unique<FakeSurface>(m_editor.get(), m_model.get());
    QQmlEngine *engine = CContentController::instance()->engine();
    // Set before the QML is loaded, so that its bindings find "editor" when they are first
    // evaluated.
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), m_surface.get());
    QVERIFY(CContentController::instance()->setCurrentPageNumber(0, false));

    m_view = std::make_unique<QQuickView>(engine, nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(800, 600);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    // Clicks and drawing need a window that is really on screen; the checks after this would
    // otherwise race the first frame.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTRY_VERIFY(find("editingOverlay"));
    // While editing the page fills in a few items a frame: all six, the
    // four texts among them.
    QTRY_COMPARE(count("pageItem"), 6);
    // The texts are "0 0", "0 1", "0 2 0" and "0 3"; the group and the image have no text column.
    // Without the wait a test could click where an item is still to come.
    QTRY_COMPARE(count("textColumn"), 4);
}

void TestPageView::cleanup()
{
    // The view goes first, while everything its bindings read is still alive. The engine outlives
    // the test, so the property is cleared before the surface is deleted; the surface goes before
    // the editor and the model it points to, and the project is emptied last.
    m_view.reset();
    CContentController::instance()->engine()->rootContext()->setContextProperty(QStringLiteral("editor"), nullptr);
    m_surface.reset();
    m_editor.reset();
    m_model.reset();
    CProject::instance()->reset();
}

// The first item of that name in the drawn tree (Repeaters' items are no
// QObject children of the view's root).
static QQuickItem *findIn(QQuickItem *item, const QString &name)
{
    // Depth first, and the item itself counts. Where several items share a name, such as
    // "textColumn", the first one met is returned.
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findIn(child, name))
            return found;
    }
    return nullptr;
}

static int countIn(QQuickItem *item, const QString &name)
{
    // Counts the item itself and then everything below it, without stopping at a match.
    int found = item->objectName() == name ? 1 : 0;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        found += countIn(child, name);
    return found;
}

int TestPageView::count(const char *objectName) const
{
    return countIn(m_view->rootObject(), QString::fromLatin1(objectName));
}

// Returns null when nothing of that name is drawn, so callers check before they use it.
QQuickItem *TestPageView::find(const char *objectName) const
{
    return findIn(m_view->rootObject(), QString::fromLatin1(objectName));
}

QPoint TestPageView::at(double fx, double fy) const
{
    // Going through the items layer takes in the empty strip above the page: at(0.12, 0.12) is
    // (96, 54) in the layer and (96, 129) in the window.
    QQuickItem *layer = find("itemsLayer");
    const QPointF point = layer->mapToScene(QPointF(fx * layer->width(), fy * layer->height()));
    return point.toPoint();
}

void TestPageView::drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, modifiers, from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target. A way of 80
        // pixels goes through 13, 27, 40, 53, 67 and 80.
        const QPoint step = from + (to - from) * i / steps;
        // Built by hand because QTest::mouseMove() takes no modifiers, and a drag with Alt needs
        // them on each move. The left button is given as held, not as the cause of the event.
        QMouseEvent move(QEvent::MouseMove, step, m_view->mapToGlobal(step), Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(m_view.get(), &move);
    }
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, modifiers, to);
}

void TestPageView::clickSelects_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("path");

    QTest::newRow("only the lower block") << 0.12 << 0.12 << "0 0";
    // 0.3 lies in both blocks, which span 0.1 to 0.4 and 0.2 to 0.5 each way.
    QTest::newRow("both: the later one is on top") << 0.3 << 0.3 << "0 1";
    // The spot is over the block "0 2 0" as well, yet the group takes the first click.
    QTest::newRow("a group, not yet selected") << 0.66 << 0.16 << "0 2";
    QTest::newRow("the empty page") << 0.95 << 0.05 << "0";
    // The block turned by 45 degrees about its centre (0.2, 0.7 of the
    // page; 160, 315 pixels) reaches out beyond its own rectangle at the
    // top corner, and leaves its former corner free.
    QTest::newRow("the turned block's top corner") << 0.2 << 0.58 << "0 3";
    // The block is 160 x 90 pixels. This spot is (-76, -42.75) from its centre, which turned back
    // by 45 degrees is about -84 along the width, beyond the half width of 80. The row before is
    // (0, -54) from the centre, about (-38, -38) turned back, and so inside.
    QTest::newRow("outside the turned block's corner") << 0.105 << 0.605 << "0";
}

void TestPageView::clickSelects()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, path);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(x, y));
    QCOMPARE(m_surface->selectedPaths(), QStringList{path});
}

void TestPageView::ctrlTogglesAndShiftAdds()
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    // This spot belongs to the upper block alone, since the lower one ends at 0.4.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ControlModifier, at(0.45, 0.45));
    QCOMPARE(m_surface->selectedPaths(), (QStringList{"0 0", "0 1"}));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ControlModifier, at(0.12, 0.12));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 1"});
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, at(0.2, 0.7));
    // The second Shift click on the same block must not take it off again, as a second Ctrl click
    // would.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, at(0.2, 0.7));
    QCOMPARE(m_surface->selectedPaths(), (QStringList{"0 1", "0 3"}));
    // A plain click on one of several selected items picks it alone.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.2, 0.7));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 3"});
    // Selecting is no edit, so it leaves no undo step.
    QCOMPARE(m_surface->stack().count(), 0);
}

void TestPageView::groupHandsTheClickToItsItems()
{
    // The same spot is clicked twice: the first click finds the group not yet selected and picks
    // it, the second goes through to the block inside.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.7, 0.2));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 2"});
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.7, 0.2));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 2 0"});
    // Within the selected group's reach, a spot of the group itself.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.85, 0.45));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 2"});
}

void TestPageView::twoDragsAreTwoUndoSteps()
{
    CBlock *lower = block(QStringLiteral("0 0"));
    // Nothing is selected yet, so the press has to pick the block as well as start moving it. The
    // way of 0.1 and 0.05 of the page takes it from (0.1, 0.1) to (0.2, 0.15).
    drag(at(0.12, 0.12), at(0.22, 0.17));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 0"});
    QVERIFY2(near(lower->x(), 0.2) && near(lower->y(), 0.15), qPrintable(QStringLiteral("%1 %2").arg(lower->x()).arg(lower->y())));
    // The six moves of one drag make a single step.
    QCOMPARE(m_surface->stack().count(), 1);
    // Starts where the block now lies. The second drag moves the same item again, and must still
    // not be merged into the first one's step.
    drag(at(0.22, 0.17), at(0.32, 0.17));
    QVERIFY(near(lower->x(), 0.3));
    QCOMPARE(m_surface->stack().count(), 2);
    m_surface->stack().undo();
    QVERIFY(near(lower->x(), 0.2) && near(lower->y(), 0.15));
    m_surface->stack().undo();
    QCOMPARE(rectOf(lower), QRectF(0.1, 0.1, 0.3, 0.3));
    // The outline follows the model.
    QQuickItem *outline = find("selectionFrame");
    QVERIFY(outline);
    // The frame is drawn in pixels of the layer, so 0.1 of the page is 80 on a layer 800 wide.
    QTRY_COMPARE(outline->x(), 0.1 * find("itemsLayer")->width());
}

void TestPageView::dragMovesEverySelectedItem()
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, at(0.66, 0.16));
    QCOMPARE(m_surface->selectedPaths(), (QStringList{"0 0", "0 2"}));
    // The press is on an item that is already selected with another. It must not narrow the
    // selection to that one, as a plain click without a drag does.
    drag(at(0.12, 0.12), at(0.12, 0.22));
    QCOMPARE(m_surface->selectedPaths(), (QStringList{"0 0", "0 2"}));
    QVERIFY(near(block(QStringLiteral("0 0"))->y(), 0.2));
    // "0 2" is a group and no block, so it is looked up through baseByPath() and read as a
    // property.
    QVERIFY(near(CProject::instance()->baseByPath(QStringLiteral("0 2"))->property("y").toDouble(), 0.2));
    // Both items move in one step, so one undo would bring both back.
    QCOMPARE(m_surface->stack().count(), 1);
}

void TestPageView::handlesResizeAboutTheOppositeSide()
{
    CBlock *lower = block(QStringLiteral("0 0"));
    // The handles belong to the selected item, so it is picked first. Its bottom right corner lies
    // over the upper block, and the handle has to win the press there.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    // The bottom right handle, dragged by 0.1 of the page each way.
    drag(at(0.4, 0.4), at(0.5, 0.5));
    QVERIFY2(near(lower->x(), 0.1) && near(lower->y(), 0.1) && near(lower->width(), 0.4) && near(lower->height(), 0.4),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(lower->x()).arg(lower->y()).arg(lower->width()).arg(lower->height())));
    // The left handle: the right side stays.
    drag(at(0.1, 0.3), at(0.05, 0.3));
    // The block now reaches from 0.1 to 0.5 in both directions, so the middle of its left side is
    // at (0.1, 0.3). Moving that side to 0.05 while the right one stays at 0.5 gives a width of
    // 0.45.
    QVERIFY(near(lower->x(), 0.05) && near(lower->width(), 0.45) && near(lower->height(), 0.4));
    QCOMPARE(m_surface->stack().count(), 2);
    m_surface->stack().undo();
    // One undo takes back the second drag alone, so the width is that of the first one, 0.4.
    QVERIFY(near(lower->x(), 0.1) && near(lower->width(), 0.4));
}

void TestPageView::altResizesAboutTheCentre()
{
    CBlock *lower = block(QStringLiteral("0 0"));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    // The handle in the middle of the right side moves out by 0.05, and with Alt the left side
    // moves out as much: the width goes from 0.3 to 0.4 and x from 0.1 to 0.05. The height has no
    // part in it.
    drag(at(0.4, 0.25), at(0.45, 0.25), Qt::AltModifier);
    QVERIFY2(near(lower->width(), 0.4) && near(lower->x(), 0.05) && near(lower->height(), 0.3),
             qPrintable(QStringLiteral("%1 %2 %3").arg(lower->x()).arg(lower->width()).arg(lower->height())));
}

void TestPageView::rotationHandleTurns()
{
    CBlock *lower = block(QStringLiteral("0 0"));
    // Set straight on the model and not by a command, so the count at the end sees the turn alone.
    lower->setRotationSnap(Qt::AlignCenter);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    QQuickItem *handle = find("rotationHandle");
    QVERIFY(handle && handle->isVisible());
    const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // Straight above the centre to straight right of it: a quarter turn.
    const QPoint centre = at(0.25, 0.25);
    // As far to the right of the centre as the handle was above it, so the pointer ends at the
    // same distance from the centre, a quarter turn on.
    const QPoint right(centre.x() + (centre.y() - start.y()), centre.y());
    drag(start, right);
    // The start and the centre are rounded to whole pixels, which shifts the angle a little; hence
    // the two degrees.
    QVERIFY2(std::abs(lower->rotationZ() - 90) < 2, qPrintable(QString::number(lower->rotationZ())));
    QCOMPARE(m_surface->stack().count(), 1);
}

void TestPageView::interactiveImageHandleDrag()
{
    // Inside the image but away from the handle in its middle, so that the click selects the
    // widget.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.55, 0.65));
    QCOMPARE(m_surface->selectedPaths(), QStringList{"0 4"});
    QQuickItem *handle = find("handle");
    QTRY_VERIFY(handle && handle->width() > 0);
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QQuickItem *area = find("interactiveArea");
    QVERIFY(area);
    // The target is taken within the picture's area and not the block's, because the handle's
    // position is a fraction of that area.
    const QPoint to = area->mapToScene(QPointF(area->width() * 0.25, area->height() * 0.75)).toPoint();

    // Before the item-list editor exists the drag changes nothing.
    drag(from, to);
    QCOMPARE(block(QStringLiteral("0 4"))->mapModel()->getData(0, 0).toDouble(), 0.5);

    FakeMapModelEditor mapEditor;
    m_surface->setMapModelEditor(&mapEditor);
    // The first drag left the handle in its place, so the same start point still hits it.
    drag(from, to);
    // A single entry for the whole drag: the six moves on the way are not reported one by one.
    QCOMPARE(mapEditor.moves, QStringList{"0 4:0 0.25 0.75"});
    // The widget itself did not move.
    QCOMPARE(rectOf(block(QStringLiteral("0 4"))), QRectF(0.5, 0.6, 0.4, 0.35));
    // mapEditor is a local, while the surface and the view last until cleanup(), so the QML must
    // let go of it here.
    m_surface->setMapModelEditor(nullptr);
}

void TestPageView::deleteKeyDeletesTheSelection()
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.12, 0.12));
    QTest::keyClick(m_view.get(), Qt::Key_Delete);
    // The key only asks the main window to delete. The surface records the request, and the block
    // itself stays in the model.
    QCOMPARE(m_surface->calls, QStringList{"deleteSelectedItems"});
}

void TestPageView::doubleClickOpensTheInspectorTab_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("withTitle");
    QTest::addColumn<QString>("call");

    // x = 0.12 is left of the upper block, which starts at 0.2, so the lower one gets the double
    // click.
    QTest::newRow("a widget") << 0.12 << 0.35 << false << "blockProperties";
    // 0.105 is about two pixels below the block's top edge, within the title that the test
    // switches on.
    QTest::newRow("a widget's title") << 0.12 << 0.105 << true << "blockTitle";
    QTest::newRow("the page") << 0.95 << 0.95 << false << "page";
}

void TestPageView::doubleClickOpensTheInspectorTab()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, withTitle);
    QFETCH(QString, call);
    if (withTitle) {
        CBlock *lower = block(QStringLiteral("0 0"));
        lower->setTitle(QStringLiteral("Heading"));
        lower->style()->setBlockShowTitle(true);
        block(QStringLiteral("0 1"))->setVisible(false);
    }
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(x, y));
    // Compares the first call only. value(0) gives an empty string when nothing was called, so
    // that case shows up as a plain mismatch.
    QCOMPARE(m_surface->calls.value(0), call);
}

void TestPageView::groupFieldsWriteThePosition()
{
    // With nothing selected there is no group to place, so the fields stay hidden.
    QVERIFY(!find("groupFields")->isVisible());
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(0.7, 0.2));
    QQuickItem *fields = find("groupFields");
    QTRY_VERIFY(fields->isVisible());
    QQuickItem *x = find("groupX");
    QVERIFY(x);
    // The field shows percent of the page: the group's x of 0.6 reads 60.00.
    QCOMPARE(x->property("text").toString(), QStringLiteral("60.00"));
    x->forceActiveFocus();
    x->setProperty("text", QStringLiteral("25.5"));
    // Setting the text does not finish the edit, so the signal is raised by hand. The slot then
    // gets the percent as typed, 25.5 and not 0.255.
    QMetaObject::invokeMethod(x, "editingFinished");
    QCOMPARE(m_surface->calls, QStringList{"groupX 25.5"});
}

void TestPageView::textFollowsTheEditorsZoom_data()
{
    QTest::addColumn<bool>("scaled");
    // The presentation's fit into the preview, as text takes it.
    QTest::addColumn<double>("fit");

    QTest::newRow("fonts scaled") << true << 2.0;
    QTest::newRow("fonts kept") << false << 1.0;
}

// The editor's zoom of its preview scales text with the page either way;
// the presentation's fit into the preview (a presentation half the
// preview's size) only while it scales its fonts.
void TestPageView::textFollowsTheEditorsZoom()
{
    QFETCH(bool, scaled);
    QFETCH(double, fit);

    CMagazine *magazine = CProject::instance()->magazine();
    magazine->setWidth(960);
    magazine->setHeight(540);
    magazine->setRatioFont(scaled);
    // All four text blocks get the size, so it does not matter which text column find() meets
    // first.
    for (const char *path : {"0 0", "0 1", "0 2 0", "0 3"})
        block(QString::fromLatin1(path))->style()->font(2)->setSize(24);
    QQuickItem *area = find("pageArea");
    // The presentation is resized while the view is already showing it, so the test waits for an
    // area of 16:9 before it measures.
    QTRY_VERIFY(area && std::abs(area->width() / area->height() - 1920.0 / 1080) < 0.01);
    // The preview fitted into the editor's view.
    const double zoom = area->width() / 1920;
    // If the zoom were close to 1, text that ignored it would pass as well.
    QVERIFY2(zoom < 0.9, qPrintable(QString::number(zoom)));
    QQuickItem *text = find("textColumn");
    QVERIFY(text);
    // With an area 800 wide the zoom is about 0.417, which makes 20 pixels with fonts scaled (24 *
    // 0.417 * 2) and 10 with fonts kept. The pixel size is a whole number, so a difference of 1 is
    // let through.
    const double expected = 24 * zoom * fit;
    QTRY_VERIFY2(std::abs(text->property("font").value<QFont>().pixelSize() - expected) <= 1,
                 qPrintable(QStringLiteral("%1, not %2").arg(text->property("font").value<QFont>().pixelSize()).arg(expected)));
}

QUILLON_TEST_MAIN(TestPageView)
#include "tst_pageview.moc"

void TestPageView::boxesStandAboveEveryWidget()
{
    // Neither text block draws anything of its own; the upper one gets an
    // opaque background over the lower one's bottom right corner, and the
    // page stays white.
    block(QStringLiteral("0 1"))->style()->setBlockBackgroundColor(QStringLiteral("#00ff00"));
    // The page's top left corner in the window; the offsets below are pixels of a page 800 x 450.
    const QPoint layer = at(0, 0);
    // The lower block's right edge (x = 0.4 of 800) where the upper block
    // covers it (y = 0.35 of 450), its top edge in the open, and the
    // middle of its line inside.
    const QPoint coveredEdge = layer + QPoint(319, 157);
    // x = 160 is 0.2 of the width and y = 45 is 0.1 of the height: the lower block's top edge,
    // well above the upper block, which starts at y = 90.
    const QPoint openEdge = layer + QPoint(160, 45);
    // One pixel further in than coveredEdge, where the light line runs.
    const QPoint innerLine = layer + QPoint(318, 157);
    const QPoint insideUpper = layer + QPoint(300, 157);
    // The offscreen platform's software renderer grabs nothing itself; the
    // screen's copy of the window holds what it drew.
    auto colourAt = [this](const QPoint &point) {
        // Takes a new picture at each call, so the QTRY checks below see later frames and not the
        // first one again.
        return m_view->screen()->grabWindow(m_view->winId()).toImage().pixelColor(point).name();
    };

    // Waits for the background first: once the upper block is painted, a grey pixel at coveredEdge
    // means that the box is drawn over it.
    QTRY_COMPARE(colourAt(insideUpper), QStringLiteral("#00ff00"));
    QTRY_COMPARE(colourAt(coveredEdge), QStringLiteral("#707070"));
    QCOMPARE(colourAt(openEdge), QStringLiteral("#707070"));
    // A light line inside the dark one: a box shows on a dark page too.
    QCOMPARE(colourAt(innerLine), QStringLiteral("#d0d0d0"));

    // Without boxes the upper widget covers the lower one; a group keeps
    // its faint outline.
    m_surface->setShowBoundingBoxes(false);
    // The wait is for the box to vanish from the covered edge; the pixels after it are then read
    // once.
    QTRY_COMPARE(colourAt(coveredEdge), QStringLiteral("#00ff00"));
    QCOMPARE(colourAt(openEdge), QStringLiteral("#ffffff"));
    // 480 is the group's left edge, 0.6 of 800. Only a difference from white is asked for, not a
    // certain colour.
    QVERIFY(colourAt(layer + QPoint(480, 135)) != QStringLiteral("#ffffff"));

    // The box of a widget inside a group.
    m_surface->setShowBoundingBoxes(true);
    QTRY_COMPARE(colourAt(coveredEdge), QStringLiteral("#707070"));
    // The left edge of "0 2 0" is at 0.65 of 800, which is 520, and y = 90 is halfway down that
    // side.
    QCOMPARE(colourAt(layer + QPoint(520, 90)), QStringLiteral("#707070"));
}

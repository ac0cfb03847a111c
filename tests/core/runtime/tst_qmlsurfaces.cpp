#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "host/ccachecontroller.h"
#include "host/ccontentcontroller.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "cvariables.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int signalTimeout = 20000;
const QColor pageColor(QStringLiteral("#3366cc"));
const QColor workspaceColor(QStringLiteral("#505050"));

// The project the surfaces draw: a page with a text widget, a widget drawn
// as a labelled frame, a gallery with a picture, a group holding a text
// widget and a hidden widget; then pages without content.
void makeProject(int extraPages)
{
    CProject::instance()->reset();
    CMagazine *magazine = CProject::instance()->magazine();
    // Without navigation bars the page area is the whole page.
    magazine->styleBar()->setShowBars(false);
    auto *page = new CPage(magazine);
    page->style()->setPageBackgroundColorStr(pageColor.name());

    auto *text = new CBlock(page, CBlock::Text);
    text->setGeometry(0.05, 0.1, 0.4, 0.2);
    qobject_cast<CArticleDelegate *>(text->delegate())->setPlainText(QStringLiteral("Hello, audience"));

    auto *web = new CBlock(page, CBlock::Web);
    web->setGeometry(0.55, 0.55, 0.3, 0.3);
    web->setTitle(QStringLiteral("Our site"));
    web->setRotationZ(10);

    QImage green(10, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    QDir().mkpath(CAppPaths::cachePath() + QStringLiteral("media"));
    green.save(CAppPaths::cachePath() + QStringLiteral("media/green.png"));
    auto *gallery = new CBlock(page, CBlock::Gallery);
    gallery->setGeometry(0.1, 0.6, 0.3, 0.3);
    gallery->mapModel()->addData(0.5, 0.5, QString(), QStringLiteral("media/green.png"));

    auto *group = new CBlockGroup(page);
    group->setGeometry(0.6, 0.05, 0.3, 0.3);
    auto *inGroup = new CBlock(group, CBlock::Text);
    inGroup->setGeometry(0.62, 0.07, 0.2, 0.1);
    qobject_cast<CArticleDelegate *>(inGroup->delegate())->setRichText(QStringLiteral("<b>Rich</b> text"));

    auto *hidden = new CBlock(page, CBlock::Chart);
    hidden->setVisible(false);

    for (int i = 0; i < extraPages; ++i)
        new CPage(magazine);
}

// The frames of the drawn page items, found through the visual tree.
void collectPageItems(QQuickItem *item, QList<QQuickItem *> *result)
{
    if (item->objectName() == QLatin1String("pageItem"))
        *result << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectPageItems(child, result);
}

QList<QQuickItem *> pageItems(QQuickItem *root)
{
    QList<QQuickItem *> result;
    collectPageItems(root, &result);
    return result;
}

// The window's content once it has been drawn. On the offscreen platform
// the software renderer's own grab comes back empty (its backing store has
// no image to give), so the screen's copy of the window is taken then.
QImage grab(QQuickView *view)
{
    QImage image;
    (void)QTest::qWaitFor(
        [&] {
            image = view->grabWindow();
            if (image.isNull())
                image = view->screen()->grabWindow(view->winId()).toImage();
            return !image.isNull();
        },
        signalTimeout);
    return image;
}

// Whether the item and all its ancestors are visible.
bool isShown(QQuickItem *item)
{
    return item->isVisible();
}

} // namespace

class TestQmlSurfaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editorDrawsTheCurrentPage();
    void editorFollowsChanges();
    void viewerOpensPackageAndTurnsPages();
    void viewerSurvivesAMissingPackage();

private:
    std::unique_ptr<QQuickView> makeView(const QString &source);

    QTemporaryDir m_cache;
    QTemporaryDir m_packages;
    QList<QQmlError> m_warnings;
};

void TestQmlSurfaces::initTestCase()
{
    QVERIFY(m_cache.isValid());
    CAppPaths::setCachePathOverride(m_cache.path());
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
    connect(CContentController::instance()->engine(), &QQmlEngine::warnings, this,
            [this](const QList<QQmlError> &warnings) { m_warnings << warnings; });
}

void TestQmlSurfaces::init()
{
    m_warnings.clear();
}

void TestQmlSurfaces::cleanup()
{
    for (const QQmlError &error : qAsConst(m_warnings))
        qWarning("%s", qPrintable(error.toString()));
}

std::unique_ptr<QQuickView> TestQmlSurfaces::makeView(const QString &source)
{
    auto view = std::make_unique<QQuickView>(CContentController::instance()->engine(), nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(800, 600);
    view->setSource(QUrl(source));
    CContentController::instance()->setView(view.get());
    return view;
}

void TestQmlSurfaces::editorDrawsTheCurrentPage()
{
    makeProject(0);
    std::unique_ptr<QQuickView> view = makeView(QStringLiteral("qrc:/qml/editor.qml"));
    QCOMPARE(view->status(), QQuickView::Ready);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(m_warnings.isEmpty());

    const QList<QQuickItem *> items = pageItems(view->rootObject());
    QCOMPARE(items.size(), 6);
    int hidden = 0;
    for (QQuickItem *item : items)
        hidden += isShown(item) ? 0 : 1;
    QCOMPARE(hidden, 1);

    // 1920 x 1080 fitted into 800 x 600: 800 x 450, 75 pixels from the top.
    const QImage image = grab(view.get());
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(QColor(image.pixel(5, 5)), workspaceColor);
    QCOMPARE(QColor(image.pixel(400, 80)), pageColor);
    QCOMPARE(QColor(image.pixel(400, 520)), pageColor);
    // The gallery's picture, centred in its frame; pictures load in the
    // background.
    QTRY_COMPARE(QColor(grab(view.get()).pixel(200, 75 + qRound(0.75 * 450))), QColor(Qt::green));
    // Something is written inside the text widget.
    bool written = false;
    for (int y = 75 + 45; y < 75 + 135 && !written; ++y) {
        for (int x = 40; x < 360 && !written; ++x)
            written = QColor(image.pixel(x, y)) != pageColor;
    }
    QVERIFY(written);
    QVERIFY(m_warnings.isEmpty());
}

void TestQmlSurfaces::editorFollowsChanges()
{
    makeProject(1);
    std::unique_ptr<QQuickView> view = makeView(QStringLiteral("qrc:/qml/editor.qml"));
    QCOMPARE(view->status(), QQuickView::Ready);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    CPage *page = CContentController::instance()->m_currentPage;
    QVERIFY(page);
    QCOMPARE(pageItems(view->rootObject()).size(), 6);

    // A widget added and one deleted.
    auto *added = new CBlock(page, CBlock::Audio);
    added->setGeometry(0, 0, 0.1, 0.1);
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 7);
    delete page->blockAt(0);
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 6);

    // Geometry changes move the frame.
    QQuickItem *frame = nullptr;
    for (QQuickItem *item : pageItems(view->rootObject())) {
        if (item->property("base").value<QObject *>() == added)
            frame = item;
    }
    QVERIFY(frame);
    added->setGeometry(0.5, 0.5, 0.25, 0.1);
    QTRY_COMPARE(frame->x(), 400.0);
    QCOMPARE(frame->width(), 200.0);

    // Another page, then the shown page deleted: nothing stale is drawn.
    QVERIFY(CContentController::instance()->setCurrentPageNumber(1, false));
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 0);
    QVERIFY(CContentController::instance()->setCurrentPageNumber(0, false));
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 6);
    delete CContentController::instance()->m_currentPage;
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 0);
    QVERIFY(CContentController::instance()->m_currentPage);
    // A frame drawn after the deletion would show what is stale.
    QSignalSpy drawn(view.get(), &QQuickWindow::frameSwapped);
    view->update();
    QTRY_VERIFY(!drawn.isEmpty());
    QVERIFY(m_warnings.isEmpty());
}

void TestQmlSurfaces::viewerOpensPackageAndTurnsPages()
{
    CContentController *c = CContentController::instance();
    makeProject(2);
    QVERIFY(CProject::instance()->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()));
    const QString package = m_packages.filePath(QStringLiteral("show") + CVariables::cacheFileExtension());
    QSignalSpy exported(c->cacheController(), &CCacheController::exportFinished);
    c->cacheController()->saveCacheFile(package);
    QVERIFY(exported.wait(signalTimeout));
    QTRY_COMPARE(int(c->cacheController()->currentOperation()), int(CCacheController::Idle));
    CProject::instance()->reset();
    QCOMPARE(c->pageCount(), 0);

    std::unique_ptr<QQuickView> view = makeView(QStringLiteral("qrc:/qml/viewer.qml"));
    QCOMPARE(view->status(), QQuickView::Ready);
    view->show();
    view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));

    QSignalSpy opened(c, &CContentController::packageOpened);
    QVERIFY(view->rootObject()->setProperty("packageFile", package));
    QVERIFY(opened.wait(signalTimeout));
    QCOMPARE(c->pageCount(), 3);
    QCOMPARE(c->currentIndex(), 0);
    QTRY_COMPARE(pageItems(view->rootObject()).size(), 6);

    QTest::keyClick(view.get(), Qt::Key_Right);
    QCOMPARE(c->currentIndex(), 1);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QCOMPARE(c->currentIndex(), 0);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QCOMPARE(c->currentIndex(), 0);

    // The swipe areas at the page edges: a tap on the right one turns
    // forward, a swipe in from the left one back; the middle turns nothing.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(c->currentIndex(), 0);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(795, 300));
    QCOMPARE(c->currentIndex(), 1);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
    QTest::mouseMove(view.get(), QPoint(30, 300));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(35, 300));
    QCOMPARE(c->currentIndex(), 0);

    QVERIFY(c->setCurrentPageNumber(0, false));
    // Once the last turn's animation has ended, the first page fills the view.
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT((image = grab(view.get()), QColor(image.pixel(400, 80)) == pageColor
                                                            && QColor(image.pixel(5, 5)) == QColor(Qt::black)),
                             signalTimeout);
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(QColor(image.pixel(400, 80)), pageColor);
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::black));
    QVERIFY(m_warnings.isEmpty());
}

void TestQmlSurfaces::viewerSurvivesAMissingPackage()
{
    makeProject(0);
    std::unique_ptr<QQuickView> view = makeView(QStringLiteral("qrc:/qml/viewer.qml"));
    QCOMPARE(view->status(), QQuickView::Ready);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no such package")));
    QVERIFY(view->rootObject()->setProperty("packageFile", m_packages.filePath(QStringLiteral("none.qlp"))));
    QCOMPARE(CContentController::instance()->pageCount(), 1);
    QVERIFY(m_warnings.isEmpty());
}

QUILLON_TEST_MAIN(TestQmlSurfaces)
#include "tst_qmlsurfaces.moc"

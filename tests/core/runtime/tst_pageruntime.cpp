/*
 * Runs the runtime core through Qt Test: model objects are changed in C++ or from QML expressions,
 * and the maps, models, addresses and rectangles that come out are compared with worked values.
 * One controller, started once in a temporary working folder, serves the whole run, while init()
 * resets the project and makes a new first page before a test. Page tests build blocks and groups
 * under that page and read them back through the controller's runtime or through CPageGeometry.
 * The table tests write small SQLite files into the working folder and wait for the table object
 * to report that its rows were read. Tests with a _data partner are run row by row, and several of
 * them build their rows from the folder path, so they rely on the path set at the start.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "runtime/caudiolevels.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "runtime/cengineguard.h"
#include "runtime/citemsmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "runtime/cpagegeometry.h"
#include "io/cproject.h"
#include "runtime/cruntime.h"
#include "cruntimeurls.h"
#include "runtime/cruntimevalues.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "runtime/ctabledata.h"
#include "runtime/cvideoframes.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// A value of a map as QML reads it: each key is a property of the map.
QVariant valueOf(QObject *map, const char *key)
{
    // A key that the map does not have gives an invalid QVariant, so a misspelt key shows up as a
    // failed comparison and not as a build error.
    return map->property(key);
}

// Tells whether a file's bytes have changed between two moments. A file that cannot be opened
// gives an empty array, which no MD5 result equals, so take the first hash after the file is known
// to exist.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5) : QByteArray();
}

// Writes the fixture of the table tests: three rows in "data" and one in "settings". The
// statements are chained with &&, so the first failure stops the rest and gives false. CREATE
// TABLE fails when the table is already there, which is why the callers use different file names.
bool makeTable(const QString &path)
{
    // Kept outside the inner block, because the connection and the query have to be gone before
    // removeDatabase() while the result must outlive them.
    bool ok = false;
    {
        // A named connection leaves Qt's default connection alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE data (id INTEGER, name TEXT, city TEXT)"))
                && q.exec(QStringLiteral("INSERT INTO data VALUES (7, 'Ann', 'Oslo')"))
                && q.exec(QStringLiteral("INSERT INTO data VALUES (8, 'Bob', 'Rome')"))
                && q.exec(QStringLiteral("INSERT INTO data VALUES (9, 'Cid', 'Kyiv')"))
                && q.exec(QStringLiteral("CREATE TABLE settings (id INTEGER, field TEXT, x TEXT)"))
                && q.exec(QStringLiteral("INSERT INTO settings VALUES (1, 'name', '0')"));
            db.close();
        }
    }
    // Qt warns that the connection is still in use if a QSqlDatabase or QSqlQuery on it is alive
    // here. Removing it frees the name for the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    return ok;
}

} // namespace

// The runtime core under the page view: run-time values, item lists, the
// address and name rules, where things stand on the page, table rows, the
// load guard and the equaliser's spectrum.
class TestPageRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and before the _data functions, so those can
    // already use the working folder.
    void initTestCase();
    // Called before every test, and for a data-driven test before each of its rows.
    void init();

    void valuesFollowTheirObject();
    void styleValuesInheritUpTheTree();
    void fontsAreTheNearestCustomOne();
    void unsoundValuesAreMadeSound_data();
    void unsoundValuesAreMadeSound();
    void writesFromQmlStayRunTimeState();
    void bindingsFollowEveryChangeOfAKey();
    void valuesOfOtherPagesAreReleased();
    void garbageGoesOnceTheNextPageIsMade();
    void itemsModelFollowsTheContainer();
    void aLoadedProjectBringsItsFonts();

    void webAddresses_data();
    void webAddresses();
    void navigation_data();
    void navigation();
    void mapEmbedCodes_data();
    void mapEmbedCodes();
    void onlineVideos_data();
    void onlineVideos();
    void richTextShowsOnlyWorkingFolderPictures();
    void singleStatements_data();
    void singleStatements();

    void maximizedRectAndPageArea();
    void fitOnScreens_data();
    void fitOnScreens();
    void itemAtStacksAndTurns();
    void groupsHandOnTheClickWhenSelected();
    void snapshotIsAProperty();

    void tableReadsRowsReadOnly();
    void tableNeverCreatesOrEscapes();
    void tableBoundCellsAndEvents();
    void tableReadsAgainWhenTheFileChanges();

    void guardAllowsOnlyItsPlaces_data();
    void guardAllowsOnlyItsPlaces();
    void spectrumFindsTheTone();
    void videoPlacement();

private:
    // The working folder of the run. It is deleted with its contents when the test object is
    // destroyed, so files written by one test remain there for the later ones.
    QTemporaryDir m_cache;
    // The page at number 0, replaced by init(). A pointer kept from an earlier test must not be
    // used, and this class does not delete the page itself.
    CPage *m_page = nullptr;
};

// Sets the working folder before the controller is prepared and started, so that both already see
// the temporary path. The red.png saved at the end is the existing picture that the address,
// navigation, rich text and guard tests refer to.
void TestPageRuntime::initTestCase()
{
    QVERIFY(m_cache.isValid());
    CAppPaths::setCachePathOverride(m_cache.path());
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(CAppPaths::cachePath() + QStringLiteral("red.png")));
}

// The order matters: the magazine is fetched after the reset, and the page has to exist before
// number 0 can be made current. A page that a test adds to the magazine afterwards gets number 1.
void TestPageRuntime::init()
{
    CProject::instance()->reset();
    m_page = new CPage(CProject::instance()->magazine());
    CContentController::instance()->setCurrentPageNumber(0, false);
}

// Checks that a block's maps follow later changes of the model without being fetched again: base,
// content and label font for blocks, and the bar map for the magazine.
void TestPageRuntime::valuesFollowTheirObject()
{
    CRuntime *runtime = CContentController::instance()->runtime();
    auto *first = new CBlock(m_page, CBlock::Text);
    auto *second = new CBlock(m_page, CBlock::Gallery);
    CRuntimeValues *values = runtime->valuesOf(first);
    // Asking twice must give the same object; bindings made on the first one would otherwise stop
    // following the block.
    QCOMPARE(runtime->valuesOf(first), values);
    QObject *base = values->baseMap();
    QCOMPARE(valueOf(base, "title"), QVariant(QString()));
    first->setTitle(QStringLiteral("Hello"));
    QCOMPARE(valueOf(base, "title"), QVariant(QStringLiteral("Hello")));
    first->setGeometry(0.1, 0.2, 0.3, 0.4);
    QCOMPARE(valueOf(base, "y").toDouble(), 0.2);
    QCOMPARE(valueOf(base, "visible"), QVariant(true));
    // The delegate's class depends on the kind of block: a Text block has a CArticleDelegate, a
    // Gallery block a CGalleryDelegate. With another kind the cast gives null and the call
    // crashes.
    qobject_cast<CArticleDelegate *>(first->delegate())->setPlainText(QStringLiteral("words"));
    QCOMPARE(valueOf(values->contentMap(), "plainText"), QVariant(QStringLiteral("words")));
    // Another block's values stay their own.
    QCOMPARE(valueOf(runtime->valuesOf(second)->baseMap(), "title"), QVariant(QString()));
    qobject_cast<CGalleryLabelFont *>(qobject_cast<CGalleryDelegate *>(second->delegate())->labelFont())->setSize(30);
    QCOMPARE(valueOf(runtime->valuesOf(second)->labelFont(), "size"), QVariant(30));
    // The magazine's bar style.
    CProject::instance()->magazine()->styleBar()->setSize(12);
    QCOMPARE(valueOf(static_cast<CRuntimeValues *>(runtime->magazineValues())->barMap(), "size").toDouble(), 12.0);
}

// Walks one style value up the chain from block to group, page and magazine. The map is fetched
// once at the start, so the later comparisons also show that a change in an ancestor reaches the
// block's map.
void TestPageRuntime::styleValuesInheritUpTheTree()
{
    auto *group = new CBlockGroup(m_page);
    auto *block = new CBlock(group, CBlock::Text);
    QObject *style = CContentController::instance()->runtime()->valuesOf(block)->styleMap();
    // Index 2 is the property that the map shows as blockBackgroundColor; the two names have to
    // stay in step for this test.
    block->style()->setProperty(2, QStringLiteral("#ff0000"));
    QCOMPARE(valueOf(style, "blockBackgroundColor"), QVariant(QStringLiteral("#ff0000")));
    // With block and group both set to inherit, the search passes them and stops at the page,
    // which gives #00ff00.
    block->style()->setProperty(2, QString::fromLatin1(CStyle::inheritedValue));
    group->style()->setProperty(2, QString::fromLatin1(CStyle::inheritedValue));
    m_page->style()->setProperty(2, QStringLiteral("#00ff00"));
    QCOMPARE(valueOf(style, "blockBackgroundColor"), QVariant(QStringLiteral("#00ff00")));
    // The page still has its own colour at this moment, so the magazine's blue shows once the next
    // line makes the page inherit too.
    CProject::instance()->magazine()->style()->setProperty(2, QStringLiteral("#0000ff"));
    m_page->style()->setProperty(2, QString::fromLatin1(CStyle::inheritedValue));
    QCOMPARE(valueOf(style, "blockBackgroundColor"), QVariant(QStringLiteral("#0000ff")));
    // The group is nearer than the magazine, so its colour wins over the blue although the
    // magazine's is still set.
    group->style()->setProperty(2, QStringLiteral("#123456"));
    QCOMPARE(valueOf(style, "blockBackgroundColor"), QVariant(QStringLiteral("#123456")));
}

// Fonts are taken whole from the nearest owner that has settings; they are not merged field by
// field. The page's size 30 and family reach the block until the block sets one field of its own.
void TestPageRuntime::fontsAreTheNearestCustomOne()
{
    auto *block = new CBlock(m_page, CBlock::Text);
    QObject *body = CContentController::instance()->runtime()->valuesOf(block)->bodyFont();
    // With nothing set on any level the body font has size 16, the value that comes back below
    // when the block's own font takes over.
    QCOMPARE(valueOf(body, "size"), QVariant(16));
    m_page->style()->font(2)->setSize(30);
    QCOMPARE(valueOf(body, "size"), QVariant(30));
    m_page->style()->font(2)->setFamily(QStringLiteral("DejaVu Serif"));
    QCOMPARE(valueOf(body, "family"), QVariant(QStringLiteral("DejaVu Serif")));
    // The block's own font, once it has settings, wins as a whole.
    block->style()->font(2)->setBold(true);
    QCOMPARE(valueOf(body, "bold"), QVariant(true));
    // Setting bold alone drops the page's size 30 and its family: the block's font now supplies
    // all the fields, and its unset ones show the defaults.
    QCOMPARE(valueOf(body, "size"), QVariant(16));
    QCOMPARE(valueOf(body, "family"), QVariant(QString()));
    // Copying from null takes the block's settings away, so the page's font counts again and the
    // size goes back from 16 to 30.
    block->style()->font(2)->copy(nullptr);
    QCOMPARE(valueOf(body, "size"), QVariant(30));
}

// Each row names a target ("style", "content" or "font"), a property, the text written into the
// model, and the value the runtime map should show for it.
void TestPageRuntime::unsoundValuesAreMadeSound_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("opacity above 1") << "style" << "blockOpacity" << "7" << QVariant(1.0);
    QTest::newRow("opacity below 0") << "style" << "blockOpacity" << "-2" << QVariant(0.0);
    QTest::newRow("fill mode past the last") << "style" << "blockBackgroundFillMode" << "42" << QVariant(6);
    QTest::newRow("a colour that is none") << "style" << "blockBackgroundColor" << "nonsense" << QVariant(QStringLiteral("#00000000"));
    QTest::newRow("no columns") << "content" << "columns" << "-4" << QVariant(1);
    // The width is a per cent of the screen, so 2000 means twenty screens; it is held at 800,
    // which is eight.
    QTest::newRow("a page twenty screens wide") << "style" << "pageWidth" << "2000" << QVariant(800.0);
    QTest::newRow("a font of no size") << "font" << "size" << "0" << QVariant(1);
    // The control row: a value within its range has to pass unchanged.
    QTest::newRow("a value in range") << "style" << "blockBorderWidth" << "2.5" << QVariant(2.5);
}

// Writes the text into the model object and reads the same name from the matching runtime map. The
// two selections below must name the same pair, or the test would compare unrelated objects.
void TestPageRuntime::unsoundValuesAreMadeSound()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    auto *block = new CBlock(m_page, CBlock::Text);
    CRuntimeValues *values = CContentController::instance()->runtime()->valuesOf(block);
    // Any name other than "style" or "font" falls through to the delegate here and to the content
    // map below, so a new kind of target needs a branch in both.
    CGeneratedClass *target = object == QLatin1String("style") ? static_cast<CGeneratedClass *>(block->style())
        : object == QLatin1String("font")                      ? static_cast<CGeneratedClass *>(block->style()->font(2))
                                                               : block->delegate();
    CRuntimeMap *map = object == QLatin1String("style") ? values->styleMap()
        : object == QLatin1String("font")                   ? values->bodyFont()
                                                            : values->contentMap();
    // The model has to accept the unsound text as well; what is tested is the value the map shows
    // afterwards.
    QVERIFY(target->setProperty(target->propertyIndex(name), text));
    QCOMPARE(map->value(name), expected);
}

// QML may write into the runtime maps, but such a write must not reach the document. The
// expression sets an address and a position; the map keeps them while the block still has its old
// values.
void TestPageRuntime::writesFromQmlStayRunTimeState()
{
    auto *web = new CBlock(m_page, CBlock::Web);
    CRuntimeValues *values = CContentController::instance()->runtime()->valuesOf(web);
    QQmlEngine *engine = CContentController::instance()->engine();
    QQmlContext context(engine->rootContext());
    context.setContextProperty(QStringLiteral("rt"), values);
    // Both writes sit in one expression, so the error check after it covers the content map and
    // the base map together.
    QQmlExpression write(&context, nullptr, QStringLiteral("rt.content.currentUrl = 'https://example.com/'; rt.base.x = 0.9"));
    write.evaluate();
    QVERIFY(!write.hasError());
    QCOMPARE(values->contentMap()->value(QStringLiteral("currentUrl")), QVariant(QStringLiteral("https://example.com/")));
    QCOMPARE(qobject_cast<CWebDelegate *>(web->delegate())->currentUrl(), QString());
    QCOMPARE(web->x(), 0.0);
    // The model's own changes still come through.
    web->setX(0.5);
    // The model's new 0.5 replaces the 0.9 that QML wrote: a change in the model overrides
    // run-time state for that key.
    QCOMPARE(values->baseMap()->value(QStringLiteral("x")).toDouble(), 0.5);
}

// One expression reads the same key from two blocks, then the key is changed in three ways: by the
// model's setter, by insert() on the map, and by a QML assignment. The signal count must rise by
// one each time, and the other block's number must stay as it was.
void TestPageRuntime::bindingsFollowEveryChangeOfAKey()
{
    // Maps of one table share their keys but never their values; a binding
    // over a key follows the object, C++ and QML writing into the map.
    auto *first = new CBlock(m_page, CBlock::Text);
    auto *second = new CBlock(m_page, CBlock::Text);
    CRuntime *runtime = CContentController::instance()->runtime();
    QQmlEngine *engine = CContentController::instance()->engine();
    QQmlContext context(engine->rootContext());
    context.setContextProperty(QStringLiteral("first"), runtime->valuesOf(first));
    context.setContextProperty(QStringLiteral("second"), runtime->valuesOf(second));
    QQmlExpression read(&context, nullptr, QStringLiteral("first.style.blockOpacity + ',' + second.style.blockOpacity"
                                                          " + ',' + typeof first.style.noSuchKey"));
    // The expression reports changes only after it has been evaluated once, since that is when it
    // learns which properties it reads. The evaluate() below is therefore needed before the first
    // change.
    read.setNotifyOnValueChanged(true);
    QSignalSpy changed(&read, &QQmlExpression::valueChanged);
    QCOMPARE(read.evaluate().toString(), QStringLiteral("1,1,undefined"));
    // This goes through the model: the style setter changes the map, and the map notifies the
    // expression.
    first->style()->setBlockOpacity(0.5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(read.evaluate().toString(), QStringLiteral("0.5,1,undefined"));
    // This goes straight into the second block's map. The first block keeps 0.5, which shows that
    // a shared key does not mean a shared value.
    QVERIFY(runtime->valuesOf(second)->styleMap()->insert(QStringLiteral("blockOpacity"), 0.25));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(read.evaluate().toString(), QStringLiteral("0.5,0.25,undefined"));
    QQmlExpression write(&context, nullptr, QStringLiteral("first.style.blockOpacity = 0.75"));
    write.evaluate();
    QVERIFY(!write.hasError());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(read.evaluate().toString(), QStringLiteral("0.75,0.25,undefined"));
    // The same value again tells nobody; a key the table lacks is refused.
    changed.clear();
    QVERIFY(runtime->valuesOf(first)->styleMap()->insert(QStringLiteral("blockOpacity"), 0.75));
    QVERIFY(!runtime->valuesOf(first)->styleMap()->insert(QStringLiteral("noSuchKey"), 1));
    QCOMPARE(changed.count(), 0);
}

// Values and item models belong to the page on show. After the move to page 1, those of page 0
// must go, while the magazine's stay because they serve whichever page is shown. The QPointers
// turn null when their objects are deleted.
void TestPageRuntime::valuesOfOtherPagesAreReleased()
{
    CRuntime *runtime = CContentController::instance()->runtime();
    auto *block = new CBlock(m_page, CBlock::Text);
    QPointer<CRuntimeValues> values = runtime->valuesOf(block);
    QPointer<QObject> items = runtime->itemsModel(m_page);
    QPointer<CRuntimeValues> magazine = static_cast<CRuntimeValues *>(runtime->magazineValues());
    auto *other = new CPage(CProject::instance()->magazine());
    QVERIFY(CContentController::instance()->setCurrentPageNumber(1, false));
    // The release may come after the call has returned, so this runs the event loop until it
    // happens. The items model is then checked without a wait, so it must be gone by the same
    // time.
    QTRY_VERIFY(!values);
    QVERIFY(!items);
    QVERIFY(magazine);
    QVERIFY(runtime->valuesOf(other));
    // A deleted object's values go with it.
    QPointer<CRuntimeValues> gone = runtime->valuesOf(new CBlock(other, CBlock::Audio));
    // The audio block has no variable of its own; it is found as the last child because it was the
    // last object made under this page.
    delete other->children().constLast();
    QTRY_VERIFY(!gone);
}

// Checks that an object left to the JavaScript engine is collected after a page change, once the
// next page's objects have been made. The test makes no call to the collector itself; it changes
// the page, lets an incubation finish and waits.
void TestPageRuntime::garbageGoesOnceTheNextPageIsMade()
{
    QQmlEngine *engine = CContentController::instance()->engine();
    // An object only JavaScript held, dropped.
    QPointer<QObject> garbage = new QObject;
    // Without this ownership the collector would leave the object alone, and the QPointer would
    // never turn null.
    QQmlEngine::setObjectOwnership(garbage, QQmlEngine::JavaScriptOwnership);
    // Creates the script-side wrapper and drops the result, so no script value refers to the
    // object and it can be collected.
    engine->newQObject(garbage);
    CContentController::instance()->runtime()->setShownPage(new CPage(CProject::instance()->magazine()));
    // The next page's objects, made between frames.
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.15\nItem { Item {} Item {} }", QUrl());
    // Asynchronous creation proceeds in pieces from the event loop, so the wait below is what lets
    // it finish.
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    QTRY_VERIFY(incubator.isReady());
    // The caller owns the object an incubator has made; the unique_ptr deletes it at the end of
    // the test.
    std::unique_ptr<QObject> made(incubator.object());
    QTRY_VERIFY(garbage.isNull());
}

// The model lists the blocks and groups of a page and follows them as they are made and deleted.
// Creating an item with the page as its parent is enough to add a row.
void TestPageRuntime::itemsModelFollowsTheContainer()
{
    auto *first = new CBlock(m_page, CBlock::Text);
    CItemsModel model(m_page);
    // Watches the model through the whole test and reports broken signals or indexes as test
    // failures, besides the comparisons below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    new CPage(m_page); // a child page is no item
    QCOMPARE(model.rowCount(), 1);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    auto *group = new CBlockGroup(m_page);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    // A group has no block type, so its kind is -1.
    QCOMPARE(model.data(model.index(1), CItemsModel::KindRole), QVariant(-1));
    QCOMPARE(model.data(model.index(0), CItemsModel::ItemRole).value<QObject *>(), static_cast<QObject *>(first));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    delete first;
    QCOMPARE(removed.count(), 1);
    // The second argument of rowsRemoved is the first removed row: the deleted block stood at row
    // 0, and the group moves up into its place.
    QCOMPARE(removed.at(0).at(1), QVariant(0));
    QCOMPARE(model.data(model.index(0), CItemsModel::ItemRole).value<QObject *>(), static_cast<QObject *>(group));
}

// Fonts in the "fonts" folder of the working folder are loaded when the project is reset. One file
// gives a count of 1; after it is deleted, the next reset gives 0, so old fonts do not pile up.
void TestPageRuntime::aLoadedProjectBringsItsFonts()
{
    const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!QFile::exists(font))
        QSKIP("the DejaVu fonts are not installed");
    QVERIFY(QDir().mkpath(CAppPaths::cachePath() + QStringLiteral("fonts")));
    QVERIFY(QFile::copy(font, CAppPaths::cachePath() + QStringLiteral("fonts/heading.ttf")));
    // Starts the count from nothing, so the 1 below comes from the file just copied.
    CContentController::instance()->unloadCustomFonts();
    CProject::instance()->reset();
    QCOMPARE(CContentController::instance()->customFontsCount(), 1);
    // Removing the file also keeps the font out of the resets that init() does for later tests.
    QFile::remove(CAppPaths::cachePath() + QStringLiteral("fonts/heading.ttf"));
    CProject::instance()->reset();
    QCOMPARE(CContentController::instance()->customFontsCount(), 0);
}

void TestPageRuntime::webAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");

    QTest::newRow("https") << "https://example.com/a?b=c" << "https://example.com/a?b=c";
    // The scheme is matched whatever its case and comes back in small letters.
    QTest::newRow("http, in capitals") << "HTTP://example.com" << "http://example.com";
    QTest::newRow("a bare host") << "example.com/page" << "https://example.com/page";
    // Dots are legal in a URL scheme, so a plain parser may read "example.com" as the scheme and
    // 8080 as the path. The row expects a host with a port.
    QTest::newRow("a host and port") << "example.com:8080" << "https://example.com:8080";
    QTest::newRow("a working-folder file") << "red.png" << QUrl::fromLocalFile(CAppPaths::cachePath() + "red.png").toString();
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("a local file elsewhere") << "file:///etc/hostname" << "";
    QTest::newRow("an absolute path") << "/etc/hostname" << "";
    QTest::newRow("climbing out") << "../../etc/hostname" << "";
    QTest::newRow("data") << "data:text/html,x" << "";
    QTest::newRow("blanks") << "example .com" << "";
    QTest::newRow("nothing") << "  " << "";
    QTest::newRow("no host") << "https://" << "";
}

// Compares the text of the URLs. An empty QUrl turns into an empty string, so accepted and refused
// texts can share one comparison.
void TestPageRuntime::webAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QCOMPARE(CRuntimeUrls::webUrl(text).toString(), url);
}

// Here the input is a finished URL, as a browser view would hand it over, and not text that still
// has to be completed as in webUrl().
void TestPageRuntime::navigation_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << QUrl("https://example.com/") << true;
    QTest::newRow("blank page") << QUrl("about:blank") << true;
    QTest::newRow("working-folder file") << QUrl::fromLocalFile(CAppPaths::cachePath() + "red.png") << true;
    QTest::newRow("file elsewhere") << QUrl("file:///etc/hostname") << false;
    // The path begins with the working folder's own path and leaves it through "..", so comparing
    // the beginnings of the two paths would not be enough to refuse it.
    QTest::newRow("climbing out of the folder")
        << QUrl::fromLocalFile(CAppPaths::cachePath() + "../outside.html") << false;
    QTest::newRow("script") << QUrl("javascript:alert(1)") << false;
    QTest::newRow("ftp") << QUrl("ftp://example.com/") << false;
    QTest::newRow("browser pages") << QUrl("chrome://settings") << false;
}

void TestPageRuntime::navigation()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    QCOMPARE(CRuntimeUrls::isAllowedNavigation(url), allowed);
}

void TestPageRuntime::mapEmbedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("url");

    // The address stands in HTML, so "&amp;" in the attribute has to become "&" in the result.
    QTest::newRow("an iframe")
        << "<iframe width=\"600\" src=\"https://maps.example.com/embed?pb=1&amp;x=2\" style=\"border:0\"></iframe>"
        << "https://maps.example.com/embed?pb=1&x=2";
    QTest::newRow("single quotes") << "<IFRAME src='https://maps.example.com/e'></IFRAME>" << "https://maps.example.com/e";
    // An address that begins with "//" takes https as its scheme.
    QTest::newRow("no scheme") << "<iframe src=\"//maps.example.com/e\"></iframe>" << "https://maps.example.com/e";
    QTest::newRow("the address alone") << "https://maps.example.com/e" << "https://maps.example.com/e";
    QTest::newRow("a script around it")
        << "<script>steal()</script><iframe src=\"https://maps.example.com/e\"></iframe>" << "https://maps.example.com/e";
    QTest::newRow("a local file") << "<iframe src=\"file:///etc/hostname\"></iframe>" << "";
    QTest::newRow("a script address") << "<iframe src=\"javascript:alert(1)\"></iframe>" << "";
    QTest::newRow("markup without an iframe") << "<div>map</div>" << "";
}

// What comes back is just the iframe's address, so the markup around it, such as the script
// element in one row, has no way into the result.
void TestPageRuntime::mapEmbedCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, url);
    QCOMPARE(CRuntimeUrls::mapEmbedSource(code).toString(), url);
}

void TestPageRuntime::onlineVideos_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("url");

    const QString embed = QStringLiteral("https://www.youtube.com/embed/");
    QTest::newRow("an id") << "dQw4w9WgXcQ" << false << false << embed + "dQw4w9WgXcQ?autoplay=0&loop=0&vq=hd720";
    // The id is cut out of the query and the "t" parameter is dropped. The player loops a single
    // video only when a playlist names it, so the looping address repeats the id there.
    QTest::newRow("a watch address, looping") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=5" << true << true
                                              << embed + "dQw4w9WgXcQ?playlist=dQw4w9WgXcQ&autoplay=1&loop=1&vq=hd720";
    QTest::newRow("a short address") << "youtu.be/dQw4w9WgXcQ" << false << false << embed + "dQw4w9WgXcQ?autoplay=0&loop=0&vq=hd720";
    // Eleven letters and digits read as a video id; a channel name is any other.
    QTest::newRow("a channel") << "Channel" << false << false
                               << "https://www.youtube.com/embed?listType=user_uploads&list=Channel&autoplay=0&loop=0&vq=hd720";
    QTest::newRow("markup") << "\"><script>" << false << false << "";
    QTest::newRow("another host") << "https://video.example.com/watch?v=dQw4w9WgXcQ" << false << false << "";
}

// The last argument is true for all rows, and the accepted ones expect "vq=hd720" at the end.
void TestPageRuntime::onlineVideos()
{
    QFETCH(QString, text);
    QFETCH(bool, autoplay);
    QFETCH(bool, loop);
    QFETCH(QString, url);
    QCOMPARE(CRuntimeUrls::onlineVideoUrl(text, autoplay, loop, true).toString(), url);
}

// An img tag whose source lies in the working folder keeps its other attributes and gets a full
// file address. The others, including the one without a source, vanish whole, so the letters
// between them close up to "BCDE". The link is text to this function and stays as it was.
void TestPageRuntime::richTextShowsOnlyWorkingFolderPictures()
{
    const QString html = QStringLiteral("<p>A<img src=\"red.png\" width=\"4\">B<img src='/etc/x.png'>C"
                                        "<img src=\"../../x.png\"/>D<img alt=\"none\">E<a href=\"file:///etc\">link</a></p>");
    const QString safe = CRuntimeUrls::safeRichText(html);
    // The expected address is fully encoded, as it has to be inside an attribute; a folder name
    // with blanks would otherwise give a different string.
    const QString red = QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("red.png")).toString(QUrl::FullyEncoded);
    QCOMPARE(safe, QStringLiteral("<p>A<img src=\"%1\" width=\"4\">BCDE<a href=\"file:///etc\">link</a></p>").arg(red));
}

// A semicolon separates statements only outside strings, quoted names and comments. The rows put
// one in each of these places, where the text has to come back unchanged.
void TestPageRuntime::singleStatements_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("statement");

    QTest::newRow("one") << "SELECT * FROM data LIMIT 0, -1" << "SELECT * FROM data LIMIT 0, -1";
    // The closing semicolon and the blanks after it are cut off, since nothing follows that would
    // make a second statement.
    QTest::newRow("a trailing semicolon") << "SELECT 1;  \n" << "SELECT 1";
    QTest::newRow("two") << "SELECT 1; DELETE FROM data" << "";
    QTest::newRow("a semicolon in a string") << "SELECT * FROM data WHERE name = 'a;b'" << "SELECT * FROM data WHERE name = 'a;b'";
    QTest::newRow("in a quoted name") << "SELECT \"x;y\" FROM data" << "SELECT \"x;y\" FROM data";
    // The comment ends at the line break, so "FROM data" is still part of the statement.
    QTest::newRow("in a comment") << "SELECT 1 -- ; DROP\nFROM data" << "SELECT 1 -- ; DROP\nFROM data";
    QTest::newRow("an open string") << "SELECT 'a" << "";
}

void TestPageRuntime::singleStatements()
{
    QFETCH(QString, sql);
    QFETCH(QString, statement);
    QCOMPARE(CRuntimeUrls::singleStatement(sql), statement);
}

// Mode 0 stretches, 1 fits with the ratio kept, 2 keeps the presentation's own size, and a number
// outside these stretches. The alignments decide where the spare space goes, or which part is cut
// off.
void TestPageRuntime::fitOnScreens_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSizeF>("presentation");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QRectF>("expected");

    // A row's values must have exactly the type of their column, so the alignments are passed as
    // int and not as Qt's enum.
    const int centre = Qt::AlignHCenter;
    const int middle = Qt::AlignVCenter;
    const QSizeF wide(1920, 1080);
    QTest::newRow("stretch over a square screen") << 0 << centre << middle << wide << QSizeF(800, 800)
                                                  << QRectF(0, 0, 800, 800);
    // The scale is the smaller of 800/1920 and 600/1080, about 0.417, which gives 800 by 450. Of
    // the 150 left over, half goes above: 75.
    QTest::newRow("fit, bands above and below") << 1 << centre << middle << wide << QSizeF(800, 600)
                                                << QRectF(0, 75, 800, 450);
    QTest::newRow("fit at the top") << 1 << centre << int(Qt::AlignTop) << wide << QSizeF(800, 600)
                                    << QRectF(0, 0, 800, 450);
    QTest::newRow("fit at the bottom") << 1 << centre << int(Qt::AlignBottom) << wide << QSizeF(800, 600)
                                       << QRectF(0, 150, 800, 450);
    QTest::newRow("fit, bands at the sides, left") << 1 << int(Qt::AlignLeft) << middle << wide
                                                   << QSizeF(2560, 1080) << QRectF(0, 0, 1920, 1080);
    // The height sets the scale at 1, so 2560 - 1920 = 640 is spare, and all of it goes to the
    // left.
    QTest::newRow("fit on the right") << 1 << int(Qt::AlignRight) << middle << wide << QSizeF(2560, 1080)
                                      << QRectF(640, 0, 1920, 1080);
    // The scale is 1080/1920 = 0.5625, so the width is 607.5 and each side gets (1920 - 607.5) / 2
    // = 656.25.
    QTest::newRow("fit a portrait presentation") << 1 << centre << middle << QSizeF(1080, 1920)
                                                 << QSizeF(1920, 1080) << QRectF(656.25, 0, 607.5, 1080);
    QTest::newRow("pad on a larger screen") << 2 << centre << middle << QSizeF(800, 600) << QSizeF(1920, 1080)
                                            << QRectF(560, 240, 800, 600);
    QTest::newRow("pad on a smaller screen, cut right and bottom")
        << 2 << int(Qt::AlignLeft) << int(Qt::AlignTop) << wide << QSizeF(800, 600) << QRectF(0, 0, 1920, 1080);
    // The presentation is larger than the screen, so the offsets turn negative: (800 - 1920) / 2 =
    // -560 and (600 - 1080) / 2 = -240.
    QTest::newRow("pad on a smaller screen, centred") << 2 << centre << middle << wide << QSizeF(800, 600)
                                                      << QRectF(-560, -240, 1920, 1080);
    QTest::newRow("unknown mode stretches") << 7 << centre << middle << wide << QSizeF(800, 600)
                                            << QRectF(0, 0, 800, 600);
    // A width of 0 allows no ratio, so the whole screen is used although the mode is fit.
    QTest::newRow("empty presentation") << 1 << centre << middle << QSizeF(0, 1080) << QSizeF(800, 600)
                                        << QRectF(0, 0, 800, 600);
}

void TestPageRuntime::fitOnScreens()
{
    QFETCH(int, mode);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSizeF, presentation);
    QFETCH(QSizeF, screen);
    QFETCH(QRectF, expected);
    QCOMPARE(CPageGeometry::fitRect(mode, horizontal, vertical, presentation, screen), expected);
}

// Works in fractions of the page or window. The fill settings are per cents and the result is
// centred: 50 by 40 per cent leaves (1 - 0.5) / 2 = 0.25 at the left and (1 - 0.4) / 2 = 0.3 at
// the top.
void TestPageRuntime::maximizedRectAndPageArea()
{
    CMagazine *magazine = CProject::instance()->magazine();
    magazine->setBarFillWidth(50);
    magazine->setBarFillHeight(40);
    QCOMPARE(CPageGeometry::maximizedRect(magazine), QRectF(0.25, 0.3, 0.5, 0.4));
    // A per cent out of range is held at the ends.
    magazine->setBarFillWidth(0);
    magazine->setBarFillHeight(1000);
    // The 0 is held at 1 per cent, so the left edge is (1 - 0.01) / 2 = 0.495; the 1000 is held at
    // 100 per cent, which leaves no margin.
    QCOMPARE(CPageGeometry::maximizedRect(magazine), QRectF(0.495, 0, 0.01, 1));
    magazine->setBarFillWidth(100);
    magazine->setBarFillHeight(50);
    // The bars, a per cent of the height each, take space from the page.
    magazine->styleBar()->setSize(10);
    QCOMPARE(CPageGeometry::pageArea(magazine), QRectF(0, 0.1, 1, 0.8));
    // The half-height rectangle is placed within the page area, not the window: its top is 0.1 +
    // 0.25 * 0.8 = 0.3 and its height 0.5 * 0.8 = 0.4.
    QCOMPARE(CPageGeometry::maximizedRectInWindow(magazine), QRectF(0, 0.3, 1, 0.4));
    magazine->styleBar()->setHideBottomBar(true);
    // With the bottom bar hidden the page gains its tenth, but the top bar still pushes it down.
    QCOMPARE(CPageGeometry::pageArea(magazine), QRectF(0, 0.1, 1, 0.9));
    magazine->styleBar()->setAboveWidgets(true);
    // Bars that lie above the widgets take no space, so the page fills the window; hiding the bars
    // altogether has the same effect below.
    QCOMPARE(CPageGeometry::pageArea(magazine), QRectF(0, 0, 1, 1));
    magazine->styleBar()->setAboveWidgets(false);
    magazine->styleBar()->setShowBars(false);
    QCOMPARE(CPageGeometry::pageArea(magazine), QRectF(0, 0, 1, 1));
    auto *block = new CBlock(m_page, CBlock::Web);
    QCOMPARE(block->maximizedRect(), QRectF(0, 0.25, 1, 0.5));
}

// Finds the topmost visible item under a point given in pixels. On the 1000 by 500 page the lower
// block covers x 100 to 500 and y 50 to 250, the upper one x 200 to 600 and y 100 to 300, so (300,
// 150) lies in both.
void TestPageRuntime::itemAtStacksAndTurns()
{
    const QSizeF size(1000, 500);
    auto *lower = new CBlock(m_page, CBlock::Text);
    lower->setGeometry(0.1, 0.1, 0.4, 0.4);
    auto *upper = new CBlock(m_page, CBlock::Text);
    upper->setGeometry(0.2, 0.2, 0.4, 0.4);
    // With equal stacking order the block made later lies on top; the next step shows that a
    // higher order outweighs this.
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(300, 150), size, {}), upper);
    lower->setZOrder(3);
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(300, 150), size, {}), lower);
    lower->setVisible(false);
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(300, 150), size, {}), upper);
    // Of the two blocks only the hidden one covers this point, and a hidden block takes no click,
    // so there is no item.
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(150, 60), size, {}), nullptr);
    // Turned by 90 degrees about its top left corner (200, 100), the upper
    // block covers what lay left of it and leaves its old place.
    upper->setRotationSnap(Qt::AlignLeft | Qt::AlignTop);
    upper->setRotationZ(90);
    // The block measures 400 by 200 pixels, so after the turn it spans x 0 to 200 and y 100 to
    // 500. The turn is worked out in pixels; in fractions the page's 2:1 ratio would distort it.
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(150, 150), size, {}), upper);
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(500, 250), size, {}), nullptr);
}

// A group takes a click as one item until it, or something inside it, is selected. The paths count
// down the tree: "0 0" is the first item of page 0, here the group, and "0 0 0" the first item
// within it.
void TestPageRuntime::groupsHandOnTheClickWhenSelected()
{
    const QSizeF size(100, 100);
    auto *group = new CBlockGroup(m_page);
    group->setGeometry(0.1, 0.1, 0.8, 0.8);
    auto *inner = new CBlock(group, CBlock::Text);
    inner->setGeometry(0.2, 0.2, 0.2, 0.2);
    auto *other = new CBlock(group, CBlock::Text);
    other->setGeometry(0.6, 0.6, 0.2, 0.2);
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(30, 30), size, {}), group);
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(30, 30), size, {"0 0"}), inner);
    // With an item of the group selected, a click picks among its items.
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(70, 70), size, {"0 0 0"}), other);
    // Where the selected group has no item, the group itself.
    QCOMPARE(CPageGeometry::itemAt(m_page, QPointF(50, 50), size, {"0 0"}), group);
    CRuntime *runtime = CContentController::instance()->runtime();
    // pathAt() answers the same question with a path instead of a pointer, so the inner block
    // comes back as "0 0 0".
    QCOMPARE(runtime->pathAt(m_page, 30, 30, 100, 100, {"0 0"}), QStringLiteral("0 0 0"));
    // This point lies outside the group, which ends at 90, so the path is that of the page alone.
    QCOMPARE(runtime->pathAt(m_page, 95, 95, 100, 100, {}), QStringLiteral("0"));
}

// The signal reports a change of state, not a call: switching on twice counts once, and switching
// off makes it two.
void TestPageRuntime::snapshotIsAProperty()
{
    auto *block = new CBlock(m_page, CBlock::Web);
    QSignalSpy changed(block, &CBlock::snapshotChanged);
    block->takeSnapshot(true);
    block->takeSnapshot(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(block->property("snapshotShown"), QVariant(true));
    block->takeSnapshot(false);
    QCOMPARE(changed.count(), 2);
}

// Reads a table, then tries two queries that write and one that sorts. The file's hash is taken
// before the first read and compared after the failed writes, which proves on the bytes that
// nothing was changed.
void TestPageRuntime::tableReadsRowsReadOnly()
{
    const QString path = CAppPaths::cachePath() + QStringLiteral("rows.sqlite");
    QVERIFY(makeTable(path));
    const QByteArray before = hashOf(path);
    CTableData table;
    // The spy has to exist before the database is set. The result comes later through the event
    // loop; wait() would miss a signal sent from inside setDatabase().
    QSignalSpy read(&table, &CTableData::rowsRead);
    table.setDatabase(QStringLiteral("rows.sqlite"));
    QVERIFY(read.wait());
    QCOMPARE(read.count(), 1);
    QCOMPARE(table.status(), CTableData::Ready);
    QCOMPARE(table.count(), 3);
    QCOMPARE(table.fields(), (QStringList{"id", "name", "city"}));
    // The arguments are row and column, both from 0: the second row's third field.
    QCOMPARE(table.cell(1, 2), QStringLiteral("Rome"));
    QCOMPARE(table.settings().size(), 1);
    QCOMPARE(table.data(table.index(0), CTableData::RecordRole).toMap().value("name"), QVariant(QStringLiteral("Ann")));
    // A stored query that writes fails on the runtime's connection.
    table.setQuery(QStringLiteral("DELETE FROM data"));
    QVERIFY(read.wait());
    // The read signal comes for a failure too, so the test can wait in the same way and then look
    // at the status.
    QCOMPARE(table.status(), CTableData::Failed);
    table.setQuery(QStringLiteral("UPDATE data SET name = 'X'"));
    QVERIFY(read.wait());
    QCOMPARE(table.status(), CTableData::Failed);
    QCOMPARE(hashOf(path), before);
    // A failed query does not leave the table stuck: the next good one reads again, and sorting
    // downwards puts Cid first.
    table.setQuery(QStringLiteral("SELECT name FROM data ORDER BY name DESC"));
    QVERIFY(read.wait());
    QCOMPARE(table.cell(0, 0), QStringLiteral("Cid"));
}

// A database name that cannot be used leads to a status of its own: Missing, Refused or
// NoDatabase. In all these cases the read signal still comes, which is what the waits depend on.
void TestPageRuntime::tableNeverCreatesOrEscapes()
{
    CTableData table;
    QSignalSpy read(&table, &CTableData::rowsRead);
    table.setDatabase(QStringLiteral("missing.sqlite"));
    QVERIFY(read.wait());
    QCOMPARE(table.status(), CTableData::Missing);
    // SQLite normally creates a missing file when it is opened, so the absence of the file is
    // checked on the disk as well.
    QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("missing.sqlite")));
    for (const QString &name : {QStringLiteral("../rows.sqlite"), QStringLiteral("/etc/passwd")}) {
        table.setDatabase(name);
        QVERIFY(read.wait());
        QCOMPARE(table.status(), CTableData::Refused);
        QCOMPARE(table.count(), 0);
    }
    table.setDatabase(QString());
    QVERIFY(read.wait());
    QCOMPARE(table.status(), CTableData::NoDatabase);
}

// The arguments are a column number, a field name, the first row, a count of rows and a row id,
// where -1 stands for not given. The calls below vary them one or two at a time on the same three
// rows.
void TestPageRuntime::tableBoundCellsAndEvents()
{
    const QString path = CAppPaths::cachePath() + QStringLiteral("bound.sqlite");
    QVERIFY(makeTable(path));
    CTableData table;
    QSignalSpy read(&table, &CTableData::rowsRead);
    table.setDatabase(QStringLiteral("bound.sqlite"));
    QVERIFY(read.wait());
    QCOMPARE(table.boundCells(1, QString(), 0, 1, -1), QStringList{"Ann"});
    // Without a column number the name picks the field. Starting at row 1 with no count, the cells
    // run to the last row: Rome and Kyiv.
    QCOMPARE(table.boundCells(-1, QStringLiteral("city"), 1, -1, -1), (QStringList{"Rome", "Kyiv"}));
    QCOMPARE(table.boundCells(1, QString(), 0, 2, -1), (QStringList{"Ann", "Bob"}));
    // The row id picks its row, wherever it stands.
    QCOMPARE(table.boundCells(2, QString(), 0, 1, 9), QStringList{"Kyiv"});
    // The table has three columns, so column 7 gives an empty list and not a list of blank cells.
    QCOMPARE(table.boundCells(7, QString(), 0, 1, -1), QStringList());
    QCOMPARE(table.events(), QVariantMap());
}

// A second connection adds a row to the open file, and the count must go from 3 to 4 although
// nothing is called on the table again.
void TestPageRuntime::tableReadsAgainWhenTheFileChanges()
{
    const QString path = CAppPaths::cachePath() + QStringLiteral("live.sqlite");
    QVERIFY(makeTable(path));
    CTableData table;
    QSignalSpy read(&table, &CTableData::rowsRead);
    table.setDatabase(QStringLiteral("live.sqlite"));
    QVERIFY(read.wait());
    QCOMPARE(table.count(), 3);
    {
        // The writer has a name and a block of its own for the same reason as in makeTable(): its
        // handles must be gone before the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO data VALUES (10, 'Dee', 'Lima')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    // The change is noticed some time after the write, so this polls with the event loop running
    // until the count is right or the time is up.
    QTRY_COMPARE(table.count(), 4);
}

// What is allowed depends on the address and on what it is loaded as. In these rows QML and
// JavaScript load from the program's resources alone, while other content may also come from the
// web, the working folder or an image provider.
void TestPageRuntime::guardAllowsOnlyItsPlaces_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowed");

    // Kept as int to match the column; the test turns the number back into the interceptor's type.
    const int qml = QQmlAbstractUrlInterceptor::QmlFile;
    const int script = QQmlAbstractUrlInterceptor::JavaScriptFile;
    const int other = QQmlAbstractUrlInterceptor::UrlString;
    const QUrl inFolder = QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("script.qml"));
    QTest::newRow("the program's own") << QUrl("qrc:/qml/editor.qml") << qml << true;
    // A script of the project is compiled from its checked text, never
    // loaded: nothing of the working folder is code.
    QTest::newRow("QML of the working folder") << inFolder << qml << false;
    QTest::newRow("JavaScript of the working folder")
        << QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("lib.js")) << script << false;
    QTest::newRow("QML elsewhere") << QUrl("file:///tmp/evil.qml") << qml << false;
    QTest::newRow("QML from the web") << QUrl("https://example.com/evil.qml") << qml << false;
    QTest::newRow("a script from the web") << QUrl("https://example.com/evil.js") << script << false;
    QTest::newRow("a picture from the web") << QUrl("https://example.com/a.png") << other << true;
    QTest::newRow("a picture elsewhere") << QUrl("file:///etc/a.png") << other << false;
    QTest::newRow("a picture of the working folder")
        << QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("red.png")) << other << true;
    QTest::newRow("climbing out") << QUrl::fromLocalFile(CAppPaths::cachePath() + QStringLiteral("../x.qml")) << qml << false;
    QTest::newRow("ftp") << QUrl("ftp://example.com/a.png") << other << false;
    QTest::newRow("an image provider") << QUrl("image://provider/x") << other << true;
}

// Asks the guard twice: isAllowed() gives the decision, and intercept() has to act on it by
// returning the address unchanged or a different one.
void TestPageRuntime::guardAllowsOnlyItsPlaces()
{
    QFETCH(QUrl, url);
    QFETCH(int, type);
    QFETCH(bool, allowed);
    // A separate engine keeps this guard off the controller's engine. Declared first, it is
    // destroyed after the guard that points to it.
    QQmlEngine engine;
    CEngineGuard guard(&engine);
    QCOMPARE(guard.isAllowed(url, QQmlAbstractUrlInterceptor::DataType(type)), allowed);
    // Has to be announced before intercept() is called. Qt Test also fails the row if the
    // announced warning does not come, so this checks that a refusal is logged.
    if (!allowed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QCOMPARE(guard.intercept(url, QQmlAbstractUrlInterceptor::DataType(type)) == url, allowed);
}

// Feeds silence and then a pure sine into the spectrum and checks where the loudest band lies.
// Silence must give exact zeros.
void TestPageRuntime::spectrumFindsTheTone()
{
    QCOMPARE(CAudioLevels::spectrum(QVector<double>(1024, 0.0), 8), QVector<double>(8, 0.0));
    // A tone a quarter of the way up the bins lies in a high band of eight.
    QVector<double> tone(1024);
    // The sine makes 128 whole cycles in 1024 samples, so its energy falls on bin 128 of the 512
    // below half the sample rate.
    for (int i = 0; i < tone.size(); ++i)
        tone[i] = 0.8 * std::sin(2 * M_PI * 128 * i / 1024.0);
    const QVector<double> bands = CAudioLevels::spectrum(tone, 8);
    const int loudest = int(std::max_element(bands.begin(), bands.end()) - bands.begin());
    // Eight bands of equal width would put this tone in band 2. Band 6 is right because the lower
    // bands cover fewer bins than the higher ones.
    QCOMPARE(loudest, 6);
    QVERIFY(bands.at(loudest) > 0.8);
    QVERIFY(bands.at(0) < 0.2);
    // The number of bands asked for is held at maxBands, however large it is.
    QCOMPARE(CAudioLevels::spectrum(tone, 100000).size(), int(CAudioLevels::maxBands));
}

// Places a square picture in a 200 by 100 area. Mode 0 fills the area and ignores the ratio, 1
// shows the whole picture, and 2 covers the area and lets the rest stick out.
void TestPageRuntime::videoPlacement()
{
    const QRectF bounds(0, 0, 200, 100);
    QCOMPARE(CVideoFrames::placement(QSizeF(100, 100), bounds, 0), bounds);
    // The smaller of the scales 2 and 1 is used, so the picture stays 100 wide and is centred at
    // (200 - 100) / 2 = 50.
    QCOMPARE(CVideoFrames::placement(QSizeF(100, 100), bounds, 1), QRectF(50, 0, 100, 100));
    // The larger scale, 2, gives 200 by 200, so the top lies at (100 - 200) / 2 = -50 and as much
    // is cut off below.
    QCOMPARE(CVideoFrames::placement(QSizeF(100, 100), bounds, 2), QRectF(0, -50, 200, 200));
}

// The test class is declared in this source file with Q_OBJECT, so its moc output has to be
// included after it; without that the class's meta-object code would be missing when linking.
QUILLON_TEST_MAIN(TestPageRuntime)
#include "tst_pageruntime.moc"

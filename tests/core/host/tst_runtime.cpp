/*
 * Drives the player's host-side objects inside a live Qt application and counts the signals they
 * send. initTestCase prepares and starts the content controller once, and the test of presses
 * later borrows that controller's engine and its view slot. The remaining tests build their own
 * objects, except the selector test, which works on one instance shared by the whole process and
 * so depends on its starting mode. The font tests run a real thread and read its results only once
 * it has ended.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "host/capplicationeventfilter.h"
#include "ccachefonts.h"
#include "host/ccontentcontroller.h"
#include "cobjectpropertyselector.h"
#include "cpointersmodel.h"

#include <QAbstractItemModelTester>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// In milliseconds, as both QThread::wait and QTRY_VERIFY_WITH_TIMEOUT expect, so a font thread
// that hangs fails its test after 20 seconds.
constexpr int signalTimeout = 20000;
const char *const dejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

struct Row
{
    double x;
    double y;
    int id;
    bool isMouse;

    // Compares doubles exactly, which holds because the tests expect the model to hand back the
    // very numbers it was given. QVector's own comparison, and with it QCOMPARE on whole lists,
    // needs this operator.
    bool operator==(const Row &o) const { return x == o.x && y == o.y && id == o.id && isMouse == o.isMouse; }
};

// Reads the model through its roles, as a view would, and keeps the row order, so a comparison
// with the result checks the order of pointers as well as their values.
QVector<Row> rows(const CPointersModel &model)
{
    QVector<Row> result;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        result << Row{model.data(index, CPointersModel::XRole).toDouble(), model.data(index, CPointersModel::YRole).toDouble(),
                      model.data(index, CPointersModel::IdRole).toInt(),
                      model.data(index, CPointersModel::IsMouseRole).toBool()};
    }
    return result;
}

} // namespace

class TestRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileOpenEvents_data();
    void fileOpenEvents();
    void pressesOutsideTheView();

    void pointerRows();
    void pointerUpdatesAndHiding();
    void pointerRejectsNonFinitePositions();

    void fontThreadRegistersFonts();
    void fontThreadDeletesItself();
    void systemFontFoldersExist();

    void propertySelector();
};

void TestRuntime::initTestCase()
{
    // Preparation comes before the start. If the start does not return 0, the failed comparison
    // here makes Qt Test skip the test functions that follow.
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
}

// Each row fills either file or address and leaves the other empty. The empty column tells
// fileOpenEvents which of the two signals must stay silent.
void TestRuntime::fileOpenEvents_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/data/My Show.qlp"))
                                << QStringLiteral("/data/My Show.qlp") << QUrl();
    QTest::newRow("web address") << QUrl(QStringLiteral("https://example.org/show?id=3")) << QString()
                                 << QUrl(QStringLiteral("https://example.org/show?id=3"));
    QTest::newRow("custom scheme") << QUrl(QStringLiteral("quillon://open/7")) << QString()
                                   << QUrl(QStringLiteral("quillon://open/7"));
}

void TestRuntime::fileOpenEvents()
{
    QFETCH(QUrl, url);
    QFETCH(QString, file);
    QFETCH(QUrl, address);
    // Nothing here installs the filter on the application, so the test relies on its construction
    // to do that.
    CApplicationEventFilter filter;
    QSignalSpy files(&filter, &CApplicationEventFilter::fileEvent);
    QSignalSpy urls(&filter, &CApplicationEventFilter::urlEvent);

    // Posted, as the programs do with a package named on the command line.
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(url));
    // Delivers the posted event at once, without an event loop, so the counts can be read on the
    // next lines. The local file row must give one file signal and no address signal, the web
    // address row the reverse.
    QCoreApplication::sendPostedEvents(qApp);
    QCOMPARE(files.count(), file.isEmpty() ? 0 : 1);
    QCOMPARE(urls.count(), address.isEmpty() ? 0 : 1);
    if (!file.isEmpty())
        QCOMPARE(files.at(0).at(0).toString(), file);
    if (!address.isEmpty())
        QCOMPARE(urls.at(0).at(0).toUrl(), address);

    // A path given as text, as the player posts its packaged presentation.
    if (!file.isEmpty()) {
        // This event may live on the stack because sendEvent does not take ownership, whereas
        // postEvent above took over an event made with new. The first file signal is still in the
        // spy, so the count rises to 2 and the new path is at index 1.
        QFileOpenEvent event(file);
        QCoreApplication::sendEvent(qApp, &event);
        QCOMPARE(files.count(), 2);
        QCOMPARE(files.at(1).at(0).toString(), file);
    }
}

void TestRuntime::pressesOutsideTheView()
{
    CApplicationEventFilter filter;
    QSignalSpy spy(&filter, &CApplicationEventFilter::pressedOutOfQuickView);

    QQuickView view(CContentController::instance()->engine(), nullptr);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The controller has to know the view before the presses below, since a press on this view
    // must stay silent while one on another window is reported.
    CContentController::instance()->setView(&view);

    QWidget widget;
    widget.resize(200, 150);
    // Showing the widget creates its native window; before that, windowHandle() as used below
    // would return null.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(spy.count(), 0);

    // Through the widget's window, as the system delivers it: one press, one
    // signal, although the press reaches the window and the widget.
    QTest::mousePress(widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(widget.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(spy.count(), 1);

    // The view is a local destroyed when this function returns, so the controller must not keep
    // its address.
    CContentController::instance()->setView(nullptr);
}

void TestRuntime::pointerRows()
{
    CPointersModel model;
    // Watches every change to the model for the rest of the test and reports a broken model
    // contract, such as a row added without its signals, as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy count(&model, &CPointersModel::countChanged);

    model.setTouchesData(7, 10.25, 20.5);
    model.setTouchesData(3, 30, 40);
    model.setMouseData(5, 6);
    // The mouse is set last yet comes first, while the touches keep the order of their arrival: 7
    // stays ahead of 3, so they are not sorted by id.
    QCOMPARE(rows(model), QVector<Row>({{5, 6, CPointersModel::mouseId, true}, {10.25, 20.5, 7, false}, {30, 40, 3, false}}));
    QCOMPARE(count.count(), 3);
    QCOMPARE(count.last().at(0).toInt(), 3);

    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(CPointersModel::XRole), QByteArray("x"));
    QCOMPARE(roles.value(CPointersModel::YRole), QByteArray("y"));
    QCOMPARE(roles.value(CPointersModel::IdRole), QByteArray("id"));
    QCOMPARE(roles.value(CPointersModel::IsMouseRole), QByteArray("isMouse"));
}

void TestRuntime::pointerUpdatesAndHiding()
{
    CPointersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &CPointersModel::pointersChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);

    model.setMouseData(1, 2);
    model.setTouchesData(1, 3, 4);
    // Known pointers move; they are not added again.
    model.setMouseData(11, 12);
    model.setTouchesData(1, 13, 14);
    QCOMPARE(rows(model), QVector<Row>({{11, 12, CPointersModel::mouseId, true}, {13, 14, 1, false}}));
    // Only the two moves count. Adding a pointer announces an inserted row, not changed data, and
    // the second move was of the touch, which sits in row 1 behind the mouse.
    QCOMPARE(data.count(), 2);
    QCOMPARE(data.at(1).at(0).toModelIndex().row(), 1);

    // The same position again is no change.
    changed.clear();
    model.setTouchesData(1, 13, 14);
    model.setMouseData(11, 12);
    QCOMPARE(changed.count(), 0);

    // Touches and the mouse hide independently.
    model.hideTouches();
    QCOMPARE(rows(model), QVector<Row>({{11, 12, CPointersModel::mouseId, true}}));
    model.setTouchesData(2, 5, 5);
    model.hideMouse();
    QCOMPARE(rows(model), QVector<Row>({{5, 5, 2, false}}));
    QVERIFY(!model.isMouseVisible());

    changed.clear();
    model.hideMouse();
    model.hideTouches();
    model.hideTouches();
    QCOMPARE(model.rowCount(), 0);
    // Of the three calls only the first hideTouches has something to remove, touch 2. The mouse
    // was already hidden and the second hideTouches finds no rows, so neither sends a signal.
    QCOMPARE(changed.count(), 1);
}

void TestRuntime::pointerRejectsNonFinitePositions()
{
    CPointersModel model;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An ignored message covers one warning and fails the test if that warning never comes, so it
    // is repeated before each call. The mouse is given a bad x and the touch a bad y, which checks
    // both coordinates.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a position")));
    model.setMouseData(nan, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a position")));
    model.setTouchesData(1, 1, inf);
    QCOMPARE(model.rowCount(), 0);
}

void TestRuntime::fontThreadRegistersFonts()
{
    const QString font = QString::fromLatin1(dejaVuFolder) + QStringLiteral("DejaVuSerif.ttf");
    if (!QFile::exists(font))
        QSKIP("no DejaVu font on this system");
    QTemporaryDir resources;
    QTemporaryDir cache;
    // The font lies two folders down, so it is found only if the thread searches the resource
    // folder recursively.
    QVERIFY(QDir().mkpath(resources.filePath(QStringLiteral("nested/deeper"))));
    QVERIFY(QFile::copy(font, resources.filePath(QStringLiteral("nested/deeper/Serif.ttf"))));
    QFile notFont(resources.filePath(QStringLiteral("readme.txt")));
    QVERIFY(notFont.open(QIODevice::WriteOnly));
    notFont.close();
    // The same file through a second folder counts once.
    QVERIFY(QFile::link(resources.filePath(QStringLiteral("nested/deeper/Serif.ttf")), cache.filePath(QStringLiteral("Link.ttf"))));

    // With false the thread does not delete itself when it ends. That matters here, because it is
    // a local object and its font ids are read after the run.
    CCacheFonts thread(false);
    thread.setSystemFontPath({resources.filePath(QStringLiteral("missing"))});
    thread.setResourceFontPath(resources.path());
    thread.setCacheFontPath(cache.path());
    // QSignalSpy records in the thread that sends the signal, so the entry is already there once
    // wait returns, without any event being processed here.
    QSignalSpy loaded(&thread, &CCacheFonts::fontsLoaded);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipping unreadable font folder.*missing")));
    thread.start();
    // The signal comes from the thread itself, perhaps before a wait on the
    // spy could begin: the thread's end is what is waited for.
    QVERIFY(thread.wait(signalTimeout));
    QCOMPARE(loaded.count(), 1);
    // One font in all: the link leads to a file already counted, the text file is no font, and the
    // missing folder only causes the warning.
    QCOMPARE(loaded.at(0).at(0).toInt(), 1);
    const QList<int> ids = thread.fontIds();
    QCOMPARE(ids.size(), 1);
    QVERIFY(QFontDatabase::applicationFontFamilies(ids.at(0)).contains(QStringLiteral("DejaVu Serif")));
    // Application fonts are registered for the whole process, so the font is taken out again
    // before later tests run.
    QVERIFY(QFontDatabase::removeApplicationFont(ids.at(0)));
}

void TestRuntime::fontThreadDeletesItself()
{
    QTemporaryDir empty;
    // The QPointer turns null when the thread object is destroyed, which is the only way the test
    // can notice the deletion without touching a dangling pointer.
    QPointer<CCacheFonts> thread = new CCacheFonts();
    thread->setCacheFontPath(empty.path());
    QSignalSpy loaded(thread.data(), &CCacheFonts::fontsLoaded);
    thread->start(QThread::LowPriority);
    // The macro keeps processing events while it waits, so a deletion deferred to this thread's
    // event loop can happen; a plain wait would hold it up.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), signalTimeout);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toInt(), 0);
    CCacheFonts::stopAll(); // nothing left to stop
}

void TestRuntime::systemFontFoldersExist()
{
    const QStringList folders = CCacheFonts::systemFontFolders();
    for (const QString &folder : folders)
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    // Checks both directions: the folder must be listed where it exists and must be absent from
    // the list where it does not.
    QCOMPARE(folders.contains(QStringLiteral("/usr/share/fonts")), QFileInfo(QStringLiteral("/usr/share/fonts")).isDir());
}

void TestRuntime::propertySelector()
{
    CObjectPropertySelector *selector = CObjectPropertySelector::instance();
    QCOMPARE(selector, CObjectPropertySelector::instance());
    QSignalSpy spy(selector, &CObjectPropertySelector::typeChanged);
    selector->setType(CObjectPropertySelector::PickColor);
    selector->setType(CObjectPropertySelector::PickColor);
    // Setting the same type twice sends one signal. This needs the shared selector to start in
    // another mode than PickColor, and the test ends in NoPick, which leaves it so.
    QCOMPARE(spy.count(), 1);
    QVERIFY(selector->isPicking());
    selector->setType(CObjectPropertySelector::NoPick);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!selector->isPicking());
    selector->setType(CObjectPropertySelector::NoPick);
    QCOMPARE(spy.count(), 2);

    // A value outside the enum ends the pick mode instead of entering an
    // unknown one.
    selector->setType(CObjectPropertySelector::PickBlock);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown pick kind")));
    selector->setType(CObjectPropertySelector::PropertyValueType(99));
    QCOMPARE(selector->type(), CObjectPropertySelector::NoPick);
}

QUILLON_TEST_MAIN(TestRuntime)
#include "tst_runtime.moc"

/*
 * Lets QML tests build pages and blocks, write pictures, tables and videos, compare what was drawn
 * and watch logs and network requests. It works on the one project and controller of the process:
 * newPage resets the project and makes page 0 current, and addBlock and addGroup then add to the
 * current page. Relative file names belong to the cache folder. Warnings, log lines and requests
 * gather until the matching take function returns and clears them; log lines need startLogging
 * first, and requests need startServers.
 */
#include "qmlfixture.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "tables/cdatabaseconverter.h"
#include "model/cgenericmapmodel.h"
#include "clogger.h"
#include "model/cmagazine.h"
#include "model/cstylemagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "runtime/cruntime.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/ctoolbarmodel.h"
#include "net/cnetworkguard.h"
#include "hostilescripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Finds the object whose properties set() changes. "font2" gives font 2 of the object's style, as
// the digits after the fourth character are the index. "bar" and "presentation" belong to the
// magazine, so the object may be null for them. A name not listed here falls through to the object
// itself, and an object of the wrong kind gives null, which set() reports as false.
CGeneratedClass *target(QObject *object, const QString &subObject)
{
    auto *base = qobject_cast<CBase *>(object);
    CMagazine *magazine = CProject::instance()->magazine();
    if (subObject == QLatin1String("style"))
        return base ? base->style() : nullptr;
    if (subObject.startsWith(QLatin1String("font")))
        return base && base->style() ? base->style()->font(subObject.mid(4).toInt()) : nullptr;
    if (subObject == QLatin1String("content")) {
        auto *block = qobject_cast<CBlock *>(object);
        return block ? block->delegate() : nullptr;
    }
    if (subObject == QLatin1String("bar"))
        return magazine->styleBar();
    if (subObject == QLatin1String("presentation"))
        return magazine->styleMagazine();
    return qobject_cast<CGeneratedClass *>(object);
}

} // namespace

QObject *QmlFixture::newPage(bool bars)
{
    CProject::instance()->reset();
    CMagazine *magazine = CProject::instance()->magazine();
    magazine->styleBar()->setShowBars(bars);
    // The test views' size: a magazine pixel is a screen pixel.
    magazine->setWidth(640);
    magazine->setHeight(360);
    auto *page = new CPage(magazine);
    // addBlock and addGroup ask the controller for its current page, so the new page has to be
    // selected before they are used.
    CContentController::instance()->setCurrentPageNumber(0, false);
    return page;
}

// The page is added without being selected, so addBlock goes on using the page that was current
// before.
QObject *QmlFixture::addPage()
{
    return new CPage(CProject::instance()->magazine());
}

QObject *QmlFixture::addChildPage(QObject *parent)
{
    auto *page = qobject_cast<CPage *>(parent);
    return page ? new CPage(page) : nullptr;
}

// Row n of the bar gets the n-th action. With two actions, rows 0 and 1 are set and the rows from
// 2 on are hidden. Actions beyond the model's row count are dropped, and an action that is not
// among the known items leaves its row unchanged.
void QmlFixture::setBarButtons(const QStringList &actions)
{
    CToolBarModel *model = CProject::instance()->magazine()->styleBar()->toolbarModel();
    const QList<CToolBarModel::ToolBarItem> known = CToolBarModel::knownItems();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (row >= actions.size()) {
            model->setItemVisible(row, false);
            continue;
        }
        // The item is a copy, so changing its alignment does not touch the list of known items.
        for (CToolBarModel::ToolBarItem item : known) {
            if (item.action == actions.at(row)) {
                item.verticalAlignment = CToolBarModel::Bottom;
                model->setItem(row, item);
            }
        }
    }
}

// The values go to the block's delegate by property name, each turned into text first. An unknown
// name or a refused value only logs a warning: the block is returned all the same, with its other
// values set. Null means that there is no current page.
QObject *QmlFixture::addBlock(int kind, double x, double y, double width, double height, const QVariantMap &values)
{
    CPage *page = CContentController::instance()->currentPage();
    if (!page)
        return nullptr;
    auto *block = new CBlock(page, CBlock::DelegateType(kind));
    block->setGeometry(x, y, width, height);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = block->delegate()->propertyIndex(it.key());
        if (index < 0 || !block->delegate()->setProperty(index, it.value().toString()))
            qWarning() << Q_FUNC_INFO << "cannot set" << it.key();
    }
    return block;
}

QObject *QmlFixture::addGroup(double x, double y, double width, double height)
{
    CPage *page = CContentController::instance()->currentPage();
    if (!page)
        return nullptr;
    auto *group = new CBlockGroup(page);
    group->setGeometry(x, y, width, height);
    return group;
}

// False covers three cases: no such sub-object, no property of that name, or a value the property
// refuses.
bool QmlFixture::set(QObject *object, const QString &subObject, const QString &name, const QString &value)
{
    CGeneratedClass *generated = target(object, subObject);
    const int index = generated ? generated->propertyIndex(name) : -1;
    return index >= 0 && generated->setProperty(index, value);
}

// Goes through Qt's own property system, unlike set(), and takes a number instead of text. A
// misspelt name gives no error here, as Qt then adds a dynamic property of that name.
void QmlFixture::setNumber(QObject *object, const QString &name, double value)
{
    if (object)
        object->setProperty(name.toLatin1().constData(), value);
}

QObject *QmlFixture::magazine() const
{
    return CProject::instance()->magazine();
}

// Does nothing when the object is not a block or the block has no map model.
void QmlFixture::addMapItem(QObject *object, double x, double y, const QString &text, const QString &image)
{
    if (auto *block = qobject_cast<CBlock *>(object)) {
        if (block->mapModel())
            block->mapModel()->addData(x, y, text, image);
    }
}

namespace {

// A name of the working folder, or an absolute path.
QString pathOf(const QString &name)
{
    // The name is appended without a separator, so cachePath() has to end with a slash.
    return QDir::isAbsolutePath(name) ? name : CAppPaths::cachePath() + name;
}

} // namespace

// The file suffix chooses the picture format. A 100 by 40 picture gets a white field of 50 by 20
// starting at (25, 10), so its corners keep the given colour.
bool QmlFixture::writePicture(const QString &name, const QColor &colour, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(QRect(width / 4, height / 4, width / 2, height / 2), Qt::white);
    return image.save(pathOf(name));
}

bool QmlFixture::writeFile(const QString &name, const QString &content)
{
    QFile file(pathOf(name));
    return file.open(QIODevice::WriteOnly) && file.write(content.toUtf8()) >= 0;
}

// Needs the ffmpeg program in the search path; without it the function returns false. Both inputs
// are generated without an end, so the -t after them sets the length: 2 seconds at 10 frames a
// second make 20 frames.
bool QmlFixture::writeVideo(const QString &name, bool sound, int seconds)
{
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=96x64:rate=10")};
    if (sound)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440");
    arguments << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-pix_fmt")
              << QStringLiteral("yuv420p") << CAppPaths::cachePath() + name;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // The exit code means something only once the process has finished, so the wait of up to a
    // minute is tested first.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// Writes either ten calendar days from today on or four rows with a picture column. The second
// kind also gets a settings table that places the name field above the picture field. The picture
// red.png is only named here; a test that wants to see it has to write it.
bool QmlFixture::writeTable(const QString &name, bool calendar)
{
    const QString path = CAppPaths::cachePath() + name;
    // An old file would still hold its data table, and CREATE TABLE would fail on it.
    QFile::remove(path);
    bool ok = false;
    {
        // The path in the connection name keeps connections to different files apart. Query and
        // handle end with this block, before the connection is removed below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture:") + path);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (calendar) {
                ok = q.exec(QStringLiteral("CREATE TABLE data (id INTEGER, date TEXT, event TEXT)"));
                const QDate today = QDate::currentDate();
                // Even offsets get an empty event and odd ones a meeting, so today is free and
                // tomorrow is not. The loop stops at the first insert that fails.
                for (int day = 0; ok && day < 10; ++day)
                    ok = q.exec(QStringLiteral("INSERT INTO data VALUES (%1, '%2', '%3')")
                                    .arg(day + 1)
                                    .arg(today.addDays(day).toString(Qt::ISODate))
                                    .arg(day % 2 ? QStringLiteral("Meeting") : QString()));
            } else {
                ok = q.exec(QStringLiteral("CREATE TABLE data (id INTEGER, name TEXT, picture TEXT)"))
                    && q.exec(QStringLiteral("CREATE TABLE settings (id INTEGER, field TEXT, visible TEXT, type TEXT, x TEXT, "
                                             "y TEXT, width TEXT, height TEXT, backgroundcolor TEXT, fontcolor TEXT)"))
                    && q.exec(QStringLiteral("INSERT INTO settings VALUES (1, 'name', 'Always', 'Text', '0', '0', '100', "
                                             "'50', '#ffcc00', '#000000')"))
                    && q.exec(QStringLiteral("INSERT INTO settings VALUES (2, 'picture', 'Always', 'Image', '0', '50', "
                                             "'100', '50', 'transparent', '#000000')"));
                // arg() replaces both places of %1, so row 0 becomes id 1 with the name "Row 1".
                for (int row = 0; ok && row < 4; ++row)
                    ok = q.exec(QStringLiteral("INSERT INTO data VALUES (%1, 'Row %1', 'red.png')").arg(row + 1));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture:") + path);
    return ok;
}

// Runs the program's own converter instead of writing SQL. An empty csv asks for the calendar
// database; other text is saved as table.csv outside the cache folder, opened from there and split
// at commas.
bool QmlFixture::convertTable(const QString &name, const QString &csv)
{
    CDatabaseConverter converter;
    if (csv.isEmpty()) {
        converter.calendarDatabase();
    } else {
        const QString source = outsideFolder() + QStringLiteral("table.csv");
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0)
            return false;
        // Closing writes out the buffered text, which the converter would otherwise not find when
        // it opens the file.
        file.close();
        if (!converter.openFile(source))
            return false;
        converter.setCsvDelimiter(QStringLiteral(","));
    }
    if (!converter.fillDatabase())
        return false;
    const QString path = CAppPaths::cachePath() + name;
    // QFile::copy does not overwrite, so a table left by an earlier call has to go first.
    QFile::remove(path);
    return QFile::copy(CAppPaths::tempPath() + converter.databaseFileName(), path);
}

// Starts from a new file, while runStatements works on what the database already holds.
bool QmlFixture::writeDatabase(const QString &name, const QStringList &statements)
{
    QFile::remove(CAppPaths::cachePath() + name);
    return runStatements(name, statements);
}

// SQLite creates the file if it is missing. The first failing statement is logged and the rest are
// skipped, but what ran before it stays, as nothing here opens a transaction.
bool QmlFixture::runStatements(const QString &name, const QStringList &statements)
{
    const QString path = CAppPaths::cachePath() + name;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture:") + path);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (ok && !query.exec(statement)) {
                qWarning() << Q_FUNC_INFO << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture:") + path);
    return ok;
}

bool QmlFixture::fileExists(const QString &name) const
{
    return QFileInfo::exists(pathOf(name));
}

// An unreadable file and an empty one both give an empty string; fileExists tells a missing file
// from an empty one.
QString QmlFixture::readFile(const QString &name) const
{
    QFile file(pathOf(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString QmlFixture::workingFolder() const
{
    return CAppPaths::cachePath();
}

QString QmlFixture::outsideFolder() const
{
    // QTemporaryDir gives its path without a slash at the end, and callers append file names
    // directly.
    return m_outside.path() + QLatin1Char('/');
}

// Gives an invalid value for an item that is null or not in a window.
QVariant QmlFixture::grab(QQuickItem *item)
{
    if (!item || !item->window())
        return QVariant();
    QQuickWindow *window = item->window();
    // The software renderer of the offscreen platform gives no grab of its
    // own; the screen's copy of the window holds what it drew.
    QImage image = window->grabWindow();
    if (image.isNull())
        image = window->screen()->grabWindow(window->winId()).toImage();
    // The rectangle is rounded outwards to whole pixels: an item from 0.3 to 10.7 gives columns 0
    // to 10. Scene units serve as image pixels, which fits a device pixel ratio of 1.
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return image.copy(rect.toAlignedRect());
}

// Returns the share of pixels that differ, from 0 to 1: 25 of 100 give 0.25. A slight change of
// colour counts as much as a strong one. An empty first image or unequal sizes count as fully
// different.
double QmlFixture::difference(const QVariant &a, const QVariant &b) const
{
    // One common format without alpha makes the pixel values comparable, whatever format each
    // image came in.
    const QImage first = a.value<QImage>().convertToFormat(QImage::Format_RGB32);
    const QImage second = b.value<QImage>().convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || first.size() != second.size())
        return 1;
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    }
    return double(differing) / (first.width() * first.height());
}

// Gives the colour as "#rrggbb", or an empty string for a point outside the image.
QString QmlFixture::pixel(const QVariant &image, int x, int y) const
{
    const QImage picture = image.value<QImage>();
    return picture.valid(x, y) ? QColor(picture.pixel(x, y)).name() : QString();
}

void QmlFixture::save(const QVariant &image, const QString &path) const
{
    image.value<QImage>().save(path);
}

// Call it once: a second connection would record each message twice. With the fixture as context,
// a message sent from another thread is queued to the fixture's thread, so m_log is changed on
// that thread alone.
void QmlFixture::startLogging()
{
    connect(CLogger::instance(), &CLogger::messageAdded, this,
            [this](const QString &message, const QString &file) { m_log << message + QStringLiteral(" @ ") + file; });
}

void QmlFixture::addWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings)
        m_warnings << warning.toString();
}

QStringList QmlFixture::takeWarnings()
{
    QStringList warnings;
    // The swap hands over the list and leaves an empty one, so a warning is returned by one call
    // only.
    warnings.swap(m_warnings);
    return warnings;
}

QStringList QmlFixture::takeLog()
{
    QStringList log;
    log.swap(m_log);
    return log;
}

void QmlFixture::setNetwork(bool available)
{
    // The flag is captured by value, as the probe is called after this function has returned.
    CContentController::instance()->runtime()->setNetworkProbe([available] { return available; });
}

QmlFixture::~QmlFixture() = default;

// Starts four servers, each with its own address or port, and returns the ports for the test to
// build addresses from. Calling it again replaces the servers, and their recorded requests go with
// them.
QVariantMap QmlFixture::startServers()
{
    const QByteArray page = httpAnswer("200 OK", "<html><body>reached</body></html>", "Content-Type: text/html\r\n");
    m_server = std::make_unique<LoopbackServer>();
    m_server->response = page;
    m_server6 = std::make_unique<LoopbackServer>(QHostAddress::LocalHostIPv6);
    m_server6->response = page;
    m_public = std::make_unique<LoopbackServer>(QHostAddress(QStringLiteral("127.0.0.2")));
    // Answers with a redirect to the first server, whose port must therefore be known by now. If
    // the redirect is followed, takeRequests shows "/redirected".
    m_public->response = httpAnswer("302 Found", QByteArray(),
                                    "Location: http://127.0.0.1:" + QByteArray::number(m_server->serverPort())
                                        + "/redirected\r\n");
    m_web = std::make_unique<LoopbackServer>(QHostAddress(QStringLiteral("127.0.0.3")));
    // The title changes from "waiting" to "ran" only if the page's script is executed.
    m_web->response = httpAnswer("200 OK",
                                 "<html><head><title>waiting</title></head><body>"
                                 "<script>document.title = 'ran';</script></body></html>",
                                 "Content-Type: text/html\r\n");
    CNetworkGuard::TestNetwork network;
    // One made-up host name leads to the loopback address, and other names resolve to nothing. The
    // two addresses listed below stand for the internet, though they are loopback addresses too.
    network.resolve = [](const QString &host) {
        return host == QLatin1String("intranet.test") ? QList<QHostAddress>{QHostAddress::LocalHost}
                                                      : QList<QHostAddress>();
    };
    network.internet = {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3"))};
    CNetworkGuard::setTestNetwork(network);
    return {{QStringLiteral("port"), m_server->serverPort()},
            {QStringLiteral("port6"), m_server6->serverPort()},
            {QStringLiteral("publicPort"), m_public->serverPort()},
            {QStringLiteral("webPort"), m_web->serverPort()}};
}

// Reports only the first server and the IPv6 one; requests to the other two do not appear here.
// From "GET /redirected HTTP/1.1" the second word is taken. The paths are sorted, so the order of
// arrival does not matter.
QStringList QmlFixture::takeRequests()
{
    QStringList paths;
    for (LoopbackServer *server : {m_server.get(), m_server6.get()}) {
        if (!server)
            continue;
        for (const QByteArray &line : qAsConst(server->requests))
            paths << QString::fromLatin1(line.split(' ').value(1));
        server->requests.clear();
    }
    paths.sort();
    return paths;
}

// Counts the requests to the redirecting server since startServers; takeRequests does not set this
// back.
int QmlFixture::publicRequests() const
{
    return m_public ? m_public->requests.size() : 0;
}

// The value stays in the settings after a test ends, until it is set again.
void QmlFixture::setLocalAddressesAllowed(bool allowed)
{
    QSettings().setValue(CNetworkGuard::localAddressesSetting(), allowed);
}

// The ports of both servers are written into the page, so before startServers nothing is written
// and the result is false.
bool QmlFixture::writeHostilePage(const QString &name)
{
    return m_server && m_server6
           && HostileScripts::writeFile(CAppPaths::cachePath() + name,
                                        HostileScripts::webPage(m_server->serverPort(), m_server6->serverPort()));
}

bool QmlFixture::writeCreatorScript(const QString &name)
{
    return HostileScripts::writeFile(CAppPaths::cachePath() + name, HostileScripts::creatorScript());
}

// main() turns this on before the first test, so a test that turns it off has to turn it on again
// for those that follow.
void QmlFixture::setScriptsTrusted(bool trusted)
{
    CContentController::instance()->runtime()->setScriptsTrusted(trusted);
}

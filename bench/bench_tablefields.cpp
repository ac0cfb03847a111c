#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "tables/cdatabaseconverter.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "tables/csqlmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>


namespace {

// A table database of rows records of four fields, made by the import's
// converter and placed in the working folder; its name.
QString makeDatabase(const QString &folder, int rows)
{
    const QString csv = folder + QStringLiteral("/rows%1.csv").arg(rows);
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("table fields bench: cannot write %s", qPrintable(csv));
        QByteArray text = "name,city,note,amount\n";
        for (int r = 0; r < rows; ++r) {
            text += "\"Name " + QByteArray::number(r) + "\",\"City " + QByteArray::number(r % 97) + "\",\"Note "
                    + QByteArray::number(r) + "\"," + QByteArray::number(r * 3) + '\n';
            if (text.size() > (1 << 20)) {
                file.write(text);
                text.clear();
            }
        }
        file.write(text);
    }
    CDatabaseConverter converter;
    if (!converter.openFile(csv))
        qFatal("table fields bench: cannot open %s", qPrintable(csv));
    converter.setCsvDelimiter(QStringLiteral(","));
    if (!converter.fillDatabase())
        qFatal("table fields bench: cannot fill: %s", qPrintable(converter.errorString()));
    const QString name = QStringLiteral("rows%1.sqlite").arg(rows);
    QFile::remove(folder + QLatin1Char('/') + name);
    if (!QFile::rename(CAppPaths::tempPath() + converter.databaseFileName(), folder + QLatin1Char('/') + name))
        qFatal("table fields bench: cannot place the database");
    QFile::remove(csv);
    return name;
}

// Turns the event loop until the view has drawn one more frame.
void nextFrame(QQuickView &view)
{
    QEventLoop loop;
    const QMetaObject::Connection drawn = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
    QObject::disconnect(drawn);
}

// The first item of that name in the drawn tree under item.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The first frame of a table widget given its database, from a widget
// without one, each run from cold caches.
double firstFrame(QQuickView &view, CBlock *table, const QString &database)
{
    table->setDatabase(QString());
    nextFrame(view);
    nextFrame(view);
    bench::evictCaches();
    const double first = bench::seconds([&] {
        table->setDatabase(database);
        nextFrame(view);
    });
    if (table->sqlModel()->rowCount() == 0)
        qFatal("table fields bench: no rows of %s", qPrintable(database));
    return first;
}

// The median frame while the list of a table widget given its database
// scrolls down a few hundred rows.
double scrollFrame(QQuickView &view, CBlock *table, const QString &database, int scrolled)
{
    firstFrame(view, table, database);
    QQuickItem *list = findItem(view.rootObject(), QStringLiteral("tableList"));
    if (!list)
        qFatal("table fields bench: no list drawn");
    const double step = list->height() / 10;
    QVector<double> times;
    for (int i = 1; i <= scrolled; ++i) {
        times << bench::seconds([&] {
            list->setProperty("contentY", i * step);
            nextFrame(view);
        });
    }
    if (table->sqlModel()->rowCount() < scrolled)
        qFatal("table fields bench: the list did not fetch its rows");
    return bench::median(times);
}

} // namespace

// A table widget draws the rows it shows: its first frame and its
// scrolling frames over a large table cost what they cost over a small one.
QUILLON_BENCH(tablefields)
{
    QTemporaryDir folder;
    CAppPaths::setCachePathOverride(folder.path() + QLatin1Char('/'));
    const bench::PlayerRuntime runtime;
    if (!runtime.controller)
        qFatal("table fields bench: the runtime does not start");
    const int fewRows = bench::size(3000, 300);
    const int manyRows = bench::size(300000, 3000);
    const QString few = makeDatabase(folder.path(), fewRows);
    const QString many = makeDatabase(folder.path(), manyRows);

    CProject::instance()->reset();
    CProject::instance()->magazine()->setWidth(1280);
    CProject::instance()->magazine()->setHeight(720);
    auto *page = new CPage(CProject::instance()->magazine());
    auto *table = new CBlock(page, CBlock::Table);
    table->setGeometry(0, 0, 1, 1);
    CGeneratedClass *content = table->delegate();
    content->setProperty(content->propertyIndex(QStringLiteral("fixedItemSize")), QStringLiteral("true"));
    content->setProperty(content->propertyIndex(QStringLiteral("itemWidth")), QStringLiteral("100"));
    content->setProperty(content->propertyIndex(QStringLiteral("itemHeight")), QStringLiteral("10"));
    CContentController::instance()->setCurrentPageNumber(0, false);

    QQuickView view(CContentController::instance()->engine(), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    if (view.status() != QQuickView::Ready)
        qFatal("table fields bench: the surface does not load");
    view.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!view.isExposed() && exposing.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // Past the first batch of rows, so that scrolling fetches.
    const int scrolled = std::min(2 * CSqlModel::batchRows + 50, fewRows - 20);
    // The first frames of both tables in turn, the one first in a round
    // second in the next, so that both meet the same load of the machine.
    QVector<double> fewFirst, manyFirst;
    for (int round = 0; round < 9; ++round) {
        if (round % 2)
            manyFirst << firstFrame(view, table, many);
        fewFirst << firstFrame(view, table, few);
        if (!(round % 2))
            manyFirst << firstFrame(view, table, many);
    }
    const double fewScroll = scrollFrame(view, table, few, scrolled);
    const double manyScroll = scrollFrame(view, table, many, scrolled);
    const QString fewText = QString::number(fewRows);
    const QString manyText = QString::number(manyRows);
    bench::report(QStringLiteral("table fields: first frame, %1 rows").arg(fewText), bench::median(fewFirst) * 1e3,
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("table fields: first frame, %1 rows").arg(manyText), bench::median(manyFirst) * 1e3,
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("table fields: scrolling frame, %1 rows").arg(fewText), fewScroll * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("table fields: scrolling frame, %1 rows").arg(manyText), manyScroll * 1e3, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("table fields: first frame, %1 / %2 rows").arg(manyText, fewText),
                 bench::medianRatio(manyFirst, fewFirst), 1.3);
    bench::ratio(QStringLiteral("table fields: scrolling frame, %1 / %2 rows").arg(manyText, fewText), manyScroll / fewScroll, 1.3);

    CProject::instance()->reset();
    CAppPaths::setCachePathOverride(QString());
}

#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A page of count widgets of every kind in a grid, their titles shown.
CPage *makePage(int count)
{
    auto *page = new CPage(CProject::instance()->magazine());
    bench::fillPage(page, count, (count + 19) / 20);
    return page;
}

// Seconds from work until the view has drawn the frame that shows it.
double untilDrawn(QQuickView &view, const std::function<void()> &work)
{
    QEventLoop loop;
    bool drawn = false;
    const QMetaObject::Connection connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    work();
    view.update();
    if (!drawn)
        loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QObject::disconnect(connection);
    if (!drawn)
        qFatal("page view bench: no frame was drawn");
    return seconds;
}

} // namespace

// The page view's heavy paths as the audience's player meets them: showing
// a page and one changed title, on a page of 200 widgets against a small
// page. The editor's own page switch and drag are the editor_pageview case.
QUILLON_BENCH(pageview)
{
    QTemporaryDir cache;
    CAppPaths::setCachePathOverride(cache.path());
    const bench::PlayerRuntime runtime;
    CContentController *controller = runtime.controller;
    if (!controller)
        qFatal("page view bench: the runtime does not start");
    CProject::instance()->reset();
    CProject::instance()->magazine()->setWidth(1280);
    CProject::instance()->magazine()->setHeight(720);
    makePage(0);
    CPage *small = makePage(20);
    CPage *large = makePage(200);

    QQuickView view(controller->engine(), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    if (view.status() != QQuickView::Ready)
        qFatal("page view bench: the surface does not load");
    view.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!view.isExposed() && exposing.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    untilDrawn(view, [] {});
    bench::report(QStringLiteral("platform: ") + QGuiApplication::platformName(), 0, QString());

    auto show = [&](CPage *page) { return untilDrawn(view, [&] { controller->setCurrentPageNumber(page->indexAbs(), false); }); };
    QVector<double> smallSwitch;
    QVector<double> largeSwitch;
    for (int run = 0; run < 5; ++run) {
        show(CProject::instance()->magazine()->pageAtAbs(0));
        smallSwitch << show(small) / 20;
        show(CProject::instance()->magazine()->pageAtAbs(0));
        largeSwitch << show(large) / 200;
    }
    bench::report(QStringLiteral("page switch, per widget, 20 widgets"), median(smallSwitch) * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("page switch, per widget, 200 widgets"), median(largeSwitch) * 1e3, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("page switch per widget 200 / 20"), median(largeSwitch) / median(smallSwitch), 1.5);

    // One title changed: the work it causes (the run-time values and the
    // bindings that follow them), and the frame that shows it. The work
    // takes a tenth of a millisecond, and a spell of the machine that slowed
    // the steps on one page alone would decide the ratio: the two pages
    // take turns, each shown again for eight steps, the first change after
    // a page is shown left out (it makes what later changes reuse).
    struct Retitled
    {
        QVector<double> updates;
        QVector<double> frames;
    };
    auto retitle = [&](CPage *page, int round, Retitled *into) {
        show(page);
        auto *block = static_cast<CBlock *>(page->blockAt(0));
        block->setTitle(QStringLiteral("First %1").arg(round));
        untilDrawn(view, [] {});
        for (int step = 0; step < 8; ++step) {
            const QString mark = QStringLiteral(" %1.%2").arg(round).arg(step);
            into->updates << bench::seconds([&] { block->setTitle(QStringLiteral("Title") + mark); });
            untilDrawn(view, [] {});
            into->frames << untilDrawn(view, [&] { block->setTitle(QStringLiteral("Again") + mark); });
        }
    };
    Retitled smallTitles;
    Retitled largeTitles;
    for (int round = 0; round < 14; ++round) {
        retitle(small, round, &smallTitles);
        retitle(large, round, &largeTitles);
    }
    const double titleSmall = median(smallTitles.updates);
    const double titleLarge = median(largeTitles.updates);
    const double frameSmall = median(smallTitles.frames);
    const double frameLarge = median(largeTitles.frames);
    bench::report(QStringLiteral("title change, 20 widgets"), titleSmall * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("title change, 200 widgets"), titleLarge * 1e3, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("title change 200 / 20"), titleLarge / titleSmall, 1.5);
    bench::report(QStringLiteral("title change frame, 20 widgets"), frameSmall * 1e3, QStringLiteral("ms"));
    bench::report(QStringLiteral("title change frame, 200 widgets"), frameLarge * 1e3, QStringLiteral("ms"));

    view.setSource(QUrl());
    CProject::instance()->reset();
    CAppPaths::setCachePathOverride(QString());
}

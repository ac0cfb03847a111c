#include "bench.h"

// A kiosk's day in a few minutes: the real player of an exported folder,
// started by its launcher on an X server of its own under the renderer it
// chooses, turns the pages of a presentation of every kind, and its
// resident memory is read after each turn. Once every page has been seen a
// turn costs no memory: what a page takes, leaving it gives back.
#include "e2e/xsession.h"
#include "player/showcaseplayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

QUILLON_BENCH(player_soak)
{
    XSession session;
    if (!session.start(QStringLiteral("1024x576x24"))) {
        bench::fail(QStringLiteral("no private X server (Xvfb)"));
        return;
    }
    QTemporaryDir work;
    CAppPaths::setCachePathOverride(work.filePath(QStringLiteral("work")));
    showcase::Options options;
    // Short turns: every one still moves and is drawn.
    options.turnMs = 80;
    const QString package = work.filePath(QStringLiteral("showcase.qlp"));
    if (!showcase::build(options) || !showcase::save(package)) {
        bench::fail(QStringLiteral("the presentation was not made"));
        return;
    }
    QString error;
    const QString launcher = ShowcasePlayer::exportBundle(package, work.filePath(QStringLiteral("kiosk/Showcase.app")),
                                                          &error);
    if (launcher.isEmpty()) {
        bench::fail(QStringLiteral("the export failed: ") + error);
        return;
    }
    QProcessEnvironment environment = session.environment(work.filePath(QStringLiteral("home")));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("QUILLON_TEST_SESSION"), QStringLiteral("1"));

    ShowcasePlayer player(session);
    // Its messages are no figure.
    if (!player.start(launcher, environment, &error, true)) {
        bench::fail(error);
        return;
    }
    const double firstPage = player.residentBytes();
    const int warmUp = bench::size(30, 10);
    const int turns = bench::size(300, 40);
    QVector<double> turnNumbers, resident, turnTimes;
    while (player.turns() < turns) {
        QElapsedTimer clock;
        clock.start();
        if (!player.turn(&error)) {
            bench::fail(error);
            return;
        }
        turnTimes << clock.nsecsElapsed() / 1e6;
        if (player.turns() >= warmUp) {
            turnNumbers << player.turns();
            resident << double(player.residentBytes());
        }
    }
    if (!player.stop())
        bench::fail(QStringLiteral("the player did not end well: ") + player.ending());
    const double perTurn = ShowcasePlayer::slope(turnNumbers, resident);
    // Memory rises and falls with the page on screen, and with when the
    // heap was last given back: the two ends compared are whole walks over
    // every page, the first after the warm-up and the last, each by its
    // median.
    const int walk = 2 * (ShowcasePlayer::pages - 1);
    const double firstWalk = bench::median(resident.mid(0, walk));
    const double lastWalk = bench::median(resident.mid(resident.size() - walk));
    bench::report(QStringLiteral("turn until drawn (%1 ms animation)").arg(options.turnMs), bench::median(turnTimes),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("resident memory, first page"), firstPage / 1048576, QStringLiteral("MB"));
    bench::report(QStringLiteral("resident memory, walk after %1 turns").arg(warmUp), firstWalk / 1048576,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("resident memory, walk before %1 turns").arg(turns), lastWalk / 1048576,
                  QStringLiteral("MB"));
    bench::ratio(QStringLiteral("resident memory per turn after %1, KB").arg(warmUp), perTurn / 1024, 50);
    bench::ratio(QStringLiteral("resident memory after %1 / after %2 turns, walks' medians").arg(turns).arg(warmUp),
                 lastWalk / firstWalk, 1.05);
}

#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include <memory>

// Runs the event loop until the work queued before the call has run: the
// posted calls (QTimer::singleShot with no delay is one) and the timers due
// now. Each kind keeps its order, so a marker of each kind queued here runs
// after them; a check made afterwards sees what that work did.
inline bool runQueuedWork(int timeoutMs = 5000)
{
    auto posted = std::make_shared<bool>(false);
    auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(0, qApp, [posted] { *posted = true; });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [fired] { *fired = true; });
    timer.start(0);
    return QTest::qWaitFor([posted, fired] { return *posted && *fired; }, timeoutMs);
}

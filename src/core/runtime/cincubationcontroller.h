#pragma once

#include <QBasicTimer>
#include <QDeadlineTimer>
#include <QObject>
#include <QQmlIncubationController>

class QQmlEngine;

// Makes what QML creates asynchronously (the page items while editing, a
// Loader's content when asked) in short slices, one per turn of the event
// loop: input and frames go between the slices, so a page of many widgets
// fills in without holding the program up.
class CIncubationController : public QObject, public QQmlIncubationController
{
public:
    // How long one slice incubates.
    static constexpr int sliceMs = 5;

    // How long the program must make nothing before the garbage is
    // collected.
    static constexpr int idleMs = 250;

    // Installs a controller on engine unless it has one; it goes with the
    // engine.
    static void install(QQmlEngine *engine);
    // Collects engine's JavaScript garbage once the objects it makes next
    // are done and nothing has been made for a while, and not before
    // afterMs: after a page switch, when the new page has filled in (and
    // the page turn is over). The old page's widgets leave their objects
    // behind; swept then, in a quiet moment, with the new page's objects
    // counted as live, the next page's filling in finds the room it needs
    // and seldom holds a slice for a collection of its own. A page made at
    // once, as the audience's are, is done already: the quiet counts from
    // the call. What the sweep and the page left freed then goes back to
    // the system (CMemoryRelease).
    static void collectWhenIdle(QQmlEngine *engine, int afterMs = 0);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    explicit CIncubationController(QObject *parent);

    QBasicTimer m_timer;
    QBasicTimer m_idle;
    // Whether the garbage is to be collected once the objects being made
    // are done.
    bool m_collect = false;
    // The collection waits at least until then.
    QDeadlineTimer m_notBefore;
};

#pragma once

#include <QBasicTimer>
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

    // Installs a controller on engine unless it has one; it goes with the
    // engine.
    static void install(QQmlEngine *engine);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    explicit CIncubationController(QObject *parent);

    QBasicTimer m_timer;
};

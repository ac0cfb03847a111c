#pragma once

#include "cupdater.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QAction;
class QWidget;

// The editor's side of the update check: switching it on and off with its
// menu entry and setting ("checkUpdate"), one request a second after each
// switch to on, and the prompt when the service names a newer version that
// the author has not chosen to skip ("skipVersion").
//
// One of the main window's collaborators; it is handed the menu entry and
// the window the prompt is shown over.
class CUpdateCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr int delayMs = 1000;

    CUpdateCheck(QAction *entry, QWidget *window, QObject *parent = nullptr);

    // "checkUpdate"; true while it was never set.
    static bool isEnabled();
    CUpdater *updater() const { return m_updater; }
    // Runs while a request waits for its second; tests move its clock.
    QTimer *delay() { return &m_delay; }

public slots:
    void enable(bool on);
    void whenUpdateInfoReceived(const QString &version);

private:
    QPointer<QAction> m_entry;
    QWidget *m_window;
    QPointer<CUpdater> m_updater;
    QTimer m_delay;
};

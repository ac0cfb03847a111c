#pragma once

#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QScreen>
#include <QSize>

class QQmlEngine;

// The player's one window: a Qt Quick view on the core's QML engine that
// tells about pointer activity and follows the geometry of its screen. When
// the screen it is on changes its rectangle (a new resolution), the window
// takes that rectangle.
class CQuickView : public QQuickView
{
    Q_OBJECT

public:
    CQuickView(QQmlEngine *engine, QWindow *parent);
    ~CQuickView() override;

    // The screen whose geometry changes the window follows.
    QScreen *trackedScreen() const { return m_trackedScreen; }

signals:
    void mouseMoved();
    void touched();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    // Qt Quick takes touch events in event() and never passes them to
    // touchEvent(): they are noticed there.
    bool event(QEvent *event) override;

private slots:
    void on_screenGeometryChanged(QRect geometry);
    void on_screenChanged(QScreen *screen);

private:
    QPointer<QScreen> m_trackedScreen;
};

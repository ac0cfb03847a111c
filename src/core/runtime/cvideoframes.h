#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

class CFrameSurface;

// The pictures of a QML media player or camera, painted as images, for the
// scene graph's software renderer, which cannot draw a VideoOutput. The
// frames lie in the item by one of the video fill modes (0 stretch, 1 fit,
// 2 crop).
class CVideoFrames : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameChanged)

public:
    explicit CVideoFrames(QQuickItem *parent = nullptr);
    ~CVideoFrames() override;

    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);
    bool hasFrame() const { return !m_frame.isNull(); }

    void paint(QPainter *painter) override;

    // Where a picture of size lies in bounds by a fill mode.
    static QRectF placement(const QSizeF &picture, const QRectF &bounds, int fillMode);

signals:
    void sourceChanged();
    void fillModeChanged();
    void frameChanged();

private slots:
    void attach();

private:
    void whenFrame(const QImage &frame);

    QPointer<QObject> m_source;
    CFrameSurface *m_surface;
    int m_fillMode = 1;
    QImage m_frame;
};

/*
 * Paints the frames of a media player or camera as images. attach() makes the surface the output
 * of the source's media object; each frame the surface can convert goes by signal to whenFrame(),
 * which keeps it and asks for a repaint, and paint() draws the last one kept. The surface belongs
 * to the item, so it is taken off the old media object when the source changes or the item dies.
 */
#include "cvideoframes.h"

#include <QAbstractVideoSurface>
#include <QCamera>
#include <QMediaPlayer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

// Takes the frames the player hands out and passes them on as images.
class CFrameSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    using QAbstractVideoSurface::QAbstractVideoSurface;

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
    {
        // Frames are accepted from plain memory only, because present() turns them into a QImage.
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_BGR32,
                QVideoFrame::Format_RGB24, QVideoFrame::Format_YUV420P, QVideoFrame::Format_YV12,
                QVideoFrame::Format_NV12, QVideoFrame::Format_NV21, QVideoFrame::Format_UYVY,
                QVideoFrame::Format_YUYV};
    }

    bool present(const QVideoFrame &frame) override
    {
        const QImage image = frame.image();
        // A frame that cannot be converted is skipped; the surface still reports success.
        if (!image.isNull())
            emit framePresented(image);
        return true;
    }

signals:
    void framePresented(const QImage &image);
};

CVideoFrames::CVideoFrames(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_surface(new CFrameSurface(this))
{
    connect(m_surface, &CFrameSurface::framePresented, this, &CVideoFrames::whenFrame);
}

CVideoFrames::~CVideoFrames()
{
    // Takes the surface off the media object while both still exist; the surface is deleted later,
    // as a child of this item.
    setSource(nullptr);
}

void CVideoFrames::setSource(QObject *source)
{
    if (source == m_source)
        return;
    if (m_source) {
        disconnect(m_source, nullptr, this, nullptr);
        QObject *media = m_source->property("mediaObject").value<QObject *>();
        // The cast picks the overload, as a bare nullptr would fit several.
        if (auto *player = qobject_cast<QMediaPlayer *>(media))
            player->setVideoOutput(static_cast<QAbstractVideoSurface *>(nullptr));
        else if (auto *camera = qobject_cast<QCamera *>(media))
            camera->setViewfinder(static_cast<QAbstractVideoSurface *>(nullptr));
    }
    m_source = source;
    // The QML player makes its media object when it completes.
    if (source && source->metaObject()->indexOfSignal("mediaObjectChanged()") >= 0)
        connect(source, SIGNAL(mediaObjectChanged()), this, SLOT(attach()));
    // Serves a source that already has its media object; without one this does nothing, and the
    // signal calls it again.
    attach();
    emit sourceChanged();
}

void CVideoFrames::attach()
{
    QObject *media = m_source ? m_source->property("mediaObject").value<QObject *>() : nullptr;
    if (auto *player = qobject_cast<QMediaPlayer *>(media))
        player->setVideoOutput(m_surface);
    else if (auto *camera = qobject_cast<QCamera *>(media))
        camera->setViewfinder(m_surface);
}

void CVideoFrames::setFillMode(int mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    update();
}

void CVideoFrames::whenFrame(const QImage &frame)
{
    // hasFrame turns true with the first frame, so later frames need no signal.
    const bool first = m_frame.isNull();
    m_frame = frame;
    if (first)
        emit frameChanged();
    update();
}

QRectF CVideoFrames::placement(const QSizeF &picture, const QRectF &bounds, int fillMode)
{
    if (picture.isEmpty() || fillMode == 0)
        return bounds;
    // Modes other than 0 and 2 fit. A picture of 800 x 400 in bounds of 400 x 400 becomes 400 x
    // 200 at (0, 100) when fitted, and 800 x 400 at (-200, 0) when cropped.
    QSizeF size = picture.scaled(bounds.size(), fillMode == 2 ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRectF(bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void CVideoFrames::paint(QPainter *painter)
{
    if (m_frame.isNull())
        return;
    const QRectF bounds(0, 0, width(), height());
    // Cuts off what a cropped picture has outside the item.
    painter->setClipRect(bounds);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(placement(m_frame.size(), bounds, m_fillMode), m_frame);
}

#include "cvideoframes.moc"

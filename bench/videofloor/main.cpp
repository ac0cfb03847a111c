// The floor of the player's first page with a background video: a bare
// QQuickView over the whole screen that plays the clip named on the command
// line, nothing else. The player case times it from its start until the
// clip's first frame is on screen.
#include <QAbstractVideoSurface>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPainter>
#include <QQmlContext>
#include <QQuickPaintedItem>
#include <QQuickView>
#include <QScreen>
#include <QUrl>
#include <QVideoFrame>

namespace {

// The software renderer draws no VideoOutput: there the frames are painted
// as pictures, cropped to fill the item.
class PaintedVideo : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource)

public:
    explicit PaintedVideo(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        m_player.setMuted(true);
        m_player.setVideoOutput(&m_surface);
    }

    QUrl source() const { return m_player.media().request().url(); }
    void setSource(const QUrl &url)
    {
        m_player.setMedia(url);
        m_player.play();
    }

    void paint(QPainter *painter) override
    {
        if (m_surface.frame.isNull())
            return;
        const QSizeF size = QSizeF(m_surface.frame.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatioByExpanding);
        painter->drawImage(QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()),
                           m_surface.frame);
    }

private:
    class Surface : public QAbstractVideoSurface
    {
    public:
        explicit Surface(PaintedVideo *item)
            : m_item(item)
        {
        }
        QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
        {
            if (type != QAbstractVideoBuffer::NoHandle)
                return {};
            return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32};
        }
        bool present(const QVideoFrame &video) override
        {
            frame = video.image();
            m_item->update();
            return true;
        }
        QImage frame;

    private:
        PaintedVideo *m_item;
    };

    Surface m_surface{this};
    QMediaPlayer m_player;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    qmlRegisterType<PaintedVideo>("Floor", 1, 0, "PaintedVideo");
    QQuickView view;
    view.setTitle(QStringLiteral("Quillon video floor"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.rootContext()->setContextProperty(QStringLiteral("videoFile"), QUrl::fromLocalFile(app.arguments().at(1)));
    view.setSource(QUrl(QStringLiteral("qrc:/videofloor.qml")));
    if (view.status() != QQuickView::Ready)
        return 3;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        view.setGeometry(QRect(QPoint(0, 0), screen->virtualSize()));
    view.show();
    return app.exec();
}

#include "main.moc"

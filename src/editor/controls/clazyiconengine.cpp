// The engine is the program's own icon engine plug-in, built in.
#define QT_STATICPLUGIN

#include "clazyiconengine.h"

#include <QDataStream>
#include <QFile>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPixmap>
#include <QtPlugin>

void CLazyIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    // A file that is not there adds nothing, as with Qt's own engine.
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    // Only the program's own pictures wait: a file on disk may be gone or
    // changed by the time the icon is drawn.
    const bool resource = fileName.startsWith(QLatin1Char(':'));
    if (m_decoded || !resource) {
        icon();
        m_icon.addPixmap(QPixmap(fileName), mode, state);
    } else {
        m_files.append({fileName, mode, state});
    }
}

void CLazyIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    // Added pictures take their place after the files, as they would have.
    icon();
    m_icon.addPixmap(pixmap, mode, state);
}

const QIcon &CLazyIconEngine::icon() const
{
    if (!m_decoded) {
        m_decoded = true;
        for (const File &file : m_files) {
            const QPixmap pixmap(file.name);
            if (!pixmap.isNull())
                m_icon.addPixmap(pixmap, file.mode, file.state);
        }
        m_files.clear();
    }
    return m_icon;
}

void CLazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap CLazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QSize CLazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> CLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

QString CLazyIconEngine::key() const
{
    return QStringLiteral("CLazyIconEngine");
}

QIconEngine *CLazyIconEngine::clone() const
{
    return new CLazyIconEngine(*this);
}

bool CLazyIconEngine::read(QDataStream &in)
{
    m_files.clear();
    m_decoded = true;
    in >> m_icon;
    return in.status() == QDataStream::Ok;
}

bool CLazyIconEngine::write(QDataStream &out) const
{
    out << icon();
    return out.status() == QDataStream::Ok;
}

void CLazyIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        // Known without decoding: only files that are there were kept.
        *reinterpret_cast<bool *>(data) = m_decoded ? m_icon.isNull() : m_files.isEmpty();
        break;
    case QIconEngine::ScaledPixmapHook: {
        auto &argument = *reinterpret_cast<QIconEngine::ScaledPixmapArgument *>(data);
        argument.pixmap = icon().pixmap(argument.size, argument.mode, argument.state);
        break;
    }
    default:
        QIconEngine::virtual_hook(id, data);
    }
}

namespace {

class CLazyIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "clazyiconengine.json")

public:
    QIconEngine *create(const QString &) override { return new CLazyIconEngine; }
};

} // namespace

Q_IMPORT_PLUGIN(CLazyIconPlugin)

#include "clazyiconengine.moc"

#include "cuserqmlitem.h"

#include "capppaths.h"
#include "clogger.h"
#include "cruntimeurls.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

QStringList &hidden()
{
    static QStringList names{QStringLiteral("editor"), QStringLiteral("contentController"),
                             QStringLiteral("runtime"), QStringLiteral("cacheUrl")};
    return names;
}

} // namespace

CUserQmlItem::CUserQmlItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

CUserQmlItem::~CUserQmlItem()
{
    unload();
}

QStringList CUserQmlItem::hiddenNames()
{
    return hidden();
}

void CUserQmlItem::addHiddenName(const QString &name)
{
    if (!hidden().contains(name))
        hidden().append(name);
}

void CUserQmlItem::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    if (isComponentComplete())
        reload();
}

void CUserQmlItem::setValues(QObject *values)
{
    if (values == m_values)
        return;
    m_values = values;
    if (m_context)
        m_context->setContextProperty(QStringLiteral("values"), values);
    emit valuesChanged();
}

void CUserQmlItem::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void CUserQmlItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_item) {
        m_item->setWidth(newGeometry.width());
        m_item->setHeight(newGeometry.height());
    }
}

void CUserQmlItem::unload()
{
    const bool wasLoaded = m_item != nullptr;
    delete m_item.data();
    delete m_component;
    m_component = nullptr;
    delete m_context;
    m_context = nullptr;
    if (wasLoaded)
        emit loadedChanged();
}

void CUserQmlItem::fail(const QString &message)
{
    m_error = message;
    qWarning() << Q_FUNC_INFO << m_source << message;
    CLogger::instance()->addMessage(message, m_source);
    emit loadedChanged();
}

void CUserQmlItem::reload()
{
    unload();
    m_error.clear();
    if (m_source.isEmpty())
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    const QUrl url = CRuntimeUrls::cacheFileUrl(m_source);
    if (url.isEmpty()) {
        fail(tr("File missing: %1").arg(m_source));
        return;
    }
    m_context = new QQmlContext(engine->rootContext());
    for (const QString &name : hidden())
        m_context->setContextProperty(name, QVariant::fromValue<QObject *>(nullptr));
    m_context->setContextProperty(QStringLiteral("values"), m_values.data());
    m_component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous);
    if (m_component->isLoading())
        connect(m_component, &QQmlComponent::statusChanged, this, &CUserQmlItem::whenStatusChanged);
    else
        whenStatusChanged();
}

void CUserQmlItem::whenStatusChanged()
{
    if (!m_component || m_component->isLoading())
        return;
    if (m_component->isError()) {
        fail(m_component->errorString().trimmed());
        return;
    }
    QObject *object = m_component->beginCreate(m_context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            m_component->completeCreate();
            delete object;
        }
        fail(m_component->isError() ? m_component->errorString().trimmed()
                                    : tr("The script's top element is not a visual item"));
        return;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(this);
    item->setWidth(width());
    item->setHeight(height());
    m_component->completeCreate();
    m_item = item;
    emit loadedChanged();
}

/*
 * Runs one QML script inside a visual item. Setting the source, the end of the item's own
 * construction and a change of trust all lead to reload(). It first drops what was loaded, then
 * goes through its checks in order: trust, the file's presence, its size, its imports. Text that
 * passes is compiled in a context made for it, and whenStatusChanged() turns the component into a
 * child item of the same size. A check that refuses leaves the item empty, with a notice or an
 * error text to tell why.
 */
#include "cuserqmlitem.h"

#include "capppaths.h"
#include "cengineguard.h"
#include "cqtobjectguard.h"
#include "clogger.h"
#include "cruntime.h"
#include "cruntimeurls.h"
#include "cscriptimports.h"

#include <QDebug>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

QStringList &hidden()
{
    // One list for all items, built at the first call. reload() reads it afresh, so a name added
    // later hides from the next load on, not in a script already running.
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
    // The component and the context have no QObject parent, so nothing else would delete them.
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
    // Before completion the source is just stored; componentComplete() then does the one first
    // load.
    if (isComponentComplete())
        reload();
}

void CUserQmlItem::setValues(QObject *values)
{
    if (values == m_values)
        return;
    m_values = values;
    // A running script gets the new object without a reload. With no context yet, reload() passes
    // m_values on later.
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
    // Asked before the delete, since the QPointer turns null with the item.
    const bool wasLoaded = m_item != nullptr;
    // The item goes before the context its bindings are evaluated in.
    delete m_item.data();
    delete m_component;
    m_component = nullptr;
    CQtObjectGuard::removeScriptContext(m_context);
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

// Being held back is no error: errorString stays empty and nothing is logged here.
void CUserQmlItem::hold(const QString &notice)
{
    m_notice = notice;
    emit loadedChanged();
}

void CUserQmlItem::followTrust(QQmlEngine *engine)
{
    // One connection serves all later reloads; a second would reload twice for one change. If no
    // runtime is found, the next reload tries again.
    if (m_followsTrust)
        return;
    if (CRuntime *runtime = CRuntime::forEngine(engine)) {
        m_followsTrust = true;
        connect(runtime, &CRuntime::scriptsTrustedChanged, this, &CUserQmlItem::reload);
    }
}

void CUserQmlItem::reload()
{
    unload();
    m_error.clear();
    m_notice.clear();
    if (m_source.isEmpty()) {
        emit loadedChanged();
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    // Comes before the trust check, so that an item held back now is reloaded when trust is given.
    followTrust(engine);
    CRuntime *runtime = CRuntime::forEngine(engine);
    if (!runtime || !runtime->areScriptsTrusted()) {
        hold(tr("Script not run"));
        return;
    }
    const QUrl url = CRuntimeUrls::cacheFileUrl(m_source);
    if (url.isEmpty()) {
        fail(tr("File missing: %1").arg(m_source));
        return;
    }
    // The text checked is the text compiled: the file is read once.
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxScriptBytes) {
        // A file that is open here was refused for its size: 4194304 bytes still pass, 4194305 do
        // not.
        fail(file.isOpen() ? tr("The script is larger than %1 bytes").arg(maxScriptBytes)
                           : tr("The script cannot be read: %1").arg(file.errorString()));
        return;
    }
    const CScriptImports::Result checked = CScriptImports::check(file.readAll());
    if (!checked.allowed) {
        const QString notice = tr("This script uses a module that presentations may not use: %1").arg(checked.refused);
        qWarning() << Q_FUNC_INFO << m_source << notice;
        CLogger::instance()->addMessage(notice, m_source);
        hold(notice);
        return;
    }
    if (CEngineGuard *guard = CEngineGuard::of(engine))
        guard->markChecked(url, m_source);
    m_context = new QQmlContext(engine->rootContext());
    // What the script's code makes with the Qt object is checked as it is.
    CQtObjectGuard::addScriptContext(m_context);
    // A name set in this context is found before the same name in the root context, even when its
    // value is null.
    for (const QString &name : hidden())
        m_context->setContextProperty(name, QVariant::fromValue<QObject *>(nullptr));
    m_context->setContextProperty(QStringLiteral("values"), m_values.data());
    m_component = new QQmlComponent(engine);
    m_component->setData(checked.text, url);
    // A component that is ready or failed at once sends no later signal, so its result is handled
    // directly.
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
    // Creation is split in two so that the item has its parent and size before its
    // Component.onCompleted code runs.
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
    // The JavaScript garbage collector must not delete the item; unload() does.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(this);
    item->setWidth(width());
    item->setHeight(height());
    m_component->completeCreate();
    m_item = item;
    emit loadedChanged();
}

/*
 * Blocks the web engine requests that CNetworkGuard refuses and reports them, leaving user name
 * and password out of the address. The default profile gets its interceptor on the first call; a
 * property on it keeps later calls from adding another.
 */
#include "cwebrequestguard.h"

#include "net/cnetworkguard.h"

#include <QCoreApplication>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

void CWebRequestGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (CNetworkGuard::isAllowedWebRequest(url))
        return;
    info.block(true);
    CNetworkGuard::report(QCoreApplication::translate("CWebRequestGuard", "Refused to load %1")
                              .arg(url.toDisplayString(QUrl::RemoveUserInfo)));
}

QObject *quillonGuardedWebProfile()
{
    QQuickWebEngineProfile *profile = QQuickWebEngineProfile::defaultProfile();
    if (!profile->property("quillonGuarded").toBool()) {
        profile->setUrlRequestInterceptor(new CWebRequestGuard(profile));
        profile->setProperty("quillonGuarded", true);
    }
    return profile;
}

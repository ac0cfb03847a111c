/*
 * Builds https addresses on one host fixed at build time and checks addresses against that same
 * host, so that a build for another host moves the links and the checks together.
 */
#include "cweblinks.h"

#include <QStringList>
#include <QUrlQuery>

#ifndef QUILLON_MAKERS_HOST
#define QUILLON_MAKERS_HOST "quillon.app"
#endif

QString CWebLinks::host()
{
    return QStringLiteral(QUILLON_MAKERS_HOST);
}

QUrl CWebLinks::page(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host());
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url;
}

QUrl CWebLinks::updateService(const QString &version)
{
    QUrl url = page(QStringLiteral("/updates/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), version);
    url.setQuery(query);
    return url;
}

bool CWebLinks::isMakersAddress(const QUrl &url)
{
    // An address without a port reports -1, which over https means 443, so both pass while 8443
    // fails.
    return url.isValid() && url.scheme() == QLatin1String("https")
           && url.host().compare(host(), Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty()
           && (url.port() == -1 || url.port() == 443);
}

bool CWebLinks::isSampleLink(const QUrl &url)
{
    if (!isMakersAddress(url))
        return false;
    const QString path = url.path();
    // Each prefix ends in a slash, so "/showcase/projects/a" matches and
    // "/showcase/projects-old/a" does not.
    for (const char *prefix : {"/quillon/samples/", "/learn/tutorials/", "/showcase/projects/"}) {
        if (path.startsWith(QLatin1String(prefix)))
            return !path.contains(QLatin1String("/../")) && !path.endsWith(QLatin1String("/.."));
    }
    return false;
}

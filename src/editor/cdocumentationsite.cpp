/*
 * Reads the root address of the help from the settings, parses it strictly and joins page paths to
 * it; an unusable root gives an empty QUrl, which callers have to test for.
 */
#include "cdocumentationsite.h"

#include <QDebug>
#include <QSettings>

const char *CDocumentationSite::settingsKey()
{
    return "documentationRoot";
}

QString CDocumentationSite::defaultRoot()
{
    return QStringLiteral("https://help.quillon.app");
}

QUrl CDocumentationSite::root()
{
    const QString text = QSettings().value(QLatin1String(settingsKey()), defaultRoot()).toString().trimmed();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qWarning().noquote() << Q_FUNC_INFO << "the documentation root" << text
                             << "is not an absolute https address; nothing is opened";
        return QUrl();
    }
    return url;
}

QUrl CDocumentationSite::page(const QString &path)
{
    QUrl url = root();
    if (url.isEmpty() || path.isEmpty())
        return url;
    QString base = url.path();
    // A root path of "/docs/" and a page of "/reference/" give "/docs/reference/", without a
    // doubled slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

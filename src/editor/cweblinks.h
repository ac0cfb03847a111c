#pragma once

#include <QString>
#include <QUrl>

// The makers' web site: its one host, set when the editor is built
// (QUILLON_MAKERS_HOST), always reached over https, and the pages and
// services the editor links to. The documentation has a setting of its own
// (CDocumentationSite).
class CWebLinks
{
public:
    static QString host();
    // https://<host><path>; path starts with "/".
    static QUrl page(const QString &path);

    static QUrl homePage() { return page(QStringLiteral("/")); }
    static QUrl supportPage() { return page(QStringLiteral("/contacts/get-in-touch/")); }
    static QUrl tutorialsPage() { return page(QStringLiteral("/learn/tutorials/")); }
    static QUrl downloadPage() { return page(QStringLiteral("/try/")); }
    static QUrl whatsNewPage() { return page(QStringLiteral("/features/whats-new/")); }
    // The update service, asked with the running version.
    static QUrl updateService(const QString &version);
    static QUrl samplesList() { return page(QStringLiteral("/samples/samples.txt")); }

    // Whether url is an https address on the makers' host, without a user
    // or another port: the only addresses the editor downloads from.
    static bool isMakersAddress(const QUrl &url);
    // Whether url is a sample's page: a makers' address under the samples,
    // the tutorials or the showcase.
    static bool isSampleLink(const QUrl &url);
};

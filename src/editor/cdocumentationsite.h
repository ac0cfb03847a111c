#pragma once

#include <QString>
#include <QUrl>

// Where the editor's online documentation lives: one setting,
// "documentationRoot", that every help button of the editor builds its
// address on. Only an absolute https address counts; anything else opens
// nothing.
class CDocumentationSite
{
public:
    static const char *settingsKey();
    // The address used while the setting is not set.
    static QString defaultRoot();

    // The root from the setting; empty, with a warning logged, when it is
    // not an absolute https address.
    static QUrl root();
    // The root followed by path ("/reference/..."); empty when the root is
    // unusable. An empty path gives the root itself.
    static QUrl page(const QString &path);
};

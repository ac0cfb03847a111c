#pragma once

#include "seams/curlseam.h"

#include <QList>
#include <QUrl>

// Takes the addresses the editor hands to the system's browser, for as long
// as it lives, so that no browser opens.
class OpenedUrls
{
public:
    OpenedUrls()
    {
        CUrlSeam::setHandler([this](const QUrl &url) {
            urls.append(url);
            return true;
        });
    }
    ~OpenedUrls() { CUrlSeam::setHandler({}); }
    OpenedUrls(const OpenedUrls &) = delete;
    OpenedUrls &operator=(const OpenedUrls &) = delete;

    QList<QUrl> urls;
};

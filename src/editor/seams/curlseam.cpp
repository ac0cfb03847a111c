#include "curlseam.h"

#include <QDebug>
#include <QDesktopServices>

namespace {

CUrlSeam::Handler &handler()
{
    static CUrlSeam::Handler h;
    return h;
}

} // namespace

bool CUrlSeam::open(const QUrl &url)
{
    if (!url.isValid()) {
        qWarning() << Q_FUNC_INFO << "not an address:" << url.errorString();
        return false;
    }
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void CUrlSeam::setHandler(const Handler &h)
{
    handler() = h;
}

/*
 * Hands an address to the handler if one is set, otherwise to the desktop, and returns whether it
 * was taken. An invalid address is only logged. A valid one that is not taken is logged and also
 * named to the user in a warning box, which goes through CModalSeam and so can be answered by a
 * handler there.
 */
#include "curlseam.h"

#include "cmodalseam.h"

#include <QApplication>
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
    if (handler() ? handler()(url) : QDesktopServices::openUrl(url))
        return true;
    // Without a browser (or a mail program) the system does nothing: say
    // which address it was, so that it can be opened elsewhere.
    const QString address = url.toDisplayString(QUrl::RemoveUserInfo);
    qWarning() << Q_FUNC_INFO << "the system did not open" << address;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    // Plain text keeps characters of the address from being read as markup.
    box.textFormat = Qt::PlainText;
    box.text = QCoreApplication::translate("CUrlSeam", "The address %1 could not be opened.").arg(address);
    box.informativeText =
        url.scheme() == QLatin1String("mailto")
            ? QCoreApplication::translate("CUrlSeam", "No mail program is set up on this machine to take it.")
            : QCoreApplication::translate("CUrlSeam", "No web browser is set up on this machine to show it. Open "
                                                      "the address in a browser on a machine with a network "
                                                      "connection.");
    // With no active window the parent is null and the box stands on its own.
    CModalSeam::exec(box, QApplication::activeWindow());
    return false;
}

void CUrlSeam::setHandler(const Handler &h)
{
    handler() = h;
}

/*
 * Registers a handler with QDesktopServices, so that opening a "file:" address ends in refuse,
 * which only writes a warning and a log message.
 */
#include "cdesktopguard.h"

#include "clogger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>

void CDesktopGuard::install()
{
    static CDesktopGuard *guard = nullptr;
    if (guard)
        return;
    guard = new CDesktopGuard(QCoreApplication::instance());
    // Qt calls the slot by this name, so renaming refuse means changing the string too.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), guard, "refuse");
}

void CDesktopGuard::refuse(const QUrl &url)
{
    const QString text = url.toDisplayString(QUrl::RemoveUserInfo);
    qWarning() << Q_FUNC_INFO << "not handed to the desktop:" << text;
    CLogger::instance()->addMessage(tr("Refused to open %1 outside the program").arg(text), text);
}

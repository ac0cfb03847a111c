/*
 * Holds back a close of the window or a quit of the application until mayLeave() agrees.
 * eventFilter() recognises the two events and asks it; other code may call it directly. A granted
 * answer stays in m_leaving, so one password covers the quit that follows a close.
 */
#include "cexitguard.h"

#include "model/cmagazine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDebug>
#include <QInputDialog>
#include <QLineEdit>

CExitGuard::CExitGuard(CMagazine *magazine, QObject *parent)
    : QObject(parent)
    , m_magazine(magazine)
{
    // The flag tells a cancel from an empty entry: OK on an empty box still goes to the password
    // check.
    m_ask = [](QString *text) {
        bool ok = false;
        *text = QInputDialog::getText(nullptr, tr("Exit"), tr("Password:"), QLineEdit::Password, QString(), &ok);
        return ok;
    };
}

bool CExitGuard::mayLeave()
{
    if (m_leaving)
        return true;
    const QString hash = m_magazine ? m_magazine->applicationPasswordHash() : QString();
    if (hash.isEmpty())
        return m_leaving = true;
    QString text;
    if (!m_ask(&text))
        return false;
    const bool right = m_magazine->checkApplicationPassword(text);
    text.fill(QLatin1Char(' '));
    if (!right) {
        // checkApplicationPassword says no both for a wrong password and
        // for a hash it cannot read; the log tells which, never the text.
        if (!hash.startsWith(QLatin1String("pbkdf2-sha256$")))
            qWarning() << Q_FUNC_INFO << "the stored exit password has an unknown form; exit refused";
        else
            qInfo() << Q_FUNC_INFO << "wrong exit password";
        return false;
    }
    return m_leaving = true;
}

bool CExitGuard::eventFilter(QObject *watched, QEvent *event)
{
    const bool leaving = (event->type() == QEvent::Close && watched == parent())
                         || (event->type() == QEvent::Quit && watched == QCoreApplication::instance());
    if (leaving && !mayLeave()) {
        // Qt reads the accepted flag to decide whether the window closes, so returning true alone
        // would not keep it open.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

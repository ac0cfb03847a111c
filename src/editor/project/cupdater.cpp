/*
 * Fetches a short version text over the network and emits it once it has passed the checks.
 * checkVersion starts a request and resets the state kept for it, whenReadyRead collects the body
 * up to a limit, and updatesResponse judges the finished reply. m_reply names the one request that
 * counts; another reply that finishes is deleted and ignored.
 */
#include "cupdater.h"

#include "cweblinks.h"

#include "net/cdownloadmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

CUpdater::CUpdater(QObject *parent) : QObject(parent) {}

bool CUpdater::isVersionText(const QString &text)
{
    // One to eight groups of one to nine digits: 4.12.0 matches, 4..1 and 4.1-beta do not. Nine
    // digits keep each group within a 32-bit int.
    static const QRegularExpression version(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,7}$"));
    return version.match(text).hasMatch();
}

void CUpdater::checkVersion()
{
    if (!m_network) {
        m_network = CDownloadManager::createNetworkAccessManager(this);
        connect(m_network, SIGNAL(finished(QNetworkReply *)), this, SLOT(updatesResponse(QNetworkReply *)));
    }
    if (m_reply)
        m_reply->abort();
    QNetworkRequest request(CWebLinks::updateService(QCoreApplication::applicationVersion()));
    request.setRawHeader("User-Agent", "Quillon");
    // Under this policy a redirect waits until redirectAllowed is emitted, which the lambda below
    // does only for targets that pass isMakersAddress.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    // Reset only after the abort above: aborting finishes the old reply, and updatesResponse must
    // still judge it by its own flags.
    m_body.clear();
    m_cut = false;
    m_refused = false;
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (CWebLinks::isMakersAddress(target)) {
            emit reply->redirectAllowed();
            return;
        }
        qWarning() << Q_FUNC_INFO << "redirect refused:" << target.toDisplayString();
        m_refused = true;
        reply->abort();
    });
    connect(reply, &QIODevice::readyRead, this, [this, reply] { whenReadyRead(reply); });
}

void CUpdater::whenReadyRead(QNetworkReply *reply)
{
    if (reply != m_reply || m_cut)
        return;
    // The read is capped at what is still missing: with 100 of 128 bytes collected, at most 28
    // more are taken.
    m_body += reply->read(maxReplyBytes - m_body.size());
    // The answer is complete at its limit: the rest is not waited for.
    if (m_body.size() >= maxReplyBytes) {
        // Set before abort, which leads to updatesResponse: there the flag marks the abort error
        // as intended and stops further reading.
        m_cut = true;
        reply->abort();
    }
}

void CUpdater::updatesResponse(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Picks up bytes not yet read. This must come before m_reply is cleared, or whenReadyRead
    // would turn the reply away.
    whenReadyRead(reply);
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status gives 0 and passes this part; any other status must lie in
    // 200 to 299.
    if (m_refused || (reply->error() != QNetworkReply::NoError && !m_cut) || (status != 0 && (status < 200 || status > 299))
        || !CWebLinks::isMakersAddress(reply->url())) {
        qInfo() << Q_FUNC_INFO << "no answer:" << status << reply->errorString();
        return;
    }
    const int zero = m_body.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? m_body : m_body.left(zero)).trimmed();
    if (!isVersionText(text)) {
        qInfo() << Q_FUNC_INFO << "not a version:" << text.left(40);
        return;
    }
    emit updateInfoReceived(text);
}

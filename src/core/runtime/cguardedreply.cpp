/*
 * Gives the engine a reply that waits until the host of its address has been checked and only then
 * makes the real request through another manager. The constructor starts the check, send creates
 * the inner reply m_sent and connects its signals, and from then on headers, data and errors are
 * taken from that one. Refusal, cancelling and normal completion all finish in end, and the
 * isFinished tests before it keep the reply from finishing twice.
 */
#include "cguardedreply.h"

#include "net/cnetworkguard.h"

namespace {

// What the engine reads of an answer besides its headers.
const QNetworkRequest::Attribute passedAttributes[] = {
    QNetworkRequest::HttpStatusCodeAttribute,     QNetworkRequest::HttpReasonPhraseAttribute,
    QNetworkRequest::RedirectionTargetAttribute,  QNetworkRequest::ConnectionEncryptedAttribute,
    QNetworkRequest::SourceIsFromCacheAttribute,  QNetworkRequest::Http2WasUsedAttribute,
};

} // namespace

CGuardedReply::CGuardedReply(QNetworkAccessManager *network, QNetworkAccessManager::Operation operation,
                             const QNetworkRequest &request, QIODevice *outgoing, const RefusedHandler &refused,
                             QObject *parent)
    : QNetworkReply(parent)
    , m_network(network)
    , m_outgoing(outgoing)
    , m_refused(refused)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    // Reading needs an open device. Unbuffered leaves the data in m_sent until it is asked for,
    // instead of keeping a second copy here.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    CNetworkGuard::checkHost(request.url(), this, [this](bool allowed) {
        // abort may have ended the reply while the check was running; nothing may be sent after
        // that.
        if (isFinished())
            return;
        if (!allowed) {
            if (m_refused)
                m_refused(url());
            end(ContentAccessDenied, tr("%1 is on this computer or its local network, which presentations may not reach")
                                         .arg(url().host()));
            return;
        }
        send();
    });
}

CGuardedReply::~CGuardedReply()
{
    if (m_sent) {
        // Disconnected first, because abort makes m_sent finish, and that must not call into an
        // object being destroyed.
        m_sent->disconnect(this);
        m_sent->abort();
        m_sent->deleteLater();
    }
}

void CGuardedReply::send()
{
    if (!m_network) {
        end(UnknownNetworkError, tr("The network is gone"));
        return;
    }
    QNetworkRequest forwarded = request();
    // A redirect is handed on as the answer, with its target among the passed attributes. Whoever
    // follows it makes a new request, so the new host isn't contacted from here unchecked.
    forwarded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    switch (operation()) {
    case QNetworkAccessManager::HeadOperation:
        m_sent = m_network->head(forwarded);
        break;
    case QNetworkAccessManager::GetOperation:
        m_sent = m_network->get(forwarded);
        break;
    case QNetworkAccessManager::PutOperation:
        m_sent = m_network->put(forwarded, m_outgoing.data());
        break;
    case QNetworkAccessManager::PostOperation:
        m_sent = m_network->post(forwarded, m_outgoing.data());
        break;
    case QNetworkAccessManager::DeleteOperation:
        m_sent = m_network->deleteResource(forwarded);
        break;
    default:
        // Other verbs, such as PATCH, carry their name in an attribute of the request.
        m_sent = m_network->sendCustomRequest(
            forwarded, request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray(), m_outgoing.data());
        break;
    }
    connect(m_sent, &QNetworkReply::metaDataChanged, this, &CGuardedReply::takeMetaData);
    connect(m_sent, &QIODevice::readyRead, this, &QIODevice::readyRead);
    connect(m_sent, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
    connect(m_sent, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
    connect(m_sent, &QNetworkReply::finished, this, &CGuardedReply::whenSentFinished);
}

void CGuardedReply::takeMetaData()
{
    if (!m_sent)
        return;
    const QList<RawHeaderPair> headers = m_sent->rawHeaderPairs();
    // This can run more than once for a reply; setRawHeader replaces a header of the same name, so
    // nothing doubles up.
    for (const RawHeaderPair &header : headers)
        setRawHeader(header.first, header.second);
    for (QNetworkRequest::Attribute attribute : passedAttributes)
        setAttribute(attribute, m_sent->attribute(attribute));
    emit metaDataChanged();
}

void CGuardedReply::whenSentFinished()
{
    if (isFinished())
        return;
    // A request that fails early may finish without having announced its headers, so they are
    // taken once more before the end.
    takeMetaData();
    end(m_sent->error(), m_sent->errorString());
}

void CGuardedReply::end(NetworkError error, const QString &text)
{
    // The error is set before finished is emitted, since that is when a listener looks at it.
    if (error != NoError) {
        setError(error, text);
        emit errorOccurred(error);
    }
    setFinished(true);
    emit finished();
}

void CGuardedReply::abort()
{
    if (isFinished())
        return;
    if (m_sent) {
        // Its finish ends this reply too, as cancelled.
        m_sent->abort();
        return;
    }
    end(OperationCanceledError, tr("Operation canceled"));
}

qint64 CGuardedReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + (m_sent ? m_sent->bytesAvailable() : 0);
}

qint64 CGuardedReply::readData(char *data, qint64 maxSize)
{
    // While the reply is running, having nothing to read gives 0, which means "not yet"; -1, the
    // end of the data, is given only once it has finished.
    const qint64 read = m_sent ? m_sent->read(data, maxSize) : -1;
    if (read > 0)
        return read;
    return isFinished() ? -1 : 0;
}

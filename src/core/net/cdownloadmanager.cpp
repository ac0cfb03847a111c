/*
 * Runs each download as a chain of callbacks keyed by its reply. doDownload picks the name and
 * vets the address, start() opens the file and sends the request, whenRedirected and whenReadyRead
 * follow the transfer, and whenFinished settles the outcome. The callbacks share one m_downloads
 * entry, whose failed field must be set before the reply is aborted, since whenFinished reads the
 * reason from it. Results leave through endLater, and failures pass through fail() first, which
 * records the reason. The network manager is replaceable, and test runs get one that answers
 * without a connection.
 */
#include "cdownloadmanager.h"

#include "capppaths.h"
#include "cguardedproxy.h"
#include "cnetworkguard.h"

#include <QDebug>
#include <climits>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

CDownloadManager::NetworkFactory &networkFactory()
{
    // Built on the first call and handed out by reference, so setNetworkFactory can assign to the
    // same object that createNetworkAccessManager reads.
    static CDownloadManager::NetworkFactory factory;
    return factory;
}

// A reply that ends, from the event loop, as a request does on a machine
// without a network.
class COfflineReply : public QNetworkReply
{
public:
    COfflineReply(QNetworkAccessManager::Operation op, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(QNetworkReply::NetworkSessionFailedError, QStringLiteral("No network connection"));
        // The zero timer holds the signals back until control returns to the event loop, so the
        // caller of get() has time to connect to them. With the reply as context, nothing fires if
        // it is deleted first.
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            setFinished(true);
            emit finished();
        });
    }
    // Nothing is left to stop: the error is set in the constructor and finished is already queued
    // there.
    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

// Answers every request with an error, without a connection: the manager
// of test runs (Qt's test mode, or QUILLON_TEST_SESSION set by the test
// harness for the programs it starts), where nothing may reach the network.
class COfflineNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *) override
    {
        qInfo() << Q_FUNC_INFO << "offline, not asked:" << request.url().toDisplayString();
        return new COfflineReply(op, request, this);
    }
};

} // namespace

CDownloadManager::CDownloadManager(QObject *parent) : QObject(parent) {}

CDownloadManager::~CDownloadManager()
{
    // Disconnecting must come before abort(), because abort() can emit finished at once, and
    // whenFinished would then take entries out of m_downloads during this loop. Deleting a
    // QSaveFile that was not committed discards what it wrote.
    for (auto it = m_downloads.begin(); it != m_downloads.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
        delete it.value().file;
    }
}

QNetworkAccessManager *CDownloadManager::createNetworkAccessManager(QObject *parent)
{
    // A set factory wins over test mode, so a test can supply its own answers even where the
    // offline manager would be used.
    if (networkFactory())
        return networkFactory()(parent);
    if (QStandardPaths::isTestModeEnabled() || qEnvironmentVariableIsSet("QUILLON_TEST_SESSION"))
        return new COfflineNetworkAccessManager(parent);
    return new QNetworkAccessManager(parent);
}

void CDownloadManager::setNetworkFactory(const NetworkFactory &factory)
{
    networkFactory() = factory;
}

QString CDownloadManager::doDownload(const QUrl &url)
{
    return doDownload(url, defaultMaxBytes);
}

QString CDownloadManager::makeFileName(const QUrl &url)
{
    // A short suffix of letters and digits helps the readers of the file;
    // nothing else of the address reaches the name.
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // For a path ending in "Photo.JPG" the suffix becomes ".jpg"; "c++" or a suffix of six letters
    // fails the pattern and is left out.
    QString suffix = QFileInfo(url.path()).suffix();
    suffix = plainSuffix.match(suffix).hasMatch() ? QLatin1Char('.') + suffix.toLower() : QString();
    // The counter keeps names apart within this manager, the eight hex digits between managers and
    // runs: a first download may be "download-1-0a1b2c3d.jpg".
    return CAppPaths::tempPath()
           + QStringLiteral("download-%1-%2%3")
                 .arg(++m_counter)
                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                 .arg(suffix);
}

QString CDownloadManager::doDownload(const QUrl &url, qint64 maxBytes)
{
    // The name is made before any check, so that a refused download also has one to report its
    // failure under.
    const QString fileName = makeFileName(url);
    if (!url.isValid() || (m_check && !m_check(url))) {
        qWarning() << Q_FUNC_INFO << "refused:" << url.toDisplayString(QUrl::RemoveUserInfo);
        fail(fileName, Refused);
        return fileName;
    }
    if (!m_localRefused) {
        start(url, fileName, maxBytes);
        return fileName;
    }
    CNetworkGuard::checkHost(url, this, [this, url, fileName, maxBytes](bool allowed) {
        if (allowed) {
            start(url, fileName, maxBytes);
            return;
        }
        qWarning() << Q_FUNC_INFO << "a local address, refused:" << url.toDisplayString(QUrl::RemoveUserInfo);
        fail(fileName, LocalAddress);
    });
    return fileName;
}

void CDownloadManager::start(const QUrl &url, const QString &fileName, qint64 maxBytes)
{
    QDir().mkpath(CAppPaths::tempPath());
    // QSaveFile writes elsewhere and puts the file under its final name only on commit(), so a
    // partial download is not seen there. Once the request is sent, the m_downloads entry owns
    // this pointer.
    auto *file = new QSaveFile(fileName);
    if (!file->open(QIODevice::WriteOnly)) {
        qWarning() << Q_FUNC_INFO << "cannot write" << fileName << file->errorString();
        delete file;
        fail(fileName, WriteError);
        return;
    }
    if (!m_network)
        m_network = createNetworkAccessManager(this);
    // A download kept from local hosts connects through the relay, to the
    // address it checks there itself.
    m_network->setProxy(m_localRefused ? CGuardedProxy::networkProxy() : QNetworkProxy(QNetworkProxy::DefaultProxy));
    QNetworkRequest request(url);
    // With this policy the reply waits at each redirect until redirectAllowed is emitted, which
    // gives whenRedirected time to check the target. A sixth redirect ends in
    // TooManyRedirectsError, which whenFinished reports as Refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_downloads.insert(reply, Download{fileName, file, maxBytes, 0, NoFailure});
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) { whenRedirected(reply, target); });
    connect(reply, &QIODevice::readyRead, this, [this, reply] { whenReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { whenFinished(reply); });
}

void CDownloadManager::whenRedirected(QNetworkReply *reply, const QUrl &target)
{
    auto refuse = [this, reply, target](Failure reason) {
        // Looked up anew because the host check may answer after the download has ended and its
        // entry is gone.
        auto it = m_downloads.find(reply);
        if (it == m_downloads.end())
            return;
        qWarning() << Q_FUNC_INFO << "redirect refused:" << target.toDisplayString(QUrl::RemoveUserInfo);
        it->failed = reason;
        reply->abort();
    };
    if (m_check && !m_check(target)) {
        refuse(Refused);
        return;
    }
    if (!m_localRefused) {
        emit reply->redirectAllowed();
        return;
    }
    CNetworkGuard::checkHost(target, reply, [reply, refuse](bool allowed) {
        if (allowed)
            emit reply->redirectAllowed();
        else
            refuse(LocalAddress);
    });
}

void CDownloadManager::whenReadyRead(QNetworkReply *reply)
{
    auto it = m_downloads.find(reply);
    if (it == m_downloads.end() || it->failed != NoFailure)
        return;
    const QByteArray bytes = reply->readAll();
    // Tested before writing, so the file does not grow past the cap: with a cap of 100 and 90
    // written, 10 more bytes pass and 11 abort.
    if (it->written + bytes.size() > it->maxBytes) {
        qWarning() << Q_FUNC_INFO << "over" << it->maxBytes << "bytes:" << reply->url().toDisplayString(QUrl::RemoveUserInfo);
        // The reason goes in before abort(), which can run whenFinished at once and remove the
        // entry; the iterator must not be used after that call.
        it->failed = TooLarge;
        reply->abort();
        return;
    }
    if (it->file->write(bytes) != bytes.size()) {
        it->failed = WriteError;
        reply->abort();
        return;
    }
    it->written += bytes.size();
}

void CDownloadManager::whenFinished(QNetworkReply *reply)
{
    // Fetches bytes still buffered while the entry exists; this last read can itself set TooLarge
    // or WriteError, so the entry is taken only afterwards.
    whenReadyRead(reply);
    Download download = m_downloads.take(reply);
    reply->deleteLater();
    // take() gives a default Download with a null file when the reply has no entry, so an ending
    // is not handled twice.
    if (!download.file)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order decides the reason. One set by our own abort stands, and the status is tested
    // before the general error because Qt also reports an error for a 404. A refused connection
    // has status 0 and falls through to NetworkError, as does a 200 whose transfer breaks off.
    Failure reason = download.failed;
    if (reason == NoFailure && reply->error() == QNetworkReply::OperationCanceledError)
        reason = TimedOut; // the transfer timeout cancels the reply; our own aborts set a reason first
    else if (reason == NoFailure && reply->error() == QNetworkReply::TimeoutError)
        reason = TimedOut;
    else if (reason == NoFailure
             && (reply->error() == QNetworkReply::ProtocolUnknownError
                 || reply->error() == QNetworkReply::InsecureRedirectError || reply->error() == QNetworkReply::TooManyRedirectsError))
        reason = Refused; // a redirect Qt would not follow
    else if (reason == NoFailure && status != 0 && (status < 200 || status >= 300))
        reason = HttpError;
    else if (reason == NoFailure && reply->error() != QNetworkReply::NoError)
        reason = NetworkError;
    if (reason != NoFailure)
        // Not errorString(): Qt writes the whole address into it, password and all.
        qWarning() << Q_FUNC_INFO << "failed:" << reply->url().toDisplayString(QUrl::RemoveUserInfo) << status
                   << reply->error();
    else if (!download.file->commit())
        reason = WriteError;
    if (reason != NoFailure)
        download.file->cancelWriting();
    delete download.file;
    if (reason != NoFailure)
        fail(download.fileName, reason, status);
    else
        endLater(download.fileName, int(qMin<qint64>(download.written, INT_MAX)));
}

QString CDownloadManager::failureText(const QString &fileName) const
{
    switch (failure(fileName)) {
    case NoFailure:
        return QString();
    case Refused:
        return tr("the address, or one it led to, is not one this program may load");
    case LocalAddress:
        return tr("the address, or one it led to, is on this computer or its local network");
    case HttpError:
        return tr("the server answered with error %1").arg(httpStatus(fileName));
    case TooLarge:
        return tr("the file is larger than allowed");
    case TimedOut:
        // Whole seconds, at least one: 30000 ms gives 30, and 500 ms gives 1 instead of 0.
        return tr("the server did not answer in %1 s").arg(qMax(1, m_timeoutMs / 1000));
    case WriteError:
        return tr("the file could not be written to the temporary folder");
    case NetworkError:
        break;
    }
    return tr("the server could not be reached; is there a network connection?");
}

void CDownloadManager::fail(const QString &fileName, Failure reason, int status)
{
    // Stored before the signal is queued, so a slot on downloadEnd can already ask failure() and
    // failureText().
    m_failures.insert(fileName, qMakePair(reason, status));
    endLater(fileName, -1);
}

void CDownloadManager::endLater(const QString &fileName, int size)
{
    // The delay lets doDownload return the name before downloadEnd mentions it, even for an
    // immediate refusal. If the manager is destroyed first, the signal is dropped.
    QTimer::singleShot(0, this, [this, fileName, size] { emit downloadEnd(fileName, size); });
}

#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Downloads files into the temporary folder (CAppPaths::tempPath()), under
// names it makes itself, one after another or side by side.
//
// doDownload returns at once with the file's name; downloadEnd follows
// later, always from the event loop, with that name and the number of bytes
// written, or -1 when the download failed, was refused or went over its
// limits (the file is then not there). Every download has a time cap and a
// size cap; an address check, when set, applies to the address asked for
// and to every redirect, and so does, when asked for, the refusal of hosts
// on this computer or its local network (CNetworkGuard).
class CDownloadManager : public QObject
{
    Q_OBJECT

public:
    using AddressCheck = std::function<bool(const QUrl &url)>;
    using NetworkFactory = std::function<QNetworkAccessManager *(QObject *parent)>;

    // Why a download ended with -1; failure() keeps it for each file name.
    enum Failure {
        NoFailure,
        Refused,         // the address, or a redirect, failed the address check
        HttpError,       // the server answered with a status outside 2xx
        TooLarge,        // more bytes than the download's size cap
        TimedOut,        // no progress within the time cap
        NetworkError,    // no connection, or the transfer broke off
        WriteError,      // the file could not be written
        LocalAddress     // the address, or a redirect, is on this computer or its local network
    };

    static constexpr qint64 defaultMaxBytes = 16 * 1024 * 1024;
    static constexpr int defaultTimeoutMs = 30000;

    explicit CDownloadManager(QObject *parent = nullptr);
    ~CDownloadManager() override;

    QString doDownload(const QUrl &url);
    QString doDownload(const QUrl &url, qint64 maxBytes);

    // The reason the download of fileName failed, and the server's status
    // when there was one; NoFailure for a download that worked or runs.
    Failure failure(const QString &fileName) const { return m_failures.value(fileName).first; }
    int httpStatus(const QString &fileName) const { return m_failures.value(fileName).second; }
    // Why the download of fileName failed, in words for the author ("the
    // server answered with error 404"); empty when it did not fail.
    QString failureText(const QString &fileName) const;

    void setAddressCheck(const AddressCheck &check) { m_check = check; }
    // Refuses hosts on this computer or its local network unless the
    // setting CNetworkGuard::localAddressesSetting() lets them through.
    void setLocalAddressesRefused(bool refused) { m_localRefused = refused; }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Every network access manager of the programs comes from here, so
    // tests can answer requests without a network.
    static QNetworkAccessManager *createNetworkAccessManager(QObject *parent);
    // Replaces the real managers (tests); an empty factory restores them.
    static void setNetworkFactory(const NetworkFactory &factory);

signals:
    void downloadEnd(const QString &fileName, int size);

private:
    struct Download
    {
        QString fileName;
        QSaveFile *file = nullptr;
        qint64 maxBytes = 0;
        qint64 written = 0;
        Failure failed = NoFailure;
    };

    QString makeFileName(const QUrl &url);
    void start(const QUrl &url, const QString &fileName, qint64 maxBytes);
    void whenRedirected(QNetworkReply *reply, const QUrl &target);
    void whenReadyRead(QNetworkReply *reply);
    void whenFinished(QNetworkReply *reply);
    void endLater(const QString &fileName, int size);
    void fail(const QString &fileName, Failure reason, int status = 0);

    QNetworkAccessManager *m_network = nullptr;
    QHash<QNetworkReply *, Download> m_downloads;
    QHash<QString, QPair<Failure, int>> m_failures;
    AddressCheck m_check;
    int m_timeoutMs = defaultTimeoutMs;
    bool m_localRefused = false;
    int m_counter = 0;
};

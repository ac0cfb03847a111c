#pragma once

#include <QHash>
#include <QObject>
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
// and to every redirect.
class CDownloadManager : public QObject
{
    Q_OBJECT

public:
    using AddressCheck = std::function<bool(const QUrl &url)>;
    using NetworkFactory = std::function<QNetworkAccessManager *(QObject *parent)>;

    static constexpr qint64 defaultMaxBytes = 16 * 1024 * 1024;
    static constexpr int defaultTimeoutMs = 30000;

    explicit CDownloadManager(QObject *parent = nullptr);
    ~CDownloadManager() override;

    QString doDownload(const QUrl &url);
    QString doDownload(const QUrl &url, qint64 maxBytes);

    void setAddressCheck(const AddressCheck &check) { m_check = check; }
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
        bool failed = false;
    };

    QString makeFileName(const QUrl &url);
    void whenReadyRead(QNetworkReply *reply);
    void whenFinished(QNetworkReply *reply);
    void endLater(const QString &fileName, int size);

    QNetworkAccessManager *m_network = nullptr;
    QHash<QNetworkReply *, Download> m_downloads;
    AddressCheck m_check;
    int m_timeoutMs = defaultTimeoutMs;
    int m_counter = 0;
};

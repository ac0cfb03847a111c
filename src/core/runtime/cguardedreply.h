#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <functional>

// A web request of the QML engine (a script's XMLHttpRequest, a remote
// picture), held until its host is known not to be on this computer or
// its local network (CNetworkGuard): then sent through network, the
// programs' own manager, and handed on as it arrives; refused otherwise.
// Redirects are not followed here: the engine follows them with new
// requests, which are checked again.
class CGuardedReply : public QNetworkReply
{
    Q_OBJECT

public:
    using RefusedHandler = std::function<void(const QUrl &url)>;

    CGuardedReply(QNetworkAccessManager *network, QNetworkAccessManager::Operation operation,
                  const QNetworkRequest &request, QIODevice *outgoing, const RefusedHandler &refused,
                  QObject *parent);
    ~CGuardedReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void send();
    void end(NetworkError error, const QString &text);
    void takeMetaData();
    void whenSentFinished();

    QPointer<QNetworkAccessManager> m_network;
    QPointer<QIODevice> m_outgoing;
    QPointer<QNetworkReply> m_sent;
    RefusedHandler m_refused;
};

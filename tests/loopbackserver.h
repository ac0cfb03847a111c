#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// An HTTP response of status with body.
inline QByteArray httpAnswer(const QByteArray &status, const QByteArray &body, const QByteArray &headers = QByteArray())
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers
        + "Connection: close\r\n\r\n" + body;
}

// A web server on the loopback interface (or another address of this
// computer) that answers every request with one canned response (or, with
// an empty one, never answers), for the tests of downloads and web pages;
// with the log lines of a run, to check that a password in an address
// reaches none of them.
class LoopbackServer : public QTcpServer
{
public:
    QByteArray response;
    // How many connections it took, and the first line of each request
    // ("GET /a HTTP/1.1").
    int connections = 0;
    QList<QByteArray> requests;

    explicit LoopbackServer(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0)
    {
        listen(address, port);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            ++connections;
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray received = socket->readAll();
                if (received.contains(" HTTP/"))
                    requests.append(received.left(received.indexOf('\r')));
                if (!response.isEmpty()) {
                    socket->write(response);
                    socket->disconnectFromHost();
                }
            });
        });
    }
    // An address of the server, with a login in it.
    QString url(const QString &path) const
    {
        return QStringLiteral("http://user:secret@127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

    // What the program logged between startLog and stopLog.
    static QStringList &logged()
    {
        static QStringList lines;
        return lines;
    }
    static void startLog()
    {
        logged().clear();
        previousHandler() = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { logged().append(message); });
    }
    static void stopLog() { qInstallMessageHandler(previousHandler()); }

private:
    static QtMessageHandler &previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

// A network that reaches this computer's loopback address only: for the
// tests whose requests must get as far as their server when nothing stops
// them, without the programs' other requests leaving the machine.
class LoopbackOnlyNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        if (request.url().host() == QLatin1String("127.0.0.1"))
            return QNetworkAccessManager::createRequest(op, request, data);
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("offline:"))), data);
    }
};

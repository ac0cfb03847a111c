/*
 * Checks and forwards outgoing connections with a SOCKS 5 server on its own thread, started by the
 * first call that needs its port. Server gives each accepted socket to a new Relay, which advances
 * from Greeting to Relaying, or to Ended on failure, as socket signals, the lookup's answer and
 * the set-up timer arrive. Sockets and relays work on the server's thread alone and so carry no
 * locks, while the thread, server and port are shared behind the mutex in Instance. The callers
 * get that port wrapped as a proxy object or as web engine switches.
 */
#include "cguardedproxy.h"

#include "cnetworkguard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <initializer_list>

namespace {

// SOCKS 5 (RFC 1928): the version, the one method offered (no
// authentication), the one command taken (connect), address types and
// replies.
constexpr char socksVersion = 5;
constexpr char noAuthentication = 0;
constexpr char noAcceptableMethod = char(0xff);
constexpr char connectCommand = 1;
constexpr char ipv4Address = 1;
constexpr char domainName = 3;
constexpr char ipv6Address = 4;
enum Reply : char {
    Succeeded = 0,
    GeneralFailure = 1,
    NotAllowed = 2,
    HostUnreachable = 4,
    ConnectionRefused = 5,
    CommandNotSupported = 7,
    AddressTypeNotSupported = 8,
};

// The length is passed along because the replies contain zero bytes, which would end a plain C
// string early.
QByteArray bytes(std::initializer_list<char> list)
{
    return QByteArray(list.begin(), int(list.size()));
}

// How long a client may take to say where it goes, and a connection to
// be made.
constexpr int setUpMs = 30000;
// What each side holds at most before the other side has taken it.
constexpr qint64 bufferBytes = 256 * 1024;

// One relayed connection: the client's handshake, the check of the
// address, the connection to it, then the bytes both ways.
class Relay : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of client. Its signals come from this thread's event loop, so connecting
    // them here is in time for the first bytes.
    explicit Relay(QTcpSocket *client, QObject *parent)
        : QObject(parent)
        , m_client(client)
    {
        m_client->setParent(this);
        m_client->setReadBufferSize(bufferBytes);
        connect(m_client, &QTcpSocket::readyRead, this, &Relay::whenClientReadable);
        connect(m_client, &QTcpSocket::disconnected, this, &Relay::whenClientGone);
        // Once the client has taken bytes there is room again, so the server's side is read
        // further. Before a server socket exists, pump() returns at once.
        connect(m_client, &QTcpSocket::bytesWritten, this, [this] { pump(m_server, m_client); });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { end(); });
        // One span covers the handshake, the lookup and all connection attempts together;
        // whenConnected() stops it.
        m_timer.start(setUpMs);
    }

signals:
    // Emitted once in a relay's life, from end(), so that Server counts each relay down exactly
    // once.
    void ended();

private:
    // Passed through in this order. Input is parsed in the first two only, and Ended may be
    // entered early, while a last reply is still being written.
    enum State { Greeting, Request, Resolving, Connecting, Relaying, Ended };

    void whenClientReadable()
    {
        if (m_state == Relaying) {
            pump(m_client, m_server);
            return;
        }
        // While resolving or connecting, the bytes stay in the client's socket; whenConnected()
        // fetches them with its first pump().
        if (m_state != Greeting && m_state != Request)
            return;
        m_buffer += m_client->read(bufferBytes - m_buffer.size());
        // A handshake needs a few hundred bytes at most, so a buffer filled to the limit ends the
        // connection instead of growing.
        if (m_buffer.size() >= bufferBytes) {
            end();
            return;
        }
        if (m_state == Greeting)
            readGreeting();
        // Tested again rather than with else: readGreeting() may just have moved on to Request,
        // and a request that came in the same chunk would raise no further signal.
        if (m_state == Request)
            readRequest();
    }

    void readGreeting()
    {
        if (m_buffer.size() < 2)
            return;
        // Read as unsigned, since a count above 127 would turn negative where char is signed. The
        // bytes 5 1 0 announce one method, making a greeting of three bytes.
        const int methods = quint8(m_buffer.at(1));
        if (m_buffer.at(0) != socksVersion) {
            end();
            return;
        }
        // An incomplete greeting stays in m_buffer and is parsed from its start when more arrives.
        if (m_buffer.size() < 2 + methods)
            return;
        const bool plain = m_buffer.mid(2, methods).contains(noAuthentication);
        m_buffer.remove(0, 2 + methods);
        m_client->write(bytes({socksVersion, plain ? noAuthentication : noAcceptableMethod}));
        if (!plain) {
            endAfterWriting();
            return;
        }
        m_state = Request;
    }

    void readRequest()
    {
        // Five bytes reach as far as the length byte of a domain name, which the size of the whole
        // request depends on.
        if (m_buffer.size() < 5)
            return;
        if (m_buffer.at(0) != socksVersion) {
            end();
            return;
        }
        const char type = m_buffer.at(3);
        // Header, address and port together. A name of 11 characters gives 4 + 1 + 11 + 2 = 18
        // bytes; zero is left for an unknown address type.
        int length = 0;
        if (type == ipv4Address)
            length = 4 + 4 + 2;
        else if (type == ipv6Address)
            length = 4 + 16 + 2;
        else if (type == domainName)
            length = 4 + 1 + quint8(m_buffer.at(4)) + 2;
        if (length == 0) {
            refuse(AddressTypeNotSupported);
            return;
        }
        if (m_buffer.size() < length)
            return;
        // Everything between the four header bytes and the port. For a name this still includes
        // its length byte, which is dropped below: of 18 bytes it takes 12, and the name is the
        // last 11 of them.
        const QByteArray address = m_buffer.mid(4, length - 6);
        m_port = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(m_buffer.constData() + length - 2));
        const char command = m_buffer.at(1);
        // What the client sends ahead of the answer goes out once connected.
        m_buffer.remove(0, length);
        if (command != connectCommand) {
            refuse(CommandNotSupported);
            return;
        }
        if (type == ipv4Address)
            m_host = QHostAddress(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(address.constData()))).toString();
        else if (type == ipv6Address)
            m_host = QHostAddress(reinterpret_cast<const quint8 *>(address.constData())).toString();
        else
            m_host = QString::fromLatin1(address.mid(1)).toLower();
        // Set before the lookup, whose answer is accepted in this state only. With this relay as
        // context, the answer is dropped once the relay is deleted.
        m_state = Resolving;
        CNetworkGuard::lookUp(m_host, this, [this](const QList<QHostAddress> &addresses) { whenLookedUp(addresses); });
    }

    QString target() const
    {
        const QHostAddress literal(m_host);
        // An IPv6 address gets brackets to keep its own colons apart from the one before the port,
        // as in [::1]:80.
        const QString host = literal.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + m_host + QLatin1Char(']') : m_host;
        return host + QLatin1Char(':') + QString::number(m_port);
    }

    void whenLookedUp(const QList<QHostAddress> &addresses)
    {
        // The client may have left or the time run out meanwhile; an ended relay lives on until
        // its deferred deletion.
        if (m_state != Resolving)
            return;
        // One refused address among several refuses the whole host. An empty list passes this test
        // and is answered as unreachable below.
        const QHostAddress refused = CNetworkGuard::firstRefused(addresses);
        if (!refused.isNull()) {
            CNetworkGuard::report(
                QCoreApplication::translate("CGuardedProxy", "Refused to connect to %1: %2 is on this computer or its local network")
                    .arg(target(), refused.toString()));
            CNetworkGuard::noteRefusedHost(m_host);
            refuse(NotAllowed);
            return;
        }
        if (addresses.isEmpty()) {
            refuse(HostUnreachable);
            return;
        }
        // The addresses checked are the ones tried, in the resolver's order.
        m_addresses = addresses;
        m_state = Connecting;
        connectNext();
    }

    void connectNext()
    {
        if (m_server) {
            // Disconnected first, so that abort() cannot call back into this relay. The deletion
            // is deferred because this often runs inside the socket's own error signal.
            m_server->disconnect(this);
            m_server->abort();
            m_server->deleteLater();
            m_server = nullptr;
        }
        // Each failure takes one address off the list, so the attempts end here when none is left.
        if (m_addresses.isEmpty()) {
            refuse(ConnectionRefused);
            return;
        }
        m_server = new QTcpSocket(this);
        // Without this the socket would follow the application's proxy, which might be this very
        // relay.
        m_server->setProxy(QNetworkProxy::NoProxy);
        m_server->setReadBufferSize(bufferBytes);
        connect(m_server, &QTcpSocket::connected, this, &Relay::whenConnected);
        connect(m_server, &QAbstractSocket::errorOccurred, this, [this] {
            // Later errors are left to the disconnected signal, as a relay that already carries
            // data must not start over with another address.
            if (m_state == Connecting)
                connectNext();
        });
        m_server->connectToHost(m_addresses.takeFirst(), m_port);
    }

    void whenConnected()
    {
        m_timer.stop();
        m_state = Relaying;
        const QHostAddress bound = m_server->localAddress();
        QByteArray reply = bytes({socksVersion, Succeeded, 0});
        bool isV4 = false;
        // Also succeeds for an IPv4 address mapped into IPv6, which is then reported in the
        // four-byte form.
        const quint32 v4 = bound.toIPv4Address(&isV4);
        if (isV4) {
            reply += ipv4Address;
            uchar bytes[4];
            qToBigEndian(v4, bytes);
            reply += QByteArray(reinterpret_cast<const char *>(bytes), 4);
        } else {
            reply += ipv6Address;
            const Q_IPV6ADDR v6 = bound.toIPv6Address();
            reply += QByteArray(reinterpret_cast<const char *>(v6.c), 16);
        }
        uchar port[2];
        // Network byte order: port 443 goes out as the bytes 1 and 187.
        qToBigEndian(m_server->localPort(), port);
        reply += QByteArray(reinterpret_cast<const char *>(port), 2);
        // Written before any pump() can run, so the client sees the reply ahead of the server's
        // first bytes.
        m_client->write(reply);
        connect(m_server, &QTcpSocket::readyRead, this, [this] { pump(m_server, m_client); });
        connect(m_server, &QTcpSocket::bytesWritten, this, [this] { pump(m_client, m_server); });
        connect(m_server, &QTcpSocket::disconnected, this, &Relay::whenServerGone);
        // These came before whatever the client's socket still holds, so they are written before
        // the first pump().
        if (!m_buffer.isEmpty())
            m_server->write(m_buffer);
        m_buffer.clear();
        // Bytes that already wait on either side may raise no new signal, so both directions are
        // started by hand.
        pump(m_client, m_server);
        pump(m_server, m_client);
    }

    // Hands on what from holds while to takes it.
    void pump(QTcpSocket *from, QTcpSocket *to)
    {
        if (m_state != Relaying || !from || !to)
            return;
        // Reads no more than the room left: with 200 KiB still unsent, at most 56 KiB are taken.
        // The rest fills the source's limited read buffer, which slows its sender, until
        // bytesWritten calls here again.
        while (from->bytesAvailable() > 0 && to->bytesToWrite() < bufferBytes)
            to->write(from->read(bufferBytes - to->bytesToWrite()));
    }

    void whenClientGone()
    {
        // Also the normal end of a refusal: endAfterWriting() has set Ended, and the client's
        // disconnect then leads to end().
        if (m_state != Relaying) {
            end();
            return;
        }
        pump(m_client, m_server);
        // Lets pending bytes go out first. The server's own disconnect then arrives in
        // whenServerGone(), which finds the client closed and ends the relay.
        m_server->disconnectFromHost();
        if (m_server->state() == QAbstractSocket::UnconnectedState)
            end();
    }

    void whenServerGone()
    {
        pump(m_server, m_client);
        // The answer's last bytes go out before the client is let go.
        m_client->disconnectFromHost();
        if (m_client->state() == QAbstractSocket::UnconnectedState)
            end();
    }

    void refuse(Reply reply)
    {
        // The bound address and port are sent as zeros, as there is no connection to describe.
        m_client->write(bytes({socksVersion, reply, 0, ipv4Address, 0, 0, 0, 0, 0, 0}));
        endAfterWriting();
    }

    void endAfterWriting()
    {
        // Stops further input and a late lookup answer from being acted on. The set-up timer keeps
        // running, so a client that does not take the reply is cut off in the end.
        m_state = Ended;
        m_client->disconnectFromHost();
        if (m_client->state() == QAbstractSocket::UnconnectedState)
            end();
    }

    void end()
    {
        // Both are tested because endAfterWriting() sets Ended without finishing. A disconnect
        // signalled from within disconnectFromHost() can bring a second call, which returns here.
        if (m_state == Ended && m_ended)
            return;
        m_state = Ended;
        m_ended = true;
        m_timer.stop();
        m_client->disconnect(this);
        m_client->abort();
        if (m_server) {
            m_server->disconnect(this);
            m_server->abort();
        }
        emit ended();
        // Deferred, since this may run inside a signal of a socket that the relay owns.
        deleteLater();
    }

    QTcpSocket *m_client;
    QTcpSocket *m_server = nullptr;
    // Handshake bytes not parsed yet; after the request, what the client sent ahead of the reply.
    QByteArray m_buffer;
    QString m_host;
    quint16 m_port = 0;
    QList<QHostAddress> m_addresses;
    QTimer m_timer;
    State m_state = Greeting;
    bool m_ended = false;
};

// The relay's listening socket, on its thread: at most maxConnections at
// once, the rest wait in the system's queue.
class Server : public QTcpServer
{
    Q_OBJECT

public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *client = new QTcpSocket;
        if (!client->setSocketDescriptor(descriptor)) {
            delete client;
            return;
        }
        auto *relay = new Relay(client, this);
        // The 256th relay pauses accepting. When one then ends, the count is 256 before the
        // decrement and accepting resumes; at lower counts nothing was paused.
        if (++m_active >= CGuardedProxy::maxConnections)
            pauseAccepting();
        connect(relay, &Relay::ended, this, [this] {
            if (m_active-- == CGuardedProxy::maxConnections)
                resumeAccepting();
        });
    }

private:
    int m_active = 0;
};

struct Instance
{
    // Guards the three fields below. A thread that is set means the start was tried, even when
    // port is 0, so a failed listen is not repeated.
    QMutex mutex;
    QThread *thread = nullptr;
    Server *server = nullptr;
    quint16 port = 0;
};

Instance &instance()
{
    static Instance running;
    return running;
}

// Ends the relay with the application, before its thread would outlive it.
void stop()
{
    Instance &running = instance();
    QMutexLocker lock(&running.mutex);
    if (!running.thread)
        return;
    Server *server = running.server;
    // The server and its sockets must be deleted on the thread that serves them, and before quit()
    // ends the event loop that runs this call.
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    running.thread->quit();
    // A QThread must have finished before it is deleted.
    running.thread->wait();
    delete running.thread;
    running.thread = nullptr;
    running.server = nullptr;
    running.port = 0;
}

} // namespace

quint16 CGuardedProxy::port()
{
    Instance &running = instance();
    QMutexLocker lock(&running.mutex);
    // Without an application object nothing is started and a later call can still do so.
    if (running.thread || !QCoreApplication::instance())
        return running.port;
    running.thread = new QThread;
    running.thread->setObjectName(QStringLiteral("guarded proxy"));
    running.server = new Server;
    // Moved before it listens, so that the listening socket is created on the thread that serves
    // it.
    running.server->moveToThread(running.thread);
    running.thread->start();
    Server *server = running.server;
    quint16 port = 0;
    // Blocking makes the reference to the local port valid and the result ready on return. The
    // mutex stays locked meanwhile, so a second caller waits for the port instead of starting
    // another relay.
    QMetaObject::invokeMethod(server, [server, &port] {
        if (server->listen(QHostAddress::LocalHost))
            port = server->serverPort();
        else
            qWarning() << Q_FUNC_INFO << "cannot listen:" << server->errorString();
    }, Qt::BlockingQueuedConnection);
    running.port = port;
    qAddPostRoutine(stop);
    return port;
}

QNetworkProxy CGuardedProxy::networkProxy()
{
    // Without the relay every request goes to a port nothing answers on:
    // they fail, none goes out unchecked.
    const quint16 relay = port();
    // This proxy type takes host names by default, so a name arrives at the relay unresolved and
    // is looked up there.
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), relay ? relay : 1);
}

QByteArray CGuardedProxy::webEngineSwitches()
{
    const quint16 relay = port();
    return "--proxy-server=socks5://127.0.0.1:" + QByteArray::number(relay ? relay : 1)
           + " --proxy-bypass-list=<-loopback> --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
}

void CGuardedProxy::applyToWebEngine()
{
    const QByteArray variable = "QTWEBENGINE_CHROMIUM_FLAGS";
    QByteArray switches = qgetenv(variable.constData());
    // A repeated call finds the switches already there and adds nothing; other switches in the
    // variable are kept.
    if (switches.contains("--proxy-server=socks5://127.0.0.1:"))
        return;
    if (!switches.isEmpty())
        switches += ' ';
    qputenv(variable.constData(), switches + webEngineSwitches());
}

#include "cguardedproxy.moc"

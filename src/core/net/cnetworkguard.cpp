/*
 * Judges whether hosts and addresses may be reached, and remembers what was refused. lookUp()
 * turns a host into addresses, firstRefused() holds them against the setting and the table of
 * blocks, and checkHost() chains the two for a URL. isAllowedWebRequest() decides from the URL
 * alone, without a lookup. The test network, the refused hosts and the messages already reported
 * are shared by the whole process, each behind its own mutex.
 */
#include "cnetworkguard.h"

#include "clogger.h"
#include "cruntimeurls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostInfo>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QVector>

namespace {

// The address blocks that are this computer or a local network, and
// multicast, which reaches the local network too.
const char *const localBlocks[] = {
    "0.0.0.0/8",      // this network
    "10.0.0.0/8",     // private
    "100.64.0.0/10",  // shared (carrier-grade NAT)
    "127.0.0.0/8",    // loopback
    "169.254.0.0/16", // link-local
    "172.16.0.0/12",  // private
    "192.168.0.0/16", // private
    "224.0.0.0/4",    // multicast
    "240.0.0.0/4",    // reserved, and the broadcast address
    "::/96",          // unspecified, loopback and the old IPv4-compatible form
    "fc00::/7",       // unique local
    "fe80::/10",      // link-local
    "fec0::/10",      // site-local
    "ff00::/8",       // multicast
};

const QVector<QPair<QHostAddress, int>> &blocks()
{
    static const QVector<QPair<QHostAddress, int>> parsed = [] {
        QVector<QPair<QHostAddress, int>> list;
        for (const char *block : localBlocks)
            list.append(QHostAddress::parseSubnet(QString::fromLatin1(block)));
        return list;
    }();
    return parsed;
}

// The IPv4 address inside an IPv6 one that carries it (mapped, or the
// well-known NAT64 prefix 64:ff9b::/96).
bool embeddedIPv4(const QHostAddress &address, QHostAddress *v4)
{
    // Succeeds for a plain IPv4 address as well, in which case v4 simply receives the same
    // address.
    bool isV4 = false;
    const quint32 mapped = address.toIPv4Address(&isV4);
    if (isV4) {
        *v4 = QHostAddress(mapped);
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol
        || !address.isInSubnet(QHostAddress(QStringLiteral("64:ff9b::")), 96))
        return false;
    // The last four bytes hold the IPv4 address: 64:ff9b::a00:1 ends in 10, 0, 0, 1 and gives
    // 10.0.0.1.
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    *v4 = QHostAddress(quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15]);
    return true;
}

QMutex &testNetworkMutex()
{
    static QMutex mutex;
    return mutex;
}

// To be used only with testNetworkMutex() locked; readers take a copy through
// currentTestNetwork().
CNetworkGuard::TestNetwork &testNetwork()
{
    static CNetworkGuard::TestNetwork network;
    return network;
}

// Returns a copy, so the lock is released before a caller runs the resolve function or searches
// the list.
CNetworkGuard::TestNetwork currentTestNetwork()
{
    QMutexLocker lock(&testNetworkMutex());
    return testNetwork();
}

QMutex &refusedHostsMutex()
{
    static QMutex mutex;
    return mutex;
}

// Names in lower case, kept for the life of the process. Callers hold refusedHostsMutex().
QSet<QString> &refusedHosts()
{
    static QSet<QString> hosts;
    return hosts;
}

} // namespace

namespace CNetworkGuard {

QString localAddressesSetting()
{
    return QStringLiteral("localAddressesAllowed");
}

bool localAddressesAllowed()
{
    // Read anew on each call, so a changed setting counts from the next check on.
    return QSettings().value(localAddressesSetting(), false).toBool();
}

bool isLocalAddress(const QHostAddress &address)
{
    // An address that is not set counts as local, so a failed parse is not taken for a host on the
    // internet.
    if (address.isNull())
        return true;
    // Comes before the blocks, so a test can declare even a loopback address to be on the
    // internet.
    if (currentTestNetwork().internet.contains(address))
        return false;
    QHostAddress v4;
    const QHostAddress &plain = embeddedIPv4(address, &v4) ? v4 : address;
    for (const auto &block : blocks()) {
        if (plain.isInSubnet(block.first, block.second))
            return true;
    }
    return false;
}

bool isAllowedWebRequest(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws")
        || scheme == QLatin1String("wss")) {
        const QString host = url.host().toLower();
        // Refused even when the setting allows local addresses, as there is no host to reach.
        if (host.isEmpty())
            return false;
        if (localAddressesAllowed())
            return true;
        // QUrl gives an IPv6 host without its brackets, so it parses here like an IPv4 one.
        const QHostAddress literal(host);
        if (!literal.isNull())
            return !isLocalAddress(literal);
        // The suffix is tested with its dot: app.localhost is refused, while notlocalhost is an
        // ordinary name.
        return host != QLatin1String("localhost") && host != QLatin1String("localhost.")
               && !host.endsWith(QLatin1String(".localhost"));
    }
    if (url.isLocalFile())
        return CRuntimeUrls::isAllowedNavigation(url);
    return scheme == QLatin1String("data") || scheme == QLatin1String("blob") || scheme == QLatin1String("about");
}

QHostAddress firstRefused(const QList<QHostAddress> &addresses)
{
    // A null result means that nothing is refused. An empty list gives the same, so a caller that
    // needs an address has to test for that itself.
    if (localAddressesAllowed())
        return QHostAddress();
    for (const QHostAddress &address : addresses) {
        if (isLocalAddress(address))
            return address;
    }
    return QHostAddress();
}

void lookUp(const QString &host, QObject *context, const std::function<void(const QList<QHostAddress> &)> &done)
{
    const QHostAddress literal(host);
    const TestNetwork test = currentTestNetwork();
    // Literals and empty hosts skip the resolver. A test's resolve function runs right here, on
    // the caller's thread.
    if (!literal.isNull() || host.isEmpty() || test.resolve) {
        const QList<QHostAddress> addresses = !literal.isNull() ? QList<QHostAddress>{literal}
                                              : host.isEmpty()  ? QList<QHostAddress>()
                                                                : test.resolve(host);
        // Even an answer known at once goes through the event loop, so callers can finish their
        // own set-up before done runs.
        QTimer::singleShot(0, context, [done, addresses] { done(addresses); });
        return;
    }
    // A failed lookup carries no addresses, so done gets an empty list.
    QHostInfo::lookupHost(host, context, [done](const QHostInfo &info) { done(info.addresses()); });
}

void checkHost(const QUrl &url, QObject *context, const std::function<void(bool allowed)> &done)
{
    const QString host = url.host();
    // With local addresses allowed the answer needs no lookup; only an empty host is still
    // refused.
    if (host.isEmpty() || localAddressesAllowed()) {
        const bool allowed = !host.isEmpty();
        QTimer::singleShot(0, context, [done, allowed] { done(allowed); });
        return;
    }
    lookUp(host, context, [done](const QList<QHostAddress> &addresses) { done(firstRefused(addresses).isNull()); });
}

void report(const QString &message)
{
    static QMutex mutex;
    static QSet<QString> reported;
    {
        // Held for the set alone and released before logging. Testing and inserting under one lock
        // lets a single thread through for each text.
        QMutexLocker lock(&mutex);
        if (reported.contains(message))
            return;
        reported.insert(message);
    }
    qWarning() << Q_FUNC_INFO << message;
    // The log lives on the GUI thread; the relay runs on a thread of its own.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        // The message is copied into the queued call, which runs after this function may have
        // returned. With no application object, the warning above is all that is written.
        QMetaObject::invokeMethod(application, [message] { CLogger::instance()->addMessage(message, QString()); },
                                  Qt::QueuedConnection);
    }
}

void noteRefusedHost(const QString &host)
{
    QMutexLocker lock(&refusedHostsMutex());
    // Stored in lower case, as wasRefused() asks, so the spelling of a host does not matter.
    refusedHosts().insert(host.toLower());
}

bool wasRefused(const QString &host)
{
    QMutexLocker lock(&refusedHostsMutex());
    return refusedHosts().contains(host.toLower());
}

void setTestNetwork(const TestNetwork &network)
{
    QMutexLocker lock(&testNetworkMutex());
    // Replaces both parts at once. A check already under way goes on with the copy it took.
    testNetwork() = network;
}

} // namespace CNetworkGuard

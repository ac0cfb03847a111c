#include "cnetworkguard.h"

#include <QHostInfo>
#include <QPair>
#include <QPointer>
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
    bool isV4 = false;
    const quint32 mapped = address.toIPv4Address(&isV4);
    if (isV4) {
        *v4 = QHostAddress(mapped);
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol
        || !address.isInSubnet(QHostAddress(QStringLiteral("64:ff9b::")), 96))
        return false;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    *v4 = QHostAddress(quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15]);
    return true;
}

} // namespace

namespace CNetworkGuard {

QString localAddressesSetting()
{
    return QStringLiteral("localAddressesAllowed");
}

bool localAddressesAllowed()
{
    return QSettings().value(localAddressesSetting(), false).toBool();
}

bool isLocalAddress(const QHostAddress &address)
{
    if (address.isNull())
        return true;
    QHostAddress v4;
    const QHostAddress &plain = embeddedIPv4(address, &v4) ? v4 : address;
    for (const auto &block : blocks()) {
        if (plain.isInSubnet(block.first, block.second))
            return true;
    }
    return false;
}

void checkHost(const QUrl &url, QObject *context, const std::function<void(bool allowed)> &done)
{
    const QString host = url.host();
    const QHostAddress literal(host);
    if (host.isEmpty() || localAddressesAllowed() || !literal.isNull()) {
        const bool allowed = !host.isEmpty() && (localAddressesAllowed() || !isLocalAddress(literal));
        QTimer::singleShot(0, context, [done, allowed] { done(allowed); });
        return;
    }
    QHostInfo::lookupHost(host, context, [done](const QHostInfo &info) {
        const QList<QHostAddress> addresses = info.addresses();
        for (const QHostAddress &address : addresses) {
            if (isLocalAddress(address)) {
                done(false);
                return;
            }
        }
        done(true);
    });
}

} // namespace CNetworkGuard

#pragma once

#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// Which machines the table downloads and the network of an author's
// scripts may reach: any on the internet, none on this computer or its
// local network (loopback, link-local, private, shared and unique-local
// addresses, multicast), unless the setting "localAddressesAllowed" lets
// them. A host name counts by the addresses it resolves to, so the name of
// a local machine is refused as its address is. The connection that
// follows a check finds the name in Qt's host cache, with the addresses
// checked.
namespace CNetworkGuard {

// The setting that lets local addresses through (false when unset).
QString localAddressesSetting();
bool localAddressesAllowed();

// Whether address lies on this computer or its local network.
bool isLocalAddress(const QHostAddress &address);

// Looks url's host up and calls done with whether it may be reached:
// false for a literal local address and for a name that resolves to one;
// true for the rest, and for a name that does not resolve (the request
// then fails as it would). Always later, from the event loop of context's
// thread; never once context is gone.
void checkHost(const QUrl &url, QObject *context, const std::function<void(bool allowed)> &done);

} // namespace CNetworkGuard

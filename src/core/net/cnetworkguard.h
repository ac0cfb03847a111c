#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// Which machines the table downloads, the network of an author's scripts
// and the web pages of a project may reach: any on the internet, none on
// this computer or its local network (loopback, link-local, private, shared
// and unique-local addresses, multicast), unless the setting
// "localAddressesAllowed" lets them. A host name counts by the addresses it
// resolves to, so the name of a local machine is refused as its address is.
// A check ahead of a request gives its refusal words and an early end; what
// holds is the relay every such connection goes through (CGuardedProxy),
// which looks the name up once, checks those addresses and connects to the
// very address it checked.
namespace CNetworkGuard {

// The setting that lets local addresses through (false when unset).
QString localAddressesSetting();
bool localAddressesAllowed();

// Whether address lies on this computer or its local network.
bool isLocalAddress(const QHostAddress &address);
// The first of addresses that may not be reached (a null address when all
// may), by the setting as it is now.
QHostAddress firstRefused(const QList<QHostAddress> &addresses);

// Whether a web page may ask for url at all (a page, frame, picture, script,
// fetch, form, socket or redirect): the web (http, https, ws, wss) but not a
// literal address on this computer or its local network nor a name the web
// engine takes for this computer (localhost), unless the setting lets them
// (other names are checked where they connect, CGuardedProxy); files of the
// working folder (CRuntimeUrls); data:, blob: and about: content. Nothing
// else.
bool isAllowedWebRequest(const QUrl &url);

// Looks host up and calls done with its addresses (a literal address is its
// own; none when the name does not resolve). Always later, from the event
// loop of context's thread, never once context is gone. Any thread.
void lookUp(const QString &host, QObject *context, const std::function<void(const QList<QHostAddress> &)> &done);

// Looks url's host up and calls done with whether it may be reached:
// false for a literal local address and for a name that resolves to one;
// true for the rest, and for a name that does not resolve (the request
// then fails as it would). Always later, from the event loop of context's
// thread; never once context is gone.
void checkHost(const QUrl &url, QObject *context, const std::function<void(bool allowed)> &done);

// Says in the author's log, once per text, that something was refused (the
// message names the address). Any thread.
void report(const QString &message);
// Notes that connections to host were refused where they connect, and
// whether they were: a page that could not load tells a refusal from a
// network that failed. Any thread.
void noteRefusedHost(const QString &host);
bool wasRefused(const QString &host);

// What tests put in place of the machine's names and networks: names
// resolve through resolve (when set) instead of the system's resolver, and
// the addresses in internet count as on the internet. Set before any
// request; an empty one restores the machine's.
struct TestNetwork
{
    std::function<QList<QHostAddress>(const QString &host)> resolve;
    QList<QHostAddress> internet;
};
void setTestNetwork(const TestNetwork &network);

} // namespace CNetworkGuard

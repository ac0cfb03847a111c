#pragma once

#include <QByteArray>
#include <QNetworkProxy>

// The one road of a project's connections to the network: a SOCKS 5 relay
// on this computer's loopback interface, on a thread of its own, that the
// web engine (every page, frame, request, socket and redirect of it) and
// the network managers of a project's requests (its scripts, remote
// pictures, table downloads) connect through. For each connection it looks
// the host's name up once, refuses it when an address is on this computer
// or its local network (CNetworkGuard, unless the setting allows them), and
// otherwise connects to the very address it checked: a name that answers
// with another address the second time it is asked reaches nothing it was
// not checked for. A refusal is said in the author's log with the name and
// the address.
//
// It takes connections from this computer alone and only ever reaches what
// the guard lets through, the internet by default: another program of this
// computer that finds it gains nothing it could not reach itself.
class CGuardedProxy
{
public:
    // Starts the relay, once; its port, or 0 when it cannot listen (the
    // requests that would go through it then fail).
    static quint16 port();
    // The proxy a network manager of a project's requests is given.
    static QNetworkProxy networkProxy();
    // The web engine's switches that send all its connections through the
    // relay, the engine's own exceptions for this computer's addresses
    // lifted; WebRTC sends nothing past it either.
    static QByteArray webEngineSwitches();
    // Adds them to the engine's switches in the environment, before the
    // engine first starts (once the program has its application object).
    static void applyToWebEngine();

    // The most connections relayed at once; more wait for a free one.
    static constexpr int maxConnections = 256;
};

#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Every request the web engine makes for the pages of a project (a page, a
// frame, a picture, a script, a fetch, a form, a redirect) asked about
// before it goes out, on the profile all the program's web views use: what
// CNetworkGuard::isAllowedWebRequest refuses is blocked and said in the
// author's log with its address as the engine wrote it out. Names that
// resolve to this computer or its local network, and the engine's sockets,
// which no interceptor sees, are stopped where they connect
// (CGuardedProxy).
class CWebRequestGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

// The web engine's default profile, guarded (once); what the core resolves
// when it loads this library.
extern "C" Q_DECL_EXPORT QObject *quillonGuardedWebProfile();

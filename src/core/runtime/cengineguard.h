#pragma once

#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QQmlEngine;

// What the QML engine may load. QML files, scripts and qmldir files only
// from the program's resources (qrc:) and Qt's import folders: an author's
// script is compiled from its checked text (CUserQmlItem), never loaded
// from the working folder, and nothing else there is code. What a script's
// code has loaded, only from the modules a script may import. Other addresses
// (pictures, fonts, media) also from the working folder, from the web over
// http or https, and from data: and image providers. Anything else is
// refused and reported to the author's log. The same rule holds for the
// engine's network access (XMLHttpRequest, remote pictures), which
// reaches no host on this computer or its local network either
// (CNetworkGuard).
class CEngineGuard : public QQmlAbstractUrlInterceptor
{
public:
    explicit CEngineGuard(QQmlEngine *engine);

    QUrl intercept(const QUrl &url, DataType type) override;
    // Whether url may be loaded as something of type.
    bool isAllowed(const QUrl &url, DataType type) const;

    // A further folder QML may be loaded from (tests' own files).
    void allowFolder(const QString &path);
    // An author's script about to be compiled from its checked text, from
    // the file at url: the engine still asks for that address, and gets
    // "script:<name>", which nothing loads from. So the script's messages
    // name it, and nothing loads the file itself.
    void markChecked(const QUrl &url, const QString &name);
    // Says in the author's log, once per address, that url was refused.
    void report(const QUrl &url) const;

    // The guard installed on engine, or null.
    static CEngineGuard *of(QQmlEngine *engine);

    // Installs the guard and the guarded network access on engine, both for
    // as long as the engine lives; keeps this computer's files from the
    // desktop (CDesktopGuard).
    static CEngineGuard *install(QQmlEngine *engine);
    // The address a refused one is turned into: it loads nothing.
    static QUrl refusedUrl();

private:
    bool isInsideFolders(const QString &path, bool withWorkingFolder) const;
    // Whether a QML file is loaded for an author's script: the script's
    // code runs on the engine's thread as it is asked for (a stack view it
    // hands an address, ...). Such a script may load only what its
    // imports could: the guard module's stand-ins and the QML files of the
    // modules scripts may use.
    bool isAskedByScript() const;
    bool mayLoadForScript(const QUrl &url) const;

    QQmlEngine *m_engine;
    QString m_qtFolder;
    QStringList m_folders;
    QHash<QUrl, QUrl> m_checked;
    mutable QMutex m_mutex;
    mutable QSet<QString> m_reported;
};

// Network access of the engine with the guard's rule: requests for anything
// but http, https, qrc: and files the guard allows fail at once; web
// requests go out through the programs' own manager once their host is
// checked (CGuardedReply).
class CGuardedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit CGuardedNetworkFactory(CEngineGuard *guard) : m_guard(guard) {}
    QNetworkAccessManager *create(QObject *parent) override;

private:
    CEngineGuard *m_guard;
};

#pragma once

#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>
#include <QSet>
#include <QStringList>

class QQmlEngine;

// What the QML engine may load. QML files, scripts and qmldir files only
// from the program's resources (qrc:), Qt's import folders and the working
// folder; other addresses (pictures, fonts, media) also from the web over
// http or https, and from data: and image providers. Anything else is
// refused and reported to the author's log. The same rule holds for the
// engine's network access (XMLHttpRequest, remote pictures).
class CEngineGuard : public QQmlAbstractUrlInterceptor
{
public:
    explicit CEngineGuard(QQmlEngine *engine);

    QUrl intercept(const QUrl &url, DataType type) override;
    // Whether url may be loaded as something of type.
    bool isAllowed(const QUrl &url, DataType type) const;

    // A further folder QML may be loaded from (tests' own files).
    void allowFolder(const QString &path);

    // Installs the guard and the guarded network access on engine.
    static CEngineGuard *install(QQmlEngine *engine);
    // The address a refused one is turned into: it loads nothing.
    static QUrl refusedUrl();

private:
    bool isInsideFolders(const QString &path, bool withWorkingFolder) const;
    void report(const QUrl &url) const;

    QStringList m_folders;
    mutable QMutex m_mutex;
    mutable QSet<QString> m_reported;
};

// Network access of the engine with the guard's rule: requests for anything
// but http, https, qrc: and files the guard allows fail at once.
class CGuardedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit CGuardedNetworkFactory(CEngineGuard *guard) : m_guard(guard) {}
    QNetworkAccessManager *create(QObject *parent) override;

private:
    CEngineGuard *m_guard;
};

#pragma once

#include <QColor>
#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>

#include "loopbackserver.h"

#include <memory>

class QQmlError;
class QQuickItem;

// What the QML tests build their pages with, as the context property
// "fixture": a fresh project of one page, blocks of any kind with their
// numbered properties, tiny media files in the working folder, and grabs
// of what is drawn.
class QmlFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~QmlFixture() override;

    // A new project of 640 x 360 with one page (no bars, unless asked),
    // shown.
    Q_INVOKABLE QObject *newPage(bool bars = false);
    // Another page after the last one.
    Q_INVOKABLE QObject *addPage();
    // A child page of parent, after its other child pages.
    Q_INVOKABLE QObject *addChildPage(QObject *parent);
    // The bars' buttons become the known buttons of actions, in order, on
    // the bottom bar; the other rows are hidden.
    Q_INVOKABLE void setBarButtons(const QStringList &actions);
    // A block of kind on the shown page at the fractions given, with the
    // content delegate's properties set by name from values.
    Q_INVOKABLE QObject *addBlock(int kind, double x, double y, double width, double height,
                                  const QVariantMap &values = QVariantMap());
    Q_INVOKABLE QObject *addGroup(double x, double y, double width, double height);
    // Sets a numbered property of an object, its style (sub-object
    // "style"), a style font ("font0".."font2"), or the magazine, bar or page
    // style; by name, from text.
    Q_INVOKABLE bool set(QObject *object, const QString &subObject, const QString &name, const QString &value);
    // Writes a Qt property of the object itself, as C++ code would (a NaN
    // included).
    Q_INVOKABLE void setNumber(QObject *object, const QString &name, double value);
    Q_INVOKABLE QObject *magazine() const;
    Q_INVOKABLE void addMapItem(QObject *block, double x, double y, const QString &text, const QString &image);

    // Files of the working folder (also by absolute path).
    Q_INVOKABLE bool writePicture(const QString &name, const QColor &colour, int width = 40, int height = 30);
    Q_INVOKABLE bool writeFile(const QString &name, const QString &content);
    // A test video made by ffmpeg, one second long unless asked, with a
    // sound track when asked.
    Q_INVOKABLE bool writeVideo(const QString &name, bool sound = false, int seconds = 1);
    // A table database: "data" (id, name, picture) and "settings" with the
    // place of each field; or a calendar's (id, date, event).
    Q_INVOKABLE bool writeTable(const QString &name, bool calendar = false);
    // A table database as the import writes it: from CSV text, or without
    // text the one a new calendar gets.
    Q_INVOKABLE bool convertTable(const QString &name, const QString &csv);
    // A database file of the working folder made by statements, or
    // statements run on one.
    Q_INVOKABLE bool writeDatabase(const QString &name, const QStringList &statements);
    Q_INVOKABLE bool runStatements(const QString &name, const QStringList &statements);
    Q_INVOKABLE bool fileExists(const QString &name) const;
    // A file's text (by name in the working folder or absolute path).
    Q_INVOKABLE QString readFile(const QString &name) const;
    Q_INVOKABLE QString workingFolder() const;
    // A folder outside the working folder, for what must not reach it.
    Q_INVOKABLE QString outsideFolder() const;

    // A grab of an item (the window's content under it), and comparisons.
    Q_INVOKABLE QVariant grab(QQuickItem *item);
    // The share (0-1) of pixels that differ between two grabs of one size.
    Q_INVOKABLE double difference(const QVariant &a, const QVariant &b) const;
    Q_INVOKABLE QString pixel(const QVariant &image, int x, int y) const;
    Q_INVOKABLE void save(const QVariant &image, const QString &path) const;

    // The author's log since the last call.
    Q_INVOKABLE QStringList takeLog();
    // The network the runtime sees.
    Q_INVOKABLE void setNetwork(bool available);
    // Whether the authors' scripts run (they do unless a test says not).
    Q_INVOKABLE void setScriptsTrusted(bool trusted);

    // Web servers of this computer for what web pages must not reach: one
    // on the loopback address ("port"), one on the IPv6 loopback ("port6"),
    // each answering a page; and one on 127.0.0.2 ("publicPort"), which the
    // guard is told lies on the internet, that sends every request on to
    // the first (".../redirected"); and one on 127.0.0.3 ("webPort"), on
    // the internet too, whose page's script titles it "ran". The name
    // "intranet.test" resolves to the loopback address, and no other name
    // resolves.
    Q_INVOKABLE QVariantMap startServers();
    // The paths the loopback servers were asked for since the last call,
    // sorted; and how many requests the one on the internet took.
    Q_INVOKABLE QStringList takeRequests();
    Q_INVOKABLE int publicRequests() const;
    Q_INVOKABLE void setLocalAddressesAllowed(bool allowed);
    // The package page that sends everything to those servers
    // (HostileScripts::webPage).
    Q_INVOKABLE bool writeHostilePage(const QString &name);
    // The script that tries every other way to the engine
    // (HostileScripts::creatorScript).
    Q_INVOKABLE bool writeCreatorScript(const QString &name);

    // The QML engine's warnings since the last call.
    Q_INVOKABLE QStringList takeWarnings();

    void startLogging();
    void addWarnings(const QList<QQmlError> &warnings);

private:
    QTemporaryDir m_outside;
    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<LoopbackServer> m_server6;
    std::unique_ptr<LoopbackServer> m_public;
    std::unique_ptr<LoopbackServer> m_web;
    QStringList m_log;
    QStringList m_warnings;
};

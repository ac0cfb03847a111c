#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

// Registers the font files of some folders (system, program resources,
// extracted project fonts) with the application's font database, off the
// GUI thread. Folders are searched with their subfolders; a folder that is
// missing or unreadable is skipped with a warning. Set the folders, then
// start(); fontsLoaded() follows with the number of fonts registered.
class CCacheFonts : public QThread
{
    Q_OBJECT

public:
    // With autoDelete the thread deletes itself once it has finished.
    explicit CCacheFonts(bool autoDelete = true, QObject *parent = nullptr);
    // Stops a running scan and waits for it.
    ~CCacheFonts() override;

    void setSystemFontPath(const QStringList &paths);
    void setResourceFontPath(const QString &path);
    void setCacheFontPath(const QString &path);
    QStringList folders() const;

    // The fonts registered by the last run.
    QList<int> fontIds() const;

    // The usual font folders of this system that exist.
    static QStringList systemFontFolders();
    // Name filters of the font files looked at.
    static QStringList fontFileFilters();
    // Stops every scan still running and waits for them (at shut-down).
    static void stopAll();

signals:
    void fontsLoaded(int count);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QStringList m_systemPaths;
    QString m_resourcePath;
    QString m_cachePath;
    QList<int> m_fontIds;
};

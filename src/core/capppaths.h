#pragma once

#include <QDir>
#include <QString>
#include <QUrl>

// Locations of the running program. Folders end with a separator, so file
// names are appended directly. All functions are thread-safe.
class CAppPaths
{
public:
    // The open project's working folder: the unpacked package, cached media,
    // table databases and the autosave file. Survives a crash and a restart.
    static QString cachePath();
    static QDir cacheDir();
    static QUrl cacheUrl();
    // Scratch space of this run; removed by the editor at exit.
    static QString tempPath();
    static QDir tempDir();
    // The program's own resources ("templates/", "fonts/", ...): the folder
    // "Resources" one level above the program's folder.
    static QString resourcesPath();
    // Fonts extracted from projects.
    static QString fontsPath();
    // Per-user application data.
    static QString appDataPath();
    // Where the mail sender keeps its outgoing queue.
    static QString sendmailPath();
    // The folder that holds "resources/interface/...", without a separator.
    static QString currentPath();
    // Locks and other per-login runtime files.
    static QString runtimePath();

    // Overrides the working folder (tests, tools). An empty text goes back to
    // the standard location.
    static void setCachePathOverride(const QString &path);
    static void setResourcesPathOverride(const QString &path);

    // Creates the folders that must exist.
    static bool ensureFolders();
};

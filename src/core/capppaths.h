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

    // A name stored in a project (a cached picture, a table database, a user
    // script) that must stay inside the working folder: the name is relative,
    // has no drive or back-slash part and no ".." that climbs out.
    static bool isWorkingFolderName(const QString &name);
    // The absolute path of such a name inside the working folder, or an empty
    // text for an empty, absolute or escaping name. The file need not exist.
    static QString cacheFilePath(const QString &name);

    // Overrides the working folder (tests, tools). An empty text goes back to
    // the standard location.
    static void setCachePathOverride(const QString &path);
    static void setResourcesPathOverride(const QString &path);
    // Overrides the runtime folder, where the editor's instance lock lives
    // (tests: a folder of their own, never the user's).
    static void setRuntimePathOverride(const QString &path);

    // Creates the folders that must exist.
    static bool ensureFolders();
};

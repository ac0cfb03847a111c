#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

// The digest of everything the scripts of a project can load as code or as
// text: every file of its folder, by name and contents, whatever it is named
// (a picture can hold the text a script evaluates), as the package holds
// them: the names given (the autosave copy) left out with the copies their
// saves write beside them, and links and special files left out. SHA-256
// over one line per file ("<name> <SHA-256 of the contents>"), sorted by
// name. Two folders have one digest only when they hold the same files.
//
// A file's hash is kept while its size, time of change and inode stay, so a
// digest taken again after a save reads only what the save changed. Any
// thread; one digest at a time.
class CProjectDigest
{
public:
    // Empty when the folder cannot be read.
    QString of(const QString &folder, const QStringList &excludedNames);

    // The SHA-256 of a file's contents; empty when it cannot be read.
    static QByteArray fileHash(const QString &path);

private:
    struct Known
    {
        qint64 size = -1;
        qint64 changed = 0;
        quint64 inode = 0;
        QByteArray hash;
    };

    QMutex m_mutex;
    QHash<QString, Known> m_known;
};

#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// A folder that nothing can write into while the object lives, also when the
// tests run as root: root writes whatever a folder's mode says, but not into a
// folder marked immutable (chattr +i). The folder is made if need be; the
// mark goes with the object.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(m_path);
        if (geteuid() == 0)
            m_locked = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
        else
            m_locked = QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Proven by a write that fails.
        QFile probe(m_path + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            m_locked = false;
        }
    }

    ~LockedFolder() { unlock(); }

    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    bool isLocked() const { return m_locked; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // What a failed lock says.
    QString why() const { return QStringLiteral("%1 could not be made unwritable here").arg(m_path); }

    void unlock()
    {
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_locked = false;
    }

private:
    QString m_path;
    bool m_locked = false;
};

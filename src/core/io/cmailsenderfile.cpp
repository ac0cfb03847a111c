/*
 * Builds an INI settings file that its owner alone can read, and supplies the key bytes for
 * scrambling. installFromPackage() copies the package's entry to the target, reopens it through
 * QSettings, overwrites the keys a project may not choose and ends in syncPrivately(). That
 * function narrows the file's modes before and after writing, through createPrivately() and
 * restrict(). Failures travel back as false plus a translated message. scrambleKey() stands apart
 * and reads the application's own settings.
 */
#include "cmailsenderfile.h"

#include "cpackage.h"
#include "cvariables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CMailSenderFile", text);
}

// Qt reports the current user's rights beside the owner's, so both pairs belong here; without the
// User pair, restrict() would find excess bits on a file that is already private.
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// Returns false so that callers can report and leave in one statement; error may be null.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Leaves path readable and writable by its owner alone.
bool restrict(const QString &path, QString *error)
{
    QFile file(path);
    // Modes 0600 leave nothing after the mask and are not touched; 0644 leaves the group and other
    // read bits, so the modes are set.
    if ((file.permissions() & ~ownerOnly) == 0 || file.setPermissions(ownerOnly))
        return true;
    return fail(error, tr("The modes of %1 cannot be set: %2").arg(quoted(path), file.errorString()));
}

// The keys setFixedValues writes.
const QStringList &fixedKeys()
{
    // The order is tied to the values array in setFixedValues(), which pairs the two by index.
    static const QStringList keys{QStringLiteral("Server/ConnectionType"), QStringLiteral("Files/ContentsDirectory"),
                                  QStringLiteral("Files/FilesFilter"),     QStringLiteral("Files/ScanInterval"),
                                  QStringLiteral("Logging/Filename"),      QStringLiteral("Logging/Overwrite"),
                                  QStringLiteral("Logging/Components")};
    return keys;
}

} // namespace

bool CMailSenderFile::createPrivately(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(error, tr("%1 is not a file.").arg(quoted(path)));
    // An existing file keeps its content; only its modes are narrowed.
    if (info.exists())
        return restrict(path, error);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(error, tr("The folder %1 cannot be created.").arg(quoted(info.absolutePath())));
    // Made empty first: nothing is in it before its modes are the owner's.
    QFile file(path);
    // NewOnly makes the open fail if a file appeared since the check above, instead of emptying
    // it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, tr("%1 cannot be created: %2").arg(quoted(path), file.errorString()));
    file.close();
    return restrict(path, error);
}

bool CMailSenderFile::syncPrivately(QSettings *settings, QString *error)
{
    if (!createPrivately(settings->fileName(), error))
        return false;
    // An atomic rewrite, which keeps the modes of the file it replaces; they
    // are checked again all the same.
    settings->setAtomicSyncRequired(true);
    settings->sync();
    // Checked only after sync(), because setValue() and remove() change memory first and write
    // errors show up here.
    if (settings->status() != QSettings::NoError)
        return fail(error, tr("%1 cannot be written.").arg(quoted(settings->fileName())));
    return restrict(settings->fileName(), error);
}

void CMailSenderFile::setFixedValues(QSettings *settings, const QString &contentsDirectory)
{
    // One value for each entry of fixedKeys(), in the same order: index 1, contentsDirectory, goes
    // to Files/ContentsDirectory. Nothing reaches the disk until the caller syncs.
    const QVariant values[] = {QStringLiteral("SSL"),
                               contentsDirectory,
                               QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                           QStringLiteral("*.pdf")},
                               QStringLiteral("60000"),
                               QStringLiteral("QuillonMailer.log"),
                               QStringLiteral("false"),
                               QStringLiteral("63")};
    for (int i = 0; i < fixedKeys().size(); ++i)
        settings->setValue(fixedKeys().at(i), values[i]);
}

bool CMailSenderFile::installFromPackage(const QString &package, const QString &target,
                                         const QString &contentsDirectory, QString *error)
{
    QByteArray content;
    QString problem;
    switch (CPackage::readEntry(package, CVariables::mailConfigFilename(), maxPackagedSize, &content, &problem)) {
    case CPackage::EntryMissing:
        // A package without the entry counts as success and leaves target as it was, so true does
        // not prove that target exists.
        return true;
    case CPackage::EntryRefused:
        return fail(error, problem);
    case CPackage::EntryRead:
        break;
    }

    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(error, tr("The folder %1 cannot be created.").arg(quoted(QFileInfo(target).absolutePath())));
    // The content goes to a temporary file that replaces target at commit(), so a failure up to
    // there keeps the old target. The modes are set before the first byte is written.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) || file.write(content) != content.size()
        || !file.commit())
        return fail(error, tr("%1 cannot be written: %2").arg(quoted(target), file.errorString()));

    bool ok = false;
    {
        // The block ends the life of settings before target may be removed below; its destructor
        // writes pending changes and could otherwise bring the file back.
        QSettings settings(target, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) {
            problem = tr("The mail sender settings of the package %1 cannot be read.").arg(quoted(package));
        } else {
            // What the project may not choose: the folder this player's mail
            // sender scans, and where and how it logs. Other spellings of
            // those keys go first, should the mail sender read keys
            // regardless of case.
            for (const QString &key : settings.allKeys()) {
                // "files/scaninterval" is removed, while the exact "Files/ScanInterval" stays and
                // is overwritten next.
                if (!fixedKeys().contains(key) && fixedKeys().contains(key, Qt::CaseInsensitive))
                    settings.remove(key);
            }
            setFixedValues(&settings, contentsDirectory);
            ok = syncPrivately(&settings, &problem);
        }
    }
    if (!ok) {
        // The packaged file has already replaced the old one and may still hold the project's own
        // values, so it must not stay.
        QFile::remove(target);
        return fail(error, problem);
    }
    return true;
}

const char *CMailSenderFile::scrambleKeySetting()
{
    return "mailSenderScrambleKey";
}

QByteArray CMailSenderFile::defaultScrambleKey()
{
    return QByteArrayLiteral("rS]u2q3x$F(&18pl8$lCevUj=CCu1^JgnK9z'Fq&RP]1wA6Oyk&R");
}

QByteArray CMailSenderFile::scrambleKey()
{
    // QSettings() finds its store by the organisation and application names, so these must be set
    // before the call.
    const QVariant setting = QSettings().value(QLatin1String(scrambleKeySetting()));
    if (!setting.isValid())
        return defaultScrambleKey();
    const QString text = setting.toString();
    bool printable = text.size() == keyLength;
    // Stops at the first character outside '!' (33) to '~' (126); a space (32) is refused.
    for (int i = 0; printable && i < text.size(); ++i)
        printable = text.at(i).unicode() >= 33 && text.at(i).unicode() <= 126;
    if (!printable) {
        // Logs the setting's name, not the refused text.
        qWarning().noquote() << Q_FUNC_INFO << "the setting" << scrambleKeySetting() << "is refused: a key is"
                             << keyLength << "printable ASCII characters without blanks; the default key is used";
        return defaultScrambleKey();
    }
    // Lossless after the check above: each character becomes one byte, keyLength in total.
    return text.toLatin1();
}

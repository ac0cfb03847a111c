// The mail sender's settings as a package brings them to the player: any
// bytes as the package's settings entry, installed as the player does it.
// An installed file is the owner's alone and holds the player's own folder,
// file patterns and logging, once each, whatever the entry said; a refused
// entry leaves no file.

#include "fuzzsupport.h"

#include "io/cmailsenderfile.h"
#include "cvariables.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Wraps the input as the settings entry of a small zip package, has CMailSenderFile install it,
// and inspects the outcome. A refusal ends the run once the target is known to be absent; an
// installed file is checked for its permissions, then its fixed values, then the spelling of its
// keys. The package and target paths are the same in each run, so both files are removed before a
// new package is written. The temporary folder holding them is made once and shared.
QTemporaryDir &folder()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return *dir;
}

// Qt reports the owner's rights and those of the current user as separate flags, and a file owned
// by the running user carries both. The check is for equality, so any group, other or execute flag
// fails it.
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// Returns false if opening, writing or finishing the archive fails, which the caller treats as a
// broken setup, not as a finding about the input.
bool writePackage(const QString &path, const QByteArray &settings)
{
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QList<QPair<QString, QByteArray>> entries{{CVariables::magazineFilename(), "<quillon format=\"1\"/>"},
                                                    {CVariables::mailConfigFilename(), settings}};
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)) || file.write(entry.second) != entry.second.size())
            return false;
        // A zip archive is written one entry at a time, so this entry must be closed before the
        // next one opens.
        file.close();
    }
    // Closing writes the central directory, without which the archive cannot be read; the error
    // code is therefore asked for only afterwards.
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the path, not the bytes, and reads the file at the moment of failure; a file that cannot
// be opened prints as nothing.
[[noreturn]] void fault(const char *what, const QString &target)
{
    fprintf(stderr, "%s:\n%s\n", what, readFile(target).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    if (!folder().isValid())
        qFatal("no temporary folder");
    fuzz::writeSeedsWhenAsked([](const QString &seeds) {
        // Files as the editor writes them.
        const QString path = folder().filePath(QStringLiteral("seed.ini"));
        {
            // The inner block matters: QSettings writes its changes to disk when destroyed, and
            // readFile below needs them there.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Server/Address"), QStringLiteral("smtp.example.com"));
            settings.setValue(QStringLiteral("Server/Port"), 465);
            settings.setValue(QStringLiteral("AuthInfo/Mail"), QStringLiteral("user@example.com"));
            settings.setValue(QStringLiteral("AuthInfo/EncodedPassword"), QStringLiteral("2Xy~1z"));
            settings.setValue(QStringLiteral("Sender/Name"), QStringLiteral("Photo booth, \"two\""));
            settings.setValue(QStringLiteral("Message/Subject"), QStringLiteral("Your Photo!"));
            // The comma and quotes in the name, and the newline, semicolon and umlaut here, are
            // characters the INI format has to quote or escape.
            settings.setValue(QStringLiteral("Message/Text"), QStringLiteral("Line one\nLine two; ü"));
            // A contents folder other than the player's, so that installing this seed has to
            // replace it.
            CMailSenderFile::setFixedValues(&settings, QStringLiteral("/somewhere/else"));
        }
        fuzz::writeSeed(seeds, QStringLiteral("editor.ini"), readFile(path));
        fuzz::writeSeed(seeds, QStringLiteral("empty.ini"), QByteArray());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString package = folder().filePath(QStringLiteral("package.qlp"));
    const QString target = folder().filePath(QStringLiteral("player/QuillonMailer.ini"));
    const QString contents = folder().filePath(QStringLiteral("sendmail"));
    QFile::remove(package);
    // A target left from an earlier run would make a refused entry look as if it had left a file.
    QFile::remove(target);
    if (!writePackage(package, QByteArray(reinterpret_cast<const char *>(data), int(size))))
        qFatal("cannot write the package");
    QString error;
    const bool installed = CMailSenderFile::installFromPackage(package, target, contents, &error);
    if (!installed) {
        if (QFile::exists(target))
            fault("a refused entry left a file", target);
        return 0;
    }
    if (QFile(target).permissions() != ownerOnly)
        fault("the installed file is not the owner's alone", target);
    {
        QSettings settings(target, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            fault("the installed file does not read", target);
        // INI values read back as text, so numbers and booleans are expected as strings, such as
        // "60000" and "false"; the comma-separated filter reads back as a string list.
        const QList<QPair<QString, QVariant>> fixed{
            {QStringLiteral("Server/ConnectionType"), QStringLiteral("SSL")},
            {QStringLiteral("Files/ContentsDirectory"), contents},
            {QStringLiteral("Files/FilesFilter"),
             QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                         QStringLiteral("*.pdf")}},
            {QStringLiteral("Files/ScanInterval"), QStringLiteral("60000")},
            {QStringLiteral("Logging/Filename"), QStringLiteral("QuillonMailer.log")},
            {QStringLiteral("Logging/Overwrite"), QStringLiteral("false")},
            {QStringLiteral("Logging/Components"), QStringLiteral("63")}};
        for (const auto &value : fixed) {
            // A key that is absent gives an invalid QVariant, which equals none of these values,
            // so absence is caught here as well.
            if (settings.value(value.first) != value.second)
                fault("a value the player sets is not what the file holds", target);
        }
        // The mail sender reads keys as they are spelt: no other spelling
        // of a fixed key may stand beside it.
        for (const QString &key : settings.allKeys()) {
            // value() looks up one spelling and would not reveal another. With
            // "server/connectiontype" in the file, the text differs from "Server/ConnectionType"
            // but compares equal without case, which is the fault.
            for (const auto &value : fixed) {
                if (key != value.first && key.compare(value.first, Qt::CaseInsensitive) == 0)
                    fault("the file holds a second spelling of a key the player sets", target);
            }
        }
    }
    QFile::remove(target);
    return 0;
}

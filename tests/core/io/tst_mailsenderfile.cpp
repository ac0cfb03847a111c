/*
 * Builds small zip packages in a temporary folder and checks what is taken out of them: a single
 * entry read whole or turned down, and a settings file installed with the player's own paths in
 * place of the project's. Further tests check the permissions left by each write and which
 * scramble key is chosen. The tests share one temporary folder but use file names of their own, so
 * they do not depend on each other's order. The key test also uses the application's default
 * QSettings and swaps the process-wide message handler during one call.
 */
#include "testmain.h"
#include "testzip.h"

#include "io/cmailsenderfile.h"
#include "io/cpackage.h"
#include "cvariables.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

using testzip::ZipEntry;
using testzip::writeZip;

// Qt reports the rights of the owner and those of the current user as separate flags. The tests
// compare for equality, so both sets are listed, and one extra flag for group or others makes them
// fail.
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// Each key that the player must decide for itself has a value here that differs from the player's,
// so any value carried over from the package shows up in installFromPackage.
const QByteArray projectSettings = "[Server]\nAddress=smtp.example.org\nPort=2525\n"
                                   "[Files]\nContentsDirectory=/somewhere/else\nScanInterval=1\n"
                                   "[Logging]\nFilename=/home/someone/.profile\nOverwrite=true\n"
                                   // Other spellings of the player's own keys, should the
                                   // mail sender read keys regardless of case.
                                   "[files]\ncontentsdirectory=/elsewhere\n[LOGGING]\nFILENAME=/tmp/log\n";

// These two stand at namespace scope because a Qt message handler is a plain function and has no
// object in which to keep its state.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;
void catchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings are kept for the test to inspect and are not printed; messages of other types go on
    // to the handler that was installed before.
    if (type == QtWarningMsg)
        warnings.append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Lets the entry list travel through addColumn and QFETCH. The macro has to stand outside any
// namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(QVector<ZipEntry>)

// The mail sender's settings file: taken from a package for the player, and
// always written readable by its owner alone.
class TestMailSenderFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void readEntry_data()
    {
        const QString name = CVariables::mailConfigFilename();
        QTest::addColumn<QVector<ZipEntry>>("entries");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("content");
        const QByteArray text = "[Server]\nPort=465\n";
        // The cap is inclusive: an entry of exactly this size is read, and one byte more is
        // refused.
        const qint64 cap = CMailSenderFile::maxPackagedSize;
        QTest::newRow("stored") << QVector<ZipEntry>{{"magazine.xml", "<quillon/>"}, {name, text}}
                                << int(CPackage::EntryRead) << text;
        QTest::newRow("deflated") << QVector<ZipEntry>{{name, text, 0100644, 8}} << int(CPackage::EntryRead) << text;
        QTest::newRow("at the cap") << QVector<ZipEntry>{{name, QByteArray(int(cap), 'x')}} << int(CPackage::EntryRead)
                                    << QByteArray(int(cap), 'x');
        QTest::newRow("none") << QVector<ZipEntry>{{"magazine.xml", "<quillon/>"}} << int(CPackage::EntryMissing)
                              << QByteArray();
        // The wanted name inside a subfolder is not a match, and it does not count as a bad entry
        // either: the result is missing, not refused.
        QTest::newRow("only below the top") << QVector<ZipEntry>{{"media/" + name, text}}
                                            << int(CPackage::EntryMissing) << QByteArray();
        QTest::newRow("folder") << QVector<ZipEntry>{{name + "/", {}, 040755}} << int(CPackage::EntryRefused)
                                << QByteArray();
        QTest::newRow("link") << QVector<ZipEntry>{{name, "/etc/passwd", 0120777}} << int(CPackage::EntryRefused)
                              << QByteArray();
        // A run of one letter deflates to very little, so this entry is small inside the package
        // and has to be refused for its unpacked size.
        QTest::newRow("too big") << QVector<ZipEntry>{{name, QByteArray(int(cap) + 1, 'x'), 0100644, 8}}
                                 << int(CPackage::EntryRefused) << QByteArray();
        // With the leading "./" dropped both entries have the same name. Neither is preferred, and
        // the whole request is refused.
        QTest::newRow("twice") << QVector<ZipEntry>{{name, text}, {"./" + name, "[Server]\n"}}
                               << int(CPackage::EntryRefused) << QByteArray();
    }

    void readEntry()
    {
        QFETCH(QVector<ZipEntry>, entries);
        QFETCH(int, result);
        QFETCH(QByteArray, content);
        const QString package = path(QStringLiteral("read.qlp"));
        QVERIFY(writeZip(package, entries));
        // The buffer starts filled, so the rows that expect no content also prove that readEntry
        // empties it when it fails.
        QByteArray read = "left over";
        QString error;
        QCOMPARE(int(CPackage::readEntry(package, CVariables::mailConfigFilename(), CMailSenderFile::maxPackagedSize,
                                         &read, &error)),
                 result);
        QCOMPARE(read, content);
        // An error text is required for a missing entry as well as for a refused one; only a
        // successful read leaves it empty.
        QCOMPARE(error.isEmpty(), result == CPackage::EntryRead);
    }

    void damagedEntriesAreRefused()
    {
        const QString package = path(QStringLiteral("damaged.qlp"));
        const QByteArray text = "[Server]\nAddress=smtp.example.org\n";
        QVERIFY(writeZip(package, {{CVariables::mailConfigFilename(), text}}));
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The entry is stored uncompressed, so its text appears unchanged in the package. It
        // cannot be at position 0, since a zip header comes before it.
        const int at = bytes.indexOf(text);
        QVERIFY(at > 0);
        // Index 10 is the first d of Address: the section line with its line break takes 0 to 8
        // and the A is at 9. The length stays the same, so only the entry's checksum can reveal
        // the damage.
        bytes[at + 10] = 'X';
        // Reading left the position at the end of the file; without going back, the changed bytes
        // would be appended instead of replacing the old ones.
        file.seek(0);
        file.write(bytes);
        file.close();
        QByteArray read;
        QString error;
        QCOMPARE(CPackage::readEntry(package, CVariables::mailConfigFilename(), 1024, &read, &error),
                 CPackage::EntryRefused);
        QVERIFY(read.isEmpty());

        QVERIFY(writeZip(package, {}));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a zip at all");
        file.close();
        // A file that is no zip and, below, one that does not exist both count as refused.
        // EntryMissing is kept for a readable package that lacks the entry.
        QCOMPARE(CPackage::readEntry(package, CVariables::mailConfigFilename(), 1024, &read, &error),
                 CPackage::EntryRefused);
        QCOMPARE(CPackage::readEntry(path(QStringLiteral("absent.qlp")), CVariables::mailConfigFilename(), 1024, &read,
                                     &error),
                 CPackage::EntryRefused);
    }

    // The player's copy keeps the project's account and message but always
    // scans its own folder and logs where the mail sender logs.
    void installFromPackage()
    {
        const QString package = path(QStringLiteral("bundle.qlp"));
        // The folder "player" does not exist yet, so the installation has to create it as well as
        // the file.
        const QString target = path(QStringLiteral("player/QuillonMailer.ini"));
        QVERIFY(writeZip(package, {{CVariables::mailConfigFilename(), projectSettings}}));
        QString error;
        QVERIFY2(CMailSenderFile::installFromPackage(package, target, QStringLiteral("/player/sendmail/"), &error),
                 qPrintable(error));
        QCOMPARE(QFile(target).permissions(), ownerOnly);
        QSettings written(target, QSettings::IniFormat);
        QCOMPARE(written.value("Server/Address").toString(), QStringLiteral("smtp.example.org"));
        QCOMPARE(written.value("Server/Port").toInt(), 2525);
        // The package names no connection type, so this value is filled in during installation, as
        // are the file filter and the logging components below.
        QCOMPARE(written.value("Server/ConnectionType").toString(), QStringLiteral("SSL"));
        QCOMPARE(written.value("Files/ContentsDirectory").toString(), QStringLiteral("/player/sendmail/"));
        QCOMPARE(written.value("Files/ScanInterval").toString(), QStringLiteral("60000"));
        QCOMPARE(written.value("Files/FilesFilter").toStringList(),
                 QStringList({"*.jpg", "*.jpeg", "*.png", "*.pdf"}));
        QCOMPARE(written.value("Logging/Filename").toString(), QStringLiteral("QuillonMailer.log"));
        QCOMPARE(written.value("Logging/Overwrite").toString(), QStringLiteral("false"));
        QCOMPARE(written.value("Logging/Components").toString(), QStringLiteral("63"));
        // Key lookup must tell upper from lower case for these two checks to mean anything, since
        // the same keys in their proper spelling were just read from this file.
        QVERIFY(!written.contains("files/contentsdirectory"));
        QVERIFY(!written.contains("LOGGING/FILENAME"));
    }

    void installWithoutSettings()
    {
        const QString package = path(QStringLiteral("plain.qlp"));
        const QString target = path(QStringLiteral("none/QuillonMailer.ini"));
        QVERIFY(writeZip(package, {{"magazine.xml", "<quillon/>"}}));
        QString error;
        // A package without settings is a success that writes nothing. An entry that is present
        // but refused, the link further down, is a failure with a message, and it too must leave
        // no file behind.
        QVERIFY(CMailSenderFile::installFromPackage(package, target, QStringLiteral("/x/"), &error));
        QVERIFY(!QFileInfo::exists(target));

        QVERIFY(writeZip(package, {{CVariables::mailConfigFilename(), "x", 0120777}}));
        QVERIFY(!CMailSenderFile::installFromPackage(package, target, QStringLiteral("/x/"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(target));
    }

    // A file made by a write, and every later write, is the owner's alone.
    void writesStayPrivate()
    {
        const QString file = path(QStringLiteral("work/sendmail.ini"));
        // The first round creates the file with 465 and the second rewrites it with 466, so both
        // the creation and the replacement are checked for permissions.
        for (int round = 0; round < 2; ++round) {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Server/Port"), 465 + round);
            QString error;
            QVERIFY2(CMailSenderFile::syncPrivately(&settings, &error), qPrintable(error));
            QCOMPARE(QFile(file).permissions(), ownerOnly);
        }
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Server/Port").toInt(), 466);

        // A file left open to others is closed again by the next write.
        QFile(file).setPermissions(ownerOnly | QFile::ReadGroup | QFile::ReadOther);
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Server/Port"), 1);
        // The error pointer may be null when the caller does not want the text.
        QVERIFY(CMailSenderFile::syncPrivately(&settings, nullptr));
        QCOMPARE(QFile(file).permissions(), ownerOnly);
    }

    void unwritableFileFails()
    {
        // A folder takes the place of the file, so the write fails whatever rights the user
        // running the test has.
        const QString folder = path(QStringLiteral("taken.ini"));
        QVERIFY(QDir().mkpath(folder));
        QSettings settings(folder, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Server/Port"), 465);
        QString error;
        QVERIFY(!CMailSenderFile::syncPrivately(&settings, &error));
        QVERIFY(error.contains(QStringLiteral("taken.ini")));
    }

    void scrambleKey_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("taken");
        const QString ours = QString(52, QLatin1Char('k'));
        QTest::newRow("unset") << QVariant() << false;
        QTest::newRow("52 printable") << QVariant(ours) << true;
        QTest::newRow("51") << QVariant(ours.left(51)) << false;
        QTest::newRow("53") << QVariant(ours + QLatin1Char('k')) << false;
        // This row and the next keep the length at 52, 51 letters plus one character, so the last
        // character alone is the reason for refusal.
        QTest::newRow("a blank") << QVariant(ours.left(51) + QLatin1Char(' ')) << false;
        QTest::newRow("not ASCII") << QVariant(ours.left(51) + QChar(0xe9)) << false;
    }

    void scrambleKey()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, taken);
        QCOMPARE(CMailSenderFile::defaultScrambleKey().size(), CMailSenderFile::keyLength);
        QSettings().setValue(QLatin1String(CMailSenderFile::scrambleKeySetting()), setting);
        // An invalid QVariant would still be stored as a value under the key, so the unset case is
        // made by removing the key.
        if (!setting.isValid())
            QSettings().remove(QLatin1String(CMailSenderFile::scrambleKeySetting()));
        warnings.clear();
        previousHandler = qInstallMessageHandler(catchWarnings);
        const QByteArray key = CMailSenderFile::scrambleKey();
        // The handler is put back before the comparisons, so that what Qt Test reports does not
        // end up in the list of warnings.
        qInstallMessageHandler(previousHandler);
        QCOMPARE(key, taken ? setting.toString().toLatin1() : CMailSenderFile::defaultScrambleKey());
        // A refused key is named, never shown.
        QCOMPARE(warnings.size(), setting.isValid() && !taken ? 1 : 0);
        for (const QString &line : qAsConst(warnings))
            QVERIFY(!line.contains(QStringLiteral("kkkk")));
        // The setting would outlive this row in the application's own settings and be seen by the
        // next call of scrambleKey.
        QSettings().remove(QLatin1String(CMailSenderFile::scrambleKeySetting()));
    }
};

QUILLON_TEST_GUILESS_MAIN(TestMailSenderFile)
#include "tst_mailsenderfile.moc"

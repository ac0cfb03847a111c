#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The settings file of the mail sender that runs beside the player (see
// docs/mail-sender-settings.md). The editor keeps one per project in the
// working folder, so it travels in the package and the exported bundle; the
// player takes it from there. It holds the mail account's password, scrambled,
// so it is only ever readable by its owner.
class CMailSenderFile
{
public:
    // The largest settings file the player takes from a package.
    static const qint64 maxPackagedSize = 64 * 1024;

    // Creates the file, empty and readable by its owner alone, unless it
    // exists; writes through QSettings then keep these modes.
    static bool createPrivately(const QString &path, QString *error);
    // Writes what settings holds to its file and leaves the file readable by
    // its owner alone. False, with a message, when the file could not be
    // written or its modes not set.
    static bool syncPrivately(QSettings *settings, QString *error);

    // Sets the values that the mail sender needs and that no project chooses:
    // the connection type, the folder it scans (contentsDirectory) with its
    // file patterns and interval, and its logging.
    static void setFixedValues(QSettings *settings, const QString &contentsDirectory);

    // The player's start: writes the settings file that the project in
    // package holds to target, owner-only, with the fixed values set and
    // contentsDirectory as the folder to scan. A package without one leaves
    // no file and is no failure; a refused entry or a file that cannot be
    // written leaves no file and gives false and a message.
    static bool installFromPackage(const QString &package, const QString &target, const QString &contentsDirectory,
                                   QString *error);

    // The key that scrambles the mail password, as the mail sender expects
    // it: the setting scrambleKeySetting() when it holds keyLength printable
    // ASCII characters (codes 33 to 126), else the default key; a refused
    // setting is logged, without its value.
    static QByteArray scrambleKey();
    static const char *scrambleKeySetting();
    static QByteArray defaultScrambleKey();
    static const int keyLength = 52;
};

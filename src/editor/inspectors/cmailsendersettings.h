#pragma once

#include <QObject>
#include <QString>

class CProject;
class IEditor;

// The settings of the mail sender that runs beside the player, as the open
// project keeps them: a file in its working folder, so they travel in its
// package and bundle and come back with open and restore (see
// docs/mail-sender-settings.md). Every inspector window of the main window
// shows this one state and edits it; nothing here is undoable.
//
// The file is read when a project reset ends and written only when the user
// edits a value; it is only ever readable by its owner. The mail password is
// written scrambled as the mail sender expects it, never read back, shown or
// logged.
class CMailSenderSettings : public QObject
{
    Q_OBJECT

public:
    struct Values
    {
        QString address;
        int port = 465;
        QString mail;
        QString senderMail;
        QString senderName;
        QString subject;
        QString text;
    };

    // What a project without a settings file shows.
    static Values defaults();

    // The settings that the inspector windows of editor's main window share,
    // made on first need as its child. Without a main window, a new object
    // for parent alone.
    static CMailSenderSettings *of(IEditor *editor, QObject *parent);

    // Reads the file now unless a reset of project is under way.
    CMailSenderSettings(CProject *project, QObject *parent);

    // The project's file: the working folder and the mail configuration name.
    static QString filePath();

    const Values &values() const { return m_values; }
    // Whether the file holds a mail password; it is never read back.
    bool hasPassword() const { return m_hasPassword; }

    // Writes values and, unless password is null, the new mail password,
    // then tells every window. On failure the stored state stays as it was
    // and false is returned; reportNow then holds a message for the user the
    // first time writes fail (until one succeeds again) and is empty after.
    bool save(const Values &values, const QString *password, QString *reportNow);

    // Whether the mail sender can take the password: printable ASCII, codes
    // 32 to 126.
    static bool isStorablePassword(const QString &password);
    // The mail sender's scramble of password with a key of 52 characters:
    // "2" and one character per byte of the password with its blanks and
    // tildes escaped. Obfuscation only, not protection.
    static QString encodeMailSenderPassword(const QString &password, const QByteArray &key);

public slots:
    // Reads the file again; a missing or unreadable one gives the defaults.
    void load();

signals:
    // The values changed: reloaded (true) after a project reset, or saved
    // from one window (false).
    void changed(bool reloaded);

private slots:
    // Of the project and of the main window: the main window's reset ends
    // only once the working folder of a new project has been emptied.
    void whenResetInProgressChanged(bool inProgress);

private:
    Values m_values;
    bool m_hasPassword = false;
    bool m_failureReported = false;
};

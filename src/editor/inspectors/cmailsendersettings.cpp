/*
 * Keeps the mail sender's values in memory and in an INI file that load() and save() both find
 * through filePath(). load() starts from the defaults and replaces memory, sending changed(true);
 * save() writes the file first and updates memory when that worked, sending changed(false). of()
 * lets the callers of one window share an object, and loading waits while a reset is running. The
 * password goes encoded into the file and is not kept here; a flag tells whether there is one.
 */
#include "cmailsendersettings.h"

#include "capppaths.h"
#include "io/cmailsenderfile.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "ieditor.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSettings>
#include <QWidget>

namespace {

// The keys of the values a project chooses, in their groups.
const char *const addressKey = "Server/Address";
const char *const portKey = "Server/Port";
const char *const mailKey = "AuthInfo/Mail";
const char *const passwordKey = "AuthInfo/EncodedPassword";
const char *const senderMailKey = "Sender/Mail";
const char *const senderNameKey = "Sender/Name";
const char *const subjectKey = "Message/Subject";
const char *const textKey = "Message/Text";

// The main window tells whether it is in a reset through this property.
const char *const resetProperty = "resetInProgress";

QString key(const char *name)
{
    return QLatin1String(name);
}

} // namespace

CMailSenderSettings::Values CMailSenderSettings::defaults()
{
    Values values;
    values.address = QStringLiteral("smtp.example.com");
    values.port = 465;
    values.mail = QStringLiteral("user@example.com");
    values.senderMail = values.mail;
    values.senderName = QStringLiteral("Photo booth");
    values.subject = QStringLiteral("Your Photo!");
    return values;
}

CMailSenderSettings *CMailSenderSettings::of(IEditor *editor, QObject *parent)
{
    QWidget *window = editor ? editor->mainWidget() : nullptr;
    if (!window)
        return new CMailSenderSettings(editor ? editor->project() : nullptr, parent);
    // A new object becomes a child of the window, so the next call for that window finds it here.
    // Without a window, each call makes a new object for the parent passed in.
    if (auto *settings = window->findChild<CMailSenderSettings *>(QString(), Qt::FindDirectChildrenOnly))
        return settings;
    return new CMailSenderSettings(editor->project(), window);
}

CMailSenderSettings::CMailSenderSettings(CProject *project, QObject *parent)
    : QObject(parent)
    , m_values(defaults())
{
    bool resetting = project && project->isResetInProgress();
    if (project)
        connect(project, &CProject::resetInProgressChanged, this, &CMailSenderSettings::whenResetInProgressChanged);
    if (parent) {
        const QMetaObject *meta = parent->metaObject();
        // The parent's property is read by name, so the window's class need not be known here; a
        // parent without it is skipped.
        const int index = meta->indexOfProperty(resetProperty);
        if (index >= 0 && meta->property(index).hasNotifySignal()) {
            resetting = resetting || parent->property(resetProperty).toBool();
            // The slot is looked up by its text signature: renaming it or changing its parameter
            // still compiles, but the connection fails at run time.
            connect(parent, meta->property(index).notifySignal(), this,
                    staticMetaObject.method(staticMetaObject.indexOfSlot("whenResetInProgressChanged(bool)")));
        }
    }
    // During a reset the defaults stay in place until whenResetInProgressChanged(false) loads the
    // file.
    if (!resetting)
        load();
}

QString CMailSenderSettings::filePath()
{
    return CAppPaths::cachePath() + CVariables::mailConfigFilename();
}

void CMailSenderSettings::whenResetInProgressChanged(bool inProgress)
{
    if (!inProgress)
        load();
}

void CMailSenderSettings::load()
{
    // A value missing from the file keeps its default, and so do all of them if the file is absent
    // or unreadable.
    Values values = defaults();
    bool hasPassword = false;
    const QString path = filePath();
    if (QFileInfo(path).isFile()) {
        // An unpacked or restored file has the user's default modes.
        QString problem;
        if (!CMailSenderFile::createPrivately(path, &problem))
            qWarning().noquote() << Q_FUNC_INFO << problem;
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            const auto text = [&settings](const char *name, const QString &fallback) {
                return settings.value(key(name), fallback).toString();
            };
            values.address = text(addressKey, values.address);
            bool number = false;
            // A missing or non-numeric port leaves number false and the default 465 in place.
            const int port = settings.value(key(portKey)).toInt(&number);
            if (number)
                values.port = port;
            values.mail = text(mailKey, values.mail);
            values.senderMail = text(senderMailKey, values.senderMail);
            values.senderName = text(senderNameKey, values.senderName);
            values.subject = text(subjectKey, values.subject);
            values.text = text(textKey, values.text);
            // "2" alone is the scramble of an empty password.
            hasPassword = settings.value(key(passwordKey)).toString().size() > 1;
        } else {
            qWarning().noquote() << Q_FUNC_INFO << "the mail sender settings" << path
                                 << "cannot be read; the defaults are shown";
        }
    }
    m_values = values;
    m_hasPassword = hasPassword;
    emit changed(true);
}

bool CMailSenderSettings::save(const Values &values, const QString *password, QString *reportNow)
{
    reportNow->clear();
    QString problem;
    bool written = false;
    {
        QSettings settings(filePath(), QSettings::IniFormat);
        settings.setValue(key(addressKey), values.address);
        settings.setValue(key(portKey), values.port);
        settings.setValue(key(mailKey), values.mail);
        // A null password leaves the stored one alone. An empty one is written as "2", which
        // load() counts as none.
        if (password)
            settings.setValue(key(passwordKey), encodeMailSenderPassword(*password, CMailSenderFile::scrambleKey()));
        CMailSenderFile::setFixedValues(&settings, CAppPaths::sendmailPath());
        settings.setValue(key(senderMailKey), values.senderMail);
        settings.setValue(key(senderNameKey), values.senderName);
        settings.setValue(key(subjectKey), values.subject);
        settings.setValue(key(textKey), values.text);
        written = CMailSenderFile::syncPrivately(&settings, &problem);
    }
    if (!written) {
        qWarning().noquote() << Q_FUNC_INFO << problem;
        // A run of failures is reported once: the first fills reportNow, the next ones just return
        // false until a save succeeds.
        if (!m_failureReported)
            *reportNow = problem;
        m_failureReported = true;
        return false;
    }
    m_failureReported = false;
    m_values = values;
    if (password)
        m_hasPassword = !password->isEmpty();
    emit changed(false);
    return true;
}

// Accepts the characters 32 to 126, and the empty password as well; encodeMailSenderPassword()
// expects text within this range.
bool CMailSenderSettings::isStorablePassword(const QString &password)
{
    for (const QChar c : password) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

QString CMailSenderSettings::encodeMailSenderPassword(const QString &password, const QByteArray &key)
{
    // Blanks and tildes are escaped: each becomes "~" and a digit that
    // depends on where the pair stands.
    const QByteArray bytes = password.toLatin1();
    QByteArray escaped;
    escaped.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // The position of the digit: in "a b" the blank stands at 1 and its digit at 2, giving
        // "~2". Blanks use 0 to 3 and tildes 5 to 8, so the digit tells which of them was escaped.
        const int next = escaped.size() + 1;
        if (c == ' ') {
            escaped.append('~');
            escaped.append(char('0' + next % 4));
        } else if (c == '~') {
            escaped.append('~');
            escaped.append(char('5' + next % 4));
        } else {
            escaped.append(c);
        }
    }
    const int n = escaped.size();
    QString result(QLatin1Char('2'));
    result.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const int c = static_cast<signed char>(escaped.at(i));
        // The start in the key depends on the length: with n = 3 and a key of 5 bytes, the bytes
        // 3, 4 and 0 are used. The signed cast gives the same values where char is unsigned.
        const int k = key.isEmpty() ? 0 : static_cast<signed char>(key.at((n + i) % key.size()));
        const int s = c + k - 32;
        // Sums above 125 wrap by 94: 'z' (122) with a key byte of 65 gives 155, stored as 61.
        result.append(QChar(ushort(s <= 125 ? s : s - 94)));
    }
    return result;
}

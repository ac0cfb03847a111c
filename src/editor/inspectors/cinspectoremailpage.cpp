/*
 * Shows the project's mail sender settings and writes them back one field at a time. bind gets the
 * shared settings object, connects the fields to saveSettings and fills them through loadSettings,
 * which also runs whenever the settings report a change. The modified flag of a line edit carries
 * the state between the two: it marks text not yet saved, which a refresh must spare and a save
 * must pick up.
 */
#include "cinspectoremailpage.h"

#include "cinspectorform.h"
#include "ui_cinspectoremail.h"

#include "cmailsendersettings.h"

#include "controls/ceditorutils.h"
#include "ieditor.h"

namespace {

// Stands in a password field for a stored password, which is never shown.
const QString mailPasswordPlaceholder(10, QLatin1Char('0'));

// Pairs a line edit with the string it edits. Connecting, loading and saving all loop over
// mailLines, so a new plain text field needs just one more row.
struct MailLine
{
    QLineEdit *Ui_CInspectorEmail::*edit;
    QString CMailSenderSettings::Values::*value;
};

const MailLine mailLines[] = {
    {&Ui_CInspectorEmail::lineEditSMTP, &CMailSenderSettings::Values::address},
    {&Ui_CInspectorEmail::lineEditEmail, &CMailSenderSettings::Values::mail},
    {&Ui_CInspectorEmail::lineEditSenderEmail, &CMailSenderSettings::Values::senderMail},
    {&Ui_CInspectorEmail::lineEditSenderName, &CMailSenderSettings::Values::senderName},
    {&Ui_CInspectorEmail::lineEditSenderSubject, &CMailSenderSettings::Values::subject},
};

// Shows text unless the user is editing the field and keep says to leave it.
void showText(QLineEdit *edit, const QString &text, bool keepEdits)
{
    if (keepEdits && edit->isModified())
        return;
    if (edit->text() != text)
        edit->setText(text);
    // setText clears the flag itself, but it is skipped when the texts agree, as when the user
    // typed something and then typed the old text back.
    edit->setModified(false);
}

} // namespace

CInspectorEmailPage::CInspectorEmailPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorEmail)
{
    ui->setupUi(this);
    setHeader(ui->labelEmail, ui->pushButtonInfo_10);
}

CInspectorEmailPage::~CInspectorEmailPage()
{
    releaseForm();
    delete ui;
}

void CInspectorEmailPage::bind()
{
    m_mailSettings = CMailSenderSettings::of(editor(), this);
    for (const MailLine &line : mailLines)
        connect(ui->*line.edit, &QLineEdit::editingFinished, this, &CInspectorEmailPage::saveSettings);
    connect(ui->lineEditPassword, &QLineEdit::editingFinished, this, &CInspectorEmailPage::saveSettings);
    connect(ui->spinBoxPort, &QAbstractSpinBox::editingFinished, this, &CInspectorEmailPage::saveSettings);
    connect(ui->plainTextMessageBody, &QPlainTextEdit::textChanged, this, &CInspectorEmailPage::saveSettings);
    connect(m_mailSettings, &CMailSenderSettings::changed, this, &CInspectorEmailPage::loadSettings);
    // Nothing has been typed yet, so every field is filled.
    loadSettings(true);
}

void CInspectorEmailPage::showPassword(QLineEdit *edit, bool stored, bool keepEdits)
{
    if (keepEdits && edit->isModified())
        return;
    showText(edit, stored ? mailPasswordPlaceholder : QString(), false);
    // setEchoMode ignores a mode that is already set, so the detour through Password makes the
    // second call take effect. It ends the plain echo of a field still being edited, which would
    // otherwise show the placeholder unmasked.
    edit->setEchoMode(QLineEdit::Password);
    edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
}


void CInspectorEmailPage::loadSettings(bool reloaded)
{
    // After a save in some window, what the user is typing here stays.
    const bool keepEdits = !reloaded;
    const CMailSenderSettings::Values &values = m_mailSettings->values();
    for (const MailLine &line : mailLines)
        showText(ui->*line.edit, values.*line.value, keepEdits);
    showPassword(ui->lineEditPassword, m_mailSettings->hasPassword(), keepEdits);
    // A spin box has no modified flag, so having the focus stands for being edited.
    if (!keepEdits || !ui->spinBoxPort->hasFocus())
        ui->spinBoxPort->setValue(values.port);
    QPlainTextEdit *body = ui->plainTextMessageBody;
    if (body->toPlainText() != values.text) {
        // setPlainText emits textChanged, which is connected to saveSettings; the helper marks the
        // change as the program's own, and saveSettings returns at once.
        CEditorUtils::ChangeHelper helper(body, CEditorUtils::ChangeHelper::ProgrammaticalChange);
        body->setPlainText(values.text);
    }
}

// Saves the one field that sent the signal. Called directly, it has no sender and does nothing.
void CInspectorEmailPage::saveSettings()
{
    QObject *origin = sender();
    if (!m_mailSettings || !origin
        || CEditorUtils::ChangeHelper::getReason(origin) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;

    // Starts from the stored values, so unfinished input in other fields is not saved along with
    // this one.
    CMailSenderSettings::Values values = m_mailSettings->values();
    QLineEdit *edited = nullptr;
    for (const MailLine &line : mailLines) {
        if (ui->*line.edit == origin && (ui->*line.edit)->isModified()) {
            edited = ui->*line.edit;
            values.*line.value = edited->text();
        }
    }
    QString password;
    // editingFinished also comes when the focus merely leaves the field. Without the check of the
    // flag, tabbing through would save the placeholder as the password.
    const bool newPassword = origin == ui->lineEditPassword && ui->lineEditPassword->isModified();
    if (newPassword) {
        password = ui->lineEditPassword->text();
        if (!CMailSenderSettings::isStorablePassword(password)) {
            // The field goes back to what is stored before anyone is told,
            // so that losing the focus to the message ends nothing more.
            showPassword(ui->lineEditPassword, m_mailSettings->hasPassword(), false);
            if (editor())
                editor()->viewWarning(
                    QCoreApplication::translate("CInspector", "The mail password was not changed"),
                    QCoreApplication::translate("CInspector",
                                                "The mail sender takes passwords of ASCII letters, digits, "
                                                "punctuation and blanks only. The stored password is kept."));
            return;
        }
    }
    // With 25 stored, leaving the box at 25 saves nothing, while 587 counts as an edit.
    const bool portEdited = origin == ui->spinBoxPort && ui->spinBoxPort->value() != values.port;
    if (portEdited)
        values.port = ui->spinBoxPort->value();
    const bool bodyEdited = origin == ui->plainTextMessageBody
                            && ui->plainTextMessageBody->toPlainText() != values.text;
    if (bodyEdited)
        values.text = ui->plainTextMessageBody->toPlainText();
    if (!edited && !newPassword && !portEdited && !bodyEdited)
        return;

    QString report;
    // A null pointer says the password was not touched; a field the user emptied passes an empty
    // string instead.
    if (!m_mailSettings->save(values, newPassword ? &password : nullptr, &report)) {
        // The fields keep what the user typed; the next edit tries again.
        if (!report.isEmpty() && editor())
            editor()->viewWarning(
                QCoreApplication::translate("CInspector", "The mail sender settings could not be saved"), report);
        return;
    }
    // Cleared only after a successful save, so a failed one leaves the text marked as unsaved and
    // a refresh does not overwrite it.
    if (edited)
        edited->setModified(false);
    if (newPassword)
        showPassword(ui->lineEditPassword, !password.isEmpty(), false);
    if (editor())
        editor()->markModifiedOutsideHistory();
}

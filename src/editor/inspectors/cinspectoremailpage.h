#pragma once

#include "cinspectortabpage.h"

class CMailSenderSettings;
class QLineEdit;
class Ui_CInspectorEmail;

// The Email page: the mail sender's settings of the project, which every
// window shares. They are not undoable: a change marks the project
// modified instead.
class CInspectorEmailPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorEmailPage(IEditor *editor, QWidget *holder);
    ~CInspectorEmailPage() override;

    void bind() override;

    // A password field shows a stored password as masked placeholder
    // characters, also while it still has the focus, and the next key
    // pressed in it starts a new password; with keepEdits, a field the user
    // is editing stays as it is.
    static void showPassword(QLineEdit *edit, bool stored, bool keepEdits);

private slots:
    void saveSettings();
    void loadSettings(bool reloaded);

private:
    Ui_CInspectorEmail *ui;
    CMailSenderSettings *m_mailSettings = nullptr;
};

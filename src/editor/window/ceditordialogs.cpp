/*
 * Makes each dialog on first use, keeps it for later calls and passes on what the user chooses
 * there. When the wizard closes, whenTemplatesClosed reads the chosen file and either starts a new
 * magazine, opens the file or does nothing. A request from the widget chooser goes straight to
 * insertion. Signals are connected where a dialog is created, so showing it again adds no second
 * connection.
 */
#include "ceditordialogs.h"

#include "dialogs/cformtemplates.h"
#include "dialogs/cformwidgets.h"
#include "project/cinsertion.h"
#include "project/cprojectfiles.h"
#include "project/cscripttrust.h"

#include <QSettings>
#include <QTimer>

CEditorDialogs::CEditorDialogs(QWidget *window, CProjectFiles *files, CScriptTrust *trust, CInsertion *insertion,
                               QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_files(files)
    , m_trust(trust)
    , m_insertion(insertion)
{
}

CFormTemplates *CEditorDialogs::templatesWizard()
{
    if (!m_templates) {
        m_templates = new CFormTemplates(m_window);
        m_templates->setWindowModality(Qt::ApplicationModal);
        connect(m_templates, &CFormTemplates::closed, this, &CEditorDialogs::whenTemplatesClosed);
    }
    return m_templates;
}

void CEditorDialogs::welcomeAtFirstRun()
{
    QSettings settings;
    if (!settings.value(QStringLiteral("firstRun")).toBool()) {
        // Stored before the wizard is scheduled, and in test sessions too, so a later start with
        // the same settings skips it.
        settings.setValue(QStringLiteral("firstRun"), true);
        // Sessions of the test harness start without the welcome.
        if (!qEnvironmentVariableIsSet("QUILLON_TEST_SESSION"))
            QTimer::singleShot(500, this, &CEditorDialogs::showTemplatesWizard);
    }
}

void CEditorDialogs::whenTemplatesClosed()
{
    if (!m_templates)
        return;
    const QString file = m_templates->projectFile();
    // The blank choice is a marker, not a path, so it is tested before anything is opened.
    if (file == CFormTemplates::blankProject()) {
        m_files->newMagazine();
    } else if (!file.isEmpty()) {
        // Announced before opening, so the trust is already noted when the project loads.
        m_trust->expectTemplate(file);
        m_files->openMagazine(file);
    }
}

void CEditorDialogs::showTemplatesWizard()
{
    CFormTemplates *wizard = templatesWizard();
    wizard->showNormal();
    wizard->raise();
    wizard->activateWindow();
}

void CEditorDialogs::showWidgetChooser()
{
    if (!m_widgetChooser) {
        m_widgetChooser = new CFormWidgets(m_window);
        m_widgetChooser->setWindowFlags(Qt::Tool);
        connect(m_widgetChooser, &CFormWidgets::wantCreateBlock, m_insertion, &CInsertion::addBlock);
    }
    m_widgetChooser->show();
}

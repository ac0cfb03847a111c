#pragma once

#include <QObject>

class CFormTemplates;
class CFormWidgets;
class CInsertion;
class CProjectFiles;
class CScriptTrust;
class QWidget;

// The two dialogs from which work starts: the templates and samples wizard,
// shown at the first run and from "New" and "Templates", whose choice the
// project files make or open (a template's scripts are trusted as the
// program's own), and the widget chooser, made at the first click of its
// button, whose choice insertion adds to the current page.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the window, which parents both dialogs, the
// project files, the script trust and insertion.
class CEditorDialogs : public QObject
{
    Q_OBJECT

public:
    CEditorDialogs(QWidget *window, CProjectFiles *files, CScriptTrust *trust, CInsertion *insertion,
                   QObject *parent = nullptr);

    // The templates window, made on first use: its samples list comes from
    // the network, and a start that does not show it waits for neither.
    CFormTemplates *templatesWizard();
    // Null until first shown; lives with the window.
    CFormWidgets *widgetChooser() const { return m_widgetChooser; }
    // The wizard welcomes the author once, at the very first start; test
    // sessions start without it.
    void welcomeAtFirstRun();

public slots:
    void showTemplatesWizard();
    void whenTemplatesClosed();
    void showWidgetChooser();

private:
    QWidget *m_window;
    CProjectFiles *m_files;
    CScriptTrust *m_trust;
    CInsertion *m_insertion;
    CFormTemplates *m_templates = nullptr;
    CFormWidgets *m_widgetChooser = nullptr;
};

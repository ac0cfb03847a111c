#pragma once

#include <QStringList>
#include <QWidget>

class CUndoCommand;
class IEditor;

// What every page of an inspector shares, in the window and in the widget
// inspector alike: a widget that owns its form, made inside the holder it
// fills and handed the main window's interface, which it asks for the
// present state at every use. Its commands leave it through execCommand;
// the frame that made it passes them on.
class CInspectorPageBase : public QWidget
{
    Q_OBJECT

public:
    CInspectorPageBase(IEditor *editor, QWidget *holder);

signals:
    // A new command; the receiver runs and owns it.
    void execCommand(CUndoCommand *command);

protected:
    IEditor *editor() const { return m_editor; }
    // Hands a file choice of role (CEditorDataProcessor::QueriedFileType)
    // for paths to the import front; its command follows once the file is
    // cached. Without paths no dialog opens.
    void browseForFile(int role, const QStringList &paths);
    // The first thing a page's destructor does: a field being edited
    // finishes its edit now, while the form is whole, and nothing of the
    // form reaches the page while the form's widgets go.
    void releaseForm();

private:
    IEditor *m_editor;
};

#pragma once

#include <QObject>

class CFormImportDatabase;
class CFormSqlDataSettings;
class CFormSqlSettings;
class CInspectorWidget;
class IEditor;
class QWidget;

// The database tools of a table widget: the import wizard, the SQL designer
// and the field editor with its templates, opened from the widget
// inspector's table page and from the Interactive page. Each window makes
// its own, once, as its children, and shows them again for the widget that
// is current at each use.
class CInspectorDatabaseTools : public QObject
{
    Q_OBJECT

public:
    // window: the inspector window, the tools' parent; widgetInspector: the
    // one it embeds, whose table page takes an applied template's layout.
    CInspectorDatabaseTools(IEditor *editor, QWidget *window, CInspectorWidget *widgetInspector);

    // The import wizard fills a table widget's database: nothing for
    // another kind.
    void showImportWizard();
    void showSqlDesigner();
    // The field editor, on template templateIndex (0: the field list).
    void showFieldEditor(int templateIndex);

private:
    IEditor *m_editor;
    QWidget *m_window;
    CInspectorWidget *m_widgetInspector;
    CFormImportDatabase *m_importDatabaseForm = nullptr;
    CFormSqlSettings *m_sqlSettingsForm = nullptr;
    CFormSqlDataSettings *m_sqlDataSettingsForm = nullptr;
};

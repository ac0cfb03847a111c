#pragma once

#include "fakeeditor.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "ceditorproperties.h"
#include "project/cselection.h"
#include "model/ceditorcontentmodel.h"

#include <QDir>
#include <QTemporaryDir>

// What a collaborator of the main window stands on, without the window: the
// core's controller, the editable content model, the editor interface's
// stand-in (whose undo stack takes the commands), the selection and the
// editor properties.
class SelectionFixture
{
public:
    FakeEditor *editor = nullptr;
    CEditorContentModel *model = nullptr;
    CSelection *selection = nullptr;
    CEditorProperties *properties = nullptr;

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CContentController::prepare(qApp, CContentController::Editing);
        if (TestController::start(CContentController::Editing) != 0)
            return false;
        model = new CEditorContentModel(CProject::instance());
        editor = new FakeEditor;
        editor->setModel(model);
        selection = new CSelection(model, CProject::instance()->magazine());
        selection->setContentController(CContentController::instance());
        properties = new CEditorProperties;
        editor->editorProperties = properties;
        return true;
    }

    void stop()
    {
        delete properties;
        delete selection;
        delete editor;
        delete model;
        TestController::stop();
    }

private:
    QTemporaryDir m_dir;
};

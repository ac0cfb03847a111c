#pragma once

#include "capppaths.h"
#include "testcontroller.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "window/cinspectorfactory.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "inspectors/cinspector.h"

#include <QDebug>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// The control called name in window, with a warning when there is none.
template <class T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no" << name;
    return found;
}

// The real main window over a small project: page "0" holding a text
// widget "0 0", a group "0 1" with a widget "0 1 0", a table widget "0 2"
// and a controls widget "0 3".
class EditorFixture
{
public:
    CEditor *editor = nullptr;

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        CContentController::prepare(qApp, CContentController::Editing);
        if (TestController::start(CContentController::Editing) != 0)
            return false;
        CModalSeam::setHandler([](const CModalSeam::Box &, QWidget *, bool *) { return QMessageBox::Ok; });
        editor = new CEditor;
        return true;
    }

    void stop()
    {
        CModalSeam::setHandler({});
        delete editor;
        editor = nullptr;
        TestController::stop();
    }

    CMagazine *magazine() const { return CProject::instance()->magazine(); }

    // A new project with the objects above; the page is current.
    bool freshProject()
    {
        editor->newMagazine();
        if (!QTest::qWaitFor([this] { return !editor->isResetInProgress() && !editor->isBusy(); }, 10000))
            return false;
        auto *page = static_cast<CPage *>(magazine()->childAt(0));
        new CBlock(page, CBlock::Text);
        auto *group = new CBlockGroup(page);
        new CBlock(group, CBlock::Text);
        new CBlock(page, CBlock::Table);
        new CBlock(page, CBlock::Controls);
        select(QStringLiteral("0"));
        editor->undoStack()->clear();
        return editor->currentPage() == page;
    }

    // Makes the object at path the one selected and current; the empty path
    // is the magazine.
    void select(const QString &path)
    {
        editor->setSelectedPath(path);
        editor->setCurrentPath(path);
    }

    CInspector *window(IInspector::Type type)
    {
        editor->showInspector(type);
        return qobject_cast<CInspector *>(editor->inspector(type));
    }

private:
    QTemporaryDir m_dir;
};

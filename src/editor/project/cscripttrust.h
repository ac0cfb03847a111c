#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CMagazine;
class CProject;
class CProjectFiles;
class CSaveWorker;
class QWidget;

// Whether the scripts of the open project run. Scripts are code that comes
// with a document (the QML files of its objects, and the web pages of its
// own that its web widgets show, with their JavaScript): they run when this
// user made the project or last saved it in this editor, when the project
// is one of the editor's templates, or when the user, asked once, said so;
// otherwise they stay off, their places say "Script not run", its pages show
// without their scripts, and everything else of the project works. What was
// decided is kept in the settings under the digest of the scripts (their
// files' contents), so the same scripts are not asked about again and a
// changed one is.
//
// One of the main window's collaborators: it is handed the project, the
// window it asks over, and where its decision goes (the page view's
// runtime).
class CScriptTrust : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(bool trusted)>;

    CScriptTrust(CProject *project, QWidget *window, QObject *parent = nullptr);

    void setApply(const Apply &apply);
    // Follows the project's life as the project files and the autosave
    // report it: a reset, a new project, one opened, one saved (also by an
    // autosave that succeeded).
    void follow(const CProjectFiles *files, const CSaveWorker *saveWorker);
    bool isTrusted() const { return m_trusted; }

    // The digest of the scripts of magazine's tree, from their files in the
    // working folder; empty when the project has no code (no object has a
    // script, no web widget shows a page of the project).
    static QString digest(const CMagazine *magazine);
    // The setting that keeps the answer for a digest.
    static QString settingsKey(const QString &digest);

public slots:
    // The project goes: nothing runs until the next one is decided.
    void whenResetting();
    // A new project: its scripts will be the author's own.
    void whenProjectMade();
    // The next project opened from fileName is a copy of a template.
    void expectTemplate(const QString &fileName);
    // A project was opened (from fileName, or restored when empty): its
    // scripts run when known as trusted; unknown ones are asked about.
    void whenProjectOpened(const QString &fileName);
    // The project was saved: its scripts, when they run, are this user's.
    void whenProjectSaved();
    // The user trusts the project's scripts.
    void trust();

signals:
    void trustChanged(bool trusted);

private:
    void setTrusted(bool trusted);
    void remember(bool trusted);
    // Keeps the answer for scripts, the digest of the project's scripts.
    void remember(bool trusted, const QString &scripts);

    CProject *m_project;
    QWidget *m_window;
    Apply m_apply;
    QString m_template;
    bool m_trusted = false;
};

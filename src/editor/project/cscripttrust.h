#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CMagazine;
class CProject;
class CProjectDigest;
class CProjectFiles;
class CSaveWorker;
class QThreadPool;
class QWidget;

// Whether the scripts of the open project run. Scripts are code that comes
// with a document (the QML files of its objects, and the web pages of its
// own that its web widgets show, with their JavaScript): they run when this
// user made the project or last saved it in this editor, when the project
// is one of the editor's templates, or when the user, asked once, said so;
// otherwise they stay off, their places say "Script not run", its pages show
// without their scripts, and everything else of the project works.
//
// What was decided is kept in the settings under the digest of the whole
// project (CProjectDigest): its scripts and everything they can load as
// code or text, which is every file of the working folder. The same
// project is not asked about again; a change to any of its files, or the
// same scripts in another project, is. The digest is taken on a worker of
// its own, one at a time and in order: the decision on an opened project
// follows once it is there (isDeciding), and what a save records is kept
// before the next project is decided.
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
    ~CScriptTrust() override;

    void setApply(const Apply &apply);
    // Follows the project's life as the project files and the autosave
    // report it: a reset, a new project, one opened, one saved (also by an
    // autosave that succeeded).
    void follow(const CProjectFiles *files, const CSaveWorker *saveWorker);
    bool isTrusted() const { return m_trusted; }
    // Whether the opened project waits for its digest to be decided on.
    bool isDeciding() const { return m_deciding; }

    // Whether magazine's tree holds code: an object's script, or a web
    // widget that shows a page of the project (or takes its address from a
    // table, which may name one).
    static bool hasCode(const CMagazine *magazine);
    // The setting that keeps the answer for a digest.
    static QString settingsKey(const QString &digest);
    // The question asked about a project from elsewhere.
    static QString question();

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
    // The opened project was decided on.
    void decided(bool trusted);

private:
    void setTrusted(bool trusted);
    // Takes the working folder's digest on the worker and hands it to done
    // on this thread, in the order asked; unless current and the project
    // went meanwhile.
    void withDigest(bool current, const std::function<void(const QString &digest)> &done);
    void decide(const QString &fileName, bool fromTemplate, const QString &digest);
    // Keeps the answer for the digest of the whole project.
    static void remember(bool trusted, const QString &digest);

    CProject *m_project;
    QWidget *m_window;
    Apply m_apply;
    QString m_template;
    bool m_trusted = false;
    bool m_deciding = false;
    // The project a decision waits for; a reset makes it another.
    int m_generation = 0;
    std::shared_ptr<CProjectDigest> m_digest;
    std::unique_ptr<QThreadPool> m_worker;
};

#pragma once

#include "ieditor.h"

#include <QMainWindow>
#include <QPointer>

#include "ccachecontroller.h"

class CEditorProperties;
class CSaveWorker;
class QQuickView;
class QScrollArea;
class QThread;
class QUndoStack;

// The editor's main window, the one implementation of IEditor.
class CEditor : public QMainWindow, public IEditor
{
    Q_OBJECT
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentPathChanged)
    Q_PROPERTY(QStringList highlightedPaths READ highlightedPaths NOTIFY highlightedPathsChanged)
    Q_PROPERTY(CEditorProperties *properties READ properties CONSTANT)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool resetInProgress READ isResetInProgress NOTIFY resetInProgressChanged)
    Q_PROPERTY(bool disableQmlContent READ isQmlContentDisabled NOTIFY disableQmlContentChanged)
    Q_PROPERTY(bool currentPageHaveSelectedItem READ currentPageHaveSelectedItem NOTIFY
                   currentPageHaveSelectedItemChanged)
    Q_PROPERTY(bool scriptingDisabled READ isScriptingDisabled NOTIFY scriptingDisabledChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    explicit CEditor(QWidget *parent = nullptr);
    ~CEditor() override;

    // IEditor
    QString currentPath() const override;
    QStringList selectedPaths() const override;
    bool isPathSelected(const QString &path) const override;
    bool isTransposeRequired() const override;
    QStringList selectedPagePaths() const override;
    QStringList selectedPageItemPaths() const override;
    QStringList selectedBlockGroupPaths() const override;
    QStringList selectedBlockPaths() const override;
    bool currentPageHaveSelectedItem() const override;
    QStringList selectedDelegatePaths(int delegateType) const override;
    CProject *project() const override;
    CMagazine *magazine() const override;
    CBase *currentBase() const override;
    CPagesContainer *currentPagesContainer() const override;
    CPage *currentPage() const override;
    CBlock *currentBlock() const override;
    CEditorContentModel *contentModel() const override;
    double scale() const override;
    void setScale(const double &scale) override;
    QWidget *quickViewContainer() const override;
    QWidget *mainWidget() override;
    CBindingProcessor *bindingProcessor() const override;
    CEditorDataProcessor *dataProcessor() const override;
    CEditorProperties *properties() const override;
    void refactorLockBlockPlacementUpdate() override;
    void refactorUnlockBlockPlacementUpdate() override;

    QUndoStack *undoStack() const { return m_undoStack; }
    QStringList highlightedPaths() const { return m_highlightedPaths; }
    Q_INVOKABLE bool isPathHighlighted(const QString &path) const;

    bool isResetInProgress() const { return m_resetInProgress; }
    bool isQmlContentDisabled() const { return m_disableQmlContent; }
    bool isScriptingDisabled() const { return m_scriptingDisabled; }
    bool isBusy() const { return m_busy; }
    bool isInitFinished() const { return m_initFinished; }
    bool isUiBlocked() const;

    void setResetInProgress(bool inProgress);
    void setDisableQmlContent(bool disable);
    void setCurrenPageHaveSelectedItems(bool have);
    void setScriptingDisabled(bool disabled);

    QString fileName() const { return m_projectFileName; }
    CSaveWorker *saveWorker() const { return m_saveWorker; }

    // Compares two versions group by group as numbers ("2.2" > "2.1.10");
    // missing groups count as 0. Negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);

public slots:
    void execCommand(CUndoCommand *command) override;
    void showHelpUrl(const QString &url) override;
    void viewWarning(const QString &text, const QString &informativeText) override;
    void setEditorBusy(bool busy);
    void whenCustomCaptionRequired(const QString &caption);
    void startInspector();
    void whenInitFinished();
    void setViewer(QQuickView *view);
    void onClickedOutOfQuickView();
    // Replaces the project by a new one with one page (asynchronous).
    void newMagazine();
    // Asks for a package and opens it.
    void openMagazineDialog();
    // Replaces the project by the package fileName (asynchronous).
    void openMagazine(const QString &fileName);
    // Without a project named on the command line: decides by the working
    // folder whether to start anew or to offer the autosaved work. True when
    // the restore question is scheduled.
    bool tryToRestoreSession();
    void doAutosave();
    bool saveMagazine();
    bool saveAsMagazine();

protected slots:
    void newMagazinePart2();
    void openMagazinePart2();
    void resetMagazine();
    void onImportFinished(const QString &xmlFilename);
    void whenImportFailed(const QString &message);
    void updateVersionInfo();
    void whenCleanupFinished();
    void whenExportFinished(const QString &package);
    void whenExportFailed(const QString &package, const QString &message);
    void whenCacheControllerOperationChanged(CCacheController::CacheControllerState op);
    void updateCaption();
    void askForRestore();

signals:
    void currentPathChanged(const QString &path);
    void highlightedPathsChanged(const QStringList &paths);
    void scaleChanged(double scale);
    void resetInProgressChanged(bool inProgress);
    void disableQmlContentChanged(bool disable);
    void currentPageHaveSelectedItemChanged(bool have);
    void scriptingDisabledChanged(bool disabled);
    void busyChanged(bool busy);
    void captionChanged(const QString &caption);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CCacheController *cacheController() const;
    void loadCachePackage(const QString &fileName);
    void saveCachePackage(const QString &fileName);
    // Keeps what a crashed session left behind in a folder of its own.
    QString setAsideWorkingFolder();

    CProject *m_project;
    CMagazine *m_magazine;
    QUndoStack *m_undoStack;
    CEditorProperties *m_properties;
    QScrollArea *m_scrollAreaQuick;
    QPointer<QQuickView> m_view;
    QPointer<QWidget> m_quickViewContainer;
    QPointer<QThread> m_fontCache;

    QString m_currentPath;
    QStringList m_selectedPaths;
    QStringList m_highlightedPaths;
    double m_scale = 1.0;
    bool m_resetInProgress = false;
    bool m_disableQmlContent = false;
    bool m_currentPageHaveSelectedItems = false;
    bool m_scriptingDisabled = false;
    bool m_busy = false;
    bool m_initFinished = false;
    CSaveWorker *m_saveWorker;
    QString m_projectFileName;
    QString m_customCaption;
    int m_cleanupFollowUp = 0;
    int m_saveFollowUp = 0;
    int m_savingIndex = -1;
};

#pragma once

#include "model/cblock.h"
#include "model/cpage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class CContentController;
class CContentModel;
class CMagazine;
class CUndoCommand;
class QItemSelectionModel;
class QTimer;

// The editor's selection: the selected base paths with the lists derived
// from them (pages, page items, groups, blocks), the one current object with
// the page, pages container and block around it, and the delayed selection.
//
// It keeps the content tree's selection in step in both directions and makes
// the page view show the page of the current object; when the page view
// turns to another page by itself, that page becomes current.
//
// One of the main window's collaborators: the window owns it, forwards its
// slots and re-emits its signals; it works on the content model it is
// handed, never on globals.
class CSelection : public QObject
{
    Q_OBJECT

public:
    CSelection(CContentModel *model, CMagazine *magazine, QObject *parent = nullptr);

    // The content model the selection's paths name bases of.
    CContentModel *contentModel() const;

    // What the selection follows after a command: the base inserted last
    // after an insertion (also one among a macro's children), the moved
    // bases after a move. Read before the command is pushed: the undo stack
    // may merge it away.
    struct CommandFollowUp
    {
        bool insertion = false;
        QList<unsigned int> movedIds;
    };
    static CommandFollowUp followUpOf(const CUndoCommand *command);
    void follow(const CommandFollowUp &followUp);

    // The content tree's selection model, which follows the selection and
    // which the selection follows; may stay unset.
    void setTreeSelectionModel(QItemSelectionModel *selectionModel);
    // The core's controller, which shows one page in the page view; may
    // stay unset.
    void setContentController(CContentController *controller);

    QString currentPath() const { return m_currentPath; }
    QStringList selectedPaths() const { return m_selectedPaths; }
    QStringList selectedPagePaths() const { return m_selectedPagePaths; }
    QStringList selectedPageItemPaths() const { return m_selectedPageItemPaths; }
    QStringList selectedBlockGroupPaths() const { return m_selectedBlockGroupPaths; }
    QStringList selectedBlockPaths() const { return m_selectedBlockPaths; }
    QStringList highlightedPaths() const { return m_highlightedPaths; }
    // The selected blocks of one widget kind, in selection order.
    QStringList selectedDelegatePaths(int delegateType) const;
    bool isPathSelected(const QString &path) const { return m_selectedPaths.contains(path); }
    bool isPathHighlighted(const QString &path) const { return m_highlightedPaths.contains(path); }
    bool currentPageHaveSelectedItem() const { return m_currentPageHaveSelectedItems; }

    // The current objects; one that was deleted before the selection heard of
    // it reads as null, never as a dangling pointer.
    CBase *currentBase() const { return m_currentBase; }
    CPagesContainer *currentPagesContainer() const;
    CPage *currentPage() const { return m_currentPage; }
    CBlock *currentBlock() const { return m_currentBlock; }
    // The page that the page view shows, or null.
    CPage *shownPage() const;

    // Whether path names an object on the page at pagePath (or below it),
    // comparing whole rows; every path is on the magazine's empty path.
    static bool isPathOnPage(const QString &path, const QString &pagePath);

public slots:
    void setSelectedPaths(const QStringList &newPaths);
    void setSelectedPath(const QString &newPath);
    void addPathToSelection(const QString &path);
    void removePathFromSelection(const QString &path);
    // True when the path named an object; otherwise the magazine becomes
    // current.
    bool setCurrentPath(const QString &newCurrentPath);
    void selectCurrentPage();
    // Selects path alone on the next turn of the event loop; the last
    // request before then wins, and one that comes due during a reset of the
    // content model is dropped.
    void doDelayedSelection(const QString &path);
    void whenDelayedSelectionTriggered();
    void selectLastItem();
    // After a command: the base the content model inserted last becomes
    // current; the bases with these ids become the selection.
    void selectLastInserted();
    void selectByIds(const QList<unsigned int> &ids);

    void updateCurrentBase();
    void checkSelectedItems();
    void updateItemsHighlight();
    void whenContentSelectionChanged();
    void whenModelResetBegin();
    void whenPageChangingInProgressChanged(bool inProgress);

signals:
    void selectedPathsChanged(const QStringList &newPaths);
    void selectedPagePathsChanged(const QStringList &newPaths);
    void selectedPageItemPathsChanged(const QStringList &newPaths);
    void selectedBlockGroupPathsChanged(const QStringList &newPaths);
    void selectedBlockPathsChanged(const QStringList &newPaths);
    void currentPathChanged(const QString &newPath);
    void currentPageHaveSelectedItemChanged(bool have);
    void highlightedPathsChanged(const QStringList &newPaths);
    void currentBaseChanged(CBase *newBase);
    void currentPagesContainerChanged(CPagesContainer *newPagesContainer);
    void currentPageChanged(CPage *newPage);

private:
    void setCurrentPageHaveSelectedItems(bool have);
    // Turns the page view to the current page when it shows another one.
    void showCurrentPage();

    QPointer<CContentModel> m_model;
    CMagazine *m_magazine;
    QPointer<QItemSelectionModel> m_tree;
    QPointer<CContentController> m_controller;
    QTimer *m_delayedSelectionTimer;

    QString m_pendingSelectionPath;
    QString m_currentPath;
    QStringList m_selectedPaths;
    QStringList m_highlightedPaths;
    QStringList m_selectedPagePaths;
    QStringList m_selectedPageItemPaths;
    QStringList m_selectedBlockGroupPaths;
    QStringList m_selectedBlockPaths;
    bool m_currentPageHaveSelectedItems = false;
    // Guarded: an object deleted with its project must not pass for the
    // new object that takes its address.
    QPointer<CBase> m_currentBase;
    QPointer<CPage> m_currentPage;
    QPointer<CBlock> m_currentBlock;
    // Only compared, to tell a change of the container.
    const CPagesContainer *m_currentPagesContainer = nullptr;
};

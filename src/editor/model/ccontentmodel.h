#pragma once

#include "model/cbase.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QStringList>

class CBase;
class CBlock;
class CItemsContainer;
class CMagazine;
class CPage;
class CPagesContainer;
class CProject;

// The project's object tree (magazine, pages, groups, blocks) as a
// one-column item model. The magazine has no index: the invalid index
// stands for it. An index's internal pointer is the CBase it shows.
//
// The model shows the tree of the project it is made for. Structural
// changes of the tree are announced through that project's structureChanged
// signal, optionally held back while a multi-step change
// runs and then released once per distinct path.
class CContentModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(bool isResetInProgress READ isResetInProgress NOTIFY resetInProgressChanged)

public:
    explicit CContentModel(CProject *project, QObject *parent = nullptr);
    ~CContentModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Deletes the bases of the rows (no undo). Shadow blocks stay. True when
    // at least one base went away.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    CBase *baseByIndex(const QModelIndex &index) const;
    CBlock *blockByIndex(const QModelIndex &index) const;
    CPage *pageByIndex(const QModelIndex &index) const;
    CPagesContainer *containerByIndex(const QModelIndex &index) const;
    CItemsContainer *itemsContainerByIndex(const QModelIndex &index) const;
    QModelIndex indexOfItem(const CBase *base, int column = 0) const;
    // Invalid for the empty path, and for a path that names nothing: one
    // that does not parse (as baseByPath reads it), or a row beyond the
    // children.
    QModelIndex indexByPath(const QString &path) const;
    QString pathByIndex(const QModelIndex &index) const;
    // The same text as pathByBase, computed with the model's row hints.
    QString pathOfBase(const CBase *base) const;

    // Paths are read leniently (CBasePath::fromUserString): runs of blanks
    // or tabs part the rows, leading zeros are read as numbers. A path that
    // names nothing gives null. The empty path is the magazine.
    CBase *baseByPath(const QString &path) const;
    CBlock *blockByPath(const QString &path) const;
    CPage *pageByPath(const QString &path) const;
    CPagesContainer *containerByPath(const QString &path) const;
    CItemsContainer *itemsContainerByPath(const QString &path) const;
    // With a null scope the whole project is searched.
    CBase *baseById(unsigned int id, CBase *scope = nullptr) const;

    CProject *project() const { return m_project; }
    CMagazine *magazine() const { return m_magazine; }
    CBase *lastInsertedBase() const { return m_lastInsertedBase; }

    // path names the container whose children changed; "" is the magazine.
    void emitStructureChanged(const QString &path);
    // A flag, not a counter: the first release ends any number of holds.
    void holdStructureChanged(bool hold);
    void updateMagazinePagesCount();

    bool isResetInProgress() const { return m_resetInProgress; }

signals:
    void resetInProgressChanged(bool arg);
    void wantMoveRows(QStringList paths, QString newParentPath, int destRow);

public slots:
    void reset();

private slots:
    void setResetInProgress(bool newState);

protected:
    // Row of base among its parent's children, -1 when detached.
    int rowOf(const CBase *base) const;
    // Deletes the shadows of a master block, each announced as a removed
    // row, so that the core's own removal of shadows never surprises a view.
    void removeShadowsAnnounced(CBlock *master);
    // Announces the shadows that the core made for the master blocks of an
    // inserted base, which it put into other containers by itself.
    void announceNewShadows(CBase *inserted);

    QStringList m_heldStructurePaths;
    CProject *m_project;
    CMagazine *m_magazine;
    QPointer<CBase> m_lastInsertedBase;
    bool m_resetInProgress = false;
    bool m_holdStructureChanged = false;
};

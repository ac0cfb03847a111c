/*
 * Presents a list model of the core as a table without holding rows of its own: counts, headers
 * and drag data are read from the source, and the source's begin and end signals are replayed as
 * this model's own. setSource makes these connections. Drops and row moves run through
 * changeOutsideHistory, which compares a counter, raised by the signal handlers, before and after
 * the call to tell whether the project has to be marked modified.
 */
#include "cmirrortablemodel.h"

#include "ieditor.h"

#include <QPixmapCache>

CMirrorTableModel::CMirrorTableModel(IEditor *editor, QObject *parent)
    : QAbstractTableModel(parent)
    , m_editor(editor)
{
}

CMagazine *CMirrorTableModel::magazine() const
{
    return m_editor ? m_editor->magazine() : nullptr;
}

CMirrorTableModel::~CMirrorTableModel() = default;

void CMirrorTableModel::setSource(QAbstractItemModel *source)
{
    // The guard reads as null once the old source is deleted, so a new model at the same address
    // is still connected.
    if (source == m_source)
        return;
    beginResetModel();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &QAbstractItemModel::dataChanged, this, &CMirrorTableModel::whenDataChanged);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &CMirrorTableModel::whenRowsAboutToBeInserted);
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, &CMirrorTableModel::whenRowsAboutToBeMoved);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CMirrorTableModel::whenRowsAboutToBeRemoved);
        connect(source, &QAbstractItemModel::rowsInserted, this, &CMirrorTableModel::whenRowsInserted);
        connect(source, &QAbstractItemModel::rowsMoved, this, &CMirrorTableModel::whenRowsMoved);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &CMirrorTableModel::whenRowsRemoved);
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &CMirrorTableModel::whenModelAboutToBeReset);
        connect(source, &QAbstractItemModel::modelReset, this, &CMirrorTableModel::whenModelReset);
        connect(source, &QObject::destroyed, this, &CMirrorTableModel::whenSourceDestroyed);
    }
    endResetModel();
}

QModelIndex CMirrorTableModel::sourceIndex(const QModelIndex &index) const
{
    if (!m_source || !index.isValid())
        return QModelIndex();
    return m_source->index(index.row(), index.column());
}

int CMirrorTableModel::rowCount(const QModelIndex &parent) const
{
    return m_source && !parent.isValid() ? m_source->rowCount() : 0;
}

QVariant CMirrorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_source ? m_source->headerData(section, orientation, role) : QVariant();
}

QStringList CMirrorTableModel::mimeTypes() const
{
    return m_source ? m_source->mimeTypes() : QStringList();
}

QMimeData *CMirrorTableModel::mimeData(const QModelIndexList &indexes) const
{
    if (!m_source)
        return nullptr;
    // The source knows only its own indexes, so those of this table are translated first.
    QModelIndexList own;
    own.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        own.append(sourceIndex(index));
    return m_source->mimeData(own);
}

bool CMirrorTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                     const QModelIndex &parent)
{
    if (!m_source)
        return false;
    const QModelIndex target = sourceIndex(parent);
    return changeOutsideHistory([&] { return m_source->dropMimeData(data, action, row, column, target); });
}

Qt::DropActions CMirrorTableModel::supportedDropActions() const
{
    return m_source ? m_source->supportedDropActions() : Qt::DropActions();
}

bool CMirrorTableModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                                 const QModelIndex &destinationParent, int destinationChild)
{
    if (!m_source || sourceParent.isValid() || destinationParent.isValid())
        return false;
    return changeOutsideHistory([&] {
        return m_source->moveRows(QModelIndex(), sourceRow, count, QModelIndex(), destinationChild);
    });
}

bool CMirrorTableModel::changeOutsideHistory(const std::function<bool()> &change)
{
    // Within one thread the handlers run inside change(), so the counter is up to date on return.
    // With 5 before, a drop that causes one rowsInserted leaves 6 and marks the project; a refused
    // one leaves 5. The returned value plays no part in this.
    const quint64 before = m_sourceChanges;
    const bool result = change();
    if (m_sourceChanges != before && m_editor)
        m_editor->markModifiedOutsideHistory();
    return result;
}

QPixmap CMirrorTableModel::thumbnail(const QString &key, const QString &file, QSize size)
{
    if (key.isEmpty() || file.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    // A hit is used without a look at file, so key has to differ for each image. A failed load is
    // not cached and is tried again on the next call.
    if (!QPixmapCache::find(key, &pixmap)) {
        if (!pixmap.load(file))
            return QPixmap();
        QPixmapCache::insert(key, pixmap);
    }
    // A 400x200 image in a size of 80x80 becomes 80x40; a 40x20 one is enlarged to the same.
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void CMirrorTableModel::whenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QVector<int> &roles)
{
    ++m_sourceChanges;
    // Views accept only indexes of the model they show, so the corners are rebuilt with index().
    emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottomRight.row(), bottomRight.column()), roles);
}

void CMirrorTableModel::whenModelAboutToBeReset()
{
    beginResetModel();
}

void CMirrorTableModel::whenModelReset()
{
    ++m_sourceChanges;
    endResetModel();
}

// rowCount reads the source live, so the begin call has to come while the source still has its old
// rows and the end call once it has the new ones.
void CMirrorTableModel::whenRowsAboutToBeInserted(const QModelIndex &, int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void CMirrorTableModel::whenRowsAboutToBeMoved(const QModelIndex &, int sourceFirst, int sourceLast,
                                               const QModelIndex &, int destinationChild)
{
    // destinationChild counts positions before the move, in both models alike: first and last 1
    // with destinationChild 4 put row 1 after row 3.
    beginMoveRows(QModelIndex(), sourceFirst, sourceLast, QModelIndex(), destinationChild);
}

void CMirrorTableModel::whenRowsAboutToBeRemoved(const QModelIndex &, int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void CMirrorTableModel::whenRowsInserted()
{
    ++m_sourceChanges;
    endInsertRows();
}

void CMirrorTableModel::whenRowsMoved()
{
    ++m_sourceChanges;
    endMoveRows();
}

void CMirrorTableModel::whenRowsRemoved()
{
    ++m_sourceChanges;
    endRemoveRows();
}

// m_sourceChanges is left alone, so losing the source does not by itself mark the project
// modified.
void CMirrorTableModel::whenSourceDestroyed()
{
    // The guard is cleared by now: the table is empty.
    beginResetModel();
    endResetModel();
}

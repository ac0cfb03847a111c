/*
 * Presents a CGenericMapModel as an editable table and turns edits into undo commands. Reads are
 * passed to the source model; setData, removeRows and the methods that take a path build a
 * CMapModelCommand and emit execCommand instead of writing to the source themselves. Edits made
 * through the table go to the path from setPath, so it has to belong to the model given to
 * setMapModel. Between beginDeletionSeries and endDeletionSeries removals are gathered into one
 * command.
 */
#include "cmapmodeleditor.h"

#include "itemmodelextensions.h"
#include "model/cmapmodelcommand.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cgenericmapmodel.h"
#include "model/cundocommand.h"

CMapModelEditor::CMapModelEditor(IEditor *editor, QObject *parent)
    : CMirrorTableModel(editor, parent)
{
    setProperty(ItemModelExtensions::CapabilitiesPropertyName,
                QStringList{ItemModelExtensions::CapabilityDeletionSeries});
}

CMapModelEditor::~CMapModelEditor() = default;

void CMapModelEditor::setPath(const QString &path)
{
    m_path = path;
}

void CMapModelEditor::setMapModel(CGenericMapModel *model)
{
    setSource(model);
}

CGenericMapModel *CMapModelEditor::mapModel() const
{
    // The cast is unchecked and relies on setMapModel being the way a source gets in.
    return static_cast<CGenericMapModel *>(source());
}

void CMapModelEditor::setPixmapSize(QSize size)
{
    m_pixmapSize = size;
}

int CMapModelEditor::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(CGenericMapModel::ColumnCount);
}

QVariant CMapModelEditor::data(const QModelIndex &index, int role) const
{
    CGenericMapModel *list = mapModel();
    if (!list || !index.isValid())
        return QVariant();
    const QModelIndex own = sourceIndex(index);
    if (role == Qt::DecorationRole && index.column() == CGenericMapModel::ImageColumn) {
        // The name comes from the project file or from a drop: only names
        // inside the working folder are read.
        const QString name = list->data(own, Qt::DisplayRole).toString();
        const QPixmap pixmap = thumbnail(name, CAppPaths::cacheFilePath(name), m_pixmapSize);
        // Without a picture the source model answers the decoration role itself.
        if (!pixmap.isNull())
            return pixmap;
    }
    return list->data(own, role);
}

bool CMapModelEditor::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const int row = index.row();
    if (index.column() == CGenericMapModel::TextColumn) {
        setItemText(m_path, row, value.toString());
        return true;
    }
    if (index.column() != CGenericMapModel::XColumn && index.column() != CGenericMapModel::YColumn)
        return false;
    CGenericMapModel *list = mapModel();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!list || !ok || !qIsFinite(number))
        return false;
    // A move carries both coordinates, so the one not edited is read back from the source: typing
    // 25 over x in an item at (10, 40) sends (25, 40).
    if (index.column() == CGenericMapModel::XColumn)
        moveItem(m_path, row, number, list->getData(row, CGenericMapModel::YColumn).toDouble());
    else
        moveItem(m_path, row, list->getData(row, CGenericMapModel::XColumn).toDouble(), number);
    return true;
}

bool CMapModelEditor::removeRows(int row, int count, const QModelIndex &parent)
{
    if (mapModel() && !parent.isValid() && count > 0)
        removeItems(m_path, row, count);
    return false;
}

Qt::ItemFlags CMapModelEditor::flags(const QModelIndex &index) const
{
    CGenericMapModel *list = mapModel();
    if (!list)
        return Qt::NoItemFlags;
    const Qt::ItemFlags own = list->flags(sourceIndex(index));
    // Flags of the invalid index govern drops on the view's empty area, so they stay as the source
    // gives them.
    if (!index.isValid())
        return own;
    // Images are chosen through the import, not typed in.
    if (index.column() == CGenericMapModel::ImageColumn)
        return own & ~Qt::ItemIsEditable;
    return own | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

void CMapModelEditor::addText(QString path, double x, double y, QString text)
{
    auto *command = new CMapModelCommand(magazine(), path);
    command->addText(x, y, text);
    // The raw pointer leaves with the signal; nothing here keeps or deletes the command.
    emit execCommand(command);
}

void CMapModelEditor::addImage(QString path, double x, double y, QString image)
{
    auto *command = new CMapModelCommand(magazine(), path);
    command->addImage(x, y, image);
    emit execCommand(command);
}

void CMapModelEditor::setItemText(QString path, int id, QString text)
{
    auto *command = new CMapModelCommand(magazine(), path);
    command->setItemText(id, text);
    emit execCommand(command);
}

void CMapModelEditor::setItemImage(QString path, int id, QString image)
{
    auto *command = new CMapModelCommand(magazine(), path);
    command->setItemImage(id, image);
    emit execCommand(command);
}

void CMapModelEditor::moveItem(QString path, int id, double newX, double newY)
{
    auto *command = new CMapModelCommand(magazine(), path);
    command->moveItem(id, newX, newY);
    emit execCommand(command);
}

void CMapModelEditor::removeItem(QString path, int id)
{
    removeItems(path, id, 1);
}

// During a series the path is not looked at: rows are bounded by mapModel and later sent to
// m_path.
void CMapModelEditor::removeItems(QString path, int id, int count)
{
    // Rows past the end of the list name no item: a count from outside does
    // not become a list larger than the items.
    const CGenericMapModel *list = m_deletionSeriesOpen ? mapModel() : nullptr;
    if (!m_deletionSeriesOpen) {
        if (const CBlock *block = CUndoCommand::blockAt(magazine(), path))
            list = block->mapModel();
    }
    const int first = qMax(id, 0);
    // The sum is 64-bit so that a huge count cannot overflow. With five items, id 3 and count 10
    // give rows 3 and 4; id -1 and count 3 give rows 0 and 1.
    const int end = int(qMin(qint64(id) + qMax(count, 0), qint64(list ? list->rowCount() : 0)));
    QList<int> rows;
    rows.reserve(qMax(0, end - first));
    for (int row = first; row < end; ++row)
        rows.append(row);
    if (m_deletionSeriesOpen) {
        // Queued rows are not removed yet, so later calls in the series still use the numbering of
        // the unchanged list.
        m_deletionQueue.append(rows);
        return;
    }
    auto *command = new CMapModelCommand(magazine(), path);
    command->removeItems(rows);
    emit execCommand(command);
}

// A second begin returns false and leaves the open series and its queue alone.
bool CMapModelEditor::beginDeletionSeries()
{
    if (m_deletionSeriesOpen)
        return false;
    m_deletionQueue.clear();
    m_deletionSeriesOpen = true;
    return true;
}

void CMapModelEditor::endDeletionSeries()
{
    auto *command = new CMapModelCommand(magazine(), m_path);
    command->removeItems(m_deletionQueue);
    m_deletionQueue.clear();
    // Closed before the signal, so that a removal made by a connected slot runs as its own command
    // rather than joining the queue.
    m_deletionSeriesOpen = false;
    emit execCommand(command);
}

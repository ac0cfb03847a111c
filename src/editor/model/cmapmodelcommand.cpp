/*
 * Records one edit of a map's item list and replays it on whatever list the path leads to at that
 * moment. A builder stores the action and its arguments. Redo looks up the list, saves the records
 * it is about to change or remove, and applies the edit; undo works from the row or the records
 * that this redo left behind. Successive edits of one kind on one row fold into a single command.
 */
#include "cmapmodelcommand.h"

#include "model/cbasepath.h"
#include "model/cblock.h"

#include <QDebug>

#include <algorithm>

CMapModelCommand::CMapModelCommand(CMagazine *magazine, const QString &path, CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_magazine(magazine)
    , m_path(path)
{
    // QUndoStack offers a pushed command to mergeWith only when both commands have the same id and
    // it is not -1, so the merging below depends on this.
    setId(CommandMapModel);
}

CMapModelCommand::~CMapModelCommand() = default;

void CMapModelCommand::addText(const double &x, const double &y, const QString &text)
{
    m_action = AddText;
    m_x = x;
    m_y = y;
    m_value = text;
    setText(tr("Add text item on delegate"));
}

void CMapModelCommand::addImage(const double &x, const double &y, const QString &image)
{
    m_action = AddImage;
    m_x = x;
    m_y = y;
    m_value = image;
    setText(tr("Add image item on delegate"));
}

void CMapModelCommand::setItemText(int row, const QString &text)
{
    m_action = SetItemText;
    m_row = row;
    m_value = text;
    setText(tr("Change item text on delegate"));
}

void CMapModelCommand::setItemImage(int row, const QString &image)
{
    m_action = SetItemImage;
    m_row = row;
    m_value = image;
    setText(tr("Change item image on delegate"));
}

void CMapModelCommand::moveItem(int row, const double &x, const double &y)
{
    m_action = MoveItem;
    m_row = row;
    m_x = x;
    m_y = y;
    setText(tr("Move item on delegate"));
}

void CMapModelCommand::removeItems(QList<int> rows)
{
    m_action = RemoveItems;
    // std::unique drops only neighbouring duplicates, so the sort has to come first: rows 2, 5, 4,
    // 5 become 5, 5, 4, 2 and then 5, 4, 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    m_rows = rows;
    setText(tr("Remove item on delegate"));
}

bool CMapModelCommand::setOrAddImage(const QString &image, const double &x, const double &y)
{
    if (!m_path.contains(QLatin1Char(':'))) {
        addImage(x, y, image);
        return true;
    }
    // The row stands between the first and a second colon, if any.
    int row = -1;
    // "2 0 5:3:1" is cut to "2 0 5:3" before it is split.
    if (!CBasePath::splitQualified(m_path.section(QLatin1Char(':'), 0, 1), nullptr, &row)) {
        qDebug() << Q_FUNC_INFO << "no item row in" << m_path;
        return false;
    }
    setItemImage(row, image);
    return true;
}

QString CMapModelCommand::blockPath() const
{
    return m_path.section(QLatin1Char(':'), 0, 0);
}

CBlock *CMapModelCommand::getBlock() const
{
    return blockAt(m_magazine, blockPath());
}

CGenericMapModel *CMapModelCommand::mapModel(const char *function) const
{
    const CBlock *block = getBlock();
    if (!block) {
        qDebug() << function << "Not a block";
        return nullptr;
    }
    if (!block->mapModel())
        qDebug() << function << "Not a map";
    return block->mapModel();
}

// Must run before the list is changed. A row outside the list adds no entry, which callers can
// read from m_savedItems.
void CMapModelCommand::saveItem(CGenericMapModel *model, int row, const char *function)
{
    if (row < 0 || row >= model->items().size()) {
        qDebug() << function << "no item at row" << row << "of" << blockPath();
        return;
    }
    m_savedItems.append(qMakePair(row, model->items().at(row)));
}

void CMapModelCommand::redoImplementation()
{
    // What an earlier redo did is undone by now: a redo that finds no list
    // leaves its undo nothing to restore.
    m_savedItems.clear();
    // Forgets the row of an earlier add. If no list is found this time, undo then sees -1 and does
    // not remove an item that this command did not add.
    if (m_action == AddText || m_action == AddImage)
        m_row = -1;
    CGenericMapModel *model = mapModel(Q_FUNC_INFO);
    if (!model)
        return;
    switch (m_action) {
    case AddText:
        m_row = model->addData(m_x, m_y, m_value, QString());
        break;
    case AddImage:
        m_row = model->addData(m_x, m_y, QString(), m_value);
        break;
    case SetItemText:
    case SetItemImage:
    case MoveItem:
        saveItem(model, m_row, Q_FUNC_INFO);
        // The list was cleared at the start of redo, so it is empty here only when m_row lies
        // outside the model.
        if (m_savedItems.isEmpty())
            break;
        if (m_action == SetItemText)
            model->setItemText(m_row, m_value);
        else if (m_action == SetItemImage)
            model->setItemImage(m_row, m_value);
        else
            model->moveItem(m_row, m_x, m_y);
        break;
    case RemoveItems:
        // The rows come highest first, so each removal leaves the rows still
        // to come in place. A run of neighbours goes in one call: views then
        // hear one removal per run, not per row.
        m_savedItems.reserve(m_rows.size());
        for (int i = 0; i < m_rows.size();) {
            const int last = m_rows.at(i);
            if (last < 0 || last >= model->items().size()) {
                // Called for its debug line alone: the row is out of range, so nothing is saved.
                saveItem(model, last, Q_FUNC_INFO);
                ++i;
                continue;
            }
            int end = i + 1;
            // Rows 7, 6, 5, 2 give a first run with last 7 and first 5, removed as removeRows(5,
            // 3), then removeRows(2, 1). The test for >= 0 keeps a -1 that follows row 0 out of
            // the run; the branch above skips it in the next round.
            while (end < m_rows.size() && m_rows.at(end) == m_rows.at(end - 1) - 1 && m_rows.at(end) >= 0)
                ++end;
            for (int k = i; k < end; ++k)
                saveItem(model, m_rows.at(k), Q_FUNC_INFO);
            const int first = m_rows.at(end - 1);
            model->removeRows(first, last - first + 1);
            i = end;
        }
        break;
    default:
        break;
    }
}

void CMapModelCommand::undoImplementation()
{
    CGenericMapModel *model = mapModel(Q_FUNC_INFO);
    if (!model)
        return;
    switch (m_action) {
    case AddText:
    case AddImage:
        // The row is the one addData returned in the last redo, or -1 if that redo found no list.
        if (m_row >= 0 && m_row < model->items().size())
            model->removeItem(m_row);
        else
            qDebug() << Q_FUNC_INFO << "no added item at row" << m_row << "of" << blockPath();
        break;
    case SetItemText:
    case SetItemImage:
    case MoveItem:
        for (const auto &saved : qAsConst(m_savedItems)) {
            if (saved.first < model->items().size())
                model->setItem(saved.first, saved.second);
            else
                qDebug() << Q_FUNC_INFO << "no item at row" << saved.first << "of" << blockPath();
        }
        break;
    case RemoveItems:
        // Lowest first: each row is where it stood before redo removed it.
        for (int i = m_savedItems.size() - 1; i >= 0; --i) {
            const auto &saved = m_savedItems.at(i);
            // A row equal to the size is allowed, since it appends: after removing rows 3 and 4 of
            // five items, undo inserts at 3 and then at 4.
            if (saved.first <= model->items().size())
                model->insertItem(saved.first, saved.second);
            else
                qDebug() << Q_FUNC_INFO << "row" << saved.first << "lies past the end of" << blockPath();
        }
        break;
    default:
        break;
    }
}

bool CMapModelCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != id())
        return false;
    const auto *next = static_cast<const CMapModelCommand *>(other);
    if (m_action != SetItemText && m_action != SetItemImage && m_action != MoveItem)
        return false;
    // A first edit that found no item has nothing to restore for the next.
    if (m_savedItems.isEmpty())
        return false;
    if (next->m_action != m_action || next->m_row != m_row || next->blockPath() != blockPath())
        return false;
    // Only the new values are taken over. m_savedItems stays as it is, so undo returns to the
    // state before the first edit: a drag from 10 to 20 to 30 goes back to 10 in one step.
    m_value = next->m_value;
    m_x = next->m_x;
    m_y = next->m_y;
    return true;
}

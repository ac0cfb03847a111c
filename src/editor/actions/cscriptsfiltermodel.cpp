/*
 * Filters, orders and thins out the rows of a CScriptsModel on their way to a view. A row passes
 * if the current base is its source or target or lies above one of them. Sorting compares keys
 * that are cached by source row, filled on demand inside const comparisons and dropped when the
 * source model reports a change. data() works on the order that results, so a repeat is judged
 * against the row shown above it, not the one stored above it.
 */
#include "cscriptsfiltermodel.h"

#include "model/cbase.h"
#include "cscriptsmodel.h"

#include <QHash>

CScriptsFilterModel::CScriptsFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void CScriptsFilterModel::setSourceModel(CScriptsModel *model)
{
    // Cut by handle, because the base class has its own connections from the same model to this
    // object, and a blanket disconnect would take those too.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetSortKeys();
    if (model) {
        // Copied once; a later change of the model's property is not followed.
        setProperty(ItemModelExtensions::CapabilitiesPropertyName,
                    model->property(ItemModelExtensions::CapabilitiesPropertyName));
        auto keep = [this](const QMetaObject::Connection &connection) { m_sourceConnections.append(connection); };
        keep(connect(model, &CScriptsModel::currentBaseChanged, this, &CScriptsFilterModel::whenCurrentBaseChanged));
        // Connected before the proxy's own handlers, so that a re-sort
        // never reads keys of the old rows.
        keep(connect(model, &QAbstractItemModel::modelReset, this, &CScriptsFilterModel::forgetSortKeys));
        keep(connect(model, &QAbstractItemModel::layoutChanged, this, &CScriptsFilterModel::forgetSortKeys));
        keep(connect(model, &QAbstractItemModel::rowsInserted, this, &CScriptsFilterModel::forgetSortKeys));
        keep(connect(model, &QAbstractItemModel::rowsRemoved, this, &CScriptsFilterModel::forgetSortKeys));
        keep(connect(model, &QAbstractItemModel::rowsMoved, this, &CScriptsFilterModel::forgetSortKeys));
        keep(connect(model, &QAbstractItemModel::dataChanged, this, &CScriptsFilterModel::forgetEventTexts));
    } else {
        setProperty(ItemModelExtensions::CapabilitiesPropertyName, QVariant());
    }
    // Set before the base class takes the model: that call resets the proxy, and views may then
    // filter rows through m_source at once.
    m_source = model;
    QSortFilterProxyModel::setSourceModel(model);
}

void CScriptsFilterModel::whenCurrentBaseChanged()
{
    // The sort keys do not depend on the current base, so they stay.
    invalidateFilter();
}

void CScriptsFilterModel::enableFilter(bool enable)
{
    if (enable == m_filterEnabled)
        return;
    m_filterEnabled = enable;
    invalidateFilter();
}

bool CScriptsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The table is flat: a row below another row is none of its own.
    if (sourceParent.isValid() || !m_source)
        return false;
    if (!m_filterEnabled)
        return true;
    const CBase *current = m_source->currentBase();
    const CScriptEntry *entry = m_source->entryAt(sourceRow);
    if (!current || !entry)
        return false;
    // Either end is enough. With a page as current base, a block in a group on it is found by
    // climbing block, group, page.
    for (unsigned int id : {entry->source().id(), entry->target().id()}) {
        for (const CBase *b = m_source->getBase(id); b; b = b->parentBase()) {
            if (b == current)
                return true;
        }
    }
    return false;
}

void CScriptsFilterModel::forgetSortKeys()
{
    // Emptied vectors no longer match the row count, which makes the readers rebuild them.
    m_firstRows.clear();
    m_sources.clear();
    m_eventTexts.clear();
    m_eventTextKnown.clear();
}

void CScriptsFilterModel::forgetEventTexts(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                           const QVector<int> &roles)
{
    // An empty list of roles means that all may have changed. A highlight names only the
    // background and costs no keys.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
        return;
    for (int row = qMax(0, topLeft.row()); row <= bottomRight.row(); ++row) {
        // A changed entry may have another source; an edit that keeps it
        // keeps the table of first rows.
        const CScriptEntry *entry = m_source ? m_source->entryAt(row) : nullptr;
        if (row >= m_sources.size() || !entry || entry->source() != m_sources.at(row))
            m_firstRows.clear();
        if (row < m_eventTextKnown.size())
            m_eventTextKnown[row] = false;
    }
}

// Sources A, B, A, C give 0, 1, 0, 3, which brings both rows of A together ahead of B.
int CScriptsFilterModel::firstRowOfSource(int row) const
{
    const int count = m_source->rowCount();
    if (m_firstRows.size() != count) {
        m_firstRows.resize(count);
        m_sources.resize(count);
        QHash<QString, int> firsts;
        for (int r = 0; r < count; ++r) {
            m_sources[r] = m_source->entryAt(r)->source();
            const QString source = m_sources.at(r).toString();
            auto first = firsts.constFind(source);
            if (first == firsts.constEnd())
                first = firsts.insert(source, r);
            m_firstRows[r] = *first;
        }
    }
    return row >= 0 && row < count ? m_firstRows.at(row) : row;
}

QString CScriptsFilterModel::eventText(int row) const
{
    const int count = m_source->rowCount();
    if (m_eventTexts.size() != count) {
        m_eventTexts = QVector<QString>(count);
        m_eventTextKnown = QVector<bool>(count, false);
    }
    if (row < 0 || row >= count)
        return QString();
    // A flag of its own, since an empty text is a valid result.
    if (!m_eventTextKnown.at(row)) {
        m_eventTexts[row] = m_source->getData(row, CScriptsModel::EventColumn, Qt::DisplayRole).toString();
        m_eventTextKnown[row] = true;
    }
    return m_eventTexts.at(row);
}

bool CScriptsFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_source)
        return left.row() < right.row();
    const int l = left.row(), r = right.row();
    const int firstL = firstRowOfSource(l), firstR = firstRowOfSource(r);
    if (firstL != firstR)
        return firstL < firstR;
    const QString textL = eventText(l), textR = eventText(r);
    if (textL != textR)
        return textL < textR;
    // The row settles ties, so that equal keys still have one fixed order.
    return l < r;
}

QVariant CScriptsFilterModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_source || index.row() < 1
        || (index.column() != CScriptsModel::SourceColumn && index.column() != CScriptsModel::EventColumn))
        return QSortFilterProxyModel::data(index, role);
    // Both rows are mapped separately: neighbours here need not be neighbours in the source.
    const CScriptEntry *here = m_source->entryAt(mapToSource(index).row());
    const CScriptEntry *above = m_source->entryAt(mapToSource(this->index(index.row() - 1, index.column())).row());
    // Signatures are compared, not texts: two different events may both read "Unknown event" and
    // must both stay visible.
    if (here && above && here->source() == above->source() && here->event().signature() == above->event().signature())
        return QVariant();
    return QSortFilterProxyModel::data(index, role);
}

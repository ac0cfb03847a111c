#pragma once

#include "model/cscript.h"

#include <QSortFilterProxyModel>
#include <QVector>

class CScriptsModel;

// Between the actions table and its view: hides the rows whose source and
// target both lie outside the current base (unless switched off), orders
// the rows of one source by the text of their event, and leaves Source and
// Event empty on a row that repeats the row above in both.
class CScriptsFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CScriptsFilterModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Takes the actions table; hides QSortFilterProxyModel::setSourceModel.
    void setSourceModel(CScriptsModel *model);
    void enableFilter(bool enable);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // By (first row of the source, event text, row): the table's order, with
    // the rows of each source ordered by event.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

protected slots:
    void whenCurrentBaseChanged();

private:
    // The sort keys are computed once per change of the table's rows, not
    // once per comparison.
    void forgetSortKeys();
    void forgetEventTexts(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    int firstRowOfSource(int row) const;
    QString eventText(int row) const;

    CScriptsModel *m_source = nullptr;
    QVector<QMetaObject::Connection> m_sourceConnections;
    bool m_filterEnabled = true;
    mutable QVector<int> m_firstRows;
    // The sources that m_firstRows was built from, by row.
    mutable QVector<CScriptObject> m_sources;
    mutable QVector<QString> m_eventTexts;
    mutable QVector<bool> m_eventTextKnown;
};

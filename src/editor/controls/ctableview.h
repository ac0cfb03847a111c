#pragma once

#include <QTableView>

// The table of the editor's item lists. Removes the selected rows by the
// Delete key (when enabled, with whole-row selection) and by
// deleteSelectedRows, which remove buttons call. A model that lists
// "deletion-series" gets all removals of one call between
// beginDeletionSeries and endDeletionSeries, so it can make one undo step of
// them.
class CTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool deleteEnabled READ isDeleteEnabled WRITE setDeleteEnabled)

public:
    explicit CTableView(QWidget *parent = nullptr);

    bool isDeleteEnabled() const { return deleteEnabled; }

public slots:
    void setDeleteEnabled(bool enable);
    // Removes the rows of all selected cells, as runs of consecutive rows,
    // the highest run first so the rows still to come keep their numbers.
    // Works whatever deleteEnabled says.
    void deleteSelectedRows();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool deleteEnabled = false;
};

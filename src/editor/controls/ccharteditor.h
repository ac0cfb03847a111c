#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

class CChartModel;
class IEditor;
class QTableWidgetItem;

namespace Ui {
class CChartEditor;
}

// The table editor of a chart widget's data, laid out by chart kind (lines,
// pie, bars). Every accepted edit goes straight into the chart model; such
// edits stay out of the undo history but mark the project modified.
class CChartEditor : public QWidget
{
    Q_OBJECT

public:
    // Edits of the data count as changes of the editor's project.
    explicit CChartEditor(IEditor *editor, QWidget *parent = nullptr);
    ~CChartEditor() override;

    // Shows the model; without one the editor is disabled and loads nothing.
    void setModel(CChartModel *model);
    // Records the kind and the column buttons' state without loading.
    void setCurrentChart(int chartType);

private slots:
    void on_chartsEditorAddColumn_clicked();
    void on_chartsEditorAddRow_clicked();
    void on_chartsEditorRmColumn_clicked();
    void on_chartsEditorRmRow_clicked();
    void on_chartsEditorChangeColor_clicked();
    void updateData(int row, int column);
    void loadData(int chartType);
    void on_randomData_clicked();

protected slots:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void loadLinesData();
    void loadPiesData();
    void loadBarsData();

    // A header cell, in the colour of a colour string unless that is empty.
    QTableWidgetItem *headerItem(const QString &text, const QString &color = QString()) const;
    void putBack(QTableWidgetItem *item, int modelRow, int modelColumn);
    // Stores a colour given to a header cell; false when it has none.
    bool storeColor(const QTableWidgetItem *item, int index);
    void markModified();

    Ui::CChartEditor *ui;
    IEditor *m_editor;
    QPointer<CChartModel> model;
    int currentChart = 2;
    QFont headerFont;
};

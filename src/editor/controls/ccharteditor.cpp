/*
 * Shows a chart model in a table and writes table edits back to it. Loading picks one of three
 * layouts by chart kind; table row 0 holds headers, so model row r sits in table row r + 1. While
 * the editor is shown, cell changes arrive in updateData, which undoes the same shift. The button
 * handlers change table and model side by side with the table's signals blocked, so those changes
 * don't come back as edits. Labels and colours are lists apart from the cell values and have to be
 * kept in step with them.
 */
#include "ccharteditor.h"
#include "ui_ccharteditor.h"

#include "seams/ccolordialogseam.h"
#include "model/cchartmodel.h"
#include "ceditorutils.h"
#include "ieditor.h"

#include <QSignalBlocker>

namespace {

const int pieChart = CChartModel::Pie;
// X and five lines.
const int maximumLineColumns = 6;

// Writes entry index of a list, filling a short list up to it first.
template <typename List, typename Value>
void setEntry(List *list, int index, const Value &value, const Value &filler)
{
    // A negative index is ignored. Index 3 on a list of one entry appends three fillers, giving
    // size 4, and then overwrites the last of them; the first entry is kept.
    if (index < 0)
        return;
    while (list->size() <= index)
        list->append(filler);
    (*list)[index] = value;
}

template <typename List>
void dropLast(List *list)
{
    if (!list->isEmpty())
        list->removeLast();
}

QString cellText(const CChartModel *model, int row, int column)
{
    return model->data(row, column).toString();
}

// Strict C-locale parsing: "1.5" is accepted, while "1,5" and an empty text fail.
bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

} // namespace

CChartEditor::CChartEditor(IEditor *editor, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CChartEditor)
    , m_editor(editor)
{
    ui->setupUi(this);
    headerFont.setPixelSize(14);
    headerFont.setWeight(QFont::Bold);
    ui->chartsEditorTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                           | QAbstractItemView::AnyKeyPressed);
    // Nothing to edit until a model comes.
    setEnabled(false);
}

CChartEditor::~CChartEditor()
{
    delete ui;
}

// The model is held by a QPointer and not owned, so it turns null if the model is destroyed; this
// is why the handlers test it again. Passing null disables the editor but leaves the table's last
// content in place.
void CChartEditor::setModel(CChartModel *newModel)
{
    model = newModel;
    setEnabled(newModel != nullptr);
    if (newModel)
        loadData(newModel->chartType());
}

void CChartEditor::setCurrentChart(int chartType)
{
    currentChart = chartType;
    // A pie has a fixed pair of columns, name and value, so columns can't be added or removed.
    ui->chartsEditorAddColumn->setEnabled(chartType != pieChart);
    ui->chartsEditorRmColumn->setEnabled(chartType != pieChart);
}

// Sets the current kind even without a model, so the buttons follow it. The blocker further down
// matters when this runs while the editor is visible and updateData is connected: each filled cell
// would otherwise be written back to the model.
void CChartEditor::loadData(int chartType)
{
    setCurrentChart(chartType);
    if (!model)
        return;
    // Filling the table is no edit.
    const QSignalBlocker blocker(ui->chartsEditorTable);
    if (chartType == pieChart)
        loadPiesData();
    else if (CChartModel::isBarType(chartType))
        loadBarsData();
    else
        loadLinesData();
}

QTableWidgetItem *CChartEditor::headerItem(const QString &text, const QString &color) const
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(headerFont);
    // Without a colour the background role stays unset, which storeColor later reads as "no
    // colour".
    if (!color.isEmpty())
        item->setData(Qt::BackgroundRole, CEditorUtils::stringToColor(color));
    return item;
}

// Lines use the model's columns unchanged: column 0 is X and column c is a line, whose label and
// colour are entry c - 1 of their lists. Three model rows and two columns give a table of 4 by 2.
void CChartEditor::loadLinesData()
{
    QTableWidget *table = ui->chartsEditorTable;
    table->clear();
    const int rows = model->rowCount(QModelIndex());
    const int columns = model->columnCount(QModelIndex());
    table->setRowCount(rows + 1);
    table->setColumnCount(columns);
    table->setItem(0, 0, headerItem(QStringLiteral("X")));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row + 1, column, new QTableWidgetItem(cellText(model, row, column)));
    }
    const QStringList labels = model->labels();
    const QStringList colors = model->colors();
    // value() gives an empty string past the end of a list, so a model with fewer labels or
    // colours than lines still loads.
    for (int column = 1; column < columns; ++column)
        table->setItem(0, column, headerItem(labels.value(column - 1), colors.value(column - 1)));
}

// For a pie each row is a slice: its name is model column 0, its number is model column 1, and its
// colour is the list entry with the model row's index. The name cell is built as a header cell
// because it carries that colour.
void CChartEditor::loadPiesData()
{
    QTableWidget *table = ui->chartsEditorTable;
    table->clear();
    const int rows = model->rowCount(QModelIndex());
    table->setRowCount(rows + 1);
    table->setColumnCount(2);
    table->setItem(0, 0, headerItem(QString()));
    table->setItem(0, 1, headerItem(QStringLiteral("Values")));
    const QStringList colors = model->colors();
    for (int row = 0; row < rows; ++row) {
        table->setItem(row + 1, 0, headerItem(cellText(model, row, 0), colors.value(row)));
        table->setItem(row + 1, 1, new QTableWidgetItem(cellText(model, row, 1)));
    }
}

// Bars need a header column as well as a header row, so both indexes shift by one: model cell (0,
// 0) is shown at table cell (1, 1). Two rows and three columns give a table of 3 by 4. Row names
// come from the model's vertical header.
void CChartEditor::loadBarsData()
{
    QTableWidget *table = ui->chartsEditorTable;
    table->clear();
    const int rows = model->rowCount(QModelIndex());
    const int columns = model->columnCount(QModelIndex());
    // With no data the table loses its headers too, instead of showing a header row and column
    // around nothing.
    if (rows == 0 || columns == 0) {
        table->setRowCount(0);
        table->setColumnCount(0);
        return;
    }
    table->setRowCount(rows + 1);
    table->setColumnCount(columns + 1);
    table->setItem(0, 0, headerItem(QString()));
    table->setItem(0, 1, headerItem(QStringLiteral("Values")));
    const QStringList labels = model->labels();
    // The first label replaces the "Values" title set above, which remains only when the model has
    // no labels. The bound on columns keeps surplus labels from being placed outside the table.
    for (int i = 0; i < labels.size() && i < columns; ++i)
        table->setItem(0, i + 1, headerItem(labels.at(i)));
    for (int row = 0; row < rows; ++row)
        table->setItem(row + 1, 0, headerItem(model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row + 1, column + 1, new QTableWidgetItem(cellText(model, row, column)));
    }
}

// Restores the model's value after a rejected text. The signals are blocked because setText would
// otherwise report a cell change and enter updateData again. The indexes are the model's, already
// shifted by the caller.
void CChartEditor::putBack(QTableWidgetItem *item, int modelRow, int modelColumn)
{
    const QSignalBlocker blocker(ui->chartsEditorTable);
    item->setText(cellText(model, modelRow, modelColumn));
}

bool CChartEditor::storeColor(const QTableWidgetItem *item, int index)
{
    // The background role may hold a plain colour, as headerItem and the colour button set it, or
    // a brush. A brush without a style counts as no colour, and the model's list is then left
    // untouched.
    const QVariant background = item->data(Qt::BackgroundRole);
    QColor color;
    if (background.userType() == QMetaType::QColor)
        color = background.value<QColor>();
    else if (background.userType() == QMetaType::QBrush && background.value<QBrush>().style() != Qt::NoBrush)
        color = background.value<QBrush>().color();
    if (!color.isValid())
        return false;
    QStringList colors = model->colors();
    // If the list is shorter than the index, the entries in between get one random colour, so that
    // none of them is empty.
    setEntry(&colors, index, CEditorUtils::colorToString(color), CEditorUtils::randomColorSrt());
    model->setColors(colors);
    return true;
}

// Takes table coordinates and sorts the edit by chart kind and by header or value cell. A rejected
// number is put back and returns early, so markModified at the end is reached only by edits that
// were passed to the model. A colour change arrives here too, as a change of the same cell, and so
// the text is stored again along with it.
void CChartEditor::updateData(int row, int column)
{
    QTableWidgetItem *item = ui->chartsEditorTable->item(row, column);
    if (!model || !item || row < 0 || column < 0)
        return;
    const int type = model->chartType();
    const QString text = item->text();
    double value = 0;
    if (CChartModel::isLineType(type)) {
        // The corner cell is the fixed "X" title and has no entry in the label list.
        if (row == 0 && column == 0)
            return;
        if (row == 0) {
            QStringList labels = model->labels();
            // Column 0 is X, so the label of table column 2 is entry 1.
            setEntry(&labels, column - 1, text, QString());
            model->setLabels(labels);
            storeColor(item, column - 1);
        } else if (parseNumber(text, &value)) {
            model->setData(row - 1, column, value);
            // The axis is recalculated after the value is stored, so that it takes the new value
            // into account.
            model->calculateLineAxis();
        } else {
            putBack(item, row - 1, column);
            return;
        }
    } else if (type == pieChart) {
        // The pie's top row holds fixed titles with no counterpart in the model.
        if (row == 0)
            return;
        if (column == 0) {
            model->setData(row - 1, 0, text);
            storeColor(item, row - 1);
        } else if (parseNumber(text, &value)) {
            model->setData(row - 1, column, value);
        } else {
            putBack(item, row - 1, column);
            return;
        }
    } else if (CChartModel::isBarType(type)) {
        if (row == 0 && column == 0)
            return;
        if (row == 0) {
            QStringList labels = model->labels();
            setEntry(&labels, column - 1, text, QString());
            model->setLabels(labels);
        } else if (column == 0) {
            // The row names are fetched, changed and set as a whole list; table row 1 is entry 0.
            QVector<QVariant> header = model->vHeader();
            setEntry(&header, row - 1, QVariant(text), QVariant(QString()));
            model->setVHeader(header, row - 1);
            storeColor(item, row - 1);
        } else if (parseNumber(text, &value)) {
            // Here both indexes lose one, unlike the line and pie branches, because bars have a
            // name column in front of the values.
            model->setData(row - 1, column - 1, value);
            model->calculateBarMaxAxis();
        } else {
            putBack(item, row - 1, column - 1);
            return;
        }
    } else {
        // An unknown chart kind stores nothing and so must not mark the project modified.
        return;
    }
    markModified();
}

void CChartEditor::on_chartsEditorAddColumn_clicked()
{
    QTableWidget *table = ui->chartsEditorTable;
    if (!model)
        return;
    const QSignalBlocker blocker(table);
    if (CChartModel::isLineType(currentChart)) {
        if (table->columnCount() >= maximumLineColumns)
            return;
        const int column = table->columnCount();
        table->insertColumn(column);
        const QString label = QStringLiteral("Line %1").arg(column);
        const QString color = CEditorUtils::randomColorSrt();
        table->setItem(0, column, headerItem(label, color));
        QStringList labels = model->labels();
        QStringList colors = model->colors();
        setEntry(&labels, column - 1, label, QString());
        setEntry(&colors, column - 1, color, color);
        model->setLabels(labels);
        model->setColors(colors);
        model->insertColumn(model->columnCount(QModelIndex()), QModelIndex());
    } else if (CChartModel::isBarType(currentChart)) {
        // The model grows first, because the label's index below is taken from its new column
        // count. With two categories the table has three columns, so the label is "Category 3" and
        // its entry is 3 - 1 = 2.
        model->insertColumn(model->columnCount(QModelIndex()), QModelIndex());
        const int column = table->columnCount();
        table->insertColumn(column);
        const QString label = QStringLiteral("Category %1").arg(column);
        table->setItem(0, column, headerItem(label));
        QStringList labels = model->labels();
        QStringList colors = model->colors();
        setEntry(&labels, model->columnCount(QModelIndex()) - 1, label, QString());
        colors.append(CEditorUtils::randomColorSrt());
        model->setLabels(labels);
        model->setColors(colors);
    } else {
        return;
    }
    markModified();
}

void CChartEditor::on_chartsEditorAddRow_clicked()
{
    QTableWidget *table = ui->chartsEditorTable;
    if (!model)
        return;
    const QSignalBlocker blocker(table);
    // The header row makes the old row count equal to the new row's number: three data rows give a
    // count of 4, so the row is inserted at index 4 and named "Label 4".
    const int row = table->rowCount();
    table->insertRow(row);
    const QString label = QStringLiteral("Label %1").arg(row);
    if (CChartModel::isLineType(currentChart)) {
        model->insertRow(model->rowCount(QModelIndex()), QModelIndex());
    } else if (currentChart == pieChart) {
        const QString color = CEditorUtils::randomColorSrt();
        table->setItem(row, 0, headerItem(label, color));
        model->insertRow(model->rowCount(QModelIndex()), QModelIndex());
        // Read after the insertion, so the new row is the last one.
        const int modelRow = model->rowCount(QModelIndex()) - 1;
        model->setData(modelRow, 0, label);
        QStringList colors = model->colors();
        setEntry(&colors, modelRow, color, color);
        model->setColors(colors);
    } else if (CChartModel::isBarType(currentChart)) {
        table->setItem(row, 0, headerItem(label));
        // Read before the insertion, so the count is the index the new row will get: with three
        // rows it is 3. The name and colour are set at that index before the row itself is added.
        const int modelRow = model->rowCount(QModelIndex());
        QStringList colors = model->colors();
        QVector<QVariant> header = model->vHeader();
        const QString color = CEditorUtils::randomColorSrt();
        setEntry(&colors, modelRow, color, color);
        setEntry(&header, modelRow, QVariant(label), QVariant(QString()));
        model->setVHeader(header, header.size());
        model->setColors(colors);
        model->insertRow(modelRow, QModelIndex());
    } else {
        return;
    }
    markModified();
}

void CChartEditor::on_chartsEditorRmColumn_clicked()
{
    QTableWidget *table = ui->chartsEditorTable;
    // At least two columns stay. For lines that is X and one line, for bars the names and one
    // category.
    if (!model || table->columnCount() < 3)
        return;
    const QSignalBlocker blocker(table);
    table->removeColumn(table->columnCount() - 1);
    model->removeColumns(model->columnCount(QModelIndex()) - 1, 1, QModelIndex());
    QStringList labels = model->labels();
    QStringList colors = model->colors();
    dropLast(&labels);
    dropLast(&colors);
    model->setLabels(labels);
    model->setColors(colors);
    markModified();
}

void CChartEditor::on_chartsEditorRmRow_clicked()
{
    QTableWidget *table = ui->chartsEditorTable;
    // The header and two data rows stay: four table rows may shrink to three, and three are left
    // alone.
    if (!model || table->rowCount() < 4)
        return;
    const QSignalBlocker blocker(table);
    table->removeRow(table->rowCount() - 1);
    model->removeRows(model->rowCount(QModelIndex()) - 1, 1, QModelIndex());
    // A pie has one colour per row, so the last colour goes with its slice. In a line chart
    // colours belong to columns and a removed row doesn't affect them.
    if (model->chartType() == pieChart) {
        QStringList colors = model->colors();
        dropLast(&colors);
        model->setColors(colors);
    }
    markModified();
}

void CChartEditor::on_chartsEditorChangeColor_clicked()
{
    const QList<QTableWidgetItem *> selected = ui->chartsEditorTable->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected cell gets the colour, even when several are selected. An invalid
    // colour leaves it unchanged.
    const QColor color = CColorDialogSeam::getColor(Qt::white, nullptr, QString());
    if (!color.isValid())
        return;
    // The cell change reaches updateData, which keeps the colour of a
    // header cell that carries one.
    selected.first()->setData(Qt::BackgroundRole, color);
}

void CChartEditor::on_randomData_clicked()
{
    if (!model)
        return;
    // The model replaces its own data, so the whole table has to be loaded again.
    model->loadDefaultData();
    loadData(model->chartType());
    markModified();
}

void CChartEditor::showEvent(QShowEvent *event)
{
    // Loads before connecting, and picks up whatever changed in the model while the editor was
    // hidden. The unique connection matters because a widget can be shown many times without being
    // closed; a second connection would handle each edit twice.
    if (model)
        loadData(model->chartType());
    connect(ui->chartsEditorTable, &QTableWidget::cellChanged, this, &CChartEditor::updateData,
            Qt::UniqueConnection);
    QWidget::showEvent(event);
}

void CChartEditor::closeEvent(QCloseEvent *event)
{
    // After a close, cell changes no longer reach the model until the next show connects them
    // again.
    disconnect(ui->chartsEditorTable, &QTableWidget::cellChanged, this, &CChartEditor::updateData);
    QWidget::closeEvent(event);
}

void CChartEditor::markModified()
{
    if (m_editor)
        m_editor->markModifiedOutsideHistory();
}

/*
 * Checks the chart editor, which shows a chart model as a table and writes edits of its cells,
 * rows, columns and colours back to the model. A test builds a small model, opens the editor on
 * it, acts through the table or the buttons, then compares table and model. The fake editor counts
 * the changes reported to it, so refused actions can be told from stored ones. A handler stands in
 * for the colour dialog and returns the answer a test has chosen. Row 0 of the table holds
 * headings, so model row r is table row r + 1.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "seams/ccolordialogseam.h"
#include "model/cchartmodel.h"
#include "controls/ccharteditor.h"
#include "controls/ceditorutils.h"

#include <QPushButton>
#include <QTableWidget>
#include <QXmlStreamWriter>

namespace {

// A model of the kind with the given cells, row by row.
std::unique_ptr<CChartModel> makeModel(int type, const QVector<QVariantList> &cells)
{
    auto model = std::make_unique<CChartModel>();
    model->setChartType(type);
    // The first row sets the width, so the other rows must be at least as long. The rows and
    // columns have to exist before setData fills them.
    const int columns = cells.isEmpty() ? 0 : cells.first().size();
    if (!cells.isEmpty())
        model->insertRows(0, cells.size());
    if (columns)
        model->insertColumns(0, columns);
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < columns; ++c)
            model->setData(r, c, cells.at(r).at(c));
    }
    return model;
}

// The written form of the whole model, compared before and after an action to see whether it
// changed anything at all.
QByteArray xml(const CChartModel *model)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    model->writeXml(writer);
    return bytes;
}

} // namespace

class TestChartEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeEditor> fake;
    std::unique_ptr<CChartEditor> editor;
    int dialogs = 0;
    QColor answer;

    QTableWidget *table() const { return editor->findChild<QTableWidget *>("chartsEditorTable"); }
    QPushButton *button(const char *name) const { return editor->findChild<QPushButton *>(name); }
    // Tells a cell without an item from one with empty text, which matters for the value cell of a
    // new pie row.
    QString text(int row, int column) const
    {
        const QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < table()->columnCount(); ++c)
            texts << text(r, c);
        return texts;
    }
    QColor background(int row, int column) const { return table()->item(row, column)->background().color(); }
    // A user's edit of one cell.
    void type(int row, int column, const QString &text)
    {
        // A cell may have no item yet, so one is made first. Setting the text makes the table
        // report a changed cell, which is how the edit reaches the editor.
        if (!table()->item(row, column))
            table()->setItem(row, column, new QTableWidgetItem);
        table()->item(row, column)->setText(text);
    }

    // X and two lines over two points.
    std::unique_ptr<CChartModel> lines()
    {
        // Column 0 holds X, so labels and colours have one entry fewer than the model has columns.
        auto model = makeModel(CChartModel::Line, {{1.0, 10.0, 20.0}, {2.0, 11.0, 21.0}});
        model->setLabels({"A", "B"});
        model->setColors({"#ff0000", "#00ff00"});
        return model;
    }
    // Three slices.
    std::unique_ptr<CChartModel> pie()
    {
        // Here the names are in column 0 of the data itself, and there is one colour for each row.
        auto model = makeModel(CChartModel::Pie, {{"one", 1.0}, {"two", 2.0}, {"three", 3.0}});
        model->setColors({"#ff0000", "#00ff00", "#0000ff"});
        return model;
    }
    // Two rows by two columns.
    std::unique_ptr<CChartModel> bars()
    {
        // The data holds numbers only. Column names are the labels and row names the vertical
        // header, so table cell (2, 2) is model cell (1, 1), and colours go by row.
        auto model = makeModel(CChartModel::VerticalBar, {{1.0, 2.0}, {3.0, 4.0}});
        model->setLabels({"C1", "C2"});
        model->setVHeader({"R1", "R2"}, 0);
        model->setColors({"#ff0000", "#00ff00"});
        return model;
    }

    void open(CChartModel *model)
    {
        editor->setModel(model);
        editor->show();
    }

private slots:
    void init()
    {
        fake = std::make_unique<FakeEditor>();
        editor = std::make_unique<CChartEditor>(fake.get());
        dialogs = 0;
        answer = QColor();
        CColorDialogSeam::setHandler([this](const QColor &initial, QWidget *parent, const QString &,
                                            QColorDialog::ColorDialogOptions) {
            ++dialogs;
            Q_ASSERT(initial == QColor(Qt::white) && !parent);
            return answer;
        });
    }

    void cleanup()
    {
        // The chart editor was given a plain pointer to the fake one, so it has to go first.
        editor.reset();
        fake.reset();
        CColorDialogSeam::setHandler({});
    }

    void openingChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind <= 9; ++kind)
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }

    void openingChangesNothing()
    {
        QFETCH(int, kind);
        // The first cell of each row is text that also reads as a number, so the same data can
        // serve kinds that want a name there and kinds that want a value.
        auto model = makeModel(kind, {{"1", 2.0, 3.0}, {"4", 5.0, 6.0}});
        const QByteArray before = xml(model.get());
        open(model.get());
        editor->close();
        editor->setModel(model.get());
        editor->show();
        QCOMPARE(xml(model.get()), before);
        QCOMPARE(fake->outsideChanges, 0);
        QVERIFY(editor->isEnabled());
    }

    void linesLayoutAndColumns()
    {
        auto model = lines();
        open(model.get());
        QCOMPARE(row(0), (QStringList{"X", "A", "B"}));
        QCOMPARE(row(1), (QStringList{"1", "10", "20"}));
        QCOMPARE(row(2), (QStringList{"2", "11", "21"}));
        QCOMPARE(background(0, 1), QColor("#ff0000"));
        QCOMPARE(background(0, 2), QColor("#00ff00"));
        QCOMPARE(table()->item(0, 1)->font().bold(), true);
        QVERIFY(button("chartsEditorAddColumn")->isEnabled());

        // The new line gets a name, a colour and a model column together, and the heading shows
        // that same colour. All this counts as one reported change.
        button("chartsEditorAddColumn")->click();
        QCOMPARE(text(0, 3), QString("Line 3"));
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->labels().value(2), QString("Line 3"));
        QCOMPARE(model->colors().size(), 3);
        QCOMPARE(background(0, 3), CEditorUtils::stringToColor(model->colors().at(2)));
        QCOMPARE(fake->outsideChanges, 1);

        // X and five lines at most.
        button("chartsEditorAddColumn")->click();
        button("chartsEditorAddColumn")->click();
        QCOMPARE(table()->columnCount(), 6);
        button("chartsEditorAddColumn")->click();
        QCOMPARE(table()->columnCount(), 6);
        QCOMPARE(model->columnCount(), 6);

        // The last column goes, whatever is selected.
        table()->setCurrentCell(1, 1);
        button("chartsEditorRmColumn")->click();
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(row(0).mid(0, 3), (QStringList{"X", "A", "B"}));
    }

    // A model that already exceeds the limit is not cut down when opened; only further columns are
    // refused.
    void aWiderModelGrowsNoMore()
    {
        auto model = makeModel(CChartModel::Line, {{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}});
        open(model.get());
        button("chartsEditorAddColumn")->click();
        QCOMPARE(model->columnCount(), 7);
    }

    void barsLayoutAndColumns()
    {
        auto model = bars();
        open(model.get());
        QCOMPARE(row(0), (QStringList{"", "C1", "C2"}));
        QCOMPARE(row(1), (QStringList{"R1", "1", "2"}));
        QCOMPARE(row(2), (QStringList{"R2", "3", "4"}));
        button("chartsEditorAddColumn")->click();
        QCOMPARE(text(0, 3), QString("Category 3"));
        QCOMPARE(model->labels().value(2), QString("Category 3"));
        QCOMPARE(model->columnCount(), 3);
        // Six more columns take the model from 3 to 9, so the limit of five lines does not apply
        // to bars.
        for (int i = 0; i < 6; ++i)
            button("chartsEditorAddColumn")->click();
        QCOMPARE(model->columnCount(), 9);

        button("chartsEditorAddRow")->click();
        QCOMPARE(text(3, 0), QString("Label 3"));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->vHeader().value(2).toString(), QString("Label 3"));
    }

    void emptyBarModelGivesAnEmptyTable()
    {
        auto model = makeModel(CChartModel::HorizontalBar, {});
        // Two rows without a column leave nothing to show, so not even the heading row appears.
        model->insertRows(0, 2);
        open(model.get());
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(table()->columnCount(), 0);
    }

    void pieLayoutAndRows()
    {
        auto model = pie();
        open(model.get());
        QCOMPARE(row(0), (QStringList{"", "Values"}));
        QCOMPARE(row(3), (QStringList{"three", "3"}));
        QCOMPARE(background(2, 0), QColor("#00ff00"));
        QVERIFY(!button("chartsEditorAddColumn")->isEnabled());
        QVERIFY(!button("chartsEditorRmColumn")->isEnabled());

        button("chartsEditorAddRow")->click();
        // Only the name cell gets an item; the value cell has none until something is typed. The
        // row also brings a fourth colour, which removing the row takes away again.
        QCOMPARE(row(4), (QStringList{"Label 4", "<none>"}));
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->data(3, 0).toString(), QString("Label 4"));
        QCOMPARE(model->colors().size(), 4);

        button("chartsEditorRmRow")->click();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->colors(), (QStringList{"#ff0000", "#00ff00", "#0000ff"}));
    }

    void removeLimits()
    {
        // Two points: three table rows. X and one line: two table columns.
        auto model = makeModel(CChartModel::Line, {{1.0, 2.0}, {3.0, 4.0}});
        open(model.get());
        button("chartsEditorRmRow")->click();
        button("chartsEditorRmColumn")->click();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(fake->outsideChanges, 0);

        button("chartsEditorAddRow")->click();
        QCOMPARE(model->rowCount(), 3);
        // Selects the first point, yet its X of 1 is still there after the removal, so the last
        // row went and not the selected one.
        table()->setCurrentCell(1, 0);
        button("chartsEditorRmRow")->click();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(0, 0).toDouble(), 1.0);
    }

    // A row gives the table cell, the text typed, the text expected afterwards and whether the
    // model changes. Words in value cells are refused and the old number returns, and so does
    // "2,5", since a decimal comma is not accepted.
    void edits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stored");

        const int line = CChartModel::Line, pie = CChartModel::Pie, bar = CChartModel::VerticalBar;
        QTest::newRow("line value") << line << 1 << 1 << "2.5" << "2.5" << true;
        QTest::newRow("line x") << line << 2 << 0 << "7" << "7" << true;
        QTest::newRow("line word") << line << 1 << 1 << "ten" << "10" << false;
        QTest::newRow("line decimal comma") << line << 1 << 2 << "2,5" << "20" << false;
        QTest::newRow("line label") << line << 0 << 2 << "Beta" << "Beta" << true;
        // Corner cells and the pie's values heading have no place in the model: the typed text
        // stays on show, but nothing is stored or reported.
        QTest::newRow("line corner") << line << 0 << 0 << "Y" << "Y" << false;
        QTest::newRow("pie value") << pie << 2 << 1 << "9" << "9" << true;
        QTest::newRow("pie word") << pie << 2 << 1 << "nine" << "2" << false;
        QTest::newRow("pie label") << pie << 1 << 0 << "uno" << "uno" << true;
        QTest::newRow("pie values heading") << pie << 0 << 1 << "Sum" << "Sum" << false;
        QTest::newRow("bar value") << bar << 2 << 2 << "-4.5" << "-4.5" << true;
        QTest::newRow("bar word") << bar << 2 << 2 << "x" << "4" << false;
        QTest::newRow("bar label") << bar << 0 << 1 << "First" << "First" << true;
        QTest::newRow("bar row name") << bar << 2 << 0 << "Second" << "Second" << true;
        QTest::newRow("bar corner") << bar << 0 << 0 << "?" << "?" << false;
    }

    void edits()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        auto model = kind == CChartModel::Line ? lines() : kind == CChartModel::Pie ? pie() : bars();
        open(model.get());
        const QByteArray before = xml(model.get());
        type(row, column, typed);
        QCOMPARE(text(row, column), shown);
        QCOMPARE(xml(model.get()) != before, stored);
        QCOMPARE(fake->outsideChanges, stored ? 1 : 0);
        if (!stored)
            return;
        // Whatever was stored shows again when the table is built anew.
        editor->close();
        editor->show();
        QCOMPARE(text(row, column), shown);
    }

    void numbersAreStoredAsNumbers()
    {
        auto model = lines();
        open(model.get());
        type(2, 2, "25");
        // Table row 2 is model row 1. The typed text has to arrive as a double, which the maximum
        // of the lines then takes in.
        QCOMPARE(model->data(1, 2), QVariant(25.0));
        QCOMPARE(model->lineMaxY(), 25.0);
    }

    void closedEditorWritesNothing()
    {
        auto model = lines();
        open(model.get());
        editor->close();
        const QByteArray before = xml(model.get());
        type(1, 1, "99");
        QCOMPARE(xml(model.get()), before);
    }

    // The entry is the index in the model's colour list: column - 1 for a line, row - 1 for a pie
    // slice or a bar row. With -1 only the cell's background may change.
    void colours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("entry");
        QTest::newRow("line label") << int(CChartModel::Line) << 0 << 2 << 1;
        QTest::newRow("pie label") << int(CChartModel::Pie) << 3 << 0 << 2;
        QTest::newRow("bar row name") << int(CChartModel::VerticalBar) << 1 << 0 << 0;
        QTest::newRow("value cell keeps no colour") << int(CChartModel::Line) << 1 << 1 << -1;
    }

    void colours()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, entry);
        auto model = kind == CChartModel::Line ? lines() : kind == CChartModel::Pie ? pie() : bars();
        open(model.get());
        const QStringList before = model->colors();

        // No selection: no dialog.
        table()->clearSelection();
        button("chartsEditorChangeColor")->click();
        QCOMPARE(dialogs, 0);

        table()->setCurrentCell(row, column);
        const QColor shownBefore = background(row, column);
        // The dialog opens but gives an invalid colour, so both the model and the cell must stay
        // as they were.
        answer = QColor();
        button("chartsEditorChangeColor")->click();
        QCOMPARE(dialogs, 1);
        QCOMPARE(model->colors(), before);
        QCOMPARE(background(row, column), shownBefore);

        // An alpha of 128 is 80 in hex and is written before red, green and blue, giving
        // "#80010203". A colour stored without alpha would not match.
        answer = QColor(1, 2, 3, 128);
        button("chartsEditorChangeColor")->click();
        QCOMPARE(background(row, column), answer);
        QStringList expected = before;
        if (entry >= 0)
            expected[entry] = "#80010203";
        QCOMPARE(model->colors(), expected);
    }

    void randomDataShowsAtOnce()
    {
        auto model = pie();
        open(model.get());
        button("randomData")->click();
        QCOMPARE(table()->rowCount(), model->rowCount() + 1);
        for (int r = 0; r < model->rowCount(); ++r) {
            QCOMPARE(text(r + 1, 0), model->data(r, 0).toString());
            QCOMPARE(text(r + 1, 1), model->data(r, 1).toString());
        }
        QCOMPARE(fake->outsideChanges, 1);
    }

    void withoutAModel()
    {
        editor->show();
        // While the editor is disabled its buttons are too, so the click below does nothing.
        QVERIFY(!editor->isEnabled());
        button("chartsEditorAddRow")->click();
        QCOMPARE(table()->rowCount(), 0);

        auto model = lines();
        editor->setModel(model.get());
        QVERIFY(editor->isEnabled());
        editor->setModel(nullptr);
        QVERIFY(!editor->isEnabled());
        editor->close();
        editor->show();
        QCOMPARE(fake->outsideChanges, 0);

        // A model that goes away leaves no dangling editor behind.
        editor->setModel(model.get());
        // Destroys the model while the editor still shows it. The edit and the button press that
        // follow must not reach for it, and the test passes if both simply return.
        model.reset();
        type(1, 1, "5");
        button("randomData")->click();
    }

    void setCurrentChartOnlySetsTheButtons()
    {
        auto model = lines();
        open(model.get());
        // The buttons follow the pie rules at once, but the table keeps the line layout because
        // the model has not changed.
        editor->setCurrentChart(CChartModel::Pie);
        QVERIFY(!button("chartsEditorAddColumn")->isEnabled());
        QCOMPARE(row(0), (QStringList{"X", "A", "B"}));
    }
};

QUILLON_TEST_MAIN(TestChartEditor)
#include "tst_charteditor.moc"

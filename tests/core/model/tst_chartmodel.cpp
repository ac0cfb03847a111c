/*
 * Tests CChartModel through its public interface: default data, cell edits, row and column
 * changes, the side lists of labels, colours and row headers, axis limits, XML and copying. Tests
 * put a model into a Fixture, which also attaches Qt's model tester, so a broken model contract
 * fails the test in which it happens even where nothing is asserted. fill() gives a model its
 * size, listsComplete() states how long the side lists must be for the current chart type, and
 * cells() takes a snapshot for comparing two models. toXml() and fromXml() wrap the model in a
 * small document, so that the reader's position after the model can be checked as well.
 */
#include "testmain.h"

#include "cmodelreader.h"

#include "model/cchartmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// A model together with the tester that watches it. The chart type is the only thing set; a new
// fixture has no rows or columns until fill() or loadDefaultData() is called.
struct Fixture
{
    explicit Fixture(int type = CChartModel::Line)
    {
        // Runs after both members are built, so the tester already sees this change of type.
        model.setChartType(type);
    }

    // Must stay declared before the tester: members are built in this order and destroyed in
    // reverse, and the tester takes the model's address.
    CChartModel model;
    // In QtTest mode the tester reports a violation as a failure of the running test instead of a
    // log message.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// The entries the chart editor indexes without checking.
bool listsComplete(const CChartModel &model)
{
    const int rows = model.rowCount(QModelIndex());
    const int columns = model.columnCount(QModelIndex());
    const int type = model.chartType();
    // Column 0 of a line chart holds X, which has neither label nor colour. With 4 columns there
    // are 3 lines, so 3 labels and 3 colours are enough.
    if (CChartModel::isLineType(type))
        return model.labels().size() >= columns - 1 && model.colors().size() >= columns - 1;
    // A pie has one colour per row, and the slice names are in column 0, so no label list is
    // needed.
    if (type == CChartModel::Pie)
        return model.colors().size() >= rows;
    // Bars are named by column but coloured by row: 3 rows and 2 columns need 2 labels, 3 row
    // headers and 3 colours. These are minimums, and longer lists are allowed.
    return model.labels().size() >= columns && model.vHeader().size() >= rows && model.colors().size() >= rows;
}

// Writes the model as the first child of a root element, followed by an empty sibling. The sibling
// gives fromXml() something to find once the model has been read.
QString toXml(const CChartModel &model)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("block"));
    model.writeXml(writer);
    writer.writeEmptyElement(QStringLiteral("after"));
    writer.writeEndElement();
    return text;
}

// Reads the first child of the root as a model and returns what readXml() returned, or false when
// there is no child. With next given, it receives the name of the element that follows, or an
// empty string if none does. It is left untouched when no child was found.
bool fromXml(CChartModel *model, const QString &text, QString *next = nullptr)
{
    CModelReader reader(text.toUtf8());
    // Enters the root; the second call moves to the model element, on whose start readXml()
    // expects the reader to be.
    reader.readNextStartElement();
    if (!reader.readNextStartElement())
        return false;
    const bool ok = model->readXml(reader);
    // Finds the sibling only if readXml() consumed its own element to the end. A reader left
    // inside the model would give another name or none.
    if (next)
        *next = reader.readNextStartElement() ? reader.name().toString() : QString();
    return ok;
}

// Makes columns before rows, so the rows are created at full width. A zero count makes no call at
// all; the "no values" case of axes() gets 2 columns and no rows this way.
void fill(CChartModel *model, int rows, int columns)
{
    if (columns > 0)
        model->insertColumns(0, columns);
    if (rows > 0)
        model->insertRows(0, rows);
}

// Copies the cells row by row for comparison. A model without rows gives an empty result whatever
// its column count, so that count has to be compared separately, as xmlEmptyModelKeepsColumns()
// does.
QVector<QVector<QVariant>> cells(const CChartModel &model)
{
    QVector<QVector<QVariant>> result;
    for (int r = 0; r < model.rowCount(QModelIndex()); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < model.columnCount(QModelIndex()); ++c)
            row.append(model.data(r, c));
        result.append(row);
    }
    return result;
}

} // namespace

// QtTest runs the private slots one by one. A slot ending in _data fills a table first, and its
// partner without the suffix then runs once for each row of it.
class TestChartModel : public QObject
{
    Q_OBJECT

private slots:
    // Takes the types from the enum's meta-object, so a new type is tested without a new line
    // here.
    void defaultData_data()
    {
        QTest::addColumn<int>("type");
        const QMetaEnum types = QMetaEnum::fromType<CChartModel::ChartType>();
        // A failed comparison returns at once and leaves the table without rows, so a change in
        // the number of types has to be acknowledged here first.
        QCOMPARE(types.keyCount(), 10);
        for (int i = 0; i < types.keyCount(); ++i)
            QTest::newRow(types.key(i)) << types.value(i);
    }

    // Loads the sample data for one type and checks its shape, its side lists and that the numbers
    // fit the axes.
    void defaultData()
    {
        QFETCH(int, type);
        Fixture f(type);
        QCOMPARE(f.model.chartType(), type);
        f.model.loadDefaultData();
        const int rows = f.model.rowCount(QModelIndex());
        const int columns = f.model.columnCount(QModelIndex());
        QVERIFY(rows > 0);
        QVERIFY(listsComplete(f.model));
        if (CChartModel::isLineType(type)) {
            QVERIFY(columns >= 2 && columns <= 6); // X and at most five lines
            // Exact, while listsComplete() only asks for a minimum: sample data must not bring
            // spare labels.
            QCOMPARE(f.model.labels().size(), columns - 1);
        } else if (type == CChartModel::Pie) {
            // One column for the slice name and one for its value.
            QCOMPARE(columns, 2);
            QCOMPARE(f.model.colors().size(), rows);
        } else {
            QVERIFY(columns > 0);
            QCOMPARE(f.model.vHeader().size(), rows);
            // For bars the vertical header text is taken from vHeader().
            QCOMPARE(f.model.headerData(0, Qt::Vertical).toString(), f.model.vHeader().at(0).toString());
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QVariant cell = f.model.data(r, c);
                // The slice name is text, so it must not reach the number check below.
                if (type == CChartModel::Pie && c == 0) {
                    QVERIFY(!cell.toString().isEmpty());
                    continue;
                }
                bool ok = false;
                const double value = cell.toDouble(&ok);
                QVERIFY(ok);
                // Nothing here calls calculateLineAxis(), so the limits must already fit once
                // loadDefaultData() returns. Column 0 is left out because it belongs to the X
                // axis.
                if (CChartModel::isLineType(type) && c > 0)
                    QVERIFY(value >= f.model.lineMinY() && value <= f.model.lineMaxY());
                if (CChartModel::isBarType(type))
                    QVERIFY(value <= f.model.barMaxAxis());
            }
        }
    }

    // The chart editor's own sequences for adding and removing series must
    // leave every list long enough and no longer than it makes it.
    void editorSequences()
    {
        Fixture lines(CChartModel::Line);
        lines.model.loadDefaultData();
        int columns = lines.model.columnCount(QModelIndex());
        // Add a line: lists first, then the column.
        QStringList labels = lines.model.labels();
        QStringList colors = lines.model.colors();
        labels.append(QStringLiteral("Line %1").arg(columns));
        colors.append(QStringLiteral("#123456"));
        // At this moment both lists are one entry longer than the columns need. The setters must
        // keep that entry, because the column for it comes next.
        lines.model.setLabels(labels);
        lines.model.setColors(colors);
        QVERIFY(lines.model.insertColumn(columns, QModelIndex()));
        // insertColumn() finds the lists long enough already and must not append entries of its
        // own.
        QCOMPARE(lines.model.labels(), labels);
        QCOMPARE(lines.model.colors(), colors);
        // A new cell holds an invalid QVariant, not 0.
        QVERIFY(!lines.model.data(0, columns).isValid());
        // Remove it: the column, then the lists.
        QVERIFY(lines.model.removeColumns(columns, 1, QModelIndex()));
        // Shortens the local copies rather than the model's lists, so the result does not depend
        // on what removeColumns() did to those.
        labels.removeLast();
        colors.removeLast();
        lines.model.setLabels(labels);
        lines.model.setColors(colors);
        QVERIFY(listsComplete(lines.model));
        QCOMPARE(lines.model.labels().size(), columns - 1);

        // For a pie the row comes first and no colour is set, so insertRow() itself has to
        // lengthen the colour list.
        Fixture pie(CChartModel::Pie);
        pie.model.loadDefaultData();
        const int slices = pie.model.rowCount(QModelIndex());
        QVERIFY(pie.model.insertRow(slices, QModelIndex()));
        // Rows count from 0 but labels from 1: with 4 slices the new row is 4 and its name is
        // "Label 5".
        QVERIFY(pie.model.setData(slices, 0, QStringLiteral("Label %1").arg(slices + 1)));
        QVERIFY(listsComplete(pie.model));
        QVERIFY(pie.model.removeRows(slices, 1, QModelIndex()));
        QStringList pieColors = pie.model.colors();
        pieColors.removeLast();
        pie.model.setColors(pieColors);
        QVERIFY(listsComplete(pie.model));

        Fixture bars(CChartModel::VerticalBar);
        bars.model.loadDefaultData();
        const int rows = bars.model.rowCount(QModelIndex());
        columns = bars.model.columnCount(QModelIndex());
        // Add a row: header and colour first, then the row.
        QVector<QVariant> header = bars.model.vHeader();
        header.append(QStringLiteral("Label %1").arg(rows + 1));
        // The second argument is the header section to announce, as headers() shows. Here it lies
        // past the last row, because the row itself is inserted later.
        bars.model.setVHeader(header, header.size());
        QStringList barColors = bars.model.colors();
        barColors.append(QStringLiteral("#abcdef"));
        bars.model.setColors(barColors);
        QVERIFY(bars.model.insertRow(rows, QModelIndex()));
        QCOMPARE(bars.model.vHeader(), header);
        QCOMPARE(bars.model.colors(), barColors);
        // Add a column: the column first, then the lists.
        QVERIFY(bars.model.insertColumn(columns, QModelIndex()));
        // No label was set for this column, so insertColumn() has to supply it.
        QVERIFY(listsComplete(bars.model));
        // Remove a column drops the last colour too, which bars use per row.
        QVERIFY(bars.model.removeColumns(columns, 1, QModelIndex()));
        barColors = bars.model.colors();
        // The model now has rows + 1 rows, but the loop cuts the list down to rows entries. With 3
        // sample rows there are 4 now and 3 colours remain, so setColors() has to fill in the
        // fourth.
        while (barColors.size() >= rows + 1)
            barColors.removeLast();
        bars.model.setColors(barColors);
        QVERIFY(listsComplete(bars.model));
    }

    // Covers reading and writing by row and column as well as by index, and the refusal of
    // positions outside a table of 2 rows and 3 columns.
    void cellsAndBounds()
    {
        Fixture f(CChartModel::HorizontalBar);
        fill(&f.model, 2, 3);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QVERIFY(f.model.setData(1, 2, 2.5));
        QCOMPARE(f.model.data(1, 2), QVariant(2.5));
        QCOMPARE(f.model.data(f.model.index(1, 2)), QVariant(2.5));
        QCOMPARE(changed.count(), 1);
        // Writing the value a cell already has succeeds but must not send dataChanged again.
        QVERIFY(f.model.setData(1, 2, 2.5));
        QCOMPARE(changed.count(), 1);
        QVERIFY(f.model.setData(f.model.index(0, 0), 7.0, Qt::EditRole));
        // Only the edit role writes; the refused 8.0 must leave the 7.0 in place.
        QVERIFY(!f.model.setData(f.model.index(0, 0), 8.0, Qt::DisplayRole));
        QCOMPARE(f.model.data(0, 0), QVariant(7.0));

        // ignoreMessage() has to stand before the call that warns. It also demands the warning: if
        // the message never comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no cell")));
        QVERIFY(!f.model.setData(2, 0, 1.0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no cell")));
        QVERIFY(!f.model.setData(0, -1, 1.0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a finite number")));
        QVERIFY(!f.model.setData(0, 1, std::nan("")));
        // Reading outside the table gives an invalid QVariant, whereas writing there is refused
        // with a warning.
        QCOMPARE(f.model.data(5, 5), QVariant());
        QCOMPARE(f.model.data(-1, 0), QVariant());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot insert")));
        // With 2 rows a new one may go to positions 0 to 2; 3 would leave a gap.
        QVERIFY(!f.model.insertRows(3, 1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot remove")));
        // Two rows from row 1 would include row 2, which does not exist. The whole request is
        // refused, not cut down to the one row that is there.
        QVERIFY(!f.model.removeRows(1, 2));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot remove")));
        QVERIFY(!f.model.removeColumns(0, 4));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot insert")));
        // The table is flat, so a cell cannot be the parent of new columns.
        QVERIFY(!f.model.insertColumns(0, 1, f.model.index(0, 0)));
        // The refused calls must not have changed the size even in part.
        QCOMPARE(f.model.rowCount(QModelIndex()), 2);
        QCOMPARE(f.model.columnCount(QModelIndex()), 3);

        // Middle removals keep the other cells.
        QVERIFY(f.model.removeColumns(0, 1));
        // The value set at row 1, column 2 moves to column 1 when column 0 goes, and then to row 0
        // when row 0 goes.
        QCOMPARE(f.model.data(1, 1), QVariant(2.5));
        QVERIFY(f.model.removeRows(0, 1));
        QCOMPARE(f.model.data(0, 1), QVariant(2.5));
    }

    // Short lists from any caller are filled up, so that an index the editor
    // takes for granted is always there.
    void shortListsFilled()
    {
        Fixture f(CChartModel::StackedBar);
        fill(&f.model, 3, 2);
        // One colour for 3 rows: the given one must stay first and two more are added.
        f.model.setColors({QStringLiteral("#111111")});
        QCOMPARE(f.model.colors().size(), 3);
        QCOMPARE(f.model.colors().at(0), QStringLiteral("#111111"));
        f.model.setLabels({});
        QCOMPARE(f.model.labels().size(), 2);
        f.model.setVHeader({}, 0);
        QCOMPARE(f.model.vHeader().size(), 3);

        // A new type gets what it needs as well.
        f.model.setChartType(CChartModel::Spline);
        QVERIFY(listsComplete(f.model));
        // A refused number must leave the type as it was, here Spline.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown chart type")));
        f.model.setChartType(10);
        QCOMPARE(f.model.chartType(), int(CChartModel::Spline));
    }

    void headers()
    {
        Fixture f(CChartModel::VerticalBar);
        fill(&f.model, 3, 2);
        f.model.setLabels({QStringLiteral("North"), QStringLiteral("South")});
        QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("South"));
        // QSignalSpy stores signal arguments as QVariants, which needs the orientation type
        // registered before the spy records one.
        qRegisterMetaType<Qt::Orientation>();
        QSignalSpy header(&f.model, &QAbstractItemModel::headerDataChanged);
        QVector<QVariant> names = f.model.vHeader();
        names[1] = QStringLiteral("Second");
        // Only section 1 is announced, so the signal's first and last section are both 1.
        f.model.setVHeader(names, 1);
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(header.at(0).at(1).toInt(), 1);
        QCOMPARE(header.at(0).at(2).toInt(), 1);
        QCOMPARE(f.model.headerData(1, Qt::Vertical).toString(), QStringLiteral("Second"));

        QSignalSpy type(&f.model, &CChartModel::chartTypeChanged);
        f.model.setChartType(CChartModel::Line);
        QCOMPARE(type.count(), 1);
        // Labels move by one section when bars become lines: X takes section 0, and "North",
        // section 0 for bars, is now section 1.
        QCOMPARE(f.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
        QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("North"));
        // Setting the same type again must not signal a second time.
        f.model.setChartType(CChartModel::Line);
        QCOMPARE(type.count(), 1);
    }

    void axes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<QVector<double>>>("values");
        QTest::addColumn<QVector<double>>("expected"); // lines: min/max x, min/max y; bars: min, max
        using Rows = QVector<QVector<double>>;
        // X runs from 1 to 3 in the first column; the other two columns together run from -2 to 6.
        QTest::newRow("lines") << int(CChartModel::Line) << Rows{{1, 4, -2}, {3, 6, 0}, {2, 1, 5}}
                               << QVector<double>{1, 3, -2, 6};
        // All X are 2 and all Y are 3, which would give axes of no length. The limits go one unit
        // to either side: 1 to 3 and 2 to 4.
        QTest::newRow("lines flat") << int(CChartModel::Scatter) << Rows{{2, 3}, {2, 3}}
                                    << QVector<double>{1, 3, 2, 4};
        QTest::newRow("bars") << int(CChartModel::HorizontalBar) << Rows{{1, 4}, {-3, 2}}
                              << QVector<double>{-3, 4};
        // Stacks add up a column, with positive and negative values kept apart. Column 0 gives 1 +
        // 5 = 6 and -3, column 1 gives 4 + 2 = 6 and -1, so the axis runs from -3 to 6.
        QTest::newRow("stacked") << int(CChartModel::VerticalStackedBar) << Rows{{1, 4}, {-3, 2}, {5, -1}}
                                 << QVector<double>{-3, 6};
        // A percent axis is fixed at 0 to 100; the value 400 must not stretch it.
        QTest::newRow("percent") << int(CChartModel::PercentBar) << Rows{{1, 400}} << QVector<double>{0, 100};
        // Without any value the axis still needs a length, so it falls back to 0 to 1.
        QTest::newRow("no values") << int(CChartModel::VerticalBar) << Rows{} << QVector<double>{0, 1};
    }

    void axes()
    {
        QFETCH(int, type);
        QFETCH(QVector<QVector<double>>, values);
        QFETCH(QVector<double>, expected);
        Fixture f(type);
        // Without rows there is no first row to take the width from, so 2 columns are used.
        fill(&f.model, values.size(), values.isEmpty() ? 2 : values.at(0).size());
        for (int r = 0; r < values.size(); ++r) {
            for (int c = 0; c < values.at(r).size(); ++c)
                f.model.setData(r, c, values.at(r).at(c));
        }
        if (CChartModel::isLineType(type)) {
            // Called after the last setData(), so that the limits read below belong to these
            // cells.
            f.model.calculateLineAxis();
            QCOMPARE(f.model.lineMinX(), expected.at(0));
            QCOMPARE(f.model.lineMaxX(), expected.at(1));
            QCOMPARE(f.model.lineMinY(), expected.at(2));
            QCOMPARE(f.model.lineMaxY(), expected.at(3));
        } else {
            f.model.calculateBarMaxAxis();
            QCOMPARE(f.model.barMinAxis(), expected.at(0));
            QCOMPARE(f.model.barMaxAxis(), expected.at(1));
        }
    }

    void xmlRoundTrip_data()
    {
        // One type for each of the three ways in which listsComplete() measures the lists.
        QTest::addColumn<int>("type");
        QTest::newRow("line") << int(CChartModel::Line);
        QTest::newRow("pie") << int(CChartModel::Pie);
        QTest::newRow("stacked bar") << int(CChartModel::StackedBar);
    }

    void xmlRoundTrip()
    {
        QFETCH(int, type);
        Fixture f(type);
        f.model.loadDefaultData();
        f.model.insertRow(f.model.rowCount(QModelIndex()), QModelIndex()); // empty cells
        // Quotes, angle brackets and an ampersand have to be escaped in XML, and a raw line break
        // inside an attribute would be read back as a space.
        f.model.setData(0, 0, QStringLiteral("text \"with\" <markup> & a\nline"));
        // One third has no finite decimal form, so writing too few digits would show up as a
        // different value.
        f.model.setData(1, 1, 1.0 / 3.0);
        QStringList labels = f.model.labels();
        // One label more than the columns need, with a character outside ASCII: reading must
        // neither trim the list nor garble the text.
        labels.append(QStringLiteral("extra \u00e9"));
        f.model.setLabels(labels);

        // The target starts with a type, cells and lists of its own, so anything left over from
        // them shows up in the comparisons.
        Fixture loaded(CChartModel::Pie);
        loaded.model.loadDefaultData();
        QString next;
        QVERIFY(fromXml(&loaded.model, toXml(f.model), &next));
        QCOMPARE(next, QStringLiteral("after"));
        QCOMPARE(loaded.model.chartType(), type);
        QCOMPARE(cells(loaded.model), cells(f.model));
        // The row inserted above has no values and must come back that way, not as zeros or empty
        // strings.
        QVERIFY(!loaded.model.data(loaded.model.rowCount(QModelIndex()) - 1, 0).isValid());
        QCOMPARE(loaded.model.labels(), f.model.labels());
        QCOMPARE(loaded.model.colors(), f.model.colors());
        QCOMPARE(loaded.model.vHeader(), f.model.vHeader());
    }

    // Without rows there are no cells from which a reader could work out the width, so the XML has
    // to carry the column count itself.
    void xmlEmptyModelKeepsColumns()
    {
        Fixture f(CChartModel::VerticalBar);
        f.model.insertColumns(0, 3);
        Fixture loaded;
        QVERIFY(fromXml(&loaded.model, toXml(f.model)));
        QCOMPARE(loaded.model.rowCount(QModelIndex()), 0);
        QCOMPARE(loaded.model.columnCount(QModelIndex()), 3);
    }

    // Each row gives a document, whether readXml() accepts it, the type and size the model must
    // have afterwards, and a pattern for the expected warning, empty where none is demanded.
    void xmlBadInput_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("warning");
        // The fixture holds a 2 x 2 line chart.
        QTest::newRow("bad type") << "<r><chartModel type='pie'><row><cell type='number' value='1'/></row>"
                                     "</chartModel></r>"
                                  << true << 0 << 1 << 1 << "bad chart type";
        // A number that is no chart type is treated like the word in the row before: the type
        // becomes 0 and reading goes on.
        QTest::newRow("type out of range") << "<r><chartModel type='42'/></r>" << true << 0 << 0 << 0
                                           << "bad chart type";
        // The decimal comma makes the number unreadable, but the cell still counts, so the size is
        // 1 x 1.
        QTest::newRow("bad number")
            << "<r><chartModel type='5'><row><cell type='number' value='1,5'/></row></chartModel></r>" << true
            << 5 << 1 << 1 << "bad number";
        QTest::newRow("unknown value type")
            << "<r><chartModel type='5'><row><cell type='date' value='x'/></row></chartModel></r>" << true << 5
            << 1 << 1 << "unknown value type";
        // The rows have 1, 3 and 0 cells. The widest sets the column count, and the shorter ones
        // are filled up to 3.
        QTest::newRow("uneven rows") << "<r><chartModel type='4'><row><cell type='number' value='1'/></row>"
                                        "<row><cell/><cell/><cell/></row><row/></chartModel></r>"
                                     << true << 4 << 3 << 3 << "";
        // The row inside the unknown legend must be skipped along with it, and the unknown x must
        // not take up a column, so 1 x 1 remains.
        QTest::newRow("unknown elements")
            << "<r><chartModel type='4'><legend><row/></legend><row><x/><cell type='number' value='2'/></row>"
               "</chartModel></r>"
            << true << 4 << 1 << 1 << "unknown element";
        // The column count is capped at 1024, so a short document cannot demand a huge table.
        QTest::newRow("huge column count") << "<r><chartModel type='4' columns='2000000000'/></r>" << true << 4
                                           << 0 << 1024 << "";
        QTest::newRow("bad column count") << "<r><chartModel type='4' columns='-3'/></r>" << true << 4 << 0 << 0
                                          << "bad column count";
        // The document ends inside a row. Refused input must leave the fixture's chart type and 2
        // x 2 size in place, although type 4 had already been read.
        QTest::newRow("broken document") << "<r><chartModel type='4'><row>" << false << 2 << 2 << 2
                                         << "broken model file";
    }

    void xmlBadInput()
    {
        QFETCH(QString, xml);
        QFETCH(bool, accepted);
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, warning);
        Fixture f(CChartModel::Line);
        fill(&f.model, 2, 2);
        // An empty pattern would still register an expected message, and the test would fail when
        // none came.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // One unknown element beside the rows and one inside a row.
        if (QTest::currentDataTag() == QLatin1String("unknown elements"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(fromXml(&f.model, xml), accepted);
        QCOMPARE(f.model.chartType(), type);
        QCOMPARE(f.model.rowCount(QModelIndex()), rows);
        QCOMPARE(f.model.columnCount(QModelIndex()), columns);
        // These documents carry no labels or colours, so the model has to fill the lists itself.
        QVERIFY(listsComplete(f.model));
        // An unreadable number gives 0.0, not a cell without a value.
        if (QTest::currentDataTag() == QLatin1String("bad number"))
            QCOMPARE(f.model.data(0, 0), QVariant(0.0));
        if (QTest::currentDataTag() == QLatin1String("unknown elements"))
            QCOMPARE(f.model.data(0, 0), QVariant(2.0));
    }

    void copyAndClear()
    {
        Fixture f(CChartModel::Pie);
        f.model.loadDefaultData();
        // Starts as a line chart, so copying a pie changes its type exactly once.
        Fixture copy;
        QSignalSpy type(&copy.model, &CChartModel::chartTypeChanged);
        copy.model.copyFrom(&f.model);
        QCOMPARE(type.count(), 1);
        QCOMPARE(copy.model.chartType(), int(CChartModel::Pie));
        QCOMPARE(cells(copy.model), cells(f.model));
        QCOMPARE(copy.model.colors(), f.model.colors());
        // Copying from null or from itself must leave the contents alone. A self-copy that cleared
        // the target first would lose its own source.
        copy.model.copyFrom(nullptr);
        copy.model.copyFrom(&copy.model);
        QCOMPARE(cells(copy.model), cells(f.model));
        copy.model.clear();
        QCOMPARE(copy.model.rowCount(QModelIndex()), 0);
        QCOMPARE(copy.model.columnCount(QModelIndex()), 0);
        // The source still has its 4 sample slices, so clearing the copy did not reach it.
        QCOMPARE(f.model.rowCount(QModelIndex()), 4);
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in a .cpp file.
QUILLON_TEST_GUILESS_MAIN(TestChartModel)
#include "tst_chartmodel.moc"

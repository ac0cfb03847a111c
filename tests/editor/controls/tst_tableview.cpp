/*
 * Checks how the table view turns a selection into removeRows() calls: one for each run of
 * adjacent rows, from the bottom up, between a begin and an end if the model announces deletion
 * series. The models write each call into one list of strings, so the order can be compared, and
 * remove nothing. The key tests then check when the Delete key starts such a deletion.
 */
#include "testmain.h"

#include "controls/ctableview.h"
#include "controls/itemmodelextensions.h"

#include <QAbstractTableModel>

// A table that records what the view asks of it and removes nothing.
class RecordingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // In the initializer the outer name is the member and the inner one the parameter.
    explicit RecordingModel(int rows) : rows(rows) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        // Row 7 with a count of 1 becomes "remove 7 1"; a valid parent would add " child", so a
        // call with a wrong parent makes the comparison fail.
        calls << QStringLiteral("remove %1 %2%3").arg(row).arg(count).arg(parent.isValid() ? " child" : "");
        return true;
    }

    QStringList calls;

private:
    int rows;
};

// The same with the methods of a deletion series.
class SeriesModel : public RecordingModel
{
    Q_OBJECT

public:
    using RecordingModel::RecordingModel;

public slots:
    // Both methods are called by name through the meta-object, so they have to stay slots or be
    // marked invokable. Otherwise the call fails with the warning seen in seriesWithoutMethods().
    bool beginDeletionSeries()
    {
        calls << QStringLiteral("begin");
        return true;
    }
    void endDeletionSeries() { calls << QStringLiteral("end"); }
};

class TestTableView : public QObject
{
    Q_OBJECT

    static void selectRows(CTableView *view, const QList<int> &rows)
    {
        // One cell is enough, since the Rows flag extends the selection to the whole row.
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

private slots:
    void deleteSelectedRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("series");
        QTest::addColumn<QStringList>("calls");
        // The rows are selected as 7, 2, 3 but removed by position: 7 first, then 2 and 3 as one
        // run. Going from the top would shift the rows still to be removed.
        QTest::newRow("2, 3, 7") << 10 << QList<int>{7, 2, 3} << true
                                 << QStringList{"begin", "remove 7 1", "remove 2 2", "end"};
        QTest::newRow("0, 1, 2, 5") << 10 << QList<int>{0, 1, 2, 5} << true
                                    << QStringList{"begin", "remove 5 1", "remove 0 3", "end"};
        QTest::newRow("no series") << 10 << QList<int>{2, 3, 7} << false << QStringList{"remove 7 1", "remove 2 2"};
        // An empty selection must not even open a series.
        QTest::newRow("nothing selected") << 10 << QList<int>() << true << QStringList();
        // Rows 65535 and 65536 are neighbours and must stay one run; row numbers kept in 16 bits
        // would break here.
        QTest::newRow("rows past 65,535") << 70000 << QList<int>{65535, 65536, 69999} << false
                                          << QStringList{"remove 69999 1", "remove 65535 2"};
    }

    void deleteSelectedRows()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, selected);
        QFETCH(bool, series);
        QFETCH(QStringList, calls);
        SeriesModel model(rows);
        // The model has the series methods in either case; this property alone decides whether the
        // view calls them.
        if (series)
            model.setProperty(ItemModelExtensions::CapabilitiesPropertyName, QStringList{"deletion-series"});
        CTableView view;
        view.setModel(&model);
        // Has to follow setModel(), which gives the view the selection model used here.
        selectRows(&view, selected);
        view.deleteSelectedRows();
        QCOMPARE(model.calls, calls);
    }

    // Two selected cells of row 3 must lead to one removal; a second one would hit the row that
    // moved up.
    void severalCellsOfOneRow()
    {
        RecordingModel model(5);
        CTableView view;
        view.setModel(&model);
        view.selectionModel()->select(model.index(3, 0), QItemSelectionModel::Select);
        view.selectionModel()->select(model.index(3, 2), QItemSelectionModel::Select);
        view.deleteSelectedRows();
        QCOMPARE(model.calls, QStringList{"remove 3 1"});
    }

    // The model announces series but lacks the methods. Both failed calls only warn, and the row
    // is removed all the same.
    void seriesWithoutMethods()
    {
        RecordingModel model(5);
        model.setProperty(ItemModelExtensions::CapabilitiesPropertyName, QStringList{"deletion-series"});
        CTableView view;
        view.setModel(&model);
        selectRows(&view, {1});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method RecordingModel::beginDeletionSeries"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method RecordingModel::endDeletionSeries"));
        view.deleteSelectedRows();
        QCOMPARE(model.calls, QStringList{"remove 1 1"});
    }

    void deleteKey_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("wholeRows");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        // The key works only if all three conditions hold; each later row breaks one of them.
        QTest::newRow("delete") << true << true << int(Qt::Key_Delete) << QStringList{"remove 1 1"};
        QTest::newRow("not enabled") << false << true << int(Qt::Key_Delete) << QStringList();
        QTest::newRow("cell selection") << true << false << int(Qt::Key_Delete) << QStringList();
        QTest::newRow("backspace") << true << true << int(Qt::Key_Backspace) << QStringList();
    }

    void deleteKey()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, wholeRows);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        RecordingModel model(4);
        CTableView view;
        view.setModel(&model);
        view.setDeleteEnabled(enabled);
        QCOMPARE(view.property("deleteEnabled").toBool(), enabled);
        view.setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        view.selectionModel()->select(model.index(1, 0), wholeRows ? QItemSelectionModel::Select
                                                                   | QItemSelectionModel::Rows
                                                                   : QItemSelectionModel::Select);
        QTest::keyClick(&view, Qt::Key(key));
        QCOMPARE(model.calls, calls);
    }

    // Only one of the row's three cells is selected, and the key leaves the row alone. A direct
    // deleteSelectedRows() does take such a row, as severalCellsOfOneRow() shows.
    void deleteKeyWithoutFullRow()
    {
        RecordingModel model(4);
        CTableView view;
        view.setModel(&model);
        view.setDeleteEnabled(true);
        view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
        QTest::keyClick(&view, Qt::Key_Delete);
        QVERIFY(model.calls.isEmpty());
    }
};

QUILLON_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"

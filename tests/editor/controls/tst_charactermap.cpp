/*
 * Checks the icon picker: how it lays out the icon files of three folders in tables, and which
 * path it reports after clicks, OK, Cancel and closing. The icons are written once to a temporary
 * folder, and the resources path is pointed there before the first dialog is built. Tests that
 * click show the dialog first and wait for it, since the clicks are aimed at real cell positions.
 */
#include "testmain.h"

#include "capppaths.h"
#include "controls/ccharactermap.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const char svg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                   "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>";

} // namespace

// Resources under a temporary folder: "ios" empty, "android" with 15 icons,
// "user" with 16 icons and a file that is no icon.
class TestCharacterMap : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString folder(const QString &name) const { return dir.path() + "/resources/interface/" + name; }

    void addIcons(const QString &name, int count)
    {
        QVERIFY(QDir().mkpath(folder(name)));
        for (int i = 0; i < count; ++i) {
            // The number is padded to two digits so that name order equals number order; otherwise
            // icon10 would sort before icon2.
            QFile file(folder(name) + QString("/icon%1.svg").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(svg);
        }
    }

    static QTableWidget *table(CCharacterMap *map, const char *name)
    {
        return map->findChild<QTableWidget *>(name);
    }

    // A click on the cell, as the user makes it.
    static void click(QTableWidget *table, int row, int column)
    {
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the table. It also works for a cell that has no item.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(folder("ios")));
        addIcons("android", 15);
        addIcons("user", 16);
        QFile other(folder("user") + "/readme.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        // Set once the folders are filled and before a test builds a dialog, so that the dialogs
        // list these files.
        CAppPaths::setResourcesPathOverride(dir.path());
    }

    void cleanupTestCase() { CAppPaths::setResourcesPathOverride(QString()); }

    void gridsOfFifteen_data()
    {
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("items");
        QTest::newRow("no icons") << "tableWidget" << 1 << 0;
        // The row counts fit count / 15 + 1 in whole numbers: 0 icons give 1 row, 15 give 2 and 16
        // give 2. An exactly full first row is therefore followed by an empty one.
        QTest::newRow("15 icons") << "tableWidgetAndroid" << 2 << 15;
        QTest::newRow("16 icons") << "tableWidgetUser" << 2 << 16;
    }

    void gridsOfFifteen()
    {
        QFETCH(QString, tableName);
        QFETCH(int, rows);
        QFETCH(int, items);
        CCharacterMap map;
        QTableWidget *grid = table(&map, qPrintable(tableName));
        QCOMPARE(grid->columnCount(), 15);
        QCOMPARE(grid->rowCount(), rows);
        int found = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (QTableWidgetItem *item = grid->item(r, c)) {
                    ++found;
                    // The digits at offset 4 of a text such as icon15 must equal the cell's place
                    // counted row by row: row 1, column 0 is 1 * 15 + 0 = 15. This checks order
                    // and position together.
                    QCOMPARE(r * 15 + c, item->text().mid(4, 2).toInt());
                    QVERIFY(!item->icon().isNull());
                }
            }
        }
        QCOMPARE(found, items);
        QCOMPARE(grid->iconSize(), QSize(48, 48));
    }

    void opensOnTheUserTab()
    {
        CCharacterMap map;
        QCOMPARE(map.windowTitle(), QString("Icons"));
        QTabWidget *tabs = map.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(tabs->tabText(0), QString("Ios"));
        QCOMPARE(tabs->tabText(1), QString("Android"));
        QCOMPARE(tabs->tabText(2), QString("User"));
    }

    void picksAcrossTabs()
    {
        CCharacterMap map;
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QTabWidget *tabs = map.findChild<QTabWidget *>("tabWidget");
        QVERIFY(map.selectedPath().isEmpty());

        tabs->setCurrentIndex(1);
        click(table(&map, "tableWidgetAndroid"), 0, 3);
        QCOMPARE(map.selectedPath(), folder("android") + "/icon03.svg");

        tabs->setCurrentIndex(2);
        // Row 1, column 0 is place 15, the last of the 16 icons. Column 5 of that row is place 20,
        // so the later click there finds no item and the earlier pick stays.
        click(table(&map, "tableWidgetUser"), 1, 0);
        QCOMPARE(map.selectedPath(), folder("user") + "/icon15.svg");

        // An empty cell has nothing to pick.
        click(table(&map, "tableWidgetUser"), 1, 5);
        QCOMPARE(map.selectedPath(), folder("user") + "/icon15.svg");
    }

    void okKeepsAndCancelEmpties_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("kept");
        QTest::newRow("ok") << int(QDialogButtonBox::Ok) << true;
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false;
    }

    void okKeepsAndCancelEmpties()
    {
        QFETCH(int, which);
        QFETCH(bool, kept);
        CCharacterMap map;
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        click(table(&map, "tableWidgetUser"), 0, 1);
        const QString picked = folder("user") + "/icon01.svg";
        QCOMPARE(map.selectedPath(), picked);
        // The spies are connected after the pick and before the button, so they count what the
        // button causes: one closed and one finished signal, for OK and Cancel alike.
        QSignalSpy closed(&map, &CCharacterMap::closed);
        QSignalSpy finished(&map, &QDialog::finished);
        map.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::StandardButton(which))->click();
        QCOMPARE(map.selectedPath(), kept ? picked : QString());
        QVERIFY(!map.isVisible());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), kept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void closingKeepsThePick()
    {
        CCharacterMap map;
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        click(table(&map, "tableWidgetUser"), 0, 2);
        QSignalSpy closed(&map, &CCharacterMap::closed);
        // Closing the window is not the same as Cancel: the signal comes once in both cases, but
        // here the picked path stays.
        QVERIFY(map.close());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(map.selectedPath(), folder("user") + "/icon02.svg");
    }
};

QUILLON_TEST_MAIN(TestCharacterMap)
#include "tst_charactermap.moc"

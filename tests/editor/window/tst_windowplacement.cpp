/*
 * Saves and restores the places of a main window and its tool windows through QSettings, then
 * checks how a place is picked for a tool window. The settings are the only link between two
 * placement objects: one saves, and another, built on a different window, restores. The picking is
 * a static function of an area, a size, the taken rectangles and a preferred point, so plain
 * numbers test it without showing a window.
 */
#include "testmain.h"

#include "window/cwindowplacement.h"

#include <QMainWindow>
#include <QSettings>

// Where the main window and its tool windows stand from one run to the next.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so that what one test saved cannot make another's restore()
    // succeed.
    void init()
    {
        QSettings().clear();
    }

    void nothingStoredLeavesTheWindowAlone()
    {
        QMainWindow window;
        window.setGeometry(50, 60, 700, 500);
        CWindowPlacement placement(&window);
        QVERIFY(!placement.restore());
        QCOMPARE(window.size(), QSize(700, 500));
        QWidget tool;
        QVERIFY(!placement.restoreToolWindow(3, &tool));
    }

    void theWindowComesBack()
    {
        QMainWindow window;
        window.setGeometry(50, 60, 700, 500);
        CWindowPlacement placement(&window);
        // The argument is what Window/Splitted holds below.
        placement.save(true);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Window/Size")).toSize(), QSize(700, 500));
        QCOMPARE(settings.value(QStringLiteral("Window/Position")).toPoint(), window.pos());
        QVERIFY(settings.value(QStringLiteral("Window/Splitted")).toBool());
        QVERIFY(!settings.value(QStringLiteral("Window/State")).toByteArray().isEmpty());

        QMainWindow next;
        // Differs from the saved size, so that the check after restore() cannot pass by chance.
        next.resize(300, 200);
        CWindowPlacement again(&next);
        QVERIFY(again.restore());
        QCOMPARE(next.size(), QSize(700, 500));
        QCOMPARE(next.pos(), window.pos());

        // Clears what the other object saved, since both work on the same settings.
        again.reset();
        QVERIFY(!QSettings().contains(QStringLiteral("Window/Size")));
        QVERIFY(!again.restore());
    }

    void toolWindowsKeepTheirPlacesByKind()
    {
        QMainWindow window;
        CWindowPlacement placement(&window);
        QWidget geometry;
        geometry.setWindowFlags(Qt::Tool);
        geometry.setGeometry(300, 200, 250, 400);
        QWidget font;
        font.setWindowFlags(Qt::Tool);
        font.setGeometry(700, 100, 250, 300);
        placement.saveToolWindow(1, &geometry);
        placement.saveToolWindow(8, &font);

        QWidget reopened;
        reopened.setWindowFlags(Qt::Tool);
        QVERIFY(placement.restoreToolWindow(1, &reopened));
        QCOMPARE(reopened.geometry(), geometry.geometry());
        // The same widget is used again, so the second kind has to replace the geometry restored
        // for the first.
        QVERIFY(placement.restoreToolWindow(8, &reopened));
        QCOMPARE(reopened.geometry(), font.geometry());
        QVERIFY(!placement.restoreToolWindow(2, &reopened));
    }

    // A screen of 1000 x 800 whose top 150 pixels are the main window's
    // menus and toolbars; tool windows of 300 x 400.
    void toolWindowsStandClearOfTheMenusAndOfEachOther_data()
    {
        QTest::addColumn<QVector<QRect>>("taken");
        QTest::addColumn<QPoint>("preferred");
        QTest::addColumn<QPoint>("place");
        const QRect rightTop(700, 150, 300, 400);
        QTest::newRow("a free place is kept") << QVector<QRect>{} << QPoint(100, 300) << QPoint(100, 300);
        QTest::newRow("over the menus: moved below them") << QVector<QRect>{} << QPoint(100, 10) << QPoint(100, 150);
        // The preferred place would overlap the window at the left, so the tool window goes to the
        // top of the right edge: 1000 - 300 = 700.
        QTest::newRow("over another window: the right edge")
            << QVector<QRect>{QRect(0, 150, 300, 400)} << QPoint(100, 200) << QPoint(700, 150);
        // A gap of 4 pixels is kept to the neighbour: 700 - 300 - 4 = 396.
        QTest::newRow("the right edge taken: beside that window")
            << QVector<QRect>{rightTop} << QPoint(750, 200) << QPoint(396, 150);
        // No column is free at the top, so the search goes down, again from the right edge: 150 +
        // 200 + 4 = 354.
        QTest::newRow("a whole column taken: below a window")
            << QVector<QRect>{QRect(0, 150, 1000, 200)} << QPoint(0, 150) << QPoint(700, 354);
        // With the area full, the overlap is accepted: x stays 40 and only y is moved, from 0 to
        // 150.
        QTest::newRow("no room anywhere: below the menus all the same")
            << QVector<QRect>{QRect(0, 150, 1000, 650)} << QPoint(40, 0) << QPoint(40, 150);
    }

    void toolWindowsStandClearOfTheMenusAndOfEachOther()
    {
        QFETCH(QVector<QRect>, taken);
        QFETCH(QPoint, preferred);
        QFETCH(QPoint, place);
        const QRect area(0, 150, 1000, 650);
        QCOMPARE(CWindowPlacement::toolWindowPlace(area, QSize(300, 400), taken, preferred), place);
    }
};

QUILLON_TEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"

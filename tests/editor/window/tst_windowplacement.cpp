#include "testmain.h"

#include "window/cwindowplacement.h"

#include <QMainWindow>
#include <QSettings>

// Where the main window and its tool windows stand from one run to the next.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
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
        placement.save(true);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Window/Size")).toSize(), QSize(700, 500));
        QCOMPARE(settings.value(QStringLiteral("Window/Position")).toPoint(), window.pos());
        QVERIFY(settings.value(QStringLiteral("Window/Splitted")).toBool());
        QVERIFY(!settings.value(QStringLiteral("Window/State")).toByteArray().isEmpty());

        QMainWindow next;
        next.resize(300, 200);
        CWindowPlacement again(&next);
        QVERIFY(again.restore());
        QCOMPARE(next.size(), QSize(700, 500));
        QCOMPARE(next.pos(), window.pos());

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
        QVERIFY(placement.restoreToolWindow(8, &reopened));
        QCOMPARE(reopened.geometry(), font.geometry());
        QVERIFY(!placement.restoreToolWindow(2, &reopened));
    }
};

QUILLON_TEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"

/*
 * Drives two dialogs through their named child widgets. For the chooser it checks where a button
 * sits, which block kind a click asks for and that the window is hidden by then. For the About box
 * it sets the application's name and version first, then reads the labels, and it catches the
 * opened address through the URL seam so that a link can be followed without a browser.
 */
#include "testmain.h"

#include "dialogs/cformabout.h"
#include "dialogs/cformwidgets.h"
#include "seams/curlseam.h"
#include "cweblinks.h"

#include <QCommandLinkButton>
#include <QGridLayout>
#include <QLabel>

// The widget chooser's buttons and the About box's texts.
class TestChooserAbout : public QObject
{
    Q_OBJECT

private slots:
    // The column is the button's place in the grid, and the row is expected to be 0 for all of
    // these. Kinds travel as int, which Qt Test can store and print without registering the enum.
    void chooserKinds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("kind");
        QTest::newRow("gallery") << QStringLiteral("pushButtonBlockGallery") << 0 << int(CBlock::Gallery);
        QTest::newRow("text") << QStringLiteral("pushButtonBlockText") << 2 << int(CBlock::Text);
        QTest::newRow("online video") << QStringLiteral("pushButtonBlockYoutube") << 9 << int(CBlock::OnlineVideo);
        QTest::newRow("database") << QStringLiteral("pushButtonBlockTable") << 13 << int(CBlock::Table);
        QTest::newRow("calendar") << QStringLiteral("pushButtonBlockCalendar") << 14 << int(CBlock::Calendar);
        QTest::newRow("controls") << QStringLiteral("pushButtonBlockControls") << 15 << int(CBlock::Controls);
    }

    void chooserKinds()
    {
        QFETCH(QString, button);
        QFETCH(int, column);
        QFETCH(int, kind);
        CFormWidgets chooser;
        chooser.show();
        auto *target = chooser.findChild<QCommandLinkButton *>(button);
        QVERIFY(target);
        auto *grid = chooser.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        // The -1 values stay if the button is not in the grid, so the comparison below then fails.
        int row = -1, col = -1, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(target), &row, &col, &rows, &cols);
        // QPoint takes x first, hence column before row.
        QCOMPARE(QPoint(col, row), QPoint(column, 0));
        QVERIFY(!target->toolTip().isEmpty());
        // Closed before the widget is asked for.
        QList<QPair<int, bool>> asked;
        // The visibility is read inside the handler, while the signal is being emitted. Reading it
        // after click() could not tell whether the chooser was hidden before or after asking.
        connect(&chooser, &CFormWidgets::wantCreateBlock, this,
                [&](CBlock::DelegateType type) { asked.append({int(type), chooser.isVisible()}); });
        target->click();
        // One entry means one request for the click, and false means that the chooser was already
        // hidden.
        QCOMPARE(asked, (QList<QPair<int, bool>>{{kind, false}}));
    }

    void sixteenButtons()
    {
        CFormWidgets chooser;
        QCOMPARE(chooser.findChildren<QCommandLinkButton *>().size(), 16);
        // The object name is the failure message, since a bare check would not tell which button
        // lacks its icon.
        for (QCommandLinkButton *button : chooser.findChildren<QCommandLinkButton *>())
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
    }

    void aboutTexts()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Quillon Vurozire"));
        QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
        // With no version set, the label keeps its prefix and the trailing blank.
        QCoreApplication::setApplicationVersion(QString());
        {
            CFormAbout about;
            QCOMPARE(about.findChild<QLabel *>(QStringLiteral("labelAppVer"))->text(), QStringLiteral("Version "));
        }
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        // A second box is built after the version changes, because the text is expected from the
        // values in force when the box is created.
        CFormAbout about;
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("labelAppName"))->text(),
                 QStringLiteral("<h3>Quillon Vurozire</h3>"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("labelAppVer"))->text(), QStringLiteral("Version 1.2.3"));
        QVERIFY(about.findChild<QLabel *>(QStringLiteral("labelCopyRight"))->text().contains(QLatin1String("Quillon")));
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).isNull());

        // Any link opens the makers' home page.
        QList<QUrl> opened;
        CUrlSeam::setHandler([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        auto *link = about.findChild<QLabel *>(QStringLiteral("label_2"));
        QVERIFY(link->text().contains(CWebLinks::host()));
        // The signal is emitted by hand with a foreign address, to show that the address in the
        // link is not the one opened.
        emit link->linkActivated(QStringLiteral("https://elsewhere.example/"));
        // The handler refers to the local list, so it is removed before the list goes away, and
        // ahead of the comparison because a failing QCOMPARE leaves the slot at once.
        CUrlSeam::setHandler({});
        QCOMPARE(opened, QList<QUrl>{CWebLinks::homePage()});
    }
};

QUILLON_TEST_MAIN(TestChooserAbout)
#include "tst_chooserabout.moc"

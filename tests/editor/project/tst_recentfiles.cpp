#include "testmain.h"

#include "project/crecentfiles.h"

#include <QMenu>
#include <QSettings>

// The five recent projects in the File menu, in front of the entry given.
class TestRecentFiles : public QObject
{
    Q_OBJECT

    QMenu *menu = nullptr;
    QAction *run = nullptr;
    CRecentFiles *recent = nullptr;

    QStringList shown() const
    {
        QStringList texts;
        for (QAction *entry : recent->entries()) {
            if (entry->isVisible())
                texts << entry->text() + QLatin1Char('=') + entry->data().toString();
        }
        return texts;
    }

    void make()
    {
        delete recent;
        delete menu;
        menu = new QMenu;
        menu->addAction(QStringLiteral("Export"));
        menu->addSeparator();
        run = menu->addAction(QStringLiteral("Run"));
        recent = new CRecentFiles(menu, run);
    }

private slots:
    void init()
    {
        QSettings().clear();
        make();
    }

    void cleanup()
    {
        delete recent;
        recent = nullptr;
        delete menu;
        menu = nullptr;
    }

    void emptyAndFirst()
    {
        QCOMPARE(shown(), QStringList());
        QVERIFY(!recent->separator()->isVisible());
        // The entries stand in front of Run.
        QCOMPARE(menu->actions().indexOf(recent->separator()) + 1, menu->actions().indexOf(run));

        recent->addRecentFile(QStringLiteral("/shows/Spring & fair.qlp"));
        QCOMPARE(shown(), QStringList{QStringLiteral("&1 Spring && fair.qlp=/shows/Spring & fair.qlp")});
        QVERIFY(recent->separator()->isVisible());

        QSignalSpy open(recent, &CRecentFiles::openRequested);
        recent->entries().first()->trigger();
        QCOMPARE(open.value(0).value(0).toString(), QStringLiteral("/shows/Spring & fair.qlp"));
    }

    void orderAndLimit()
    {
        for (const char *name : {"/a.qlp", "/b.qlp", "/c.qlp", "/d.qlp", "/e.qlp"})
            recent->addRecentFile(QLatin1String(name));
        // The third moves to the front; the others keep their order.
        recent->addRecentFile(QStringLiteral("/c.qlp"));
        QCOMPARE(CRecentFiles::files(), (QStringList{QStringLiteral("/c.qlp"), QStringLiteral("/e.qlp"),
                                                     QStringLiteral("/d.qlp"), QStringLiteral("/b.qlp"),
                                                     QStringLiteral("/a.qlp")}));
        // A sixth drops the oldest.
        recent->addRecentFile(QStringLiteral("/f.qlp"));
        QCOMPARE(CRecentFiles::files().size(), 5);
        QCOMPARE(CRecentFiles::files().first(), QStringLiteral("/f.qlp"));
        QVERIFY(!CRecentFiles::files().contains(QStringLiteral("/a.qlp")));
        QCOMPARE(shown().first(), QStringLiteral("&1 f.qlp=/f.qlp"));
        QCOMPARE(shown().last(), QStringLiteral("&5 b.qlp=/b.qlp"));
        // Letter case counts.
        recent->addRecentFile(QStringLiteral("/F.qlp"));
        QCOMPARE(CRecentFiles::files().mid(0, 2), (QStringList{QStringLiteral("/F.qlp"), QStringLiteral("/f.qlp")}));
        // Same names in other folders open their own paths.
        recent->addRecentFile(QStringLiteral("/x/show.qlp"));
        recent->addRecentFile(QStringLiteral("/y/show.qlp"));
        QCOMPARE(shown().mid(0, 2), (QStringList{QStringLiteral("&1 show.qlp=/y/show.qlp"),
                                                 QStringLiteral("&2 show.qlp=/x/show.qlp")}));
    }

    void storedListsAsTheyMayBe_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("one file") << QVariant(QStringLiteral("/a.qlp")) << QStringList{QStringLiteral("/a.qlp")};
        QTest::newRow("a number") << QVariant(42) << QStringList();
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02")) << QStringList();
        QTest::newRow("mixed list") << QVariant(QVariantList{QStringLiteral("/a.qlp"), 3}) << QStringList();
        QTest::newRow("empty and doubled")
            << QVariant(QStringList{QString(), QStringLiteral("/a.qlp"), QStringLiteral("/a.qlp")})
            << QStringList{QStringLiteral("/a.qlp")};
        QTest::newRow("too many") << QVariant(QStringList{QStringLiteral("/1"), QStringLiteral("/2"), QStringLiteral("/3"),
                                                          QStringLiteral("/4"), QStringLiteral("/5"), QStringLiteral("/6")})
                                  << QStringList{QStringLiteral("/1"), QStringLiteral("/2"), QStringLiteral("/3"),
                                                 QStringLiteral("/4"), QStringLiteral("/5")};
    }

    void storedListsAsTheyMayBe()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, files);
        QSettings().setValue(QStringLiteral("recentFileList"), stored);
        QCOMPARE(CRecentFiles::files(), files);
        make();
        QCOMPARE(shown().size(), files.size());
        QCOMPARE(recent->separator()->isVisible(), !files.isEmpty());
    }
};

QUILLON_TEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"

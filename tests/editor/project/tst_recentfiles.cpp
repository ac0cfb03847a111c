/*
 * Drives a recent-files list attached to a throwaway menu and checks its stored paths, its visible
 * menu entries and the signal sent when an entry is triggered. The list lives in QSettings, so the
 * static files() and a newly built object read the same state. Each test therefore begins with
 * cleared settings and then a fresh menu, in that order. Questions to the user are answered by a
 * handler set in CModalSeam, which is taken away again after the test.
 */
#include "testmain.h"

#include "project/crecentfiles.h"
#include "seams/cmodalseam.h"

#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

// The five recent projects in the File menu, in front of the entry given.
class TestRecentFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QMenu *menu = nullptr;
    QAction *run = nullptr;
    CRecentFiles *recent = nullptr;

    // A project file that is there.
    QString existing(const QString &name) const
    {
        // Opening for writing creates the file, empty, and the local QFile closes it on return. An
        // empty result means that it could not be created.
        const QString path = dir.filePath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) ? path : QString();
    }

    // Joins label and path of each visible entry, such as "&1 f.qlp=/f.qlp", so that one
    // comparison covers text, target and order. Hidden entries are passed over.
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
        // The list goes before the menu it was built on. Both pointers may be null here, which
        // delete accepts; run needs no delete, as the menu owns the actions it creates.
        delete recent;
        delete menu;
        menu = new QMenu;
        menu->addAction(QStringLiteral("Export"));
        menu->addSeparator();
        run = menu->addAction(QStringLiteral("Run"));
        recent = new CRecentFiles(menu, run, nullptr);
    }

private slots:
    void init()
    {
        // Has to come before make(), since a new list shows what the settings already hold.
        QSettings().clear();
        make();
    }

    void cleanup()
    {
        // The handler of missingEntry() refers to local variables of that test, so it must not
        // outlive it.
        CModalSeam::setHandler({});
        delete recent;
        // Nulled because the next make() deletes these pointers again.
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

        const QString fair = existing(QStringLiteral("Spring & fair.qlp"));
        recent->addRecentFile(fair);
        // A single & in a menu text marks the shortcut key, so the one in the file name is doubled
        // in the label, while the path in the data keeps it as it is.
        QCOMPARE(shown(), QStringList{QStringLiteral("&1 Spring && fair.qlp=") + fair});
        QVERIFY(recent->separator()->isVisible());

        QSignalSpy open(recent, &CRecentFiles::openRequested);
        recent->entries().first()->trigger();
        QCOMPARE(open.value(0).value(0).toString(), fair);
    }

    // An entry whose file is gone opens nothing: it is said to be missing,
    // and Remove takes it off the list, the others keeping their order.
    void missingEntry_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        const QString a = QStringLiteral("a.qlp"), gone = QStringLiteral("gone.qlp"), c = QStringLiteral("c.qlp");
        // The newest comes first: adding a, gone, c gives c, gone, a, and removing gone leaves c,
        // a.
        QTest::newRow("remove") << int(QMessageBox::Yes) << QStringList{c, a};
        QTest::newRow("keep") << int(QMessageBox::No) << QStringList{c, gone, a};
    }

    void missingEntry()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        recent->addRecentFile(existing(QStringLiteral("a.qlp")));
        recent->addRecentFile(dir.filePath(QStringLiteral("gone.qlp")));
        recent->addRecentFile(existing(QStringLiteral("c.qlp")));
        QStringList boxes;
        // Called while trigger() below is still running. The label of the Yes button is joined
        // last, which is why the check further down can look for "Remove" at the end.
        CModalSeam::setHandler([&](const CModalSeam::Box &box, QWidget *, bool *) {
            boxes << box.text + QLatin1Char('|') + box.informativeText + QLatin1Char('|')
                         + box.buttonTexts.value(QMessageBox::Yes);
            return QMessageBox::StandardButton(answer);
        });
        QSignalSpy open(recent, &CRecentFiles::openRequested);
        // Index 1 is gone.qlp, the second newest of the three.
        recent->entries().at(1)->trigger();
        QCOMPARE(open.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QLatin1String("missing")) && boxes.first().contains(QLatin1String("gone.qlp"))
                     && boxes.first().endsWith(QLatin1String("Remove")),
                 qPrintable(boxes.first()));
        QStringList expected;
        for (const QString &name : left)
            expected << dir.filePath(name);
        QCOMPARE(CRecentFiles::files(), expected);
        QCOMPARE(shown().size(), left.size());
        // The second entry is a.qlp after Remove and still gone.qlp otherwise.
        QCOMPARE(recent->entries().at(1)->data().toString(), expected.at(1));
    }

    void orderAndLimit()
    {
        // None of these paths has to exist: adding does not drop missing files. The loop leaves e,
        // d, c, b, a.
        for (const char *name : {"/a.qlp", "/b.qlp", "/c.qlp", "/d.qlp", "/e.qlp"})
            recent->addRecentFile(QLatin1String(name));
        // The third moves to the front; the others keep their order.
        recent->addRecentFile(QStringLiteral("/c.qlp"));
        QCOMPARE(CRecentFiles::files(), (QStringList{QStringLiteral("/c.qlp"), QStringLiteral("/e.qlp"),
                                                     QStringLiteral("/d.qlp"), QStringLiteral("/b.qlp"),
                                                     QStringLiteral("/a.qlp")}));
        // A sixth drops the oldest.
        recent->addRecentFile(QStringLiteral("/f.qlp"));
        // From c, e, d, b, a the new path makes f, c, e, d, b, so b is now the fifth entry.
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
        // One element that is not a string voids the whole list; /a.qlp is not rescued from it.
        QTest::newRow("mixed list") << QVariant(QVariantList{QStringLiteral("/a.qlp"), 3}) << QStringList();
        QTest::newRow("empty and doubled")
            << QVariant(QStringList{QString(), QStringLiteral("/a.qlp"), QStringLiteral("/a.qlp")})
            << QStringList{QStringLiteral("/a.qlp")};
        // The cut falls at the end, where the oldest stand, so /6 goes.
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
        // The list built in init() saw empty settings; only a new one builds its entries from the
        // value just stored.
        make();
        QCOMPARE(shown().size(), files.size());
        QCOMPARE(recent->separator()->isVisible(), !files.isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QUILLON_TEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"

#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

#include "actions/cscriptsfiltermodel.h"


// The filter between the actions table and its view: which rows the
// current base shows, their order, and the source-grouped display.
class TestScriptsFilter : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;
    CScriptsFilterModel *filter = nullptr;

    CScriptsModel *makeModels()
    {
        CScriptsModel *m = f->makeModel();
        filter = new CScriptsFilterModel;
        filter->setSourceModel(m);
        filter->sort(0);
        return m;
    }

    // The delays of the shown rows, in view order.
    QString shown() const
    {
        QStringList delays;
        for (int r = 0; r < filter->rowCount(); ++r)
            delays.append(QString::number(filter->index(r, CScriptsModel::DelayColumn).data(Qt::EditRole).toUInt()));
        return delays.join(QLatin1Char(' '));
    }

private slots:
    void init() { f = new ScriptsFixture; }
    void cleanup()
    {
        delete filter;
        filter = nullptr;
        delete f;
        f = nullptr;
    }

    void capabilitiesTravelWithTheSource()
    {
        CScriptsModel *m = makeModels();
        QCOMPARE(filter->property("capabilities"), m->property("capabilities"));
        filter->setSourceModel(nullptr);
        QVERIFY(!filter->property("capabilities").isValid());
    }

    void currentBaseFilter()
    {
        using F = ScriptsFixture;
        f->mag->scriptAdaptor()->addEntry(F::entry(f->mag, nullptr, f->mag, nullptr, 6)); // the project's own
        F::add(F::entry(f->p, nullptr, f->p, nullptr, 1));   // the page's own
        F::add(F::entry(f->p, nullptr, f->gt, nullptr, 2));  // into the group
        F::add(F::entry(f->t, nullptr, f->v, nullptr, 3));   // between two blocks outside it
        F::add(F::entry(f->gt, nullptr, f->t, nullptr, 4));  // out of the group
        F::add(F::entry(f->mag, nullptr, f->g, nullptr, 5)); // project-sourced, aimed at the group
        CScriptsModel *m = makeModels();
        QCOMPARE(shown(), QString()); // no current base yet: nothing
        filter->enableFilter(false);
        QCOMPARE(shown(), QStringLiteral("6"));
        m->setBase(f->g);
        QCOMPARE(shown(), QStringLiteral("6 5 1 2 3 4"));
        filter->enableFilter(true);
        QCOMPARE(shown(), QStringLiteral("5 2 4"));
        m->setBase(f->p);
        QCOMPARE(shown(), QStringLiteral("5 1 2 3 4"));
        m->setBase(f->v);
        QCOMPARE(shown(), QStringLiteral("3"));
        m->setBase(f->mag);
        QCOMPARE(shown(), QStringLiteral("6"));
    }

    // Within one source the rows go by the text of their event; sources
    // keep the table's order.
    void orderByEvent()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->t, "eventShowed", f->t, nullptr, 1));       // "Show"
        F::add(F::entry(f->t, "eventItemClicked", f->t, nullptr, 2));  // "Click"
        F::add(F::entry(f->t, "eventHided", f->t, nullptr, 3));        // "Hide"
        F::add(F::entry(f->t, "eventItemClicked", f->v, nullptr, 4));  // "Click"
        F::add(F::entry(f->v, "eventShowed", f->t, nullptr, 5));       // "Show"
        F::add(F::entry(f->v, "eventDragStart", f->t, nullptr, 6));    // "Drag start"
        CScriptsModel *m = makeModels();
        m->setBase(f->p);
        QCOMPARE(shown(), QStringLiteral("2 4 3 1 6 5"));

        // Re-established after a change of the rows.
        QVERIFY(!m->setData(m->index(0, 2), QStringLiteral("Blink?"), Qt::EditRole));
        QVERIFY(m->setData(m->index(0, 2), QStringLiteral("Fade in"), Qt::EditRole));
        QCOMPARE(shown(), QStringLiteral("2 4 1 3 6 5"));
        F::add(F::entry(f->t, "eventDragEnd", f->t, nullptr, 7));
        QCOMPARE(shown(), QStringLiteral("2 4 7 1 3 6 5"));
    }

    // An edit keeps the order's keys; a new source in the same row regroups.
    void aNewSourceInPlace()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->t, "eventShowed", f->t, nullptr, 1));      // "Show"
        F::add(F::entry(f->t, "eventItemClicked", f->t, nullptr, 2)); // "Click"
        F::add(F::entry(f->gt, "eventShowed", f->t, nullptr, 3));
        CScriptsModel *m = makeModels();
        m->setBase(f->p);
        QCOMPARE(shown(), QStringLiteral("2 1 3"));
        QVERIFY(m->setData(m->index(1, CScriptsModel::DelayColumn), 20, CScriptsModel::RawValueRole));
        QCOMPARE(shown(), QStringLiteral("20 1 3"));
        // The video block has no rows: the entry keeps its row.
        QVERIFY(m->setData(m->index(1, CScriptsModel::SourceColumn), F::address(f->v), CScriptsModel::RawValueRole));
        QCOMPARE(m->entryAt(1)->source(), F::object(f->v));
        QCOMPARE(shown(), QStringLiteral("1 20 3"));
    }

    // Rows of one source that do not stand together in the table still
    // sort to one well-defined order: by the first row of their source.
    void sourcesWhoseRowsAreApart()
    {
        using F = ScriptsFixture;
        // The project keeps an old entry with the page as source: a
        // magazine row, far from the page's own rows.
        f->mag->scriptAdaptor()->addEntry(F::entry(f->p, "eventLeaved", f->p, nullptr, 1)); // "Leave"
        f->mag->scriptAdaptor()->addEntry(F::entry(f->mag, "eventOpenedProject", f->mag, nullptr, 2));
        F::add(F::entry(f->p, "eventEntered", f->p, nullptr, 3));                          // "Enter"
        CScriptsModel *m = makeModels();
        m->setBase(f->p);
        filter->enableFilter(false);
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(shown(), QStringLiteral("3 1 2"));
        filter->sort(0, Qt::DescendingOrder);
        QCOMPARE(shown(), QStringLiteral("2 1 3"));
    }

    void groupedDisplay()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->t, "eventItemClicked", f->v, nullptr, 1));
        F::add(F::entry(f->t, "eventItemClicked", f->gt, nullptr, 2));
        F::add(F::entry(f->t, "eventShowed", f->gt, nullptr, 3));
        F::add(F::entry(f->v, "eventShowed", f->gt, nullptr, 4));
        CScriptsModel *m = makeModels();
        m->setBase(f->p);
        QCOMPARE(shown(), QStringLiteral("1 2 3 4"));
        QCOMPARE(f->column(filter, 1),
                 (QStringList{"1. Title (Article)", "", "1. Title (Article)", "2. Clip (Video)"}));
        QCOMPARE(f->column(filter, 2), (QStringList{"Click", "", "Show", "Show"}));
        // Only the display is blanked.
        QCOMPARE(filter->index(1, 1).data(257).toString(), ScriptsFixture::address(f->t));
        QCOMPARE(filter->index(1, 2).data(257).toString(), m->entryAt(1)->event().toString());
        QCOMPARE(filter->index(1, 2).data(258).toStringList(), CScriptOffers::getEventTextList(f->t));
        QCOMPARE(filter->index(1, 3).data().toString(), QStringLiteral("1. Caption (Article)"));
        // Editing a blanked cell works as anywhere else.
        QVERIFY(filter->setData(filter->index(1, 2), QStringLiteral("Hide"), Qt::EditRole));
        QCOMPARE(f->column(filter, 2), (QStringList{"Click", "Hide", "Show", "Show"}));
    }

    // Only the source in place re-runs the filter on a new current base.
    void replacingTheSource()
    {
        class CountingFilter : public CScriptsFilterModel
        {
        public:
            mutable int calls = 0;
            bool filterAcceptsRow(int row, const QModelIndex &parent) const override
            {
                ++calls;
                return CScriptsFilterModel::filterAcceptsRow(row, parent);
            }
        };
        f->mag->scriptAdaptor()->addEntry(ScriptsFixture::entry(f->mag, nullptr, f->mag));
        CScriptsModel *m = f->makeModel();
        CScriptsModel other(f->content);
        other.setMagazine(f->mag);
        CountingFilter counting;
        counting.setSourceModel(m);
        counting.setSourceModel(&other);
        QCOMPARE(counting.sourceModel(), &other);
        QCOMPARE(counting.rowCount(), 0); // no current base yet
        counting.calls = 0;
        m->setBase(f->p);
        QCOMPARE(counting.calls, 0);
        other.setBase(f->mag);
        QVERIFY(counting.calls > 0);
        QCOMPARE(counting.rowCount(), 1);
    }
};

QUILLON_TEST_MAIN(TestScriptsFilter)
#include "tst_scriptsfilter.moc"

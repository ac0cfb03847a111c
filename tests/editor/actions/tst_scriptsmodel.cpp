/*
 * Checks CScriptsModel from the outside: each test starts from a new fixture, puts script entries
 * into the project, its page or its blocks, and compares what the model then reports. Usually the
 * entries come first, then makeModel(), then setBase(), because without a current base the table
 * reads only the project's own rows. Some tests change titles, objects or entries after that and
 * watch the model's signals to see that it follows. Cells are addressed by bare row and column
 * numbers, so the expected values rest on the row order that rowsAndTheirOrder() establishes.
 */
#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

#include <QSignalSpy>

// The reading half of the actions table: which entries become rows and in
// what order, what each cell shows, flags, highlighting, object choices and
// how the table follows titles and the current base.
class TestScriptsModel : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;

    // Joins the delay of each row into one string, so a single comparison covers both which
    // entries became rows and their order. It reads the edit role because the display role adds a
    // unit, as in "120 ms". An empty table gives an empty string.
    static QString delays(const QAbstractItemModel *m)
    {
        QStringList texts;
        for (int r = 0; r < m->rowCount(); ++r)
            texts.append(QString::number(m->index(r, CScriptsModel::DelayColumn).data(Qt::EditRole).toUInt()));
        return texts.join(QLatin1Char(' '));
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so a test
    // may delete or reset fixture objects without affecting the next one.
    void init() { f = new ScriptsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void headersAndCapabilities()
    {
        CScriptsModel *m = f->makeModel();
        // The position in this list is the column number used throughout the tests: 1 is the
        // source, 3 the target, 5 the delay, 6 and 7 the arguments, 8 and 9 the animation.
        const QStringList headers{"Type",     "Source",         "Event",           "Target",         "Action",
                                  "Delay",    "First argument", "Second argument", "Animation type", "Animation duration"};
        QCOMPARE(m->columnCount(), 10);
        QCOMPARE(m->columnCount(m->index(0, 0)), 10);
        for (int i = 0; i < headers.size(); ++i) {
            QCOMPARE(m->headerData(i, Qt::Horizontal).toString(), headers.at(i));
            QVERIFY(m->headerData(i, Qt::Vertical).isNull());
            QVERIFY(m->headerData(i, Qt::Horizontal, Qt::ToolTipRole).isNull());
        }
        // Valid sections run from 0 to 9, so 10 is the first one past the end and must give a null
        // value.
        QVERIFY(m->headerData(10, Qt::Horizontal).isNull());
        QCOMPARE(m->property("capabilities").toStringList(),
                 (QStringList{"edit-text-list", "edit-data-list", "edit-data-tree"}));
        QVERIFY(!lcScriptsModel().isDebugEnabled());
        QVERIFY(lcScriptsModel().isWarningEnabled());
    }

    // Magazine rows first (the project's own, then project-sourced ones held
    // by the page and its items), then the page's, then its items' in tree
    // order; sub-pages and other pages are not gathered. The delay marks
    // each entry.
    void rowsAndTheirOrder()
    {
        using F = ScriptsFixture;
        // Delays 1 to 9 are given in the expected row order, not in the order of adding; 90 to 95
        // mark entries that must never become rows. For example, the page holds 5, 3 and 91 and
        // the title block holds 6 and 4, yet the table shows 3 4 5 6, since project-sourced
        // entries move ahead of the page's.
        CScriptAdaptor *project = f->mag->scriptAdaptor();
        project->addEntry(F::entry(f->mag, nullptr, f->mag, nullptr, 1));
        // Starts as a valid entry aimed at the page; only its target is then replaced by one with
        // id 0. It is entry 1 of the project's list, counted from 0, which is the number the
        // expected warning names.
        CScriptEntry zeroTarget = F::entry(f->mag, nullptr, f->p, nullptr, 90);
        zeroTarget.setTarget(CScriptObject(CEnums::Page, CEnums::Self, 0));
        project->addEntry(zeroTarget);
        CScriptEntry goneTarget = zeroTarget;
        // The id must belong to no object of the fixture, so that looking up the target fails. The
        // copy keeps delay 90 and becomes entry 2 of the project's list.
        goneTarget.setTarget(CScriptObject(CEnums::Block, CEnums::Self, 987654));
        project->addEntry(goneTarget);
        project->addEntry(F::entry(f->mag, nullptr, f->w, nullptr, 2)); // on another page, still the project's
        F::add(F::entry(f->p, "eventEntered", f->t, nullptr, 5));
        F::add(F::entry(f->mag, nullptr, f->p, nullptr, 3)); // project-sourced, held by the page
        f->p->scriptAdaptor()->addEntry(F::entry(f->t, nullptr, f->t, nullptr, 91)); // a block's in the page
        F::add(F::entry(f->t, "eventItemClicked", f->v, nullptr, 6));
        F::add(F::entry(f->mag, nullptr, f->t, nullptr, 4)); // held by a block, shown among the magazine rows
        f->v->scriptAdaptor()->addEntry(F::entry(f->p, nullptr, f->v, nullptr, 92)); // a page's in a block
        F::add(F::entry(f->v, nullptr, f->p, nullptr, 7));
        F::add(F::entry(f->g, nullptr, f->gt, nullptr, 8));
        F::add(F::entry(f->gt, nullptr, f->g, nullptr, 9));
        F::add(F::entry(f->s, nullptr, f->s0, nullptr, 93));  // a sub-page's
        F::add(F::entry(f->s0, nullptr, f->s0, nullptr, 94)); // a block of a sub-page
        F::add(F::entry(f->w, nullptr, f->w, nullptr, 95));   // another page's

        // Each ignoreMessage() covers one message, and the test fails if that message does not
        // come. These lines therefore also prove that the two bad entries are reported, and they
        // must stand before the call that reads the entries.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zero destination in magazine entry 1$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid base for magazine entry 2$"));
        CScriptsModel *m = f->makeModel();
        QCOMPARE(delays(m), QStringLiteral("1 2"));

        // A new current base makes the model read the project's list again, so its two warnings
        // are expected anew, along with one each for the misplaced entries 91 and 92.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zero destination"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid base for magazine entry"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unexpected source type for entry in page\\. .*91"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unexpected source type for entry in block\\. .*92"));
        // The current base is a block inside the group, yet the rows of its whole page are
        // gathered. Narrowing them down to the current base is left to the filter model.
        m->setBase(f->gt);
        QCOMPARE(delays(m), QStringLiteral("1 2 3 4 5 6 7 8 9"));
        QCOMPARE(m->page(), f->p);
        // The nine rows are 0 to 8, so 9 and -1 are the nearest values outside the range; both
        // give a null pointer.
        QCOMPARE(m->entryAt(9), nullptr);
        QCOMPARE(m->entryAt(-1), nullptr);
        QCOMPARE(m->entryAt(8)->delay(), 9u);

        // With the project as current base only the project's rows remain.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("zero destination"));
        // Only the project's two warnings are expected this time, because the lists of the page
        // and its blocks hold no rows for this base.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid base for magazine entry"));
        m->setBase(f->mag);
        QCOMPARE(delays(m), QStringLiteral("1 2"));
        QCOMPARE(m->page(), nullptr);
    }

    // Each data row stands for one column and holds the texts expected in table rows 0, 1 and 2.
    // The source and target columns are left out here, as cellTexts() compares them directly.
    void cellTexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("setProperty");
        const QString title = QStringLiteral("%1. Title (Article)");
        QTest::newRow("0 type") << 0 << "Connection" << "Connection" << "Unknown";
        QTest::newRow("2 event") << 2 << "Click" << "<Select event>" << "Unknown event";
        // An action that has not been chosen shows a prompt in angle brackets. The set-property
        // entry has no action either, but its text comes from the entry type and the style
        // sub-object of its target.
        QTest::newRow("4 action") << 4 << "Set position" << "<Select action>" << "Set block style option";
        QTest::newRow("5 delay") << 5 << "120 ms" << "0 ms" << "0 ms";
        // For a set-property entry the first argument names the property: the stored
        // "blockBackgroundColor" appears as readable text.
        QTest::newRow("6 first argument") << 6 << "0.5" << "" << "Block background color";
        QTest::newRow("7 second argument") << 7 << "" << "" << "";
        QTest::newRow("8 animation type") << 8 << "InBounce" << "None" << "None";
        QTest::newRow("9 animation duration") << 9 << "250" << "None" << "None";
    }

    // Row 0: a full connection; row 1: a bare one; row 2: a set-property
    // entry whose event the source does not raise.
    void cellTexts()
    {
        QFETCH(int, column);
        QFETCH(QString, connection);
        QFETCH(QString, bare);
        QFETCH(QString, setProperty);
        using F = ScriptsFixture;
        // Only the first argument is set, so column 7 stays empty for this entry even though
        // column 6 shows 0.5.
        CScriptEntry full = F::entry(f->t, "eventItemClicked", f->v, "actionSetPosition", 120);
        full.setArgument(0, CScriptArgument::createConstArg(0.5));
        full.setAnimationType(QEasingCurve::InBounce);
        full.setAnimationDuration(250);
        F::add(full);
        F::add(F::entry(f->t, nullptr, f->t));
        CScriptEntry property = F::entry(f->v, nullptr, f->t);
        // The event is taken from the page while the source is the video block, which does not
        // raise it. The cell must then say "Unknown event" instead of asking for a choice.
        property.setEvent(F::event(f->p, "eventEntered"));
        property.setType(CScriptEntry::SetProperty);
        // This is a copy of the entry's target, so the sub-object set on it has no effect until
        // setTarget() hands it back.
        CScriptObject target = property.target();
        QVERIFY(target.setSubObject(CEnums::Style));
        property.setTarget(target);
        property.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("blockBackgroundColor")));
        F::add(property);
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->index(0, column).data().toString(), connection);
        QCOMPARE(m->index(1, column).data().toString(), bare);
        QCOMPARE(m->index(2, column).data().toString(), setProperty);
        QCOMPARE(m->index(0, 1).data().toString(), CIntrospection::baseToText(f->t, CIntrospection::CapitalizedName));
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("2. Clip (Video)"));
        // Column 10 lies just past the last one, and the model must answer a null value there too.
        QVERIFY(m->index(0, 10).data().isNull());
        QVERIFY(m->index(0, 1).data(Qt::DecorationRole).isNull());
    }

    // What the table shows does not hang on the language an entry was
    // stored in: entries hold no display texts.
    void entriesStoredInAnotherLanguageShowTodaysTexts()
    {
        using F = ScriptsFixture;
        const CScriptEntry e = F::entry(f->t, "eventItemClicked", f->v, "actionShow");
        // The entry's JSON holds the event and the action as strings that are JSON themselves.
        // Each one has to be parsed, changed and written back as a string, or the stored form
        // would no longer match.
        QJsonObject stored = QJsonDocument::fromJson(e.toString().toUtf8()).object();
        for (const char *key : {"event", "action"}) {
            QJsonObject method = QJsonDocument::fromJson(stored.value(key).toString().toUtf8()).object();
            // A foreign text and an empty list of argument texts are planted in the stored form.
            // If the model used them, the cells below would show the planted word instead of
            // "Click" and "Show".
            method.insert(QStringLiteral("text"), QStringLiteral("Нажатие"));
            method.insert(QStringLiteral("argTexts"), QJsonArray());
            stored.insert(key, QString::fromUtf8(QJsonDocument(method).toJson(QJsonDocument::Compact)));
        }
        bool ok = false;
        // fromStr() reports through ok whether the text could be read; without the check after it,
        // a failed parse would only show up as a puzzling cell text.
        f->t->scriptAdaptor()->addEntry(
            CScriptEntry::fromStr(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)), &ok));
        QVERIFY(ok);
        CScriptsModel *m = f->makeModel();
        m->setBase(f->t);
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Click"));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("Show"));
    }

    void rawValuesAndLists()
    {
        using F = ScriptsFixture;
        CScriptEntry x = F::entry(f->t, "eventItemClicked", f->v, "actionSetX");
        x.setArgument(0, CScriptArgument::createConstArg(0.25));
        // The value -1 must come back unchanged as the raw value in column 8, as a number and not
        // as a text.
        x.setAnimationType(-1);
        x.setAnimationDuration(400);
        F::add(x);
        // This entry becomes row 2 although it is added second: its source is the video block, and
        // the title block's entries come first in tree order.
        CScriptEntry none = F::entry(f->v, nullptr, f->t);
        none.setType(CScriptEntry::NoEntry);
        F::add(none);
        F::add(F::entry(f->t, nullptr, f->t, "actionRotate"));
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        QCOMPARE(m->index(0, 1).data(257).toString(), x.source().toString());
        QCOMPARE(m->index(0, 2).data(257).toString(), x.event().toString());
        QCOMPARE(m->index(0, 3).data(257).toString(), x.target().toString());
        QCOMPARE(m->index(0, 4).data(257).toString(), x.action().toString());
        QCOMPARE(m->index(0, 6).data(257).toString(), x.argument(0).toString());
        // Cells with nothing to hand out as a raw value answer null: here the unset second
        // argument, and further down the type and the delay. The delay is read through the edit
        // role instead.
        QVERIFY(m->index(0, 7).data(257).isNull());
        QCOMPARE(m->index(0, 8).data(257), QVariant(-1));
        QCOMPARE(m->index(0, 9).data(257), QVariant(400));
        QVERIFY(m->index(0, 0).data(257).isNull());
        QVERIFY(m->index(0, 5).data(257).isNull());
        // An entry of type NoEntry has neither an action nor a property to offer, so its action
        // cell gives the string of a default-constructed argument.
        QCOMPARE(m->index(2, 4).data(257).toString(), CScriptArgument().toString()); // neither kind
        QCOMPARE(m->index(0, 5).data(Qt::EditRole), QVariant(0u));
        // The edit role gives the bare constant 0.25, while the raw value above is the string form
        // of the whole argument.
        QCOMPARE(m->index(0, 6).data(Qt::EditRole), QVariant(0.25));

        // Choices of the object cells are the kept lists.
        const QStringList texts = m->index(0, 1).data(258).toStringList();
        // Source and target cells offer the same choices, whichever row they are in.
        QCOMPARE(texts, m->index(1, 3).data(258).toStringList());
        // Texts and data must be equally long, since an entry of one list is meant to go with the
        // entry at the same place in the other.
        QCOMPARE(m->index(0, 1).data(259).toStringList().size(), texts.size());
        // Event choices depend on the row's source, here the title block, and action choices on
        // its target, here the video block.
        QCOMPARE(m->index(0, 2).data(258).toStringList(), CScriptOffers::getEventTextList(f->t));
        QCOMPARE(m->index(0, 4).data(259).toStringList(), CScriptOffers::getActionDataList(f->v));
        QCOMPARE(m->index(0, 8).data(258).toStringList(), CIntrospection::easingTypeTextList());
        QCOMPARE(m->index(0, 8).data(259).toList(), CIntrospection::easingTypeDataList());
        QVERIFY(m->index(0, 1).data(260).canConvert<QVector<ItemModelExtensions::TreeData>>());
        QCOMPARE(m->index(0, 4).data(260).value<QVector<ItemModelExtensions::TreeData>>().size(),
                 CScriptOffers::getActionTreeData(f->v).size());
        // Only object and action cells have a tree of choices; the event cell offers flat lists
        // alone, and the delay cell offers none.
        QVERIFY(m->index(0, 2).data(260).isNull());
        QVERIFY(m->index(0, 5).data(258).isNull());

        // Percentages: both roles and range only for those arguments.
        QCOMPARE(m->index(0, 6).data(262), QVariant(-100.0));
        QCOMPARE(m->index(0, 6).data(263), QVariant(200.0));
        QCOMPARE(m->index(0, 6).data(264), QVariant(5.0));
        QCOMPARE(m->index(0, 6).data(265), QVariant(100.0));
        QVERIFY(m->index(0, 7).data(265).isNull());
        QVERIFY(m->index(2, 6).data(265).isNull()); // rotate
        QVERIFY(m->index(0, 6).data(261).isNull());
        QVERIFY(m->index(0, 9).data(262).isNull());
    }

    void flags_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("flags");
        // The flags of a cell that can be selected and dragged but not edited. The other two sets
        // derive from this: editable adds one flag, and disabled keeps only the mark that a cell
        // has no children.
        const int usable = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled
            | Qt::ItemNeverHasChildren;
        const int editable = usable | Qt::ItemIsEditable;
        const int disabled = Qt::ItemNeverHasChildren;
        // Row 0: set opacity, animatable, one Const argument; row 1: set
        // visible, not animatable, one Event argument.
        QTest::newRow("type") << 0 << 0 << usable;
        // Columns 1 to 5 are tested on row 1, the entry that cannot be animated, so source, event,
        // target, action and delay are editable whatever the action is.
        for (int c = 1; c <= 5; ++c)
            QTest::newRow(qPrintable(QStringLiteral("column %1").arg(c))) << 1 << c << editable;
        QTest::newRow("const argument") << 0 << 6 << editable;
        // An argument taken from the event has no constant to type in, so the cell is usable but
        // not editable.
        QTest::newRow("event argument") << 1 << 6 << usable;
        QTest::newRow("no second argument") << 0 << 7 << disabled;
        QTest::newRow("animation type, animatable") << 0 << 8 << editable;
        QTest::newRow("animation duration, animatable") << 0 << 9 << editable;
        QTest::newRow("animation type, not animatable") << 1 << 8 << disabled;
        QTest::newRow("animation duration, not animatable") << 1 << 9 << disabled;
        // Row and column -1 stand for an invalid index, meaning the area below the rows, which
        // must still accept drops. The cast is needed because the flags column was declared as int
        // and Qt Test checks the type of each value.
        QTest::newRow("empty area") << -1 << -1 << int(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
    }

    void flags()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, flags);
        using F = ScriptsFixture;
        CScriptEntry opacity = F::entry(f->t, nullptr, f->t, "actionSetOpacity");
        F::add(opacity);
        CScriptEntry visible = F::entry(f->t, nullptr, f->v, "actionSetVisible");
        // Argument 0 of the action is taken from argument 0 of the event; this is what makes cell
        // (1, 6) read-only.
        visible.setArgument(0, CScriptArgument::createEventArg(0));
        F::add(visible);
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        // The negative row from the data is turned into an invalid index explicitly, so the test
        // does not depend on how index() treats values out of range.
        const QModelIndex index = row < 0 ? QModelIndex() : m->index(row, column);
        QCOMPARE(int(m->flags(index)), flags);
    }

    void objectChoices()
    {
        CScriptsModel *m = f->makeModel();
        // Two spaces of indentation stand for one level. Numbers restart in each container, so the
        // caption inside the group is 1 again, while the group and the pages carry no number. The
        // sub-page follows its parent page without indentation.
        const QStringList texts{"Project",    "Page (One)",   "Page (Sub)",         "  1. Hidden (Article)",
                                "  1. Title (Article)", "  2. Clip (Video)", "  Group (Pair)", "    1. Caption (Article)",
                                "Page (Two)", "  1. Site (Web)"};
        using F = ScriptsFixture;
        // One entry is enough: the choices do not depend on it, but a cell must exist before it
        // can be asked for them.
        F::add(F::entry(f->mag, nullptr, f->p));
        m->setBase(f->p);
        QCOMPARE(m->index(0, 1).data(258).toStringList(), texts);
        QStringList addresses;
        // The data list must follow the order of getPossibleBases(), which ties each address to
        // the text at the same place.
        for (const CBase *b : m->getPossibleBases())
            addresses.append(F::address(b));
        QCOMPARE(m->index(0, 3).data(259).toStringList(), addresses);
        QCOMPARE(addresses.first(), QStringLiteral("0 -1 1 %1").arg(f->mag->id()));

        QStringList tree;
        for (const ItemModelExtensions::TreeData &d :
             m->index(0, 3).data(260).value<QVector<ItemModelExtensions::TreeData>>()) {
            // A heading carries a marker value instead of an object's address, which is how it is
            // told apart from a real choice.
            const bool heading = d.data == QVariant(ItemModelExtensions::treeMenuEntryData());
            tree.append(QStringLiteral("%1%2%3").arg(d.depth).arg(heading ? "+" : " ").arg(d.text));
        }
        // The first character is the depth and the second is "+" for a heading. Since a heading
        // stands for no object, each page or group appears again as the first choice beneath it:
        // "1+Group (Pair)" is followed by "2 Group (Pair)".
        QCOMPARE(tree, (QStringList{"0 Project", "0+Page (One)", "1 Page (One)", "1+Page (Sub)", "2 Page (Sub)",
                                    "2 1. Hidden (Article)", "1 1. Title (Article)", "1 2. Clip (Video)",
                                    "1+Group (Pair)", "2 Group (Pair)", "2 1. Caption (Article)", "0+Page (Two)", "1 Page (Two)",
                                    "1 1. Site (Web)"}));
    }

    void emptyProjectTree()
    {
        // The resets come before the model is made, so it never sees the fixture's pages and the
        // project is the only object left to choose.
        CProject::instance()->reset();
        f->content->reset();
        CScriptsModel *m = f->makeModel();
        // Added after the model exists and without a setBase() call: the project's entries show up
        // as rows on their own.
        f->mag->scriptAdaptor()->addEntry(ScriptsFixture::entry(f->mag, nullptr, f->mag));
        const auto tree = m->index(0, 1).data(260).value<QVector<ItemModelExtensions::TreeData>>();
        QCOMPARE(tree.size(), 1);
        QCOMPARE(tree.at(0).text, QStringLiteral("Project"));
        QCOMPARE(tree.at(0).depth, 0);
        QCOMPARE(tree.at(0).data.toString(), ScriptsFixture::address(f->mag));
    }

    // Highlighting follows the exact source and target; it is worked out
    // again after every reset.
    void highlighting()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->p, nullptr, f->t));  // 0: target t
        F::add(F::entry(f->p, nullptr, f->p));  // 1: the page's own
        F::add(F::entry(f->t, nullptr, f->v));  // 2: source t
        F::add(F::entry(f->v, nullptr, f->gt)); // 3
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        const QBrush brush(QColor(64, 64, 64));
        m->setHighlightingBrush(brush);
        // The spy is created after the brush is set, so the count below covers only the change of
        // the highlighted base.
        QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
        m->setHighlightedBase(f->t);
        QCOMPARE(m->highlightedRows(), (QVector<int>{0, 2}));
        // Each affected row sends its own signal across columns 0 to 9, and it names only the
        // background role, so the views need not fetch the texts again.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).toModelIndex(), m->index(0, 0));
        QCOMPARE(changes.at(0).at(1).toModelIndex(), m->index(0, 9));
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::BackgroundRole});
        QCOMPARE(m->index(2, 5).data(Qt::BackgroundRole).value<QBrush>(), brush);
        QVERIFY(m->index(1, 5).data(Qt::BackgroundRole).isNull());

        // Rows 0 and 1 have the page as source. Row 2 joins two blocks that lie on the page and
        // stays unmarked, because containment does not count.
        m->setHighlightedBase(f->p); // the page, not what lies on it
        QCOMPARE(m->highlightedRows(), (QVector<int>{0, 1}));

        // A new row in front of the others: the highlighted rows move with
        // their entries.
        m->setHighlightedBase(f->t);
        // The project-sourced entry becomes row 0 and pushes the others down by one: old rows 0
        // and 2 are now 1 and 3, and the new row matches as well because it targets the same
        // block.
        F::add(F::entry(f->mag, nullptr, f->t));
        QCOMPARE(m->highlightedRows(), (QVector<int>{0, 1, 3}));
        QCOMPARE(m->index(3, 5).data(Qt::BackgroundRole).value<QBrush>(), brush);
        QVERIFY(m->index(2, 5).data(Qt::BackgroundRole).isNull());

        // The highlighted base goes away: nothing refers to it any more.
        delete f->t;
        f->t = nullptr;
        QVERIFY(m->highlightedRows().isEmpty());
        // With no highlighted base left, both calls must cope with row 0 and leave the set of
        // highlighted rows empty.
        QVERIFY(!m->testHighlightNeeded(0));
        m->ensureEntryHighlight(0);
        QVERIFY(m->highlightedRows().isEmpty());

        // A base is highlighted again so that the invalid row is tried while there is something to
        // look for; the answer is a warning and false.
        m->setHighlightedBase(f->v);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("testHighlightNeeded\\(\\): No entry -1$"));
        QVERIFY(!m->testHighlightNeeded(-1));
        m->setHighlightedBase(nullptr);
        QVERIFY(m->highlightedRows().isEmpty());
    }

    void currentBase()
    {
        CScriptsModel *m = f->makeModel();
        QSignalSpy spy(m, &CScriptsModel::currentBaseChanged);
        m->setBase(f->gt);
        // Setting the same base twice must send the signal only once.
        m->setBase(f->gt);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m->page(), f->p);
        // Passing null announces a null base to the listeners, but the model keeps the last base
        // and page, so its rows stay as they are.
        m->setBase(nullptr);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).value<CBase *>(), nullptr);
        QCOMPARE(m->currentBase(), f->gt);
        QCOMPARE(m->page(), f->p);

        // A current base that goes away is forgotten, not kept as a
        // dangling pointer.
        delete f->g;
        f->g = nullptr;
        QCOMPARE(m->currentBase(), nullptr);
        QCOMPARE(m->page(), f->p);
        delete f->p;
        f->p = nullptr;
        QCOMPARE(m->page(), nullptr);
        QCOMPARE(m->rowCount(), 0);
        // With neither a base nor a page left, a new row still has a home: it becomes row 0 with
        // the project as its source.
        QCOMPARE(m->addRow(), 0); // on the project
        QCOMPARE(m->entryAt(0)->source(), ScriptsFixture::object(f->mag));
    }

    // A title change touches the cells that name the base and its choice
    // text; the tree keeps the old text until the structure changes.
    void titleChanges()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->p, nullptr, f->v));
        F::add(F::entry(f->p, nullptr, f->p));
        CScriptEntry byProperty = F::entry(f->v, nullptr, f->p);
        // The second argument refers to the video block by id, so a title change has to reach
        // column 7 as well as the source and target cells.
        byProperty.setArgument(1, CScriptArgument::createPropertyArg(f->v->id(), QStringLiteral("x")));
        F::add(byProperty);
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
        f->v->setTitle(QStringLiteral("Movie"));
        QStringList cells;
        for (const QList<QVariant> &c : qAsConst(changes))
            cells.append(QStringLiteral("%1,%2").arg(c.at(0).toModelIndex().row()).arg(c.at(0).toModelIndex().column()));
        // Row 0 has the block as target, and row 2 has it as source and in its second argument.
        // Row 1 does not name it and must send nothing.
        QCOMPARE(cells, (QStringList{"0,3", "2,1", "2,7"}));
        // The tree role is absent from the list, which matches the check below that the tree still
        // holds the old title.
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(),
                 (QVector<int>{Qt::DisplayRole, Qt::EditRole, ItemModelExtensions::EditTextListRole}));
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("2. Movie (Video)"));
        QVERIFY(m->index(0, 3).data(258).toStringList().contains(QStringLiteral("  2. Movie (Video)")));
        // The lambda asks the model again on each call, so it shows the tree as it is before and
        // after the signal.
        auto treeTexts = [m] {
            QStringList texts;
            for (const auto &d : m->index(0, 3).data(260).value<QVector<ItemModelExtensions::TreeData>>())
                texts.append(d.text);
            return texts;
        };
        QVERIFY(treeTexts().contains(QStringLiteral("2. Clip (Video)")));
        // The signal is sent by hand, without any real change of structure, to show that it alone
        // makes the model rebuild the tree.
        emit CProject::instance()->structureChanged(QString());
        QVERIFY(treeTexts().contains(QStringLiteral("2. Movie (Video)")));
    }

    void pageNumbersFollowThePageCount()
    {
        using F = ScriptsFixture;
        // Of the two actions only the first shows something that depends on the pages, in its
        // first argument; the second is there to prove that unrelated rows are left alone.
        F::add(F::entry(f->mag, "eventOpenedProject", f->mag, "actionShowObjectById"));
        F::add(F::entry(f->mag, "eventOpenedProject", f->mag, "actionTurnForward"));
        CScriptsModel *m = f->makeModel();
        QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
        // Creating the page with the project as its parent is enough to change the page count; no
        // current base has been set.
        new CPage(f->mag);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex(), m->index(0, 6));
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(),
                 (QVector<int>{Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole}));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that include the members declared by Q_OBJECT would have no definition and linking would
// fail.
QUILLON_TEST_MAIN(TestScriptsModel)
#include "tst_scriptsmodel.moc"

/*
 * Drives CScriptsModel through setData, addRow, removeRows and dropMimeData and checks the result
 * in three places: the entries on the objects' script adaptors, the steps on the fixture editor's
 * undo stack, and the signals and cells that a view would get. Typically a test adds entries
 * through ScriptsFixture, makes a model, gives it a base and edits a cell. An entry lives on the
 * adaptor of its source, so changing the source moves it from one owner to another. Refused input
 * has to leave entries, table and stack as they were.
 */
#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

#include "actions/cscriptsfiltermodel.h"
#include "model/mimetype.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

// The writing half of the actions table: each change of a cell, an added
// or removed row and a drop is one undo step on the owner's adaptor.
class TestScriptsEdit : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;

    // Every adaptor of the project, one line per entry.
    QStringList adaptors() const
    {
        // The owner's path leads each line, so an entry that moves to another object gives a
        // different snapshot even if its own text were the same.
        QStringList lines;
        for (const CBase *base : CBase::Container<const CBase *>(f->mag)) {
            for (const CScriptEntry &e : base->scriptAdaptor()->entries())
                lines.append(QStringLiteral("%1: %2").arg(pathByBase(base), e.toString()));
        }
        return lines;
    }

    // Every cell's display and raw value, row by row.
    static QStringList table(const QAbstractItemModel *m)
    {
        // Display text and the value under role 257 stand side by side so that a change in either
        // one alone makes two snapshots differ.
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString() << m->index(r, c).data(257).toString();
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    // Entries put in place by ScriptsFixture::add() make no undo step, so a test that gets this
    // model still has an empty stack and can count from 0.
    CScriptsModel *modelOnPage()
    {
        CScriptsModel *m = f->makeModel();
        m->setBase(f->p);
        return m;
    }

    // The count is passed apart from the texts so that a test can make them disagree, for instance
    // 30000 announced and one text present. QDataStream writes the count in two bytes, then each
    // string as a four-byte length in bytes and its UTF-16 characters; the damaged payloads below
    // depend on that layout.
    static QByteArray entriesPayload(int count, const QStringList &texts)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint16(count);
        for (const QString &text : texts)
            stream << text;
        return bytes;
    }

    static QByteArray treePaths(const QStringList &list)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint16(list.size());
        for (const QString &path : list)
            stream << path;
        return bytes;
    }

    static QMimeData *mime(const QString &format, const QByteArray &bytes)
    {
        auto *data = new QMimeData;
        data->setData(format, bytes);
        return data;
    }

private slots:
    // Runs again for each data row, but only after the _data function has listed the rows. f is
    // null while that happens, which is why rows name objects by letters or key words that the
    // test itself turns into pointers and payloads.
    void init() { f = new ScriptsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    // An author's road on the stand-in editor's stack, each step undone and
    // redone; then the project is saved and opened again.
    void authorsRoad()
    {
        CScriptsModel *m = f->makeModel();
        QuietTester tester(m);
        m->setBase(f->t);
        QUndoStack &stack = f->editor.stack;
        QStringList states{adaptors().join('\n')};
        QStringList texts;
        // states starts with the untouched project, so before the append its size equals the
        // number of commands made: after addRow() the stack counts 1 and states holds one item. An
        // edit that pushed two commands, or none, fails here.
        auto step = [&](bool done) {
            QVERIFY(done);
            QCOMPARE(stack.count(), states.size());
            texts.append(stack.text(stack.count() - 1));
            states.append(adaptors().join('\n'));
        };

        const int row = m->addRow();
        QCOMPARE(row, 0);
        step(true);
        QCOMPARE(m->entryAt(row)->source(), ScriptsFixture::object(f->t));
        auto cell = [m](int column) {
            // The entry's row: the only one.
            return m->index(0, column);
        };
        // The source can be picked by its numbered display text, leading blanks included. The
        // entry leaves the adaptor of f->t for that of f->v.
        step(m->setData(cell(1), QStringLiteral("  2. Clip (Video)"), Qt::EditRole));
        QCOMPARE(f->v->scriptAdaptor()->entries().size(), 1);
        QVERIFY(f->t->scriptAdaptor()->entries().isEmpty());
        // Roles 258 and 259 give two lists in step: the texts to show and the raw values behind
        // them. The position of "Click" in the first picks from the second the value to write
        // under role 257.
        const QStringList events = cell(2).data(259).toStringList();
        step(m->setData(cell(2), events.at(cell(2).data(258).toStringList().indexOf("Click")), 257));
        QCOMPARE(cell(2).data().toString(), QStringLiteral("Click"));
        step(m->setData(cell(3), ScriptsFixture::address(f->gt), 257));
        QCOMPARE(cell(3).data().toString(), QStringLiteral("1. Caption (Article)"));
        step(m->setData(cell(4), QStringLiteral("Set position"), Qt::EditRole));
        QCOMPARE(cell(6).data(257).toString(), CScriptArgument::createConstArg(QVariant()).toString());
        QCOMPARE(cell(8).data(257), QVariant(-1));
        QCOMPARE(cell(9).data(), QVariant(250));
        // The two arguments go in by different ways: a plain number under the edit role, and a
        // serialised constant under role 257. Both read back as plain numbers.
        step(m->setData(cell(6), 0.25, Qt::EditRole));
        QCOMPARE(cell(6).data(Qt::EditRole), QVariant(0.25));
        step(m->setData(cell(7), CScriptArgument::createConstArg(0.75).toString(), 257));
        QCOMPARE(cell(7).data(), QVariant(0.75));
        step(m->setData(cell(5), 300, Qt::EditRole));
        QCOMPARE(cell(5).data().toString(), QStringLiteral("300 ms"));
        step(m->setData(cell(8), int(QEasingCurve::InBounce), 257));
        QCOMPARE(cell(8).data().toString(), QStringLiteral("InBounce"));
        step(m->setData(cell(8), QStringLiteral("OutBack"), Qt::EditRole));
        QCOMPARE(cell(8).data().toString(), QStringLiteral("OutBack"));
        step(m->setData(cell(9), 500, Qt::EditRole));
        QCOMPARE(cell(9).data(), QVariant(500));
        step(m->setData(cell(1), ScriptsFixture::address(f->t), 257));
        QCOMPARE(f->t->scriptAdaptor()->entries().size(), 1);
        QCOMPARE(cell(2).data().toString(), QStringLiteral("Click")); // every block is clicked
        const QStringList beforeSave = table(m);
        step(m->removeRows(0, 1));
        QCOMPARE(m->rowCount(), 0);

        // Thirteen steps: an add, nine updates between two moves, and a removal. An update is
        // named after the entry's owner, the Clip block, and not after its target, the Caption
        // block.
        QCOMPARE(texts, (QStringList{"Add action to block #1 (Title)",
                                     "Move action from block #1 (Title) to block #2 (Clip)",
                                     "Update action of block #2 (Clip)", "Update action of block #2 (Clip)",
                                     "Update action of block #2 (Clip)", "Update action of block #2 (Clip)",
                                     "Update action of block #2 (Clip)", "Update action of block #2 (Clip)",
                                     "Update action of block #2 (Clip)", "Update action of block #2 (Clip)",
                                     "Update action of block #2 (Clip)",
                                     "Move action from block #2 (Clip) to block #1 (Title)", "Remove trigger"}));
        // states has 14 items for 13 commands. The first undo is therefore compared with item 12,
        // the state before the removal, and the last with item 0, the untouched project; redo
        // walks from item 1 to item 13.
        for (int i = states.size() - 2; i >= 0; --i) {
            stack.undo();
            QCOMPARE(adaptors().join('\n'), states.at(i));
        }
        QCOMPARE(m->rowCount(), 0);
        for (int i = 1; i < states.size(); ++i) {
            stack.redo();
            QCOMPARE(adaptors().join('\n'), states.at(i));
        }
        // The redo loop ended with the row removed. One undo brings the entry back, otherwise the
        // saved project would hold nothing to compare.
        stack.undo();
        QCOMPARE(table(m), beforeSave);
        QVERIFY2(tester.complaints().isEmpty(), qPrintable(tester.complaints().join('\n')));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("project.xml"));
        QVERIFY(CProject::instance()->saveToFile(file));
        stack.clear();
        QVERIFY(CProject::instance()->loadFromFile(file));
        f->content->reset();
        // The loaded block is looked up by its place in the tree, not through f->t, a pointer from
        // before the load.
        m->setBase(f->mag->childAt(0)->childAt(1));
        QCOMPARE(table(m), beforeSave);
        QCOMPARE(adaptors().join('\n'), states.at(states.size() - 2));
    }

    void unchangedValuesMakeNoStep()
    {
        // Writing what a cell already holds returns true yet pushes nothing. That has to hold for
        // raw values under role 257 and for texts and numbers under the edit role. The last
        // argument, 10, is the delay that column 5 is given again below.
        ScriptsFixture::add(ScriptsFixture::entry(f->t, "eventItemClicked", f->v, "actionSetX", 10));
        CScriptsModel *m = modelOnPage();
        for (int column = 1; column <= 9; ++column) {
            const QModelIndex index = m->index(0, column);
            if (!index.data(257).isNull())
                QVERIFY(m->setData(index, index.data(257), 257));
        }
        QVERIFY(m->setData(m->index(0, 1), QStringLiteral("  1. Title (Article)"), Qt::EditRole)); // by name
        QVERIFY(m->setData(m->index(0, 4), QStringLiteral("Set X"), Qt::EditRole)); // the same action again
        QVERIFY(m->setData(m->index(0, 5), 10, Qt::EditRole));
        QCOMPARE(f->editor.stack.count(), 0);
    }

    // An event edit leaves the entry with its owner and in its row, so views get one dataChanged
    // over columns 0 to 9. A move or a reset would be wrong here; a reset would also cost a view
    // its selection.
    void eventChangeIsOneNotice()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->p, "eventEntered", f->t));
        ScriptsFixture::add(ScriptsFixture::entry(f->t, "eventItemClicked", f->v));
        CScriptsModel *m = modelOnPage();
        QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
        QSignalSpy moves(m, &QAbstractItemModel::rowsMoved);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        QVERIFY(m->setData(m->index(1, 2), QStringLiteral("Double click"), Qt::EditRole));
        QCOMPARE(f->editor.stack.text(0), QStringLiteral("Update action of block #1 (Title)"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex(), m->index(1, 0));
        QCOMPARE(changes.at(0).at(1).toModelIndex(), m->index(1, 9));
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(), (QVector<int>{0, 2, 257, 258, 259}));
        QCOMPARE(moves.count(), 0);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("Double click"));
    }

    // The row follows its entry to the new owner's rows with one move; the
    // change notice names the new row.
    void sourceMoveIsOneRowMove()
    {
        using F = ScriptsFixture;
        // The delays 1, 2 and 3 mark the entries so that they can be told apart after a move.
        F::add(F::entry(f->t, nullptr, f->t, nullptr, 1));
        F::add(F::entry(f->t, nullptr, f->t, nullptr, 2));
        F::add(F::entry(f->v, nullptr, f->v, nullptr, 3));
        CScriptsModel *m = modelOnPage();
        QuietTester tester(m);
        QSignalSpy moves(m, &QAbstractItemModel::rowsMoved);
        QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        const QPersistentModelIndex followed = m->index(0, 5);

        QVERIFY(m->setData(m->index(0, 1), F::address(f->v), 257));
        QCOMPARE(f->editor.stack.text(0), QStringLiteral("Move action from block #1 (Title) to block #2 (Clip)"));
        // rowsMoved counts the destination in rows as they were before the move. The entries 1, 2,
        // 3 become 2, 3, 1: entry 1 ends in row 2, but the signal says 3 because row 0 was still
        // in place.
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(1).toInt(), 0);
        QCOMPARE(moves.at(0).at(2).toInt(), 0);
        QCOMPARE(moves.at(0).at(4).toInt(), 3); // one past its new row
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(followed.row(), 2);
        QCOMPARE(m->entryAt(2)->delay(), 1u);
        QCOMPARE(resets.count(), 0);

        // And back up: from row 2 to row 1.
        QVERIFY(m->setData(m->index(2, 1), F::address(f->t), 257));
        QCOMPARE(moves.count(), 2);
        // Going up, no row above the destination is taken away, so the signal and the final row
        // agree: 2, 3, 1 becomes 2, 1, 3, and both say 1.
        QCOMPARE(moves.at(1).at(1).toInt(), 2);
        QCOMPARE(moves.at(1).at(4).toInt(), 1);
        QCOMPARE(followed.row(), 1);
        QCOMPARE(m->entryAt(1)->delay(), 1u);
        QVERIFY2(tester.complaints().isEmpty(), qPrintable(tester.complaints().join('\n')));
    }

    // A new owner whose entries the table does not show: the views start
    // over, and the step stays done.
    void moveToAnObjectTheTableDoesNotShow()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        QuietTester tester(m);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        // QTest fails the test if an expected message does not come. This one marks an edit that
        // was carried out, hence the true from setData(), though its entry is in none of the
        // reloaded rows.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setEntry: can't find new entry after reload.$"));
        QVERIFY(m->setData(m->index(0, 1), ScriptsFixture::address(f->w), 257));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->w->scriptAdaptor()->entries().size(), 1);
        QVERIFY2(tester.complaints().isEmpty(), qPrintable(tester.complaints().join('\n')));
    }

    // Owners are found in the whole project, whatever the current base.
    void editsWhileABlockIsCurrent()
    {
        using F = ScriptsFixture;
        // None of the three owners is the current base f->t: they are the page, another block and
        // the project. Each edit must reach the right adaptor, and one removeRows() call must
        // clear all three.
        F::add(F::entry(f->p, "eventEntered", f->p));
        F::add(F::entry(f->v, nullptr, f->v));
        F::add(F::entry(f->mag, nullptr, f->gt));
        CScriptsModel *m = f->makeModel();
        m->setBase(f->t);
        QCOMPARE(m->rowCount(), 3);
        QVERIFY(m->setData(m->index(0, 5), 5, Qt::EditRole));
        QVERIFY(m->setData(m->index(1, 5), 6, Qt::EditRole));
        QVERIFY(m->setData(m->index(2, 5), 7, Qt::EditRole));
        QCOMPARE(f->editor.stack.count(), 3);
        QVERIFY(m->removeRows(0, 3));
        QCOMPARE(m->rowCount(), 0);
        QVERIFY(adaptors().isEmpty());
    }

    // Arguments and animation belonged to the old action, so a new one that takes arguments starts
    // afresh. The values 90, 1, OutBounce and 900 all differ from the defaults, so one left over
    // would show.
    void newActionResetsArgumentsAndAnimation()
    {
        CScriptEntry e = ScriptsFixture::entry(f->t, nullptr, f->v, "actionRotate");
        e.setArgument(0, CScriptArgument::createConstArg(90));
        e.setArgument(1, CScriptArgument::createConstArg(1));
        e.setAnimationType(QEasingCurve::OutBounce);
        e.setAnimationDuration(900);
        ScriptsFixture::add(e);
        CScriptsModel *m = modelOnPage();
        QVERIFY(m->setData(m->index(0, 4), QStringLiteral("Set position"), Qt::EditRole));
        const CScriptEntry *now = m->entryAt(0);
        QCOMPARE(now->argumentsCount(), 2);
        QCOMPARE(now->argument(0), CScriptArgument::createConstArg(QVariant()));
        QCOMPARE(now->argument(1), CScriptArgument::createConstArg(QVariant()));
        QCOMPARE(now->animationType(), -1);
        QCOMPARE(now->animationDuration(), 250);
        QCOMPARE(m->index(0, 8).data(257), QVariant(-1));

        // An action without arguments takes none; the animation stays.
        QVERIFY(m->setData(m->index(0, 4), QStringLiteral("Show"), Qt::EditRole));
        QCOMPARE(m->entryAt(0)->argumentsCount(), 0);
        QCOMPARE(m->entryAt(0)->animationDuration(), 250);
        // This flag alone means that the argument cell is neither enabled nor selectable nor
        // editable once the action takes no argument.
        QCOMPARE(int(m->flags(m->index(0, 6))), int(Qt::ItemNeverHasChildren));
        QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("None"));
    }

    // The content of a text block: a delegate event and action keep their
    // part of the object when the entry moves to another text block.
    void delegateMethodsFollowTheirObjects()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->t, "eventTextChanged", f->t, "actionClearText"));
        CScriptsModel *m = modelOnPage();
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Text changed"));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("Clear text"));
        QVERIFY(m->setData(m->index(0, 3), F::address(f->gt), 257));
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("Clear text"));
        QCOMPARE(m->entryAt(0)->target().subObject(), CEnums::BlockContent);
        QVERIFY(m->setData(m->index(0, 3), F::address(f->gt), 257)); // the same object again: no step
        QCOMPARE(f->editor.stack.count(), 1);
        // The source changes after the target, so each half is seen to follow its own object: the
        // action the target, the event the source.
        QVERIFY(m->setData(m->index(0, 1), F::address(f->gt), 257));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Text changed"));
        // A video raises no such event.
        QVERIFY(m->setData(m->index(0, 1), F::address(f->v), 257));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Unknown event"));
    }

    // A raw action text is the 11 letters setProperty and four digits for the part of the object,
    // 15 characters in all; a serialised property name may follow. targetAfter shows what the
    // digits do to the target: 0002 gives "-1 2", while 0006 gives "0 6" on a text block and "6 6"
    // on a video block, so choosing the content fills in the subtype as well.
    void setPropertyActions_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("targetAfter"); // subtype and sub-object
        QTest::addColumn<QString>("display");
        const QString color = CScriptArgument::createConstArg(QStringLiteral("blockBackgroundColor")).toString();
        QTest::newRow("style of a block") << "t" << "setProperty0002" << true << "-1 2" << "Set block style option";
        QTest::newRow("content of a text block") << "t" << "setProperty0006" << true << "0 6" << "Set special property";
        QTest::newRow("content of a video block") << "v" << "setProperty0006" << true << "6 6" << "Set special property";
        QTest::newRow("content of a page") << "p" << "setProperty0006" << false << "" << "";
        QTest::newRow("page font of a block") << "t" << "setProperty0003" << false << "" << "";
        QTest::newRow("any part") << "t" << "setProperty0000" << false << "" << "";
        QTest::newRow("with the property") << "t" << "setProperty0002" + color << true << "-1 2"
                                           << "Set block style option";
        // The property is checked against the part: the name accepted with 0002 is refused with
        // 0001, and the entry does not take the part alone either.
        QTest::newRow("with a property the part lacks") << "t"
                                                        << "setProperty0001" + color << false << "" << "";
        QTest::newRow("with a tail that is no argument") << "t" << "setProperty0002{" << false << "" << "";
    }

    void setPropertyActions()
    {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(QString, targetAfter);
        QFETCH(QString, display);
        const QMap<QString, CBase *> bases{{"t", f->t}, {"v", f->v}, {"p", f->p}};
        CScriptEntry e = ScriptsFixture::entry(f->t, "eventItemClicked", bases.value(target), nullptr);
        // 123 differs from the 250 that newActionResetsArgumentsAndAnimation() finds after a
        // reset, so seeing it again shows that a set-property action leaves the animation alone.
        e.setAnimationDuration(123);
        ScriptsFixture::add(e);
        CScriptsModel *m = modelOnPage();
        // A copy, since entryAt() hands out a pointer and the edit below may change the entry
        // behind it.
        const CScriptEntry before = *m->entryAt(0);
        QCOMPARE(m->setData(m->index(0, 4), text, 257), taken);
        const CScriptEntry *after = m->entryAt(0);
        QCOMPARE(f->editor.stack.count(), taken ? 1 : 0);
        if (!taken) {
            QCOMPARE(*after, before);
            return;
        }
        QCOMPARE(after->type(), CScriptEntry::SetProperty);
        QCOMPARE(QStringLiteral("%1 %2").arg(after->target().subType()).arg(int(after->target().subObject())),
                 targetAfter);
        QCOMPARE(m->index(0, 4).data().toString(), display);
        // The action cell gives back the first 15 characters only; a property named in the tail is
        // found through propertyName() instead.
        QCOMPARE(m->index(0, 4).data(257).toString(), text.left(15));
        QCOMPARE(after->animationDuration(), 123);
        if (text.size() > 15)
            QCOMPARE(after->propertyName().value().toString(), QStringLiteral("blockBackgroundColor"));
    }

    // A set-property entry offers its two positions: the property, chosen
    // in the first, and the value it is set to in the second.
    void setPropertyEntryTakesItsPositions()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, "eventItemClicked", f->p, "actionScrollToPos"));
        CScriptsModel *m = modelOnPage();
        // The set-property action replaces the scroll action and opens both argument cells. No
        // property is chosen yet, so the first cell reads "Invalid".
        QVERIFY(m->setData(m->index(0, 4), QStringLiteral("Set page style option"), Qt::EditRole));
        const int editable = int(Qt::ItemIsEditable);
        QVERIFY(int(m->flags(m->index(0, 6))) & editable);
        QVERIFY(int(m->flags(m->index(0, 7))) & editable);
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("Invalid"));
        const QStringList names = m->index(0, 6).data(258).toStringList();
        const QVariantList values = m->index(0, 6).data(259).toList();
        const int color = names.indexOf(QStringLiteral("Page background color"));
        // indexOf() gives -1 for a name that is not offered, which would be out of range for
        // values.at() below.
        QVERIFY(color >= 0);
        QVERIFY(m->setData(m->index(0, 6), values.at(color), 257));
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("Page background color"));
        // The type of the second position follows from the property in the first: this colour is
        // taken as a QString, so "#336699" can be typed in.
        QCOMPARE(m->offers().getArgumentValueType(*m->entryAt(0), 1), QStringLiteral("QString"));
        QVERIFY(m->setData(m->index(0, 7), QStringLiteral("#336699"), Qt::EditRole));
        QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("#336699"));
        // The same part again keeps what was chosen; a property from the
        // tree takes both places at once.
        QVERIFY(m->setData(m->index(0, 4), QStringLiteral("setProperty0002"), 257));
        // Three steps: the action, the property and the value. Writing setProperty0002 again
        // returned true without making a fourth.
        QCOMPARE(f->editor.stack.count(), 3);
        const QString media = CScriptArgument::createConstArg(QStringLiteral("pageBackgroundMedia")).toString();
        // With another property in its tail the text is a real change: the property is replaced
        // and the colour chosen for the old one is cleared.
        QVERIFY(m->setData(m->index(0, 4), QString(QStringLiteral("setProperty0002") + media), 257));
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("Page background media"));
        QCOMPARE(m->entryAt(0)->propertyName().toString(), media);
        QCOMPARE(m->index(0, 7).data().toString(), QString());
    }

    // Letters, an empty tail and a negative number are each refused with a warning. The message is
    // announced inside the loop because one ignoreMessage() call covers one message.
    void setPropertyTailThatIsNoNumber()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        for (const char *text : {"setPropertyab12", "setProperty", "setProperty-1"}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setData\\(\\): Unable to encode setProperty action$"));
            QVERIFY(!m->setData(m->index(0, 4), QString::fromLatin1(text), 257));
        }
        QCOMPARE(f->editor.stack.count(), 0);
    }

    // Roles are plain numbers here: 0 is display, 2 is edit, and 257 takes the raw form. Row 0 has
    // an action that can be animated; row 1 has no action, so its argument and animation cells
    // accept nothing. Values in capitals, such as PAGE_EVENT, are keys that badInput() swaps for
    // text made from the live fixture.
    void badInput_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        // Well formed, but it is meant to match no object, so only the lookup can refuse it.
        const QString nowhere = CScriptObject(CEnums::Block, CEnums::Self, 987654).toString();
        QTest::newRow("source: unknown text") << 0 << 1 << 2 << QVariant("Nobody");
        QTest::newRow("source: no text form") << 0 << 1 << 257 << QVariant("block seven");
        QTest::newRow("source: none") << 0 << 1 << 257 << QVariant("7 -1 1 0");
        QTest::newRow("source: no such object") << 0 << 1 << 257 << QVariant(nowhere);
        QTest::newRow("target: another kind") << 0 << 3 << 257 << QVariant("PAGE_OF_T");
        QTest::newRow("event: unknown text") << 0 << 2 << 2 << QVariant("Explode");
        QTest::newRow("event: not raised by the source") << 0 << 2 << 257 << QVariant("PAGE_EVENT");
        QTest::newRow("event: no text form") << 0 << 2 << 257 << QVariant("{");
        QTest::newRow("action: unknown text") << 0 << 4 << 2 << QVariant("Explode");
        QTest::newRow("action: of another kind") << 0 << 4 << 257 << QVariant("PROJECT_ACTION");
        QTest::newRow("delay: no number") << 0 << 5 << 2 << QVariant("soon");
        QTest::newRow("delay: negative") << 0 << 5 << 2 << QVariant(-5);
        QTest::newRow("first argument: none taken") << 1 << 6 << 2 << QVariant(3);
        QTest::newRow("first argument: no text form") << 0 << 6 << 257 << QVariant("0.5");
        QTest::newRow("second argument: none taken") << 0 << 7 << 2 << QVariant(3);
        QTest::newRow("animation: not animatable") << 1 << 8 << 257 << QVariant(3);
        QTest::newRow("duration: not animatable") << 1 << 9 << 2 << QVariant(300);
        QTest::newRow("animation: no number") << 0 << 8 << 257 << QVariant("bouncy");
        QTest::newRow("animation: no such curve") << 0 << 8 << 257 << QVariant(4000);
        QTest::newRow("duration: negative") << 0 << 9 << 2 << QVariant(-1);
        QTest::newRow("type") << 0 << 0 << 2 << QVariant("Connection");
        // The value would do as a delay; only the role is wrong.
        QTest::newRow("display role") << 0 << 5 << 0 << QVariant(7);
        QTest::newRow("outside the rows") << 5 << 5 << 2 << QVariant(7);
    }

    // Refused: false, the entry as it was, no undo step.
    void badInput()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        using F = ScriptsFixture;
        F::add(F::entry(f->t, "eventItemClicked", f->v, "actionSetOpacity"));
        F::add(F::entry(f->t, "eventItemClicked", f->v));
        CScriptsModel *m = modelOnPage();
        // PAGE_OF_T joins the page kind with the id of a block, so a lookup by id alone would find
        // the block and wrongly accept it.
        const QMap<QString, QString> placeholders{
            {"PAGE_OF_T", CScriptObject(CEnums::Page, CEnums::Self, f->t->id()).toString()},
            {"PAGE_EVENT", F::event(f->p, "eventEntered").toString()},
            {"PROJECT_ACTION", F::action(f->mag, "actionTurnForward").toString()}};
        if (placeholders.contains(value.toString()))
            value = placeholders.value(value.toString());
        // The whole table is compared, so a change in a neighbouring cell or in the other row
        // would show too.
        const QStringList before = table(m);
        const QModelIndex index = row < m->rowCount() ? m->index(row, column) : QModelIndex();
        QVERIFY(!m->setData(index, value, role));
        QCOMPARE(table(m), before);
        QCOMPARE(f->editor.stack.count(), 0);
    }

    // Without setBase() there is no current object. The new entry then falls to the project, as
    // source and as target, and the step is named after it.
    void addRowWithoutCurrentBase()
    {
        CScriptsModel *m = f->makeModel();
        QCOMPARE(m->addRow(), 0);
        QCOMPARE(m->entryAt(0)->source(), ScriptsFixture::object(f->mag));
        QCOMPARE(m->entryAt(0)->target(), ScriptsFixture::object(f->mag));
        QCOMPARE(f->mag->scriptAdaptor()->entries().size(), 1);
        QCOMPARE(f->editor.stack.text(0), QStringLiteral("Add action to the project"));
    }

    void removals()
    {
        using F = ScriptsFixture;
        for (CBase *source : QVector<CBase *>{f->p, f->p, f->t, f->v, f->gt})
            F::add(F::entry(source, nullptr, source));
        CScriptsModel *m = modelOnPage();
        QCOMPARE(m->rowCount(), 5);
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);
        QVERIFY(m->removeRows(2, 2));
        QCOMPARE(resets.count(), 1); // once, not once per entry
        QCOMPARE(f->editor.stack.count(), 1);
        // Both removals are children of one command and so are undone together. They run from the
        // last row up: row 3, the Clip entry, goes first, then row 2, the Title entry.
        const QUndoCommand *macro = f->editor.stack.command(0);
        QCOMPARE(macro->text(), QStringLiteral("Remove triggers"));
        QCOMPARE(macro->childCount(), 2);
        QCOMPARE(macro->child(0)->text(), QStringLiteral("Remove action from block #2 (Clip)"));
        QCOMPARE(macro->child(1)->text(), QStringLiteral("Remove action from block #1 (Title)"));
        QCOMPARE(m->rowCount(), 3);
        QVERIFY(f->t->scriptAdaptor()->entries().isEmpty());
        QVERIFY(f->v->scriptAdaptor()->entries().isEmpty());
        // Three rows are left, so row 2 is now the entry of f->gt; a single row gets the singular
        // text.
        QVERIFY(m->removeRows(2, 1));
        QCOMPARE(f->editor.stack.text(1), QStringLiteral("Remove trigger"));
        f->editor.stack.undo();
        f->editor.stack.undo();
        QCOMPARE(m->rowCount(), 5);

        // Nothing to remove, or rows the model does not have: no step.
        QVERIFY(!m->removeRows(2, 0));
        QVERIFY(!m->removeRows(-1, 1));
        // Row 4 exists, but 4 + 2 = 6 goes past the five rows. The call is refused as a whole, not
        // cut down to the row that is there.
        QVERIFY(!m->removeRows(4, 2));
        QVERIFY(!m->removeRows(0, 1, m->index(0, 0)));
        // Both commands are undone but still on the stack. A newly pushed one would have discarded
        // them and moved the index to 1, so count 2 with index 0 shows that nothing was pushed.
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(f->editor.stack.index(), 0);
    }

    // The rows of a page that went away name owners that are gone: the
    // removal is refused and says so.
    void removalOfRowsWhoseOwnersAreGone()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        // The model keeps its row after the page is deleted, so that row names a source that can
        // no longer be found.
        delete f->p;
        f->p = nullptr;
        QCOMPARE(m->rowCount(), 1);
        QVERIFY(!m->removeRows(0, 1));
        QCOMPARE(f->editor.stack.count(), 0);
    }

    void aCommandNobodyTakesChangesNothing()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t));
        // Built by hand and not by f->makeModel(), so the model has a project and a base but
        // nobody to take its commands. The failure has to reach the caller: false from setData(),
        // -1 from addRow(), and an unchanged table.
        CScriptsModel m(f->content);
        m.setMagazine(f->mag);
        m.setBase(f->p);
        const QStringList before = table(&m);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing takes the command"));
        QVERIFY(!m.setData(m.index(0, 5), 5, Qt::EditRole));
        QCOMPARE(table(&m), before);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing takes the command"));
        QCOMPARE(m.addRow(), -1);
        QCOMPARE(m.rowCount(), 1);
    }

    void mimeDataOfRows()
    {
        for (int i = 0; i < 6; ++i)
            ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t, nullptr, unsigned(i)));
        CScriptsModel *m = modelOnPage();
        QCOMPARE(m->mimeTypes(), (QStringList{MimeType::ScriptEntries, MimeType::ContentTree}));
        QCOMPARE(int(m->supportedDropActions()), int(Qt::CopyAction | Qt::MoveAction));
        QVERIFY(!m->mimeData({}));
        // Three cells from two rows: row 5 is named twice, in columns 1 and 4, but written once.
        // The rows keep the order in which they were passed, 5 then 2, not that of the table. The
        // caller owns the result.
        std::unique_ptr<QMimeData> data(m->mimeData({m->index(5, 1), m->index(2, 3), m->index(5, 4)}));
        QCOMPARE(data->formats(), QStringList{MimeType::ScriptEntries});
        QCOMPARE(data->data(MimeType::ScriptEntries),
                 entriesPayload(2, {m->entryAt(5)->toString(), m->entryAt(2)->toString()}));
    }

    // The count is 16 bits: so many rows and no more.
    void mimeDataOfMoreRowsThanTheCountHolds()
    {
        // 0x10001 is 65537, two more than 16 bits can count. Cut to its low bits the count would
        // read 1 with far more texts behind it; instead 0xffff, or 65535, entries are announced
        // and exactly as many are written.
        QList<CScriptEntry> entries;
        for (int i = 0; i < 0x10001; ++i)
            entries.append(ScriptsFixture::entry(f->t, nullptr, f->t, nullptr, unsigned(i)));
        f->t->scriptAdaptor()->setEntries(entries);
        CScriptsModel *m = modelOnPage();
        QModelIndexList indexes;
        for (int r = 0; r < m->rowCount(); ++r)
            indexes.append(m->index(r, 0));
        std::unique_ptr<QMimeData> data(m->mimeData(indexes));
        QDataStream stream(data->data(MimeType::ScriptEntries));
        // Read as unsigned, because as a qint16 the same two bytes would be -1.
        quint16 count = 0;
        stream >> count;
        QCOMPARE(count, quint16(0xffff));
        QString text;
        for (int i = 0; i < 0xffff; ++i)
            stream >> text;
        QCOMPARE(stream.status(), QDataStream::Ok);
        // Only the last string read is kept: entry 0xfffe, counting from 0. atEnd() then shows
        // that no further entry follows.
        QCOMPARE(text, entries.at(0xfffe).toString());
        QVERIFY(stream.atEnd());
    }

    // Words such as GOOD and CUT are keys that badDrops() turns into payloads, as a real entry
    // text needs the live fixture. The other rows are the bytes themselves.
    void badDrops_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("action");
        QTest::newRow("moved, not copied") << QByteArray("GOOD") << int(Qt::MoveAction);
        QTest::newRow("no entries") << entriesPayload(0, {}) << int(Qt::CopyAction);
        QTest::newRow("more entries than the data holds") << entriesPayload(30000, {"x"}) << int(Qt::CopyAction);
        QTest::newRow("empty") << QByteArray() << int(Qt::CopyAction);
        QTest::newRow("cut short") << QByteArray("CUT") << int(Qt::CopyAction);
        QTest::newRow("one byte") << QByteArray(1, '\x01') << int(Qt::CopyAction);
        QTest::newRow("no entry text") << entriesPayload(1, {"not an entry"}) << int(Qt::CopyAction);
        QTest::newRow("second of two missing") << QByteArray("GOOD_TWO_ONE") << int(Qt::CopyAction);
        QTest::newRow("owner nowhere") << QByteArray("NOWHERE") << int(Qt::CopyAction);
        // A count of 1, a string length of 3, then the two bytes of a single A. UTF-16 text takes
        // an even number of bytes, so a length of 3 cannot be right.
        QTest::newRow("odd string length") << QByteArray::fromHex("0001000000030041") << int(Qt::CopyAction);
    }

    // Drag data may come from another program: whatever does not read in
    // full gives nothing and false.
    void badDrops()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, action);
        using F = ScriptsFixture;
        const QString good = F::entry(f->t, nullptr, f->v).toString();
        CScriptEntry nowhere = F::entry(f->t, nullptr, f->v);
        nowhere.setSource(CScriptObject(CEnums::Block, CEnums::Self, 987654));
        // GOOD has nothing wrong in its bytes; its row fails because the action is a move.
        // GOOD_TWO_ONE announces two entries but holds one, followed by two zero bytes, half of
        // the next string's length. CUT lacks the last three bytes of its only entry. NOWHERE
        // reads in full, but the id in its source leaves it without an owner.
        if (bytes == "GOOD")
            bytes = entriesPayload(1, {good});
        else if (bytes == "GOOD_TWO_ONE")
            bytes = entriesPayload(2, {good}) + QByteArray(2, '\0');
        else if (bytes == "CUT")
            bytes = entriesPayload(1, {good}).chopped(3);
        else if (bytes == "NOWHERE")
            bytes = entriesPayload(1, {nowhere.toString()});
        CScriptsModel *m = modelOnPage();
        std::unique_ptr<QMimeData> data(mime(MimeType::ScriptEntries, bytes));
        // Row and column -1 with an invalid parent is how Qt reports a drop on no particular item.
        QVERIFY(!m->dropMimeData(data.get(), Qt::DropAction(action), -1, -1, QModelIndex()));
        QCOMPARE(f->editor.stack.count(), 0);
        QVERIFY(adaptors().isEmpty());
    }

    // Dropped copies go to their owners' adaptors as one step.
    // An entry whose event is a press, click or double click of its source
    // widget runs only with "Actions" on for that widget: choosing such an
    // event turns it on in the same undo step, and only then.
    void pressEventsTurnTheWidgetsActionsOn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("switched");
        QTest::newRow("click of a widget") << "t" << "eventItemClicked" << true;
        QTest::newRow("press of a widget") << "v" << "eventItemPressed" << true;
        QTest::newRow("double click of a widget") << "t" << "eventItemDoublePressed" << true;
        // This row and the next differ from the others in one point each: here the event is no
        // press, there the source is a page and not a widget.
        QTest::newRow("a widget shown") << "t" << "eventShowed" << false;
        QTest::newRow("click of the page") << "p" << "eventItemClicked" << false;
    }

    void pressEventsTurnTheWidgetsActionsOn()
    {
        QFETCH(QString, source);
        QFETCH(QString, event);
        QFETCH(bool, switched);
        CBase *base = source == QLatin1String("t") ? static_cast<CBase *>(f->t)
                      : source == QLatin1String("v") ? static_cast<CBase *>(f->v)
                                                       : static_cast<CBase *>(f->p);
        // The entry starts without an event, so choosing one is the change that flips the switch,
        // and undo has an empty event to return to.
        ScriptsFixture::add(ScriptsFixture::entry(base, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        QCOMPARE(m->rowCount(), 1);
        const QString raw = ScriptsFixture::event(base, event.toLatin1().constData()).toString();
        QVERIFY(m->setData(m->index(0, CScriptsModel::EventColumn), raw, CScriptsModel::RawValueRole));
        QCOMPARE(f->editor.stack.count(), 1);
        // Both blocks are read so that switching on the wrong one shows as well: a click of f->t
        // expects {true, false}, a press of f->v {false, true}, and the page {false, false}.
        auto widgetsOn = [this] { return QVector<bool>{f->t->action(), f->v->action()}; };
        const QVector<bool> expected{switched && base == f->t, switched && base == f->v};
        QCOMPARE(widgetsOn(), expected);
        QCOMPARE(m->pressedWidget(*m->entryAt(0)) != nullptr, switched);
        QCOMPARE(m->switchedActionsOn(base->id()), switched);
        f->editor.stack.undo();
        QCOMPARE(widgetsOn(), (QVector<bool>{false, false}));
        QVERIFY(m->entryAt(0)->event().isNull());
        f->editor.stack.redo();
        QCOMPARE(widgetsOn(), expected);

        // Turned off afterwards, any edit of the entry turns it on again.
        if (!switched)
            return;
        // Switched off on the block itself, past the undo stack. The delay edit then makes one
        // step that also turns the block on again; undoing it goes back to off, the state that
        // step found, and not to the on left by the first step.
        static_cast<CBlock *>(base)->setAction(false);
        QVERIFY(m->setData(m->index(0, CScriptsModel::DelayColumn), 100, Qt::EditRole));
        QCOMPARE(f->editor.stack.count(), 2);
        QCOMPARE(widgetsOn(), expected);
        f->editor.stack.undo();
        QCOMPARE(widgetsOn(), (QVector<bool>{false, false}));
    }

    // An entry whose owner cannot be resolved is left out with a warning while the others still go
    // in. Here the middle one of three is lost, and the step is named for the two that were added.
    // If none can be resolved, as with NOWHERE in badDrops(), the drop is refused.
    void copyDrop()
    {
        using F = ScriptsFixture;
        CScriptsModel *m = modelOnPage();
        const CScriptEntry first = F::entry(f->t, "eventItemClicked", f->v, "actionShow", 1);
        const CScriptEntry second = F::entry(f->p, "eventEntered", f->gt, nullptr, 2);
        CScriptEntry nowhere = first;
        nowhere.setSource(CScriptObject(CEnums::Block, CEnums::Self, 987654));
        std::unique_ptr<QMimeData> data(mime(
            MimeType::ScriptEntries, entriesPayload(3, {first.toString(), nowhere.toString(), second.toString()})));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to resolve a base for entry"));
        QVERIFY(m->dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(f->editor.stack.text(0), QStringLiteral("Add 2 actions"));
        QCOMPARE(f->t->scriptAdaptor()->entries(), QList<CScriptEntry>{first});
        QCOMPARE(f->p->scriptAdaptor()->entries(), QList<CScriptEntry>{second});
        QCOMPARE(m->rowCount(), 2);
        // A click entry runs only with "Actions" on for its widget.
        QVERIFY(f->t->action());
        f->editor.stack.undo();
        QVERIFY(adaptors().isEmpty());
        QVERIFY(!f->t->action());
        QCOMPARE(m->rowCount(), 0);

        // A row dragged onto the table itself, moved: nothing.
        F::add(first);
        // mimeData() packs a usable entry, so it is the move action that makes this drop fail.
        std::unique_ptr<QMimeData> own(m->mimeData({m->index(0, 0)}));
        QVERIFY(!m->dropMimeData(own.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        QCOMPARE(f->editor.stack.count(), 1);
    }

    void contentTreeDrops()
    {
        ScriptsFixture::add(ScriptsFixture::entry(f->t, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        const auto paths = treePaths;
        // A tree drop puts one object into an object cell, so two paths at once are refused. So
        // are a path that leads nowhere and bytes that stop inside the first string's length:
        // left(5) keeps the two count bytes and three of the four length bytes.
        std::unique_ptr<QMimeData> two(mime(MimeType::ContentTree, paths({"0", "1"})));
        QVERIFY(!m->dropMimeData(two.get(), Qt::CopyAction, -1, -1, m->index(0, 3)));
        std::unique_ptr<QMimeData> nothing(mime(MimeType::ContentTree, paths({"7 7"})));
        QVERIFY(!m->dropMimeData(nothing.get(), Qt::CopyAction, -1, -1, m->index(0, 3)));
        std::unique_ptr<QMimeData> cut(mime(MimeType::ContentTree, paths({"1"}).left(5)));
        QVERIFY(!m->dropMimeData(cut.get(), Qt::CopyAction, -1, -1, m->index(0, 3)));
        QCOMPARE(f->editor.stack.count(), 0);

        std::unique_ptr<QMimeData> page(mime(MimeType::ContentTree, paths({pathByBase(f->q)})));
        QVERIFY(!m->dropMimeData(page.get(), Qt::MoveAction, -1, -1, QModelIndex()));
        QCOMPARE(f->editor.stack.count(), 0);
        // False does not mean refused here: the cell was changed, as the step and the new target
        // show. Success cannot be read from the return value of such a drop.
        QVERIFY(!m->dropMimeData(page.get(), Qt::MoveAction, -1, -1, m->index(0, 3)));
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(m->entryAt(0)->target(), ScriptsFixture::object(f->q));
        QCOMPARE(m->pathToScriptObject(QStringLiteral("5")), CScriptObject(CEnums::None, CEnums::Self, 0));
    }

    // A shadow is drawn from its master and never saved: dragged onto an
    // object cell it stands for its master, and an entry it would own is
    // refused, so that no action is lost with the next save.
    void shadowsOwnNoEntries()
    {
        using F = ScriptsFixture;
        // Once the block is marked as master, a shadow appears among the objects under f->s, where
        // the loop finds it by isShadow().
        CBlock *master = F::block(f->p, CBlock::Text, "Master");
        master->setMasterBlock(true);
        CBase *shadow = nullptr;
        for (CBase *base : CBase::Container<CBase *>(f->s)) {
            if (auto *item = qobject_cast<CPageItem *>(base); item && item->isShadow())
                shadow = base;
        }
        QVERIFY(shadow);
        F::add(F::entry(f->t, nullptr, f->t));
        CScriptsModel *m = modelOnPage();
        std::unique_ptr<QMimeData> dragged(mime(MimeType::ContentTree, treePaths({pathByBase(shadow)})));
        // The return value is false although the source changed, so the step count and the
        // adaptors tell the result: the entry now belongs to the master, and the dragged shadow
        // itself owns nothing.
        QVERIFY(!m->dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, m->index(0, CScriptsModel::SourceColumn)));
        QCOMPARE(f->editor.stack.count(), 1);
        QCOMPARE(master->scriptAdaptor()->entries().size(), 1);
        QCOMPARE(master->scriptAdaptor()->entries().first().source(), F::object(master));
        QVERIFY(shadow->scriptAdaptor()->entries().isEmpty());

        // Here the shadow's address is written in the entry itself and is not exchanged for the
        // master's. The drop treats it like an owner that cannot be found, with the same warning.
        CScriptEntry onShadow = F::entry(f->t, nullptr, f->v);
        onShadow.setSource(F::object(shadow));
        std::unique_ptr<QMimeData> entries(mime(MimeType::ScriptEntries, entriesPayload(1, {onShadow.toString()})));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to resolve a base for entry"));
        QVERIFY(!m->dropMimeData(entries.get(), Qt::CopyAction, -1, -1, QModelIndex()));
        QCOMPARE(f->editor.stack.count(), 1);
        QVERIFY(shadow->scriptAdaptor()->entries().isEmpty());
    }

    // The model tester stays quiet on both models through adds, removals,
    // a source move and resets.
    void modelsStayConsistent()
    {
        using F = ScriptsFixture;
        F::add(F::entry(f->p, nullptr, f->p, nullptr, 1));
        F::add(F::entry(f->t, "eventItemClicked", f->v, nullptr, 2));
        F::add(F::entry(f->t, "eventItemDoublePressed", f->v, nullptr, 3));
        F::add(F::entry(f->v, "eventItemClicked", f->t, nullptr, 4));
        CScriptsModel *m = f->makeModel();
        // The filter is connected and sorted before the first setBase(), so both testers also see
        // the table being filled.
        CScriptsFilterModel filter;
        filter.setSourceModel(m);
        filter.sort(0);
        QuietTester tester(m);
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Warning);
        m->setBase(f->p);
        QCOMPARE(filter.rowCount(), 4);
        QVERIFY(m->addRow() >= 0);
        QVERIFY(m->setData(m->index(1, 1), F::address(f->gt), 257));
        QVERIFY(m->setData(m->index(0, 5), 9, Qt::EditRole));
        QVERIFY(m->removeRows(1, 2));
        filter.enableFilter(false);
        m->setBase(f->v);
        // Four steps were made: add, source, delay and removal. The two undos take back the
        // removal and the delay, and the redo sets the delay again, now with f->v as the base.
        f->editor.stack.undo();
        f->editor.stack.undo();
        f->editor.stack.redo();
        // The object goes away while both models are in use, and the base changes only afterwards,
        // so the models have to cope with the deletion itself.
        delete f->g;
        f->g = nullptr;
        m->setBase(f->q);
        QVERIFY2(tester.complaints().isEmpty(), qPrintable(tester.complaints().join('\n')));
    }
};

QUILLON_TEST_MAIN(TestScriptsEdit)
#include "tst_scriptsedit.moc"

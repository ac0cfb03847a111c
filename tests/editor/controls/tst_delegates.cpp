/*
 * Drives the item delegates by hand the way a view would: create an editor for one cell, fill it,
 * make a choice, write it back and read the cell. Capability strings on the model decide which
 * editor appears and which role receives the result. No view is connected, so a commit or close
 * signal is only counted and the tests call setModelData() themselves. The model and the parent
 * widget are shared members, built anew by init() before each row and deleted by cleanup().
 */
#include "queuedwork.h"
#include "testmain.h"

#include "controls/ccomboboxdelegate.h"
#include "controls/cdoublespinboxdelegate.h"
#include "controls/cmenudelegate.h"
#include "controls/csmartdelegate.h"
#include "controls/itemmodelextensions.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

using Tree = QVector<ItemModelExtensions::TreeData>;
using IME = ItemModelExtensions;

// The delegates over one cell of a QStandardItemModel that carries the
// capabilities each case names. The cell holds "two" in the edit role and
// 20 in role 257; its lists offer one / two / three = 10 / 20 / 30.
class TestDelegates : public QObject
{
    Q_OBJECT

    QStandardItemModel *model = nullptr;
    // Owns the editors the delegates create, so the tests don't delete them.
    QWidget *parent = nullptr;

    // Looked up on each use, because a plain QModelIndex shouldn't be kept while the model
    // changes.
    QModelIndex cell() const { return model->index(0, 0); }

    // The capabilities belong to the whole model as a property, unlike the lists and limits, which
    // are roles of the cell.
    void setCapabilities(const QStringList &capabilities)
    {
        model->setProperty(IME::CapabilitiesPropertyName, capabilities);
    }

    QStandardItem *item() const { return model->item(0, 0); }

    // A flat list of text, value and depth. The special heading value opens a submenu, the entries
    // at depth 1 after it go inside, and depth 0 returns to the top. This one becomes Page(Show
    // Hide) Block(Move) Close.
    static Tree partTree()
    {
        const QString heading = IME::treeMenuEntryData();
        return {{QStringLiteral("Page"), heading, 0},  {QStringLiteral("Show"), 1, 1},
                {QStringLiteral("Hide"), 2, 1},        {QStringLiteral("Block"), heading, 0},
                {QStringLiteral("Move"), 3, 1},        {QStringLiteral("Close"), 4, 0}};
    }

    // The menu's entries, submenus as "title(entries)".
    static QString describe(const QMenu *menu)
    {
        // Recurses into submenus, so a submenu without entries gives "Empty()" and a menu without
        // entries gives an empty text.
        QStringList parts;
        for (QAction *action : menu->actions())
            parts << (action->menu() ? action->text() + "(" + describe(action->menu()) + ")" : action->text());
        return parts.join(QLatin1Char(' '));
    }

    // Looks at direct children only, since a deeper search could also come upon the submenus.
    static QMenu *menuOf(QWidget *editor) { return editor->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly); }

private slots:
    void init()
    {
        model = new QStandardItemModel;
        // Must come before the setData() calls: item() returns null until the cell has an item.
        model->setItem(0, 0, new QStandardItem);
        parent = new QWidget;
        item()->setData(QStringLiteral("two"), Qt::EditRole);
        item()->setData(20, IME::EditDataRole);
        // The two lists are matched by position: "two" and 20 both sit at index 1, which is why
        // the combo box opens on entry 1 by either route.
        item()->setData(QStringList{"one", "two", "three"}, IME::EditTextListRole);
        item()->setData(QVariantList{10, 20, 30}, IME::EditDataListRole);
    }

    void cleanup()
    {
        // Takes the editors down while their model still exists.
        delete parent;
        delete model;
    }

    void capabilities_data()
    {
        QTest::addColumn<QVariant>("property");
        QTest::addColumn<int>("bits");
        QTest::newRow("none") << QVariant() << 0;
        // The sum 15 is 1 + 2 + 4 + 8, so the four strings must have four separate bits.
        QTest::newRow("all four") << QVariant(QStringList{"edit-text-list", "edit-data-list", "edit-data-tree",
                                                          "edit-extended-double-spinbox"})
                                  << 15;
        // Case and spaces count: the capital E and the trailing space each keep a string from
        // matching.
        QTest::newRow("exact strings only") << QVariant(QStringList{"Edit-text-list", "edit-data-list "}) << 0;
        QTest::newRow("deletion series has no bit") << QVariant(QStringList{"deletion-series"}) << 0;
    }

    void capabilities()
    {
        QFETCH(QVariant, property);
        QFETCH(int, bits);
        // Set directly and not through setCapabilities(), because the first row needs an invalid
        // value, which stands for a model without the property.
        model->setProperty(IME::CapabilitiesPropertyName, property);
        QCOMPARE(IME::getCapabilities(model), bits);
        // A cell without these roles gives zero, and an invalid index gives an empty list.
        QCOMPARE(IME::getEditPrecision(cell()), 0);
        QCOMPARE(IME::getEditMaximumValue(cell()), 0.0);
        QCOMPARE(IME::getEditTextList(QModelIndex()), QStringList());
    }

    void comboBox_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<int>("initial");
        QTest::addColumn<QString>("editRole");
        QTest::addColumn<QVariant>("dataRole");
        // Choosing "three" writes the text to the edit role, or the value
        // to role 257 and leaves the edit role alone.
        QTest::newRow("texts") << QStringList{"edit-text-list"} << 1 << "three" << QVariant(20);
        QTest::newRow("texts and values") << QStringList{"edit-text-list", "edit-data-list"} << 1 << "two"
                                          << QVariant(30);
    }

    void comboBox()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(int, initial);
        QFETCH(QString, editRole);
        QFETCH(QVariant, dataRole);
        setCapabilities(capabilities);
        CComboBoxDelegate delegate;
        QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
        int closes = 0;
        connect(&delegate, &QAbstractItemDelegate::closeEditor, this, [&closes] { ++closes; });
        auto *box = qobject_cast<QComboBox *>(delegate.createEditor(parent, QStyleOptionViewItem(), cell()));
        QVERIFY(box);
        delegate.setEditorData(box, cell());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), initial);
        // Filling the box moves it to entry 1, but that must not count as a choice, or the editor
        // would commit and close as soon as it opened.
        QCOMPARE(commits.count(), 0);
        // Stands for the user's pick. The change alone commits and closes, with no need to leave
        // the box.
        box->setCurrentIndex(2);
        QCOMPARE(commits.count(), 1);
        QCOMPARE(closes, 1);
        delegate.setModelData(box, model, cell());
        // With texts alone, "three" lands in the edit role and role 257 keeps 20. With values too,
        // 30 goes to role 257 and the edit role keeps "two".
        QCOMPARE(cell().data(Qt::EditRole).toString(), editRole);
        QCOMPARE(cell().data(IME::EditDataRole), dataRole);
    }

    void comboBoxOddLists()
    {
        setCapabilities({"edit-text-list", "edit-data-list"});
        // Three texts against two values: the box is cut to the shorter list, so "three", which
        // has no value, isn't offered.
        item()->setData(QVariantList{10, 20}, IME::EditDataListRole);
        item()->setData(99, IME::EditDataRole);
        CComboBoxDelegate delegate;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("textList.count != dataList.count"));
        auto *box = qobject_cast<QComboBox *>(delegate.createEditor(parent, QStyleOptionViewItem(), cell()));
        QCOMPARE(box->count(), 2);
        // 99 is none of the values: entry 0 at creation, and a line when
        // the view fills the editor.
        QCOMPARE(box->currentIndex(), 0);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Value not found"));
        delegate.setEditorData(box, cell());
        QCOMPARE(box->currentIndex(), 0);
    }

    void emptyComboBoxWritesNothing()
    {
        // The cell has texts, but the model doesn't announce them, so the box stays empty. Its
        // current index is then -1, and writing back must leave the 20 alone instead of using that
        // index.
        setCapabilities({"edit-data-list"});
        CComboBoxDelegate delegate;
        auto *box = qobject_cast<QComboBox *>(delegate.createEditor(parent, QStyleOptionViewItem(), cell()));
        QCOMPARE(box->count(), 0);
        delegate.setModelData(box, model, cell());
        QCOMPARE(cell().data(IME::EditDataRole), QVariant(20));
    }

    // The role column follows one rule: the choice goes to the edit role unless the model has
    // edit-data-list, which sends it to role 257. This holds for values from the tree as well.
    void menu_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QVariant>("tree");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("written");
        QTest::newRow("the tree") << QStringList{"edit-data-tree"} << QVariant::fromValue(partTree())
                                  << "Page(Show Hide) Block(Move) Close" << "Move" << int(Qt::EditRole)
                                  << QVariant(3);
        QTest::newRow("the tree wins over the lists")
            << QStringList{"edit-data-tree", "edit-text-list", "edit-data-list"} << QVariant::fromValue(partTree())
            << "Page(Show Hide) Block(Move) Close" << "Close" << int(IME::EditDataRole) << QVariant(4);
        // The entry after the heading is at depth 0 again, so the submenu is kept with nothing in
        // it.
        QTest::newRow("an empty heading") << QStringList{"edit-data-tree"}
                                          << QVariant::fromValue(Tree{{"Empty", IME::treeMenuEntryData(), 0},
                                                                      {"Last", 7, 0}})
                                          << "Empty() Last" << "Last" << int(Qt::EditRole) << QVariant(7);
        QTest::newRow("texts stand for themselves") << QStringList{"edit-text-list"} << QVariant()
                                                    << "one two three" << "three" << int(Qt::EditRole)
                                                    << QVariant("three");
        QTest::newRow("texts and values") << QStringList{"edit-text-list", "edit-data-list"} << QVariant()
                                          << "one two three" << "one" << int(IME::EditDataRole) << QVariant(10);
    }

    void menu()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QVariant, tree);
        QFETCH(QString, entries);
        QFETCH(QString, choice);
        QFETCH(int, role);
        QFETCH(QVariant, written);
        setCapabilities(capabilities);
        // The rows built from lists leave the tree role unset.
        if (tree.isValid())
            item()->setData(tree, IME::EditDataTreeRole);
        CMenuDelegate delegate;
        QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
        int closes = 0;
        connect(&delegate, &QAbstractItemDelegate::closeEditor, this, [&closes] { ++closes; });
        QWidget *editor = delegate.createEditor(parent, QStyleOptionViewItem(), cell());
        QMenu *menu = menuOf(editor);
        QVERIFY(menu);
        QCOMPARE(describe(menu), entries);
        QAction *chosen = nullptr;
        // Searches all levels, as "Move" sits in a submenu. Actions that open a submenu are
        // skipped because they can't be a choice.
        for (QAction *action : menu->findChildren<QAction *>()) {
            if (action->text() == choice && !action->menu())
                chosen = action;
        }
        QVERIFY(chosen);
        QCOMPARE(commits.count(), 0);
        // A submenu's choice reaches the top menu's signal too.
        chosen->trigger();
        // Exactly one commit, even though the submenu and the top menu both report the action.
        QCOMPARE(commits.count(), 1);
        QCOMPARE(closes, 1);
        delegate.setModelData(editor, model, cell());
        QCOMPARE(cell().data(role), written);
    }

    // Depth may grow by one only, and only below a heading. At the first entry that breaks this
    // the menu keeps what it has and drops the rest: "Deep" after "Hide" also costs Block and
    // Close, while "Deep" after "Close" costs only itself.
    void inconsistentTrees_data()
    {
        QTest::addColumn<QVariant>("tree");
        QTest::addColumn<QString>("entries");
        const QString heading = IME::treeMenuEntryData();
        Tree afterClose = partTree();
        afterClose.append({QStringLiteral("Deep"), 5, 2});
        Tree afterHide = partTree();
        // Index 3 is the place right after "Hide" and before "Block".
        afterHide.insert(3, {QStringLiteral("Deep"), 5, 2});
        QTest::newRow("depth 2 after Close") << QVariant::fromValue(afterClose) << "Page(Show Hide) Block(Move) Close";
        QTest::newRow("depth 2 after Hide") << QVariant::fromValue(afterHide) << "Page(Show Hide)";
        QTest::newRow("a first entry at depth 1") << QVariant::fromValue(Tree{{"Orphan", 1, 1}}) << "";
    }

    void inconsistentTrees()
    {
        QFETCH(QVariant, tree);
        QFETCH(QString, entries);
        setCapabilities({"edit-data-tree"});
        item()->setData(tree, IME::EditDataTreeRole);
        CMenuDelegate delegate;
        QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Inconsistent depth data"));
        QWidget *editor = delegate.createEditor(parent, QStyleOptionViewItem(), cell());
        QMenu *menu = menuOf(editor);
        QCOMPARE(describe(menu), entries);
        // The orphan row leaves an empty menu, where first() would not be allowed.
        if (!menu->actions().isEmpty()) {
            // The first action is the heading "Page". It carries no value to write, so reporting
            // it must not commit.
            emit menu->triggered(menu->actions().first());
            QCOMPARE(commits.count(), 0);
        }
    }

    void dismissedMenuClosesItsEditor()
    {
        setCapabilities({"edit-text-list"});
        CMenuDelegate delegate;
        QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
        int closes = 0;
        connect(&delegate, &QAbstractItemDelegate::closeEditor, this, [&closes] { ++closes; });
        parent->show();
        QWidget *editor = delegate.createEditor(parent, QStyleOptionViewItem(), cell());
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        // Brings the menu on screen, which the next steps need: a menu that isn't visible can't be
        // dismissed.
        delegate.updateEditorGeometry(editor, option, cell());
        QMenu *menu = menuOf(editor);
        QVERIFY(menu->isVisible());
        menu->hide();
        // Waits, because the close comes only after control has returned to the event loop.
        QTRY_COMPARE(closes, 1);
        QCOMPARE(commits.count(), 0);
        // A commit without a choice (the editor lost focus) writes nothing.
        delegate.setModelData(editor, model, cell());
        QCOMPARE(cell().data(Qt::EditRole).toString(), QStringLiteral("two"));
    }

    void chosenMenuClosesOnce()
    {
        setCapabilities({"edit-text-list"});
        CMenuDelegate delegate;
        int closes = 0;
        connect(&delegate, &QAbstractItemDelegate::closeEditor, this, [&closes] { ++closes; });
        parent->show();
        QWidget *editor = delegate.createEditor(parent, QStyleOptionViewItem(), cell());
        delegate.updateEditorGeometry(editor, QStyleOptionViewItem(), cell());
        QMenu *menu = menuOf(editor);
        // The menu hides before it reports the choice.
        menu->hide();
        // Sent by hand to fix the order: the hiding comes first and looks like a dismissal, then
        // entry 1, "two", is reported.
        emit menu->triggered(menu->actions().at(1));
        // The delegate's check for a dismissal waits one turn.
        QVERIFY(runQueuedWork());
        QCOMPARE(closes, 1);
    }

    // A combo box needs two things: a list capability, of which the one for values is enough, and
    // a text list in the cell. An empty list counts as present, an invalid value doesn't.
    void smartDelegate_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QVariant>("texts");
        QTest::addColumn<bool>("comboBox");
        QTest::newRow("an empty list is a list") << QStringList{"edit-text-list"} << QVariant(QStringList()) << true;
        QTest::newRow("values alone") << QStringList{"edit-data-list"} << QVariant(QStringList{"a"}) << true;
        QTest::newRow("no list") << QStringList{"edit-text-list"} << QVariant() << false;
        QTest::newRow("no capability") << QStringList() << QVariant(QStringList{"a"}) << false;
    }

    void smartDelegate()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QVariant, texts);
        QFETCH(bool, comboBox);
        setCapabilities(capabilities);
        // Also replaces the list from init(), so the "no list" row really has none.
        item()->setData(texts, IME::EditTextListRole);
        CSmartDelegate delegate;
        QWidget *editor = delegate.createEditor(parent, QStyleOptionViewItem(), cell());
        QCOMPARE(bool(qobject_cast<QComboBox *>(editor)), comboBox);
        // The mark is set on the delegate's own combo box only. On the ordinary editor the
        // property doesn't exist and reads as false.
        QCOMPARE(editor->property(c_smartDelegateProperty).toBool(), comboBox);
        if (!comboBox) {
            // The ordinary editor commits to the edit role.
            auto *line = qobject_cast<QLineEdit *>(editor);
            // Qt picks its default editor by the type in the edit role, and a string gets a line
            // edit.
            QVERIFY(line);
            delegate.setEditorData(editor, cell());
            QCOMPARE(line->text(), QStringLiteral("two"));
            line->setText(QStringLiteral("typed"));
            delegate.setModelData(editor, model, cell());
            QCOMPARE(cell().data(Qt::EditRole).toString(), QStringLiteral("typed"));
        }
    }

    void spinBox_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("the model's") << QStringList{"edit-extended-double-spinbox"} << 3 << -5.0 << 500.0 << 0.25;
        // The defaults of QDoubleSpinBox. The cell carries its limits in this row as well, so it
        // shows that they are ignored without the capability.
        QTest::newRow("Qt's") << QStringList() << 2 << 0.0 << 99.99 << 1.0;
    }

    void spinBox()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        setCapabilities(capabilities);
        item()->setData(3, IME::EditPrecisionRole);
        item()->setData(-5.0, IME::EditMinimumValueRole);
        item()->setData(500.0, IME::EditMaximumValueRole);
        item()->setData(0.25, IME::EditSingleStepRole);
        // Lies within 0 to 99.99 and within -5 to 500 and needs one decimal, so neither row clamps
        // or rounds it.
        item()->setData(42.5, Qt::EditRole);
        CDoubleSpinBoxDelegate delegate;
        auto *box = qobject_cast<QDoubleSpinBox *>(delegate.createEditor(parent, QStyleOptionViewItem(), cell()));
        QVERIFY(box);
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->singleStep(), step);
        delegate.setEditorData(box, cell());
        QCOMPARE(box->value(), 42.5);
        box->setValue(12.0);
        delegate.setModelData(box, model, cell());
        QCOMPARE(cell().data(Qt::EditRole), QVariant(12.0));
    }
};

QUILLON_TEST_MAIN(TestDelegates)
#include "tst_delegates.moc"

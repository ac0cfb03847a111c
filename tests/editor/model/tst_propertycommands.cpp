/*
 * Runs undoable property commands against a small real model and checks the values written, the
 * state after undo and redo, merging, ids and texts. A table row names a command by Kind: make()
 * builds it, edit() gives it a value and targetOf() finds the object it should write, so the
 * enumeration and both switches have to stay in step. snapshot() flattens the model and the
 * settings objects to text, so that side effects on other objects show up as well. init() builds
 * the fixture anew for each row, in the order that the child paths rely on. A command goes to the
 * editor's undo stack through execCommand(); one that is only inspected stays in a QScopedPointer.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "model/cbarstylecommand.h"
#include "model/cbasepropertycommand.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cblockdelegates.h"
#include "model/cchartmodel.h"
#include "model/ccirclemenucommand.h"
#include "model/ccommandfactory.h"
#include "model/cdelegatepropertycommand.h"
#include "ceditorproperties.h"
#include "model/ceditorpropertycommand.h"
#include "catalogue/cintrospection.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylecirclemenu.h"
#include "model/cstylefont.h"
#include "model/cstylefontpropertycommand.h"
#include "model/cstylemagazine.h"
#include "model/cstylemagazinepropertycommand.h"
#include "model/cstylepropertycommand.h"

// Fixture: magazine
//   0 page P
//     0 block t0 (text, "T0")
//     1 block t1 (text, no title)
//     2 block c0 (chart)
//     3 group g
//         0 block g0 (gallery)
//   1 page Q
//     0 block q0 (text)
// plus two editor settings objects.
class TestPropertyCommands : public QObject
{
    Q_OBJECT

public:
    // The commands the tables below build.
    enum Kind {
        BlockT0,          // base, "0 0"
        BlockT1,          // base, "0 1"
        BlocksT0T1,       // base, "0 0" and "0 1"
        BlocksT1T0,       // base, "0 1" and "0 0"
        PageP,            // base, "0"
        PagesPQ,          // base, "0" and "1"
        GroupG,           // base, "0 3"
        Magazine,         // base, ""
        TextDelegateT0,   // delegate kind 0, "0 0"
        GalleryFont,      // plugged "font" of gallery delegates, "0 3 0"
        StyleOfT0,        // style, path form, "0 0"
        HeldStyleT0,      // style held, t0's
        HeldStyleT1,      // style held, t1's
        StyleOfMagazine,  // style, path form, ""
        HeldStyleMagazine,// style held, the magazine's base style
        FontT0,           // font 1 of "0 0"
        MagazineStyle,    // presentation style
        BarStyle,         // toolbar style
        CircleMenu,       // circle menu style
        Editor1,          // editor settings, first object
        Editor2,          // editor settings, second object
    };
    // Registers the enumeration with the meta-object system, so that test table columns can carry
    // a Kind and QFETCH can read it back.
    Q_ENUM(Kind)

private:
    FakeEditor *editor = nullptr;
    // Pointers into the project's own tree, not owned here. init() sets them for each row, and a
    // test that deletes an object leaves its pointer dangling until then.
    CMagazine *m = nullptr;
    CPage *p = nullptr, *q = nullptr;
    CBlock *t0 = nullptr, *t1 = nullptr, *c0 = nullptr, *g0 = nullptr, *q0 = nullptr;
    CBlockGroup *g = nullptr;
    CEditorProperties *editor1 = nullptr, *editor2 = nullptr;

    // Returns a new command with no property set yet, which the caller must own or hand to the
    // editor. Some kinds pass the object itself and others a magazine with child paths, so both
    // ways of naming a target are exercised. The switch has no default, which lets the compiler
    // warn about a Kind without a case; nullptr is reached only by a value outside the
    // enumeration.
    CAbstractGeneratedClassCommand *make(Kind kind) const
    {
        switch (kind) {
        case BlockT0:
            return new CBasePropertyCommand(t0);
        case BlockT1:
            return new CBasePropertyCommand(m, QStringList{"0 1"});
        case BlocksT0T1:
            return new CBasePropertyCommand(m, QStringList{"0 0", "0 1"});
        case BlocksT1T0:
            return new CBasePropertyCommand(m, QStringList{"0 1", "0 0"});
        case PageP:
            return new CBasePropertyCommand(m, QStringList{"0"});
        case PagesPQ:
            return new CBasePropertyCommand(m, QStringList{"0", "1"});
        case GroupG:
            return new CBasePropertyCommand(g);
        case Magazine:
            return new CBasePropertyCommand(m);
        case TextDelegateT0:
            return new CDelegatePropertyCommand(m, QStringList{"0 0"}, CBlock::Text);
        case GalleryFont: {
            // A path lists child positions from the top, counted from 0: "0 3 0" is page 0, its
            // child 3 (the group g) and that one's child 0 (g0).
            auto *command = new CDelegatePropertyCommand(m, QStringList{"0 3 0"}, CBlock::Gallery);
            // With this path set, property numbers count in the plugged font instead of the
            // delegate, and id() differs from that of a plain delegate command. It is set here so
            // that it is in place before edit() calls setProperty().
            command->setPluggedObjectPath(QStringLiteral("font"));
            return command;
        }
        case StyleOfT0:
            return new CStylePropertyCommand(m, QStringList{"0 0"});
        case HeldStyleT0:
            return new CStylePropertyCommand(t0->style());
        case HeldStyleT1:
            return new CStylePropertyCommand(t1->style());
        case StyleOfMagazine:
            // This is a list with one empty path, which names the magazine itself, and not an
            // empty list, which would name no target.
            return new CStylePropertyCommand(m, QStringList{QString()});
        case HeldStyleMagazine:
            return new CStylePropertyCommand(m->style());
        case FontT0:
            // The last argument is the font's index in the style; targetOf() has to read the same
            // font(1).
            return new CStyleFontPropertyCommand(m, QStringList{"0 0"}, 1);
        case MagazineStyle:
            return new CStyleMagazinePropertyCommand(m->styleMagazine());
        case BarStyle:
            return new CBarStyleCommand(m->styleBar());
        case CircleMenu:
            return new CCircleMenuCommand(m->styleCircleMenu());
        case Editor1:
            return new CEditorPropertyCommand(editor1);
        case Editor2:
            return new CEditorPropertyCommand(editor2);
        }
        return nullptr;
    }

    // Values travel as text whatever the type of the property. The previous values are already
    // known once setProperty() returns, before the command runs, so call this when the model is in
    // the state that undo should bring back.
    CAbstractGeneratedClassCommand *edit(Kind kind, int property, const QString &value) const
    {
        CAbstractGeneratedClassCommand *command = make(kind);
        command->setProperty(property, value);
        return command;
    }

    // The first object that a command of that kind writes.
    CGeneratedClass *targetOf(Kind kind) const
    {
        switch (kind) {
        case BlockT0:
        case BlocksT0T1:
            return t0;
        // The first path decides which object stands for the pair: BlocksT1T0 begins with "0 1",
        // so its target is t1.
        case BlockT1:
        case BlocksT1T0:
            return t1;
        case PageP:
        case PagesPQ:
            return p;
        case GroupG:
            return g;
        case Magazine:
            return m;
        case TextDelegateT0:
            return t0->delegate();
        case GalleryFont:
            // The cast gives null if the delegate has no such object or it is of another class, so
            // callers should check the result before using it.
            return qobject_cast<CGeneratedClass *>(g0->delegate()->getPluggedObject(QStringLiteral("font")));
        case StyleOfT0:
        case HeldStyleT0:
            return t0->style();
        case HeldStyleT1:
            return t1->style();
        case StyleOfMagazine:
        case HeldStyleMagazine:
            return m->style();
        case FontT0:
            return t0->style()->font(1);
        case MagazineStyle:
            return m->styleMagazine();
        case BarStyle:
            return m->styleBar();
        case CircleMenu:
            return m->styleCircleMenu();
        case Editor1:
            return editor1;
        case Editor2:
            return editor2;
        }
        return nullptr;
    }

    // Joins the property values in index order, for instance "0|T0|5" for three properties. A null
    // object gives "-", so it still takes up a place and later parts do not shift.
    static QString dump(const CGeneratedClass *object)
    {
        if (!object)
            return QStringLiteral("-");
        QStringList values;
        for (int i = 0; i < object->propertiesCount(); ++i)
            values.append(object->getProperty(i));
        return values.join(QLatin1Char('|'));
    }

    // Every value the commands can reach.
    QString snapshot() const
    {
        QStringList parts;
        for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it) {
            const CBase *base = *it;
            parts << dump(base) << dump(base->style());
            for (int font = 0; font < CStyle::FontsCount; ++font)
                parts << dump(base->style()->font(font));
            // The static_cast checks nothing at run time, so the object type has to be tested
            // before a base is treated as a block.
            if (base->objectType() == CEnums::Block) {
                const CGeneratedClass *delegate = static_cast<const CBlock *>(base)->delegate();
                parts << dump(delegate);
                // Plugged objects are separate from the delegate's own properties and would be
                // missed by dump(delegate). One that is not a CGeneratedClass comes out as "-".
                for (const QString &name : delegate->pluggedObjectNames())
                    parts << dump(qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(name)));
            }
        }
        // These objects are not met on the walk over the tree, so they are added by hand. A new
        // object that commands can write needs its place here, or undo tests will not notice
        // changes to it.
        parts << dump(m->styleMagazine()) << dump(m->styleBar()) << dump(m->styleCircleMenu()) << dump(editor1)
              << dump(editor2);
        return parts.join(QLatin1Char('\n'));
    }

private slots:
    // Qt Test calls this before each test function and, where there is a table, before each of its
    // rows, so no row sees the edits of another.
    void init()
    {
        CProject::instance()->reset();
        // Fetched after reset(), so that m is the magazine the project holds from now on.
        m = CProject::instance()->magazine();
        // The order of construction gives the child positions, and the paths in make() depend on
        // it: p is "0", q is "1", t0 is "0 0", g is "0 3". Inserting an object earlier shifts the
        // paths of its later siblings.
        p = new CPage(m);
        q = new CPage(m);
        t0 = new CBlock(p, CBlock::Text);
        // Only t0 gets a title. t1 stays without one, so that an edit starting from an empty value
        // can be tested too.
        t0->setTitle(QStringLiteral("T0"));
        t1 = new CBlock(p, CBlock::Text);
        c0 = new CBlock(p, CBlock::Chart);
        g = new CBlockGroup(p);
        g0 = new CBlock(g, CBlock::Gallery);
        q0 = new CBlock(q, CBlock::Text);
        editor1 = new CEditorProperties(this);
        editor2 = new CEditorProperties(this);
        editor = new FakeEditor;
    }

    void cleanup()
    {
        // The editor goes first, so that the commands on its stack are gone before the objects
        // they were made for.
        delete editor;
        editor = nullptr;
        // The fixture object is the parent of both and outlives the rows, so without these deletes
        // they would pile up until the end of the run. Deleting a child also removes it from its
        // parent, so it is not deleted twice.
        delete editor1;
        delete editor2;
        CProject::instance()->reset();
    }

    // The property column is an index into the target's own class, so 1 means the title for a
    // block but the size for a font. A value has to differ from the fixture's and be spelled as
    // getProperty() returns it, since the comparison is between strings.
    void editUndoRedo_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("id");
        QTest::newRow("block int") << BlockT0 << 30 << "5" << int(CommandBaseProperty);
        QTest::newRow("block title from empty") << BlockT1 << 1 << "New" << int(CommandBaseProperty);
        QTest::newRow("page") << PageP << 7 << "4" << int(CommandBaseProperty);
        QTest::newRow("magazine") << Magazine << 15 << "1024" << int(CommandBaseProperty);
        QTest::newRow("delegate") << TextDelegateT0 << 7 << "3" << int(CommandDelegateProperty);
        // Built by the same command class as the row above, but the plugged object path gives it
        // another id.
        QTest::newRow("plugged font") << GalleryFont << 1 << "22" << int(CommandDelegatePluggedObjectProperty);
        QTest::newRow("style by path") << StyleOfT0 << 14 << "7" << int(CommandStyleProperty);
        QTest::newRow("held style") << HeldStyleT1 << 2 << "#ff0000" << int(CommandStyleProperty);
        QTest::newRow("font") << FontT0 << 1 << "30" << int(CommandStyleFontProperty);
        QTest::newRow("presentation style") << MagazineStyle << 0 << "900" << int(CommandStyleMagazineProperty);
        QTest::newRow("bar style") << BarStyle << 5 << "true" << int(CommandBarStyle);
        QTest::newRow("circle menu") << CircleMenu << 9 << "123" << int(CommandCircleMenu);
        QTest::newRow("editor settings") << Editor1 << 2 << "3" << int(CommandEditorProperty);
    }

    void editUndoRedo()
    {
        QFETCH(Kind, kind);
        QFETCH(int, property);
        QFETCH(QString, value);
        QFETCH(int, id);

        CGeneratedClass *target = targetOf(kind);
        QVERIFY(target);
        const QString before = target->getProperty(property);
        // If the value were there already, a command that does nothing would pass the checks
        // below.
        QVERIFY(before != value);
        // Taken before the command is built, so that a change made by building it would also show
        // after undo.
        const QString original = snapshot();

        CAbstractGeneratedClassCommand *command = edit(kind, property, value);
        QCOMPARE(command->id(), id);
        editor->execCommand(command);
        QCOMPARE(target->getProperty(property), value);
        const QString edited = snapshot();

        editor->stack.undo();
        QCOMPARE(target->getProperty(property), before);
        // The target alone could be right while a neighbour was changed, so the whole state is
        // compared as well.
        QCOMPARE(snapshot(), original);

        editor->stack.redo();
        QCOMPARE(snapshot(), edited);
    }

    void everyTargetIsWrittenAndRestored()
    {
        const QString original = snapshot();
        // Property 7 is the visibility of a block, which starts as true. c0 is not among the paths
        // and shows that the edit stays with the two named blocks.
        editor->execCommand(edit(BlocksT0T1, 7, "false"));
        QCOMPARE(t0->visible(), false);
        QCOMPARE(t1->visible(), false);
        QCOMPARE(c0->visible(), true);
        editor->stack.undo();
        QCOMPARE(snapshot(), original);
    }

    // Path commands work in the magazine they are handed, whatever project
    // is open: the same paths in the open project stay as they were.
    void pathCommandsWorkInTheirOwnMagazine_data()
    {
        QTest::addColumn<int>("type");
        // What the number means depends on the type: the widget kind for a delegate and the index
        // of the font for a font. The base and style rows pass 0, and targetOfType() ignores it
        // for them.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("value");
        QTest::newRow("base") << int(CommandBaseProperty) << 0 << int(CBlock::TitleProperty) << "Other";
        QTest::newRow("delegate") << int(CommandDelegateProperty) << int(CBlock::Text)
                                  << int(CArticleDelegate::PlainTextProperty) << "1";
        QTest::newRow("style") << int(CommandStyleProperty) << 0 << int(CStyle::BlockBorderRadiusProperty) << "9";
        QTest::newRow("font") << int(CommandStyleFontProperty) << 1 << int(CStyleFont::SizeProperty) << "40";
    }

    void pathCommandsWorkInTheirOwnMagazine()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, property);
        QFETCH(QString, value);
        CMagazine other;
        // The first block on the first page of this magazine has the path "0 0", just as t0 has in
        // the open project. A command that looked its path up in the project would therefore hit
        // t0.
        CBlock *target = new CBlock(new CPage(&other), CBlock::Text);
        // Picks the object a command of this type should write, for either block, so that the same
        // property can be read in both magazines.
        auto targetOfType = [type, number](CBlock *block) -> CGeneratedClass * {
            switch (type) {
            case CommandDelegateProperty:
                return block->delegate();
            case CommandStyleProperty:
                return block->style();
            case CommandStyleFontProperty:
                return block->style()->font(number);
            default:
                return block;
            }
        };
        const QString before = targetOfType(target)->getProperty(property);
        const QString projectBefore = targetOfType(t0)->getProperty(property);
        QVERIFY(before != value);

        CAbstractGeneratedClassCommand *command =
            CCommandFactory::createCommand(CommandType(type), &other, QStringList{"0 0"}, number, QString());
        QVERIFY(command);
        command->setProperty(property, value);
        editor->execCommand(command);
        QCOMPARE(targetOfType(target)->getProperty(property), value);
        // The t0 of the open project has the same path and must not have followed the edit.
        QCOMPARE(targetOfType(t0)->getProperty(property), projectBefore);
        editor->stack.undo();
        QCOMPARE(targetOfType(target)->getProperty(property), before);
        // The magazine is a local variable and is destroyed when this function returns, before
        // cleanup() deletes the editor. Clearing now drops the command while the magazine it works
        // in still exists.
        editor->stack.clear();
    }

    // A font without settings of its own is drawn with the nearest one
    // above: an edit keeps everything else of that one, and undo, also of
    // merged edits, leaves the font without settings again.
    void fontEditStartsFromTheDrawnFont()
    {
        // The page is the nearest level above t0, so t0 draws font 1 at size 30. t1 gets settings
        // of its own with size 12, so one command meets both cases.
        p->style()->font(1)->setSize(30);
        t1->style()->font(1)->setSize(12);
        QVERIFY(!t0->style()->font(1)->isCustom());
        auto letterSpacing = [this](const QString &value) {
            auto *command = new CStyleFontPropertyCommand(m, QStringList{"0 0", "0 1"}, 1);
            // Property 8 is the letter spacing; the size is never given to the command, so the
            // sizes checked below must come from the fonts in use before the edit.
            command->setProperty(8, value);
            return command;
        };
        editor->execCommand(letterSpacing("2"));
        editor->execCommand(letterSpacing("3"));
        // Both edits have merged into one entry, so the single undo in the loop has to go back
        // past the two of them.
        QCOMPARE(editor->stack.count(), 1);
        // The first round checks the state left by the edits, the second the state left by redo.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(t0->style()->font(1)->size(), 30);
            QCOMPARE(t0->style()->font(1)->letterspacing(), 3.0);
            QCOMPARE(t1->style()->font(1)->size(), 12);
            QCOMPARE(t1->style()->font(1)->letterspacing(), 3.0);
            editor->stack.undo();
            QVERIFY(!t0->style()->font(1)->isCustom());
            QCOMPARE(t1->style()->font(1)->size(), 12);
            // The spacing went from 0 to 2 to 3. Undoing the merged entry gives 0 and not the 2 in
            // between.
            QCOMPARE(t1->style()->font(1)->letterspacing(), 0.0);
            editor->stack.redo();
        }
    }

    void deletedTargetIsPassedBy()
    {
        // The paths name t0 and q0, which stand on different pages, so one target can be removed
        // while the other stays.
        CAbstractGeneratedClassCommand *command = new CStylePropertyCommand(m, QStringList{"0 0", "1 0"});
        command->setProperty(14, QStringLiteral("9"));
        editor->execCommand(command);
        QCOMPARE(t0->style()->blockBorderRadius(), 9);
        QCOMPARE(q0->style()->blockBorderRadius(), 9);

        // takeChild() detaches the block from its page and delete frees it. From here "1 0" names
        // nothing and q0 dangles, so only t0 may be read. Undo and redo have to pass over the lost
        // target and still handle "0 0".
        delete q->takeChild(0);
        editor->stack.undo();
        QCOMPARE(t0->style()->blockBorderRadius(), 0);
        editor->stack.redo();
        QCOMPARE(t0->style()->blockBorderRadius(), 9);
    }

    void delegateCommandSkipsOtherKinds()
    {
        const QString original = snapshot();
        // Only "0 0" and "0 1" are text blocks; "0 2" is the chart and "0 3 0" the gallery. A text
        // block comes last to show that a skipped path does not end the work on the later ones.
        auto *command = new CDelegatePropertyCommand(m, QStringList{"0 0", "0 2", "0 3 0", "0 1"}, CBlock::Text);
        command->setProperty(0, QStringLiteral("hello"));
        QCOMPARE(command->previousValues().at(1), QString());
        // QCOMPARE takes a null and an empty string as equal, so isNull() is asked separately.
        // Null marks a path without a fitting target, whereas an empty string can be a real
        // previous value. The list keeps an entry for such a path, so its positions match those of
        // the paths.
        QVERIFY(command->previousValues().at(1).isNull());
        editor->execCommand(command);
        QCOMPARE(t0->delegate()->getProperty(0), QStringLiteral("hello"));
        QCOMPARE(t1->delegate()->getProperty(0), QStringLiteral("hello"));
        // The chart also has a property 0, which would have received the text if the widget kind
        // were not checked.
        QCOMPARE(c0->delegate()->getProperty(0), QStringLiteral("2"));
        editor->stack.undo();
        QCOMPARE(snapshot(), original);
    }

    // A path that named nothing when the command was made is left alone
    // later, even if something stands there by then: its value could not
    // be given back.
    void pathWithoutTargetAtCreationStaysUntouched()
    {
        // The page has four children at positions 0 to 3 here, so "0 5" names nothing when the
        // value is set.
        auto *command = new CBasePropertyCommand(m, QStringList{"0 0", "0 5"});
        command->setProperty(1, QStringLiteral("X"));
        // Fills position 4, so that the next block lands exactly on "0 5".
        new CBlock(p, CBlock::Text);
        auto *late = new CBlock(p, CBlock::Text);
        late->setTitle(QStringLiteral("keep"));
        QCOMPARE(CProject::instance()->baseByPath(QStringLiteral("0 5")), late);

        editor->execCommand(command);
        QCOMPARE(t0->title(), QStringLiteral("X"));
        QCOMPARE(late->title(), QStringLiteral("keep"));
        editor->stack.undo();
        QCOMPARE(t0->title(), QStringLiteral("T0"));
        QCOMPARE(late->title(), QStringLiteral("keep"));
    }

    void secondSetPropertyKeepsPreviousValues()
    {
        CAbstractGeneratedClassCommand *command = make(BlockT0);
        command->setProperty(30, QStringLiteral("5"));
        // Changes the z order behind the command's back. The previous value 0 was recorded by the
        // first setProperty(), and the second one must replace only the new value: running gives
        // 6, and undo gives 0 and not 9.
        t0->setZOrder(9);
        command->setProperty(30, QStringLiteral("6"));
        QCOMPARE(command->previousValues(), QStringList{"0"});
        editor->execCommand(command);
        QCOMPARE(t0->zOrder(), 6);
        editor->stack.undo();
        QCOMPARE(t0->zOrder(), 0);
    }

    void chartTypeReloadsDefaultData()
    {
        // The pointer is kept over changes of the chart type, so this test relies on the block
        // refilling its model and not replacing it.
        CChartModel *chart = c0->chartModel();
        // A value not found in the default data at this cell, so its disappearance shows that the
        // data were loaded again.
        const QVariant marker(999.5);
        chart->setData(0, 0, marker);
        QCOMPARE(chart->data(0, 0), marker);

        auto *command = new CDelegatePropertyCommand(m, QStringList{"0 2"}, CBlock::Chart);
        command->setProperty(0, QStringLiteral("3"));
        editor->execCommand(command);
        QVERIFY(chart->data(0, 0) != marker);

        // Running the command has wiped the marker, so it is put back to find out whether undo
        // loads the default data as well. Undo restores the chart type but does not keep data
        // entered since.
        chart->setData(0, 0, marker);
        editor->stack.undo();
        QCOMPARE(c0->delegate()->getProperty(0), QStringLiteral("2"));
        QVERIFY(chart->data(0, 0) != marker);

        // Another property of a chart leaves the data alone.
        chart->setData(0, 0, marker);
        auto *other = new CDelegatePropertyCommand(m, QStringList{"0 2"}, CBlock::Chart);
        other->setProperty(3, QStringLiteral("20"));
        editor->execCommand(other);
        QCOMPARE(chart->data(0, 0), marker);
    }

    void merging_data()
    {
        QTest::addColumn<Kind>("firstKind");
        QTest::addColumn<int>("firstProperty");
        QTest::addColumn<Kind>("secondKind");
        QTest::addColumn<int>("secondProperty");
        // The number of undo steps left after both commands: 1 if the second was merged into the
        // first, 2 if each stayed on its own.
        QTest::addColumn<int>("entries");

        // The rows on plain blocks show number properties merging while bool and string ones do
        // not. The type alone does not settle it, as the text of a text delegate and a font family
        // merge further down.
        QTest::newRow("int property, same block") << BlockT0 << 30 << BlockT0 << 30 << 1;
        QTest::newRow("double property, two blocks") << BlocksT0T1 << 3 << BlocksT0T1 << 3 << 1;
        QTest::newRow("bool property") << BlockT0 << 7 << BlockT0 << 7 << 2;
        QTest::newRow("string property") << BlockT0 << 1 << BlockT0 << 1 << 2;
        // The same two blocks in another order count as different targets, since the lists are
        // compared in order.
        QTest::newRow("paths in other order") << BlocksT0T1 << 3 << BlocksT1T0 << 3 << 2;
        QTest::newRow("other property") << BlockT0 << 3 << BlockT0 << 4 << 2;
        QTest::newRow("other block") << BlockT0 << 30 << BlockT1 << 30 << 2;
        QTest::newRow("same held style") << HeldStyleT0 << 14 << HeldStyleT0 << 14 << 1;
        QTest::newRow("two held styles") << HeldStyleT0 << 14 << HeldStyleT1 << 14 << 2;
        // A command that holds a style and one with the empty path write different styles here and
        // must stay apart. In the next row both forms reach the magazine's style, and there they
        // do merge.
        QTest::newRow("held style and style by empty path") << HeldStyleT0 << 14 << StyleOfMagazine << 14 << 2;
        QTest::newRow("magazine style held and by path") << HeldStyleMagazine << 14 << StyleOfMagazine << 14 << 1;
        QTest::newRow("two editor settings objects") << Editor1 << 0 << Editor2 << 0 << 2;
        QTest::newRow("editor layout") << Editor1 << 0 << Editor1 << 0 << 1;
        QTest::newRow("editor compatibility switch") << Editor1 << 1 << Editor1 << 1 << 2;
        // A string property that merges, unlike the block title above, while the picture property
        // of the same delegate in the next row keeps its steps apart.
        QTest::newRow("text delegate text") << TextDelegateT0 << 0 << TextDelegateT0 << 0 << 1;
        QTest::newRow("text delegate picture") << TextDelegateT0 << 2 << TextDelegateT0 << 2 << 2;
        QTest::newRow("font family") << FontT0 << 0 << FontT0 << 0 << 1;
        QTest::newRow("font bold") << FontT0 << 2 << FontT0 << 2 << 2;
        QTest::newRow("circle radius") << CircleMenu << 9 << CircleMenu << 9 << 1;
        QTest::newRow("circle bold") << CircleMenu << 7 << CircleMenu << 7 << 2;
        QTest::newRow("bar size") << BarStyle << 1 << BarStyle << 1 << 1;
        QTest::newRow("presentation style duration") << MagazineStyle << 0 << MagazineStyle << 0 << 1;
    }

    void merging()
    {
        QFETCH(Kind, firstKind);
        QFETCH(int, firstProperty);
        QFETCH(Kind, secondKind);
        QFETCH(int, secondProperty);
        QFETCH(int, entries);

        // Values that every property involved takes, each different from
        // the defaults and from each other.
        auto valueFor = [](const CGeneratedClass *target, int property, int step) {
            switch (target->propertyType(property)) {
            case QMetaType::Bool:
                // The second step sets a switch back to the false it started from.
                return step == 1 ? QStringLiteral("true") : QStringLiteral("false");
            case QMetaType::Int:
                return QString::number(step == 1 ? 2 : 3);
            case QMetaType::Double:
                // Both numbers are exact in binary, so they come back from a double with the same
                // text and can be compared as strings.
                return QString::number(step == 1 ? 0.25 : 0.75);
            default:
                return QStringLiteral("text %1").arg(step);
            }
        };
        // Switches flip: start them from false.
        targetOf(firstKind)->setProperty(firstProperty, targetOf(firstKind)->propertyType(firstProperty) == QMetaType::Bool
                                                             ? QStringLiteral("false")
                                                             : targetOf(firstKind)->propertyDefault(firstProperty));
        // Taken after the direct write above, which is not on the stack and so is not undone with
        // the commands.
        const QString original = snapshot();

        const QString first = valueFor(targetOf(firstKind), firstProperty, 1);
        const QString second = valueFor(targetOf(secondKind), secondProperty, 2);
        editor->execCommand(edit(firstKind, firstProperty, first));
        const QString afterFirst = snapshot();
        // Built only after the first command has run, so that its previous value is the one the
        // first command wrote.
        CAbstractGeneratedClassCommand *newer = edit(secondKind, secondProperty, second);
        // Read before the command is handed over, because the undo stack deletes a command that
        // has been merged into the one before it.
        const QString secondText = newer->text();
        editor->execCommand(newer);
        const QString afterSecond = snapshot();
        QCOMPARE(editor->stack.count(), entries);
        QCOMPARE(targetOf(secondKind)->getProperty(secondProperty), second);

        if (entries == 1) {
            // A merged entry has to carry the text of the newer edit, since that is the value it
            // now leaves behind.
            QCOMPARE(editor->stack.command(0)->text(), secondText);
        } else {
            editor->stack.undo();
            QCOMPARE(snapshot(), afterFirst);
        }
        // Works for one entry as well as for two: everything is undone to the start and then
        // redone to the end.
        while (editor->stack.canUndo())
            editor->stack.undo();
        QCOMPARE(snapshot(), original);
        while (editor->stack.canRedo())
            editor->stack.redo();
        QCOMPARE(snapshot(), afterSecond);
    }

    void commandNames_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");

        // Labels that come from CIntrospection are asked for here as well, so these rows depend on
        // how a label and a value are put together and not on the wording of the label.
        const QString title = CIntrospection::getPropertyText(QStringLiteral("title"));
        QTest::newRow("block title") << BlockT0 << 1 << "New name" << title + ": New name";
        QTest::newRow("block switch") << BlockT0 << 7 << "false"
                                      << CIntrospection::getPropertyText(QStringLiteral("visible")) + ": "
                                             + CIntrospection::formatPropertyValue(QStringLiteral("false"));
        // The text uses the singular or the plural according to the number of paths, one here and
        // two in the next row.
        QTest::newRow("one page") << PageP << 7 << "3" << "Page property scrollCacheSize";
        QTest::newRow("two pages") << PagesPQ << 7 << "3" << "Pages property scrollCacheSize";
        // The script of a group has a text of its own, whereas its title in the next row gets the
        // general one, unlike the title of a block.
        QTest::newRow("group script") << GroupG << 2 << "x" << "Set user script";
        QTest::newRow("group title") << GroupG << 1 << "x" << "Change base property";
        // The text is shown to the user, so the value typed is replaced by the mask and "secret"
        // must not appear in it.
        QTest::newRow("magazine password is not shown")
            << Magazine << 12 << "secret"
            << CIntrospection::getPropertyText(QStringLiteral("applicationPasswordHash")) + ": "
                   + CIntrospection::maskedValue();
        QTest::newRow("delegate") << TextDelegateT0 << 7 << "3"
                                  << CIntrospection::getPropertyText(QStringLiteral("columns")) + ": 3";
        QTest::newRow("gallery font") << GalleryFont << 1 << "20" << "Change block's font property size";
        QTest::newRow("style labelled") << StyleOfT0 << 14 << "7" << "Radius: 7";
        QTest::newRow("style switch") << HeldStyleT0 << 0 << "true"
                                      << "Show title: " + CIntrospection::formatPropertyValue(QStringLiteral("true"));
        QTest::newRow("style without label") << StyleOfT0 << 10 << "5" << "Style changes: 5";
        QTest::newRow("style splash duration") << StyleOfT0 << 73 << "5" << ": 5";
        QTest::newRow("block font size") << FontT0 << 1 << "30" << "Font size: 30";
        QTest::newRow("presentation style") << MagazineStyle << 0 << "900" << "Animation speed: 900";
        QTest::newRow("bar size") << BarStyle << 1 << "9" << "Set bar size to 9";
        // Case matters here: "True" gives another text than the "true" of the next row.
        QTest::newRow("bar switch, capital True") << BarStyle << 5 << "True" << "Widgets can cover bars";
        QTest::newRow("bar switch on") << BarStyle << 5 << "true" << "Widgets go below bars";
        QTest::newRow("bar show") << BarStyle << 0 << "false" << "";
        QTest::newRow("circle bold") << CircleMenu << 7 << "true" << "Set font bold";
        QTest::newRow("circle not bold") << CircleMenu << 7 << "false" << "Set font non-bold";
        QTest::newRow("circle radius") << CircleMenu << 9 << "40" << "Set circle menu radius to 40";
        QTest::newRow("layout") << Editor1 << 0 << "3" << "Page layout: vertically";
        // A number without a known layout gives an empty text, and so does text that is not a
        // number in the next row.
        QTest::newRow("layout unknown") << Editor1 << 0 << "9" << "";
        QTest::newRow("layout not a number") << Editor1 << 0 << "abc" << "";
        QTest::newRow("compatible") << Editor1 << 1 << "true" << "Mobile compatible on";
        QTest::newRow("scale") << Editor1 << 2 << "2" << "Set scale";
    }

    void commandNames()
    {
        QFETCH(Kind, kind);
        QFETCH(int, property);
        QFETCH(QString, value);
        QFETCH(QString, text);
        // The command is never run, so no stack takes it over and the scoped pointer has to delete
        // it.
        QScopedPointer<CAbstractGeneratedClassCommand> command(edit(kind, property, value));
        QCOMPARE(command->text(), text);
    }

    // The text of a command can be asked for before setProperty(), when there is neither a
    // property nor a value. Texts built from a label and a value then end after the separator, as
    // in "Style changes: " where a value of 5 would give "Style changes: 5".
    void namesBeforeAProperty_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("base") << BlockT0 << "Change base property";
        QTest::newRow("delegate") << TextDelegateT0 << "Change block property";
        QTest::newRow("style") << StyleOfT0 << "Style changes: ";
        QTest::newRow("font") << FontT0 << ": ";
        QTest::newRow("presentation style") << MagazineStyle << "";
        QTest::newRow("editor") << Editor1 << "";
        QTest::newRow("circle menu") << CircleMenu << "";
    }

    void namesBeforeAProperty()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QScopedPointer<CAbstractGeneratedClassCommand> command(make(kind));
        QCOMPARE(command->text(), text);
    }

    void circlePresets()
    {
        CStyleCircleMenu *style = m->styleCircleMenu();
        const QString original = snapshot();

        auto *geometry = new CCircleMenuCommand(style);
        // A preset takes the place of setProperty(), and the command then reports the preset id
        // instead of the one for a single circle menu property.
        geometry->setGeometryPreset(3);
        QCOMPARE(geometry->id(), int(CommandCircleMenuPreset));
        QCOMPARE(geometry->text(), QStringLiteral("Set circle menu geometry preset to 3"));
        editor->execCommand(geometry);
        const QString afterGeometry = snapshot();
        QVERIFY(afterGeometry != original);

        auto *colour = new CCircleMenuCommand(style);
        colour->setColorPreset(1);
        QCOMPARE(colour->text(), QStringLiteral("Set circle menu color preset to 1"));
        editor->execCommand(colour);
        QVERIFY(snapshot() != afterGeometry);

        // The same preset again is a step of its own.
        auto *again = new CCircleMenuCommand(style);
        again->setColorPreset(1);
        editor->execCommand(again);
        // The third command sets what is already there, yet it is neither dropped nor merged with
        // the second.
        QCOMPARE(editor->stack.count(), 3);

        // The first undo takes back the repeated colour preset and the second the colour itself,
        // which leaves only the geometry. The third one below takes that back too.
        editor->stack.undo();
        editor->stack.undo();
        QCOMPARE(snapshot(), afterGeometry);
        editor->stack.undo();
        QCOMPARE(snapshot(), original);
    }

    void factoryObjectForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Kind>("object");
        // The id expected of the command, or -1 where the factory should return null.
        QTest::addColumn<int>("id");
        QTest::newRow("base") << int(CommandBaseProperty) << BlockT0 << int(CommandBaseProperty);
        QTest::newRow("bar") << int(CommandBarStyle) << BarStyle << int(CommandBarStyle);
        QTest::newRow("presentation") << int(CommandStyleMagazineProperty) << MagazineStyle
                                      << int(CommandStyleMagazineProperty);
        QTest::newRow("circle") << int(CommandCircleMenu) << CircleMenu << int(CommandCircleMenu);
        QTest::newRow("style") << int(CommandStyleProperty) << HeldStyleT0 << int(CommandStyleProperty);
        QTest::newRow("editor") << int(CommandEditorProperty) << Editor1 << int(CommandEditorProperty);
        // This type and the next cannot be made from an object alone. The rows after them pair a
        // type with an object of the wrong class, which must give null and not a command on an
        // unsuitable object.
        QTest::newRow("preset type") << int(CommandCircleMenuPreset) << CircleMenu << -1;
        QTest::newRow("font type") << int(CommandStyleFontProperty) << FontT0 << -1;
        QTest::newRow("bar type, a style") << int(CommandBarStyle) << HeldStyleT0 << -1;
        QTest::newRow("style type, the bar") << int(CommandStyleProperty) << BarStyle << -1;
        QTest::newRow("base type, a style") << int(CommandBaseProperty) << HeldStyleT0 << -1;
        QTest::newRow("editor type, a block") << int(CommandEditorProperty) << BlockT0 << -1;
    }

    void factoryObjectForm()
    {
        QFETCH(int, type);
        QFETCH(Kind, object);
        QFETCH(int, id);
        QScopedPointer<CAbstractGeneratedClassCommand> command(
            CCommandFactory::createCommand(CommandType(type), targetOf(object)));
        QCOMPARE(command ? command->id() : -1, id);
        // A null object gives no command, whichever type the row asks for.
        QVERIFY(!CCommandFactory::createCommand(CommandType(type), nullptr));
        if (command) {
            // The command writes the object it was made for.
            command->setProperty(0, targetOf(object)->getProperty(0));
            QCOMPARE(command->propertyType(0), targetOf(object)->propertyType(0));
        }
    }

    void factoryPathForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::newRow("delegate") << int(CommandDelegateProperty) << int(CommandDelegateProperty);
        QTest::newRow("plugged") << int(CommandDelegatePluggedObjectProperty)
                                 << int(CommandDelegatePluggedObjectProperty);
        QTest::newRow("base") << int(CommandBaseProperty) << int(CommandBaseProperty);
        QTest::newRow("style") << int(CommandStyleProperty) << int(CommandStyleProperty);
        QTest::newRow("font") << int(CommandStyleFontProperty) << int(CommandStyleFontProperty);
        // For these types the factory makes no command from paths. The buffer behind qPrintable()
        // lasts only for this statement, which is enough because newRow() copies the name.
        for (int type : {18, 19, 20, 21, 24, 4, -1})
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << -1;
    }

    void factoryPathForm()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QScopedPointer<CAbstractGeneratedClassCommand> command(
            CCommandFactory::createCommand(CommandType(type), m, QStringList{"0 3 0"}, CBlock::Gallery,
                                           QStringLiteral("font")));
        QCOMPARE(command ? command->id() : -1, id);
    }

    void factoryCommandsReachTheirTargets()
    {
        // The font index and the widget kind given as the number are used.
        QScopedPointer<CAbstractGeneratedClassCommand> font(
            CCommandFactory::createCommand(CommandStyleFontProperty, m, QStringList{"0 0"}, 2, QString()));
        // The type of a property can be asked for before a value is set.
        QCOMPARE(font->propertyType(1), int(QMetaType::Int));
        font->setProperty(1, QStringLiteral("40"));
        // take() passes the command on and empties the scoped pointer, so it is not deleted twice.
        // The pointer must not be used after this.
        editor->execCommand(font.take());
        QCOMPARE(t0->style()->font(2)->size(), 40);
        // Font 1 keeps its size of 16, so the index 2 was really used and not a fixed one.
        QCOMPARE(t0->style()->font(1)->size(), 16);

        QScopedPointer<CAbstractGeneratedClassCommand> plugged(CCommandFactory::createCommand(
            CommandDelegatePluggedObjectProperty, m, QStringList{"0 3 0"}, CBlock::Gallery, QStringLiteral("font")));
        plugged->setProperty(4, QStringLiteral("#123456"));
        editor->execCommand(plugged.take());
        QCOMPARE(targetOf(GalleryFont)->getProperty(4), QStringLiteral("#123456"));
    }
};

// The class is declared in a .cpp file, so its moc output is included below, after the full
// declaration that it needs.
QUILLON_TEST_MAIN(TestPropertyCommands)
#include "tst_propertycommands.moc"

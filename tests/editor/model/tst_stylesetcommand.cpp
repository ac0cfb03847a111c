/*
 * Replaces a whole style, or one of its fonts, on a single base, on a page with its blocks or on a
 * whole subtree, and checks that undo and redo give back exactly what was there. Init gives the
 * bases below the magazine distinct styles, and snapshot writes the style of each base as text, so
 * a test can tell which bases a command touched. The base at the command's path receives the given
 * style itself, while bases below it are reset. Shadows inside the range are skipped and go on
 * showing their master. Commands run through a fake editor that keeps the undo stack.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"
#include "model/cstylesetcommand.h"

#include <QRegularExpression>

// Fixture: magazine
//   0 page P
//     0 page P1
//       0 block c0
//       1 block c1
//       2 block s (shadow of b0, so it shows b0's style)
//     1 block b0
//     2 block b1
// Every style below the magazine has values of its own, so that a reset
// shows.
class TestStyleSetCommand : public QObject
{
    Q_OBJECT

    FakeEditor *editor = nullptr;
    CMagazine *m = nullptr;
    CPage *p = nullptr, *p1 = nullptr;
    CBlock *b0 = nullptr, *b1 = nullptr, *s = nullptr, *c0 = nullptr, *c1 = nullptr;
    // Source and sourceFont belong to the test and are deleted in cleanup, so a command may not
    // depend on them after it is built.
    CStyle *source = nullptr;
    CStyleFont *sourceFont = nullptr;

    // Reads the properties by index and not by name, so a property added later is compared without
    // a change here.
    static QString dump(const CGeneratedClass *object)
    {
        QStringList values;
        for (int i = 0; i < object->propertiesCount(); ++i)
            values.append(object->getProperty(i));
        return values.join(QLatin1Char('|'));
    }

    // Puts the style's values on the first line and one line per font after it. The custom flag is
    // part of the text, because an undo that restored a font's values but left it marked as custom
    // would otherwise go unnoticed.
    static QString styleOf(const CBase *base)
    {
        QString text = dump(base->style());
        for (int i = 0; i < CStyle::FontsCount; ++i)
            text += QStringLiteral("\n") + (base->style()->font(i)->isCustom() ? QStringLiteral("custom ")
                                                                              : QStringLiteral("plain "))
                    + dump(base->style()->font(i));
        return text;
    }

    // A shadow follows its master's style values, not its fonts, so only
    // its values are compared.
    QStringList snapshot() const
    {
        QStringList parts;
        for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it)
            parts << (*it == s ? dump(s->style()) : styleOf(*it));
        return parts;
    }

    void push(CStyleSetCommand *command) { editor->execCommand(command); }

private slots:
    void init()
    {
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        p = new CPage(m);
        p1 = new CPage(p);
        b0 = new CBlock(p, CBlock::Text);
        b1 = new CBlock(p, CBlock::Text);
        c0 = new CBlock(p1, CBlock::Text);
        c1 = new CBlock(p1, CBlock::Gallery);
        int n = 1;
        for (CBase *base : {static_cast<CBase *>(p), static_cast<CBase *>(p1), static_cast<CBase *>(b0),
                            static_cast<CBase *>(b1), static_cast<CBase *>(c0), static_cast<CBase *>(c1)}) {
            // The radii become 1 for p, 2 for p1, 3 for b0, 4 for b1, 5 for c0 and 6 for c1; later
            // checks use these numbers.
            base->style()->setBlockBorderRadius(n);
            // The counter is padded to two digits, so that 1 gives "#000001", a complete colour.
            base->style()->setPageBackgroundColor(QStringLiteral("#0000%1").arg(n, 2, 10, QLatin1Char('0')));
            ++n;
        }
        // Page font: custom on P, b0 and b1, plain everywhere else.
        p->style()->font(0)->setSize(40);
        b0->style()->font(0)->setSize(41);
        b1->style()->font(0)->setSize(42);
        // Made after c0 and c1 to take row 2 of its page, and after b0 has its style, which the
        // shadow must show from the start.
        s = new CBlock(p1, CBlock::Text, b0);
        QCOMPARE(styleOf(s), styleOf(b0));

        source = new CStyle(CEnums::None);
        source->setBlockBorderRadius(77);
        source->setPageBackgroundColor(QStringLiteral("#abcdef"));
        source->font(1)->setSize(33);
        sourceFont = new CStyleFont(0);
        sourceFont->setSize(55);
        sourceFont->setFamily(QStringLiteral("Serif"));
        editor = new FakeEditor;
    }

    void cleanup()
    {
        // The undo stack and its commands go first, while the tree they were made for still
        // exists. The posted deletions are sent at the end, as no event loop does it between
        // tests.
        delete editor;
        editor = nullptr;
        delete source;
        delete sourceFont;
        CProject::instance()->reset();
        // The commands hand their copies to deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pasteOntoOneBlock()
    {
        const QStringList original = snapshot();
        // A base can be found by its text because b1 has a radius and colour that no other base
        // has.
        const int row = original.indexOf(styleOf(b1));
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0 2"), source, CStyleSetCommand::NoRecursion, true));
        QCOMPARE(editor->stack.command(0)->id(), -1);
        QCOMPARE(b1->style()->blockBorderRadius(), 77);
        QCOMPARE(b1->style()->pageBackgroundColor(), QStringLiteral("#abcdef"));
        QCOMPARE(b1->style()->font(1)->size(), 33);
        // Only b1's entry is replaced, so the comparison fails if any other base was changed as
        // well.
        QStringList expected = original;
        expected[row] = styleOf(b1);
        QCOMPARE(snapshot(), expected);

        editor->stack.undo();
        QCOMPARE(snapshot(), original);
        editor->stack.redo();
        QCOMPARE(snapshot(), expected);
    }

    void givenStyleIsCopied()
    {
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0 2"), source, CStyleSetCommand::NoRecursion, true));
        // Changed after the command has run. If the command kept a pointer to the given style, the
        // redo would bring 1000 instead of 77.
        source->setBlockBorderRadius(1000);
        editor->stack.undo();
        editor->stack.redo();
        QCOMPARE(b1->style()->blockBorderRadius(), 77);
    }

    // With page scope the page takes the style and its own blocks lose theirs. The shadow on that
    // page is left out, and with it the master b0 on the parent page.
    void pageBlocksButNotShadows()
    {
        const QStringList original = snapshot();
        const QString shadow = styleOf(s);
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0 0"), source, CStyleSetCommand::PageRecursion, true));
        QCOMPARE(p1->style()->blockBorderRadius(), 77);
        for (CBlock *block : {c0, c1}) {
            // The blocks are reset, not given a copy of the style: c0 goes from 5 to 0 and c1 from
            // 6 to 0, and neither counts as modified.
            QCOMPARE(block->style()->blockBorderRadius(), 0);
            QVERIFY(!block->style()->isModified());
        }
        QCOMPARE(styleOf(s), shadow);
        QCOMPARE(b0->style()->blockBorderRadius(), 3);

        editor->stack.undo();
        QCOMPARE(snapshot(), original);
        editor->stack.redo();
        QCOMPARE(c1->style()->blockBorderRadius(), 0);
        QCOMPARE(styleOf(s), shadow);
    }

    // A font behaves differently from a whole style: the pages below the root are not reset but
    // get the font too.
    void pageFontOverTheWholeProject()
    {
        const QStringList original = snapshot();
        const QString block = styleOf(b0);
        push(CStyleSetCommand::setStyleFont(m, QString(), sourceFont, 0, CStyleSetCommand::FullRecursion, true));
        // The root and every page below hold the font itself.
        for (CBase *base : {static_cast<CBase *>(m), static_cast<CBase *>(p), static_cast<CBase *>(p1)})
            QCOMPARE(dump(base->style()->font(0)), dump(sourceFont));
        // Blocks do not use the page font.
        QCOMPARE(styleOf(b0), block);
        // The rest of the styles stay.
        QCOMPARE(p->style()->blockBorderRadius(), 1);

        editor->stack.undo();
        QCOMPARE(p->style()->font(0)->size(), 40);
        // P1 had a plain font before the command, so the undo has to take the custom flag away
        // again, not just restore the size.
        QVERIFY(!p1->style()->font(0)->isCustom());
        QCOMPARE(snapshot(), original);
    }

    // The shadow lies in the middle of the range. It follows b0, so after the reset of b0 it shows
    // the reset values without being written itself.
    void styleOverASubtreeWithAShadow()
    {
        const QStringList original = snapshot();
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0"), source, CStyleSetCommand::FullRecursion, true));
        QCOMPARE(p->style()->blockBorderRadius(), 77);
        for (CBase *base : {static_cast<CBase *>(p1), static_cast<CBase *>(b0), static_cast<CBase *>(b1),
                            static_cast<CBase *>(c0), static_cast<CBase *>(c1)})
            QVERIFY(!base->style()->isModified());
        // The shadow is not written; it goes on showing its master.
        QCOMPARE(dump(s->style()), dump(b0->style()));

        // Saved entries stay aligned with the bases past the shadow.
        editor->stack.undo();
        QCOMPARE(snapshot(), original);
    }

    // Two equal replacements on the same base are the likeliest case for merging, and they still
    // make two undo steps.
    void replacementsNeverMerge()
    {
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0 1"), source, CStyleSetCommand::NoRecursion, true));
        push(CStyleSetCommand::setStyle(m, QStringLiteral("0 1"), source, CStyleSetCommand::NoRecursion, true));
        QCOMPARE(editor->stack.count(), 2);
    }

    // Roots that the scope does not expect: the command must give back
    // exactly what it changed, and never read past what it saved.
    void unexpectedRoots_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("recursion");
        QTest::addColumn<bool>("font");
        QTest::addColumn<bool>("changes");
        // The root is block b1 and not a page. It still takes the style, and undo has to match
        // that.
        QTest::newRow("page scope on a block") << "0 2" << int(CStyleSetCommand::PageRecursion) << false << true;
        QTest::newRow("page scope on the magazine") << "" << int(CStyleSetCommand::PageRecursion) << true << true;
        QTest::newRow("page font over a block") << "0 2" << int(CStyleSetCommand::FullRecursion) << true << true;
        // A shadow is skipped when it lies below the root, but here it is the root itself, and the
        // command does change it.
        QTest::newRow("style over a shadow") << "0 0 2" << int(CStyleSetCommand::FullRecursion) << false << true;
        // The magazine has a single child, so nothing is at 7. The command can still be pushed,
        // undone and redone, and changes nothing.
        QTest::newRow("root that is not there") << "7" << int(CStyleSetCommand::FullRecursion) << false << false;
    }

    void unexpectedRoots()
    {
        QFETCH(QString, path);
        QFETCH(int, recursion);
        QFETCH(bool, font);
        QFETCH(bool, changes);
        const QStringList original = snapshot();
        const auto option = CStyleSetCommand::RecursionOption(recursion);
        push(font ? CStyleSetCommand::setStyleFont(m, path, sourceFont, 0, option, true)
                  : CStyleSetCommand::setStyle(m, path, source, option, true));
        // Guards the data rows themselves: without it, a command that did nothing would pass the
        // undo and redo checks below.
        QCOMPARE(snapshot() != original, changes);
        const QStringList edited = snapshot();
        editor->stack.undo();
        QCOMPARE(snapshot(), original);
        editor->stack.redo();
        QCOMPARE(snapshot(), edited);
    }

    void rootThatAppearsLater()
    {
        // Has to be set before the message appears, and covers one message. The redo and the undo
        // each give this warning, so it is set twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing saved for path")));
        CStyleSetCommand *command =
            CStyleSetCommand::setStyle(m, QStringLiteral("1"), source, CStyleSetCommand::FullRecursion, true);
        // Becomes the magazine's second child and so takes the path "1", which was empty when the
        // command was built. The command has no saved values for it and must leave it alone, or
        // the undo could not restore its radius of 5.
        auto *late = new CPage(m);
        late->style()->setBlockBorderRadius(5);
        const QStringList original = snapshot();
        push(command);
        QCOMPARE(snapshot(), original);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing saved for path")));
        editor->stack.undo();
        QCOMPARE(late->style()->blockBorderRadius(), 5);
    }

    void missingRootIsReported()
    {
        // There is a base at "0 1", but it is the block b0, and page scope asks for a page. The
        // command is not executed here, so the test deletes it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Expected page at .*\"0 1\"")));
        CStyleSetCommand *command =
            CStyleSetCommand::setStyle(m, QStringLiteral("0 1"), source, CStyleSetCommand::PageRecursion, true);
        delete command;

        command = CStyleSetCommand::setStyle(m, QStringLiteral("9"), source, CStyleSetCommand::NoRecursion, true);
        // The two patterns carry the names of the methods, which shows that redo and undo each
        // look up the path for themselves.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("redoImplementation.*no base for path")));
        push(command);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undoImplementation.*no base for path")));
        editor->stack.undo();
    }
};

QUILLON_TEST_MAIN(TestStyleSetCommand)
#include "tst_stylesetcommand.moc"

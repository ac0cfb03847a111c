/*
 * Runs the align, distribute, resize and fit-page commands over small sets of blocks and checks
 * where the blocks end up. Each table row gives an operation, its argument, the rectangles before
 * and after, and the number of undo steps it may cost. One test places the blocks, sends the
 * resulting commands through the fake editor, and then walks its undo stack down and up again.
 * Another test asks the horizontal and vertical distributers directly for the numbers such
 * commands need. The project is a singleton shared by the tests, so it is reset before and after
 * each of them.
 */
#include "testmain.h"

#include "editor/model/treefakeeditor.h"

#include "model/cplacementcommands.h"
#include "layout/cdistributer.h"

using namespace treetest;

using Rects = QList<QRectF>;

Q_DECLARE_METATYPE(Qt::Alignment)

// Fixture: blocks on page "0" at the rectangles each case gives, in list
// order. Every operation is checked on the items after redo, after undo and
// after redo again.
class TestAlignment : public QObject
{
    Q_OBJECT

public:
    // Names the command a table row runs. Q_ENUM also makes the type known to Qt's meta-type
    // system, which addColumn and QFETCH need.
    enum Operation { Align, Distribute, Resize, FitPage };
    Q_ENUM(Operation)

private:
    TreeFakeEditor *editor = nullptr;
    CPage *p = nullptr;

    static QRectF rect(const CPageItem *item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

    // Compares with an absolute tolerance, because sums of decimal fractions seldom land exactly
    // on the literal a row states. The length check comes first, so b.at(i) cannot run past the
    // end.
    static bool near(const Rects &a, const Rects &b)
    {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            const QRectF &r = a.at(i);
            const QRectF &s = b.at(i);
            if (std::abs(r.x() - s.x()) > 1e-9 || std::abs(r.y() - s.y()) > 1e-9
                || std::abs(r.width() - s.width()) > 1e-9 || std::abs(r.height() - s.height()) > 1e-9)
                return false;
        }
        return true;
    }

    static QString describe(const Rects &rects)
    {
        QString text;
        // The temporary QDebug writes into the string and is destroyed at the end of this
        // statement, so the text is complete when it is returned.
        QDebug(&text) << rects;
        return text;
    }

    // The items come back in the order of the rectangles, so index i means the same block in a
    // row's before and after lists. The name is taken from the list's size: b0, b1 and so on.
    QList<CPageItem *> place(const Rects &rects)
    {
        QList<CPageItem *> items;
        for (const QRectF &r : rects)
            items.append(block(p, QStringLiteral("b%1").arg(items.size()), r.x(), r.y(), r.width(), r.height()));
        return items;
    }

    static Rects geometry(const QList<CPageItem *> &items)
    {
        Rects rects;
        for (const CPageItem *item : items)
            rects.append(rect(item));
        return rects;
    }

private slots:
    void init()
    {
        CProject::instance()->reset();
        editor = new TreeFakeEditor;
        p = page(CProject::instance()->magazine(), "P");
    }

    void cleanup()
    {
        // The editor goes first, and with it the undo stack whose commands were made for the
        // project's items.
        delete editor;
        CProject::instance()->reset();
    }

    void operations_data()
    {
        QTest::addColumn<Operation>("operation");
        // Holds a Qt::Alignment for Align and a Qt::Orientation for the other operations;
        // operations() casts it back.
        QTest::addColumn<int>("argument");
        QTest::addColumn<Rects>("before");
        QTest::addColumn<Rects>("after");
        QTest::addColumn<int>("steps");

        // A single item is aligned to the page, which is the unit square: its right position is 1
        // - 0.25 = 0.75 and its centred one (1 - 0.25) / 2 = 0.375.
        const Rects one{QRectF(0.2, 0.3, 0.25, 0.1)};
        QTest::newRow("one item left") << Align << int(Qt::AlignLeft) << one << Rects{QRectF(0, 0.3, 0.25, 0.1)} << 1;
        QTest::newRow("one item right") << Align << int(Qt::AlignRight) << one
                                        << Rects{QRectF(0.75, 0.3, 0.25, 0.1)} << 1;
        QTest::newRow("one item centre") << Align << int(Qt::AlignHCenter) << one
                                         << Rects{QRectF(0.375, 0.3, 0.25, 0.1)} << 1;
        QTest::newRow("one item bottom") << Align << int(Qt::AlignBottom) << one
                                         << Rects{QRectF(0.2, 0.9, 0.25, 0.1)} << 1;
        QTest::newRow("one item middle") << Align << int(Qt::AlignVCenter) << one
                                         << Rects{QRectF(0.2, 0.45, 0.25, 0.1)} << 1;

        // Several items are aligned to their common bounding box, here 0.1 to 0.9 across and 0.1
        // to 0.7 down. Aligned right, the first lands at 0.9 - 0.2 = 0.7 and the second stays.
        const Rects two{QRectF(0.1, 0.1, 0.2, 0.2), QRectF(0.5, 0.4, 0.4, 0.3)};
        QTest::newRow("two left") << Align << int(Qt::AlignLeft) << two
                                  << Rects{QRectF(0.1, 0.1, 0.2, 0.2), QRectF(0.1, 0.4, 0.4, 0.3)} << 1;
        QTest::newRow("two right") << Align << int(Qt::AlignRight) << two
                                   << Rects{QRectF(0.7, 0.1, 0.2, 0.2), QRectF(0.5, 0.4, 0.4, 0.3)} << 1;
        QTest::newRow("two on one centre line")
            << Align << int(Qt::AlignHCenter) << two
            << Rects{QRectF(0.4, 0.1, 0.2, 0.2), QRectF(0.3, 0.4, 0.4, 0.3)} << 1;
        QTest::newRow("two top") << Align << int(Qt::AlignTop) << two
                                 << Rects{QRectF(0.1, 0.1, 0.2, 0.2), QRectF(0.5, 0.1, 0.4, 0.3)} << 1;
        QTest::newRow("two bottom") << Align << int(Qt::AlignBottom) << two
                                    << Rects{QRectF(0.1, 0.5, 0.2, 0.2), QRectF(0.5, 0.4, 0.4, 0.3)} << 1;
        QTest::newRow("two middle") << Align << int(Qt::AlignVCenter) << two
                                    << Rects{QRectF(0.1, 0.3, 0.2, 0.2), QRectF(0.5, 0.25, 0.4, 0.3)} << 1;
        // An argument that names no single edge or centre line yields no command, hence zero
        // steps.
        QTest::newRow("both centres is no edge") << Align << int(Qt::AlignCenter) << two << two << 0;
        QTest::newRow("left and top is no edge") << Align << int(Qt::AlignLeft | Qt::AlignTop) << two << two << 0;

        // The outer items stay and the gaps become equal: the span of 1 less the sizes of 0.4
        // leaves 0.6, or 0.3 for each of two gaps, so the middle item starts at 0.1 + 0.3 = 0.4.
        QTest::newRow("distribute three")
            << Distribute << int(Qt::Horizontal)
            << Rects{QRectF(0, 0.1, 0.1, 0.1), QRectF(0.5, 0.2, 0.1, 0.1), QRectF(0.8, 0.3, 0.2, 0.1)}
            << Rects{QRectF(0, 0.1, 0.1, 0.1), QRectF(0.4, 0.2, 0.1, 0.1), QRectF(0.8, 0.3, 0.2, 0.1)} << 1;
        // List order differs from order on the axis here. By y the items span 0.8 and fill 0.5, so
        // the three gaps are 0.1 each and the starts are 0, 0.2, 0.4 and 0.6.
        QTest::newRow("distribute in the order on the axis")
            << Distribute << int(Qt::Vertical)
            << Rects{QRectF(0.1, 0.6, 0.1, 0.2), QRectF(0.2, 0.1, 0.1, 0.1), QRectF(0.3, 0.2, 0.1, 0.1),
                     QRectF(0.4, 0.0, 0.1, 0.1)}
            << Rects{QRectF(0.1, 0.6, 0.1, 0.2), QRectF(0.2, 0.2, 0.1, 0.1), QRectF(0.3, 0.4, 0.1, 0.1),
                     QRectF(0.4, 0.0, 0.1, 0.1)} << 1;
        QTest::newRow("distribute two") << Distribute << int(Qt::Horizontal) << two << two << 0;
        // The widths add up to 1.5 in a span of 0.9, so the gaps would be negative and no command
        // is made.
        const Rects crowded{QRectF(0, 0, 0.5, 0.1), QRectF(0.2, 0.2, 0.5, 0.1), QRectF(0.4, 0.4, 0.5, 0.1)};
        QTest::newRow("distribute what does not fit") << Distribute << int(Qt::Horizontal) << crowded << crowded << 0;

        // The largest extent wins, 0.5 for width and 0.3 for height, and positions are kept.
        const Rects widths{QRectF(0.1, 0.1, 0.2, 0.1), QRectF(0.1, 0.3, 0.5, 0.2), QRectF(0.4, 0.6, 0.3, 0.3)};
        QTest::newRow("same width") << Resize << int(Qt::Horizontal) << widths
                                    << Rects{QRectF(0.1, 0.1, 0.5, 0.1), QRectF(0.1, 0.3, 0.5, 0.2),
                                             QRectF(0.4, 0.6, 0.5, 0.3)} << 1;
        QTest::newRow("same height") << Resize << int(Qt::Vertical) << widths
                                     << Rects{QRectF(0.1, 0.1, 0.2, 0.3), QRectF(0.1, 0.3, 0.5, 0.3),
                                              QRectF(0.4, 0.6, 0.3, 0.3)} << 1;

        // Each of four items gets a quarter of the page in order of x. The two that share x = 0.3
        // keep their list order and land at 0.25 and 0.5.
        QTest::newRow("fit four across")
            << FitPage << int(Qt::Horizontal)
            << Rects{QRectF(0.6, 0.1, 0.1, 0.1), QRectF(0.1, 0.2, 0.1, 0.1), QRectF(0.3, 0.3, 0.1, 0.1),
                     QRectF(0.3, 0.4, 0.1, 0.1)}
            << Rects{QRectF(0.75, 0.1, 0.25, 0.1), QRectF(0, 0.2, 0.25, 0.1), QRectF(0.25, 0.3, 0.25, 0.1),
                     QRectF(0.5, 0.4, 0.25, 0.1)} << 2;
        QTest::newRow("fit two down") << FitPage << int(Qt::Vertical) << two
                                      << Rects{QRectF(0.1, 0, 0.2, 0.5), QRectF(0.5, 0.5, 0.4, 0.5)} << 1;
    }

    void operations()
    {
        QFETCH(Operation, operation);
        QFETCH(int, argument);
        QFETCH(Rects, before);
        QFETCH(Rects, after);
        QFETCH(int, steps);
        const QList<CPageItem *> items = place(before);
        // The items after each step, to check every undo on its way back.
        QList<Rects> states{before};
        // A null command means there was nothing to do and adds no state. Otherwise each command
        // adds one entry, so states.at(n) is the geometry with n commands applied.
        const auto run = [&](CUndoCommand *command) {
            if (!command)
                return;
            editor->execCommand(command);
            states.append(geometry(items));
        };
        switch (operation) {
        case Align: run(CPlacementCommands::align(items, Qt::Alignment(argument))); break;
        case Distribute: run(CPlacementCommands::distribute(items, Qt::Orientation(argument))); break;
        case Resize: run(CPlacementCommands::resize(items, Qt::Orientation(argument))); break;
        // fitPage hands its commands to the callback one by one, which lets run() record the
        // geometry between them.
        case FitPage: CPlacementCommands::fitPage(items, Qt::Orientation(argument), run); break;
        }
        QCOMPARE(editor->stack.count(), steps);
        QVERIFY2(near(geometry(items), after), qPrintable(describe(geometry(items))));
        while (editor->stack.canUndo()) {
            editor->stack.undo();
            // After an undo, the stack's index is the number of commands still applied. For "fit
            // four across" the first undo leaves index 1, the state between its two commands.
            QVERIFY2(near(geometry(items), states.at(editor->stack.index())), qPrintable(describe(geometry(items))));
        }
        QVERIFY(near(geometry(items), before));
        while (editor->stack.canRedo())
            editor->stack.redo();
        QVERIFY(near(geometry(items), after));
    }

    void distributers()
    {
        // The items cover 0.5 to 0.7 and 0.1 to 0.2 across, 0.1 to 0.4 and 0.6 to 1.0 down. Start
        // is the smallest near edge and end the largest far edge, whichever item they belong to.
        const QList<CPageItem *> items = place({QRectF(0.5, 0.1, 0.2, 0.3), QRectF(0.1, 0.6, 0.1, 0.4)});
        const IDistributer &horizontal = IDistributer::of(Qt::Horizontal);
        const IDistributer &vertical = IDistributer::of(Qt::Vertical);
        QCOMPARE(horizontal.start(items), 0.1);
        QCOMPARE(horizontal.end(items), 0.7);
        QCOMPARE(vertical.start(items), 0.1);
        QCOMPARE(vertical.end(items), 1.0);
        QCOMPARE(horizontal.size(items.first()), 0.2);
        QCOMPARE(vertical.size(items.first()), 0.3);
        // Only the position on the distributer's own axis changes; the other coordinate and the
        // size are kept.
        QCOMPARE(horizontal.rectAt(items.first(), 0.05), QRectF(0.05, 0.1, 0.2, 0.3));
        QCOMPARE(vertical.rectAt(items.first(), 0.05), QRectF(0.5, 0.05, 0.2, 0.3));
        // sort() reorders the list it is given, so a copy is used. The items lie in opposite
        // orders on the two axes, so each sort has to swap them.
        QList<CPageItem *> sorted = items;
        horizontal.sort(sorted);
        QCOMPARE(sorted.first(), items.last());
        vertical.sort(sorted);
        QCOMPARE(sorted.first(), items.first());
    }
};

QUILLON_TEST_MAIN(TestAlignment)
#include "tst_alignment.moc"

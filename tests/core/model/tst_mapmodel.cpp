/*
 * Tests a table model of map items, with x, y, text and image as columns, through its own methods,
 * Qt's model interface, drag and drop, and XML. Fixture fills a model and keeps Qt's model tester
 * attached, so a row change announced wrongly fails whichever test is running. toXml and fromXml
 * place the model's element under a root, which lets the tests check where the reader stands
 * afterwards. Tests of refused input compare the items with a copy taken before, or with the
 * expected texts, because a refusal must leave the model as it was.
 */
#include "testmain.h"

#include "cmodelreader.h"

#include "model/cgenericmapmodel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>

using Item = CGenericMapModel::MapModelItem;

namespace {

// A model with items "a", "b", ... at distinct positions, watched by Qt's
// model tester for the whole test.
struct Fixture
{
    // Fixture(3) gives "a" at (0, 0) with "0.png", "b" at (0.1, 0.2) with "1.png" and "c" at (0.2,
    // 0.4) with "2.png". Texts stay letters for up to 26 items.
    explicit Fixture(int count = 0)
    {
        for (int i = 0; i < count; ++i)
            model.addData(0.1 * i, 0.2 * i, QString(QChar('a' + i)), QStringLiteral("%1.png").arg(i));
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Item &item : model.items())
            result.append(item.text);
        return result;
    }

    CGenericMapModel model;
    // Must stay declared after model: members are built in this order and destroyed in reverse, so
    // the tester finds a live model at both ends. The constructor body runs after both exist, so
    // the first inserts are watched as well.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

QString toXml(const CGenericMapModel &model)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("block"));
    model.writeXml(writer);
    // A sibling behind the model's element gives a reader something to find next, which shows
    // whether the model wrote and read exactly its own element.
    writer.writeEmptyElement(QStringLiteral("after"));
    writer.writeEndElement();
    return text;
}

// Reads the first child of the document's root with readXml and checks that
// the reader then stands on that child's end.
bool fromXml(CGenericMapModel *model, const QString &text, bool *positioned = nullptr)
{
    CModelReader reader(text.toUtf8());
    reader.readNextStartElement(); // the root
    if (!reader.readNextStartElement())
        return false;
    // The name is copied before readXml moves the reader on, since reader.name() changes with the
    // position.
    const QString name = reader.name().toString();
    const bool ok = model->readXml(reader);
    if (positioned)
        *positioned = reader.isEndElement() && reader.name() == name;
    return ok;
}

} // namespace

class TestMapModel : public QObject
{
    Q_OBJECT

private slots:
    void addAndEdit()
    {
        Fixture f;
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

        // addData appends and returns the row of the new item, here 0 and then 1.
        QCOMPARE(f.model.addData(0.5, 0.5, QStringLiteral("Information"), QString()), 0);
        QCOMPARE(f.model.addData(0.25, 0.75, QString(), QStringLiteral("img.png")), 1);
        QCOMPARE(inserted.count(), 2);
        // rowsInserted carries parent, first row and last row, so argument 1 is the first row.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(f.model.columnCount(), 4);
        QCOMPARE(f.model.getData(1, 0).toDouble(), 0.25);
        QCOMPARE(f.model.getData(1, 1).toDouble(), 0.75);
        QCOMPARE(f.model.getData(0, 2).toString(), QStringLiteral("Information"));
        QCOMPARE(f.model.data(f.model.index(1, 3)).toString(), QStringLiteral("img.png"));
        // Column 4 and row 2 each lie one past the end; reading there gives an invalid QVariant.
        QCOMPARE(f.model.getData(1, 4), QVariant());
        QCOMPARE(f.model.getData(2, 0), QVariant());

        QVERIFY(f.model.setItemText(0, QStringLiteral("Info")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toModelIndex(), f.model.index(0, 2));
        QVERIFY(f.model.setItemImage(0, QStringLiteral("x.png")));
        QCOMPARE(changed.last().at(0).toModelIndex(), f.model.index(0, 3));
        QVERIFY(f.model.moveItem(0, 0.1, 0.9));
        // A move changes x and y together and announces them as one range, columns 0 to 1, in one
        // signal.
        QCOMPARE(changed.last().at(0).toModelIndex(), f.model.index(0, 0));
        QCOMPARE(changed.last().at(1).toModelIndex(), f.model.index(0, 1));
        QCOMPARE(f.model.items().at(0), (Item{0.1, 0.9, QStringLiteral("Info"), QStringLiteral("x.png")}));
        // No change, no signal.
        QVERIFY(f.model.moveItem(0, 0.1, 0.9));
        // The three signals are the text, the image and the first move. The repeated move counts
        // as success but adds none.
        QCOMPARE(changed.count(), 3);
    }

    // The undo of a removal series puts each record back at its old row.
    void removeAndRestore()
    {
        Fixture f(8);
        const QVector<Item> before = f.model.items();
        QVector<Item> saved;
        // Rows go from the highest down, so that a removal does not shift the rows still to be
        // removed. Prepending leaves saved in ascending order: the records of rows 2, 3 and 7.
        for (int row : {7, 3, 2}) {
            saved.prepend(f.model.items().at(row));
            QVERIFY(f.model.removeItem(row));
        }
        QCOMPARE(f.texts(), (QStringList{"a", "b", "e", "f", "g"}));
        // Putting back runs in ascending order, so each old row number is valid when its turn
        // comes. Five items grow to seven after rows 2 and 3, which makes row 7 the end position.
        QVERIFY(f.model.insertItem(2, saved.at(0)));
        QVERIFY(f.model.insertItem(3, saved.at(1)));
        QVERIFY(f.model.insertItem(7, saved.at(2))); // the end
        QCOMPARE(f.model.items(), before);

        Item replaced = before.at(4);
        replaced.text = QStringLiteral("E");
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QVERIFY(f.model.setItem(4, replaced));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), f.model.index(4, 0));
        // setItem replaces the whole record, so the announced range covers columns 0 to 3 in a
        // single signal.
        QCOMPARE(changed.at(0).at(1).toModelIndex(), f.model.index(4, 3));
        QCOMPARE(f.model.items().at(4).text, QStringLiteral("E"));
    }

    void badRowsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        // With three items, row 3 is the first one out of range. insertItem goes one further: 3 is
        // its end position, so 4 is the first row refused.
        for (int row : {-1, 3, 1000}) {
            for (const char *operation : {"setItem", "setItemText", "setItemImage", "moveItem", "removeItem"})
                QTest::addRow("%s %d", operation, row) << QString::fromLatin1(operation) << row;
        }
        QTest::newRow("insertItem -1") << "insertItem" << -1;
        QTest::newRow("insertItem past end") << "insertItem" << 4;
        // The row is valid here and the coordinate is what gets refused: positions have to be
        // finite.
        QTest::newRow("moveItem nan") << "moveNan" << 0;
        QTest::newRow("addData infinite") << "addInfinite" << 0;
    }

    void badRowsRefused()
    {
        QFETCH(QString, operation);
        QFETCH(int, row);
        Fixture f(3);
        const QVector<Item> before = f.model.items();
        // ignoreMessage also demands its message: the test fails if no matching warning arrives,
        // so a refusal has to be reported as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CGenericMapModel::")));
        // Starts as true so that an operation name matching no branch fails the test instead of
        // passing unnoticed.
        bool result = true;
        const Item item{0.5, 0.5, QStringLiteral("new"), QString()};
        if (operation == QLatin1String("setItem"))
            result = f.model.setItem(row, item);
        else if (operation == QLatin1String("setItemText"))
            result = f.model.setItemText(row, QStringLiteral("new"));
        else if (operation == QLatin1String("setItemImage"))
            result = f.model.setItemImage(row, QStringLiteral("new"));
        else if (operation == QLatin1String("moveItem"))
            result = f.model.moveItem(row, 0.5, 0.5);
        else if (operation == QLatin1String("removeItem"))
            result = f.model.removeItem(row);
        else if (operation == QLatin1String("insertItem"))
            result = f.model.insertItem(row, item);
        else if (operation == QLatin1String("moveNan"))
            result = f.model.moveItem(row, std::nan(""), 0.5);
        else if (operation == QLatin1String("addInfinite"))
            result = f.model.addData(HUGE_VAL, 0.5, QString(), QString()) >= 0;
        // addData answers with a row rather than a bool, so its refusal is a negative number,
        // turned into false above.
        QVERIFY(!result);
        QCOMPARE(f.model.items(), before);
    }

    void setDataByRole_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("x") << 0 << QVariant(0.3) << int(Qt::EditRole) << true;
        // A coordinate may come as text if it converts to a number: "0.7" is taken, "left" is
        // refused.
        QTest::newRow("y as text") << 1 << QVariant(QStringLiteral("0.7")) << int(Qt::EditRole) << true;
        QTest::newRow("x not a number") << 0 << QVariant(QStringLiteral("left")) << int(Qt::EditRole) << false;
        QTest::newRow("text") << 2 << QVariant(QStringLiteral("caption")) << int(Qt::EditRole) << true;
        QTest::newRow("image") << 3 << QVariant(QStringLiteral("p.png")) << int(Qt::EditRole) << true;
        // Same column and value as the accepted "text" case; the role alone makes the difference.
        QTest::newRow("display role") << 2 << QVariant(QStringLiteral("caption")) << int(Qt::DisplayRole) << false;
        QTest::newRow("no such column") << 4 << QVariant(QStringLiteral("caption")) << int(Qt::EditRole) << false;
    }

    void setDataByRole()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QFETCH(bool, accepted);
        Fixture f(2);
        const QModelIndex index = f.model.index(1, column);
        const QModelIndex target = index.isValid() ? index : f.model.index(1, 0).sibling(1, column);
        const QVector<Item> before = f.model.items();
        QCOMPARE(f.model.setData(target, value, role), accepted);
        if (accepted) {
            // Compared as text, because a value may go in as a string, like "0.7", and come back
            // as a number.
            QCOMPARE(f.model.data(target, Qt::EditRole).toString(), value.toString());
            // The other row is checked too, to catch a write that lands in the wrong place.
            QCOMPARE(f.model.items().at(0), before.at(0));
        } else {
            QCOMPARE(f.model.items(), before);
        }
    }

    // Views of other models hand in their own indexes: only row and column
    // may be read from them.
    void foreignIndexes()
    {
        Fixture f(3);
        CGenericMapModel other;
        other.addData(0.9, 0.9, QStringLiteral("other 0"), QString());
        other.addData(0.8, 0.8, QStringLiteral("other 1"), QString());
        // Row 1 and column 2 exist in both models. f.model has to answer with its own "b",
        // although the index was made by other.
        const QModelIndex foreign = other.index(1, 2);
        QCOMPARE(f.model.data(foreign).toString(), QStringLiteral("b"));
        QVERIFY(f.model.flags(foreign) & Qt::ItemIsEditable);
        QCOMPARE(f.model.rowCount(QModelIndex()), 3);
        QVERIFY(f.model.setData(foreign, QStringLiteral("B"), Qt::EditRole));
        QCOMPARE(f.model.getData(1, 2).toString(), QStringLiteral("B"));
        QCOMPARE(other.getData(1, 2).toString(), QStringLiteral("other 1"));

        // A drop onto the other model's item 1 inserts before our row 1.
        std::unique_ptr<QMimeData> data(f.model.mimeData({f.model.index(2, 0)}));
        // Row and column -1 mean a drop directly on the given index, so the row comes from that
        // index. With CopyAction the dragged "c" also stays where it was, which gives a, c, B, c.
        QVERIFY(f.model.dropMimeData(data.get(), Qt::CopyAction, -1, -1, other.index(1, 0)));
        QCOMPARE(f.texts(), (QStringList{"a", "c", "B", "c"}));
    }

    void moveRows_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("order");
        const QStringList unchanged{"a", "b", "c", "d", "e"};
        // The destination is the row, counted before the move, in front of which the block goes.
        // Moving row 0 to 3 puts "a" in front of "d".
        QTest::newRow("down") << 0 << 1 << 3 << true << QStringList{"b", "c", "a", "d", "e"};
        QTest::newRow("up") << 3 << 2 << 1 << true << QStringList{"a", "d", "e", "b", "c"};
        // 5 is the row count and stands for the place behind the last item; 6 is the first
        // destination refused.
        QTest::newRow("to end") << 1 << 2 << 5 << true << QStringList{"a", "d", "e", "b", "c"};
        // For rows 1 and 2, the destinations 1 to 3 would leave the order as it is. Qt's
        // beginMoveRows does not allow such moves, so moveRows has to answer false.
        QTest::newRow("onto itself") << 1 << 2 << 2 << false << unchanged;
        QTest::newRow("just behind itself") << 1 << 2 << 3 << false << unchanged;
        // Row 4 exists but row 5 does not. The move is refused as a whole rather than cut down to
        // one row.
        QTest::newRow("past end") << 4 << 2 << 0 << false << unchanged;
        QTest::newRow("negative") << -1 << 1 << 3 << false << unchanged;
        QTest::newRow("destination out") << 0 << 1 << 6 << false << unchanged;
    }

    void moveRows()
    {
        QFETCH(int, source);
        QFETCH(int, count);
        QFETCH(int, destination);
        QFETCH(bool, accepted);
        QFETCH(QStringList, order);
        Fixture f(5);
        QCOMPARE(f.model.moveRows(QModelIndex(), source, count, QModelIndex(), destination), accepted);
        QCOMPARE(f.texts(), order);
    }

    void dragWithinModel_data()
    {
        QTest::addColumn<QVector<int>>("rows");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("one down") << QVector<int>{0} << 3 << QStringList{"b", "c", "a", "d", "e"};
        // A destination of -1 comes from a drop on the empty area and means the end.
        QTest::newRow("one to end") << QVector<int>{1} << -1 << QStringList{"a", "c", "d", "e", "b"};
        // The destination is counted before the move. Taking out a, c and e leaves b and d; since
        // "a" stood above row 2, the gap moves up to row 1, and the three go in there in their old
        // order: b, a, c, e, d.
        QTest::newRow("scattered into middle")
            << QVector<int>{0, 2, 4} << 2 << QStringList{"b", "a", "c", "e", "d"};
        QTest::newRow("scattered to top") << QVector<int>{1, 3} << 0 << QStringList{"b", "d", "a", "c", "e"};
        QTest::newRow("onto itself") << QVector<int>{2} << 2 << QStringList{"a", "b", "c", "d", "e"};
    }

    // A drag inside one model moves the items; the drop is not accepted so
    // that the dragging view does not remove the old rows afterwards.
    void dragWithinModel()
    {
        QFETCH(QVector<int>, rows);
        QFETCH(int, destination);
        QFETCH(QStringList, order);
        Fixture f(5);
        QModelIndexList indexes;
        // Each row is named twice, by columns 2 and 3, as a selection of several cells would do.
        // It must still be moved once, or the order and the count of 5 would be wrong.
        for (int row : rows) {
            indexes.append(f.model.index(row, 2));
            indexes.append(f.model.index(row, 3));
        }
        std::unique_ptr<QMimeData> data(f.model.mimeData(indexes));
        QVERIFY(data);
        QCOMPARE(f.model.mimeTypes(), QStringList{CGenericMapModel::mimeType()});
        QVERIFY(data->hasFormat(CGenericMapModel::mimeType()));
        QVERIFY(!f.model.dropMimeData(data.get(), Qt::MoveAction, destination, 0, QModelIndex()));
        QCOMPARE(f.texts(), order);
        QCOMPARE(f.model.rowCount(), 5);
    }

    void dropFromOtherModel()
    {
        Fixture source(3);
        Fixture target;
        target.model.addData(0.5, 0.5, QStringLiteral("x"), QString());
        // The indexes name row 2 before row 0, yet the items arrive as "a", "c": their order in
        // the model counts, not the order of the selection.
        std::unique_ptr<QMimeData> data(source.model.mimeData({source.model.index(2, 0), source.model.index(0, 1)}));
        QVERIFY(target.model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        QCOMPARE(target.texts(), (QStringList{"a", "c", "x"}));
        QCOMPARE(target.model.items().at(1), source.model.items().at(2));
        // Even with MoveAction the drop leaves the source alone. Removing the rows there is up to
        // the dragging view, once it learns that the drop was accepted.
        QCOMPARE(source.model.rowCount(), 3);

        // Foreign formats and broken payloads are refused.
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!target.model.dropMimeData(&text, Qt::CopyAction, 0, 0, QModelIndex()));
        QMimeData broken;
        // The format name is right, so the data gets as far as being decoded, and it is the
        // decoding that must fail without adding rows.
        broken.setData(CGenericMapModel::mimeType(), QByteArray("\x01\x02", 2));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable drop data")));
        QVERIFY(!target.model.dropMimeData(&broken, Qt::CopyAction, 0, 0, QModelIndex()));
        QVERIFY(!target.model.dropMimeData(nullptr, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(target.model.rowCount(), 3);
        // Without indexes the result is null, not an empty payload.
        QVERIFY(!source.model.mimeData({}));
    }

    void clearAndCopy()
    {
        Fixture f(3);
        Fixture copy;
        QSignalSpy reset(&copy.model, &QAbstractItemModel::modelReset);
        // A copy is announced as one reset, so views drop whatever they remember of the old rows.
        copy.model.copyFrom(&f.model);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(copy.model.items(), f.model.items());
        // Copying a model onto itself must not empty it first, and a null source leaves the items
        // as they are.
        copy.model.copyFrom(&copy.model);
        copy.model.copyFrom(nullptr);
        QCOMPARE(copy.model.items(), f.model.items());
        // Clearing the source shows that the copy holds items of its own.
        f.model.clear();
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(copy.model.rowCount(), 3);
    }

    void xmlRoundTrip()
    {
        Fixture f;
        // The text is stored in an attribute, where a parser turns a plain line break or tab into
        // a space. Both come back only if written as character references.
        f.model.addData(0.1, 1.0 / 3.0, QStringLiteral("two\nlines\tand \"quotes\" <&> \u00e9\u4e2d"),
                        QStringLiteral("dir/img 1.png"));
        f.model.addData(0, 1, QString(), QString());
        f.model.addData(-0.25, 1e-9, QStringLiteral("  padded  "), QStringLiteral("b.png"));
        const QString xml = toXml(f.model);

        Fixture loaded(2); // replaced, not appended to
        bool positioned = false;
        QVERIFY(fromXml(&loaded.model, xml, &positioned));
        QVERIFY(positioned);
        // 1.0 / 3.0 has no finite decimal form, so it has to be written with enough digits to read
        // back as the same number; a double can need 17.
        QCOMPARE(loaded.model.items(), f.model.items());

        // writeXml makes exactly one element; the caller's next sibling follows.
        CModelReader reader(xml.toUtf8());
        // The first call reaches the root, the second the model's element, where readXml has to
        // start.
        reader.readNextStartElement();
        reader.readNextStartElement();
        QCOMPARE(reader.name().toString(), CGenericMapModel::xmlElementName());
        QVERIFY(loaded.model.readXml(reader));
        // Had readXml stopped on the last item's end, this call would meet the model's own end tag
        // and return false.
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QStringLiteral("after"));
    }

    // A text with characters XML cannot carry must not make the file unreadable.
    void xmlIllegalCharacters()
    {
        Fixture f;
        // XML 1.0 forbids U+0007 and U+0001 even as character references. One left in the output
        // would make the parser reject the document, so they are dropped and the text around them
        // is kept.
        f.model.addData(0.5, 0.5, QStringLiteral("bell\x07here"), QStringLiteral("a\x01.png"));
        Fixture loaded;
        QVERIFY(fromXml(&loaded.model, toXml(f.model)));
        QCOMPARE(loaded.model.rowCount(), 1);
        QCOMPARE(loaded.model.items().at(0).text, QStringLiteral("bellhere"));
        QCOMPARE(loaded.model.items().at(0).image, QStringLiteral("a.png"));
    }

    void xmlBadInput_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<QString>("warning");
        const QStringList kept{"a", "b"};
        // An element without items is valid content: it replaces "a" and "b" with nothing.
        QTest::newRow("empty") << "<r><mapModel/></r>" << true << QStringList() << 0.0 << "";
        // A bad number costs that coordinate, not the item: x becomes 0, the text "t" is kept and
        // a warning is given.
        QTest::newRow("bad number")
            << "<r><mapModel><item x='left' y='0.5' text='t'/></mapModel></r>" << true << QStringList{"t"} << 0.0
            << "bad number";
        QTest::newRow("nan") << "<r><mapModel><item x='nan' y='0.5' text='t'/></mapModel></r>" << true
                             << QStringList{"t"} << 0.0 << "bad number";
        // A missing x reads as 0 and a missing text as empty, so even a bare item element makes a
        // row.
        QTest::newRow("missing attributes")
            << "<r><mapModel><item/><item x='0.7' text='u'/></mapModel></r>" << true << QStringList{"", "u"}
            << 0.0 << "";
        // An unknown element is skipped with everything in it, so the item inside junk must not
        // turn up. Loose text between elements is passed over.
        QTest::newRow("unknown elements")
            << "<r><mapModel><junk><item text='inner'/></junk>text<item x='0.2' text='t'/></mapModel></r>"
            << true << QStringList{"t"} << 0.2 << "unknown element";
        QTest::newRow("item with children")
            << "<r><mapModel><item x='0.3' text='t'><extra/></item></mapModel></r>" << true << QStringList{"t"}
            << 0.3 << "";
        // The first item is readable before the document breaks off, yet "a" and "b" must remain.
        // The model may therefore change only after its whole element has been read.
        QTest::newRow("broken document") << "<r><mapModel><item x='0.2' text='t'/>" << false << kept << 0.0
                                         << "broken model file";
        QTest::newRow("mismatched tags") << "<r><mapModel><item x='0.2'></mapModel></r>" << false << kept << 0.0
                                         << "broken model file";
        // The element's name is no condition for reading: another name draws a warning and its
        // items are loaded all the same.
        QTest::newRow("other name") << "<r><items><item x='0.4' text='t'/></items></r>" << true
                                    << QStringList{"t"} << 0.4 << "element named";
    }

    void xmlBadInput()
    {
        QFETCH(QString, xml);
        QFETCH(bool, accepted);
        QFETCH(QStringList, texts);
        QFETCH(double, firstX);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Fixture f(2);
        QCOMPARE(fromXml(&f.model, xml), accepted);
        QCOMPARE(f.texts(), texts);
        // firstX has a meaning just where an item was loaded; the other rows carry 0.0 to fill the
        // column.
        if (accepted && !texts.isEmpty())
            QCOMPARE(f.model.items().at(0).x, firstX);
    }

    void readerNotOnStartElement()
    {
        Fixture f(1);
        // A new reader stands before the first element. readXml does not look for one itself, so
        // the caller must move there first.
        CModelReader reader(QByteArrayLiteral("<r/>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("start element")));
        QVERIFY(!f.model.readXml(reader));
        QCOMPARE(f.model.rowCount(), 1);
    }
};

QUILLON_TEST_GUILESS_MAIN(TestMapModel)
#include "tst_mapmodel.moc"

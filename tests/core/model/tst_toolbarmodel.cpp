/*
 * Exercises the list model behind a toolbar through Qt's item model interface, its own setters,
 * drag and drop data and XML. The tests start from the five default buttons, change the model, and
 * compare the resulting order of actions, the role values and the number of change signals.
 * Refused input is checked from two sides: the call must report failure and the model must stay as
 * it was. The warnings expected from a refusal are registered before the call that causes them.
 * Expected results are mostly written as action names, which the two helpers at the top collect
 * from the model or from parsed text.
 */
#include "testmain.h"

#include "cmodelreader.h"

#include "capppaths.h"
#include "model/ctoolbarmodel.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <memory>

namespace {

// Reduces the model to its action names in row order, so one comparison shows order, additions and
// losses together.
QStringList actions(const CToolBarModel &model)
{
    QStringList result;
    for (const CToolBarModel::ToolBarItem &item : model.items())
        result.append(item.action);
    return result;
}

const QStringList defaultActions = {"previousPage", "contents", "nextPage", "home", "close"};

// Reads the model from text that holds its element somewhere inside a root;
// returns the name of the element that follows it, to show where the reader
// stopped.
QString readFrom(CToolBarModel *model, const QString &xml, bool *result)
{
    // The text must hold at least two nested start elements: the first call below enters the root,
    // the second the element that readXml expects to be standing on.
    CModelReader reader(xml.toUtf8());
    reader.readNextStartElement(); // root
    reader.readNextStartElement(); // the model's element
    *result = model->readXml(reader);
    // If readXml stopped exactly at its own end tag, the next start element is its sibling. If it
    // read too far, or the text is broken, the name comes back empty.
    return reader.readNextStartElement() ? reader.name().toString() : QString();
}

} // namespace

class TestToolBarModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // changes of another. The tester listens to the model's signals and turns a breach of the item
    // model contract, such as a wrong row count after a move, into a test failure.
    void init()
    {
        m_model = std::make_unique<CToolBarModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester holds a plain pointer to the model, so it goes first and never outlives what
        // it watches.
        m_tester.reset();
        m_model.reset();
    }

    void defaults()
    {
        QCOMPARE(m_model->rowCount(), 5);
        QCOMPARE(m_model->columnCount(), 10);
        QCOMPARE(actions(*m_model), defaultActions);
        QVERIFY(m_model->isDefault());
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // Roles are given as plain numbers here, so renumbering them in the model breaks these
            // tests even if the names stay the same.
            const QModelIndex index = m_model->index(row, 0);
            QVERIFY(CToolBarModel::isValidHorizontalAlignment(index.data(258).toInt()));
            QVERIFY(CToolBarModel::isValidVerticalAlignment(index.data(259).toInt()));
            QVERIFY(index.data(261).toString().startsWith(QLatin1String(":/")));
            // No default button has an image of its own, so the path in use and the second path
            // role agree.
            QCOMPARE(index.data(261), index.data(262));
            QCOMPARE(index.data(263).toBool(), true);
            QCOMPARE(index.data(266).toBool(), true);
            QVERIFY(!index.data(Qt::DisplayRole).toString().isEmpty());
        }
        // Expected alignments per button: the numbers are the enum values themselves, for example
        // 132 for Center and 64 for Bottom, as the lookups at the end of this test confirm.
        QCOMPARE(m_model->index(0, 0).data(258).toInt(), 1);
        QCOMPARE(m_model->index(1, 0).data(258).toInt(), 132);
        QCOMPARE(m_model->index(2, 0).data(258).toInt(), 2);
        QCOMPARE(m_model->index(3, 0).data(259).toInt(), 32);
        QCOMPARE(m_model->index(0, 0).data(259).toInt(), 64);
        // Every column gives the same roles.
        QCOMPARE(m_model->index(2, 7).data(261), m_model->index(2, 0).data(261));
        // The display text depends on the column, unlike the other roles: column 9 gives a value
        // that reads as true.
        QCOMPARE(m_model->index(2, 9).data(Qt::DisplayRole).toBool(), true);

        // Looks the values up by name through the meta object. An unknown name gives -1, so
        // renaming or renumbering an enum value shows up here.
        const QMetaEnum vertical = QMetaEnum::fromType<CToolBarModel::ToolBarItemVerticalAlignment>();
        QCOMPARE(vertical.keyToValue("Bottom"), 64);
        const QMetaEnum horizontal = QMetaEnum::fromType<CToolBarModel::ToolBarItemHorizontalAlignment>();
        QCOMPARE(horizontal.keyToValue("Center"), 132);
    }

    // The image is set on row 2, the nextPage button, which is why an empty or refused image
    // resolves to next.svg.
    void imagePaths_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("path"); // "@" stands for the cache folder
        QTest::newRow("cache file") << "media/button.png" << true << "@media/button.png";
        QTest::newRow("cache file, top") << "button.png" << true << "@button.png";
        QTest::newRow("built in") << ":/qml/images/other.svg" << true << ":/qml/images/other.svg";
        QTest::newRow("empty: default") << "" << true << ":/qml/images/toolbar/next.svg";
        QTest::newRow("absolute") << "/etc/passwd" << false << ":/qml/images/toolbar/next.svg";
        // One step into media and two steps up end one level above the cache folder, so a leading
        // folder name does not make the path acceptable.
        QTest::newRow("climbs out") << "media/../../x.png" << false << ":/qml/images/toolbar/next.svg";
        QTest::newRow("drive") << "C:/x.png" << false << ":/qml/images/toolbar/next.svg";
        QTest::newRow("url") << "file:///tmp/x.png" << false << ":/qml/images/toolbar/next.svg";
        // Backslashes must be refused on each platform, not only where they separate folders.
        QTest::newRow("backslash") << "..\\x.png" << false << ":/qml/images/toolbar/next.svg";
    }

    void imagePaths()
    {
        QFETCH(QString, image);
        QFETCH(bool, accepted);
        QFETCH(QString, path);
        QTemporaryDir cache;
        // The override is static and outlives the model, so it is set before the expected path is
        // built and changed again at the end of the test.
        CAppPaths::setCachePathOverride(cache.path());
        // Nothing is put between the folder and the file name, so "@button.png" matches only if
        // cachePath() ends with its own separator.
        path.replace(QLatin1Char('@'), CAppPaths::cachePath());
        QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
        // An announced message that never arrives fails the test, so this line also proves that
        // the refusal is reported.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        QCOMPARE(m_model->setItemImage(2, image), accepted);
        QCOMPARE(m_model->index(2, 4).data(261).toString(), path);
        // The image is empty from the start, so setting it to empty is accepted but changes
        // nothing and sends no signal. A refusal sends none either.
        QCOMPARE(spy.count(), accepted && !image.isEmpty() ? 1 : 0);
        CAppPaths::setCachePathOverride(QString());
    }

    void settersSignalTheirRow()
    {
        QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(m_model->setItemVerticalAlignment(2, CToolBarModel::Top));
        QVERIFY(m_model->setItemHorizontalAlignment(2, CToolBarModel::Center));
        QVERIFY(m_model->setItemVisible(2, false));
        QVERIFY(m_model->setItemVisible(2, false)); // no change, no signal
        // Four calls were made, but the second setItemVisible repeats the value already held.
        QCOMPARE(spy.count(), 3);
        // The first two arguments of dataChanged are the top left and bottom right index. Both
        // must lie in row 2, or views would repaint rows that did not change.
        for (const QList<QVariant> &arguments : qAsConst(spy)) {
            QCOMPARE(arguments.at(0).toModelIndex().row(), 2);
            QCOMPARE(arguments.at(1).toModelIndex().row(), 2);
        }
        const QModelIndex index = m_model->index(2, 0);
        QCOMPARE(index.data(259).toInt(), 32);
        QCOMPARE(index.data(258).toInt(), 132);
        QCOMPARE(index.data(266).toBool(), false);

        // A saved record brings every field back.
        CToolBarModel::ToolBarItem saved = CToolBarModel::defaultItems().at(2);
        // Writing a whole record sends one signal however many fields differ, which brings the
        // count from 3 to 4.
        QVERIFY(m_model->setItem(2, saved));
        QCOMPARE(m_model->items().at(2), saved);
        QCOMPARE(spy.count(), 4);
    }

    // Each refused call gets its own announcement, because one ignoreMessage covers one message.
    // The pattern "." takes any text that is not empty.
    void settersRefuseBadInput()
    {
        QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // With five buttons the last valid row is 4, so 5 is the first row past the end.
        QVERIFY(!m_model->setItemVisible(5, false));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!m_model->setItemImage(-1, QStringLiteral("a.png")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // The cast gets a value past the type system that the enum check must then refuse at run
        // time.
        QVERIFY(!m_model->setItemVerticalAlignment(0, CToolBarModel::ToolBarItemVerticalAlignment(4)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!m_model->setItemHorizontalAlignment(0, CToolBarModel::ToolBarItemHorizontalAlignment(4)));
        CToolBarModel::ToolBarItem item = m_model->items().at(0);
        // A whole record must pass the same image check as setItemImage, or setItem would be a way
        // round it.
        item.image = QStringLiteral("../outside.png");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!m_model->setItem(0, item));
        QCOMPARE(spy.count(), 0);
        QVERIFY(m_model->isDefault());

        // A button whose image may not be replaced keeps it.
        item = m_model->items().at(1);
        // The flag is part of the record and can be changed with setItem. From then on
        // setItemImage refuses this row, while the row itself stays editable.
        item.imageReplaceable = false;
        QVERIFY(m_model->setItem(1, item));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("may not be replaced")));
        QVERIFY(!m_model->setItemImage(1, QStringLiteral("mine.png")));
        QCOMPARE(m_model->index(1, 0).data(263).toBool(), false);
    }

    // The destination follows the Qt rule: it is the row before which the block lands, counted
    // before anything is taken out. Moving row 0 to 3 puts previousPage in front of home, so it
    // ends up in row 2.
    void moves_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("order");
        QTest::newRow("down") << 0 << 1 << 3 << true << "contents nextPage previousPage home close";
        // A destination equal to the row count, here 5, is valid and means behind the last row.
        QTest::newRow("to the end") << 1 << 2 << 5 << true << "previousPage home close contents nextPage";
        QTest::newRow("up") << 4 << 1 << 0 << true << "close previousPage contents nextPage home";
        // Destinations from source to source + count leave the order as it is. Qt does not allow
        // such a move to be announced, so the model has to answer false.
        QTest::newRow("onto itself") << 1 << 1 << 2 << false << defaultActions.join(QLatin1Char(' '));
        QTest::newRow("past the end") << 0 << 1 << 6 << false << defaultActions.join(QLatin1Char(' '));
        // Rows 3 to 5 are asked for, but row 5 does not exist. The move is refused whole instead
        // of being cut to the two rows that do.
        QTest::newRow("too many") << 3 << 3 << 0 << false << defaultActions.join(QLatin1Char(' '));
        QTest::newRow("none") << 1 << 0 << 4 << false << defaultActions.join(QLatin1Char(' '));
    }

    void moves()
    {
        QFETCH(int, source);
        QFETCH(int, count);
        QFETCH(int, destination);
        QFETCH(bool, moved);
        QFETCH(QString, order);
        QCOMPARE(m_model->moveRows(QModelIndex(), source, count, QModelIndex(), destination), moved);
        QCOMPARE(actions(*m_model).join(QLatin1Char(' ')), order);
    }

    void removals()
    {
        // Rows 4 and 5 reach one past the end. Nothing may be removed in part, which the full list
        // expected further down relies on.
        QVERIFY(!m_model->removeRows(4, 2));
        QVERIFY(!m_model->removeRows(-1, 1));
        // The model is flat, so no button has rows below it and a valid parent is refused.
        QVERIFY(!m_model->removeRows(0, 1, m_model->index(0, 0)));
        QVERIFY(m_model->removeRows(1, 2));
        QCOMPARE(actions(*m_model), QStringList({"previousPage", "home", "close"}));
        QVERIFY(m_model->removeRows(0, 3));
        QCOMPARE(m_model->rowCount(), 0);
        // An empty toolbar is a state of its own and must not be taken for the default one. Only
        // reset() brings the buttons back.
        QVERIFY(!m_model->isDefault());
        m_model->reset();
        QCOMPARE(actions(*m_model), defaultActions);
    }

    // A view moves rows by dragging: the drop inserts the records, then the
    // view removes the originals.
    void dragAndDrop()
    {
        QCOMPARE(m_model->supportedDropActions(), Qt::MoveAction);
        QVERIFY(m_model->flags(QModelIndex()) & Qt::ItemIsDropEnabled);
        QVERIFY(m_model->flags(m_model->index(0, 4)) & Qt::ItemIsDragEnabled);
        // Hiding the close button marks it, so that the check after the drop can tell whether the
        // record travelled complete or was rebuilt from its action.
        m_model->setItemVisible(4, false);
        // Three indexes name only two rows, 4 and 3, in different columns and with row 4 twice.
        // Each row must be packed once and in row order, so home comes before close. The caller
        // owns the result.
        const std::unique_ptr<QMimeData> data(
            m_model->mimeData({m_model->index(4, 0), m_model->index(3, 4), m_model->index(4, 9)}));
        QVERIFY(data);
        QCOMPARE(data->formats(), m_model->mimeTypes());
        QVERIFY(!m_model->dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        QVERIFY(m_model->dropMimeData(data.get(), Qt::MoveAction, 1, 0, QModelIndex()));
        // The drop before row 1 pushed the originals from rows 3 and 4 to rows 5 and 6, and those
        // are what a view removes next.
        QVERIFY(m_model->removeRows(5, 2));
        QCOMPARE(actions(*m_model), QStringList({"previousPage", "home", "close", "contents", "nextPage"}));
        QCOMPARE(m_model->index(2, 0).data(266).toBool(), false);

        // Dropped below the last row, or beyond it: appended.
        const std::unique_ptr<QMimeData> first(m_model->mimeData({m_model->index(0, 0)}));
        QVERIFY(m_model->dropMimeData(first.get(), Qt::MoveAction, -1, -1, QModelIndex()));
        QCOMPARE(actions(*m_model).last(), QStringLiteral("previousPage"));
        // No originals are removed this time, so the five buttons become six and previousPage
        // stands at both ends.
        QCOMPARE(m_model->rowCount(), 6);
    }

    void dropRefusesForeignData_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a button list at all");
        QByteArray truncated;
        {
            // Qt Test calls a data function before init(), when m_model is empty, so the payload
            // comes from a model of its own.
            CToolBarModel other;
            const std::unique_ptr<QMimeData> data(other.mimeData({other.index(0, 0), other.index(1, 0)}));
            truncated = data->data(QString::fromLatin1(CToolBarModel::mimeType));
            // The payload begins as valid data for two buttons and breaks off near the end.
            // Reading must succeed completely before anything is inserted, or the first button
            // would slip in.
            truncated.chop(10);
        }
        QTest::newRow("truncated") << truncated;
    }

    void dropRefusesForeignData()
    {
        QFETCH(QByteArray, payload);
        QMimeData data;
        data.setData(QString::fromLatin1(CToolBarModel::mimeType), payload);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dropped")));
        QVERIFY(!m_model->dropMimeData(&data, Qt::MoveAction, 0, 0, QModelIndex()));
        QVERIFY(m_model->isDefault());

        // Data without the model's own type is refused as well.
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!m_model->dropMimeData(&text, Qt::MoveAction, 0, 0, QModelIndex()));
    }

    void xmlRoundTrip()
    {
        // Gives home, close, previousPage, contents, nextPage, so order, image and visibility all
        // differ from the defaults and a reader that falls back to them is noticed.
        m_model->moveRows(QModelIndex(), 3, 2, QModelIndex(), 0);
        // Blanks and quotation marks must survive as part of an attribute value, which needs
        // escaping on writing.
        m_model->setItemImage(0, QStringLiteral("media/home \"1\".png"));
        m_model->setItemVisible(4, false);
        QString xml;
        {
            QXmlStreamWriter writer(&xml);
            writer.writeStartElement(QStringLiteral("root"));
            m_model->writeXml(writer);
            // A sibling behind the model's element shows that writeXml closed what it opened and
            // that readXml stopped there.
            writer.writeEmptyElement(QStringLiteral("after"));
            writer.writeEndElement();
        }
        CToolBarModel copy;
        bool ok = false;
        QCOMPARE(readFrom(&copy, xml, &ok), QStringLiteral("after"));
        QVERIFY(ok);
        QVERIFY(copy.items() == m_model->items());
    }

    // Damaged parts cost only themselves: the button stays, and each unusable value is replaced by
    // the one its action has by default.
    void xmlReadingIsForgiving_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("warns");
        QTest::newRow("unknown elements")
            << "<colour/><button action=\"home\" visible=\"false\"><extra><deeper/></extra></button>"
            << "home" << 1 << 32 << "" << false << true;
        // The values 7, "x" and "yes" are all unusable, so nextPage keeps its own 2 and 64 and
        // stays visible.
        QTest::newRow("bad alignment and bool")
            << "<button action=\"nextPage\" horizontalAlignment=\"7\" verticalAlignment=\"x\" visible=\"yes\"/>"
            << "nextPage" << 2 << 64 << "" << true << true;
        QTest::newRow("image outside the cache")
            << "<button action=\"close\" image=\"../../etc/passwd\"/>" << "close" << 2 << 32 << "" << true << true;
        // An action the model does not know is kept with its given values and no warning. The
        // vertical alignment is missing in the text and becomes 64.
        QTest::newRow("unknown action") << "<button action=\"fax\" image=\"p.png\" horizontalAlignment=\"132\"/>"
                                        << "fax" << 132 << 64 << "p.png" << true << false;
        // An element without buttons is valid and gives an empty model, not the defaults.
        QTest::newRow("no buttons") << "" << "" << 0 << 0 << "" << false << false;
    }

    void xmlReadingIsForgiving()
    {
        QFETCH(QString, content);
        QFETCH(QString, order);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(QString, image);
        QFETCH(bool, visible);
        QFETCH(bool, warns);
        const QString xml = QStringLiteral("<root><toolbar>") + content + QStringLiteral("</toolbar><after/></root>");
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        bool ok = false;
        QCOMPARE(readFrom(m_model.get(), xml, &ok), QStringLiteral("after"));
        QVERIFY(ok);
        QCOMPARE(actions(*m_model).join(QLatin1Char(' ')), order);
        // The first item is read below, and an empty list has none.
        if (m_model->rowCount() == 0)
            return;
        const CToolBarModel::ToolBarItem &item = m_model->items().at(0);
        QCOMPARE(item.horizontalAlignment, horizontal);
        QCOMPARE(item.verticalAlignment, vertical);
        QCOMPARE(item.image, image);
        QCOMPARE(item.visible, visible);
    }

    void malformedXmlGivesDefaults()
    {
        // Two buttons are removed first, so the defaults found at the end must have been restored
        // and cannot simply have been left alone.
        m_model->removeRows(0, 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("malformed")));
        // Starts as true so that the failure has to be written by readXml.
        bool ok = true;
        readFrom(m_model.get(), QStringLiteral("<root><toolbar><button action=\"home\"></toolbar>"), &ok);
        QVERIFY(!ok);
        QVERIFY(m_model->isDefault());
    }

    // A stored Share or numbered button takes its missing values from the
    // known buttons, as the defaults do.
    void knownButtons()
    {
        bool ok = false;
        readFrom(m_model.get(),
                 QStringLiteral("<root><toolbar><button action=\"share\"/><button action=\"button7\"/>"
                                "<button action=\"unknown\"/></toolbar><after/></root>"),
                 &ok);
        QVERIFY(ok);
        QCOMPARE(actions(*m_model), QStringList({"share", "button7", "unknown"}));
        QCOMPARE(m_model->items().at(0).defaultImage, QStringLiteral(":/qml/images/toolbar/share.svg"));
        QCOMPARE(m_model->items().at(1).defaultImage, QStringLiteral(":/qml/images/toolbar/button.svg"));
        // The number in the title is taken over from the action: button7 becomes "Button 7".
        QCOMPARE(m_model->items().at(1).title, QStringLiteral("Button 7"));
        QVERIFY(m_model->items().at(2).defaultImage.isEmpty());
        // Every known image is built in.
        for (const CToolBarModel::ToolBarItem &item : CToolBarModel::knownItems())
            QVERIFY2(QFile::exists(item.defaultImage), qPrintable(item.action));
    }

    void copyFrom()
    {
        CToolBarModel other;
        // Leaves home and close, so both the rows and a field of the first one differ from the
        // target.
        other.removeRows(0, 3);
        other.setItemImage(0, QStringLiteral("x.png"));
        m_model->copyFrom(&other);
        QVERIFY(m_model->items() == other.items());
        // Copying a model onto itself must not clear the list before reading it.
        m_model->copyFrom(m_model.get());
        QVERIFY(m_model->items() == other.items());
        // A null source is allowed and means the defaults.
        m_model->copyFrom(nullptr);
        QVERIFY(m_model->isDefault());
    }

private:
    // Members are destroyed in reverse order, so the tester has to stay declared after the model.
    std::unique_ptr<CToolBarModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QUILLON_TEST_MAIN(TestToolBarModel)
#include "tst_toolbarmodel.moc"

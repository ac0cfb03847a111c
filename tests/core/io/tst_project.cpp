/*
 * Fills the one shared project with objects, writes it as XML, reads it back and compares the two,
 * property by property and byte by byte. The helpers walk the object tree in a fixed order, so two
 * dumps can be compared line by line. The other tests feed the reader hand-written or altered XML
 * and check what it refuses outright, what it skips with a warning and what it repairs. The
 * singleton keeps its state between tests, so each one resets or rebuilds it before relying on its
 * content.
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cchartmodel.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylecirclemenu.h"
#include "model/cstylemagazine.h"
#include "io/cxmldata.h"

#include <QTemporaryDir>

namespace {

// Every generated object of the tree below (and including) base, with its
// plugged objects, styles and delegates.
void collect(CGeneratedClass *object, QList<CGeneratedClass *> *list)
{
    // Besides null, this stops at objects already listed, so one that can be reached by two paths
    // appears once and a loop of references cannot recurse forever.
    if (!object || list->contains(object))
        return;
    list->append(object);
    for (const QString &name : object->pluggedObjectNames())
        collect(qobject_cast<CGeneratedClass *>(object->getPluggedObject(name)), list);
    if (auto *base = qobject_cast<CBase *>(object)) {
        collect(base->style(), list);
        if (auto *block = qobject_cast<CBlock *>(base))
            collect(block->delegate(), list);
        if (auto *magazine = qobject_cast<CMagazine *>(base)) {
            collect(magazine->styleMagazine(), list);
            collect(magazine->styleBar(), list);
            collect(magazine->styleCircleMenu(), list);
        }
        // Children come after their parent and its styles, in tree order. dump relies on this
        // order being the same before a save and after a load.
        for (CBase *child : base->children())
            collect(child, list);
    }
}

QList<CGeneratedClass *> allObjects()
{
    QList<CGeneratedClass *> list;
    collect(CProject::instance()->magazine(), &list);
    return list;
}

// A value of the property's type that differs from its default.
QString otherValue(const CGeneratedClass *object, int index, int salt)
{
    const QString def = object->propertyDefault(index);
    // What is added to a number is never zero. An Int grows by 3 to 7: with default 10 and salt 7
    // it becomes 10 + 3 + 2 = 15.
    switch (object->propertyType(index)) {
    case QMetaType::Bool:
        return def == QLatin1String("true") ? QStringLiteral("false") : QStringLiteral("true");
    case QMetaType::Int:
        return QString::number(def.toInt() + 3 + salt % 5);
    case QMetaType::UInt:
        return QString::number(def.toUInt() + 3);
    case QMetaType::Double:
        // Steps of one eighth are exact in binary and need at most three decimals, so small values
        // come back unchanged from text. With default 0 and salt 9 the result is 0.125 + 2/8 =
        // 0.375.
        return QString::number(def.toDouble() + 0.125 + (salt % 7) / 8.0);
    default:
        // The text holds angle brackets, an ampersand, quotes and a line break, which the writer
        // must escape for them to survive in XML. With salt 4 and index 2 the second line reads
        // "2" in quotes.
        return QStringLiteral("text %1 <&>\n\"%2\"").arg(salt).arg(index);
    }
}

// Gives one line per object, its class name and then every property in index order. Read-only
// properties are included, although the tests cannot set them.
QStringList dump()
{
    QStringList lines;
    for (CGeneratedClass *object : allObjects()) {
        QString line = QString::fromLatin1(object->metaObject()->className());
        for (int i = 0; i < object->propertiesCount(); ++i)
            line += QLatin1Char('|') + object->getProperty(i);
        lines << line;
    }
    return lines;
}

// Every object kind: pages, a nested page, a group, a block of every kind.
void buildEveryKind()
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    auto *first = new CPage(m);
    // The nested page is made before the loop below puts blocks into the first page, because the
    // reader does not accept a page that follows items.
    auto *nested = new CPage(first);
    auto *second = new CPage(m);
    auto *group = new CBlockGroup(second);
    new CBlock(group, CBlock::Text);
    // The list is written out by hand and goes from 15 to 17, so a new kind is tested only after
    // its number is added here.
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18};
    // Odd kinds go into the first page and even ones into the nested page, nine each: 3 lands in
    // the first, 4 in the nested one.
    for (int kind : kinds)
        new CBlock(kind % 2 ? static_cast<CItemsContainer *>(first) : nested, CBlock::DelegateType(kind));
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    // The entry refers to a page and a group by id, so the saved file also holds references that
    // are right only if ids are kept on loading.
    entry.setSource(CScriptObject(CEnums::Page, CEnums::Self, first->id()));
    entry.setTarget(CScriptObject(CEnums::Group, CEnums::Self, group->id()));
    entry.setDelay(250);
    first->scriptAdaptor()->addEntry(entry);
}

} // namespace

// All tests work on CProject::instance(), so none of them may assume an empty project without a
// reset of its own.
class TestProject : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Points the project's working files into the temporary folder. It is done here because
        // initTestCase runs before any test touches the project.
        CAppPaths::setCachePathOverride(m_dir.path() + QStringLiteral("/work"));
    }

    void everyTableRoundTrips()
    {
        buildEveryKind();
        int salt = 0;
        for (CGeneratedClass *object : allObjects()) {
            for (int i = 0; i < object->propertiesCount(); ++i) {
                // Every other property of every class is covered without being named, so one newly
                // added to a class is tested as soon as its object is part of buildEveryKind.
                if (object->isPropertyReadOnly(i) || object->propertyName(i) == QLatin1String("masterBlock"))
                    continue;
                // The salt grows with each property, so neighbouring values tend to differ and a
                // value stored under the wrong name is noticed.
                QVERIFY2(object->setProperty(i, otherValue(object, i, ++salt)),
                         qPrintable(object->propertyName(i)));
            }
        }
        const QStringList before = dump();
        const QByteArray xml = CProject::instance()->generateXmlContent();
        QCOMPARE(CProject::instance()->generateXmlContent(), xml); // the same bytes every time

        const QString file = m_dir.filePath(QStringLiteral("model.xml"));
        QVERIFY(CProject::instance()->saveToFile(file));
        QVERIFY(CProject::instance()->testModelFile(file));
        CProject::instance()->reset();
        // Proves that the reset really discarded the values; otherwise the comparison after
        // loading could pass without anything having been read.
        QVERIFY(dump() != before);
        QVERIFY(CProject::instance()->loadFromFile(file));
        const QStringList after = dump();
        // The counts are compared first because the loop below uses the same index in both lists.
        // Going line by line then shows which object differs.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i), before.at(i));
        QCOMPARE(CProject::instance()->generateXmlContent(), xml);
    }

    void idsSurviveAndStayUnique()
    {
        buildEveryKind();
        CMagazine *m = CProject::instance()->magazine();
        // Child 1 of the magazine is the second page that buildEveryKind made, and its child 0 is
        // the group.
        const unsigned int groupId = m->childAt(1)->childAt(0)->id();
        const QByteArray xml = CProject::instance()->generateXmlContent();
        CProject::instance()->reset();
        // The pointer m is still used after the reset: resetting empties the magazine but keeps
        // the object itself.
        QVERIFY(CXmlData::readProject(xml, m));
        QCOMPARE(m->childAt(1)->childAt(0)->id(), groupId);
        auto *fresh = new CPage(m);
        for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it) {
            // The fresh page is already a child of the magazine, so the walk meets it too and it
            // must not be compared with itself.
            if (*it != fresh)
                QVERIFY(fresh->id() != (*it)->id());
        }
    }

    // Stored files rely on the bytes: a project read from a file the writer
    // wrote is written back byte for byte.
    void storedBytesStay()
    {
        // QUILLON_TEST_DATA is a string literal that the compiler joins to the path. Any
        // deliberate change in how the writer formats its output needs this stored file changed
        // with it.
        QFile file(QStringLiteral(QUILLON_TEST_DATA "/model/rich-project.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        CProject::instance()->reset();
        QVERIFY(CXmlData::readProject(stored, CProject::instance()->magazine()));
        QCOMPARE(CProject::instance()->generateXmlContent(), stored);
        CProject::instance()->reset();
    }

    // A file that will not load leaves the project as it was: refused
    // before it is touched when the file is no model of ours, given back
    // whole, the very objects, when it proves bad further in.
    void badModelFiles_data()
    {
        // Errors are passed as int because the enum is not used as a column type here, which is
        // why badModelFiles converts the result before comparing.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << QByteArray() << int(CXmlData::NotXml);
        QTest::newRow("not xml") << QByteArray("PK\x03\x04 binary") << int(CXmlData::NotXml);
        QTest::newRow("other root") << QByteArray("<svg format=\"1\"/>") << int(CXmlData::NotAModel);
        // The right root element is not enough: without a format number the file is not taken for
        // a model, while a number that is too high gets an error of its own.
        QTest::newRow("no format") << QByteArray("<quillon/>") << int(CXmlData::NotAModel);
        QTest::newRow("newer") << QByteArray("<quillon format=\"99\"/>") << int(CXmlData::NewerFormat);
        QTest::newRow("truncated") << QByteArray("<quillon format=\"1\"><magazine id=\"1\"><page")
                                   << int(CXmlData::NotXml);
        QFile deep(QStringLiteral(QUILLON_TEST_DATA "/model/nested-300-pages.xml"));
        QVERIFY(deep.open(QIODevice::ReadOnly));
        QTest::newRow("nested past the deepest tree") << deep.readAll() << int(CXmlData::TooDeep);
    }

    void badModelFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        CProject::instance()->reset();
        // The project is filled first, so that a failed load has something to lose.
        buildEveryKind();
        const QByteArray before = CProject::instance()->generateXmlContent();
        CMagazine *magazine = CProject::instance()->magazine();
        const CBase *firstPage = magazine->childAt(0);
        const QString file = m_dir.filePath(QStringLiteral("bad.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QCOMPARE(int(CXmlData::checkModel(content)), error);
        QVERIFY(!CProject::instance()->testModelFile(file));
        QVERIFY(!CProject::instance()->loadFromFile(file));
        QVERIFY(!CProject::instance()->lastError().isEmpty());
        QCOMPARE(CProject::instance()->generateXmlContent(), before);
        // Compares addresses, not content: the first page must be the same object as before and
        // not an equal one read back from a copy.
        QCOMPARE(magazine->childAt(0), firstPage);
        const QByteArray again = CProject::instance()->generateXmlContent();
        // A file that does not exist must leave the project alone too, although there is no
        // content to check in that case.
        QVERIFY(!CProject::instance()->loadFromFile(m_dir.filePath(QStringLiteral("missing.xml"))));
        QCOMPARE(CProject::instance()->generateXmlContent(), again);
    }

    // 40,000 pages, each inside the one before, overflowed the stack of the
    // reader's recursion. The reader counts the depth as it reads, never
    // goes deeper than a file may nest, and refuses the file there.
    void readerRefusesTreesTooDeep()
    {
        const int depth = 40000;
        QByteArray xml = "<quillon format=\"1\"><magazine id=\"1\">";
        for (int i = 0; i < depth; ++i)
            xml += "<page>";
        for (int i = 0; i < depth; ++i)
            xml += "</page>";
        xml += "</magazine></quillon>";
        // The check has to find the excess depth by itself, before any object is built from the
        // text.
        QCOMPARE(CXmlData::checkModel(xml), CXmlData::TooDeep);
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*cannot stand in.*"));
        QString message;
        QVERIFY(!CXmlData::readProject(xml, m, &message));
        // The limit in the message comes from the constant, so changing the limit does not break
        // the test.
        QVERIFY2(message.contains(QStringLiteral("nested deeper than %1 levels").arg(CXmlData::maximumElementDepth)),
                 qPrintable(message));
        // Pages that were read before the limit was reached must not stay in the magazine after
        // the refusal.
        QCOMPARE(m->pagesCountAbs(), 0);
        // So deep, nested in what is skipped as well.
        QByteArray skipped = "<quillon format=\"1\"><magazine id=\"1\"><unknown>";
        // These elements are never closed, so the reader must stop at the limit; reading on to the
        // end would give a different error.
        for (int i = 0; i < depth; ++i)
            skipped += "<a>";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*unknown element.*"));
        QVERIFY(!CXmlData::readProject(skipped, m, &message));
        QVERIFY2(message.contains(QStringLiteral("nested deeper than")), qPrintable(message));
        CProject::instance()->reset();
    }

    // Saving a nested tree costed the square of its depth in indents.
    void deepTreeSavesInLinearSize()
    {
        CProject::instance()->reset();
        CBase *deepest = CProject::instance()->magazine();
        for (int i = 0; i < CBase::maximumDepth; ++i) {
            auto *page = new CPage(nullptr);
            // The pages are made without a parent and inserted explicitly, because insertChild
            // returns whether it accepted the page and a constructor could not say so.
            QVERIFY(deepest->insertChild(0, page));
            deepest = page;
        }
        const QByteArray xml = CProject::instance()->generateXmlContent();
        // Each page element is some twenty bytes; indents of every line by
        // its depth would add some thirty thousand.
        QVERIFY2(xml.size() < 40 * CBase::maximumDepth, QByteArray::number(xml.size()).constData());
        // A tree at exactly the greatest allowed depth must pass the check, so the limit on
        // element depth has to leave room for the elements around the pages.
        QCOMPARE(CXmlData::checkModel(xml), CXmlData::NoError);
        CProject::instance()->reset();
        QVERIFY(CXmlData::readProject(xml, CProject::instance()->magazine()));
        // Each page holds just one other, so this count includes pages at every level and not only
        // the magazine's direct children.
        QCOMPARE(CProject::instance()->magazine()->pagesCountAbs(), CBase::maximumDepth);
        QCOMPARE(CProject::instance()->generateXmlContent(), xml);
        CProject::instance()->reset();
    }

    // A source is written as three numbers: the object type, the sub-object and the id. The
    // placeholder takes the id of the real page, so only the first two numbers can make a row
    // invalid.
    void actionEntryObjectNumbers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a page") << "1 1 %1" << true;
        QTest::newRow("past the last type") << "8 1 %1" << false;
        QTest::newRow("a number between types") << "4 1 %1" << false;
        QTest::newRow("negative type") << "-1 1 %1" << false;
        QTest::newRow("past the last sub-object") << "1 10 %1" << false;
        // This number is 2^32 + 1. Cut down to 32 bits it would become 1, the valid type of the
        // first row, so the reader has to check the range before converting.
        QTest::newRow("type beyond int") << "4294967297 1 %1" << false;
    }

    void actionEntryObjectNumbers()
    {
        QFETCH(QString, source);
        QFETCH(bool, kept);
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        CPage *page = m->createPage();
        CScriptEntry entry;
        entry.setType(CScriptEntry::Connection);
        entry.setSource(CScriptObject(CEnums::Page, CEnums::Self, page->id()));
        entry.setTarget(CScriptObject(CEnums::Project, CEnums::Self, m->id()));
        page->scriptAdaptor()->addEntry(entry);
        const QByteArray good = entry.source().toString().toUtf8();
        QByteArray xml = CProject::instance()->generateXmlContent();
        // The text must occur exactly once, since the replacement below changes every occurrence
        // and should touch nothing but the entry's source.
        QCOMPARE(xml.count(good), 1);
        xml.replace(good, source.arg(page->id()).toUtf8());
        CProject::instance()->reset();
        // The warning is announced only for rows that should be refused, because an expected
        // message that never arrives fails the test.
        if (!kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*unreadable action entry.*"));
        // An unreadable entry is dropped on its own: the read as a whole succeeds and the page
        // that held the entry remains.
        QVERIFY(CXmlData::readProject(xml, m));
        const QList<CScriptEntry> entries = m->childAt(0)->scriptAdaptor()->entries();
        QCOMPARE(entries.size(), kept ? 1 : 0);
    }

    // An entry holding elements made the reader refuse a file the model
    // check had passed.
    void actionEntryHoldingElementsIsSkipped()
    {
        const QByteArray xml =
            "<quillon format=\"1\"><magazine id=\"1\"><page id=\"2\" title=\"kept\"><scripts>"
            "<entry>{&quot;target&quot;:&quot;<b><i/></b>1 1 2&quot;}</entry></scripts></page>"
            "<page id=\"3\" title=\"after\"/></magazine></quillon>";
        QCOMPARE(CXmlData::checkModel(xml), CXmlData::NoError);
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*unreadable action entry.*"));
        QVERIFY(CXmlData::readProject(xml, m));
        // Finding both pages shows that the reader, after skipping the entry, goes on at the right
        // place and does not lose what follows.
        QCOMPARE(m->pagesCount(), 2);
        QCOMPARE(m->childAt(0)->title(), QStringLiteral("kept"));
        QVERIFY(m->childAt(0)->scriptAdaptor()->entries().isEmpty());
        QCOMPARE(m->childAt(1)->title(), QStringLiteral("after"));
        CProject::instance()->reset();
    }

    void textThatXmlCannotCarry()
    {
        CProject::instance()->reset();
        CPage *page = CProject::instance()->magazine()->createPage();
        // The control character is not allowed in XML 1.0, so it is dropped on saving. The
        // four-byte character takes two units in a QString and must come back whole.
        page->setTitle(QString::fromUtf8("Bell\x07 and \xF0\x9F\x8E\xB5 note"));
        const QString file = m_dir.filePath(QStringLiteral("control.xml"));
        QVERIFY(CProject::instance()->saveToFile(file));
        QVERIFY(CProject::instance()->testModelFile(file));
        QVERIFY(CProject::instance()->loadFromFile(file));
        QCOMPARE(CProject::instance()->magazine()->childAt(0)->title(),
                 QString::fromUtf8("Bell and \xF0\x9F\x8E\xB5 note"));
    }

    // Text scaled with the presentation before the switch existed, so a file
    // that never stored it keeps scaling; a presentation that turns it off
    // keeps it off through a save.
    void scaleFontsSwitch_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<bool>("scaled");

        QTest::newRow("never stored") << QByteArray() << true;
        QTest::newRow("off") << QByteArray(" ratioFont=\"false\"") << false;
        QTest::newRow("on") << QByteArray(" ratioFont=\"true\"") << true;
    }

    void scaleFontsSwitch()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(bool, scaled);

        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        QVERIFY(m->ratioFont());
        // The attribute brings its own leading space, so the empty row gives a magazine element
        // without any trace of the switch.
        const QByteArray xml = "<quillon format=\"1\"><magazine id=\"1\"" + attribute + "><page id=\"2\"/></magazine></quillon>";
        QVERIFY(CXmlData::readProject(xml, m));
        QCOMPARE(m->ratioFont(), scaled);
        const QByteArray saved = CProject::instance()->generateXmlContent();
        // The reset turns the switch on again, so in the "off" row the value false can only come
        // from the saved text.
        CProject::instance()->reset();
        QVERIFY(CXmlData::readProject(saved, m));
        QCOMPARE(m->ratioFont(), scaled);
        CProject::instance()->reset();
    }

    void forgivingReader()
    {
        const QByteArray xml =
            "<quillon format=\"1\"><magazine id=\"1\" width=\"800\" bogus=\"1\">"
            "<page id=\"5\" title=\"one\" scrollCacheSize=\"many\"><mystery><deep/></mystery>"
            "<block id=\"6\" kind=\"article\" x=\"0.5\"/>"
            "<block id=\"6\" kind=\"gallery\"/>"
            "<block id=\"7\" kind=\"no-such-kind\"/>"
            "<page id=\"8\" title=\"after items\"/>"
            "</page><page id=\"9\" title=\"two\"/></magazine></quillon>";
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        // Nothing in this text makes the read fail as a whole. Each problem costs at most the
        // element or attribute it concerns, and the checks below go through them one by one.
        QVERIFY(CXmlData::readProject(xml, m));
        QCOMPARE(m->width(), 800);
        QCOMPARE(m->pagesCount(), 2);
        auto *one = static_cast<CPage *>(m->childAt(0));
        QCOMPARE(one->title(), QStringLiteral("one"));
        QCOMPARE(one->scrollCacheSize(), 0); // wrong type falls back to the default
        QCOMPARE(one->blocksCount(), 2);     // the unknown kind is skipped
        QCOMPARE(one->pagesCount(), 0);      // a page after the items cannot stand there
        QCOMPARE(one->itemAt(0)->x(), 0.5);
        QCOMPARE(one->itemAt(0)->id(), 6u);
        QVERIFY(one->itemAt(1)->id() != 6u); // the duplicate got a fresh id
        // The first block to use an id keeps it, so references to 6 in a file still lead to that
        // block and the second is found only under its new number.
        QCOMPARE(CBase::findById(6, m), one->itemAt(0));
        QCOMPARE(CBase::findById(one->itemAt(1)->id(), m), one->itemAt(1));
        QCOMPARE(m->childAt(1)->title(), QStringLiteral("two"));
        // Made after the load, a base is numbered above every id of the file.
        const CPage later(nullptr);
        // The highest id in the text is 9, on the last page, and even elements that were skipped
        // used lower ones.
        QVERIFY(later.id() > 9u);
        // The page has no parent and so belongs to no project; the search starts at the page
        // itself and has to consider its own starting point.
        QVERIFY(CBase::findById(later.id(), &later) == &later);
    }

    // A chart read from a file has the file's data; one whose file holds
    // none gets a new chart's sample data, as a chart made in the editor.
    void chartsGetSampleDataOnlyWithoutTheirOwn()
    {
        const QByteArray xml =
            "<quillon format=\"1\"><magazine id=\"1\"><page id=\"2\">"
            "<block id=\"3\" kind=\"chart\"><chartModel type=\"2\" columns=\"2\">"
            "<row><cell type=\"number\" value=\"1\"/><cell type=\"number\" value=\"5\"/></row></chartModel></block>"
            "<block id=\"4\" kind=\"chart\"/>"
            "</page></magazine></quillon>";
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        QVERIFY(CXmlData::readProject(xml, m));
        auto *page = static_cast<CPage *>(m->childAt(0));
        const CChartModel *own = static_cast<CBlock *>(page->blockAt(0))->chartModel();
        QCOMPARE(own->rowCount(), 1);
        QCOMPARE(own->columnCount(), 2);
        // Row 0, column 1 is the second cell of the only row, so 5 shows that the cells keep their
        // order and are read as numbers.
        QCOMPARE(own->index(0, 1).data().toDouble(), 5.0);
        const CChartModel *sample = static_cast<CBlock *>(page->blockAt(1))->chartModel();
        CChartModel fresh;
        // The expected size comes from a new model filled with the same sample data, so the sample
        // may change without this test being adjusted.
        fresh.loadDefaultData();
        QCOMPARE(sample->rowCount(), fresh.rowCount());
        QCOMPARE(sample->columnCount(), fresh.columnCount());
        CProject::instance()->reset();
    }
};

QUILLON_TEST_MAIN(TestProject)
#include "tst_project.moc"

/*
 * Checks the property catalogue by asking CIntrospection for it with specs, triples of object
 * type, sub-type and sub-object, and comparing the records that come back. The tables pin the
 * groups one by one, then the totals that whole objects collect from several groups, then lookups
 * by name, which give the first match in catalogue order. One test builds real model objects in
 * the shared CProject, and the last two drive IntrospectionPropertyInfoBuilder directly to pin its
 * compatibility rule. Exact row counts are compared, so adding or removing a catalogue row calls
 * for matching changes in several tables here.
 */
#include "testmain.h"

#include "catalogue_helpers.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "catalogue/cintrospectionbuilder.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

// The property catalogue: its groups, the compatibility rule that picks
// them for a request, the records it builds and the lookup by name.
class TestPropertyCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // lookupByName() treats a default record as the sign of a failed lookup, so it has to be
    // recognisably empty.
    void defaultRecord()
    {
        const CIntrospectionProperty record;
        QVERIFY(record.name.isEmpty());
        QVERIFY(record.type.isEmpty());
        QVERIFY(record.text.isEmpty());
        QCOMPARE(record.spec, CScriptObjectSpec());
    }

    // fromValue() and value<T>() need a type known to Qt's meta-type system, and value<T>() yields
    // a default record when the stored type differs. All four members are filled so that a lost
    // one can show in the comparison.
    void recordTravelsInVariant()
    {
        CIntrospectionProperty record;
        record.name = QStringLiteral("fillMode");
        record.type = QStringLiteral("CEnums::FillMode");
        record.text = QStringLiteral("Fill mode");
        record.spec = makeSpec(3, 1, 6);
        const QVariant variant = QVariant::fromValue(record);
        QCOMPARE(QMetaType::typeName(variant.userType()), "CIntrospectionProperty");
        QCOMPARE(variant.value<CIntrospectionProperty>(), record);
    }

    // The match on the type string is exact: another case, the single-flag type or a plain int
    // gives empty lists. The numbers are Qt's own flag values, AlignTop 32, AlignBottom 64,
    // AlignLeft 1 and AlignRight 2, in the order of the texts, so an index into one list fits the
    // other.
    void recordValueLists_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVariantList>("values");
        const QStringList texts = {"Top", "Bottom", "Left", "Right"};
        const QVariantList values = {32, 64, 1, 2};
        QTest::newRow("alignment") << "Qt::Alignment" << texts << values;
        QTest::newRow("other case") << "qt::alignment" << QStringList() << QVariantList();
        QTest::newRow("flag type") << "Qt::AlignmentFlag" << QStringList() << QVariantList();
        QTest::newRow("int") << "int" << QStringList() << QVariantList();
        QTest::newRow("empty") << "" << QStringList() << QVariantList();
    }

    void recordValueLists()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, texts);
        QFETCH(QVariantList, values);
        CIntrospectionProperty record;
        // Setting the type alone is enough, since name, text and spec play no part in the lists.
        record.type = type;
        QCOMPARE(record.getTextList(), texts);
        QCOMPARE(record.getDataList(), values);
        // Variants of different numeric types can compare equal, so the stored type is checked
        // separately: the values must be plain ints, not variants holding a Qt enum.
        for (const QVariant &v : record.getDataList())
            QCOMPARE(v.userType(), int(QMetaType::Int));
    }

    // Every group of the table, asked for with its own spec: its rows come
    // last, each carrying the group's spec.
    void groups_data()
    {
        // Sub-type -1 stands for no particular kind, while 0 to 15 select the content kind of a
        // block; type 5 means any object and 6 a block or a group. The columns rows, first and
        // last describe the group itself, not the whole answer: a block itself collects 2 + 5 + 21
        // = 28 rows in requests_data(), and the block group is the last 21 of them.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("subObject");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("any object") << 5 << -1 << 1 << 2 << "title" << "userQml";
        QTest::newRow("project") << 0 << -1 << 1 << 53 << "blockExpandingOptions" << "tiltSensorEnabled";
        QTest::newRow("page") << 1 << -1 << 1 << 7 << "icon" << "loadOnScrollStop";
        QTest::newRow("block or group") << 6 << -1 << 1 << 5 << "x" << "visible";
        QTest::newRow("block") << 3 << -1 << 1 << 21 << "rotationX" << "notUnload";
        // Content groups pair sub-object 6 with a kind, so a request for one kind reaches one of
        // them. That is why names such as fillMode and currentIndex can occur in several.
        QTest::newRow("text content") << 3 << 0 << 6 << 10 << "plainText" << "radius";
        QTest::newRow("gallery content") << 3 << 1 << 6 << 22 << "orientation" << "itemIndex";
        QTest::newRow("audio content") << 3 << 2 << 6 << 8 << "audioFile" << "styleColor";
        QTest::newRow("web content") << 3 << 3 << 6 << 8 << "webUrl" << "error";
        QTest::newRow("online video content") << 3 << 4 << 6 << 4 << "webVideoUrl" << "hd";
        QTest::newRow("online map content") << 3 << 5 << 6 << 2 << "mapUrl" << "smartScale";
        QTest::newRow("video content") << 3 << 6 << 6 << 5 << "videoFile" << "fillMode";
        QTest::newRow("animation content") << 3 << 7 << 6 << 6 << "imagesList" << "frameRate";
        QTest::newRow("camera content") << 3 << 8 << 6 << 2 << "fillMode" << "deviceId";
        QTest::newRow("pdf content") << 3 << 9 << 6 << 4 << "imagesList" << "fillMode";
        QTest::newRow("interactive image content") << 3 << 10 << 6 << 10 << "backgroundImage" << "currentIndex";
        QTest::newRow("3D model content") << 3 << 11 << 6 << 26 << "modelFilename" << "zAllowMove";
        QTest::newRow("chart content") << 3 << 12 << 6 << 4 << "chartType" << "labelSize";
        QTest::newRow("database table content") << 3 << 13 << 6 << 2 << "tableLayoutType" << "currentIndex";
        QTest::newRow("controls content") << 3 << 14 << 6 << 11 << "value" << "label";
        QTest::newRow("calendar content") << 3 << 15 << 6 << 12 << "showSelectMonth" << "gridVisible";
        QTest::newRow("style of any object") << 5 << -1 << 2 << 49 << "blockShowTitle" << "controlTumblerVisible";
        QTest::newRow("page style") << 1 << -1 << 2 << 23 << "pageBackgroundColor" << "pageSnapHorizontally";
        // The four font groups agree in size, first name and last name, so the spec check in
        // groups() is what tells them apart.
        QTest::newRow("project page font") << 0 << -1 << 3 << 14 << "family" << "lineHeight";
        QTest::newRow("page font") << 1 << -1 << 3 << 14 << "family" << "lineHeight";
        QTest::newRow("header font") << 5 << -1 << 4 << 14 << "family" << "lineHeight";
        QTest::newRow("body font") << 5 << -1 << 5 << 14 << "family" << "lineHeight";
        QTest::newRow("bar style") << 0 << -1 << 8 << 10 << "showBars" << "toolbarBlurred";
        QTest::newRow("project style") << 0 << -1 << 7 << 30 << "pageChangingDuration" << "turningAreaSize";
        QTest::newRow("circle menu style") << 0 << -1 << 9 << 45 << "color" << "sliderBackgroundColor";
    }

    void groups()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(int, subObject);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const CScriptObjectSpec spec = makeSpec(type, subType, subObject);
        const QVector<CIntrospectionProperty> list = CIntrospection::getPropertiesInfo(spec);
        // Stops the test before a negative start position reaches mid() when rows are missing.
        QVERIFY(list.size() >= rows);
        const QVector<CIntrospectionProperty> tail = list.mid(list.size() - rows);
        QCOMPARE(tail.first().name, first);
        QCOMPARE(tail.last().name, last);
        for (const CIntrospectionProperty &p : tail) {
            QCOMPARE(p.spec, spec);
            QVERIFY(!p.type.isEmpty());
            QVERIFY(!p.text.isEmpty());
        }
        // The row just before the tail must belong to another group, which shows that the expected
        // count is not too small. Blocks are left out because their geometry rows are resolved to
        // (3, -1, 1), the very spec of the block group that follows them, so there the neighbour
        // may rightly have an equal spec.
        if (list.size() > rows && type != CEnums::Block)
            QVERIFY(list.at(list.size() - rows - 1).spec != spec);
    }

    // What a concrete object, asked for with sub-object 0, collects.
    void requests_data()
    {
        // Sub-object 0 collects the groups of every part that fits the object, so each such count
        // is a sum of sizes from groups_data(). Page: 2 + 7 + 49 + 23 + 3 * 14 = 123. 3D model: 2
        // for any object, 5 geometry, 21 block, 26 content, 49 style and 28 font rows make 131.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("subObject");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("project") << 0 << -1 << 0 << 231 << "title" << "sliderBackgroundColor";
        QTest::newRow("page") << 1 << -1 << 0 << 123 << "title" << "lineHeight";
        QTest::newRow("group") << 2 << -1 << 0 << 84 << "title" << "lineHeight";
        QTest::newRow("3D model") << 3 << 11 << 0 << 131 << "title" << "lineHeight";
        QTest::newRow("online map") << 3 << 5 << 0 << 107 << "title" << "lineHeight";
        QTest::newRow("database content") << 3 << 13 << 6 << 2 << "tableLayoutType" << "currentIndex";
        QTest::newRow("block itself") << 3 << 0 << 1 << 28 << "title" << "notUnload";
        QTest::newRow("project style") << 0 << -1 << 7 << 30 << "pageChangingDuration" << "turningAreaSize";
        // Type 7 names no concrete object, so just the groups for any object remain: 2 + 49 + 14 +
        // 14 = 79.
        QTest::newRow("default spec") << 7 << -1 << 0 << 79 << "title" << "lineHeight";
        // Kind 16 lies past the last content group, 15, and the answer is an empty list.
        QTest::newRow("no such kind") << 3 << 16 << 6 << 0 << "" << "";
        // There are no style rows special to groups, so the 49 rows for any object are the whole
        // answer.
        QTest::newRow("group content") << 2 << -1 << 2 << 49 << "blockShowTitle" << "controlTumblerVisible";
    }

    void requests()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(int, subObject);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QVector<CIntrospectionProperty> list =
            CIntrospection::getPropertiesInfo(makeSpec(type, subType, subObject));
        QCOMPARE(list.size(), count);
        // first() and last() need at least one element, so an expected empty list ends the test
        // here.
        if (count == 0)
            return;
        QCOMPARE(list.first().name, first);
        QCOMPARE(list.last().name, last);
        // AnySubObject is a wildcard for requests; the returned rows must name the concrete part
        // they belong to.
        for (const CIntrospectionProperty &p : list)
            QVERIFY(p.spec.subObject() != CEnums::AnySubObject);
    }

    // Adds up the catalogue without counting a group twice. The project request gives 231 rows,
    // the three page requests add 7, 23 and 14, and the text block adds 5 + 21 + 10 = 36. Kinds 1
    // to 15 bring 126 more, so 231 + 80 + 126 = 437.
    void wholeCatalogue()
    {
        // Every group is reached by exactly one of these requests.
        const QVector<CScriptObjectSpec> requests = {
            makeSpec(0, -1, 0), makeSpec(1, -1, 1), makeSpec(1, -1, 2), makeSpec(1, -1, 3), makeSpec(3, 0, 0),
        };
        int rows = 0;
        QSet<QString> names;
        for (const CScriptObjectSpec &request : requests) {
            for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(request)) {
                // Skip groups already counted through the project request.
                if (request.type() != CEnums::Project && (p.spec.type() == CEnums::Any))
                    continue;
                ++rows;
                names.insert(p.name);
            }
        }
        // Kind 0 is not repeated here, because the last request above already brought its content
        // rows.
        for (int kind = 1; kind <= 15; ++kind) {
            for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(makeSpec(3, kind, 6))) {
                ++rows;
                names.insert(p.name);
            }
        }
        QCOMPARE(rows, 437);
        // Fewer names than rows, since the set folds names shared between groups, such as those of
        // the fonts.
        QCOMPARE(names.size(), 368);
        // Lookup compares names letter by letter, so a row is found under exactly the spelling
        // listed here. QVERIFY2 prints the name that is absent.
        for (const char *name : {"accelerometrX", "magnetometrX", "javaScripResult", "letterspacing"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    // The geometry rows serve blocks and groups alike and take the requested
    // one of the two as their object type.
    void blockOrGroupResolution_data()
    {
        QTest::addColumn<int>("requestType");
        QTest::addColumn<int>("expectedType");
        QTest::newRow("block") << 3 << 3;
        QTest::newRow("group") << 2 << 2;
        QTest::newRow("block or group") << 6 << 6;
    }

    // Only the type of the geometry rows is resolved: 6 becomes 3 for a block and 2 for a group,
    // and stays 6 when the request itself says block or group. The sub-type remains -1 even though
    // the block is asked for as kind 4, because these rows serve all block kinds.
    void blockOrGroupResolution()
    {
        QFETCH(int, requestType);
        QFETCH(int, expectedType);
        const int subType = requestType == CEnums::Block ? 4 : -1;
        const QVector<CIntrospectionProperty> list =
            CIntrospection::getPropertiesInfo(makeSpec(requestType, subType, 1));
        // The two rows of any object come first, then the five of geometry.
        const QVector<CIntrospectionProperty> geometry = list.mid(2, 5);
        QCOMPARE(namesOf(geometry), QStringList({"x", "y", "width", "height", "visible"}));
        for (const CIntrospectionProperty &p : geometry)
            QCOMPARE(p.spec, makeSpec(expectedType, -1, 1));
    }

    // A group gets the 2 + 5 shared rows and none of the 21 that belong to blocks. The row at
    // index 2 is x, the first geometry row, and shows the type resolved to 2.
    void groupObjectHasNoGroupOfItsOwn()
    {
        const QVector<CIntrospectionProperty> list = CIntrospection::getPropertiesInfo(makeSpec(2, -1, 1));
        QCOMPARE(namesOf(list), QStringList({"title", "userQml", "x", "y", "width", "height", "visible"}));
        QCOMPARE(list.at(2).spec, makeSpec(2, -1, 1));
    }

    // Equal names are told apart by the block kind of the request: currentIndex reads "Index" for
    // kind 10, "Row number" for 13 and "Current index" for 14. A text may follow its name, as "Z
    // order" does for zOrder, but need not: dbRowStart reads "Reference row number".
    void rowTypesAndTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("valueType");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << 1 << -1 << "title" << "QString" << "Title";
        QTest::newRow("userQml") << 1 << -1 << "userQml" << "QString" << "User qml";
        QTest::newRow("zOrder") << 3 << 0 << "zOrder" << "int" << "Z order";
        QTest::newRow("tilt") << 0 << -1 << "tiltSensorXRotation" << "double" << "Tilt sensor x rotation";
        QTest::newRow("origin") << 3 << 0 << "rotationXOriginY" << "double" << "Rotation x origin y";
        QTest::newRow("own text") << 3 << 0 << "dbRowStart" << "int" << "Reference row number";
        QTest::newRow("gallery label") << 3 << 1 << "currentLabel" << "QString" << "Label";
        QTest::newRow("image label") << 3 << 10 << "currentLabel" << "QString" << "Label";
        QTest::newRow("image index") << 3 << 10 << "currentIndex" << "int" << "Index";
        QTest::newRow("table index") << 3 << 13 << "currentIndex" << "int" << "Row number";
        QTest::newRow("controls index") << 3 << 14 << "currentIndex" << "int" << "Current index";
        QTest::newRow("enum") << 0 << -1 << "allowOrientation" << "CMagazine::ProjectOrientation"
                              << "Allow orientation";
        QTest::newRow("easing") << 3 << 0 << "blockResizeAnimation" << "QEasingCurve::Type"
                                << "Block resize animation";
        QTest::newRow("chart") << 3 << 12 << "chartType" << "CChartModel::ChartType" << "Chart type";
        QTest::newRow("misspelt") << 3 << 3 << "javaScripResult" << "QString" << "Java scrip result";
    }

    void rowTypesAndTexts()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(QString, name);
        QFETCH(QString, valueType);
        QFETCH(QString, text);
        const CIntrospectionProperty p = CIntrospection::getPropertyInfo(makeSpec(type, subType, 0), name);
        // Compared first because a failed lookup returns an empty record, so a mismatch here means
        // that the row was not found at all.
        QCOMPARE(p.name, name);
        QCOMPARE(p.type, valueType);
        QCOMPARE(p.text, text);
    }

    // The expected spec tells which group answered, and a default spec stands for not found. For a
    // page, family occurs in the page, header and body fonts, and the page font (1, -1, 3) comes
    // first. The name webUrl belongs to kind 3, so a request for kind 2 does not see it.
    void lookupByName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<CScriptObjectSpec>("spec");
        QTest::newRow("first of four") << 0 << -1 << "color" << makeSpec(0, -1, 3);
        QTest::newRow("page font first") << 1 << -1 << "family" << makeSpec(1, -1, 3);
        QTest::newRow("content of its kind") << 3 << 1 << "fillMode" << makeSpec(3, 1, 6);
        QTest::newRow("geometry of a group") << 2 << -1 << "width" << makeSpec(2, -1, 1);
        QTest::newRow("empty name") << 0 << -1 << "" << CScriptObjectSpec();
        QTest::newRow("unknown") << 0 << -1 << "noSuchProperty" << CScriptObjectSpec();
        QTest::newRow("other kind's") << 3 << 2 << "webUrl" << CScriptObjectSpec();
        QTest::newRow("case matters") << 0 << -1 << "Color" << CScriptObjectSpec();
    }

    void lookupByName()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(QString, name);
        QFETCH(CScriptObjectSpec, spec);
        const CIntrospectionProperty p = CIntrospection::getPropertyInfo(makeSpec(type, subType, 0), name);
        QCOMPARE(p.spec, spec);
        // A miss must give a wholly default record, not just one with a default spec.
        if (spec == CScriptObjectSpec())
            QCOMPARE(p, CIntrospectionProperty());
        else
            QCOMPARE(p.name, name);
    }

    // Fixes the order behind the "first of four" row of lookupByName_data(): the project's page
    // font precedes the header font, the body font and the circle menu style. Moving a group
    // within the catalogue can change which color a lookup by name returns.
    void sameNameInSeveralGroups()
    {
        QVector<CScriptObjectSpec> specs;
        for (const CIntrospectionProperty &p : CIntrospection::getPropertiesInfo(makeSpec(0, -1, 0))) {
            if (p.name == QLatin1String("color"))
                specs.append(p.spec);
        }
        QCOMPARE(specs, QVector<CScriptObjectSpec>({makeSpec(0, -1, 3), makeSpec(5, -1, 4), makeSpec(5, -1, 5),
                                                    makeSpec(0, -1, 9)}));
    }

    // Each object is turned into a spec with sub-object 0, so its list must equal that of the
    // plain request; the chart block, for instance, becomes (3, 12, 0).
    void propertiesOfObjects()
    {
        // The project is one shared instance, so it is reset at both ends to keep this test's
        // pages apart from other tests.
        CProject::instance()->reset();
        CMagazine *magazine = CProject::instance()->magazine();
        auto *page = new CPage(magazine);
        auto *block = new CBlock(page, CBlock::Chart);
        auto *group = new CBlockGroup(page);
        QCOMPARE(CIntrospection::getBasePropertiesInfo(magazine),
                 CIntrospection::getPropertiesInfo(makeSpec(0, -1, 0)));
        QCOMPARE(CIntrospection::getBasePropertiesInfo(page).size(), 123);
        QCOMPARE(CIntrospection::getBasePropertiesInfo(group).size(), 84);
        QCOMPARE(CIntrospection::getBasePropertiesInfo(block),
                 CIntrospection::getPropertiesInfo(makeSpec(3, 12, 0)));
        // Has to be announced before the call, and the test fails if the warning does not appear.
        // A null object gives that warning and an empty list.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getBasePropertiesInfo.*no object"));
        QVERIFY(CIntrospection::getBasePropertiesInfo(nullptr).isEmpty());
        CProject::instance()->reset();
    }

    // The builder used directly, as the catalogue uses it.
    void builderRule()
    {
        // The builder writes its rows through this pointer, so the list must outlive it.
        QVector<CIntrospectionProperty> result;
        IntrospectionPropertyInfoBuilder builder(&result, makeSpec(3, 5, 0));
        QVERIFY(!builder.isCompatible());
        // Until an object and a sub-object are set there is no group to match, and add() drops the
        // row without a message.
        builder.add("beforeAnyGroup", "t", "int");
        QVERIFY(result.isEmpty());

        // The combined type is replaced by the request's own type straight away, before a
        // sub-object is chosen. Sub-type -1 then fits the requested kind 5.
        builder.setObject(CEnums::BlockOrGroup, -1);
        QCOMPARE(builder.currentSpecValue().type(), CEnums::Block);
        builder.setSubObject(CEnums::Self);
        QVERIFY(builder.isCompatible());
        // The order is name, text, type, as the last checks show; two swapped arguments would
        // still compile.
        builder.add("x", "X", "double");

        // Starts the next group, object first and sub-object second. Kind 4 is not the requested
        // 5, so the row added under it must not reach the list.
        builder.setObject(CEnums::Block, 4);
        builder.setSubObject(CEnums::BlockContent);
        QVERIFY(!builder.isCompatible());
        builder.add("other", "O", "int");

        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().spec, makeSpec(3, -1, 1));
        QCOMPARE(result.first().text, QStringLiteral("X"));
        QCOMPARE(result.first().type, QStringLiteral("double"));
    }

    void builderRefusesImpossibleSubObject()
    {
        // A page has no block content: the group is kept out instead of
        // listing its rows under the previous group's sub-object.
        QVector<CIntrospectionProperty> result;
        // The first group is accepted so that the refusal has something to undo: if the builder
        // stayed on Self after the refused call, the row added below would be listed.
        IntrospectionPropertyInfoBuilder builder(&result, makeSpec(1, -1, 0));
        builder.setObject(CEnums::Page, -1);
        builder.setSubObject(CEnums::Self);
        QVERIFY(builder.isCompatible());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setSubObject.*refused"));
        builder.setObject(CEnums::Page, -1);
        builder.setSubObject(CEnums::BlockContent);
        QVERIFY(!builder.isCompatible());
        builder.add("content", "C", "int");
        QVERIFY(result.isEmpty());
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class
// definition.
QUILLON_TEST_MAIN(TestPropertyCatalogue)
#include "tst_propertycatalogue.moc"

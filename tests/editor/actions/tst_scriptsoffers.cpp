/*
 * Checks what CScriptOffers puts in front of a user: texts, data strings, menu trees and argument
 * values for the project, pages, groups and blocks. Many tests come in pairs, where a _data() slot
 * fills a table and the slot of the same name runs once for each row. Qt Test calls init() and
 * cleanup() around each such run, so a test can delete fixture objects or alter entries without
 * touching the next one. The thread through the lists is pairing by index: the text at position i
 * and the data at position i must describe the same choice.
 */
#include "testmain.h"

#include "editor/actions/scriptsfixture.h"

// What objects offer to the actions table: events, actions and set-property
// pseudo-actions, and the values and texts of arguments.
class TestScriptsOffers : public QObject
{
    Q_OBJECT

    ScriptsFixture *f = nullptr;

    // Keeps the texts of the rows whose data equals the menu entry marker, in tree order. Leaf
    // rows carry their own data, fail the comparison and are dropped.
    static QStringList headings(const QVector<ItemModelExtensions::TreeData> &tree)
    {
        QStringList texts;
        for (const ItemModelExtensions::TreeData &d : tree) {
            if (d.data == QVariant(ItemModelExtensions::treeMenuEntryData()))
                texts.append(d.text);
        }
        return texts;
    }

private slots:
    void init() { f = new ScriptsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void setPropertyActionTexts()
    {
        // The sub-object's number is padded with zeros to at least four digits: Self gives 0001
        // and BlockContent gives 0006. Four is a minimum, not a limit, so 12345 is written whole.
        // The actionTrees() test relies on the short form when it cuts the prefix off.
        QCOMPARE(CScriptOffers::encodeSetPropertyAsAction(CEnums::Self), QStringLiteral("setProperty0001"));
        QCOMPARE(CScriptOffers::encodeSetPropertyAsAction(CEnums::BlockContent), QStringLiteral("setProperty0006"));
        QCOMPARE(CScriptOffers::encodeSetPropertyAsAction(CEnums::SubObject(12345)),
                 QStringLiteral("setProperty12345"));
    }

    void setPropertyTexts_data()
    {
        QTest::addColumn<int>("subObject");
        // The order inside each list matters, because setPropertyTexts() uses the numeric object
        // type, 0 to 3, as the index into it.
        QTest::addColumn<QStringList>("texts"); // project, page, group, block
        QTest::newRow("1") << 1 << QStringList{"Set project property", "Set page property", "Set group property",
                                               "Set block property"};
        QTest::newRow("2") << 2 << QStringList{"Set global style option", "Set page style option",
                                               "Set group style option", "Set block style option"};
        // "Invalid" marks a pair of object type and sub-object that has no text. Here a page font
        // exists for the project and for a page, but not for a group or a block.
        QTest::newRow("3") << 3 << QStringList{"Set global page font option", "Set page font option", "Invalid",
                                               "Invalid"};
        QTest::newRow("4") << 4 << QStringList{"Set global block header font option", "Set block header font option",
                                               "Set block header font option", "Set block header font option"};
        QTest::newRow("5") << 5 << QStringList{"Set global block body font option", "Set block body font option",
                                               "Set block body font option", "Set block body font option"};
        QTest::newRow("6") << 6 << QStringList{"Invalid", "Invalid", "Invalid", "Set special property"};
        QTest::newRow("7") << 7 << QStringList{"Set project style option", "Invalid", "Invalid", "Invalid"};
        QTest::newRow("8") << 8 << QStringList{"Set bar style option", "Invalid", "Invalid", "Invalid"};
        QTest::newRow("9") << 9 << QStringList{"Set circle menu style option", "Invalid", "Invalid", "Invalid"};
        // 0 and 10 lie just outside the sub-objects 1 to 9 that have texts, so they check both
        // ends of the range.
        QTest::newRow("0") << 0 << QStringList{"Invalid", "Invalid", "Invalid", "Invalid"};
        QTest::newRow("10") << 10 << QStringList{"Invalid", "Invalid", "Invalid", "Invalid"};
    }

    void setPropertyTexts()
    {
        QFETCH(int, subObject);
        QFETCH(QStringList, texts);
        for (int type = 0; type < 4; ++type) {
            // One number serves twice: it is cast to the object type and it selects the expected
            // text. With sub-object 6, types 0 to 2 expect "Invalid" and type 3 expects "Set
            // special property".
            CScriptObjectSpec spec{CEnums::ObjectType(type), CEnums::SubObject(subObject)};
            spec.setSubType(type == 3 ? 4 : -1); // the subtype plays no part
            QCOMPARE(CScriptOffers::getSetPropertyText(spec), texts.at(type));
        }
        // Any is not one of the four concrete types, so it gets no text even for a sub-object such
        // as 1, which has one for each of the four.
        QCOMPARE(CScriptOffers::getSetPropertyText(CScriptObjectSpec(CEnums::Any, CEnums::SubObject(subObject))),
                 QStringLiteral("Invalid"));
    }

    void flatActionLists_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("texts");
        // Each suffix is the padded sub-object number of the text at the same position, without
        // the "setProperty" in front of it.
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("project") << "project"
                                 << QStringList{"Set project property", "Set global style option",
                                                "Set global page font option", "Set global block header font option",
                                                "Set global block body font option", "Set project style option",
                                                "Set bar style option", "Set circle menu style option"}
                                 << QStringList{"0001", "0002", "0003", "0004", "0005", "0007", "0008", "0009"};
        QTest::newRow("page") << "page"
                              << QStringList{"Set page property", "Set page style option", "Set page font option",
                                             "Set block header font option", "Set block body font option"}
                              << QStringList{"0001", "0002", "0003", "0004", "0005"};
        QTest::newRow("group") << "group"
                               << QStringList{"Set group property", "Set group style option",
                                              "Set block header font option", "Set block body font option"}
                               << QStringList{"0001", "0002", "0004", "0005"};
        // The order is not numeric: sub-object 6 comes third, ahead of the font options 4 and 5.
        // Sub-object 3 is left out, as its text for a block is "Invalid". Sorting the offers by
        // number would fail this row.
        QTest::newRow("block") << "block"
                               << QStringList{"Set block property", "Set block style option", "Set special property",
                                              "Set block header font option", "Set block body font option"}
                               << QStringList{"0001", "0002", "0006", "0004", "0005"};
    }

    // Set-property pseudo-actions first, then the catalogue's actions with
    // the object's own type in their spec.
    void flatActionLists()
    {
        QFETCH(QString, object);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, suffixes);
        // "block" stands for f->v here. A name missing from the map would give a null base, so the
        // names in the rows must match these keys exactly.
        const QMap<QString, const CBase *> bases{{"project", f->mag}, {"page", f->p}, {"group", f->g}, {"block", f->v}};
        const CBase *base = bases.value(object);
        const QStringList textList = CScriptOffers::getActionTextList(base);
        const QStringList dataList = CScriptOffers::getActionDataList(base);
        // Only the head of the list is compared here. What follows it is checked against the
        // catalogue in the loop below.
        QCOMPARE(textList.mid(0, texts.size()), texts);
        QStringList setProperty;
        for (const QString &suffix : suffixes)
            setProperty.append(QStringLiteral("setProperty") + suffix);
        QCOMPARE(dataList.mid(0, suffixes.size()), setProperty);
        const QVector<CScriptMethod> actions = CIntrospection::getActionsInfo(CIntrospection::getSpecForBase(base));
        // The sizes must add up, which rules out extra entries after the pseudo-actions and
        // catalogue actions. It also keeps the offsets in the loop within range: for a page, with
        // five pseudo-actions, catalogue action 0 is found at index 5.
        QCOMPARE(textList.size(), texts.size() + actions.size());
        QCOMPARE(dataList.size(), textList.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(textList.at(texts.size() + i), actions.at(i).text());
            // The data string has to survive being read back. The name is compared with the
            // catalogue's, but the type in the spec is compared with that of the base the list was
            // asked for.
            const CScriptMethod offered = CScriptMethod::fromString(dataList.at(texts.size() + i));
            QCOMPARE(offered.name(), actions.at(i).name());
            QCOMPARE(offered.spec().type(), base->objectType());
        }
        // A null base is valid input and means that there is nothing to offer.
        QVERIFY(CScriptOffers::getActionTextList(nullptr).isEmpty());
        QVERIFY(CScriptOffers::getActionTreeData(nullptr).isEmpty());
        QVERIFY(CScriptOffers::getEventDataList(nullptr).isEmpty());
    }

    void eventLists()
    {
        const QStringList texts = CScriptOffers::getEventTextList(f->t);
        const QStringList data = CScriptOffers::getEventDataList(f->t);
        // Equal sizes are checked first because the position of "Click" among the texts is used
        // below to pick its data string. The stored method name, eventItemClicked, differs from
        // the text shown.
        QCOMPARE(texts.size(), data.size());
        QVERIFY(texts.contains(QStringLiteral("Click")));
        QVERIFY(texts.contains(QStringLiteral("Text changed"))); // a text block's content
        QVERIFY(!CScriptOffers::getEventTextList(f->v).contains(QStringLiteral("Text changed")));
        QCOMPARE(CScriptMethod::fromString(data.at(texts.indexOf(QStringLiteral("Click")))).name(),
                 QStringLiteral("eventItemClicked"));
    }

    void actionTrees_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("headings");
        // The tree leaves out a heading that the flat list has: "Set global block body font
        // option" is missing here, and "Set block body font option" is missing for the page, the
        // group and the video block. Of these rows only the text block keeps it. The tree also
        // adds "Actions", and for blocks "Special actions".
        QTest::newRow("project") << "project"
                                 << QStringList{"Set project property", "Set global style option",
                                                "Set global page font option", "Set global block header font option",
                                                "Set project style option", "Set bar style option",
                                                "Set circle menu style option", "Actions"};
        QTest::newRow("page") << "page"
                              << QStringList{"Set page property", "Set page style option", "Set page font option",
                                             "Set block header font option", "Actions"};
        QTest::newRow("group") << "group"
                               << QStringList{"Set group property", "Set group style option",
                                              "Set block header font option", "Actions"};
        QTest::newRow("text block") << "text"
                                    << QStringList{"Set block property", "Set block style option",
                                                   "Set special property", "Set block header font option",
                                                   "Set block body font option", "Actions", "Special actions"};
        QTest::newRow("video block") << "video"
                                     << QStringList{"Set block property", "Set block style option",
                                                    "Set special property", "Set block header font option", "Actions",
                                                    "Special actions"};
    }

    void actionTrees()
    {
        QFETCH(QString, object);
        QFETCH(QStringList, headings);
        const QMap<QString, const CBase *> bases{
            {"project", f->mag}, {"page", f->p}, {"group", f->g}, {"text", f->t}, {"video", f->v}};
        const QVector<ItemModelExtensions::TreeData> tree = CScriptOffers::getActionTreeData(bases.value(object));
        // The fetched list has the same name as the helper and hides it, so the call needs this->
        // to reach the member function.
        QCOMPARE(this->headings(tree), headings);
        const QVariant marker(ItemModelExtensions::treeMenuEntryData());
        QString heading;
        // The tree is a flat sequence in which depth gives the nesting. A marker row at depth 0
        // opens a group, and the rows at depth 1 belong to it until the next marker. That is why
        // the last heading is remembered while walking.
        for (const ItemModelExtensions::TreeData &d : tree) {
            if (d.data == marker) {
                QCOMPARE(d.depth, 0);
                heading = d.text;
                continue;
            }
            QCOMPARE(d.depth, 1);
            // The data must be held as a string, not merely be convertible to one, since it is
            // parsed as text below.
            QCOMPARE(d.data.userType(), int(QMetaType::QString));
            if (heading.startsWith(QLatin1String("Set "))) {
                // The heading's pseudo-action followed by the property's name.
                const QString data = d.data.toString();
                QVERIFY2(data.startsWith(QLatin1String("setProperty")), qPrintable(data));
                bool ok = false;
                // 15 is the length of "setProperty" (11) plus the four digits of the sub-object.
                // In "setProperty0002" followed by an argument, mid(15) leaves just the argument.
                // This holds while the sub-object numbers in the tree have at most four digits.
                const CScriptArgument name = CScriptArgument::fromString(data.mid(15), &ok);
                QVERIFY(ok);
                QCOMPARE(name.type(), CScriptArgument::Const);
            }
        }
        if (object == QLatin1String("text")) {
            QStringList special;
            // "Special actions" is the last heading of the text block's tree, so its leaves are
            // the last rows. Reading the three from the end avoids depending on how many rows come
            // before them.
            for (int i = tree.size() - 3; i < tree.size(); ++i)
                special.append(tree.at(i).text);
            QCOMPARE(special, (QStringList{"Clear text", "Append text", "Set text"}));
        }
    }

    void setPropertyLeafNamesTheProperty()
    {
        const QVector<ItemModelExtensions::TreeData> tree = CScriptOffers::getActionTreeData(f->p);
        // The expected data is put together from its two parts: the prefix for sub-object 2, the
        // page style, and the serialized constant that holds the property's name. Text and data
        // must match on the same leaf, so a right text beside wrong data does not count.
        const QString expected = QStringLiteral("setProperty0002")
            + CScriptArgument::createConstArg(QStringLiteral("pageBackgroundColor")).toString();
        bool found = false;
        for (const ItemModelExtensions::TreeData &d : tree)
            found = found || (d.text == QLatin1String("Page background color") && d.data.toString() == expected);
        QVERIFY(found);
    }

    void percentages_data()
    {
        QTest::addColumn<QString>("action");
        // The kind selects how argument 0 is made in percentages(): 1 takes it from an event, 3
        // from a property, and another value, 2 in these rows, makes it the constant 0.5.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("percent");
        QTest::newRow("position x") << "actionSetPosition" << 2 << 0 << true;
        QTest::newRow("position y") << "actionSetPosition" << 2 << 1 << true;
        QTest::newRow("set x") << "actionSetX" << 2 << 0 << true;
        // The action has no argument at index 1. Asking about it must give false and not the
        // answer for argument 0.
        QTest::newRow("set x, no second argument") << "actionSetX" << 2 << 1 << false;
        QTest::newRow("opacity") << "actionSetOpacity" << 2 << 0 << true;
        // The same action as in the row above, but the argument is no constant. Its value is not
        // known while editing, and it is not treated as a percentage.
        QTest::newRow("opacity from an event") << "actionSetOpacity" << 1 << 0 << false;
        QTest::newRow("opacity from a property") << "actionSetOpacity" << 3 << 0 << false;
        QTest::newRow("blink") << "actionBlink" << 2 << 0 << true;
        QTest::newRow("squeeze") << "actionSqueeze" << 2 << 0 << true;
        // A constant alone is not enough either: the action decides as well, and rotate and flip
        // expect false with the same 0.5.
        QTest::newRow("rotate") << "actionRotate" << 2 << 0 << false;
        QTest::newRow("flip") << "actionFlip" << 2 << 0 << false;
    }

    void percentages()
    {
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(bool, percent);
        CScriptEntry entry = ScriptsFixture::entry(f->t, nullptr, f->v, qPrintable(action));
        // An action without arguments has no argument 0 to set, yet the question is still asked of
        // it. Only argument 0 is replaced, so "position y", which asks about index 1, sees the
        // argument the fixture's entry came with.
        if (entry.argumentsCount() > 0) {
            const CScriptArgument argument = kind == 1 ? CScriptArgument::createEventArg(0)
                : kind == 3 ? CScriptArgument::createPropertyArg(f->t->id(), QStringLiteral("x"))
                            : CScriptArgument::createConstArg(0.5);
            entry.setArgument(0, argument);
        }
        QCOMPARE(isPercentedArgument(entry, index), percent);
    }

    void argumentEditValuesAndTypes()
    {
        const CScriptOffers offers(f->mag);
        CScriptEntry position = ScriptsFixture::entry(f->t, nullptr, f->v, "actionSetPosition");
        // The constant is stored as text and comes back as the number 0.25, following the declared
        // type "double". An event argument has no value to edit, so its serialized form is
        // returned instead. Index 2 is past the end and gives a null value and an empty type name.
        position.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("0.25")));
        position.setArgument(1, CScriptArgument::createEventArg(1));
        QCOMPARE(offers.getArgumentEditValue(position, 0), QVariant(0.25));
        QCOMPARE(offers.getArgumentEditValue(position, 1), QVariant(position.argument(1).toString()));
        QVERIFY(offers.getArgumentEditValue(position, 2).isNull());
        QCOMPARE(offers.getArgumentValueType(position, 0), QStringLiteral("double"));
        QCOMPARE(offers.getArgumentValueType(position, 2), QString());

        CScriptEntry page = ScriptsFixture::entry(f->t, nullptr, f->p, "actionScrollToWidget");
        page.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("7")));
        QCOMPARE(offers.getArgumentEditValue(page, 0), QVariant(7));
        page.setArgument(1, CScriptArgument::createConstArg(QStringLiteral("x")));
        QCOMPARE(offers.getArgumentEditValue(page, 1), QVariant(QStringLiteral("x"))); // no type declared there

        QCOMPARE(CScriptOffers::valueToTypedValue(QStringLiteral("true"), "bool"), QVariant(true));
        QCOMPARE(CScriptOffers::valueToTypedValue(QStringLiteral("2.5"), "qreal"), QVariant(2.5));
        QCOMPARE(CScriptOffers::valueToTypedValue(QStringLiteral("2.5"), "float"), QVariant(2.5f));
        QCOMPARE(CScriptOffers::valueToTypedValue(12, "QString"), QVariant(QStringLiteral("12")));
        // Text that is no number becomes 0 for "int" and does not give an invalid value. A type
        // name that is not handled, as in the next check, leaves the value as it was.
        QCOMPARE(CScriptOffers::valueToTypedValue(QStringLiteral("abc"), "int"), QVariant(0));
        QCOMPARE(CScriptOffers::valueToTypedValue(QStringLiteral("abc"), "Qt::Alignment"),
                 QVariant(QStringLiteral("abc")));
    }

    // A set-property entry: the first argument names the property, the
    // second takes a value of that property's type.
    void setPropertyArguments()
    {
        const CScriptOffers offers(f->mag);
        CScriptEntry entry = ScriptsFixture::entry(f->v, nullptr, f->p);
        entry.setType(CScriptEntry::SetProperty);
        // This is a local copy of the target. Choosing the Style sub-object on it has no effect on
        // the entry until setTarget() writes it back.
        CScriptObject target = entry.target();
        QVERIFY(target.setSubObject(CEnums::Style));
        entry.setTarget(target);
        entry.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("pageBackgroundColor")));
        entry.setArgument(1, CScriptArgument::createConstArg(QStringLiteral("#ff0000")));
        // The property is named in two places, in argument 0 and in the entry's own property name.
        // Both have to be set for the entry to be consistent.
        entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("pageBackgroundColor")));
        QCOMPARE(offers.getArgumentDisplayValue(entry, 0), QVariant(QStringLiteral("Page background color")));
        QCOMPARE(offers.getArgumentDisplayValue(entry, 1), QVariant(QStringLiteral("#ff0000")));
        // Argument 0 is a choice among properties and has no value type of its own. The type of
        // argument 1 is that of the named property, here a colour kept as a QString.
        QCOMPARE(offers.getArgumentValueType(entry, 0), QString());
        QCOMPARE(offers.getArgumentValueType(entry, 1), QStringLiteral("QString"));
        const QStringList texts = offers.getArgumentTextList(entry, 0).toStringList();
        const QVariantList data = offers.getArgumentDataList(entry, 0).toList();
        QCOMPARE(texts.size(), data.size());
        QCOMPARE(data.at(texts.indexOf(QStringLiteral("Page background color"))).toString(),
                 CScriptArgument::createConstArg(QStringLiteral("pageBackgroundColor")).toString());
        // Only argument 0 changes at first, and its display turns to "Invalid" although the
        // property name is still a known one. Once both name an unknown property, argument 1 has
        // no type left.
        entry.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("nothing")));
        QCOMPARE(offers.getArgumentDisplayValue(entry, 0), QVariant(QStringLiteral("Invalid")));
        entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("nothing")));
        QCOMPARE(offers.getArgumentValueType(entry, 1), QString());
    }

    void goToPageOffersThePages()
    {
        const CScriptOffers offers(f->mag);
        CScriptEntry entry = ScriptsFixture::entry(f->mag, nullptr, f->mag, "actionShowObjectById");
        // Pages are numbered in project order, with the subpage counted between its neighbours.
        // The texts carry that number and the title, while the data carries the page's id, so what
        // is written does not depend on the numbering.
        QCOMPARE(offers.getArgumentTextList(entry, 0).toStringList(),
                 (QStringList{"1 - One", "2 - Sub", "3 - Two"}));
        QCOMPARE(offers.getArgumentDataList(entry, 0).toList(),
                 (QVariantList{CScriptArgument::createConstArg(f->p->id()).toString(),
                               CScriptArgument::createConstArg(f->s->id()).toString(),
                               CScriptArgument::createConstArg(f->q->id()).toString()}));
        QVERIFY(offers.getArgumentTextList(entry, 1).isNull());
        // With these pages deleted the offers must be null, not empty lists. The two pointers are
        // cleared so that they do not dangle when cleanup() deletes the fixture.
        delete f->p;
        delete f->q;
        f->p = nullptr;
        f->q = nullptr;
        QVERIFY(offers.getArgumentTextList(entry, 0).isNull());
        QVERIFY(offers.getArgumentDataList(entry, 0).isNull());
    }

    // Texts and values of a Property argument come from the same records,
    // so choice i always writes property i.
    void propertyArgumentChoicesPair_data()
    {
        QTest::addColumn<QString>("object");
        QTest::newRow("text block") << "block";
        QTest::newRow("group") << "group";
        QTest::newRow("page") << "page";
        QTest::newRow("project") << "project";
    }

    void propertyArgumentChoicesPair()
    {
        QFETCH(QString, object);
        // "block" means the text block f->t here, unlike in flatActionLists(), where the same key
        // stands for f->v.
        const QMap<QString, const CBase *> bases{{"project", f->mag}, {"page", f->p}, {"group", f->g}, {"block", f->t}};
        const CBase *base = bases.value(object);
        const CScriptOffers offers(f->mag);
        CScriptEntry entry = ScriptsFixture::entry(f->t, nullptr, f->v, "actionSetOpacity");
        // The base id decides whose properties are offered. The name "x" is only a starting value,
        // and each pass of the loop replaces the whole argument in a copy of the entry.
        entry.setArgument(0, CScriptArgument::createPropertyArg(base->id(), QStringLiteral("x")));
        const QStringList texts = offers.getArgumentTextList(entry, 0).toStringList();
        const QVariantList data = offers.getArgumentDataList(entry, 0).toList();
        const QVector<CIntrospectionProperty> properties = CIntrospection::getBasePropertiesInfo(base);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.size(), data.size());
        for (int i = 0; i < texts.size(); ++i) {
            // Reading the data string back shows what choosing entry i would store. Base id, name
            // and sub-object are compared with record i, so a list that is sorted or filtered on
            // one side only would fail here.
            const CScriptArgument value = CScriptArgument::fromString(data.at(i).toString());
            QCOMPARE(value.propertyObjId(), base->id());
            QCOMPARE(value.propertyName(), properties.at(i).name);
            QCOMPARE(value.propertySubObject(), properties.at(i).spec.subObject());
            QCOMPARE(texts.at(i), properties.at(i).text);
            // What is written shows as what was chosen.
            CScriptEntry chosen = entry;
            chosen.setArgument(0, value);
            // The shown form joins the property's text and its owner in lower case, for a page
            // "... of page (One)".
            QCOMPARE(offers.getArgumentDisplayValue(chosen, 0).toString(),
                     QStringLiteral("%1 of %2").arg(texts.at(i), offers.baseIdToText(base->id(), true)));
        }
    }

    void propertyArgumentOfAGoneObject()
    {
        const CScriptOffers offers(f->mag);
        CScriptEntry entry = ScriptsFixture::entry(f->t, nullptr, f->v, "actionSetOpacity");
        entry.setArgument(0, CScriptArgument::createPropertyArg(987654, QStringLiteral("x")));
        // The message has to be announced before the call that writes it. Qt Test also fails the
        // test if it does not appear, so this checks the debug output as well as silencing it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Could not resolve a base for the property. Base id: 987654"));
        QVERIFY(offers.getArgumentDisplayValue(entry, 0).isNull());
        QVERIFY(offers.getArgumentTextList(entry, 0).isNull());
        QVERIFY(offers.getArgumentDataList(entry, 0).isNull());
        entry.setArgument(0, CScriptArgument::createPropertyArg(f->t->id(), QStringLiteral("nothing")));
        // The parentheses are escaped because the title is matched literally. The pattern may end
        // early, since it only has to be found somewhere in the message.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Could not find the property name in base properties "
                                                            "list \\(base: \"1. Title \\(Article\\)\" prop: \"nothing\""));
        QVERIFY(offers.getArgumentDisplayValue(entry, 0).isNull());
    }

    // The second argument of a delegate property's setter offers the
    // property's values beside their texts.
    void delegatePropertyValues()
    {
        const CScriptOffers offers(f->mag);
        CScriptEntry entry = ScriptsFixture::entry(f->t, nullptr, f->t);
        // Both arguments are declared as plain QString, so the declared types give no hint of the
        // choices. They have to come from the property that argument 0 names.
        CScriptMethod setter(CScriptObjectSpec(CEnums::Block, 0u, CEnums::BlockContent), false, false,
                             QStringLiteral("actionSetDelegateProperty"), QString(),
                             {QStringLiteral("QString"), QStringLiteral("QString")});
        QVERIFY(entry.setAction(setter));
        entry.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("picturePlacement")));
        // No value is chosen yet. The choices must be offered all the same.
        entry.setArgument(1, CScriptArgument::createConstArg(QVariant()));
        QCOMPARE(offers.getArgumentTextList(entry, 1).toStringList(),
                 (QStringList{"Top", "Bottom", "Left", "Right"}));
        // The values pair with the texts by position: Top with 32, Bottom with 64, Left with 1 and
        // Right with 2. They are not in numeric order, so sorting one list would break the pairs.
        QCOMPARE(offers.getArgumentDataList(entry, 1).toList(),
                 (QVariantList{CScriptArgument::createConstArg(32).toString(), CScriptArgument::createConstArg(64).toString(),
                               CScriptArgument::createConstArg(1).toString(), CScriptArgument::createConstArg(2).toString()}));
        // A property without a fixed set of values offers no list, which is reported as null.
        entry.setArgument(0, CScriptArgument::createConstArg(QStringLiteral("plainText")));
        QVERIFY(offers.getArgumentTextList(entry, 1).isNull());
    }

    void namesAndTypes()
    {
        const CScriptOffers offers(f->mag);
        // An id that matches no object stays visible in the text. For a known one the flag only
        // switches the first letter between lower and upper case, for use inside or at the start
        // of a phrase.
        QCOMPARE(offers.baseIdToText(987654, false), QStringLiteral("Invalid987654"));
        QCOMPARE(offers.baseIdToText(f->p->id(), true), QStringLiteral("page (One)"));
        QCOMPARE(offers.baseIdToText(f->p->id(), false), QStringLiteral("Page (One)"));
        QCOMPARE(CScriptOffers::typeToText(CScriptEntry::SetProperty), QStringLiteral("Unknown"));
        QCOMPARE(CScriptOffers::typeToText(CScriptEntry::Connection), QStringLiteral("Connection"));

        const CScriptMethod click =
            offers.getEventDescriptor(CIntrospection::getSpecForBase(f->t), "eventItemClicked");
        QCOMPARE(click.text(), QStringLiteral("Click"));
        // An unknown name yields a null method that can still be queried: it has no argument types
        // and its spec equals a default one.
        const CScriptMethod none =
            offers.getActionDescriptor(CIntrospection::getSpecForBase(f->t), "actionNothing");
        QVERIFY(none.isNull());
        QVERIFY(none.argumentTypes().isEmpty());
        QCOMPARE(none.spec(), CScriptObjectSpec());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included here
// for its meta-object to be defined.
QUILLON_TEST_MAIN(TestScriptsOffers)
#include "tst_scriptsoffers.moc"

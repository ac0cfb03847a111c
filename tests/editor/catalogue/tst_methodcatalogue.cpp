/*
 * Checks what CIntrospection answers when asked for the events or actions of a spec. Two
 * collectors join many narrow requests into one full list, and the two catalogue tests count and
 * check over these lists. The other tests send single requests and look at size, order, texts,
 * arguments, flags and the spec each record carries. Specs are written as numbers through
 * makeSpec(), and the tests share no state, so they can run in any order.
 */
#include "testmain.h"

#include "catalogue_helpers.h"

// The event and action catalogues: their groups, what a request collects,
// and the arguments and flags of actions.
class TestMethodCatalogue : public QObject
{
    Q_OBJECT

    // Every event group once: the requests below each reach one group.
    static QVector<CScriptMethod> allEvents()
    {
        // The shared block events are fetched once with subtype -1, and the loop then adds what
        // each block kind has of its own under sub-object 6. Asking with sub-object 0 instead
        // would bring the shared events again for each kind and spoil the totals.
        QVector<CScriptMethod> all;
        all += CIntrospection::getEventsInfo(makeSpec(0, -1, 1));
        all += CIntrospection::getEventsInfo(makeSpec(1, -1, 1));
        all += CIntrospection::getEventsInfo(makeSpec(3, -1, 1));
        for (int kind = 0; kind <= 15; ++kind)
            all += CIntrospection::getEventsInfo(makeSpec(3, kind, 6));
        return all;
    }

    // Every action group once. A block request reaches the block-or-group
    // group too, so its first three records are left out here.
    static QVector<CScriptMethod> allActions()
    {
        QVector<CScriptMethod> all;
        all += CIntrospection::getActionsInfo(makeSpec(0, -1, 1));
        all += CIntrospection::getActionsInfo(makeSpec(1, -1, 1));
        all += CIntrospection::getActionsInfo(makeSpec(2, -1, 1));
        // Dropping the first three relies on the shared position records leading the list, which
        // blockOrGroupResolution() checks. The group request just above has already added them
        // once.
        all += CIntrospection::getActionsInfo(makeSpec(3, -1, 1)).mid(3);
        for (int kind = 0; kind <= 15; ++kind)
            all += CIntrospection::getActionsInfo(makeSpec(3, kind, 6));
        return all;
    }

    // Names repeat across groups, so this set can be smaller than the list it comes from.
    static QSet<QString> distinctNames(const QVector<CScriptMethod> &list)
    {
        QSet<QString> names;
        for (const CScriptMethod &m : list)
            names.insert(m.name());
        return names;
    }

private slots:
    void eventCatalogue()
    {
        const QVector<CScriptMethod> all = allEvents();
        // The totals change with any added or removed record and must be updated with the
        // catalogue. 84 records with 69 names means that 15 records reuse a name found elsewhere,
        // such as eventItemClicked, which an image gets twice.
        QCOMPARE(all.size(), 84);
        QCOMPARE(distinctNames(all).size(), 69);
        for (const CScriptMethod &m : all) {
            // Events carry no arguments and neither flag, yet each needs a text to display.
            QVERIFY(!m.isAnimatable());
            QVERIFY(!m.isMultilineText());
            QVERIFY(m.argumentTypes().isEmpty());
            QVERIFY(m.argumentTexts().isEmpty());
            QVERIFY(!m.text().isEmpty());
        }
        // Names are compared letter by letter, so a changed spelling of one of these fails here,
        // and QVERIFY2 prints which one it was.
        for (const char *name : {"eventSareButtonPressed", "eventLeavedPage", "eventLeaved", "eventHided",
                                 "eventJavaScriptRunned"})
            QVERIFY2(distinctNames(all).contains(QLatin1String(name)), name);
    }

    void actionCatalogue()
    {
        const QVector<CScriptMethod> all = allActions();
        // 91 records with 78 names leave 13 records that reuse a name.
        QCOMPARE(all.size(), 91);
        QCOMPARE(distinctNames(all).size(), 78);
        int byArguments[3] = {0, 0, 0};
        QSet<QString> animatable;
        QSet<QString> multiline;
        for (const CScriptMethod &m : all) {
            // Argument types and their labels are matched by position, so both lists must have the
            // same length.
            QCOMPARE(m.argumentTexts().size(), m.argumentTypes().size());
            // QVERIFY leaves the test on failure, which keeps the index into the three counters
            // below within 0 to 2.
            QVERIFY(m.argumentTypes().size() <= 2);
            ++byArguments[m.argumentTypes().size()];
            for (const QString &type : m.argumentTypes())
                QVERIFY2(QStringList({"int", "double", "bool", "QString"}).contains(type), qPrintable(m.name()));
            // An action may be animatable or take multiline text, but not both.
            QVERIFY(!(m.isAnimatable() && m.isMultilineText()));
            if (m.isAnimatable())
                animatable.insert(m.name());
            if (m.isMultilineText())
                multiline.insert(m.name());
        }
        // The three counters cover the whole list: 64 + 24 + 3 = 91.
        QCOMPARE(byArguments[0], 64);
        QCOMPARE(byArguments[1], 24);
        QCOMPARE(byArguments[2], 3);
        // Sets of names are compared, so the order of the groups and a name that occurs in several
        // of them make no difference. A newly animatable action must be added here.
        QCOMPARE(animatable, QSet<QString>({"actionSetPosition", "actionSetX", "actionSetY", "actionRotate",
                                            "actionSetOpacity", "actionBlink", "actionSqueeze", "actionFlip"}));
        QCOMPARE(multiline, QSet<QString>({"actionRunJavaScript", "actionLoadHtml"}));
    }

    // Each row holds a request and the expected size, first name and last name of the answer.
    // Checking both ends as well as the size also notices groups that come in another order.
    // Subtype -1 stands for no particular kind, and sub-object 0 collects from more than one
    // group.
    void requests_data()
    {
        QTest::addColumn<bool>("actions");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("subObject");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("events of the project") << false << 0 << -1 << 0 << 29 << "eventEnteredPage"
                                               << "eventButton10Pressed";
        QTest::newRow("events of a page") << false << 1 << -1 << 0 << 9 << "eventEntered" << "eventItemDoublePressed";
        // Groups have no events, though they do have the three position actions further down. For
        // an empty answer the two name columns are not read.
        QTest::newRow("events of a group") << false << 2 << -1 << 0 << 0 << "" << "";
        QTest::newRow("events of an image") << false << 3 << 10 << 0 << 16 << "eventHided" << "eventItemClicked";
        QTest::newRow("events of a map") << false << 3 << 5 << 0 << 15 << "eventHided" << "eventToggleMaximize";
        // Sub-object 6 narrows the answer to the kind's own records, so the list starts with
        // eventPlay and not with eventHided, which leads the rows that ask with sub-object 0.
        QTest::newRow("events of online video") << false << 3 << 4 << 6 << 4 << "eventPlay" << "eventVideoChanged";
        QTest::newRow("events of a calendar") << false << 3 << 15 << 0 << 16 << "eventHided"
                                              << "eventCurrentDateChanged";
        QTest::newRow("actions of the project") << true << 0 << -1 << 0 << 8 << "actionShowObjectById"
                                                << "actionShowButton";
        QTest::newRow("actions of a page") << true << 1 << -1 << 0 << 12 << "actionEntered" << "actionEnableHScroll";
        QTest::newRow("actions of a group") << true << 2 << -1 << 0 << 3 << "actionSetPosition" << "actionSetY";
        QTest::newRow("actions of an image") << true << 3 << 10 << 0 << 33 << "actionSetPosition" << "actionZoom";
        QTest::newRow("actions of a 3D model") << true << 3 << 11 << 0 << 30 << "actionSetPosition" << "actionFlip";
        QTest::newRow("actions of web content") << true << 3 << 3 << 6 << 6 << "actionRunJavaScript"
                                                << "actionLoadHtml";
        QTest::newRow("actions of a table") << true << 3 << 13 << 0 << 31 << "actionSetPosition" << "actionSetRow";
        // A valid spec that no action group serves gives an empty list, not an error.
        QTest::newRow("actions of a style") << true << 3 << 0 << 2 << 0 << "" << "";
    }

    void requests()
    {
        QFETCH(bool, actions);
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(int, subObject);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const CScriptObjectSpec spec = makeSpec(type, subType, subObject);
        const QVector<CScriptMethod> list =
            actions ? CIntrospection::getActionsInfo(spec) : CIntrospection::getEventsInfo(spec);
        QCOMPARE(list.size(), count);
        // first() and last() need a list with at least one element, so the empty rows stop here.
        if (count == 0)
            return;
        QCOMPARE(list.first().name(), first);
        QCOMPARE(list.last().name(), last);
        // Even when the request leaves the sub-object open, each returned record names the
        // definite one it belongs to.
        for (const CScriptMethod &m : list)
            QVERIFY(m.spec().subObject() != CEnums::AnySubObject);
    }

    // An image gets eventItemClicked from the group shared by blocks and again from its own group.
    // Both records must stay in the list, the shared one first, and only text and spec tell them
    // apart. Code that looks up an event by name alone would find just the first.
    void sameNameInTwoGroups()
    {
        QVector<CScriptMethod> clicked;
        for (const CScriptMethod &m : CIntrospection::getEventsInfo(makeSpec(3, 10, 0))) {
            if (m.name() == QLatin1String("eventItemClicked"))
                clicked.append(m);
        }
        // Checked before at(), which must not be called with an index outside the list.
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0).text(), QStringLiteral("Click"));
        QCOMPARE(clicked.at(0).spec(), makeSpec(3, -1, 1));
        QCOMPARE(clicked.at(1).text(), QStringLiteral("Item index"));
        QCOMPARE(clicked.at(1).spec(), makeSpec(3, 10, 6));
    }

    // A name does not settle the text: eventExpandedBlock reads "Maximize widget" on a page but
    // "Maximize" on a block, and eventItemIndex is "Item index" in a gallery but "Row number" in a
    // table. The rows therefore keep type and subtype beside the name.
    void eventTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("page maximizes") << 1 << -1 << "eventExpandedBlock" << "Maximize widget";
        QTest::newRow("block maximizes") << 3 << 0 << "eventExpandedBlock" << "Maximize";
        QTest::newRow("gallery index") << 3 << 1 << "eventItemIndex" << "Item index";
        QTest::newRow("table index") << 3 << 13 << "eventItemIndex" << "Row number";
        QTest::newRow("share") << 0 << -1 << "eventSareButtonPressed" << "Share button pressed";
        QTest::newRow("controls") << 3 << 14 << "eventValueChanged" << "ValueChanged";
    }

    void eventTexts()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QVector<CScriptMethod> list = CIntrospection::getEventsInfo(makeSpec(type, subType, 0));
        // namesOf() keeps the order, so a position in the names is the same position in the list.
        // A missing name gives -1, which the next check stops, and of two equal names the first is
        // taken.
        const int at = namesOf(list).indexOf(name);
        QVERIFY(at >= 0);
        QCOMPARE(list.at(at).text(), text);
    }

    // Covers actions with no, one and two arguments, each argument type, and both flags. The rows
    // called "after ..." expect empty arguments and cleared flags, so they would notice arguments
    // or flags carried over from the action they are called after.
    void actionArguments_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("animatable");
        QTest::addColumn<bool>("multiline");
        // Serves as both the types and the labels of actions without arguments.
        const QStringList none;
        QTest::newRow("two doubles") << 1 << -1 << "actionScrollToPos" << "Scroll to position"
                                     << QStringList({"double", "double"}) << QStringList({"X", "Y"}) << false
                                     << false;
        QTest::newRow("animated position") << 3 << 0 << "actionSetPosition" << "Set position"
                                           << QStringList({"double", "double"}) << QStringList({"X", "Y"}) << true
                                           << false;
        QTest::newRow("after rotate") << 3 << 0 << "actionToggleVisible" << "Toggle visibility" << none << none
                                      << false << false;
        // Together with the actionFlip row this shows that a bool argument does not decide the
        // animatable flag: here it is off, there it is on.
        QTest::newRow("bool, not animated") << 3 << 0 << "actionSetVisible" << "Set visibility"
                                            << QStringList({"bool"}) << QStringList({"Visibility"}) << false
                                            << false;
        QTest::newRow("after opacity") << 3 << 0 << "actionItemPressed" << "Press" << none << none << false
                                       << false;
        QTest::newRow("bool, animated") << 3 << 0 << "actionFlip" << "Flip" << QStringList({"bool"})
                                        << QStringList({"Vertical"}) << true << false;
        QTest::newRow("script") << 3 << 3 << "actionRunJavaScript" << "Run JavaScript" << QStringList({"QString"})
                                << QStringList({"script"}) << false << true;
        QTest::newRow("after script") << 3 << 3 << "actionGoBack" << "Go back" << none << none << false << false;
        QTest::newRow("html") << 3 << 3 << "actionLoadHtml" << "Load html document" << QStringList({"QString"})
                              << QStringList({"html"}) << false << true;
        QTest::newRow("index") << 3 << 1 << "actionItemIndex" << "Item index" << QStringList({"int"})
                               << QStringList({"index"}) << false << false;
        QTest::newRow("fps") << 3 << 7 << "actionSetFrameRate" << "Set frame rate" << QStringList({"int"})
                             << QStringList({"fps"}) << false << false;
        // The text of this action is "ValueChange", while the event of the same kind of block
        // reads "ValueChanged". They are separate strings and are checked separately.
        QTest::newRow("value") << 3 << 14 << "actionSetValue" << "ValueChange" << QStringList({"QString"})
                               << QStringList({"value"}) << false << false;
        QTest::newRow("page number") << 0 << -1 << "actionShowObjectByNum" << "Go to page number"
                                     << QStringList({"int"}) << QStringList({"Page number"}) << false << false;
        QTest::newRow("calendar") << 3 << 15 << "actionSetCurrentDate" << "Set current date" << none << none
                                  << false << false;
    }

    void actionArguments()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QStringList, types);
        QFETCH(QStringList, texts);
        QFETCH(bool, animatable);
        QFETCH(bool, multiline);
        const QVector<CScriptMethod> list = CIntrospection::getActionsInfo(makeSpec(type, subType, 0));
        const int at = namesOf(list).indexOf(name);
        QVERIFY(at >= 0);
        // The reference points into the local list, which lives until the end of the test.
        const CScriptMethod &m = list.at(at);
        QCOMPARE(m.text(), text);
        QCOMPARE(m.argumentTypes(), types);
        QCOMPARE(m.argumentTexts(), texts);
        QCOMPARE(m.isAnimatable(), animatable);
        QCOMPARE(m.isMultilineText(), multiline);
    }

    // The position actions serve blocks and groups alike, but the records handed back carry the
    // type that was asked for: a request with 3 yields specs of type 3, and one with 2 yields type
    // 2. Only a request for 6 itself keeps 6.
    void blockOrGroupResolution_data()
    {
        QTest::addColumn<int>("requestType");
        QTest::addColumn<int>("expectedType");
        QTest::newRow("block") << 3 << 3;
        QTest::newRow("group") << 2 << 2;
        QTest::newRow("block or group") << 6 << 6;
    }

    void blockOrGroupResolution()
    {
        QFETCH(int, requestType);
        QFETCH(int, expectedType);
        const QVector<CScriptMethod> list = CIntrospection::getActionsInfo(makeSpec(requestType, -1, 1));
        // A group has exactly these three actions while a block has more, so only the lower bound
        // is common to all rows.
        QVERIFY(list.size() >= 3);
        QCOMPARE(namesOf(list.mid(0, 3)), QStringList({"actionSetPosition", "actionSetX", "actionSetY"}));
        for (const CScriptMethod &m : list.mid(0, 3)) {
            // The whole spec is compared, so the subtype must still be -1 and the sub-object 1
            // after the type has been filled in.
            QCOMPARE(m.spec(), makeSpec(expectedType, -1, 1));
            QVERIFY(m.isAnimatable());
        }
    }

    // The lists of everything ask for object type "any". The rule's
    // wildcards are the groups' own, and no event or action group is of type
    // "any", so the request reaches no group.
    void descriptorsReachNoGroup()
    {
        QVERIFY(CIntrospection::getEventDescriptors().isEmpty());
        QVERIFY(CIntrospection::getActionDescriptors().isEmpty());
        // The counter-check: with a definite type, an open subtype and sub-object do find events.
        // The empty lists above are thus due to the object type alone.
        QVERIFY(!CIntrospection::getEventsInfo(makeSpec(3, -1, 0)).isEmpty());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QUILLON_TEST_MAIN(TestMethodCatalogue)
#include "tst_methodcatalogue.moc"

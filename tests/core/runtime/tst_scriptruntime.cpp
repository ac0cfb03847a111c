/*
 * Runs the script runtime against a small project: entries that tie an event of one object to an
 * action on another are stored with the project's objects, indexed, and set off by raising events
 * by hand. The project is rebuilt before each test, with three pages and two blocks on the first.
 * Results are read from the run-time value maps, the current page or the runtime's signals.
 * Changed entries count only after a reindex, so that call stands between storing entries and
 * raising events. Animation tests install a driver whose time moves only in steps.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "runtime/cruntime.h"
#include "runtime/cruntimevalues.h"
#include "model/cscriptadaptor.h"
#include "runtime/cscriptruntime.h"
#include "runtime/cscripttables.h"
#include "model/cstylemagazine.h"

#include <QAnimationDriver>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// Animations advance only when a test steps them.
class StepDriver : public QAnimationDriver
{
public:
    // Qt's animation timer asks the driver for this time, so a hand-kept count makes the values
    // independent of how fast the machine runs.
    qint64 elapsed() const override { return m_time; }
    // Time counts from each start, as a real driver's does.
    void start() override
    {
        // Zeroed before the base class starts, so whatever reacts to the start already reads zero.
        m_time = 0;
        QAnimationDriver::start();
    }
    // Animations started since the last step begin with the next one.
    void step(int ms)
    {
        QCoreApplication::processEvents();
        // The time has to move before advance, because the animations read elapsed while they
        // advance.
        m_time += ms;
        advance();
        QCoreApplication::processEvents();
    }

private:
    qint64 m_time = 0;
};

// The object spec is left at its default. Events are used that way; connection sets the spec of
// actions afterwards.
CScriptMethod method(const QString &name, const QStringList &types = {})
{
    CScriptMethod m;
    m = CScriptMethod(CScriptObjectSpec(), false, false, name, name, types);
    return m;
}

// Builds the address under which an entry stores a live object. The project goes by id 0 instead
// of its own id. A block also carries its delegate type, because table rows for content differ by
// kind; the cast relies on the type check just before it.
CScriptObject objectOf(CBase *base, CEnums::SubObject subObject = CEnums::Self)
{
    CScriptObject object(base->objectType(), subObject, base->objectType() == CEnums::Project ? 0 : base->id());
    if (base->objectType() == CEnums::Block)
        object.setSubType(int(static_cast<CBlock *>(base)->delegateType()));
    return object;
}

// Builds an entry whose source part is Self. A test that needs an event of the block's content
// replaces the source afterwards, as argumentKinds does.
CScriptEntry connection(CBase *source, const QString &event, CBase *target, const QString &action,
                        const QList<CScriptArgument> &arguments = {},
                        CEnums::SubObject targetPart = CEnums::Self)
{
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    entry.setSource(objectOf(source));
    entry.setEvent(method(event));
    entry.setTarget(objectOf(target, targetPart));
    // One type name for each argument, so that the two lists have the same length. The name is
    // double even for a text argument such as the one for actionSetText.
    QStringList types;
    for (int i = 0; i < arguments.size(); ++i)
        types << QStringLiteral("double");
    CScriptMethod a = method(action);
    // The spec names the target's type and part, for example Block with BlockContent, and is set
    // here because method leaves it at its default.
    a.setSpec(CScriptObjectSpec(target->objectType(), targetPart));
    entry.setAction(a);
    entry.setArguments(arguments);
    return entry;
}

CScriptArgument constant(const QVariant &value)
{
    return CScriptArgument::createConstArg(value);
}

} // namespace

class TestScriptRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tablesFindByNameAndSpec();
    void actionSetsRunTimeValue_data();
    void actionSetsRunTimeValue();
    void setPropertyPerSubObject_data();
    void setPropertyPerSubObject();
    void navigation();
    void argumentKinds();
    void delayRunsLater();
    void easingAtHalfDuration();
    void newerAnimationStopsOlder();
    void zeroDelayLoopStops();
    void unknownAndMissingSkip();
    void valueEventsChain();
    void endingDropsValuesAndSuspendRunsNothing();
    void buttonsAndToggles();
    void barButtonsAndInactivity();
    void screensaverWraps();
    void floatingDrags_data();
    void floatingDrags();
    void dragEventsAndSeveralUsers();

private:
    void addEntry(const CScriptEntry &entry);
    // Raises the event directly, with no window or mouse involved. The part is Self, which matches
    // the source that connection sets.
    void click(CBase *source) { scripts()->raise(source, CEnums::Self, QStringLiteral("eventItemClicked")); }
    CScriptRuntime *scripts() const { return CContentController::instance()->runtime()->scripts(); }
    // The map of base's numbered values by name ("base", "style", ...).
    CRuntimeMap *map(CBase *base, const char *name) const;
    // Any map of base's values by name, the play map too.
    QObject *anyMap(CBase *base, const char *name) const;

    // Has to outlive the tests, because the cache path points into it from initTestCase on.
    QTemporaryDir m_cache;
    // These pointers go into the current project. Since init resets the project and makes new
    // objects, none of them may be kept from one test to the next.
    CPage *m_page = nullptr;
    CPage *m_second = nullptr;
    CBlock *m_button = nullptr;
    CBlock *m_text = nullptr;
};

void TestScriptRuntime::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // The override comes before prepare and start, so the controller already finds the temporary
    // folder when it starts.
    CAppPaths::setCachePathOverride(m_cache.path());
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
    // The tests count on play having begun with the start of the player.
    QVERIFY(scripts()->isPlaying());
}

void TestScriptRuntime::init()
{
    // Some tests finish with play ended, such as buttonsAndToggles, and a failing one may leave
    // the runtime suspended. Both states belong to the runtime, so they are put back here and not
    // left to the project's reset.
    scripts()->setSuspended(false);
    scripts()->setPlaying(true);
    CProject::instance()->reset();
    m_page = new CPage(CProject::instance()->magazine());
    m_second = new CPage(CProject::instance()->magazine());
    // The third page needs no pointer, but navigation and screensaverWraps need a page after
    // m_second to reach the end of the project.
    new CPage(CProject::instance()->magazine());
    m_button = new CBlock(m_page, CBlock::Gallery);
    m_text = new CBlock(m_page, CBlock::Text);
    CContentController::instance()->setCurrentPageNumber(0, false);
    // Rebuilds the index from the new project, so that no entries of the previous test remain in
    // it.
    scripts()->reindex();
}

// Stores the entry with its source object and reindexes at once. It adds to the entries already
// there; tests that want to replace them call setEntries and reindex themselves.
void TestScriptRuntime::addEntry(const CScriptEntry &entry)
{
    // The project goes by id 0 here, so it is not looked up by id: entries that start from the
    // project are kept with the first page.
    CBase *owner = entry.source().type() == CEnums::Project ? CProject::instance()->magazine()->pageAtAbs(0)
                                                            : CProject::instance()->baseById(entry.source().id());
    // A failure leaves only this helper and marks the test as failed; the calling test still runs
    // on.
    QVERIFY(owner);
    owner->scriptAdaptor()->addEntry(entry);
    scripts()->reindex();
}

CRuntimeMap *TestScriptRuntime::map(CBase *base, const char *name) const
{
    return qobject_cast<CRuntimeMap *>(anyMap(base, name));
}

QObject *TestScriptRuntime::anyMap(CBase *base, const char *name) const
{
    // An unknown name gives an invalid variant and so a null pointer, which is why callers check
    // the result where the name comes from a table.
    return CContentController::instance()->runtime()->valuesOf(base)->property(name).value<QObject *>();
}

void TestScriptRuntime::tablesFindByNameAndSpec()
{
    // The exact counts make a row that is added or lost by accident show up; a deliberate change
    // to the tables has to change them too.
    QCOMPARE(CEventTable::count(), 84);
    QCOMPARE(CActionTable::count(), 91);
    // One name, several kinds: the target's kind picks the row.
    const CActionRow *audio = CActionTable::find("actionStop", CEnums::Block, CBlock::Audio, CEnums::BlockContent);
    const CActionRow *web = CActionTable::find("actionStop", CEnums::Block, CBlock::Web, CEnums::BlockContent);
    QVERIFY(audio && web && audio != web);
    // Neither a kind without the action nor the wrong part of the right kind may fall back to
    // another row.
    QVERIFY(!CActionTable::find("actionStop", CEnums::Block, CBlock::Pdf, CEnums::BlockContent));
    QVERIFY(!CActionTable::find("actionStop", CEnums::Block, CBlock::Audio, CEnums::Self));
    // A group has no delegate type, so -1 stands in the place of the kind.
    QVERIFY(CActionTable::find("actionSetX", CEnums::Group, -1, CEnums::Self));
    const CEventRow *image = CEventTable::find("eventItemClicked", CEnums::Block, CBlock::InteractiveImage, CEnums::BlockContent);
    QVERIFY(image);
    // The names of the values that come with the event. An event argument picks such a value by
    // its position, counted from 0.
    QCOMPARE(CEventTable::carried(*image), QStringList{"index"});
}

void TestScriptRuntime::actionSetsRunTimeValue_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("onText");
    // Chooses the part of the target: its content when true, otherwise the block itself.
    QTest::addColumn<bool>("content");
    QTest::addColumn<QVariantList>("arguments");
    // Together with the key, this tells where the result is read: in the numbered maps or in the
    // play map.
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("hide") << "actionHide" << false << false << QVariantList() << "base" << "visible" << QVariant(false);
    // A block starts out visible, so one toggle has to give false.
    QTest::newRow("toggle visible") << "actionToggleVisible" << false << false << QVariantList() << "base" << "visible" << QVariant(false);
    // The argument is a text, yet the stored value must compare equal to the boolean false.
    QTest::newRow("set visible text") << "actionSetVisible" << false << false << QVariantList{"false"} << "base" << "visible" << QVariant(false);
    QTest::newRow("maximize") << "actionMaximize" << false << false << QVariantList() << "base" << "maximized" << QVariant(true);
    QTest::newRow("opacity fraction") << "actionSetOpacity" << false << false << QVariantList{0.5} << "style" << "blockOpacity" << QVariant(0.5);
    QTest::newRow("opacity clamps") << "actionSetOpacity" << false << false << QVariantList{2.5} << "style" << "blockOpacity" << QVariant(1.0);
    QTest::newRow("fade out") << "actionFadeOut" << false << false << QVariantList() << "style" << "blockOpacity" << QVariant(0.0);
    QTest::newRow("x") << "actionSetX" << false << false << QVariantList{0.25} << "base" << "x" << QVariant(0.25);
    QTest::newRow("rotate") << "actionRotate" << false << false << QVariantList{45} << "base" << "rotationZ" << QVariant(45.0);
    QTest::newRow("input") << "actionDisableInput" << false << false << QVariantList() << "play" << "input" << QVariant(false);
    QTest::newRow("title") << "actionHideTitle" << false << false << QVariantList() << "play" << "title" << QVariant(false);
    QTest::newRow("controls") << "actionShowControls" << false << false << QVariantList() << "play" << "controls" << QVariant(true);
    // The page holds two blocks and m_button was made first, so coming to the front takes it to
    // position 1, above m_text at 0.
    QTest::newRow("front") << "actionBringToFront" << false << false << QVariantList() << "base" << "zOrder" << QVariant(1);
    QTest::newRow("set text") << "actionSetText" << true << true << QVariantList{"hello"} << "content" << "plainText" << QVariant("hello");
    QTest::newRow("clear text") << "actionClearText" << true << true << QVariantList() << "content" << "plainText" << QVariant("");
}

void TestScriptRuntime::actionSetsRunTimeValue()
{
    QFETCH(QString, action);
    QFETCH(bool, onText);
    QFETCH(bool, content);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, mapName);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    CBlock *target = onText ? m_text : m_button;
    QList<CScriptArgument> args;
    for (const QVariant &value : arguments)
        args << constant(value);
    addEntry(connection(m_button, "eventItemClicked", target, action, args, content ? CEnums::BlockContent : CEnums::Self));
    // An action without a matching table row is not indexed, so this tells a misspelt or misplaced
    // action from one that ran without effect.
    QCOMPARE(scripts()->indexedCount(), 1);
    const QVariant before = m_button->propertyValue(7);
    // The click goes to m_button even when the target is m_text, since the entry has m_button as
    // its source.
    click(m_button);
    // Both kinds of map show their keys as properties, as QML reads them.
    QObject *values = anyMap(target, mapName.toLatin1().constData());
    QVERIFY(values);
    // The fade needs some real time, so its value is polled until it arrives. The other actions
    // must have set theirs by the time click returns.
    if (action == "actionFadeOut") // fades animate
        QTRY_COMPARE(values->property(key.toLatin1().constData()), expected);
    QCOMPARE(values->property(key.toLatin1().constData()), expected);
    // The project keeps its own value.
    QCOMPARE(m_button->propertyValue(7), before);
}

void TestScriptRuntime::setPropertyPerSubObject_data()
{
    QTest::addColumn<int>("subObject");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QVariant>("expected");
    // The value is a text, but it has to arrive as the number 0.75.
    QTest::newRow("self") << int(CEnums::Self) << "y" << QVariant("0.75") << "base" << QVariant(0.75);
    QTest::newRow("style") << int(CEnums::Style) << "blockOpacity" << QVariant(0.3) << "style" << QVariant(0.3);
    QTest::newRow("content") << int(CEnums::BlockContent) << "plainText" << QVariant("x") << "content" << QVariant("x");
    QTest::newRow("body font") << int(CEnums::BlockBodyFont) << "bold" << QVariant(true) << "bodyFont" << QVariant(true);
}

void TestScriptRuntime::setPropertyPerSubObject()
{
    QFETCH(int, subObject);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, mapName);
    QFETCH(QVariant, expected);

    CRuntimeMap *values = map(m_text, mapName.toLatin1().constData());
    QVERIFY(values);
    // Checked before the click, so a key missing from the map is reported by name instead of as a
    // wrong value.
    QVERIFY2(values->contains(name), qPrintable(mapName + QLatin1String(" has no ") + name));
    CScriptEntry entry;
    entry.setType(CScriptEntry::SetProperty);
    entry.setSource(objectOf(m_button));
    entry.setEvent(method("eventItemClicked"));
    entry.setTarget(objectOf(m_text, CEnums::SubObject(subObject)));
    entry.setArguments({constant(value)});
    // The property name is an argument of its own, so the list of arguments holds nothing but the
    // value.
    entry.setPropertyName(CScriptArgument(CScriptArgument::Const, name));
    addEntry(entry);
    click(m_button);
    QCOMPARE(values->value(name), expected);

    // Only numbered properties: an unknown name sets nothing.
    entry.setPropertyName(CScriptArgument(CScriptArgument::Const, QStringLiteral("objectName")));
    // Replaces the first entry, so only the unknown name is left and any run that the spy counts
    // would come from it. Every QObject has an objectName, which makes it a good probe: being a Qt
    // property is not enough.
    m_button->scriptAdaptor()->setEntries({entry});
    scripts()->reindex();
    QSignalSpy run(scripts(), &CScriptRuntime::actionRun);
    click(m_button);
    QCOMPARE(run.count(), 0);
}

void TestScriptRuntime::navigation()
{
    CMagazine *project = CProject::instance()->magazine();
    CContentController *controller = CContentController::instance();
    struct Case
    {
        const char *action;
        QVariant argument;
        int from;
        int expected;
    };
    // The page number in actionShowObjectByNum counts from 1, the index from 0: 3 leads to index
    // 2. With three pages, 4 and 0 name no page and leave the index as it was. Turning stops at
    // both ends, so backward from 0 stays at 0 and forward from 2 stays at 2.
    const Case cases[] = {
        {"actionTurnForward", {}, 0, 1},     {"actionTurnBackward", {}, 1, 0}, {"actionTurnBackward", {}, 0, 0},
        {"actionTurnForward", {}, 2, 2},     {"actionShowObjectByNum", 3, 0, 2}, {"actionShowObjectByNum", 4, 0, 0},
        {"actionShowObjectByNum", 0, 1, 1}, {"actionShowObjectById", m_second->id(), 0, 1},
    };
    for (const Case &c : cases) {
        QList<CScriptArgument> args;
        // Empty braces make an invalid variant, meaning no argument. The number 0 is a valid one
        // and is passed on.
        if (c.argument.isValid())
            args << constant(c.argument);
        // Setting the entries replaces those of the previous case; adding them would run both
        // actions on one click.
        m_button->scriptAdaptor()->setEntries({connection(m_button, "eventItemClicked", project, c.action, args)});
        scripts()->reindex();
        controller->setCurrentPageNumber(c.from, false);
        click(m_button);
        QVERIFY2(controller->currentIndex() == c.expected, c.action);
    }
}

void TestScriptRuntime::argumentKinds()
{
    // Event: the n-th carried value; Property: the value now.
    CScriptEntry byEvent = connection(m_button, "eventItemIndex", m_text, "actionSetX", {CScriptArgument::createEventArg(0)});
    // The event is raised on the block's content, so the source must name that part; an entry on
    // Self would not match.
    byEvent.setSource(objectOf(m_button, CEnums::BlockContent));
    addEntry(byEvent);
    scripts()->raise(m_button, CEnums::BlockContent, "eventItemIndex", {0.4});
    QCOMPARE(map(m_text, "base")->value("x").toDouble(), 0.4);

    // A value the event does not carry: skipped.
    scripts()->raise(m_button, CEnums::BlockContent, "eventItemIndex", {});
    // The old 0.4 must stay. A missing value skips the action and does not count as 0.
    QCOMPARE(map(m_text, "base")->value("x").toDouble(), 0.4);

    // Only the run-time value is changed here, so a 0.6 in the other block shows that a property
    // argument reads the run-time map and not the project.
    map(m_button, "base")->insert("y", 0.6);
    CScriptArgument property = CScriptArgument::createPropertyArg(m_button->id(), "y");
    m_button->scriptAdaptor()->setEntries({connection(m_button, "eventItemClicked", m_text, "actionSetY", {property})});
    scripts()->reindex();
    click(m_button);
    QCOMPARE(map(m_text, "base")->value("y").toDouble(), 0.6);

    // NaN and what is not a number skip.
    for (const QVariant &bad : {QVariant(std::numeric_limits<double>::quiet_NaN()), QVariant("abc")}) {
        m_button->scriptAdaptor()->setEntries({connection(m_button, "eventItemClicked", m_text, "actionSetY", {constant(bad)})});
        scripts()->reindex();
        click(m_button);
        // Still 0.6 from the property argument above: neither bad value may overwrite it.
        QCOMPARE(map(m_text, "base")->value("y").toDouble(), 0.6);
    }
}

void TestScriptRuntime::delayRunsLater()
{
    CScriptEntry entry = connection(m_button, "eventItemClicked", m_text, "actionHide");
    entry.setDelay(80);
    addEntry(entry);
    click(m_button);
    // Checked before events are processed, so the action must not have run within the click.
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), true);
    QTRY_COMPARE(map(m_text, "base")->value("visible").toBool(), false);

    // Each firing waits on its own; ending play cancels what waits. A firing
    // of the same delay raised after the cancel shows when the cancelled one
    // would have come.
    map(m_text, "base")->insert("visible", true);
    map(m_button, "base")->insert("y", 0.0);
    // Runs the other way, from m_text to m_button, so it changes neither the value under test nor
    // anything that could set off the hiding.
    CScriptEntry witness = connection(m_text, "eventItemClicked", m_button, "actionSetY", {constant(0.25)});
    witness.setDelay(80);
    addEntry(witness);
    click(m_button);
    scripts()->setPlaying(false);
    scripts()->setPlaying(true);
    click(m_text);
    QTRY_COMPARE(map(m_button, "base")->value("y").toDouble(), 0.25);
    // Ending play had already put the value back to true, so a firing that outlived the cancel
    // would show here as false.
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), true);
}

void TestScriptRuntime::easingAtHalfDuration()
{
    StepDriver driver;
    driver.install();
    struct Case
    {
        int easing;
        // The value half way through. Linear gives 0.5 and InQuad 0.5 * 0.5 = 0.25. The type -1 is
        // no curve of Qt's and is expected to ease out: 1 - 0.5 * 0.5 = 0.75.
        double expected;
    };
    // From 0 to 1 in 200 ms, looked at after 100 ms.
    const Case cases[] = {{QEasingCurve::Linear, 0.5}, {-1, 0.75}, {QEasingCurve::InQuad, 0.25}};
    for (const Case &c : cases) {
        // Every case starts from 0 again, as the one before it ended at 1.
        map(m_text, "base")->insert("x", 0.0);
        CScriptEntry entry = connection(m_button, "eventItemClicked", m_text, "actionSetX", {constant(1.0)});
        entry.setAnimationType(c.easing);
        entry.setAnimationDuration(200);
        m_button->scriptAdaptor()->setEntries({entry});
        scripts()->reindex();
        click(m_button);
        // Lets the animation that the click started get under way before time is moved.
        QCoreApplication::processEvents();
        driver.step(50);
        driver.step(50);
        QVERIFY2(std::abs(map(m_text, "base")->value("x").toDouble() - c.expected) < 0.02,
                 qPrintable(QString::number(map(m_text, "base")->value("x").toDouble())));
        // Brings the time to 300 ms, past the end at 200 ms: the value must stop exactly at the
        // target and not run beyond it.
        driver.step(200);
        QCOMPARE(map(m_text, "base")->value("x").toDouble(), 1.0);
    }
    driver.uninstall();
}

void TestScriptRuntime::newerAnimationStopsOlder()
{
    StepDriver driver;
    driver.install();
    map(m_text, "base")->insert("x", 0.0);
    CScriptEntry slow = connection(m_button, "eventItemClicked", m_text, "actionSetX", {constant(1.0)});
    slow.setAnimationType(QEasingCurve::Linear);
    slow.setAnimationDuration(1000);
    // Has no duration, so it sets the value at once and must stop the animation that is still
    // running on the same property.
    CScriptEntry now = connection(m_text, "eventItemClicked", m_text, "actionSetX", {constant(0.2)});
    addEntry(slow);
    addEntry(now);
    click(m_button);
    driver.step(50);
    driver.step(50);
    click(m_text);
    // Brings the time to the 1000 ms at which the slow animation would have reached 1.0. The value
    // staying at 0.2 shows that it no longer writes.
    driver.step(900);
    QCOMPARE(map(m_text, "base")->value("x").toDouble(), 0.2);
    driver.uninstall();
}

void TestScriptRuntime::zeroDelayLoopStops()
{
    // Each click presses the other: the chain stops, once logged.
    addEntry(connection(m_button, "eventItemClicked", m_text, "actionItemClicked"));
    addEntry(connection(m_text, "eventItemClicked", m_button, "actionItemClicked"));
    QSignalSpy run(scripts(), &CScriptRuntime::actionRun);
    click(m_button);
    QVERIFY(run.count() > 10);
    QVERIFY(run.count() <= CScriptRuntime::maxChainDepth + 1);
    const int first = run.count();
    click(m_button);
    // The second click runs just as many actions as the first, so the limit holds for one chain
    // and does not stay used up.
    QCOMPARE(run.count(), 2 * first);
}

void TestScriptRuntime::unknownAndMissingSkip()
{
    QSignalSpy run(scripts(), &CScriptRuntime::actionRun);
    addEntry(connection(m_button, "eventItemClicked", m_text, "actionNoSuchThing"));
    // An action that is not in the table is dropped when the index is built, before any event is
    // raised.
    QCOMPARE(scripts()->indexedCount(), 0);
    click(m_button);
    // A deleted target is skipped.
    auto *gone = new CBlock(m_page, CBlock::Text);
    m_button->scriptAdaptor()->setEntries({connection(m_button, "eventItemClicked", gone, "actionHide")});
    scripts()->reindex();
    // Deleted after the reindex, so the index still holds the entry and the missing target has to
    // be noticed when the event fires.
    delete gone;
    click(m_button);
    click(m_button);
    // Content actions of another kind than the target's are not run.
    m_button->scriptAdaptor()->setEntries(
        {connection(m_button, "eventItemClicked", m_text, "actionPlay", {}, CEnums::BlockContent)});
    scripts()->reindex();
    click(m_button);
    // The spy has been there from the start, so this one count covers the unknown action, the
    // deleted target and the action of another kind.
    QCOMPARE(run.count(), 0);
}

void TestScriptRuntime::valueEventsChain()
{
    // Hiding a block raises its hide event, which may run further actions.
    addEntry(connection(m_button, "eventItemClicked", m_text, "actionHide"));
    // One click sets off the whole chain: m_text is hidden, its hide event maximizes m_button, and
    // the page's event for an expanded block then calls the button's content.
    addEntry(connection(m_text, "eventHided", m_button, "actionMaximize"));
    QSignalSpy calls(scripts(), &CScriptRuntime::kindCall);
    addEntry(connection(m_page, "eventExpandedBlock", m_button, "actionListForward", {}, CEnums::BlockContent));
    click(m_button);
    QCOMPARE(map(m_button, "base")->value("maximized").toBool(), true);
    // The last link acts on the block's content and is handed on as a signal. The name arrives
    // without its prefix, so actionListForward becomes listForward.
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.at(0).at(1).toString(), QStringLiteral("listForward"));

    // Page changes raise leave and enter.
    QSignalSpy run(scripts(), &CScriptRuntime::actionRun);
    addEntry(connection(m_second, "eventEntered", m_text, "actionShow"));
    CContentController::instance()->setCurrentPageNumber(1, false);
    // This spy was made after the chain above, so the one run it counts is the action for entering
    // the second page.
    QCOMPARE(run.count(), 1);
}

void TestScriptRuntime::endingDropsValuesAndSuspendRunsNothing()
{
    addEntry(connection(m_button, "eventItemClicked", m_text, "actionHide"));
    addEntry(connection(m_button, "eventItemClicked", m_text, "actionDisable"));
    click(m_button);
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), false);
    scripts()->setPlaying(false);
    // With the run-time value dropped, the map gives the project's own value again.
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), true);
    // The play map has no project value to fall back on, so the key itself must be gone.
    QVERIFY(!anyMap(m_text, "play")->property("enabled").isValid());
    click(m_button);
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), true);

    scripts()->setPlaying(true);
    scripts()->setSuspended(true);
    // Suspending wins over playing: play was switched on just before, and still the runtime does
    // not count as playing.
    QVERIFY(!scripts()->isPlaying());
    click(m_button);
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), true);
    scripts()->setSuspended(false);
    // Neither ending play nor suspending has touched the index, so the same click works again
    // without a reindex.
    click(m_button);
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), false);
}

void TestScriptRuntime::buttonsAndToggles()
{
    CMagazine *project = CProject::instance()->magazine();
    addEntry(connection(m_button, "eventItemClicked", project, "actionHideButton", {constant(3)}));
    // Only 3 is expected in the list below, so a button number of 11 must be ignored and not
    // stored.
    addEntry(connection(m_button, "eventItemClicked", project, "actionHideButton", {constant(11)}));
    addEntry(connection(m_button, "eventItemClicked", project, "actionToggleFloatingWidgets"));
    click(m_button);
    QCOMPARE(scripts()->hiddenButtons(), QVariantList{3});
    QVERIFY(!scripts()->isFloatingEnabled());
    scripts()->setPlaying(false);
    // Hidden buttons and the floating switch are run-time state like the values, and ending play
    // resets them.
    QVERIFY(scripts()->hiddenButtons().isEmpty());
    QVERIFY(scripts()->isFloatingEnabled());
}

void TestScriptRuntime::barButtonsAndInactivity()
{
    CMagazine *project = CProject::instance()->magazine();
    // Adds to the first page directly, where addEntry also keeps the project's entries, but
    // without its reindex; one call after the three entries is enough.
    auto onProject = [&](const char *event, CBlock *target) {
        CScriptEntry entry = connection(project, event, target, "actionToggleVisible");
        m_page->scriptAdaptor()->addEntry(entry);
    };
    onProject("eventNavigationRowNextPressed", m_text);
    onProject("eventButton3Pressed", m_button);
    onProject("eventInactiveSec5", m_button);
    scripts()->reindex();
    // The bars report short names that the runtime has to match to events: nextPage to the
    // navigation row's event and button3 to that of the third button. A name it does not know must
    // do nothing.
    scripts()->barButtonPressed("nextPage");
    QCOMPARE(map(m_text, "base")->value("visible").toBool(), false);
    scripts()->barButtonPressed("button3");
    QCOMPARE(map(m_button, "base")->value("visible").toBool(), false);
    scripts()->barButtonPressed("no such button");

    // Once per idle spell.
    map(m_button, "base")->insert("visible", true);
    // Toggling makes a repeat visible. After 5 idle seconds the block is hidden; if the event came
    // again at 10, the block would be shown once more and the check after these 12 seconds would
    // fail.
    for (int i = 0; i < 12; ++i)
        scripts()->idleSecond();
    QCOMPARE(map(m_button, "base")->value("visible").toBool(), false);
    scripts()->noteActivity();
    QCOMPARE(scripts()->idleSeconds(), 0);
    for (int i = 0; i < 5; ++i)
        scripts()->idleSecond();
    // The activity began a new idle spell, so five more seconds fire the event a second time and
    // toggle the block back.
    QCOMPARE(map(m_button, "base")->value("visible").toBool(), true);
}

void TestScriptRuntime::screensaverWraps()
{
    CMagazine *project = CProject::instance()->magazine();
    CContentController *controller = CContentController::instance();
    project->setScreensaverActivationTime(2);
    // Idle seconds are counted by the runtime and not by the project, so those of an earlier test
    // have to be cleared for the count to start at 0.
    scripts()->noteActivity();
    controller->setCurrentPageNumber(1, false);
    QList<int> seen;
    for (int i = 0; i < 6; ++i) {
        scripts()->idleSecond();
        seen << controller->currentIndex();
    }
    // The page turns every second idle second: from index 1 to 2 after two seconds, round to 0
    // after four and on to 1 after six. Unlike the turning actions, the screensaver goes on from
    // the last page to the first.
    QCOMPARE(seen, (QList<int>{1, 2, 2, 0, 0, 1}));
    project->setScreensaverActivationTime(0);
}


void TestScriptRuntime::floatingDrags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stationary");
    QTest::addColumn<bool>("toggledOff");
    QTest::addColumn<bool>("moves");

    QTest::newRow("whole widget") << 2 << false << false << true;
    // Moves like the whole widget here, because beginDrag is told only which block is taken and
    // not where it was grabbed.
    QTest::newRow("margins only") << 1 << false << false << true;
    QTest::newRow("floating disabled") << 0 << false << false << false;
    QTest::newRow("fixed widget") << 2 << true << false << false;
    QTest::newRow("turned off by an action") << 2 << false << true << false;
}

void TestScriptRuntime::floatingDrags()
{
    QFETCH(int, mode);
    QFETCH(bool, stationary);
    QFETCH(bool, toggledOff);
    QFETCH(bool, moves);

    CMagazine *project = CProject::instance()->magazine();
    project->setFloatingBlocks(mode);
    m_button->setStationary(stationary);
    // The size matters below: with a width of 0.3 the block can go no further right than 1 - 0.3 =
    // 0.7.
    m_button->setGeometry(0.1, 0.2, 0.3, 0.4);
    if (toggledOff) {
        // The switch hangs on m_text, so flipping it involves no event of the block to be dragged.
        addEntry(connection(m_text, "eventItemClicked", project, "actionToggleFloatingWidgets"));
        click(m_text);
    }
    CRuntimeMap *base = map(m_button, "base");
    QCOMPARE(scripts()->beginDrag(m_button), moves);
    // Called even when the drag was refused: moving a block that is not held must leave it at 0.1
    // and 0.2.
    scripts()->dragTo(m_button, 0.5, 0.25);
    QCOMPARE(base->value("x").toDouble(), moves ? 0.5 : 0.1);
    QCOMPARE(base->value("y").toDouble(), moves ? 0.25 : 0.2);
    if (!moves)
        return;
    // Held on the page; NaN leaves it where it is.
    scripts()->dragTo(m_button, 2.0, -1.0);
    // The 2.0 is held at 0.7, where the right edge meets the page's, and the -1.0 at 0.0.
    QCOMPARE(base->value("x").toDouble(), 0.7);
    QCOMPARE(base->value("y").toDouble(), 0.0);
    scripts()->dragTo(m_button, std::numeric_limits<double>::quiet_NaN(), 0.1);
    QCOMPARE(base->value("x").toDouble(), 0.7);
    scripts()->endDrag(m_button);
    QCOMPARE(scripts()->draggedCount(), 0);
    // The project keeps the author's place; ending play drops the audience's.
    QCOMPARE(m_button->x(), 0.1);
    scripts()->setPlaying(false);
    // The map taken before the drag is still the one in use: ending play drops the values, not the
    // map.
    QCOMPARE(base->value("x").toDouble(), 0.1);
}

void TestScriptRuntime::dragEventsAndSeveralUsers()
{
    CMagazine *project = CProject::instance()->magazine();
    project->setFloatingBlocks(2);
    // The two entries turn the drag events into a state that can be read: m_text is hidden while
    // m_button is held and shown again afterwards.
    addEntry(connection(m_button, "eventDragStart", m_text, "actionHide"));
    addEntry(connection(m_button, "eventDragEnd", m_text, "actionShow"));
    CRuntimeMap *text = map(m_text, "base");
    QVERIFY(scripts()->beginDrag(m_button));
    QCOMPARE(text->value("visible").toBool(), false);
    // One widget at a time for one user, and never the same one twice.
    QVERIFY(!scripts()->beginDrag(m_text));
    QVERIFY(!scripts()->beginDrag(m_button));
    scripts()->endDrag(m_text);
    // m_text was never taken, so ending its drag must not end the one on m_button, whose end event
    // would have shown m_text again.
    QCOMPARE(text->value("visible").toBool(), false);
    scripts()->endDrag(m_button);
    QCOMPARE(text->value("visible").toBool(), true);

    project->styleMagazine()->setMultiUserEnabled(true);
    QVERIFY(scripts()->beginDrag(m_button));
    // Taking m_button has just hidden m_text through the entry above; that does not keep m_text
    // from being taken as well.
    QVERIFY(scripts()->beginDrag(m_text));
    QCOMPARE(scripts()->draggedCount(), 2);
    // A page change lets go of every widget.
    CContentController::instance()->setCurrentPageNumber(1, false);
    QCOMPARE(scripts()->draggedCount(), 0);
}

QUILLON_TEST_MAIN(TestScriptRuntime)
#include "tst_scriptruntime.moc"

/*
 * Tests script entries, which tie an event of a source object to an action of a target object,
 * from their text forms up to the pages that gather them. Before each test, init rebuilds the same
 * tree in the one CProject instance, and entries name its objects by id. The text tests read back
 * what was written and also accept older forms. The later ones attach entries to the objects'
 * adaptors, count page signals while items come and go, and look up ids in the project and in a
 * detached copy.
 */
#include "testmain.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// The entry has neither event nor action yet. The delay serves to tell entries apart that are
// otherwise alike.
CScriptEntry connection(const CScriptObject &source, const CScriptObject &target, unsigned int delay = 0)
{
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    entry.setSource(source);
    entry.setTarget(target);
    entry.setDelay(delay);
    return entry;
}

// Names the object as a whole: sub-object Self, and a sub-type that stays -1.
CScriptObject self(const CBase *base)
{
    return CScriptObject(base->objectType(), CEnums::Self, base->id());
}

} // namespace

// Fixture: magazine
//   0 page A
//     0 page A1 (1 block s)
//     1 block a0 (text)
//     2 group g (0 block g0)
//   1 page B (0 block b0)
class TestScripts : public QObject
{
    Q_OBJECT

    CMagazine *m = nullptr;
    // init assigns all these pointers anew, so a test may delete b, g or a0 without setting the
    // pointer back.
    CPage *a = nullptr, *a1 = nullptr, *b = nullptr;
    CBlock *a0 = nullptr, *g0 = nullptr, *b0 = nullptr, *s = nullptr;
    CBlockGroup *g = nullptr;

private slots:
    void init()
    {
        // The instance outlives each test, so what the last one left is cleared first. The
        // magazine is fetched after that, not kept from before.
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        // The order of creation matters: an object built with a parent becomes its last child. a1,
        // a0 and g therefore get the indexes 0, 1 and 2 drawn above.
        a = new CPage(m);
        b = new CPage(m);
        a1 = new CPage(a);
        s = new CBlock(a1, CBlock::Web);
        a0 = new CBlock(a, CBlock::Text);
        g = new CBlockGroup(a);
        g0 = new CBlock(g, CBlock::Gallery);
        b0 = new CBlock(b, CBlock::Chart);
    }

    void objectTextForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("canonical");
        // The numbers are object type, sub-type, sub-object and id. The form with three numbers
        // has no sub-type.
        QTest::newRow("current form") << "3 0 6 42" << true << "3 0 6 42";
        QTest::newRow("older three numbers read with subtype -1") << "3 1 42" << true << "3 -1 1 42";
        // "None" has a text form of its own and reads as a success. Refused texts give a none
        // object too, so only the flag tells the two apart.
        QTest::newRow("none") << "7 -1 1 0" << true << "7 -1 1 0";
        QTest::newRow("unknown object type") << "4 -1 1 42" << false << "";
        QTest::newRow("object type beyond the enum") << "99 1 42" << false << "";
        QTest::newRow("unknown sub-object") << "3 -1 10 42" << false << "";
        QTest::newRow("negative id") << "3 -1 1 -4" << false << "";
        QTest::newRow("two numbers") << "3 1" << false << "";
        QTest::newRow("five numbers") << "3 -1 1 4 2" << false << "";
        QTest::newRow("letters") << "3 x 1 4" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void objectTextForms()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, canonical);
        // Starts as the opposite of what is expected, so a fromString that leaves the flag
        // untouched fails the test.
        bool parsed = !ok;
        const CScriptObject object = CScriptObject::fromString(text, &parsed);
        QCOMPARE(parsed, ok);
        if (ok)
            QCOMPARE(object.toString(), canonical);
        else
            QVERIFY(object.isNone());
    }

    void objectSubObjectFollowsTheTypesRule()
    {
        CScriptObject object = self(a0);
        QCOMPARE(object.subType(), -1);
        QVERIFY(object.setSubObject(CEnums::BlockContent));
        QVERIFY(!object.setSubObject(CEnums::PageFont)); // blocks have no page font
        // A refused sub-object leaves the former one in place.
        QCOMPARE(object.subObject(), CEnums::BlockContent);
        CScriptObject page = self(a);
        QVERIFY(!page.setSubObject(CEnums::BlockContent));
        QVERIFY(page.setSubObject(CEnums::PageFont));
        object.setSubType(0);
        QCOMPARE(object.spec(), CScriptObjectSpec(CEnums::Block, 0u, CEnums::BlockContent));
        // Both objects have the same id but differ in sub-type and sub-object, so comparing ids
        // alone would not be enough.
        QVERIFY(object != self(a0));
    }

    // Stored entries must not depend on the interface language: the text
    // form holds no display texts, and older forms that do still read.
    void methodTextFormHoldsNoDisplayTexts()
    {
        const CScriptMethod english(CScriptObjectSpec(CEnums::Block, CEnums::Self), true, false,
                                    QStringLiteral("actionSetX"), QStringLiteral("Set X"), {QStringLiteral("double")},
                                    {QStringLiteral("X")});
        // Differs from the first method in its display texts alone. Those take no part in the text
        // form or in the comparison, so the two must be equal.
        const CScriptMethod russian(english.spec(), true, false, english.name(), QStringLiteral("Задать X"),
                                    english.argumentTypes(), {QStringLiteral("Икс")});
        QCOMPARE(english.toString(), russian.toString());
        QCOMPARE(english, russian);
        QVERIFY(!english.toString().contains(QLatin1String("Set X")));

        // The older form is built by adding two keys to the present one. Reading has to accept
        // them, and writing again has to leave them out.
        QJsonObject older = QJsonDocument::fromJson(english.toString().toUtf8()).object();
        older.insert(QStringLiteral("text"), QStringLiteral("Set X"));
        older.insert(QStringLiteral("argTexts"), QJsonArray{QStringLiteral("X")});
        bool ok = false;
        const CScriptMethod read = CScriptMethod::fromString(
            QString::fromUtf8(QJsonDocument(older).toJson(QJsonDocument::Compact)), &ok);
        QVERIFY(ok);
        QCOMPARE(read.toString(), english.toString());
        QCOMPARE(read.signature(), QStringLiteral("actionSetX(double)"));
    }

    void propertyArgumentParts()
    {
        // No part of the object is named here, which reads as AnySubObject.
        CScriptArgument argument = CScriptArgument::createPropertyArg(a0->id(), QStringLiteral("x"));
        QCOMPARE(argument.propertySubObject(), CEnums::AnySubObject);
        argument.setPropertyName(QStringLiteral("opacity"));
        argument.setPropertyObjSubObject(CEnums::Style);
        bool ok = false;
        const CScriptArgument read = CScriptArgument::fromString(argument.toString(), &ok);
        QVERIFY(ok);
        QCOMPARE(read.propertyObjId(), a0->id());
        QCOMPARE(read.propertyName(), QStringLiteral("opacity"));
        QCOMPARE(read.propertySubObject(), CEnums::Style);
        QCOMPARE(read, argument);

        // The parts of a property belong to Property arguments only.
        CScriptArgument constant = CScriptArgument::createConstArg(5);
        constant.setPropertyName(QStringLiteral("x"));
        constant.setPropertyObjSubObject(CEnums::Style);
        QCOMPARE(constant, CScriptArgument::createConstArg(5));

        // Written before property arguments named a sub-object.
        QJsonObject older = QJsonDocument::fromJson(argument.toString().toUtf8()).object();
        older.remove(QStringLiteral("sub"));
        const CScriptArgument olderRead = CScriptArgument::fromString(
            QString::fromUtf8(QJsonDocument(older).toJson(QJsonDocument::Compact)), &ok);
        QVERIFY(ok);
        QCOMPARE(olderRead.propertyName(), QStringLiteral("opacity"));
        QCOMPARE(olderRead.propertySubObject(), CEnums::AnySubObject);

        // A missing "sub" has a default, but one that is present must be valid: 12 fails the whole
        // read instead of turning into AnySubObject.
        older.insert(QStringLiteral("sub"), 12);
        CScriptArgument::fromString(QString::fromUtf8(QJsonDocument(older).toJson(QJsonDocument::Compact)), &ok);
        QVERIFY(!ok);
    }

    // Event and action put source and target on the part of the object
    // that raises or performs them; an action of another kind is refused.
    void eventAndActionPlaceTheirObjects()
    {
        CScriptEntry entry = connection(self(a0), self(a0));
        const CScriptMethod textChanged(CScriptObjectSpec(CEnums::Block, 0u, CEnums::BlockContent), false, false,
                                        QStringLiteral("eventTextChanged"), QString());
        entry.setEvent(textChanged);
        // The source began with sub-type -1 and Self. The event replaces both with its own 0 and
        // BlockContent, while type and id stay.
        QCOMPARE(entry.source().toString(), QStringLiteral("3 0 6 %1").arg(a0->id()));

        const CScriptMethod clear(CScriptObjectSpec(CEnums::Block, 0u, CEnums::BlockContent), false, false,
                                  QStringLiteral("actionClearText"), QString());
        QVERIFY(entry.setAction(clear));
        QCOMPARE(entry.target().toString(), QStringLiteral("3 0 6 %1").arg(a0->id()));
        const CScriptMethod show(CScriptObjectSpec(CEnums::Block, CEnums::Self), false, false,
                                 QStringLiteral("actionShow"), QString());
        // An action of the block itself puts the target back to sub-type -1 and Self, so nothing
        // is left of the content part that the previous action had set.
        QVERIFY(entry.setAction(show));
        QCOMPARE(entry.target(), self(a0));

        const CScriptMethod nextPage(CScriptObjectSpec(CEnums::Project, CEnums::Self), false, false,
                                     QStringLiteral("actionTurnForward"), QString());
        // A block cannot perform a project's action. The check has to come before any change, so
        // that action and target both stay as show left them.
        QVERIFY(!entry.setAction(nextPage));
        QCOMPARE(entry.action(), show);
        QCOMPARE(entry.target(), self(a0));

        // Clearing the event leaves the source where it was.
        entry.setEvent(CScriptMethod());
        QCOMPARE(entry.source().subObject(), CEnums::BlockContent);
    }

    void propertyNameKeepsTheAnimation()
    {
        CScriptEntry entry = connection(self(a0), self(a0), 120);
        entry.setAnimationType(-1);
        entry.setAnimationDuration(250);
        // Set after the animation values on purpose: naming the property must not put type or
        // duration back to defaults.
        entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("opacity")));
        QCOMPARE(entry.propertyName().value().toString(), QStringLiteral("opacity"));
        QCOMPARE(entry.animationType(), -1);
        QCOMPARE(entry.animationDuration(), 250);

        // Writing argument 1 while 0 is missing makes the list two long and leaves an Invalid
        // argument in the gap. Reading past the end, as with 7, gives Invalid as well.
        entry.setArgument(1, CScriptArgument::createConstArg(0.25));
        QCOMPARE(entry.argumentsCount(), 2);
        QCOMPARE(entry.argument(0).type(), CScriptArgument::Invalid);
        QCOMPARE(entry.argument(7).type(), CScriptArgument::Invalid);
        bool ok = false;
        const CScriptEntry read = CScriptEntry::fromStr(entry.toString(), &ok);
        QVERIFY(ok);
        QCOMPARE(read, entry);
        QCOMPARE(read.animationDuration(), 250);
        // The gap has to survive the text form, or 0.25 would come back as argument 0.
        QCOMPARE(read.argument(1).value(), QVariant(0.25));
    }

    // The actions table counts on both: a new entry comes last, and the
    // signal comes while the adaptor already holds it.
    void addEntryAppendsAndSignalsInsideTheCall()
    {
        CScriptAdaptor *adaptor = a0->scriptAdaptor();
        const CScriptEntry first = connection(self(a0), self(b0), 1);
        const CScriptEntry second = connection(self(a0), self(g0), 2);
        adaptor->addEntry(first);
        QList<CScriptEntry> seen;
        // The slot copies the entries while the signal is being sent, so seen shows what the
        // adaptor held at that moment, not what it holds later.
        connect(adaptor, &CScriptAdaptor::entriesChanged, this, [&] { seen = adaptor->entries(); });
        adaptor->addEntry(second);
        QCOMPARE(seen, (QList<CScriptEntry>{first, second}));
        // Equal entries may stand in the list more than once: it is now first, second, first.
        adaptor->addEntry(first);
        QCOMPARE(seen.last(), first);
        // Removal takes out the earliest match alone, which leaves second, first.
        QVERIFY(adaptor->removeEntry(first));
        QCOMPARE(seen, (QList<CScriptEntry>{second, first}));
        QVERIFY(!adaptor->removeEntry(connection(self(a0), self(a), 9)));
        // The slot writes to the local variable seen, and the adaptor lives on after this
        // function, so the connection has to end here.
        adaptor->disconnect(this);
    }

    void pageGathersTheEntriesOfItsItems()
    {
        QSignalSpy spyA(a, &CPage::aggregatedScriptContentChanged);
        QSignalSpy spyA1(a1, &CPage::aggregatedScriptContentChanged);
        QSignalSpy spyB(b, &CPage::aggregatedScriptContentChanged);

        const CScriptEntry entry = connection(self(g0), self(g0));
        a->scriptAdaptor()->addEntry(connection(self(a), self(a)));
        a0->scriptAdaptor()->addEntry(entry);
        g->scriptAdaptor()->addEntry(connection(self(g), self(g)));
        g0->scriptAdaptor()->addEntry(entry);
        // Page, block, group and the block inside the group bring one signal each, so entries
        // nested in a group reach the page too.
        QCOMPARE(spyA.count(), 4); // each inside its call: no event loop ran
        // Child pages gather their own.
        s->scriptAdaptor()->addEntry(entry);
        a1->scriptAdaptor()->addEntry(entry);
        QCOMPARE(spyA.count(), 4);
        // One signal is for the block s, the other for the page's own entry.
        QCOMPARE(spyA1.count(), 2);

        // Items that come or go.
        auto *moved = static_cast<CBlock *>(g->takeChild(0));
        // Taking g0 away takes its entry out of what page A gathers.
        QCOMPARE(spyA.count(), 5);
        // Once taken, g0 has left page A, so inserting it signals on page B alone.
        QVERIFY(b->insertChild(b->childrenCount(), moved));
        QCOMPARE(spyA.count(), 5);
        QCOMPARE(spyB.count(), 1);
        // The new block has no entries yet; its arrival is enough for a signal.
        new CBlock(g, CBlock::Audio);
        QCOMPARE(spyA.count(), 6);
        delete a0;
        QCOMPARE(spyA.count(), 7);
        // A child page coming or going is none of the page's own entries.
        new CPage(a);
        QCOMPARE(spyA.count(), 7);
        // Nor is a page on its way out.
        spyB.clear();
        // b0 and the moved g0 go down with their page. Their leaving must not make it signal while
        // it is being destroyed.
        delete b;
        QCOMPARE(spyB.count(), 0);
    }

    // Entries name objects anywhere in their project: a scope names the
    // project to look in.
    void lookUpByIdInTheScopesProject()
    {
        CProject *p = CProject::instance();
        // g0 lies on page A and b0 on page B, so the scope does not narrow the search to its own
        // branch.
        QCOMPARE(p->baseById(b0->id(), g0), b0);
        QCOMPARE(p->baseById(m->id(), g0), m);
        QCOMPARE(p->baseById(s->id()), s);
        // Id 0 stands for no object, as in the text form of "none".
        QCOMPARE(p->baseById(0), nullptr);

        // A copy with its ids kept answers in its own tree only.
        CBase *copy = g->clone(true);
        QCOMPARE(copy->childAt(0)->id(), g0->id());
        QCOMPARE(p->baseById(g0->id()), g0);
        QCOMPARE(p->baseById(g0->id(), copy), copy->childAt(0));
        delete g; // takes g0 along; the copy stays
        // The copy still carries this id, but it was g that answered for it in the project, and g
        // is gone.
        QCOMPARE(p->baseById(copy->id()), nullptr);
        QCOMPARE(p->baseById(copy->childAt(0)->id(), copy), copy->childAt(0));
        // Inserting the copy must make its children findable too, not just the group itself.
        QVERIFY(a->insertChild(a->childrenCount(), copy));
        QCOMPARE(p->baseById(copy->childAt(0)->id()), copy->childAt(0));

        const unsigned int old = b0->id();
        // The lookup has to follow each change of id at once: the old id stops answering and the
        // new one starts. setIdForLoad then brings the old id back into use.
        b0->renewId();
        QCOMPARE(p->baseById(old), nullptr);
        QCOMPARE(p->baseById(b0->id()), b0);
        b0->setIdForLoad(old);
        QCOMPARE(p->baseById(old), b0);
    }

    // init clears up before a test, so what the last one leaves behind is cleared here.
    void cleanupTestCase() { CProject::instance()->reset(); }
};

QUILLON_TEST_MAIN(TestScripts)
#include "tst_scripts.moc"

/*
 * Drives CStyleSets against a real project model and a fake editor: copying, pasting and spreading
 * styles through the undo stack, the default set kept in QSettings, and the user's named styles
 * listed in a menu. A test selects an object by its path, calls one method of the sets, then reads
 * the outcome from model properties, the undo stack, the settings or the menu. Dialogs are
 * answered by handlers on CModalSeam, which also record what was shown. The project and the
 * settings are shared by the whole process, so init() empties both before each test and builds the
 * fixture, editor and sets on top of them, in that order.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "seams/cmodalseam.h"
#include "project/cstylesets.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"
#include "io/cxmldata.h"

#include <QMenu>
#include <QSettings>

namespace {

// The fake editor with the current page and block that follow the current
// path, as the main window derives them.
class StyleEditor : public FakeEditor
{
public:
    // A block gives the page it lies on, a page gives itself. Everything else, a null base
    // included, ends as null, because qobject_cast returns null both for a null pointer and for an
    // object of another type.
    CPage *currentPage() const override
    {
        CBase *base = currentBase();
        if (auto *block = qobject_cast<CBlock *>(base))
            return block->page();
        return qobject_cast<CPage *>(base);
    }
};

// Values are read as text through the property index, so numbers are compared in the form the
// property prints them, "5" and not 5.
QString value(const CGeneratedClass *object, const char *name)
{
    return object->getProperty(object->propertyIndex(QString::fromLatin1(name)));
}

// QVERIFY returns from this helper, not from the test that called it: a refused value marks the
// test as failed, but the caller runs on.
void set(CGeneratedClass *object, const char *name, const QString &text)
{
    QVERIFY(object->setProperty(object->propertyIndex(QString::fromLatin1(name)), text));
}

} // namespace

// Fixture: magazine, page P (background #100000) with blocks a (background
// colour #aa0000, radius 5) and b, page Q (background #200000) with block c.
class TestStyleSets : public QObject
{
    Q_OBJECT

    StyleEditor *editor = nullptr;
    QMenu *menu = nullptr;
    CStyleSets *sets = nullptr;
    CMagazine *m = nullptr;
    CPage *p = nullptr, *q = nullptr;
    CBlock *a = nullptr, *b = nullptr, *c = nullptr;
    QList<CModalSeam::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;

    // Stores a path worked out now, not the object. After a project reset the old path may fit
    // nothing or something else, so tests that reset clear the selection or select again.
    void select(const CBase *base) { editor->selection = QStringList{pathByBase(base)}; }

    // Texts in menu order, with the fixed entry first. Separators are skipped, as they would add
    // an empty name to the list.
    QStringList entryNames() const
    {
        QStringList names;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                names << action->text();
        }
        return names;
    }

    // Searches by the "name" property, not by the shown text; the fixed entry gets no such
    // property here. The result is null when no entry carries the name, which the deletion test
    // relies on.
    QAction *entry(const QString &name) const
    {
        for (QAction *action : menu->actions()) {
            if (action->property("name").toString() == name)
                return action;
        }
        return nullptr;
    }

    // Stands for a new start of the program: the menu holds its fixed entry again and the new sets
    // add what the settings hold at this moment, so a test writes its settings first. The old sets
    // go before the menu they were given. On the first call both pointers are null and the deletes
    // do nothing.
    void newSets()
    {
        delete sets;
        delete menu;
        menu = new QMenu;
        menu->addAction(QStringLiteral("Create from Selection"));
        menu->addSeparator();
        sets = new CStyleSets(editor, menu, nullptr);
    }

private slots:
    void init()
    {
        QSettings().clear();
        CProject::instance()->reset();
        editor = new StyleEditor;
        // These pointers lead into the project just reset. A test that resets it again has to
        // fetch the magazine and make its pages and blocks anew before it uses them.
        m = CProject::instance()->magazine();
        p = new CPage(m);
        q = new CPage(m);
        a = new CBlock(p, CBlock::Text);
        // b and c are given no values of their own, so b can serve as the measure of an untouched
        // block.
        b = new CBlock(p, CBlock::Text);
        c = new CBlock(q, CBlock::Text);
        p->style()->setPageBackgroundColorStr(QStringLiteral("#100000"));
        q->style()->setPageBackgroundColorStr(QStringLiteral("#200000"));
        set(a->style(), "blockBackgroundColor", QStringLiteral("#aa0000"));
        set(a->style(), "blockBorderRadius", QStringLiteral("5"));
        boxes.clear();
        answer = QMessageBox::Cancel;
        // The lambda reads the answer when a box comes up, not now, so a test changes the reply by
        // assigning it before the next trigger.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            boxes.append(box);
            return answer;
        });
        // Comes last, because the sets take the editor made above and read the settings cleared at
        // the top.
        newSets();
    }

    void cleanup()
    {
        // The handlers go first. Text handlers capture local variables of a test function by
        // reference, and that function has returned by now.
        CModalSeam::setHandler({});
        CModalSeam::setTextHandler({});
        // The sets are deleted before the menu and the editor they were given. Each pointer is set
        // to null so that the next newSets() does not delete an object twice.
        delete sets;
        sets = nullptr;
        delete menu;
        menu = nullptr;
        // The editor owns the undo stack, whose commands work on the project's objects, so it goes
        // before the project is reset.
        delete editor;
        editor = nullptr;
        CProject::instance()->reset();
    }

    void copyAndPaste()
    {
        // Paste before any copy does nothing.
        select(b);
        sets->pasteStyle();
        QCOMPARE(editor->stack.count(), 0);

        // A block's copy takes its page's background.
        QSignalSpy copied(sets, &CStyleSets::copiedStyleChanged);
        select(a);
        sets->copyStyle();
        QCOMPARE(copied.count(), 1);
        // The kind is kept beside the style, and the paste is decided by it: a block's style goes
        // onto a block, as here, while the next test has a page's style refused by one.
        QCOMPARE(sets->copiedKind(), int(CEnums::Block));
        QCOMPARE(sets->copiedStyle()->pageBackgroundColorValue(), QStringLiteral("#100000"));

        // c lies on the other page, so the paste also has to work away from the page the style was
        // copied on.
        select(c);
        sets->pasteStyle();
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.undoText(), QStringLiteral("Paste style"));
        QCOMPARE(value(c->style(), "blockBackgroundColor"), QStringLiteral("#aa0000"));
        QCOMPARE(value(c->style(), "blockBorderRadius"), QStringLiteral("5"));
        // A later copy does not change the pasted command.
        set(a->style(), "blockBorderRadius", QStringLiteral("9"));
        sets->copyStyle();
        editor->stack.undo();
        // Neither b nor c was given a radius by the fixture, so after the undo both must read the
        // same. Comparing with b spares the test from knowing the default.
        QCOMPARE(value(c->style(), "blockBorderRadius"), value(b->style(), "blockBorderRadius"));
        editor->stack.redo();
        QCOMPARE(value(c->style(), "blockBorderRadius"), QStringLiteral("5"));
    }

    void aPageStyleIsNotPastedOntoABlock()
    {
        select(q);
        sets->copyStyle();
        QCOMPARE(sets->copiedKind(), int(CEnums::Page));
        select(a);
        sets->pasteStyle();
        // A refused paste must leave the stack empty. Even a command without effect would give the
        // user an undo step that does nothing.
        QCOMPARE(editor->stack.count(), 0);
        // The same copied style is still held after the refusal and now finds a page: P goes from
        // #100000 to Q's #200000, and the undo takes it back.
        select(p);
        sets->pasteStyle();
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(p->style()->pageBackgroundColorValue(), QStringLiteral("#200000"));
        editor->stack.undo();
        QCOMPARE(p->style()->pageBackgroundColorValue(), QStringLiteral("#100000"));
    }

    void spreadingStyles()
    {
        // The block's style becomes its page's; the page's blocks start over
        // from it.
        select(a);
        sets->applyCurrentBlockStyleToPage();
        QCOMPARE(editor->stack.undoText(), QStringLiteral("Set page blocks style"));
        QCOMPARE(value(p->style(), "blockBackgroundColor"), QStringLiteral("#aa0000"));
        // a was given radius 5 and now reads 0, so its own values were dropped in the same command
        // that wrote the page's style. The undo below has to restore both sides.
        QCOMPARE(value(a->style(), "blockBorderRadius"), QStringLiteral("0"));
        // Page Q is not the current block's page and stays out of it: c still shows the colour of
        // its own page.
        QCOMPARE(value(q->style(), "blockBackgroundColor"), value(c->style(), "blockBackgroundColor"));
        editor->stack.undo();
        QCOMPARE(value(a->style(), "blockBorderRadius"), QStringLiteral("5"));
        // The page's former colour is a default the test does not spell out, so it only asks that
        // the block's colour has gone.
        QVERIFY(value(p->style(), "blockBackgroundColor") != QStringLiteral("#aa0000"));
        // Without a current block, nothing.
        select(p);
        sets->applyCurrentBlockStyleToPage();
        QCOMPARE(editor->stack.count(), 1);

        // The block's style for the whole presentation.
        select(a);
        // Works from a's style as the undo above restored it. The command reaches all levels: the
        // magazine takes #aa0000, and Q's own #200000 gives way to the magazine's background.
        sets->setCurrentStyleAsDefault();
        QCOMPARE(editor->stack.undoText(), QStringLiteral("Set magazine style"));
        QCOMPARE(value(m->style(), "blockBackgroundColor"), QStringLiteral("#aa0000"));
        QCOMPARE(q->style()->pageBackgroundColorValue(), value(m->style(), "pageBackgroundColor"));
        editor->stack.undo();
        QVERIFY(value(m->style(), "blockBackgroundColor") != QStringLiteral("#aa0000"));
        // One undo must bring back what was overridden further down too: the page's own background
        // and the block's radius, not just the magazine's style.
        QCOMPARE(q->style()->pageBackgroundColorValue(), QStringLiteral("#200000"));
        QCOMPARE(value(a->style(), "blockBorderRadius"), QStringLiteral("5"));
    }

    void pageFontForAllPages()
    {
        set(p->style()->font(0), "family", QStringLiteral("DejaVu Serif"));
        set(q->style()->font(0), "family", QStringLiteral("DejaVu Sans"));
        // The current object is a block, so the font comes from the page it lies on: P's "DejaVu
        // Serif" goes to the magazine and to both pages, and Q's "DejaVu Sans" returns with the
        // undo.
        select(b);
        sets->setCurrentPageFontAsDefault();
        QCOMPARE(editor->stack.undoText(), QStringLiteral("Set magazine pages font"));
        // The casts give the list one element type; without them the range could not be deduced
        // from a magazine and two pages.
        for (CBase *base : {static_cast<CBase *>(m), static_cast<CBase *>(p), static_cast<CBase *>(q)})
            QCOMPARE(value(base->style()->font(0), "family"), QStringLiteral("DejaVu Serif"));
        editor->stack.undo();
        QCOMPARE(value(q->style()->font(0), "family"), QStringLiteral("DejaVu Sans"));

        // A page that shows the presentation's font hands that one on, not
        // its own defaults.
        editor->stack.clear();
        // P now has no font of its own and shows the magazine's. Size 31 is set on the magazine
        // alone, so finding it on Q proves that the shown font was handed on.
        p->style()->font(0)->reset();
        set(m->style()->font(0), "size", QStringLiteral("31"));
        sets->setCurrentPageFontAsDefault();
        for (CBase *base : {static_cast<CBase *>(m), static_cast<CBase *>(p), static_cast<CBase *>(q)})
            QCOMPARE(value(base->style()->font(0), "size"), QStringLiteral("31"));
        QCOMPARE(value(q->style()->font(0), "family"), value(m->style()->font(0), "family"));
        editor->stack.undo();
        // The undo has to restore the state of having no own font, not just equal values.
        // Otherwise P would stop following later changes of the magazine's font.
        QVERIFY(!p->style()->font(0)->isCustom());
        QCOMPARE(value(q->style()->font(0), "family"), QStringLiteral("DejaVu Sans"));
        // Without a current page: nothing.
        editor->selection.clear();
        sets->setCurrentPageFontAsDefault();
        QCOMPARE(editor->stack.count(), 1);
    }

    void defaultSetRoundTrip()
    {
        // Saved with a block current: the block's style, and both magazine
        // styles.
        select(a);
        set(m->styleBar(), "size", QStringLiteral("77"));
        // The index is used again on the magazine made after the reset, so it has to be the same
        // for each object of the class.
        const int menuType = m->styleMagazine()->propertyIndex(QStringLiteral("menuType"));
        // Picks a value that differs from the present one, so that loading it later is a visible
        // change: "1" is saved as "0", anything else as "1".
        const QString savedMenuType = m->styleMagazine()->getProperty(menuType) == QStringLiteral("1")
                                          ? QStringLiteral("0")
                                          : QStringLiteral("1");
        m->styleMagazine()->setProperty(menuType, savedMenuType);
        sets->saveStyleAsDefault();
        QCOMPARE(QSettings().value(QStringLiteral("defaultStyle/style/blockBackgroundColor")).toString(),
                 QStringLiteral("#aa0000"));
        // The test sets no font, so this also shows that values are stored when they are merely
        // shown and not set by anyone. A font lies in a group of its own below the style.
        QVERIFY(QSettings().contains(QStringLiteral("defaultStyle/style/pageFont/family")));
        QCOMPARE(QSettings().value(QStringLiteral("defaultStyle/barStyle/size")).toString(), QStringLiteral("77"));

        // A new project, as the core makes it, gets them in one undo step.
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        p = new CPage(m);
        // The old path and any old commands belong to the project that was just reset.
        editor->selection.clear();
        editor->stack.clear();
        // The fresh values are read before the load, as they are what the undo has to give back.
        const QString freshBar = value(m->styleBar(), "size");
        const QString freshMenuType = m->styleMagazine()->getProperty(menuType);
        const QString freshBlock = value(m->style(), "blockBackgroundColor");
        sets->loadSavedDefaultStyle();
        QCOMPARE(editor->stack.count(), 1);
        QCOMPARE(editor->stack.undoText(), QStringLiteral("Set magazine style"));
        QCOMPARE(value(m->style(), "blockBackgroundColor"), QStringLiteral("#aa0000"));
        QCOMPARE(value(m->styleBar(), "size"), QStringLiteral("77"));
        QCOMPARE(m->styleMagazine()->getProperty(menuType), savedMenuType);

        // Undo gives all three styles back.
        editor->stack.undo();
        QCOMPARE(value(m->style(), "blockBackgroundColor"), freshBlock);
        QCOMPARE(value(m->styleBar(), "size"), freshBar);
        QCOMPARE(m->styleMagazine()->getProperty(menuType), freshMenuType);
        editor->stack.redo();
        QCOMPARE(value(m->styleBar(), "size"), QStringLiteral("77"));

        // Cleared: nothing is loaded.
        sets->clearSavedDefaultStyle();
        editor->stack.clear();
        sets->loadSavedDefaultStyle();
        // Clearing the saved set leaves nothing to load, and loading nothing must not push an
        // empty command.
        QCOMPARE(editor->stack.count(), 0);
    }

    // A project that took a set from the settings is saved as it reads
    // back: a second save after opening it writes the same bytes, also
    // when a value holds what the model file cannot (a NUL, which it drops:
    // "#e0\0e0e0" was written as the default colour, then read as such).
    void aLoadedSetSavesAsItReadsBack()
    {
        select(a);
        sets->saveStyleAsDefault();
        // Written after the save, which could otherwise put the real colour over it. The length is
        // given because the text would end at the NUL without it: "#e0", the NUL and "e0e0" make 3
        // + 1 + 4 = 8 bytes.
        QSettings().setValue(QStringLiteral("defaultStyle/style/controlColor"),
                             QString::fromLatin1("#e0\0e0e0", 8));
        CProject::instance()->reset();
        m = CProject::instance()->magazine();
        p = new CPage(m);
        // The block makes the saved file cover all three levels, magazine, page and block.
        a = new CBlock(p, CBlock::Text);
        editor->selection.clear();
        sets->loadSavedDefaultStyle();
        QCOMPARE(editor->stack.count(), 1);

        const QByteArray saved = CProject::instance()->generateXmlContent();
        CProject::instance()->reset();
        // The bytes are read into an emptied project, so what the second save writes can come from
        // the file alone and not from values left by the load.
        QVERIFY(CXmlData::readProject(saved, CProject::instance()->magazine()));
        QCOMPARE(QString::fromUtf8(CProject::instance()->generateXmlContent()), QString::fromUtf8(saved));
        // The command pushed by the load was made for the project before the reset, so it must not
        // be undone or redone any more.
        editor->stack.clear();
    }

    void missingKeysAndRefusedValuesLeaveProperties()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("defaultStyle/style/blockBackgroundColor"), QStringLiteral("#123456"));
        settings.setValue(QStringLiteral("defaultStyle/style/blockBorderRadius"), QStringLiteral("round"));
        settings.setValue(QStringLiteral("defaultStyle/barStyle/size"), QStringLiteral("big"));
        settings.setValue(QStringLiteral("defaultStyle/style/noSuchProperty"), QStringLiteral("1"));
        settings.sync();
        // Taken before the load, these are the values that must survive it.
        const QString radius = value(m->style(), "blockBorderRadius");
        const QString bar = value(m->styleBar(), "size");
        const QString fill = value(m->style(), "pageBackgroundFillMode");
        // The set is incomplete on purpose. Each key counts for itself: the valid colour is taken,
        // "round" and "big" are refused as numbers, the unknown key is passed over, and the fill
        // mode, which has no key, stays as it was.
        sets->loadSavedDefaultStyle();
        QCOMPARE(value(m->style(), "blockBackgroundColor"), QStringLiteral("#123456"));
        QCOMPARE(value(m->style(), "blockBorderRadius"), radius);
        QCOMPARE(value(m->styleBar(), "size"), bar);
        QCOMPARE(value(m->style(), "pageBackgroundFillMode"), fill);
    }

    void userStyles()
    {
        // User styles are stored at the top level of the settings, beside the program's own groups
        // and keys. These two are there before the menu is built and must not show up in it as
        // styles.
        QSettings().setValue(QStringLiteral("Window/Size"), QSize(10, 10));
        QSettings().setValue(QStringLiteral("recentFileList"), QStringList{QStringLiteral("/a.qlp")});
        newSets();
        QCOMPARE(entryNames(), QStringList{QStringLiteral("Create from Selection")});

        // Created.
        QString name = QStringLiteral("Bold red");
        bool accept = true;
        QStringList asked;
        // The locals are captured by reference, so later changes of the name or of accept alter
        // the next reply without a new handler.
        CModalSeam::setTextHandler([&](QWidget *, const QString &title, const QString &label, const QString &text,
                                       bool *ok) {
            asked = QStringList{title, label, text};
            *ok = accept;
            return name;
        });
        select(a);
        sets->setNewStyle();
        // The last text is the name suggested in the input field.
        QCOMPARE(asked, (QStringList{"Create new style", "Style name", "new"}));
        QCOMPARE(entryNames(), (QStringList{QStringLiteral("Create from Selection"), name}));
        QCOMPARE(CStyleSets::userStyleNames(), QStringList{name});
        // The same name again replaces the style, with no second entry.
        set(a->style(), "blockBorderRadius", QStringLiteral("8"));
        sets->setNewStyle();
        // Looks at both sides of a replacement: the menu keeps one entry, and the stored radius is
        // now 8, not 5.
        QCOMPARE(entryNames().count(name), 1);
        QCOMPARE(QSettings().value(name + QStringLiteral("/style/blockBorderRadius")).toString(), QStringLiteral("8"));

        // Listed at the next start, with the window's and default groups left out.
        sets->saveStyleAsDefault();
        newSets();
        QCOMPARE(entryNames(), (QStringList{QStringLiteral("Create from Selection"), name}));

        // Applied: one undo step.
        answer = QMessageBox::Apply;
        entry(name)->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Selected style: ") + name);
        QCOMPARE(value(m->style(), "blockBorderRadius"), QStringLiteral("8"));
        // The count covers the whole test so far: creating, replacing and saving styles writes to
        // the settings only and pushes no commands.
        QCOMPARE(editor->stack.count(), 1);

        // Saved again with other values.
        select(b);
        answer = QMessageBox::Save;
        entry(name)->trigger();
        QCOMPARE(QSettings().value(name + QStringLiteral("/style/blockBorderRadius")).toString(),
                 value(b->style(), "blockBorderRadius"));
        QCOMPARE(entryNames().count(name), 1);

        // Deleted: its groups and entry go, nothing else.
        answer = QMessageBox::Discard;
        entry(name)->trigger();
        // An entry that is being triggered cannot be deleted on the spot, as it is the sender of
        // the signal. No event loop runs between these lines, so a delete put off by deleteLater()
        // is carried out here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!entry(name));
        QVERIFY(!QSettings().childGroups().contains(name));
        QVERIFY(QSettings().contains(QStringLiteral("Window/Size")));
        QVERIFY(QSettings().childGroups().contains(QStringLiteral("defaultStyle")));

        // Cancelled or empty: nothing stored.
        accept = false;
        sets->setNewStyle();
        accept = true;
        name.clear();
        sets->setNewStyle();
        QCOMPARE(CStyleSets::userStyleNames(), QStringList());
        QCOMPARE(entryNames(), QStringList{QStringLiteral("Create from Selection")});
    }

    // A style's name becomes a group in the settings, so these names would mix with other data. A
    // slash separates groups in QSettings, which would put "red/blue" into a group "red". Case
    // matters because some platforms treat "WINDOW" and "Window" as one key.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("window group") << QStringLiteral("Window");
        QTest::newRow("default set") << QStringLiteral("defaultStyle");
        QTest::newRow("other case") << QStringLiteral("WINDOW");
        QTest::newRow("slash") << QStringLiteral("red/blue");
        QTest::newRow("backslash") << QStringLiteral("red\\blue");
        QTest::newRow("a stored key") << QStringLiteral("recentFileList");
        // Nothing stores this key in the test, so looking through the existing keys is not enough
        // to refuse the name.
        QTest::newRow("a key not yet written") << QStringLiteral("checkUpdate");
        QTest::newRow("blank") << QStringLiteral("   ");
        QTest::newRow("leading blank") << QStringLiteral(" red");
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        QSettings().setValue(QStringLiteral("recentFileList"), QStringList{QStringLiteral("/a.qlp")});
        QSettings().setValue(QStringLiteral("Window/Size"), QSize(10, 10));
        CModalSeam::setTextHandler([&](QWidget *, const QString &, const QString &, const QString &, bool *ok) {
            *ok = true;
            return name;
        });
        sets->setNewStyle();
        // One box and no more: the name is refused with a reason, and the user is not asked again
        // in a loop.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!boxes.first().informativeText.isEmpty());
        // A list with exactly one entry converts to that entry's text, so toString() works on the
        // stored list.
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toString(), QStringLiteral("/a.qlp"));
        QCOMPARE(QSettings().value(QStringLiteral("Window/Size")).toSize(), QSize(10, 10));
        QCOMPARE(CStyleSets::userStyleNames(), QStringList());
        QCOMPARE(entryNames(), QStringList{QStringLiteral("Create from Selection")});
    }
};

QUILLON_TEST_MAIN(TestStyleSets)
#include "tst_stylesets.moc"

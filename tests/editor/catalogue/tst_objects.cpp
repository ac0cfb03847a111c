/*
 * Checks the names, specs and icons that CIntrospection derives from real objects. Before each
 * test function and each data row, init() resets the shared CProject instance and builds the same
 * small magazine, and cleanup() resets it again. Data rows name their objects by text, which the
 * tests turn into the pointers init() has just set. Object kinds outside this tree are stood in
 * for by a bare CBase subclass, and icons are judged by size and pixels.
 */
#include "testmain.h"

#include "catalogue_helpers.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QImage>
#include <QPixmap>

namespace {

// A base of any object kind, for kinds that the tree itself never makes.
class OtherBase : public CBase
{
public:
    // The type goes to CBase unchecked, so a test can also pass a number beyond the known kinds.
    explicit OtherBase(CEnums::ObjectType type) : CBase(type) {}

protected:
    // Passes its own type on, so the empty object is of the same kind.
    CBase *createEmpty() const override { return new OtherBase(objectType()); }
};

// QRect::bottom() and right() are the last row and column inside the area, hence <=. QRect(0, 0,
// 20, 2) covers rows 0 and 1 and columns 0 to 19. An empty area has no pixel to look at and counts
// as transparent.
bool isTransparent(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

// Display names, specs and icons of the objects of a project.
//
// Fixture: magazine
//   0 page "Home"
//     0 block "Logo" (gallery)
//     1 group "Buttons"
//     2 block "Intro" (text)
//     3 block "50%2 off" (chart)
//   1 page ""
class TestObjects : public QObject
{
    Q_OBJECT

    CMagazine *magazine = nullptr;
    // These pointers are set anew by init(), so what one test adds to the tree is not seen by the
    // next.
    CPage *home = nullptr;
    CPage *untitled = nullptr;
    CBlock *logo = nullptr;
    CBlockGroup *buttons = nullptr;
    CBlock *intro = nullptr;
    CBlock *chart = nullptr;

private slots:
    void init()
    {
        // The project is one shared instance, so the tree has to be emptied before the fixture is
        // built.
        CProject::instance()->reset();
        magazine = CProject::instance()->magazine();
        home = new CPage(magazine);
        home->setTitle(QStringLiteral("Home"));
        // Left without a title on purpose: names() expects empty parentheses for it.
        untitled = new CPage(magazine);
        // The order of creation under home matters, because block names show the position. The
        // group takes place 2, which makes the text block number 3 and the chart number 4.
        logo = new CBlock(home, CBlock::Gallery);
        logo->setTitle(QStringLiteral("Logo"));
        buttons = new CBlockGroup(home);
        buttons->setTitle(QStringLiteral("Buttons"));
        intro = new CBlock(home, CBlock::Text);
        intro->setTitle(QStringLiteral("Intro"));
        chart = new CBlock(home, CBlock::Chart);
        chart->setTitle(QStringLiteral("50%2 off"));
    }

    void cleanup() { CProject::instance()->reset(); }

    void names_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("capitalized");
        QTest::addColumn<QString>("inlined");
        QTest::newRow("project") << "magazine" << "Project" << "the project";
        QTest::newRow("page") << "home" << "Page (Home)" << "page (Home)";
        QTest::newRow("untitled page") << "untitled" << "Page ()" << "page ()";
        QTest::newRow("group") << "buttons" << "Group (Buttons)" << "group (Buttons)";
        // The number is the position in the page counted from 1, with groups included. The
        // capitalized form adds the kind, which is shown as "Article" for a text block, while the
        // inline form leaves the kind out.
        QTest::newRow("block") << "intro" << "3. Intro (Article)" << "block #3 (Intro)";
        QTest::newRow("first block") << "logo" << "1. Logo (Gallery)" << "block #1 (Logo)";
        // The title contains "%2", which must come out unchanged. If the name were filled in by
        // one arg() call after another, a later value could land inside the title.
        QTest::newRow("placeholder in title") << "chart" << "4. 50%2 off (Chart)" << "block #4 (50%2 off)";
    }

    void names()
    {
        QFETCH(QString, object);
        QFETCH(QString, capitalized);
        QFETCH(QString, inlined);
        // The _data function runs before init() has built the tree for a row, so rows cannot hold
        // the pointers themselves. The map is made here, when they are set.
        const QMap<QString, CBase *> objects = {{"magazine", magazine}, {"home", home},   {"untitled", untitled},
                                                {"buttons", buttons},   {"intro", intro}, {"logo", logo},
                                                {"chart", chart}};
        // value() gives null for an unknown key, so a mistyped row fails at the next check.
        const CBase *base = objects.value(object);
        QVERIFY(base);
        QCOMPARE(CIntrospection::baseToText(base, CIntrospection::CapitalizedName), capitalized);
        QCOMPARE(CIntrospection::baseToText(base, CIntrospection::InlineName), inlined);
    }

    // Kinds 5, 6 and 7 are known but have no display name and give an empty text. Type 3 on an
    // object that is no CBlock, and the number 9, fall back to "Unknown" followed by the object's
    // id.
    void namesOfOtherKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("any") << 5 << false;
        QTest::newRow("block or group") << 6 << false;
        QTest::newRow("none") << 7 << false;
        QTest::newRow("block that is no CBlock") << 3 << true;
        QTest::newRow("beyond the kinds") << 9 << true;
    }

    void namesOfOtherKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, unknown);
        // With parentheses in place of the braces this line would declare a function.
        OtherBase base{CEnums::ObjectType(kind)};
        // The id belongs to this one object, so the expected text can only be put together after
        // it exists.
        const QString expected = unknown ? QStringLiteral("Unknown%1").arg(base.id()) : QString();
        QCOMPARE(CIntrospection::baseToText(&base, CIntrospection::CapitalizedName), expected);
        QCOMPARE(CIntrospection::baseToText(&base, CIntrospection::InlineName), expected);
        QCOMPARE(CIntrospection::getSpecForBase(&base), CScriptObjectSpec());
        QVERIFY(CIntrospection::getIconForBase(&base).isNull());
    }

    void nullBase()
    {
        QVERIFY(CIntrospection::baseToText(nullptr, CIntrospection::CapitalizedName).isEmpty());
        // The expected warning must be announced before the call that prints it, and the test
        // fails if it never comes. For baseToText() no warning is announced.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getSpecForBase.*no object"));
        QCOMPARE(CIntrospection::getSpecForBase(nullptr), CScriptObjectSpec());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getIconForBase.*no object"));
        QVERIFY(CIntrospection::getIconForBase(nullptr).isNull());
    }

    void specs()
    {
        QCOMPARE(CIntrospection::getSpecForBase(magazine), CScriptObjectSpec(CEnums::Project, CEnums::AnySubObject));
        QCOMPARE(CIntrospection::getSpecForBase(home), CScriptObjectSpec(CEnums::Page, CEnums::AnySubObject));
        QCOMPARE(CIntrospection::getSpecForBase(buttons), CScriptObjectSpec(CEnums::Group, CEnums::AnySubObject));
        // A block's spec carries its kind as subtype, 12 for a chart and 0 for text, and leaves
        // the sub-object open.
        QCOMPARE(CIntrospection::getSpecForBase(chart), makeSpec(3, 12, 0));
        QCOMPARE(CIntrospection::getSpecForBase(intro), makeSpec(3, 0, 0));
    }

    // A block icon has exactly the requested size, whatever the margin. Page and group icons grow
    // by the margin on both sides: 16 + 2 * 2 = 20, and 32x24 with margin 4 becomes 40x32.
    void icons_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("framed");
        QTest::newRow("block") << "intro" << QSize(16, 16) << 2 << QSize(16, 16) << false;
        QTest::newRow("large block") << "chart" << QSize(48, 24) << 5 << QSize(48, 24) << false;
        QTest::newRow("page") << "home" << QSize(16, 16) << 2 << QSize(20, 20) << true;
        QTest::newRow("group") << "buttons" << QSize(16, 16) << 2 << QSize(20, 20) << true;
        QTest::newRow("large page") << "home" << QSize(32, 24) << 4 << QSize(40, 32) << true;
        QTest::newRow("page, no margin") << "home" << QSize(16, 16) << 0 << QSize(16, 16) << true;
    }

    void icons()
    {
        QFETCH(QString, object);
        QFETCH(QSize, size);
        QFETCH(int, margin);
        QFETCH(QSize, expected);
        QFETCH(bool, framed);
        const QMap<QString, CBase *> objects = {{"home", home}, {"buttons", buttons}, {"intro", intro},
                                                {"chart", chart}};
        const QPixmap icon = CIntrospection::getIconForBase(objects.value(object), size, margin);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), expected);
        const QImage image = icon.toImage();
        const QRect inner(QPoint(margin, margin), size);
        QVERIFY2(!isTransparent(image, inner), "nothing drawn");
        // The four strips along the edges must stay empty. For a 20x20 icon with margin 2 these
        // are rows 0-1 and 18-19 and the same columns. Without a margin there is no strip to
        // check.
        if (framed && margin > 0) {
            const int w = expected.width();
            const int h = expected.height();
            QVERIFY(isTransparent(image, QRect(0, 0, w, margin)));
            QVERIFY(isTransparent(image, QRect(0, h - margin, w, margin)));
            QVERIFY(isTransparent(image, QRect(0, 0, margin, h)));
            QVERIFY(isTransparent(image, QRect(w - margin, 0, margin, h)));
        }
    }

    void defaultIconSizes()
    {
        QCOMPARE(CIntrospection::getIconForBase(intro).size(), QSize(16, 16));
        QCOMPARE(CIntrospection::getIconForBase(home).size(), QSize(20, 20));
        QCOMPARE(CIntrospection::getIconForBase(buttons).size(), QSize(20, 20));
        // The project itself has no icon.
        QVERIFY(CIntrospection::getIconForBase(magazine).isNull());
        // Equal pixels, not just equal sizes, show that the defaults are 16x16 with margin 2.
        QCOMPARE(CIntrospection::getIconForBase(home).toImage(),
                 CIntrospection::getIconForBase(home, QSize(16, 16), 2).toImage());
    }

    void shadowBlockShowsItsMastersKind()
    {
        auto *child = new CPage(home);
        // Created as text but with a gallery block as master, so the icon shows which of the two
        // kinds is used.
        auto *shadow = new CBlock(child, CBlock::Text, logo);
        QCOMPARE(shadow->master(), logo);
        const QImage icon = CIntrospection::getIconForBase(shadow).toImage();
        // Scaled to the default size with fast transformation, since the images are compared pixel
        // by pixel and smoothing would change them.
        const QImage expected = QPixmap(QStringLiteral(":/resources/blocks/gallery_a.png"))
                                    .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .toImage();
        // A missing resource would leave a null image, which is no use as an expected value.
        QVERIFY(!expected.isNull());
        QCOMPARE(icon, expected);
        QVERIFY(icon != CIntrospection::getIconForBase(logo).toImage());
    }

    // Every kind of block has its icon and its shadow icon.
    void everyKindHasIcons_data()
    {
        QTest::addColumn<int>("kind");
        // Rows are named after the kind, so a failure tells which one lacks an icon. The two kinds
        // outside 0 to 15 follow separately.
        for (int kind = 0; kind <= 15; ++kind)
            QTest::newRow(qPrintable(CBlock::typeString(CBlock::DelegateType(kind)))) << kind;
        QTest::newRow("qml") << int(CBlock::QmlAddon);
        QTest::newRow("none") << int(CBlock::NoBlock);
    }

    void everyKindHasIcons()
    {
        QFETCH(int, kind);
        auto *block = new CBlock(untitled, CBlock::DelegateType(kind));
        QVERIFY(!CIntrospection::getIconForBase(block).isNull());
        // The type text is also the file name: a gallery needs gallery.png and gallery_a.png. A
        // new kind must bring both files under its own type text.
        const QString type = block->typeStr();
        QVERIFY(!QPixmap(QStringLiteral(":/resources/blocks/%1.png").arg(type)).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/resources/blocks/%1_a.png").arg(type)).isNull());
    }
};

QUILLON_TEST_MAIN(TestObjects)
#include "tst_objects.moc"

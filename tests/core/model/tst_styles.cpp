/*
 * Checks five style classes through the numbered text interface they share as CGeneratedClass
 * objects: names, types, defaults, change signals, inheritance, copying, presets and the bar's
 * toolbar model. Table-driven tests build an object by class name with makeStyle() and compare it
 * with the literal tables; the others write a property by number or typed setter and read it back
 * by another route. allValues() turns an object into a list of texts, so whole states can be
 * compared at once. No style object outlives its test. The exceptions to that isolation are the
 * message handler and the cache path override, which are set for the process and have to be put
 * back.
 */
#include "testmain.h"

#include "cmodelreader.h"

#include "capppaths.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylecirclemenu.h"
#include "model/cstylefont.h"
#include "model/cstylemagazine.h"
#include "model/ctoolbarmodel.h"

#include <QBuffer>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <memory>

namespace {

// The property names of each class, in number order, as the scripting
// catalogue and the inspector know them (CStyle 72-73 and CStyleBar 9-11 are
// our own names).
const char *const styleNames =
    "blockShowTitle blockTitlePlacement blockBackgroundColor blockBackgroundMedia blockBackgroundFillMode "
    "blockMaskMedia blockMaskFillMode blockOverlayMedia blockOverlayFillMode blockEffectMedia "
    "blockEffectFillMode blockEffectStrength blockOverlayBlendMode blockBorderColor blockBorderRadius "
    "blockBorderWidth blockResizeDuration blockResizeAnimation blockMarginLeft blockMarginRight blockMarginTop "
    "blockMarginBottom blockTitleMarginTop blockTitleMarginLeft blockTitleMarginRight blockTitleMarginBottom "
    "blockTitleBackgroundColor blockTitleWrap blockOverlayColor blockOpacity blockControls "
    "blockToolbarBackgroundColor blockToolbarButtonColor blockToolbarHeight blockToolbarSliderColor "
    "blockToolbarBlurred controlColor controlSelectedColor controlBorderColor controlSelectedFontColor "
    "controlBorderSelectedColor controlBorderSize controlRadius controlButtonImagePlace controlButtonImageSize "
    "controlSliderColor controlSliderSelectedColor controlSliderSize controlTumblerVisible "
    "pageBackgroundColor pageBackgroundMedia pageBackgroundFillMode pageOverlayMedia pageOverlayFillMode "
    "pageOverlayAboveToolbars pageShowTitle pageX pageY pageHeight pageWidth pageShowScrollBar pageZoomable "
    "pageScrollColor pageScrollBackgroundColor pageScrollSize pageScrollRadius pageMinZoom pageMaxZoom "
    "pageBackgroundFlickable pageOverlayFlickable pageSnapVertically pageSnapHorizontally "
    "splashScreen splashScreenDuration";
// Position is the property number: family is 0, weight is 5, lineHeight is 13. The lists are split
// on single spaces, so each literal that continues on the next line must end in exactly one space;
// without it two names would merge, and a double space would add an empty name.
const char *const fontNames = "family size bold italic color weight capitalization underline letterspacing "
                              "horizontalAlignment verticalAlignment wrapMode lineHeightMode lineHeight";
// Numbers used further down come from this order: menuType is 6, pageChangerType is 7 and
// particlesVisible is 21. Inserting a name in the middle shifts every number after it.
const char *const magazineNames =
    "pageChangingDuration orientationChangingDuration pageAnimationScale pageAnimationRotation "
    "pageAnimationFade pageAnimationCameraEffect menuType pageChangerType pageChangerSwipeDirection "
    "pageChangerVideoMaskType pageChangerShadow contentMenuColor contentMenuFontColor contentMenuFontSize "
    "contentMenuFont contentMenuEffect blurEnabled showCursor multiUserEnabled painterColor painterSize "
    "particlesVisible particlesColor particlesRandomColor particlesSize turningButtonsRound "
    "turningButtonsColor turningBackgroundColor turningButtonsSize turningAreaSize";
// Thirteen names, 0 to 12. The toolbar's buttons are not among them: they live in the bar's
// CToolBarModel and travel through writeXmlExtra() and readXmlExtra() instead.
const char *const barNames = "showBars size mainColor buttonsColor gradient aboveWidgets hideBottomBar "
                             "hideTopBar hideOnScroll toolbarSpacing toolbarPadding toolbarMargin toolbarBlurred";
// The preset tests lean on two of these numbers: color (0) stands for the colour half of the style
// and radius (9) for the geometry half.
const char *const circleMenuNames =
    "color highlightColor borderColor fontColor borderSize fontFamily fontSize fontBold fontItalic radius width "
    "height gradient delegateWidth delegateHeight delegateSpeed enabled leftMargin leftMarginY rightMargin "
    "rightMarginY angle angleRight showSubMenu delegateX delegateY sliderAngle sliderWidth sliderPinColor "
    "sliderPinSize sliderBorderSize sliderFontColor sliderBorderColor sliderLeftX sliderLeftY sliderRightX "
    "sliderRightY sliderPinGradient sliderFontSize reverse reverseRight vertical sliderAngleLeft "
    "sliderAngleRight sliderBackgroundColor";

// Maps a table row's class name to a fresh default object, owned by the caller. There is no
// failure result: a name that matches none of the first four gives a CStyleCircleMenu, which is
// why propertyNamesInOrder() checks the class name of what it gets back.
std::unique_ptr<CGeneratedClass> makeStyle(const QString &className)
{
    if (className == QLatin1String("CStyle"))
        return std::make_unique<CStyle>();
    if (className == QLatin1String("CStyleFont"))
        return std::make_unique<CStyleFont>();
    if (className == QLatin1String("CStyleMagazine"))
        return std::make_unique<CStyleMagazine>();
    if (className == QLatin1String("CStyleBar"))
        return std::make_unique<CStyleBar>();
    return std::make_unique<CStyleCircleMenu>();
}

// Collects the warnings logged while it lives.
class WarningCollector
{
public:
    // Starts with an empty list, because the list is static and still holds what the previous
    // collector gathered. For the same reason two collectors must not overlap: the inner one would
    // wipe the messages of the outer one.
    WarningCollector()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&handler);
    }
    // Puts the earlier handler back even when a failing QVERIFY returns from the test early, since
    // the collector is a local object.
    ~WarningCollector() { qInstallMessageHandler(m_previous); }
    static const QStringList &messages() { return s_messages; }

private:
    // Static because qInstallMessageHandler() takes a plain function pointer and passes no object
    // along; this also forces the message list to be static. Messages are not forwarded to the
    // previous handler, so while a collector lives, warnings are only kept here and debug or info
    // output is dropped.
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_messages.append(message);
    }
    static QStringList s_messages;
    QtMessageHandler m_previous;
};
QStringList WarningCollector::s_messages;

// Snapshot of the object in property number order, as getProperty() texts. An inherited property
// shows up as its marker text and not as the resolved value, so equal lists also mean equal
// inheritance. State held outside the numbered properties, such as fonts or the toolbar model, is
// not covered.
QStringList allValues(const CGeneratedClass &object)
{
    QStringList values;
    for (int i = 0; i < object.propertiesCount(); ++i)
        values.append(object.getProperty(i));
    return values;
}

} // namespace

// Qt Test runs the private slots as test functions; a slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestStyles : public QObject
{
    Q_OBJECT

private slots:
    void propertyNamesInOrder_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("names");
        QTest::newRow("style") << "CStyle" << styleNames;
        QTest::newRow("font") << "CStyleFont" << fontNames;
        QTest::newRow("magazine") << "CStyleMagazine" << magazineNames;
        QTest::newRow("bar") << "CStyleBar" << barNames;
        QTest::newRow("circle menu") << "CStyleCircleMenu" << circleMenuNames;
    }

    // Every numbered property is a Qt property of the same name and type
    // with a change signal, and its default text is a valid value.
    void propertyNamesInOrder()
    {
        QFETCH(QString, className);
        QFETCH(QString, names);
        // The default split keeps empty parts, so a stray space in a list makes the count
        // comparison below fail instead of passing unnoticed.
        const QStringList expected = names.split(QLatin1Char(' '));
        const auto object = makeStyle(className);
        // Catches a misspelt class name in the table, for which makeStyle() would have returned
        // its fallback class.
        QCOMPARE(object->metaObject()->className(), qPrintable(className));
        // Compared before the loop so that a missing or extra property is reported as a count and
        // the loop indexes both sides within range.
        QCOMPARE(object->propertiesCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(object->propertyName(i), expected.at(i));
            const QMetaObject *meta = object->metaObject();
            // indexOfProperty() gives -1 for an unknown name and property(-1) an invalid
            // QMetaProperty, so a missing Qt property surfaces in the isValid() check below.
            const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(expected.at(i))));
            QVERIFY2(property.isValid() && property.hasNotifySignal(), qPrintable(expected.at(i)));
            QCOMPARE(property.userType(), object->propertyType(i));
            QVariant parsed;
            QVERIFY2(CGeneratedClass::valueFromText(object->propertyType(i), object->propertyDefault(i), &parsed),
                     qPrintable(expected.at(i)));
            // A new object must give back the default text character for character. A default that
            // parses to the right number but is spelt differently, say 0.0 where getProperty()
            // writes 0, would fail here.
            QCOMPARE(object->getProperty(i), object->propertyDefault(i));
        }
        QVERIFY(!object->isModified());
        // The first number past the end has no type and must yield -1; for CStyleBar that is
        // number 13.
        QCOMPARE(object->propertyType(expected.size()), -1);
    }

    // Spot checks with literal values. propertyNamesInOrder() only compares the object with its
    // own metadata, so a default changed in both places would pass there but fail here.
    void typesAndDefaults_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QString>("defaultText");
        // QMetaType ids as ints, matching the int column. An enum property is listed with the Int
        // type plus the name of its enum, and its default is the number as text.
        const int b = QMetaType::Bool, i = QMetaType::Int, d = QMetaType::Double, s = QMetaType::QString;
        QTest::newRow("style 0") << "CStyle" << 0 << b << "" << "false";
        QTest::newRow("style 2") << "CStyle" << 2 << s << "" << "#00000000";
        QTest::newRow("style 4") << "CStyle" << 4 << i << "CEnums::FillMode" << "2";
        QTest::newRow("style 16") << "CStyle" << 16 << i << "" << "500";
        QTest::newRow("style 17") << "CStyle" << 17 << i << "QEasingCurve::Type" << "26";
        QTest::newRow("style 30") << "CStyle" << 30 << i << "CEnums::Controls3d" << "0";
        QTest::newRow("style 48") << "CStyle" << 48 << i << "" << "5";
        QTest::newRow("style 49") << "CStyle" << 49 << s << "" << "#ffffff";
        // Doubles with a whole value are written without a decimal point, hence 0 and 100 here.
        QTest::newRow("style 56") << "CStyle" << 56 << d << "" << "0";
        QTest::newRow("style 57") << "CStyle" << 57 << d << "" << "0";
        QTest::newRow("style 58") << "CStyle" << 58 << d << "" << "100";
        QTest::newRow("style 59") << "CStyle" << 59 << d << "" << "100";
        QTest::newRow("style 72") << "CStyle" << 72 << s << "" << "";
        QTest::newRow("style 73") << "CStyle" << 73 << i << "" << "3000";
        QTest::newRow("font 0") << "CStyleFont" << 0 << s << "" << "";
        QTest::newRow("font 5") << "CStyleFont" << 5 << i << "CEnums::FontWeight" << "50";
        QTest::newRow("font 8") << "CStyleFont" << 8 << d << "" << "0";
        QTest::newRow("font 13") << "CStyleFont" << 13 << i << "" << "100";
        QTest::newRow("magazine 0") << "CStyleMagazine" << 0 << i << "" << "700";
        QTest::newRow("magazine 6") << "CStyleMagazine" << 6 << i << "CStyleMagazine::ContentMenuTypes" << "0";
        QTest::newRow("magazine 7") << "CStyleMagazine" << 7 << i << "CStyleMagazine::PageChangerTypes" << "2";
        QTest::newRow("magazine 29") << "CStyleMagazine" << 29 << i << "" << "5";
        QTest::newRow("bar 0") << "CStyleBar" << 0 << b << "" << "true";
        QTest::newRow("bar 1") << "CStyleBar" << 1 << d << "" << "7";
        QTest::newRow("bar 12") << "CStyleBar" << 12 << b << "" << "false";
        QTest::newRow("circle 0") << "CStyleCircleMenu" << 0 << s << "" << "#2b2b2b";
        QTest::newRow("circle 9") << "CStyleCircleMenu" << 9 << d << "" << "45";
        QTest::newRow("circle 44") << "CStyleCircleMenu" << 44 << s << "" << "#cc2b2b2b";
    }

    void typesAndDefaults()
    {
        QFETCH(QString, className);
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QString, enumName);
        QFETCH(QString, defaultText);
        const auto object = makeStyle(className);
        QCOMPARE(object->propertyType(index), type);
        QCOMPARE(object->propertyEnumName(index), enumName);
        // propertyEnumType() has to agree with propertyEnumName(): style 4 names CEnums::FillMode
        // and expects true, while style 16 is a plain int and expects false.
        QCOMPARE(object->propertyEnumType(index), !enumName.isEmpty());
        QCOMPARE(object->getProperty(index), defaultText);
    }

    // Writes by number and reads through the named Str accessors, then the other way round, so
    // that both routes are shown to reach the same stored value.
    void styleTextAccessors()
    {
        CStyle style(CEnums::Page);
        QCOMPARE(style.objectType(), CEnums::Page);
        QCOMPARE(CStyle().objectType(), CEnums::None);
        style.setProperty(56, QStringLiteral("0.25"));
        style.setProperty(57, QStringLiteral("0.5"));
        // Height comes before width in the numbering: 58 is pageHeight and 59 is pageWidth. The
        // two get different values so that a swap would show.
        style.setProperty(58, QStringLiteral("300"));
        style.setProperty(59, QStringLiteral("200"));
        style.setProperty(72, QStringLiteral("images/splash.png"));
        style.setProperty(2, QStringLiteral("#80ff0000"));
        QCOMPARE(style.pageXStr(), QStringLiteral("0.25"));
        QCOMPARE(style.pageYStr(), QStringLiteral("0.5"));
        QCOMPARE(style.pageHeightStr(), QStringLiteral("300"));
        QCOMPARE(style.pageWidthStr(), QStringLiteral("200"));
        QCOMPARE(style.splashScreenStr(), QStringLiteral("images/splash.png"));
        QCOMPARE(style.blockBackgroundColorStr(), QStringLiteral("#80ff0000"));

        // Read, set to 0 and restore, as the player does around a resize.
        QSignalSpy spy(&style, SIGNAL(blockResizeDurationChanged(int)));
        // Saving the text rather than the int lets the restore below put back precisely what
        // getProperty() would report.
        const QString saved = style.blockResizeDurationStr();
        style.setBlockResizeDurationStr(QStringLiteral("0"));
        QCOMPARE(style.blockResizeDuration(), 0);
        style.setBlockResizeDurationStr(saved);
        QCOMPARE(style.blockResizeDurationStr(), QStringLiteral("500"));
        // One signal per real change: 500 to 0, then 0 to 500.
        QCOMPARE(spy.count(), 2);

        style.setPageBackgroundColorStr(QStringLiteral("#123456"));
        QCOMPARE(style.getProperty(49), QStringLiteral("#123456"));
        // The Str accessors work on the property's own text, while pageBackgroundColorValue()
        // resolves inheritance. With nothing inherited the two agree.
        QCOMPARE(style.pageBackgroundColorValue(), QStringLiteral("#123456"));
        // Text that does not parse as the property's type is refused with false, and the earlier
        // 200 stays.
        QVERIFY(!style.setProperty(59, QStringLiteral("wide")));
        QCOMPARE(style.pageWidthStr(), QStringLiteral("200"));
    }

    void inheritedValues()
    {
        // The inheritance chain follows the QObject tree: a style hangs on its owner, and its
        // inheritance parent is the style hanging on the owner's parent. Declaring each parent
        // before its children matters, because locals are destroyed in reverse order; a parent
        // destroyed first would try to delete its children, which live on the stack.
        QObject magazine;
        CStyle magazineStyle(CEnums::Project, &magazine);
        QObject page(&magazine);
        CStyle pageStyle(CEnums::Page, &page);
        QObject block(&page);
        CStyle blockStyle(CEnums::Block, &block);
        const QString inherited = QString::fromLatin1(CStyle::inheritedValue);
        QCOMPARE(blockStyle.inheritanceParent(), &pageStyle);
        QCOMPARE(pageStyle.inheritanceParent(), &magazineStyle);
        // Nothing lies above the magazine object, so the chain ends here and lookups that get this
        // far fall back to the default.
        QCOMPARE(magazineStyle.inheritanceParent(), nullptr);

        magazineStyle.setPageBackgroundColorStr(QStringLiteral("#202020"));
        QSignalSpy own(&blockStyle, SIGNAL(pageBackgroundColorChanged(QString)));
        QSignalSpy generic(&blockStyle, &CGeneratedClass::propertyChanged);
        QVERIFY(blockStyle.setProperty(49, inherited));
        // Setting the marker again succeeds but changes nothing, so both spies stay at one signal.
        QVERIFY(blockStyle.setProperty(49, inherited));
        QCOMPARE(own.count(), 1);
        QCOMPARE(generic.count(), 1);
        // getProperty() returns the marker itself, not the colour found up the chain; saving the
        // text therefore keeps the inheritance.
        QCOMPARE(blockStyle.getProperty(49), inherited);
        QVERIFY(blockStyle.isModified());
        // The page's own value first, then through an inherited page value.
        QCOMPARE(blockStyle.pageBackgroundColorValue(), QStringLiteral("#ffffff"));
        pageStyle.setPageBackgroundColorStr(inherited);
        QCOMPARE(blockStyle.pageBackgroundColorValue(), QStringLiteral("#202020"));
        magazineStyle.setPageBackgroundColorStr(inherited);
        QCOMPARE(blockStyle.pageBackgroundColorValue(), QStringLiteral("#ffffff")); // the default at the top

        // Back to the same stored value is still a change of the text.
        QVERIFY(blockStyle.setProperty(49, QStringLiteral("#ffffff")));
        // The second signal comes from leaving inheritance, although the colour is #ffffff before
        // and after. The count also shows that the page and magazine edits in between raised no
        // signal on the block's style.
        QCOMPARE(own.count(), 2);
        QCOMPARE(blockStyle.getProperty(49), QStringLiteral("#ffffff"));

        // A typed setter ends inheritance too; a bad text keeps it.
        blockStyle.setProperty(0, inherited);
        // A rejected text must not clear the inherited mark; the property stays inherited until a
        // valid value arrives.
        QVERIFY(!blockStyle.setProperty(0, QStringLiteral("maybe")));
        QCOMPARE(blockStyle.getProperty(0), inherited);
        blockStyle.setBlockShowTitle(true);
        QCOMPARE(blockStyle.getProperty(0), QStringLiteral("true"));

        // Page geometry texts stay numbers.
        blockStyle.setProperty(59, inherited);
        pageStyle.setProperty(59, QStringLiteral("250"));
        // pageWidthStr() gives the resolved 250 where getProperty(59) would give the marker, so
        // callers that turn the text into a number still can.
        QCOMPARE(blockStyle.pageWidthStr(), QStringLiteral("250"));

        blockStyle.reset();
        QVERIFY(!blockStyle.isModified());
        // reset() has to drop the inherited marks along with the values, otherwise the width would
        // go on following the page.
        QVERIFY(!blockStyle.isInherited(59));
    }

    void styleCopy_data()
    {
        QTest::addColumn<bool>("withFonts");
        QTest::newRow("with fonts") << true;
        QTest::newRow("without fonts") << false;
    }

    // The source mixes a plain value, an inherited one and a changed font, while the target has a
    // font setting of its own, so each row shows both what is taken over and what is left alone.
    void styleCopy()
    {
        QFETCH(bool, withFonts);
        CStyle source(CEnums::Block);
        source.setProperty(2, QStringLiteral("#ff0000"));
        source.setProperty(73, QStringLiteral("1500"));
        source.setProperty(0, QString::fromLatin1(CStyle::inheritedValue));
        source.font(2)->setSizeStr(QStringLiteral("40"));
        CStyle target(CEnums::None);
        target.font(2)->setFamilyStr(QStringLiteral("Serif"));
        target.copy(&source, withFonts);
        QCOMPARE(allValues(target), allValues(source));
        // The object type describes what the style belongs to and is not part of the copied
        // values.
        QCOMPARE(target.objectType(), CEnums::None);
        // 16 is the font's default size: without fonts the target keeps its own font, with fonts
        // it takes the source's 40.
        QCOMPARE(target.font(2)->size(), withFonts ? 40 : 16);
        // Copying fonts replaces the whole font, so the target's Serif gives way to the source's
        // family even though the source never set one.
        QCOMPARE(target.font(2)->family(), withFonts ? QString() : QStringLiteral("Serif"));
        target.copy(nullptr, withFonts); // nothing to copy, nothing changes
        QCOMPARE(target.getProperty(2), QStringLiteral("#ff0000"));
    }

    void styleFonts()
    {
        CStyle style(CEnums::Page);
        const char *const names[] = {"pageFont", "headerFont", "bodyFont"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(style.font(i));
            // Position, fontIndex() and plugged object name have to stay in step: 0 is pageFont, 1
            // is headerFont, 2 is bodyFont.
            QCOMPARE(style.font(i)->fontIndex(), i);
            QCOMPARE(style.font(i)->style(), &style);
            QCOMPARE(style.getPluggedObject(QString::fromLatin1(names[i])), style.font(i));
            QVERIFY(!style.font(i)->isCustom());
        }
        // Both ends out of range, -1 and 3, give a null pointer, so callers that compute an index
        // must check the result.
        QCOMPARE(style.font(-1), nullptr);
        QCOMPARE(style.font(3), nullptr);
        QCOMPARE(style.pluggedObjectNames(), QStringList({"pageFont", "headerFont", "bodyFont"}));

        style.font(1)->setColorStr(QStringLiteral("#ff00ff"));
        QVERIFY(style.font(1)->isCustom());
        // Resetting the style reaches into its fonts, which are separate objects and not numbered
        // properties.
        style.reset();
        QVERIFY(!style.font(1)->isCustom());
    }

    void fontCopy()
    {
        CStyleFont source(2);
        source.setFamilyStr(QStringLiteral("Serif"));
        source.setSizeStr(QStringLiteral("22"));
        source.setColorStr(QStringLiteral("#336699"));
        QVERIFY(source.isCustom());
        QCOMPARE(source.size(), 22);

        CStyleFont copy(2, nullptr);
        QSignalSpy spy(&copy, SIGNAL(familyChanged(QString)));
        copy.copy(&source, true);
        QVERIFY(copy.isCustom());
        QCOMPARE(allValues(copy), allValues(source));
        QCOMPARE(spy.count(), 1);

        // Null means "no font" here and returns the copy to its defaults. CStyle::copy() treats
        // null differently and leaves its target as it was.
        copy.copy(nullptr, true);
        QVERIFY(!copy.isCustom());
        QCOMPARE(allValues(copy), allValues(CStyleFont()));
        QCOMPARE(spy.count(), 2); // the views hear of the return to the default

        // A refused value must not mark the font as custom.
        QVERIFY(!copy.setProperty(1, QStringLiteral("big")));
        QVERIFY(!copy.isCustom());
    }

    void magazineEnums()
    {
        const QMetaObject &meta = CStyleMagazine::staticMetaObject;
        // Looks the enums up by name at run time, so a key that was renamed or is unknown to the
        // meta-object gives -1 and fails the comparison. The numbers matter because enum
        // properties are stored as numeric text.
        const auto value = [&meta](const char *enumName, const char *key) {
            return meta.enumerator(meta.indexOfEnumerator(enumName)).keyToValue(key);
        };
        QCOMPARE(value("ContentMenuTypes", "Slider"), 2);
        QCOMPARE(value("PageChangerTypes", "Card"), 5);
        QCOMPARE(value("SwipeDirections", "Vertical"), 2);
        QCOMPARE(value("VideoMaskType", "Stripes"), 8);
        QCOMPARE(value("MagazineUnfocusedEffect", "Blank"), 3);
        QCOMPARE(meta.enumerator(meta.indexOfEnumerator("VideoMaskType")).keyCount(), 9);
    }

    void magazineTypedSignals()
    {
        CStyleMagazine style;
        // SIGNAL() matches the signature as text, which picks out one overload of
        // pageChangerTypeChanged and requires the argument type to be spelt as in the declaration.
        QSignalSpy menu(&style, SIGNAL(menuTypeChanged(CStyleMagazine::ContentMenuTypes)));
        QSignalSpy changer(&style, SIGNAL(pageChangerTypeChanged(CStyleMagazine::PageChangerTypes)));
        QSignalSpy changerInt(&style, SIGNAL(pageChangerTypeChanged(int)));
        QSignalSpy particles(&style, SIGNAL(particlesVisibleChanged(bool)));
        QVERIFY(menu.isValid() && changer.isValid() && particles.isValid());

        style.setProperty(6, QStringLiteral("2"));
        // Same value again: no second signal, hence the count of 1 below.
        style.setProperty(6, QStringLiteral("2"));
        style.setProperty(7, QStringLiteral("5"));
        style.setProperty(21, QStringLiteral("true"));
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.at(0).at(0).value<CStyleMagazine::ContentMenuTypes>(), CStyleMagazine::Slider);
        QCOMPARE(changer.count(), 1);
        // One change raises both overloads, the typed one and the int one, once each.
        QCOMPARE(changerInt.count(), 1);
        QCOMPARE(changer.at(0).at(0).value<CStyleMagazine::PageChangerTypes>(), CStyleMagazine::Card);
        QCOMPARE(style.menuType(), int(CStyleMagazine::Slider));
        QCOMPARE(style.pageChangerType(), int(CStyleMagazine::Card));
        QVERIFY(style.isParticlesVisible());
        QCOMPARE(particles.count(), 1);
        // The Qt property stays an int.
        QCOMPARE(style.property("menuType").toString(), QStringLiteral("2"));

        style.reset(); // a reset is a change like any other
        QCOMPARE(changer.count(), 2);
        // The reset goes back to the default, 2 for property 7, which is Swipe; the spy's entry 0
        // is still the earlier change to Card.
        QCOMPARE(changer.at(1).at(0).value<CStyleMagazine::PageChangerTypes>(), CStyleMagazine::Swipe);

        // Typed setters must land on their own numbers, 2, 3 and 4 in this order.
        style.setPageAnimationScale(false);
        style.setPageAnimationRotation(true);
        style.setPageAnimationFade(true);
        QCOMPARE(style.getProperty(2), QStringLiteral("false"));
        QCOMPARE(style.getProperty(3), QStringLiteral("true"));
        QCOMPARE(style.getProperty(4), QStringLiteral("true"));
    }

    void circleMenuPresetsAreDistinct()
    {
        // Equal value lists collapse into one set entry, so the set reaches the preset count only
        // if no two presets give the same style. Each round starts from a new object, so nothing
        // is carried over from the preset before.
        QSet<QStringList> geometries;
        for (int preset = 0; preset < CStyleCircleMenu::geometryPresetsCount; ++preset) {
            CStyleCircleMenu style;
            // Lives for one round only, so the list checked below holds the warnings of this
            // preset alone.
            WarningCollector warnings;
            QVERIFY(style.setGeometryPreset(preset));
            QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join(QLatin1Char('\n'))));
            geometries.insert(allValues(style));
        }
        QCOMPARE(geometries.size(), int(CStyleCircleMenu::geometryPresetsCount));

        QSet<QStringList> colours;
        for (int preset = 0; preset < CStyleCircleMenu::colorPresetsCount; ++preset) {
            CStyleCircleMenu style;
            QVERIFY(style.setColorPreset(preset));
            colours.insert(allValues(style));
        }
        QCOMPARE(colours.size(), int(CStyleCircleMenu::colorPresetsCount));
    }

    void circleMenuPresetKinds()
    {
        // A colour preset leaves the geometry alone, and the other way round.
        CStyleCircleMenu style;
        // Starts from presets other than 0 so that a colour preset which reset the geometry by
        // mistake would alter the radius.
        style.setGeometryPreset(3);
        const QString radius = style.getProperty(9);
        const QString colour = style.getProperty(0);
        style.setColorPreset(2);
        QCOMPARE(style.getProperty(9), radius);
        QVERIFY(style.getProperty(0) != colour);
        QCOMPARE(style.getProperty(0), QStringLiteral("#000000"));
        style.setGeometryPreset(1);
        QCOMPARE(style.getProperty(0), QStringLiteral("#000000"));

        // Both presets 0 are the defaults.
        style.setGeometryPreset(0);
        style.setColorPreset(0);
        // Presets 0 together undo all that the earlier ones changed, which ties them to the
        // property defaults.
        QVERIFY(!style.isModified());

        // Presets are changes the views hear of.
        QSignalSpy spy(&style, SIGNAL(colorChanged(QString)));
        style.setColorPreset(4);
        QCOMPARE(spy.count(), 1);
    }

    // The limits are written as literals. Colour 5 comes right after preset 4, which
    // circleMenuPresetKinds() applies; if presets are added, the upper rows must move up with
    // them.
    void circleMenuPresetOutOfRange_data()
    {
        QTest::addColumn<bool>("geometry");
        QTest::addColumn<int>("preset");
        QTest::newRow("geometry -1") << true << -1;
        QTest::newRow("geometry 7") << true << 7;
        QTest::newRow("colour -1") << false << -1;
        QTest::newRow("colour 5") << false << 5;
    }

    void circleMenuPresetOutOfRange()
    {
        QFETCH(bool, geometry);
        QFETCH(int, preset);
        CStyleCircleMenu style;
        // A non-default start makes a fallback to preset 0 visible: it would change the values
        // compared at the end.
        style.setGeometryPreset(5);
        style.setColorPreset(3);
        const QStringList before = allValues(style);
        QSignalSpy spy(&style, &CGeneratedClass::propertyChanged);
        // Must come before the call that warns. It also demands the warning: Qt Test fails the
        // test if no matching message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("preset")));
        QVERIFY(!(geometry ? style.setGeometryPreset(preset) : style.setColorPreset(preset)));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(allValues(style), before);
    }

    // Views may hold on to the model pointer, so reset() has to restore the model in place and not
    // replace it.
    void barModelIsStable()
    {
        CStyleBar bar;
        CToolBarModel *model = bar.toolBarModel();
        QVERIFY(model);
        QCOMPARE(bar.toolbarModel(), model);
        // The bar is the model's QObject parent and so deletes it; the pointer must not be used
        // after the bar is gone.
        QCOMPARE(model->parent(), &bar);
        QCOMPARE(bar.size(), 7.0);

        // Hiding a button touches no numbered property, yet the bar has to count as modified.
        QVERIFY(model->setItemVisible(0, false));
        QVERIFY(bar.isModified());
        bar.setProperty(1, QStringLiteral("12.5"));
        bar.reset();
        QCOMPARE(bar.toolBarModel(), model);
        QVERIFY(model->isDefault());
        QCOMPARE(bar.size(), 7.0);
        QVERIFY(!bar.isModified());
    }

    void barFilesListButtonImages()
    {
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        CAppPaths::setCachePathOverride(cache.path());
        QVERIFY(QDir(cache.path()).mkpath(QStringLiteral("media")));
        // An empty file is enough, since the test depends on which files exist and not on their
        // content.
        QFile file(cache.path() + QStringLiteral("/media/next.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        CStyleBar bar;
        bar.toolBarModel()->setItemImage(2, QStringLiteral("media/next.png"));
        // This image has no file behind it, so it must not appear in the lists although a button
        // refers to it.
        bar.toolBarModel()->setItemImage(0, QStringLiteral("media/missing.png"));
        QCOMPARE(bar.files(), QStringList{QStringLiteral("media/next.png")});
        QCOMPARE(bar.filesRecursive(), QStringList{QStringLiteral("media/next.png")});
        // The directory is deleted when cache goes out of scope, so the override must not go on
        // pointing at it.
        CAppPaths::setCachePathOverride(QString());
    }

    void barXmlRoundTrip()
    {
        CStyleBar source;
        CToolBarModel *model = source.toolBarModel();
        // Traced by starting rows: moving row 4 before row 0 gives 4, 0, 1, 2, 3, and removing row
        // 2 drops the old row 1, leaving 4, 0, 2, 3. The edits below use the new positions, so the
        // image goes to old row 0 and the hidden flag to old row 4.
        QVERIFY(model->moveRows(QModelIndex(), 4, 1, QModelIndex(), 0));
        QVERIFY(model->removeRows(2, 1));
        // The ampersand and angle brackets check that the text is escaped on writing and restored
        // on reading.
        QVERIFY(model->setItemImage(1, QStringLiteral("media/prev & <back>.png")));
        QVERIFY(model->setItemVisible(0, false));
        QVERIFY(model->setItemHorizontalAlignment(3, CToolBarModel::Center));
        QVERIFY(model->setItemVerticalAlignment(3, CToolBarModel::Top));

        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        {
            QXmlStreamWriter writer(&buffer);
            writer.writeStartDocument();
            writer.writeStartElement(QStringLiteral("styleBar"));
            // A foreign element placed first makes the reading loop prove that readXmlExtra()
            // declines what it does not know.
            writer.writeTextElement(QStringLiteral("unrelated"), QStringLiteral("x"));
            source.writeXmlExtra(writer);
            writer.writeEndElement();
            writer.writeEndDocument();
        }
        buffer.close();

        CStyleBar target;
        CModelReader reader(buffer.data());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("styleBar"));
        QStringList skipped;
        while (reader.readNextStartElement()) {
            // On false the reader must still stand on the start element, because the caller reads
            // its name and skips it. On true it must stand on the end tag of toolbar; stopping
            // earlier or later would make the loop's next readNextStartElement() lose its place
            // among the siblings.
            if (!target.readXmlExtra(reader)) {
                skipped.append(reader.name().toString());
                reader.skipCurrentElement();
            } else {
                QVERIFY(reader.isEndElement());
                QCOMPARE(reader.name(), QLatin1String("toolbar"));
            }
        }
        // The loop ends in the same way at the closing tag and on a parse error, so the error has
        // to be asked for separately.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(skipped, QStringList{QStringLiteral("unrelated")});
        // The target began with the default five buttons; four means the list read replaced them
        // and was not appended.
        QCOMPARE(target.toolBarModel()->rowCount(), 4);
        QVERIFY(target.toolBarModel()->items() == model->items());
        QVERIFY(target.isModified());
    }
};

// TestStyles is declared in a .cpp file, so its moc code has to be included below, after the
// class.
QUILLON_TEST_MAIN(TestStyles)
#include "tst_styles.moc"

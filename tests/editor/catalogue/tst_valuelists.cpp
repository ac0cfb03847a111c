/*
 * Checks the small value lists, where entry i of a text list belongs to entry i of its value list,
 * and the moment at which texts are translated. A marking translator tags the texts it is asked
 * for, so a tag in a result proves that a lookup took place during that call. The translator is
 * installed for the whole application, so each test that installs it also removes it before it
 * ends.
 */
#include "testmain.h"

#include "catalogue_helpers.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QEasingCurve>
#include <QTranslator>

namespace {

// Answers every lookup of the catalogue's context with the disambiguation
// and the source text, so a test sees which lookup a text came from.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded nothing counts as empty, and installTranslator() then returns
    // false, which translatedAtCallTime() would report.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // fall through to their source text.
        if (qstrcmp(context, "CIntrospection") != 0)
            return QString();
        // A lookup without disambiguation passes null here, which becomes an empty string and
        // gives "[]Title"; with one the result is, for example, "[Alignment]Top".
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(disambiguation), QString::fromUtf8(sourceText));
    }
};

} // namespace

// The small value lists, and the translation of every text at call time.
class TestValueLists : public QObject
{
    Q_OBJECT

private slots:
    void argumentKinds()
    {
        QCOMPARE(CIntrospection::scriptArgumentTypeTextList(),
                 QStringList({"Invalid", "Event", "Const", "Property", "Animation"}));
        // The enum value serves as index into the list, so the order of the texts must follow
        // CScriptArgument's.
        QCOMPARE(CIntrospection::scriptArgumentTypeTextList().at(CScriptArgument::Animation),
                 QStringLiteral("Animation"));
    }

    void alignments()
    {
        QCOMPARE(CIntrospection::alignmentTextList(), QStringList({"Top", "Bottom", "Left", "Right"}));
        const QVariantList values = CIntrospection::alignmentDataList();
        QCOMPARE(values, QVariantList({int(Qt::AlignTop), int(Qt::AlignBottom), int(Qt::AlignLeft),
                                       int(Qt::AlignRight)}));
        for (const QVariant &v : values)
            QCOMPARE(v.userType(), int(QMetaType::Int));
    }

    void easingTypes()
    {
        const QStringList texts = CIntrospection::easingTypeTextList();
        const QVariantList values = CIntrospection::easingTypeDataList();
        QCOMPARE(texts.size(), 17);
        QCOMPARE(values.size(), 17);
        QCOMPARE(texts.first(), QStringLiteral("Linear"));
        QCOMPARE(values.first(), QVariant(0));
        QCOMPARE(values.first().userType(), int(QMetaType::Int));
        // Each text names Qt's curve of that name.
        const QMetaEnum curves = QMetaEnum::fromType<QEasingCurve::Type>();
        // The texts double as Qt's enum keys. keyToValue() gives -1 for an unknown key, so a
        // mistyped curve name fails here.
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(values.at(i).toInt(), curves.keyToValue(texts.at(i).toLatin1().constData()));
        // The list has an order of its own: in Qt's enum InQuad follows Linear, but here InBounce
        // does. A position in the list is therefore not a curve value and has to go through the
        // value list.
        QCOMPARE(texts.mid(1, 4), QStringList({"InBounce", "OutBounce", "InOutBounce", "OutInBounce"}));
        QCOMPARE(texts.last(), QStringLiteral("OutInCirc"));
    }

    // Texts follow the translator installed at the time of each call, each
    // looked up with its own disambiguation; nothing of a call is kept for
    // the next, so with the translator gone the catalogues are as before.
    void translatedAtCallTime()
    {
        CProject::instance()->reset();
        auto *page = new CPage(CProject::instance()->magazine());
        page->setTitle(QStringLiteral("Home"));
        // Plain copies taken before the translator is installed, to be compared once it is gone.
        const QVector<CIntrospectionProperty> before = CIntrospection::getPropertiesInfo(makeSpec(1, -1, 0));
        const QVector<CScriptMethod> eventsBefore = CIntrospection::getEventsInfo(makeSpec(3, 4, 0));
        const QVector<CScriptMethod> actionsBefore = CIntrospection::getActionsInfo(makeSpec(3, 4, 0));

        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(CIntrospection::easingTypeTextList().first(), QStringLiteral("[Easing types]Linear"));
        QCOMPARE(CIntrospection::alignmentTextList().first(), QStringLiteral("[Alignment]Top"));
        QCOMPARE(CIntrospection::scriptArgumentTypeTextList().first(), QStringLiteral("[]Invalid"));
        QCOMPARE(CIntrospection::getPropertiesInfo(makeSpec(1, -1, 0)).first().text, QStringLiteral("[]Title"));
        // The record holds just the type; its value texts are looked up when getTextList() is
        // called.
        QCOMPARE(CIntrospection::getPropertyInfo(makeSpec(0, -1, 0), "ratioAnchorsVertical").getTextList().first(),
                 QStringLiteral("[Alignment]Top"));
        QCOMPARE(CIntrospection::getPropertyText(QStringLiteral("fillMode")), QStringLiteral("[]Fill mode"));
        // A name without a short text is returned as it is, without a lookup, and so carries no
        // tag.
        QCOMPARE(CIntrospection::getPropertyText(QStringLiteral("blockOpacity")), QStringLiteral("blockOpacity"));
        QCOMPARE(CIntrospection::formatPropertyValue(QStringLiteral("true")), QStringLiteral("[]on"));
        QCOMPARE(CIntrospection::getEventsInfo(makeSpec(0, -1, 0)).first().text(), QStringLiteral("[]Enter page"));
        QCOMPARE(CIntrospection::getEventsInfo(makeSpec(3, 4, 0)).first().text(),
                 QLatin1String("[]") + eventsBefore.first().text());
        // Checks the opening bracket alone, so the action text may be looked up with any
        // disambiguation.
        QVERIFY(CIntrospection::getActionsInfo(makeSpec(3, 4, 0)).first().text().startsWith(QLatin1Char('[')));
        // Picked by position, so the name is checked first to show that index 7 is still the
        // scroll action. Argument texts are translated as well.
        const CScriptMethod scroll = CIntrospection::getActionsInfo(makeSpec(1, -1, 0)).at(7);
        QCOMPARE(scroll.name(), QStringLiteral("actionScrollToPos"));
        QCOMPARE(scroll.argumentTexts(), QStringList({"[]X", "[]Y"}));
        // The page title is inserted as typed; the single tag stands at the front of the finished
        // text.
        QCOMPARE(CIntrospection::baseToText(page, CIntrospection::CapitalizedName), QStringLiteral("[]Page (Home)"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));

        // Had a call stored its tagged texts, these comparisons with the earlier copies would
        // fail.
        QCOMPARE(CIntrospection::getPropertiesInfo(makeSpec(1, -1, 0)), before);
        QCOMPARE(CIntrospection::getEventsInfo(makeSpec(3, 4, 0)), eventsBefore);
        QCOMPARE(CIntrospection::getActionsInfo(makeSpec(3, 4, 0)), actionsBefore);
        QCOMPARE(CIntrospection::easingTypeTextList().first(), QStringLiteral("Linear"));
        CProject::instance()->reset();
    }

    // The fallback name for an unknown type is "Unknown" plus the object's id. No tag appears
    // although the translator is installed, so this text is built without a lookup.
    void unknownNamesStayUntranslated()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        OtherKind base;
        QCOMPARE(CIntrospection::baseToText(&base, CIntrospection::CapitalizedName),
                 QStringLiteral("Unknown%1").arg(base.id()));
        QCoreApplication::removeTranslator(&translator);
    }

private:
    // Gives baseToText() an object whose type number, 9, leads to the fallback name. It may be
    // used above its definition because member function bodies are compiled with the whole class
    // known.
    class OtherKind : public CBase
    {
    public:
        OtherKind() : CBase(CEnums::ObjectType(9)) {}

    protected:
        CBase *createEmpty() const override { return new OtherKind; }
    };
};

QUILLON_TEST_MAIN(TestValueLists)
#include "tst_valuelists.moc"

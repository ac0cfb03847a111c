/*
 * Checks a class whose properties come from one macro list, expanded inside the class and again at
 * namespace level to define its table. Sample holds indexes 0 to 4 and Derived goes on at 5, so
 * one run of indexes spans the inheritance chain. The tests reach the properties by index as text,
 * through typed accessors and through Qt's property system. They then cover change signals,
 * objects plugged into an owner, and bindings between two objects.
 */
#include "testmain.h"

#include "cbinder.h"
#include "cenums.h"
#include "model/cgeneratedclass.h"

#include <QSignalSpy>

namespace {

// A row gives the index, the name, the capitalised name used in setSize, the type, the default as
// text, and an enum name or nullptr.
#define SAMPLE_PROPERTIES(X)                                        \
    X(0, size, Size, int, "12", nullptr)                            \
    X(1, family, Family, QString, "Sans", nullptr)                  \
    X(2, bold, Bold, bool, "false", nullptr)                        \
    X(3, ratio, Ratio, double, "0.5", nullptr)                      \
    X(4, fillMode, FillMode, int, "1", "CEnums::FillMode")

class Sample : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(Sample, CGeneratedClass, SAMPLE_PROPERTIES)
public:
    using CGeneratedClass::CGeneratedClass;
};

#define DERIVED_PROPERTIES(X) X(5, extra, Extra, QString, "", nullptr)

class Derived : public Sample
{
    Q_OBJECT
    QL_GENERATED_CLASS(Derived, Sample, DERIVED_PROPERTIES)
public:
    using Sample::Sample;
};

QL_DEFINE_PROPERTY_TABLE(Sample, CGeneratedClass, SAMPLE_PROPERTIES)
QL_DEFINE_PROPERTY_TABLE(Derived, Sample, DERIVED_PROPERTIES)

} // namespace

class TestGeneratedClass : public QObject
{
    Q_OBJECT

private slots:
    void tableAndDefaults()
    {
        Derived d;
        QCOMPARE(d.propertiesCount(), 6);
        QCOMPARE(d.propertyName(5), QStringLiteral("extra"));
        QCOMPARE(d.propertyType(0), int(QMetaType::Int));
        QCOMPARE(d.propertyType(3), int(QMetaType::Double));
        // An index outside the table gives -1 rather than some property's type.
        QCOMPARE(d.propertyType(99), -1);
        QVERIFY(d.propertyEnumType(4));
        QVERIFY(!d.propertyEnumType(0));
        QCOMPARE(d.getProperty(0), QStringLiteral("12"));
        QCOMPARE(d.getProperty(2), QStringLiteral("false"));
        QCOMPARE(d.getProperty(3), QStringLiteral("0.5"));
        QCOMPARE(d.size(), 12);
        QCOMPARE(Derived::staticPropertyName(1), QStringLiteral("family"));
        QCOMPARE(d.property("family").toString(), QStringLiteral("Sans"));
    }

    void textValues_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("int") << 0 << "42" << true << "42";
        // The text must convert as a whole. "4x" is not read as 4, and the default 12 stays.
        QTest::newRow("int not a number") << 0 << "4x" << false << "12";
        QTest::newRow("bool true") << 2 << "true" << true << "true";
        QTest::newRow("bool junk") << 2 << "maybe" << false << "false";
        QTest::newRow("double") << 3 << "0.25" << true << "0.25";
        // 0.1 has no exact binary form, so the shortest text must come back, not a long run of
        // digits.
        QTest::newRow("double tenth") << 3 << "0.1" << true << "0.1";
        QTest::newRow("double nan") << 3 << "nan" << false << "0.5";
        QTest::newRow("text") << 1 << "Serif\nBold" << true << "Serif\nBold";
    }

    void textValues()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        Sample s;
        QCOMPARE(s.setProperty(index, text), accepted);
        QCOMPARE(s.getProperty(index), stored);
    }

    void signalsFireOncePerChange()
    {
        Sample s;
        QSignalSpy own(&s, SIGNAL(sizeChanged(int)));
        QSignalSpy generic(&s, &CGeneratedClass::propertyChanged);
        s.setProperty(0, QStringLiteral("20"));
        // Writing an equal value raises no signal, so 20, 20 and 21 make two signals, not three.
        s.setProperty(0, QStringLiteral("20"));
        s.setSize(21);
        QCOMPARE(own.count(), 2);
        QCOMPARE(generic.count(), 2);
        QCOMPARE(own.at(0).at(0).toInt(), 20);
        // Going from 21 back to the default 12 is a change too and brings the third sizeChanged.
        s.reset();
        QCOMPARE(s.size(), 12);
        QCOMPARE(own.count(), 3);
    }

    void plugging()
    {
        Sample owner;
        auto *font = new Sample(&owner);
        owner.plugObject(font, QStringLiteral("font"));
        QCOMPARE(owner.getPluggedObject(QStringLiteral("font")), font);
        QCOMPARE(owner.getPluggedObject(QStringLiteral("none")), nullptr);
        font->setSize(30);
        // Resetting the owner reaches plugged objects: font falls from 30 to 12.
        owner.reset();
        QCOMPARE(font->size(), 12);
        delete font;
        QVERIFY(owner.pluggedObjectNames().isEmpty());
    }

    void enumInformation()
    {
        Sample s;
        QVERIFY(!s.propertyEnumType(0));
        // Index 0 has nullptr as its enum in the table; this call adds the enum afterwards, for
        // this object.
        s.addEnumInformation(&CEnums::staticMetaObject, "PageLayout", 0);
        QVERIFY(s.propertyEnumType(0));
        QCOMPARE(s.propertyEnumName(0), QStringLiteral("CEnums::PageLayout"));
    }

    void binderCopiesAndStopsOnDestroy()
    {
        Sample a, *b = new Sample;
        CBinder::bindProperties(&a, "size", b, "size");
        // Together the bindings form a loop. It can come to rest because writing an equal value
        // raises no signal.
        CBinder::bindProperties(b, "size", &a, "size");
        a.setSize(5);
        QCOMPARE(b->size(), 5);
        b->setSize(7);
        QCOMPARE(a.size(), 7);
        delete b;
        a.setSize(9); // must not touch the dead target
        QCOMPARE(a.size(), 9);
    }
};

QUILLON_TEST_GUILESS_MAIN(TestGeneratedClass)
#include "tst_generatedclass.moc"

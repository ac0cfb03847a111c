/*
 * Checks how a changed property is put into words: getPropertyText() gives its short name and
 * formatPropertyValue() its value, while the enum lists are looked up by type name. The short
 * texts come from a table separate from the catalogue's own texts, and a name without an entry is
 * its own text. Values become on or off, are shortened to 64 UTF-16 units or, for the secret
 * property, give way to a mask.
 */
#include "testmain.h"

#include "catalogue_helpers.h"

// Short property texts and the printable form of values that undo commands
// put into their names.
class TestPropertyTexts : public QObject
{
    Q_OBJECT

private slots:
    void shortText_data()
    {
        // The same property can read differently here and in the catalogue: rotationXOriginY is
        // "origin x" here but "Rotation x origin y" there. Names are matched with their case, so
        // FillMode misses the entry for fillMode and comes back unchanged.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("listed") << "fillMode" << "Fill mode";
        QTest::newRow("not listed") << "blockOpacity" << "blockOpacity";
        QTest::newRow("case matters") << "FillMode" << "FillMode";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("geometry is lower case") << "width" << "width";
        QTest::newRow("plain text") << "plainText" << "Text";
        QTest::newRow("rich text") << "richText" << "Text";
        QTest::newRow("differs from catalogue") << "proportions" << "Image size";
        QTest::newRow("origin of x rotation") << "rotationXOriginY" << "origin x";
        QTest::newRow("origin of y rotation") << "rotationYOriginX" << "origin y";
        QTest::newRow("not in catalogue") << "masterBlock" << "Show on child";
        QTest::newRow("text is the name") << "navigatorMeasurement" << "navigatorMeasurement";
        QTest::newRow("last entry") << "action" << "Actions";
        QTest::newRow("first entry") << "blockExpandingOptions" << "Maximize widget mode";
    }

    void shortText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(CIntrospection::getPropertyText(name), text);
    }

    void formatValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString a64(64, QLatin1Char('a'));
        const QString a65(65, QLatin1Char('a'));
        // U+1F600 takes two UTF-16 units.
        const QString smiley = QString::fromUcs4(U"\U0001F600");
        // The stated return type, like the QString(...) around the sums below, makes each cell a
        // real QString even where operator+ yields a string builder expression. The type of a cell
        // must match its column.
        const auto cut = [](const QString &kept) -> QString { return kept + QStringLiteral("..."); };
        QTest::newRow("true") << "true" << "on";
        QTest::newRow("false") << "false" << "off";
        QTest::newRow("True") << "True" << "True";
        QTest::newRow("empty") << "" << "";
        // 64 units is the longest value kept whole. From 65 on, 61 units and three dots are shown,
        // which makes 64 again.
        QTest::newRow("64 characters") << a64 << a64;
        QTest::newRow("65 characters") << a65 << cut(QString(61, QLatin1Char('a')));
        // The pair fills units 60 and 61, counted from 0, so keeping 61 units would split it. It
        // is dropped whole, leaving 60 + 3 = 63 units.
        QTest::newRow("pair across the cut") << QString(QString(60, QLatin1Char('a')) + smiley + QString(10, QLatin1Char('b')))
                                             << cut(QString(60, QLatin1Char('a')));
        // Here the pair fills units 59 and 60 and ends exactly at the cut, so it stays: 61 + 3 =
        // 64 units.
        QTest::newRow("pair before the cut") << QString(QString(59, QLatin1Char('a')) + smiley + QString(10, QLatin1Char('b')))
                                             << cut(QString(59, QLatin1Char('a')) + smiley);
        QString pairs32;
        for (int i = 0; i < 32; ++i)
            pairs32 += smiley;
        // 33 pairs are 66 units. A cut after 61 falls inside the 31st pair, so 30 pairs, or 60
        // units, remain before the dots.
        const QString pairs33 = QString(pairs32 + smiley);
        QTest::newRow("32 pairs") << pairs32 << pairs32;
        QTest::newRow("33 pairs") << pairs33 << cut(pairs32.left(60));
    }

    void formatValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const QString formatted = CIntrospection::formatPropertyValue(value);
        QCOMPARE(formatted, expected);
        QVERIFY(formatted.size() <= 64);
        // Never a lone half of a surrogate pair.
        QVERIFY(formatted.isEmpty() || !formatted.at(formatted.size() - 1).isHighSurrogate());
    }

    // The project's password hash never shows in clear, whatever its value.
    void secretValue_data()
    {
        // The mask takes precedence over both the on/off words and the shortening. It is the same
        // for 2 and for 200 characters, so it does not give away the length.
        QTest::addColumn<QString>("value");
        QTest::newRow("hash") << "5f4dcc3b5aa765d61d8327deb882cf99";
        QTest::newRow("short") << "ab";
        QTest::newRow("long") << QString(200, QLatin1Char('f'));
        QTest::newRow("looks boolean") << "true";
    }

    void secretValue()
    {
        QFETCH(QString, value);
        const QString shown = CIntrospection::formatPropertyValue(value, QStringLiteral("applicationPasswordHash"));
        QCOMPARE(shown, CIntrospection::maskedValue());
        QVERIFY(!shown.contains(value));
        QVERIFY(CIntrospection::isSecretProperty(QStringLiteral("applicationPasswordHash")));
    }

    void secretValueEmpty()
    {
        // No password set: nothing to hide, and no mask that would suggest one.
        QCOMPARE(CIntrospection::formatPropertyValue(QString(), QStringLiteral("applicationPasswordHash")),
                 QString());
    }

    // For title and visible the second argument changes nothing: long values are cut and booleans
    // worded as without it. The secret name is matched with its case, so a capital first letter
    // makes it an ordinary property.
    void otherPropertiesFormatAsUsual()
    {
        const QString long70(70, QLatin1Char('z'));
        QCOMPARE(CIntrospection::formatPropertyValue(long70, QStringLiteral("title")),
                 CIntrospection::formatPropertyValue(long70));
        QCOMPARE(CIntrospection::formatPropertyValue(QStringLiteral("true"), QStringLiteral("visible")),
                 QStringLiteral("on"));
        QVERIFY(!CIntrospection::isSecretProperty(QStringLiteral("ApplicationPasswordHash")));
        QVERIFY(!CIntrospection::isSecretProperty(QString()));
    }

    // An empty pair of lists means that the type has no value list here, even for
    // CEnums::FillMode, which is the type of a catalogue property.
    void enumLists_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("alignment") << "Qt::Alignment" << QStringList({"Top", "Bottom", "Left", "Right"})
                                   << QVariantList({32, 64, 1, 2});
        QTest::newRow("flag") << "Qt::AlignmentFlag" << QStringList() << QVariantList();
        QTest::newRow("fill mode") << "CEnums::FillMode" << QStringList() << QVariantList();
        QTest::newRow("lower case") << "qt::alignment" << QStringList() << QVariantList();
    }

    void enumLists()
    {
        QFETCH(QString, typeName);
        QFETCH(QStringList, texts);
        QFETCH(QVariantList, values);
        QCOMPARE(CIntrospection::getEnumValueTextList(typeName), texts);
        QCOMPARE(CIntrospection::getEnumValueDataList(typeName), values);
    }
};

QUILLON_TEST_MAIN(TestPropertyTexts)
#include "tst_propertytexts.moc"

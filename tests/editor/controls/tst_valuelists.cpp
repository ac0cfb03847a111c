/*
 * Checks the lists of choices that CEditorUtils puts into combo boxes. Each data row pairs a setup
 * function with the texts it should show and the model values behind them; lists() runs the
 * function on a real combo box and compares the texts with the items and the values with a
 * property of the box. Text and value are tied by position alone, so an entry added to one list
 * needs its partner at the same place in the other. The last test uses these positions to
 * translate between value and index in both directions.
 */
#include "testmain.h"

#include "catalogue/cintrospection.h"
#include "controls/ceditorutils.h"

#include <QComboBox>

using Setup = void (*)(QComboBox *);
// QTest keeps test data by meta type, so addColumn() and QFETCH need this function pointer type to
// be declared.
Q_DECLARE_METATYPE(Setup)

// Every combo-box value list: its texts in order and the model values that
// "uiValuesList" carries at the same positions.
class TestValueLists : public QObject
{
    Q_OBJECT

private slots:
    void lists_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVariant>("values");
        // Wraps the numbers as a QVariantList inside one QVariant, the form in which lists()
        // expects to find them in the property.
        const auto ints = [](std::initializer_list<int> list) {
            QVariantList values;
            for (int v : list)
                values << v;
            return QVariant(values);
        };
        // Each number is the sum of a vertical and a horizontal value from the next two rows:
        // Bottom Center is 64 + 4 = 68, Center Right is 128 + 2 = 130.
        QTest::newRow("align") << Setup(&CEditorUtils::setupAlignComboBox)
                               << QStringList{"Top Left", "Top Center", "Top Right", "Bottom Left", "Bottom Center",
                                              "Bottom Right", "Center Left", "Center Center", "Center Right"}
                               << ints({33, 36, 34, 65, 68, 66, 129, 132, 130});
        QTest::newRow("text horizontal") << Setup(&CEditorUtils::setupAlignTextHorizontalComboBox)
                                         << QStringList{"Left", "Right", "Center", "Justify"} << ints({1, 2, 4, 8});
        QTest::newRow("text vertical") << Setup(&CEditorUtils::setupAlignTextVerticalComboBox)
                                       << QStringList{"Top", "Bottom", "Center"} << ints({32, 64, 128});
        // The same numbers as in the two rows above but in another order: Left is at position 2
        // here and at position 0 in the horizontal list.
        QTest::newRow("placements") << Setup(&CEditorUtils::setupPlacementsBox)
                                    << QStringList{"Top", "Bottom", "Left", "Right"} << ints({32, 64, 1, 2});
        // The values are strings here, so the property holds a QStringList and not a QVariantList;
        // lists() checks that difference too.
        QTest::newRow("blend") << Setup(&CEditorUtils::setupBlendComboBox)
                               << QStringList{"Normal",   "Addition", "Average",    "Color",  "Darken",   "Difference",
                                              "Lighten",  "Multiply", "Saturation", "Screen", "Substract"}
                               << QVariant(QStringList{"normal", "addition", "average", "color", "darken",
                                                       "difference", "lighten", "multiply", "saturation", "screen",
                                                       "substract"});
        // Both expected lists come from CIntrospection, so this row proves that the box agrees
        // with it, not which easing types there are.
        QTest::newRow("easing") << Setup(&CEditorUtils::setupEasingTypesComboBox)
                                << CIntrospection::easingTypeTextList()
                                << QVariant(CIntrospection::easingTypeDataList());
        QTest::newRow("video mask") << Setup(&CEditorUtils::setupVideoMaskComboBox)
                                    << QStringList{"Arrows", "Burn", "Cards", "Circles", "Drip", "Dynamic",
                                                   "Shatter", "Spiral", "Stripes"}
                                    << ints({0, 1, 2, 3, 4, 5, 6, 7, 8});
        // The values skip 2: the third entry is at index 2 but stands for 3, so an index cannot be
        // used as the value.
        QTest::newRow("wrap mode") << Setup(&CEditorUtils::setupWrapModeComboBox)
                                   << QStringList{"No wrap", "Word wrap", "Wrap anywhere"} << ints({0, 1, 3});
        QTest::newRow("text format") << Setup(&CEditorUtils::setupTextFormatComboBox)
                                     << QStringList{"Plain text", "Formatted text"} << ints({0, 1});
        QTest::newRow("font weight") << Setup(&CEditorUtils::setupFontWeightComboBox)
                                     << QStringList{"Thin", "ExtraLight", "Light", "Normal", "Medium", "DemiBold",
                                                    "Bold", "ExtraBold", "Black"}
                                     << ints({0, 12, 25, 50, 57, 63, 75, 81, 87});
        QTest::newRow("capitalization") << Setup(&CEditorUtils::setupFontCapitalizationComboBox)
                                        << QStringList{"MixedCase", "AllUppercase", "AllLowercase", "SmallCaps",
                                                       "Capitalize"}
                                        << ints({0, 1, 2, 3, 4});
        QTest::newRow("3D controls") << Setup(&CEditorUtils::setupControls3DComboBox)
                                     << QStringList{"Maximize", "Always", "Never"} << ints({0, 1, 2});
        // List comes first although its value is 1, so index and value are crossed for the first
        // two entries. valuesMapToPositions() builds on this.
        QTest::newRow("table layout") << Setup(&CEditorUtils::setupTableLayout)
                                      << QStringList{"List", "Flow", "Table"} << ints({1, 0, 2});
        // The values have gaps, Slider being at index 1 with value 5, which the last check of this
        // class looks up.
        QTest::newRow("controls") << Setup(&CEditorUtils::setupControlsType)
                                  << QStringList{"Button", "Slider", "TextArea", "TextField", "Tumbler", "ImageButton",
                                                 "Switch"}
                                  << ints({0, 5, 7, 8, 9, 10, 11});
        QTest::newRow("web popups") << Setup(&CEditorUtils::setupWebPopupBehaviorComboBox)
                                    << QStringList{"Ignore", "Open in the same window"} << ints({0, 1});
        QTest::newRow("fill mode") << Setup(&CEditorUtils::setupFillModeComboBox)
                                   << QStringList{"Stretch", "Fit", "Crop", "Tile", "TileVertically",
                                                  "TileHorizontally", "Pad"}
                                   << ints({0, 1, 2, 3, 4, 5, 6});
        QTest::newRow("video fill mode") << Setup(&CEditorUtils::setupVideoFillModeComboBox)
                                         << QStringList{"Stretch", "Fit", "Crop"} << ints({0, 1, 2});
    }

    void lists()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, texts);
        QFETCH(QVariant, values);
        QComboBox box;
        // An entry from before, which the setup function has to clear away.
        box.addItem(QStringLiteral("left over"));
        setup(&box);
        // The second run must replace the first. For the table layout that means three items, not
        // six, and not four with the left over one.
        setup(&box);
        QStringList shown;
        for (int i = 0; i < box.count(); ++i) {
            shown << box.itemText(i);
            // The values live in the property only; items carry neither data nor an icon.
            QVERIFY(!box.itemData(i).isValid());
            QVERIFY(box.itemIcon(i).isNull());
        }
        QCOMPARE(shown, texts);
        QCOMPARE(box.currentIndex(), 0);
        const QVariant list = box.property(CEditorUtils::uiValuesListProperty());
        // Depending on the Qt version, comparing two QVariants may convert one to the other's
        // type, so the types are compared on their own first.
        QCOMPARE(list.userType(), values.userType());
        QCOMPARE(list, values);
    }

    void valuesMapToPositions()
    {
        QComboBox box;
        CEditorUtils::setupTableLayout(&box);
        // The list is 1, 0, 2, so value 0 is found at index 1, and the next line goes the other
        // way: index 0 holds value 1.
        QCOMPARE(CEditorUtils::valueToUiValue(&box, 0), 1);
        QCOMPARE(CEditorUtils::uiValueToValue(&box, 0), 1);
        // The same box is filled again, so its old value list must be replaced: 5 is not in the
        // table layout's list but is at index 1 in this one.
        CEditorUtils::setupControlsType(&box);
        QCOMPARE(CEditorUtils::valueToUiValue(&box, 5), 1);
    }
};

QUILLON_TEST_MAIN(TestValueLists)
#include "tst_valuelists.moc"

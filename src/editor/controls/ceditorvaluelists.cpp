// The value lists of the enumerated settings that the inspectors show in
// combo boxes: the item texts and, in the same order, the model values.

#include "ceditorutils.h"

#include "catalogue/cintrospection.h"

#include <QComboBox>
#include <QCoreApplication>

#include <cstddef>

namespace {

// One row of a value list. QT_TRANSLATE_NOOP3 expands to a braced pair that fills text, so the
// number after it lands in value and an optional string in word. A row's place in its array
// becomes the item's position in the combo box, so text and value move together.
struct Item
{
    // Source text and disambiguation, translated in the context
    // "CEditorUtils".
    struct
    {
        const char *source;
        const char *comment;
    } text;
    int value;
    // Lists of words carry the word instead of the number.
    const char *word = nullptr;
};

// Each value is the sum of one vertical and one horizontal Qt::Alignment flag: Top Left is 32 + 1
// = 33, Bottom Right 64 + 2 = 66 and Center Center 128 + 4 = 132.
const Item alignments[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Left", "Alignment"), 33},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Center", "Alignment"), 36},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Right", "Alignment"), 34},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Left", "Alignment"), 65},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Center", "Alignment"), 68},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Right", "Alignment"), 66},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Left", "Alignment"), 129},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Center", "Alignment"), 132},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Right", "Alignment"), 130},
};

const Item textHorizontalAlignments[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "Alignment"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "Alignment"), 2},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center", "Alignment"), 4},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Justify", "Alignment"), 8},
};

// The vertical flags alone, so Center is 128 here but 4 in the horizontal list, though both rows
// share one translation.
const Item textVerticalAlignments[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "Alignment"), 32},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "Alignment"), 64},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center", "Alignment"), 128},
};

const Item placements[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "Alignment"), 32},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "Alignment"), 64},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "Alignment"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "Alignment"), 2},
};

// Rows with a word: the 0 only fills the place before it and never reaches the box. The word is
// the model value, while the first text is what the user sees and may be translated.
const Item blendModes[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Normal", "Blend mode"), 0, "normal"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Addition", "Blend mode"), 0, "addition"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Average", "Blend mode"), 0, "average"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Color", "Blend mode"), 0, "color"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Darken", "Blend mode"), 0, "darken"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Difference", "Blend mode"), 0, "difference"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Lighten", "Blend mode"), 0, "lighten"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Multiply", "Blend mode"), 0, "multiply"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Saturation", "Blend mode"), 0, "saturation"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Screen", "Blend mode"), 0, "screen"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Substract", "Blend mode"), 0, "substract"},
};

const Item videoMasks[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Arrows", "VideoMaskType"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Burn", "VideoMaskType"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Cards", "VideoMaskType"), 2},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Circles", "VideoMaskType"), 3},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Drip", "VideoMaskType"), 4},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Dynamic", "VideoMaskType"), 5},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Shatter", "VideoMaskType"), 6},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Spiral", "VideoMaskType"), 7},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stripes", "VideoMaskType"), 8},
};

// QTextOption::WrapMode; manual wrap (2) is not offered.
const Item wrapModes[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "No wrap", "WrapMode"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Word wrap", "WrapMode"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Wrap anywhere", "WrapMode"), 3},
};

const Item textFormats[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Plain text", "Text format"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Formatted text", "Text format"), 1},
};

// QFont::Weight.
const Item fontWeights[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Thin", "FontWeight"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "ExtraLight", "FontWeight"), 12},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Light", "FontWeight"), 25},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Normal", "FontWeight"), 50},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Medium", "FontWeight"), 57},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "DemiBold", "FontWeight"), 63},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bold", "FontWeight"), 75},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "ExtraBold", "FontWeight"), 81},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Black", "FontWeight"), 87},
};

// QFont::Capitalization.
const Item capitalizations[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "MixedCase", "Capitalization"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AllUppercase", "Capitalization"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AllLowercase", "Capitalization"), 2},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "SmallCaps", "Capitalization"), 3},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Capitalize", "Capitalization"), 4},
};

const Item controls3D[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Maximize", "Controls3d"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Always", "Controls3d"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Never", "Controls3d"), 2},
};

// Shown in another order than the numbers: List comes first with 1 and Flow second with 0, so a
// position must not be used as the value.
const Item tableLayouts[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "List", "Table layout"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Flow", "Table layout"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Table", "Table layout"), 2},
};

// The numbers have gaps: Slider is at position 1 but has value 5, and Switch at position 6 has 11.
// Only uiValuesList links the two.
const Item controlTypes[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Button", "Controls"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Slider", "Controls"), 5},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TextArea", "Controls"), 7},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TextField", "Controls"), 8},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Tumbler", "Controls"), 9},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "ImageButton", "Controls"), 10},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Switch", "Controls"), 11},
};

const Item webPopupBehaviors[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Ignore", "WebPopupBehavior"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Open in the same window", "WebPopupBehavior"), 1},
};

// The QML image fill modes; videos offer the first three.
const Item fillModes[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stretch", "Fill mode"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Fit", "Fill mode"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Crop", "Fill mode"), 2},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Tile", "Fill mode"), 3},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TileVertically", "Fill mode"), 4},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TileHorizontally", "Fill mode"), 5},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Pad", "Fill mode"), 6},
};

// A list of its own because fill takes a whole array and cannot be given the first three rows of
// fillModes. Texts and disambiguation match those rows, so one translation serves both.
const Item videoFillModes[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stretch", "Fill mode"), 0},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Fit", "Fill mode"), 1},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Crop", "Fill mode"), 2},
};

// Puts ready texts and their model values into the box. Both must have the same length and order,
// since a position in one is looked up in the other. A null box is skipped.
void fill(QComboBox *box, const QStringList &texts, const QVariant &values)
{
    if (!box)
        return;
    // Without this a second fill would append its items after the first ones, while uiValuesList
    // is replaced and would cover just the first copy.
    box->clear();
    // The first item added to an empty, non-editable box becomes current, so currentIndexChanged
    // can be sent here, before the values are set below.
    box->addItems(texts);
    box->setProperty(CEditorUtils::uiValuesListProperty(), values);
}

// Splits a table into texts and values for the overload above. N is deduced from the array, so the
// rows need no end mark. Texts are translated at the time of the call: after a change of language
// the box must be filled again to show it.
template <std::size_t N>
void fill(QComboBox *box, const Item (&list)[N])
{
    QStringList texts;
    QVariantList numbers;
    QStringList words;
    for (const Item &item : list) {
        texts.append(QCoreApplication::translate("CEditorUtils", item.text.source, item.text.comment));
        // A table has to be all words or all numbers. With a word in just one of three rows, words
        // would hold one entry for three texts, and the numbers would be dropped.
        if (item.word)
            words.append(QString::fromLatin1(item.word));
        else
            numbers.append(item.value);
    }
    // One word is enough to choose the word list. tableLayouts thus gives the numbers 1, 0, 2, and
    // blendModes the strings "normal", "addition" and so on.
    fill(box, texts, words.isEmpty() ? QVariant(numbers) : QVariant(words));
}

} // namespace

// Position 4, Bottom Center, maps to 68 through the list that fill stores.
void CEditorUtils::setupAlignComboBox(QComboBox *box)
{
    fill(box, alignments);
}

void CEditorUtils::setupAlignTextHorizontalComboBox(QComboBox *box)
{
    fill(box, textHorizontalAlignments);
}

void CEditorUtils::setupAlignTextVerticalComboBox(QComboBox *box)
{
    fill(box, textVerticalAlignments);
}

void CEditorUtils::setupPlacementsBox(QComboBox *box)
{
    fill(box, placements);
}

void CEditorUtils::setupBlendComboBox(QComboBox *box)
{
    fill(box, blendModes);
}

// The catalogue supplies finished lists, so this calls the three-argument fill directly; texts and
// data must run in the same order.
void CEditorUtils::setupEasingTypesComboBox(QComboBox *box)
{
    // Texts and values are the scripting catalogue's, translated there.
    fill(box, CIntrospection::easingTypeTextList(), QVariant(CIntrospection::easingTypeDataList()));
}

void CEditorUtils::setupVideoMaskComboBox(QComboBox *box)
{
    fill(box, videoMasks);
}

void CEditorUtils::setupWrapModeComboBox(QComboBox *box)
{
    fill(box, wrapModes);
}

void CEditorUtils::setupTextFormatComboBox(QComboBox *box)
{
    fill(box, textFormats);
}

// Weights are on Qt 5's scale of 0 to 99, so position 3, Normal, means 50 and not 400.
void CEditorUtils::setupFontWeightComboBox(QComboBox *box)
{
    fill(box, fontWeights);
}

void CEditorUtils::setupFontCapitalizationComboBox(QComboBox *box)
{
    fill(box, capitalizations);
}

void CEditorUtils::setupControls3DComboBox(QComboBox *box)
{
    fill(box, controls3D);
}

void CEditorUtils::setupTableLayout(QComboBox *box)
{
    fill(box, tableLayouts);
}

void CEditorUtils::setupControlsType(QComboBox *box)
{
    fill(box, controlTypes);
}

void CEditorUtils::setupWebPopupBehaviorComboBox(QComboBox *box)
{
    fill(box, webPopupBehaviors);
}

void CEditorUtils::setupFillModeComboBox(QComboBox *box)
{
    fill(box, fillModes);
}

// Positions 0 to 2 mean the same here as in setupFillModeComboBox.
void CEditorUtils::setupVideoFillModeComboBox(QComboBox *box)
{
    fill(box, videoFillModes);
}

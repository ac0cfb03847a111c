/*
 * Fills combo boxes from one static table that pairs each list of choices with the address of the
 * function that sets it up. A public function passes its own address to fill(), which finds the
 * matching entry, translates its texts and stores the model values as a property of the box. Row
 * and value are linked by position alone, so texts and values must keep the same order. A new list
 * needs both a table entry and a function.
 */
#include "cinspectorvaluelists.h"

#include "controls/ceditorutils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVector>

namespace {

struct Choice
{
    // Source text and disambiguation, translated in the context
    // "CInspector".
    struct
    {
        // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, which fills this inner
        // structure; the two fields have to stay in that order. The macro drops the context, so
        // fill() names it again.
        const char *source;
        const char *comment;
    } text;
    int value;
};

struct ValueList
{
    // Serves as the key of the list: it is compared, never called.
    void (*builder)(QComboBox *);
    QVector<Choice> choices;
};

// Built at the first call and kept until the program ends, so the reference stays valid. It holds
// untranslated texts: fill() translates at every call, so filling a box again after a change of
// language gives the new texts.
const QVector<ValueList> &valueLists()
{
    static const QVector<ValueList> lists = {
        {&CInspectorValueLists::setupMenuTypeBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "Contents", "ContentMenuType"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Slider", "ContentMenuType"), 2}}},
        {&CInspectorValueLists::setupSwipeDirectionsBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "Horizontal", "SwipeDirections"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Vertical", "SwipeDirections"), 2}}},
        {&CInspectorValueLists::setupMagazineUnfocusedEffectBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "None", "MagazineUnfocusedEffect"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Blur", "MagazineUnfocusedEffect"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Desaturate", "MagazineUnfocusedEffect"), 2},
          {QT_TRANSLATE_NOOP3("CInspector", "Blank", "MagazineUnfocusedEffect"), 3}}},
        {&CInspectorValueLists::setupBlockExpandingOptionsBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "None", "ExpandingOptions"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Tap", "ExpandingOptions"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Zoom Icon", "ExpandingOptions"), 2},
          {QT_TRANSLATE_NOOP3("CInspector", "Double click", "ExpandingOptions"), 4}}},
        {&CInspectorValueLists::setupTurningInteractionTypeBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "Swipe on toolbar", "TurningInteractionOptions"), 3},
          {QT_TRANSLATE_NOOP3("CInspector", "Swipe on page", "TurningInteractionOptions"), 7},
          {QT_TRANSLATE_NOOP3("CInspector", "Click on buttons", "TurningInteractionOptions"), 8}}},
        {&CInspectorValueLists::setupNavigatorOrientationBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "Left", "NavigatorOrientation"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Bottom", "NavigatorOrientation"), 64}}},
        {&CInspectorValueLists::setupFloatingBox,
         {{QT_TRANSLATE_NOOP3("CInspector", "Disabled", "FloatingBlocksOptions"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Margins only", "FloatingBlocksOptions"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Whole widget", "FloatingBlocksOptions"), 2}}},
        {&CInspectorValueLists::setupProjectOrientation,
         {{QT_TRANSLATE_NOOP3("CInspector", "Both", "ProjectOrientation"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Current", "ProjectOrientation"), 1}}},
        {&CInspectorValueLists::setupRatioFillMode,
         {{QT_TRANSLATE_NOOP3("CInspector", "Stretch", "ProjectOrientation"), 0},
          {QT_TRANSLATE_NOOP3("CInspector", "Fit", "ProjectOrientation"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Pad", "ProjectOrientation"), 2}}},
        {&CInspectorValueLists::setupRatioHorizontalAlignment,
         {{QT_TRANSLATE_NOOP3("CInspector", "Center", "ProjectOrientation"), 4},
          {QT_TRANSLATE_NOOP3("CInspector", "Left", "ProjectOrientation"), 1},
          {QT_TRANSLATE_NOOP3("CInspector", "Right", "ProjectOrientation"), 2}}},
        {&CInspectorValueLists::setupRatioVerticalAlignment,
         {{QT_TRANSLATE_NOOP3("CInspector", "Center", "ProjectOrientation"), 128},
          {QT_TRANSLATE_NOOP3("CInspector", "Top", "ProjectOrientation"), 32},
          {QT_TRANSLATE_NOOP3("CInspector", "Bottom", "ProjectOrientation"), 64}}},
    };
    return lists;
}

// Replaces the box's entries, the form's own included, by the list of
// builder; no entry is made current.
void fill(QComboBox *box, void (*builder)(QComboBox *))
{
    if (!box)
        return;
    // A builder without an entry leaves the box as it is.
    for (const ValueList &list : valueLists()) {
        if (list.builder != builder)
            continue;
        QStringList texts;
        QVariantList values;
        for (const Choice &choice : list.choices) {
            // The comment is part of the lookup: "Left" has one for the navigator and another for
            // the ratio alignment, and can be translated differently in the two.
            texts.append(QCoreApplication::translate("CInspector", choice.text.source, choice.text.comment));
            values.append(choice.value);
        }
        box->clear();
        box->addItems(texts);
        // Signals sent by clear() and addItems() still find the earlier values, so a listener that
        // maps rows to values is best connected after this call. Row 1 of the swipe directions
        // gets the value 2.
        box->setProperty(CEditorUtils::uiValuesListProperty(), values);
        return;
    }
}

} // namespace

void CInspectorValueLists::setupMenuTypeBox(QComboBox *box)
{
    fill(box, &setupMenuTypeBox);
}

void CInspectorValueLists::setupSwipeDirectionsBox(QComboBox *box)
{
    fill(box, &setupSwipeDirectionsBox);
}

void CInspectorValueLists::setupMagazineUnfocusedEffectBox(QComboBox *box)
{
    fill(box, &setupMagazineUnfocusedEffectBox);
}

void CInspectorValueLists::setupBlockExpandingOptionsBox(QComboBox *box)
{
    fill(box, &setupBlockExpandingOptionsBox);
}

// Rows 0, 1 and 2 store 3, 7 and 8, so the row cannot stand in for the value.
void CInspectorValueLists::setupTurningInteractionTypeBox(QComboBox *box)
{
    fill(box, &setupTurningInteractionTypeBox);
}

void CInspectorValueLists::setupNavigatorOrientationBox(QComboBox *box)
{
    fill(box, &setupNavigatorOrientationBox);
}

void CInspectorValueLists::setupFloatingBox(QComboBox *box)
{
    fill(box, &setupFloatingBox);
}

void CInspectorValueLists::setupProjectOrientation(QComboBox *box)
{
    fill(box, &setupProjectOrientation);
}

void CInspectorValueLists::setupRatioFillMode(QComboBox *box)
{
    fill(box, &setupRatioFillMode);
}

// Center comes first in the box but stores 4; Left and Right store 1 and 2.
void CInspectorValueLists::setupRatioHorizontalAlignment(QComboBox *box)
{
    fill(box, &setupRatioHorizontalAlignment);
}

// The rows Center, Top and Bottom store 128, 32 and 64, in this order.
void CInspectorValueLists::setupRatioVerticalAlignment(QComboBox *box)
{
    fill(box, &setupRatioVerticalAlignment);
}

#pragma once

class QComboBox;

// The choices of the presentation's combo boxes whose model values are not
// their rows. Each function replaces the box's entries, the form's own
// included, by its translated texts and sets the values they store
// ("uiValuesList"); none makes an entry current.
class CInspectorValueLists
{
public:
    static void setupMenuTypeBox(QComboBox *box);
    static void setupSwipeDirectionsBox(QComboBox *box);
    static void setupMagazineUnfocusedEffectBox(QComboBox *box);
    static void setupBlockExpandingOptionsBox(QComboBox *box);
    static void setupTurningInteractionTypeBox(QComboBox *box);
    static void setupNavigatorOrientationBox(QComboBox *box);
    static void setupFloatingBox(QComboBox *box);
    static void setupProjectOrientation(QComboBox *box);
    static void setupRatioFillMode(QComboBox *box);
    static void setupRatioHorizontalAlignment(QComboBox *box);
    static void setupRatioVerticalAlignment(QComboBox *box);
};

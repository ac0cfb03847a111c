// The colour buttons of every page. A click opens the colour dialog and sets
// the chosen colour on the button; the button's own binding makes the
// change of the model.

#include "cinspector.h"

#include "cinspectorform.h"

#include "controls/ccoloredbutton.h"
#include "controls/ceditorutils.h"

// One row ties a slot, the button it serves and the title of its dialog together. Rows hold
// pointers to members rather than widgets, so the one constant table does for each CInspector, and
// a pointer becomes a real button only when it is applied to that window's ui. The same rows are
// read twice: once to connect the buttons, and again at each click to get from the slot back to
// its button.
struct CInspector::ColourButton
{
    // Serves both as the connection's target and as the key of the lookup in pickColour, so a slot
    // belongs in one row only: the search stops at the first match, and a second row with the same
    // slot would never be reached.
    void (CInspector::*slot)();
    // The row alone decides which button a slot serves, as the names need not agree:
    // selectToolbarColor goes with toolbarMainColor. A wrong member here still compiles, since the
    // buttons share one type, and would set the colour on another button.
    CColoredButton *Ui_CInspector::*button;
    // The dialog's title; null for the default one.
    const char *title;
    // Connected by name by the form, not by the window.
    bool byName;
};

// In the order the window connects them.
const CInspector::ColourButton CInspector::colourButtons[] = {
    {&CInspector::selectControlSliderColor, &Ui_CInspector::styleControlSliderColor,
     QT_TRANSLATE_NOOP("CInspector", "Select slider color..."), false},
    {&CInspector::selectControlSliderSelectedColor, &Ui_CInspector::styleControlSliderSelectedColor,
     QT_TRANSLATE_NOOP("CInspector", "Select slider selected color..."), false},
    {&CInspector::selectControlColor, &Ui_CInspector::styleControlColor,
     QT_TRANSLATE_NOOP("CInspector", "Select control overlay color..."), false},
    {&CInspector::selectControlSelectedColor, &Ui_CInspector::styleControlSelectedColor,
     QT_TRANSLATE_NOOP("CInspector", "Select control overlay color..."), false},
    {&CInspector::selectControlBorderColor, &Ui_CInspector::styleControlBorderColor,
     QT_TRANSLATE_NOOP("CInspector", "Select control border color..."), false},
    {&CInspector::selectControlBorderSelectedColor, &Ui_CInspector::styleControlBorderSelectedColor,
     QT_TRANSLATE_NOOP("CInspector", "Select control border selected color..."), false},
    {&CInspector::selectControlSelectedFontColor, &Ui_CInspector::styleControlSelectedFontColor,
     QT_TRANSLATE_NOOP("CInspector", "Select control font color..."), false},
    {&CInspector::selectBlockToolbarBackgroundColor, &Ui_CInspector::styleBlockToolbarBackgroundColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block toolbar background color..."), false},
    {&CInspector::selectBlockToolbarButtonColor, &Ui_CInspector::styleBlockToolbarButtonColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block toolbar button color..."), false},
    {&CInspector::selectBlockToolbarSliderColor, &Ui_CInspector::styleBlockToolbarSliderColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block toolbar slider color..."), false},
    {&CInspector::selectBlockBackgroundColor, &Ui_CInspector::styleBlockBackgroundColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block background color..."), false},
    {&CInspector::selectBlockBorderColor, &Ui_CInspector::styleBlockBorderColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block border color..."), false},
    {&CInspector::selectBlockOverlayColor, &Ui_CInspector::styleBlockOverlayColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block overlay color..."), false},
    {&CInspector::selectPageBackgroundColor, &Ui_CInspector::stylePageBackgroundColor,
     QT_TRANSLATE_NOOP("CInspector", "Select page background color..."), false},
    {&CInspector::selectPageScrollColor, &Ui_CInspector::stylePageScrollColor,
     QT_TRANSLATE_NOOP("CInspector", "Select scrollbar color..."), false},
    {&CInspector::selectBlockTitleBackgroundColor, &Ui_CInspector::styleBlockTitleBackgroundColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block title color..."), false},
    {&CInspector::selectBlockFontBackgroundColor, &Ui_CInspector::styleFontBodyColor,
     QT_TRANSLATE_NOOP("CInspector", "Select block color..."), false},
    {&CInspector::selectPageScrollBackgroundColor, &Ui_CInspector::stylePageScrollBackgroundColor,
     QT_TRANSLATE_NOOP("CInspector", "Select scrollbar background color..."), false},
    {&CInspector::selectContentMenuColor, &Ui_CInspector::magazineStyleContentMenuColor, nullptr, false},
    {&CInspector::selectContentMenuFontColor, &Ui_CInspector::magazineStyleContentMenuFontColor, nullptr, false},
    {&CInspector::selectParticlesColor, &Ui_CInspector::magazineStyleParticlesColor, nullptr, false},
    {&CInspector::selectTurningButtonsColor, &Ui_CInspector::magazineStyleTurningButtonsColor, nullptr, false},
    {&CInspector::selectTurningBackgroundButtonsColor, &Ui_CInspector::magazineStyleTurningBackgroundColor, nullptr,
     false},
    {&CInspector::selectToolbarColor, &Ui_CInspector::toolbarMainColor,
     QT_TRANSLATE_NOOP("CInspector", "Select toolbar color..."), false},
    {&CInspector::selectToolbarButtonsColor, &Ui_CInspector::toolbarButtonsColor,
     QT_TRANSLATE_NOOP("CInspector", "Select toolbar buttons color..."), false},
    {&CInspector::selectCircleMenuColor, &Ui_CInspector::circleMenuColor, nullptr, false},
    {&CInspector::selectCircleMenuHighlightColor, &Ui_CInspector::circleMenuHighlightColor, nullptr, false},
    {&CInspector::selectCircleMenuBorderColor, &Ui_CInspector::circleMenuBorderColor, nullptr, false},
    {&CInspector::selectCircleMenuFontColor, &Ui_CInspector::circleMenuFontColor, nullptr, false},
    {&CInspector::selectCircleMenuSliderBackgroundColor, &Ui_CInspector::circleMenuSliderBackgroundColor, nullptr,
     false},
    {&CInspector::selectCircleMenuSliderPinColor, &Ui_CInspector::circleMenuSliderPinColor, nullptr, false},
    {&CInspector::selectCircleMenuSliderBorderColor, &Ui_CInspector::circleMenuSliderBorderColor, nullptr, false},
    {&CInspector::selectCircleMenuSliderFontColor, &Ui_CInspector::circleMenuSliderFontColor, nullptr, false},
    {&CInspector::selectMagazineStylePainterColor, &Ui_CInspector::magazineStylePainterColor,
     QT_TRANSLATE_NOOP("CInspector", "Select marker color..."), false},
    {&CInspector::on_styleFontPageColor_clicked, &Ui_CInspector::styleFontPageColor,
     QT_TRANSLATE_NOOP("CInspector", "Select page font color..."), true},
    {&CInspector::on_styleFontHeaderColor_clicked, &Ui_CInspector::styleFontHeaderColor,
     QT_TRANSLATE_NOOP("CInspector", "Select header font color..."), true},
};

// Needs the form's widgets to exist, because each button pointer is read out of ui here and handed
// to connect. It should run once for a window: these are plain connections, so a second run would
// make each click call its slot twice and open the dialog again after the first one closes.
void CInspector::connectColourButtons()
{
    for (const ColourButton &entry : colourButtons) {
        // Qt's connection by name already joins on_styleFontPageColor_clicked to the clicked
        // signal of the object styleFontPageColor. Connecting such a row here too would run its
        // slot twice for one click. That link rests on the object's name, so renaming the button
        // or the slot breaks it at run time, without a compile error.
        if (!entry.byName)
            connect(ui->*entry.button, &QAbstractButton::clicked, this, entry.slot);
    }
}

// Finds the row of the slot that was called and opens the dialog for its button. A click on
// toolbarMainColor, for example, runs selectToolbarColor, which passes its own address; the
// matching row leads back to ui->toolbarMainColor and the title "Select toolbar color...". A slot
// without a row falls out of the loop, and the click does nothing, without any message.
void CInspector::pickColour(void (CInspector::*slot)())
{
    for (const ColourButton &entry : colourButtons) {
        // Slots are told apart by comparing pointers to member functions. This holds for ordinary
        // members only: if one of the slots were made virtual, the standard would leave the result
        // of the comparison unspecified.
        if (entry.slot == slot) {
            // The title is translated here, at the click, so it follows the translator installed
            // at that moment. The table holds the source text, which QT_TRANSLATE_NOOP marks for
            // lupdate under the context CInspector, the one that tr looks in; a title without that
            // mark would not be collected for translation. A null title becomes an empty QString.
            CEditorUtils::selectColorHelper(ui->*entry.button, entry.title ? tr(entry.title) : QString());
            return;
        }
    }
}

// Defines a slot that does nothing but pass its own address to pickColour, so the name is written
// once and the slot cannot look up another one's row by mistake. It gives only the definition: the
// class must still declare the slot, with no parameters and no result.
#define QUILLON_COLOUR_SLOT(name)                                                                                     \
    void CInspector::name()                                                                                           \
    {                                                                                                                 \
        pickColour(&CInspector::name);                                                                                \
    }

// A new colour button takes a declaration in the class, a row in colourButtons and a line here.
// Without the line here the program does not link, as the table takes the slot's address; without
// the row it builds, but the slot finds no button.
QUILLON_COLOUR_SLOT(selectControlSliderColor)
QUILLON_COLOUR_SLOT(selectControlSliderSelectedColor)
QUILLON_COLOUR_SLOT(selectControlColor)
QUILLON_COLOUR_SLOT(selectControlSelectedColor)
QUILLON_COLOUR_SLOT(selectControlBorderColor)
QUILLON_COLOUR_SLOT(selectControlBorderSelectedColor)
QUILLON_COLOUR_SLOT(selectControlSelectedFontColor)
QUILLON_COLOUR_SLOT(selectBlockToolbarBackgroundColor)
QUILLON_COLOUR_SLOT(selectBlockToolbarButtonColor)
QUILLON_COLOUR_SLOT(selectBlockToolbarSliderColor)
QUILLON_COLOUR_SLOT(selectBlockBackgroundColor)
QUILLON_COLOUR_SLOT(selectBlockBorderColor)
QUILLON_COLOUR_SLOT(selectBlockOverlayColor)
QUILLON_COLOUR_SLOT(selectPageBackgroundColor)
QUILLON_COLOUR_SLOT(selectPageScrollColor)
QUILLON_COLOUR_SLOT(selectBlockTitleBackgroundColor)
QUILLON_COLOUR_SLOT(selectBlockFontBackgroundColor)
QUILLON_COLOUR_SLOT(selectPageScrollBackgroundColor)
QUILLON_COLOUR_SLOT(selectContentMenuColor)
QUILLON_COLOUR_SLOT(selectContentMenuFontColor)
QUILLON_COLOUR_SLOT(selectParticlesColor)
QUILLON_COLOUR_SLOT(selectTurningButtonsColor)
QUILLON_COLOUR_SLOT(selectTurningBackgroundButtonsColor)
QUILLON_COLOUR_SLOT(selectToolbarColor)
QUILLON_COLOUR_SLOT(selectToolbarButtonsColor)
QUILLON_COLOUR_SLOT(selectCircleMenuColor)
QUILLON_COLOUR_SLOT(selectCircleMenuHighlightColor)
QUILLON_COLOUR_SLOT(selectCircleMenuBorderColor)
QUILLON_COLOUR_SLOT(selectCircleMenuFontColor)
QUILLON_COLOUR_SLOT(selectCircleMenuSliderBackgroundColor)
QUILLON_COLOUR_SLOT(selectCircleMenuSliderPinColor)
QUILLON_COLOUR_SLOT(selectCircleMenuSliderBorderColor)
QUILLON_COLOUR_SLOT(selectCircleMenuSliderFontColor)
QUILLON_COLOUR_SLOT(selectMagazineStylePainterColor)
QUILLON_COLOUR_SLOT(on_styleFontPageColor_clicked)
QUILLON_COLOUR_SLOT(on_styleFontHeaderColor_clicked)

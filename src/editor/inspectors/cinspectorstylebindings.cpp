// The style and style-font controls of the selection: the Appearance page,
// the Font page, the 3D-controls choice of the Interactive page and the
// page-style controls of the Page page.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cdrawnfont.h"

#include "cbase.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "cstyle.h"
#include "cstylefont.h"

void CInspector::setUpStyleBindings()
{
    const int style = StyleBinding::NoFont;
    const StyleBinding::Reader base = StyleBinding::ReadsCurrentBase;
    const StyleBinding::Reader container = StyleBinding::ReadsPagesContainer;
    m_styleBindings = {
        // The title of a widget (Font page).
        {ui->styleBlockShowTitle, style, 0, base, true},
        {ui->styleBlockTitlePlacement, style, 1, base, true},
        // Appearance page: colours, images, borders and margins.
        {ui->styleBlockBackgroundColor, style, 2, base, true},
        {ui->styleBlockBackgroundMedia, style, 3, base, false},
        {ui->styleBlockBackgroundFillMode, style, 4, base, true},
        {ui->styleBlockMaskMedia, style, 5, base, false},
        {ui->styleBlockMaskFillMode, style, 6, base, true},
        {ui->styleBlockOverlayMedia, style, 7, base, false},
        {ui->styleBlockOverlayFillMode, style, 8, base, true},
        {ui->styleBlockEffectMedia, style, 9, base, false},
        {ui->styleBlockEffectFillMode, style, 10, base, true},
        {ui->styleBlockEffectStrength, style, 11, base, true},
        {ui->styleBlockOverlayBlendMode, style, 12, base, true},
        {ui->styleBlockBorderColor, style, 13, base, true},
        {ui->styleBlockBorderRadius, style, 14, base, true},
        {ui->styleBlockBorderWidth, style, 15, base, true},
        {ui->styleBlockMarginLeft, style, 18, base, true},
        {ui->styleBlockMarginRight, style, 19, base, true},
        {ui->styleBlockMarginTop, style, 20, base, true},
        {ui->styleBlockMarginBottom, style, 21, base, true},
        // Font page, the title's margins and look.
        {ui->styleFontHeaderMarginTop, style, 22, base, true},
        {ui->styleFontHeaderMarginLeft, style, 23, base, true},
        {ui->styleFontHeaderMarginRight, style, 24, base, true},
        {ui->styleFontHeaderMarginBottom, style, 25, base, true},
        {ui->styleBlockTitleBackgroundColor, style, 26, base, true},
        {ui->styleBlockTitleWrap, style, 27, base, true},
        // Appearance page.
        {ui->styleBlockOverlayColor, style, 28, base, true},
        {ui->styleBlockOpacity, style, 29, base, true},
        // Interactive page.
        {ui->styleBlockControls, style, 30, base, true},
        // Appearance page, the playback toolbar.
        {ui->styleBlockToolbarBackgroundColor, style, 31, base, true},
        {ui->styleBlockToolbarButtonColor, style, 32, base, true},
        {ui->styleBlockToolbarHeight, style, 33, base, true},
        {ui->styleBlockToolbarSliderColor, style, 34, base, true},
        {ui->styleBlockToolbarBlurred, style, 35, base, true},
        // Appearance page, the controls.
        {ui->styleControlColor, style, 36, base, true},
        {ui->styleControlSelectedColor, style, 37, base, true},
        {ui->styleControlBorderColor, style, 38, base, true},
        {ui->styleControlSelectedFontColor, style, 39, base, true},
        {ui->styleControlBorderSelectedColor, style, 40, base, true},
        {ui->styleControlBorderSize, style, 41, base, true},
        {ui->styleControlRadius, style, 42, base, true},
        {ui->styleControlButtonImagePlace, style, 43, base, true},
        {ui->styleControlButtonImageSize, style, 44, base, true},
        {ui->styleControlSliderColor, style, 45, base, true},
        {ui->styleControlSliderSelectedColor, style, 46, base, true},
        {ui->styleControlSliderSize, style, 47, base, true},
        {ui->styleControlTumblerVisible, style, 48, base, true},
        // Page page, and whether the Font page shows a page's title: they
        // show the current pages container's style.
        {ui->stylePageBackgroundColor, style, 49, container, true},
        {ui->stylePageBackgroundFillMode, style, 51, container, true},
        {ui->stylePageOverlayFillMode, style, 53, container, true},
        {ui->stylePageOverlayAboveToolbars, style, 54, container, true},
        {ui->stylePageShowTitle, style, 55, container, true},
        {ui->stylePageHeight, style, 58, container, true},
        {ui->stylePageWidth, style, 59, container, true},
        {ui->stylePageShowScrollBar, style, 60, container, true},
        {ui->stylePageZoomable, style, 61, container, true},
        {ui->stylePageScrollColor, style, 62, container, true},
        {ui->stylePageScrollBackgroundColor, style, 63, container, true},
        {ui->stylePageScrollSize, style, 64, container, true},
        {ui->stylePageScrollRadius, style, 65, container, true},
        {ui->stylePageBackgroundFlickable, style, 68, container, true},
        {ui->stylePageOverlayFlickable, style, 69, container, true},
        {ui->stylePageSnapVertically, style, 70, container, true},
        {ui->stylePageSnapHorizontally, style, 71, container, true},
        {ui->stylePageBackgroundMedia, style, 50, container, false},
        {ui->stylePageOverlayMedia, style, 52, container, false},
        // The page font goes to the selected pages and shows the container's.
        {ui->styleFontPageFamily, 0, 0, container, true},
        {ui->styleFontPageSize, 0, 1, container, true},
        {ui->styleFontPageItalic, 0, 3, container, true},
        {ui->styleFontPageColor, 0, 4, container, true},
        {ui->styleFontPageWeight, 0, 5, container, true},
        {ui->styleFontPageCapitalization, 0, 6, container, true},
        {ui->styleFontPageUnderline, 0, 7, container, true},
        {ui->styleFontPageLetterSpacing, 0, 8, container, true},
        // The title font.
        {ui->styleFontHeaderFamily, 1, 0, base, true},
        {ui->styleFontHeaderSize, 1, 1, base, true},
        {ui->styleFontHeaderItalic, 1, 3, base, true},
        {ui->styleFontHeaderColor, 1, 4, base, true},
        {ui->styleFontHeaderWeight, 1, 5, base, true},
        {ui->styleFontHeaderCapitalization, 1, 6, base, true},
        {ui->styleFontHeaderUnderline, 1, 7, base, true},
        {ui->styleFontHeaderLetterSpacing, 1, 8, base, true},
        // The body font.
        {ui->styleFontBodyFamily, 2, 0, base, true},
        {ui->styleFontBodySize, 2, 1, base, true},
        {ui->styleFontBodyItalic, 2, 3, base, true},
        {ui->styleFontBodyColor, 2, 4, base, true},
        {ui->styleFontBodyWeight, 2, 5, base, true},
        {ui->styleFontBodyCapitalization, 2, 6, base, true},
        {ui->styleFontBodyUnderline, 2, 7, base, true},
        {ui->styleFontBodyLetterSpacing, 2, 8, base, true},
        {ui->styleFontBodyHorizontalAlignment, 2, 9, base, true},
        {ui->styleFontBodyVerticalAlignment, 2, 10, base, true},
        {ui->styleFontBodyWrapMode, 2, 11, base, true},
        {ui->styleFontBodyLineHeightMode, 2, 12, base, true},
        {ui->styleFontBodyLineHeight, 2, 13, base, true},
    };
    // Opacity and the toolbar's height are fractions, shown in per cent.
    ui->styleBlockOpacity->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0);
    ui->styleBlockToolbarHeight->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0f);
}

void CInspector::bindUiToSelectedStyle()
{
    CBindingProcessor *processor = bindingProcessor();
    if (!processor)
        return;
    for (const StyleBinding &binding : qAsConst(m_styleBindings)) {
        if (!binding.writes)
            continue;
        if (binding.font == StyleBinding::NoFont)
            processor->bindUiToStyleOfSelection(binding.control, binding.property);
        else
            processor->bindUiToFontStyleOfSelection(binding.control, binding.font, binding.property);
    }
}

void CInspector::bindStyleToUi(CBase *base, StyleBinding::Reader reader, int bindingType)
{
    CBindingProcessor *processor = bindingProcessor();
    CStyle *style = base ? base->style() : nullptr;
    if (!processor || !style)
        return;
    int followed = 0;
    for (const StyleBinding &binding : qAsConst(m_styleBindings)) {
        if (binding.reader != reader)
            continue;
        CGeneratedClass *object = style;
        if (binding.font != StyleBinding::NoFont) {
            // A style without that font leaves its controls as they were.
            if (!style->font(binding.font))
                continue;
            // The font rows show the font the base is drawn with.
            CDrawnFont *&drawn = m_drawnFonts[reader][binding.font];
            if (!drawn)
                drawn = new CDrawnFont(binding.font, this);
            if (!(followed & (1 << binding.font))) {
                followed |= 1 << binding.font;
                drawn->setBase(base);
            }
            object = drawn;
        }
        processor->bindGeneratedClassToUiComponent(object, binding.property, binding.control,
                                                   CBindingProcessor::BindingType(bindingType));
    }
}

void CInspector::updateBaseToUiBindings()
{
    if (CBase *base = currentBase())
        bindStyleToUi(base, StyleBinding::ReadsCurrentBase, CBindingProcessor::BindingCurrentBase);
}

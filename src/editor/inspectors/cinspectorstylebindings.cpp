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
        {ui->styleBlockShowTitle, style, CStyle::BlockShowTitleProperty, base, true},
        {ui->styleBlockTitlePlacement, style, CStyle::BlockTitlePlacementProperty, base, true},
        // Appearance page: colours, images, borders and margins.
        {ui->styleBlockBackgroundColor, style, CStyle::BlockBackgroundColorProperty, base, true},
        {ui->styleBlockBackgroundMedia, style, CStyle::BlockBackgroundMediaProperty, base, false},
        {ui->styleBlockBackgroundFillMode, style, CStyle::BlockBackgroundFillModeProperty, base, true},
        {ui->styleBlockMaskMedia, style, CStyle::BlockMaskMediaProperty, base, false},
        {ui->styleBlockMaskFillMode, style, CStyle::BlockMaskFillModeProperty, base, true},
        {ui->styleBlockOverlayMedia, style, CStyle::BlockOverlayMediaProperty, base, false},
        {ui->styleBlockOverlayFillMode, style, CStyle::BlockOverlayFillModeProperty, base, true},
        {ui->styleBlockEffectMedia, style, CStyle::BlockEffectMediaProperty, base, false},
        {ui->styleBlockEffectFillMode, style, CStyle::BlockEffectFillModeProperty, base, true},
        {ui->styleBlockEffectStrength, style, CStyle::BlockEffectStrengthProperty, base, true},
        {ui->styleBlockOverlayBlendMode, style, CStyle::BlockOverlayBlendModeProperty, base, true},
        {ui->styleBlockBorderColor, style, CStyle::BlockBorderColorProperty, base, true},
        {ui->styleBlockBorderRadius, style, CStyle::BlockBorderRadiusProperty, base, true},
        {ui->styleBlockBorderWidth, style, CStyle::BlockBorderWidthProperty, base, true},
        {ui->styleBlockMarginLeft, style, CStyle::BlockMarginLeftProperty, base, true},
        {ui->styleBlockMarginRight, style, CStyle::BlockMarginRightProperty, base, true},
        {ui->styleBlockMarginTop, style, CStyle::BlockMarginTopProperty, base, true},
        {ui->styleBlockMarginBottom, style, CStyle::BlockMarginBottomProperty, base, true},
        // Font page, the title's margins and look.
        {ui->styleFontHeaderMarginTop, style, CStyle::BlockTitleMarginTopProperty, base, true},
        {ui->styleFontHeaderMarginLeft, style, CStyle::BlockTitleMarginLeftProperty, base, true},
        {ui->styleFontHeaderMarginRight, style, CStyle::BlockTitleMarginRightProperty, base, true},
        {ui->styleFontHeaderMarginBottom, style, CStyle::BlockTitleMarginBottomProperty, base, true},
        {ui->styleBlockTitleBackgroundColor, style, CStyle::BlockTitleBackgroundColorProperty, base, true},
        {ui->styleBlockTitleWrap, style, CStyle::BlockTitleWrapProperty, base, true},
        // Appearance page.
        {ui->styleBlockOverlayColor, style, CStyle::BlockOverlayColorProperty, base, true},
        {ui->styleBlockOpacity, style, CStyle::BlockOpacityProperty, base, true},
        // Interactive page.
        {ui->styleBlockControls, style, CStyle::BlockControlsProperty, base, true},
        // Appearance page, the playback toolbar.
        {ui->styleBlockToolbarBackgroundColor, style, CStyle::BlockToolbarBackgroundColorProperty, base, true},
        {ui->styleBlockToolbarButtonColor, style, CStyle::BlockToolbarButtonColorProperty, base, true},
        {ui->styleBlockToolbarHeight, style, CStyle::BlockToolbarHeightProperty, base, true},
        {ui->styleBlockToolbarSliderColor, style, CStyle::BlockToolbarSliderColorProperty, base, true},
        {ui->styleBlockToolbarBlurred, style, CStyle::BlockToolbarBlurredProperty, base, true},
        // Appearance page, the controls.
        {ui->styleControlColor, style, CStyle::ControlColorProperty, base, true},
        {ui->styleControlSelectedColor, style, CStyle::ControlSelectedColorProperty, base, true},
        {ui->styleControlBorderColor, style, CStyle::ControlBorderColorProperty, base, true},
        {ui->styleControlSelectedFontColor, style, CStyle::ControlSelectedFontColorProperty, base, true},
        {ui->styleControlBorderSelectedColor, style, CStyle::ControlBorderSelectedColorProperty, base, true},
        {ui->styleControlBorderSize, style, CStyle::ControlBorderSizeProperty, base, true},
        {ui->styleControlRadius, style, CStyle::ControlRadiusProperty, base, true},
        {ui->styleControlButtonImagePlace, style, CStyle::ControlButtonImagePlaceProperty, base, true},
        {ui->styleControlButtonImageSize, style, CStyle::ControlButtonImageSizeProperty, base, true},
        {ui->styleControlSliderColor, style, CStyle::ControlSliderColorProperty, base, true},
        {ui->styleControlSliderSelectedColor, style, CStyle::ControlSliderSelectedColorProperty, base, true},
        {ui->styleControlSliderSize, style, CStyle::ControlSliderSizeProperty, base, true},
        {ui->styleControlTumblerVisible, style, CStyle::ControlTumblerVisibleProperty, base, true},
        // Page page, and whether the Font page shows a page's title: they
        // show the current pages container's style.
        {ui->stylePageBackgroundColor, style, CStyle::PageBackgroundColorProperty, container, true},
        {ui->stylePageBackgroundFillMode, style, CStyle::PageBackgroundFillModeProperty, container, true},
        {ui->stylePageOverlayFillMode, style, CStyle::PageOverlayFillModeProperty, container, true},
        {ui->stylePageOverlayAboveToolbars, style, CStyle::PageOverlayAboveToolbarsProperty, container, true},
        {ui->stylePageShowTitle, style, CStyle::PageShowTitleProperty, container, true},
        {ui->stylePageHeight, style, CStyle::PageHeightProperty, container, true},
        {ui->stylePageWidth, style, CStyle::PageWidthProperty, container, true},
        {ui->stylePageShowScrollBar, style, CStyle::PageShowScrollBarProperty, container, true},
        {ui->stylePageZoomable, style, CStyle::PageZoomableProperty, container, true},
        {ui->stylePageScrollColor, style, CStyle::PageScrollColorProperty, container, true},
        {ui->stylePageScrollBackgroundColor, style, CStyle::PageScrollBackgroundColorProperty, container, true},
        {ui->stylePageScrollSize, style, CStyle::PageScrollSizeProperty, container, true},
        {ui->stylePageScrollRadius, style, CStyle::PageScrollRadiusProperty, container, true},
        {ui->stylePageBackgroundFlickable, style, CStyle::PageBackgroundFlickableProperty, container, true},
        {ui->stylePageOverlayFlickable, style, CStyle::PageOverlayFlickableProperty, container, true},
        {ui->stylePageSnapVertically, style, CStyle::PageSnapVerticallyProperty, container, true},
        {ui->stylePageSnapHorizontally, style, CStyle::PageSnapHorizontallyProperty, container, true},
        {ui->stylePageBackgroundMedia, style, CStyle::PageBackgroundMediaProperty, container, false},
        {ui->stylePageOverlayMedia, style, CStyle::PageOverlayMediaProperty, container, false},
        // The page font goes to the selected pages and shows the container's.
        {ui->styleFontPageFamily, StyleBinding::PageFont, CStyleFont::FamilyProperty, container, true},
        {ui->styleFontPageSize, StyleBinding::PageFont, CStyleFont::SizeProperty, container, true},
        {ui->styleFontPageItalic, StyleBinding::PageFont, CStyleFont::ItalicProperty, container, true},
        {ui->styleFontPageColor, StyleBinding::PageFont, CStyleFont::ColorProperty, container, true},
        {ui->styleFontPageWeight, StyleBinding::PageFont, CStyleFont::WeightProperty, container, true},
        {ui->styleFontPageCapitalization, StyleBinding::PageFont, CStyleFont::CapitalizationProperty, container, true},
        {ui->styleFontPageUnderline, StyleBinding::PageFont, CStyleFont::UnderlineProperty, container, true},
        {ui->styleFontPageLetterSpacing, StyleBinding::PageFont, CStyleFont::LetterspacingProperty, container, true},
        // The title font.
        {ui->styleFontHeaderFamily, StyleBinding::TitleFont, CStyleFont::FamilyProperty, base, true},
        {ui->styleFontHeaderSize, StyleBinding::TitleFont, CStyleFont::SizeProperty, base, true},
        {ui->styleFontHeaderItalic, StyleBinding::TitleFont, CStyleFont::ItalicProperty, base, true},
        {ui->styleFontHeaderColor, StyleBinding::TitleFont, CStyleFont::ColorProperty, base, true},
        {ui->styleFontHeaderWeight, StyleBinding::TitleFont, CStyleFont::WeightProperty, base, true},
        {ui->styleFontHeaderCapitalization, StyleBinding::TitleFont, CStyleFont::CapitalizationProperty, base, true},
        {ui->styleFontHeaderUnderline, StyleBinding::TitleFont, CStyleFont::UnderlineProperty, base, true},
        {ui->styleFontHeaderLetterSpacing, StyleBinding::TitleFont, CStyleFont::LetterspacingProperty, base, true},
        // The body font.
        {ui->styleFontBodyFamily, StyleBinding::BodyFont, CStyleFont::FamilyProperty, base, true},
        {ui->styleFontBodySize, StyleBinding::BodyFont, CStyleFont::SizeProperty, base, true},
        {ui->styleFontBodyItalic, StyleBinding::BodyFont, CStyleFont::ItalicProperty, base, true},
        {ui->styleFontBodyColor, StyleBinding::BodyFont, CStyleFont::ColorProperty, base, true},
        {ui->styleFontBodyWeight, StyleBinding::BodyFont, CStyleFont::WeightProperty, base, true},
        {ui->styleFontBodyCapitalization, StyleBinding::BodyFont, CStyleFont::CapitalizationProperty, base, true},
        {ui->styleFontBodyUnderline, StyleBinding::BodyFont, CStyleFont::UnderlineProperty, base, true},
        {ui->styleFontBodyLetterSpacing, StyleBinding::BodyFont, CStyleFont::LetterspacingProperty, base, true},
        {ui->styleFontBodyHorizontalAlignment, StyleBinding::BodyFont, CStyleFont::HorizontalAlignmentProperty, base,
         true},
        {ui->styleFontBodyVerticalAlignment, StyleBinding::BodyFont, CStyleFont::VerticalAlignmentProperty, base, true},
        {ui->styleFontBodyWrapMode, StyleBinding::BodyFont, CStyleFont::WrapModeProperty, base, true},
        {ui->styleFontBodyLineHeightMode, StyleBinding::BodyFont, CStyleFont::LineHeightModeProperty, base, true},
        {ui->styleFontBodyLineHeight, StyleBinding::BodyFont, CStyleFont::LineHeightProperty, base, true},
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

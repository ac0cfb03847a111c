/*
 * Builds the table that ties the form's controls to numbered properties of text, audio, gallery
 * and interactive image widgets. Each row gives the control, the widget kind, the property number,
 * the direction of the binding and, for a property of a plugged object, that object's name. The
 * rows are data only: nothing is connected or copied to a widget here.
 */
#include "cinspectorwidgetbindings.h"

#include "cinspectorwidgetform.h"

#include "cblock.h"

// The control pointers are read from the form during the call, so the form has to be set up before
// it. A property number means something only together with the kind and the object name: in the
// gallery rows 0 is the orientation when the name is null, but the font family when the name is
// "font". The numbers follow neither the row order nor an unbroken sequence, so a new row needs
// the property's own number, not the next free one.
QVector<CInspectorWidget::Binding> inspectorWidgetBindings(const Ui_CInspectorWidget &ui)
{
    // The usual direction: the control shows the property and an edit in the control is stored
    // back.
    const auto both = CInspectorWidget::BothWays;
    // For a control whose edits are stored by a handler. A row given this direction without such a
    // handler would show the value but lose what the user enters.
    const auto shown = CInspectorWidget::ModelToUi;
    // A string literal lives as long as the program, so the rows may keep this pointer after the
    // function returns. Rows with nullptr instead address the widget's own properties.
    const char *const font = "font";
    return {
        // text
        {ui.delegateArticlePlainText, CBlock::Text, 0, both, nullptr},
        {ui.delegateArticleRichText, CBlock::Text, 1, both, nullptr},
        // The format changes through its own handler, which converts the text.
        {ui.delegateArticleTextFormat, CBlock::Text, 6, shown, nullptr},
        {ui.delegateArticleColumns, CBlock::Text, 7, both, nullptr},
        {ui.delegateArticleColumnMargins, CBlock::Text, 8, both, nullptr},
        {ui.delegateArticleMargins, CBlock::Text, 5, both, nullptr},
        {ui.delegateArticleImage, CBlock::Text, 2, both, nullptr},
        {ui.delegateArticleImagePlacement, CBlock::Text, 3, both, nullptr},
        {ui.delegateArticleProportion, CBlock::Text, 4, both, nullptr},
        {ui.delegateArticleRadius, CBlock::Text, 9, both, nullptr},
        // audio
        {ui.audioAutoplay, CBlock::Audio, 1, both, nullptr},
        {ui.audioLoop, CBlock::Audio, 2, both, nullptr},
        {ui.audioShowEqualizer, CBlock::Audio, 3, both, nullptr},
        {ui.delegateAudioStyleColor, CBlock::Audio, 7, both, nullptr},
        {ui.delegateAudioStyleRows, CBlock::Audio, 6, both, nullptr},
        {ui.delegateAudioStyleSymmetric, CBlock::Audio, 5, both, nullptr},
        {ui.delegateAudioStyleDots, CBlock::Audio, 4, both, nullptr},
        // gallery
        {ui.delegateGalleryStyle, CBlock::Gallery, 12, both, nullptr},
        {ui.delegateGalleryTwoImages, CBlock::Gallery, 13, both, nullptr},
        {ui.delegateGalleryShadow, CBlock::Gallery, 14, both, nullptr},
        {ui.delegateGalleryBookColor, CBlock::Gallery, 17, both, nullptr},
        {ui.delegateGalleryOrientation, CBlock::Gallery, 0, both, nullptr},
        {ui.delegateGallerySnapOneItem, CBlock::Gallery, 9, both, nullptr},
        {ui.delegateGalleryEnableZoom, CBlock::Gallery, 16, both, nullptr},
        {ui.delegateGallerySpacing, CBlock::Gallery, 11, both, nullptr},
        {ui.delegateGalleryCarousel, CBlock::Gallery, 1, both, nullptr},
        {ui.delegateGalleryFillMode, CBlock::Gallery, 2, both, nullptr},
        {ui.delegateGalleryEnableGridView, CBlock::Gallery, 8, both, nullptr},
        {ui.delegateGalleryAlbumOnStart, CBlock::Gallery, 15, both, nullptr},
        {ui.delegateGalleryIconsMode, CBlock::Gallery, 4, both, nullptr},
        {ui.delegateGalleryShowBg, CBlock::Gallery, 10, both, nullptr},
        {ui.delegateGalleryShowControls, CBlock::Gallery, 3, both, nullptr},
        {ui.delegateGalleryRadius, CBlock::Gallery, 20, both, nullptr},
        {ui.delegateGalleryShowLabels, CBlock::Gallery, 19, both, nullptr},
        {ui.delegateGalleryHorizontalAlignment, CBlock::Gallery, 7, both, nullptr},
        {ui.delegateGalleryVerticalAlignment, CBlock::Gallery, 6, both, nullptr},
        {ui.delegateGalleryBackgroundColor, CBlock::Gallery, 5, both, nullptr},
        {ui.delegateGalleryFontFamily, CBlock::Gallery, 0, both, font},
        {ui.delegateGalleryFontSize, CBlock::Gallery, 1, both, font},
        {ui.delegateGalleryFontColor, CBlock::Gallery, 4, both, font},
        {ui.delegateGalleryFontBold, CBlock::Gallery, 2, both, font},
        {ui.delegateGalleryFontItalic, CBlock::Gallery, 3, both, font},
        // interactive image
        {ui.delegateDioramaMovable, CBlock::InteractiveImage, 6, both, nullptr},
        {ui.delegateDioramaEnableZoom, CBlock::InteractiveImage, 12, both, nullptr},
        {ui.delegateDioramaShowLabels, CBlock::InteractiveImage, 7, both, nullptr},
        {ui.delegateDioramaZoomableIcons, CBlock::InteractiveImage, 10, both, nullptr},
        {ui.delegateDioramaIconHeight, CBlock::InteractiveImage, 11, both, nullptr},
        {ui.mapWidth, CBlock::InteractiveImage, 2, both, nullptr},
        {ui.mapHeight, CBlock::InteractiveImage, 3, both, nullptr},
        {ui.mapBorderSize, CBlock::InteractiveImage, 4, both, nullptr},
        {ui.mapRadius, CBlock::InteractiveImage, 5, both, nullptr},
    };
}

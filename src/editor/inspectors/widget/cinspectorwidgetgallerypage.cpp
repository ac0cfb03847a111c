/*
 * Edits a gallery widget through controls bound to its properties and through a shared item list
 * for its images. The constructor builds the form, fills the choice boxes, connects the buttons
 * and stores the binding table, which the widget inspector later applies. Each time a gallery has
 * been bound, the shared list is pointed at this page's view and that gallery. Adding images goes
 * through the import front, deleting them through the table view, and a change of style only
 * switches which option frame is visible.
 */
#include "cinspectorwidgetgallerypage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetgallery.h"

#include "cinspectorwidgetitemlist.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cgenericmapmodel.h"
#include "controls/ceditorutils.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"

#include <QHeaderView>

namespace {

// These are row numbers of the style box, which the style slot compares with its index; a new
// order of the rows needs the same change here.
enum GalleryStyle { Slider = 0, Book = 1, Carousel = 2, Magazine = 3 };

} // namespace

// The page passes CBlock::Gallery as its kind to the base, which uses it for the commands it
// makes. The item list is kept as a plain pointer and is not deleted here, since another page uses
// it too.
CInspectorWidgetGalleryPage::CInspectorWidgetGalleryPage(IEditor *editor, CInspectorWidgetItemList *items,
                                                         QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Gallery, holder)
    , ui(new Ui_CInspectorWidgetGallery)
    , m_items(items)
{
    ui->setupUi(this);
    // Connects the two on_ slots by the object names of their controls, so the controls must
    // already exist. The compiler does not check these connections: a slot name that no longer
    // fits its control just stays unconnected.
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::setupFillModeComboBox(ui->delegateGalleryFillMode);
    setupListViewOrientations(ui->delegateGalleryOrientation);
    CEditorUtils::setupAlignTextHorizontalComboBox(ui->delegateGalleryHorizontalAlignment);
    CEditorUtils::setupAlignTextVerticalComboBox(ui->delegateGalleryVerticalAlignment);

    // Until the style index first changes no slot runs, so the frames are set by hand to match
    // style 0, Slider.
    ui->frameGalleryBookSettings->hide();
    ui->frameGalleryCarouselSettings->hide();
    CEditorUtils::connectColorPickers(this, {
        {ui->delegateGalleryFontColor,
         QCoreApplication::translate("CInspectorWidget", "Select gallery labels font color")},
        {ui->delegateGalleryBackgroundColor,
         QCoreApplication::translate("CInspectorWidget", "Select gallery labels background color")},
        {ui->delegateGalleryBookColor,
         QCoreApplication::translate("CInspectorWidget", "Select gallery labels background color")},
    });
    // This slot has no on_ name and is therefore connected explicitly.
    connect(ui->delegateGalleryAddItem, &QPushButton::clicked, this, &CInspectorWidgetGalleryPage::addImages);
    m_items->setUp(ui->delegateGalleryMapView, ui->delegateGalleryRemoveItem);
    ui->delegateGalleryMapView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The item list also reads this height when it shows a gallery and uses it for the images, so
    // 80 here gives a pixmap size of 80 by 80.
    ui->delegateGalleryMapView->verticalHeader()->setDefaultSectionSize(80);

    // Name under which the gallery's content plugs its label font object. Bindings keep the bare
    // pointer, which is fine for a string literal as it lasts as long as the program.
    const char *const font = "font";
    // Only stores the table; nothing is bound yet. Rows with a null name address CGalleryDelegate
    // properties of the content itself, while the rows with font take their numbers from
    // CGalleryLabelFont. The property field is a plain int, so a number paired with the wrong
    // object would still compile.
    setBindings({
        {ui->delegateGalleryStyle, CGalleryDelegate::GalleryStyleProperty, BothWays, nullptr},
        {ui->delegateGalleryTwoImages, CGalleryDelegate::TwoImagesBookProperty, BothWays, nullptr},
        {ui->delegateGalleryShadow, CGalleryDelegate::ShadowEffectProperty, BothWays, nullptr},
        {ui->delegateGalleryBookColor, CGalleryDelegate::BookPageColorProperty, BothWays, nullptr},
        {ui->delegateGalleryOrientation, CGalleryDelegate::OrientationProperty, BothWays, nullptr},
        {ui->delegateGallerySnapOneItem, CGalleryDelegate::SnapOneItemProperty, BothWays, nullptr},
        {ui->delegateGalleryEnableZoom, CGalleryDelegate::EnableZoomImageProperty, BothWays, nullptr},
        {ui->delegateGallerySpacing, CGalleryDelegate::ListSpacingProperty, BothWays, nullptr},
        {ui->delegateGalleryCarousel, CGalleryDelegate::CarouselProperty, BothWays, nullptr},
        {ui->delegateGalleryFillMode, CGalleryDelegate::FillModeProperty, BothWays, nullptr},
        {ui->delegateGalleryEnableGridView, CGalleryDelegate::EnableGridViewProperty, BothWays, nullptr},
        {ui->delegateGalleryAlbumOnStart, CGalleryDelegate::AlbumOnStartProperty, BothWays, nullptr},
        {ui->delegateGalleryIconsMode, CGalleryDelegate::IconsModeProperty, BothWays, nullptr},
        {ui->delegateGalleryShowBg, CGalleryDelegate::ShowIconsBgProperty, BothWays, nullptr},
        {ui->delegateGalleryShowControls, CGalleryDelegate::ShowControlsProperty, BothWays, nullptr},
        {ui->delegateGalleryRadius, CGalleryDelegate::RadiusProperty, BothWays, nullptr},
        {ui->delegateGalleryShowLabels, CGalleryDelegate::ShowLabelsProperty, BothWays, nullptr},
        {ui->delegateGalleryHorizontalAlignment, CGalleryDelegate::HorizontalAlignmentProperty, BothWays, nullptr},
        {ui->delegateGalleryVerticalAlignment, CGalleryDelegate::VerticalAlignmentProperty, BothWays, nullptr},
        {ui->delegateGalleryBackgroundColor, CGalleryDelegate::LabelsBackgroundColorProperty, BothWays, nullptr},
        {ui->delegateGalleryFontFamily, CGalleryLabelFont::FamilyProperty, BothWays, font},
        {ui->delegateGalleryFontSize, CGalleryLabelFont::SizeProperty, BothWays, font},
        {ui->delegateGalleryFontColor, CGalleryLabelFont::ColorProperty, BothWays, font},
        {ui->delegateGalleryFontBold, CGalleryLabelFont::BoldProperty, BothWays, font},
        {ui->delegateGalleryFontItalic, CGalleryLabelFont::ItalicProperty, BothWays, font},
    });
}

CInspectorWidgetGalleryPage::~CInspectorWidgetGalleryPage()
{
    // Called while ui is still valid. Deleting ui then frees only the form object; the controls
    // are children of the page and go with it.
    releaseForm();
    delete ui;
}

void CInspectorWidgetGalleryPage::whenContentBound(CBlock *block)
{
    // The list has one table model for both pages, so it must be pointed at this block on every
    // binding and not just once.
    m_items->show(ui->delegateGalleryMapView, block);
    // The view gets its columns from the model that show() sets, so the width has to come after
    // it.
    ui->delegateGalleryMapView->setColumnWidth(CGenericMapModel::ImageColumn, 140);
}

void CInspectorWidgetGalleryPage::addImages()
{
    // The images go to the gallery shown, whatever else is selected.
    const CBlock *block = currentBlock();
    // The current block can be null or of another kind when the button is pressed; in both cases
    // nothing is browsed for. Otherwise the path list holds this one gallery, even if several are
    // selected.
    if (block && block->kind() == CBlock::Gallery)
        browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {pathByBase(block)});
}

// Changes made in code also raise this signal, and the slot treats them like the user's own; it
// touches visibility only, not the gallery.
void CInspectorWidgetGalleryPage::on_delegateGalleryStyle_currentIndexChanged(int index)
{
    // Book and Magazine share one frame. Index 2 gives book false and carousel true, so only the
    // carousel frame shows; index 0, and also -1 for no choice, leaves both false and shows the
    // slider frame.
    const bool book = index == Book || index == Magazine;
    const bool carousel = !book && index == Carousel;
    ui->frameGallerySliderSettings->setVisible(!book && !carousel);
    ui->frameGalleryBookSettings->setVisible(book);
    ui->frameGalleryCarouselSettings->setVisible(carousel);
}

void CInspectorWidgetGalleryPage::on_delegateGalleryRemoveAll_clicked()
{
    // While nothing is current the list may show a widget no longer chosen.
    if (!currentBlock())
        return;
    // deleteSelectedRows acts on the selection, so selecting everything first is what makes it
    // clear the gallery.
    ui->delegateGalleryMapView->selectAll();
    ui->delegateGalleryMapView->deleteSelectedRows();
}

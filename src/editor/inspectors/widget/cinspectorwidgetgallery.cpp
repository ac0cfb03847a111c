// The gallery page: the image list, the gallery's style with the options of
// that style, album and navigation, and the look and font of the labels.

#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"

#include "controls/ceditorutils.h"

#include <QHeaderView>

namespace {

// The style handler compares the box's row index with these values, so the rows of the style box
// must keep this order.
enum GalleryStyle { Slider = 0, Book = 1, Carousel = 2, Magazine = 3 };

} // namespace

void CInspectorWidget::setupGalleryPage()
{
    // The style handler runs only when the index changes, so the page is put into its Slider state
    // here, with the other two option frames hidden.
    ui->frameGalleryBookSettings->hide();
    ui->frameGalleryCarouselSettings->hide();
    connect(ui->delegateGalleryFontColor, &QPushButton::clicked, this, &CInspectorWidget::selectDelegateGalleryFontColor);
    connect(ui->delegateGalleryBackgroundColor, &QPushButton::clicked, this,
            &CInspectorWidget::selectDelegateGalleryBackgroundColor);
    connect(ui->delegateGalleryBookColor, &QPushButton::clicked, this, &CInspectorWidget::selectDelegateGalleryBookColor);
    setupItemList(ui->delegateGalleryMapView, ui->delegateGalleryAddItem, ui->delegateGalleryRemoveItem);
    // Fixed keeps the user from dragging row borders, so each row stays at the 80 pixels set next.
    ui->delegateGalleryMapView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->delegateGalleryMapView->verticalHeader()->setDefaultSectionSize(80);
}

// Passes the button itself and a dialog title to the helper; no command is made in this slot.
void CInspectorWidget::selectDelegateGalleryFontColor()
{
    CEditorUtils::selectColorHelper(ui->delegateGalleryFontColor, tr("Select gallery labels font color"));
}

void CInspectorWidget::selectDelegateGalleryBackgroundColor()
{
    CEditorUtils::selectColorHelper(ui->delegateGalleryBackgroundColor, tr("Select gallery labels background color"));
}

void CInspectorWidget::selectDelegateGalleryBookColor()
{
    CEditorUtils::selectColorHelper(ui->delegateGalleryBookColor, tr("Select gallery labels background color"));
}

// Leaves just one of the three option frames visible. Index 3 (Magazine) makes book true and
// carousel false, so it shares the book frame with index 1; an index of -1 falls through to the
// slider frame.
void CInspectorWidget::on_delegateGalleryStyle_currentIndexChanged(int index)
{
    const bool book = index == Book || index == Magazine;
    const bool carousel = !book && index == Carousel;
    ui->frameGallerySliderSettings->setVisible(!book && !carousel);
    ui->frameGalleryBookSettings->setVisible(book);
    ui->frameGalleryCarouselSettings->setVisible(carousel);
}

void CInspectorWidget::on_delegateGalleryRemoveAll_clicked()
{
    // While nothing is current the list may show a widget no longer chosen.
    if (!currentBlock())
        return;
    // The deletion works on the selection, so all rows have to be selected first.
    ui->delegateGalleryMapView->selectAll();
    ui->delegateGalleryMapView->deleteSelectedRows();
}

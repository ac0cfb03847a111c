/*
 * Shows and edits the current page and the page style it appears with. Three paths run side by
 * side: m_styles ties the style controls to the selection and the shown pages container, the
 * binding processor ties the icon and loading controls to pages, and plain connections keep the
 * attachment controls up to date. New files go to the data processor, while removing an icon or
 * attachment leaves as a command through execCommand. The handlers for icon, screenshot and
 * attachment ask the editor for the current page at each run and do nothing when there is none.
 */
#include "cinspectorpagepage.h"

#include "cinspectorform.h"
#include "ui_cinspectorpage.h"

#include "cinspectorstylebindings.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"

#include <QDebug>
#include <QDir>
#include <QPixmap>
#include <QTemporaryFile>

namespace {

// The base property command that empties property of base.
CBasePropertyCommand *clearing(CBase *base, int property, CUndoCommand *parent = nullptr)
{
    // With a parent the command becomes a part of it, so the caller may drop the result; without
    // one the caller has to hand it on through execCommand, whose receiver owns it.
    auto *command = new CBasePropertyCommand(base, parent);
    command->setProperty(property, QString());
    return command;
}

} // namespace

CInspectorPagePage::CInspectorPagePage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorPage)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelPage, ui->pushButtonInfo_5);
    CEditorUtils::setupFillModeComboBox(ui->stylePageOverlayFillMode);
    CEditorUtils::setupFillModeComboBox(ui->stylePageBackgroundFillMode);

    // A clear button shows while its image button holds a file.
    connect(ui->pageIcon, &CIconedButton::haveImageChanged, ui->pageIconClear, &QWidget::setVisible);
    connect(ui->stylePageBackgroundMedia, &CIconedButton::haveImageChanged, ui->stylePageBackgroundMediaClear,
            &QWidget::setVisible);
    connect(ui->stylePageOverlayMedia, &CIconedButton::haveImageChanged, ui->stylePageOverlayMediaClear,
            &QWidget::setVisible);
    // The clear buttons start hidden because the signals that show them report changes only.
    // Nothing on this page shows stylePageZoomable again, although its style row below stays
    // bound.
    const QList<QWidget *> hiddenControls = {ui->pageIconClear, ui->pageClearAttachment,
                                             ui->stylePageBackgroundMediaClear, ui->stylePageOverlayMediaClear,
                                             ui->stylePageZoomable};
    for (QWidget *control : hiddenControls)
        control->hide();
    // The scroll bar's settings follow whether it shows, whoever set that.
    ui->framePageScrollbar->setEnabled(false);
    // toggled() comes only when the state changes, so the frame is disabled above to suit a box
    // that has not been switched on yet.
    connect(ui->stylePageShowScrollBar, &QAbstractButton::toggled, this,
            &CInspectorPagePage::on_stylePageScrollbars_toggled);

    // The texts are looked up in the "CInspector" context, where their translations are filed;
    // tr() would search the context of this class and miss them.
    CEditorUtils::connectColorPickers(this, {
        {ui->stylePageBackgroundColor, QCoreApplication::translate("CInspector", "Select page background color...")},
        {ui->stylePageScrollColor, QCoreApplication::translate("CInspector", "Select scrollbar color...")},
        {ui->stylePageScrollBackgroundColor,
         QCoreApplication::translate("CInspector", "Select scrollbar background color...")},
    });

    // They show the current pages container's style.
    const CInspectorStyleBindings::Font style = CInspectorStyleBindings::NoFont;
    // The two media rows alone end in false: their files are set through browseForFile() and
    // emptied through clearStyleMedia(), not typed into a control.
    m_styles = new CInspectorStyleBindings(editor, this, {
        {ui->stylePageBackgroundColor, style, CStyle::PageBackgroundColorProperty, true},
        {ui->stylePageBackgroundFillMode, style, CStyle::PageBackgroundFillModeProperty, true},
        {ui->stylePageOverlayFillMode, style, CStyle::PageOverlayFillModeProperty, true},
        {ui->stylePageOverlayAboveToolbars, style, CStyle::PageOverlayAboveToolbarsProperty, true},
        {ui->stylePageHeight, style, CStyle::PageHeightProperty, true},
        {ui->stylePageWidth, style, CStyle::PageWidthProperty, true},
        {ui->stylePageShowScrollBar, style, CStyle::PageShowScrollBarProperty, true},
        {ui->stylePageZoomable, style, CStyle::PageZoomableProperty, true},
        {ui->stylePageScrollColor, style, CStyle::PageScrollColorProperty, true},
        {ui->stylePageScrollBackgroundColor, style, CStyle::PageScrollBackgroundColorProperty, true},
        {ui->stylePageScrollSize, style, CStyle::PageScrollSizeProperty, true},
        {ui->stylePageScrollRadius, style, CStyle::PageScrollRadiusProperty, true},
        {ui->stylePageBackgroundFlickable, style, CStyle::PageBackgroundFlickableProperty, true},
        {ui->stylePageOverlayFlickable, style, CStyle::PageOverlayFlickableProperty, true},
        {ui->stylePageSnapVertically, style, CStyle::PageSnapVerticallyProperty, true},
        {ui->stylePageSnapHorizontally, style, CStyle::PageSnapHorizontallyProperty, true},
        {ui->stylePageBackgroundMedia, style, CStyle::PageBackgroundMediaProperty, false},
        {ui->stylePageOverlayMedia, style, CStyle::PageOverlayMediaProperty, false},
    });
}

CInspectorPagePage::~CInspectorPagePage()
{
    releaseForm();
    // The bindings go while the controls they refer to still exist. Deleting ui afterwards frees
    // only the struct of pointers; the widgets are children of this page and go with the QWidget
    // base.
    delete m_styles;
    delete ui;
}

void CInspectorPagePage::bind()
{
    m_styles->bindToSelection();
}

void CInspectorPagePage::whenCurrentPagesContainerChanged()
{
    m_styles->show(shownPagesContainer(), CBindingProcessor::BindingCurrentPagesContainer);
}

void CInspectorPagePage::whenCurrentPageChanged()
{
    CPage *page = editor()->currentPage();
    CBindingProcessor *processor = bindingProcessor();
    // Returning here leaves m_pageControlsBound false, so the write bindings are still made at a
    // later page change, once both a page and a processor are there.
    if (!page || !processor)
        return;
    const struct
    {
        QWidget *control;
        int property;
    } rows[] = {
        {ui->pageIcon, CPage::IconProperty},
        {ui->pageLoadOnlyVisibleBlocks, CPage::LoadOnlyVisibleBlocksProperty},
        {ui->pageLoadOnScrollStop, CPage::LoadOnScrollStopProperty},
        {ui->pageScrollCacheSize, CPage::ScrollCacheSizeProperty},
        {ui->pageUnloadLoaded, CPage::UnloadLoadedProperty},
    };
    // The direction from page to control names one page object, so it is made anew at every change
    // of page; the opposite direction below follows the selection and needs making once.
    for (const auto &row : rows)
        processor->bindGeneratedClassToUiComponent(page, row.property, row.control,
                                                   CBindingProcessor::BindingCurrentPage);
    // The loading controls write to the selected pages, bound once.
    if (!m_pageControlsBound) {
        m_pageControlsBound = true;
        for (const auto &row : rows) {
            // The icon button has no value to write back: its file arrives through browseForFile()
            // or the screenshot.
            if (row.control != ui->pageIcon)
                processor->bindUiToBaseSelection(row.control, SelectedPages, row.property);
        }
    }
    // Once per page, however often it comes back.
    connect(page, &CPage::attachmentChanged, this, &CInspectorPagePage::on_pageAttachmentChanged,
            Qt::UniqueConnection);
    // Becoming current does not itself change the attachment, so no signal would come; the handler
    // is called by hand to replace what the previous page left on the buttons. The same holds for
    // the name below.
    on_pageAttachmentChanged();
    connect(page, &CPage::attachmentNameChanged, this, &CInspectorPagePage::on_pageAttachmentNameChanged,
            Qt::UniqueConnection);
    on_pageAttachmentNameChanged();
}

// Icon and attachment are page properties; on a widget or a group the same
// numbers are its position and size, so only the selected pages get them.
void CInspectorPagePage::on_pageIcon_clicked()
{
    if (editor()->currentPage())
        browseForFile(CEditorDataProcessor::QueriedPageIcon, editor()->selectedPagePaths());
}

void CInspectorPagePage::on_pageIconClear_clicked()
{
    if (CPage *page = editor()->currentPage())
        emit execCommand(clearing(page, CPage::IconProperty));
}

void CInspectorPagePage::on_takeScreenShot_clicked()
{
    CPage *page = editor()->currentPage();
    if (!page)
        return;
    const QPixmap shot = CEditorUtils::grabView();
    if (shot.isNull()) {
        qWarning().noquote() << Q_FUNC_INFO << "The workspace gave no picture";
        editor()->viewWarning(
            QCoreApplication::translate("CInspector", "The page could not be captured."),
            QCoreApplication::translate("CInspector",
                                        "The workspace shows nothing that could become the page's icon."));
        return;
    }
    // A name of its own for every shot: the icon is cached later, and a
    // second shot must not overwrite the first before then.
    const QString folder = CAppPaths::tempPath();
    // The name is appended without a separator, so the folder path has to end with one.
    // QTemporaryFile replaces the XXXXXX with characters that make the name unique.
    QTemporaryFile file(folder + QLatin1String("screenshot-XXXXXX.jpg"));
    // The file must outlive this function, because caching reads it later; with automatic removal
    // it would vanish when the local object goes.
    file.setAutoRemove(false);
    // The folder has to exist before open() can create the file in it, so mkpath() runs first and
    // a failure there skips the opening.
    const bool opened = QDir().mkpath(folder) && file.open();
    // The width follows the height: a shot of 1600 x 1000 is saved as 640 x 400.
    if (!opened || !shot.scaledToHeight(400, Qt::SmoothTransformation).save(&file, "JPG")) {
        qWarning().noquote() << Q_FUNC_INFO << "Unable to write a screenshot in" << folder << file.errorString();
        // With automatic removal off, a file left half written has to be deleted by hand.
        if (opened)
            file.remove();
        editor()->viewWarning(QCoreApplication::translate("CInspector", "The screenshot could not be saved."),
                              QCoreApplication::translate("CInspector", "Nothing could be written in the folder %1.")
                                  .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // Closing writes out what is still buffered, so the processor finds the whole picture;
    // fileName() stays valid afterwards.
    file.close();
    if (CEditorDataProcessor *processor = editor()->dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {pathByBase(page)}, {file.fileName()});
}

void CInspectorPagePage::on_pageSelectAttachment_clicked()
{
    if (editor()->currentPage())
        browseForFile(CEditorDataProcessor::QueriedPageAttachment, editor()->selectedPagePaths());
}

void CInspectorPagePage::on_pageClearAttachment_clicked()
{
    CPage *page = editor()->currentPage();
    if (!page)
        return;
    // File and name go together, as choosing sets them: one step.
    auto *command = new CUndoCommand(QCoreApplication::translate("CInspector", "Remove attachment"));
    // Both commands hang on the parent, so one undo brings back file and name together.
    clearing(page, CPage::AttachmentProperty, command);
    clearing(page, CPage::AttachmentNameProperty, command);
    emit execCommand(command);
}

void CInspectorPagePage::on_pageAttachmentChanged()
{
    // The signal may come from a page that was current earlier, since those connections stay.
    // Asking for the current page instead of the sender keeps such a signal from showing the wrong
    // attachment.
    if (CPage *page = editor()->currentPage())
        ui->pageClearAttachment->setVisible(!page->attachment().isEmpty());
}

void CInspectorPagePage::on_pageAttachmentNameChanged()
{
    if (CPage *page = editor()->currentPage()) {
        const QString name = page->attachmentName();
        ui->pageSelectAttachment->setText(name.isEmpty() ? QCoreApplication::translate("CInspector", "Select") : name);
    }
}

void CInspectorPagePage::on_stylePageBackgroundMedia_clicked()
{
    // The whole selection is passed, not just its pages: the file goes into a CStyle property, so
    // the clash of property numbers that limits icon and attachment to pages does not arise.
    browseForFile(CEditorDataProcessor::QueriedStylePageBackgroundMedia, editor()->selectedPaths());
}

void CInspectorPagePage::on_stylePageOverlayMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStylePageOverlayMedia, editor()->selectedPaths());
}

void CInspectorPagePage::on_stylePageBackgroundMediaClear_clicked()
{
    clearStyleMedia(CStyle::PageBackgroundMediaProperty, editor()->selectedPaths());
}

void CInspectorPagePage::on_stylePageOverlayMediaClear_clicked()
{
    clearStyleMedia(CStyle::PageOverlayMediaProperty, editor()->selectedPaths());
}

void CInspectorPagePage::on_stylePageScrollbars_toggled(bool checked)
{
    ui->framePageScrollbar->setEnabled(checked);
}

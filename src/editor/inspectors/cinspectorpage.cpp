// The Page page: the style of the current pages container, the current
// page's icon, attachment and loading, and its background and overlay.

#include "cinspector.h"

#include "cinspectorform.h"

#include "capppaths.h"
#include "cmagazine.h"
#include "cpage.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "cstyle.h"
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
    auto *command = new CBasePropertyCommand(base, parent);
    command->setProperty(property, QString());
    return command;
}

} // namespace

void CInspector::updateContainerToUiBindings()
{
    CBase *container = currentPage();
    if (!container)
        container = magazine();
    if (container)
        bindStyleToUi(container, StyleBinding::ReadsPagesContainer,
                      CBindingProcessor::BindingCurrentPagesContainer);
}

void CInspector::updatePageToUiBindings()
{
    CPage *page = currentPage();
    CBindingProcessor *processor = bindingProcessor();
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
    for (const auto &row : rows)
        processor->bindGeneratedClassToUiComponent(page, row.property, row.control,
                                                   CBindingProcessor::BindingCurrentPage);
    // The loading controls write to the selected pages, bound once.
    if (!m_pageControlsBound) {
        m_pageControlsBound = true;
        const int selectedPages = 1;
        for (const auto &row : rows) {
            if (row.control != ui->pageIcon)
                processor->bindUiToBaseSelection(row.control, selectedPages, row.property);
        }
    }
    // Once per page, however often it comes back.
    connect(page, &CPage::attachmentChanged, this, &CInspector::on_pageAttachmentChanged, Qt::UniqueConnection);
    on_pageAttachmentChanged();
    connect(page, &CPage::attachmentNameChanged, this, &CInspector::on_pageAttachmentNameChanged,
            Qt::UniqueConnection);
    on_pageAttachmentNameChanged();
}

// Icon and attachment are page properties; on a widget or a group the same
// numbers are its position and size, so only the selected pages get them.
void CInspector::on_pageIcon_clicked()
{
    if (currentPage())
        browseForFile(CEditorDataProcessor::QueriedPageIcon, editor()->selectedPagePaths());
}

void CInspector::on_pageIconClear_clicked()
{
    if (CPage *page = currentPage())
        emit execCommand(clearing(page, CPage::IconProperty));
}

void CInspector::on_takeScreenShot_clicked()
{
    CPage *page = currentPage();
    if (!page)
        return;
    const QPixmap shot = CEditorUtils::grabView();
    if (shot.isNull()) {
        qWarning().noquote() << Q_FUNC_INFO << "The workspace gave no picture";
        editor()->viewWarning(tr("The page could not be captured."),
                              tr("The workspace shows nothing that could become the page's icon."));
        return;
    }
    // A name of its own for every shot: the icon is cached later, and a
    // second shot must not overwrite the first before then.
    const QString folder = CAppPaths::tempPath();
    QTemporaryFile file(folder + QLatin1String("screenshot-XXXXXX.jpg"));
    file.setAutoRemove(false);
    const bool opened = QDir().mkpath(folder) && file.open();
    if (!opened || !shot.scaledToHeight(400, Qt::SmoothTransformation).save(&file, "JPG")) {
        qWarning().noquote() << Q_FUNC_INFO << "Unable to write a screenshot in" << folder << file.errorString();
        if (opened)
            file.remove();
        editor()->viewWarning(tr("The screenshot could not be saved."),
                              tr("Nothing could be written in the folder %1.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    file.close();
    if (CEditorDataProcessor *processor = dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {pathByBase(page)}, {file.fileName()});
}

void CInspector::on_pageSelectAttachment_clicked()
{
    if (currentPage())
        browseForFile(CEditorDataProcessor::QueriedPageAttachment, editor()->selectedPagePaths());
}

void CInspector::on_pageClearAttachment_clicked()
{
    CPage *page = currentPage();
    if (!page)
        return;
    // File and name go together, as choosing sets them: one step.
    auto *command = new CUndoCommand(tr("Remove attachment"));
    clearing(page, CPage::AttachmentProperty, command);
    clearing(page, CPage::AttachmentNameProperty, command);
    emit execCommand(command);
}

void CInspector::on_pageAttachmentChanged()
{
    if (CPage *page = currentPage())
        ui->pageClearAttachment->setVisible(!page->attachment().isEmpty());
}

void CInspector::on_pageAttachmentNameChanged()
{
    if (CPage *page = currentPage()) {
        const QString name = page->attachmentName();
        ui->pageSelectAttachment->setText(name.isEmpty() ? tr("Select") : name);
    }
}

void CInspector::on_stylePageBackgroundMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStylePageBackgroundMedia, selectedPaths());
}

void CInspector::on_stylePageOverlayMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStylePageOverlayMedia, selectedPaths());
}

void CInspector::on_stylePageBackgroundMediaClear_clicked()
{
    clearStyleMedia(CStyle::PageBackgroundMediaProperty, selectedPaths());
}

void CInspector::on_stylePageOverlayMediaClear_clicked()
{
    clearStyleMedia(CStyle::PageOverlayMediaProperty, selectedPaths());
}

void CInspector::on_stylePageScrollbars_toggled(bool checked)
{
    ui->framePageScrollbar->setEnabled(checked);
}

/*
 * Builds one page per widget kind, relays the pages' commands and requests as its own signals, and
 * ties the pages' controls to the model. The constructor makes the pages, then the
 * control-to-model bindings, then shows whatever widget is current; later changes of the current
 * object repeat only that last part. Two lookups run side by side: kindPages turns a kind into a
 * stack index, header and help page, while m_pages is searched by kind for the page object. A new
 * kind with settings therefore needs an entry in both, and one in bindingOrder if its controls are
 * to edit the model.
 */
#include "cinspectorwidget.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidget.h"

#include "cinspectorwidgetanimationpage.h"
#include "cinspectorwidgetarticlepage.h"
#include "cinspectorwidgetaudiopage.h"
#include "cinspectorwidgetcalendarpage.h"
#include "cinspectorwidgetcamerapage.h"
#include "cinspectorwidgetchartspage.h"
#include "cinspectorwidgetcontrolspage.h"
#include "cinspectorwidgetdioramapage.h"
#include "cinspectorwidgetgallerypage.h"
#include "cinspectorwidgetitemlist.h"
#include "cinspectorwidgetmappage.h"
#include "cinspectorwidgetmodel3dpage.h"
#include "cinspectorwidgetpdfpage.h"
#include "cinspectorwidgettablepage.h"
#include "cinspectorwidgetvideopage.h"
#include "cinspectorwidgetwebpage.h"
#include "cinspectorwidgetyoutubepage.h"

#include "model/cblock.h"
#include "cdocumentationsite.h"
#include "controls/cbindingprocessor.h"
#include "ieditor.h"
#include "model/cundocommand.h"

#include <QCloseEvent>

namespace {

// The pages of the stack, in stack order: the widget kind each one shows,
// its header and the name of its documentation page. The page that says a
// widget has no settings serves every other kind and keeps the header.
struct KindPage
{
    // Compared with the kind of the current block; the row's position in the table, not this
    // value, selects the stack page.
    int kind;
    const char *header;
    const char *help;
};

const char *const defaultHelp = "widget_inspector.html";

// A row's position is its index in the stack widget, so rows and stack pages must be reordered
// together. The row with -1 holds place 7 for the page without settings; that is why Model3D is 8
// here but 7 in m_pages, which has no such entry.
const KindPage kindPages[] = {
    {CBlock::Text, "Article", "text_box_inspector.html"},
    {CBlock::Gallery, "Gallery", "gallery_inspector.html"},
    {CBlock::Web, "Web", "web_inspector.html"},
    {CBlock::OnlineMap, "Online map", "online_map_inspector.html"},
    {CBlock::OnlineVideo, "YouTube", "youtube_inspector.html"},
    {CBlock::Video, "Video", "video_inspector.html"},
    {CBlock::Animation, "Animation", "animation_inspector.html"},
    {-1, nullptr, defaultHelp},
    {CBlock::Model3D, "3d model", "3d_model_inspector.html"},
    {CBlock::Chart, "Charts", "charts_inspector.html"},
    {CBlock::Controls, "Controls", "controls_inspector.html"},
    {CBlock::Pdf, "Pdf", defaultHelp},
    {CBlock::Camera, "Camera", "camera_inspector.html"},
    {CBlock::Audio, "Audio", "audio_inspector.html"},
    {CBlock::InteractiveImage, "Interactive image", "interactive_image_inspector.html"},
    {CBlock::Table, "Table", "table_inspector.html"},
    {CBlock::Calendar, "Calendar", defaultHelp},
};
const int pagesCount = int(sizeof kindPages / sizeof *kindPages);

// The order in which the widget-to-model pass binds the kinds' pages.
const int bindingOrder[] = {
    CBlock::Text,    CBlock::Audio,     CBlock::Camera,           CBlock::Chart,   CBlock::Animation,
    CBlock::Gallery, CBlock::OnlineMap, CBlock::InteractiveImage, CBlock::Model3D, CBlock::Video,
    CBlock::Web,     CBlock::OnlineVideo, CBlock::Table,          CBlock::Controls, CBlock::Calendar,
};

} // namespace

CInspectorWidget::CInspectorWidget(IEditor *editor, Type type, QWidget *parent)
    : IInspector(editor, type, parent)
    , ui(new Ui_CInspectorWidgetFrame)
{
    ui->setupUi(this);
    // Connects slots named after child objects, such as on_pushButtonInfo_clicked, so the children
    // must already exist.
    QMetaObject::connectSlotsByName(this);

    // One item list serves both the gallery and the diorama page. It is not a page itself, so its
    // commands are relayed here rather than in the loop below.
    auto *items = new CInspectorWidgetItemList(editor, this);
    connect(items, &CInspectorWidgetItemList::execCommand, this, &IInspector::execCommand);
    // These three are also kept by name, because the calls that concern a single page go straight
    // to them.
    m_articlePage = new CInspectorWidgetArticlePage(editor, ui->articleDelegate);
    m_webPage = new CInspectorWidgetWebPage(editor, ui->webDelegate);
    m_tablePage = new CInspectorWidgetTablePage(editor, ui->tableDelegate);
    m_pages = {
        m_articlePage,
        new CInspectorWidgetGalleryPage(editor, items, ui->galleryDelegate),
        m_webPage,
        new CInspectorWidgetMapPage(editor, ui->googleMapDelegate),
        new CInspectorWidgetYoutubePage(editor, ui->youTubeDelegate),
        new CInspectorWidgetVideoPage(editor, ui->videoDelegate),
        new CInspectorWidgetAnimationPage(editor, ui->animationDelegate),
        new CInspectorWidgetModel3dPage(editor, ui->model3dDelegate),
        new CInspectorWidgetChartsPage(editor, ui->chartsDelegate),
        new CInspectorWidgetControlsPage(editor, ui->controlsDelegate),
        new CInspectorWidgetPdfPage(editor, ui->pdfDelegate),
        new CInspectorWidgetCameraPage(editor, ui->cameraDelegate),
        new CInspectorWidgetAudioPage(editor, ui->audioDelegate),
        new CInspectorWidgetDioramaPage(editor, items, ui->dioramaDelegate),
        m_tablePage,
        new CInspectorWidgetCalendarPage(editor, ui->calendarDelegate),
    };
    // Pages know nothing of the window around them: what they emit leaves through this inspector's
    // own signals.
    for (CInspectorWidgetPage *page : qAsConst(m_pages)) {
        connect(page, &CInspectorPageBase::execCommand, this, &IInspector::execCommand);
        connect(page, &CInspectorWidgetPage::onControlsStyle, this, &CInspectorWidget::onControlsStyle);
        connect(page, &CInspectorWidgetPage::onControlsFont, this, &CInspectorWidget::onControlsFont);
    }

    // Needs the complete page list, and runs once because it does not depend on which widget is
    // current. The two calls after it do, and fill the window for a widget that is already current
    // when it opens.
    bindUiToSelectedBlocks();
    updateBlockTab();
    updateBlockToUiBindings();
}

CInspectorWidget::~CInspectorWidget()
{
    delete ui;
}

void CInspectorWidget::whenCurrentBaseChanged()
{
    updateBlockTab();
    updateBlockToUiBindings();
}

void CInspectorWidget::whenMobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode)
{
    m_webPage->whenMobileOSCompatibilityModeChanged(newMobileOSCompatibilityMode);
}

void CInspectorWidget::whenSqlTemplateSelected(int newTemplate)
{
    m_tablePage->applyLayoutTemplate(newTemplate);
}

void CInspectorWidget::closeEvent(QCloseEvent *event)
{
    // Receivers of closed run first. Closing the text editor afterwards can still write its edited
    // text to the selected widgets.
    IInspector::closeEvent(event);
    m_articlePage->closeTextEditor();
}

CInspectorWidgetPage *CInspectorWidget::pageOfKind(int kind) const
{
    // Null for a kind without a page of its own, which callers must expect unless they pass a kind
    // known to have one.
    for (CInspectorWidgetPage *page : m_pages) {
        if (page->kind() == kind)
            return page;
    }
    return nullptr;
}

void CInspectorWidget::bindUiToSelectedBlocks()
{
    CBindingProcessor *processor = bindingProcessor();
    // The page is used without a null check, so each kind in bindingOrder must have an entry in
    // m_pages. A kind left out of the list gets no control-to-model binding.
    for (int kind : bindingOrder) {
        for (const CInspectorWidgetPage::Binding &binding : pageOfKind(kind)->bindings()) {
            // Skips controls that only display the model, such as the article's text format, whose
            // changes go through a handler of the page.
            if (!(binding.direction & CInspectorWidgetPage::UiToModel))
                continue;
            // A plugged name means that the property belongs to an object plugged into the
            // delegate rather than to the delegate itself, so the processor is given the name to
            // find it in each selected widget.
            if (binding.plugged)
                processor->bindUiToSelectedDelegatesPluggedObject(binding.control, kind,
                                                                  QLatin1String(binding.plugged), binding.property);
            else
                processor->bindUiToSelectedDelegates(binding.control, kind, binding.property);
        }
    }
}

void CInspectorWidget::updateBlockTab()
{
    // With no current block the last page and header stay on show.
    const CBlock *block = currentBlock();
    if (!block)
        return;
    // The first matching row wins: an Animation block matches row 6, so stack page 6 is shown
    // under the header "Animation".
    for (int index = 0; index < pagesCount; ++index) {
        if (kindPages[index].kind == block->kind()) {
            ui->delegatesStackWidget->setCurrentIndex(index);
            ui->labelWidget->setText(QLatin1String(kindPages[index].header));
            return;
        }
    }
    ui->delegatesStackWidget->setCurrentWidget(ui->unknownDelegate);
}

void CInspectorWidget::updateBlockToUiBindings()
{
    // Every page is told, not just the visible one, and with null when no block is current, so
    // that pages can drop what they hold of the previous block.
    CBlock *block = currentBlock();
    for (CInspectorWidgetPage *page : qAsConst(m_pages))
        page->whenCurrentBlockChanged(block);
    // Null when nothing is current or the kind has no settings page; no bindings are made then.
    CInspectorWidgetPage *page = block ? pageOfKind(block->kind()) : nullptr;
    if (!page)
        return;
    CBindingProcessor *processor = bindingProcessor();
    CGeneratedClass *delegate = block->delegate();
    // Handles one half of the page's bindings per call: those on the delegate itself for false,
    // those on its plugged objects for true.
    const auto bind = [&](bool plugged) {
        for (const CInspectorWidgetPage::Binding &binding : page->bindings()) {
            if (!(binding.direction & CInspectorWidgetPage::ModelToUi) || bool(binding.plugged) != plugged)
                continue;
            CGeneratedClass *object =
                plugged ? qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(QLatin1String(binding.plugged)))
                        : delegate;
            processor->bindGeneratedClassToUiComponent(object, binding.property, binding.control,
                                                       CBindingProcessor::BindingCurrentBase);
        }
    };
    // The order matters to pages: whenContentBound runs once the delegate's own properties are
    // bound and before those of plugged objects are, so a page can prepare its controls for the
    // latter in between.
    bind(false);
    page->whenContentBound(block);
    bind(true);
}

void CInspectorWidget::on_pushButtonInfo_clicked()
{
    // The stack reports -1 when it is empty; an index outside the table falls back to the general
    // help page.
    const int index = ui->delegatesStackWidget->currentIndex();
    const char *help = index >= 0 && index < pagesCount ? kindPages[index].help : defaultHelp;
    const QUrl url = CDocumentationSite::page(QStringLiteral("/reference/inspector/widget/") + QLatin1String(help));
    // An empty address means there is no page to show, so the click does nothing.
    if (!url.isEmpty())
        editor()->showHelpUrl(url.toString());
}

#include "cinspectorwidget.h"

#include "cinspectorwidgetbindings.h"
#include "cinspectorwidgetform.h"

#include "cblock.h"
#include "cblockdelegates.h"
#include "cdocumentationsite.h"
#include "cgenericmapmodel.h"
#include "controls/cbindingprocessor.h"
#include "controls/ccharteditor.h"
#include "controls/ceditorutils.h"
#include "controls/cmapmodeleditor.h"
#include "controls/ctexteditor.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cdelegatepropertycommand.h"

#include <QCloseEvent>
#include <QDebug>

namespace {

// The pages of the stack, in stack order: the widget kind each one shows,
// its header and the name of its documentation page. The page that says a
// widget has no settings serves every other kind and keeps the header.
struct KindPage
{
    int kind;
    const char *header;
    const char *help;
};

const char *const defaultHelp = "widget_inspector.html";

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

} // namespace

CInspectorWidget::CInspectorWidget(IEditor *editor, Type type, QWidget *parent)
    : IInspector(editor, type, parent)
    , ui(new Ui_CInspectorWidget)
    , m_mapModelEditor(nullptr)
    , m_textEditor(nullptr)
    , m_chartEditor(nullptr)
{
    ui->setupUi(this);

    // Filling a list already reaches the slots connected by name.
    const struct
    {
        QComboBox *box;
        void (*fill)(QComboBox *);
    } valueLists[] = {
        {ui->delegateArticleImagePlacement, &CEditorUtils::setupPlacementsBox},
        {ui->delegateControlsControlsType, &CEditorUtils::setupControlsType},
        {ui->delegateCameraFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->delegateAnimationFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->delegateGalleryFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->delegateVideoFillMode, &CEditorUtils::setupVideoFillModeComboBox},
        {ui->delegateTableLayoutType, &CEditorUtils::setupTableLayout},
        {ui->delegateAnimationFrameRate, &CInspectorWidget::setupDragVideoFpsComboBox},
        {ui->delegateGalleryOrientation, &CInspectorWidget::setupListViewOrientations},
        {ui->delegateTableDelegateOrientation, &CInspectorWidget::setupListViewOrientations},
        {ui->delegateArticleTextFormat, &CEditorUtils::setupTextFormatComboBox},
        {ui->delegateGalleryHorizontalAlignment, &CEditorUtils::setupAlignTextHorizontalComboBox},
        {ui->delegateGalleryVerticalAlignment, &CEditorUtils::setupAlignTextVerticalComboBox},
        {ui->delegateWebPopupBehavior, &CEditorUtils::setupWebPopupBehaviorComboBox},
        {ui->delegateChartsLegendAlignment, &CInspectorWidget::setupChartsAlignmentComboBox},
    };
    for (const auto &list : valueLists)
        list.fill(list.box);

    setupArticlePage();
    setupGalleryPage();
    setupAudioPage();
    setupDioramaPage();
    setupWebPage();
    setupModel3DPage();
    setupTablePage();
    setupCalendarPage();

    m_bindings = inspectorWidgetBindings(*ui);
    bindUiToSelectedBlocks();
    updateBlockTab();
    updateBaseToUiBindings();
    updateBlockToUiBindings();
}

CInspectorWidget::~CInspectorWidget()
{
    delete ui;
    delete m_chartEditor;
    // Its text was taken back when it closed; a last one goes unasked.
    if (m_textEditor) {
        disconnect(m_textEditor, nullptr, this, nullptr);
        delete m_textEditor;
    }
}

void CInspectorWidget::setupListViewOrientations(QComboBox *box)
{
    box->clear();
    box->addItem(tr("Horizontal", "ListView orientations"));
    box->addItem(tr("Vertical", "ListView orientations"));
    box->setProperty(CEditorUtils::uiValuesListProperty(),
                     QVariantList{int(Qt::Horizontal), int(Qt::Vertical)});
}

void CInspectorWidget::whenCurrentBaseChanged()
{
    updateBlockTab();
    updateChartEditorModel();
    updateBlockToUiBindings();
}

void CInspectorWidget::closeEvent(QCloseEvent *event)
{
    IInspector::closeEvent(event);
    if (m_textEditor) {
        m_textEditor->close();
        delete m_textEditor;
        m_textEditor = nullptr;
    }
}

void CInspectorWidget::bindUiToSelectedBlocks()
{
    CBindingProcessor *processor = bindingProcessor();
    for (const Binding &binding : qAsConst(m_bindings)) {
        if (!(binding.direction & UiToModel))
            continue;
        if (binding.plugged)
            processor->bindUiToSelectedDelegatesPluggedObject(binding.control, binding.kind,
                                                              QLatin1String(binding.plugged), binding.property);
        else
            processor->bindUiToSelectedDelegates(binding.control, binding.kind, binding.property);
    }
}

void CInspectorWidget::updateBlockTab()
{
    const CBlock *block = currentBlock();
    if (!block)
        return;
    for (int index = 0; index < pagesCount; ++index) {
        if (kindPages[index].kind == block->kind()) {
            ui->delegatesStackWidget->setCurrentIndex(index);
            ui->labelWidget->setText(QLatin1String(kindPages[index].header));
            return;
        }
    }
    ui->delegatesStackWidget->setCurrentWidget(ui->unknownDelegate);
}

void CInspectorWidget::updateBaseToUiBindings()
{
    if (m_mapModelEditor)
        m_mapModelEditor->setMapModel(nullptr);
}

void CInspectorWidget::updateBlockToUiBindings()
{
    disconnect(m_cameraFollow);
    CBlock *block = currentBlock();
    if (!block)
        return;
    setupCameraDevice();
    const int kind = block->kind();
    if (kind == CBlock::Pdf || kind > CBlock::Calendar)
        return;
    CBindingProcessor *processor = bindingProcessor();
    CGeneratedClass *delegate = block->delegate();
    const auto bind = [&](bool plugged) {
        for (const Binding &binding : qAsConst(m_bindings)) {
            if (binding.kind != kind || !(binding.direction & ModelToUi) || bool(binding.plugged) != plugged)
                continue;
            CGeneratedClass *object =
                plugged ? qobject_cast<CGeneratedClass *>(delegate->getPluggedObject(QLatin1String(binding.plugged)))
                        : delegate;
            processor->bindGeneratedClassToUiComponent(object, binding.property, binding.control,
                                                       CBindingProcessor::BindingCurrentBase);
        }
    };
    bind(false);
    setupPageAfterBindings(kind);
    bind(true);
}

void CInspectorWidget::setupPageAfterBindings(int kind)
{
    switch (kind) {
    case CBlock::Gallery:
        setupMapView(ui->delegateGalleryMapView);
        ui->delegateGalleryMapView->setColumnWidth(CGenericMapModel::ImageColumn, 140);
        break;
    case CBlock::InteractiveImage:
        setupMapView(ui->delegateDioramaMapView);
        break;
    case CBlock::Camera:
        if (const auto *camera = qobject_cast<const CCameraDelegate *>(currentBlock()->delegate())) {
            selectCameraDevice(camera->deviceId());
            m_cameraFollow = connect(camera, &CCameraDelegate::deviceIdChanged, this,
                                     &CInspectorWidget::selectCameraDevice);
        }
        break;
    case CBlock::Table:
        setupResultPane(currentBlock());
        break;
    default:
        break;
    }
}

void CInspectorWidget::on_pushButtonInfo_clicked()
{
    const int index = ui->delegatesStackWidget->currentIndex();
    const char *help = index >= 0 && index < pagesCount ? kindPages[index].help : defaultHelp;
    const QUrl url = CDocumentationSite::page(QStringLiteral("/reference/inspector/widget/") + QLatin1String(help));
    if (!url.isEmpty())
        editor()->showHelpUrl(url.toString());
}

void CInspectorWidget::browseForFile(int fileType, const QStringList &paths)
{
    if (CEditorDataProcessor *processor = dataProcessor())
        processor->browseForFile(CEditorDataProcessor::QueriedFileType(fileType), paths);
}

void CInspectorWidget::setDelegateProperty(const QStringList &paths, int kind, int property, const QVariant &value)
{
    // Nothing is current while the page shows what was current before.
    if (!currentBlock())
        return;
    auto *command = new CDelegatePropertyCommand(magazine(), paths, kind);
    command->setProperty(property, value);
    emit execCommand(command);
}

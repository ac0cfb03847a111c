#include "cinspector.h"

#include "cinspectorform.h"
#include "widget/cinspectorwidget.h"

#include "canalytics.h"
#include "cbase.h"
#include "cdocumentationsite.h"
#include "cmagazine.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "ieditor.h"
#include "model/cundocommand.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QTabBar>

namespace {

// Per kind of a single-kind window: its title and fixed height.
struct TypeLook
{
    const char *title;
    int height;
};

const TypeLook typeLooks[] = {
    {QT_TRANSLATE_NOOP("CInspector", "Widget"), 500},      {QT_TRANSLATE_NOOP("CInspector", "Geometry"), 290},
    {QT_TRANSLATE_NOOP("CInspector", "Appearance"), 450},  {QT_TRANSLATE_NOOP("CInspector", "Interactive"), 250},
    {QT_TRANSLATE_NOOP("CInspector", "Page"), 450},        {QT_TRANSLATE_NOOP("CInspector", "Presentation"), 470},
    {QT_TRANSLATE_NOOP("CInspector", "Toolbar"), 370},     {QT_TRANSLATE_NOOP("CInspector", "Contents"), 280},
    {QT_TRANSLATE_NOOP("CInspector", "Font"), 470},        {QT_TRANSLATE_NOOP("CInspector", "Email"), 440},
    {QT_TRANSLATE_NOOP("CInspector", "Circlemenu"), 460},
};
const int singleTypes = int(sizeof typeLooks / sizeof *typeLooks);
// The width of a single-kind window: what the longest texts of the pages
// need at the editor's look.
const int singleTypeWidth = 330;

// The documentation page of each main tab; the Widget and Circlemenu tabs
// open the documentation's root.
const char *const helpPaths[] = {
    nullptr,
    "/reference/inspector/geometry_inspector.html",
    "/reference/inspector/appearance_inspector.html",
    "/reference/inspector/interaction_inspector.html",
    "/reference/inspector/page_inspector.html",
    "/reference/inspector/presentation_inspector.html",
    "/reference/inspector/navigation_bar_inspector.html",
    "/reference/inspector/content_menu_inspector.html",
    "/reference/inspector/font_inspector.html",
    "/reference/inspector/email_inspector.html",
};

// The fixed heights of the windows suit controls of a smaller size than some
// desktops draw. Where a page needs more height than it gets, its rows move
// closer together, down to a few pixels apart, so that its controls keep
// their size rather than being squeezed.
void fitPageToHeight(QWidget *page, int windowHeight)
{
    const int frame = 4; // the main tab widget's frame around its pages
    const QList<QLayout *> layouts = page->findChildren<QLayout *>();
    for (int spacing = 10; spacing >= 2 && page->minimumSizeHint().height() + frame > windowHeight; spacing -= 2) {
        for (QLayout *layout : layouts) {
            if (auto *form = qobject_cast<QFormLayout *>(layout))
                form->setVerticalSpacing(qMin(form->verticalSpacing(), spacing));
            else if (auto *grid = qobject_cast<QGridLayout *>(layout))
                grid->setVerticalSpacing(qMin(grid->verticalSpacing(), spacing));
            else if (auto *box = qobject_cast<QBoxLayout *>(layout); box && box->direction() >= QBoxLayout::TopToBottom)
                box->setSpacing(qMin(box->spacing(), spacing));
        }
        // The sizes the layouts keep are asked afresh.
        for (QWidget *widget : page->findChildren<QWidget *>())
            widget->updateGeometry();
        for (QLayout *layout : layouts)
            layout->invalidate();
    }
}

} // namespace

CInspector::CInspector(IEditor *editor, Type type, QWidget *parent)
    : IInspector(editor, type, parent)
    , ui(new Ui_CInspector)
    , m_inspectorWidget(new CInspectorWidget(editor, type, this))
    , m_typeApplied(false)
    , m_importDatabaseForm(nullptr)
    , m_sqlSettingsForm(nullptr)
    , m_sqlDataSettingsForm(nullptr)
    , m_qmlEditor(nullptr)
    , m_toolBarModelEditor(nullptr)
    , m_mailSettings(nullptr)
{
    // The widget inspector is a child before the form is built, so the
    // form's connection by name reaches its buttons too.
    ui->setupUi(this);

    connect(m_inspectorWidget, &IInspector::execCommand, this, &IInspector::execCommand);
    connect(m_inspectorWidget, &CInspectorWidget::onControlsStyle, this, &CInspector::openControlsStyle);
    connect(m_inspectorWidget, &CInspectorWidget::onControlsFont, this, &CInspector::openControlsFont);
    ui->verticalLayout->addWidget(m_inspectorWidget);

    setWindowFlags(Qt::Tool);

    const struct
    {
        QComboBox *box;
        void (*fill)(QComboBox *);
    } valueLists[] = {
        {ui->styleBlockTitlePlacement, &CEditorUtils::setupAlignComboBox},
        {ui->blockRotationSnap, &CEditorUtils::setupAlignComboBox},
        {ui->styleBlockOverlayBlendMode, &CEditorUtils::setupBlendComboBox},
        {ui->styleBlockResizeAnimation, &CEditorUtils::setupEasingTypesComboBox},
        {ui->magazineStylePageChangerVideoMaskType, &CEditorUtils::setupVideoMaskComboBox},
        {ui->styleControlButtonImagePlace, &CEditorUtils::setupPlacementsBox},
        {ui->styleBlockBackgroundFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->styleBlockEffectFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->styleBlockMaskFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->styleBlockOverlayFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->stylePageOverlayFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->stylePageBackgroundFillMode, &CEditorUtils::setupFillModeComboBox},
        {ui->styleFontPageWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontHeaderWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontBodyWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontPageCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleFontHeaderCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleFontBodyCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleBlockControls, &CEditorUtils::setupControls3DComboBox},
        {ui->styleFontBodyHorizontalAlignment, &CEditorUtils::setupAlignTextHorizontalComboBox},
        {ui->styleFontBodyVerticalAlignment, &CEditorUtils::setupAlignTextVerticalComboBox},
        {ui->styleFontBodyWrapMode, &CEditorUtils::setupWrapModeComboBox},
    };
    for (const auto &list : valueLists)
        list.fill(list.box);

    // Position and size are fractions of the page, shown in per cent.
    for (QDoubleSpinBox *perCent : {ui->blockX, ui->blockY, ui->blockWidth, ui->blockHeight})
        perCent->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0f);

    ui->interactionUserQmlClear->hide();
    ui->magazineUserQmlClear->hide();
    // The scripts' names come from the project: text, never markup.
    ui->interactionUserQml->setTextFormat(Qt::PlainText);
    ui->magazineUserQml->setTextFormat(Qt::PlainText);

    // A clear button shows while its image button holds a file.
    connect(ui->pageIcon, &CIconedButton::haveImageChanged, ui->pageIconClear, &QWidget::setVisible);
    connect(ui->stylePageBackgroundMedia, &CIconedButton::haveImageChanged, ui->stylePageBackgroundMediaClear,
            &QWidget::setVisible);
    connect(ui->stylePageOverlayMedia, &CIconedButton::haveImageChanged, ui->stylePageOverlayMediaClear,
            &QWidget::setVisible);
    connect(ui->styleSplashScreen, &CIconedButton::haveImageChanged, ui->styleSplashScreenClear,
            &QWidget::setVisible);

    const QList<QWidget *> hiddenControls = {ui->pageIconClear,
                                             ui->pageClearAttachment,
                                             ui->stylePageBackgroundMediaClear,
                                             ui->stylePageOverlayMediaClear,
                                             ui->comboBoxTransformType,
                                             ui->labelTransformStyle,
                                             ui->stylePageZoomable,
                                             ui->styleSplashScreenClear};
    for (QWidget *control : hiddenControls)
        control->hide();
    // The scroll bar's settings follow whether it shows, whoever set that.
    ui->framePageScrollbar->setEnabled(false);
    connect(ui->stylePageShowScrollBar, &QAbstractButton::toggled, this, &CInspector::on_stylePageScrollbars_toggled);

    connectColourButtons();
    for (QPushButton *help : {ui->pushButtonInfo_2, ui->pushButtonInfo_3, ui->pushButtonInfo_4, ui->pushButtonInfo_5,
                              ui->pushButtonInfo_6, ui->pushButtonInfo_7, ui->pushButtonInfo_8, ui->pushButtonInfo_9,
                              ui->pushButtonInfo_10, ui->pushButtonInfo_11})
        connect(help, SIGNAL(clicked()), this, SLOT(showHelpForTab()));
    // Before the bindings: the pixels follow a change before it is written.
    for (QDoubleSpinBox *perCent : {ui->blockX, ui->blockY, ui->blockWidth, ui->blockHeight})
        connect(perCent, SIGNAL(valueChanged(double)), this, SLOT(onGeometryChanged()));

    applyInspectorType();
    connectMailSettings();
    connectMagazineSignals();
    // The bars' and the circle menu's look, in the windows that show them.
    if (type == AllInOne || type == Toolbar)
        bindBarStyleUi();
    if (type == Circlemenu || type == AllInOne)
        bindCircleMenuUi();

    // The buttons table's rows and the alignment choices of a button.
    ui->toolbarButtonsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->toolbarButtonsView->verticalHeader()->setDefaultSectionSize(24);
    ui->toolbarButtonVerticalAlignmentComboBox->addItems({QStringLiteral("Top"), QStringLiteral("Bottom")});
    ui->toolbarButtonHorizontalAlignmentComboBox->addItems(
        {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});

    // The presentation's permanent bindings, then the style controls, which
    // write to the selection and show the current object; the panels that
    // follow presentation values start from the present ones.
    setupToolbarModel(ui->toolbarButtonsView);
    setUpStyleBindings();
    bindMagazineStyleUi();
    bindMagazine();
    bindUiToSelectedStyle();
    bindUiToSelectedBase();
    bindUiToSelectedBlocks();
    updateTabsEnablement();
    updateBaseToUiBindings();
    updatePageItemToUiBindings();
    updateBlockToUiBindings();
    followCurrentUserQml();
    followCurrentActionSwitch();
    updateContainerToUiBindings();
    updatePageToUiBindings();
    whenMenuTypeChanged();
    whenPageChangerTypeChanged();
    whenPageTurningInteractionsChanged();
    bindSplashScreen();
    if (CMagazine *shown = magazine())
        connect(shown, SIGNAL(userQmlChanged(QString)), this, SLOT(updateMagazineUserQmlWidgets()));
    updateMagazineUserQmlWidgets();
    followScriptTrust();
}

CInspector::~CInspector()
{
    // A field being edited finishes its edit now, while the form is whole:
    // otherwise its focus-out would come from the widgets' own destruction,
    // after the form is gone, and the slots would read freed memory.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    delete ui;
}

void CInspector::applyInspectorType()
{
    const int type = int(this->type());
    if (type >= 0 && type < singleTypes) {
        setWindowTitle(tr(typeLooks[type].title));
        setMaximumHeight(typeLooks[type].height);
        QLabel *const headers[] = {nullptr,         ui->labelGeometry,     ui->labelAppearance, ui->labelInteraction,
                                   ui->labelPage,   ui->labelPresentation, ui->labelToolbar,    ui->labelMenu,
                                   ui->labelFont,   ui->labelEmail,        nullptr};
        if (headers[type])
            headers[type]->hide();
        ui->mainTabWidget->tabBar()->hide();
        ui->mainTabWidget->setCurrentIndex(type);
        setMinimumWidth(singleTypeWidth);
        setMaximumWidth(singleTypeWidth);
        m_typeApplied = true;
        setMinimumHeight(maximumHeight());
        // The form's own minimum held the height while the limits moved.
        resize(minimumSize());
        fitPageToHeight(ui->mainTabWidget->widget(type), height());
        return;
    }
    if (type != AllInOne) {
        qDebug().noquote() << Q_FUNC_INFO << "Unknown inspector type" << type;
        setEnabled(false);
    }
    for (int page = 0; page < ui->mainTabWidget->count(); ++page)
        fitPageToHeight(ui->mainTabWidget->widget(page), height());
}

void CInspector::updateTabsEnablement()
{
    const CBase *base = currentBase();
    const int kind = base ? int(base->objectType()) : -1;
    const bool isPage = kind == CEnums::Page;
    const bool isGroup = kind == CEnums::Group;
    const bool isBlock = kind == CEnums::Block;
    const bool isItem = isGroup || isBlock;
    const bool notMagazine = base && kind != CEnums::Project;

    if (m_typeApplied) {
        switch (type()) {
        case Widget:
        case Appearance:
        case Interactive:
            ui->interactionBlockOptionsFrame->setVisible(isBlock);
            ui->databaseConnectionFrame->setVisible(isBlock);
            setEnabled(notMagazine);
            break;
        case Geometry:
            setEnabled(isItem);
            break;
        case Page:
            setEnabled(isPage);
            break;
        case Font:
            ui->fontsStack->setTabEnabled(0, isPage);
            ui->fontsStack->setTabEnabled(1, isBlock);
            break;
        default:
            break;
        }
        return;
    }

    ui->interactionBlockOptionsFrame->setVisible(isBlock);
    ui->databaseConnectionFrame->setVisible(isBlock);
    const int current = ui->mainTabWidget->currentIndex();
    if (isBlock && current >= Page)
        ui->mainTabWidget->setCurrentIndex(Widget);
    else if (isPage && current <= Appearance)
        ui->mainTabWidget->setCurrentIndex(Page);
    ui->mainTabWidget->setTabEnabled(Widget, isBlock);
    ui->mainTabWidget->setTabEnabled(Geometry, isItem);
    ui->mainTabWidget->setTabEnabled(Appearance, isBlock);
    ui->mainTabWidget->setTabEnabled(Interactive, notMagazine);
    ui->mainTabWidget->setTabEnabled(Page, isPage);
    ui->fontsStack->setTabEnabled(0, isPage);
    ui->fontsStack->setTabEnabled(1, isBlock);
}

void CInspector::whenCurrentBaseChanged()
{
    m_inspectorWidget->whenCurrentBaseChanged();
    updateTabsEnablement();
    updateBaseToUiBindings();
    updatePageItemToUiBindings();
    updateBlockToUiBindings();
    followCurrentUserQml();
    followCurrentActionSwitch();
}

void CInspector::whenCurrentPagesContainerChanged()
{
    updateContainerToUiBindings();
}

void CInspector::whenCurrentPageChanged()
{
    updatePageToUiBindings();
}

void CInspector::whenCurrentQmlElementChanged(IInspector::Type newTabIndex)
{
    if (type() == AllInOne)
        ui->mainTabWidget->setCurrentIndex(newTabIndex);
}

void CInspector::showHelpForTab()
{
    const int tab = ui->mainTabWidget->currentIndex();
    const int paths = int(sizeof helpPaths / sizeof *helpPaths);
    const char *path = tab >= 0 && tab < paths ? helpPaths[tab] : nullptr;
    const QUrl url = CDocumentationSite::page(path ? QLatin1String(path) : QString());
    if (!url.isEmpty())
        editor()->showHelpUrl(url.toString());
}

void CInspector::on_mainTabWidget_tabBarClicked(int index)
{
    CAnalytics::sendAppview(QStringLiteral("I_") + inspectorName(Type(index)), QString(), QString());
}

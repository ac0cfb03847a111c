/*
 * Assembles the inspector window from one widget inspector and a set of tab pages, as a window of
 * a single kind or with all tabs together. The inspector type, the main tab's index and the
 * position in m_pages are the same number, and much of the code relies on that. Commands from the
 * pages and the widget inspector are passed on through this window's own execCommand. Changes of
 * the current base, page or container are handed to each page in turn, and the kind of base
 * decides which tabs can be used.
 */
#include "cinspector.h"

#include "cinspectorform.h"
#include "ui_cinspectorshell.h"
#include "ui_cinspectorwidgettab.h"

#include "cinspectorappearancepage.h"
#include "cinspectorcirclemenupage.h"
#include "cinspectorcontentspage.h"
#include "cinspectordatabasetools.h"
#include "cinspectoremailpage.h"
#include "cinspectorfontpage.h"
#include "cinspectorgeometrypage.h"
#include "cinspectorinteractionpage.h"
#include "cinspectorpagepage.h"
#include "cinspectorpresentationpage.h"
#include "cinspectortoolbarpage.h"
#include "cinspectoruserscripts.h"
#include "cinspectorvaluelists.h"
#include "widget/cinspectorwidget.h"

#include "canalytics.h"
#include "model/cbase.h"
#include "cdocumentationsite.h"
#include "ieditor.h"
#include "model/cundocommand.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFormLayout>
#include <QGridLayout>
#include <QTabBar>

namespace {

// Per kind of a single-kind window: its title and fixed height.
struct TypeLook
{
    // Stored untranslated; applyInspectorType() passes it through tr() when the window is set up.
    const char *title;
    int height;
};

// Indexed by the inspector type, so the rows must keep the order of the types, of the main tabs
// and of m_pages: row 1 gives a Geometry window 290 pixels high.
const TypeLook typeLooks[] = {
    {QT_TRANSLATE_NOOP("CInspector", "Widget"), 500},      {QT_TRANSLATE_NOOP("CInspector", "Geometry"), 290},
    {QT_TRANSLATE_NOOP("CInspector", "Appearance"), 450},  {QT_TRANSLATE_NOOP("CInspector", "Interactive"), 250},
    {QT_TRANSLATE_NOOP("CInspector", "Page"), 450},        {QT_TRANSLATE_NOOP("CInspector", "Presentation"), 470},
    {QT_TRANSLATE_NOOP("CInspector", "Toolbar"), 370},     {QT_TRANSLATE_NOOP("CInspector", "Contents"), 280},
    {QT_TRANSLATE_NOOP("CInspector", "Font"), 470},        {QT_TRANSLATE_NOOP("CInspector", "Email"), 440},
    {QT_TRANSLATE_NOOP("CInspector", "Circlemenu"), 460},
};
// Eleven rows, so types 0 to 10 are single-kind windows; a type outside that range is handled as
// AllInOne or as unknown.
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
    // At most five passes, with limits of 10, 8, 6, 4 and 2 pixels, ending as soon as the page
    // fits. For a window of 290, a page needing 300 counts as 304 and gets tightened. A page still
    // too high after the last pass stays that way.
    for (int spacing = 10; spacing >= 2 && page->minimumSizeHint().height() + frame > windowHeight; spacing -= 2) {
        // The limit only ever lowers a spacing: a layout with 6 pixels keeps them until the pass
        // with 4. Horizontal boxes are left out, since their spacing adds no height; TopToBottom
        // and BottomToTop are the two highest direction values.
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
        // Without this the loop's next check would measure the cached size and tighten further
        // than needed.
        for (QLayout *layout : layouts)
            layout->invalidate();
    }
}

} // namespace

CInspector::CInspector(IEditor *editor, Type type, QWidget *parent)
    : IInspector(editor, type, parent)
    , ui(new Ui_CInspectorShell)
    , m_inspectorWidget(new CInspectorWidget(editor, type, this))
    , m_typeApplied(false)
{
    ui->setupUi(this);
    // The form object may be local: it holds only pointers, while the widgets it creates belong to
    // the tab.
    Ui_CInspectorWidgetTab widgetTab;
    widgetTab.setupUi(ui->tabWidget);
    widgetTab.verticalLayout->addWidget(m_inspectorWidget);
    connect(m_inspectorWidget, &IInspector::execCommand, this, &IInspector::execCommand);
    connect(m_inspectorWidget, &CInspectorWidget::onControlsStyle, this, &CInspector::openControlsStyle);
    connect(m_inspectorWidget, &CInspectorWidget::onControlsFont, this, &CInspector::openControlsFont);

    auto *scripts = new CInspectorUserScripts(editor, this);
    m_geometryPage = new CInspectorGeometryPage(editor, ui->tabWidgetGeometry);
    m_appearancePage = new CInspectorAppearancePage(editor, ui->tabWidgetFill);
    m_interactionPage = new CInspectorInteractionPage(editor, scripts, ui->tabWidgetInteraction);
    m_fontPage = new CInspectorFontPage(editor, ui->tabFont);
    auto *toolbarPage = new CInspectorToolbarPage(editor, ui->tabToolbar);
    auto *circleMenuPage = new CInspectorCirclemenuPage(editor, ui->tabCircle);
    // The position is the tab's index. Position 0 is null because the Widget tab holds
    // m_inspectorWidget, which is not a tab page; hence the null checks in the loops over m_pages.
    CInspectorTabPage *const pages[] = {
        nullptr,
        m_geometryPage,
        m_appearancePage,
        m_interactionPage,
        new CInspectorPagePage(editor, ui->tabPage),
        new CInspectorPresentationPage(editor, scripts, ui->tabPresentation),
        toolbarPage,
        new CInspectorContentsPage(editor, ui->tabMenu),
        m_fontPage,
        new CInspectorEmailPage(editor, ui->tabEmail),
        circleMenuPage,
    };
    std::copy(std::begin(pages), std::end(pages), m_pages);
    for (CInspectorTabPage *page : m_pages) {
        if (!page)
            continue;
        connect(page, &CInspectorPageBase::execCommand, this, &IInspector::execCommand);
        connect(page, &CInspectorTabPage::helpRequested, this, &CInspector::showHelpForTab);
    }
    connect(m_fontPage, &CInspectorFontPage::setCurrentPageFontAsDefault, this,
            &CInspector::setCurrentPageFontAsDefault);
    m_databaseTools = new CInspectorDatabaseTools(editor, this, m_inspectorWidget);
    // The window's own slots, once every page exists: the database tools'
    // buttons lie in the widget inspector's table page and on the
    // Interactive page.
    QMetaObject::connectSlotsByName(this);

    // Gives the inspector a window of its own although it has a parent.
    setWindowFlags(Qt::Tool);
    applyInspectorType();
    // The bars' and the circle menu's look, in the windows that show them.
    if (type == AllInOne || type == Toolbar)
        toolbarPage->bindBarStyle();
    if (type == Circlemenu || type == AllInOne)
        circleMenuPage->bindCircleMenu();
    // Binding comes before the first fill below, which uses the same page calls as later changes
    // of base, container and page.
    for (CInspectorTabPage *page : m_pages) {
        if (page)
            page->bind();
    }
    showCurrentBase();
    whenCurrentPagesContainerChanged();
    whenCurrentPageChanged();
}

CInspector::~CInspector()
{
    // A field being edited finishes its edit now, while the pages are whole.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // Must follow the clearing of the focus, because the command of the finished edit still
    // travels over these connections. Afterwards, signals from children being destroyed no longer
    // reach this window.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    delete ui;
}

// This and the following setup functions only forward to CInspectorValueLists, so a change to the
// entries of a box belongs there.
void CInspector::setupMenuTypeBox(QComboBox *box)
{
    CInspectorValueLists::setupMenuTypeBox(box);
}

void CInspector::setupSwipeDirectionsBox(QComboBox *box)
{
    CInspectorValueLists::setupSwipeDirectionsBox(box);
}

void CInspector::setupMagazineUnfocusedEffectBox(QComboBox *box)
{
    CInspectorValueLists::setupMagazineUnfocusedEffectBox(box);
}

void CInspector::setupBlockExpandingOptionsBox(QComboBox *box)
{
    CInspectorValueLists::setupBlockExpandingOptionsBox(box);
}

void CInspector::setupTurningInteractionTypeBox(QComboBox *box)
{
    CInspectorValueLists::setupTurningInteractionTypeBox(box);
}

void CInspector::setupNavigatorOrientationBox(QComboBox *box)
{
    CInspectorValueLists::setupNavigatorOrientationBox(box);
}

void CInspector::setupFloatingBox(QComboBox *box)
{
    CInspectorValueLists::setupFloatingBox(box);
}

void CInspector::setupProjectOrientation(QComboBox *box)
{
    CInspectorValueLists::setupProjectOrientation(box);
}

void CInspector::setupRatioFillMode(QComboBox *box)
{
    CInspectorValueLists::setupRatioFillMode(box);
}

void CInspector::setupRatioHorizontalAlignment(QComboBox *box)
{
    CInspectorValueLists::setupRatioHorizontalAlignment(box);
}

void CInspector::setupRatioVerticalAlignment(QComboBox *box)
{
    CInspectorValueLists::setupRatioVerticalAlignment(box);
}

// For a single kind, fixes the size, hides the tab bar and shows the one tab; a Geometry window
// ends up 330 by 290 pixels. With all tabs, the form's own size stays and each tab is fitted to
// it.
void CInspector::applyInspectorType()
{
    const int type = int(this->type());
    if (type >= 0 && type < singleTypes) {
        setWindowTitle(tr(typeLooks[type].title));
        setMaximumHeight(typeLooks[type].height);
        if (m_pages[type])
            m_pages[type]->hideHeader();
        ui->mainTabWidget->tabBar()->hide();
        ui->mainTabWidget->setCurrentIndex(type);
        setMinimumWidth(singleTypeWidth);
        setMaximumWidth(singleTypeWidth);
        // From now on updateTabsEnablement() enables or disables the whole window instead of
        // single tabs.
        m_typeApplied = true;
        setMinimumHeight(maximumHeight());
        // The form's own minimum held the height while the limits moved.
        resize(minimumSize());
        // Comes after the resize because it measures against the window's final height.
        fitPageToHeight(ui->mainTabWidget->widget(type), height());
        return;
    }
    if (type != AllInOne) {
        // An unknown type leaves a disabled window rather than stopping the construction.
        qDebug().noquote() << Q_FUNC_INFO << "Unknown inspector type" << type;
        setEnabled(false);
    }
    for (int page = 0; page < ui->mainTabWidget->count(); ++page)
        fitPageToHeight(ui->mainTabWidget->widget(page), height());
}

void CInspector::updateTabsEnablement()
{
    const CBase *base = currentBase();
    // Without a base the kind is -1, which matches no object type, so the page, group and block
    // flags are all false.
    const int kind = base ? int(base->objectType()) : -1;
    const bool isPage = kind == CEnums::Page;
    const bool isGroup = kind == CEnums::Group;
    const bool isBlock = kind == CEnums::Block;
    const bool isItem = isGroup || isBlock;
    // The test for a base is needed here, as -1 also differs from Project.
    const bool notMagazine = base && kind != CEnums::Project;

    // A single-kind window has no other tab to move to, so it is switched as a whole. Kinds that
    // fall to the default stay enabled whatever is selected, and a Font window only adjusts its
    // inner tabs.
    if (m_typeApplied) {
        switch (type()) {
        case Widget:
        case Appearance:
        case Interactive:
            m_interactionPage->showWidgetOptions(isBlock);
            setEnabled(notMagazine);
            break;
        case Geometry:
            setEnabled(isItem);
            break;
        case Page:
            setEnabled(isPage);
            break;
        case Font:
            m_fontPage->enableFontTabs(isPage, isBlock);
            break;
        default:
            break;
        }
        return;
    }

    m_interactionPage->showWidgetOptions(isBlock);
    // Leaves a tab that does not suit the new base: a block chosen while Font (8) is shown leads
    // to Widget (0), a page chosen on Geometry (1) leads to Page (4). Interactive (3) serves both
    // and stays. This happens before the tabs are disabled, since a tab widget picks another tab
    // by itself when its current one is disabled.
    const int current = ui->mainTabWidget->currentIndex();
    if (isBlock && current >= Page)
        ui->mainTabWidget->setCurrentIndex(Widget);
    else if (isPage && current <= Appearance)
        ui->mainTabWidget->setCurrentIndex(Page);
    // Only the first five tabs depend on the selection here; the later ones are never disabled as
    // tabs.
    ui->mainTabWidget->setTabEnabled(Widget, isBlock);
    ui->mainTabWidget->setTabEnabled(Geometry, isItem);
    ui->mainTabWidget->setTabEnabled(Appearance, isBlock);
    ui->mainTabWidget->setTabEnabled(Interactive, notMagazine);
    ui->mainTabWidget->setTabEnabled(Page, isPage);
    m_fontPage->enableFontTabs(isPage, isBlock);
}

void CInspector::whenCurrentBaseChanged()
{
    // Told separately because the widget inspector is not in m_pages.
    m_inspectorWidget->whenCurrentBaseChanged();
    showCurrentBase();
}

void CInspector::showCurrentBase()
{
    updateTabsEnablement();
    for (CInspectorTabPage *page : m_pages) {
        if (page)
            page->whenCurrentBaseChanged();
    }
}

void CInspector::whenCurrentPagesContainerChanged()
{
    for (CInspectorTabPage *page : m_pages) {
        if (page)
            page->whenCurrentPagesContainerChanged();
    }
}

void CInspector::whenCurrentPageChanged()
{
    for (CInspectorTabPage *page : m_pages) {
        if (page)
            page->whenCurrentPageChanged();
    }
}

void CInspector::whenCurrentQmlElementChanged(IInspector::Type newTabIndex)
{
    // A single-kind window keeps its own tab, whichever element becomes current.
    if (type() == AllInOne)
        ui->mainTabWidget->setCurrentIndex(newTabIndex);
}

void CInspector::showHelpForTab()
{
    const int tab = ui->mainTabWidget->currentIndex();
    // The table ends before the Circlemenu tab: index 10 is outside its ten entries and gives a
    // null path, just as entry 0 does. Null becomes an empty path for the documentation's root,
    // and an empty address opens nothing.
    const int paths = int(sizeof helpPaths / sizeof *helpPaths);
    const char *path = tab >= 0 && tab < paths ? helpPaths[tab] : nullptr;
    const QUrl url = CDocumentationSite::page(path ? QLatin1String(path) : QString());
    if (!url.isEmpty())
        editor()->showHelpUrl(url.toString());
}

void CInspector::on_mainTabWidget_tabBarClicked(int index)
{
    // The signal comes from mouse clicks on the bar, so tab changes made by code are not reported.
    CAnalytics::sendAppview(QStringLiteral("I_") + inspectorName(Type(index)), QString(), QString());
}

// Works in two steps: the main tab first, then the inner tab of that page. openControlsFont() does
// the same for the font.
void CInspector::openControlsStyle()
{
    ui->mainTabWidget->setCurrentIndex(Appearance);
    m_appearancePage->showControlsTab();
}

void CInspector::openControlsFont()
{
    ui->mainTabWidget->setCurrentIndex(Font);
    m_fontPage->showBodyTab();
}

void CInspector::whenGroupXChanged(float newX)
{
    // The value arrives in percent and is passed on as a fraction, 25 becoming 0.25; true selects
    // the horizontal position, false in whenGroupYChanged() the vertical one.
    m_geometryPage->moveCurrentGroup(true, double(newX) / 100);
}

void CInspector::whenGroupYChanged(float newY)
{
    m_geometryPage->moveCurrentGroup(false, double(newY) / 100);
}

// clang-format off
void CInspector::on_delegateTableSelectDatabase_clicked() { m_databaseTools->showImportWizard(); }
// connectSlotsByName() ties these slots to buttons by object name, so renaming a button or its
// slot breaks the link without a compile error.
void CInspector::on_integrationSqlSettingsPushButton_clicked() { m_databaseTools->showSqlDesigner(); }
void CInspector::on_delegateTableSqlSettingsPushButton_clicked() { m_databaseTools->showSqlDesigner(); }
// The number tells the field editor which field to edit: 0 for this button, and 1 to 7 for the
// template buttons, matching the number in their names.
void CInspector::on_sqlSettingsPushButton_clicked() { m_databaseTools->showFieldEditor(0); }
void CInspector::on_pushButtonTemplate_1_clicked() { m_databaseTools->showFieldEditor(1); }
void CInspector::on_pushButtonTemplate_2_clicked() { m_databaseTools->showFieldEditor(2); }
void CInspector::on_pushButtonTemplate_3_clicked() { m_databaseTools->showFieldEditor(3); }
void CInspector::on_pushButtonTemplate_4_clicked() { m_databaseTools->showFieldEditor(4); }
void CInspector::on_pushButtonTemplate_5_clicked() { m_databaseTools->showFieldEditor(5); }
void CInspector::on_pushButtonTemplate_6_clicked() { m_databaseTools->showFieldEditor(6); }
void CInspector::on_pushButtonTemplate_7_clicked() { m_databaseTools->showFieldEditor(7); }
// clang-format on

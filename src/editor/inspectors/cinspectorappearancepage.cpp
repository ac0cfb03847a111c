/*
 * Connects the Appearance form with the style of the selected objects. The constructor prepares
 * the combo boxes and colour buttons and builds a table that pairs the style controls with their
 * properties; bind() uses it to tie the controls to the selection, and whenCurrentBaseChanged()
 * uses it again to show the current object. The master widget switch runs beside it through
 * widgetRows(), being a property of the block and not of the style. Images take a third way: their
 * click slots send the selected paths to the file browser or to a clear request.
 */
#include "cinspectorappearancepage.h"

#include "cinspectorform.h"
#include "ui_cinspectorappearance.h"

#include "cinspectorstylebindings.h"

#include "model/cblock.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"

CInspectorAppearancePage::CInspectorAppearancePage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorAppearance)
{
    ui->setupUi(this);
    // Qt joins slots to widgets by object name here, so the form must be built first. Renaming
    // styleBlockMaskMediaClear in the form, for one, would still compile but leave its slot
    // without a signal.
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelAppearance, ui->pushButtonInfo_3);
    CEditorUtils::setupBlendComboBox(ui->styleBlockOverlayBlendMode);
    CEditorUtils::setupPlacementsBox(ui->styleControlButtonImagePlace);
    for (QComboBox *box : {ui->styleBlockBackgroundFillMode, ui->styleBlockEffectFillMode, ui->styleBlockMaskFillMode,
                           ui->styleBlockOverlayFillMode})
        CEditorUtils::setupFillModeComboBox(box);

    // The titles are looked up under the CInspector context; tr() would search under this class's
    // own name and miss translations filed there. A button listed here also needs a row in the
    // table below, which links its colour to the style.
    CEditorUtils::connectColorPickers(this, {
        {ui->styleControlSliderColor, QCoreApplication::translate("CInspector", "Select slider color...")},
        {ui->styleControlSliderSelectedColor,
         QCoreApplication::translate("CInspector", "Select slider selected color...")},
        {ui->styleControlColor, QCoreApplication::translate("CInspector", "Select control overlay color...")},
        {ui->styleControlSelectedColor, QCoreApplication::translate("CInspector", "Select control overlay color...")},
        {ui->styleControlBorderColor, QCoreApplication::translate("CInspector", "Select control border color...")},
        {ui->styleControlBorderSelectedColor,
         QCoreApplication::translate("CInspector", "Select control border selected color...")},
        {ui->styleControlSelectedFontColor, QCoreApplication::translate("CInspector", "Select control font color...")},
        {ui->styleBlockToolbarBackgroundColor,
         QCoreApplication::translate("CInspector", "Select block toolbar background color...")},
        {ui->styleBlockToolbarButtonColor,
         QCoreApplication::translate("CInspector", "Select block toolbar button color...")},
        {ui->styleBlockToolbarSliderColor,
         QCoreApplication::translate("CInspector", "Select block toolbar slider color...")},
        {ui->styleBlockBackgroundColor, QCoreApplication::translate("CInspector", "Select block background color...")},
        {ui->styleBlockBorderColor, QCoreApplication::translate("CInspector", "Select block border color...")},
        {ui->styleBlockOverlayColor, QCoreApplication::translate("CInspector", "Select block overlay color...")},
    });

    const CInspectorStyleBindings::Font style = CInspectorStyleBindings::NoFont;
    // A row gives the control, a font kind (NoFont throughout), the style property and a flag. The
    // flag is false just for the four image buttons, whose values change through the click slots
    // below. A new style control needs a row here, or m_styles will neither show nor write it.
    m_styles = new CInspectorStyleBindings(editor, this, {
        {ui->styleBlockBackgroundColor, style, CStyle::BlockBackgroundColorProperty, true},
        {ui->styleBlockBackgroundMedia, style, CStyle::BlockBackgroundMediaProperty, false},
        {ui->styleBlockBackgroundFillMode, style, CStyle::BlockBackgroundFillModeProperty, true},
        {ui->styleBlockMaskMedia, style, CStyle::BlockMaskMediaProperty, false},
        {ui->styleBlockMaskFillMode, style, CStyle::BlockMaskFillModeProperty, true},
        {ui->styleBlockOverlayMedia, style, CStyle::BlockOverlayMediaProperty, false},
        {ui->styleBlockOverlayFillMode, style, CStyle::BlockOverlayFillModeProperty, true},
        {ui->styleBlockEffectMedia, style, CStyle::BlockEffectMediaProperty, false},
        {ui->styleBlockEffectFillMode, style, CStyle::BlockEffectFillModeProperty, true},
        {ui->styleBlockEffectStrength, style, CStyle::BlockEffectStrengthProperty, true},
        {ui->styleBlockOverlayBlendMode, style, CStyle::BlockOverlayBlendModeProperty, true},
        {ui->styleBlockBorderColor, style, CStyle::BlockBorderColorProperty, true},
        {ui->styleBlockBorderRadius, style, CStyle::BlockBorderRadiusProperty, true},
        {ui->styleBlockBorderWidth, style, CStyle::BlockBorderWidthProperty, true},
        {ui->styleBlockMarginLeft, style, CStyle::BlockMarginLeftProperty, true},
        {ui->styleBlockMarginRight, style, CStyle::BlockMarginRightProperty, true},
        {ui->styleBlockMarginTop, style, CStyle::BlockMarginTopProperty, true},
        {ui->styleBlockMarginBottom, style, CStyle::BlockMarginBottomProperty, true},
        {ui->styleBlockOverlayColor, style, CStyle::BlockOverlayColorProperty, true},
        {ui->styleBlockOpacity, style, CStyle::BlockOpacityProperty, true},
        {ui->styleBlockToolbarBackgroundColor, style, CStyle::BlockToolbarBackgroundColorProperty, true},
        {ui->styleBlockToolbarButtonColor, style, CStyle::BlockToolbarButtonColorProperty, true},
        {ui->styleBlockToolbarHeight, style, CStyle::BlockToolbarHeightProperty, true},
        {ui->styleBlockToolbarSliderColor, style, CStyle::BlockToolbarSliderColorProperty, true},
        {ui->styleBlockToolbarBlurred, style, CStyle::BlockToolbarBlurredProperty, true},
        {ui->styleControlColor, style, CStyle::ControlColorProperty, true},
        {ui->styleControlSelectedColor, style, CStyle::ControlSelectedColorProperty, true},
        {ui->styleControlBorderColor, style, CStyle::ControlBorderColorProperty, true},
        {ui->styleControlSelectedFontColor, style, CStyle::ControlSelectedFontColorProperty, true},
        {ui->styleControlBorderSelectedColor, style, CStyle::ControlBorderSelectedColorProperty, true},
        {ui->styleControlBorderSize, style, CStyle::ControlBorderSizeProperty, true},
        {ui->styleControlRadius, style, CStyle::ControlRadiusProperty, true},
        {ui->styleControlButtonImagePlace, style, CStyle::ControlButtonImagePlaceProperty, true},
        {ui->styleControlButtonImageSize, style, CStyle::ControlButtonImageSizeProperty, true},
        {ui->styleControlSliderColor, style, CStyle::ControlSliderColorProperty, true},
        {ui->styleControlSliderSelectedColor, style, CStyle::ControlSliderSelectedColorProperty, true},
        {ui->styleControlSliderSize, style, CStyle::ControlSliderSizeProperty, true},
        {ui->styleControlTumblerVisible, style, CStyle::ControlTumblerVisibleProperty, true},
    });
}

CInspectorAppearancePage::~CInspectorAppearancePage()
{
    // Has to run in this body, while m_styles and the form pointers still exist; the base
    // destructor would come too late, after both are gone.
    releaseForm();
    delete m_styles;
    delete ui;
}

// Serves both directions: bind() ties these rows to the selection and whenCurrentBaseChanged()
// shows them, so a row added here takes part in both.
QVector<CInspectorTabPage::Row> CInspectorAppearancePage::widgetRows() const
{
    return {{ui->blockMasterBlock, CBlock::MasterBlockProperty}};
}

void CInspectorAppearancePage::bind()
{
    // Opacity and the toolbar's height are fractions, shown in per cent.
    ui->styleBlockOpacity->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0);
    // With the factor 100 a height of 0.25 in the model reads 25 on the page. Both factors are in
    // place before the bindings are made.
    ui->styleBlockToolbarHeight->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0f);
    m_styles->bindToSelection();
    bindToSelection(widgetRows(), SelectedBlocks);
}

void CInspectorAppearancePage::whenCurrentBaseChanged()
{
    // The style is shown for the current base object, the master switch for the current block.
    // Both are shown for the current object only and have to be shown again at the next change,
    // which is why this runs each time.
    m_styles->show(editor()->currentBase(), CBindingProcessor::BindingCurrentBase);
    showUntilBaseChanges(editor()->currentBlock(), widgetRows());
}

void CInspectorAppearancePage::showControlsTab()
{
    // The fourth tab, counted from 0. The number follows the tab order in the form, so moving a
    // tab there means changing it here.
    ui->tabWidget_5->setCurrentIndex(3);
}

// The paths are read at the click, so the image goes to what is selected then. The slot sets
// nothing itself; it passes on the role, which tells the four image kinds apart.
void CInspectorAppearancePage::on_styleBlockBackgroundMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockBackgroundMedia, editor()->selectedPaths());
}

void CInspectorAppearancePage::on_styleBlockMaskMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockMaskMedia, editor()->selectedPaths());
}

void CInspectorAppearancePage::on_styleBlockOverlayMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockOverlayMedia, editor()->selectedPaths());
}

void CInspectorAppearancePage::on_styleBlockEffectMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockEffectMedia, editor()->selectedPaths());
}

// Names the media property alone: the fill mode is a property of its own with its own row in
// m_styles, and is not part of this request.
void CInspectorAppearancePage::on_styleBlockBackgroundMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockBackgroundMediaProperty, editor()->selectedPaths());
}

void CInspectorAppearancePage::on_styleBlockMaskMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockMaskMediaProperty, editor()->selectedPaths());
}

// The overlay's colour and blend mode are separate properties too and are not named here.
void CInspectorAppearancePage::on_styleBlockOverlayMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockOverlayMediaProperty, editor()->selectedPaths());
}

void CInspectorAppearancePage::on_styleBlockEffectMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockEffectMediaProperty, editor()->selectedPaths());
}

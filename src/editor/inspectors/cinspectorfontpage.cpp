/*
 * Ties the controls of the Font form to style properties in both directions. The constructor
 * builds the controls and sorts them into two binding sets: one shows the current object, the
 * other the current pages container. bind() directs edits from both sets to the selection, and
 * each of the two whenCurrent methods refills the set whose source has changed. A click on the
 * button that spreads the page font leaves as a signal and touches neither set.
 */
#include "cinspectorfontpage.h"

#include "cinspectorform.h"
#include "ui_cinspectorfont.h"

#include "cinspectorstylebindings.h"

#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"
#include "ieditor.h"

// The order of the steps counts: the controls must exist before slots are connected by name, lists
// are filled or the binding sets take their pointers.
CInspectorFontPage::CInspectorFontPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorFont)
{
    ui->setupUi(this);
    // Links the on_ slots below to controls by object name. Renaming a control in the form or a
    // slot here breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelFont, ui->pushButtonInfo_9);
    // Pairs each list box with the function that fills it. The weight boxes of the page, title and
    // body fonts share one function, so they offer the same entries. The boxes are filled here
    // because a style value can be shown in them as soon as whenCurrentBaseChanged() or
    // whenCurrentPagesContainerChanged() runs.
    const struct
    {
        QComboBox *box;
        void (*fill)(QComboBox *);
    } valueLists[] = {
        {ui->styleBlockTitlePlacement, &CEditorUtils::setupAlignComboBox},
        {ui->styleFontPageWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontHeaderWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontBodyWeight, &CEditorUtils::setupFontWeightComboBox},
        {ui->styleFontPageCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleFontHeaderCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleFontBodyCapitalization, &CEditorUtils::setupFontCapitalizationComboBox},
        {ui->styleFontBodyHorizontalAlignment, &CEditorUtils::setupAlignTextHorizontalComboBox},
        {ui->styleFontBodyVerticalAlignment, &CEditorUtils::setupAlignTextVerticalComboBox},
        {ui->styleFontBodyWrapMode, &CEditorUtils::setupWrapModeComboBox},
    };
    for (const auto &list : valueLists)
        list.fill(list.box);
    // The context is spelled out because tr() would look the texts up under this page's own class
    // name, while they are kept under "CInspector".
    CEditorUtils::connectColorPickers(this, {
        {ui->styleFontPageColor, QCoreApplication::translate("CInspector", "Select page font color...")},
        {ui->styleFontHeaderColor, QCoreApplication::translate("CInspector", "Select header font color...")},
        {ui->styleBlockTitleBackgroundColor, QCoreApplication::translate("CInspector", "Select block title color...")},
        {ui->styleFontBodyColor, QCoreApplication::translate("CInspector", "Select block color...")},
    });

    // NoFont marks rows whose property belongs to the style itself; the other three values say
    // which font of the style a CStyleFont property is meant for. FamilyProperty, for example,
    // stands in a title, a body and a page row, and the font column alone tells them apart. A
    // control's name does not decide this: styleFontHeaderMarginTop edits
    // BlockTitleMarginTopProperty of the style and so is a NoFont row.
    const CInspectorStyleBindings::Font style = CInspectorStyleBindings::NoFont;
    const CInspectorStyleBindings::Font titleFont = CInspectorStyleBindings::TitleFont;
    const CInspectorStyleBindings::Font bodyFont = CInspectorStyleBindings::BodyFont;
    const CInspectorStyleBindings::Font pageFont = CInspectorStyleBindings::PageFont;
    // A widget's title and the fonts the current object is drawn with.
    m_baseStyles = new CInspectorStyleBindings(editor, this, {
        {ui->styleBlockShowTitle, style, CStyle::BlockShowTitleProperty, true},
        {ui->styleBlockTitlePlacement, style, CStyle::BlockTitlePlacementProperty, true},
        {ui->styleFontHeaderMarginTop, style, CStyle::BlockTitleMarginTopProperty, true},
        {ui->styleFontHeaderMarginLeft, style, CStyle::BlockTitleMarginLeftProperty, true},
        {ui->styleFontHeaderMarginRight, style, CStyle::BlockTitleMarginRightProperty, true},
        {ui->styleFontHeaderMarginBottom, style, CStyle::BlockTitleMarginBottomProperty, true},
        {ui->styleBlockTitleBackgroundColor, style, CStyle::BlockTitleBackgroundColorProperty, true},
        {ui->styleBlockTitleWrap, style, CStyle::BlockTitleWrapProperty, true},
        {ui->styleFontHeaderFamily, titleFont, CStyleFont::FamilyProperty, true},
        {ui->styleFontHeaderSize, titleFont, CStyleFont::SizeProperty, true},
        {ui->styleFontHeaderItalic, titleFont, CStyleFont::ItalicProperty, true},
        {ui->styleFontHeaderColor, titleFont, CStyleFont::ColorProperty, true},
        {ui->styleFontHeaderWeight, titleFont, CStyleFont::WeightProperty, true},
        {ui->styleFontHeaderCapitalization, titleFont, CStyleFont::CapitalizationProperty, true},
        {ui->styleFontHeaderUnderline, titleFont, CStyleFont::UnderlineProperty, true},
        {ui->styleFontHeaderLetterSpacing, titleFont, CStyleFont::LetterspacingProperty, true},
        {ui->styleFontBodyFamily, bodyFont, CStyleFont::FamilyProperty, true},
        {ui->styleFontBodySize, bodyFont, CStyleFont::SizeProperty, true},
        {ui->styleFontBodyItalic, bodyFont, CStyleFont::ItalicProperty, true},
        {ui->styleFontBodyColor, bodyFont, CStyleFont::ColorProperty, true},
        {ui->styleFontBodyWeight, bodyFont, CStyleFont::WeightProperty, true},
        {ui->styleFontBodyCapitalization, bodyFont, CStyleFont::CapitalizationProperty, true},
        {ui->styleFontBodyUnderline, bodyFont, CStyleFont::UnderlineProperty, true},
        {ui->styleFontBodyLetterSpacing, bodyFont, CStyleFont::LetterspacingProperty, true},
        {ui->styleFontBodyHorizontalAlignment, bodyFont, CStyleFont::HorizontalAlignmentProperty, true},
        {ui->styleFontBodyVerticalAlignment, bodyFont, CStyleFont::VerticalAlignmentProperty, true},
        {ui->styleFontBodyWrapMode, bodyFont, CStyleFont::WrapModeProperty, true},
        {ui->styleFontBodyLineHeightMode, bodyFont, CStyleFont::LineHeightModeProperty, true},
        {ui->styleFontBodyLineHeight, bodyFont, CStyleFont::LineHeightProperty, true},
    });
    // The page font goes to the selected pages and shows the current pages
    // container's.
    m_containerStyles = new CInspectorStyleBindings(editor, this, {
        {ui->stylePageShowTitle, style, CStyle::PageShowTitleProperty, true},
        {ui->styleFontPageFamily, pageFont, CStyleFont::FamilyProperty, true},
        {ui->styleFontPageSize, pageFont, CStyleFont::SizeProperty, true},
        {ui->styleFontPageItalic, pageFont, CStyleFont::ItalicProperty, true},
        {ui->styleFontPageColor, pageFont, CStyleFont::ColorProperty, true},
        {ui->styleFontPageWeight, pageFont, CStyleFont::WeightProperty, true},
        {ui->styleFontPageCapitalization, pageFont, CStyleFont::CapitalizationProperty, true},
        {ui->styleFontPageUnderline, pageFont, CStyleFont::UnderlineProperty, true},
        {ui->styleFontPageLetterSpacing, pageFont, CStyleFont::LetterspacingProperty, true},
    });
}

CInspectorFontPage::~CInspectorFontPage()
{
    // Runs while ui and both binding sets still exist. The sets hold pointers to the controls, so
    // they go next; deleting ui frees the struct of pointers, not the widgets it names.
    releaseForm();
    delete m_containerStyles;
    delete m_baseStyles;
    delete ui;
}

void CInspectorFontPage::bind()
{
    // Sets up the writing direction: an edit goes to what is selected, which can be more than the
    // one object whose values are shown.
    m_baseStyles->bindToSelection();
    m_containerStyles->bindToSelection();
}

void CInspectorFontPage::whenCurrentBaseChanged()
{
    // The reading direction for the title and the two fonts of the current object. The binding
    // kind limits it to the time until the current base changes, when this method has to run
    // again.
    m_baseStyles->show(editor()->currentBase(), CBindingProcessor::BindingCurrentBase);
}

void CInspectorFontPage::whenCurrentPagesContainerChanged()
{
    // The page font has a source of its own, so a change of the current widget leaves these
    // controls alone.
    m_containerStyles->show(shownPagesContainer(), CBindingProcessor::BindingCurrentPagesContainer);
}

void CInspectorFontPage::enableFontTabs(bool isPage, bool isBlock)
{
    // Index 0 is the Page tab and 1 the Title tab; the Body tab at index 2 is left as it is. For a
    // widget the call is (false, true), which leaves Title and Body usable. The indexes must match
    // the tab order in the form.
    ui->fontsStack->setTabEnabled(0, isPage);
    ui->fontsStack->setTabEnabled(1, isBlock);
}

void CInspectorFontPage::showBodyTab()
{
    // The same fixed tab order as in enableFontTabs(): 2 is Body.
    ui->fontsStack->setCurrentIndex(2);
}

// Whoever set the box, the user or its binding, the title's settings can be
// edited exactly while the title shows.
void CInspectorFontPage::on_styleBlockShowTitle_stateChanged(int)
{
    // Reads the box rather than the signal's argument, which is a check state and not a bool.
    ui->frameTitleFont->setEnabled(ui->styleBlockShowTitle->isChecked());
}

void CInspectorFontPage::on_applyPageFontsToPresentation_clicked()
{
    // Passes the click on without saying which page is meant; the receiver has to know the current
    // page.
    emit setCurrentPageFontAsDefault();
}

/*
 * Edits a control widget's type, value, range, text and button images. Plain settings travel
 * through the binding table, while images are chosen by a browse request and removed by writing an
 * empty string to the property. Style and font are not edited here: their buttons emit signals for
 * others to act on.
 */
#include "cinspectorwidgetcontrolspage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetcontrols.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetControlsPage::CInspectorWidgetControlsPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Controls, holder)
    , ui(new Ui_CInspectorWidgetControls)
{
    ui->setupUi(this);
    // Connects the six on_ slots by the object names that setupUi has just given the children, so
    // the order matters.
    QMetaObject::connectSlotsByName(this);
    // Fills the type list before the bindings are set, so that a stored type has a row to select.
    CEditorUtils::setupControlsType(ui->delegateControlsControlsType);
    // The control named delegateControlsModel edits TextProperty, so go by the property rather
    // than the name. The two image buttons are bound as well, although a click on them opens the
    // file search.
    setBindings({
        {ui->delegateControlsControlsType, CControlsDelegate::ControlTypeProperty, BothWays, nullptr},
        {ui->delegateControlsCheckable, CControlsDelegate::ButtonCheckableProperty, BothWays, nullptr},
        {ui->delegateControlsValue, CControlsDelegate::ValueProperty, BothWays, nullptr},
        {ui->delegateControlsLabel, CControlsDelegate::LabelProperty, BothWays, nullptr},
        {ui->delegateControlsMinimumValue, CControlsDelegate::MinimumValueProperty, BothWays, nullptr},
        {ui->delegateControlsMaximumValue, CControlsDelegate::MaximumValueProperty, BothWays, nullptr},
        {ui->delegateControlsStepSize, CControlsDelegate::StepSizeProperty, BothWays, nullptr},
        {ui->delegateControlsModel, CControlsDelegate::TextProperty, BothWays, nullptr},
        {ui->delegateControlsButtonImage, CControlsDelegate::ButtonImageProperty, BothWays, nullptr},
        {ui->delegateControlsButtonSelectedImage, CControlsDelegate::ButtonSelectedImageProperty, BothWays, nullptr},
    });
}

CInspectorWidgetControlsPage::~CInspectorWidgetControlsPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetControlsPage::on_pushButton_ControlsStyle_clicked()
{
    emit onControlsStyle();
}

void CInspectorWidgetControlsPage::on_pushButton_ControlsFont_clicked()
{
    emit onControlsFont();
}

void CInspectorWidgetControlsPage::on_delegateControlsButtonImage_clicked()
{
    // The result is meant for every selected widget, not just the current one.
    browseForFile(CEditorDataProcessor::QueriedDelegateControlsButtonImageFile, selectedPaths());
}

void CInspectorWidgetControlsPage::on_delegateControlsButtonSelectedImage_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateControlsButtonSelectedImageFile, selectedPaths());
}

void CInspectorWidgetControlsPage::on_delegateControlsRemoveButtonImage_clicked()
{
    // No widget kind is given, unlike in CInspectorWidget: the constructor has already tied this
    // page to CBlock::Controls.
    setDelegateProperty(selectedPaths(), CControlsDelegate::ButtonImageProperty, QString());
}

void CInspectorWidgetControlsPage::on_delegateControlsRemoveSelectedImage_clicked()
{
    // Clears only the selected-state image; the normal one has its own property and button.
    setDelegateProperty(selectedPaths(), CControlsDelegate::ButtonSelectedImageProperty, QString());
}

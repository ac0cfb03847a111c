/*
 * Offers an animation widget's file choice, fill mode, frame rate and play switches. The
 * constructor fills the two choice boxes, then lists the bindings through which the inspector
 * keeps the controls and the model in step. Only the file button acts directly, by starting an
 * import for the selected widgets.
 */
#include "cinspectorwidgetanimationpage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetanimation.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetAnimationPage::CInspectorWidgetAnimationPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Animation, holder)
    , ui(new Ui_CInspectorWidgetAnimation)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::setupFillModeComboBox(ui->delegateAnimationFillMode);
    setupDragVideoFpsComboBox(ui->delegateAnimationFrameRate);
    setBindings({
        {ui->delegateAnimationFillMode, CAnimationDelegate::FillModeProperty, BothWays, nullptr},
        {ui->delegateAnimationFrameRate, CAnimationDelegate::FrameRateProperty, BothWays, nullptr},
        {ui->delegateAnimationAutoplay, CAnimationDelegate::AutoplayProperty, BothWays, nullptr},
        {ui->delegateAnimationLoop, CAnimationDelegate::LoopProperty, BothWays, nullptr},
        {ui->delegateAnimationInverted, CAnimationDelegate::InvertedProperty, BothWays, nullptr},
    });
}

CInspectorWidgetAnimationPage::~CInspectorWidgetAnimationPage()
{
    // Comes before the delete, while the form object still exists.
    releaseForm();
    delete ui;
}

void CInspectorWidgetAnimationPage::setupDragVideoFpsComboBox(QComboBox *box)
{
    // Makes a repeated call replace the entries instead of appending them again.
    box->clear();
    box->addItem(QCoreApplication::translate("CInspectorWidget", "1", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "10", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "24", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "25", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "30", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "50", "Frame per seconds"));
    box->addItem(QCoreApplication::translate("CInspectorWidget", "60", "Frame per seconds"));
    // Pairs each entry with its number by position: index 2 shows "24" and stands for 24, not 2. A
    // rate added, removed or moved above must change here too. The numbers stay the same whatever
    // the translated labels say.
    box->setProperty(CEditorUtils::uiValuesListProperty(), QVariantList{1, 10, 24, 25, 30, 50, 60});
}

void CInspectorWidgetAnimationPage::on_delegateAnimationSelectButton_clicked()
{
    // The paths are taken at the click, so the import concerns the widgets selected at that
    // moment.
    browseForFile(CEditorDataProcessor::QueriedDelegateAnimationFile, selectedPaths());
}

/*
 * Lets the user choose a document for the PDF widget shown and passes the request, with that
 * widget's path, to the import front.
 */
#include "cinspectorwidgetpdfpage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetpdf.h"

#include "model/cblock.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"

CInspectorWidgetPdfPage::CInspectorWidgetPdfPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Pdf, holder)
    , ui(new Ui_CInspectorWidgetPdf)
{
    ui->setupUi(this);
    // Connects the button's slot by name, so the form has to be built first.
    QMetaObject::connectSlotsByName(this);
}

CInspectorWidgetPdfPage::~CInspectorWidgetPdfPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetPdfPage::on_delegatePdfSelectPdfButton_clicked()
{
    // The pages go to one widget: the PDF widget shown, not whatever was
    // selected first.
    const CBlock *block = currentBlock();
    // The kind is checked too, as the current block may be some other widget.
    if (!block || block->kind() != CBlock::Pdf)
        return;
    browseForFile(CEditorDataProcessor::QueriedDelegatePdfFile, {pathByBase(block)});
}

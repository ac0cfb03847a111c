#include "cinspectorwidget.h"

#include "ui_cinspectorwidget.h"

#include "inspectors/unbuiltcontrols.h"

#include "cblock.h"
#include "cdocumentationsite.h"
#include "ieditor.h"

namespace {

// The widget kinds whose page is built: the page, its header and the name
// of its documentation page. Every other kind shows the page that says it
// has no settings.
struct KindPage
{
    int kind;
    const char *page;
    const char *header;
    const char *help;
};

const KindPage kindPages[] = {
    {CBlock::Table, "tableDelegate", "Table", "table_inspector.html"},
    {CBlock::Controls, "controlsDelegate", "Controls", "controls_inspector.html"},
};

const char *const defaultHelp = "widget_inspector.html";

} // namespace

CInspectorWidget::CInspectorWidget(IEditor *editor, Type type, QWidget *parent)
    : IInspector(editor, type, parent)
    , ui(new Ui::CInspectorWidget)
{
    ui->setupUi(this);
    // The database tools these buttons open come later.
    disableUnbuiltControls({ui->delegateTableSelectDatabase, ui->delegateTableSqlSettingsPushButton,
                            ui->sqlSettingsPushButton, ui->tableTemplatesArea});
    updateBlockTab();
}

CInspectorWidget::~CInspectorWidget()
{
    delete ui;
}

void CInspectorWidget::whenCurrentBaseChanged()
{
    updateBlockTab();
}

void CInspectorWidget::updateBlockTab()
{
    const CBlock *block = currentBlock();
    if (!block)
        return;
    for (const KindPage &page : kindPages) {
        if (page.kind == int(block->delegateType())) {
            ui->delegatesStackWidget->setCurrentWidget(
                ui->delegatesStackWidget->findChild<QWidget *>(QLatin1String(page.page)));
            ui->labelWidget->setText(QLatin1String(page.header));
            return;
        }
    }
    ui->delegatesStackWidget->setCurrentWidget(ui->unknownDelegate);
}

void CInspectorWidget::on_pushButtonInfo_clicked()
{
    const char *help = defaultHelp;
    for (const KindPage &page : kindPages) {
        if (ui->delegatesStackWidget->currentWidget()->objectName() == QLatin1String(page.page))
            help = page.help;
    }
    const QUrl url = CDocumentationSite::page(QStringLiteral("/reference/inspector/widget/") + QLatin1String(help));
    if (!url.isEmpty())
        editor()->showHelpUrl(url.toString());
}

void CInspectorWidget::on_pushButton_ControlsStyle_clicked()
{
    emit onControlsStyle();
}

void CInspectorWidget::on_pushButton_ControlsFont_clicked()
{
    emit onControlsFont();
}

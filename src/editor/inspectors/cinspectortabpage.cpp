/*
 * Gives the inspector's pages their common access to the editor, the magazine and the binding
 * processor, and turns tables of rows into bindings. A page passes its rows to one of the three
 * helpers, which differ in direction and lifetime. Each helper quietly makes no binding when there
 * is no processor.
 */
#include "cinspectortabpage.h"

#include "model/cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "model/cpage.h"
#include "ieditor.h"
#include "model/cstylepropertycommand.h"

#include <QAbstractButton>
#include <QLabel>

CInspectorTabPage::CInspectorTabPage(IEditor *editor, QWidget *holder)
    : CInspectorPageBase(editor, holder)
{
}

void CInspectorTabPage::setHeader(QLabel *header, QAbstractButton *help)
{
    m_header = header;
    connect(help, &QAbstractButton::clicked, this, &CInspectorTabPage::helpRequested);
}

void CInspectorTabPage::hideHeader()
{
    if (m_header)
        m_header->hide();
}

// This and the three notifications below do nothing by default, so a page overrides just those it
// needs.
void CInspectorTabPage::bind()
{
}

void CInspectorTabPage::whenCurrentBaseChanged()
{
}

void CInspectorTabPage::whenCurrentPagesContainerChanged()
{
}

void CInspectorTabPage::whenCurrentPageChanged()
{
}

CBindingProcessor *CInspectorTabPage::bindingProcessor() const
{
    return editor()->bindingProcessor();
}

CMagazine *CInspectorTabPage::magazine() const
{
    return editor()->magazine();
}

// The result is null when there is neither a current page nor a magazine.
CBase *CInspectorTabPage::shownPagesContainer() const
{
    if (CPage *page = editor()->currentPage())
        return page;
    return magazine();
}

void CInspectorTabPage::bindBothWays(CGeneratedClass *object, int commandType, const QVector<Row> &rows)
{
    CBindingProcessor *processor = bindingProcessor();
    if (!processor || !object)
        return;
    // Every row gets its writing binding before the first value is shown.
    for (const Row &row : rows)
        processor->bindUiToGeneratedClass(row.control, object, row.property, commandType);
    for (const Row &row : rows)
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingPermanent);
}

void CInspectorTabPage::bindToSelection(const QVector<Row> &rows, Selection selection)
{
    if (CBindingProcessor *processor = bindingProcessor()) {
        // The selection's number is passed on unchanged, so the enumeration has to agree with the
        // kinds the processor knows.
        for (const Row &row : rows)
            processor->bindUiToBaseSelection(row.control, selection, row.property);
    }
}

void CInspectorTabPage::showUntilBaseChanges(CGeneratedClass *object, const QVector<Row> &rows)
{
    CBindingProcessor *processor = bindingProcessor();
    if (!processor || !object)
        return;
    // These rows display without writing; BindingCurrentBase puts them in the list that ends with
    // the current base.
    for (const Row &row : rows)
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingCurrentBase);
}

void CInspectorTabPage::clearStyleMedia(int property, const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    auto *command = new CStylePropertyCommand(magazine(), paths);
    command->setProperty(property, QString());
    emit execCommand(command);
}

/*
 * Forwards a panel's questions to the editor it was built with and turns panel kinds into
 * translated names. The getters keep no copy, so two calls around a change of selection can give
 * different answers, and they use the editor pointer unchecked: it must be set and outlive the
 * panel. Closing is announced with the panel's own kind, which tells receivers which window went.
 */
#include "iinspector.h"

#include "ieditor.h"

#include "model/cbase.h"
#include "model/cpageitem.h"

#include <QCloseEvent>
#include <QCoreApplication>

IInspector::IInspector(IEditor *editor, Type type, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_type(type)
{
}

QString IInspector::inspectorName(Type type)
{
    // Indexed by the enumerator's value, so the order must follow Type: Font is 8 and takes the
    // ninth entry. With twelve entries, -1 and 12 both give "Invalid". The macro only marks the
    // strings; translation happens at each call.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("IInspector", "Widget"),       QT_TRANSLATE_NOOP("IInspector", "Geometry"),
        QT_TRANSLATE_NOOP("IInspector", "Appearance"),   QT_TRANSLATE_NOOP("IInspector", "Interactive"),
        QT_TRANSLATE_NOOP("IInspector", "Page"),         QT_TRANSLATE_NOOP("IInspector", "Presentation"),
        QT_TRANSLATE_NOOP("IInspector", "Toolbar"),      QT_TRANSLATE_NOOP("IInspector", "Contents"),
        QT_TRANSLATE_NOOP("IInspector", "Font"),         QT_TRANSLATE_NOOP("IInspector", "Email"),
        QT_TRANSLATE_NOOP("IInspector", "Circlemenu"),   QT_TRANSLATE_NOOP("IInspector", "AllInOne"),
    };
    const int index = int(type);
    if (index < 0 || index >= int(sizeof names / sizeof *names))
        return QCoreApplication::translate("IInspector", "Invalid");
    return QCoreApplication::translate("IInspector", names[index]);
}

CBindingProcessor *IInspector::bindingProcessor() const
{
    return m_editor->bindingProcessor();
}

CEditorDataProcessor *IInspector::dataProcessor() const
{
    return m_editor->dataProcessor();
}

CProject *IInspector::project() const
{
    return m_editor->project();
}

CMagazine *IInspector::magazine() const
{
    return m_editor->magazine();
}

CBase *IInspector::currentBase() const
{
    return m_editor->currentBase();
}

CPagesContainer *IInspector::currentPagesContainer() const
{
    return m_editor->currentPagesContainer();
}

CPage *IInspector::currentPage() const
{
    return m_editor->currentPage();
}

CBlock *IInspector::currentBlock() const
{
    return m_editor->currentBlock();
}

CPageItem *IInspector::currentPageItem() const
{
    // The cast gives null both for no current object and for one that is not a page item.
    return dynamic_cast<CPageItem *>(m_editor->currentBase());
}

QStringList IInspector::selectedPaths() const
{
    return m_editor->selectedPaths();
}

void IInspector::closeEvent(QCloseEvent *event)
{
    emit closed(m_type);
    event->accept();
}

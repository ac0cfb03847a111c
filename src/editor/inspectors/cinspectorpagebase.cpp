/*
 * Sets an inspector page into the holder it fills, passes its file choices to the import front,
 * and detaches it from its form before destruction.
 */
#include "cinspectorpagebase.h"

#include "ieditor.h"
#include "import/ceditordataprocessor.h"

#include <QVBoxLayout>

CInspectorPageBase::CInspectorPageBase(IEditor *editor, QWidget *holder)
    : QWidget(holder)
    , m_editor(editor)
{
    if (!holder)
        return;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(this);
}

void CInspectorPageBase::browseForFile(int role, const QStringList &paths)
{
    CEditorDataProcessor *processor = m_editor ? m_editor->dataProcessor() : nullptr;
    if (processor)
        processor->browseForFile(CEditorDataProcessor::QueriedFileType(role), paths);
}

void CInspectorPageBase::releaseForm()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // Only connections that end at this page are cut; those between the form's own widgets stay.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

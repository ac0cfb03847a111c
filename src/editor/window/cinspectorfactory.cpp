/*
 * Builds an inspector and connects it to the editor in both directions: the editor's changes of
 * current object, page and group position go in, and closing, commands and the default font
 * request come back. Nothing is kept here, and Qt drops the connections when either object is
 * destroyed.
 */
#include "cinspectorfactory.h"

#include "ceditor.h"
#include "inspectors/cinspector.h"

CInspector *CInspectorFactory::createInspector(CEditor *editor, IInspector::Type type)
{
    auto *inspector = new CInspector(editor, type, editor);
    // Without an editor there is nothing to connect, so the inspector comes back unconnected.
    if (!editor)
        return inspector;
    // The main window's own slots and the binding processor are connected
    // to these signals long before, so they run first.
    QObject::connect(editor, &CEditor::currentBaseChanged, inspector, &CInspector::whenCurrentBaseChanged);
    QObject::connect(editor, &CEditor::currentPagesContainerChanged, inspector,
                     &CInspector::whenCurrentPagesContainerChanged);
    QObject::connect(editor, &CEditor::currentPageChanged, inspector, &CInspector::whenCurrentPageChanged);
    QObject::connect(editor, &CEditor::currentQmlElementChanged, inspector, &CInspector::whenCurrentQmlElementChanged);
    QObject::connect(editor, &CEditor::groupXChanged, inspector, &CInspector::whenGroupXChanged);
    QObject::connect(editor, &CEditor::groupYChanged, inspector, &CInspector::whenGroupYChanged);
    // From here on the signals run from the inspector to the editor, which learns of a closed
    // window only this way.
    QObject::connect(inspector, &IInspector::closed, editor, &CEditor::whenInspectorClosed);
    QObject::connect(inspector, &IInspector::execCommand, editor, &CEditor::execCommand);
    QObject::connect(inspector, &CInspector::setCurrentPageFontAsDefault, editor,
                     &CEditor::setCurrentPageFontAsDefault);
    return inspector;
}

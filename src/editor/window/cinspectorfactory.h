#pragma once

#include "inspectors/iinspector.h"

class CEditor;
class CInspector;

// Makes the main window's inspector windows: the window is the one place
// that knows both the inspectors and itself.
class CInspectorFactory
{
public:
    // An inspector window of that kind for the main window, connected to
    // it, not shown.
    static CInspector *createInspector(CEditor *editor, IInspector::Type type);
};

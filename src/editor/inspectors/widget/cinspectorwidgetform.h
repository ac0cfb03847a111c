#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of every widget inspector form are translated in the context
// "CInspectorWidget"; uic tags them with this function. Include this
// header before any of those forms.
inline QString inspectorWidgetTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("CInspectorWidget", text, comment);
}

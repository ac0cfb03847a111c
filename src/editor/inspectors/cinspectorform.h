#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of every inspector window form are translated in the context
// "CInspector"; uic tags them with this function. Include this header
// before any of those forms.
inline QString inspectorTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("CInspector", text, comment);
}

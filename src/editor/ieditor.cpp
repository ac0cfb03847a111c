#include "ieditor.h"

#include "cbase.h"

IEditor *IEditor::instance = nullptr;

QString pathByBase(const CBase *base)
{
    if (!base || !base->parentBase())
        return QString();
    const QString parentPath = pathByBase(base->parentBase());
    const QString row = QString::number(base->indexInParent());
    return parentPath.isEmpty() ? row : QStringLiteral("%1 %2").arg(parentPath, row);
}

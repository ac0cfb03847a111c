#include "ieditor.h"

#include "cbase.h"
#include "cbasepath.h"

IEditor *IEditor::instance = nullptr;

IEditor::~IEditor()
{
    if (instance == this)
        instance = nullptr;
}

QString pathByBase(const CBase *base)
{
    return CBasePath::ofBase(base).toString();
}

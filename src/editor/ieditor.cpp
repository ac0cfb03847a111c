/*
 * Keeps the pointer to the one main window and turns a base into its path text.
 */
#include "ieditor.h"

#include "model/cbase.h"
#include "model/cbasepath.h"

IEditor *IEditor::instance = nullptr;

IEditor *IEditor::mainWindow()
{
    return instance;
}

IEditor::~IEditor()
{
    if (instance == this)
        instance = nullptr;
}

QString pathByBase(const CBase *base)
{
    return CBasePath::ofBase(base).toString();
}

#pragma once

#include <QCoreApplication>

// The main window's own texts keep its translation context wherever one of
// its collaborators shows them: CEditorTexts::tr("...").
struct CEditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(CEditor)
};

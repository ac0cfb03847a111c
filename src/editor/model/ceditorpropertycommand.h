#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CEditorProperties;

// Edits the editor's own settings: the page layout of new pages, the
// mobile-compatible preview and the scale. Holds the settings object, which
// it does not own.
class CEditorPropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CEditorPropertyCommand)

public:
    CEditorPropertyCommand(CEditorProperties *properties, CUndoCommand *parent = nullptr);
    ~CEditorPropertyCommand() override;

protected:
    void updateCommandName() override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    CEditorProperties *m_properties;
};

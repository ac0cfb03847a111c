#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CStyleBar;

// Edits one property of the style of the presentation's bars, which it
// holds and does not own.
class CBarStyleCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBarStyleCommand)

public:
    CBarStyleCommand(CStyleBar *style, CUndoCommand *parent = nullptr);
    ~CBarStyleCommand() override;

protected:
    void updateCommandName() override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    CStyleBar *m_style;
};

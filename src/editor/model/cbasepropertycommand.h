#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CBase;

// Edits one property of the bases at given paths: the magazine (empty
// path), pages, groups and blocks.
class CBasePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBasePropertyCommand)

public:
    CBasePropertyCommand(CBase *base, CUndoCommand *parent = nullptr);
    CBasePropertyCommand(const QStringList &paths, CUndoCommand *parent = nullptr);
    ~CBasePropertyCommand() override;

protected:
    void updateCommandName() override;
    bool canMerge() const override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;
};

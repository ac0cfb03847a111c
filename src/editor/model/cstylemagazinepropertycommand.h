#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CStyleMagazine;

// Edits one property of the presentation-wide style, which it holds and
// does not own.
class CStyleMagazinePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStyleMagazinePropertyCommand)

public:
    CStyleMagazinePropertyCommand(CStyleMagazine *style, CUndoCommand *parent = nullptr);
    ~CStyleMagazinePropertyCommand() override;

protected:
    void updateCommandName() override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    CStyleMagazine *m_style;
};

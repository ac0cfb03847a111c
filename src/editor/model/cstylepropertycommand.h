#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CMagazine;
class CStyle;

// Edits one property of a held style, or of the styles of the bases at
// given paths below a magazine.
class CStylePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStylePropertyCommand)

public:
    CStylePropertyCommand(CStyle *style, CUndoCommand *parent = nullptr);
    CStylePropertyCommand(CMagazine *magazine, const QStringList &paths, CUndoCommand *parent = nullptr);
    ~CStylePropertyCommand() override;

protected:
    void updateCommandName() override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    CStyle *m_style = nullptr;
    CMagazine *m_magazine = nullptr;
};

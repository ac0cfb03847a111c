#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CBase;
class CMagazine;

// Edits one property of the bases at given paths below a magazine: the
// magazine itself (empty path), pages, groups and blocks. The form over one
// base works in that base's magazine.
class CBasePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBasePropertyCommand)

public:
    CBasePropertyCommand(CBase *base, CUndoCommand *parent = nullptr);
    CBasePropertyCommand(CMagazine *magazine, const QStringList &paths, CUndoCommand *parent = nullptr);
    ~CBasePropertyCommand() override;

protected:
    void updateCommandName() override;
    bool canMerge() const override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    CMagazine *m_magazine;
};

#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CBlock;
class CMagazine;

// Edits one property of the content delegates of the blocks at given paths
// that have one widget kind, or of an object plugged into those delegates
// under a name. Blocks of another kind are no targets.
class CDelegatePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CDelegatePropertyCommand)

public:
    CDelegatePropertyCommand(CMagazine *magazine, const QStringList &paths, int delegateType,
                             CUndoCommand *parent = nullptr);
    ~CDelegatePropertyCommand() override;

    // Makes the named plugged object the target. The text follows at the
    // next setProperty.
    void setPluggedObjectPath(const QString &name);
    int delegateType() const { return m_delegateType; }
    const QString &pluggedObjectPath() const { return m_pluggedObjectPath; }

    // The block at path when it has the command's widget kind.
    CBlock *getBlockByPath(const QString &path) const;

protected:
    void undoEvent(const QString &path, CGeneratedClass *target) override;
    void redoEvent(const QString &path, CGeneratedClass *target) override;
    void updateCommandName() override;
    bool canMerge() const override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    void reloadChart(const QString &path);

    CMagazine *m_magazine;
    int m_delegateType;
    QString m_pluggedObjectPath;
};

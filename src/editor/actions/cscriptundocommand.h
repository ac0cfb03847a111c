#pragma once

#include "model/cundocommand.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class CBase;
class CMagazine;
class CScriptEntry;

// Adds an action entry to a base's script adaptor, removes one from it, or
// replaces one by another, possibly in another base's adaptor. The command
// keeps copies of the entries and the base path of the owner, and looks the
// bases up in its magazine anew each time it runs.
class CScriptUndoCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CScriptUndoCommand)

public:
    CScriptUndoCommand(CMagazine *magazine, const QString &basePath, CUndoCommand *parent);
    ~CScriptUndoCommand() override;

    // basePath is the path of the entry's owner.
    static CScriptUndoCommand *addEntry(CMagazine *magazine, const CScriptEntry *entry, const QString &basePath,
                                        CUndoCommand *parent);
    static CScriptUndoCommand *removeEntry(CMagazine *magazine, const CScriptEntry *entry, const QString &basePath,
                                           CUndoCommand *parent);
    // Null when the owner of either entry does not resolve.
    static CScriptUndoCommand *updateEntry(CMagazine *magazine, const CScriptEntry *oldEntry,
                                           const CScriptEntry *newEntry, const QString &basePath,
                                           CUndoCommand *parent);

    // How commands name a base: "the project", "page (%1)", ...; "invalid
    // object" for none.
    static QString baseToText(const CBase *base);
    static QString basePathToText(CMagazine *magazine, const QString &path);
    // The base that raises the entry's event, else the one at the path.
    static CBase *sourceBaseForEntry(CMagazine *magazine, const CScriptEntry *entry, const QString &basePath);

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    // Takes removed out of its adaptor and puts added into its own; either
    // may be null. Changes nothing when a base does not resolve or removed
    // is not where it should be.
    void apply(const CScriptEntry *removed, const CScriptEntry *added, bool addFirst);
    // The base whose adaptor the step changes for entry; null when it is
    // gone.
    CBase *ownerOf(const CScriptEntry *entry) const;

    CMagazine *m_magazine;
    std::unique_ptr<CScriptEntry> m_newEntry;
    std::unique_ptr<CScriptEntry> m_oldEntry;
    QString m_basePath;
};

// The base whose adaptor holds the entry: its source, or its target when the
// source is the project, in the magazine. Null for a null entry or when it
// does not resolve.
CBase *getBaseForScript(CMagazine *magazine, const CScriptEntry *entry);

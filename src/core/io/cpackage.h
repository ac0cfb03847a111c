#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Reading and writing of project packages: zip archives of a project's
// working folder (see docs/package-format.md). The functions block; the cache
// controller runs them on a worker thread. They are safe to run on any thread.
class CPackage
{
public:
    // Lets another thread abort a running package operation. An operation
    // asks commit() right before its one step that cannot be undone (the
    // rename that replaces a file or folder): from then on an abort comes too
    // late, and the operation ends as if no abort had been asked for.
    class AbortFlag
    {
    public:
        // Asks the operation to stop. False when it has already committed.
        bool requestAbort();
        bool isAborted() const;
        // True when the operation may go on with its final step.
        bool commit();
        void reset();

    private:
        enum State { Running, Aborted, Committed };
        std::atomic<int> m_state{Running};
    };


    // Packs every file and folder in `folder` into the package `package`,
    // except the top-level names in `excludedNames`. The package is written to
    // a temporary file beside it and renamed into place at the end, so a
    // failed or aborted write leaves an existing package as it was. The
    // folder must hold the model file (CVariables::magazineFilename()),
    // unless `model` gives its bytes: the folder's own model file, and the
    // copies its saves write beside it, are then left out for them. The
    // model is deflated in pieces on several threads at once; the other
    // files are stored.
    // On failure returns false and sets `error` to a message for the user.
    static bool write(const QString &folder, const QString &package, const QStringList &excludedNames,
                      AbortFlag *abort, QString *error, const QByteArray *model = nullptr);

    // Unpacks `package` into the existing, empty folder `target`. The model
    // file must be there; what it holds is checked as the project reads it
    // (CProject::loadFromFile). Entries that are absolute, that step out of the
    // folder, or that are links are refused before anything is written; CRCs
    // are checked while unpacking. On failure returns false, sets `error`, and
    // `target` may hold part of the package: the caller removes it. Does not
    // commit `abort`: the caller decides what follows a successful unpack.
    static bool extract(const QString &package, const QString &target, AbortFlag *abort, QString *error);

    // A package whose entries declare more than maxExpansionRatio() times
    // its own size, and more than expansionCheckBytes() in all, is refused
    // before anything is written (the settings "packageMaxExpansionRatio"
    // and "packageExpansionCheckBytes"; non-positive values give the
    // defaults). Media are stored and keep a package near 1.
    static double maxExpansionRatio();
    static qint64 expansionCheckBytes();

    enum EntryResult { EntryRead, EntryMissing, EntryRefused };
    // Reads the file entry `name` at the top level of `package` into
    // `content`, without unpacking anything else. Only a plain file entry is
    // read: EntryRefused, with a message in `error`, when the package cannot
    // be read, when the entry is a folder, a link or encrypted, appears twice,
    // holds more than maxSize bytes or fails its CRC check; EntryMissing when
    // the package has no such entry.
    static EntryResult readEntry(const QString &package, const QString &name, qint64 maxSize, QByteArray *content,
                                 QString *error);

    // The message of an operation that was aborted.
    static QString abortedMessage();
};

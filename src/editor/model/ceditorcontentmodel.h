#pragma once

#include "ccontentmodel.h"
#include "mimetype.h"

class CPage;
class CUndoCommand;

// The content model that the editor really makes: renaming, hiding and
// dragging items become undo commands handed out through execCommand, and
// the structural operations that those commands call change the core tree
// and tell the views in the same step.
class CEditorContentModel : public CContentModel
{
    Q_OBJECT

public:
    explicit CEditorContentModel(CProject *project, QObject *parent = nullptr);
    ~CEditorContentModel() override;

    // The drag format of the content tree and its text companion.
    static QString contentTreeMimeType() { return MimeType::ContentTree; }
    static QString textPlainMimeType() { return MimeType::TextPlain; }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    // The paths of drag data, each in its one text form; false when the data
    // is cut short, a path does not parse or one base is named twice.
    static bool readDragPaths(const QMimeData *data, QStringList *paths);
    // A move drop moves the dragged bases, a copy drop inserts copies of
    // them, each as one undo command handed out through execCommand; other
    // drop actions do nothing. Always false: the view never removes rows
    // itself, the change runs only through the undo command.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // Puts a detached base at row under parent. Returns it, or null when the
    // tree refuses it; then nothing changed, nothing was announced and the
    // caller still owns the base.
    CBase *insertItem(const QModelIndex &parent, CBase *base, int row);
    // Takes bases out of the tree without deleting them. All or nothing:
    // false, with nothing changed, when a base is null, detached, listed
    // twice or inside another listed base.
    bool takeBases(const QList<CBase *> &bases);
    // Moves the bases with these ids into destination; row counts positions
    // before the bases leave their places, negative is the end. Refused, with
    // nothing changed, when an id or the destination does not resolve, an id
    // is given twice, a kind does not fit, or the destination lies inside a
    // moved base.
    bool moveBases(QList<unsigned int> ids, const QString &destination, int row);
    // Puts the bases with these ids back at the given paths.
    bool moveBases(QList<unsigned int> ids, const QStringList &paths);
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;
    // The page gets copies of the source page's items and values.
    void replacePage(CPage *page, const CPage *source);
    // A new empty page after the last page of the container at index (the
    // magazine for the invalid index, a block's page for a block).
    CBase *attachPage(const QModelIndex &index);

    // The structural commands hold the main window's placement lock while
    // they change a page's items; the window follows placementLockRequested.
    void requestPlacementLock(bool locked) { emit placementLockRequested(locked); }

signals:
    void execCommand(CUndoCommand *command);
    void placementLockRequested(bool locked);

protected slots:
    void whenTitleChanged(CBase *base);

private:
    // Inserts inside its own bracket; false when the tree refuses.
    bool insertAnnounced(CBase *parentBase, int row, CBase *base);
};

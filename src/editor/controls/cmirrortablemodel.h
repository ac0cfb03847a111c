#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QPointer>

#include <functional>

class CMagazine;
class IEditor;

// Base of the editor's table models over a list model of the core: it
// follows the source's signals row for row, passes headers, drag data and
// drops through, and carries out the changes that go to the source outside
// the undo history, marking the editor's project modified when they changed
// it. The
// source is guarded: when the core deletes it the table resets to empty.
class CMirrorTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ~CMirrorTableModel() override;

    // The source's rows; a table has no children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

protected:
    // The editor takes the changes made outside the history and gives the
    // magazine that the commands work on; null leaves both out.
    CMirrorTableModel(IEditor *editor, QObject *parent);

    IEditor *editor() const { return m_editor; }
    CMagazine *magazine() const;

    QAbstractItemModel *source() const { return m_source; }
    // Swaps the source inside one reset; the current source changes nothing.
    void setSource(QAbstractItemModel *source);
    // The source's index at the same row and column.
    QModelIndex sourceIndex(const QModelIndex &index) const;
    // Runs change on the source; when the source changed meanwhile, the
    // project counts as modified although the history did not move.
    bool changeOutsideHistory(const std::function<bool()> &change);
    // An image of the working folder (or a built-in one) scaled into size,
    // or a null pixmap. Loaded images are kept unscaled in the application's
    // pixmap cache under key.
    static QPixmap thumbnail(const QString &key, const QString &file, QSize size);

private slots:
    void whenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void whenModelAboutToBeReset();
    void whenModelReset();
    void whenRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    void whenRowsAboutToBeMoved(const QModelIndex &sourceParent, int sourceFirst, int sourceLast,
                                const QModelIndex &destinationParent, int destinationChild);
    void whenRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void whenRowsInserted();
    void whenRowsMoved();
    void whenRowsRemoved();
    void whenSourceDestroyed();

private:
    IEditor *m_editor;
    QPointer<QAbstractItemModel> m_source;
    // Counts the source's changes, so that a forwarded call can tell
    // whether it changed anything.
    quint64 m_sourceChanges = 0;
};

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <initializer_list>

class CBlock;
class CContentModel;
class CPageItem;
class CPageItemGeometryCommand;
class CUndoCommand;

// The page view's handle on the position, size and rotation of the selected
// page items. The properties show the first selected item that resolves and
// follow its changes from any source. Every edit becomes one geometry
// command over all selected items, handed on through execCommand; the
// items themselves change only when that command runs.
class CPageItemEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemPaths READ itemPaths WRITE setItemPaths NOTIFY itemPathsChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(double rotationX READ rotationX WRITE setRotationX NOTIFY rotationXChanged)
    Q_PROPERTY(double rotationY READ rotationY WRITE setRotationY NOTIFY rotationYChanged)
    Q_PROPERTY(double rotationZ READ rotationZ WRITE setRotationZ NOTIFY rotationZChanged)
    Q_PROPERTY(double rotationXOriginX READ rotationXOriginX WRITE setRotationXOriginX NOTIFY rotationXOriginXChanged)
    Q_PROPERTY(double rotationXOriginY READ rotationXOriginY WRITE setRotationXOriginY NOTIFY rotationXOriginYChanged)
    Q_PROPERTY(double rotationYOriginX READ rotationYOriginX WRITE setRotationYOriginX NOTIFY rotationYOriginXChanged)

public:
    // The items are looked up in the content model.
    CPageItemEditor(CContentModel *model, QObject *parent);
    // The form QML makes ("BlockEditor"): the main window's content model,
    // none without a main window.
    explicit CPageItemEditor(QObject *parent = nullptr);
    ~CPageItemEditor() override;

    QStringList itemPaths() const { return m_itemPaths; }

    // 0 without an active item; the rotation values also when it is no block.
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    double rotationX() const;
    double rotationY() const;
    double rotationZ() const;
    double rotationXOriginX() const;
    double rotationXOriginY() const;
    double rotationYOriginX() const;

    // Switches the item the properties show; the new item's values are
    // announced at once, and its later changes are forwarded.
    void setActiveItem(CPageItem *item);

    CContentModel *model() const;

signals:
    // The receiver takes ownership of the command.
    void execCommand(CUndoCommand *command);
    void itemPathsChanged(QStringList newitemPaths);
    void xChanged(double x);
    void yChanged(double y);
    void widthChanged(double width);
    void heightChanged(double height);
    void rotationXChanged(double rotation);
    void rotationYChanged(double rotation);
    void rotationZChanged(double rotation);
    void rotationXOriginXChanged(double origin);
    void rotationXOriginYChanged(double origin);
    void rotationYOriginXChanged(double origin);

public slots:
    // The next edit starts an undo step of its own, whatever came before:
    // the page view calls it when a drag begins, so two drags in a row
    // stay two steps while the moves within one drag merge.
    void beginGesture();
    void setItemPaths(QStringList newItemPaths);
    void setX(double x);
    void setY(double y);
    void setWidth(double newWidth);
    void setHeight(double newHeight);
    void move(double x, double y);
    void relativeMove(double rx, double ry);
    // With basePoint 0 a plain size change; otherwise that point of each
    // item stays where it is.
    void resize(double w, double h, Qt::Alignment basePoint = Qt::Alignment());
    void resizeFromCenter(double w, double h);
    // Two undo steps: the position, then the size.
    void setGeometry(double x, double y, double w, double h);
    void setGeometry(QRectF rect);
    void relativeMoveAndResize(double rx, double ry, double w, double h, Qt::Alignment basePoint = Qt::Alignment());
    void setRotationX(double newRotation);
    void setRotationY(double newRotation);
    void setRotationZ(double newRotation);
    void setRotationXOriginX(double newOrigin);
    void setRotationXOriginY(double newOrigin);
    void setRotationYOriginX(double newOrigin);

private:
    CBlock *activeBlock() const;
    void forwardSignals(CPageItem *item, bool on);
    // A new command over the item paths, or null (logged for where) when a
    // value is not a finite number or nobody would take the command.
    CPageItemGeometryCommand *newCommand(const char *where, std::initializer_list<double> values) const;

    QStringList m_itemPaths;
    mutable bool m_gestureStarts = false;
    QPointer<CPageItem> m_activeItem;
    QList<CPageItem *> m_items;
    QPointer<CContentModel> m_model;
};

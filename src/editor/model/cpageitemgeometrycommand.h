#pragma once

#include "cundocommand.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVariant>

class CBlock;
class CMagazine;
class CPageItem;

// Moves, resizes and rotates the page items at base paths as one undo step:
// absolute position and size, a relative move, rotation angles and origins,
// or one rectangle per path. The first change records the previous values
// that undo puts back. Consecutive commands over the same items that change
// the same kinds of values merge.
class CPageItemGeometryCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBlockPropertiesCommand)

public:
    // The items are looked up below the magazine.
    CPageItemGeometryCommand(CMagazine *magazine, const QStringList &paths, CUndoCommand *parent = nullptr);
    ~CPageItemGeometryCommand() override;

    void setX(const double &x);
    void setY(const double &y);
    void setWidth(const double &width);
    void setHeight(const double &height);
    void relativeMove(const double &dx, const double &dy);
    // With anchor 0 a plain size change; otherwise the anchor's point of
    // each item stays where it is.
    void resize(const double &width, const double &height, Qt::Alignment anchor);
    // False, with nothing changed, unless there is one rectangle per path.
    bool setGeometries(const QList<QRectF> &rects);
    void setRotationX(const double &angle);
    void setRotationY(const double &angle);
    void setRotationZ(const double &angle);
    void setRotationXOriginX(const double &origin);
    void setRotationXOriginY(const double &origin);
    void setRotationYOriginX(const double &origin);

    void updateCommandName();
    int posRelChanged() const;
    int rotationChanged() const;
    int rotationOriginsChanged() const;
    void savePreviousRotation();
    void savePreviousRotationOrigins();

    const QStringList &paths() const { return m_paths; }
    const QList<QRectF> &previousGeometries() const { return m_previousGeometries; }

    // A command that starts a step of its own: nothing before it merges it
    // (the first edit of a new drag in the page view).
    void setStartsStep(bool starts) { m_startsStep = starts; }

    bool mergeWith(const QUndoCommand *other) override;

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    int posChanged() const;
    int sizeChanged() const;
    void savePreviousGeometry();
    CPageItem *itemAt(const QString &path) const;
    CBlock *blockAt(const QString &path) const;

    CMagazine *m_magazine;
    QStringList m_paths;
    QVariant m_x;
    QVariant m_y;
    QVariant m_width;
    QVariant m_height;
    QVariant m_relativeX;
    QVariant m_relativeY;
    QVariant m_rotationX;
    QVariant m_rotationY;
    QVariant m_rotationZ;
    QVariant m_rotationXOriginX;
    QVariant m_rotationXOriginY;
    QVariant m_rotationYOriginX;
    QList<QRectF> m_geometries;
    QList<QRectF> m_previousGeometries;
    QList<QRectF> m_previousRotations;
    QList<QRectF> m_previousRotationOrigins;
    Qt::Alignment m_anchor;
    bool m_startsStep = false;
};

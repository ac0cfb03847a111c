#pragma once

#include <QList>
#include <QRectF>

class CPageItem;

// One axis of the even distribution of page items, so that the spacing is
// written once for both: positions, extents and far edges along the axis,
// in page fractions.
class IDistributer
{
public:
    // Ascending position on the axis; equal positions in either order.
    virtual void sort(QList<CPageItem *> &items) const = 0;
    // The smallest position on the axis.
    virtual double start(const QList<CPageItem *> &items) const = 0;
    // The largest far edge on the axis.
    virtual double end(const QList<CPageItem *> &items) const = 0;
    virtual double size(const CPageItem *item) const = 0;
    // The item's geometry with its position on the axis replaced.
    virtual QRectF rectAt(const CPageItem *item, double position) const = 0;

    // The distributer of an orientation: horizontal for Qt::Horizontal,
    // vertical for anything else.
    static const IDistributer &of(Qt::Orientation orientation);

protected:
    ~IDistributer() = default;
};

class HorizontalDistributer final : public IDistributer
{
public:
    static bool sortFunction(const CPageItem *a, const CPageItem *b);

    void sort(QList<CPageItem *> &items) const override;
    double start(const QList<CPageItem *> &items) const override;
    double end(const QList<CPageItem *> &items) const override;
    double size(const CPageItem *item) const override;
    QRectF rectAt(const CPageItem *item, double position) const override;
};

class VerticalDistributer final : public IDistributer
{
public:
    static bool sortFunction(const CPageItem *a, const CPageItem *b);

    void sort(QList<CPageItem *> &items) const override;
    double start(const QList<CPageItem *> &items) const override;
    double end(const QList<CPageItem *> &items) const override;
    double size(const CPageItem *item) const override;
    QRectF rectAt(const CPageItem *item, double position) const override;
};

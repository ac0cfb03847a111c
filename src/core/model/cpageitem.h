#pragma once

#include "cbase.h"

class CPage;

// Groups and blocks. Geometry is in fractions of the page, 0 to 1 per axis.
#define CPAGEITEM_PROPERTIES(P)                                                \
    P(3, x, X, double, "0", nullptr)                                           \
    P(4, y, Y, double, "0", nullptr)                                           \
    P(5, width, Width, double, "0.3", nullptr)                                 \
    P(6, height, Height, double, "0.3", nullptr)                               \
    P(7, visible, Visible, bool, "true", nullptr)

class CPageItem : public CBase
{
    Q_OBJECT
    QL_GENERATED_CLASS(CPageItem, CBase, CPAGEITEM_PROPERTIES)

public:
    CPageItem(CEnums::ObjectType type, QObject *parent = nullptr);

    virtual void setGeometry(double x, double y, double width, double height);
    bool isVisible() const { return visible(); }
    // Whether the item shows a master block of a parent page.
    virtual bool isShadow() const { return false; }
    // The page the item stands on, through any groups; null when detached.
    CPage *page() const;
};

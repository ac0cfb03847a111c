#pragma once

#include "cgeneratedclass.h"

class CStyle;

// One font of a style (0 page font, 1 header font, 2 body font). A font
// whose values are all the defaults has no settings of its own ("not
// custom"): the presentation then uses the font of the enclosing style.
// lineHeightMode 0: lineHeight is a percentage of the normal line height;
// 1: lineHeight is in pixels.
#define CSTYLEFONT_PROPERTIES(X)                                                         \
    X(0, family, Family, QString, "", nullptr)                                           \
    X(1, size, Size, int, "16", nullptr)                                                 \
    X(2, bold, Bold, bool, "false", nullptr)                                             \
    X(3, italic, Italic, bool, "false", nullptr)                                         \
    X(4, color, Color, QString, "#202020", nullptr)                                      \
    X(5, weight, Weight, int, "50", "CEnums::FontWeight")                                \
    X(6, capitalization, Capitalization, int, "0", "CEnums::FontCapitalization")         \
    X(7, underline, Underline, bool, "false", nullptr)                                   \
    X(8, letterspacing, Letterspacing, double, "0", nullptr)                             \
    X(9, horizontalAlignment, HorizontalAlignment, int, "1", "Qt::Alignment")            \
    X(10, verticalAlignment, VerticalAlignment, int, "32", "Qt::Alignment")              \
    X(11, wrapMode, WrapMode, int, "1", "CEnums::WrapMode")                              \
    X(12, lineHeightMode, LineHeightMode, int, "0", nullptr)                             \
    X(13, lineHeight, LineHeight, int, "100", nullptr)

class CStyleFont : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CStyleFont, CGeneratedClass, CSTYLEFONT_PROPERTIES)

public:
    explicit CStyleFont(int index = 0, CStyle *style = nullptr);

    int fontIndex() const { return m_index; }
    CStyle *style() const;

    // Copies the values of source; a null source returns the font to its
    // not-custom state. A font has no sub-objects, so the flag (kept for
    // symmetry with CStyle::copy) does not change the result.
    void copy(const CStyleFont *source, bool withSubObjects = true);
    // Whether the font has settings of its own.
    bool isCustom() const { return isModified(); }

    void setFamilyStr(const QString &value) { setProperty(FamilyProperty, value); }
    void setSizeStr(const QString &value) { setProperty(SizeProperty, value); }
    void setColorStr(const QString &value) { setProperty(ColorProperty, value); }

private:
    int m_index;
};

#pragma once

#include "cgeneratedclass.h"

class CToolBarModel;

// The style of the presentation's navigation bars. Sizes 1 and 9-11 are
// fractions of the bar: bar height in per cent of the screen (size), space
// between buttons, space inside each button and the bar's margins.
#define CSTYLEBAR_PROPERTIES(X)                                               \
    X(0, showBars, ShowBars, bool, "true", nullptr)                           \
    X(1, size, Size, double, "7", nullptr)                                    \
    X(2, mainColor, MainColor, QString, "#e6202020", nullptr)                 \
    X(3, buttonsColor, ButtonsColor, QString, "#ffffff", nullptr)             \
    X(4, gradient, Gradient, int, "0", nullptr)                               \
    X(5, aboveWidgets, AboveWidgets, bool, "false", nullptr)                  \
    X(6, hideBottomBar, HideBottomBar, bool, "false", nullptr)                \
    X(7, hideTopBar, HideTopBar, bool, "false", nullptr)                      \
    X(8, hideOnScroll, HideOnScroll, bool, "false", nullptr)                  \
    X(9, toolbarSpacing, ToolbarSpacing, double, "0.2", nullptr)              \
    X(10, toolbarPadding, ToolbarPadding, double, "0.15", nullptr)            \
    X(11, toolbarMargin, ToolbarMargin, double, "0.1", nullptr)               \
    X(12, toolbarBlurred, ToolbarBlurred, bool, "false", nullptr)

class CStyleBar : public CGeneratedClass
{
    Q_OBJECT
    QL_GENERATED_CLASS(CStyleBar, CGeneratedClass, CSTYLEBAR_PROPERTIES)

public:
    explicit CStyleBar(QObject *parent = nullptr);
    ~CStyleBar() override;

    // The bar's buttons; the same object for the style's whole life.
    CToolBarModel *toolBarModel() const { return m_toolBarModel; }
    CToolBarModel *toolbarModel() const { return m_toolBarModel; }

    void reset() override;
    bool isModified() const override;
    // The working-folder files of the properties and of the button images.
    QStringList files() const override;

    void writeXmlExtra(QXmlStreamWriter &writer) const override;
    bool readXmlExtra(CModelReader &reader) override;

private:
    CToolBarModel *m_toolBarModel;
};

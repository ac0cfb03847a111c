#pragma once

#include <QColor>
#include <QColorDialog>
#include <QString>

#include <functional>

class QWidget;

// The editor's colour chooser, behind a seam that tests replace. The result
// is invalid when the user cancels. A fully transparent colour is offered
// opaque; every other colour as it is.
class CColorDialogSeam
{
public:
    // The colour the chooser starts on for initial.
    static QColor startColor(const QColor &initial);

    using Handler = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title,
                                         QColorDialog::ColorDialogOptions options)>;

    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                           QColorDialog::ColorDialogOptions options = {});
    // Replaces the real dialog (tests); an empty handler restores it.
    static void setHandler(const Handler &handler);
};

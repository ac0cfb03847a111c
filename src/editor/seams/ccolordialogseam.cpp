#include "ccolordialogseam.h"

namespace {

CColorDialogSeam::Handler &handler()
{
    static CColorDialogSeam::Handler h;
    return h;
}

} // namespace

QColor CColorDialogSeam::startColor(const QColor &initial)
{
    // A colour that shows nothing would make every pick show nothing too,
    // until the author finds the alpha field.
    if (!initial.isValid() || initial.alpha() != 0)
        return initial;
    QColor opaque = initial;
    opaque.setAlpha(255);
    return opaque;
}

QColor CColorDialogSeam::getColor(const QColor &initial, QWidget *parent, const QString &title,
                                  QColorDialog::ColorDialogOptions options)
{
    const QColor start = startColor(initial);
    if (handler())
        return handler()(start, parent, title, options);
    return QColorDialog::getColor(start, parent, title, options);
}

void CColorDialogSeam::setHandler(const Handler &h)
{
    handler() = h;
}

#include "ccolordialogseam.h"

namespace {

CColorDialogSeam::Handler &handler()
{
    static CColorDialogSeam::Handler h;
    return h;
}

} // namespace

QColor CColorDialogSeam::getColor(const QColor &initial, QWidget *parent, const QString &title,
                                  QColorDialog::ColorDialogOptions options)
{
    if (handler())
        return handler()(initial, parent, title, options);
    return QColorDialog::getColor(initial, parent, title, options);
}

void CColorDialogSeam::setHandler(const Handler &h)
{
    handler() = h;
}

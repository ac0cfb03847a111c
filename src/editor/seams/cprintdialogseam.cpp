/*
 * Lets the user set up a printer in a modal dialog, or a handler answer instead, and returns true
 * only on acceptance.
 */
#include "cprintdialogseam.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

CPrintDialogSeam::Handler &handler()
{
    static CPrintDialogSeam::Handler h;
    return h;
}

} // namespace

bool CPrintDialogSeam::exec(QPrinter *printer)
{
    if (handler())
        return handler()(printer);
    QPrintDialog dialog(printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void CPrintDialogSeam::setHandler(const Handler &h)
{
    handler() = h;
}

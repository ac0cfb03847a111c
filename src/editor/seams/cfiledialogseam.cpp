#include "cfiledialogseam.h"

#include <QFileDialog>

namespace {

CFileDialogSeam::Handler &handler()
{
    static CFileDialogSeam::Handler h;
    return h;
}

} // namespace

QString CFileDialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &start,
                                         const QString &filter)
{
    if (handler())
        return handler()(Open, parent, caption, start, filter).value(0);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString CFileDialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &start,
                                         const QString &filter)
{
    if (handler())
        return handler()(Save, parent, caption, start, filter).value(0);
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

QStringList CFileDialogSeam::getOpenFileNames(QWidget *parent, const QString &caption, const QString &start,
                                              const QString &filter)
{
    if (handler())
        return handler()(OpenFiles, parent, caption, start, filter);
    return QFileDialog::getOpenFileNames(parent, caption, start, filter);
}

void CFileDialogSeam::setHandler(const Handler &h)
{
    handler() = h;
}

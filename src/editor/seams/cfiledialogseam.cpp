/*
 * Runs the open and save dialogs, or a handler set in their place, through one function, ask. It
 * resolves the start path, gets the choice and stores the first chosen file's folder in the
 * settings, where startFolder finds it for the next call. The handler is shared by the whole
 * process, and its choices are remembered just like those of the real dialogs.
 */
#include "cfiledialogseam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char *const lastFolderKey = "fileDialogFolder";

CFileDialogSeam::Handler &handler()
{
    static CFileDialogSeam::Handler h;
    return h;
}

// Where the author last chose a file, kept for the next dialog and the
// next run.
void remember(const QStringList &chosen)
{
    // Only the first file counts: choosing /a/x.txt and /a/y.txt stores /a. A cancelled chooser
    // leaves the stored folder as it was.
    if (!chosen.isEmpty() && !chosen.first().isEmpty())
        QSettings().setValue(QLatin1String(lastFolderKey), QFileInfo(chosen.first()).absolutePath());
}

QStringList ask(CFileDialogSeam::Mode mode, QWidget *parent, const QString &caption, const QString &start,
                const QString &filter)
{
    const QString from = CFileDialogSeam::startPath(start);
    QStringList chosen;
    if (handler()) {
        chosen = handler()(mode, parent, caption, from, filter);
    } else if (mode == CFileDialogSeam::OpenFiles) {
        chosen = QFileDialog::getOpenFileNames(parent, caption, from, filter);
    } else {
        const QString file = mode == CFileDialogSeam::Open ? QFileDialog::getOpenFileName(parent, caption, from, filter)
                                                           : QFileDialog::getSaveFileName(parent, caption, from, filter);
        // A cancelled dialog gives an empty name. Keeping it out of the list makes cancelling look
        // the same in each mode: no entries.
        if (!file.isEmpty())
            chosen << file;
    }
    remember(chosen);
    return chosen;
}

} // namespace

QString CFileDialogSeam::startFolder()
{
    const QString last = QSettings().value(QLatin1String(lastFolderKey)).toString();
    // A stored folder that has since been removed or unmounted fails this test, and the documents
    // folder takes its place.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString CFileDialogSeam::startPath(const QString &start)
{
    if (start.isEmpty())
        return startFolder();
    // A bare file name is proposed in the start folder.
    if (QFileInfo(start).isRelative() && !start.contains(QLatin1Char('/')))
        return startFolder() + QLatin1Char('/') + start;
    // Absolute paths and relative ones with a slash, such as out/a.pdf, pass unchanged, whereas
    // a.pdf alone was given the start folder above.
    return start;
}

QString CFileDialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &start,
                                         const QString &filter)
{
    // value(0) on an empty list gives an empty string, so the caller sees a cancelled chooser as
    // an empty name.
    return ask(Open, parent, caption, start, filter).value(0);
}

QString CFileDialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &start,
                                         const QString &filter)
{
    return ask(Save, parent, caption, start, filter).value(0);
}

QStringList CFileDialogSeam::getOpenFileNames(QWidget *parent, const QString &caption, const QString &start,
                                              const QString &filter)
{
    return ask(OpenFiles, parent, caption, start, filter);
}

void CFileDialogSeam::setHandler(const Handler &h)
{
    handler() = h;
}

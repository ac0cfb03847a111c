/*
 * Turns an already saved project package into a standalone player bundle and tells the user how it
 * went. The export resolves the splash screen, asks for a target name, runs the export form
 * between two busyChanged signals and ends with one message box. An unusable splash screen does
 * not stop the export: its refusal text is carried along and joins the form's warnings when the
 * bundle is built. Export to Mobile takes a separate path that only announces the saved package.
 */
#include "cexporter.h"

#include "ceditortexts.h"
#include "seams/cfiledialogseam.h"
#include "dialogs/cformexport.h"
#include "seams/cmodalseam.h"

#include "canalytics.h"
#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

CExporter::CExporter(CMagazine *magazine, QWidget *window, QObject *parent)
    : QObject(parent), m_magazine(magazine), m_window(window)
{
}

QString CExporter::splashScreenFile(QString *refusal) const
{
    // Without a magazine or a style there is simply no splash screen: the result is empty and
    // refusal stays untouched, so the caller must pass in an empty string to tell this from a
    // refusal.
    const QString name = m_magazine && m_magazine->style() ? m_magazine->style()->splashScreenStr() : QString();
    if (name.isEmpty())
        return QString();
    const QString path = CAppPaths::cacheFilePath(name);
    if (path.isEmpty()) {
        if (refusal)
            *refusal = CEditorTexts::tr("The splash screen \"%1\" is not a file of the project; the bundle has "
                                        "no splash screen.")
                           .arg(name);
        return QString();
    }
    // isFile also turns down a folder of that name, not just a path that does not exist.
    if (!QFileInfo(path).isFile()) {
        if (refusal)
            *refusal = CEditorTexts::tr("The splash screen \"%1\" is missing; the bundle has no splash screen.")
                           .arg(name);
        return QString();
    }
    return path;
}

void CExporter::reportPackageOnly(const QString &package)
{
    CModalSeam::Box box;
    box.icon = QMessageBox::Information;
    box.textFormat = Qt::PlainText;
    box.title = CEditorTexts::tr("Export to Mobile");
    box.text = CEditorTexts::tr("The project package was saved as %1.").arg(QDir::toNativeSeparators(package));
    box.informativeText = CEditorTexts::tr("Export to Mobile saves the package only; it builds no player bundle. "
                                           "For a presentation that plays on its own, use Export to Windows or "
                                           "Export to Mac.");
    CModalSeam::exec(box, m_window);
}

bool CExporter::saveStandaloneProject(const QString &projectFile)
{
    if (projectFile.isEmpty())
        return false;
    QString refusal;
    const QString splash = splashScreenFile(&refusal);
    // Bundles of this platform carry no icon of their own: none is asked.
    QString start = projectFile;
    start.replace(CVariables::cacheFileExtension(), CVariables::exportFileExtension());
    const QString exportName = CFileDialogSeam::getSaveFileName(
        m_window, CEditorTexts::tr("Export project..."), start,
        CEditorTexts::tr("Presentation (*%1)").arg(CVariables::exportFileExtension()));
    // Cancelling returns false as a failed build does, but without a box and before
    // busyChanged(true), so no listener is left waiting for the matching false.
    if (exportName.isEmpty())
        return false;

    CFormExport form(m_window, CAppPaths::tempPath(), QCoreApplication::applicationDirPath(), projectFile,
                     exportName, splash, QString());
    // The two busyChanged signals must stay paired: a return added between them would leave the
    // listeners busy.
    emit busyChanged(true);
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    const bool built = form.startExport();
    emit busyChanged(false);

    QStringList warnings = form.warnings();
    if (!refusal.isEmpty())
        warnings.prepend(refusal);
    CModalSeam::Box box;
    box.textFormat = Qt::PlainText;
    if (!built) {
        box.icon = QMessageBox::Warning;
        box.text = CEditorTexts::tr("The presentation was not exported. The project itself is saved.");
        box.informativeText = form.errorText();
        CModalSeam::exec(box, m_window);
        return false;
    }
    // The icon is chosen before the launcher text is put in front of the warnings. After that the
    // list is never empty, and every successful export would show as a warning.
    box.icon = warnings.isEmpty() ? QMessageBox::Information : QMessageBox::Warning;
    box.title = CEditorTexts::tr("Presentation exported");
    box.text = CEditorTexts::tr("The presentation was exported to %1.")
                   .arg(QDir::toNativeSeparators(form.bundleFolder()));
    warnings.prepend(CEditorTexts::tr("Start it with its launcher:\n%1\n\nThe folder holds the player and the "
                                      "presentation; copy it whole to the kiosk.")
                         .arg(QDir::toNativeSeparators(form.launcher())));
    box.informativeText = warnings.join(QStringLiteral("\n\n"));
    CModalSeam::exec(box, m_window);
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Export"), QStringLiteral("Finished"), 0);
    return true;
}

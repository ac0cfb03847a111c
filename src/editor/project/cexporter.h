#pragma once

#include <QObject>
#include <QString>

class CMagazine;
class QWidget;

// The player bundle of the open project, built once its package is written:
// asks for the export name, resolves the splash screen in the working
// folder and runs the export dialog (CFormExport). A bundle built is said
// with its folder and its launcher, failures with their reasons; "Finished"
// is reported only for a bundle built.
//
// One of the main window's collaborators; it is handed the magazine whose
// style names the splash screen and the window its dialogs belong to.
class CExporter : public QObject
{
    Q_OBJECT

public:
    CExporter(CMagazine *magazine, QWidget *window, QObject *parent = nullptr);

    // The splash screen's file in the working folder; empty when the style
    // names none, or names one outside the working folder (refusal then
    // says so).
    QString splashScreenFile(QString *refusal) const;

    // True when the bundle of projectFile, the package just written, was
    // built.
    bool saveStandaloneProject(const QString &projectFile);
    // After Export to Mobile: says that only the package was saved.
    void reportPackageOnly(const QString &package);

signals:
    void busyChanged(bool busy);

private:
    CMagazine *m_magazine;
    QWidget *m_window;
};

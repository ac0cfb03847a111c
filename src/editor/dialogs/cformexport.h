#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class CFormExport;
}

// The dialog shown while a player bundle is built, and the building itself:
// it shows each step with a progress bar, and keeps drawing while the
// export script runs.
//
// For an export name whose folder is P and whose base name (up to the first
// ".") is B, it makes the new folder P/B with Resources/data (the project
// package) and Resources/splashscreen.png (when a splash screen is given),
// then runs the export script, which lays in the player and writes the
// launcher P/B/B. The script is "projector.sh" in the Resources folder one
// level above the program's folder, handed the player template
// (Resources/Player/), P/B and B.
class CFormExport : public QDialog
{
    Q_OBJECT

public:
    static constexpr int defaultScriptTimeoutMs = 120000;

    CFormExport(QWidget *parent, const QString &tempPath, const QString &appDir, const QString &projectFile,
                const QString &exportPath, const QString &splashScreen, const QString &iconFile);
    ~CFormExport() override;

    // The steps the dialog shows while it builds, the last one done.
    enum Step { PreparingStep, CopyingPackageStep, CopyingSplashStep, RunningScriptStep, DoneStep };

    static QString scriptPath(const QString &appDir);
    static QString playerTemplatePath(const QString &appDir);

    // The whole export, then the dialog is accepted. False when no bundle
    // was built; errorText() says why, and what was made of the bundle is
    // gone again.
    bool startExport();
    QString errorText() const { return m_error; }
    // What went wrong without stopping the export.
    QStringList warnings() const { return m_warnings; }
    // The bundle's name for an export name: its whole file name, less the
    // export extension or the project package's where it ends with one
    // ("v1.2 final.app" gives "v1.2 final"). The folder and the launcher
    // take this name.
    static QString bundleName(const QString &exportPath);
    // The bundle's folder: its name beside the export name.
    QString bundleFolder() const;
    // P/B/B, the script that starts the player of the bundle.
    QString launcher() const;
    // Where the export stands, as the dialog shows it.
    Step step() const { return m_step; }
    QString stepText() const;
    void setScriptTimeout(int milliseconds) { m_scriptTimeoutMs = milliseconds; }

public slots:
    // While the bundle is built the dialog stays: there is nothing to cancel.
    void reject() override;

private:
    void showStep(Step step);
    bool fail(const QString &text);
    bool runScript(const QString &folder, const QString &name);

    Ui::CFormExport *m_ui;
    const QString m_tempPath;
    const QString m_appDir;
    const QString m_projectFile;
    const QString m_exportPath;
    const QString m_splashScreen;
    // Kept for platforms whose bundles carry an icon; this one's do not.
    const QString m_iconFile;
    QString m_error;
    QStringList m_warnings;
    QString m_madeFolder;
    int m_scriptTimeoutMs = defaultScriptTimeoutMs;
    Step m_step = PreparingStep;
    bool m_running = false;
};

#include "cformexport.h"

#include "ui_cformexport.h"

#include "capppaths.h"
#include "cvariables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Whether path lies in folder (both made absolute and clean).
bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath()) + QLatin1Char('/');
    return inner.startsWith(root);
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

// Puts the package into the bundle as a second name of the same file where
// the disk allows it, else as a copy. A package is never written in place (a
// save writes a new file and renames it over the old one), so the bundle
// keeps what was exported when the project is saved again, and its media are
// not written a second time. On another disk, a file system without such
// names, or for a package the user may not link, it is copied. A link to the
// package is followed: the bundle holds the file itself.
bool placePackage(const QString &package, const QString &target, QString *error)
{
#ifdef Q_OS_UNIX
    if (::linkat(AT_FDCWD, QFile::encodeName(package).constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                 AT_SYMLINK_FOLLOW)
        == 0)
        return true;
#endif
    QFile file(package);
    if (file.copy(target))
        return true;
    *error = file.errorString();
    return false;
}

} // namespace

CFormExport::CFormExport(QWidget *parent, const QString &tempPath, const QString &appDir,
                         const QString &projectFile, const QString &exportPath, const QString &splashScreen,
                         const QString &iconFile)
    : QDialog(parent), m_ui(new Ui::CFormExport), m_tempPath(tempPath), m_appDir(appDir),
      m_projectFile(projectFile), m_exportPath(exportPath), m_splashScreen(splashScreen), m_iconFile(iconFile)
{
    m_ui->setupUi(this);
    m_ui->buttonBox->hide();
}

CFormExport::~CFormExport()
{
    delete m_ui;
}

QString CFormExport::scriptPath(const QString &appDir)
{
    return appDir + QStringLiteral("/../Resources/projector.sh");
}

QString CFormExport::playerTemplatePath(const QString &appDir)
{
    return appDir + QStringLiteral("/../Resources/Player/");
}

QString CFormExport::bundleName(const QString &exportPath)
{
    QString name = QFileInfo(exportPath).fileName();
    // The package's own name may be chosen too: the bundle goes beside it.
    for (const QString &extension : {CVariables::exportFileExtension(), CVariables::cacheFileExtension()}) {
        if (name.endsWith(extension)) {
            name.chop(extension.size());
            break;
        }
    }
    return name;
}

QString CFormExport::bundleFolder() const
{
    return QFileInfo(m_exportPath).absolutePath() + QLatin1Char('/') + bundleName(m_exportPath);
}

QString CFormExport::launcher() const
{
    return bundleFolder() + QLatin1Char('/') + bundleName(m_exportPath);
}

QString CFormExport::stepText() const
{
    switch (m_step) {
    case PreparingStep:
        return tr("Making the folder %1...").arg(QDir::toNativeSeparators(bundleFolder()));
    case CopyingPackageStep:
        return tr("Copying the project package...");
    case CopyingSplashStep:
        return tr("Copying the splash screen...");
    case RunningScriptStep:
        return tr("Adding the player and its launcher. This may take a few minutes.");
    case DoneStep:
        break;
    }
    return tr("The presentation is exported.");
}

void CFormExport::showStep(Step step)
{
    m_step = step;
    m_ui->label->setText(stepText());
    m_ui->progressBar->setValue(step);
    // Drawn now; being modal, the dialog keeps the input from the other windows.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void CFormExport::reject()
{
    if (!m_running)
        QDialog::reject();
}

bool CFormExport::fail(const QString &text)
{
    m_error = text;
    m_running = false;
    qWarning() << Q_FUNC_INFO << text;
    // Only what this export made goes again.
    if (!m_madeFolder.isEmpty())
        QDir(m_madeFolder).removeRecursively();
    accept();
    return false;
}

bool CFormExport::startExport()
{
    m_running = true;
    m_error.clear();
    m_warnings.clear();
    m_madeFolder.clear();
    showStep(PreparingStep);

    const QFileInfo exportInfo(m_exportPath);
    const QString name = bundleName(m_exportPath);
    if (m_exportPath.isEmpty() || name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return fail(tr("The export needs a name that does not start with a dot."));
    // A file of that name gives way to the bundle's folder, but never the
    // project's own package, nor anything of the working or temporary folder.
    if (exportInfo.isFile() && !exportInfo.isSymLink() && !isSameFile(m_exportPath, m_projectFile)
        && !isInside(m_exportPath, CAppPaths::cachePath()) && !isInside(m_exportPath, m_tempPath))
        QFile::remove(m_exportPath);

    const QString folder = exportInfo.absolutePath();
    const QString bundle = bundleFolder();
    if (isInside(bundle, CAppPaths::cachePath()) || isInside(bundle, m_tempPath))
        return fail(tr("A bundle cannot be exported into the editor's working or temporary folder."));
    if (QFileInfo::exists(bundle) || QFileInfo(bundle).isSymLink())
        return fail(tr("\"%1\" already exists in %2. Choose another name or remove it first.").arg(name, folder));
    if (!QDir(folder).mkdir(name))
        return fail(tr("The folder %1 cannot be made there. Is the folder writable?").arg(bundle));
    m_madeFolder = bundle;
    if (!QDir(bundle).mkdir(QStringLiteral("Resources")))
        return fail(tr("The folder %1 cannot be made.").arg(bundle + QStringLiteral("/Resources")));

    showStep(CopyingPackageStep);
    QString why;
    if (!placePackage(m_projectFile, bundle + QStringLiteral("/Resources/data"), &why))
        return fail(tr("The project package %1 cannot be copied: %2").arg(m_projectFile, why));

    if (!m_splashScreen.isEmpty()) {
        showStep(CopyingSplashStep);
        QFile splash(m_splashScreen);
        if (!splash.copy(bundle + QStringLiteral("/Resources/splashscreen.png")))
            m_warnings.append(tr("The splash screen %1 cannot be copied: %2").arg(m_splashScreen, splash.errorString()));
    }

    showStep(RunningScriptStep);
    if (!runScript(bundle, name))
        return false;
    m_running = false;
    showStep(DoneStep);
    accept();
    return true;
}

bool CFormExport::runScript(const QString &folder, const QString &name)
{
    const QString script = scriptPath(m_appDir);
    if (!QFileInfo(script).isFile())
        return fail(tr("The export script %1 is missing.").arg(QDir::cleanPath(script)));
    QProcess process;
    process.setProgram(script);
    process.setArguments({playerTemplatePath(m_appDir), folder, name});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(10000))
        return fail(tr("The export script %1 does not start: %2").arg(QDir::cleanPath(script), process.errorString()));
    // The dialog keeps drawing while the script runs.
    QEventLoop loop;
    QTimer cap;
    cap.setSingleShot(true);
    connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    cap.start(m_scriptTimeoutMs);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return fail(tr("The export script did not finish within %1 seconds.").arg(m_scriptTimeoutMs / 1000.0));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(tr("The export script crashed."));
    if (process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(400);
        return fail(tr("The export script ended with exit status %1.").arg(process.exitCode())
                    + (said.isEmpty() ? QString() : QLatin1Char('\n') + said));
    }
    return true;
}

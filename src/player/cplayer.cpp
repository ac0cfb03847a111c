/*
 * Runs the player from process setup to exit. start() brings up the core, then the view, then the
 * event filters, and last posts a request for the exported presentation, which takes the same
 * route as a file the system asks to open: application filter, openPackage(), a property of the
 * QML root. The controller's signals report how the opening went. The mail sender is a detached
 * process known just by its process id and program path, which endMailer() needs to find it again.
 * stop() has to follow the event loop, and the destructor covers a player that was never stopped.
 */
#include "cplayer.h"

#include "host/capplicationeventfilter.h"
#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "cexitguard.h"
#include "io/cmailsenderfile.h"
#include "cquickview.h"
#include "ctabledownloads.h"
#include "cviewereventsfilter.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QThread>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/types.h>
#endif

namespace {

const char *const openGlHelpUrl = "https://help.quillon.app/player/opengl";
const QString mailerName = QStringLiteral("QuillonMailer");
// How long the mail sender may take to end after it was asked to.
constexpr int mailerGraceMs = 2000;

#ifdef Q_OS_UNIX
// Whether pid is a live process started from program: the check keeps a
// process id that was handed on to someone else from being signalled.
bool isMailerProcess(qint64 pid, const QString &program)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    if (!QFileInfo::exists(QStringLiteral("/proc/self/stat")))
        return ::kill(pid_t(pid), 0) == 0;
    QFile stat(proc + QStringLiteral("stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": a zombie has ended already.
    const QByteArray fields = stat.readAll();
    // The name may itself hold brackets, so the last one counts: in "42 (a (b) c) S 1" the state
    // is the S two characters after it.
    const int close = fields.lastIndexOf(')');
    if (close < 0 || fields.mid(close + 2, 1) == "Z")
        return false;
    QFile commandLine(proc + QStringLiteral("cmdline"));
    if (!commandLine.open(QIODevice::ReadOnly))
        return false;
    // The program is the first argument, or the second when a script runs
    // under its interpreter.
    const QList<QByteArray> arguments = commandLine.readAll().split('\0');
    // File names are compared, not whole paths. For "/bin/sh", "/opt/QuillonMailer" the second
    // argument matches; a later argument of that name would not count.
    const QString name = QFileInfo(program).fileName();
    for (int i = 0; i < qMin(2, arguments.size()); ++i) {
        if (QFileInfo(QFile::decodeName(arguments.at(i))).fileName() == name)
            return true;
    }
    return false;
}
#endif

} // namespace

// One set shared by all players of the process, created at the first call. start() and
// startMailer() read it as they go, so a test fills it in before start().
CPlayer::Seams &CPlayer::seams()
{
    static Seams instance;
    return instance;
}

CPlayer::CPlayer() = default;

// After stop() this finds no process id and does nothing.
CPlayer::~CPlayer()
{
    endMailer();
}

// From /out/Show.app/Contents/MacOS three steps up lead to /out, so the result means
// /out/Resources/data. The ".." parts stay in the string, and start() compares it as text with the
// path of a failed opening.
QString CPlayer::exportedPresentation()
{
    if (!seams().presentation.isEmpty())
        return seams().presentation;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../../Resources/data");
}

QString CPlayer::bundleHelp()
{
    return QCoreApplication::translate(
        "CPlayer",
        "The player shows the presentation exported with it. An exported folder holds the player at "
        "<name>.app/Contents/MacOS/quillon-player and the presentation beside it at Resources/data. Export "
        "the presentation with the editor (File > Export) and start it with the launcher <name> in the folder "
        "the export made. docs/player-bundle.md describes the folder.");
}

// The QSettings object serves just to learn where the user's INI files lie. If that file is
// <folder>/App.ini, the result is <folder>/App/QuillonMailer.ini.
QString CPlayer::mailerSettingsFile()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    const QString folder = QFileInfo(settings.fileName()).absolutePath() + QLatin1Char('/')
                           + QCoreApplication::applicationName();
    return folder + QLatin1Char('/') + mailerName + QStringLiteral(".ini");
}

QString CPlayer::initFailureTitle()
{
    return QApplication::translate("QApplication", "Quillon: Unable to init");
}

QString CPlayer::initFailureText(int code)
{
    return CContentController::initFailureText(code, QLatin1String(openGlHelpUrl));
}

// The code picks the text and goes to the log; the caller gets -1 whatever it was.
int CPlayer::fail(int code)
{
    qWarning() << Q_FUNC_INFO << "the player cannot start, error" << code;
    qApp->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QColor color;
    // QPalette derives the remaining colours of the box from this one.
    color.setNamedColor(QStringLiteral("#444"));
    qApp->setPalette(QPalette(color));
    QMessageBox box;
    box.setWindowTitle(initFailureTitle());
    box.setTextFormat(Qt::RichText);
    box.setText(initFailureText(code));
    if (seams().showBox)
        seams().showBox(box);
    else
        box.exec();
    return -1;
}

int CPlayer::start()
{
    int code = seams().init ? seams().init() : CContentController::init(CContentController::Player, qApp, nullptr);
    CContentController *controller = CContentController::instance();
    // An init that reports success without leaving a controller counts as failed, because
    // everything below dereferences it.
    if (code == CContentController::InitOk && !controller)
        code = CContentController::InitFailed;
    if (code != CContentController::InitOk)
        return fail(code);

    // The view is handed to the core and lives until the process ends.
    m_view = new CQuickView(controller->engine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setTitle(QStringLiteral("Quillon Player"));
    m_view->setSource(seams().viewSource);
    const QQuickView::Status status = m_view->status();
    // The core gets the view even when the QML did not load; the saved status decides afterwards
    // whether the start goes on.
    controller->setView(m_view);
    if (status != QQuickView::Ready)
        return fail(3);

    // The bundle's splash screen covers loading.
    const QString splash = QFileInfo(exportedPresentation()).path() + QStringLiteral("/splashscreen.png");
    // The image lies beside the package: /out/Resources/splashscreen.png for /out/Resources/data.
    // Without it the property keeps the value the QML gave it.
    if (QFileInfo::exists(splash) && m_view->rootObject())
        m_view->rootObject()->setProperty("bundleSplash", QUrl::fromLocalFile(splash));

    m_pointerFilter = new CViewerEventsFilter(m_view);
    m_pointerFilter->setPointersModel(controller->pointersModel());
    m_view->installEventFilter(m_pointerFilter);
    // The view must be the guard's parent, since the guard compares the target of a close event
    // with its parent().
    m_exitGuard = new CExitGuard(controller->magazine(), m_view);
    m_view->installEventFilter(m_exitGuard);
    // The quit event is sent to the application object, so the filter on the view would not see
    // it. A close of the view passes here first and then the view's own filter; the remembered
    // answer keeps the second pass from asking again.
    qApp->installEventFilter(m_exitGuard);

    m_applicationFilter = std::make_unique<CApplicationEventFilter>(nullptr);
    qApp->installEventFilter(m_applicationFilter.get());
    // The filter is also the context object, so the connection and its captured this go when the
    // player destroys the filter.
    QObject::connect(m_applicationFilter.get(), &CApplicationEventFilter::fileEvent, m_applicationFilter.get(),
                     [this](const QString &path) { openPackage(path); }, Qt::DirectConnection);
    QObject::connect(m_applicationFilter.get(), &CApplicationEventFilter::urlEvent, m_pointerFilter,
                     &CViewerEventsFilter::handleURL);
    m_tableDownloads = new CTableDownloads(m_view);
    QObject::connect(controller, &CContentController::packageOpened, m_view, [this, controller](const QString &path) {
        qInfo() << Q_FUNC_INFO << "presentation opened:" << path << controller->pageCount() << "pages";
        m_tableDownloads->start(controller->magazine());
        // The first frame drawn after the opening holds the first page.
        auto shown = std::make_shared<QMetaObject::Connection>();
        *shown = QObject::connect(m_view, &QQuickWindow::frameSwapped, m_view, [shown] {
            // frameSwapped comes with every frame. The shared handle lets the slot end its own
            // connection, so an opening logs this once.
            QObject::disconnect(*shown);
            qInfo() << "first page shown";
        });
    });
    QObject::connect(controller, &CContentController::packageOpenFailed, m_view,
                     [this](const QString &path, const QString &message) {
                         qWarning() << Q_FUNC_INFO << "presentation not opened:" << path << message;
                         // Started outside an exported folder: say what it looks for.
                         if (path == exportedPresentation() && !QFileInfo::exists(path) && m_view->rootObject()) {
                             // A package that exists but cannot be opened, or another one handed
                             // over later, gets just the warning above.
                             qWarning().noquote() << bundleHelp();
                             m_view->rootObject()->setProperty("packageHint", bundleHelp());
                         }
                     });
    // The player runs the scripts of the presentation it is installed with,
    // which its author exported; not those of a package handed over later.
    controller->setTrustedPackage(exportedPresentation());
    // Posted rather than called, so the event loop delivers it after start() has done its work.
    // The application filter must be installed by then, and Qt deletes the event.
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(exportedPresentation()));

    m_view->setFlags(Qt::WindowFullscreenButtonHint);
    // virtualSize() spans the whole virtual desktop: two screens of 1920 x 1080 side by side give
    // 3840 x 1080.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_view->setGeometry(QRect(QPoint(0, 0), screen->virtualSize()));
    m_view->show();

    // A missing or failing mail sender does not fail the start; the presentation plays without it.
    startMailer();
    m_started = true;
    return 0;
}

void CPlayer::stop()
{
    // Nothing to do after a failed start or on a second call.
    if (!m_started)
        return;
    m_started = false;
    if (CContentController *controller = CContentController::instance())
        controller->shutdown();
    endMailer();
}

// The outcome is not known here; it arrives through the controller's packageOpened or
// packageOpenFailed.
void CPlayer::openPackage(const QString &path)
{
    // The root exists: the view reported Ready before this was connected.
    if (QQuickItem *root = m_view ? m_view->rootObject() : nullptr)
        root->setProperty("packageFile", QVariant(path));
}

void CPlayer::startMailer()
{
    // The settings file holds the mail login: the one of an earlier run
    // goes, and the presentation's own, owner-only, takes its place.
    const QString settingsFile = mailerSettingsFile();
    // Removed before the program is looked for, so an old login goes even when no mail sender is
    // installed.
    QFile::remove(settingsFile);
    const QString folder = QCoreApplication::applicationDirPath();
    // Kept in a member because endMailer() compares the running process with it.
    m_mailerProgram = seams().mailerProgram.isEmpty() ? folder + QLatin1Char('/') + mailerName : seams().mailerProgram;
    if (!QFileInfo(m_mailerProgram).isExecutable()) {
        qDebug() << Q_FUNC_INFO << "no mail sender beside the player";
        return;
    }
    QString problem;
    if (!CMailSenderFile::installFromPackage(exportedPresentation(), settingsFile, CAppPaths::sendmailPath(),
                                             &problem))
        qWarning().noquote() << Q_FUNC_INFO << "the mail sender starts without the presentation's settings:"
                             << problem;
    QProcess mailer;
    mailer.setProgram(m_mailerProgram);
    mailer.setArguments({settingsFile, CAppPaths::sendmailPath()});
    mailer.setWorkingDirectory(folder);
    qint64 pid = 0;
    // Detached, the process outlives the local QProcess, which would otherwise kill it on leaving
    // this function.
    if (!mailer.startDetached(&pid)) {
        qDebug() << Q_FUNC_INFO << "the mail sender does not start:" << mailer.errorString();
        return;
    }
    m_mailerPid = pid;
}

void CPlayer::endMailer()
{
    const qint64 pid = m_mailerPid;
    // Cleared before anything else, so a second call, from the destructor after stop(), signals
    // nobody.
    m_mailerPid = 0;
    if (pid <= 0)
        return;
#ifdef Q_OS_UNIX
    // Only the process started here, asked first, then made to.
    if (!isMailerProcess(pid, m_mailerProgram))
        return;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer grace;
    grace.start();
    // Blocks the calling thread, looking about every 20 ms, for up to 2000 ms; a sender that ends
    // sooner ends the wait.
    while (isMailerProcess(pid, m_mailerProgram) && grace.elapsed() < mailerGraceMs)
        QThread::msleep(20);
    // Asked once more, because the loop ends both when the process is gone and when time runs out.
    if (isMailerProcess(pid, m_mailerProgram)) {
        qDebug() << Q_FUNC_INFO << "the mail sender did not end in time; killing it";
        ::kill(pid_t(pid), SIGKILL);
    }
#endif
}

int CPlayer::run(int argc, char **argv)
{
    CContentController::prepareProcess();
    QApplication app(argc, argv);
    CContentController::prepare(&app, CContentController::Player);
    // Declared after the application and so destroyed before it: the player's event filter goes
    // while qApp still exists.
    CPlayer player;
    if (player.start() != 0)
        return -1;
    const int code = app.exec();
    player.stop();
    return code;
}

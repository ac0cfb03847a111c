#include "cstartup.h"

#include "host/capplicationeventfilter.h"
#include "host/ccontentcontroller.h"
#include "ceditor.h"
#include "cperformancelog.h"
#include "ceditorproperties.h"
#include "cvariables.h"
#include "model/cpageitemeditor.h"
#include "seams/cmodalseam.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QProxyStyle>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

const QString moveToApplicationsKey = QStringLiteral("QuillonMoveToApplications");
const char *const openGlHelpUrl = "https://help.quillon.app/editor/opengl";

// The program's look, less one default nobody sees: a command link button
// starts with the desktop theme's "next" arrow, looked up in the icon theme
// (its index read from disk, its icon engines loaded) as the first button is
// made, and every such button of the program's forms replaces it by an icon
// of its own.
class CLookStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_CommandLink)
            return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QString CStartup::packageArgument(const QStringList &arguments)
{
    const QString extension = CVariables::cacheFileExtension();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).endsWith(extension, Qt::CaseInsensitive))
            return arguments.at(i);
    }
    return QString();
}

CStartup::TranslationFiles CStartup::translationFiles(const QString &localeName, const QString &programFolder)
{
    if (localeName == QLatin1String("ru_RU"))
        return {programFolder + QStringLiteral("/magazine_ru.qm"), QStringLiteral("qt_") + localeName};
    return {programFolder + QStringLiteral("/magazine_en.qm"), QStringLiteral("qt_en_US")};
}

QString CStartup::initFailureText(int result)
{
    return CContentController::initFailureText(result, QLatin1String(openGlHelpUrl));
}

int CStartup::reportInitFailure(int result)
{
    CModalSeam::Box box;
    box.title = QApplication::translate("QApplication", "Quillon: Unable to init");
    box.text = initFailureText(result);
    box.textFormat = Qt::RichText;
    CModalSeam::exec(box);
    return -1;
}

void CStartup::offerMoveToApplications()
{
#ifdef Q_OS_MACOS
    const QString path = QCoreApplication::applicationDirPath();
    QSettings settings;
    if (path.contains(QLatin1String("/Applications/")) || settings.value(moveToApplicationsKey).toBool())
        return;
    qApp->setStyle(QStyleFactory::create(QStringLiteral("macintosh")));
    qApp->setPalette(QPalette(QColor(QStringLiteral("#eee"))));
    CModalSeam::Box box;
    box.iconPixmap = QPixmap(QStringLiteral(":/src/editor/editor.png"));
    box.text = QStringLiteral("<h3>Move to Applications Folder?</h3>");
    box.informativeText = QStringLiteral("<nobr>I can move myself to the Applications folder if you'd like.</nobr><br>"
                                         "This will keep your Downloads folder uncluttered.");
    box.styleSheet = QStringLiteral("QWidget { font: 14px;}");
    box.checkBoxText = QStringLiteral("Don't ask me again");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, QStringLiteral("Move to Applications Folder"));
    box.buttonTexts.insert(QMessageBox::No, QStringLiteral("Do Not Move"));
    bool dontAsk = false;
    if (CModalSeam::exec(box, nullptr, &dontAsk) == QMessageBox::Yes) {
        QString bundle = path;
        bundle.remove(QStringLiteral("Contents/MacOS"));
        QProcess::startDetached(QStringLiteral("mv"), {bundle, QStringLiteral("/Applications")});
    } else {
        settings.setValue(moveToApplicationsKey, dontAsk);
    }
#endif
}

void CStartup::applyLook(QApplication *app)
{
    app->setStyle(new CLookStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app->setPalette(QPalette(QColor(QStringLiteral("#444"))));
    app->setStyleSheet(QStringLiteral("QWidget { font: 11px; }"));
}

CStartup::MainWindow CStartup::showMainWindow(CContentController *controller)
{
    // What the page view's QML sees of the editor: the main window as
    // "editor", and the types of the editing layer.
    static const bool registered = [] {
        qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
        qmlRegisterType<CEditorProperties>("CEditorProperties", 1, 0, "CEditorProperties");
        return true;
    }();
    Q_UNUSED(registered)
    auto *editor = new CEditor;

    // The window comes back where it stood at the end of the last run.
    // Without such a place and without a window manager there is nobody to
    // maximise the window: give it the whole screen ourselves first.
    if (!editor->loadSettings()) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            editor->setGeometry(screen->availableGeometry());
    }
    // The window stands on screen while the page view's QML is made; nothing
    // is drawn before the event loop runs either way, and the view joins the
    // window before that.
    editor->showMaximized();
    // The OpenGL driver started while the window was made, and the page
    // view needs it. A machine without it is told so before anything of the
    // window is drawn.
    if (!CContentController::finishSharedContext()) {
        delete editor;
        return {};
    }
    controller->engine()->rootContext()->setContextProperty(QStringLiteral("editor"), editor);

    auto *view = new QQuickView(controller->engine(), nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    controller->setView(view);
    editor->setViewer(view);
    return {editor, view};
}

int CStartup::run(int argc, char **argv)
{
    // The editor has its main window to make before the first Qt Quick
    // window: the OpenGL driver starts on a thread meanwhile.
    CContentController::prepareProcess(CContentController::SharedContext::OnThread);
    // The editor's windows are plain widgets: the page view is a window of
    // its own inside them. Without this, every top-level window is made able
    // to hold OpenGL widgets, and making the main window loads and starts the
    // OpenGL driver first (about 70 ms, more on a busy machine) although no
    // widget ever draws with it.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // The first window's texts need the system's font configuration; it is
    // read while the application connects to the display and loads its
    // plug-ins instead of after (the font library starts up thread-safely).
    struct Joined
    {
        std::thread thread;
        ~Joined() { thread.join(); }
    } fonts{std::thread([] { FcInit(); })};
    QApplication app(argc, argv);
    CContentController::startSharedContext();
    const QStringList arguments = QCoreApplication::arguments();
    applyLook(&app);

    CContentController::prepare(&app, CContentController::Editing);

    const QString localeName = QLocale::system().name();
    QTranslator editorTranslator;
    QTranslator qtTranslator;
    const TranslationFiles files = translationFiles(localeName, QCoreApplication::applicationDirPath());
    if (editorTranslator.load(files.editorCatalogue) && !editorTranslator.isEmpty())
        app.installTranslator(&editorTranslator);
    qtTranslator.load(files.qtCatalogue, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    app.installTranslator(&qtTranslator);

    const int result = CContentController::init(CContentController::Editing, &app, nullptr);
    if (result != 0) {
        // The driver's thread is done before the application goes.
        CContentController::finishSharedContext();
        return reportInitFailure(result);
    }
    CContentController *controller = CContentController::instance();

    const MainWindow main = showMainWindow(controller);
    if (!main.editor) {
        controller->shutdown();
        return reportInitFailure(CContentController::InitNoOpenGL);
    }
    CEditor *editor = main.editor;
    CPerformanceLog::start(editor, main.view);

    auto *filter = new CApplicationEventFilter(nullptr);
    app.installEventFilter(filter);
    QObject::connect(filter, &CApplicationEventFilter::fileEvent, editor, &CEditor::openMagazine);
    QObject::connect(filter, &CApplicationEventFilter::pressedOutOfQuickView, editor,
                     &CEditor::onClickedOutOfQuickView);

    const QString package = packageArgument(arguments);
    if (!package.isEmpty())
        editor->openAtStart(package);
    else
        editor->tryToRestoreSession();

    const int code = app.exec();

    controller->shutdown();
    editor->hide();
    offerMoveToApplications();
    delete filter;
    delete editor;
    return code;
}

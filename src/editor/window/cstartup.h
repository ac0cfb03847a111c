#pragma once

#include <QString>
#include <QStringList>

class CContentController;
class CEditor;
class QApplication;
class QQuickView;
class QTranslator;

// The editor program's start-up and shut-down.
namespace CStartup {

// The first argument after the program that names a project package
// (extension compared without regard to case), or an empty text.
QString packageArgument(const QStringList &arguments);

struct TranslationFiles
{
    QString editorCatalogue; // full path of the editor's own catalogue
    QString qtCatalogue;     // Qt's catalogue, e.g. "qt_en_US"
};
// Which catalogues a system locale loads: Russian for "ru_RU" exactly,
// English for any other.
TranslationFiles translationFiles(const QString &localeName, const QString &programFolder);

// Shows the box for a failed core start-up and returns the exit code (-1).
int reportInitFailure(int result);
// The text of that box.
QString initFailureText(int result);

// Offers to move the program into the Applications folder. Only on macOS;
// elsewhere programs are installed by the system's packages and nothing
// is offered.
void offerMoveToApplications();

// The editor's look: the "Fusion" style, the dark palette and its font.
void applyLook(QApplication *app);

struct MainWindow
{
    CEditor *editor = nullptr;
    QQuickView *view = nullptr;
};
// The main window around its page view, shown as the program shows it: the
// QML types of the editing layer registered, the window as "editor" in the
// view's QML, where it stood at the end of the last run or over the whole
// screen. The window holds the view: deleting the window deletes both.
// Where the OpenGL context the program started for its windows could not
// be made, the window goes again before it is drawn and both are null.
MainWindow showMainWindow(CContentController *controller);

// The whole program.
int run(int argc, char **argv);

} // namespace CStartup

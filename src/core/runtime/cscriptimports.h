#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The imports of an author's script, read before the QML engine sees its
// text. A script may import only Qt Quick, its Controls and Layouts, Qt's
// graphical effects, QtQml and its models, and the runtime module
// "Quillon.Runtime"; every other module (web engine, multimedia, labs,
// local storage, dialogs, windows, ...), every file, folder or address
// import, and Qt Quick under a qualifier is refused. So is a header that
// cannot be read plainly (escapes in names, odd tokens): what the engine
// would read there is not guessed at.
//
// The text that is compiled is the script's own with one import more, after
// the author's: "Quillon.Script", whose types stand in for those of Qt
// Quick that reach files (Canvas, AnimatedImage, Loader), on the same line,
// so that the engine's line numbers stay the author's. The text a script hands Qt.createQmlObject is read and
// compiled the same way (CQtObjectGuard).
namespace CScriptImports {

struct Result
{
    bool allowed = false;
    // The import refused, as written ("QtWebEngine 1.10", "\"lib\""), or
    // the text where reading stopped.
    QString refused;
    // What to compile, when allowed.
    QByteArray text;
};

Result check(const QByteArray &script);
// Whether a module of that name may be imported.
bool isAllowedModule(const QString &uri);
// The module the checked text imports last.
QString guardModule();

} // namespace CScriptImports

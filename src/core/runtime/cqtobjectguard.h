#pragma once

class QQmlContext;
class QQmlEngine;
class QString;

// The engine's Qt object as an author's script sees it: Qt.createQmlObject
// and Qt.createComponent are the two doors through which QML text reaches
// the engine besides the script's own file, and they stand in the JavaScript
// engine, where no interceptor sees them. Called from a script (from code
// whose QML context lies inside a script's context, CUserQmlItem), the text
// of createQmlObject is checked as the script's own is (CScriptImports: the
// allowed modules, nothing else, the guarded types of Quillon.Script in
// place of Qt's) and compiled as checked; createComponent, which would load
// a file (the program's own QML, a file of Qt's folders) as code, is
// refused. A refusal throws in the script and is said in the author's log.
// The program's own QML calls the originals.
//
// Qt offers no public way in: the two functions of the engine's Qt object
// are replaced through the JavaScript engine's private interface, once per
// engine, before any QML runs there.
namespace CQtObjectGuard {

void install(QQmlEngine *engine);

// The root context of a script, from its making to its end.
void addScriptContext(QQmlContext *context);
void removeScriptContext(QQmlContext *context);
// Whether context is a script's, or lies inside one.
bool isScriptContext(const QQmlContext *context);
// Whether the code engine runs now is a script's (engine's thread only).
bool isScriptCalling(QQmlEngine *engine);

} // namespace CQtObjectGuard

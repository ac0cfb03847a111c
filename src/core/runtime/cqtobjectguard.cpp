/*
 * Puts guarded functions in place of two functions of a QML engine's Qt object and keeps the
 * originals per engine. A guarded function finds the QML context that calls it and climbs through
 * its parents; when none is registered as a script's, the saved original gets the call unchanged.
 * For a script, QML text is checked and its checked form compiled, while loading a component ends
 * in a JavaScript error. A script's root context therefore has to be registered before its code
 * runs.
 */
#include "cqtobjectguard.h"

#include "cengineguard.h"
#include "clogger.h"
#include "cscriptimports.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

#include <private/qqmlcontext_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4functionobject_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>

#include <memory>

namespace {

// The engine's own two functions, for the program's QML. They may outlive
// their engine: the JavaScript engine lets its persistent values do so.
struct Originals
{
    std::shared_ptr<QV4::PersistentValue> createQmlObject;
    std::shared_ptr<QV4::PersistentValue> createComponent;
};

// install() fills an entry and the engine's end removes it, so a later engine at the same address
// starts without one and gets its own.
QHash<QV4::ExecutionEngine *, Originals> &originals()
{
    static QHash<QV4::ExecutionEngine *, Originals> functions;
    return functions;
}

// The addresses kept here are compared and not followed. A context must be taken out when it ends,
// or another one made at the same address would count as a script's.
QSet<const QQmlContext *> &scriptContexts()
{
    static QSet<const QQmlContext *> contexts;
    return contexts;
}

// The context of the QML code that calls, and whether it is a script's.
QQmlContext *callingContext(QV4::ExecutionEngine *engine)
{
    QQmlContextData *data = engine->callingQmlContext();
    return data ? data->asQQmlContext() : nullptr;
}

// Leaves a JavaScript exception pending in the engine, so a caller returns this result at once and
// runs nothing further.
QV4::ReturnedValue refuse(QV4::ExecutionEngine *engine, QQmlContext *context, const QString &message)
{
    const QString file = context ? context->baseUrl().fileName() : QString();
    qWarning() << Q_FUNC_INFO << file << message;
    CLogger::instance()->addMessage(message, file);
    return engine->throwError(message);
}

QV4::ReturnedValue callOriginal(const QV4::FunctionObject *b, const QV4::PersistentValue *original,
                                const QV4::Value *thisObject, const QV4::Value *argv, int argc)
{
    QV4::Scope scope(b);
    QV4::ScopedFunctionObject function(scope, original ? original->value() : QV4::Value::undefinedValue());
    // Reached when nothing callable was saved for this engine: the calling code gets an error it
    // can catch.
    if (!function)
        return scope.engine->throwError(QStringLiteral("Qt: not available"));
    return function->call(thisObject, argv, argc);
}

QV4::ReturnedValue guardedCreateQmlObject(const QV4::FunctionObject *b, const QV4::Value *thisObject,
                                          const QV4::Value *argv, int argc)
{
    QV4::Scope scope(b);
    const Originals &own = originals()[scope.engine];
    QQmlContext *context = callingContext(scope.engine);
    // A call with fewer than two arguments goes on unchanged as well, since the steps below read
    // argv[0] and argv[1].
    if (!CQtObjectGuard::isScriptContext(context) || argc < 2)
        return callOriginal(b, own.createQmlObject.get(), thisObject, argv, argc);
    const CScriptImports::Result checked = CScriptImports::check(argv[0].toQStringNoThrow().toUtf8());
    if (!checked.allowed) {
        return refuse(scope.engine, context,
                      QCoreApplication::translate("CUserQmlItem", "This script uses a module that presentations may not use: %1")
                          .arg(checked.refused));
    }
    // The checked text is the one compiled, at the script's place: a path of
    // the script's choosing would place it elsewhere. The engine asks for
    // that place as it would for a file, which it then does not load.
    if (CEngineGuard *guard = CEngineGuard::of(scope.engine->qmlEngine()))
        guard->markChecked(context->baseUrl().resolved(QUrl(QStringLiteral("inline"))),
                           context->baseUrl().fileName() + QStringLiteral(" (Qt.createQmlObject)"));
    // These slots lie on the JavaScript stack, where the garbage collector sees them. In a plain
    // C++ array the new string could be collected before the call.
    QV4::Value *arguments = scope.alloc(2);
    arguments[0] = scope.engine->newString(QString::fromUtf8(checked.text));
    arguments[1] = argv[1];
    return callOriginal(b, own.createQmlObject.get(), thisObject, arguments, 2);
}

QV4::ReturnedValue guardedCreateComponent(const QV4::FunctionObject *b, const QV4::Value *thisObject,
                                          const QV4::Value *argv, int argc)
{
    QV4::Scope scope(b);
    QQmlContext *context = callingContext(scope.engine);
    if (!CQtObjectGuard::isScriptContext(context))
        return callOriginal(b, originals()[scope.engine].createComponent.get(), thisObject, argv, argc);
    return refuse(scope.engine, context,
                  QCoreApplication::translate("CUserQmlItem",
                                              "A script loads no QML file (Qt.createComponent of %1): an inline "
                                              "Component does what it would")
                      .arg(argc > 0 ? argv[0].toQStringNoThrow() : QString()));
}

} // namespace

namespace CQtObjectGuard {

void install(QQmlEngine *engine)
{
    QV4::ExecutionEngine *v4 = engine->handle();
    // A second run would save the guarded functions as the originals, and each would then call
    // itself without end.
    if (originals().contains(v4))
        return;
    QV4::Scope scope(v4);
    QV4::ScopedString qtName(scope, v4->newString(QStringLiteral("Qt")));
    QV4::ScopedObject qt(scope, v4->globalObject->get(qtName));
    if (!qt) {
        qWarning() << Q_FUNC_INFO << "the engine has no Qt object";
        return;
    }
    Originals &own = originals()[v4];
    QV4::ScopedString createQmlObject(scope, v4->newString(QStringLiteral("createQmlObject")));
    QV4::ScopedString createComponent(scope, v4->newString(QStringLiteral("createComponent")));
    // Both functions must be read before the properties are redefined below. The persistent values
    // keep them alive once the Qt object no longer refers to them.
    own.createQmlObject = std::make_shared<QV4::PersistentValue>(v4, qt->get(createQmlObject));
    own.createComponent = std::make_shared<QV4::PersistentValue>(v4, qt->get(createComponent));
    // As the engine's own: read-only, so no script puts its own there.
    qt->defineDefaultProperty(QStringLiteral("createQmlObject"), guardedCreateQmlObject, 3, QV4::Attr_ReadOnly);
    qt->defineDefaultProperty(QStringLiteral("createComponent"), guardedCreateComponent, 3, QV4::Attr_ReadOnly);
    // The engine is nearly gone when destroyed is emitted, so v4 serves as a key here and is not
    // followed.
    QObject::connect(engine, &QObject::destroyed, [v4] { originals().remove(v4); });
}

void addScriptContext(QQmlContext *context)
{
    scriptContexts().insert(context);
}

void removeScriptContext(QQmlContext *context)
{
    scriptContexts().remove(context);
}

bool isScriptCalling(QQmlEngine *engine)
{
    return engine && isScriptContext(callingContext(engine->handle()));
}

// Code inside a script often runs in a context below the script's root. With root R registered, a
// context C whose parent B lies in R is found on the third step. Null gives false.
bool isScriptContext(const QQmlContext *context)
{
    for (const QQmlContext *at = context; at; at = at->parentContext()) {
        if (scriptContexts().contains(at))
            return true;
    }
    return false;
}

} // namespace CQtObjectGuard

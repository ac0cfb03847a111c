/*
 * Puts a check in front of saveToFile on the results of item grabs. An event filter on the
 * application catches the event that completes a grab and gives the result a meta-object of its
 * own. Its metaCall runs the file name through target, then either puts the permitted path in its
 * place or fails the call; other calls go through unchanged.
 */
#include "cgrabguard.h"

#include "clogger.h"
#include "cscriptguard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QQuickItemGrabResult>
#include <QUrl>

#include <private/qobject_p.h>

namespace {

// A grab result's meta-object: Qt's own, with its save checked first.
class GuardedResult : public QAbstractDynamicMetaObject
{
public:
    // With Qt's own static data the object still shows the same methods under the same indices, so
    // lookups by name work as before.
    GuardedResult() { d = QQuickItemGrabResult::staticMetaObject.d; }

    int metaCall(QObject *object, QMetaObject::Call call, int id, void **arguments) override
    {
        // arguments[0] points to the place for the return value and may be null; arguments[1]
        // points to the file name.
        if (call == QMetaObject::InvokeMetaMethod && method(id).name() == "saveToFile" && arguments[1]) {
            auto *fileName = reinterpret_cast<QString *>(arguments[1]);
            const QString target = CGrabGuard::target(*fileName);
            if (target.isEmpty()) {
                const QString message = QCoreApplication::translate(
                    "CGrabGuard", "Refused to save a picture of an item as %1: pictures are saved into the project's "
                                  "folder, under a picture's suffix").arg(*fileName);
                qWarning() << Q_FUNC_INFO << message;
                CLogger::instance()->addMessage(message, *fileName);
                if (arguments[0])
                    *reinterpret_cast<bool *>(arguments[0]) = false;
                // A negative id tells the caller that the call has been dealt with.
                return -1;
            }
            *fileName = target;
        }
        // This has to be qt_metacall: QMetaObject::metacall would find this meta-object again and
        // never end.
        return object->qt_metacall(call, id, arguments);
    }
};

// Sees every grab result as it completes, before anything can ask it to
// save, and guards it.
class ResultWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event a grab result gets when its picture is there.
        if (event->type() == QEvent::Type(QEvent::User + 1) && qobject_cast<QQuickItemGrabResult *>(watched)) {
            QObjectPrivate *d = QObjectPrivate::get(watched);
            // A result that already has a dynamic meta-object keeps it. The new one is deleted by
            // Qt along with its object.
            if (!d->metaObject)
                d->metaObject = new GuardedResult;
        }
        return false;
    }
};

} // namespace

namespace CGrabGuard {

void install()
{
    static QObject *watch = nullptr;
    // Without an application nothing is remembered, so a later call can still install the filter.
    if (watch || !QCoreApplication::instance())
        return;
    watch = new ResultWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

QString target(const QString &fileName)
{
    const QString path = CScriptGuard::workingFolderTarget(QUrl(), fileName);
    if (path.isEmpty())
        return QString();
    // "Photo.PNG" is tested as "png"; a name without a suffix matches no format and is refused.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? path : QString();
}

} // namespace CGrabGuard

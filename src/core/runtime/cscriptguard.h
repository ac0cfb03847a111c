#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QQmlEngine;

// The checks behind the runtime's guarded types, published to QML as the
// singleton "ScriptGuard" of Quillon.Runtime: the media player "Media" and
// the canvas an author's script gets (Quillon.Script). Each stands in for
// a property or method of Qt's type that reaches files or the network:
// the original is out of reach of QML, and only this object, after its
// check, sets or calls it. A refusal is said in the author's log.
class CScriptGuard : public QObject
{
    Q_OBJECT

public:
    // One per engine, which owns it as its singleton.
    explicit CScriptGuard(QQmlEngine *engine);

    // Gives player the media at source when the engine may load it and, for
    // a web address, once its host is known not to be local; else leaves it
    // empty. A later source wins over an earlier one still being checked.
    Q_INVOKABLE void setMediaSource(QObject *player, const QUrl &source);
    // Sets item's picture to source when the engine may load it as a
    // picture (an animated image of a script); else leaves it empty.
    Q_INVOKABLE void setPictureSource(QObject *item, const QUrl &source);
    // Refuses source, a file a script's loader was to load as code (unless
    // empty): it loads nothing, the author's log says so.
    Q_INVOKABLE void refuseSource(QObject *item, const QUrl &source);

    // Writes canvas's picture to fileName (a relative name from the
    // script's folder) when that is a file of the working folder, not a
    // link; false otherwise.
    Q_INVOKABLE bool saveCanvas(QObject *canvas, const QString &fileName);
    // Whether canvas may load the picture at url (relative to the script).
    Q_INVOKABLE bool isPictureAllowed(QObject *canvas, const QUrl &url);
    // Loads the picture for canvas when it may.
    Q_INVOKABLE void loadCanvasImage(QObject *canvas, const QUrl &url);
    // canvas's drawing context (made by its context type) wrapped so that
    // a picture named by its address is checked first; null before the
    // canvas has one. The context itself is never handed out.
    Q_INVOKABLE QJSValue guardedContext(const QJSValue &canvas);

    // Where fileName, as a canvas of the script at base would write it,
    // lands; empty unless inside the working folder and not a link.
    static QString workingFolderTarget(const QUrl &base, const QString &fileName);

private:
    QUrl resolved(QObject *object, const QUrl &url) const;
    void refuse(const QUrl &url) const;

    QPointer<QQmlEngine> m_engine;
    QObject *m_pictureCheck;
};

#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class QQmlComponent;
class QQmlContext;

// An author's QML file of the working folder, shown over its object. It
// runs only while the runtime trusts the project's scripts
// (CRuntime::areScriptsTrusted), and only when its imports are the allowed
// ones (CScriptImports); its checked text is compiled, never the file
// again. It runs in a context of its own that hides the host's objects (the
// editor, the content controller, the runtime, ...): they read as null
// there. What it sees of the presentation is its object's run-time values,
// "values". Why it does not run is its notice, which its place shows; its
// errors go to the author's log.
class CUserQmlItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QObject *values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY loadedChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY loadedChanged)

public:
    explicit CUserQmlItem(QQuickItem *parent = nullptr);
    ~CUserQmlItem() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QObject *values() const { return m_values; }
    void setValues(QObject *values);
    bool isLoaded() const { return m_item != nullptr; }
    QString errorString() const { return m_error; }
    // "Script not run" while the scripts are not trusted, the refused
    // module, or empty.
    QString notice() const { return m_notice; }

    // The largest script read, in bytes.
    static constexpr qint64 maxScriptBytes = 4 * 1024 * 1024;

    // The names of the host's context properties that user QML must not see.
    static QStringList hiddenNames();
    static void addHiddenName(const QString &name);

signals:
    void sourceChanged();
    void valuesChanged();
    void loadedChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void reload();
    void unload();
    void whenStatusChanged();
    void fail(const QString &message);
    void hold(const QString &notice);
    void followTrust(QQmlEngine *engine);

    QString m_source;
    QPointer<QObject> m_values;
    QQmlComponent *m_component = nullptr;
    QQmlContext *m_context = nullptr;
    QPointer<QQuickItem> m_item;
    QString m_error;
    QString m_notice;
    bool m_followsTrust = false;
};

#pragma once

#include "model/cscript.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <deque>
#include <functional>

class CBase;
class CPage;
class CRuntime;
class QTimer;
class QVariantAnimation;
struct CActionRow;

// Plays the project's action entries while a presentation runs: every
// entry waits on its source's event and runs its action on its target,
// after its delay, with its arguments and animation. Actions change the
// run-time values of the shown objects only, never the project; they are
// dropped when playing ends. Published to QML as runtime.scripts.
class CScriptRuntime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool floatingEnabled READ isFloatingEnabled NOTIFY floatingEnabledChanged)
    Q_PROPERTY(bool maximizingEnabled READ isMaximizingEnabled NOTIFY maximizingEnabledChanged)
    Q_PROPERTY(QVariantList hiddenButtons READ hiddenButtons NOTIFY hiddenButtonsChanged)

public:
    // Zero-delay chains of entries firing each other stop at this depth.
    static constexpr int maxChainDepth = 32;
    // Duration of an animated action whose entry gives none, in ms.
    static constexpr int defaultAnimationDuration = 300;

    struct Navigator
    {
        std::function<bool(int absoluteIndex)> showPage;
        std::function<int()> currentIndex;
        std::function<int()> pageCount;
    };

    explicit CScriptRuntime(CRuntime *runtime);
    ~CScriptRuntime() override;

    void setNavigator(const Navigator &navigator) { m_navigator = navigator; }

    bool isPlaying() const { return m_playing; }
    // Plays while wanted and not suspended ("Suspend actions" of the
    // editor). Ending drops every run-time value the actions set, their
    // animations and the firings still waiting.
    void setPlaying(bool playing);
    void setSuspended(bool suspended);
    // Another project was loaded: its entries are indexed and it raises
    // its opening event.
    void projectLoaded();

    bool isFloatingEnabled() const { return m_floating; }
    bool isMaximizingEnabled() const { return m_maximizing; }
    QVariantList hiddenButtons() const;
    Q_INVOKABLE bool isButtonHidden(int number) const { return m_hiddenButtons.contains(number); }

    // The source raised event; carried are its values (index, value, ...).
    // subObject is the part of the source that raised it (Self or
    // BlockContent).
    Q_INVOKABLE void raise(QObject *source, int subObject, const QString &event,
                           const QVariantList &carried = QVariantList());
    // Project events (page changes, bars, inactivity).
    Q_INVOKABLE void raiseProject(const QString &event, const QVariantList &carried = QVariantList());

    // A bar button with that action was pressed: its project event.
    Q_INVOKABLE void barButtonPressed(const QString &action);
    // The audience maximised or restored a widget (a tap, a double tap).
    Q_INVOKABLE void toggleMaximized(QObject *block);
    // The audience drags a floating widget while the presentation plays.
    // A widget floats when the presentation lets widgets float, no action
    // turned floating off and the widget is not fixed; without several
    // users only one widget moves at a time. beginDrag is false when the
    // widget may not move now; dragTo puts it at (x, y), fractions of its
    // page, as run-time values only, kept on the page as far as it was
    // there when the drag began.
    Q_INVOKABLE bool beginDrag(QObject *block);
    Q_INVOKABLE void dragTo(QObject *block, double x, double y);
    Q_INVOKABLE void endDrag(QObject *block);
    int draggedCount() const { return m_dragged.size(); }

    // The audience touched, moved or typed: a new idle spell begins.
    Q_INVOKABLE void noteActivity();
    // One more second without activity (the idle timer's tick; tests call
    // it themselves): the inactivity events, each once per spell.
    void idleSecond();
    int idleSeconds() const { return m_idleSeconds; }

    // The shown page changed: leave and enter events.
    void pageShown(CPage *previous, CPage *page);

    // Entries known, for tests and the bench.
    int indexedCount() const { return m_indexedCount; }
    // Indexes again now instead of on the next turn of the event loop.
    void reindex();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void playingChanged(bool playing);
    void floatingEnabledChanged(bool enabled);
    void maximizingEnabledChanged(bool enabled);
    void hiddenButtonsChanged();
    // Calls for the QML side: a function of the widget kind of base, of its
    // frame, or of the page view.
    void kindCall(QObject *base, const QString &function, const QVariantList &arguments);
    void itemCall(QObject *base, const QString &function, const QVariantList &arguments, int easing,
                  int duration);
    void pageCall(QObject *page, const QString &function, const QVariantList &arguments);
    // An action was run (tests, logs).
    void actionRun(const QString &name, unsigned int targetId);

private:
    struct Indexed
    {
        CScriptEntry entry;
        const CActionRow *row = nullptr; // null for set-property entries
        QStringList argumentTypes;
    };
    struct Firing
    {
        Indexed indexed;
        QVariantList carried;
        int depth;
    };
    using Key = QPair<quint64, QString>;

    static Key keyOf(int type, int subObject, unsigned int id, const QString &event);
    void scheduleReindex();
    void watchAdaptors();
    void enqueue(const Key &key, const QVariantList &carried, int depth);
    void drain();
    void run(const Indexed &indexed, const QVariantList &carried, int depth);
    bool runSetProperty(const CScriptEntry &entry, CBase *target, const QVariantList &carried, int depth);
    // The value argument index stands for; false when it cannot be had.
    bool argumentValue(const CScriptEntry &entry, int index, const QString &type, const QVariantList &carried,
                       QVariant *value);
    // The map of base's values by name: a CRuntimeMap, or the play map.
    QObject *mapOf(CBase *base, const QString &name);
    void setValue(CBase *base, const QString &mapName, const QString &key, const QVariant &value,
                  const CScriptEntry &entry, bool animatable, int depth);
    void stopAnimation(QObject *map, const QString &key);
    void valueEvents(CBase *base, const QString &key, const QVariant &before, const QVariant &after, int depth);
    void raiseAt(CBase *base, int subObject, const QString &event, const QVariantList &carried, int depth);
    void zOrderEdge(CBase *base, bool front, const CScriptEntry &entry, int depth);
    void unmaximizeAll(CBase *page, int depth);
    void setButtonHidden(int number, bool hidden);
    void logOnce(const CScriptEntry &entry, const QString &why);
    void dropValues();

    CRuntime *m_runtime;
    Navigator m_navigator;
    QTimer *m_idleTimer;
    int m_idleSeconds = 0;
    void apply();

    bool m_wanted = false;
    bool m_suspended = false;
    bool m_playing = false;
    bool m_floating = true;
    bool m_maximizing = true;
    QSet<int> m_hiddenButtons;
    // The widgets being dragged, with the page rectangle each may move in.
    QHash<CBase *, QRectF> m_dragged;

    QHash<Key, QVector<Indexed>> m_index;
    QPointer<CBase> m_root;
    QHash<unsigned int, QPointer<CBase>> m_bases;
    int m_indexedCount = 0;
    bool m_reindexQueued = false;
    QList<QMetaObject::Connection> m_adaptorConnections;

    std::deque<Firing> m_queue;
    bool m_draining = false;
    bool m_depthLogged = false;
    QSet<QString> m_logged;
    QHash<QPair<QObject *, QString>, QPointer<QVariantAnimation>> m_animations;
    // Delayed firings of an earlier play are not run.
    quint64 m_generation = 0;
};

/*
 * Runs a project's action entries while it plays. A raised event becomes a key, the key finds its
 * entries in m_index, and these go through a queue that drain() empties one at a time. Running an
 * entry changes values in the objects' runtime maps, at once or by an animation, emits a signal
 * for the view or turns the page. Such changes raise further events one level deeper, up to a
 * limit. The index has to be built before an event can find anything, and stopping drops the
 * queue, the index and the values set during play.
 */
#include "cscriptruntime.h"

#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cpropertytable.h"
#include "cruntime.h"
#include "cruntimevalues.h"
#include "model/cscriptadaptor.h"
#include "cscripttables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QEasingCurve>
#include <QQmlPropertyMap>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace {

// The sub-objects a Property argument that names none is looked for in.
const char *const propertyMapOrder[] = {"base", "style", "pageFont", "headerFont", "bodyFont", "content"};

// Null for a sub-object without a map of its own. argumentValue then searches propertyMapOrder,
// while runSetProperty takes it for an unknown property.
const char *mapNameOf(CEnums::SubObject subObject)
{
    switch (subObject) {
    case CEnums::Self:
        return "base";
    case CEnums::Style:
        return "style";
    case CEnums::PageFont:
        return "pageFont";
    case CEnums::BlockHeaderFont:
        return "headerFont";
    case CEnums::BlockBodyFont:
        return "bodyFont";
    case CEnums::BlockContent:
        return "content";
    case CEnums::BarStyle:
        return "bar";
    case CEnums::ProjectStyle:
        return "presentation";
    default:
        return nullptr;
    }
}

// Minus one for everything but a block, also for null. Rows of the action table with a negative
// subType are not compared with it.
int subTypeOf(const CBase *base)
{
    if (base && base->objectType() == CEnums::Block)
        return int(static_cast<const CBlock *>(base)->delegateType());
    return -1;
}

// A value of a Qt type name; false for NaN and what does not convert.
bool convert(const QVariant &in, const QString &type, QVariant *out)
{
    if (type == QLatin1String("double")) {
        bool ok = false;
        const double d = in.toDouble(&ok);
        if (!ok || std::isnan(d))
            return false;
        *out = d;
    } else if (type == QLatin1String("int")) {
        bool ok = false;
        // Whole numbers go through double so that fractions round and large values stop at the
        // limits of int: 2.6 gives 3 and 1e12 gives INT_MAX. Casting a double outside that range
        // would be undefined.
        const double d = in.toDouble(&ok);
        if (!ok || std::isnan(d))
            return false;
        *out = int(qBound(double(INT_MIN), std::round(d), double(INT_MAX)));
    } else if (type == QLatin1String("bool")) {
        // QVariant's own conversion takes any text but an empty one, "0" and "false" as true. Here
        // only "true" and "1" count, so "yes" is false.
        if (in.type() == QVariant::String) {
            const QString text = in.toString().trimmed().toLower();
            *out = text == QLatin1String("true") || text == QLatin1String("1");
        } else {
            *out = in.toBool();
        }
    } else {
        *out = in.toString();
    }
    return true;
}

// The maps actions read and write: an object's numbered properties, or
// its play map of what actions set besides them.
QVariant valueIn(QObject *map, const QString &key)
{
    // A null map, or one of neither kind, reads as an invalid value; insertInto ignores it and
    // hasKey says false.
    if (auto *values = qobject_cast<CRuntimeMap *>(map))
        return values->value(key);
    auto *play = qobject_cast<QQmlPropertyMap *>(map);
    return play ? play->value(key) : QVariant();
}

void insertInto(QObject *map, const QString &key, const QVariant &value)
{
    if (auto *values = qobject_cast<CRuntimeMap *>(map))
        values->insert(key, value);
    else if (auto *play = qobject_cast<QQmlPropertyMap *>(map))
        play->insert(key, value);
}

bool hasKey(QObject *map, const QString &key)
{
    if (auto *values = qobject_cast<CRuntimeMap *>(map))
        return values->contains(key);
    auto *play = qobject_cast<QQmlPropertyMap *>(map);
    return play && play->contains(key);
}

} // namespace

CScriptRuntime::CScriptRuntime(CRuntime *runtime)
    : QObject(runtime)
    , m_runtime(runtime)
    , m_idleTimer(new QTimer(this))
{
    // One tick is one second, which idleSecond counts on. The timer runs only during play.
    m_idleTimer->setInterval(1000);
    connect(m_idleTimer, &QTimer::timeout, this, &CScriptRuntime::idleSecond);
}

CScriptRuntime::~CScriptRuntime() = default;

// Used both to fill the index and to look events up, so the two agree on how an unnamed sub-object
// and the project are written.
CScriptRuntime::Key CScriptRuntime::keyOf(int type, int subObject, unsigned int id, const QString &event)
{
    if (subObject == CEnums::AnySubObject)
        subObject = CEnums::Self;
    // The project raises its events whatever its id.
    if (type == CEnums::Project)
        id = 0;
    // The id takes the low 32 bits, the sub-object the 8 above and the type the rest: type 2,
    // sub-object 1, id 7 is 2<<40 | 1<<32 | 7. Keys stay distinct as long as a sub-object's number
    // fits in 8 bits.
    return Key((quint64(type) << 40) | (quint64(subObject) << 32) | id, event);
}

void CScriptRuntime::setPlaying(bool playing)
{
    m_wanted = playing;
    apply();
}

void CScriptRuntime::setSuspended(bool suspended)
{
    m_suspended = suspended;
    apply();
}

void CScriptRuntime::projectLoaded()
{
    // A delayed entry keeps the generation it was fired in and does nothing once that has changed,
    // so no timer of the former project reaches the new one.
    ++m_generation;
    m_queue.clear();
    dropValues();
    if (!m_playing)
        return;
    // The new project's entries have to be in the index before its opening event looks for them.
    reindex();
    raiseProject(QStringLiteral("eventOpenedProject"));
}

// Play runs when it is wanted and not suspended. Lifting a suspension therefore starts afresh,
// with values reset and the opening event raised again, rather than going on where it stopped.
void CScriptRuntime::apply()
{
    const bool playing = m_wanted && !m_suspended;
    // Without this, a repeated call with the same wish would raise the opening event again.
    if (playing == m_playing)
        return;
    m_playing = playing;
    ++m_generation;
    m_idleSeconds = 0;
    if (playing) {
        // Installed on the application, so that input to any window counts as activity.
        qApp->installEventFilter(this);
        m_idleTimer->start();
        reindex();
    } else {
        qApp->removeEventFilter(this);
        m_idleTimer->stop();
        m_queue.clear();
        m_index.clear();
        m_bases.clear();
        m_indexedCount = 0;
        for (const QMetaObject::Connection &c : qAsConst(m_adaptorConnections))
            disconnect(c);
        m_adaptorConnections.clear();
        dropValues();
    }
    // Listeners learn that play has begun before the first entries run.
    emit playingChanged(playing);
    if (playing)
        raiseProject(QStringLiteral("eventOpenedProject"));
}

// The animations stop first, since one still running would write into the values just reset. Those
// that ended by themselves have deleted themselves and left null pointers.
void CScriptRuntime::dropValues()
{
    for (auto it = m_animations.begin(); it != m_animations.end(); ++it) {
        if (it.value())
            it.value()->stop();
    }
    m_animations.clear();
    m_runtime->resetPlayValues();
    m_dragged.clear();
    m_logged.clear();
    m_depthLogged = false;
    // If either switch is off, both are turned on and both signals go out, so a listener may be
    // told a value it already has.
    if (!m_floating || !m_maximizing) {
        m_floating = m_maximizing = true;
        emit floatingEnabledChanged(true);
        emit maximizingEnabledChanged(true);
    }
    if (!m_hiddenButtons.isEmpty()) {
        m_hiddenButtons.clear();
        emit hiddenButtonsChanged();
    }
}

QVariantList CScriptRuntime::hiddenButtons() const
{
    QVariantList list;
    for (int number : m_hiddenButtons)
        list.append(number);
    return list;
}

// Many changes in a row lead to one rebuild, made when control is back in the event loop. Play may
// have stopped by then, so m_playing is asked again.
void CScriptRuntime::scheduleReindex()
{
    if (m_reindexQueued || !m_playing)
        return;
    m_reindexQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_reindexQueued = false;
        if (m_playing)
            reindex();
    });
}

// Walks the objects twice: an entry may target an object that comes later in the tree, so m_bases
// has to be complete before the first entry is resolved. The old connections are cut first, or
// each rebuild would add another set.
void CScriptRuntime::reindex()
{
    for (const QMetaObject::Connection &c : qAsConst(m_adaptorConnections))
        disconnect(c);
    m_adaptorConnections.clear();
    m_index.clear();
    m_indexedCount = 0;
    m_bases.clear();
    auto *values = static_cast<CRuntimeValues *>(m_runtime->magazineValues());
    m_root = values ? values->baseObject() : nullptr;
    if (!m_root)
        return;
    for (CBase *base : CBase::Container<CBase *>(m_root))
        m_bases.insert(base->id(), base);
    for (CBase *base : CBase::Container<CBase *>(m_root)) {
        CScriptAdaptor *adaptor = base->scriptAdaptor();
        if (!adaptor)
            continue;
        // Connected before the active check below, so that an adaptor now inactive brings about a
        // rebuild when it becomes active.
        m_adaptorConnections.append(
            connect(adaptor, &CScriptAdaptor::entriesChanged, this, &CScriptRuntime::scheduleReindex));
        m_adaptorConnections.append(
            connect(adaptor, &CScriptAdaptor::activeChanged, this, &CScriptRuntime::scheduleReindex));
        if (!adaptor->isActive())
            continue;
        for (const CScriptEntry &entry : adaptor->entries()) {
            if (entry.type() == CScriptEntry::NoEntry || entry.event().isNull())
                continue;
            // The row stays null unless the entry is a connection; run() deals with property
            // entries before it reads the row.
            Indexed indexed{entry, nullptr, {}};
            if (entry.type() == CScriptEntry::Connection) {
                const CScriptObject t = entry.target();
                // The kind of a target that exists is its own.
                const CBase *target = m_bases.value(t.id());
                // A missing target is looked up by the kind stored in the entry. The entry is
                // still indexed, and run() reports the missing target when it fires.
                const int subType = target && target->objectType() == CEnums::Block ? subTypeOf(target) : t.subType();
                indexed.row = CActionTable::find(entry.action().name(), t.type(), subType, t.subObject());
                if (!indexed.row) {
                    logOnce(entry, QStringLiteral("unknown action"));
                    continue;
                }
                indexed.argumentTypes = CActionTable::argumentTypes(*indexed.row);
            }
            const CScriptObject s = entry.source();
            // Filed under the entry's source, not under the object whose adaptor holds it, so an
            // entry can react to another object's events.
            m_index[keyOf(s.type(), s.subObject(), s.id(), entry.event().name())].append(indexed);
            ++m_indexedCount;
        }
    }
}

void CScriptRuntime::raise(QObject *source, int subObject, const QString &event, const QVariantList &carried)
{
    auto *base = qobject_cast<CBase *>(source);
    if (!base)
        return;
    raiseAt(base, subObject, event, carried, 0);
}

void CScriptRuntime::raiseProject(const QString &event, const QVariantList &carried)
{
    enqueue(keyOf(CEnums::Project, CEnums::Self, 0, event), carried, 0);
}

void CScriptRuntime::raiseAt(CBase *base, int subObject, const QString &event, const QVariantList &carried, int depth)
{
    enqueue(keyOf(base->objectType(), subObject, base->id(), event), carried, depth);
}

void CScriptRuntime::barButtonPressed(const QString &action)
{
    static const QHash<QString, QString> events = [] {
        QHash<QString, QString> map{
            {QStringLiteral("contents"), QStringLiteral("eventContentsButtonPressed")},
            {QStringLiteral("share"), QStringLiteral("eventSareButtonPressed")},
            {QStringLiteral("print"), QStringLiteral("eventPrintButtonPressed")},
            {QStringLiteral("rotate"), QStringLiteral("eventRotateButtonPressed")},
            {QStringLiteral("marker"), QStringLiteral("eventMarkerButtonPressed")},
            {QStringLiteral("close"), QStringLiteral("eventExitButtonPressed")},
            {QStringLiteral("previousPage"), QStringLiteral("eventNavigationRowPrevPressed")},
            {QStringLiteral("nextPage"), QStringLiteral("eventNavigationRowNextPressed")},
            {QStringLiteral("home"), QStringLiteral("eventButton1Pressed")},
        };
        // Adds "button1" to "button10". "home" and "button1" raise the same event; a name not in
        // the table raises none.
        for (int n = 1; n <= 10; ++n)
            map.insert(QStringLiteral("button%1").arg(n), QStringLiteral("eventButton%1Pressed").arg(n));
        return map;
    }();
    const QString event = events.value(action);
    if (!event.isEmpty())
        raiseProject(event);
}

// The new value is stored before the events go out, so entries fired by them read the new state.
// Maximizing raises eventExpandedBlock on the block and its page, then eventToggleMaximize with
// true.
void CScriptRuntime::toggleMaximized(QObject *block)
{
    auto *base = qobject_cast<CBlock *>(block);
    QObject *map = m_playing && base ? mapOf(base, QStringLiteral("base")) : nullptr;
    if (!map)
        return;
    const QVariant before = valueIn(map, QStringLiteral("maximized"));
    const QVariant after = !before.toBool();
    insertInto(map, QStringLiteral("maximized"), after);
    valueEvents(base, QStringLiteral("maximized"), before, after, 0);
    raiseAt(base, CEnums::Self, QStringLiteral("eventToggleMaximize"), {after}, 1);
}

// False when the block may not be moved: outside play, with floating switched off here or in the
// magazine, when it is stationary, or when it is already held.
bool CScriptRuntime::beginDrag(QObject *block)
{
    auto *base = qobject_cast<CBlock *>(block);
    QObject *map = m_playing && m_floating && base ? mapOf(base, QStringLiteral("base")) : nullptr;
    QObject *magazine = m_root ? mapOf(m_root, QStringLiteral("base")) : nullptr;
    QObject *presentation = m_root ? mapOf(m_root, QStringLiteral("presentation")) : nullptr;
    if (!map || !magazine || m_dragged.contains(base) || valueIn(map, QStringLiteral("stationary")).toBool()
        || valueIn(magazine, QStringLiteral("floatingBlocks")).toInt() == CMagazine::FloatingDisabled)
        return false;
    // A second block may be held at the same time only when the presentation allows several users.
    if (!m_dragged.isEmpty() && !(presentation && valueIn(presentation, QStringLiteral("multiUserEnabled")).toBool()))
        return false;
    // A running action's move of the widget gives way to the audience.
    stopAnimation(map, QStringLiteral("x"));
    stopAnimation(map, QStringLiteral("y"));
    const double x = valueIn(map, QStringLiteral("x")).toDouble();
    const double y = valueIn(map, QStringLiteral("y")).toDouble();
    const double width = valueIn(map, QStringLiteral("width")).toDouble();
    const double height = valueIn(map, QStringLiteral("height")).toDouble();
    // The room is counted in parts of the page from 0 to 1, and widened to take in where the block
    // is now. At width 0.3, x may run from 0 to 0.7; a block that starts at -0.1 gets -0.1 to 0.7,
    // so it does not jump on the first move.
    m_dragged.insert(base, QRectF(QPointF(qMin(0.0, x), qMin(0.0, y)),
                                  QPointF(qMax(1.0 - width, x), qMax(1.0 - height, y))));
    raiseAt(base, CEnums::Self, QStringLiteral("eventDragStart"), {}, 0);
    return true;
}

void CScriptRuntime::dragTo(QObject *block, double x, double y)
{
    auto *base = qobject_cast<CBase *>(block);
    const auto found = base ? m_dragged.constFind(base) : m_dragged.constEnd();
    QObject *map = found != m_dragged.constEnd() ? mapOf(base, QStringLiteral("base")) : nullptr;
    // NaN compares false with both limits and cannot be bounded, so it is turned away before it
    // reaches the map.
    if (!map || std::isnan(x) || std::isnan(y))
        return;
    const QRectF &room = found.value();
    insertInto(map, QStringLiteral("x"), qBound(room.left(), x, room.right()));
    insertInto(map, QStringLiteral("y"), qBound(room.top(), y, room.bottom()));
}

void CScriptRuntime::endDrag(QObject *block)
{
    auto *base = qobject_cast<CBase *>(block);
    // A block that is not held raises nothing, which covers a repeated end and a release after
    // pageShown has let it go.
    if (!base || !m_dragged.remove(base))
        return;
    raiseAt(base, CEnums::Self, QStringLiteral("eventDragEnd"), {}, 0);
}

void CScriptRuntime::noteActivity()
{
    m_idleSeconds = 0;
    // Restarting the timer makes the first idle second a full one, counted from the last input.
    if (m_playing)
        m_idleTimer->start();
}

void CScriptRuntime::idleSecond()
{
    if (!m_playing)
        return;
    ++m_idleSeconds;
    // Compared for equality, so each of these events comes once in a stretch without input.
    for (int seconds : {1, 5, 10, 30, 60}) {
        if (m_idleSeconds == seconds)
            raiseProject(QStringLiteral("eventInactiveSec%1").arg(seconds));
    }
    // The screensaver turns a page every activation time while nobody is
    // there, from the last page back to the first.
    auto *magazine = qobject_cast<CMagazine *>(m_root.data());
    const int activation = magazine ? magazine->screensaverActivationTime() : 0;
    // With an activation time of 20 the page turns at 20, 40 and 60 idle seconds, as turning it
    // does not reset the count. With 5 pages, index 4 is followed by (4 + 1) % 5 = 0.
    if (activation > 0 && m_idleSeconds % activation == 0 && m_navigator.showPage && m_navigator.currentIndex
        && m_navigator.pageCount && m_navigator.pageCount() > 1)
        m_navigator.showPage((m_navigator.currentIndex() + 1) % m_navigator.pageCount());
}

bool CScriptRuntime::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // Each input event reaches several objects: the window's is enough.
        if (watched->isWindowType())
            noteActivity();
        break;
    default:
        break;
    }
    // The base class returns false, so input is only observed and goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

void CScriptRuntime::pageShown(CPage *previous, CPage *page)
{
    if (!m_playing)
        return;
    // The widgets held went with the page left.
    m_dragged.clear();
    // The page left is told before the page entered, and for each the page's own event comes
    // before the project's. Both carry the page's absolute index.
    if (previous) {
        const QVariantList carried{previous->indexAbs()};
        raiseAt(previous, CEnums::Self, QStringLiteral("eventLeaved"), carried, 0);
        raiseProject(QStringLiteral("eventLeavedPage"), carried);
    }
    if (page) {
        const QVariantList carried{page->indexAbs()};
        raiseAt(page, CEnums::Self, QStringLiteral("eventEntered"), carried, 0);
        raiseProject(QStringLiteral("eventEnteredPage"), carried);
    }
}

void CScriptRuntime::enqueue(const Key &key, const QVariantList &carried, int depth)
{
    if (!m_playing)
        return;
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd())
        return;
    // Tested after the lookup, so an event nobody listens to is not reported as a chain cut short.
    // The warning comes once until dropValues resets it.
    if (depth > maxChainDepth) {
        if (!m_depthLogged) {
            m_depthLogged = true;
            qWarning() << Q_FUNC_INFO << "entries firing each other stop at depth" << maxChainDepth << "on event"
                       << key.second;
        }
        return;
    }
    for (const Indexed &indexed : found.value()) {
        const unsigned int delay = indexed.entry.delay();
        if (delay > 0) {
            // The timer keeps its own copy of the entry. A rebuild of the index leaves the
            // generation alone, so the entry still fires after one; stopping play or loading a
            // project cancels it.
            const quint64 generation = m_generation;
            // Above INT_MAX the delay would turn negative as an int, hence the limit.
            QTimer::singleShot(int(qMin(delay, unsigned(INT_MAX))), this, [this, indexed, carried, generation] {
                if (m_playing && generation == m_generation) {
                    // A delayed entry starts a new chain at depth 0. Entries that fire each other
                    // with a delay can thus go on for as long as play does, paced by that delay.
                    m_queue.push_back(Firing{indexed, carried, 0});
                    drain();
                }
            });
        } else {
            m_queue.push_back(Firing{indexed, carried, depth});
        }
    }
    // Only after the loop: an action may stop play and clear the index, which the loop is still
    // reading.
    drain();
}

void CScriptRuntime::drain()
{
    // An event raised by a running action only joins the queue, and the outer call gets to it. If
    // one event fires A and B, and A raises an event that fires C, the order is A, B, C.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_queue.empty() && m_playing) {
        // A copy, taken off the queue before it runs, since the action may add to the queue or
        // clear it.
        const Firing firing = m_queue.front();
        m_queue.pop_front();
        run(firing.indexed, firing.carried, firing.depth);
    }
    m_draining = false;
}

void CScriptRuntime::logOnce(const CScriptEntry &entry, const QString &why)
{
    // Kept by the entry's text, so an entry is reported for its first reason only, until
    // dropValues clears the list.
    const QString text = entry.toString();
    if (m_logged.contains(text))
        return;
    m_logged.insert(text);
    qWarning() << Q_FUNC_INFO << "action entry skipped:" << why << "-" << entry.action().name();
}

// Fetches one argument as the type asked for. Each failure is logged here and returns false, so
// callers just give up the action.
bool CScriptRuntime::argumentValue(const CScriptEntry &entry, int index, const QString &type,
                                   const QVariantList &carried, QVariant *value)
{
    const CScriptArgument &argument = entry.argument(index);
    QVariant raw;
    switch (argument.type()) {
    case CScriptArgument::Const:
        raw = argument.value();
        break;
    case CScriptArgument::Event: {
        // Carried values count from 0, so an event with one value answers only to 0.
        const int n = argument.value().toInt();
        if (n < 0 || n >= carried.size()) {
            logOnce(entry, QStringLiteral("the event carries no value %1").arg(n));
            return false;
        }
        raw = carried.at(n);
        break;
    }
    case CScriptArgument::Property: {
        CBase *owner = m_bases.value(argument.propertyObjId());
        if (!owner) {
            logOnce(entry, QStringLiteral("the object of a property argument is missing"));
            return false;
        }
        const QString name = argument.propertyName();
        QObject *map = nullptr;
        // A named sub-object is searched alone. Otherwise the first map in propertyMapOrder that
        // has the name wins, so a property of "base" comes before one of the same name in "style".
        if (const char *stored = mapNameOf(argument.propertySubObject()))
            map = mapOf(owner, QLatin1String(stored));
        else {
            for (const char *candidate : propertyMapOrder) {
                QObject *m = mapOf(owner, QLatin1String(candidate));
                if (m && hasKey(m, name)) {
                    map = m;
                    break;
                }
            }
        }
        if (!map || !hasKey(map, name)) {
            logOnce(entry, QStringLiteral("unknown property %1").arg(name));
            return false;
        }
        raw = valueIn(map, name);
        break;
    }
    default:
        logOnce(entry, QStringLiteral("argument %1 is missing").arg(index + 1));
        return false;
    }
    if (!convert(raw, type, value)) {
        logOnce(entry, QStringLiteral("argument %1 is not a number").arg(index + 1));
        return false;
    }
    return true;
}

QObject *CScriptRuntime::mapOf(CBase *base, const QString &name)
{
    // The maps are the values' properties of the same names.
    CRuntimeValues *values = m_runtime->valuesOf(base);
    if (!values || name.isEmpty())
        return nullptr;
    // A name without such a property gives null, so callers test the result before they use it.
    return values->property(name.toLatin1().constData()).value<QObject *>();
}

void CScriptRuntime::run(const Indexed &indexed, const QVariantList &carried, int depth)
{
    const CScriptEntry &entry = indexed.entry;
    const CScriptObject t = entry.target();
    CBase *target = t.type() == CEnums::Project ? m_root.data() : m_bases.value(t.id()).data();
    // An object with the right id but another type counts as missing. A target written as block or
    // group accepts either of the two.
    if (target && t.type() != CEnums::Project && target->objectType() != t.type()
        && !(t.type() == CEnums::BlockOrGroup
             && (target->objectType() == CEnums::Block || target->objectType() == CEnums::Group)))
        target = nullptr;
    if (!target) {
        logOnce(entry, QStringLiteral("the target is missing"));
        return;
    }
    if (entry.type() == CScriptEntry::SetProperty) {
        if (runSetProperty(entry, target, carried, depth))
            emit actionRun(QStringLiteral("setProperty"), t.id());
        return;
    }
    const CActionRow &row = *indexed.row;
    if (row.subType >= 0 && subTypeOf(target) != row.subType) {
        logOnce(entry, QStringLiteral("the target is of another kind"));
        return;
    }
    const QStringList &types = indexed.argumentTypes;
    QVariantList args;
    // All arguments are fetched before the verb acts, so a bad second argument leaves nothing half
    // done.
    for (int i = 0; i < types.size(); ++i) {
        QVariant value;
        if (!argumentValue(entry, i, types.at(i), carried, &value))
            return;
        args.append(value);
    }
    const QString key = QLatin1String(row.key);
    const QString mapName = QLatin1String(row.map);
    switch (row.verb) {
    case CActionVerb::SetValue: {
        QVariant value = args.value(0);
        // An action without arguments has its value as text in the table: "true" and "false"
        // become booleans, an empty text an empty string, and the rest a number, such as "0.5".
        if (types.isEmpty()) {
            const QString fixed = QLatin1String(row.fixed);
            value = fixed == QLatin1String("true") ? QVariant(true)
                    : fixed == QLatin1String("false") ? QVariant(false)
                    : fixed.isEmpty()                 ? QVariant(QString())
                                                      : QVariant(fixed.toDouble());
        }
        // A row for the block's opacity that is not marked animatable is a fade. It may be
        // animated all the same, and its event is raised right after the change begins, not at its
        // end: a value above 0 is a fade in.
        const bool fade = !row.animatable && QByteArray(row.key) == "blockOpacity";
        setValue(target, mapName, key, value, entry, row.animatable || fade, depth);
        if (fade)
            raiseAt(target, CEnums::Self, value.toDouble() > 0 ? QStringLiteral("eventFadeIn") : QStringLiteral("eventFadeOut"),
                    {}, depth + 1);
        break;
    }
    case CActionVerb::ToggleValue: {
        QObject *map = mapOf(target, mapName);
        if (map) {
            const bool now = !valueIn(map, key).toBool();
            setValue(target, mapName, key, now, entry, false, depth);
            raiseAt(target, CEnums::Self,
                    key == QLatin1String("visible") ? QStringLiteral("eventToggleVisible") : QStringLiteral("eventToggleMaximize"),
                    {now}, depth + 1);
        }
        break;
    }
    case CActionVerb::AppendValue:
        if (QObject *map = mapOf(target, mapName))
            setValue(target, mapName, key, QVariant(valueIn(map, key).toString() + args.value(0).toString()), entry, false, depth);
        break;
    case CActionVerb::SetPosition:
        // Two changes with an animation each, kept under their own keys, so a later change of x
        // alone leaves y running.
        setValue(target, mapName, QStringLiteral("x"), args.value(0), entry, true, depth);
        setValue(target, mapName, QStringLiteral("y"), args.value(1), entry, true, depth);
        break;
    case CActionVerb::BringToFront:
    case CActionVerb::SendToBack:
        zOrderEdge(target, row.verb == CActionVerb::BringToFront, entry, depth);
        break;
    case CActionVerb::CallKind:
        emit kindCall(target, key, args);
        break;
    case CActionVerb::CallItem: {
        // An animation type of -1 becomes OutQuad here, and a duration of 0 or less the default
        // one. The receiver of itemCall gets both with the call.
        const int type = entry.animationType() == -1 ? int(QEasingCurve::OutQuad) : entry.animationType();
        const int duration = entry.animationDuration() > 0 ? entry.animationDuration() : defaultAnimationDuration;
        emit itemCall(target, key, args, type, duration);
        break;
    }
    case CActionVerb::CallPage:
        emit pageCall(target, key, args);
        break;
    case CActionVerb::RaiseEvent:
        raiseAt(target, CEnums::Self, key, {}, depth + 1);
        break;
    case CActionVerb::Unmaximize:
        unmaximizeAll(target, depth);
        break;
    case CActionVerb::TurnForward:
    case CActionVerb::TurnBackward:
        if (m_navigator.showPage && m_navigator.currentIndex) {
            // Unlike the screensaver, this does not wrap: a turn past the first or last page does
            // nothing. Without a pageCount function the upper limit is not tested here.
            const int index = m_navigator.currentIndex() + (row.verb == CActionVerb::TurnForward ? 1 : -1);
            if (index >= 0 && (!m_navigator.pageCount || index < m_navigator.pageCount()))
                m_navigator.showPage(index);
        }
        break;
    case CActionVerb::ShowPageById: {
        // An id of something other than a page is ignored, since the cast below needs a CPage.
        CBase *page = m_bases.value(args.value(0).toUInt());
        if (page && page->objectType() == CEnums::Page && m_navigator.showPage)
            m_navigator.showPage(static_cast<CPage *>(page)->indexAbs());
        break;
    }
    case CActionVerb::ShowPageByNum: {
        // Page numbers count from 1.
        const int index = args.value(0).toInt() - 1;
        if (m_navigator.showPage && index >= 0 && (!m_navigator.pageCount || index < m_navigator.pageCount()))
            m_navigator.showPage(index);
        break;
    }
    case CActionVerb::ToggleFloating:
        // beginDrag reads this switch, so turning it off keeps new drags from starting but does
        // not end one under way.
        m_floating = !m_floating;
        emit floatingEnabledChanged(m_floating);
        break;
    case CActionVerb::ToggleMaximizing:
        m_maximizing = !m_maximizing;
        emit maximizingEnabledChanged(m_maximizing);
        break;
    case CActionVerb::ShowButton:
    case CActionVerb::HideButton:
        setButtonHidden(args.value(0).toInt(), row.verb == CActionVerb::HideButton);
        break;
    }
    // Reached whenever the target and the arguments were good, even if the verb then found nothing
    // to change, such as a page out of range.
    emit actionRun(QLatin1String(row.name), t.id());
}

bool CScriptRuntime::runSetProperty(const CScriptEntry &entry, CBase *target, const QVariantList &carried, int depth)
{
    const char *mapName = mapNameOf(entry.target().subObject());
    const QString name = entry.propertyName().value().toString();
    // Only maps with a table of numbered properties qualify, as the table gives the type to
    // convert to. A play map ends as an unknown property.
    auto *map = mapName ? qobject_cast<CRuntimeMap *>(mapOf(target, QLatin1String(mapName))) : nullptr;
    const int index = map ? map->table().indexOf(name) : -1;
    if (index < 0) {
        logOnce(entry, QStringLiteral("unknown property %1").arg(name));
        return false;
    }
    const int type = map->table().at(index).type;
    // A type that is not listed is taken as int, so its value has to convert to a number.
    const QString typeName = type == QMetaType::Double || type == QMetaType::Float ? QStringLiteral("double")
                             : type == QMetaType::Bool                              ? QStringLiteral("bool")
                             : type == QMetaType::QString                           ? QStringLiteral("QString")
                                                                                    : QStringLiteral("int");
    QVariant value;
    if (!argumentValue(entry, 0, typeName, carried, &value))
        return false;
    // Only numbers have values in between; booleans and text are set at once.
    const bool numeric = typeName == QLatin1String("double") || typeName == QLatin1String("int");
    setValue(target, QLatin1String(mapName), name, value, entry, numeric, depth);
    return true;
}

void CScriptRuntime::stopAnimation(QObject *map, const QString &key)
{
    // An animation stopped halfway does not emit finished, so the value stays where it was, and
    // neither the end value nor eventOpacityEnd follows. It then deletes itself, as it was started
    // with DeleteWhenStopped.
    if (QPointer<QVariantAnimation> old = m_animations.take(qMakePair(map, key)))
        old->stop();
}

// Stores a value at once or animates towards it. Only the direct way goes through valueEvents; an
// animated change raises events for the block's opacity alone.
void CScriptRuntime::setValue(CBase *base, const QString &mapName, const QString &key, const QVariant &value,
                              const CScriptEntry &entry, bool animatable, int depth)
{
    QObject *map = mapOf(base, mapName);
    if (!map)
        return;
    QVariant sound = value;
    // Play maps have no table, so they take any key and the value as it is.
    if (auto *runtimeMap = qobject_cast<CRuntimeMap *>(map)) {
        const int index = runtimeMap->table().indexOf(key);
        if (index < 0) {
            logOnce(entry, QStringLiteral("unknown property %1").arg(key));
            return;
        }
        sound = runtimeMap->soundValue(index, value);
    }
    // Comes before the old value is read: a new animation then starts from where the old one
    // stopped, and the two do not write to the same key in turn.
    stopAnimation(map, key);
    const QVariant before = valueIn(map, key);
    int easing = entry.animationType();
    // Fades animate by default.
    if (easing == -2 && animatable && entry.action().name().startsWith(QLatin1String("actionFade")))
        easing = -1;
    // A type of -2 means no animation and -1 the default curve. Values that cannot be read as
    // numbers are set at once even when animation was asked for.
    if (!animatable || easing == -2 || !before.canConvert<double>() || !sound.canConvert<double>()) {
        insertInto(map, key, sound);
        valueEvents(base, key, before, sound, depth);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(before.toDouble());
    animation->setEndValue(sound.toDouble());
    animation->setDuration(entry.animationDuration() > 0 ? entry.animationDuration() : defaultAnimationDuration);
    animation->setEasingCurve(easing == -1 ? QEasingCurve::OutQuad : QEasingCurve::Type(easing));
    // The animation runs on doubles, so a whole number is rounded at each step to keep its type in
    // the map.
    const bool integer = sound.type() == QVariant::Int;
    // The map and the block may be deleted while the animation runs, so both callbacks hold them
    // weakly.
    QPointer<QObject> guarded(map);
    connect(animation, &QVariantAnimation::valueChanged, this, [guarded, key, integer](const QVariant &now) {
        if (guarded)
            insertInto(guarded, key, integer ? QVariant(qRound(now.toDouble())) : now);
    });
    QPointer<CBase> guardedBase(base);
    connect(animation, &QVariantAnimation::finished, this, [this, guarded, guardedBase, key, before, sound, depth] {
        if (guarded && guardedBase) {
            // Sets the exact end value in its own type, in place of the last step's.
            insertInto(guarded, key, sound);
            if (key == QLatin1String("blockOpacity"))
                raiseAt(guardedBase, CEnums::Self, QStringLiteral("eventOpacityEnd"), {sound}, depth + 1);
        }
    });
    // Registered before it starts, so that a later change of the same key, or dropValues, can find
    // and stop it.
    m_animations.insert(qMakePair(map, key), animation);
    if (key == QLatin1String("blockOpacity"))
        raiseAt(base, CEnums::Self, QStringLiteral("eventOpacityStart"), {before}, depth + 1);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CScriptRuntime::valueEvents(CBase *base, const QString &key, const QVariant &before, const QVariant &after, int depth)
{
    // Setting a value that was already there raises nothing, which also ends a loop of entries
    // that keep setting the same value.
    if (before == after)
        return;
    if (key == QLatin1String("visible")) {
        raiseAt(base, CEnums::Self, after.toBool() ? QStringLiteral("eventShowed") : QStringLiteral("eventHided"), {},
                depth + 1);
    } else if (key == QLatin1String("maximized")) {
        const QString event = after.toBool() ? QStringLiteral("eventExpandedBlock") : QStringLiteral("eventUnExpandedBlock");
        raiseAt(base, CEnums::Self, event, {}, depth + 1);
        // The page hears of it too, with the block's index in it, so an entry on the page can tell
        // which block changed.
        if (auto *item = qobject_cast<CBlock *>(base)) {
            if (CPage *page = item->page())
                raiseAt(page, CEnums::Self, event, {item->blockIndexInPage()}, depth + 1);
        }
    } else if (key == QLatin1String("plainText")) {
        raiseAt(base, CEnums::BlockContent, QStringLiteral("eventTextChanged"), {after}, depth + 1);
    }
}

// Takes the outermost zOrder among the other blocks of the same parent and goes one beyond. Beside
// blocks at 2 and 5, the front is 6 and the back is 1; a block without others gets 1 or -1.
// Leaving the block itself out keeps a repeated call from pushing it further.
void CScriptRuntime::zOrderEdge(CBase *base, bool front, const CScriptEntry &entry, int depth)
{
    CBase *parent = base->parentBase();
    if (!parent)
        return;
    int edge = 0;
    bool any = false;
    for (int i = 0; i < parent->childrenCount(); ++i) {
        CBase *sibling = parent->childAt(i);
        if (sibling == base || sibling->objectType() != CEnums::Block)
            continue;
        QObject *map = mapOf(sibling, QStringLiteral("base"));
        const int z = map ? valueIn(map, QStringLiteral("zOrder")).toInt() : 0;
        // The first block found sets the edge; starting from 0 would give a wrong result when all
        // values lie on one side of it.
        edge = !any ? z : front ? qMax(edge, z) : qMin(edge, z);
        any = true;
    }
    setValue(base, QStringLiteral("base"), QStringLiteral("zOrder"), front ? edge + 1 : edge - 1, entry, false, depth);
}

void CScriptRuntime::unmaximizeAll(CBase *page, int depth)
{
    for (CBase *base : CBase::Container<CBase *>(page)) {
        if (base->objectType() != CEnums::Block)
            continue;
        QObject *map = mapOf(base, QStringLiteral("base"));
        if (map && valueIn(map, QStringLiteral("maximized")).toBool()) {
            // Set directly, without an entry's animation; each block that was maximized then
            // raises its own events, on itself and on its page.
            insertInto(map, QStringLiteral("maximized"), false);
            valueEvents(base, QStringLiteral("maximized"), true, false, depth);
        }
    }
}

// A button already in the wanted state causes no signal, so listeners hear only of real changes.
void CScriptRuntime::setButtonHidden(int number, bool hidden)
{
    // Buttons count from 1; others do nothing.
    if (number < 1 || number > 10 || m_hiddenButtons.contains(number) == hidden)
        return;
    if (hidden)
        m_hiddenButtons.insert(number);
    else
        m_hiddenButtons.remove(number);
    emit hiddenButtonsChanged();
}

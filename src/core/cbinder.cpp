/*
 * Keeps one object's property equal to another's. The factory resolves both names and refuses a
 * pair that cannot work; the constructor ties the source's notify signal to the slot, which reads,
 * compares and writes.
 */
#include "cbinder.h"

#include <QDebug>

CBinder *CBinder::bindProperties(QObject *source, const char *sourceProperty, QObject *target,
                                 const char *targetProperty, QObject *parent)
{
    if (!source || !target || !sourceProperty || !targetProperty) {
        qWarning() << Q_FUNC_INFO << "null object or property name";
        return nullptr;
    }
    const QMetaObject *sm = source->metaObject();
    const QMetaObject *tm = target->metaObject();
    // An unknown name gives index -1, which yields an invalid property for the check below to
    // refuse.
    const QMetaProperty sp = sm->property(sm->indexOfProperty(sourceProperty));
    const QMetaProperty tp = tm->property(tm->indexOfProperty(targetProperty));
    if (!sp.isValid() || !tp.isValid() || !sp.hasNotifySignal() || !tp.isWritable()) {
        qWarning() << Q_FUNC_INFO << "cannot bind" << sm->className() << sourceProperty << "to"
                   << tm->className() << targetProperty;
        return nullptr;
    }
    return new CBinder(source, sp, target, tp, parent);
}

CBinder::CBinder(QObject *source, const QMetaProperty &sourceProperty, QObject *target,
                 const QMetaProperty &targetProperty, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_target(target)
    , m_sourceProperty(sourceProperty)
    , m_targetProperty(targetProperty)
{
    // The notify signal is known only at run time, by its index, so update() must stay a slot for
    // this lookup to find it.
    const int slot = metaObject()->indexOfSlot("update()");
    QMetaObject::connect(source, sourceProperty.notifySignalIndex(), this, slot);
    // The binding lives as long as both objects do.
    connect(target, &QObject::destroyed, this, [this] { m_target = nullptr; deleteLater(); });
    connect(source, &QObject::destroyed, this, [this] { m_source = nullptr; deleteLater(); });
    update();
}

void CBinder::update()
{
    if (!m_source || !m_target)
        return;
    const QVariant value = m_sourceProperty.read(m_source);
    // In a two-way pair, setting A to 5 sets B to 5; B's signal then finds A already 5 and stops
    // here.
    if (m_targetProperty.read(m_target) == value)
        return;
    m_targetProperty.write(m_target, value);
}

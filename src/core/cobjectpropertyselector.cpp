/*
 * Holds the single pick kind shared by the whole program and emits typeChanged only when the
 * stored kind really differs.
 */
#include "cobjectpropertyselector.h"

#include <QDebug>
#include <QMetaEnum>

CObjectPropertySelector::CObjectPropertySelector(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<CObjectPropertySelector::PropertyValueType>();
}

CObjectPropertySelector *CObjectPropertySelector::instance()
{
    static CObjectPropertySelector selector;
    return &selector;
}

void CObjectPropertySelector::setType(PropertyValueType type)
{
    // A number without an enum key, such as 9, becomes NoPick, so m_type stays a declared kind.
    if (!QMetaEnum::fromType<PropertyValueType>().valueToKey(type)) {
        qWarning() << Q_FUNC_INFO << "unknown pick kind" << int(type);
        type = NoPick;
    }
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged(type);
}

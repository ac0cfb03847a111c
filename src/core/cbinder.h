#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QPointer>

// One-way copy of a Qt property from a source object to a target object on
// each change of the source. The value is copied once at bind time too. Two
// bindings in opposite directions make a two-way pair: the target is written
// only when its value differs, so such a pair cannot loop. A binding ends
// when either object is destroyed.
class CBinder : public QObject
{
    Q_OBJECT

public:
    static CBinder *bindProperties(QObject *source, const char *sourceProperty, QObject *target,
                                   const char *targetProperty, QObject *parent = nullptr);

    QObject *source() const { return m_source; }
    QObject *target() const { return m_target; }

public slots:
    void update();

private:
    CBinder(QObject *source, const QMetaProperty &sourceProperty, QObject *target,
            const QMetaProperty &targetProperty, QObject *parent);

    QPointer<QObject> m_source;
    QPointer<QObject> m_target;
    QMetaProperty m_sourceProperty;
    QMetaProperty m_targetProperty;
};

#pragma once

#include <QObject>

// The property-pick mode of the page view: while a pick kind is set, the
// next click on the page picks a value of that kind instead of selecting.
// NoPick ends the mode. GUI thread only.
class CObjectPropertySelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PropertyValueType type READ type WRITE setType NOTIFY typeChanged)

public:
    enum PropertyValueType {
        NoPick = 0,
        // A colour under the pointer.
        PickColor = 1,
        // A widget of the page, e.g. the target of an action.
        PickBlock = 2,
        // A page, e.g. the destination of a jump.
        PickPage = 3,
        // A position on the page.
        PickPosition = 4,
    };
    Q_ENUM(PropertyValueType)

    static CObjectPropertySelector *instance();

    PropertyValueType type() const { return m_type; }
    bool isPicking() const { return m_type != NoPick; }
    void setType(PropertyValueType type);

signals:
    void typeChanged(CObjectPropertySelector::PropertyValueType type);

private:
    explicit CObjectPropertySelector(QObject *parent = nullptr);

    PropertyValueType m_type = NoPick;
};

#pragma once

#include <QDebug>
#include <QObject>

// The child of parent with that object name, as a form or window test
// reaches its controls; a missing one is named in the log, so a renamed
// control shows as such and not only as a null pointer.
template <typename T>
T *namedChild(const QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning() << "no child named" << name;
    return found;
}

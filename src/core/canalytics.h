#pragma once

#include <QString>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)

// Usage reports. They are written to the log under "core.analytics" and go
// nowhere else: nothing is sent over the network.
class CAnalytics
{
public:
    static void sendEvent(const QString &category, const QString &action, const QString &label = QString(),
                          int value = 0);
    static void sendAppview(const QString &screen, const QString &arg1 = QString(),
                            const QString &arg2 = QString());
};

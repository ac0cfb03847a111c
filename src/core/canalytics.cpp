/*
 * Turns usage events and screen views into single info lines in the log, each starting with the
 * signature of the called function.
 */
#include "canalytics.h"

Q_LOGGING_CATEGORY(lcAnalytics, "core.analytics", QtInfoMsg)

void CAnalytics::sendEvent(const QString &category, const QString &action, const QString &label, int value)
{
    qCInfo(lcAnalytics).noquote() << Q_FUNC_INFO << category << action << label << value;
}

void CAnalytics::sendAppview(const QString &screen, const QString &arg1, const QString &arg2)
{
    qCInfo(lcAnalytics).noquote() << Q_FUNC_INFO << screen << arg1 << arg2;
}

/*
 * Passes each message on as a signal of one shared object, created on first use.
 */
#include "clogger.h"

CLogger::CLogger(QObject *parent)
    : QObject(parent)
{
}

CLogger *CLogger::instance()
{
    static CLogger logger;
    return &logger;
}

void CLogger::addMessage(const QString &message, const QString &file)
{
    emit messageAdded(message, file);
}

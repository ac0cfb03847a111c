#pragma once

#include <QObject>
#include <QProcess>

// Ends the programs a test started (the processes owner holds) that a failed
// case left running, and deletes them all.
inline void endPrograms(QObject *owner)
{
    for (QProcess *process : owner->findChildren<QProcess *>()) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
        delete process;
    }
}

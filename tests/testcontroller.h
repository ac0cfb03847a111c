#pragma once

#include "capppaths.h"
#include "host/ccontentcontroller.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// The core's content controller as a test starts and stops it. The editor's
// instance lock is taken in a runtime folder of the test's own, never the
// user's, so an editor the user runs or a test run beside this one cannot
// refuse it; and a start that failed stops cleanly.
namespace TestController {

// Makes a private runtime folder, for the life of the program, the one the
// core uses. False when it cannot be made.
inline bool usePrivateRuntimeFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    CAppPaths::setRuntimePathOverride(folder.path());
    return true;
}

// CContentController::init in that folder: 0, or init's failure code.
inline int start(CContentController::AppMode mode)
{
    if (!usePrivateRuntimeFolder())
        return CContentController::InitNoFolders;
    return CContentController::init(mode, QCoreApplication::instance(), nullptr);
}

// Shuts the controller down if one was started.
inline void stop()
{
    if (CContentController *controller = CContentController::instance())
        controller->shutdown();
}

} // namespace TestController

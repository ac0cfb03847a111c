/*
 * Looks for signs of a sound server or a playback device and, when it finds none, points the media
 * players at a silent sink through an environment variable. Servers are recognised by a variable
 * or by the presence of their sockets; no connection is made.
 */
#include "csoundoutput.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

const char *const sinkVariable = "QT_GSTREAMER_PLAYBIN_AUDIOSINK";

} // namespace

bool CSoundOutput::available(const QString &deviceFolder, const QStringList &systemFolders)
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QStringList sockets;
    if (!qEnvironmentVariableIsEmpty("PULSE_RUNTIME_PATH"))
        sockets << qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/native");
    // Without XDG_RUNTIME_DIR the usual folder of the user id is assumed: uid 1000 gives
    // /run/user/1000.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                ? QStringLiteral("/run/user/%1").arg(::getuid())
                                : qEnvironmentVariable("XDG_RUNTIME_DIR");
    sockets << runtime + QStringLiteral("/pulse/native") << runtime + QStringLiteral("/pipewire-0");
    for (const QString &folder : systemFolders)
        sockets << folder + QStringLiteral("/pulse/native");
    for (const QString &socket : qAsConst(sockets)) {
        if (QFileInfo::exists(socket))
            return true;
    }
    // ALSA's playback devices: pcmC<card>D<device>p.
    return !QDir(deviceFolder).entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files).isEmpty();
}

void CSoundOutput::chooseSink(const QString &deviceFolder, const QStringList &systemFolders)
{
    // A variable that is set but empty counts as set too, and then the machine is not searched.
    if (qEnvironmentVariableIsSet(sinkVariable) || available(deviceFolder, systemFolders))
        return;
    qputenv(sinkVariable, QByteArrayLiteral("fakeaudiosink"));
    qInfo() << Q_FUNC_INFO << "there is no sound device: videos and sounds play without sound";
}

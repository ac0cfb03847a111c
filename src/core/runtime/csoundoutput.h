#pragma once

#include <QString>
#include <QStringList>

// Whether the machine can play sound, and what the media players do when it
// cannot. Kiosks and virtual machines often have no sound card: there, every
// media player the pages make would try each sound library in turn, write
// their complaints to the log and warn that it failed to connect, on every
// visit of a page with a video or a sound.
class CSoundOutput
{
public:
    // Whether a sound server is there for this session (PULSE_SERVER, or the
    // socket of a PulseAudio or PipeWire server in the session's runtime
    // folder or in one of systemFolders), or a sound card has a playback
    // device in deviceFolder.
    static bool available(const QString &deviceFolder = QStringLiteral("/dev/snd"),
                          const QStringList &systemFolders = {QStringLiteral("/run"), QStringLiteral("/var/run")});

    // Before the first media player: where there is no sound, the players
    // show their pictures and drop their sound, through a sink that keeps
    // time as a sound card would; the log says so once. A sink named in
    // QT_GSTREAMER_PLAYBIN_AUDIOSINK is the user's choice and stays.
    static void chooseSink(const QString &deviceFolder = QStringLiteral("/dev/snd"),
                           const QStringList &systemFolders = {QStringLiteral("/run"), QStringLiteral("/var/run")});
};

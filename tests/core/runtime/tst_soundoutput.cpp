/*
 * Checks how CSoundOutput decides whether sound can play and which audio sink it then puts into
 * the environment. Before each data row and test, init() empties the temporary folder and sets or
 * clears the environment variables, so neither the machine's own sound setup nor an earlier row
 * shows through. The tests then add a variable or an empty file and ask CSoundOutput with the
 * folders passed in.
 */
#include "testmain.h"

#include "runtime/csoundoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char *const sinkVariable = "QT_GSTREAMER_PLAYBIN_AUDIOSINK";

// Creates an empty file together with its folders. Plain files take the place of sockets and
// devices, so the answer has to come from a path's name and presence, not from the kind of file.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// Whether there is sound is read from the session's environment, the sound
// servers' sockets and the sound cards' devices; the folders are the test's.
class TestSoundOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_devices;
    QString m_system;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Takes the folder itself away too, which is why the mkpath() calls below build it again
        // under the same path.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("run"))));
        m_devices = m_dir.filePath(QStringLiteral("snd"));
        m_system = m_dir.filePath(QStringLiteral("system"));
        QVERIFY(QDir().mkpath(m_devices) && QDir().mkpath(m_system));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("run"))));
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_RUNTIME_PATH");
        qunsetenv(sinkVariable);
    }

    void whereSoundCanPlay_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("available");
        QTest::newRow("nothing") << QString() << QString() << false;
        QTest::newRow("a sound card's playback device") << QString() << QStringLiteral("snd/pcmC0D0p") << true;
        // The last letter tells the direction: pcmC0D0p plays and pcmC0D0c captures, so the same
        // card and device give opposite answers.
        QTest::newRow("a card that only records") << QString() << QStringLiteral("snd/pcmC0D0c") << false;
        QTest::newRow("a card's control device only") << QString() << QStringLiteral("snd/controlC0") << false;
        QTest::newRow("the session's sound server") << QString() << QStringLiteral("run/pulse/native") << true;
        QTest::newRow("the session's PipeWire") << QString() << QStringLiteral("run/pipewire-0") << true;
        QTest::newRow("the system's sound server") << QString() << QStringLiteral("system/pulse/native") << true;
        QTest::newRow("a server named for the session") << QStringLiteral("PULSE_SERVER=tcp:kiosk-audio")
                                                        << QString() << true;
        // This folder lies outside both run and system, so the socket can be found only through
        // the variable.
        QTest::newRow("a server's own runtime folder")
            << QStringLiteral("PULSE_RUNTIME_PATH=%1").arg(m_dir.filePath(QStringLiteral("pulse")))
            << QStringLiteral("pulse/native") << true;
    }

    void whereSoundCanPlay()
    {
        QFETCH(QString, variable);
        QFETCH(QString, file);
        QFETCH(bool, available);
        // Splits NAME=value at the first equals sign; section() from 1 to the end keeps further
        // ones in the value.
        if (!variable.isEmpty())
            qputenv(variable.section(QLatin1Char('='), 0, 0).toLatin1().constData(), variable.section(QLatin1Char('='), 1).toUtf8());
        if (!file.isEmpty())
            QVERIFY(touch(m_dir.filePath(file)));
        QCOMPARE(CSoundOutput::available(m_devices, {m_system}), available);
    }

    // Without sound the media players get a sink that drops it, and the log
    // says why; with sound, or with a sink the user named, nothing changes.
    void theSinkWhereThereIsNoSound()
    {
        // Has to be set before the call, and fails the test if the message does not come.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no sound device")));
        CSoundOutput::chooseSink(m_devices, {m_system});
        QCOMPARE(qgetenv(sinkVariable), QByteArray("fakeaudiosink"));

        qputenv(sinkVariable, "alsasink");
        CSoundOutput::chooseSink(m_devices, {m_system});
        QCOMPARE(qgetenv(sinkVariable), QByteArray("alsasink"));

        qunsetenv(sinkVariable);
        // Card 1, device 3: the numbers need not be the 0 and 0 of the rows above.
        QVERIFY(touch(m_devices + QStringLiteral("/pcmC1D3p")));
        CSoundOutput::chooseSink(m_devices, {m_system});
        QVERIFY(!qEnvironmentVariableIsSet(sinkVariable));
    }
};

QUILLON_TEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"

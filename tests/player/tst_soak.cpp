#include "testmain.h"

#include "showcaseplayer.h"

#include <QTemporaryDir>

namespace {

constexpr int warmUp = 30;
constexpr int turns = 300;
// The object counts compared: the first and the last visits of the first
// page after the warm-up.
constexpr int visitsCompared = 5;

} // namespace

// The real player of an exported folder turns the pages of a presentation
// of every kind, as a kiosk does all day: once every page has been seen, its
// memory and the objects it holds stay where they are.
class TestPlayerSoak : public QObject
{
    Q_OBJECT

    XSession m_x;
    QTemporaryDir m_dir;
    QString m_launcher;

    // The live QObjects made on the main thread of the program the counter
    // is loaded into.
    static qint64 liveObjects(const QString &counter)
    {
        QFile file(counter);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.read(sizeof(qint64));
        return bytes.size() == sizeof(qint64) ? *reinterpret_cast<const qint64 *>(bytes.constData()) : -1;
    }

    // The count once it has not moved for a while: what the page left
    // handed back is gone.
    static qint64 settledObjects(const QString &counter)
    {
        qint64 last = liveObjects(counter);
        QElapsedTimer still;
        still.start();
        QTest::qWaitFor(
            [&] {
                const qint64 now = liveObjects(counter);
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() >= 500;
            },
            10000);
        return last;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is not installed");
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        // Short turns: every one still moves and is drawn.
        showcase::Options options;
        options.turnMs = 80;
        QVERIFY(showcase::build(options));
        const QString package = m_dir.filePath(QStringLiteral("showcase.qlp"));
        QVERIFY(showcase::save(package));
        QString error;
        m_launcher = ShowcasePlayer::exportBundle(package, m_dir.filePath(QStringLiteral("kiosk/Showcase.app")), &error);
        QVERIFY2(!m_launcher.isEmpty(), qPrintable(error));
        // The presentation's proportions: the page fills the screen.
        QVERIFY(m_x.start(QStringLiteral("1024x576x24")));
    }

    void memoryStaysFlat_data()
    {
        QTest::addColumn<QString>("backend");
        // OpenGL drawn by Mesa in software, as on a kiosk without a GPU,
        // and the software scene graph.
        QTest::newRow("opengl") << QString();
        QTest::newRow("software") << QStringLiteral("software");
    }

    void memoryStaysFlat()
    {
        QFETCH(QString, backend);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString counter = m_dir.filePath(QStringLiteral("objects of ") + tag);
        QProcessEnvironment env = m_x.environment(m_dir.filePath(QStringLiteral("home of ") + tag));
        if (backend.isEmpty())
            env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        else
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
        env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLON_OBJECT_COUNTER));
        env.insert(QStringLiteral("QUILLON_OBJECT_COUNT"), counter);

        ShowcasePlayer player(m_x);
        QString error;
        QVERIFY2(player.start(m_launcher, env, &error), qPrintable(error));
        QVERIFY(liveObjects(counter) > 0);

        QVector<double> turnNumbers, resident;
        QVector<qint64> objects;
        QElapsedTimer clock;
        clock.start();
        while (player.turns() < turns) {
            QVERIFY2(player.turn(&error), qPrintable(error));
            if (player.turns() < warmUp)
                continue;
            const qint64 rss = player.residentBytes();
            QVERIFY(rss > 0);
            turnNumbers << player.turns();
            resident << double(rss);
            if (player.page() == 0)
                objects << settledObjects(counter);
        }
        const double perTurn = ShowcasePlayer::slope(turnNumbers, resident);
        QVERIFY(objects.size() >= 2 * visitsCompared);
        const qint64 objectsFirst = *std::min_element(objects.cbegin(), objects.cbegin() + visitsCompared);
        const qint64 objectsLast = *std::min_element(objects.cend() - visitsCompared, objects.cend());
        qInfo().noquote() << QStringLiteral("%1: %2 turns in %3 s; resident %4 MB after %5 turns, %6 MB after %7, "
                                            "%8 KB a turn; live objects %9 after the warm-up, %10 at the end")
                                 .arg(tag)
                                 .arg(turns)
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(resident.first() / 1048576, 0, 'f', 1)
                                 .arg(warmUp)
                                 .arg(resident.last() / 1048576, 0, 'f', 1)
                                 .arg(turns)
                                 .arg(perTurn / 1024, 0, 'f', 1)
                                 .arg(objectsFirst)
                                 .arg(objectsLast);
        QVERIFY2(perTurn < 50 * 1024,
                 qPrintable(QStringLiteral("resident memory grows by %1 KB a turn").arg(perTurn / 1024, 0, 'f', 1)));
        QStringList counts;
        for (qint64 count : qAsConst(objects))
            counts << QString::number(count);
        QVERIFY2(objectsLast <= objectsFirst, qPrintable(QStringLiteral("live objects grew from %1 to %2 (on the first page: %3)")
                                                             .arg(objectsFirst)
                                                             .arg(objectsLast)
                                                             .arg(counts.join(QLatin1Char(' ')))));
        QVERIFY(player.stop());
    }
};

QUILLON_TEST_MAIN(TestPlayerSoak)
#include "tst_soak.moc"

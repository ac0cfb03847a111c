#pragma once

#include "showcase.h"
#include "e2e/xsession.h"

#include "dialogs/cformexport.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

// The showcase presentation exported as the editor exports it and played by
// its launcher on a private X server whose screen has the presentation's
// proportions, turned a page at a time from the first page to the last and
// back by the arrow keys, as a soak runs it.
class ShowcasePlayer
{
public:
    static constexpr int pages = 7;

    explicit ShowcasePlayer(const XSession &x)
        : m_x(x)
    {
    }
    ~ShowcasePlayer() { stop(); }
    ShowcasePlayer(const ShowcasePlayer &) = delete;
    ShowcasePlayer &operator=(const ShowcasePlayer &) = delete;

    // Exports package through the editor's export, with the export script and
    // player template of the build beside this program, into a new folder
    // beside exportName; the launcher it wrote, or empty with error set.
    static QString exportBundle(const QString &package, const QString &exportName, QString *error)
    {
        QDir().mkpath(QFileInfo(exportName).absolutePath());
        CFormExport form(nullptr, CAppPaths::tempPath(), QCoreApplication::applicationDirPath(), package,
                         exportName, QString(), QString());
        if (!form.startExport()) {
            *error = form.errorText();
            return QString();
        }
        return form.launcher();
    }

    // The page shown after turn k of the walk.
    static int pageAfter(int turn)
    {
        const int step = turn % (2 * (pages - 1));
        return step < pages ? step : 2 * (pages - 1) - step;
    }

    // Starts the launcher with env and waits until the first page is drawn;
    // false, with error set, when it is not. The player's output goes to
    // this program's, unless quiet.
    bool start(const QString &launcher, const QProcessEnvironment &env, QString *error, bool quiet = false)
    {
        m_process.setProgram(launcher);
        m_process.setProcessEnvironment(env);
        if (quiet) {
            m_process.setStandardOutputFile(QProcess::nullDevice());
            m_process.setStandardErrorFile(QProcess::nullDevice());
        } else {
            m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        }
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *error = QStringLiteral("the launcher did not start");
            return false;
        }
        m_window = m_x.waitForWindow(QStringLiteral("Quillon Player"), 60000);
        m_screen = m_x.grabScreen().size();
        if (!m_window) {
            *error = QStringLiteral("the player's window did not appear");
            return false;
        }
        if (!QTest::qWaitFor([this] { return shows(0); }, 60000)) {
            *error = QStringLiteral("the first page was not drawn");
            return false;
        }
        m_turns = 0;
        return true;
    }

    // Turns to the next page of the walk and waits until the band of the
    // page entered stands whole on the screen: the turn has happened and is
    // drawn.
    bool turn(QString *error)
    {
        const int from = pageAfter(m_turns);
        const int to = pageAfter(m_turns + 1);
        if (!m_x.focus(m_window) || !m_x.pressKey(to > from ? QStringLiteral("Right") : QStringLiteral("Left"))) {
            *error = QStringLiteral("no key reached the player");
            return false;
        }
        ++m_turns;
        if (!QTest::qWaitFor([this, to] { return shows(to); }, 30000)) {
            // Whether the key went unheard or the page came wrong.
            const QString shown = shows(from) ? QStringLiteral("page %1 still shows").arg(from + 1)
                                              : QStringLiteral("the band shows %1 at its left")
                                                    .arg(QColor(bandPixel()).name());
            *error = QStringLiteral("turn %1 to page %2 was not drawn (%3; the player %4)")
                         .arg(m_turns)
                         .arg(to + 1)
                         .arg(shown, m_process.state() == QProcess::Running ? QStringLiteral("runs")
                                                                             : QStringLiteral("has ended"));
            return false;
        }
        return true;
    }

    int turns() const { return m_turns; }
    int page() const { return pageAfter(m_turns); }
    qint64 processId() const { return m_process.processId(); }

    // The player's resident memory in bytes; -1 once it is gone.
    qint64 residentBytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (m_process.state() != QProcess::Running || !status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

    // Closes the window as a window manager would; true when the player
    // then ended well.
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return endedWell();
        const bool closed = m_window && m_x.closeWindow(m_window) && m_process.waitForFinished(20000);
        if (!closed) {
            m_ending = QStringLiteral("it did not close within 20 s of its window's closing");
            m_process.kill();
            m_process.waitForFinished(10000);
            return false;
        }
        return endedWell();
    }

    // How the player ended, when stop() says it did not end well.
    QString ending() const { return m_ending; }

    // The least-squares slope of ys over xs.
    static double slope(const QVector<double> &xs, const QVector<double> &ys)
    {
        const int n = qMin(xs.size(), ys.size());
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int i = 0; i < n; ++i) {
            sx += xs.at(i);
            sy += ys.at(i);
            sxx += xs.at(i) * xs.at(i);
            sxy += xs.at(i) * ys.at(i);
        }
        const double d = n * sxx - sx * sx;
        return d != 0 ? (n * sxy - sx * sy) / d : 0;
    }

private:
    bool endedWell()
    {
        if (m_process.exitStatus() == QProcess::CrashExit)
            m_ending = QStringLiteral("it crashed");
        else if (m_process.exitCode() != 0)
            m_ending = QStringLiteral("it exited with %1").arg(m_process.exitCode());
        return m_ending.isEmpty();
    }

    QImage bandRow() const
    {
        return m_x.grab(QRect(0, int(m_screen.height() * (showcase::bandTop + 1) / 2), m_screen.width(), 1));
    }

    QRgb bandPixel() const
    {
        const QImage row = bandRow();
        return row.isNull() ? 0 : row.pixel(0, 0);
    }

    // Whether the band along the bottom of the screen shows page whole.
    bool shows(int page) const
    {
        const QImage row = bandRow();
        if (row.isNull())
            return false;
        for (int x = 0; x < row.width(); x += 8) {
            if ((row.pixel(x, 0) & 0xffffff) != (showcase::pageColour(page) & 0xffffff))
                return false;
        }
        return true;
    }

    const XSession &m_x;
    QProcess m_process;
    QString m_ending;
    unsigned long m_window = 0;
    QSize m_screen;
    int m_turns = 0;
};

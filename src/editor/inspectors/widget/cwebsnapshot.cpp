/*
 * Computes where a web widget stands in a picture of the preview and supplies the time, picture
 * and wait needed to take it. The last three go through replaceable functions kept in one shared
 * struct; an empty one falls back to the real source.
 */
#include "cwebsnapshot.h"

#include "controls/ceditorutils.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

struct Seams
{
    CWebSnapshot::Clock clock;
    CWebSnapshot::Grab grab;
    CWebSnapshot::Wait wait;
};

// Created on first use, so it is ready even for a call made during static initialisation.
Seams &seams()
{
    static Seams s;
    return s;
}

// The longest the wait leaves the events alone.
constexpr int waitSlice = 25;

} // namespace

QRect CWebSnapshot::rectangle(const Geometry &geometry, qreal devicePixelRatio)
{
    const double containerWidth = geometry.container.width();
    const double containerHeight = geometry.container.height();
    const double pageWidth = geometry.page.width();
    const double pageHeight = geometry.page.height();
    const double scale = geometry.scale;
    const double width = geometry.block.width();
    const double height = geometry.block.height();
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Half the space beside the page plus half the space beside the widget. Container 1000, page
    // 800, scale 0.5 and width 0.5 give 300 + 100 = 400; the crop is 200 wide and so centred on
    // 500.
    const double left = (containerWidth - pageWidth * scale) * 0.5 + pageWidth * (1 - width) * 0.5 * scale;
    const double top = (containerHeight - pageHeight * scale) * 0.5 + pageHeight * (1 - height) * 0.5 * scale;
    const double cropWidth = width * pageWidth * scale;
    // With a page height of 600, bars of 50, height 0.5 and scale 1 this is 0.5 * 500 = 250.
    const double cropHeight = height * (pageHeight - 2 * geometry.barSize) * scale;
    return QRect(int(left * ratio), int(top * ratio), int(cropWidth * ratio), int(cropHeight * ratio));
}

QString CWebSnapshot::fileName(const QTime &time)
{
    return QStringLiteral("%1.%2").arg(time.toString(QStringLiteral("HHmmss")), QStringLiteral("jpg"));
}

QTime CWebSnapshot::now()
{
    return seams().clock ? seams().clock() : QTime::currentTime();
}

QPixmap CWebSnapshot::grab()
{
    return seams().grab ? seams().grab() : CEditorUtils::grabView();
}

void CWebSnapshot::wait(int milliseconds)
{
    if (seams().wait) {
        seams().wait(milliseconds);
        return;
    }
    // processEvents returns early when nothing is pending, so the loop repeats it until the time
    // is up. One slow handler can make the wait longer.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, waitSlice);
}

void CWebSnapshot::setClock(const Clock &clock)
{
    seams().clock = clock;
}

void CWebSnapshot::setGrab(const Grab &grab)
{
    seams().grab = grab;
}

void CWebSnapshot::setWait(const Wait &wait)
{
    seams().wait = wait;
}

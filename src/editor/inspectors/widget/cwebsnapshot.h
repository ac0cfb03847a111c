#pragma once

#include <QPixmap>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTime>

#include <functional>

// Taking a web widget's icon from the page preview: where the widget stands
// in a picture of the preview, the name of the picture, and what the
// procedure needs from outside (the time, the picture, the wait while the
// preview follows), replaceable by tests.
class CWebSnapshot
{
public:
    // What decides where a web widget stands in the preview while it is shown
    // for its icon.
    struct Geometry
    {
        // The preview's container, in logical pixels.
        QSizeF container;
        // The magazine's page, in pixels.
        QSizeF page;
        // The preview's zoom factor.
        double scale = 1.0;
        // The widget's size, in fractions of the page.
        QSizeF block;
        // The size of the magazine's bar.
        double barSize = 0.0;
    };

    // The widget's rectangle in a picture of the preview taken at the given
    // device pixel ratio: the page centred in the container, the widget
    // centred on the page, its height without the two bars; each value
    // truncated toward zero.
    static QRect rectangle(const Geometry &geometry, qreal devicePixelRatio);

    // The name the icon is first saved under: the time as "HHmmss.jpg".
    static QString fileName(const QTime &time);

    using Clock = std::function<QTime()>;
    using Grab = std::function<QPixmap()>;
    using Wait = std::function<void(int milliseconds)>;

    static QTime now();
    // The current picture of the page preview; null without one.
    static QPixmap grab();
    // Lets the preview follow for the given time; events are processed
    // meanwhile.
    static void wait(int milliseconds);

    // Replace the system's clock, the preview's picture and the wait (tests); an
    // empty function restores the real one.
    static void setClock(const Clock &clock);
    static void setGrab(const Grab &grab);
    static void setWait(const Wait &wait);
};

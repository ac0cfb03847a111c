#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdlib>

// What end-to-end tests look for in a screen grab.

// Whether two colours differ by at most tolerance in each channel.
inline bool isNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The rectangle around the pixels of that colour, looking at every second
// pixel of every second row.
inline QRect rectOfColour(const QImage &screen, QRgb colour, int tolerance = 0)
{
    QRect found;
    for (int y = 0; y < screen.height(); y += 2) {
        for (int x = 0; x < screen.width(); x += 2) {
            if (isNear(screen.pixel(x, y), colour, tolerance))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The middle of the close button (the light X at the right end of the top
// bar) of a presentation shown across the screen's width, or a null point.
// The presentation starts at the first row that is not black; its top bar
// runs down as far as the bar's colour does.
inline QPoint closeButtonOf(const QImage &screen)
{
    const int probe = screen.width() / 4;
    int top = 0;
    while (top < screen.height() && (screen.pixel(probe, top) & 0xffffff) == 0)
        ++top;
    if (top + 2 >= screen.height())
        return QPoint();
    const QRgb bar = screen.pixel(probe, top + 2);
    int bottom = top + 2;
    while (bottom < screen.height() && isNear(screen.pixel(probe, bottom), bar, 16))
        ++bottom;
    QRect light;
    for (int y = top; y < bottom; ++y) {
        for (int x = screen.width() - 1; x > screen.width() * 85 / 100; --x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qRed(pixel) >= 0xe0 && qGreen(pixel) >= 0xe0 && qBlue(pixel) >= 0xe0)
                light |= QRect(x, y, 1, 1);
        }
    }
    return light.isValid() ? light.center() : QPoint();
}

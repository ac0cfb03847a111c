/*
 * Keeps a colour string and turns it into the button's palette, on each change and again on each
 * show.
 */
#include "ccoloredbutton.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

CColoredButton::CColoredButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CColoredButton::setColor(const QString &newColor)
{
    if (newColor == m_color)
        return;
    m_color = newColor;
    emit colorChanged(newColor);
    applyColor();
}

void CColoredButton::resetColor()
{
    // setColor may paint from the emptied string, so the application's palette has to be set after
    // it.
    setColor(QString());
    setPalette(QApplication::palette(this));
}

void CColoredButton::showEvent(QShowEvent *event)
{
    applyColor();
    QPushButton::showEvent(event);
}

void CColoredButton::applyColor()
{
    // Every role derives from the one colour, so the face shows it.
    setPalette(QPalette(QColor(m_color)));
}

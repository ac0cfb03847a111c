#pragma once

#include <QPushButton>
#include <QString>

// A push button that shows a colour, kept as the model's colour string. Its
// value is the USER property "color", so a binding follows it like any other
// control; the owner opens the colour chooser on clicked().
class CColoredButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor RESET resetColor NOTIFY colorChanged USER true)

public:
    explicit CColoredButton(QWidget *parent = nullptr);

    QString color() const { return m_color; }

public slots:
    // Stores the text, emits colorChanged and paints the button in the
    // colour; the same text again does nothing.
    void setColor(const QString &newColor);
    // No colour, and the application's palette back.
    void resetColor();

signals:
    void colorChanged(QString newColor);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyColor();

    QString m_color;
};

#pragma once

#include <QMap>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <functional>

// Every modal box of the editor goes through here, so tests can answer them
// without a real modal loop.
class CModalSeam
{
public:
    struct Box
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        Qt::TextFormat textFormat = Qt::AutoText;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Captions that replace the standard ones.
        QMap<QMessageBox::StandardButton, QString> buttonTexts;
        QString checkBoxText;
        bool checkBoxChecked = false;
        QString styleSheet;
        QPixmap iconPixmap;
    };

    // Answers a box: the button pressed, and the check box state in checked.
    using Handler = std::function<QMessageBox::StandardButton(const Box &box, QWidget *parent, bool *checked)>;

    static QMessageBox::StandardButton exec(const Box &box, QWidget *parent = nullptr, bool *checked = nullptr);
    // Replaces the real boxes (tests); an empty handler restores them.
    static void setHandler(const Handler &handler);
};

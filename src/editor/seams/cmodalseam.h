#pragma once

#include <QMap>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <functional>

class QDialog;

// Every modal box, text question and modal dialog of the editor goes through
// here, so tests can answer them without a real modal loop.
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

    // Asks for one line of text, proposing text: the answer, with ok false
    // when the user cancelled.
    using TextHandler = std::function<QString(QWidget *parent, const QString &title, const QString &label,
                                              const QString &text, bool *ok)>;
    static QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                           bool *ok);
    // Replaces the real question (tests); an empty handler restores it.
    static void setTextHandler(const TextHandler &handler);

    // Runs one of the editor's own dialogs modally: its result code. A
    // handler gets the dialog instead; it drives the dialog as a user would
    // and answers the result code.
    using DialogHandler = std::function<int(QDialog *dialog)>;
    static int execDialog(QDialog *dialog);
    // Replaces the modal loop (tests); an empty handler restores it.
    static void setDialogHandler(const DialogHandler &handler);
};

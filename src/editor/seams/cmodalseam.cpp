/*
 * Shows message boxes, one-line questions and dialogs modally, unless a handler is set for that
 * kind. The three handlers are independent of each other and shared by the whole process; a set
 * handler gets the caller's arguments and its answer is returned as it is.
 */
#include "cmodalseam.h"

#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {

CModalSeam::Handler &handler()
{
    static CModalSeam::Handler h;
    return h;
}

CModalSeam::TextHandler &textHandler()
{
    static CModalSeam::TextHandler h;
    return h;
}

CModalSeam::DialogHandler &dialogHandler()
{
    static CModalSeam::DialogHandler h;
    return h;
}

} // namespace

QMessageBox::StandardButton CModalSeam::exec(const Box &box, QWidget *parent, bool *checked)
{
    if (handler())
        return handler()(box, parent, checked);
    QMessageBox message(box.icon, box.title, box.text, box.buttons, parent);
    message.setTextFormat(box.textFormat);
    if (!box.informativeText.isEmpty())
        message.setInformativeText(box.informativeText);
    if (box.defaultButton != QMessageBox::NoButton)
        message.setDefaultButton(box.defaultButton);
    for (auto it = box.buttonTexts.cbegin(); it != box.buttonTexts.cend(); ++it) {
        // button() gives null for a button that is not in box.buttons, so a caption for it is
        // ignored. A new caption does not change the code the button returns.
        if (QAbstractButton *button = message.button(it.key()))
            button->setText(it.value());
    }
    if (!box.styleSheet.isEmpty())
        message.setStyleSheet(box.styleSheet);
    // A pixmap replaces the standard icon chosen by box.icon.
    if (!box.iconPixmap.isNull())
        message.setIconPixmap(box.iconPixmap);
    QCheckBox *check = nullptr;
    if (!box.checkBoxText.isEmpty()) {
        // The check box belongs to message and dies with it, so its state has to be read before
        // this function returns.
        check = new QCheckBox(box.checkBoxText, &message);
        check->setChecked(box.checkBoxChecked);
        message.setCheckBox(check);
    }
    const auto answer = QMessageBox::StandardButton(message.exec());
    // The state is reported whichever button closed the box; without a check box the caller gets
    // false, not the value it passed in.
    if (checked)
        *checked = check && check->isChecked();
    return answer;
}

void CModalSeam::setHandler(const Handler &h)
{
    handler() = h;
}

QString CModalSeam::getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                            bool *ok)
{
    if (textHandler())
        return textHandler()(parent, title, label, text, ok);
    // An empty answer can also be confirmed, so only ok tells it from a cancelled question.
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

void CModalSeam::setTextHandler(const TextHandler &h)
{
    textHandler() = h;
}

int CModalSeam::execDialog(QDialog *dialog)
{
    if (dialogHandler())
        return dialogHandler()(dialog);
    return dialog->exec();
}

void CModalSeam::setDialogHandler(const DialogHandler &h)
{
    dialogHandler() = h;
}

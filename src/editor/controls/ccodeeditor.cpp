/*
 * Moves text between a file and an embedded plain-text view. Loading runs the bytes through
 * decodeFileContent before they become text, and saving runs them through encodeFileContent, so a
 * subclass can change the stored form by overriding that pair. Here both return the bytes
 * unchanged. The highlighter is installed late, by the first show or by an explicit call, and a
 * flag keeps it to one installation.
 */
#include "ccodeeditor.h"
#include "ui_ccodeeditor.h"

#include "ccodehighlighter.h"
#include "seams/cmodalseam.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

CCodeEditor::CCodeEditor(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CCodeEditor)
{
    ui->setupUi(this);
    setPalette(QPalette(QColor(QStringLiteral("#aaa"))));
}

CCodeEditor::~CCodeEditor()
{
    delete ui;
}

bool CCodeEditor::isModified() const
{
    return ui->codeView->document()->isModified();
}

void CCodeEditor::setText(const QString &text)
{
    ui->codeView->setPlainText(text);
}

void CCodeEditor::ensureInitialization()
{
    if (initialized)
        return;
    // This virtual call can't be made in the constructor, where a subclass's override would not
    // yet be reached.
    installHighlighter();
    initialized = true;
}

QPlainTextEdit *CCodeEditor::getTextEdit() const
{
    return ui->codeView;
}

void CCodeEditor::showEvent(QShowEvent *event)
{
    ensureInitialization();
    QWidget::showEvent(event);
}

void CCodeEditor::installHighlighter()
{
    // The document becomes the highlighter's parent and deletes it, so no pointer is kept.
    new CCodeHighlighter(ui->codeView->document());
}

QByteArray CCodeEditor::decodeFileContent(const QByteArray &content)
{
    return content;
}

QByteArray CCodeEditor::encodeFileContent(const QByteArray &content)
{
    return content;
}

bool CCodeEditor::openFileImpl(const QString &fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        setText(QString());
        return false;
    }
    const QByteArray content = decodeFileContent(file.readAll());
    // The cut comes after decoding, so it applies to the decoded bytes: "ab", a NUL and "cd" load
    // as "ab". Without a NUL the index is -1 and everything is used.
    const int nul = content.indexOf('\0');
    setText(QString::fromUtf8(nul < 0 ? content : content.left(nul)));
    return true;
}

bool CCodeEditor::saveFileImpl(const QString &fileName)
{
    const QString text = ui->codeView->toPlainText();
    const QByteArray content = encodeFileContent(text.toUtf8());
    // Empty bytes from a non-empty text mean that the encoding failed; writing them would replace
    // the file with an empty one. An empty text may still be saved as an empty file.
    if (content.isEmpty() && !text.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "The text gave no file content; nothing written to" << fileName;
        tellUser(tr("The text could not be converted for saving. The file %1 was left as it was.").arg(fileName));
        return false;
    }
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open or a short write leaves the old file as it was. The checks run in this order and stop
    // at the first failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qWarning() << Q_FUNC_INFO << "Could not write" << fileName << file.errorString();
        tellUser(tr("The file %1 could not be saved: %2").arg(fileName, file.errorString()));
        return false;
    }
    emit saved(fileName);
    return true;
}

void CCodeEditor::tellUser(const QString &text) const
{
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.title = windowTitle();
    box.text = text;
    // The box takes a non-const parent, while this method is const.
    CModalSeam::exec(box, const_cast<CCodeEditor *>(this));
}

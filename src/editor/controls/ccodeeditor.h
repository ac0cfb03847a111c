#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace Ui {
class CCodeEditor;
}

// A small window that edits one text file, UTF-8 both ways. Subclasses
// choose the highlighter and how the file's bytes become the edited text
// and back.
class CCodeEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CCodeEditor(QWidget *parent = nullptr);
    ~CCodeEditor() override;

    bool isModified() const;
    void setText(const QString &text);
    // Installs the highlighter unless the first show already did.
    void ensureInitialization();
    QPlainTextEdit *getTextEdit() const;

signals:
    // A complete file was written under that name.
    void saved(QString newFileName);

protected:
    void showEvent(QShowEvent *event) override;

    virtual void installHighlighter();
    virtual QByteArray decodeFileContent(const QByteArray &content);
    virtual QByteArray encodeFileContent(const QByteArray &content);

    // Loads the file; a file that cannot be read gives an empty text and
    // false. The text ends at the first NUL byte.
    bool openFileImpl(const QString &fileName);
    // Writes the whole file or nothing. On success emits saved; otherwise
    // tells the user and returns false. The modified flag is left alone.
    bool saveFileImpl(const QString &fileName);
    // A warning box over this editor.
    void tellUser(const QString &text) const;

    Ui::CCodeEditor *ui;

private:
    bool initialized = false;
};

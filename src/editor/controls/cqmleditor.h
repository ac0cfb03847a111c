#pragma once

#include "ccodeeditor.h"

class IEditor;
class QPlainTextEdit;

// The "User Script Editor": edits the user QML file of an object in the
// project's working folder, saves it beside the original under the name
// plus "-new.qml" and shows the runtime's messages about the folder's QML
// files. It hides while the main window plays the presentation.
class CQmlEditor : public CCodeEditor
{
    Q_OBJECT

public:
    // The editor's play mode hides the window while it lasts.
    explicit CQmlEditor(IEditor *editor, QWidget *parent = nullptr);

    // Loads the script of the object at basePath. An empty name opens no
    // file (a new script starts); a name that leaves the working folder is
    // refused: the text stays empty and saving is refused.
    void setQmlFileName(const QString &fileName, const QString &basePath);
    QString basePath() const { return m_basePath; }

private slots:
    void saveFile();
    void onLoggerMessage(QString msg, const QString &file);
    void hideOrShowOnPlaymode(bool playmode);

protected:
    void closeEvent(QCloseEvent *event) override;
    void installHighlighter() override;

private:
    QString m_fileName;
    QString m_basePath;
    bool m_nameRefused = false;
    QPlainTextEdit *logView = nullptr;
};

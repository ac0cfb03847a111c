/*
 * Turns the base code editor into a script window with a Run button above the text and a log below
 * it. setQmlFileName comes first: it loads the text and sets the name and the refusal flag that
 * saveFile reads. Run and its shortcut lead to saveFile, which writes a side file, and closeEvent
 * may call it too. Log lines arrive separately from CLogger, filtered by file, and stay until a
 * load or save clears them.
 */
#include "cqmleditor.h"
#include "ui_ccodeeditor.h"

#include "capppaths.h"
#include "clogger.h"
#include "seams/cmodalseam.h"
#include "cqmsyntaxhighlighter.h"
#include "ieditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char *const newScriptSuffix = "-new.qml";

} // namespace

CQmlEditor::CQmlEditor(IEditor *editor, QWidget *parent)
    : CCodeEditor(parent)
{
    logView = new QPlainTextEdit(this);
    setMinimumWidth(650);
    setMinimumHeight(490);
    setWindowTitle(tr("User Script Editor"));

    auto *bar = new QHBoxLayout;
    auto *run = new QPushButton(QStringLiteral("Run"), this);
    run->setToolTip(QStringLiteral("Ctrl+B"));
    run->setMaximumSize(64, 30);
    bar->addWidget(run, 0, Qt::AlignLeft);
    bar->setContentsMargins(6, 6, 6, 0);

    auto *saveAndRun = new QAction(tr("Save and Run"), this);
    saveAndRun->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    // An action's shortcut works only once the action belongs to a widget, so it is added to the
    // button.
    run->addAction(saveAndRun);

    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
    ui->gridLayout->addLayout(bar, 0, 0);
    // The text view is taken out and put back in row 1 so that row 0 is free for the bar.
    ui->gridLayout->removeWidget(ui->codeView);
    ui->gridLayout->addWidget(ui->codeView, 1, 0);
    logView->setReadOnly(true);
    logView->setStyleSheet(QStringLiteral("background-color:#333;"));
    // The editor's light palette would write black on the dark log.
    QPalette logPalette = logView->palette();
    logPalette.setColor(QPalette::Text, QColor(QStringLiteral("#ddd")));
    logView->setPalette(logPalette);
    logView->setMaximumHeight(200);
    ui->gridLayout->addWidget(logView, 2, 0, 1, ui->gridLayout->columnCount());

    connect(run, &QPushButton::clicked, saveAndRun, &QAction::trigger);
    connect(saveAndRun, &QAction::triggered, this, &CQmlEditor::saveFile);
    connect(CLogger::instance(), &CLogger::messageAdded, this, &CQmlEditor::onLoggerMessage);
    // The main window is reached through its interface; its play-mode
    // signal is found by name.
    if (QObject *mainWindow = dynamic_cast<QObject *>(editor)) {
        // Checked first because a connect by name to an absent signal prints a warning at run time
        // and connects nothing.
        if (mainWindow->metaObject()->indexOfSignal("playModeChanged(bool)") >= 0)
            connect(mainWindow, SIGNAL(playModeChanged(bool)), this, SLOT(hideOrShowOnPlaymode(bool)));
    }
}

void CQmlEditor::setQmlFileName(const QString &fileName, const QString &basePath)
{
    logView->clear();
    m_basePath = basePath;
    m_fileName = fileName;
    m_nameRefused = !fileName.isEmpty() && !CAppPaths::isWorkingFolderName(fileName);
    if (m_nameRefused) {
        qWarning() << Q_FUNC_INFO << "Refused a script name outside the working folder:" << fileName;
        openFileImpl(QString());
        return;
    }
    // An object without a script opens the folder itself, which gives the
    // empty text a new script starts from.
    openFileImpl(fileName.isEmpty() ? CAppPaths::cachePath() : CAppPaths::cacheFilePath(fileName));
}

void CQmlEditor::saveFile()
{
    if (!isModified())
        return;
    if (m_nameRefused) {
        tellUser(tr("The script name %1 points outside the project's working folder, so the script cannot be "
                    "saved.")
                     .arg(m_fileName));
        return;
    }
    logView->clear();
    // The suffix follows the whole name, so "a.qml" is saved as "a.qml-new.qml". m_fileName keeps
    // the original, so a second save writes the same target.
    const QString target = CAppPaths::cacheFilePath(m_fileName + QLatin1String(newScriptSuffix));
    // A failed write leaves the text modified, so closing still asks.
    if (saveFileImpl(target))
        getTextEdit()->document()->setModified(false);
}

void CQmlEditor::onLoggerMessage(QString msg, const QString &file)
{
    const QString cacheUrl = CAppPaths::cacheUrl().toString();
    if (!file.contains(cacheUrl) || !file.contains(QLatin1String(".qml")))
        return;
    // With the folder's URL as U, "U/a.qml:3: error" is shown as "/a.qml:3: error".
    msg.remove(cacheUrl);
    logView->appendPlainText(msg);
}

void CQmlEditor::hideOrShowOnPlaymode(bool playmode)
{
    setVisible(!playmode);
}

void CQmlEditor::closeEvent(QCloseEvent *event)
{
    if (isModified()) {
        CModalSeam::Box box;
        box.title = QStringLiteral("User Script Editor");
        box.text = tr("<h3>Do you want to save the changes?</h3>");
        box.buttons = QMessageBox::Save | QMessageBox::Discard;
        // The buttons are only relabelled: Yes still returns Save, which is what the answer is
        // compared with.
        box.buttonTexts.insert(QMessageBox::Save, tr("Yes"));
        box.buttonTexts.insert(QMessageBox::Discard, tr("No"));
        if (CModalSeam::exec(box) == QMessageBox::Save)
            saveFile();
    }
    event->accept();
}

void CQmlEditor::installHighlighter()
{
    // The document becomes the highlighter's parent and deletes it.
    new CQmSyntaxHighlighter(getTextEdit()->document());
}

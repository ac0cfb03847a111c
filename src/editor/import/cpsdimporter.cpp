/*
 * Turns a Photoshop document into numbered layer pictures with an outside process and lets the
 * user pick some of them. The constructor makes the working folder and wires the process; the
 * conversion itself starts from the event loop. From there the process's signals lead either to
 * the list of layers or to fail(), which reports the first problem and closes the dialog. The
 * result is the list of chosen paths, which stays empty unless the open button fills it.
 */
#include "cpsdimporter.h"
#include "ui_cpsdimporter.h"

#include "capppaths.h"
#include "cdataconverter.h"
#include "seams/cmodalseam.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidgetItem>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

// The converter reads the document under this plain name in the working
// folder, so that nothing of the user's path reads as converter syntax.
const QString sourceName = QStringLiteral("source.psd");
// The zero padding makes sorting by name give the converter's order up to number 999:
// layer-002.png comes before layer-010.png.
const QString layerPattern = QStringLiteral("layer-%03d.png");
// Has to match the names layerPattern produces, and leaves out source.psd, which lies in the same
// folder.
const QString layerFilter = QStringLiteral("layer-*.png");

} // namespace

CPsdImporter::CPsdImporter(QString psdFile, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CPsdImporter)
    , m_process(new QProcess(this))
    , m_document(std::move(psdFile))
{
    ui->setupUi(this);

    // A fresh folder a document: one past the highest number there.
    QDir temp = CAppPaths::tempDir();
    QDir().mkpath(temp.absolutePath());
    // Folders 0, 1, 7 and "abc" give 8; gaps are not filled, names that are not numbers are
    // skipped, and an empty folder gives 0.
    int next = 0;
    for (const QString &name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int value = name.toInt(&number);
        if (number && value >= next)
            next = value + 1;
    }
    m_workingFolder = temp;
    const QString folder = QString::number(next);
    if (!m_workingFolder.mkdir(folder) || !m_workingFolder.cd(folder)) {
        qCWarning(lcImport) << Q_FUNC_INFO << "cannot make the layer folder" << temp.absoluteFilePath(folder);
        // A default QDir has the path ".", which convert() takes as the sign that there is no
        // folder.
        m_workingFolder = QDir();
    }

    connect(m_process, &QProcess::started, this, &CPsdImporter::onConvertingStart);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus) { onConvertingFinished(exitCode); });
    connect(m_process, &QProcess::errorOccurred, this, &CPsdImporter::onConvertationError);

    ui->stackedWidget->setCurrentIndex(0);
    // Delayed until the event loop runs, because convert() may fail at once and would then show a
    // box and close the dialog from inside its own constructor.
    QTimer::singleShot(0, this, &CPsdImporter::convert);
}

CPsdImporter::~CPsdImporter()
{
    // Disconnected before the kill, so that the end of the process does not call slots of a dialog
    // being destroyed. The wait is limited to three seconds.
    if (m_process->state() != QProcess::NotRunning) {
        disconnect(m_process, nullptr, this, nullptr);
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    delete ui;
}

void CPsdImporter::convert()
{
    if (lowerCaseSuffix(m_document) != QLatin1String("psd")) {
        qCDebug(lcImport) << Q_FUNC_INFO << "wrong filepath:" << m_document;
        fail(QStringLiteral("not a Photoshop document"));
        return;
    }
    if (m_workingFolder.path().isEmpty() || m_workingFolder.path() == QLatin1String(".")) {
        fail(QStringLiteral("no folder for the layers"));
        return;
    }
    const QString source = m_workingFolder.absoluteFilePath(sourceName);
    const QString document = QFileInfo(m_document).absoluteFilePath();
    // QFile::copy does not overwrite, so a leftover under this name would make the fallback fail.
    QFile::remove(source);
    if (!QFile::link(document, source) && !QFile::copy(document, source)) {
        fail(QStringLiteral("cannot hand the document over"));
        return;
    }
    // "%" is the converter's own sign in an output name.
    QString output = m_workingFolder.absolutePath();
    // Only the folder part is doubled, "/tmp/50%/3" becoming "/tmp/50%%/3"; layerPattern is added
    // afterwards with its own sign intact.
    output.replace(QLatin1Char('%'), QStringLiteral("%%"));
    const QString folder = CDataConverter::programFolder();
    m_process->setWorkingDirectory(folder);
    m_process->setProgram(QDir(folder).absoluteFilePath(QStringLiteral("convert")));
    // The arguments go over as a list without a shell, so spaces in a path need no quotes.
    m_process->setArguments({QStringLiteral("psd:") + source, output + QLatin1Char('/') + layerPattern});
    m_process->start(QIODevice::ReadWrite);
}

void CPsdImporter::onConvertingStart()
{
    qCDebug(lcImport) << Q_FUNC_INFO << "Converting started";
    ui->convertationInProgressLabel->setText(QStringLiteral("Converting psd file..."));
}

void CPsdImporter::onConvertingFinished(int exitcode)
{
    const QString errors = QString::fromLocal8Bit(m_process->readAllStandardError());
    qCDebug(lcImport) << Q_FUNC_INFO << "Converting ended:" << errors;
    // After a crash the error signal came first and fail() has already run.
    if (m_failed)
        return;
    // A refusal (a resource policy, a damaged document) ends with an error
    // code; so does a converter that crashed.
    if (m_process->exitStatus() != QProcess::NormalExit || exitcode != 0) {
        fail(errors.trimmed());
        return;
    }
    const QFileInfoList layers = m_workingFolder.entryInfoList({layerFilter}, QDir::Files, QDir::Name);
    if (layers.isEmpty()) {
        fail(QStringLiteral("no layers"));
        return;
    }
    for (const QFileInfo &layer : layers) {
        // The view owns the item. The full path is kept as data because the visible text is only
        // the file name.
        auto *item = new QListWidgetItem(QIcon(layer.absoluteFilePath()), layer.fileName(), ui->folderView);
        item->setData(Qt::UserRole, layer.absoluteFilePath());
    }
    setWindowTitle(m_document);
    ui->stackedWidget->setCurrentIndex(1);
}

// Also the only report of a converter that could not be started, since QProcess sends no finished
// signal then.
void CPsdImporter::onConvertationError(QProcess::ProcessError error)
{
    qCDebug(lcImport) << Q_FUNC_INFO << "convert.exe ended with error: "
                      << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error);
    fail(m_process->errorString());
}

void CPsdImporter::fail(const QString &why)
{
    // A crash is reported twice, as an error and as the end.
    if (m_failed)
        return;
    // Set before the message box, whose event loop can deliver the process's second signal and
    // enter this method again.
    m_failed = true;
    qCWarning(lcImport) << Q_FUNC_INFO << m_document << why;
    m_chosenFiles.clear();
    CModalSeam::Box box;
    box.icon = QMessageBox::Critical;
    box.text = QStringLiteral("Converting failed");
    CModalSeam::exec(box, nullptr);
    close();
}

// Both buttons end in close(), so the dialog's result code does not tell them apart; only the list
// of chosen files does. Opening with nothing selected equals a cancel.
void CPsdImporter::on_openButton_clicked()
{
    for (const QListWidgetItem *item : ui->folderView->selectedItems())
        m_chosenFiles.append(item->data(Qt::UserRole).toString());
    close();
}

void CPsdImporter::on_pushButton_clicked()
{
    close();
}

/*
 * Drives an import by signals: the handler for the end of one stage starts the next on the tree
 * held by m_analizer, until onConvertFinished() hands that tree to the index and emits finished().
 * The other handlers turn stage reports into log text and progress. m_inRun spans the whole chain,
 * while m_cancelPending carries a cancel over the gap between two stages. Whether a run is
 * refused, cancelled or cannot go on, it ends in canceled(), so a caller waits for one of two
 * signals.
 */
#include "cdataprocessor.h"

#include "capppaths.h"
#include "cdataanalizer.h"
#include "cdatacacher.h"
#include "cdatacollection.h"
#include "cdataconverter.h"
#include "cdatahasher.h"
#include "model/cdelegatesinfo.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMimeData>
#include <QProgressDialog>
#include <QTextStream>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

const QString logFileName = QStringLiteral("dataProcessing.log");
// How often the dialog shows the label and value of a busy stage.
constexpr int progressInterval = 40;

// The end of a path tells files apart better than its start: a path of 50 characters loses its
// first 20, and one of up to 30 stays whole.
QString last30(const QString &text)
{
    return text.right(30);
}

} // namespace

CDataProcessor::CDataProcessor(QObject *parent)
    : QObject(parent)
    , m_analizer(new CDataAnalizer(this))
    , m_hasher(new CDataHasher(this))
    , m_cacher(new CDataCacher(this))
    , m_converter(new CDataConverter(this))
{
    // Each start of the editor begins a new log.
    QFile::remove(CAppPaths::cacheDir().absoluteFilePath(logFileName));

    // Single shot, and started only while inactive: reports that come while it runs just change
    // m_label and m_value, and one timeout shows the latest of both. At 40 ms that is at most
    // about 25 timed updates a second.
    m_progressTimer.setSingleShot(true);
    m_progressTimer.setInterval(progressInterval);
    connect(&m_progressTimer, &QTimer::timeout, this, &CDataProcessor::showProgress);

    // Signals emitted from a stage's job reach these slots through the event queue of this
    // object's thread. The slots therefore run one after another there, and the members they share
    // need no lock.
    connect(m_analizer, &CDataAnalizer::started, this, &CDataProcessor::onAnalizeStarted);
    connect(m_analizer, &CDataAnalizer::analizeObjectStarted, this, &CDataProcessor::onAnalizeObjectStarted);
    connect(m_analizer, &CDataAnalizer::analizeObjectFinished, this, &CDataProcessor::onAnalizeObjectFinished);
    connect(m_analizer, &CDataAnalizer::analizeForEmptyPagesStarted, this,
            &CDataProcessor::onAnalizeForEmptyPagesStarted);
    connect(m_analizer, &CDataAnalizer::analizeForEmptyPagesFinished, this,
            &CDataProcessor::onAnalizeForEmptyPagesFinished);
    connect(m_analizer, &CDataAnalizer::analizeForMultiFileBlocksStarted, this,
            &CDataProcessor::onAnalizeForMultiFileBlocksStarted);
    connect(m_analizer, &CDataAnalizer::analizeForMultiFileBlocksFinished, this,
            &CDataProcessor::onAnalizeForMultiFileBlocksFinished);
    connect(m_analizer, &CDataAnalizer::finished, this, &CDataProcessor::onAnalizeFinished);
    connect(m_analizer, &CDataAnalizer::canceled, this, &CDataProcessor::onStageCanceled);
    connect(m_analizer, &CDataAnalizer::failed, this, &CDataProcessor::onStageFailed);

    connect(m_hasher, &CDataHasher::started, this, &CDataProcessor::onHashingStarted);
    connect(m_hasher, &CDataHasher::blockHashingStarted, this, &CDataProcessor::onBlockHashingStarted);
    connect(m_hasher, &CDataHasher::blockHashingFinished, this, &CDataProcessor::onBlockHashingFinished);
    connect(m_hasher, &CDataHasher::finished, this, &CDataProcessor::onHashingFinished);
    connect(m_hasher, &CDataHasher::canceled, this, &CDataProcessor::onStageCanceled);
    connect(m_hasher, &CDataHasher::failed, this, &CDataProcessor::onStageFailed);

    connect(m_cacher, &CDataCacher::started, this, &CDataProcessor::onCachingStarted);
    connect(m_cacher, &CDataCacher::blockCachingStarted, this, &CDataProcessor::onBlockCachingStarted);
    connect(m_cacher, &CDataCacher::blockCachingFinished, this, &CDataProcessor::onBlockCachingFinished);
    connect(m_cacher, &CDataCacher::finished, this, &CDataProcessor::onCachingFinished);
    connect(m_cacher, &CDataCacher::canceled, this, &CDataProcessor::onStageCanceled);
    connect(m_cacher, &CDataCacher::failed, this, &CDataProcessor::onStageFailed);

    connect(m_converter, &CDataConverter::started, this, &CDataProcessor::onConvertStarted);
    connect(m_converter, &CDataConverter::blockConvertCheckingStarted, this,
            &CDataProcessor::onBlockConvertCheckingStarted);
    connect(m_converter, &CDataConverter::blockConvertCheckingFinished, this,
            &CDataProcessor::onBlockConvertCheckingFinished);
    connect(m_converter, &CDataConverter::blockConvertStarted, this, &CDataProcessor::onBlockConvertStarted);
    connect(m_converter, &CDataConverter::blockConvertFinished, this, &CDataProcessor::onBlockConvertFinished);
    connect(m_converter, &CDataConverter::finished, this, &CDataProcessor::onConvertFinished);
    connect(m_converter, &CDataConverter::canceled, this, &CDataProcessor::onStageCanceled);
    connect(m_converter, &CDataConverter::failed, this, &CDataProcessor::onStageFailed);

    // Listening to its own signal puts the log entry in one place, whichever path emits
    // canceled().
    connect(this, &CDataProcessor::canceled, this, &CDataProcessor::onCanceled);
}

CDataProcessor::~CDataProcessor()
{
    // No job may outlive the stages it reports to.
    m_analizer->cancel();
    // All stages are told to stop before the first wait, so none goes on working while another is
    // waited for.
    m_hasher->cancel();
    m_cacher->cancel();
    m_converter->cancel();
    m_analizer->waitForFinished();
    m_hasher->waitForFinished();
    m_cacher->waitForFinished();
    m_converter->waitForFinished();
    closeLogFile();
    // The file has no parent to delete it. It goes after closeLogFile(), which deletes the stream
    // that points to it.
    delete m_logFile;
}

// m_inRun covers the gaps between stages; the stage checks cover a cancelled job that is still
// returning after m_inRun was cleared. Only a converter that has reported its result is left out,
// so a slot of finished() can start the next import at once.
bool CDataProcessor::isRunning() const
{
    return m_inRun || m_analizer->isRunning() || m_hasher->isRunning() || m_cacher->isRunning()
           || (m_converter->isRunning() && !m_conversionReported);
}

void CDataProcessor::start(const QMimeData *data, const CDataAnalizerRules &rules, bool createBlocks, bool sort)
{
    startRun(data, rules, createBlocks, sort);
}

void CDataProcessor::start(const QMimeData *data, bool createBlocks, bool sort)
{
    startRun(data, CDataAnalizerRules::DefaultRules, createBlocks, sort);
}

void CDataProcessor::start(const QStringList &files, const CDataAnalizerRules &rules, bool createBlocks)
{
    startFiles(files, rules, createBlocks);
}

void CDataProcessor::start(const QStringList &files, bool createBlocks)
{
    startFiles(files, CDataAnalizerRules::DefaultRules, createBlocks);
}

void CDataProcessor::start(const QString &file, const CDataAnalizerRules &rules, bool createBlocks)
{
    startFiles(QStringList{file}, rules, createBlocks);
}

void CDataProcessor::start(const QString &file, bool createBlocks)
{
    startFiles(QStringList{file}, CDataAnalizerRules::DefaultRules, createBlocks);
}

// The paths become absolute against the current folder and travel as URLs, the same form as
// dropped files. The QMimeData lives on the stack, so m_analizer->start() must take what it needs
// from it before it returns.
void CDataProcessor::startFiles(const QStringList &files, const CDataAnalizerRules &rules, bool createBlocks)
{
    QList<QUrl> urls;
    urls.reserve(files.size());
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    QMimeData data;
    data.setUrls(urls);
    startRun(&data, rules, createBlocks, false);
}

void CDataProcessor::startRun(const QMimeData *data, const CDataAnalizerRules &rules, bool createBlocks, bool sort)
{
    if (isRunning()) {
        refuse("an import runs already");
        return;
    }
    // The last conversion job has reported its result and only returns.
    m_converter->waitForFinished();
    // Comes before the state below is reset, so a request with nothing to import leaves failures()
    // and createBlocks() of the last run as they were.
    if (!m_analizer->start(data, rules, sort)) {
        refuse("nothing to import");
        return;
    }
    // Setting the state after the start is in time, because reports queued by the job are not
    // delivered before control returns to the event loop.
    m_createBlocks = createBlocks;
    m_inRun = true;
    m_cancelPending = false;
    m_conversionReported = false;
    m_failures.clear();
    // These pointers belong to the tree of the former run and must not be matched against the
    // items of the new one.
    m_failedBlocks.clear();
}

// Leaves m_inRun alone, since the request may have been turned down because of a run that still
// goes on.
void CDataProcessor::refuse(const char *reason)
{
    qCDebug(lcImport) << Q_FUNC_INFO << "no import started:" << reason;
    // The caller turned busy for this request and waits for its end.
    emit canceled();
}

// A running job is asked to stop and reports back through onStageCanceled(). If it has already
// emitted its finished signal, m_cancelPending makes stopsHere() end the run when that signal is
// handled.
void CDataProcessor::cancel()
{
    // Between two stages no job runs; the next one then does not start.
    m_cancelPending = m_inRun;
    if (m_analizer->isRunning())
        m_analizer->cancel();
    if (m_hasher->isRunning())
        m_hasher->cancel();
    if (m_cacher->isRunning())
        m_cacher->cancel();
    if (m_converter->isRunning())
        m_converter->cancel();
}

// Held in a QPointer, so a dialog deleted elsewhere reads as null and the run goes on without a
// window; hence the null checks before each use.
void CDataProcessor::setProgressDialog(QProgressDialog *dialog)
{
    m_progressDialog = dialog;
}

// The cacher and the converter keep separate copies of this setting, as they do of the image size,
// so both have to be changed together.
void CDataProcessor::setVideoCompatibility(bool compatibility)
{
    m_cacher->setVideoCompatibility(compatibility);
    m_converter->setVideoCompatibility(compatibility);
}

void CDataProcessor::setImageSize(int size)
{
    m_cacher->setImageSize(size);
    m_converter->setImageSize(size);
}

QString CDataProcessor::kindName(const CDataBlockTreeItem *item) const
{
    return CDelegatesInfo::typeToString(item->blockType);
}

void CDataProcessor::setTitle(const QString &title)
{
    // A dialog without the keepTitle property gives an invalid variant, which reads as false, so
    // the title changes unless the property is set to true.
    if (m_progressDialog && !m_progressDialog->property("keepTitle").toBool())
        m_progressDialog->setWindowTitle(title);
}

void CDataProcessor::setLabel(const QString &text, bool now)
{
    m_label = text;
    if (now)
        showProgress();
    else if (!m_progressTimer.isActive())
        m_progressTimer.start();
}

void CDataProcessor::beginStage(const QString &title, int maximum)
{
    setTitle(title);
    // Reset even without a dialog, so a timer left over from the previous stage cannot show that
    // stage's count against the new maximum.
    m_value = 0;
    if (!m_progressDialog)
        return;
    m_progressDialog->setMaximum(maximum);
    m_progressDialog->setValue(0);
}

void CDataProcessor::step()
{
    ++m_value;
    if (!m_progressTimer.isActive())
        m_progressTimer.start();
}

void CDataProcessor::showProgress()
{
    // Whatever was waiting for the timer is shown now, so a pending timeout would be wasted.
    m_progressTimer.stop();
    if (!m_progressDialog)
        return;
    if (m_progressDialog->labelText() != m_label)
        m_progressDialog->setLabelText(m_label);
    // On a modal dialog setValue() may process events, so other slots, cancel() among them, can
    // run before this call returns.
    if (m_progressDialog->value() != m_value)
        m_progressDialog->setValue(m_value);
}

void CDataProcessor::onAnalizeStarted()
{
    openLogFile();
    addToLog(QStringLiteral("Analize started"), true, true);
    if (m_progressDialog) {
        // Each stage brings the value up to its maximum. With these two left on, the dialog would
        // reset and hide itself there, between stages.
        m_progressDialog->setAutoClose(false);
        m_progressDialog->setAutoReset(false);
        m_progressDialog->setMinimum(0);
    }
    // The 2 stands for the passes over empty pages and multi-file blocks, which take one step
    // each: five objects give a maximum of 7.
    beginStage(QStringLiteral("Process new data (1/4)"), m_analizer->objectsCount() + 2);
    setLabel(QStringLiteral("Analize new data..."), true);
    if (m_progressDialog)
        m_progressDialog->open();
}

void CDataProcessor::onAnalizeObjectStarted(const QString &object)
{
    // Leaves the log line open for onAnalizeObjectFinished() to complete. The other started and
    // finished pairs share a line in the same way, which is why only the first half carries the
    // time.
    addToLog(QStringLiteral("Analize object (") + object + QStringLiteral(")... "), true, false);
    setLabel(QStringLiteral("Analize (") + last30(object) + QStringLiteral(")..."));
}

void CDataProcessor::onAnalizeObjectFinished(const QString &)
{
    addToLog(QStringLiteral("finished"), false, true);
    step();
}

void CDataProcessor::onAnalizeForEmptyPagesStarted()
{
    addToLog(QStringLiteral("Analize for empty pages... "), true, false);
    setLabel(QStringLiteral("Analize for empty pages..."));
}

void CDataProcessor::onAnalizeForEmptyPagesFinished()
{
    addToLog(QStringLiteral("finished"), false, true);
    step();
}

void CDataProcessor::onAnalizeForMultiFileBlocksStarted()
{
    addToLog(QStringLiteral("Analize for multifile blocks... "), true, false);
    setLabel(QStringLiteral("Analize for multi file bocks..."));
}

void CDataProcessor::onAnalizeForMultiFileBlocksFinished()
{
    addToLog(QStringLiteral("finished"), false, true);
    step();
}

void CDataProcessor::onAnalizeFinished()
{
    addToLog(QStringLiteral("Analize finished"), true, true);
    showProgress();
    // Asked after showProgress(), so that a cancel arriving while the dialog processes events
    // still stops the run here.
    if (stopsHere())
        return;
    if (!m_hasher->start(m_analizer->tree())) {
        setLabel(QStringLiteral("Error: unable to start hashing"), true);
        // Cleared before the signal, so that a slot of canceled() does not find this run still
        // counted as going on.
        m_inRun = false;
        emit canceled();
    }
}

void CDataProcessor::onHashingStarted()
{
    addToLog(QStringLiteral("Hashing started"), true, true);
    beginStage(QStringLiteral("Process new data (2/4)"), m_hasher->total());
}

void CDataProcessor::onBlockHashingStarted(CDataBlockTreeItem *item)
{
    addToLog(QStringLiteral("Hasing block ( ") + kindName(item) + QLatin1Char(' ') + item->path
                 + QStringLiteral(")... "),
             true, false);
    setLabel(QStringLiteral("Calculate hash summ for ") + last30(item->path));
}

void CDataProcessor::onBlockHashingFinished(CDataBlockTreeItem *)
{
    addToLog(QStringLiteral("finished"), false, true);
    step();
}

void CDataProcessor::onHashingFinished()
{
    addToLog(QStringLiteral("Hashing finished"), true, true);
    showProgress();
    if (stopsHere())
        return;
    if (!m_cacher->start(m_analizer->tree())) {
        setLabel(QStringLiteral("Error: unable to start caching"), true);
        m_inRun = false;
        emit canceled();
    }
}

void CDataProcessor::onCachingStarted()
{
    addToLog(QStringLiteral("Caching started"), true, true);
    beginStage(QStringLiteral("Process new data (3/4)"), m_cacher->total());
}

void CDataProcessor::onBlockCachingStarted(CDataBlockTreeItem *item)
{
    addToLog(QStringLiteral("Caching block ( ") + kindName(item) + QLatin1Char(' ') + item->path
                 + QStringLiteral(")... "),
             true, false);
    setLabel(QStringLiteral("Caching ") + last30(item->path));
}

void CDataProcessor::onBlockCachingFinished(CDataBlockTreeItem *item)
{
    addToLog(item->known ? QStringLiteral("exists") : QStringLiteral("finished"), false, true);
    step();
}

void CDataProcessor::onCachingFinished()
{
    addToLog(QStringLiteral("Caching finished"), true, true);
    showProgress();
    if (stopsHere())
        return;
    // The converter keeps this switch from one run to the next, so it is set each time from the
    // rules of this run, and before its job starts.
    m_converter->disablePdfConversion(m_analizer->rules().disablePdfConversion);
    if (!m_converter->start(m_analizer->tree())) {
        setLabel(QStringLiteral("Error: unable to start converting"), true);
        m_inRun = false;
        emit canceled();
    }
}

bool CDataProcessor::stopsHere()
{
    if (!m_cancelPending)
        return false;
    m_inRun = false;
    emit canceled();
    return true;
}

void CDataProcessor::onConvertStarted()
{
    addToLog(QStringLiteral("Converting started"), true, true);
    beginStage(QStringLiteral("Process new data (4/4)"), m_converter->total());
}

void CDataProcessor::onBlockConvertCheckingStarted(CDataBlockTreeItem *item)
{
    addToLog(QStringLiteral("Check block (") + kindName(item) + QLatin1Char(' ') + item->path
                 + QStringLiteral(") for converting needed... "),
             true, false);
    setLabel(QStringLiteral("Check for convertion needed ") + last30(item->path));
}

void CDataProcessor::onBlockConvertCheckingFinished(CDataBlockTreeItem *)
{
    addToLog(QStringLiteral("finished"), false, true);
    // Counted once for each checked block, whether or not it was converted.
    step();
}

void CDataProcessor::onBlockConvertStarted(CDataBlockTreeItem *item)
{
    // Written without time or line end because it continues the line opened by the check.
    addToLog(QStringLiteral("converting started... "), false, false);
    setLabel(QStringLiteral("Converting ") + last30(item->path));
}

// Does nothing, because onBlockConvertCheckingFinished() closes the log line and takes the step; a
// step here as well would count a converted block twice.
void CDataProcessor::onBlockConvertFinished(CDataBlockTreeItem *)
{
}

void CDataProcessor::onConvertFinished()
{
    addToLog(QStringLiteral("Converting finished"), true, true);
    // Set before finished() is emitted: the converter's job may not have returned yet, and
    // isRunning() would otherwise refuse an import started from a slot of that signal.
    m_conversionReported = true;
    m_inRun = false;
    showProgress();
    CDataBlockTreeItem *root = m_analizer->tree();
    // Blocks whose import went wrong are left out, so the next import of
    // their files tries again instead of taking the gaps from the index.
    CDataCollection::instance()->addBlockTree(root, m_failedBlocks);
    // Written beside the GUI thread: the index grows with every import,
    // and so would the wait for its file.
    CDataCollection::instance()->saveLater();
    // Hidden, not closed: closing the dialog would report a cancel.
    if (m_progressDialog && !m_progressDialog->property("keepOpens").toBool())
        m_progressDialog->hide();
    // Comes last, so receivers find the run ended, the tree handed to the index and the dialog out
    // of the way unless its keepOpens property is set.
    emit finished(root);
}

void CDataProcessor::onStageCanceled()
{
    // m_conversionReported stays false after a cancelled conversion, so isRunning() remains true
    // until the converter's job has returned.
    m_inRun = false;
    showProgress();
    emit canceled();
}

void CDataProcessor::onStageFailed(CDataBlockTreeItem *item, const QString &file, const QString &reason)
{
    qCWarning(lcImport) << Q_FUNC_INFO << file << reason;
    m_failures.append({file, reason});
    // A failure without a block is only listed and logged. Three bad files in one block give three
    // entries in m_failures but a single one in this set.
    if (item)
        m_failedBlocks.insert(item);
    addToLog(QStringLiteral("failed (") + file + QStringLiteral(": ") + reason + QStringLiteral(") "), false, false);
}

void CDataProcessor::onCanceled()
{
    // Starts with a line end because a cancel often comes while the line of a block is still open.
    addToLog(QStringLiteral("\ncanceled"), false, true);
}

void CDataProcessor::addToLog(const QString &logMessage, bool addData, bool endLine)
{
    if (!m_logStream)
        return;
    if (addData)
        *m_logStream << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss(zzz) - "));
    *m_logStream << logMessage;
    if (endLine) {
        *m_logStream << '\n';
        // Flushed at each line end, so the log on disk reaches the last completed step even if the
        // program dies during the next one.
        m_logStream->flush();
    }
}

// Runs at the start of every import, yet file and stream are created once and kept, so later runs
// append to the same log. A file that could not be opened is tried again next time.
void CDataProcessor::openLogFile()
{
    if (!m_logFile) {
        QDir().mkpath(CAppPaths::cachePath());
        m_logFile = new QFile(CAppPaths::cacheDir().absoluteFilePath(logFileName));
    }
    if (!m_logFile->isOpen() && !m_logFile->open(QIODevice::Append | QIODevice::Text))
        qCDebug(lcImport) << Q_FUNC_INFO << "Could not open data processing log file.";
    if (!m_logStream) {
        m_logStream = new QTextStream(m_logFile);
        // Without this the stream would use the codec of the locale, which may lack characters
        // that occur in file names.
        m_logStream->setCodec("UTF-8");
    }
}

void CDataProcessor::closeLogFile()
{
    if (m_logFile)
        m_logFile->close();
    delete m_logStream;
    // A null stream turns addToLog() into a no-op, so late messages do no harm.
    m_logStream = nullptr;
}

/*
 * Decides whether the scripts of the open project may run, and remembers the answer in the
 * settings under a digest of the cache folder. After a project is opened it is searched for code;
 * without any it is trusted at once, else a digest is made on a worker thread and decide() settles
 * the matter from the template mark, a stored answer or a question. Resets, new projects and
 * openings each raise m_generation, by which a late digest or answer is recognised as belonging to
 * an earlier project. The outcome reaches the rest of the program through the apply function and
 * the signals.
 */
#include "cscripttrust.h"
#include "cprojectdigest.h"
#include "cprojectfiles.h"
#include "csaveworker.h"

#include "capppaths.h"
#include "model/cbase.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "cruntimeurls.h"
#include "cvariables.h"
#include "seams/cmodalseam.h"

#include <QDebug>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QSettings>
#include <QThreadPool>
#include <QtConcurrent>

CScriptTrust::CScriptTrust(CProject *project, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_project(project)
    , m_window(window)
    , m_digest(std::make_shared<CProjectDigest>())
    , m_worker(std::make_unique<QThreadPool>())
{
    // One digest at a time, in order, on a thread that stays.
    m_worker->setMaxThreadCount(1);
    m_worker->setExpiryTimeout(-1);
}

CScriptTrust::~CScriptTrust()
{
    // Waits for queued digests as well as the running one.
    m_worker->waitForDone();
}

void CScriptTrust::setApply(const Apply &apply)
{
    // The current state is handed over at once, so a function set after a decision does not have
    // to wait for the next one.
    m_apply = apply;
    if (m_apply)
        m_apply(m_trusted);
}

void CScriptTrust::follow(const CProjectFiles *files, const CSaveWorker *saveWorker)
{
    // Resetting takes the trust away; the signals for a new or an opened project then settle it
    // afresh.
    connect(files, &CProjectFiles::resetting, this, &CScriptTrust::whenResetting);
    connect(files, &CProjectFiles::newProjectMade, this, &CScriptTrust::whenProjectMade);
    connect(files, &CProjectFiles::projectOpened, this, &CScriptTrust::whenProjectOpened);
    connect(files, &CProjectFiles::projectSaved, this, &CScriptTrust::whenProjectSaved);
    connect(saveWorker, &CSaveWorker::autosaveFinished, this, [this](bool ok) {
        if (ok)
            whenProjectSaved();
    });
}

bool CScriptTrust::hasCode(const CMagazine *magazine)
{
    if (!magazine)
        return false;
    // The search ends at the first object with code, since one is enough to need a decision.
    for (const CBase *base : CBase::Container<const CBase *>(magazine)) {
        // A page of the project that a web widget shows is code too.
        if (base->objectType() == CEnums::Block) {
            const auto *block = static_cast<const CBlock *>(base);
            const auto *web = block->delegateType() == CBlock::Web ? qobject_cast<const CWebDelegate *>(block->delegate())
                                                                   : nullptr;
            // A web widget fed from a table counts whatever its own address is. A database with
            // field 0, or with a field name, qualifies; field -1 with no name does not, and then
            // only a local address makes it code.
            const bool fromTable = !block->database().isEmpty() && (block->dbField() >= 0 || !block->dbFieldName().isEmpty());
            if (web && (fromTable || CRuntimeUrls::webUrl(web->webUrl()).isLocalFile()))
                return true;
        }
        // Most objects have no script: their default is told without making
        // the text.
        if (!base->isPropertyDefault(CBase::UserQmlProperty) && !base->userQml().isEmpty())
            return true;
    }
    return false;
}

QString CScriptTrust::settingsKey(const QString &digest)
{
    return QStringLiteral("scriptTrust/") + digest;
}

QString CScriptTrust::question()
{
    return tr("This project contains scripts: code of its objects and of its own web pages. Scripts that run can "
              "read everything in the project, save pictures into it, show pictures of this computer's files, and "
              "send what they read to any site on the internet. Run them?");
}

// The apply function is called even when nothing changed, while trustChanged is emitted only on a
// real change: going from false to false applies false again and emits nothing.
void CScriptTrust::setTrusted(bool trusted)
{
    const bool changed = trusted != m_trusted;
    m_trusted = trusted;
    if (m_apply)
        m_apply(trusted);
    if (changed)
        emit trustChanged(trusted);
}

// With current set, done is skipped when the generation has moved on since the request, as a
// decision must not reach another project. Without it, done gets the result in any case, which
// suits callers that only store an answer.
void CScriptTrust::withDigest(bool current, const std::function<void(const QString &digest)> &done)
{
    const int generation = m_generation;
    const std::shared_ptr<CProjectDigest> digest = m_digest;
    const QString folder = CAppPaths::cachePath();
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before the future is set, so that even a digest that finishes immediately is
    // reported. The slot runs on this object's thread, so it may touch the members.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, current, done] {
        const QString result = watcher->result();
        watcher->deleteLater();
        if (!current || generation == m_generation)
            done(result);
    });
    watcher->setFuture(QtConcurrent::run(m_worker.get(), [digest, folder] {
        return digest->of(folder, {CVariables::autosaveFilename()});
    }));
}

void CScriptTrust::remember(bool trusted, const QString &digest)
{
    // An empty digest would give one key shared by all projects without a digest, and an answer
    // for one would then hold for the others.
    if (!digest.isEmpty())
        QSettings().setValue(settingsKey(digest), trusted);
}

void CScriptTrust::whenResetting()
{
    // A digest still being made for the old project no longer matches the generation, so its
    // decision is dropped.
    ++m_generation;
    m_deciding = false;
    setTrusted(false);
}

void CScriptTrust::whenProjectMade()
{
    ++m_generation;
    m_deciding = false;
    m_template.clear();
    setTrusted(true);
}

void CScriptTrust::expectTemplate(const QString &fileName)
{
    m_template = fileName;
}

void CScriptTrust::whenProjectOpened(const QString &fileName)
{
    // Absolute paths are compared, so a relative and a full path to the same file match. A
    // restored project has an empty name and is not taken for the template.
    const bool fromTemplate = !m_template.isEmpty() && !fileName.isEmpty()
                              && QFileInfo(fileName).absoluteFilePath() == QFileInfo(m_template).absoluteFilePath();
    // The mark serves one opening, whether it matched or not; kept longer, it could vouch for a
    // later one.
    m_template.clear();
    ++m_generation;
    // Without code there is nothing to ask; scripts added later are the
    // author's own.
    if (!hasCode(m_project->magazine())) {
        m_deciding = false;
        setTrusted(true);
        emit decided(true);
        return;
    }
    // Trust is not granted here: after a reset it is off, and stays off until decide() has the
    // digest.
    m_deciding = true;
    withDigest(true, [this, fileName, fromTemplate](const QString &digest) { decide(fileName, fromTemplate, digest); });
}

void CScriptTrust::decide(const QString &fileName, bool fromTemplate, const QString &digest)
{
    m_deciding = false;
    if (fromTemplate) {
        // Stored as well, so the same content opened later, without the template mark, raises no
        // question.
        remember(true, digest);
        setTrusted(true);
        emit decided(true);
        return;
    }
    // A stored refusal is a valid value too, so it is applied without asking again. Only a missing
    // entry or an empty digest leads on to the question.
    const QVariant known = digest.isEmpty() ? QVariant() : QSettings().value(settingsKey(digest));
    if (known.isValid()) {
        setTrusted(known.toBool());
        emit decided(known.toBool());
        return;
    }
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.title = tr("Scripts of this project");
    box.text = question();
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.defaultButton = QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Run"));
    box.buttonTexts.insert(QMessageBox::No, tr("Don't run"));
    const int generation = m_generation;
    // Anything but Yes counts as a refusal and is remembered as one. The generation is noted
    // beforehand because events go on while the question stands.
    const bool run = CModalSeam::exec(box, m_window) == QMessageBox::Yes;
    qInfo() << Q_FUNC_INFO << fileName << (run ? "scripts run" : "scripts not run");
    // The answer is for the project asked about, even when another came
    // while the question stood.
    remember(run, digest);
    // If the generation was 7 when asking and is 8 now, the trust in force was set for another
    // project and must not be overwritten, and decided is not emitted for this answer.
    if (generation != m_generation)
        return;
    setTrusted(run);
    emit decided(run);
}

// Changed content gives a digest with no answer stored under it, so the trust is stored again
// after a save; otherwise the next opening would ask once more.
void CScriptTrust::whenProjectSaved()
{
    // A project whose scripts do not run stays so: saving it is not
    // reading them.
    if (m_trusted)
        withDigest(false, [](const QString &digest) { remember(true, digest); });
}

// Takes effect at once, while the answer is stored only when the digest is ready.
void CScriptTrust::trust()
{
    setTrusted(true);
    withDigest(false, [](const QString &digest) { remember(true, digest); });
}

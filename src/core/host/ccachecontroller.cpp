#include "ccachecontroller.h"

#include "capppaths.h"
#include "cvariables.h"
#include "io/cxmldata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <cstdio>
#include <utility>

namespace {

QMutex hookMutex;
std::function<void(const CPackage::AbortFlag *)> beforeReplace;

// The working folder without its trailing separator, as renames want it.
QString workingFolder()
{
    return QDir::cleanPath(CAppPaths::cachePath());
}

QDir::Filters everyEntry()
{
    return QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
}

// Removes everything inside `path`, never following links out of it.
// False when aborted; names that could not be removed go to `failures`.
bool removeContents(const QString &path, CPackage::AbortFlag *abort, QStringList *failures)
{
    const QFileInfoList children = QDir(path).entryInfoList(everyEntry(), QDir::NoSort);
    for (const QFileInfo &child : children) {
        if (abort->isAborted())
            return false;
        const QString childPath = child.absoluteFilePath();
        if (child.isDir() && !child.isSymLink()) {
            if (!removeContents(childPath, abort, failures))
                return false;
            if (!QDir().rmdir(childPath))
                failures->append(childPath);
        } else if (!QFile::remove(childPath)) {
            failures->append(childPath);
        }
    }
    return true;
}

// Writes the working folder's copy of the model: it replaces the old one
// whole, by a rename, but is not waited for on the disk (as a QSaveFile
// would be, for the time it takes to write some twenty megabytes): the
// package is the saved project, and the autosave file the one kept for a
// crash. The temporary file is named as QSaveFile names its own, so that a
// package being written leaves it out. An empty text, or why it failed.
QString writeWorkingCopy(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(path + QLatin1String(".XXXXXX"));
    if (file.open() && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
#ifdef Q_OS_UNIX
        if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0) {
#else
        if ((!QFile::exists(path) || QFile::remove(path)) && file.rename(path)) {
#endif
            file.setAutoRemove(false);
            return QString();
        }
    }
    return CCacheController::tr("The model file %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace

CCacheController::CCacheController(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<CCacheController::CacheControllerState>();
    // Operations run one at a time; a pool of our own keeps them from
    // waiting behind unrelated work in the global pool.
    m_pool.setMaxThreadCount(1);
    m_removals.setMaxThreadCount(1);
}

CCacheController::~CCacheController()
{
    if (m_watcher) {
        m_abort.requestAbort();
        m_watcher->disconnect(this);
        m_watcher->waitForFinished();
    }
}

CCacheController::CacheControllerState CCacheController::currentOperation() const
{
    return m_state;
}

void CCacheController::setBeforeReplaceHook(const std::function<void(const CPackage::AbortFlag *)> &hook)
{
    QMutexLocker lock(&hookMutex);
    beforeReplace = hook;
}

bool CCacheController::isDirty()
{
    const QDir dir(CAppPaths::cachePath());
    return dir.exists() && !dir.entryList(everyEntry()).isEmpty();
}

void CCacheController::cleanupCache()
{
    if (!start(Cleaning, QString(), &CCacheController::cleanup))
        qWarning() << Q_FUNC_INFO << "refused: another operation is running:" << m_state;
}

void CCacheController::loadCacheFile(const QString &package)
{
    const QString message = tr("Another package operation is running; the package %1 was not opened.")
                                .arg(QDir::toNativeSeparators(package));
    if (!start(Loading, package, [package](CPackage::AbortFlag *abort) { return load(package, abort); })) {
        qWarning() << Q_FUNC_INFO << message;
        emit importFailed(message);
    }
}

void CCacheController::saveCacheFile(const QString &package)
{
    saveCacheFile(package, CXmlData::Snapshot());
}

void CCacheController::saveCacheFile(const QString &package, const CXmlData::Snapshot &model)
{
    const QString message = tr("Another package operation is running; the package %1 was not saved.")
                                .arg(QDir::toNativeSeparators(package));
    if (!start(Saving, package, [package, model](CPackage::AbortFlag *abort) { return save(package, model, abort); })) {
        qWarning() << Q_FUNC_INFO << message;
        emit exportFailed(package, message);
    }
}

bool CCacheController::doAbort()
{
    if (m_watcher) {
        if (!m_abort.requestAbort()) {
            // Its result is there already (a replaced working folder): it
            // must reach the receivers as if no abort had come.
            qDebug() << Q_FUNC_INFO << "the operation had already committed; it ends as it would have";
            m_watcher->waitForFinished();
            finish();
            return false;
        }
        QFutureWatcher<Result> *watcher = m_watcher;
        m_watcher = nullptr;
        watcher->disconnect(this);
        // Every step of an operation looks at the flag between chunks, so the
        // wait is short.
        watcher->waitForFinished();
        watcher->deleteLater();
    }
    m_package.clear();
    setState(Idle);
    return true;
}

bool CCacheController::start(CacheControllerState operation, const QString &package,
                             const std::function<Result(CPackage::AbortFlag *)> &work)
{
    if (m_state != Idle)
        return false;
    m_package = package;
    m_abort.reset();
    m_watcher = new QFutureWatcher<Result>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &CCacheController::whenFinished);
    CPackage::AbortFlag *abort = &m_abort;
    m_watcher->setFuture(QtConcurrent::run(&m_pool, [work, abort] { return work(abort); }));
    setState(operation);
    return true;
}

void CCacheController::setState(CacheControllerState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit currentOperationChanged(state);
}

void CCacheController::whenFinished()
{
    if (m_watcher && sender() == m_watcher)
        finish();
}

void CCacheController::removeLeftOver(const QString &holder)
{
    if (holder.isEmpty())
        return;
    // Beside the operations: the next one need not wait for it.
    QtConcurrent::run(&m_removals, [holder] {
        if (!QDir(holder).removeRecursively())
            qWarning() << "CCacheController: could not remove" << holder;
    });
}

bool CCacheController::revertLoad()
{
    if (m_replaced.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no load to turn down";
        return false;
    }
    const QString folder = workingFolder();
    const QString aside = m_replaced + QLatin1String("/folder");
    const QString rejected = m_replaced + QLatin1String("/rejected");
    if (!QDir().rename(folder, rejected)) {
        qCritical() << Q_FUNC_INFO << "the loaded folder cannot be moved away from" << folder;
        return false;
    }
    const QFileInfo old(aside);
    if ((old.exists() || old.isSymLink()) && !QDir().rename(aside, folder)) {
        QDir().rename(rejected, folder);
        qCritical() << Q_FUNC_INFO << "the working folder cannot be put back from" << aside;
        return false;
    }
    return true;
}

void CCacheController::finish()
{
    QFutureWatcher<Result> *watcher = std::exchange(m_watcher, nullptr);
    if (!watcher)
        return;
    const Result result = watcher->result();
    watcher->deleteLater();
    const QString package = m_package;
    m_package.clear();

    // Idle comes first wherever a slot may start the next operation at once
    // (a load after the clean-up, a clean-up after the save before closing).
    // A successful load is the exception: its model file is loaded while the
    // operation still reports Loading.
    switch (m_state) {
    case Cleaning:
        setState(Idle);
        emit cacheCleaned();
        break;
    case Loading:
        if (result.ok) {
            m_replaced = result.replaced;
            emit cacheImported(CAppPaths::cachePath() + CVariables::magazineFilename());
            // Taken, or turned down by a receiver: either way one folder is
            // left over.
            removeLeftOver(std::exchange(m_replaced, QString()));
            setState(Idle);
        } else {
            setState(Idle);
            emit importFailed(result.message);
        }
        break;
    case Saving:
        setState(Idle);
        if (result.ok)
            emit exportFinished(package);
        else
            emit exportFailed(package, result.message);
        break;
    case Idle:
        break;
    }
}

CCacheController::Result CCacheController::cleanup(CPackage::AbortFlag *abort)
{
    const QString folder = workingFolder();
    QStringList failures;
    if (!removeContents(folder, abort, &failures))
        return {false, CPackage::abortedMessage()};
    if (!failures.isEmpty())
        qWarning() << Q_FUNC_INFO << "could not remove" << failures;
    if (!QDir().mkpath(folder))
        qWarning() << Q_FUNC_INFO << "could not create the working folder" << folder;
    return {true, QString()};
}

CCacheController::Result CCacheController::load(const QString &package, CPackage::AbortFlag *abort)
{
    // Unpack beside the working folder, so the swap below is two renames on
    // one file system and a bad package never touches the working folder.
    const QString folder = workingFolder();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QTemporaryDir incoming(folder + QLatin1String(".load-XXXXXX"));
    if (!incoming.isValid()) {
        const QString message = tr("No folder can be created beside the working folder %1: %2")
                                    .arg(QDir::toNativeSeparators(folder), incoming.errorString());
        qWarning() << Q_FUNC_INFO << message;
        return {false, message};
    }
    QString message;
    if (!CPackage::extract(package, incoming.path(), abort, &message))
        return {false, message};
    // A file that is no model of ours is found before the working folder
    // goes; one that proves bad further in, by the load that follows
    // (revertLoad).
    QFile model(incoming.path() + QLatin1Char('/') + CVariables::magazineFilename());
    bool readable = model.open(QIODevice::ReadOnly);
    QString reason = readable ? QString() : model.errorString();
    if (readable && CXmlData::checkRoot(&model, &reason) != CXmlData::NoError)
        readable = false;
    if (!readable) {
        message = tr("The project in the package cannot be read: %1").arg(reason);
        qWarning() << Q_FUNC_INFO << package << message;
        return {false, message};
    }
    model.close();
    std::function<void(const CPackage::AbortFlag *)> hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = beforeReplace;
    }
    if (hook)
        hook(abort);
    if (!abort->commit())
        return {false, CPackage::abortedMessage()};

    // The old folder moves into a temporary folder, kept until the load is
    // taken or turned down.
    QTemporaryDir outgoing(folder + QLatin1String(".old-XXXXXX"));
    const QString aside = outgoing.path() + QLatin1String("/folder");
    const QFileInfo current(folder);
    const bool hadFolder = current.exists() || current.isSymLink();
    if (hadFolder && (!outgoing.isValid() || !QDir().rename(folder, aside))) {
        message = tr("The working folder %1 cannot be replaced.").arg(QDir::toNativeSeparators(folder));
        qWarning() << Q_FUNC_INFO << message;
        return {false, message};
    }
    if (!QDir().rename(incoming.path(), folder)) {
        if (hadFolder && !QDir().rename(aside, folder)) {
            // Keep the old folder rather than let the temporary folder remove it.
            outgoing.setAutoRemove(false);
            qCritical() << Q_FUNC_INFO << "the working folder was left at" << aside;
        }
        message = tr("The working folder %1 cannot be replaced.").arg(QDir::toNativeSeparators(folder));
        qWarning() << Q_FUNC_INFO << message;
        return {false, message};
    }
    incoming.setAutoRemove(false);
    outgoing.setAutoRemove(false);
    return {true, QString(), outgoing.path()};
}

CCacheController::Result CCacheController::save(const QString &package, const CXmlData::Snapshot &model,
                                                CPackage::AbortFlag *abort)
{
    QString message;
    const QStringList excluded{CVariables::autosaveFilename()};
    if (model.isNull())
        return {CPackage::write(CAppPaths::cachePath(), package, excluded, abort, &message), message};
    // The package takes the model from memory; its copy in the working
    // folder is written beside, on another thread, and the save ends when
    // both have.
    const QByteArray bytes = model.bytes();
    const QString path = CAppPaths::cachePath() + CVariables::magazineFilename();
    QFuture<QString> copy = QtConcurrent::run([bytes, path] { return writeWorkingCopy(path, bytes); });
    const bool ok = CPackage::write(CAppPaths::cachePath(), package, excluded, abort, &message, &bytes);
    const QString copyFailure = copy.result();
    if (!copyFailure.isEmpty()) {
        // The package holds the project all the same; the copy is the
        // working folder's only.
        qWarning() << Q_FUNC_INFO << copyFailure;
    }
    return {ok, message};
}

#include "ccachecontroller.h"

#include "capppaths.h"
#include "cvariables.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <cstdio>

namespace {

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

void CCacheController::doAbort()
{
    if (m_watcher) {
        if (!m_abort.requestAbort())
            qDebug() << Q_FUNC_INFO << "the operation had already committed; its result is dropped";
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
    QFutureWatcher<Result> *watcher = m_watcher;
    if (!watcher || sender() != watcher)
        return;
    m_watcher = nullptr;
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
            emit cacheImported(CAppPaths::cachePath() + CVariables::magazineFilename());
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
    if (!abort->commit())
        return {false, CPackage::abortedMessage()};

    // The old folder moves into a temporary folder that removes it.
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
    return {true, QString()};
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

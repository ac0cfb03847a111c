#include "ceditordataprocessor.h"

#include "capppaths.h"
#include "model/cbasepropertycommand.h"
#include "cblock.h"
#include "model/cdelegatepropertycommand.h"
#include "cpage.h"
#include "model/cundocommand.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMimeData>
#include <QProgressDialog>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

} // namespace

CEditorDataProcessor::CEditorDataProcessor(QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogParent(dialogParent)
{
}

void CEditorDataProcessor::setProgressDialog(QProgressDialog *dialog)
{
    m_progressDialog = dialog;
}

void CEditorDataProcessor::setImageSize(int size)
{
    m_imageSize = size;
}

void CEditorDataProcessor::setVideoCompatibility(bool on)
{
    m_videoCompatibility = on;
}

void CEditorDataProcessor::setOriginalPage(CPage *page)
{
    m_originalPage = page;
}

bool CEditorDataProcessor::browseForFile(QueriedFileType role, const QStringList &paths)
{
    qCWarning(lcImport) << Q_FUNC_INFO << "media import is not available yet; role" << role << paths;
    return false;
}

QString CEditorDataProcessor::cacheFile(const QString &fileName)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcImport) << Q_FUNC_INFO << fileName << source.errorString();
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&source))
        return QString();
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QString name = QString::fromLatin1(hash.result().toHex()) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString target = CAppPaths::cachePath() + name;
    // Cached files are named by their content: an equal file is there already.
    if (!QFile::exists(target)) {
        QDir().mkpath(CAppPaths::cachePath());
        if (!QFile::copy(fileName, target)) {
            qCWarning(lcImport) << Q_FUNC_INFO << "cannot copy" << fileName << "to" << target;
            return QString();
        }
    }
    return name;
}

void CEditorDataProcessor::cacheFiles(QueriedFileType role, const QStringList &paths, const QStringList &files)
{
    if (role != QueriedDelegateTableSqliteFile) {
        qCWarning(lcImport) << Q_FUNC_INFO << "media import is not available yet; role" << role << paths << files;
        return;
    }
    if (files.isEmpty() || paths.isEmpty())
        return;
    const QString relativePath = cacheFile(files.first());
    if (relativePath.isEmpty())
        return;
    emit fileHashed(files.first(), relativePath);
    // The table's database, on its content and on the block.
    auto *command = new CUndoCommand(tr("Set table database"));
    auto *content = new CDelegatePropertyCommand(paths, CBlock::Table, command);
    content->setProperty(3, relativePath);
    auto *block = new CBasePropertyCommand(paths, command);
    block->setProperty(22, relativePath);
    emit execCommand(command);
}

void CEditorDataProcessor::processAddFiles(const QStringList &files)
{
    qCWarning(lcImport) << Q_FUNC_INFO << "importing files is not available yet:" << files;
}

void CEditorDataProcessor::processDragNDropData(const QMimeData *data)
{
    qCWarning(lcImport) << Q_FUNC_INFO << "importing dropped data is not available yet:"
                        << (data ? data->formats() : QStringList());
}

void CEditorDataProcessor::stop()
{
    // Nothing runs in the background yet.
}

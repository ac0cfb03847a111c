#include "ceditordataprocessor.h"

#include "cpage.h"

#include <QDebug>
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

void CEditorDataProcessor::cacheFiles(QueriedFileType role, const QStringList &paths, const QStringList &files)
{
    qCWarning(lcImport) << Q_FUNC_INFO << "media import is not available yet; role" << role << paths << files;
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

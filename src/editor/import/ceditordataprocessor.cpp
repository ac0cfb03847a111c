#include "ceditordataprocessor.h"

#include "cdatablocktreeitem.h"
#include "cdataprocessor.h"
#include "model/cbasepropertycommand.h"
#include "cblock.h"
#include "model/cdelegatepropertycommand.h"
#include "cpage.h"
#include "model/cundocommand.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QMimeData>
#include <QProgressDialog>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

} // namespace

CEditorDataProcessor::CEditorDataProcessor(QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_engine(new CDataProcessor(this))
    , m_dialogParent(dialogParent)
{
    m_engine->setImageSize(m_imageSize);
    m_engine->setVideoCompatibility(m_videoCompatibility);
    connect(m_engine, &CDataProcessor::finished, this, &CEditorDataProcessor::whenDataProcessingFinished);
    connect(m_engine, &CDataProcessor::canceled, this, &CEditorDataProcessor::whenDataProcessingCanceled);
}

void CEditorDataProcessor::setProgressDialog(QProgressDialog *dialog)
{
    m_progressDialog = dialog;
    m_engine->setProgressDialog(dialog);
}

void CEditorDataProcessor::setImageSize(int size)
{
    m_imageSize = size;
    m_engine->setImageSize(size);
}

void CEditorDataProcessor::setVideoCompatibility(bool on)
{
    m_videoCompatibility = on;
    m_engine->setVideoCompatibility(on);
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
    if (files.isEmpty() || paths.isEmpty())
        return;
    Request request;
    request.kind = Request::Query;
    request.role = role;
    request.paths = paths;
    request.files = files;
    enqueue(request);
}

void CEditorDataProcessor::processAddFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    Request request;
    request.kind = Request::Add;
    request.files = files;
    enqueue(request);
}

void CEditorDataProcessor::processDragNDropData(const QMimeData *data)
{
    if (!data)
        return;
    // The drop's data lives only as long as the drop.
    Request request;
    request.kind = Request::Drop;
    request.urls = data->urls();
    if (data->hasText())
        request.text = data->text();
    enqueue(request);
}

void CEditorDataProcessor::stop()
{
    if (!m_running)
        return;
    m_stopRequested = true;
    m_engine->cancel();
}

void CEditorDataProcessor::enqueue(const Request &request)
{
    m_queue.append(request);
    setBusy(true);
    startNext();
}

void CEditorDataProcessor::startNext()
{
    // A request that starts no run ends inside the engine's start; the loop
    // then goes on with the next one.
    if (m_starting)
        return;
    m_starting = true;
    while (!m_running && !m_queue.isEmpty()) {
        m_current = m_queue.takeFirst();
        m_running = true;
        m_stopRequested = false;
        switch (m_current.kind) {
        case Request::Drop: {
            QMimeData data;
            data.setUrls(m_current.urls);
            if (!m_current.text.isEmpty())
                data.setText(m_current.text);
            m_engine->start(&data);
            break;
        }
        case Request::Add:
            m_engine->start(m_current.files);
            break;
        case Request::Query:
            m_engine->start(m_current.files, false);
            break;
        }
    }
    m_starting = false;
    if (!m_running && m_queue.isEmpty())
        setBusy(false);
}

void CEditorDataProcessor::whenDataProcessingFinished(CDataBlockTreeItem *root)
{
    if (!m_running)
        return;
    if (m_current.kind == Request::Query)
        finishQuery(root);
    m_running = false;
    startNext();
}

void CEditorDataProcessor::whenDataProcessingCanceled()
{
    // A stage may report one cancel more than once.
    if (!m_running)
        return;
    m_running = false;
    if (m_stopRequested)
        m_queue.clear();
    startNext();
}

void CEditorDataProcessor::finishQuery(CDataBlockTreeItem *root)
{
    // The first block's cached name; the roles' other commands come with the
    // file queries.
    const CDataBlockTreeItem *block = root;
    while (block && block->type != CDataBlockTreeItem::ItemBlock)
        block = block->children.value(0);
    const QString name = block ? (block->valueConverted.isEmpty() ? block->valueCached : block->valueConverted)
                                     .section(QLatin1Char('\n'), 0, 0)
                               : QString();
    if (name.isEmpty()) {
        qCWarning(lcImport) << Q_FUNC_INFO << "nothing cached for" << m_current.files;
        return;
    }
    emit fileHashed(m_current.files.first(), name);
    if (m_current.role != QueriedDelegateTableSqliteFile) {
        qCWarning(lcImport) << Q_FUNC_INFO << "no command for role" << m_current.role << "yet";
        return;
    }
    // The table's database, on its content and on the block.
    auto *command = new CUndoCommand(tr("Set table database"));
    auto *content = new CDelegatePropertyCommand(m_current.paths, CBlock::Table, command);
    content->setProperty(3, name);
    auto *onBlock = new CBasePropertyCommand(m_current.paths, command);
    onBlock->setProperty(22, name);
    emit execCommand(command);
}

void CEditorDataProcessor::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

/*
 * Replaces tables of the opened presentation with freshly downloaded ones while it plays. start()
 * collects the marked tables and begins the transfers; a finished transfer goes to converted(),
 * which writes the database on a worker thread, and both success and failure end in done(). The
 * callbacks find their entry by its index in m_downloads, so entries are removed only all
 * together, in cancel().
 */
#include "ctabledownloads.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "tables/cdatabaseconverter.h"
#include "model/cmagazine.h"
#include "runtime/ctabledata.h"

#include <QDebug>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

CTableDownloads::CTableDownloads(QObject *parent)
    : QObject(parent)
{
}

CTableDownloads::~CTableDownloads()
{
    cancel();
}

void CTableDownloads::cancel()
{
    for (Download &download : m_downloads) {
        // A conversion on its way works on the converter: it ends first.
        if (download.conversion) {
            // Disconnected before the wait, so that no finished signal reaches done() for an entry
            // about to be cleared.
            download.conversion->disconnect(this);
            download.conversion->waitForFinished();
            delete download.conversion;
        }
        delete download.converter;
    }
    m_downloads.clear();
    m_running = 0;
}

int CTableDownloads::running() const
{
    return m_running;
}

int CTableDownloads::start(CMagazine *magazine)
{
    cancel();
    // Happens for a null magazine too: replacements of the previous presentation must not carry
    // over.
    CTableData::clearReplacements();
    if (!magazine)
        return 0;
    for (CBase *base : CBase::Container<CBase *>(magazine)) {
        auto *block = qobject_cast<CBlock *>(base);
        auto *table = block ? qobject_cast<CTableDelegate *>(block->delegate()) : nullptr;
        if (!table || !table->downloadOnStartup())
            continue;
        Download download;
        // The widget reads the name of its stored query; the import keeps
        // the same file under the table's own name.
        for (const QString &name : {block->database(), table->database()}) {
            // Two equal names, say "sales" and "sales", give one entry; two different ones are
            // both redirected to the same new file.
            if (!name.isEmpty() && !download.names.contains(name))
                download.names.append(name);
        }
        download.address = table->downloadUrl();
        download.xmlTag = table->xmlTagName();
        download.csvDelimiter = table->csvDelimiter();
        download.csvQualifier = table->csvQualifer();
        if (download.names.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "a table to download on start has no database to replace";
            continue;
        }
        download.converter = new CDatabaseConverter(this);
        download.converter->setKeepsDownloads(true);
        const int index = m_downloads.size();
        connect(download.converter, &CDatabaseConverter::fileDownloaded, this, [this, index] { converted(index); });
        connect(download.converter, &CDatabaseConverter::fileNetworkError, this,
                [this, index](const QString &error) { done(index, false, error); });
        // Appended before the transfer begins, so a signal that comes at once finds its entry and
        // is already counted.
        m_downloads.append(download);
        ++m_running;
        if (!download.converter->downloadFile(download.address)) {
            // Deferred, so that every start is counted before any end.
            QTimer::singleShot(0, this, [this, index] {
                // User name and password in the address are left out of the message.
                done(index, false, tr("%1 is not a web address.").arg(QUrl(m_downloads.at(index).address.trimmed())
                                                                      .toDisplayString(QUrl::RemoveUserInfo)));
            });
        }
    }
    return m_running;
}

void CTableDownloads::converted(int index)
{
    Download &download = m_downloads[index];
    CDatabaseConverter *converter = download.converter;
    // Everything after the transfer, from decoding the file and its
    // preview to writing the database, can take a while: beside the
    // window, which keeps playing.
    download.conversion = new QFutureWatcher<bool>(this);
    connect(download.conversion, &QFutureWatcher<bool>::finished, this, [this, index] {
        Download &d = m_downloads[index];
        const bool ok = d.conversion->result();
        done(index, ok, ok ? QString() : d.converter->errorString());
    });
    // Set after the connection, so a quick end is not missed. The task gets copies of the options
    // and the bare converter pointer and does not touch m_downloads; cancel() must therefore wait
    // for it before deleting the converter.
    download.conversion->setFuture(
        QtConcurrent::run([converter, tag = download.xmlTag, delimiter = download.csvDelimiter,
                           qualifier = download.csvQualifier] {
            return converter->convertDownload(tag, delimiter, qualifier);
        }));
}

// Called once for each counted download. With two tables the counter goes from 2 to 1 to 0, and
// the second call emits finished(), even if both failed. When no table was marked, finished() is
// not emitted.
void CTableDownloads::done(int index, bool replaced, const QString &why)
{
    const Download &download = m_downloads.at(index);
    if (replaced) {
        const QString path = CAppPaths::tempPath() + download.converter->databaseFileName();
        for (const QString &name : download.names)
            CTableData::setReplacement(name, path);
        qInfo() << Q_FUNC_INFO << "table downloaded on start:" << download.names;
        emit tableReplaced(download.names);
    } else {
        qWarning() << Q_FUNC_INFO << "the bundled table stays for" << download.names << "-" << why;
        emit tableKept(download.names, why);
    }
    if (--m_running == 0)
        emit finished();
}

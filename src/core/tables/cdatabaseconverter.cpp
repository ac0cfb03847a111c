/*
 * Turns a CSV, XML or HTML table, from a file or a download, into an SQLite database. open()
 * checks the text and keeps it as UTF-8, with a short preview; scan() reads it whole into packed
 * records and notes the pictures it names; fillDatabase() writes the records to a table "data" and
 * a row of display settings for each column to "settings". Changing the XML tag, the delimiter or
 * the qualifier makes the scan stale, so that the next one reads again. Prepared tables skip the
 * reading and fill the records themselves. Failures leave their text in m_error, but for some that
 * go out as signals.
 */
#include "cdatabaseconverter.h"

#include "capppaths.h"
#include "net/cdownloadmanager.h"
#include "net/cnetworkguard.h"
#include "csqlmodel.h"
#include "ctableparsers.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QRectF>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QSettings>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <future>
#include <system_error>

namespace {

const QSet<QString> &imageSuffixes()
{
    static const QSet<QString> suffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp"),
                                        QStringLiteral("svg"), QStringLiteral("tif"), QStringLiteral("tiff")};
    return suffixes;
}

// A value that may name a picture file: a short line ending in a picture
// suffix, no web address.
bool looksLikeImage(const char *data, int length)
{
    // The shortest name that can pass is like "a.png", five characters.
    if (length < 5 || length > 1024)
        return false;
    int dot = length - 1;
    // Looks back from the end for the dot, past at most five characters. In "photo.jpeg", of
    // length 10, it stops at 5 and the suffix is the four characters from 6 on.
    while (dot > 0 && length - dot <= 5 && data[dot] != '.')
        --dot;
    // A dot in the first place, as in ".jpeg", leaves no file name before it.
    if (data[dot] != '.' || dot == 0)
        return false;
    if (!imageSuffixes().contains(QString::fromLatin1(data + dot + 1, length - dot - 1).toLower()))
        return false;
    // Wraps the caller's bytes without a copy, as this runs for the fields of a whole table.
    const QByteArray value = QByteArray::fromRawData(data, length);
    return !value.contains('\n') && !value.contains("://");
}

QString quoted(const QString &name)
{
    // Makes a name from the table fit for SQL: a quote inside is doubled, so a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString decimal(double value)
{
    // Up to 15 significant digits with a point, whatever the locale: a third of 100 is
    // 33.3333333333333, a half is 50.
    return QString::number(value, 'g', 15);
}

// Where field index of count stands in a new item, in per cent: the
// fields side by side in reading order, in one line, or in two once there
// are more than three, each line shared evenly by its fields. An item is a
// wide, low strip (a list shows up to five of them over the widget): one
// line of text fits each field there, and no field covers another.
QRectF defaultFieldPlace(int index, int count)
{
    count = qMax(1, count);
    const int lines = count > 3 ? 2 : 1;
    const int perLine = (count + lines - 1) / lines;
    const int line = index / perLine;
    const int inLine = line == lines - 1 ? count - perLine * (lines - 1) : perLine;
    const double width = 100.0 / inLine;
    const double height = 100.0 / lines;
    return QRectF(width * (index - line * perLine), height * line, width, height);
}

// The values of a new settings row: the field drawn as text (or picture)
// in its default place.
QStringList settingsRow(int index, int count, const QString &field, bool image)
{
    // The values go by position into the columns that settingsColumns() lists. A column added or
    // moved there needs its value at the same position here; values lacking at the end are stored
    // as empty text.
    const QRectF place = defaultFieldPlace(index, count);
    return {QString::number(index + 1), field, QStringLiteral("Always"),
            image ? QStringLiteral("Image") : QStringLiteral("Text"), decimal(place.x()), decimal(place.y()),
            decimal(place.width()), decimal(place.height()), QString::number(index), QStringLiteral("transparent"),
            QStringLiteral("PreserveAspectFit"), QString(), QStringLiteral("14"), QStringLiteral("Normal"),
            QStringLiteral("black"), QStringLiteral("transparent"), QStringLiteral("0"), QStringLiteral("WordWrap"),
            QStringLiteral("AlignVCenter"), QStringLiteral("AlignLeft"), QStringLiteral("MixedCase"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("Center"), QStringLiteral("0"), QStringLiteral("1")};
}

const QStringList &settingsColumns()
{
    return CSqlTableLayoutModel::columnNames();
}

// A database file written through SQLite itself: the fill of a large table
// is the import's heavy path.
class Writer
{
public:
    // The first error stays: once it is set, exec(), prepare(), step() and insert() do nothing, so
    // a caller may run a series of them and ask ok() at the end. SQLite gives a handle even when
    // opening fails, unless memory ran out, so the error text can be read from it and the
    // destructor closes it.
    explicit Writer(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail();
    }
    ~Writer()
    {
        // The statement goes first: sqlite3_close refuses to close a database that still has one.
        if (m_statement)
            sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    void exec(const QString &sql)
    {
        // The text may hold several statements parted by semicolons; SQLite runs them in turn up
        // to the first that fails.
        if (ok() && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    void prepare(const QString &sql, int values)
    {
        // One statement is held at a time, so preparing the next one ends the last.
        if (m_statement)
            sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_values = values;
        if (ok() && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    // One row of the prepared statement from UTF-8 values by column (from
    // 0, after the row id); the values live until step. Unset ones are
    // empty.
    void beginRow()
    {
        // A statement that was stepped takes no new values until it is reset.
        sqlite3_reset(m_statement);
        // A reset keeps the old bindings. Without this loop a short record would repeat values of
        // the row before; the empty text also keeps NULL out of the table.
        for (int i = 0; i < m_values; ++i)
            sqlite3_bind_text(m_statement, i + 1, "", 0, SQLITE_STATIC);
    }
    void bind(int column, const char *data, int length)
    {
        // SQLite counts parameters from 1, so column 0 is parameter 1. A column past the prepared
        // count is dropped.
        if (column < m_values)
            sqlite3_bind_text(m_statement, column + 1, data, length, SQLITE_STATIC);
    }
    void step()
    {
        if (ok() && sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
    }
    // Binds values to the prepared statement, from parameter first on;
    // missing values are empty.
    void insert(const QStringList &values, int first)
    {
        if (!ok())
            return;
        // As in beginRow(), the reset has to come before the binding.
        sqlite3_reset(m_statement);
        for (int i = 0; i < m_values; ++i) {
            const QString value = values.value(i);
            // The length is in bytes, two for each UTF-16 unit. SQLite has to copy the text,
            // because value ends with this turn of the loop.
            sqlite3_bind_text16(m_statement, first + i, value.utf16(), value.size() * 2, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
    }

private:
    // Without a handle there is nothing to ask for a message; that happens when SQLite could not
    // get memory for it.
    void fail() { m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    int m_values = 0;
    QString m_error;
};

} // namespace

int CDatabaseConverter::maxColumns()
{
    // Worked out once, at the first call, and then kept for the whole run.
    static const int columns = [] {
        // The limit of the SQLite the program runs with, which may have
        // been built with another than the usual 2000.
        int limit = 2000;
        sqlite3 *db = nullptr;
        // A database in memory is enough to ask. The -1 reads the limit and leaves it as it is.
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            limit = sqlite3_limit(db, SQLITE_LIMIT_COLUMN, -1);
        sqlite3_close(db);
        // One column is taken by the row id: a limit of 2000 leaves 1999 for the table.
        return qMax(1, limit - 1);
    }();
    return columns;
}

CDatabaseConverter::CDatabaseConverter(QObject *parent)
    : QObject(parent)
{
}

CDatabaseConverter::~CDatabaseConverter()
{
    // A kept download that was never converted would otherwise stay in the temporary folder.
    if (!m_keptDownload.isEmpty())
        QFile::remove(m_keptDownload);
}

// Forgets the open table and all that was read from it. The delimiter and the qualifier stay and
// apply to the next CSV table; the name of the last database and a kept download stay too.
void CDatabaseConverter::reset()
{
    m_source = NoSource;
    m_bytes.clear();
    m_folder.clear();
    m_fileText.clear();
    m_fileType = NoFile;
    m_error.clear();
    m_xmlTags.clear();
    m_previewHeaders.clear();
    m_previewRows.clear();
    m_scanned = false;
    m_fields.clear();
    m_imageValues.clear();
    m_images.clear();
    m_refusedImages.clear();
    m_cachedImages.clear();
    m_savedImages.clear();
    m_notes.clear();
    m_records.clear();
}

bool CDatabaseConverter::openFile(const QString &path)
{
    // An empty path opens nothing and is no error, so an older message is cleared.
    if (path.isEmpty()) {
        m_error.clear();
        return false;
    }
    if (!open(path, false))
        return false;
    // Set after success only: a file that fails to open leaves the mark as it was. openDownload()
    // sets the opposite.
    m_clearsDownloadUrl = true;
    return true;
}

namespace {

// One observer for all converters, called at the start of open(). An empty function turns it off.
std::function<void()> &readObserver()
{
    static std::function<void()> observer;
    return observer;
}

} // namespace

void CDatabaseConverter::setReadObserver(const std::function<void()> &observer)
{
    readObserver() = observer;
}

// All checks come before reset(), so a file that is refused leaves the table opened earlier in
// place; only m_error changes.
bool CDatabaseConverter::open(const QString &path, bool downloaded)
{
    if (readObserver())
        readObserver()();
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("%1 cannot be read: %2").arg(name, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    m_error.clear();
    // True for a file of no bytes too, and for one of nothing but spaces, tabs and line ends.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); })) {
        m_error = tr("%1 is empty.").arg(name);
        return false;
    }
    // Tested on the bytes as read, since the conversion below takes them for text.
    if (CTableParsers::isSpreadsheet(bytes) || CTableParsers::isBinary(bytes)) {
        const QString text = CTableParsers::isSpreadsheet(bytes)
            ? tr("%1 is a spreadsheet or an archive, not a table file. Save the sheet as CSV and import that.").arg(name)
            : tr("%1 is not a text file. Import a CSV, XML or HTML table.").arg(name);
        // The text of a download goes back through m_error, which whenDownloadEnded() reports. For
        // a local file the signal carries it and m_error stays empty.
        if (downloaded)
            m_error = text;
        else
            emit fileItIsNotExcel(tr("Not a table file"), text);
        return false;
    }
    // From here on the checks, the preview and the scan all work on UTF-8.
    const QByteArray utf8 = CTableParsers::toUtf8(bytes);
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray head = utf8.left(4096).trimmed().toLower();
    // A known suffix decides; otherwise the head does. A "data.txt" that starts with "<table" is
    // read as HTML, one that starts with "<list>" as XML, and one that starts with no "<" as CSV.
    // A "data.csv" stays CSV whatever it starts with.
    Source source = Csv;
    if (suffix == QLatin1String("xml"))
        source = Xml;
    else if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        source = Html;
    else if (suffix != QLatin1String("csv") && head.startsWith('<'))
        source = (head.contains("<html") || head.contains("<table") || head.startsWith("<!doctype html")) ? Html : Xml;

    // The readers' cost grows with the square of one element's attributes:
    // more than a table has columns are refused before they start.
    const auto tooWide = [&] {
        m_error = tr("%1 has an element with more than %2 attributes; a table can have at most %2 columns.")
                      .arg(name, QString::number(maxColumns()));
        return false;
    };
    QStringList tags;
    if (source == Xml) {
        QString error;
        // The tags come from the head of a large file; a fault further on
        // is found when the whole file is read. The head is checked first
        // (a head too wide makes the whole file too wide), and the whole
        // file while the tags are listed.
        const QByteArray head = QByteArray::fromRawData(utf8.constData(), qMin(utf8.size(), int(xmlTagsBytes)));
        if (CTableParsers::mostAttributes(head) > maxColumns())
            return tooWide();
        const bool more = head.size() < utf8.size();
        // The check of the whole file runs on a thread of its own while the tags are listed here.
        // If no thread can be started it is deferred and runs inside get(). It borrows utf8, so
        // get() has to come before this function returns.
        std::future<int> bound;
        if (more) {
            const auto check = [&utf8] { return CTableParsers::mostAttributes(utf8); };
            try {
                bound = std::async(std::launch::async, check);
            } catch (const std::system_error &) {
                bound = std::async(std::launch::deferred, check);
            }
        }
        tags = CTableParsers::xmlTags(utf8, &error, xmlTagsBytes);
        // Asked before the reader's error is looked at, so a file that is too wide is reported as
        // such even if its head has a fault as well.
        if (more && bound.get() > maxColumns())
            return tooWide();
        if (!error.isEmpty()) {
            m_error = tr("%1: %2").arg(name, error);
            return false;
        }
        if (tags.isEmpty()) {
            m_error = tr("%1 holds no records.").arg(name);
            return false;
        }
    } else if (source == Html) {
        if (CTableParsers::mostAttributes(utf8) > maxColumns())
            return tooWide();
        // A trial read: the sink refuses the first record, which ends it, so what counts here is
        // whether a table can be read at all.
        const QString error = CTableParsers::readHtml(utf8, [](const CTableParsers::Record &) { return false; });
        if (!error.isEmpty()) {
            m_error = tr("%1: %2").arg(name, error);
            return false;
        }
    }

    // Past this point the open cannot fail, and the old table may go.
    reset();
    m_source = source;
    m_bytes = utf8;
    m_xmlTags = tags;
    // A downloaded table stands alone in the temporary folder: the names in
    // it lead to no picture there.
    m_folder = downloaded ? QString() : QFileInfo(path).absoluteDir().canonicalPath();
    m_fileText = QString::fromUtf8(utf8.left(rawPreviewBytes));
    if (utf8.size() > rawPreviewBytes)
        m_fileText += QStringLiteral("\n…");
    m_fileType = source == Xml ? XmlFile : (source == Csv ? CsvFile : TableFile);
    // Set before the preview is read, which needs a tag to take as the record.
    if (source == Xml)
        m_xmlTag = tags.first();
    readPreview();
    return true;
}

bool CDatabaseConverter::isDownloadAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

qint64 CDatabaseConverter::downloadMaxBytes()
{
    // 256 MiB, or 268435456 bytes, unless the setting says otherwise.
    return QSettings().value(QStringLiteral("tableDownloadMaxBytes"), 256LL * 1024 * 1024).toLongLong();
}

int CDatabaseConverter::downloadTimeoutMs()
{
    // A minute unless the setting says otherwise.
    return QSettings().value(QStringLiteral("tableDownloadTimeoutMs"), 60000).toInt();
}

// False means that nothing was started. After true the outcome comes later, as fileDownloaded or
// fileNetworkError.
bool CDatabaseConverter::downloadFile(const QString &address)
{
    // Strict mode refuses a malformed address where the default mode would mend it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isDownloadAllowed(url))
        return false;
    // Made at the first download and used again after that, so the signal is connected once.
    if (!m_downloads) {
        m_downloads = new CDownloadManager(this);
        // Redirects are checked too: a table comes from the web only, and
        // not from this computer or its local network.
        m_downloads->setAddressCheck(&CDatabaseConverter::isDownloadAllowed);
        m_downloads->setLocalAddressesRefused(true);
        connect(m_downloads, &CDownloadManager::downloadEnd, this, &CDatabaseConverter::whenDownloadEnded);
    }
    // Read from the settings each time, so a changed limit holds from the next download on.
    m_downloads->setTimeout(downloadTimeoutMs());
    // This form is shown in messages, so a user name and password in the address are left out.
    m_downloadAddress = url.toDisplayString(QUrl::RemoveUserInfo);
    // The temporary file's name also tells this download from others when its end is reported.
    m_download = m_downloads->doDownload(url, downloadMaxBytes());
    return !m_download.isEmpty();
}

void CDatabaseConverter::whenDownloadEnded(const QString &fileName, int size)
{
    // The end of a download that is not the current one is ignored.
    if (fileName != m_download)
        return;
    m_download.clear();
    // A negative size means failure; the manager is asked for the reason by the file's name.
    if (size < 0) {
        emit fileNetworkError(downloadErrorText(m_downloads->failure(fileName), m_downloads->httpStatus(fileName)));
        return;
    }
    // In this mode the file is left unread for convertDownload(). One is kept at most: a newer one
    // replaces and deletes it.
    if (m_keepsDownloads) {
        if (!m_keptDownload.isEmpty())
            QFile::remove(m_keptDownload);
        m_keptDownload = fileName;
        emit fileDownloaded();
        return;
    }
    if (!openDownload(fileName)) {
        emit fileNetworkError(m_error);
        return;
    }
    emit fileDownloaded();
}

bool CDatabaseConverter::openDownload(const QString &fileName)
{
    const bool opened = open(fileName, true);
    // The file can go whether or not it opened, as open() has read all of it into memory.
    QFile::remove(fileName);
    if (!opened) {
        // The author knows the address, not the temporary file's name.
        m_error.replace(QFileInfo(fileName).fileName(), m_downloadAddress);
        return false;
    }
    m_clearsDownloadUrl = false;
    return true;
}

bool CDatabaseConverter::convertDownload(const QString &xmlTag, const QString &csvDelimiter,
                                         const QString &csvQualifier)
{
    const QString fileName = m_keptDownload;
    // Forgotten before it is used, so one download is converted once; a second call finds nothing.
    m_keptDownload.clear();
    if (fileName.isEmpty()) {
        m_error = tr("Nothing was downloaded.");
        return false;
    }
    if (!openDownload(fileName))
        return false;
    // These come after the opening, because open() chooses the first tag of an XML file and would
    // undo an earlier choice. Empty arguments keep what is set.
    if (!xmlTag.isEmpty())
        setXmlTag(xmlTag);
    if (!csvDelimiter.isEmpty())
        setCsvDelimiter(csvDelimiter);
    if (!csvQualifier.isEmpty())
        setCsvTextQualifer(csvQualifier);
    // The scan is run here although fillDatabase() would start it; the second call then returns at
    // once.
    return scan() && fillDatabase();
}

QString CDatabaseConverter::downloadErrorText(int failure, int status) const
{
    const QString address = m_downloadAddress;
    switch (failure) {
    case CDownloadManager::Refused:
        return tr("%1 could not be downloaded: it leads to an address that is not a web address.").arg(address);
    case CDownloadManager::HttpError:
        return tr("%1 could not be downloaded: the server answered with error %2.").arg(address).arg(status);
    case CDownloadManager::TooLarge:
        return tr("%1 could not be downloaded: it is larger than %2.")
            .arg(address, QLocale().formattedDataSize(downloadMaxBytes()));
    case CDownloadManager::TimedOut:
        // Whole seconds, cut off but never below 1: 2500 ms reads as 2 s and 500 ms as 1 s.
        return tr("%1 could not be downloaded: the server did not answer in %2 s.")
            .arg(address)
            .arg(qMax(1, downloadTimeoutMs() / 1000));
    case CDownloadManager::WriteError:
        return tr("%1 could not be downloaded: the file could not be written to the temporary folder.").arg(address);
    case CDownloadManager::LocalAddress:
        return tr("%1 could not be downloaded: it leads to this computer or its local network, which tables may "
                  "not reach unless the setting %2 allows it.")
            .arg(address, CNetworkGuard::localAddressesSetting());
    default:
        return tr("%1 could not be downloaded: the server could not be reached.").arg(address);
    }
}

void CDatabaseConverter::setXmlTag(const QString &tag)
{
    // The same tag is read again only if there is no preview for it yet.
    if (tag == m_xmlTag && !m_previewHeaders.isEmpty())
        return;
    m_xmlTag = tag;
    m_scanned = false;
    readPreview();
}

void CDatabaseConverter::setCsvDelimiter(const QString &delimiter)
{
    const QByteArray bytes = delimiter.toUtf8();
    // One byte of UTF-8 is taken, so ";" and a tab are fine, while an empty text or a character of
    // several bytes is ignored and the old delimiter stays.
    if (bytes.size() != 1 || bytes.at(0) == m_delimiter)
        return;
    m_delimiter = bytes.at(0);
    m_scanned = false;
    readPreview();
}

void CDatabaseConverter::setCsvTextQualifer(const QString &qualifier)
{
    const QByteArray bytes = qualifier.toUtf8();
    // The same rule as for the delimiter. The two may be set equal for a moment while both are
    // being changed; the reading refuses that, not the setter.
    if (bytes.size() != 1 || bytes.at(0) == m_qualifier)
        return;
    m_qualifier = bytes.at(0);
    m_scanned = false;
    readPreview();
}

// Passes the records of a CSV or HTML table to sink as strings until sink returns false. The
// result is an error text, empty on success. Other sources pass nothing and give no error.
QString CDatabaseConverter::readRecords(const std::function<bool(const QStringList &)> &sink, bool withHeader) const
{
    bool header = true;
    auto plain = [&](const CTableParsers::Record &record) {
        // The first record is the header. It is swallowed here unless the caller wants it.
        if (header) {
            header = false;
            if (!withHeader)
                return true;
        }
        QStringList values;
        values.reserve(record.size());
        for (const QByteArray &value : record)
            values.append(QString::fromUtf8(value));
        return sink(values);
    };
    switch (m_source) {
    case Csv:
        if (m_delimiter == m_qualifier)
            return tr("The delimiter and the text qualifier must differ.");
        return CTableParsers::readCsv(m_bytes, m_delimiter, m_qualifier, plain);
    case Html:
        return CTableParsers::readHtml(m_bytes, plain);
    default:
        return QString();
    }
}

void CDatabaseConverter::readPreview()
{
    m_previewHeaders.clear();
    m_previewRows.clear();
    if (m_source == Xml) {
        // The reader adds names as it meets them, and field.name is an index into this list. An
        // early row may therefore be shorter than the final list.
        QStringList names;
        auto sink = [&](const CTableParsers::XmlRecord &fields) {
            // Ends the read once the table is too wide; below, such a table gets no preview, and
            // scan() gives the error.
            if (names.size() > maxColumns())
                return false;
            if (fields.isEmpty())
                return true;
            QStringList row;
            for (const auto &field : fields) {
                while (row.size() <= field.name)
                    row.append(QString());
                const QString value = QString::fromUtf8(field.data, field.size);
                // A field that occurs twice in a record is shown as one value with a line for each
                // text: "red" and "blue" become two lines.
                row[field.name] = row.at(field.name).isEmpty() ? value
                                                               : row.at(field.name) + QLatin1Char('\n') + value;
            }
            m_previewRows.append(row);
            return m_previewRows.size() < previewRecords;
        };
        // The head of the file holds the preview's records but for very
        // long ones.
        CTableParsers::readXml(m_bytes, m_xmlTag, names, sink, xmlTagsBytes);
        // The head gave too few records and there is more to read, so the whole file is tried.
        if (m_previewRows.size() < previewRecords && m_bytes.size() > xmlTagsBytes) {
            // The second read starts from the beginning; without the clearing the first records
            // would be listed twice.
            names.clear();
            m_previewRows.clear();
            CTableParsers::readXml(m_bytes, m_xmlTag, names, sink);
        }
        if (names.size() > maxColumns()) {
            m_previewRows.clear();
            return;
        }
        m_previewHeaders = names;
        // Pads the rows read before later names turned up: if "b" first occurs in the second
        // record, the first gets an empty text for it.
        for (QStringList &row : m_previewRows) {
            while (row.size() < names.size())
                row.append(QString());
        }
        return;
    }
    bool first = true;
    // The error text is not used here: the preview shows what could be read, and scan() reports
    // the fault.
    readRecords(
        [&](const QStringList &record) {
            if (first) {
                first = false;
                if (record.size() > maxColumns())
                    return false;
                // The header gives the names by the same function that fillDatabase() uses, so the
                // preview and the database agree on them as long as no record is wider than the
                // header.
                m_previewHeaders = CTableParsers::columnNames(record);
                return true;
            }
            m_previewRows.append(record);
            return m_previewRows.size() < previewRecords;
        },
        true);
}

// Works on the rows of the preview, not on the whole table. A row out of range, or a source that
// is not XML, gives an empty map.
QMap<QString, QString> CDatabaseConverter::getDataFromXmlRow(int row) const
{
    QMap<QString, QString> values;
    if (m_source != Xml || row < 0 || row >= m_previewRows.size())
        return values;
    const QStringList &record = m_previewRows.at(row);
    for (int i = 0; i < m_previewHeaders.size(); ++i)
        values.insert(m_previewHeaders.at(i), record.value(i));
    return values;
}

QString CDatabaseConverter::resolveImage(const QString &value) const
{
    // Without a folder, QDir would take the working directory and find pictures there.
    if (m_folder.isEmpty())
        return QString();
    // The canonical path has links and ".." resolved and is empty for a file that does not exist,
    // so the comparison below sees where the name really leads.
    const QString canonical = QFileInfo(QDir(m_folder).absoluteFilePath(value)).canonicalFilePath();
    // The slash matters: without it the folder "/data/a" would also take in "/data/ab/x.png".
    if (canonical.isEmpty() || !canonical.startsWith(m_folder + QLatin1Char('/')))
        return QString();
    // The content decides, not the suffix: a text file named "x.png" is refused.
    if (QImageReader::imageFormat(canonical).isEmpty())
        return QString();
    return canonical;
}

// Adds one field to a record: four bytes of column, four of length, then the UTF-8 text. "abc" in
// column 2 takes 11 bytes. The numbers are in the machine's own order, which is enough as the
// records never leave memory; fillDatabase() reads them back the same way.
void CDatabaseConverter::pack(QByteArray &record, int column, const char *data, int length)
{
    const quint32 head[2] = {quint32(column), quint32(length)};
    record.append(reinterpret_cast<const char *>(head), sizeof(head));
    record.append(data, length);
}

bool CDatabaseConverter::scan()
{
    if (m_scanned)
        return true;
    // A prepared table has its records from the start and is marked as scanned, so there is no
    // text to read for it.
    if (m_source == NoSource || m_source == Prepared) {
        m_error = tr("No table is open.");
        return false;
    }
    m_fields.clear();
    m_records.clear();
    m_imageValues.clear();
    m_images.clear();
    m_refusedImages.clear();
    m_notes.clear();
    // For a quick lookup; m_refusedImages keeps the order in which the names were met, for the
    // note.
    QSet<QString> refused;
    auto note = [&](const char *data, int length) {
        if (!looksLikeImage(data, length))
            return;
        const QString value = QString::fromUtf8(data, length);
        // A value is looked up on the disk once, however many records repeat it.
        if (m_imageValues.contains(value) || refused.contains(value))
            return;
        const QString path = resolveImage(value);
        if (path.isEmpty()) {
            refused.insert(value);
            m_refusedImages.append(value);
            return;
        }
        m_imageValues.insert(value, path);
        // Two values may lead to one file, as "a.png" and "./a.png" do; it is listed once.
        if (!m_images.contains(path))
            m_images.append(path);
    };
    QString error;
    // A table wider than SQLite takes stops the read where that shows.
    int tooWide = 0;
    if (m_source == Xml) {
        // The record each column was last seen in: a field named twice in
        // one record keeps both texts, one line each.
        QVector<int> seen;
        error = CTableParsers::readXml(m_bytes, m_xmlTag, m_fields, [&](const CTableParsers::XmlRecord &fields) {
            // The reader adds to m_fields while this sink runs, so the width is checked at each
            // record.
            if (m_fields.size() > maxColumns()) {
                tooWide = m_fields.size();
                return false;
            }
            if (fields.isEmpty())
                return true;
            // Counts from 1, because 0, which resize() gives to new columns, has to mean "not seen
            // yet".
            const int number = m_records.size() + 1;
            seen.resize(m_fields.size());
            bool twice = false;
            for (const auto &field : fields) {
                twice = twice || seen.at(field.name) == number;
                seen[field.name] = number;
            }
            QByteArray record;
            if (!twice) {
                int length = 0;
                for (const auto &field : fields)
                    length += 8 + field.size;
                // The usual case, with a single allocation: eight bytes and the text for each
                // field, so texts of 3 and 5 bytes need 24.
                record.reserve(length);
                for (const auto &field : fields) {
                    note(field.data, field.size);
                    pack(record, field.name, field.data, field.size);
                }
            } else {
                // Collects the texts by column, so that a column is packed once per record.
                // fillDatabase() relies on that, as it keeps one replaced value per column.
                QVector<QByteArray> merged(m_fields.size());
                for (const auto &field : fields) {
                    QByteArray &value = merged[field.name];
                    value = value.isNull() ? QByteArray(field.data, field.size)
                                           : value + '\n' + QByteArray::fromRawData(field.data, field.size);
                }
                for (int i = 0; i < merged.size(); ++i) {
                    // Null marks a column that this record does not have; it is left out and
                    // becomes empty text in the database.
                    if (merged.at(i).isNull())
                        continue;
                    note(merged.at(i).constData(), merged.at(i).size());
                    pack(record, i, merged.at(i).constData(), merged.at(i).size());
                }
            }
            m_records.append(record);
            return true;
        });
    } else {
        // The widest record met, the header included.
        int width = 0;
        int shortRecords = 0;
        bool first = true;
        auto sink = [&](const CTableParsers::Record &fields) {
            if (fields.size() > maxColumns()) {
                tooWide = fields.size();
                return false;
            }
            // The header becomes the field names and is not stored as a record.
            if (first) {
                first = false;
                for (const QByteArray &field : fields)
                    m_fields.append(QString::fromUtf8(field));
                width = fields.size();
                return true;
            }
            // Short records are counted for the note only. They are packed as they are, and
            // beginRow() supplies the empty values.
            if (fields.size() < m_fields.size())
                ++shortRecords;
            width = qMax(width, fields.size());
            QByteArray record;
            record.reserve(fields.size() * 16);
            for (int i = 0; i < fields.size(); ++i) {
                const QByteArray &field = fields.at(i);
                note(field.constData(), field.size());
                pack(record, i, field.constData(), field.size());
            }
            m_records.append(record);
            return true;
        };
        if (m_source == Csv)
            error = m_delimiter == m_qualifier ? tr("The delimiter and the text qualifier must differ.")
                                               : CTableParsers::readCsv(m_bytes, m_delimiter, m_qualifier, sink);
        else
            error = CTableParsers::readHtml(m_bytes, sink);
        // Compared before the loop below widens the list. With a header of three fields and a
        // record of five, two columns with empty names are added; fillDatabase() passes the list
        // through columnNames().
        if (width > m_fields.size())
            m_notes.append(tr("Some records had more fields than the header; the extra fields have columns of their own."));
        while (m_fields.size() < width)
            m_fields.append(QString());
        if (shortRecords)
            m_notes.append(tr("%n record(s) had fewer fields than the header and were padded with empty fields.",
                              nullptr, shortRecords));
    }
    // A sink that stops the read is no error to the reader, so the width is turned into one here.
    // The read ended at the first sign of it, hence "or more".
    if (error.isEmpty() && tooWide)
        error = tr("The table has %1 columns or more; a table can have at most %2.").arg(tooWide).arg(maxColumns());
    if (!error.isEmpty()) {
        m_error = error;
        // Nothing half read is kept, and as m_scanned stays false the next call reads again.
        m_fields.clear();
        m_records.clear();
        return false;
    }
    if (m_fields.isEmpty()) {
        m_error = tr("The table has no fields.");
        return false;
    }
    // The note names the first ten at most.
    if (!m_refusedImages.isEmpty())
        m_notes.append(tr("These pictures are missing, are no pictures or lie outside the table's folder: %1")
                           .arg(m_refusedImages.mid(0, 10).join(QStringLiteral(", "))));
    qDebug() << Q_FUNC_INFO << m_records.size() << "records," << m_fields.size() << "fields";
    m_scanned = true;
    return true;
}

QStringList CDatabaseConverter::getImages()
{
    // An empty list may mean that there are no pictures or that the scan failed; m_error tells
    // which.
    if (!scan())
        return {};
    return m_images;
}

void CDatabaseConverter::emptyDatabase(int rows, int columns)
{
    reset();
    m_source = Prepared;
    for (int i = 0; i < columns; ++i)
        m_fields.append(tr("Column %1").arg(i + 1));
    // A record without fields is a row of empty texts. A negative number of rows counts as none.
    m_records.fill(QByteArray(), qMax(0, rows));
    // Without this mark scan() would refuse the table, as it has no text to read.
    m_scanned = true;
}

void CDatabaseConverter::calendarDatabase()
{
    reset();
    m_source = Prepared;
    m_fields = QStringList{QStringLiteral("date"), QStringLiteral("event")};
    const QDate first = QDate::currentDate();
    const QDate last = first.addYears(1);
    // From today up to, but without, the same day next year: 365 or 366 rows.
    for (QDate day = first; day < last; day = day.addDays(1)) {
        QByteArray record;
        const QByteArray date = day.toString(Qt::ISODate).toLatin1();
        // Only the date is packed; the event column is left empty by beginRow().
        pack(record, 0, date.constData(), date.size());
        m_records.append(record);
    }
    m_scanned = true;
}

bool CDatabaseConverter::fillDatabase()
{
    if (!scan())
        return false;
    m_error.clear();
    m_savedImages.clear();
    const QStringList columns = CTableParsers::columnNames(m_fields);
    QDir().mkpath(CAppPaths::tempPath());
    // A fresh name each time, so a database written earlier is not touched.
    const QString name = QStringLiteral("table-%1.sqlite").arg(QUuid::createUuid().toString(QUuid::Id128));
    // The name is appended as it is, so the folder's path has to end in a separator.
    const QString path = CAppPaths::tempPath() + name;
    QSet<int> imageColumns;
    QSet<QString> saved;
    int rows = 0;
    {
        // The block ends the writer, and so closes the file, before the file is removed or its
        // name is handed out.
        Writer writer(path);
        // One transaction spans the whole fill; otherwise each insert would be its own. Without a
        // journal a failed write cannot be rolled back, which is why the file is deleted on any
        // error. The negative cache size is in KiB: 64 MiB.
        writer.exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536; BEGIN"));
        QStringList definitions{QStringLiteral("\"id\" INTEGER PRIMARY KEY")};
        QStringList marks;
        for (const QString &column : columns) {
            definitions.append(quoted(column) + QStringLiteral(" TEXT"));
            marks.append(QStringLiteral("?"));
        }
        writer.exec(QStringLiteral("CREATE TABLE data (%1)").arg(definitions.join(QStringLiteral(", "))));
        // The NULL lets SQLite number the rows itself, so the parameters start with the table's
        // first column.
        writer.prepare(QStringLiteral("INSERT INTO data VALUES (NULL, %1)").arg(marks.join(QLatin1Char(','))),
                       columns.size());
        // Cached picture names, by column; bound without copying, so they
        // must stay where they are until the row is written.
        QVector<QByteArray> substituted(columns.size());
        for (const QByteArray &record : qAsConst(m_records)) {
            writer.beginRow();
            // Walks the entries that pack() wrote: after one of 11 bytes the next begins at 11.
            // Fewer than eight bytes left means the end.
            for (int at = 0; at + 8 <= record.size();) {
                quint32 head[2];
                // Copied out, since an entry may begin at an address that is not aligned for a
                // number.
                memcpy(head, record.constData() + at, sizeof(head));
                const char *data = record.constData() + at + 8;
                at += 8 + int(head[1]);
                // With no cached pictures the lookups are skipped for the whole table.
                if (!m_cachedImages.isEmpty() && looksLikeImage(data, int(head[1]))) {
                    const QString cached =
                        m_cachedImages.value(m_imageValues.value(QString::fromUtf8(data, int(head[1]))));
                    // The value leads to a path and the path to a cached name. If either is
                    // unknown the name is empty, and the text is written as it stands below.
                    if (!cached.isEmpty()) {
                        // The text has to outlive this turn of the loop, so it lies in its
                        // column's slot; the next row overwrites it after step() has written this
                        // one.
                        QByteArray &value = substituted[int(head[0])];
                        value = cached.toUtf8();
                        writer.bind(int(head[0]), value.constData(), value.size());
                        // One replaced value is enough for the whole column to be shown as
                        // pictures.
                        imageColumns.insert(int(head[0]));
                        if (!saved.contains(cached)) {
                            saved.insert(cached);
                            m_savedImages.append(cached);
                        }
                        continue;
                    }
                }
                writer.bind(int(head[0]), data, int(head[1]));
            }
            writer.step();
            // Further rows would do nothing, as the writer keeps its first error.
            if (!writer.ok())
                break;
            ++rows;
        }
        QStringList settingsDefinitions;
        for (const QString &column : settingsColumns())
            settingsDefinitions.append(quoted(column)
                                       + (column == QLatin1String("id") ? QStringLiteral(" INTEGER PRIMARY KEY")
                                                                       : QStringLiteral(" TEXT")));
        writer.exec(QStringLiteral("CREATE TABLE settings (%1)").arg(settingsDefinitions.join(QStringLiteral(", "))));
        QStringList settingsMarks;
        for (int i = 0; i < settingsColumns().size(); ++i)
            settingsMarks.append(QStringLiteral("?"));
        // Ends the insert into "data", so it must not come before the last row is written.
        writer.prepare(QStringLiteral("INSERT INTO settings VALUES (%1)").arg(settingsMarks.join(QLatin1Char(','))),
                       settingsColumns().size());
        // Here the id is among the values, so they are bound from parameter 1 on.
        for (int i = 0; i < columns.size(); ++i)
            writer.insert(settingsRow(i, columns.size(), columns.at(i), imageColumns.contains(i)), 1);
        // Writes the transaction out; after an earlier error it is skipped like the other calls.
        writer.exec(QStringLiteral("COMMIT"));
        // The message is fetched while the writer still exists.
        if (!writer.ok())
            m_error = tr("The table cannot be written: %1").arg(writer.error());
    }
    if (!m_error.isEmpty()) {
        qWarning() << Q_FUNC_INFO << path << m_error;
        QFile::remove(path);
        return false;
    }
    qDebug() << Q_FUNC_INFO << rows << "rows," << columns.size() << "columns";
    // Changed on success only, so after a failure the name of the last good database remains. It
    // is the bare name, without the folder.
    m_databaseFileName = name;
    return true;
}

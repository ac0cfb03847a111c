#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

class QUrl;

class CDownloadManager;

// Turns table data into a table widget's SQLite database, with the tables
// "data" (an integer row id in column 0, then one column per field) and
// "settings" (one row per field, how it is drawn).
//
// The data comes from a CSV, XML or HTML table file opened on disk or
// downloaded, from a blank grid or from the days of a calendar. Previews
// read only the first records; the database is written by fillDatabase,
// which touches no object of the GUI and may run on a worker thread.
class CDatabaseConverter : public QObject
{
    Q_OBJECT

public:
    // The kind of the opened file: what the import asks of the author.
    enum FileType { NoFile = 0, XmlFile = 1, CsvFile = 2, TableFile = 3 };
    Q_ENUM(FileType)

    // Records the previews read.
    static const int previewRecords = 20;
    // The first bytes of a file shown as its raw text.
    static const int rawPreviewBytes = 64 * 1024;
    // The first bytes of an XML file that its list of tags comes from.
    static const int xmlTagsBytes = 4 * 1024 * 1024;
    // The most fields a table can have: the columns SQLite takes in one
    // table, less the row id. A wider table is refused as soon as its
    // header (an XML record) shows it, and has no preview.
    static int maxColumns();

    explicit CDatabaseConverter(QObject *parent = nullptr);
    ~CDatabaseConverter() override;

    // Opens a local table file; false, with errorString set, when it cannot
    // be read or holds no table (false and no error for an empty path). A
    // spreadsheet or another binary file is reported by fileItIsNotExcel.
    bool openFile(const QString &path);
    // Starts downloading an http or https address; false when the address
    // is not one. The end comes as fileDownloaded or fileNetworkError.
    bool downloadFile(const QString &address);
    QString errorString() const { return m_error; }
    // Whether a finished download is kept for convertDownload instead of
    // being opened at once on the converter's thread (the import dialog's
    // preview).
    void setKeepsDownloads(bool keep) { m_keepsDownloads = keep; }
    // Opens the kept download with the given XML tag and CSV characters
    // (empty ones keep what the file suggests), reads it whole and writes
    // the database: everything after the transfer, the preview included.
    // Touches no object of the GUI and may run on a worker thread. False,
    // with errorString, when any step fails.
    bool convertDownload(const QString &xmlTag, const QString &csvDelimiter, const QString &csvQualifier);
    // Called on the thread that reads a table file, each time one is read
    // (tests: where the work runs); an empty one stops the calls.
    static void setReadObserver(const std::function<void()> &observer);
    // Downloads: http and https only, within the settings
    // "tableDownloadMaxBytes" and "tableDownloadTimeoutMs".
    static bool isDownloadAllowed(const QUrl &url);
    static qint64 downloadMaxBytes();
    static int downloadTimeoutMs();

    QString fileText() const { return m_fileText; }
    int fileType() const { return m_fileType; }
    // Set when a local file was opened: the widget's download address no
    // longer says where its table comes from.
    bool clearsDownloadUrl() const { return m_clearsDownloadUrl; }

    QStringList getXmlTags() const { return m_xmlTags; }
    void setXmlTag(const QString &tag);
    QStringList xmlHeaders() const { return m_previewHeaders; }
    // The values of preview record row by field name; empty when there is
    // no such record.
    QMap<QString, QString> getDataFromXmlRow(int row) const;

    void setCsvDelimiter(const QString &delimiter);
    void setCsvTextQualifer(const QString &qualifier);
    QStringList csvHeaders() const { return m_previewHeaders; }
    QStringList getCsvRow(int row) const { return m_previewRows.value(row); }

    // Reads the whole file once: the final columns and the images the
    // records name. False, with errorString, when the file is malformed.
    bool scan();
    // The images the records name, as absolute paths inside the table's
    // folder, each once; names outside it and files that are no images are
    // refused (refusedImages).
    QStringList getImages();
    QStringList refusedImages() const { return m_refusedImages; }
    // The cached name of each image, by its path from getImages.
    void setImages(const QMap<QString, QString> &images) { m_cachedImages = images; }
    // Writes the table into a new database file in the temporary folder;
    // false, with errorString, when it cannot.
    bool fillDatabase();
    // The cached names the written table uses.
    QStringList getSavedImages() const { return m_savedImages; }
    // Notes on what the fill had to change (short records padded...).
    QStringList notes() const { return m_notes; }

    // Prepares a blank grid.
    void emptyDatabase(int rows, int columns);
    // Prepares a calendar table: one row per day of the coming year, with
    // the columns date (ISO text) and event (empty).
    void calendarDatabase();
    // The name of the file fillDatabase wrote, inside CAppPaths::tempPath().
    QString databaseFileName() const { return m_databaseFileName; }

signals:
    void fileDownloaded();
    void fileNetworkError(const QString &error);
    void fileItIsNotExcel(const QString &name, const QString &error);

private:
    enum Source { NoSource, Prepared, Csv, Xml, Html };

    bool open(const QString &path, bool downloaded);
    void whenDownloadEnded(const QString &fileName, int size);
    // Opens a finished download and removes its file.
    bool openDownload(const QString &fileName);
    QString downloadErrorText(int failure, int status) const;
    void reset();
    void readPreview();
    // Every record of the source, as fields in the order of the columns
    // (XML fields arranged by name); false from the sink stops.
    QString readRecords(const std::function<bool(const QStringList &record)> &sink, bool withHeader) const;
    QString resolveImage(const QString &value) const;
    static void pack(QByteArray &record, int column, const char *data, int length);

    CDownloadManager *m_downloads = nullptr;
    QString m_download;
    QString m_downloadAddress;
    bool m_keepsDownloads = false;
    QString m_keptDownload;
    Source m_source = NoSource;
    QByteArray m_bytes;
    QString m_folder;
    QString m_fileText;
    int m_fileType = NoFile;
    bool m_clearsDownloadUrl = false;
    QString m_error;

    QStringList m_xmlTags;
    QString m_xmlTag;
    char m_delimiter = ',';
    char m_qualifier = '"';
    QStringList m_previewHeaders;
    QVector<QStringList> m_previewRows;

    bool m_scanned = false;
    QStringList m_fields;
    QHash<QString, QString> m_imageValues;
    QStringList m_images;
    QStringList m_refusedImages;
    QMap<QString, QString> m_cachedImages;
    QStringList m_savedImages;
    QStringList m_notes;

    // The records, read by scan: for each value its column and length (two
    // 32-bit numbers) and its UTF-8 bytes.
    QVector<QByteArray> m_records;
    QString m_databaseFileName;
};

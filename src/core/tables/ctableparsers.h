#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Readers of the table files a table widget imports: CSV, XML and HTML
// tables. Each reader hands the records one by one to a sink as UTF-8
// fields, so that a large file never needs to be held as one table; a sink
// that returns false stops the reading.
namespace CTableParsers {

using Record = QVector<QByteArray>;
using Sink = std::function<bool(const Record &record)>;

// The bytes of a text file as UTF-8: a UTF-8 or UTF-16 byte-order mark is
// honoured, valid UTF-8 is taken as it is, anything else is read as the
// local 8-bit encoding (Windows-1252 where the locale is UTF-8).
QByteArray toUtf8(const QByteArray &bytes);

// Whether the bytes look like a spreadsheet (an Office document or a zip
// archive) or another binary file rather than text.
bool isSpreadsheet(const QByteArray &bytes);
bool isBinary(const QByteArray &bytes);

// An upper bound of the attributes any one element of an XML or HTML text
// has: the attribute tokens of its tags, and for what a document type
// declaration adds (attribute defaults, elements inside entities) half the
// quotes and character references in it. One pass; the readers' check for
// repeated attributes costs the square of their number, so a text above
// the bound a caller takes is refused before they see it.
int mostAttributes(const QByteArray &utf8);

// CSV: every record, the header record first. Empty on success, else what
// failed. A one-character delimiter and qualifier are required.
QString readCsv(const QByteArray &utf8, char delimiter, char qualifier, const Sink &sink);

// XML: the names of the elements that can serve as records (those with
// child elements or attributes), repeated ones first; error is set, with
// line and column, when the text is not well-formed. Only the first
// maxBytes are read when given; the text may end early there.
QStringList xmlTags(const QByteArray &utf8, QString *error, int maxBytes = -1);
// The records under tag: for each element of that name, its attributes and
// child elements as the index of their name in names (new names are
// appended) and their UTF-8 text, in document order; the text lives until
// the sink returns. Empty on success, else what failed, with line and
// column. Only the first maxBytes are read when given.
struct XmlField
{
    int name;
    const char *data;
    int size;
};
using XmlRecord = QVector<XmlField>;
using XmlSink = std::function<bool(const XmlRecord &fields)>;
QString readXml(const QByteArray &utf8, const QString &tag, QStringList &names, const XmlSink &sink,
                int maxBytes = -1);

// HTML: the cells of the first table of the page, its first row as the
// header record. Empty on success; else what failed (no table).
QString readHtml(const QByteArray &utf8, const Sink &sink);

// Column names for headers: trimmed, blanks and duplicates (case
// insensitive, SQLite's rule) renamed, the row-id names ("id", "rowid",
// "oid", "_rowid_") renamed, and what the SQLite driver would take as an
// already quoted name (brackets, a leading or trailing double quote)
// replaced or dropped.
QStringList columnNames(const QStringList &headers);

} // namespace CTableParsers

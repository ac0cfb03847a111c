/*
 * Turns the bytes of a CSV, XML or HTML text into records and hands them one by one to a sink,
 * which ends the reading without an error by returning false. Callers first bring the bytes to
 * UTF-8 with toUtf8; the readers then return an error text, empty when all went well. CSV and XML
 * are fed in chunks to event parsers, whose callbacks share a state struct passed as a plain
 * pointer. Qt's XML reader steps in for documents with a document type and to word faults.
 * NameIndex turns field names into column numbers and grows as new names turn up.
 */
#include "ctableparsers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cstring>

#include <csv.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace CTableParsers {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CTableParsers", text);
}

// Shared by the two libcsv callbacks: fields gather in record until the record ends and goes to
// the sink.
struct CsvState
{
    Record record;
    const Sink *sink = nullptr;
    // A callback cannot halt csv_parse, so records left in the current chunk are still parsed but
    // no longer reach the sink.
    bool stopped = false;
    qint64 records = 0;
};

// The bytes are copied, since libcsv reuses its field buffer for the next field.
void csvField(void *field, size_t length, void *data)
{
    auto *state = static_cast<CsvState *>(data);
    state->record.append(QByteArray(static_cast<const char *>(field), int(length)));
}

void csvRecordEnd(int, void *data)
{
    auto *state = static_cast<CsvState *>(data);
    if (!state->stopped && !(*state->sink)(state->record))
        state->stopped = true;
    // Counted even after a stop; the error texts use it to say how many records were completed
    // before a fault.
    ++state->records;
    state->record.clear();
}

QString xmlText(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// Gathers the text of the node and its descendants, with runs of blanks made into one space.
// xmlNodeGetContent allocates its result, so it must be released with xmlFree.
QString nodeText(xmlNode *node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = xmlText(content).simplified();
    xmlFree(content);
    return text;
}

// Depth-first search through node, its descendants and its later siblings, so the first match in
// document order wins. Names are compared without regard to case; a null node gives null.
xmlNode *findElement(xmlNode *node, const char *name)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, BAD_CAST name) == 0)
            return node;
        if (xmlNode *found = findElement(node->children, name))
            return found;
    }
    return nullptr;
}

// The rows of a table, not those of tables inside it.
void collectRows(xmlNode *node, QVector<xmlNode *> &rows)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        // A row is taken without looking inside it, and a nested table is not entered; wrappers
        // such as tbody are. Rows of a table within a cell are thus never mixed with those of the
        // outer one.
        if (xmlStrcasecmp(node->name, BAD_CAST "tr") == 0)
            rows.append(node);
        else if (xmlStrcasecmp(node->name, BAD_CAST "table") != 0)
            collectRows(node->children, rows);
    }
}

// Checks lead bytes, continuation bytes and the decoded value, so that overlong forms, surrogates,
// values above 0x10FFFF and cut sequences are refused. Empty input is valid.
bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const unsigned char *end = p + bytes.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 chunk;
            // Copying avoids an unaligned read. The mask below tests the top bit of each of the
            // eight bytes, so byte order does not matter.
            memcpy(&chunk, p, sizeof(chunk));
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        unsigned int c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        unsigned int least;
        // The lead byte gives the number of bytes to follow and the least value that needs that
        // length. For E2 82 AC, more is 2 and c starts as 0x02; the loop makes it 0x82, then
        // 0x20AC, which is at least 0x800 and so accepted.
        if ((c & 0xE0) == 0xC0) {
            more = 1, least = 0x80, c &= 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, least = 0x800, c &= 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, least = 0x10000, c &= 0x07;
        } else {
            return false;
        }
        // The sequence takes more + 1 bytes; without this test the loop below would read past the
        // end of a text cut in mid-character.
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[i] & 0x3F);
        }
        // C0 80, for example, decodes to 0, below the least value 0x80 of a two-byte form, and is
        // refused as overlong.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

} // namespace

// The order of the tests matters: a byte order mark decides first, then validity as UTF-8, and
// only what fails both is decoded with an 8-bit or locale codec. A UTF-8 mark is cut off, as it
// would otherwise become part of the first field.
QByteArray toUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    // Qt's UTF-16 codec takes the byte order from the mark and drops it, so one name serves both
    // orders.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QTextCodec::codecForName("UTF-16")->toUnicode(bytes).toUtf8();
    if (isValidUtf8(bytes))
        return bytes;
    // A UTF-8 locale says nothing about a file that is not UTF-8: take the
    // usual 8-bit encoding of such files then.
    QTextCodec *codec = QTextCodec::codecForLocale();
    if (!codec || codec->mibEnum() == 106)
        codec = QTextCodec::codecForName("Windows-1252");
    return codec->toUnicode(bytes).toUtf8();
}

// Only the leading signature is compared, so any ZIP archive that starts with it matches too, not
// just a workbook.
bool isSpreadsheet(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

bool isBinary(const QByteArray &bytes)
{
    // UTF-16 text is full of zero bytes, so its mark must be recognised before the zero test
    // below, which looks at no more than the first 4096 bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    return bytes.left(4096).contains('\0');
}

// Parses in pieces of 65536 bytes: 150000 bytes go in as 65536, 65536 and 18928. The parser keeps
// its state between calls, so a record may span pieces. The smaller the piece, the sooner a sink's
// stop ends the work. In strict mode misplaced qualifiers are errors, and so is one still open at
// the end.
QString readCsv(const QByteArray &utf8, char delimiter, char qualifier, const Sink &sink)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return tr("The CSV reader cannot start.");
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_quote(&parser, static_cast<unsigned char>(qualifier));
    CsvState state;
    state.sink = &sink;
    QString error;
    const int chunk = 1 << 16;
    for (int at = 0; at < utf8.size() && !state.stopped; at += chunk) {
        const size_t length = size_t(qMin(chunk, utf8.size() - at));
        // csv_parse returns how many bytes it took; fewer than given means that it met a fault.
        if (csv_parse(&parser, utf8.constData() + at, length, csvField, csvRecordEnd, &state) != length) {
            error = tr("The CSV text is malformed after record %1: %2")
                        .arg(state.records)
                        .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
            break;
        }
    }
    // csv_fini delivers a last record that has no line end, through the same callbacks. It is left
    // out after a fault or a stop, when nothing more may be delivered.
    if (error.isEmpty() && !state.stopped && csv_fini(&parser, csvField, csvRecordEnd, &state) != 0)
        error = tr("The CSV text is malformed after record %1: a text qualifier is not closed.").arg(state.records);
    csv_free(&parser);
    return error;
}

// Lists the elements that can serve as records: those with attributes or child elements. Names
// that occur more than once come first, each group in order of first appearance. For a list
// element holding two item elements with attributes the result is item, list. A negative maxBytes
// reads the whole text.
QStringList xmlTags(const QByteArray &utf8, QString *error, int maxBytes)
{
    const bool cut = maxBytes >= 0 && utf8.size() > maxBytes;
    // fromRawData makes no copy of the bytes; utf8 outlives the reader, so the view stays valid.
    QXmlStreamReader reader(cut ? QByteArray::fromRawData(utf8.constData(), maxBytes) : utf8);
    QStringList order;
    QHash<QString, int> counts;
    QSet<QString> records;
    QVector<QString> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            // The innermost open element has just been found to hold another, so it is a possible
            // record.
            if (!open.isEmpty())
                records.insert(open.last());
            if (!reader.attributes().isEmpty())
                records.insert(name);
            if (!counts.contains(name))
                order.append(name);
            ++counts[name];
            open.append(name);
        } else if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
        }
    }
    // A text cut at maxBytes ends too early by its nature, so that one error is expected; the tags
    // found so far are still returned.
    if (reader.hasError() && !(cut && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)) {
        if (error)
            *error = tr("The XML text is not well-formed at line %1, column %2: %3")
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString());
        return {};
    }
    QStringList repeated;
    QStringList single;
    for (const QString &name : qAsConst(order)) {
        if (records.contains(name))
            (counts.value(name) > 1 ? repeated : single).append(name);
    }
    return repeated + single;
}

namespace {

// Qt's reader: the one that words the reports of faults, and the one that
// reads documents with a document type declaration, whose entities it
// expands within its own limits.
QString readXmlDeclared(const QByteArray &utf8, const QString &tag, NameIndex &names, const XmlSink *sink)
{
    QXmlStreamReader reader(utf8);
    XmlRecord fields;
    bool stopped = false;
    while (!stopped && !reader.atEnd()) {
        // Without a sink no record is gathered, and the loop only runs through the document to
        // find its first fault.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != tag || !sink)
            continue;
        fields.clear();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            fields.append({names.indexOf(attribute.name().toUtf8()), attribute.value().toUtf8()});
        QString text;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const int index = names.indexOf(reader.name().toUtf8());
                // readElementText flattens nested elements and stops at the child's end tag. The
                // next end tag seen by this loop is therefore that of the record itself.
                fields.append({index, reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toUtf8()});
            } else if (token == QXmlStreamReader::Characters) {
                text += reader.text();
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        if (fields.isEmpty() && !text.trimmed().isEmpty())
            fields.append({names.indexOf(tag.toUtf8()), text.trimmed().toUtf8()});
        stopped = !(*sink)(fields);
    }
    if (reader.hasError())
        return tr("The XML text is not well-formed at line %1, column %2: %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reader.errorString());
    return QString();
}

// What the event reader keeps while it walks the document.
struct XmlWalk
{
    xmlParserCtxtPtr context = nullptr;
    QByteArray tag;
    NameIndex *names = nullptr;
    const XmlSink *sink = nullptr;
    // Elements open inside the current record; 0 outside records.
    int depth = 0;
    // Fields of the current record, attributes first, then child elements in document order.
    XmlRecord fields;
    // Text of the open child element and of what is nested in it; text below is what stands
    // directly in the record.
    QByteArray field;
    QByteArray text;
    // Set when the sink wants no more. Together with declared it lets readXml tell a wanted halt
    // of the parser from a fault.
    bool stopped = false;
    bool declared = false;
};

bool isXmlSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// QString::trimmed on UTF-8: ASCII blanks on the bytes, the rare
// non-ASCII spaces through QString.
QByteArray trimmedUtf8(const QByteArray &text)
{
    int from = 0;
    int to = text.size();
    while (from < to && isXmlSpace(text.at(from)))
        ++from;
    while (to > from && isXmlSpace(text.at(to - 1)))
        --to;
    // An edge byte with its top bit set may belong to a space such as U+00A0, which only QString
    // knows; other texts are spared the conversion.
    if (from < to && ((text.at(from) & 0x80) || (text.at(to - 1) & 0x80)))
        return QString::fromUtf8(text.constData() + from, to - from).trimmed().toUtf8();
    return from == 0 && to == text.size() ? text : text.mid(from, to - from);
}

// Depth 0 waits for the record's tag, depth 1 opens a field, and anything deeper only adds its
// text to that field. In a record r with attribute a="1" and a child b holding x and a nested c
// holding y, the fields become a = 1 and b = xy. The local name is compared, so a prefix is
// ignored.
void xmlStart(void *data, const xmlChar *localName, const xmlChar *, const xmlChar *, int, const xmlChar **,
              int attributeCount, int, const xmlChar **attributes)
{
    auto *walk = static_cast<XmlWalk *>(data);
    const char *name = reinterpret_cast<const char *>(localName);
    if (walk->depth == 0) {
        if (walk->tag != name)
            return;
        walk->fields.clear();
        walk->text.clear();
        // Five pointers an attribute: name, prefix, URI, value, value end.
        for (int i = 0; i < attributeCount; ++i) {
            // Attribute values are not null-terminated here; the end pointer gives their length.
            const char *value = reinterpret_cast<const char *>(attributes[i * 5 + 3]);
            const char *end = reinterpret_cast<const char *>(attributes[i * 5 + 4]);
            walk->fields.append({walk->names->indexOf(reinterpret_cast<const char *>(attributes[i * 5])),
                                 QByteArray(value, int(end - value))});
        }
    } else if (walk->depth == 1) {
        walk->field.clear();
        // The field is added empty at its start tag and filled by xmlEnd, so the order of fields
        // follows the document and an empty element still counts.
        walk->fields.append({walk->names->indexOf(name), QByteArray()});
    }
    ++walk->depth;
}

void xmlEnd(void *data, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *walk = static_cast<XmlWalk *>(data);
    if (walk->depth == 0)
        return;
    // Lowered first, so the new depth tells what has closed: 1 a field, 0 the whole record. Deeper
    // end tags need no action.
    --walk->depth;
    if (walk->depth == 1) {
        // Elements nested in a field append nothing to fields, so the last entry is the one opened
        // for this element.
        walk->fields.last().second = trimmedUtf8(walk->field);
    } else if (walk->depth == 0) {
        // An element that holds only text is a record of one field.
        if (walk->fields.isEmpty()) {
            const QByteArray text = trimmedUtf8(walk->text);
            if (!text.isEmpty())
                walk->fields.append({walk->names->indexOf(walk->tag), text});
        }
        if (!(*walk->sink)(walk->fields)) {
            walk->stopped = true;
            xmlStopParser(walk->context);
        }
    }
}

// The parser may deliver one run of text in several calls, so pieces are appended and trimmed only
// when the element closes.
void xmlCharacters(void *data, const xmlChar *characters, int length)
{
    auto *walk = static_cast<XmlWalk *>(data);
    if (walk->depth == 1)
        walk->text.append(reinterpret_cast<const char *>(characters), length);
    else if (walk->depth > 1)
        walk->field.append(reinterpret_cast<const char *>(characters), length);
}

// A document type declaration may declare entities: Qt's reader takes the
// document then, before any of it is read.
void xmlDeclaration(void *data, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *walk = static_cast<XmlWalk *>(data);
    walk->declared = true;
    xmlStopParser(walk->context);
}

// Drops the parser's reports as they occur; readXml fetches the last one from the context.
void xmlQuiet(void *, xmlErrorPtr) {}

} // namespace

// Starts looking just after the previous hit, so records that repeat their fields in the same
// order match at the first comparison. With names a, b, c and b found last, the hint is 2 and c is
// tried first; after c the modulo wraps to a. An unknown name is appended to both lists, which
// must stay parallel.
int NameIndex::indexOf(const char *name)
{
    const int length = int(qstrlen(name));
    for (int n = 0; n < m_utf8.size(); ++n) {
        const int at = (m_hint + n) % m_utf8.size();
        const QByteArray &known = m_utf8.at(at);
        if (known.size() == length && memcmp(known.constData(), name, size_t(length)) == 0) {
            m_hint = at + 1;
            return at;
        }
    }
    m_utf8.append(QByteArray(name, length));
    m_names.append(QString::fromUtf8(name, length));
    m_hint = 0;
    return m_utf8.size() - 1;
}

// Runs the event reader over the bytes, then decides from the walk's flags what the outcome means.
// Records before a fault have already gone to the sink when the error is returned.
QString readXml(const QByteArray &utf8, const QString &tag, QStringList &names, const XmlSink &sink)
{
    NameIndex index(names);
    XmlWalk walk;
    walk.tag = tag.toUtf8();
    walk.names = &index;
    walk.sink = &sink;
    xmlSAXHandler handler;
    // Events left null have no callback and are passed over. The magic number set next makes
    // libxml2 use the namespace-aware callbacks and the structured error handler.
    memset(&handler, 0, sizeof(handler));
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = xmlStart;
    handler.endElementNs = xmlEnd;
    handler.characters = xmlCharacters;
    handler.cdataBlock = xmlCharacters;
    handler.ignorableWhitespace = xmlCharacters;
    handler.internalSubset = xmlDeclaration;
    handler.serror = xmlQuiet;
    // The bytes are UTF-8 by now, whatever the declaration says. Without a
    // document type only the predefined entities exist, which are replaced;
    // nothing is loaded.
    walk.context = xmlCreatePushParserCtxt(&handler, &walk, nullptr, 0, nullptr);
    if (!walk.context)
        return tr("The XML reader cannot start.");
    // Set before the first chunk is parsed. The huge option lifts the parser's built-in size
    // limits, which a large table could reach.
    xmlCtxtUseOptions(walk.context, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE);
    xmlSwitchEncoding(walk.context, XML_CHAR_ENCODING_UTF8);
    const int chunk = 1 << 20;
    for (int at = 0; at < utf8.size() && !walk.stopped && !walk.declared; at += chunk) {
        const int length = qMin(chunk, utf8.size() - at);
        if (xmlParseChunk(walk.context, utf8.constData() + at, length, 0) != 0)
            break;
    }
    // The closing call tells the parser that no more bytes follow, which brings unclosed elements
    // to light.
    if (!walk.stopped && !walk.declared)
        xmlParseChunk(walk.context, nullptr, 0, 1);
    const bool wellFormed = walk.context->wellFormed && walk.context->nsWellFormed;
    int line = 0;
    int column = 0;
    QString message;
    // The error belongs to the context, so its parts are copied before the context is freed.
    if (const xmlError *error = xmlCtxtGetLastError(walk.context)) {
        line = error->line;
        column = error->int2;
        message = QString::fromUtf8(error->message).trimmed();
    }
    xmlFreeParserCtxt(walk.context);
    QString error;
    if (walk.declared) {
        // The walk stopped before the root element, so no record has been delivered yet and Qt's
        // reader can start from the beginning.
        error = readXmlDeclared(utf8, tag, index, &sink);
    } else if (!walk.stopped && !wellFormed) {
        // Worded as Qt's reader words it; where only this reader minds,
        // in its own words.
        error = readXmlDeclared(utf8, tag, index, nullptr);
        if (error.isEmpty())
            error = tr("The XML text is not well-formed at line %1, column %2: %3").arg(line).arg(column).arg(message);
    }
    return error;
}

// Takes the first table of the page and delivers each row that has cells; header and data cells
// are treated alike. A page without a table, or whose table has no rows, gives an error.
QString readHtml(const QByteArray &utf8, const Sink &sink)
{
    htmlDocPtr document = htmlReadMemory(utf8.constData(), utf8.size(), nullptr, "UTF-8",
                                         HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
                                             | HTML_PARSE_NONET);
    if (!document)
        return tr("The HTML text cannot be read.");
    QString error;
    xmlNode *table = findElement(xmlDocGetRootElement(document), "table");
    QVector<xmlNode *> rows;
    if (table)
        collectRows(table->children, rows);
    if (rows.isEmpty()) {
        error = tr("The page holds no table.");
    } else {
        for (xmlNode *row : qAsConst(rows)) {
            Record record;
            // Cells are sought among the row's direct children only; a table inside a cell
            // contributes its text to that cell.
            for (xmlNode *cell = row->children; cell; cell = cell->next) {
                if (cell->type == XML_ELEMENT_NODE
                    && (xmlStrcasecmp(cell->name, BAD_CAST "td") == 0 || xmlStrcasecmp(cell->name, BAD_CAST "th") == 0))
                    record.append(nodeText(cell).toUtf8());
            }
            if (!record.isEmpty() && !sink(record))
                break;
        }
    }
    // The nodes in rows belong to the document, so it is freed only after the last of them was
    // used.
    xmlFreeDoc(document);
    return error;
}

// Makes a non-empty name for each header, unique without regard to case. Reserved names count as
// used from the start: ID becomes "ID 2". The headers Name, name and an empty one give Name, "name
// 2" and "Column 3".
QStringList columnNames(const QStringList &headers)
{
    static const QSet<QString> reserved{QStringLiteral("id"), QStringLiteral("rowid"), QStringLiteral("oid"),
                                        QStringLiteral("_rowid_")};
    QSet<QString> used = reserved;
    QStringList names;
    names.reserve(headers.size());
    for (int i = 0; i < headers.size(); ++i) {
        QString name = headers.at(i).simplified();
        while (name.startsWith(QLatin1Char('"')))
            name.remove(0, 1);
        while (name.endsWith(QLatin1Char('"')))
            name.chop(1);
        name.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
        // Removing the outer quotes may have laid bare blanks inside them, so the name is trimmed
        // again before the test for empty.
        name = name.trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Column %1").arg(i + 1);
        QString unique = name;
        for (int n = 2; used.contains(unique.toLower()); ++n)
            unique = QStringLiteral("%1 %2").arg(name).arg(n);
        used.insert(unique.toLower());
        names.append(unique);
    }
    return names;
}

} // namespace CTableParsers

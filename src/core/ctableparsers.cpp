#include "ctableparsers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cstring>

#include <csv.h>
#include <libxml/HTMLparser.h>

namespace CTableParsers {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CTableParsers", text);
}

struct CsvState
{
    Record record;
    const Sink *sink = nullptr;
    bool stopped = false;
    qint64 records = 0;
};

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
    ++state->records;
    state->record.clear();
}

QString xmlText(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

QString nodeText(xmlNode *node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = xmlText(content).simplified();
    xmlFree(content);
    return text;
}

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
        if (xmlStrcasecmp(node->name, BAD_CAST "tr") == 0)
            rows.append(node);
        else if (xmlStrcasecmp(node->name, BAD_CAST "table") != 0)
            collectRows(node->children, rows);
    }
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const unsigned char *end = p + bytes.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 chunk;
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
        if ((c & 0xE0) == 0xC0) {
            more = 1, least = 0x80, c &= 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, least = 0x800, c &= 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, least = 0x10000, c &= 0x07;
        } else {
            return false;
        }
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

} // namespace

QByteArray toUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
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

bool isSpreadsheet(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

bool isBinary(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    return bytes.left(4096).contains('\0');
}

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
        if (csv_parse(&parser, utf8.constData() + at, length, csvField, csvRecordEnd, &state) != length) {
            error = tr("The CSV text is malformed after record %1: %2")
                        .arg(state.records)
                        .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
            break;
        }
    }
    if (error.isEmpty() && !state.stopped && csv_fini(&parser, csvField, csvRecordEnd, &state) != 0)
        error = tr("The CSV text is malformed after record %1: a text qualifier is not closed.").arg(state.records);
    csv_free(&parser);
    return error;
}

QStringList xmlTags(const QByteArray &utf8, QString *error, int maxBytes)
{
    const bool cut = maxBytes >= 0 && utf8.size() > maxBytes;
    QXmlStreamReader reader(cut ? QByteArray::fromRawData(utf8.constData(), maxBytes) : utf8);
    QStringList order;
    QHash<QString, int> counts;
    QSet<QString> records;
    QVector<QString> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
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

QString readXml(const QByteArray &utf8, const QString &tag, QStringList &names, const XmlSink &sink)
{
    QXmlStreamReader reader(utf8);
    // Records usually repeat their fields in one order: look for the next
    // name where the last one was found.
    int hint = 0;
    auto indexOf = [&names, &hint](const QStringRef &name) {
        for (int n = 0; n < names.size(); ++n) {
            const int at = (hint + n) % names.size();
            if (name == names.at(at)) {
                hint = at + 1;
                return at;
            }
        }
        names.append(name.toString());
        hint = 0;
        return names.size() - 1;
    };
    XmlRecord fields;
    bool stopped = false;
    while (!stopped && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != tag)
            continue;
        fields.clear();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            fields.append({indexOf(attribute.name()), attribute.value().toString()});
        QString text;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const int index = indexOf(reader.name());
                fields.append({index, reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed()});
            } else if (token == QXmlStreamReader::Characters) {
                text += reader.text();
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // An element that holds only text is a record of one field.
        if (fields.isEmpty() && !text.trimmed().isEmpty())
            fields.append({indexOf(QStringRef(&tag)), text.trimmed()});
        stopped = !sink(fields);
    }
    if (reader.hasError())
        return tr("The XML text is not well-formed at line %1, column %2: %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(reader.errorString());
    return QString();
}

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
            for (xmlNode *cell = row->children; cell; cell = cell->next) {
                if (cell->type == XML_ELEMENT_NODE
                    && (xmlStrcasecmp(cell->name, BAD_CAST "td") == 0 || xmlStrcasecmp(cell->name, BAD_CAST "th") == 0))
                    record.append(nodeText(cell).toUtf8());
            }
            if (!record.isEmpty() && !sink(record))
                break;
        }
    }
    xmlFreeDoc(document);
    return error;
}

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

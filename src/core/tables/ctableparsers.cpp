#include "ctableparsers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

namespace {

bool startsWith(const char *at, const char *end, const char *text)
{
    const size_t length = strlen(text);
    return size_t(end - at) >= length && memcmp(at, text, length) == 0;
}

// Past the first text after at, or end.
const char *past(const char *at, const char *end, const char *text)
{
    const size_t length = strlen(text);
    for (; size_t(end - at) >= length; ++at) {
        if (memcmp(at, text, length) == 0)
            return at + length;
    }
    return end;
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c & 0x80);
}

// The first "</name" from at on, in any case, or end.
const char *closingTag(const char *at, const char *end, const char *name, size_t length)
{
    for (; size_t(end - at) >= length + 2; ++at) {
        if (at[0] == '<' && at[1] == '/' && qstrnicmp(at + 2, name, uint(length)) == 0)
            return at;
    }
    return end;
}

// What a byte means inside a tag, for the count of its attributes.
enum TagByte : unsigned char { Plain, Blank, Quote, Close, Slash };

const std::array<unsigned char, 256> &tagBytes()
{
    static const std::array<unsigned char, 256> bytes = [] {
        std::array<unsigned char, 256> table{};
        for (const char c : {' ', '\t', '\n', '\r'})
            table[uchar(c)] = Blank;
        table[uchar('"')] = Quote;
        table[uchar('\'')] = Quote;
        table[uchar('>')] = Close;
        table[uchar('/')] = Slash;
        return table;
    }();
    return bytes;
}

// The attribute tokens of the tag whose name starts at at: each token
// after a blank, quoted text skipped; at is left on the tag's ">" (or at
// end). Most bytes of a tag belong to names and values, which are passed
// over without a test of their own.
int tagTokens(const char *&at, const char *end)
{
    const std::array<unsigned char, 256> &bytes = tagBytes();
    int tokens = 0;
    bool blank = false;
    while (at < end) {
        if (!blank) {
            while (at < end && bytes[uchar(*at)] == Plain)
                ++at;
            if (at == end)
                break;
        }
        switch (bytes[uchar(*at)]) {
        case Close:
            return tokens;
        case Quote: {
            if (blank)
                ++tokens;
            blank = false;
            const auto *close = static_cast<const char *>(memchr(at + 1, *at, size_t(end - at - 1)));
            at = close ? close + 1 : end;
            break;
        }
        case Blank:
            blank = true;
            ++at;
            break;
        case Slash:
            blank = false;
            ++at;
            break;
        default:
            ++tokens;
            blank = false;
            ++at;
            break;
        }
    }
    return tokens;
}

// The markup that starts with the "<" at at: its attribute bound joins
// most, and the reading goes on at the place returned.
const char *markup(const char *at, const char *end, int &most)
{
    const char next = at + 1 < end ? at[1] : 0;
    if (next == '!' && startsWith(at, end, "<!--")) {
        at = past(at + 4, end, "-->");
    } else if (next == '!' && startsWith(at, end, "<![CDATA[")) {
        at = past(at + 9, end, "]]>");
    } else if (next == '?') {
        at = past(at + 2, end, "?>");
    } else if (next == '!') {
        // A document type declaration, its internal subset with it.
        int marks = 0;
        int depth = 0;
        char quote = 0;
        for (at += 2; at < end; ++at) {
            const char c = *at;
            if (c == '"' || c == '\'') {
                ++marks;
                quote = quote == 0 ? c : (quote == c ? 0 : quote);
            } else if (c == '&' && at + 1 < end && at[1] == '#') {
                ++marks;
            } else if (quote) {
                continue;
            } else if (startsWith(at, end, "<!--")) {
                at = past(at + 4, end, "-->") - 1;
            } else if (startsWith(at, end, "<?")) {
                at = past(at + 2, end, "?>") - 1;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                ++at;
                break;
            }
        }
        most = qMax(most, marks / 2);
    } else if (at + 1 == end || !isNameStart(next)) {
        // Not markup: text that an HTML reader takes as it is.
        ++at;
    } else {
        // A tag: each token after a blank may be an attribute.
        const char *name = at + 1;
        at = name;
        most = qMax(most, tagTokens(at, end));
        // The text of an HTML script or style is no markup.
        if ((next | 0x20) == 's') {
            for (const char *raw : {"script", "style"}) {
                const size_t length = strlen(raw);
                if (size_t(end - name) > length && qstrnicmp(name, raw, uint(length)) == 0
                    && !isNameStart(name[length]) && !(name[length] >= '0' && name[length] <= '9')
                    && name[length] != '-') {
                    at = closingTag(at, end, raw, length);
                }
            }
        }
    }
    return at;
}

// The next "<" from at on, or null.
const char *nextMarkup(const char *at, const char *end)
{
    return at < end ? static_cast<const char *>(memchr(at, '<', size_t(end - at))) : nullptr;
}

// A stretch of a large text read on its own, as though it started outside
// markup. Which of its markup is real is known only once the reading before
// it has come that far: the places its first pieces of markup start are
// kept, with their bounds, so that the reading can join it where both meet.
struct Stretch
{
    static const int kept = 256;
    const char *from = nullptr;
    const char *to = nullptr;
    std::vector<const char *> starts;
    std::vector<int> bounds;
    // The bound of the markup after the kept pieces.
    int rest = 0;
    // Where the reading goes on after the stretch.
    const char *next = nullptr;

    void read(const char *end)
    {
        const char *at = from;
        const char *const stop = to;
        while ((at = nextMarkup(at, end)) && at < stop && starts.size() < size_t(kept)) {
            int most = 0;
            starts.push_back(at);
            at = markup(at, end, most);
            bounds.push_back(most);
        }
        int most = 0;
        while (at && at < stop)
            at = nextMarkup(markup(at, end, most), end);
        rest = most;
        next = at ? at : end;
    }
    // The bound from the markup that starts at start on, or -1 when the
    // stretch did not keep that place.
    int boundFrom(const char *start) const
    {
        const auto it = std::lower_bound(starts.cbegin(), starts.cend(), start);
        if (it == starts.cend() || *it != start)
            return -1;
        return std::max(rest, *std::max_element(bounds.cbegin() + (it - starts.cbegin()), bounds.cend()));
    }
};

} // namespace

int mostAttributes(const QByteArray &utf8)
{
    const char *const begin = utf8.constData();
    const char *const end = begin + utf8.size();
    // A large text is read in stretches side by side, and the bounds are
    // joined in order; a stretch whose start the reading before it never
    // meets (it began inside a comment, say) is read again from there.
    const qint64 stretchBytes = 8 * 1024 * 1024;
    const int count = int(qBound<qint64>(1, utf8.size() / stretchBytes,
                                         qMax(1, qMin(4, int(std::thread::hardware_concurrency())))));
    std::vector<Stretch> stretches(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        stretches[size_t(i)].from = begin + utf8.size() * i / count;
        stretches[size_t(i)].to = i + 1 == count ? end : begin + utf8.size() * (i + 1) / count;
    }
    std::vector<std::thread> readers;
    for (int i = 1; i < count; ++i) {
        try {
            readers.emplace_back([&stretches, i, end] { stretches[size_t(i)].read(end); });
        } catch (const std::system_error &) {
            stretches[size_t(i)].read(end);
        }
    }
    // The first stretch is read from the start of the text: all of its
    // markup is real.
    stretches.front().read(end);
    for (std::thread &reader : readers)
        reader.join();

    int most = stretches.front().rest;
    for (const int bound : stretches.front().bounds)
        most = qMax(most, bound);
    const char *at = stretches.front().next;
    for (size_t i = 1; i < stretches.size(); ++i) {
        const Stretch &stretch = stretches[i];
        while ((at = nextMarkup(at, end)) && at < stretch.to) {
            const int bound = stretch.boundFrom(at);
            if (bound >= 0) {
                most = qMax(most, bound);
                at = stretch.next;
                break;
            }
            at = markup(at, end, most);
        }
        if (!at)
            break;
    }
    return most;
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

namespace {

QString xmlFault(qint64 line, qint64 column, const QString &message)
{
    return tr("The XML text is not well-formed at line %1, column %2: %3").arg(line).arg(column).arg(message);
}

QString xmlFault(const QXmlStreamReader &reader)
{
    return xmlFault(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

// Qt's reader for the tags: it words the reports of faults and takes the
// documents with a document type declaration.
QStringList xmlTagsDeclared(const QByteArray &text, bool cut, QString *error)
{
    QXmlStreamReader reader(text);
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
            *error = xmlFault(reader);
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

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isSpace(const char *data, int length)
{
    return QChar::isSpace(QString::fromUtf8(data, length).toUcs4().value(0));
}

// QString::trimmed on valid UTF-8, as the byte range [from, to).
void trimUtf8(const char *data, int &from, int &to)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    while (from < to) {
        if (bytes[from] < 0x80) {
            if (!isAsciiSpace(data[from]))
                break;
            ++from;
            continue;
        }
        int length = 1;
        while (from + length < to && (bytes[from + length] & 0xC0) == 0x80)
            ++length;
        if (!isSpace(data + from, length))
            break;
        from += length;
    }
    while (to > from) {
        if (bytes[to - 1] < 0x80) {
            if (!isAsciiSpace(data[to - 1]))
                break;
            --to;
            continue;
        }
        int start = to - 1;
        while (start > from && (bytes[start] & 0xC0) == 0x80)
            --start;
        if (!isSpace(data + start, to - start))
            break;
        to = start;
    }
}

// Field names by their UTF-8 bytes, appended to the list as they come.
// Records usually repeat their fields in one order, so the name after the
// last one found is tried first; any other is found through a hash, so a
// record of many names costs no more than its length.
class NameIndex
{
public:
    explicit NameIndex(QStringList &names)
        : m_names(names)
    {
        for (const QString &name : names)
            add(name.toUtf8());
    }
    int indexOf(const QByteArray &name) { return indexOf(name.constData()); }
    int indexOf(const char *name)
    {
        const int length = int(qstrlen(name));
        if (m_hint < m_utf8.size()) {
            const QByteArray &next = m_utf8.at(m_hint);
            if (next.size() == length && memcmp(next.constData(), name, size_t(length)) == 0)
                return m_hint++;
        }
        const auto known = m_index.constFind(QByteArray::fromRawData(name, length));
        if (known != m_index.constEnd()) {
            m_hint = known.value() + 1;
            return known.value();
        }
        m_names.append(QString::fromUtf8(name, length));
        m_hint = 0;
        return add(QByteArray(name, length));
    }
    // A name of libxml2's dictionary, which holds one pointer a name while
    // a reading lasts: the name expected next is known by its pointer,
    // without its bytes being compared. Only for names of one reading.
    int indexOfInterned(const xmlChar *name)
    {
        if (m_hint < int(m_interned.size()) && m_interned[size_t(m_hint)] == name)
            return m_hint++;
        const int at = indexOf(reinterpret_cast<const char *>(name));
        if (int(m_interned.size()) <= at)
            m_interned.resize(size_t(at) + 1, nullptr);
        m_interned[size_t(at)] = name;
        return at;
    }

private:
    int add(const QByteArray &name)
    {
        const int at = m_utf8.size();
        m_utf8.append(name);
        // A name listed twice by the caller is found at its first place.
        if (!m_index.contains(name))
            m_index.insert(name, at);
        return at;
    }

    QStringList &m_names;
    QVector<QByteArray> m_utf8;
    QHash<QByteArray, int> m_index;
    std::vector<const xmlChar *> m_interned;
    int m_hint = 0;
};

// The fields of one record, kept in one buffer so that a record costs no
// allocation once the buffer has grown.
class RecordBuilder
{
public:
    void clear()
    {
        m_buffer.clear();
        m_spans.clear();
    }
    bool isEmpty() const { return m_spans.empty(); }
    // A field whose text follows with append.
    void begin(int name) { m_spans.push_back({name, int(m_buffer.size()), 0}); }
    void append(const char *data, int length) { m_buffer.append(data, size_t(length)); }
    // Ends the last field begun, trimmed.
    void end()
    {
        Span &span = m_spans.back();
        span.to = int(m_buffer.size());
        // Most texts start and end with a letter or digit.
        const auto plain = [](char c) { return uchar(c) < 0x80 && !isAsciiSpace(c); };
        if (span.from < span.to && plain(m_buffer[size_t(span.from)]) && plain(m_buffer[size_t(span.to) - 1]))
            return;
        trimUtf8(m_buffer.data(), span.from, span.to);
    }
    void add(int name, const char *data, int length)
    {
        begin(name);
        append(data, length);
        m_spans.back().to = int(m_buffer.size());
    }
    bool deliver(const XmlSink &sink)
    {
        m_fields.clear();
        for (const Span &span : m_spans)
            m_fields.append({span.name, m_buffer.data() + span.from, span.to - span.from});
        return sink(m_fields);
    }

private:
    struct Span
    {
        int name;
        int from;
        int to;
    };
    std::string m_buffer;
    std::vector<Span> m_spans;
    XmlRecord m_fields;
};

// Qt's reader for the records (see xmlTagsDeclared); without a sink it
// only looks for the first fault.
QString readXmlDeclared(const QByteArray &utf8, bool cut, const QString &tag, NameIndex &names, const XmlSink *sink)
{
    QXmlStreamReader reader(utf8);
    RecordBuilder record;
    bool stopped = false;
    while (!stopped && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != tag || !sink)
            continue;
        record.clear();
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            const QByteArray value = attribute.value().toUtf8();
            record.add(names.indexOf(attribute.name().toUtf8()), value.constData(), value.size());
        }
        QString text;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                record.begin(names.indexOf(reader.name().toUtf8()));
                const QByteArray value = reader.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8();
                record.append(value.constData(), value.size());
                record.end();
            } else if (token == QXmlStreamReader::Characters) {
                text += reader.text();
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // An element that holds only text is a record of one field.
        if (record.isEmpty() && !text.trimmed().isEmpty()) {
            const QByteArray value = text.trimmed().toUtf8();
            record.add(names.indexOf(tag.toUtf8()), value.constData(), value.size());
        }
        stopped = !record.deliver(*sink);
    }
    if (cut && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QString();
    return reader.hasError() ? xmlFault(reader) : QString();
}

// libxml2's event reader, for the speed of large files. The bytes are
// UTF-8 by now, whatever the declaration says. A document type
// declaration may declare entities: the reading stops there, before any
// of it is read, and the document goes to Qt's reader. Without one only
// the predefined entities exist, which are replaced; nothing is loaded.
class EventReader
{
public:
    explicit EventReader(void *user)
        : m_user(user)
    {
        memset(&m_handler, 0, sizeof(m_handler));
        m_handler.initialized = XML_SAX2_MAGIC;
        m_handler.internalSubset = declaration;
        m_handler.serror = quiet;
    }
    xmlSAXHandler &handler() { return m_handler; }
    // Reads text to its end, or only as far as it goes when cut; false
    // when the reader cannot start.
    bool read(const QByteArray &text, bool cut)
    {
        // A cut text is pushed, so that it is read as far as it goes. A
        // whole one is pulled by the parser a few kilobytes at a time: a
        // parser made on memory would copy all of it first.
        m_input = text.constData();
        m_inputEnd = m_input + text.size();
        m_context = cut ? xmlCreatePushParserCtxt(&m_handler, this, nullptr, 0, nullptr)
                        : xmlCreateIOParserCtxt(&m_handler, this, pull, nullptr, this, XML_CHAR_ENCODING_NONE);
        if (!m_context)
            return false;
        xmlCtxtUseOptions(m_context, XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE
                                         | XML_PARSE_IGNORE_ENC);
        xmlSwitchEncoding(m_context, XML_CHAR_ENCODING_UTF8);
        if (cut) {
            const int chunk = 1 << 20;
            for (int at = 0; at < text.size() && !m_stopped; at += chunk) {
                if (xmlParseChunk(m_context, text.constData() + at, qMin(chunk, text.size() - at), 0) != 0)
                    break;
            }
        } else {
            xmlParseDocument(m_context);
        }
        m_wellFormed = m_context->wellFormed && m_context->nsWellFormed;
        if (const xmlError *error = xmlCtxtGetLastError(m_context)) {
            m_fault = xmlFault(error->line, error->int2, QString::fromUtf8(error->message).trimmed());
        }
        // Entity declarations seen after a fault are kept in a document
        // of the parser's own, which the context does not free.
        if (m_context->myDoc) {
            xmlFreeDoc(m_context->myDoc);
            m_context->myDoc = nullptr;
        }
        xmlFreeParserCtxt(m_context);
        m_context = nullptr;
        return true;
    }
    void stop()
    {
        m_stopped = true;
        xmlStopParser(m_context);
    }
    bool declared() const { return m_declared; }
    // Not well-formed, and not stopped on purpose.
    bool failed() const { return !m_stopped && !m_wellFormed; }
    QString fault() const { return m_fault; }

    static EventReader *of(void *reader) { return static_cast<EventReader *>(reader); }
    template <typename Walk>
    static Walk *walk(void *reader)
    {
        return static_cast<Walk *>(of(reader)->m_user);
    }

private:
    static void declaration(void *reader, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        of(reader)->m_declared = true;
        of(reader)->stop();
    }
    static void quiet(void *, xmlErrorPtr) {}
    static int pull(void *reader, char *buffer, int length)
    {
        EventReader *self = of(reader);
        const int count = int(qMin<qint64>(length, self->m_inputEnd - self->m_input));
        memcpy(buffer, self->m_input, size_t(count));
        self->m_input += count;
        return count;
    }

    void *m_user;
    xmlSAXHandler m_handler;
    xmlParserCtxtPtr m_context = nullptr;
    // What the parser has not pulled yet of a whole text.
    const char *m_input = nullptr;
    const char *m_inputEnd = nullptr;
    bool m_stopped = false;
    bool m_declared = false;
    bool m_wellFormed = true;
    QString m_fault;
};

struct TagCount
{
    int order;
    int count;
    bool record;
    // The interned name goes with the reader's dictionary when the reading
    // ends; the tag keeps a copy.
    QString name;
};

struct TagWalk
{
    // By libxml2's interned name, one pointer a name, while the reading
    // lasts.
    QHash<const xmlChar *, TagCount> tags;
    QVector<const xmlChar *> open;
};

void tagStart(void *reader, const xmlChar *name, const xmlChar *, const xmlChar *, int, const xmlChar **,
              int attributeCount, int, const xmlChar **)
{
    auto *walk = EventReader::walk<TagWalk>(reader);
    if (!walk->open.isEmpty())
        walk->tags[walk->open.last()].record = true;
    auto it = walk->tags.find(name);
    if (it == walk->tags.end())
        it = walk->tags.insert(name, {walk->tags.size(), 0, false, QString::fromUtf8(reinterpret_cast<const char *>(name))});
    ++it->count;
    it->record = it->record || attributeCount > 0;
    walk->open.append(name);
}

void tagEnd(void *reader, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *walk = EventReader::walk<TagWalk>(reader);
    if (!walk->open.isEmpty())
        walk->open.removeLast();
}

// What the record reader keeps while it walks the document.
struct RecordWalk
{
    QByteArray tag;
    NameIndex *names = nullptr;
    const XmlSink *sink = nullptr;
    // Elements open inside the current record; 0 outside records.
    int depth = 0;
    RecordBuilder record;
    std::string text;
};

void recordStart(void *reader, const xmlChar *localName, const xmlChar *, const xmlChar *, int, const xmlChar **,
                 int attributeCount, int, const xmlChar **attributes)
{
    auto *walk = EventReader::walk<RecordWalk>(reader);
    const char *name = reinterpret_cast<const char *>(localName);
    if (walk->depth == 0) {
        if (walk->tag != name)
            return;
        walk->record.clear();
        walk->text.clear();
        // Five pointers an attribute: name, prefix, URI, value, value end.
        for (int i = 0; i < attributeCount; ++i) {
            const char *value = reinterpret_cast<const char *>(attributes[i * 5 + 3]);
            const char *end = reinterpret_cast<const char *>(attributes[i * 5 + 4]);
            walk->record.add(walk->names->indexOfInterned(attributes[i * 5]), value,
                             int(end - value));
        }
    } else if (walk->depth == 1) {
        walk->record.begin(walk->names->indexOfInterned(localName));
    }
    ++walk->depth;
}

void recordEnd(void *reader, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *walk = EventReader::walk<RecordWalk>(reader);
    if (walk->depth == 0)
        return;
    --walk->depth;
    if (walk->depth == 1) {
        walk->record.end();
    } else if (walk->depth == 0) {
        // An element that holds only text is a record of one field.
        if (walk->record.isEmpty()) {
            int from = 0;
            int to = int(walk->text.size());
            trimUtf8(walk->text.data(), from, to);
            if (from < to)
                walk->record.add(walk->names->indexOf(walk->tag), walk->text.data() + from, to - from);
        }
        if (!walk->record.deliver(*walk->sink))
            EventReader::of(reader)->stop();
    }
}

void recordCharacters(void *reader, const xmlChar *characters, int length)
{
    auto *walk = EventReader::walk<RecordWalk>(reader);
    if (walk->depth == 1)
        walk->text.append(reinterpret_cast<const char *>(characters), size_t(length));
    else if (walk->depth > 1)
        walk->record.append(reinterpret_cast<const char *>(characters), length);
}

} // namespace

QStringList xmlTags(const QByteArray &utf8, QString *error, int maxBytes)
{
    const bool cut = maxBytes >= 0 && utf8.size() > maxBytes;
    const QByteArray text = cut ? QByteArray::fromRawData(utf8.constData(), maxBytes) : utf8;
    TagWalk walk;
    EventReader reader(&walk);
    reader.handler().startElementNs = tagStart;
    reader.handler().endElementNs = tagEnd;
    if (!reader.read(text, cut) || reader.declared() || reader.failed()) {
        const QStringList tags = xmlTagsDeclared(text, cut, error);
        // Where only libxml2 minds, in its own words.
        if (reader.failed() && !tags.isEmpty()) {
            if (error)
                *error = reader.fault();
            return {};
        }
        return tags;
    }
    QVector<QPair<int, QString>> repeated;
    QVector<QPair<int, QString>> single;
    for (auto it = walk.tags.cbegin(); it != walk.tags.cend(); ++it) {
        if (it->record)
            (it->count > 1 ? repeated : single)
                .append({it->order, it->name});
    }
    std::sort(repeated.begin(), repeated.end());
    std::sort(single.begin(), single.end());
    QStringList tags;
    for (const auto &tag : qAsConst(repeated))
        tags.append(tag.second);
    for (const auto &tag : qAsConst(single))
        tags.append(tag.second);
    return tags;
}

QString readXml(const QByteArray &utf8, const QString &tag, QStringList &names, const XmlSink &sink, int maxBytes)
{
    const bool cut = maxBytes >= 0 && utf8.size() > maxBytes;
    const QByteArray text = cut ? QByteArray::fromRawData(utf8.constData(), maxBytes) : utf8;
    NameIndex index(names);
    RecordWalk walk;
    walk.tag = tag.toUtf8();
    walk.names = &index;
    walk.sink = &sink;
    EventReader reader(&walk);
    reader.handler().startElementNs = recordStart;
    reader.handler().endElementNs = recordEnd;
    reader.handler().characters = recordCharacters;
    reader.handler().cdataBlock = recordCharacters;
    reader.handler().ignorableWhitespace = recordCharacters;
    if (!reader.read(text, cut))
        return tr("The XML reader cannot start.");
    if (reader.declared())
        return readXmlDeclared(text, cut, tag, index, &sink);
    if (!reader.failed())
        return QString();
    // Worded as Qt's reader words it; where only libxml2 minds, in its own
    // words.
    const QString fault = readXmlDeclared(text, cut, tag, index, nullptr);
    return fault.isEmpty() ? reader.fault() : fault;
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
    QHash<QString, int> nextNumber;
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
        // The numbers tried for a name go on from the last one it got, so
        // that many equal headers cost no more than their count.
        const QString key = name.toLower();
        QString unique = name;
        if (used.contains(key)) {
            int &n = nextNumber[key];
            if (n < 2)
                n = 2;
            do
                unique = QStringLiteral("%1 %2").arg(name, QString::number(n++));
            while (used.contains(unique.toLower()));
        }
        used.insert(unique.toLower());
        names.append(unique);
    }
    return names;
}

} // namespace CTableParsers

#include "cmodelreader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Tokens handed over at a time, and how many such chunks the tokenizer may
// run ahead of the reading. The reading works alone on the last chunk, and
// on the first when the thread is slow to start: small chunks let the two
// overlap on a document of a few thousand elements too. Handing over costs
// little beside tokenizing.
constexpr int chunkTokens = 512;
constexpr size_t chunksAhead = 32;
// Below this size a document is tokenized as it is read, on the reader's
// own thread: handing the chunks from one thread to the other costs more
// than the overlap saves. A model of 1,000 widgets (0.2 MB) loads in about
// 7 ms alone and 8-9 ms across two threads; the two draw level near 1 MB
// (5,000 widgets), and at 2 MB the threads win by a third.
constexpr int threadedSize = 1024 * 1024;

// The thread that tokenizes large documents, one at a time: started for the
// first and kept, waiting, for the rest of the process. A thread started for
// each document costs its start before the first chunk, and that cost grows
// with what the process has done before: about 0.2 ms in a fresh process,
// more than a millisecond on average in one that has worked a while (now and
// then ten), where a model of a thousand blocks reads in a few.
class TokenizerThread
{
public:
    static TokenizerThread &instance()
    {
        // Never destroyed: the thread waits for work until the process ends.
        static TokenizerThread *const thread = new TokenizerThread;
        return *thread;
    }

    // Runs job on the thread, unless it runs another job: false then.
    bool start(const std::function<void()> &job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_job)
            return false;
        m_job = job;
        m_wake.notify_one();
        return true;
    }

    // Waits until the job started has returned.
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return !m_job; });
    }

private:
    TokenizerThread()
    {
        std::thread([this] { loop(); }).detach();
    }

    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return bool(m_job); });
            const std::function<void()> job = m_job;
            lock.unlock();
            job();
            lock.lock();
            m_job = nullptr;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Set while a job runs.
    std::function<void()> m_job;
};

} // namespace

struct CModelReader::Token
{
    QXmlStreamReader::TokenType type;
    int name;
    int textOffset;
    int textSize;
    int firstAttribute;
    int attributeCount;
    qint64 line;
};

struct CModelReader::Chunk
{
    std::vector<Token> tokens;
    std::vector<AttributeRecord> attributes;
    // Attribute values and texts, one after the other.
    QString text;
    // The names first met in this chunk, in the order of their numbers.
    std::vector<QString> newNames;
    // The chunk ends the document: at its end, or at an error.
    bool last = false;
    QString error;
    qint64 errorLine = 0;
};

class CModelReader::Tokenizer
{
public:
    Tokenizer(const QByteArray &xml, bool threaded)
    {
        // Through a device the reader decodes the text a few kilobytes at a
        // time, as it goes, instead of the whole document at once.
        m_buffer.setData(xml);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        if (!threaded)
            return;
        // While the shared thread reads another document (a document read
        // on another thread, or within the reading of one), a thread of
        // this document's own.
        m_shared = TokenizerThread::instance().start([this] { run(); });
        if (!m_shared)
            m_thread = std::thread([this] { run(); });
    }

    ~Tokenizer()
    {
        if (!threaded())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        if (m_shared)
            TokenizerThread::instance().wait();
        else
            m_thread.join();
    }

    std::unique_ptr<Chunk> take()
    {
        if (!threaded())
            return make();
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_queue.empty()) {
            // No chunk ready and the thread not making one (not yet started,
            // or not given a processor on a busy machine): the reading makes
            // the next one itself rather than wait. Whatever the thread has
            // made is in the queue, so the chunks stay in order.
            if (m_making.try_lock()) {
                lock.unlock();
                std::unique_ptr<Chunk> chunk = make();
                if (chunk->last)
                    m_ended = true;
                m_making.unlock();
                return chunk;
            }
            m_ready.wait(lock);
        }
        std::unique_ptr<Chunk> chunk = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        m_room.notify_one();
        return chunk;
    }

private:
    bool threaded() const { return m_shared || m_thread.joinable(); }

    void run()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_room.wait(lock, [this] { return m_stop || m_queue.size() < chunksAhead; });
                if (m_stop)
                    return;
            }
            // A chunk is made and queued under m_making.
            const std::lock_guard<std::mutex> making(m_making);
            if (m_stop || m_ended)
                return;
            std::unique_ptr<Chunk> chunk = make();
            const bool last = chunk->last;
            if (last)
                m_ended = true;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_queue.push_back(std::move(chunk));
            }
            m_ready.notify_one();
            if (last)
                return;
        }
    }

    int nameId(const QStringRef &name, Chunk *chunk)
    {
        // The few names of a model file come again and again: a small table
        // by length and three letters answers most before the hash is asked.
        // It holds the letters themselves, so that a hit reads no QString.
        const int size = name.size();
        const QChar *letters = name.unicode();
        const uint slot = size == 0 ? 0
                                    : (uint(size) * 31u + letters[0].unicode() * 7u
                                       + letters[size / 2].unicode() * 3u + letters[size - 1].unicode())
                                          & (recentSlots - 1);
        Recent &recent = m_recent[slot];
        if (recent.letters && recent.size == size && std::equal(letters, letters + size, recent.letters))
            return recent.id;
        auto it = m_ids.constFind(QStringView(name));
        if (it == m_ids.constEnd()) {
            m_own.push_back(name.toString());
            it = m_ids.insert(QStringView(m_own.back()), m_ids.size());
            chunk->newNames.push_back(m_own.back());
        }
        const QString &own = m_own.at(size_t(it.value()));
        recent = {own.constData(), own.size(), it.value()};
        return it.value();
    }

    void addText(const QStringRef &text, Chunk *chunk, int *offset, int *size)
    {
        *offset = chunk->text.size();
        *size = text.size();
        append(chunk, text);
    }

    // Adds the letters alone: appending a QStringRef costs a call more.
    static void append(Chunk *chunk, const QStringRef &text)
    {
        chunk->text.append(text.unicode(), text.size());
    }

    // Blanks between elements (the indents of the file) are left out: no
    // reader of elements reads them. Blanks that are an element's only
    // text, or stand beside other text, are kept as they are.
    // The blanks are written into the chunk's text as they are read, from
    // m_spaceOffset on, and taken back when they prove to stand between
    // elements.
    void takeSpace(Chunk *chunk, QXmlStreamReader::TokenType next)
    {
        if (!m_spaceWaiting)
            return;
        m_spaceWaiting = false;
        const bool betweenElements = next == QXmlStreamReader::StartElement
                                     || next == QXmlStreamReader::EndDocument
                                     || (next == QXmlStreamReader::EndElement
                                         && m_lastType == QXmlStreamReader::EndElement);
        if (betweenElements) {
            chunk->text.truncate(m_spaceOffset);
            return;
        }
        chunk->tokens.push_back({QXmlStreamReader::Characters, -1, m_spaceOffset, chunk->text.size() - m_spaceOffset,
                                 0, 0, m_spaceLine});
    }

    std::unique_ptr<Chunk> make()
    {
        auto chunk = std::make_unique<Chunk>();
        chunk->tokens.reserve(chunkTokens + 1);
        // Room for as many attributes and as much text as the chunk before
        // held, and a little more: chunks of one document are much alike,
        // and growing them copies what they hold.
        chunk->attributes.reserve(m_lastAttributes + m_lastAttributes / 8 + 16);
        chunk->text.reserve(qMax(chunkTokens * 8, m_lastText + m_lastText / 8));
        // Blanks still waiting at the end of the chunk before.
        if (m_spaceWaiting) {
            m_spaceOffset = 0;
            chunk->text.append(m_carriedSpace);
        }
        while (int(chunk->tokens.size()) < chunkTokens) {
            const QXmlStreamReader::TokenType type = m_reader.readNext();
            if (type == QXmlStreamReader::Characters && m_reader.isWhitespace()) {
                // Two runs of blanks in a row (a comment between them) are one.
                if (!m_spaceWaiting) {
                    m_spaceOffset = chunk->text.size();
                    m_spaceLine = m_reader.lineNumber();
                }
                append(chunk.get(), m_reader.text());
                m_spaceWaiting = true;
                continue;
            }
            if (type != QXmlStreamReader::StartDocument && type != QXmlStreamReader::Comment
                && type != QXmlStreamReader::DTD && type != QXmlStreamReader::ProcessingInstruction) {
                takeSpace(chunk.get(), type);
                m_lastType = type;
            }
            Token token{type, -1, 0, 0, 0, 0, 0};
            switch (type) {
            case QXmlStreamReader::Invalid:
                chunk->last = true;
                chunk->error = m_reader.errorString();
                chunk->errorLine = m_reader.lineNumber();
                return chunk;
            case QXmlStreamReader::StartElement: {
                token.name = nameId(m_reader.name(), chunk.get());
                const QXmlStreamAttributes attributes = m_reader.attributes();
                token.firstAttribute = int(chunk->attributes.size());
                token.attributeCount = attributes.size();
                for (const QXmlStreamAttribute &a : attributes) {
                    AttributeRecord record{nameId(a.name(), chunk.get()), 0, 0};
                    addText(a.value(), chunk.get(), &record.valueOffset, &record.valueSize);
                    chunk->attributes.push_back(record);
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                token.name = nameId(m_reader.name(), chunk.get());
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                addText(m_reader.text(), chunk.get(), &token.textOffset, &token.textSize);
                break;
            case QXmlStreamReader::EndDocument:
                break;
            default:
                // Start of document, comments, processing instructions, the
                // DTD: no reader looks at them.
                continue;
            }
            token.line = m_reader.lineNumber();
            chunk->tokens.push_back(token);
            if (type == QXmlStreamReader::EndDocument) {
                chunk->last = true;
                return chunk;
            }
        }
        if (m_spaceWaiting) {
            m_carriedSpace = chunk->text.mid(m_spaceOffset);
            chunk->text.truncate(m_spaceOffset);
        }
        m_lastAttributes = chunk->attributes.size();
        m_lastText = chunk->text.size();
        return chunk;
    }

    QBuffer m_buffer;
    QXmlStreamReader m_reader;
    // A run of blanks read and not yet known to stand between elements.
    bool m_spaceWaiting = false;
    int m_spaceOffset = 0;
    qint64 m_spaceLine = 0;
    QString m_carriedSpace;
    // The sizes of the last full chunk made.
    size_t m_lastAttributes = 0;
    int m_lastText = 0;
    QXmlStreamReader::TokenType m_lastType = QXmlStreamReader::NoToken;
    struct Recent
    {
        // Those of a name kept in m_own.
        const QChar *letters;
        int size;
        int id;
    };
    // A power of two.
    static constexpr uint recentSlots = 256;
    Recent m_recent[recentSlots] = {};
    // Names by their text, viewed in m_own, which keeps them in place.
    QHash<QStringView, int> m_ids;
    std::deque<QString> m_own;

    // Tokenized on the shared thread, or on a thread of its own.
    bool m_shared = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<std::unique_ptr<Chunk>> m_queue;
    // Held while a chunk is made, by the thread or by the reading.
    std::mutex m_making;
    // The chunk that ends the document is made.
    bool m_ended = false;
    std::atomic<bool> m_stop{false};
};

CModelReader::CModelReader(const QByteArray &xml)
    : m_tokenizer(std::make_unique<Tokenizer>(xml, xml.size() >= threadedSize))
{
}

CModelReader::~CModelReader() = default;

bool CModelReader::nextToken()
{
    while (!m_chunk || m_next >= int(m_chunk->tokens.size())) {
        if (m_chunk && m_chunk->last) {
            if (!m_chunk->error.isEmpty() && m_error.isEmpty()) {
                m_error = m_chunk->error;
                m_line = m_chunk->errorLine;
            }
            return false;
        }
        m_previous = std::move(m_chunk);
        m_chunk = m_tokenizer->take();
        for (const QString &name : m_chunk->newNames)
            m_names.push_back(name);
        m_next = 0;
    }
    m_token = &m_chunk->tokens[size_t(m_next++)];
    return true;
}

QXmlStreamReader::TokenType CModelReader::readNext()
{
    // As QXmlStreamReader: reading on past the end of the document is an
    // error.
    if (m_atEnd && m_error.isEmpty() && m_type == QXmlStreamReader::EndDocument)
        m_error = QCoreApplication::translate("QXmlStream", "Premature end of document.");
    if (m_atEnd || !m_error.isEmpty() || !nextToken()) {
        m_atEnd = true;
        m_type = QXmlStreamReader::Invalid;
        return m_type;
    }
    m_type = m_token->type;
    m_line = m_token->line;
    if (m_type == QXmlStreamReader::EndDocument)
        m_atEnd = true;
    return m_type;
}

bool CModelReader::readNextStartElement()
{
    while (readNext() != QXmlStreamReader::Invalid) {
        if (isEndElement())
            return false;
        if (isStartElement())
            return true;
    }
    return false;
}

void CModelReader::skipCurrentElement()
{
    if (!isStartElement())
        return;
    int depth = 1;
    while (depth && readNext() != QXmlStreamReader::Invalid) {
        if (isEndElement())
            --depth;
        else if (isStartElement())
            ++depth;
    }
}

QStringRef CModelReader::name() const
{
    if (!m_token || m_token->name < 0)
        return QStringRef();
    return QStringRef(&nameText(m_token->name));
}

QStringRef CModelReader::text() const
{
    if (!m_token || (m_type != QXmlStreamReader::Characters && m_type != QXmlStreamReader::EntityReference))
        return QStringRef();
    return QStringRef(&m_chunk->text, m_token->textOffset, m_token->textSize);
}

CModelReader::Attributes CModelReader::attributes() const
{
    Attributes attributes;
    if (!m_token || m_type != QXmlStreamReader::StartElement)
        return attributes;
    attributes.m_names = &m_names;
    attributes.m_text = &m_chunk->text;
    attributes.m_begin = m_chunk->attributes.data() + m_token->firstAttribute;
    attributes.m_end = attributes.m_begin + m_token->attributeCount;
    return attributes;
}

void CModelReader::raiseError(const QString &message)
{
    m_error = message.isEmpty() ? QStringLiteral("Unknown error") : message;
    m_atEnd = true;
    m_type = QXmlStreamReader::Invalid;
    // Nothing more is read: the tokenizer stops.
    m_tokenizer.reset();
}

CModelReader::Attribute CModelReader::Attributes::at(const AttributeRecord *record) const
{
    Attribute attribute;
    attribute.m_name = QStringRef(&m_names->at(size_t(record->name)));
    attribute.m_nameId = record->name;
    attribute.m_value = QStringRef(m_text, record->valueOffset, record->valueSize);
    return attribute;
}

template <typename Name>
const CModelReader::AttributeRecord *CModelReader::Attributes::find(Name name) const
{
    for (const AttributeRecord *record = m_begin; record != m_end; ++record) {
        if (QStringView(m_names->at(size_t(record->name))) == name)
            return record;
    }
    return nullptr;
}

QStringRef CModelReader::Attributes::value(QStringView name) const
{
    const AttributeRecord *record = find(name);
    return record ? at(record).value() : QStringRef();
}

QStringRef CModelReader::Attributes::value(QLatin1String name) const
{
    const AttributeRecord *record = find(name);
    return record ? at(record).value() : QStringRef();
}

bool CModelReader::Attributes::hasAttribute(QStringView name) const
{
    return find(name) != nullptr;
}

bool CModelReader::Attributes::hasAttribute(QLatin1String name) const
{
    return find(name) != nullptr;
}

void CModelReader::Attributes::const_iterator::load()
{
    if (m_record != m_owner->m_end)
        m_current = m_owner->at(m_record);
}

CModelReader::Attributes::const_iterator &CModelReader::Attributes::const_iterator::operator++()
{
    ++m_record;
    load();
    return *this;
}

CModelReader::Attributes::const_iterator CModelReader::Attributes::begin() const
{
    const_iterator it;
    it.m_owner = this;
    it.m_record = m_begin;
    it.load();
    return it;
}

CModelReader::Attributes::const_iterator CModelReader::Attributes::end() const
{
    const_iterator it;
    it.m_owner = this;
    it.m_record = m_end;
    return it;
}

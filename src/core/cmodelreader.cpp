#include "cmodelreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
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
// A document without pages is tokenized whole. Below this size that is done
// as it is read, on the reader's own thread: handing the chunks from one
// thread to the other costs more than the overlap saves. A model of 1,000 widgets (0.2 MB) loads in about
// 7 ms alone and 8-9 ms across two threads; the two draw level near 1 MB
// (5,000 widgets), and at 2 MB the threads win by a third.
constexpr int threadedSize = 1024 * 1024;

// From this size on a model file is tokenized in parts, cut where a page
// starts: each page is whole in one part, and the parts are tokenized at
// the same time on the threads of a pool while the reading makes the
// objects of the parts before. One thread ahead of the reading cannot keep
// up: tokenizing costs more than making the objects, so the reading would
// wait for it on nearly every chunk, and on a busy machine a thread given a
// slow processor holds back the whole load.
constexpr int partedSize = 64 * 1024;
// A part is about a sixteenth of the document, within these bounds: small
// enough that the reading soon has a part to read, large enough that
// starting a part (its reader, its names) costs little.
constexpr int smallestPart = 16 * 1024;
constexpr int largestPart = 256 * 1024;
// A part starts with this start tag.
constexpr char cutTag[] = "<page";
constexpr int cutTagSize = sizeof(cutTag) - 1;

// The start of the next page's start tag from from on, or -1. A "<page"
// inside a comment or a CDATA section is taken for one too: the part that
// ends there then does not read as a document of its own, and the whole
// document is read again in one piece.
int nextCut(const QByteArray &xml, int from)
{
    int at = from;
    while ((at = xml.indexOf(cutTag, at)) >= 0) {
        const char next = at + cutTagSize < xml.size() ? xml.at(at + cutTagSize) : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>' || next == '/')
            return at;
        at += cutTagSize;
    }
    return -1;
}

// The line breaks in text as QXmlStreamReader counts them: a carriage
// return and line feed together are one.
qint64 lineBreaks(const char *begin, const char *end)
{
    const qint64 feeds = std::count(begin, end, '\n');
    if (!std::memchr(begin, '\r', size_t(end - begin)))
        return feeds;
    qint64 returns = 0;
    for (const char *c = begin; c != end; ++c) {
        if (*c == '\r' && (c + 1 == end || c[1] != '\n'))
            ++returns;
    }
    return feeds + returns;
}

// A part of a document read as a document of its own: the start tags of
// the elements open where it begins, its bytes, and the end tags that
// close them again. Nothing is copied.
class PartDevice : public QIODevice
{
public:
    PartDevice(const QByteArray &head, const char *body, qint64 bodySize, const QByteArray &tail)
        : m_head(head)
        , m_body(body)
        , m_bodySize(bodySize)
        , m_tail(tail)
    {
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_head.size() + m_bodySize + m_tail.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 at = pos();
        qint64 done = 0;
        const auto piece = [&](const char *bytes, qint64 begin, qint64 length) {
            if (done < maxSize && at >= begin && at < begin + length) {
                const qint64 n = qMin(maxSize - done, begin + length - at);
                std::memcpy(data + done, bytes + (at - begin), size_t(n));
                done += n;
                at += n;
            }
        };
        piece(m_head.constData(), 0, m_head.size());
        piece(m_body, m_head.size(), m_bodySize);
        piece(m_tail.constData(), m_head.size() + m_bodySize, m_tail.size());
        return done;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_head;
    const char *const m_body;
    const qint64 m_bodySize;
    const QByteArray m_tail;
};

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

// The threads that tokenize the parts of documents, in the order the parts
// were given, kept for the rest of the process as the tokenizer thread is.
// A part never waits for anything once started, so that readings that share
// the threads (on other threads, or one within another) never wait for each
// other; a reading that comes to a part no thread has begun tokenizes it
// itself.
class TokenizerPool
{
public:
    static TokenizerPool &instance()
    {
        static TokenizerPool *const pool = new TokenizerPool;
        return *pool;
    }

    int size() const { return m_size; }

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    TokenizerPool()
        : m_size(qBound(1, QThread::idealThreadCount() - 1, 4))
    {
        for (int i = 0; i < m_size; ++i)
            std::thread([this] { loop(); }).detach();
    }

    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_jobs.empty(); });
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            // What the job holds goes before the lock is taken again.
            job = nullptr;
            lock.lock();
        }
    }

    const int m_size;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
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
    // The chunk ends a part of the document, or the part does not read as
    // the document would.
    bool endsPart = false;
    bool failed = false;
    // The first token to read: those before were read before.
    int first = 0;
};

// Tokenizes a document, or a part of one, into chunks: the document whole;
// its head, up to the start tag of its first page; a part that starts with
// a page, within the start and end tags of the elements open at the head's
// end, which are not tokens of the part; or the document's tail, a part
// within those start tags that runs to the document's end. The tokens of the
// parts, one after the other, are those of the whole document.
class CModelReader::Part
{
public:
    enum Kind { Whole, Head, Middle, Tail };

    // depth: the number of elements open where a middle part or the tail
    // begins.
    Part(Kind kind, std::unique_ptr<QIODevice> device, int depth = 0)
        : m_kind(kind)
        , m_device(std::move(device))
        , m_skip(depth)
    {
        m_reader.setDevice(m_device.get());
    }

    // Ahead of the head's end: start and end tags of the elements open
    // there, and their number.
    QByteArray openTags() const
    {
        QByteArray tags;
        for (const QByteArray &tag : m_open)
            tags += tag;
        return tags;
    }
    QByteArray closeTags() const
    {
        QByteArray tags;
        for (auto it = m_openNames.crbegin(); it != m_openNames.crend(); ++it)
            tags += "</" + *it + '>';
        return tags;
    }
    int depth() const { return int(m_open.size()); }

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
            if (m_kind != Whole) {
                const Step step = partStep(type, chunk.get());
                if (step == Skip)
                    continue;
                if (step == End) {
                    chunk->endsPart = true;
                    return chunk;
                }
                if (step == Fail) {
                    chunk->failed = true;
                    return chunk;
                }
            }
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

private:
    enum Step { Keep, Skip, End, Fail };

    // What a token read in a part is to the document. The head's reading
    // stops within the start tag of the first page, which is in its bytes
    // so that a text before it ends as it does in the document; a middle
    // part ends with the first end tag that would close an element open
    // where it began: the end tags after it are those added, and anything
    // else there means the part does not stand alone. Blanks before the end
    // of a part stand before a page's start tag.
    Step partStep(QXmlStreamReader::TokenType type, Chunk *chunk)
    {
        if (m_closing) {
            if (type == QXmlStreamReader::EndElement)
                return Skip;
            return type == QXmlStreamReader::EndDocument ? End : Fail;
        }
        switch (type) {
        case QXmlStreamReader::Invalid:
            if (m_kind == Head && m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !m_open.empty()) {
                takeSpace(chunk, QXmlStreamReader::StartElement);
                return End;
            }
            return Fail;
        case QXmlStreamReader::StartDocument: {
            // Parts are read as UTF-8, as a document without a declaration.
            const QStringRef encoding = m_reader.documentEncoding();
            return encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ? Skip
                                                                                                              : Fail;
        }
        case QXmlStreamReader::DTD:
            // Its entities and defaults would be missing from the parts.
            return Fail;
        case QXmlStreamReader::StartElement:
            if (m_skip > 0) {
                --m_skip;
                return Skip;
            }
            ++m_depth;
            if (m_kind == Head)
                openElement();
            return Keep;
        case QXmlStreamReader::EndElement:
            if (m_kind == Middle && m_depth == 0) {
                takeSpace(chunk, QXmlStreamReader::StartElement);
                m_closing = true;
                return Skip;
            }
            --m_depth;
            if (m_kind == Head) {
                m_open.pop_back();
                m_openNames.pop_back();
            }
            return Keep;
        case QXmlStreamReader::EndDocument:
            return m_kind == Tail ? Keep : Fail;
        default:
            return Keep;
        }
    }

    // Notes the head's element just started, as a start tag that declares
    // its namespaces again: the parts' names resolve as the document's do.
    void openElement()
    {
        const QByteArray name = m_reader.qualifiedName().toUtf8();
        QByteArray tag = '<' + name;
        for (const QXmlStreamNamespaceDeclaration &declaration : m_reader.namespaceDeclarations()) {
            tag += " xmlns";
            if (!declaration.prefix().isEmpty())
                tag += ':' + declaration.prefix().toUtf8();
            QByteArray uri = declaration.namespaceUri().toUtf8();
            uri.replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;");
            tag += "=\"" + uri + '"';
        }
        m_open.push_back(tag + '>');
        m_openNames.push_back(name);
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

    const Kind m_kind;
    const std::unique_ptr<QIODevice> m_device;
    QXmlStreamReader m_reader;
    // The start tags added ahead of a part still to pass over, and the
    // depth within them.
    int m_skip;
    int m_depth = 0;
    bool m_closing = false;
    // The head's open elements, as start tags and by name.
    std::vector<QByteArray> m_open;
    std::vector<QByteArray> m_openNames;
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
};

// A document tokenized whole, as it is read or on a thread ahead of the
// reading.
class CModelReader::Tokenizer
{
public:
    Tokenizer(const QByteArray &xml, bool threaded)
        : m_xml(xml)
        , m_part(Part::Whole, wholeDevice(m_xml))
    {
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
            return m_part.make();
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_queue.empty()) {
            // No chunk ready and the thread not making one (not yet started,
            // or not given a processor on a busy machine): the reading makes
            // the next one itself rather than wait. Whatever the thread has
            // made is in the queue, so the chunks stay in order.
            if (m_making.try_lock()) {
                lock.unlock();
                std::unique_ptr<Chunk> chunk = m_part.make();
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
    // Through a device the reader decodes the text a few kilobytes at a
    // time, as it goes, instead of the whole document at once.
    static std::unique_ptr<QIODevice> wholeDevice(const QByteArray &xml)
    {
        return std::make_unique<PartDevice>(QByteArray(), xml.constData(), xml.size(), QByteArray());
    }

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
            std::unique_ptr<Chunk> chunk = m_part.make();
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

    const QByteArray m_xml;
    Part m_part;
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

// What the reading reads: the chunks of the document's parts in order, or
// of the whole document, with each name numbered for the whole document and
// each line counted from its start. Should a part not read as the document
// does (an error in it, or a cut that was no page's start tag), the document
// is read again whole from its start, past the tokens already handed out,
// so that its errors are QXmlStreamReader's own.
class CModelReader::Feed
{
public:
    explicit Feed(const QByteArray &xml)
        : m_xml(xml)
    {
        if (xml.size() < partedSize || !startParts())
            m_whole = std::make_unique<Tokenizer>(xml, xml.size() >= threadedSize);
    }

    ~Feed() { stopParts(); }

    std::unique_ptr<Chunk> take()
    {
        if (!m_whole) {
            if (std::unique_ptr<Chunk> chunk = fromParts()) {
                m_handedOut += qint64(chunk->tokens.size());
                return chunk;
            }
            stopParts();
            m_whole = std::make_unique<Tokenizer>(m_xml, false);
            m_skip = m_handedOut;
        }
        for (;;) {
            std::unique_ptr<Chunk> chunk = m_whole->take();
            number(chunk.get(), &m_wholeNumbers, 0);
            const qint64 size = qint64(chunk->tokens.size());
            if (m_skip >= size && !chunk->last) {
                m_skip -= size;
                continue;
            }
            chunk->first = int(qMin(m_skip, size));
            m_skip = 0;
            return chunk;
        }
    }

private:
    // A source's numbers of names for the whole document's, by its own.
    struct Numbers
    {
        std::vector<int> ids;
        // Its own are the document's: nothing to number again.
        bool same = true;
    };

    enum Owner { Nobody, Pool, Reading };

    struct Segment
    {
        int begin = 0;
        int end = 0;
        bool tail = false;
        std::atomic<int> owner{Nobody};
        // Line breaks within it: known before its first chunk.
        qint64 lines = 0;
        // Tokenized by the reading.
        std::unique_ptr<Part> part;
        // Tokenized by the pool: its chunks, and the last one is among them.
        std::deque<std::unique_ptr<Chunk>> chunks;
        Numbers numbers;
    };

    // Shared with the pool's jobs, which may outlive the reading.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable ready;
        std::atomic<bool> stop{false};
    };

    // Reads the head, up to the first page; false when the document cannot
    // be read in parts.
    bool startParts()
    {
        const int first = nextCut(m_xml, 0);
        if (first <= 0)
            return false;
        Part head(Part::Head,
                  std::make_unique<PartDevice>(QByteArray(), m_xml.constData(), first + cutTagSize, QByteArray()));
        for (;;) {
            std::unique_ptr<Chunk> chunk = head.make();
            if (chunk->failed || chunk->last)
                return false;
            const bool ended = chunk->endsPart;
            m_head.push_back(std::move(chunk));
            if (ended)
                break;
        }
        m_openTags = head.openTags();
        m_closeTags = head.closeTags();
        m_depth = head.depth();
        m_lineOffset = lineBreaks(m_xml.constData(), m_xml.constData() + first);
        m_partSize = qBound(smallestPart, m_xml.size() / 16, largestPart);
        m_nextBegin = first;
        m_shared = std::make_shared<Shared>();
        plan();
        return true;
    }

    // Plans the parts ahead of the reading, and hands them to the pool.
    void plan()
    {
        TokenizerPool &pool = TokenizerPool::instance();
        const size_t ahead = size_t(2 * pool.size() + 2);
        while (!m_planned && m_segments.size() < ahead) {
            auto segment = std::make_shared<Segment>();
            segment->begin = m_nextBegin;
            const int cut = nextCut(m_xml, m_nextBegin + m_partSize);
            if (cut < 0) {
                segment->end = m_xml.size();
                segment->tail = true;
                m_planned = true;
            } else {
                segment->end = cut;
                m_nextBegin = cut;
            }
            m_segments.push_back(segment);
            pool.post([shared = m_shared, segment, xml = m_xml, open = m_openTags, close = m_closeTags,
                       depth = m_depth] { tokenize(*shared, segment.get(), xml, open, close, depth); });
        }
    }

    static std::unique_ptr<Part> makePart(Segment *segment, const QByteArray &xml, const QByteArray &open,
                                          const QByteArray &close, int depth)
    {
        return std::make_unique<Part>(segment->tail ? Part::Tail : Part::Middle,
                                      std::make_unique<PartDevice>(open, xml.constData() + segment->begin,
                                                                   segment->end - segment->begin,
                                                                   segment->tail ? QByteArray() : close),
                                      depth);
    }

    static qint64 linesOf(const Segment *segment, const QByteArray &xml)
    {
        return lineBreaks(xml.constData() + segment->begin, xml.constData() + segment->end);
    }

    // A job of the pool: the whole segment, unless the reading took it.
    static void tokenize(Shared &shared, Segment *segment, const QByteArray &xml, const QByteArray &open,
                         const QByteArray &close, int depth)
    {
        int nobody = Nobody;
        if (shared.stop || !segment->owner.compare_exchange_strong(nobody, Pool))
            return;
        segment->lines = linesOf(segment, xml);
        const std::unique_ptr<Part> part = makePart(segment, xml, open, close, depth);
        while (!shared.stop) {
            std::unique_ptr<Chunk> chunk = part->make();
            const bool ended = chunk->endsPart || chunk->last || chunk->failed;
            {
                const std::lock_guard<std::mutex> lock(shared.mutex);
                segment->chunks.push_back(std::move(chunk));
            }
            shared.ready.notify_one();
            if (ended)
                return;
        }
    }

    // The next chunk of the parts, or null when a part failed.
    std::unique_ptr<Chunk> fromParts()
    {
        if (!m_head.empty()) {
            std::unique_ptr<Chunk> chunk = std::move(m_head.front());
            m_head.pop_front();
            number(chunk.get(), &m_headNumbers, 0);
            return chunk;
        }
        for (;;) {
            Segment *segment = m_segments.front().get();
            std::unique_ptr<Chunk> chunk;
            int nobody = Nobody;
            if (segment->owner == Reading
                || segment->owner.compare_exchange_strong(nobody, Reading)) {
                if (!segment->part) {
                    segment->lines = linesOf(segment, m_xml);
                    segment->part = makePart(segment, m_xml, m_openTags, m_closeTags, m_depth);
                }
                chunk = segment->part->make();
            } else {
                std::unique_lock<std::mutex> lock(m_shared->mutex);
                m_shared->ready.wait(lock, [segment] { return !segment->chunks.empty(); });
                chunk = std::move(segment->chunks.front());
                segment->chunks.pop_front();
            }
            if (chunk->failed || (chunk->last && !segment->tail))
                return nullptr;
            number(chunk.get(), &segment->numbers, m_lineOffset);
            if (chunk->endsPart) {
                m_lineOffset += segment->lines;
                m_segments.pop_front();
                if (m_segments.empty() && !m_planned)
                    return nullptr;
                plan();
            }
            // A part may end with a chunk of no tokens; the reading keeps
            // the chunk before for the texts it may still hold.
            if (!chunk->tokens.empty() || chunk->last)
                return chunk;
        }
    }

    // The pool's jobs stop at their next chunk, or do not start.
    void stopParts()
    {
        if (m_shared)
            m_shared->stop = true;
        m_segments.clear();
        m_head.clear();
    }

    // Numbers the chunk's names for the whole document, and counts its
    // lines from the document's start.
    void number(Chunk *chunk, Numbers *numbers, qint64 lineOffset)
    {
        std::vector<QString> fresh;
        for (QString &name : chunk->newNames) {
            auto it = m_ids.constFind(name);
            if (it == m_ids.constEnd()) {
                it = m_ids.insert(name, m_ids.size());
                fresh.push_back(name);
            }
            if (it.value() != int(numbers->ids.size()))
                numbers->same = false;
            numbers->ids.push_back(it.value());
        }
        chunk->newNames.swap(fresh);
        if (!numbers->same) {
            const int *ids = numbers->ids.data();
            for (Token &token : chunk->tokens) {
                if (token.name >= 0)
                    token.name = ids[token.name];
            }
            for (AttributeRecord &record : chunk->attributes)
                record.name = ids[record.name];
        }
        if (lineOffset) {
            for (Token &token : chunk->tokens)
                token.line += lineOffset;
        }
    }

    const QByteArray m_xml;
    // The document read whole.
    std::unique_ptr<Tokenizer> m_whole;
    Numbers m_wholeNumbers;
    // Tokens handed out, and those to pass over when the document is read
    // again whole.
    qint64 m_handedOut = 0;
    qint64 m_skip = 0;
    // The names of the whole document, by their numbers.
    QHash<QString, int> m_ids;

    // The document read in parts: the head's chunks, then the parts planned
    // and not yet read, the one read first.
    std::deque<std::unique_ptr<Chunk>> m_head;
    Numbers m_headNumbers;
    std::deque<std::shared_ptr<Segment>> m_segments;
    std::shared_ptr<Shared> m_shared;
    QByteArray m_openTags;
    QByteArray m_closeTags;
    int m_depth = 0;
    int m_partSize = 0;
    int m_nextBegin = 0;
    // The last part is planned.
    bool m_planned = false;
    // Line breaks before the part read.
    qint64 m_lineOffset = 0;
};

CModelReader::CModelReader(const QByteArray &xml)
    : m_feed(std::make_unique<Feed>(xml))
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
        m_chunk = m_feed->take();
        for (const QString &name : m_chunk->newNames)
            m_names.push_back(name);
        m_next = m_chunk->first;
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
    m_feed.reset();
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

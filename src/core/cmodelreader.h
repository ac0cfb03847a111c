#pragma once

#include <QByteArray>
#include <QString>
#include <QStringRef>
#include <QStringView>
#include <QXmlStreamReader>

#include <deque>
#include <memory>

// Reads the XML of a model file token by token, for CXmlData and the classes
// that read their own part of it (readXmlExtra, readXml). The tokens are
// QXmlStreamReader's own, with its checks, errors and line numbers. A large
// model file is cut where its pages start and its parts are tokenized on
// other threads, several at a time, ahead of the reading, so that parsing
// the text and making the objects overlap; a large document without pages
// is tokenized on one other thread. The calls are those of
// QXmlStreamReader; comments, processing instructions and the DTD are
// passed over as readNextStartElement passes over them.
//
// Names, attribute values and texts stay valid until the next read.
class CModelReader
{
    struct Token;
    struct AttributeRecord
    {
        int name;
        int valueOffset;
        int valueSize;
    };
    struct Chunk;
    class Tokenizer;
    class Part;
    class Feed;

public:
    class Attribute
    {
    public:
        QStringRef name() const { return m_name; }
        QStringRef value() const { return m_value; }
        // The name's number: the same for the same name throughout one
        // reader's document.
        int nameId() const { return m_nameId; }

    private:
        friend class CModelReader;
        QStringRef m_name;
        QStringRef m_value;
        int m_nameId = -1;
    };

    // The attributes of the start element the reader stands on.
    class Attributes
    {
    public:
        int size() const { return int(m_end - m_begin); }
        bool isEmpty() const { return m_begin == m_end; }
        QStringRef value(QStringView name) const;
        QStringRef value(QLatin1String name) const;
        bool hasAttribute(QStringView name) const;
        bool hasAttribute(QLatin1String name) const;

        class const_iterator
        {
        public:
            const Attribute &operator*() const { return m_current; }
            const Attribute *operator->() const { return &m_current; }
            const_iterator &operator++();
            bool operator!=(const const_iterator &other) const { return m_record != other.m_record; }

        private:
            friend class Attributes;
            void load();
            const Attributes *m_owner = nullptr;
            const AttributeRecord *m_record = nullptr;
            Attribute m_current;
        };
        const_iterator begin() const;
        const_iterator end() const;

    private:
        friend class CModelReader;
        template <typename Name>
        const AttributeRecord *find(Name name) const;
        Attribute at(const AttributeRecord *record) const;
        const std::deque<QString> *m_names = nullptr;
        const QString *m_text = nullptr;
        const AttributeRecord *m_begin = nullptr;
        const AttributeRecord *m_end = nullptr;
    };

    explicit CModelReader(const QByteArray &xml);
    ~CModelReader();
    CModelReader(const CModelReader &) = delete;
    CModelReader &operator=(const CModelReader &) = delete;

    QXmlStreamReader::TokenType readNext();
    bool readNextStartElement();
    void skipCurrentElement();

    QXmlStreamReader::TokenType tokenType() const { return m_type; }
    bool isStartElement() const { return m_type == QXmlStreamReader::StartElement; }
    bool isEndElement() const { return m_type == QXmlStreamReader::EndElement; }
    bool isCharacters() const { return m_type == QXmlStreamReader::Characters; }
    bool isEntityReference() const { return m_type == QXmlStreamReader::EntityReference; }
    bool atEnd() const { return m_atEnd; }

    // The element's name on a start or end element; empty elsewhere.
    QStringRef name() const;
    // The text of characters or of an entity reference; empty elsewhere.
    QStringRef text() const;
    Attributes attributes() const;
    qint64 lineNumber() const { return m_line; }

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // Stops the reading here with message, as QXmlStreamReader::raiseError.
    void raiseError(const QString &message);

private:
    bool nextToken();
    const QString &nameText(int id) const { return m_names.at(size_t(id)); }

    std::unique_ptr<Feed> m_feed;
    // The chunk read from, and the one before it, whose texts a caller may
    // still hold.
    std::unique_ptr<Chunk> m_chunk;
    std::unique_ptr<Chunk> m_previous;
    int m_next = 0;
    const Token *m_token = nullptr;
    // Every element and attribute name met, by number; kept in place.
    std::deque<QString> m_names;
    QXmlStreamReader::TokenType m_type = QXmlStreamReader::NoToken;
    qint64 m_line = 0;
    bool m_atEnd = false;
    QString m_error;
};

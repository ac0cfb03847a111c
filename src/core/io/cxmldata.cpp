#include "cxmldata.h"

#include "cmodelreader.h"
#include "cvariables.h"
#include "model/cbase.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cobjectxml.h"
#include "model/cpage.h"
#include "model/cstyle.h"

#include <QBuffer>
#include <QDebug>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace {

const QLatin1String formatAttribute("format");
const QLatin1String idAttribute("id");
const QLatin1String kindAttribute("kind");
const QLatin1String styleElement("style");

QString elementName(CEnums::ObjectType type)
{
    switch (type) {
    case CEnums::Project:
        return QStringLiteral("magazine");
    case CEnums::Page:
        return QStringLiteral("page");
    case CEnums::Group:
        return QStringLiteral("group");
    case CEnums::Block:
        return QStringLiteral("block");
    default:
        return QString();
    }
}

// Elements deeper than this are written without line breaks and indents:
// the writer indents each line by its depth, which would make saving a deeply
// nested tree cost the square of its depth. No tree made by hand comes near.
constexpr int maximumIndentedDepth = 32;

// Whether a child base stands in the model file: shadows are made again
// from their masters.
bool isWritten(const CBase *child)
{
    return child->objectType() != CEnums::Block || !static_cast<const CBlock *>(child)->isShadow();
}

// Writes a base's element, with children() writing what stands between its
// own content and its end. depth is the element depth of the base's
// element: the root is at 1.
template <typename Children>
void writeElement(QXmlStreamWriter &writer, const CBase *base, int depth, const Children &children)
{
    const bool flatten = depth > maximumIndentedDepth && writer.autoFormatting();
    if (flatten)
        writer.setAutoFormatting(false);
    writer.writeStartElement(elementName(base->objectType()));
    writer.writeAttribute(idAttribute, QString::number(base->id()));
    if (base->objectType() == CEnums::Block)
        writer.writeAttribute(kindAttribute, static_cast<const CBlock *>(base)->typeStr());
    CObjectXml::writeContent(writer, base);
    // Most objects keep their style's defaults; leave those out.
    const CStyle *style = base->madeStyle();
    if (style && style->isCustomized())
        CObjectXml::writeObject(writer, style, styleElement);
    base->writeXmlExtra(writer);
    children();
    writer.writeEndElement();
    if (flatten)
        writer.setAutoFormatting(true);
}

void writeBase(QXmlStreamWriter &writer, const CBase *base, int depth)
{
    writeElement(writer, base, depth, [&] {
        for (const CBase *child : base->children()) {
            if (isWritten(child))
                writeBase(writer, child, depth + 1);
        }
    });
}

// Writes an empty element where the children of the element being written
// at depth stand, formatted as they would be, so that what comes before
// and after it are the texts around them.
void writeChildrenMark(QXmlStreamWriter &writer, int depth)
{
    const bool flatten = depth + 1 > maximumIndentedDepth && writer.autoFormatting();
    if (flatten)
        writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("children"));
    writer.writeEndElement();
    if (flatten)
        writer.setAutoFormatting(true);
}

// Splits what a writer wrote around a children mark: head is what came
// before it, with the end of the start tag that the mark closed, and tail
// what came after it.
void splitAtMark(const QByteArray &bytes, int begin, int markBegin, int markEnd, QByteArray *head, QByteArray *tail)
{
    // The mark starts with a line break, or with "<" when not indented,
    // unless it closed the start tag before it.
    const bool closedStartTag = bytes.at(markBegin) == '>';
    *head = bytes.mid(begin, markBegin - begin + (closedStartTag ? 1 : 0));
    *tail = bytes.mid(markEnd);
}

// Makes the texts of single bases as the document writer writes them at
// their depth: each is written by a writer that has the elements above it
// open already, as many as its depth asks, kept for the next base at that
// depth.
class TextMaker
{
public:
    void make(const CBase *base, int depth, bool withChildren, QByteArray *head, QByteArray *tail)
    {
        Writer &w = writer(depth);
        const int begin = int(w.bytes.size());
        int markBegin = -1;
        int markEnd = -1;
        writeElement(w.writer, base, depth, [&] {
            if (!withChildren)
                return;
            markBegin = int(w.bytes.size());
            writeChildrenMark(w.writer, depth);
            markEnd = int(w.bytes.size());
        });
        const int end = int(w.bytes.size());
        // The first element after the open ones closes the start tag of the
        // last of them.
        const int skip = std::exchange(w.openTag, false) ? 1 : 0;
        if (withChildren) {
            splitAtMark(w.bytes, begin + skip, markBegin, markEnd, head, tail);
        } else {
            *head = w.bytes.mid(begin + skip, end - begin - skip);
            tail->clear();
        }
        w.bytes.truncate(begin);
        w.device.seek(begin);
        ++m_made;
    }

    // The texts made so far.
    int made() const { return m_made; }

private:
    struct Writer
    {
        QByteArray bytes;
        QBuffer device;
        QXmlStreamWriter writer;
        bool openTag = false;

        explicit Writer(int depth)
            : device(&bytes)
            , writer(&device)
        {
            device.open(QIODevice::WriteOnly);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(1);
            // The elements above: the root at depth 1, the base at depth.
            for (int level = 1; level < depth; ++level)
                writer.writeStartElement(QStringLiteral("above"));
            openTag = depth > 1;
            // Below an element written flat everything is flat.
            writer.setAutoFormatting(depth - 1 <= maximumIndentedDepth);
        }
    };

    Writer &writer(int depth)
    {
        std::unique_ptr<Writer> &w = m_writers[depth];
        if (!w)
            w.reset(new Writer(depth));
        return *w;
    }

    std::map<int, std::unique_ptr<Writer>> m_writers;
    int m_made = 0;
};

// Brings the kept text of base, written at depth, up to date: its children's
// first, then its own, made again only when the base's element changed or
// stands elsewhere. False when the clock ran out first; what was made stays.
bool refreshText(const CBase *base, int depth, TextMaker &maker, const std::function<bool()> &outOfTime)
{
    const std::shared_ptr<const CBase::WrittenText> current = base->writtenText();
    if (!base->isWrittenTextStale() && current && current->depth == depth)
        return true;
    if (outOfTime())
        return false;
    auto text = std::make_shared<CBase::WrittenText>();
    text->children.reserve(base->childrenCount());
    for (const CBase *child : base->children()) {
        if (!isWritten(child))
            continue;
        if (!refreshText(child, depth + 1, maker, outOfTime))
            return false;
        text->children.append(child->writtenText());
        text->size += text->children.constLast()->size;
    }
    text->depth = depth;
    text->withChildren = !text->children.isEmpty();
    if (base->isOwnTextStale() || !current || current->depth != depth || current->withChildren != text->withChildren) {
        maker.make(base, depth, text->withChildren, &text->head, &text->tail);
    } else {
        text->head = current->head;
        text->tail = current->tail;
    }
    text->size += text->head.size() + text->tail.size();
    base->setWrittenText(std::move(text));
    return true;
}

void appendText(QByteArray *bytes, const CBase::WrittenText &text)
{
    bytes->append(text.head);
    for (const std::shared_ptr<const CBase::WrittenText> &child : text.children)
        appendText(bytes, *child);
    bytes->append(text.tail);
}

// Gives a fresh id to every base whose id an earlier one in tree order has:
// the file's own objects keep theirs before the shadows made on the way.
void renewDuplicateIds(CBase *root)
{
    struct Seen
    {
        unsigned int id;
        bool shadow;
        int order;
        CBase *base;
        bool operator<(const Seen &other) const
        {
            return std::tie(id, shadow, order) < std::tie(other.id, other.shadow, other.order);
        }
    };
    QVector<Seen> seen;
    for (CBase::Container<CBase *>::iterator it(root, 0), end(root, -1); it != end; ++it) {
        const bool shadow = (*it)->objectType() == CEnums::Block && static_cast<CBlock *>(*it)->isShadow();
        seen.append({(*it)->id(), shadow, it.index(), *it});
    }
    std::sort(seen.begin(), seen.end());
    for (int i = 1; i < seen.size(); ++i) {
        if (seen.at(i).id != seen.at(i - 1).id)
            continue;
        CBase *base = seen.at(i).base;
        base->renewId();
        if (!seen.at(i).shadow)
            qWarning().noquote() << Q_FUNC_INFO << "duplicate id" << seen.at(i).id << "replaced by" << base->id();
    }
}

// Reads the tree of bases: a base's children and style are elements of
// the document, what else its element holds is the object's.
struct BaseReader : CObjectXml::Reader
{
    using CObjectXml::Reader::Reader;

    bool readBaseElement(CBase *base, const QStringRef &name) override
    {
        if (name == QLatin1String("page") || name == QLatin1String("group") || name == QLatin1String("block")) {
            readChildBase(base);
            return true;
        }
        if (name == styleElement) {
            readObject(base->style());
            return true;
        }
        return false;
    }

    void readChildBase(CBase *parent)
    {
        const QString name = m_reader.name().toString();
        CBase *child = nullptr;
        bool ok = false;
        unsigned int id = 0;
        {
            const CModelReader::Attributes attributes = m_reader.attributes();
            id = attributes.value(idAttribute).toUInt(&ok);
            // A duplicate gets a fresh id once the whole tree is read.
            const CBase::LoadedId loaded(ok ? id : 0);
            if (name == QLatin1String("page")) {
                child = new CPage(nullptr);
            } else if (name == QLatin1String("group")) {
                child = new CBlockGroup(nullptr);
            } else {
                CBlock::DelegateType type = CBlock::Text;
                const QString kind = attributes.value(kindAttribute).toString();
                if (!CBlock::typeFromString(kind, &type)) {
                    qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ": unknown block kind"
                                         << kind << "; block skipped";
                    skipElement();
                    return;
                }
                child = CBlock::makeForReading(type);
            }
        }
        {
            // Nothing listens to a base not yet in the tree.
            const QSignalBlocker quiet(child);
            readProperties(child, {idAttribute, kindAttribute});
        }
        // Insert before reading children, so that shadows of master blocks
        // find their pages.
        if (!parent->insertChild(parent->childrenCount(), child)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ":" << name
                                 << "cannot stand in" << elementName(parent->objectType()) << "; skipped";
            delete child;
            skipElement();
            return;
        }
        readChildren(child, child);
        if (child->objectType() == CEnums::Block)
            static_cast<CBlock *>(child)->finishReading();
    }
};

} // namespace

QByteArray CXmlData::generateFileContentFromXmlContent(const QByteArray &xml, bool check)
{
    if (check && checkModel(xml) != NoError)
        return QByteArray();
    return xml;
}

QByteArray CXmlData::generateXmlContentFromFileContent(const QByteArray &content, int *error)
{
    const Error e = checkModel(content);
    if (error)
        *error = e;
    return e == NoError ? content : QByteArray();
}

CXmlData::Error CXmlData::checkModel(const QByteArray &content, QString *message)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return checkModel(&buffer, message);
}

namespace {

// Reads up to the root element and checks it: the model root, with a
// format we read.
template <typename Reader>
CXmlData::Error readRoot(Reader &reader, QString *message)
{
    if (!reader.readNextStartElement()) {
        if (message)
            *message = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        return CXmlData::NotXml;
    }
    if (reader.name() != CXmlData::rootElementName()) {
        if (message)
            *message = QStringLiteral("the root element is \"%1\", not \"%2\"")
                           .arg(reader.name().toString(), CXmlData::rootElementName());
        return CXmlData::NotAModel;
    }
    bool ok = false;
    const int format = reader.attributes().value(formatAttribute).toInt(&ok);
    if (!ok) {
        if (message)
            *message = QStringLiteral("no format version");
        return CXmlData::NotAModel;
    }
    if (format > CVariables::modelFormatVersion()) {
        if (message)
            *message = QStringLiteral("format %1 is newer than %2").arg(format).arg(CVariables::modelFormatVersion());
        return CXmlData::NewerFormat;
    }
    return CXmlData::NoError;
}

// Reads what is left of the document: false, with the reason, when it is
// not well-formed.
template <typename Reader>
bool readToEnd(Reader &reader, QString *message)
{
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return true;
    if (message)
        *message = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return false;
}

} // namespace

CXmlData::Error CXmlData::checkModel(QIODevice *device, QString *message)
{
    QXmlStreamReader reader(device);
    const Error root = readRoot(reader, message);
    if (root != NoError)
        return root;
    // The root stands at depth 1.
    int depth = 1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maximumElementDepth) {
                if (message)
                    *message = QStringLiteral("line %1: elements nested deeper than %2 levels")
                                   .arg(reader.lineNumber())
                                   .arg(maximumElementDepth);
                return TooDeep;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return readToEnd(reader, message) ? NoError : NotXml;
}

namespace {

// The document around the magazine's element; children() writes that.
template <typename Children>
void writeDocument(QXmlStreamWriter &writer, const Children &children)
{
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartDocument();
    writer.writeStartElement(CXmlData::rootElementName());
    writer.writeAttribute(formatAttribute, QString::number(CVariables::modelFormatVersion()));
    children();
    writer.writeEndElement();
    writer.writeEndDocument();
}

} // namespace

QByteArray CXmlData::writeProject(const CBase *magazine)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writeDocument(writer, [&] { writeBase(writer, magazine, 2); });
    return xml;
}

qint64 CXmlData::Snapshot::size() const
{
    return m_root ? m_head.size() + m_root->size + m_tail.size() : 0;
}

QByteArray CXmlData::Snapshot::bytes() const
{
    QByteArray bytes;
    if (!m_root)
        return bytes;
    bytes.reserve(int(size()));
    bytes.append(m_head);
    appendText(&bytes, *m_root);
    bytes.append(m_tail);
    return bytes;
}

bool CXmlData::takeSnapshot(const CBase *magazine, qint64 budget, Snapshot *snapshot)
{
    QElapsedTimer clock;
    clock.start();
    TextMaker maker;
    // Each call makes one text at least, so that calls in turn get there.
    const auto outOfTime = [&] { return maker.made() > 0 && budget >= 0 && clock.nsecsElapsed() > budget; };
    if (!refreshText(magazine, 2, maker, outOfTime))
        return false;
    snapshot->m_root = magazine->writtenText();
    // The document is the same for every project.
    static const struct Document
    {
        QByteArray head;
        QByteArray tail;
        Document()
        {
            QByteArray bytes;
            QXmlStreamWriter writer(&bytes);
            int markBegin = 0;
            int markEnd = 0;
            writeDocument(writer, [&] {
                markBegin = bytes.size();
                writeChildrenMark(writer, 1);
                markEnd = bytes.size();
            });
            splitAtMark(bytes, 0, markBegin, markEnd, &head, &tail);
        }
    } document;
    snapshot->m_head = document.head;
    snapshot->m_tail = document.tail;
    return true;
}

bool CXmlData::readProject(const QByteArray &xml, CBase *magazine, QString *message)
{
    // One pass: the document is read into the magazine as it is checked,
    // and a fault found on the way empties the magazine again. The reader
    // tokenizes ahead on other threads while the objects are made.
    CModelReader reader(xml);
    if (readRoot(reader, message) != NoError)
        return false;
    const CObjectXml::NumberedNames numbers;
    // The root stands at depth 1, the magazine at 2.
    BaseReader baseReader(reader, 2);
    bool seenMagazine = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("magazine") && !seenMagazine) {
            seenMagazine = true;
            bool ok = false;
            const unsigned int id = reader.attributes().value(idAttribute).toUInt(&ok);
            if (ok && id)
                magazine->setIdForLoad(id);
            baseReader.readProperties(magazine, {idAttribute, kindAttribute});
            baseReader.readChildren(magazine, magazine);
        } else {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown element"
                                 << reader.name().toString() << "skipped";
            baseReader.skipElement();
        }
    }
    if (readToEnd(reader, message)) {
        renewDuplicateIds(magazine);
        return true;
    }
    magazine->reset();
    while (magazine->childrenCount() > 0)
        delete magazine->childAt(magazine->childrenCount() - 1);
    return false;
}

CXmlData::Error CXmlData::checkRoot(const QByteArray &content, QString *message)
{
    // Through a device the reader decodes only the first few kilobytes; on
    // the bytes themselves it would decode the whole document first.
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return checkRoot(&buffer, message);
}

CXmlData::Error CXmlData::checkRoot(QIODevice *device, QString *message)
{
    QXmlStreamReader reader(device);
    return readRoot(reader, message);
}

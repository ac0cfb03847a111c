/*
 * Converts generated objects to XML and back. Properties become attributes, plugged objects become
 * nested plug elements, and whatever else a class stores goes through its own writeXmlExtra() and
 * readXmlExtra(). Reading recurses through readChildren() and counts the element depth on the way.
 * Two thread-local values link the calls: the depth at which a class's own reading starts, and the
 * property numbers already found for the current file. Unknown names are logged and skipped, while
 * excessive nesting is an error.
 */
#include "cobjectxml.h"

#include "cbase.h"
#include "cgeneratedclass.h"
#include "cmodelreader.h"

#include <QDebug>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>
#include <vector>

// Raising CBase::maximumDepth alone stops the build here, instead of producing files that can be
// saved but not loaded.
static_assert(CObjectXml::maximumElementDepth == 2 + CBase::maximumDepth + 16,
              "the model file must carry every tree that CBase allows");

namespace {

const QLatin1String plugElement("plug");
const QLatin1String plugNameAttribute("name");

// Must run directly after writeStartElement(), before any child element. A property at its default
// leaves no trace in the file, and the reader does not reset the object, so objects should be at
// their defaults before they are read.
void writeProperties(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    const int count = object->propertiesCount();
    for (int i = 0; i < count; ++i) {
        if (object->isPropertyTransient(i) || object->isPropertyReadOnly(i) || object->isPropertyDefault(i))
            continue;
        writer.writeAttribute(object->propertyName(i), CObjectXml::xmlSafeText(object->getProperty(i)));
    }
}

void writePlugs(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    for (const QString &name : object->pluggedObjectNames()) {
        auto *plugged = qobject_cast<const CGeneratedClass *>(object->getPluggedObject(name));
        // An empty plug, or one holding another kind of object, gets no element at all.
        if (!plugged)
            continue;
        writer.writeStartElement(plugElement);
        writer.writeAttribute(plugNameAttribute, name);
        writeProperties(writer, plugged);
        writePlugs(writer, plugged);
        plugged->writeXmlExtra(writer);
        writer.writeEndElement();
    }
}

// The element depth of the element handed to a class's readXmlExtra while
// a model is read, so that CObjectXml::readObject, called from there, goes
// on counting from it; 0 outside a read.
thread_local int extraDepth = 0;

} // namespace

// The property numbers of the attribute names of one model file, class by
// class.
struct CObjectXml::NumberedNames::Numbers
{
    // For each class table, a vector indexed by the reader's name id that holds the property
    // number.
    QHash<const CPropertyTable *, std::vector<int>> byTable;
    // Attributes of one object arrive one after another, so remembering the last table saves a
    // hash lookup for each of them. lastNumbers is renewed whenever the table changes, hence after
    // every insertion into byTable.
    const CPropertyTable *lastTable = nullptr;
    std::vector<int> *lastNumbers = nullptr;

    int find(const CGeneratedClass *object, const CModelReader::Attribute &a)
    {
        const CPropertyTable &table = object->propertyTable();
        // A class that answers the numbered interface by itself.
        if (table.count() != object->propertiesCount())
            return object->propertyIndex(a.name());
        if (&table != lastTable) {
            lastTable = &table;
            lastNumbers = &byTable[&table];
        }
        // If id 5 is the first one met for a table, the vector grows to 6 slots of -2 and only
        // slot 5 is looked up; later attributes with that id skip the search by name. An id must
        // therefore keep meaning the same name while this object lives.
        const size_t id = size_t(a.nameId());
        if (id >= lastNumbers->size())
            lastNumbers->resize(id + 1, unknownNumber);
        int &number = (*lastNumbers)[id];
        if (number == unknownNumber)
            number = table.indexOf(a.name());
        return number;
    }

    // Marks a slot not looked up yet. It must differ from every result of indexOf(), the one for a
    // missing name included, or that name would be searched for again each time.
    static constexpr int unknownNumber = -2;
};

namespace {

// Those of the model file being read on this thread, if one is.
thread_local CObjectXml::NumberedNames::Numbers *propertyNumbers = nullptr;

} // namespace

// Makes this cache the current one for the thread and remembers the previous one, so reads can
// nest. m_outer is initialised from m_numbers, which must therefore be declared first. Such
// objects have to be destroyed in reverse order, on the same thread.
CObjectXml::NumberedNames::NumberedNames()
    : m_numbers(new Numbers)
    , m_outer(std::exchange(propertyNumbers, m_numbers.get()))
{
}

CObjectXml::NumberedNames::~NumberedNames()
{
    // Runs before m_numbers is released, so the thread's pointer never refers to a deleted cache.
    propertyNumbers = m_outer;
}

// Drops what XML 1.0 cannot carry: control characters other than tab, line feed and carriage
// return, unpaired surrogates, U+FFFE and U+FFFF. An "a", U+0001, "b" comes out as "ab", so such a
// text does not survive saving unchanged.
QString CObjectXml::xmlSafeText(const QString &text)
{
    // Most texts hold nothing to drop: hand them back as they are.
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *c = begin;
    for (; c != end; ++c) {
        const ushort u = c->unicode();
        if (u >= 0x20 && u < 0xD800)
            continue;
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0xE000 && u <= 0xFFFD))
            continue;
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
            ++c;
            continue;
        }
        break;
    }
    if (c == end)
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // Pairs must be tested before the range check, which rejects each surrogate taken alone.
        // The inner ++i consumes the second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
            continue;
        }
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF)
            || (u >= 0xE000 && u <= 0xFFFD);
        if (allowed)
            result.append(c);
    }
    return result;
}

void CObjectXml::writeContent(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    // Attributes come first because the stream writer accepts them only before the element has
    // content.
    writeProperties(writer, object);
    writePlugs(writer, object);
}

void CObjectXml::writeObject(QXmlStreamWriter &writer, const CGeneratedClass *object, const QString &element)
{
    if (!object)
        return;
    writer.writeStartElement(element);
    writeContent(writer, object);
    object->writeXmlExtra(writer);
    writer.writeEndElement();
}

void CObjectXml::readObject(CModelReader &reader, CGeneratedClass *object)
{
    // Called from a class's own reading while a model is read, the depth
    // goes on from the class's element.
    Reader(reader, extraDepth).readObject(object);
}

bool CObjectXml::Reader::tooDeep()
{
    // Depth equal to the limit is still accepted. The error raised below fails the whole read, not
    // just this element.
    if (m_depth <= maximumElementDepth)
        return false;
    m_reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(maximumElementDepth));
    return true;
}

void CObjectXml::Reader::skipElement()
{
    // Expects the reader on the start element to skip and leaves it on the matching end. For a
    // holding b, the start of b raises the depth by one, its end lowers it again, and the end of a
    // finds the depth at start and stops.
    const int start = m_depth;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++m_depth;
            if (tooDeep())
                break;
        } else if (token == QXmlStreamReader::EndElement) {
            if (m_depth == start)
                break;
            --m_depth;
        }
    }
    // Needed after an early exit, when nested elements were still open.
    m_depth = start;
}

void CObjectXml::Reader::readProperties(CGeneratedClass *object, std::initializer_list<QLatin1String> others)
{
    const CModelReader::Attributes attributes = m_reader.attributes();
    // Numbers and flags are read straight from the reader's text; only
    // texts that stay in the object are copied.
    QString number;
    for (const CModelReader::Attribute &a : attributes) {
        const QStringRef name = a.name();
        // Names in others belong to the caller and are neither set nor reported as unknown.
        if (std::find(others.begin(), others.end(), name) != others.end())
            continue;
        // Without an active NumberedNames object each name is looked up in the class directly.
        const int index = propertyNumbers ? propertyNumbers->find(object, a) : object->propertyIndex(name);
        if (index < 0 || object->isPropertyReadOnly(index)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ": unknown property" << name
                                 << "of" << object->metaObject()->className() << "skipped";
            continue;
        }
        const QStringRef text = a.value();
        // number is handed on by reference: a copy would share its header,
        // and the next setRawData would have to allocate another.
        QString copied;
        // Text properties need their own copy, because number only points into the reader's buffer
        // and is valid no longer than that text.
        const bool isText = object->propertyType(index) == QMetaType::QString;
        if (isText)
            copied = text.toString();
        else
            number.setRawData(text.unicode(), text.size());
        const QString &value = isText ? copied : number;
        if (!object->setProperty(index, value)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ": value" << value << "of"
                                 << name << "is not of its type; using the default";
            // A value that does not parse sets the default explicitly, whereas a missing attribute
            // leaves the property as it was.
            object->setProperty(index, object->propertyDefault(index));
        }
    }
}

void CObjectXml::Reader::readObject(CGeneratedClass *object)
{
    // The name attribute says which plug is meant and is used in readChildren(), so it is not
    // taken for a property here.
    readProperties(object, {plugNameAttribute});
    readChildren(object, nullptr);
}

bool CObjectXml::Reader::readBaseElement(CBase *, const QStringRef &)
{
    // Claims no element, so each one goes on to the plug and extra branches of readChildren().
    return false;
}

void CObjectXml::Reader::readChildren(CGeneratedClass *object, CBase *base)
{
    // From here m_depth is the depth of the child elements. Each branch below must consume its
    // child through the end element, or the loop would lose its place.
    ++m_depth;
    while (m_reader.readNextStartElement()) {
        if (tooDeep())
            break;
        const QStringRef name = m_reader.name();
        if (base && readBaseElement(base, name))
            continue;
        if (name == plugElement) {
            // Copied, because reading or skipping the element moves the reader on while the name
            // may still be needed.
            const QString plugName = m_reader.attributes().value(plugNameAttribute).toString();
            auto *plugged = qobject_cast<CGeneratedClass *>(object->getPluggedObject(plugName));
            if (plugged) {
                readObject(plugged);
            } else {
                qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ": no object plugged as"
                                     << plugName << "; skipped";
                skipElement();
            }
        } else {
            // Saved and restored around the call, since readXmlExtra() may call
            // CObjectXml::readObject(), which comes back into this function at a greater depth.
            const int outer = std::exchange(extraDepth, m_depth);
            const bool read = object->readXmlExtra(m_reader);
            extraDepth = outer;
            // A class that returns false must leave the reader on the start element, where
            // skipElement() begins.
            if (!read) {
                qWarning().noquote() << Q_FUNC_INFO << "line" << m_reader.lineNumber() << ": unknown element"
                                     << name.toString() << "skipped";
                skipElement();
            }
        }
    }
    --m_depth;
}

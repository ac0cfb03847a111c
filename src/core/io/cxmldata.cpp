#include "cxmldata.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cbase.h"
#include "model/cgeneratedclass.h"
#include "model/cmagazine.h"
#include "cmodelreader.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "cvariables.h"

#include <QBuffer>
#include <QDebug>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <tuple>
#include <vector>
#include <utility>

static_assert(CXmlData::maximumElementDepth == 2 + CBase::maximumDepth + 16,
              "the model file must carry every tree that CBase allows");

namespace {

const QLatin1String formatAttribute("format");
const QLatin1String plugElement("plug");
const QLatin1String plugNameAttribute("name");
const QLatin1String idAttribute("id");
const QLatin1String kindAttribute("kind");
const QLatin1String styleElement("style");

void writeProperties(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    const int count = object->propertiesCount();
    for (int i = 0; i < count; ++i) {
        if (object->isPropertyTransient(i) || object->isPropertyReadOnly(i) || object->isPropertyDefault(i))
            continue;
        writer.writeAttribute(object->propertyName(i), CXmlData::xmlSafeText(object->getProperty(i)));
    }
}

void writePlugs(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    for (const QString &name : object->pluggedObjectNames()) {
        auto *plugged = qobject_cast<const CGeneratedClass *>(object->getPluggedObject(name));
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

// depth is the element depth of the base's element: the root is at 1.
void writeBase(QXmlStreamWriter &writer, const CBase *base, int depth)
{
    const bool flatten = depth > maximumIndentedDepth && writer.autoFormatting();
    if (flatten)
        writer.setAutoFormatting(false);
    writer.writeStartElement(elementName(base->objectType()));
    writer.writeAttribute(idAttribute, QString::number(base->id()));
    if (base->objectType() == CEnums::Block)
        writer.writeAttribute(kindAttribute, static_cast<const CBlock *>(base)->typeStr());
    writeProperties(writer, base);
    writePlugs(writer, base);
    // Most objects keep their style's defaults; leave those out.
    const CStyle *style = base->madeStyle();
    if (style && style->isCustomized())
        CXmlData::writeObject(writer, style, styleElement);
    base->writeXmlExtra(writer);
    for (const CBase *child : base->children()) {
        // Shadows are made again from their masters.
        if (child->objectType() == CEnums::Block && static_cast<const CBlock *>(child)->isShadow())
            continue;
        writeBase(writer, child, depth + 1);
    }
    writer.writeEndElement();
    if (flatten)
        writer.setAutoFormatting(true);
}

// The property numbers of the attribute names of one model file, class by
// class: a name the reader has numbered is looked up in its class's table
// once, and then by its number.
struct PropertyNumbers
{
    QHash<const CPropertyTable *, std::vector<int>> byTable;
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
        const size_t id = size_t(a.nameId());
        if (id >= lastNumbers->size())
            lastNumbers->resize(id + 1, unknownNumber);
        int &number = (*lastNumbers)[id];
        if (number == unknownNumber)
            number = table.indexOf(a.name());
        return number;
    }

    static constexpr int unknownNumber = -2;
};

// Those of the model file being read on this thread, if one is.
thread_local PropertyNumbers *propertyNumbers = nullptr;

void readAttributes(CModelReader &reader, CGeneratedClass *object, bool isBase)
{
    const CModelReader::Attributes attributes = reader.attributes();
    // Numbers and flags are read straight from the reader's text; only
    // texts that stay in the object are copied.
    QString number;
    for (const CModelReader::Attribute &a : attributes) {
        const QStringRef name = a.name();
        if (isBase && (name == idAttribute || name == kindAttribute))
            continue;
        if (!isBase && name == plugNameAttribute)
            continue;
        const int index = propertyNumbers ? propertyNumbers->find(object, a) : object->propertyIndex(name);
        if (index < 0 || object->isPropertyReadOnly(index)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown property" << name
                                 << "of" << object->metaObject()->className() << "skipped";
            continue;
        }
        const QStringRef text = a.value();
        // number is handed on by reference: a copy would share its header,
        // and the next setRawData would have to allocate another.
        QString copied;
        const bool isText = object->propertyType(index) == QMetaType::QString;
        if (isText)
            copied = text.toString();
        else
            number.setRawData(text.unicode(), text.size());
        const QString &value = isText ? copied : number;
        if (!object->setProperty(index, value)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": value" << value << "of"
                                 << name << "is not of its type; using the default";
            object->setProperty(index, object->propertyDefault(index));
        }
    }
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

// The element depth of the element handed to a class's readXmlExtra while
// a model is read, so that CXmlData::readObject, called from there, goes on
// counting from it; 0 outside a read.
thread_local int extraDepth = 0;

// Reads bases and objects, counting the depth of every element it meets: a
// file nested deeper than CXmlData::maximumElementDepth is refused (the
// reader's error says where) as it is read, and no recursion goes deeper.
struct BaseReader
{
    CModelReader &reader;
    // The depth of the element the reader stands on.
    int depth;

    bool tooDeep()
    {
        if (depth <= CXmlData::maximumElementDepth)
            return false;
        reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(CXmlData::maximumElementDepth));
        return true;
    }

    // Skips the element the reader stands on, counting the depth of what it
    // holds.
    void skipElement()
    {
        const int start = depth;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (tooDeep())
                    break;
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth == start)
                    break;
                --depth;
            }
        }
        depth = start;
    }

    // The reader stands on the object's element; reads through its end.
    void readChildren(CGeneratedClass *object, CBase *base)
    {
        ++depth;
        while (reader.readNextStartElement()) {
            if (tooDeep())
                break;
            const QStringRef name = reader.name();
            if (base && (name == QLatin1String("page") || name == QLatin1String("group")
                         || name == QLatin1String("block"))) {
                readChildBase(base);
            } else if (base && name == styleElement) {
                CStyle *style = base->style();
                readAttributes(reader, style, false);
                readChildren(style, nullptr);
            } else if (name == plugElement) {
                const QString plugName = reader.attributes().value(plugNameAttribute).toString();
                auto *plugged = qobject_cast<CGeneratedClass *>(object->getPluggedObject(plugName));
                if (plugged) {
                    readAttributes(reader, plugged, false);
                    readChildren(plugged, nullptr);
                } else {
                    qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": no object plugged as"
                                         << plugName << "; skipped";
                    skipElement();
                }
            } else {
                const int outer = std::exchange(extraDepth, depth);
                const bool read = object->readXmlExtra(reader);
                extraDepth = outer;
                if (!read) {
                    qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown element"
                                         << name.toString() << "skipped";
                    skipElement();
                }
            }
        }
        --depth;
    }

    void readChildBase(CBase *parent)
    {
        const QString name = reader.name().toString();
        CBase *child = nullptr;
        bool ok = false;
        unsigned int id = 0;
        {
            const CModelReader::Attributes attributes = reader.attributes();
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
                    qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown block kind"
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
            readAttributes(reader, child, true);
        }
        // Insert before reading children, so that shadows of master blocks
        // find their pages.
        if (!parent->insertChild(parent->childrenCount(), child)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ":" << name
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

QString CXmlData::xmlSafeText(const QString &text)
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

QByteArray CXmlData::writeProject(const CBase *magazine)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartDocument();
    writer.writeStartElement(rootElementName());
    writer.writeAttribute(formatAttribute, QString::number(CVariables::modelFormatVersion()));
    writeBase(writer, magazine, 2);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

bool CXmlData::readProject(const QByteArray &xml, CBase *magazine, QString *message)
{
    // One pass: the document is read into the magazine as it is checked,
    // and a fault found on the way empties the magazine again. The reader
    // tokenizes ahead on another thread while the objects are made.
    CModelReader reader(xml);
    if (readRoot(reader, message) != NoError)
        return false;
    PropertyNumbers numbers;
    PropertyNumbers *const outer = std::exchange(propertyNumbers, &numbers);
    const auto restore = qScopeGuard([outer] { propertyNumbers = outer; });
    // The root stands at depth 1, the magazine at 2.
    BaseReader baseReader{reader, 2};
    bool seenMagazine = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("magazine") && !seenMagazine) {
            seenMagazine = true;
            bool ok = false;
            const unsigned int id = reader.attributes().value(idAttribute).toUInt(&ok);
            if (ok && id)
                magazine->setIdForLoad(id);
            readAttributes(reader, magazine, true);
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
    QXmlStreamReader reader(&buffer);
    return readRoot(reader, message);
}

void CXmlData::writeObject(QXmlStreamWriter &writer, const CGeneratedClass *object, const QString &element)
{
    if (!object)
        return;
    writer.writeStartElement(element);
    writeProperties(writer, object);
    writePlugs(writer, object);
    object->writeXmlExtra(writer);
    writer.writeEndElement();
}

void CXmlData::readObject(CModelReader &reader, CGeneratedClass *object)
{
    readAttributes(reader, object, false);
    // Called from a class's own reading while a model is read, the depth
    // goes on from the class's element.
    BaseReader baseReader{reader, extraDepth};
    baseReader.readChildren(object, nullptr);
}

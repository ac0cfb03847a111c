/*
 * Writes the document tree as XML and builds it again from such a text. An element carries its
 * properties as attributes, then its plugged objects, extra content and child objects, and the
 * reader walks the same nesting by recursion. readProject runs checkModel over the whole text
 * before it touches the magazine, so a malformed, newer or too deeply nested file changes nothing.
 * After that reading is tolerant: unknown or unfitting parts are skipped with a warning and the
 * rest is kept.
 */
#include "cxmldata.h"

#include "cblock.h"
#include "cblockgroup.h"
#include "cbase.h"
#include "cgeneratedclass.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cvariables.h"

#include <QBuffer>
#include <QDebug>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

static_assert(CXmlData::maximumElementDepth == 2 + CBase::maximumDepth + 16,
              "the model file must carry every tree that CBase allows");

namespace {

// Writer and reader share these names; changing one would make the reader miss that part of files
// already saved.
const QLatin1String formatAttribute("format");
const QLatin1String plugElement("plug");
const QLatin1String plugNameAttribute("name");
const QLatin1String idAttribute("id");
const QLatin1String kindAttribute("kind");

void writeProperties(QXmlStreamWriter &writer, const CGeneratedClass *object)
{
    const int count = object->propertiesCount();
    for (int i = 0; i < count; ++i) {
        if (object->isPropertyReadOnly(i) || object->isPropertyTransient(i))
            continue;
        const QString value = object->getProperty(i);
        // Only values that differ from the default are stored. A new object already has its
        // defaults on loading, so changing a default also changes what existing files mean.
        if (value != object->propertyDefault(i))
            writer.writeAttribute(object->propertyName(i), CXmlData::xmlSafeText(value));
    }
}

// Plugged objects are written under the name they are plugged as, which is how the reader finds
// them again in the owner. Those that are not a CGeneratedClass have no properties to store and
// are left out.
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

void writeBase(QXmlStreamWriter &writer, const CBase *base)
{
    writer.writeStartElement(elementName(base->objectType()));
    writer.writeAttribute(idAttribute, QString::number(base->id()));
    // The kind is stored apart from the properties because the reader needs it to construct the
    // block, before any property can be set.
    if (base->objectType() == CEnums::Block)
        writer.writeAttribute(kindAttribute, static_cast<const CBlock *>(base)->typeStr());
    writeProperties(writer, base);
    writePlugs(writer, base);
    base->writeXmlExtra(writer);
    for (const CBase *child : base->children()) {
        // Shadows are made again from their masters.
        if (child->objectType() == CEnums::Block && static_cast<const CBlock *>(child)->isShadow())
            continue;
        writeBase(writer, child);
    }
    writer.writeEndElement();
}

// Sets properties from the attributes of the current element without moving the reader. isBase
// tells which attributes are structure, not properties: id and kind for objects of the tree, name
// for plugged ones.
void readAttributes(QXmlStreamReader &reader, CGeneratedClass *object, bool isBase)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        const QString name = a.name().toString();
        if (isBase && (name == idAttribute || name == kindAttribute))
            continue;
        if (!isBase && name == plugNameAttribute)
            continue;
        const int index = object->propertyIndex(name);
        if (index < 0 || object->isPropertyReadOnly(index)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown property" << name
                                 << "of" << object->metaObject()->className() << "skipped";
            continue;
        }
        const QString value = a.value().toString();
        if (!object->setProperty(index, value)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": value" << value << "of"
                                 << name << "is not of its type; using the default";
            // A refused value may not leave the property half decided, so it is set to its default
            // and the load goes on.
            object->setProperty(index, object->propertyDefault(index));
        }
    }
}

// Recursive reader for one load; ids gathers the ids given so far, so that a later object cannot
// take one again.
struct BaseReader
{
    QXmlStreamReader &reader;
    QSet<unsigned int> ids;

    // Reads the elements inside the current one up to its end tag. Each branch must consume its
    // element completely, or the loop would lose its place in the nesting. A null base means a
    // plugged object, which has no tree children: a page, group or block element there goes to
    // readXmlExtra like other content.
    void readChildren(CGeneratedClass *object, CBase *base)
    {
        while (reader.readNextStartElement()) {
            const QStringRef name = reader.name();
            if (base && (name == QLatin1String("page") || name == QLatin1String("group")
                         || name == QLatin1String("block"))) {
                readChildBase(base);
            } else if (name == plugElement) {
                const QString plugName = reader.attributes().value(plugNameAttribute).toString();
                auto *plugged = qobject_cast<CGeneratedClass *>(object->getPluggedObject(plugName));
                if (plugged) {
                    readAttributes(reader, plugged, false);
                    readChildren(plugged, nullptr);
                } else {
                    qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": no object plugged as"
                                         << plugName << "; skipped";
                    reader.skipCurrentElement();
                }
            } else if (!object->readXmlExtra(reader)) {
                qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown element"
                                     << name.toString() << "skipped";
                reader.skipCurrentElement();
            }
        }
    }

    // Creates the object, gives it its id and attributes, puts it into the parent and only then
    // reads its content.
    void readChildBase(CBase *parent)
    {
        const QStringRef name = reader.name();
        CBase *child = nullptr;
        if (name == QLatin1String("page")) {
            child = new CPage(nullptr);
        } else if (name == QLatin1String("group")) {
            child = new CBlockGroup(nullptr);
        } else {
            CBlock::DelegateType type = CBlock::Text;
            const QString kind = reader.attributes().value(kindAttribute).toString();
            // Without a known kind no block can be constructed, so the element is skipped with all
            // it holds.
            if (!CBlock::typeFromString(kind, &type)) {
                qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown block kind" << kind
                                     << "; block skipped";
                reader.skipCurrentElement();
                return;
            }
            child = new CBlock(nullptr, type, nullptr);
        }
        bool ok = false;
        const unsigned int id = reader.attributes().value(idAttribute).toUInt(&ok);
        // An id that is missing, not a number, zero or taken leaves the child with the id it has
        // from construction. If two blocks carry id 7, the first keeps it and the second gets a
        // warning and keeps its own.
        if (ok && id != 0 && !ids.contains(id)) {
            child->setIdForLoad(id);
        } else {
            if (ok)
                qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": duplicate id" << id
                                     << "replaced by" << child->id();
        }
        // Records the id in use, whether loaded or kept, since later elements are compared with
        // it.
        ids.insert(child->id());
        readAttributes(reader, child, true);
        // Insert before reading children, so that shadows of master blocks
        // find their pages.
        if (!parent->insertChild(parent->childrenCount(), child)) {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ":" << name.toString()
                                 << "cannot stand in" << elementName(parent->objectType()) << "; skipped";
            // The parent refused the child, so it is still owned here and must be deleted; its
            // element is skipped with all its content.
            delete child;
            reader.skipCurrentElement();
            return;
        }
        readChildren(child, child);
    }
};

} // namespace

// Drops what XML 1.0 cannot hold: control characters other than tab, line feed and carriage
// return, lone surrogates, U+FFFE and U+FFFF. An "a", U+0001 and "b" come out as "ab". Left in,
// one such character could make the saved file unreadable.
QString CXmlData::xmlSafeText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A valid pair is taken whole before the range test, which would refuse each half by
        // itself.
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

// The file content is the XML itself, unchanged. An empty result means that the check failed;
// without check nothing is tested.
QByteArray CXmlData::generateFileContentFromXmlContent(const QByteArray &xml, bool check)
{
    if (check && checkModel(xml) != NoError)
        return QByteArray();
    return xml;
}

QByteArray CXmlData::generateXmlContentFromFileContent(const QByteArray &content, int *error)
{
    const Error e = checkModel(content);
    // Set on success as well, to NoError, so the caller need not clear it beforehand.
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

// Tests the root's name, the format number and then every element up to the end of the text. The
// first failure decides the result, and message is written only on failure.
CXmlData::Error CXmlData::checkModel(QIODevice *device, QString *message)
{
    QXmlStreamReader reader(device);
    if (!reader.readNextStartElement()) {
        if (message)
            *message = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        return NotXml;
    }
    if (reader.name() != rootElementName()) {
        if (message)
            *message = QStringLiteral("the root element is \"%1\", not \"%2\"")
                           .arg(reader.name().toString(), rootElementName());
        return NotAModel;
    }
    bool ok = false;
    const int format = reader.attributes().value(formatAttribute).toInt(&ok);
    if (!ok) {
        if (message)
            *message = QStringLiteral("no format version");
        return NotAModel;
    }
    // Only a higher number is refused; the current one and lower ones pass.
    if (format > CVariables::modelFormatVersion()) {
        if (message)
            *message = QStringLiteral("format %1 is newer than %2").arg(format).arg(CVariables::modelFormatVersion());
        return NewerFormat;
    }
    // The root stands at depth 1.
    int depth = 1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // BaseReader calls itself for nested elements, so this limit also bounds the call
            // stack of a later load.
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
    // A fault ends the loop above just as the end of the document does; only this test tells them
    // apart.
    if (reader.hasError()) {
        if (message)
            *message = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return NotXml;
    }
    return NoError;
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
    // The object must be of type Project: only then does writeBase name its element "magazine",
    // which readProject looks for.
    writeBase(writer, magazine);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// Fills the given magazine without clearing it first: children are appended, and properties absent
// from the file keep their values. Returns false only when checkModel refuses the text; skipped
// parts still count as success.
bool CXmlData::readProject(const QByteArray &xml, CBase *magazine, QString *message)
{
    if (checkModel(xml, message) != NoError)
        return false;
    QXmlStreamReader reader(xml);
    reader.readNextStartElement(); // the root, checked above
    BaseReader baseReader{reader, {}};
    bool seenMagazine = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("magazine") && !seenMagazine) {
            seenMagazine = true;
            bool ok = false;
            const unsigned int id = reader.attributes().value(idAttribute).toUInt(&ok);
            if (ok && id)
                magazine->setIdForLoad(id);
            // Entered before the children are read, so that none of them can take the magazine's
            // id.
            baseReader.ids.insert(magazine->id());
            readAttributes(reader, magazine, true);
            baseReader.readChildren(magazine, magazine);
        } else {
            qWarning().noquote() << Q_FUNC_INFO << "line" << reader.lineNumber() << ": unknown element"
                                 << reader.name().toString() << "skipped";
            reader.skipCurrentElement();
        }
    }
    return true;
}

// Stores a single object outside the tree, without id or child objects; a null object writes
// nothing.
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

// The reader must stand on the object's start element and is left at its end element. Plugged
// objects and extra content are read, but no tree children, as the base passed on is null.
void CXmlData::readObject(QXmlStreamReader &reader, CGeneratedClass *object)
{
    readAttributes(reader, object, false);
    BaseReader baseReader{reader, {}};
    baseReader.readChildren(object, nullptr);
}

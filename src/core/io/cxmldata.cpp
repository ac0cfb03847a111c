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
#include <QSignalBlocker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <tuple>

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
    CObjectXml::writeContent(writer, base);
    // Most objects keep their style's defaults; leave those out.
    const CStyle *style = base->madeStyle();
    if (style && style->isCustomized())
        CObjectXml::writeObject(writer, style, styleElement);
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

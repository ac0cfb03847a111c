#pragma once

#include <QByteArray>
#include <QString>

class CBase;
class CGeneratedClass;
class QIODevice;
class CModelReader;
class QXmlStreamReader;
class QXmlStreamWriter;

// The model file: UTF-8 XML under the root element "quillon" with the
// attribute "format" (the format version). Each object is one element whose
// attributes are its numbered properties that differ from their defaults,
// in property order; plugged objects are <plug name="..."> children; a
// base's style, when it is not all defaults, is its first <style> child;
// classes add their own child elements (the magazine's styles, delegates,
// item models, action entries); bases hold their children as <page>,
// <group> and <block kind="..."> elements in tree order. The same project
// always gives the same bytes.
class CXmlData
{
public:
    enum Error { NoError = 0, NotXml = 1, NotAModel = 2, NewerFormat = 3, TooDeep = 4 };

    // The deepest nesting of elements a model file may have: the root, the
    // magazine, the deepest tree CBase allows and the few levels of what
    // objects write inside their elements. A deeper file is refused whole.
    static constexpr int maximumElementDepth = 2 + 256 + 16;

    // Model-file bytes of a project's XML. With check, empty when the XML is
    // not a model. Thread-safe.
    static QByteArray generateFileContentFromXmlContent(const QByteArray &xml, bool check);
    // The XML of model-file bytes; empty on failure, with the reason in error.
    static QByteArray generateXmlContentFromFileContent(const QByteArray &content, int *error = nullptr);
    // Checks that content is a well-formed model of a format we can read,
    // nested no deeper than maximumElementDepth: a pass over the whole file.
    static Error checkModel(const QByteArray &content, QString *message = nullptr);
    // Whether content begins as a model of a format we can read: its root
    // element and format, and nothing after them.
    static Error checkRoot(const QByteArray &content, QString *message = nullptr);
    // The same for a device (read to its end, never whole into memory).
    static Error checkModel(QIODevice *device, QString *message = nullptr);

    static QByteArray writeProject(const CBase *magazine);
    // Reads a project's XML into the magazine, which must be empty, in one
    // pass that checks as it reads: false, with the reason in message, when
    // the XML is not a model we read (not well-formed, another root, a newer
    // format) or its bases, objects and the elements skipped among them nest
    // deeper than maximumElementDepth, and then the magazine is empty again.
    // Unknown content is skipped, and so are objects that cannot stand where
    // they are. (What a class reads inside its own elements it skips by
    // itself, without recursion; checkModel counts those levels too.)
    static bool readProject(const QByteArray &xml, CBase *magazine, QString *message = nullptr);

    // One object: properties, plugged objects, class extras.
    static void writeObject(QXmlStreamWriter &writer, const CGeneratedClass *object, const QString &element);
    // The reader stands on the object's start element; reads through its end.
    static void readObject(CModelReader &reader, CGeneratedClass *object);

    static QString rootElementName() { return QStringLiteral("quillon"); }
    // text without the characters that XML 1.0 cannot carry at all; one of
    // them would make the whole model file unreadable.
    static QString xmlSafeText(const QString &text);
};

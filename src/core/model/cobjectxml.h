#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <memory>

class CBase;
class CGeneratedClass;
class CModelReader;
class QStringRef;
class QXmlStreamWriter;

// The XML of one object of the model file: an element whose attributes are
// its numbered properties that differ from their defaults, in property
// order, with its plugged objects as <plug name="..."> children and the
// child elements its class adds (writeXmlExtra, readXmlExtra). Classes
// write and read the objects they hold through it; the whole document, its
// root and its tree of bases, is CXmlData's.
class CObjectXml
{
public:
    // The deepest nesting of elements a model file may have: the root, the
    // magazine, the deepest tree CBase allows and the few levels of what
    // objects write inside their elements. A deeper file is refused whole.
    static constexpr int maximumElementDepth = 2 + 256 + 16;

    // One object: properties, plugged objects, class extras.
    static void writeObject(QXmlStreamWriter &writer, const CGeneratedClass *object, const QString &element);
    // Its properties and plugged objects, inside an element already started.
    static void writeContent(QXmlStreamWriter &writer, const CGeneratedClass *object);
    // The reader stands on the object's start element; reads through its end.
    static void readObject(CModelReader &reader, CGeneratedClass *object);

    // text without the characters that XML 1.0 cannot carry at all; one of
    // them would make the whole model file unreadable.
    static QString xmlSafeText(const QString &text);

    // While one stands on a thread, the attribute names of the model file
    // read there are looked up in each class's table once, and then by the
    // number the reader gave the name.
    class NumberedNames
    {
    public:
        NumberedNames();
        ~NumberedNames();
        NumberedNames(const NumberedNames &) = delete;
        NumberedNames &operator=(const NumberedNames &) = delete;

        struct Numbers;

    private:
        std::unique_ptr<Numbers> m_numbers;
        Numbers *m_outer;
    };

    // Reads objects, counting the depth of every element it meets: a file
    // nested deeper than maximumElementDepth is refused (the reader's error
    // says where) as it is read, and no recursion goes deeper.
    class Reader
    {
    public:
        // depth: that of the element the reader stands on.
        Reader(CModelReader &reader, int depth) : m_reader(reader), m_depth(depth) {}
        virtual ~Reader() = default;

        // Whether the element the reader stands on is too deep; raises the
        // reader's error when it is.
        bool tooDeep();
        // Skips the element the reader stands on, counting the depth of what
        // it holds.
        void skipElement();
        // The attributes of the element the reader stands on as the object's
        // properties; those named in others are not properties.
        void readProperties(CGeneratedClass *object, std::initializer_list<QLatin1String> others);
        // The reader stands on the object's element: its properties and its
        // children, through its end.
        void readObject(CGeneratedClass *object);
        // The reader stands on the object's element; reads its children
        // through its end: plugged objects, class extras and, when the
        // object is the base base, what readBaseElement takes.
        void readChildren(CGeneratedClass *object, CBase *base);

    protected:
        // A child element of a base that is the document's (child bases, the
        // base's style); false when it is none, and the element is then the
        // object's. Reads through the element's end when it takes it.
        virtual bool readBaseElement(CBase *base, const QStringRef &name);

        CModelReader &m_reader;
        // The depth of the element the reader stands on.
        int m_depth;
    };
};

#pragma once

#include "model/cbase.h"
#include "model/cobjectxml.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

// The model file: UTF-8 XML under the root element "quillon" with the
// attribute "format" (the format version), holding the magazine's element.
// Each object is one element as CObjectXml writes it; a base's element
// carries its id (and a block's its kind) and holds, after its properties
// and plugged objects, its style, when it is not all defaults, as a <style>
// child, then what its class adds (the magazine's styles, delegates, item
// models, action entries), then its children as <page>, <group> and
// <block kind="..."> elements in tree order. The same project always gives
// the same bytes.
class CXmlData
{
public:
    enum Error { NoError = 0, NotXml = 1, NotAModel = 2, NewerFormat = 3, TooDeep = 4 };

    // The deepest nesting of elements a model file may have.
    static constexpr int maximumElementDepth = CObjectXml::maximumElementDepth;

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
    // The same for a device, of which it reads only the first few kilobytes.
    static Error checkRoot(QIODevice *device, QString *message = nullptr);
    // The same for a device (read to its end, never whole into memory).
    static Error checkModel(QIODevice *device, QString *message = nullptr);

    static QByteArray writeProject(const CBase *magazine);

    // A project's model file as it stood when the snapshot was taken: the
    // same bytes writeProject gives, held as the texts the writer keeps of
    // each base (CBase::WrittenText). Cheap to copy, and safe to read on any
    // thread while the project goes on changing: nothing in it changes.
    class Snapshot
    {
    public:
        bool isNull() const { return !m_root; }
        // The bytes of the file.
        qint64 size() const;
        QByteArray bytes() const;

    private:
        friend class CXmlData;
        std::shared_ptr<const CBase::WrittenText> m_root;
        QByteArray m_head;
        QByteArray m_tail;
    };
    // Brings the kept texts of magazine's tree up to date, making again only
    // those of bases that changed since they were made, and gives the
    // snapshot: true once every text is current. With a budget (in
    // nanoseconds of the calling thread's time, 0 or more) the work stops
    // when the budget is spent, keeps what it made and answers false: call
    // again, from the same thread, to go on. A negative budget sets no limit.
    static bool takeSnapshot(const CBase *magazine, qint64 budget, Snapshot *snapshot);
    // Reads a project's XML into the magazine, which must be empty, in one
    // pass that checks as it reads: false, with the reason in message, when
    // the XML is not a model we read (not well-formed, another root, a newer
    // format) or its bases, objects and the elements skipped among them nest
    // deeper than maximumElementDepth, and then the magazine is empty again.
    // Unknown content is skipped, and so are objects that cannot stand where
    // they are. (What a class reads inside its own elements it skips by
    // itself, without recursion; checkModel counts those levels too.)
    static bool readProject(const QByteArray &xml, CBase *magazine, QString *message = nullptr);

    static QString rootElementName() { return QStringLiteral("quillon"); }};

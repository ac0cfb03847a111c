/*
 * Compares two XML readers by turning what each of them reports into a string. outline and element
 * are templates, so the same walk runs over CModelReader and QXmlStreamReader, and
 * readsAsQXmlStreamReaderDoes compares the strings, with error texts and line numbers in them. The
 * documents are built in memory: large gives one of about 2.5 MB, and paged repeats a page
 * function until the document is big enough to be read in parts. The other tests cover what the
 * comparison does not show: stopping at a raised error, several readings at once, steady numbers
 * for attribute names and skipping an element.
 */
#include "testmain.h"

#include "cmodelreader.h"

#include <QXmlStreamReader>

#include <functional>
#include <thread>
#include <vector>

// The model reader hands its readers the elements, attributes, texts, lines
// and errors that QXmlStreamReader finds in the same bytes, whether it
// tokenizes as it goes (small documents), on a thread of its own, or in
// parts cut where pages start (large ones, in chunks), and whatever stands
// where a part is cut.
class TestModelReader : public QObject
{
    Q_OBJECT

    // Every element as a reader of elements sees it: name, attributes and
    // children, with the text of elements that hold only text.
    template <typename Reader>
    static QString outline(Reader &reader)
    {
        QString result;
        while (reader.readNextStartElement())
            result += element(reader);
        // The error goes into the string with its line, so a malformed document passes only if
        // both readers stop with the same words on the same line.
        if (reader.hasError())
            result += QStringLiteral("error line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return result;
    }

    template <typename Reader>
    static QString element(Reader &reader)
    {
        QString result = QLatin1Char('<') + reader.name().toString() + QLatin1Char('@')
                         + QString::number(reader.lineNumber());
        for (const auto &a : reader.attributes())
            result += QStringLiteral(" %1=[%2]").arg(a.name().toString(), a.value().toString());
        result += QLatin1Char('>');
        QString text;
        bool children = false;
        // The recursive call below takes in a child up to and including its end tag, so an end
        // element seen by this loop is the element's own.
        while (reader.readNext() != QXmlStreamReader::Invalid && !reader.isEndElement()) {
            if (reader.isStartElement()) {
                children = true;
                result += element(reader);
            } else if (reader.isCharacters() || reader.isEntityReference()) {
                // Text is gathered over all pieces, since a comment, an entity or a chunk border
                // may split it at different places in the two readers.
                text += reader.text();
            }
        }
        // Blanks count here: an element that holds three spaces gives them in brackets, while the
        // indents around child elements are left out.
        if (!children)
            result += QLatin1Char('[') + text + QLatin1Char(']');
        // Where a reader stands after an error is its own affair.
        if (reader.hasError())
            return result;
        return result + QStringLiteral("</") + reader.name().toString() + QLatin1Char('>');
    }

    static QString expected(const QByteArray &xml)
    {
        // QXmlStreamReader sets the standard: the tests hold no outlines written by hand, so what
        // it makes of a malformed document is right by definition.
        QXmlStreamReader reader(xml);
        return outline(reader);
    }

    static QString read(const QByteArray &xml)
    {
        CModelReader reader(xml);
        return outline(reader);
    }

    // A document large enough to be tokenized on a thread, in many chunks:
    // nested elements with attributes, indents, text-only elements.
    static QByteArray large()
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root format=\"1\">\n";
        // A page takes about 210 bytes, so 12,000 of them come to some 2.5 MB. The page's number
        // in its id, title and text makes a lost, doubled or swapped chunk show in the outline.
        for (int i = 0; i < 12000; ++i) {
            xml += "  <page id=\"" + QByteArray::number(i) + "\" title=\"P&amp;" + QByteArray::number(i) + "\">\n";
            xml += "    <block kind=\"text\" x=\"0.5\"><delegate/></block>\n";
            xml += "    <!-- a comment between the blocks -->\n";
            xml += "    <entry>  text " + QByteArray::number(i) + " &lt;kept&gt; </entry>\n";
            xml += "    <entry>   </entry>\n  </page>\n";
        }
        return xml + "</root>\n";
    }

    // A document of many small pages, large enough to be read in parts,
    // with page(i) the text of the i-th: 2,500 pages at least.
    static QByteArray paged(const QByteArray &head, const std::function<QByteArray(int)> &page,
                            const QByteArray &tail = "</root>\n")
    {
        QByteArray xml = head;
        // Both limits must be met. Pages of 21 bytes, as in namesKeepTheirNumbers, run on to about
        // 4,900 before 100 KiB are reached, while longer ones stop at 2,500. Index 2000 is
        // therefore always reached, which the rows that break a document there need.
        for (int i = 0; i < 2500 || xml.size() < 100 * 1024; ++i)
            xml += page(i);
        return xml + tail;
    }

    static QByteArray plainPage(int i)
    {
        return "  <page id=\"" + QByteArray::number(i) + "\">\n    <block kind=\"text\"><entry>text " + QByteArray::number(i)
               + "</entry></block>\n  </page>\n";
    }

private slots:
    void readsAsQXmlStreamReaderDoes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The rows up to the cut short large document cover the kinds of content one by one; the
        // rows named in parts, built by paged, repeat the harder ones around the places where a
        // document may be cut.
        QTest::newRow("elements and attributes") << QByteArray("<a x=\"1\" y='two'><b/><c z=\"&quot;3&quot;\"/></a>");
        QTest::newRow("indents between elements")
            << QByteArray("<?xml version=\"1.0\"?>\n<a>\n  <b>\n    <c/>\n  </b>\n</a>\n");
        QTest::newRow("blanks as an element's text") << QByteArray("<a><b>   </b><c>\n</c></a>");
        QTest::newRow("text split by a comment and an entity")
            << QByteArray("<a><b>one <!-- c --> two &amp; three</b></a>");
        QTest::newRow("CDATA") << QByteArray("<a><b><![CDATA[ <not an element> ]]></b></a>");
        QTest::newRow("processing instruction and DTD")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a><?pi data?><a><b/></a>");
        QTest::newRow("cut short") << QByteArray("<a><b x=\"1\"><c>");
        QTest::newRow("end tag that does not match") << QByteArray("<a>\n<b>\n</c>\n</a>");
        QTest::newRow("not xml") << QByteArray("this is not < xml");
        QTest::newRow("large, on a thread") << large();
        QByteArray broken = large();
        // Takes off the root's end tag with its line feed, 8 bytes, and 4 bytes more, so the
        // document stops inside the end tag of the last page.
        broken.chop(12);
        QTest::newRow("large, cut short") << broken;

        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n <magazine id=\"1\">\n";
        const QByteArray tail = " </magazine>\n</root>\n";
        QTest::newRow("in parts") << paged(head, plainPage, tail);
        // The prefixes q and m are declared ahead of the first page and used in the pages, so a
        // part that starts at a later page must still know them. The entities in the address of q
        // must be resolved there as well.
        QTest::newRow("in parts, namespaces declared ahead")
            << paged("<root xmlns=\"urn:d\" xmlns:q=\"urn:q&amp;&quot;\"><magazine xmlns:m=\"urn:m\">",
                     [](int i) -> QByteArray { return "<page q:n=\"" + QByteArray::number(i) + "\"><m:x/></page>\n"; },
                     "</magazine></root>");
        // The page tags inside the comment and the CDATA section start no page, so a cut at one of
        // them would give a different outline.
        QTest::newRow("in parts, page tags in comments and CDATA")
            << paged(head,
                     [](int i) -> QByteArray {
                         return "<!-- <page a> --><page><![CDATA[<page b=\"" + QByteArray::number(i)
                                + "\"> ]]></page>\n";
                     },
                     tail);
        QTest::newRow("in parts, text and comments between pages")
            << paged(head, [](int i) -> QByteArray { return "<page/>t" + QByteArray::number(i) + "<!-- c -->  \n <!-- d -->"; },
                     tail);
        QTest::newRow("in parts, text before the first page") << paged("<root>text", plainPage, "</root>");
        // XML reads a carriage return, alone or before a line feed, as one line feed. The text of
        // an even page is therefore two line feeds, made from three bytes, and the line numbers
        // have to follow the same count.
        QTest::newRow("in parts, carriage returns")
            << paged(head, [](int i) -> QByteArray { return QByteArray(i % 2 ? "<page>\r\n<a/>\r</page>\r" : "<page>\r\r\n</page>\n"); },
                     tail);
        // The characters take two, three and four bytes in UTF-8, so a chunk that ends within one
        // of them must not spoil it.
        QTest::newRow("in parts, letters of many bytes")
            << paged(head, [](int i) -> QByteArray { return "<page t=\"\xc3\xa9\xe2\x82\xac" + QByteArray::number(i) + "\">\xf0\x9f\x98\x80</page>\n"; },
                     tail);
        // These bytes are not valid UTF-8 where they stand, so a part without the declaration must
        // still be decoded by the encoding named at the top.
        QTest::newRow("in parts, latin-1")
            << paged("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root>",
                     [](int) -> QByteArray { return QByteArray("<page t=\"\xe9\">\xe0</page>\n"); }, "</root>");
        QTest::newRow("in parts, entities of a DTD")
            << paged("<!DOCTYPE root [<!ENTITY e \"ent\">]><root>", [](int) -> QByteArray { return QByteArray("<page>&e;</page>\n"); },
                     "</root>");
        // Pages open at two depths here: two of three steps put a page with another inside it into
        // the open page, and the third closes that page and opens the next. A cut at a page start
        // must keep the right depth.
        QTest::newRow("in parts, pages within pages")
            << paged("<root><page>", [](int i) -> QByteArray { return i % 3 ? QByteArray("<page><page/></page>\n") : QByteArray("</page><page>"); },
                     "</page></root>");
        QTest::newRow("in parts, root closed early")
            << paged("<root>", [](int i) -> QByteArray { return i == 2000 ? QByteArray("</root>") : plainPage(i); }, "</root>");
        QTest::newRow("in parts, end tag that does not match late")
            << paged(head, [](int i) -> QByteArray { return i == 2000 ? QByteArray("<page><a></b></page>\n") : plainPage(i); }, tail);
        QTest::newRow("in parts, entity not declared late")
            << paged(head, [](int i) -> QByteArray { return i == 2000 ? QByteArray("<page>&nope;</page>\n") : plainPage(i); }, tail);
        QTest::newRow("in parts, prefix not declared late")
            << paged(head, [](int i) -> QByteArray { return i == 2000 ? QByteArray("<page><z:a/></page>\n") : plainPage(i); }, tail);
        QTest::newRow("in parts, cut short within a page")
            << paged(head, plainPage, "  <page id=\"x\"><block");
    }

    void readsAsQXmlStreamReaderDoes()
    {
        QFETCH(QByteArray, xml);
        QCOMPARE(read(xml), expected(xml));
    }

    // A reader that stops with an error reads nothing more, says where it
    // stopped, and ends without waiting for the rest of a large document.
    void raisedErrorStopsTheReading()
    {
        CModelReader reader(large());
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        // The reader now stands on the first page. A thread may have tokenized far beyond it, but
        // the line reported after the error must stay that of the element the caller has reached.
        const qint64 line = reader.lineNumber();
        reader.raiseError(QStringLiteral("refused here"));
        QVERIFY(reader.hasError());
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.errorString(), QStringLiteral("refused here"));
        QCOMPARE(reader.lineNumber(), line);
        QVERIFY(!reader.readNextStartElement());
        QCOMPARE(reader.readNext(), QXmlStreamReader::Invalid);
    }

    // Large documents share one tokenizing thread; one read while another
    // holds it, or on other threads at the same time, gets a thread of its
    // own, and the shared one serves again once a reading ends, at its end
    // or at an error.
    void readsLargeDocumentsTogether()
    {
        const QByteArray first = large();
        QByteArray second = large();
        // The new name is as long as the old one, so both documents have the same size and lines
        // and differ in names alone. Tokens that stray from one reading into the other then show
        // in the outline.
        second.replace("page", "leaf");
        const QString firstOutline = expected(first);
        const QString secondOutline = expected(second);
        {
            // The scope matters: the reader is destroyed with most of the document unread, before
            // the next one is made.
            CModelReader stopped(first);
            QVERIFY(stopped.readNextStartElement());
            stopped.raiseError(QStringLiteral("refused"));
        }
        CModelReader outer(first);
        QVERIFY(outer.readNextStartElement());
        // outer is still open in the middle of its document here, and must go on from the same
        // place afterwards.
        QCOMPARE(read(second), secondOutline);
        // Brings the plain reader to the same root element, so that the two outlines start at the
        // same point.
        QXmlStreamReader plain(first);
        QVERIFY(plain.readNextStartElement());
        QCOMPARE(element(outer), element(plain));

        // Sized before the threads start and not resized after, so each thread can write its own
        // element without a lock. The index is captured by value because the loop goes on changing
        // it.
        std::vector<QString> outlines(4);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < outlines.size(); ++i)
            threads.emplace_back([&, i] { outlines[i] = read(i % 2 ? second : first); });
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(QStringList(outlines.begin(), outlines.end()),
                 QStringList({firstOutline, secondOutline, firstOutline, secondOutline}));
        QCOMPARE(read(second), secondOutline);
    }

    // A name keeps its number throughout a document read in parts, each
    // tokenized with numbers of its own.
    void namesKeepTheirNumbers()
    {
        const QByteArray xml =
            paged("<root>", [](int i) -> QByteArray { return "<page a" + QByteArray::number(i % 7) + "=\"1\" id=\"2\"/>"; }, "</root>");
        // The seven names a0 to a6 and id make eight, and they come back in page after page
        // throughout the document.
        CModelReader reader(xml);
        QHash<QString, int> numbers;
        while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
            for (const CModelReader::Attribute &a : reader.attributes()) {
                // On first sight of a name the default is its own number, so the comparison holds
                // and the number is stored; from then on the stored number must match.
                const int number = numbers.value(a.name().toString(), a.nameId());
                QCOMPARE(a.nameId(), number);
                numbers.insert(a.name().toString(), number);
            }
        }
        QVERIFY(!reader.hasError());
        QCOMPARE(numbers.size(), 8);
        const QList<int> values = numbers.values();
        // As many different numbers as names: no two names may share one.
        QCOMPARE(QSet<int>(values.begin(), values.end()).size(), 8);
    }

    void skipsAnElementWithItsContent()
    {
        CModelReader reader(QByteArrayLiteral("<a><b><c><d/></c></b><e k=\"v\"/></a>"));
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("b"));
        // Skipping ends on the end tag of b, past the nested c and d. The next start element is
        // then its sibling e, not something inside b.
        reader.skipCurrentElement();
        QVERIFY(reader.isEndElement());
        QCOMPARE(reader.name(), QLatin1String("b"));
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("e"));
        QVERIFY(reader.attributes().hasAttribute(QLatin1String("k")));
        QCOMPARE(reader.attributes().value(QStringLiteral("k")), QLatin1String("v"));
        QVERIFY(reader.attributes().value(QLatin1String("missing")).isNull());
    }
};

QUILLON_TEST_GUILESS_MAIN(TestModelReader)
#include "tst_modelreader.moc"

#include "testmain.h"

#include "cmodelreader.h"

#include <QXmlStreamReader>

#include <thread>
#include <vector>

// The model reader hands its readers the elements, attributes, texts and
// errors that QXmlStreamReader finds in the same bytes, whether it tokenizes
// as it goes (small documents) or on a thread of its own (large ones, in
// chunks).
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
        if (reader.hasError())
            result += QStringLiteral("error line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return result;
    }

    template <typename Reader>
    static QString element(Reader &reader)
    {
        QString result = QLatin1Char('<') + reader.name().toString();
        for (const auto &a : reader.attributes())
            result += QStringLiteral(" %1=[%2]").arg(a.name().toString(), a.value().toString());
        result += QLatin1Char('>');
        QString text;
        bool children = false;
        while (reader.readNext() != QXmlStreamReader::Invalid && !reader.isEndElement()) {
            if (reader.isStartElement()) {
                children = true;
                result += element(reader);
            } else if (reader.isCharacters() || reader.isEntityReference()) {
                text += reader.text();
            }
        }
        if (!children)
            result += QLatin1Char('[') + text + QLatin1Char(']');
        // Where a reader stands after an error is its own affair.
        if (reader.hasError())
            return result;
        return result + QStringLiteral("</") + reader.name().toString() + QLatin1Char('>');
    }

    static QString expected(const QByteArray &xml)
    {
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
        for (int i = 0; i < 12000; ++i) {
            xml += "  <page id=\"" + QByteArray::number(i) + "\" title=\"P&amp;" + QByteArray::number(i) + "\">\n";
            xml += "    <block kind=\"text\" x=\"0.5\"><delegate/></block>\n";
            xml += "    <!-- a comment between the blocks -->\n";
            xml += "    <entry>  text " + QByteArray::number(i) + " &lt;kept&gt; </entry>\n";
            xml += "    <entry>   </entry>\n  </page>\n";
        }
        return xml + "</root>\n";
    }

private slots:
    void readsAsQXmlStreamReaderDoes_data()
    {
        QTest::addColumn<QByteArray>("xml");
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
        broken.chop(12);
        QTest::newRow("large, cut short") << broken;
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
        second.replace("page", "leaf");
        const QString firstOutline = expected(first);
        const QString secondOutline = expected(second);
        {
            CModelReader stopped(first);
            QVERIFY(stopped.readNextStartElement());
            stopped.raiseError(QStringLiteral("refused"));
        }
        CModelReader outer(first);
        QVERIFY(outer.readNextStartElement());
        QCOMPARE(read(second), secondOutline);
        QXmlStreamReader plain(first);
        QVERIFY(plain.readNextStartElement());
        QCOMPARE(element(outer), element(plain));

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

    void skipsAnElementWithItsContent()
    {
        CModelReader reader(QByteArrayLiteral("<a><b><c><d/></c></b><e k=\"v\"/></a>"));
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name(), QLatin1String("b"));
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

/*
 * Runs files through the database converter and reads the SQLite result back to compare it. A
 * typical test opens a fixture, sets what the format needs (delimiter and qualifier, or the record
 * tag), calls fillDatabase() and hands databaseFileName() to read(), which returns columns, rows
 * and settings as text. Other tests call CTableParsers directly for XML records, column names and
 * the bound on attributes. The large inputs are built in memory, and some of them also have to be
 * handled within a time limit. Converters are local to a test, so no test depends on another's.
 */
#include "capppaths.h"
#include "tables/cdatabaseconverter.h"
#include "tables/ctableparsers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QUILLON_TEST_DATA "/database/") + name;
}

// The tables of a written database: "data" rows as text joined by "|",
// and the number of settings columns with their ids and fields.
struct Written
{
    QStringList columns;
    QStringList rows;
    int settingsColumns = 0;
    QStringList settings;
};

// Opens the file under a connection name of its own and turns every value into text, so NULL and
// an empty string look alike in the result. The file name is relative to CAppPaths::tempPath(), as
// databaseFileName() gives it.
Written read(const QString &file)
{
    Written result;
    const QString path = CAppPaths::tempPath() + file;
    {
        // The connection, the queries and the model live in this inner block because
        // removeDatabase() below needs every user of the connection gone; otherwise Qt warns that
        // it is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        db.open();
        const QSqlRecord record = db.record(QStringLiteral("data"));
        for (int i = 0; i < record.count(); ++i)
            result.columns.append(record.fieldName(i));
        QSqlQuery query(QStringLiteral("SELECT * FROM data ORDER BY id"), db);
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < record.count(); ++i)
                values.append(query.value(i).toString());
            result.rows.append(values.join(QLatin1Char('|')));
        }
        result.settingsColumns = db.record(QStringLiteral("settings")).count();
        QSqlQuery settings(QStringLiteral("SELECT id, field, visible, type FROM settings ORDER BY id"), db);
        // The four-string arg() replaces all places in one pass, so a column name that holds a
        // percent sign and a digit is not replaced again.
        while (settings.next())
            result.settings.append(QStringLiteral("%1 %2 %3 %4")
                                       .arg(settings.value(0).toString(), settings.value(1).toString(),
                                            settings.value(2).toString(), settings.value(3).toString()));
        // The editor's own table model must be able to select it.
        QSqlTableModel model(nullptr, db);
        model.setTable(QStringLiteral("data"));
        // The failure travels as an extra first row, so a caller that compares the rows fails and
        // prints the reason.
        if (!model.select())
            result.rows.prepend(QStringLiteral("table model cannot select"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

} // namespace

class TestDatabaseConverter : public QObject
{
    Q_OBJECT

private slots:
    void csv_data();
    void csv();
    void xml();
    void xmlRecords_data();
    void xmlRecords();
    void html();
    void badFiles_data();
    void badFiles();
    void images();
    void blankAndCalendar();
    void columnNames_data();
    void columnNames();
    void manyEqualHeadersCostTheirCount();
    void wideTables_data();
    void wideTables();
    void attributeBound_data();
    void attributeBound();
    void attributeBoundOfLargeText_data();
    void attributeBoundOfLargeText();
};

// The columns start with the row id that the converter adds, and each expected row starts with its
// number. The notes column is how many remarks the import must leave.
void TestDatabaseConverter::csv_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("notes");

    QTest::newRow("semicolon, line break and quotes inside fields")
        << "semicolon.csv" << ";" << "\"" << QStringList{"id", "name", "price", "note"}
        << QStringList{"1|Tea; green|3.5|line one\nline two", "2|Coffee|2|", "3|Juice|1|said \"hi\""} << 1;
    // The header has three names. The first record has two values and is padded to 1|1|2||; the
    // second has four, so a further column appears, named after its position: Column 4.
    QTest::newRow("ragged records are padded or get columns")
        << "ragged.csv" << "," << "\"" << QStringList{"id", "a", "b", "c", "Column 4"}
        << QStringList{"1|1|2||", "2|1|2|3|4"} << 2;
    QTest::newRow("local 8-bit") << "latin1.csv" << "," << "\"" << QStringList{"id", "name", "town"}
                                 << QStringList{QString::fromUtf8("1|José|Köln")} << 0;
    QTest::newRow("byte-order mark") << "bom.csv" << "," << "\"" << QStringList{"id", "name", "town"}
                                     << QStringList{QString::fromUtf8("1|José|Köln")} << 0;
}

void TestDatabaseConverter::csv()
{
    QFETCH(QString, file);
    QFETCH(QString, delimiter);
    QFETCH(QString, qualifier);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, rows);
    QFETCH(int, notes);

    CDatabaseConverter converter;
    QVERIFY2(converter.openFile(fixture(file)), qPrintable(converter.errorString()));
    QCOMPARE(converter.fileType(), int(CDatabaseConverter::CsvFile));
    converter.setCsvDelimiter(delimiter);
    converter.setCsvTextQualifer(qualifier);
    // mid(1, 3) drops the row id and stops after three names. For the ragged file this is a, b, c,
    // since Column 4 is no header of the file but comes from a longer record.
    QCOMPARE(converter.csvHeaders(), columns.mid(1, 3));
    QVERIFY(converter.fillDatabase());
    QCOMPARE(converter.notes().size(), notes);
    const Written written = read(converter.databaseFileName());
    QCOMPARE(written.columns, columns);
    QCOMPARE(written.rows, rows);
    QCOMPARE(written.settingsColumns, 30);
    QCOMPARE(written.settings.size(), columns.size() - 1);
    QCOMPARE(written.settings.first(), QStringLiteral("1 %1 Always Text").arg(columns.at(1)));
}

void TestDatabaseConverter::xml()
{
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(fixture("catalog.xml")));
    QCOMPARE(converter.fileType(), int(CDatabaseConverter::XmlFile));
    QCOMPARE(converter.getXmlTags(), (QStringList{"book", "catalog", "shelf"}));
    converter.setXmlTag("book");
    // The headers join the fields of all records: the first book has no year and the second no
    // author, yet both fields get a column.
    QCOMPARE(converter.xmlHeaders(), (QStringList{"id", "title", "author", "year"}));
    QCOMPARE(converter.getDataFromXmlRow(1).value("year"), QStringLiteral("1815"));
    // Rows count from 0 and there are two books, so 2 is just past the end and gives an empty
    // result.
    QVERIFY(converter.getDataFromXmlRow(2).isEmpty());
    QVERIFY(converter.fillDatabase());
    Written written = read(converter.databaseFileName());
    // The attribute "id" may not take the row id's name.
    QCOMPARE(written.columns, (QStringList{"id", "id 2", "title", "author", "year"}));
    QCOMPARE(written.rows, (QStringList{"1|b1|Dune|Herbert|", "2|b2|Emma||1815"}));

    converter.setXmlTag("shelf");
    QVERIFY(converter.fillDatabase());
    written = read(converter.databaseFileName());
    QCOMPARE(written.rows, QStringList{"1|A"});
}

void TestDatabaseConverter::xmlRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("error");

    QTest::newRow("attributes, children, entities, CDATA")
        << QByteArray("<r><row a=\"x &amp; y\"><f>1 &lt; 2</f><g><![CDATA[<b>]]></g></row><row><f>  3 </f></row></r>")
        << QStringList{"a=x & y;f=1 < 2;g=<b>", "f=3"} << QString();
    QTest::newRow("a field's text from all its elements")
        << QByteArray("<r><row><f>a<i>b</i><!-- no -->c</f></row></r>") << QStringList{"f=abc"} << QString();
    QTest::newRow("a record of text only; non-ASCII spaces trimmed")
        << QString::fromUtf8("<r><row>  hi  </row><row><f>\u00A0x y\u3000</f></row></r>").toUtf8()
        << QStringList{"row=hi", "f=x y"} << QString();
    QTest::newRow("namespaces: local names")
        << QByteArray("<r xmlns:p=\"urn:p\"><p:row p:a=\"1\"><p:f>2</p:f></p:row></r>") << QStringList{"a=1;f=2"}
        << QString();
    // The é is two bytes here. Read as the ISO-8859-1 that the declaration names, it would come
    // out as two characters, Ã©.
    QTest::newRow("the bytes are UTF-8 whatever the declaration says")
        << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><row><f>é</f></row></r>").toUtf8()
        << QStringList{QString::fromUtf8("f=é")} << QString();
    QTest::newRow("entities of a document type")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"ent\">]><r><row><f>&e;</f></row></r>") << QStringList{"f=ent"}
        << QString();
    // On the third line the closing tag of row, which comes while f is still open, takes columns
    // 10 to 15, so the fault is placed at its last character.
    QTest::newRow("not well-formed: line and column")
        << QByteArray("<r>\n<row><f>1</f></row>\n<row><f>2</row></r>") << QStringList()
        << QStringLiteral("line 3, column 15");
    QTest::newRow("an undeclared prefix") << QByteArray("<r><p:row><f>1</f></p:row></r>") << QStringList()
                                          << QStringLiteral("line 1, column");
}

void TestDatabaseConverter::xmlRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, records);
    QFETCH(QString, error);

    QStringList names;
    QStringList seen;
    // Collects each record as name=value pairs joined by semicolons. A field carries an index into
    // names and a pointer with a size, so its text is built from exactly that many bytes.
    // Returning true lets the reader go on to the next record.
    const QString fault = CTableParsers::readXml(text, QStringLiteral("row"), names, [&](const CTableParsers::XmlRecord &fields) {
        QStringList values;
        for (const CTableParsers::XmlField &field : fields)
            values.append(names.at(field.name) + QLatin1Char('=') + QString::fromUtf8(field.data, field.size));
        seen.append(values.join(QLatin1Char(';')));
        return true;
    });
    // The records before a fault are dropped by the caller.
    if (error.isEmpty())
        QCOMPARE(seen, records);
    QVERIFY2(error.isEmpty() ? fault.isEmpty() : fault.contains(error), qPrintable(fault));

    // The tags come from the same reader; only the head is read, so a cut
    // text is no fault.
    QString tagsFault;
    const QStringList tags = CTableParsers::xmlTags(text, &tagsFault);
    QCOMPARE(tags.isEmpty(), !error.isEmpty());
    QVERIFY2(error.isEmpty() ? tagsFault.isEmpty() : tagsFault.contains(QLatin1String("line")), qPrintable(tagsFault));
    // The third argument limits the bytes read. Three fewer cut the final closing tag of r after
    // its first character, and the tags must still be the same.
    if (error.isEmpty())
        QCOMPARE(CTableParsers::xmlTags(text, &tagsFault, text.size() - 3), tags);
}

void TestDatabaseConverter::html()
{
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(fixture("table.html")));
    QCOMPARE(converter.fileType(), int(CDatabaseConverter::TableFile));
    QVERIFY(converter.fillDatabase());
    const Written written = read(converter.databaseFileName());
    QCOMPARE(written.columns, (QStringList{"id", "Item", "Cost"}));
    QCOMPARE(written.rows, (QStringList{"1|Pen|1 & 2", "2|Ink blue|3"}));
}

void TestDatabaseConverter::badFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("notExcel");

    // The only row that opens: the missing closing qualifier is found when fillDatabase() reads
    // the records, not on opening.
    QTest::newRow("unbalanced qualifier") << "unbalanced.csv" << true << "qualifier is not closed" << false;
    QTest::newRow("not well-formed XML") << "broken.xml" << false << "line 4, column" << false;
    QTest::newRow("HTML without a table") << "notable.html" << false << "no table" << false;
    // Named .csv but recognised as a spreadsheet, so the suffix alone does not decide. The signal,
    // not the message, is what this row and the picture row check.
    QTest::newRow("spreadsheet") << "sheet.csv" << false << "" << true;
    QTest::newRow("empty") << "empty.csv" << false << "is empty" << false;
    QTest::newRow("missing") << "nothing-here.csv" << false << "cannot be read" << false;
    QTest::newRow("a picture") << "pics/one.png" << false << "" << true;
}

void TestDatabaseConverter::badFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(QString, error);
    QFETCH(bool, notExcel);

    CDatabaseConverter converter;
    QSignalSpy spreadsheet(&converter, &CDatabaseConverter::fileItIsNotExcel);
    QCOMPARE(converter.openFile(fixture(file)), opens);
    if (opens)
        QVERIFY(!converter.fillDatabase());
    QVERIFY2(converter.errorString().contains(error), qPrintable(converter.errorString()));
    QCOMPARE(spreadsheet.count(), notExcel ? 1 : 0);
    if (!opens)
        QCOMPARE(converter.fileType(), int(CDatabaseConverter::NoFile));
    // Holds whether opening or filling failed: an empty name means that there is no database to
    // load.
    QVERIFY(converter.databaseFileName().isEmpty());
}

void TestDatabaseConverter::images()
{
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(fixture("images.csv")));
    // The converter hands out canonical paths, so the expected one is resolved too; a symbolic
    // link on the way to the test data would otherwise make them differ.
    const QString picture = QFileInfo(fixture("pics/one.png")).canonicalFilePath();
    // Named twice, listed once; outside the folder, missing or no picture:
    // refused.
    QCOMPARE(converter.getImages(), QStringList{picture});
    QCOMPARE(converter.refusedImages(), (QStringList{"../outside.png", "pics/missing.png", "notes.txt.png"}));
    // Maps the source picture to the name it is stored under. This has to come before the fill,
    // which writes that name into the cells.
    converter.setImages({{picture, "abc.png"}});
    QVERIFY(converter.fillDatabase());
    QCOMPARE(converter.getSavedImages(), QStringList{"abc.png"});
    const Written written = read(converter.databaseFileName());
    // Two rows name the same picture and both get abc.png, while the refused ../outside.png stays
    // in its cell as it was.
    QCOMPARE(written.rows.mid(0, 3), (QStringList{"1|One|abc.png", "2|Two|abc.png", "3|Three|../outside.png"}));
    QCOMPARE(written.settings.at(1), QStringLiteral("2 picture Always Image"));
}

void TestDatabaseConverter::blankAndCalendar()
{
    CDatabaseConverter converter;
    // Five rows of three columns: the last row is its number and three empty values, 5|||.
    converter.emptyDatabase(5, 3);
    QVERIFY(converter.fillDatabase());
    Written written = read(converter.databaseFileName());
    QCOMPARE(written.columns, (QStringList{"id", "Column 1", "Column 2", "Column 3"}));
    QCOMPARE(written.rows.size(), 5);
    QCOMPARE(written.rows.last(), QStringLiteral("5|||"));
    QCOMPARE(written.settings, (QStringList{"1 Column 1 Always Text", "2 Column 2 Always Text", "3 Column 3 Always Text"}));

    converter.calendarDatabase();
    QVERIFY(converter.fillDatabase());
    written = read(converter.databaseFileName());
    QCOMPARE(written.columns, (QStringList{"id", "date", "event"}));
    QVERIFY(written.rows.size() >= 365);
    QCOMPARE(written.rows.first(), QStringLiteral("1|%1|").arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(written.settingsColumns, 30);
}

void TestDatabaseConverter::columnNames_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("names");
    // The row id's names are taken from the start, so id and ROWID get a 2. Blank headers are
    // named after their position counted from 1, which gives Column 3 and Column 7. Case does not
    // make a name different: name after Name becomes name 2. Quotes go from the ends, but the one
    // before hi stays.
    QTest::newRow("quotes, brackets, blanks, dots, duplicates, row ids")
        << QStringList{"\"id\"", "[x]", "", "a.b", "Name", "name", "  ", "ROWID", "say \"hi\""}
        << QStringList{"id 2", "(x)", "Column 3", "a.b", "Name", "name 2", "Column 7", "ROWID 2", "say \"hi"};
    // The first a and a 2 are kept, the next a finds 2 taken and becomes a 3, A goes on with 4,
    // and the header a 3, whose name is now gone, becomes a 3 2.
    QTest::newRow("a number taken by a header of its own")
        << QStringList{"a", "a 2", "a", "A", "a 3"} << QStringList{"a", "a 2", "a 3", "A 4", "a 3 2"};
    // The names must not serve as a pattern for arg(): x%1 has to become x%1 2 with its percent
    // sign intact.
    QTest::newRow("percent signs stay as they are") << QStringList{"x%1", "x%1", "%2"}
                                                    << QStringList{"x%1", "x%1 2", "%2"};
}

void TestDatabaseConverter::columnNames()
{
    QFETCH(QStringList, headers);
    QFETCH(QStringList, names);
    QCOMPARE(CTableParsers::columnNames(headers), names);

    // Written and selected through the driver as they are.
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(fixture("headers.csv")));
    QVERIFY(converter.fillDatabase());
    const Written written = read(converter.databaseFileName());
    QCOMPARE(written.columns, (QStringList{"id", "id 2", "(x)", "Column 3", "a.b", "Name", "name 2"}));
    QCOMPARE(written.rows, QStringList{"1|1|2|3|4|5|6"});
}

void TestDatabaseConverter::manyEqualHeadersCostTheirCount()
{
    // Each duplicate used to try every number below its own: 20000 equal
    // headers took minutes.
    QElapsedTimer clock;
    clock.start();
    const QStringList names = CTableParsers::columnNames(QVector<QString>(20000, QStringLiteral("Price")).toList());
    // Trying every lower number for each header would be about 20000 * 20000 / 2 = 200 million
    // lookups; the limit leaves room for a slow machine, but not for that.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(names.size(), 20000);
    QCOMPARE(names.mid(0, 3), (QStringList{"Price", "Price 2", "Price 3"}));
    QCOMPARE(names.last(), QStringLiteral("Price 20000"));
}

// As wide as a table may be, a table imports; one column more is refused
// as soon as its header (its first XML record) is read, and has no
// preview. Many distinct field names cost no more than their count.
void TestDatabaseConverter::wideTables_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("fills");

    auto csv = [](int columns, bool equal) -> QByteArray {
        QByteArrayList header, record;
        for (int i = 0; i < columns; ++i) {
            header.append(equal ? QByteArray("n") : "n" + QByteArray::number(i));
            record.append(QByteArray::number(i));
        }
        return header.join(',') + '\n' + record.join(',') + '\n';
    };
    // The inputs are joined from their parts: a "+=" of a concatenation
    // reserves no more than it needs, so each one would copy all before it.
    auto xml = [](int names, bool attributes) -> QByteArray {
        // Writes all the fields into one record, as attributes or as child elements, then adds a
        // second record with f0 alone. That repeats a known field, so the number of columns does
        // not grow.
        QByteArrayList parts{attributes ? "<row" : "<row>"};
        for (int i = 0; i < names; ++i) {
            const QByteArray name = "f" + QByteArray::number(i);
            if (attributes)
                parts.append(" " + name + "=\"" + QByteArray::number(i) + "\"");
            else
                parts.append("<" + name + ">" + QByteArray::number(i) + "</" + name + ">");
        }
        parts.append(attributes ? "/>" : "</row>");
        return "<rows>" + parts.join() + "<row><f0>x</f0></row></rows>";
    };
    // What a document type brings counts too.
    auto declared = [](int attributes) -> QByteArray {
        // Each declaration gives row an attribute with a default value, which an XML reader adds
        // to the element although the record itself has none written.
        QByteArrayList parts{"<!DOCTYPE rows [<!ATTLIST row"};
        for (int i = 0; i < attributes; ++i)
            parts.append(" d" + QByteArray::number(i) + " CDATA 'x'");
        return parts.join() + ">]><rows><row><f>1</f></row></rows>";
    };
    const int most = CDatabaseConverter::maxColumns();
    QTest::newRow("CSV, the most columns") << "csv" << csv(most, false) << true << true;
    QTest::newRow("CSV, one more") << "csv" << csv(most + 1, false) << true << false;
    QTest::newRow("CSV, 20000 equal names") << "csv" << csv(20000, true) << true << false;
    QTest::newRow("XML, the most fields") << "xml" << xml(most, false) << true << true;
    QTest::newRow("XML, one more") << "xml" << xml(most + 1, false) << true << false;
    QTest::newRow("XML, 100000 distinct fields") << "xml" << xml(100000, false) << true << false;
    QTest::newRow("XML, the most attributes") << "xml" << xml(most, true) << true << true;
    // Unlike too many child elements, which are refused on filling, this many attributes in one
    // element already stop openFile().
    QTest::newRow("XML, 100000 distinct attributes") << "xml" << xml(100000, true) << false << false;
    QTest::newRow("XML, 100000 declared attributes") << "xml" << declared(100000) << false << false;
    // A large file's tags are listed from its head while the rest is checked.
    const QByteArray plain = QByteArray("<row><f0>x</f0></row>\n").repeated(CDatabaseConverter::xmlTagsBytes / 20);
    // Cuts off the opening rows tag, so that the wide record can be put before or after the plain
    // ones; the closing tag is cut and added again below.
    const QByteArray wide = xml(100000, true).mid(int(strlen("<rows>")));
    QTest::newRow("XML, 100000 attributes after a long head")
        << "xml" << "<rows>" + plain + wide.left(wide.size() - int(strlen("</rows>"))) + "</rows>" << false << false;
    QTest::newRow("XML, 100000 attributes before a long tail")
        << "xml" << "<rows>" + wide.left(wide.size() - int(strlen("</rows>"))) + plain + "</rows>" << false << false;
    // The words of a page's script are no attributes, whatever it compares.
    const QByteArray script = "<html><head><script>" + QByteArray("if (a <b) { c = '<d'; } ").repeated(3000)
                              + "</SCRIPT></head><body><table><tr>" + QByteArray("<td>h</td>").repeated(most)
                              + "</tr></table></body></html>";
    // The script's end tag is in capitals and must still end it; the table after it has the most
    // columns allowed and imports.
    QTest::newRow("HTML with a long script") << "html" << script << true << true;
}

// The headers are asked for straight after opening, before the fill, so they show what the preview
// gives. A table that is too wide must leave no headers and no database and name the limit in the
// message, whether opening or filling refuses it.
void TestDatabaseConverter::wideTables()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(bool, fills);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    QElapsedTimer clock;
    clock.start();
    CDatabaseConverter converter;
    QCOMPARE(converter.openFile(path), opens);
    const QStringList headers = suffix == QLatin1String("xml") ? converter.xmlHeaders() : converter.csvHeaders();
    if (opens)
        QCOMPARE(converter.fillDatabase(), fills);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    if (fills) {
        QCOMPARE(headers.size(), CDatabaseConverter::maxColumns());
        // One more than the limit, because the row id does not count towards it.
        QCOMPARE(read(converter.databaseFileName()).columns.size(), CDatabaseConverter::maxColumns() + 1);
        return;
    }
    QVERIFY(headers.isEmpty());
    QVERIFY2(converter.errorString().contains(QString::number(CDatabaseConverter::maxColumns())),
             qPrintable(converter.errorString()));
    QVERIFY(converter.databaseFileName().isEmpty());
}

// The bound that keeps elements of too many attributes from the readers:
// quoted text, comments, instructions and the text of scripts and styles
// hold no attributes; a document type's quotes do count.
void TestDatabaseConverter::attributeBound_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("most");
    QTest::newRow("quoted > and blanks") << QByteArray("<r a=\"1\" b='x > y  z' c=3/><s/>") << 3;
    // The result is an upper bound, not an exact count: this element has one attribute, but the
    // blanks between its parts bring it to 3.
    QTest::newRow("blanks around = and before /") << QByteArray("<r   a = \"1\" />") << 3;
    QTest::newRow("tabs and line ends") << QByteArray("<a\tb\nc\rd>") << 3;
    QTest::newRow("comment and instruction")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- <a b c d e> --><r x=\"1\"/>") << 1;
    QTest::newRow("CDATA") << QByteArray("<r><![CDATA[<a b c d>]]></r>") << 0;
    // The quote runs to the end of the text, so b c d e belong to the value of a and the count is
    // 1.
    QTest::newRow("unclosed quote") << QByteArray("<r a=\"open b c d e") << 1;
    QTest::newRow("unclosed tag") << QByteArray("<r a b c") << 3;
    // A < followed by a blank, a digit or the end of the text starts no element, so nothing here
    // is counted.
    QTest::newRow("text that is no markup") << QByteArray("a < b <1 c d> <") << 0;
    QTest::newRow("script and style, any case")
        << QByteArray("<script>if (a <b c d e) {}</script><STYLE>p <q r s t></Style><p x y>") << 2;
    // The whole name has to match: styles is an ordinary element, so its a and b count.
    QTest::newRow("a name that only starts like style") << QByteArray("<styles a b>x <y></styles>") << 2;
    // The declaration names two attributes with a quoted default each, which gives 2; the element
    // r itself has none.
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r [<!ATTLIST r a CDATA 'x' b CDATA 'y'>]><r/>") << 2;
}

void TestDatabaseConverter::attributeBound()
{
    QFETCH(QByteArray, text);
    QFETCH(int, most);
    QCOMPARE(CTableParsers::mostAttributes(text), most);
}

// A large text is read in stretches side by side: markup that a stretch
// seems to start with but that lies inside a comment, a quoted value or a
// CDATA section begun before it must not count, and real markup anywhere
// must.
void TestDatabaseConverter::attributeBoundOfLargeText_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<QByteArray>("middle");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("most");
    // Eleven attributes in 26 bytes. Counted by mistake even once, it would give 11 instead of the
    // expected 2 or 3.
    const QByteArray wide("<a b c d e f g h i j k l> ");
    QTest::newRow("a long comment") << QByteArray("<r><!--") << wide << QByteArray("-->")
                                    << QByteArray("<row x=\"1\" y=\"2\"/>\n") << 2;
    // The quote opens in head and closes in middle, about 12 MiB later. The a and b of that one
    // element give the 2, more than the 1 of the data rows.
    QTest::newRow("a long quoted value") << QByteArray("<r a=\"") << wide << QByteArray("\" b='1'>")
                                         << QByteArray("<row x=\"1\"/>\n") << 2;
    QTest::newRow("a long CDATA section") << QByteArray("<r><![CDATA[") << wide << QByteArray("]]>")
                                          << QByteArray("<row x y z/>") << 3;
    // The element with nine attributes, a to i, stands between the two halves, so a stretch that
    // begins or ends near the middle must not lose it.
    QTest::newRow("the widest element half way") << QByteArray("<r>") << QByteArray("<row x=\"1\"/>\n")
                                                 << QByteArray("<w a b c d e f g h i/>")
                                                 << QByteArray("<row x=\"1\"/>\n") << 9;
}

void TestDatabaseConverter::attributeBoundOfLargeText()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(QByteArray, middle);
    QFETCH(QByteArray, data);
    QFETCH(int, most);
    // Each half is filled up to 12 MiB, rounded down to whole repeats: 12582912 / 26 gives 483958
    // of the wide filler. The whole text is about 24 MiB.
    const int half = 12 * 1024 * 1024;
    const QByteArray text =
        head + filler.repeated(half / filler.size()) + middle + data.repeated(half / data.size()) + "</r>";
    QCOMPARE(CTableParsers::mostAttributes(text), most);
}

QTEST_GUILESS_MAIN(TestDatabaseConverter)
#include "tst_databaseconverter.moc"

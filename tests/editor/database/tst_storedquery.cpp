/*
 * Checks the translation between a stored query's fields and its SELECT text in both directions.
 * Qt Test runs write() and read() once for each row of the _data slot of the same name. The write
 * rows go from fields to text, the read rows from text to seven fields, including texts that the
 * reader takes in part or not at all.
 */
#include "database/cstoredquery.h"

#include <QtTest>

// Lets QVariant carry the type, which addColumn and QFETCH need for the "query" column.
Q_DECLARE_METATYPE(CStoredQuery)

class TestStoredQuery : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void read_data();
    void read();
};

static CStoredQuery settings(const QString &field, const QString &op, const QString &value, const QString &order,
                             const QString &type, int start, int count)
{
    CStoredQuery query;
    query.whereField = field;
    query.whereOperator = op;
    query.whereValue = value;
    query.orderField = order;
    query.orderType = type;
    query.limitStart = start;
    query.limitCount = count;
    return query;
}

void TestStoredQuery::write_data()
{
    QTest::addColumn<CStoredQuery>("query");
    QTest::addColumn<QString>("text");
    // A query nobody has filled in gives no WHERE and no ORDER BY, but the LIMIT clause is still
    // written.
    QTest::newRow("defaults") << CStoredQuery() << "SELECT * FROM data LIMIT 0, -1";
    QTest::newRow("all clauses") << settings("name", "LIKE", "a%", "price", "DESC", 5, 10)
                                 << "SELECT * FROM data WHERE \"name\" LIKE 'a%' ORDER BY \"price\" DESC LIMIT 5, 10";
    // Quotes are doubled: my "f" becomes "my ""f""" and it's becomes 'it''s', which keeps the
    // semicolon inside the literal. The empty order field drops ORDER BY even though a direction
    // is set, and a count of 0 is written as -1.
    QTest::newRow("quote in the value, blank and quote in the name")
        << settings("my \"f\"", "=", "it's; DROP TABLE data", "", "ASC", 0, 0)
        << "SELECT * FROM data WHERE \"my \"\"f\"\"\" = 'it''s; DROP TABLE data' LIMIT 0, -1";
    // The unlisted operator is replaced by = and the unknown direction x by ASC, so neither text
    // reaches the statement.
    QTest::newRow("an operator from outside the list") << settings("a", "; DELETE", "1", "b", "x", 0, 1)
                                                       << "SELECT * FROM data WHERE \"a\" = '1' ORDER BY \"b\" ASC LIMIT 0, 1";
}

void TestStoredQuery::write()
{
    QFETCH(CStoredQuery, query);
    QFETCH(QString, text);
    QCOMPARE(query.text(), text);
}

void TestStoredQuery::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("read");

    QTest::newRow("default") << "SELECT * FROM data LIMIT 0, -1" << QStringList{"", "=", "", "", "ASC", "0", "-1"};
    // Reading undoes the doubling of quotes that writing applies.
    QTest::newRow("written back")
        << "SELECT * FROM data WHERE \"my \"\"f\"\"\" = 'it''s' ORDER BY \"price\" DESC LIMIT 5, 10"
        << QStringList{"my \"f\"", "=", "it's", "price", "DESC", "5", "10"};
    QTest::newRow("plain field names") << "SELECT * FROM data WHERE name <> 'x' ORDER BY id ASC LIMIT 1, 2"
                                       << QStringList{"name", "<>", "x", "id", "ASC", "1", "2"};
    // The quote after x is followed by a blank and is not doubled, yet it does not end the value,
    // which runs on to the quote before LIMIT.
    QTest::newRow("quote and blank inside the value")
        << "SELECT * FROM data WHERE \"a\" = 'x' y' LIMIT 0, -1" << QStringList{"a", "=", "x' y", "", "ASC", "0", "-1"};
    QTest::newRow("lower-case keywords stop the reading")
        << "SELECT * FROM data where \"a\" = '1' LIMIT 3, 4" << QStringList{"", "=", "", "", "ASC", "0", "0"};
    QTest::newRow("another select is not read") << "SELECT name FROM data LIMIT 3, 4"
                                                << QStringList{"", "=", "", "", "ASC", "0", "0"};
    QTest::newRow("only a limit") << "LIMIT 5, 10" << QStringList{"", "=", "", "", "ASC", "5", "10"};
    // The second blank after WHERE breaks the match. The operator ends up empty instead of =, and
    // LIMIT 3, 4 is not taken.
    QTest::newRow("a WHERE that does not match empties it and stops")
        << "SELECT * FROM data WHERE  \"a\" = '1' LIMIT 3, 4" << QStringList{"", "", "", "", "ASC", "0", "0"};
}

void TestStoredQuery::read()
{
    QFETCH(QString, text);
    QFETCH(QStringList, read);
    CStoredQuery query;
    query.read(text);
    // The limits become strings so that one comparison covers all seven fields. The extra
    // parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QStringList{query.whereField, query.whereOperator, query.whereValue, query.orderField, query.orderType,
                          QString::number(query.limitStart), QString::number(query.limitCount)}),
             read);
}

QTEST_GUILESS_MAIN(TestStoredQuery)
#include "tst_storedquery.moc"

/*
 * Checks the text form of a path in the project tree, a list of row numbers from the magazine
 * down, and which names are accepted for files in the working folder. One table of texts drives
 * both parsers, the strict fromString() and the lenient fromUserString(). The path test then
 * builds a small tree in the shared CProject, which it resets before and after, and goes from
 * object to path and back.
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"

class TestBasePath : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void treeRoundTrip();
    void qualified();
    void ordering();
    void workingFolderNames_data();
    void workingFolderNames();
};

void TestBasePath::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("strictOk");
    QTest::addColumn<bool>("lenientOk");
    // What toString() must give after a successful parse; for refused texts it is not compared.
    QTest::addColumn<QString>("canonical");

    QTest::newRow("root") << "" << true << true << "";
    QTest::newRow("one row") << "3" << true << true << "3";
    QTest::newRow("three rows") << "0 12 4" << true << true << "0 12 4";
    QTest::newRow("double blank") << "0  1" << false << true << "0 1";
    QTest::newRow("tab") << "0\t1" << false << true << "0 1";
    QTest::newRow("outer blanks") << " 0 1 " << false << true << "0 1";
    QTest::newRow("leading zero") << "01 2" << false << true << "1 2";
    QTest::newRow("plus sign") << "+1" << false << false << "";
    QTest::newRow("minus sign") << "-1" << false << false << "";
    QTest::newRow("letters") << "0 a" << false << false << "";
    // Too large for the int that holds a row, so both parsers must refuse it rather than wrap
    // round.
    QTest::newRow("overflow") << "99999999999" << false << false << "";
    QTest::newRow("qualified") << "0 1:2" << false << false << "";
}

void TestBasePath::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, strictOk);
    QFETCH(bool, lenientOk);
    QFETCH(QString, canonical);

    // Starts as the opposite of what is expected, so a parser that leaves the flag untouched
    // fails.
    bool ok = !strictOk;
    const CBasePath strict = CBasePath::fromString(text, &ok);
    QCOMPARE(ok, strictOk);
    if (ok)
        QCOMPARE(strict.toString(), canonical);

    ok = !lenientOk;
    const CBasePath lenient = CBasePath::fromUserString(text, &ok);
    QCOMPARE(ok, lenientOk);
    if (ok)
        QCOMPARE(lenient.toString(), canonical);
    // Null stands for refused input only: the root is a valid path whose text is empty but must
    // not be null.
    QCOMPARE(CBasePath::normalized(text).isNull(), !lenientOk);
}

void TestBasePath::treeRoundTrip()
{
    CProject *project = CProject::instance();
    project->reset();
    CMagazine *magazine = project->magazine();
    CPage *first = magazine->createPage();
    CPage *second = magazine->createPage();
    QVERIFY(first && second);
    CPage *child = second->createPage();
    QVERIFY(child);
    auto *block = new CBlock(child, CBlock::Text, nullptr);

    const CBasePath path = CBasePath::ofBase(block);
    // The block is row 0 of child, child is row 0 of second, and second is row 1 of the magazine.
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(path.rows(), (QVector<int>{1, 0, 0}));
    QCOMPARE(path.toString(), QStringLiteral("1 0 0"));
    QCOMPARE(path.resolve(magazine), static_cast<CBase *>(block));
    QCOMPARE(project->baseByPath(path.toString()), static_cast<CBase *>(block));
    QCOMPARE(path.parent().resolve(magazine), static_cast<CBase *>(child));
    QVERIFY(path.startsWith(CBasePath::ofBase(second)));
    QVERIFY(!path.startsWith(CBasePath::ofBase(first)));
    QVERIFY(CBasePath::ofBase(magazine).isRoot());
    QVERIFY(CBasePath::ofBase(nullptr).isRoot());
    // The second page has a single child, so row 7 leads nowhere and gives null.
    QCOMPARE(CBasePath::fromString(QStringLiteral("1 7")).resolve(magazine), nullptr);
    // With one blank this would name child, so the null comes from the double blank: baseByPath()
    // reads paths strictly.
    QCOMPARE(project->baseByPath(QStringLiteral("1  0")), nullptr);
    project->reset();
}

void TestBasePath::qualified()
{
    CBasePath path;
    int row = -1;
    QVERIFY(CBasePath::splitQualified(QStringLiteral("0 2:3"), &path, &row));
    QCOMPARE(path.toString(), QStringLiteral("0 2"));
    QCOMPARE(row, 3);
    QCOMPARE(CBasePath::qualified(path, 5), QStringLiteral("0 2:5"));
    // The three refusals are a missing colon, a row that is not a number, and a bad path before
    // the colon.
    QVERIFY(!CBasePath::splitQualified(QStringLiteral("0 2"), &path, &row));
    QVERIFY(!CBasePath::splitQualified(QStringLiteral("0 2:x"), &path, &row));
    QVERIFY(!CBasePath::splitQualified(QStringLiteral("0 a:1"), &path, &row));
}

// Compared as text, "10" would sort before "2".
void TestBasePath::ordering()
{
    // Rows compare as numbers, parents come before their children.
    QVERIFY(CBasePath::fromString(QStringLiteral("2")) < CBasePath::fromString(QStringLiteral("10")));
    QVERIFY(CBasePath::fromString(QStringLiteral("1")) < CBasePath::fromString(QStringLiteral("1 0")));
    QVERIFY(!(CBasePath::fromString(QStringLiteral("1 0")) < CBasePath::fromString(QStringLiteral("1"))));
}

void TestBasePath::workingFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain") << "abc.png" << true;
    QTest::newRow("sub-folder") << "pdf/1.jpg" << true;
    // Steps down into a and back up again, so it ends at b.png in the folder itself.
    QTest::newRow("inner dots that stay inside") << "a/../b.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("climbs out") << "../x.png" << false;
    // One step down and two up end one level above the folder, though the name starts inside it.
    QTest::newRow("climbs out later") << "a/../../x.png" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("back-slash") << "a\\b.png" << false;
    QTest::newRow("scheme") << "file:x.png" << false;
}

void TestBasePath::workingFolderNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(CAppPaths::isWorkingFolderName(name), accepted);
    const QString path = CAppPaths::cacheFilePath(name);
    // A refused name gives an empty path, and an accepted one must lie below the cache path.
    QCOMPARE(path.isEmpty(), !accepted);
    if (accepted)
        QVERIFY(path.startsWith(CAppPaths::cachePath()));
}

QUILLON_TEST_MAIN(TestBasePath)
#include "tst_basepath.moc"

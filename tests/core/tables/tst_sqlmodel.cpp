/*
 * Checks a table model and its layout model against real SQLite files in a temporary folder that
 * serves as the cache path. A test that reads a database first has write() create it, then gives
 * the model its file name and, where needed, a query, and calls refresh() before reading counts,
 * cells or errors. The folder is shared by all tests and outlives each of them, so names must not
 * clash: a second CREATE TABLE on a file already written would fail.
 */
#include "capppaths.h"
#include "tables/csqlmodel.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Runs statements on a database file of the working folder, through a
// connection of its own that is gone afterwards.
bool write(const QString &name, const QStringList &statements)
{
    // The name is fixed, so calls must not overlap; it is free again once removeDatabase has run.
    const QString connection = QStringLiteral("writer");
    bool ok = true;
    {
        // The inner block destroys db and query before removeDatabase runs. Qt warns that the
        // connection is still in use, and its queries stop working, if a copy is alive at that
        // point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Plain concatenation, so the cache path has to end in a slash. SQLite creates a file that
        // does not exist yet and adds to one that does.
        db.setDatabaseName(CAppPaths::cachePath() + name);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            // The first failure, including a failed open, skips the remaining statements. If it
            // falls between BEGIN and COMMIT, closing the connection discards the uncommitted
            // rows.
            if (ok && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A file name of its own for each row of a data-driven test: an open
// read-only connection would keep seeing a file removed under it.
QString tagged(const QString &stem)
{
    // For the row "no ids", the stem "t" gives "t_no_ids.sqlite".
    return stem + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
           + QStringLiteral(".sqlite");
}

// Gives ids 1 to count with matching names, so id 651 is "Row 651" at model row 650. One
// transaction around the inserts spares a disk sync for each of up to 1000 rows. Statements a
// caller appends run after the COMMIT.
QStringList rows(int count)
{
    QStringList statements{QStringLiteral("CREATE TABLE data (id INTEGER PRIMARY KEY, name TEXT)"),
                           QStringLiteral("BEGIN")};
    for (int i = 1; i <= count; ++i)
        statements << QStringLiteral("INSERT INTO data VALUES (%1, 'Row %1')").arg(i);
    statements << QStringLiteral("COMMIT");
    return statements;
}

// Takes its columns from the layout model's own list, so the table stays complete when that list
// changes.
QString settingsTable()
{
    QStringList columns;
    for (const QString &name : CSqlTableLayoutModel::columnNames())
        columns << name + QStringLiteral(" TEXT");
    return QStringLiteral("CREATE TABLE settings (%1)").arg(columns.join(QStringLiteral(", ")));
}

} // namespace

// Qt Test runs a slot once for each row that its _data twin adds, and calls init() before each of
// those runs.
class TestSqlModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The slash is needed because write() appends the file name directly.
        CAppPaths::setCachePathOverride(m_dir.path() + QLatin1Char('/'));
    }

    // The layout model gives each settings column as a role of its name,
    // ready to draw: numbers, flags, colours and vocabulary keys, with a
    // value it cannot draw (text for a number, a key outside the
    // vocabulary) and a missing column drawn by a fallback, never NaN.
    void drawnValues_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("drawn");

        QTest::newRow("decimal") << "x" << "12.5" << QVariant(12.5);
        // Spaces around a number are ignored: " 7 " draws as 7.
        QTest::newRow("padded number") << "y" << " 7 " << QVariant(7.0);
        QTest::newRow("number as text") << "width" << "wide" << QVariant(0.0);
        QTest::newRow("empty number") << "height" << "" << QVariant(0.0);
        // Qt's own text conversion accepts "nan" and "inf" as doubles, so a successful parse is
        // not enough; both must end as 0.
        QTest::newRow("nan") << "x" << "nan" << QVariant(0.0);
        QTest::newRow("infinity") << "y" << "inf" << QVariant(0.0);
        QTest::newRow("known key") << "visible" << "Selected" << QVariant(QStringLiteral("Selected"));
        // Keys match by exact case, so "selected" counts as unknown and falls back to "Always".
        QTest::newRow("key of another case") << "visible" << "selected" << QVariant(QStringLiteral("Always"));
        QTest::newRow("unknown key") << "type" << "Hologram" << QVariant(QStringLiteral("Text"));
        QTest::newRow("unknown fill mode") << "fillmode" << "Zoom" << QVariant(QStringLiteral("PreserveAspectFit"));
        QTest::newRow("unknown weight") << "fontweight" << "Heavy" << QVariant(QStringLiteral("Normal"));
        QTest::newRow("flag set") << "underline" << "1" << QVariant(true);
        QTest::newRow("flag cleared") << "italic" << "0" << QVariant(false);
        QTest::newRow("flag of text") << "italic" << "yes" << QVariant(false);
        QTest::newRow("colour") << "fontcolor" << "#ff0000" << QVariant(QStringLiteral("#ff0000"));
        QTest::newRow("empty colour") << "backgroundcolor" << "" << QVariant(QStringLiteral("transparent"));
        QTest::newRow("quotes in a field") << "field" << "O'Neil \"x\"; --" << QVariant(QStringLiteral("O'Neil \"x\"; --"));
        // Unlike a number, a field keeps its spaces: trimmed, it would no longer equal the stored
        // name.
        QTest::newRow("field name as stored") << "field" << " name " << QVariant(QStringLiteral(" name "));
    }
    void drawnValues()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QVariant, drawn);
        // indexOf gives -1 for a name missing from the list; the check stops a misspelt column
        // here instead of passing -1 on.
        const int position = CSqlTableLayoutModel::columnNames().indexOf(column);
        QVERIFY(position >= 0);
        const QVariant value = CSqlTableLayoutModel::drawnValue(position, stored);
        QCOMPARE(value, drawn);
    }

    // Roles over a real file: a "settings" of a few columns only draws
    // each missing one with its default, and rows come in id order.
    void missingColumns()
    {
        // Id 2 is inserted before id 1, so id order differs from insertion order. The column is
        // written "X" while the role is "x", which requires names to match regardless of case.
        QVERIFY(write(QStringLiteral("few.sqlite"),
                      rows(2) + QStringList{QStringLiteral("CREATE TABLE settings (id INTEGER, field TEXT, X TEXT)"),
                                            QStringLiteral("INSERT INTO settings VALUES (2, 'second', 'left')"),
                                            QStringLiteral("INSERT INTO settings VALUES (1, 'name', '25')")}));
        CSqlModel model;
        model.setDatabase(QStringLiteral("few.sqlite"));
        model.refresh();
        CSqlTableLayoutModel *layout = model.getSettings();
        QCOMPARE(layout->count(), 2);
        QVERIFY(layout->errorString().isEmpty());
        const QHash<int, QByteArray> roles = layout->roleNames();
        // The literal offsets pin the column order: adding or moving a column ahead of them fails
        // here. Roles do not follow the file, whose settings table has just three columns with X
        // third.
        QCOMPARE(roles.value(CSqlTableLayoutModel::firstColumnRole + 4), QByteArray("x"));
        QCOMPARE(roles.value(CSqlTableLayoutModel::firstColumnRole + 29), QByteArray("padding"));
        const QVariantMap first = layout->get(0);
        QCOMPARE(first.value(QStringLiteral("field")).toString(), QStringLiteral("name"));
        QCOMPARE(first.value(QStringLiteral("x")).toDouble(), 25.0);
        // A missing column gets its default, here 100, whereas a stored width that is no number,
        // such as "wide" in drawnValues, gives 0.
        QCOMPARE(first.value(QStringLiteral("width")).toDouble(), 100.0);
        QCOMPARE(first.value(QStringLiteral("visible")).toString(), QStringLiteral("Always"));
        QCOMPARE(first.value(QStringLiteral("fontsize")).toDouble(), 14.0);
        // The row with id 2 stores 'left' for x, which draws as 0. The index after the last row
        // gives an empty map.
        QCOMPARE(layout->get(1).value(QStringLiteral("x")).toDouble(), 0.0);
        QVERIFY(layout->get(2).isEmpty());
    }

    // Nothing to draw by is no error of the rows: an empty "settings", one
    // without ids, none at all.
    void settingsTables_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QStringList{settingsTable()} << 0;
        QTest::newRow("no ids") << QStringList{QStringLiteral("CREATE TABLE settings (field TEXT)"),
                                               QStringLiteral("INSERT INTO settings VALUES ('name')")}
                                << 1;
        QTest::newRow("no table") << QStringList() << 0;
    }
    void settingsTables()
    {
        QFETCH(QStringList, settings);
        QFETCH(int, count);
        const QString name = tagged(QStringLiteral("t"));
        QVERIFY(write(name, rows(3) + settings));
        CSqlModel model;
        model.setDatabase(name);
        // Views hear of the rows once the settings that draw them are read.
        int settingsAtRows = -1;
        // The start value -1 is no possible count, so a reset that does not fire fails the
        // comparison. The connection must be made before refresh(), and it ends with the local
        // model, so the captured locals are not used after the slot returns.
        connect(&model, &QAbstractItemModel::modelReset, this,
                [&] { settingsAtRows = model.getSettings()->count(); });
        model.refresh();
        QVERIFY(model.errorString().isEmpty());
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.getSettings()->count(), count);
        QCOMPARE(settingsAtRows, count);
    }

    // The rows come in batches as a view asks for them, however many the
    // table holds; asking for a row reads up to it, no further.
    void batches()
    {
        QVERIFY(write(QStringLiteral("big.sqlite"), rows(1000)));
        CSqlModel model;
        model.setDatabase(QStringLiteral("big.sqlite"));
        model.refresh();
        // rowCount() is the number of rows read so far, not the size of the table.
        QCOMPARE(model.rowCount(), CSqlModel::batchRows);
        QCOMPARE(model.columns(), QStringList({QStringLiteral("id"), QStringLiteral("name")}));
        QVERIFY(model.canFetchMore(QModelIndex()));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore(QModelIndex());
        QCOMPARE(inserted.count(), 1);
        // The second signal argument is the first new row, which directly follows the rows of the
        // first batch.
        QCOMPARE(inserted.at(0).at(1).toInt(), CSqlModel::batchRows);
        QCOMPARE(model.rowCount(), 2 * CSqlModel::batchRows);
        // Row 650 needs 651 rows, and reading goes on in whole batches: with 200 to a batch, 400
        // grows to 600, then 800. The literal numbers here depend on that batch size.
        QVERIFY(model.fetchTo(650));
        QCOMPARE(model.rowCount(), 800);
        QCOMPARE(model.index(650, 1).data().toString(), QStringLiteral("Row 651"));
        QCOMPARE(model.data(model.index(650, 0), CSqlModel::ValuesRole).toList().value(1).toString(),
                 QStringLiteral("Row 651"));
        // The last row is 999, so row 1000 cannot be reached, but the attempt still reads the
        // whole table. That is why nothing is left to fetch afterwards.
        QVERIFY(!model.fetchTo(1000));
        QCOMPARE(model.rowCount(), 1000);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QVERIFY(!model.fetchTo(-1));
    }

    // Stored queries as authors write them: ordered, limited, ending in a
    // comment; one that cannot stand inside another is read at once.
    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // The table has 300 rows and the first batch holds 200 of them; "Row 300" on top shows
        // that the query's own order survives.
        QTest::newRow("ordered") << "SELECT name FROM data ORDER BY id DESC" << 200 << "Row 300";
        QTest::newRow("limited") << "SELECT name FROM data LIMIT 5" << 5 << "Row 1";
        // Anything added on the same line after the query, such as a closing bracket, would become
        // part of the comment. Ids 299 and 300 are left.
        QTest::newRow("closing comment") << "SELECT name FROM data WHERE id > 298 -- the last two" << 2 << "Row 299";
        QTest::newRow("pragma") << "PRAGMA table_info(data)" << 2 << "0";
    }
    void queries()
    {
        QFETCH(QString, query);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QString name = tagged(QStringLiteral("q"));
        QVERIFY(write(name, rows(300)));
        CSqlModel model;
        model.setDatabase(name);
        // Set before refresh(), which does the reading. Without this call, as in batches(), the
        // model shows the data table itself.
        model.whenQueryChanged(query);
        model.refresh();
        QVERIFY2(model.errorString().isEmpty(), qPrintable(model.errorString()));
        QCOMPARE(model.rowCount(), count);
        QCOMPARE(model.index(0, 0).data().toString(), first);
    }

    // What the page view shows instead of rows.
    void errors_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << "" << "" << "";
        QTest::newRow("missing") << "gone.sqlite" << "" << "File missing: gone.sqlite";
        QTest::newRow("outside") << "../gone.sqlite" << "" << "Not a file of the project: ../gone.sqlite";
        QTest::newRow("two statements") << "e.sqlite" << "SELECT * FROM data; DELETE FROM data"
                                        << "The query must be one statement";
    }
    void errors()
    {
        QFETCH(QString, database);
        QFETCH(QString, query);
        QFETCH(QString, error);
        // The folder persists between data rows, so the file is written once; writing it again
        // would fail because the data table exists.
        if (!QFile::exists(m_dir.filePath(QStringLiteral("e.sqlite"))))
            QVERIFY(write(QStringLiteral("e.sqlite"), rows(2)));
        CSqlModel model;
        model.setDatabase(database);
        model.whenQueryChanged(query);
        model.refresh();
        QCOMPARE(model.errorString(), error);
        // Both counts stay 0 for the two statements as well, although that file holds two rows.
        QCOMPARE(model.rowCount(), 0);
        // SQLite can create a missing database on opening it, so this checks that refresh() left
        // no empty file behind.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.sqlite"))));
        QCOMPARE(model.count(), error.isEmpty() && !database.isEmpty() ? 2 : 0);
    }

    // A settings edit announced on one block's model redraws every model of
    // the file, and only those.
    void refreshReachesEveryModelOfTheFile()
    {
        QVERIFY(write(QStringLiteral("a.sqlite"), rows(1) + QStringList{settingsTable(),
                      QStringLiteral("INSERT INTO settings (id, field, visible) VALUES (1, 'name', 'Always')")}));
        QVERIFY(write(QStringLiteral("b.sqlite"), rows(1) + QStringList{settingsTable(),
                      QStringLiteral("INSERT INTO settings (id, field, visible) VALUES (1, 'name', 'Always')")}));
        CSqlModel edited, other, unrelated;
        edited.setDatabase(QStringLiteral("a.sqlite"));
        other.setDatabase(QStringLiteral("a.sqlite"));
        unrelated.setDatabase(QStringLiteral("b.sqlite"));
        for (CSqlModel *model : {&edited, &other, &unrelated})
            model->refresh();
        // Created after the first refresh, so that it counts just the resets caused by the edit to
        // the other file.
        QSignalSpy reset(unrelated.getSettings(), &QAbstractItemModel::modelReset);
        QVERIFY(write(QStringLiteral("a.sqlite"), {QStringLiteral("UPDATE settings SET visible = 'Never'")}));
        // Only this layout is told of the change. No event loop runs before the next checks, so
        // the other model of a.sqlite has to be up to date by then.
        edited.getSettings()->refresh();
        QCOMPARE(edited.getSettings()->get(0).value(QStringLiteral("visible")).toString(), QStringLiteral("Never"));
        QCOMPARE(other.getSettings()->get(0).value(QStringLiteral("visible")).toString(), QStringLiteral("Never"));
        QCOMPARE(reset.count(), 0);
    }

    // Picture cells name plain files of the working folder: no paths, no
    // addresses, nothing missing.
    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("plain name") << "red.png" << true;
        QTest::newRow("spaces around") << " red.png " << true;
        QTest::newRow("missing") << "blue.png" << false;
        QTest::newRow("empty") << "" << false;
        // This picture does exist, so it is refused for being a path and not for being missing.
        QTest::newRow("sub-folder") << "sub/red.png" << false;
        QTest::newRow("parent") << "../red.png" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("absolute") << "/etc/hostname" << false;
        QTest::newRow("backslash") << "sub\\red.png" << false;
        QTest::newRow("file address") << "file:///etc/hostname" << false;
        QTest::newRow("web address") << "https://example.com/red.png" << false;
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
        // The result is ignored because there is normally nothing to remove; the call makes
        // certain that the "missing" row finds no such file.
        QFile::remove(m_dir.filePath(QStringLiteral("blue.png")));
        for (const QString &file : {QStringLiteral("red.png"), QStringLiteral("sub/red.png")}) {
            // Opening for writing creates an empty file, which is enough because the expected
            // result depends on the name and not on image content.
            QFile picture(m_dir.filePath(file));
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        const QUrl url = CSqlModel::pictureUrl(name);
        QCOMPARE(!url.isEmpty(), shown);
        if (shown)
            QCOMPARE(url, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("red.png"))));
    }

private:
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The include that follows brings in the meta-object code of a Q_OBJECT class declared in a source
// file; without it the test does not link.
QUILLON_TEST_GUILESS_MAIN(TestSqlModel)
#include "tst_sqlmodel.moc"

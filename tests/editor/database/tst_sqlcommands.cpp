/*
 * Checks the undoable commands that change a table's SQLite file, and the two models whose
 * setData() issues them. Changes go through the editor's undo stack, and cell() then reads the
 * file itself, so a value that a model shows but did not store does not pass. init() provides five
 * rows with ids 1 to 5, three columns with values such as r3c1 for row 3, column 1, and a settings
 * table; undo and redo are followed on the same file.
 */
#include "databasehelpers.h"
#include "editor/fakeeditor.h"

#include "database/csqlcommands.h"
#include "database/csqlsettingsmodel.h"
#include "database/ctabledatabase.h"

#include "tables/csqlmodel.h"

#include <QBrush>
#include <QDir>
#include <QSqlRecord>

using databasetest::cell;

class TestSqlCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsCellByIdInFilteredModel();
    void settingsModel();
    void settingsEditRedrawsTheWidget();
    void dataCellAfterDeleteAndUndo();
    void insertRow();
    void deleteBeyondFirstBatch();
    void deleteOnEmptyTable();
    void refusedNames_data();
    void refusedNames();
    void blockDeletedBeforeUndo();
    void transaction();
    void columnNamesOfTheFileAreQuoted();

private:
    // Goes by the name the block holds now, so it follows a later makeDatabase(), and it must not
    // be called once the table block is deleted.
    QSqlDatabase connection() const { return CTableDatabase::connection(m_project->table->database()); }
    QString m_path;
    databasetest::Project *m_project = nullptr;
    FakeEditor *m_editor = nullptr;
};

void TestSqlCommands::init()
{
    m_project = new databasetest::Project;
    m_editor = new FakeEditor;
    m_path = m_project->makeDatabase(QStringLiteral("t.sqlite"), 5, 3);
    QVERIFY(!m_path.isEmpty());
}

void TestSqlCommands::cleanup()
{
    // The stack in the editor still holds commands made for the project's table, so it goes first.
    delete m_editor;
    delete m_project;
}

void TestSqlCommands::settingsCellByIdInFilteredModel()
{
    QSqlQuery(QStringLiteral("UPDATE settings SET visible = 'Never' WHERE id = 2"), connection());
    CSqlSettingsModel model(m_editor, m_project->table, nullptr, connection());
    // With manual submit QSqlTableModel writes nothing by itself; what reaches the file comes from
    // the pushed command.
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("settings"));
    // Row 0 of the filtered model is the record with id 2, so a command that went by row number
    // would hit id 1.
    model.setFilter(QStringLiteral("visible = 'Never'"));
    QVERIFY(model.select());
    QCOMPARE(model.rowCount(), 1);
    // Quotes, backticks and a second statement have to be stored as plain text; the data table
    // keeps its five rows.
    const QString typed = QStringLiteral("it's `odd`; DROP TABLE data; --");
    QVERIFY(model.setData(model.index(0, CSqlSettingsModel::Font), typed));
    QCOMPARE(m_editor->stack.count(), 1);
    QCOMPARE(m_editor->stack.text(0), QStringLiteral("Change table data value."));
    QCOMPARE(cell(m_path, "SELECT font FROM settings WHERE id = 2"), typed);
    QCOMPARE(cell(m_path, "SELECT font FROM settings WHERE id = 1"), QString());
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("5"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT font FROM settings WHERE id = 2"), QString());
    m_editor->stack.redo();
    QCOMPARE(cell(m_path, "SELECT font FROM settings WHERE id = 2"), typed);
    // Two edits of one cell are two steps.
    model.setData(model.index(0, CSqlSettingsModel::Font), typed);
    // Even writing the same text again counts, so steps are neither merged nor dropped.
    QCOMPARE(m_editor->stack.count(), 2);
}

// A settings edit, its undo and its redo reach the layout the block's
// widget is drawn by, and every other model of the file, without a reload.
void TestSqlCommands::settingsEditRedrawsTheWidget()
{
    // Taken once and never refreshed here, so a new value in it must have come with the edit.
    CSqlTableLayoutModel *drawn = m_project->table->sqlModel()->getSettings();
    CSqlModel other;
    other.setDatabase(m_project->table->database());
    other.refresh();
    const QString key = QStringLiteral("backgroundcolor");
    const QString before = drawn->get(1).value(key).toString();
    CSqlSettingsModel model(m_editor, m_project->table, nullptr, connection());
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("settings"));
    QVERIFY(model.select());
    QVERIFY(model.setData(model.index(1, CSqlSettingsModel::BackgroundColor), QStringLiteral("#123456")));
    QCOMPARE(drawn->get(1).value(key).toString(), QStringLiteral("#123456"));
    QCOMPARE(other.getSettings()->get(1).value(key).toString(), QStringLiteral("#123456"));
    m_editor->stack.undo();
    QCOMPARE(drawn->get(1).value(key).toString(), before);
    QCOMPARE(other.getSettings()->get(1).value(key).toString(), before);
    m_editor->stack.redo();
    QCOMPARE(drawn->get(1).value(key).toString(), QStringLiteral("#123456"));
}

void TestSqlCommands::settingsModel()
{
    QSqlQuery(QStringLiteral("UPDATE settings SET visible = 'Never' WHERE id = 2"), connection());
    // A value outside the known ones; it is drawn with the grey brush like the untouched row 0,
    // while Never gets none.
    QSqlQuery(QStringLiteral("UPDATE settings SET visible = 'bogus' WHERE id = 3"), connection());
    CSqlSettingsModel model(m_editor, m_project->table, nullptr, connection());
    model.setTable(QStringLiteral("settings"));
    QVERIFY(model.select());
    const QBrush grey(QColor(64, 64, 64));
    QCOMPARE(model.data(model.index(0, 5), Qt::BackgroundRole).value<QBrush>(), grey);
    QVERIFY(!model.data(model.index(1, 5), Qt::BackgroundRole).isValid());
    QCOMPARE(model.data(model.index(2, 5), Qt::BackgroundRole).value<QBrush>(), grey);
    QVERIFY(!(model.flags(model.index(0, CSqlSettingsModel::Field)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, CSqlSettingsModel::Font)) & Qt::ItemIsEditable);
    QCOMPARE(model.getFieldValues(), (QStringList{"Column 1", "Column 2", "Column 3"}));
    QCOMPARE(CSqlSettingsModel::getVisibleName(CSqlSettingsModel::Never), QStringLiteral("Never"));
    QCOMPARE(CSqlSettingsModel::getFontWeightName(CSqlSettingsModel::ExtraLight), QStringLiteral("ExtraLight"));
    QVERIFY(CSqlSettingsModel::getTypeName(CSqlSettingsModel::DataType(6)).isNull());
    // The key texts name the columns the converter writes.
    const QSqlRecord record = connection().record(QStringLiteral("settings"));
    QCOMPARE(record.count(), 30);
    // Each Column value is also the position in the settings table, so a column added in one place
    // has to be added in the other.
    for (int i = 0; i < record.count(); ++i)
        QCOMPARE(record.fieldName(i), CSqlSettingsModel::getColumnName(CSqlSettingsModel::Column(i)).toLower());
}

void TestSqlCommands::dataCellAfterDeleteAndUndo()
{
    CSqlDataModel model(m_editor, m_project->table, nullptr, connection());
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("data"));
    // In id order row n holds id n + 1, so row 2 below is id 3.
    model.setSort(0, Qt::AscendingOrder);
    QVERIFY(model.select());
    // Ids refuse edits; the commands find their records by them.
    QVERIFY(!model.setData(model.index(2, 0), 99));
    QVERIFY(model.setData(model.index(2, 1), QStringLiteral("edited")));
    QCOMPARE(cell(m_path, "SELECT \"Column 1\" FROM data WHERE id = 3"), QStringLiteral("edited"));

    auto *removal = new CSqlDataRowCommand(m_project->table);
    removal->removeRow(0);
    m_editor->execCommand(removal);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("4"));
    m_editor->stack.undo();
    // Back with its id and values, first in id order.
    QCOMPARE(cell(m_path, "SELECT id || \"Column 1\" FROM data ORDER BY id LIMIT 1"), QStringLiteral("1r1c1"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT \"Column 1\" FROM data WHERE id = 3"), QStringLiteral("r3c1"));
    QCOMPARE(cell(m_path, "SELECT \"Column 1\" FROM data WHERE id = 1"), QStringLiteral("r1c1"));
    // One redo repeats the edit alone, as the removal is the next step after it.
    m_editor->stack.redo();
    QCOMPARE(cell(m_path, "SELECT \"Column 1\" FROM data WHERE id = 3"), QStringLiteral("edited"));
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data WHERE \"Column 1\" = 'edited'"), QStringLiteral("1"));
}

void TestSqlCommands::insertRow()
{
    QSignalSpy changed(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged);
    auto *insertion = new CSqlDataRowCommand(m_project->table);
    insertion->insertRow();
    QCOMPARE(insertion->text(), QStringLiteral("Insert row"));
    m_editor->execCommand(insertion);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("6"));
    // The new row takes the next id, 6, and its columns stay NULL.
    QCOMPARE(cell(m_path, "SELECT id FROM data WHERE \"Column 1\" IS NULL"), QStringLiteral("6"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("data"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("5"));
    m_editor->stack.redo();
    // Redo gives the row id 6 again, as on the first run.
    QCOMPARE(cell(m_path, "SELECT MAX(id) FROM data"), QStringLiteral("6"));
}

void TestSqlCommands::deleteBeyondFirstBatch()
{
    // QSqlQueryModel loads SQLite rows in batches of about 255. Row 300, with id 301, lies past
    // the first batch and still has to be found.
    m_path = m_project->makeDatabase(QStringLiteral("big.sqlite"), 400, 2);
    auto *removal = new CSqlDataRowCommand(m_project->table);
    removal->removeRow(300);
    m_editor->execCommand(removal);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data WHERE id = 301"), QStringLiteral("0"));
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("399"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT \"Column 2\" FROM data WHERE id = 301"), QStringLiteral("r301c2"));
}

void TestSqlCommands::deleteOnEmptyTable()
{
    m_path = m_project->makeDatabase(QStringLiteral("empty.sqlite"), 1, 1);
    QSqlQuery(QStringLiteral("DELETE FROM data"), connection());
    for (int row : {-1, 0, 3}) {
        auto *removal = new CSqlDataRowCommand(m_project->table);
        removal->removeRow(row);
        // A removal that finds no record marks itself obsolete; QUndoStack then deletes it on push
        // instead of keeping it, so the pointer must not be used after execCommand().
        QVERIFY(removal->isObsolete());
        m_editor->execCommand(removal);
    }
    QCOMPARE(m_editor->stack.count(), 0);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("0"));
}

void TestSqlCommands::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../t.sqlite";
    QTest::newRow("sub folder") << "sub/t.sqlite";
    QTest::newRow("absolute") << QDir::tempPath() + QStringLiteral("/t.sqlite");
    // A plain name inside the folder, but with no file behind it.
    QTest::newRow("missing") << "missing.sqlite";
}

void TestSqlCommands::refusedNames()
{
    QFETCH(QString, name);
    // Where the first name would lead if it were taken relative to the project folder.
    const QString outside = QDir(m_project->folder.path()).filePath(QStringLiteral("../t.sqlite"));
    QVERIFY(!CTableDatabase::connection(name).isValid());
    m_project->table->setDatabase(name);
    auto *insertion = new CSqlDataRowCommand(m_project->table);
    insertion->insertRow();
    m_editor->execCommand(insertion);
    // SQLite can create a missing file when it opens it, so the absent file shows that the name
    // was turned down before that.
    QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("missing.sqlite")));
    QVERIFY(!QFile::exists(outside));
}

void TestSqlCommands::blockDeletedBeforeUndo()
{
    CSqlSettingsModel model(m_editor, m_project->table, nullptr, connection());
    model.setTable(QStringLiteral("settings"));
    QVERIFY(model.select());
    model.setData(model.index(0, CSqlSettingsModel::FontSize), 30);
    // The command has to carry what it needs itself, because the block it was made for is gone
    // before undo: 30 goes back to 14 and forward to 30 again.
    delete m_project->table;
    // connection() reads through this pointer, so from here on only m_path leads to the file.
    m_project->table = nullptr;
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT fontsize FROM settings WHERE id = 1"), QStringLiteral("14"));
    m_editor->stack.redo();
    QCOMPARE(cell(m_path, "SELECT fontsize FROM settings WHERE id = 1"), QStringLiteral("30"));
}

void TestSqlCommands::transaction()
{
    CSqlSettingsModel model(m_editor, m_project->table, nullptr, connection());
    model.setTable(QStringLiteral("settings"));
    QVERIFY(model.select());
    // Two cells in different rows and columns, changed as one step, so a single undo restores
    // both.
    QMap<QModelIndex, QVariant> values{{model.index(0, CSqlSettingsModel::X), 5},
                                       {model.index(2, CSqlSettingsModel::FontColor), QStringLiteral("#ff0000")}};
    auto *command = new CSqlSettingsTransactionCommand(m_project->table);
    // Set before the push, since push() runs redo() at once.
    command->setValues(values);
    m_editor->stack.push(command);
    QCOMPARE(cell(m_path, "SELECT x FROM settings WHERE id = 1"), QStringLiteral("5"));
    QCOMPARE(cell(m_path, "SELECT fontcolor FROM settings WHERE id = 3"), QStringLiteral("#ff0000"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, "SELECT x FROM settings WHERE id = 1"), QStringLiteral("0"));
    QCOMPARE(cell(m_path, "SELECT fontcolor FROM settings WHERE id = 3"), QStringLiteral("black"));
}

// A foreign file may name a column like a piece of SQL already quoted: it
// names that one column, in the grid, in a cell edit and in a row's return.
void TestSqlCommands::columnNamesOfTheFileAreQuoted()
{
    const QString odd = QStringLiteral("\"Column 2\" = 'owned', \"Column 1\"");
    // The same name as an SQL identifier: wrapped in double quotes, with each quote inside
    // doubled.
    const QString quoted = QStringLiteral("\"\"\"Column 2\"\" = 'owned', \"\"Column 1\"\"\"");
    QSqlQuery alter(connection());
    QVERIFY(alter.exec(QStringLiteral("ALTER TABLE data ADD COLUMN %1 TEXT").arg(quoted)));
    QVERIFY(alter.exec(QStringLiteral("UPDATE data SET %1 = 'odd' || id").arg(quoted)));
    const int column = connection().record(QStringLiteral("data")).indexOf(odd);
    // After id and the three columns made in init().
    QCOMPARE(column, 4);

    CSqlDataModel model(m_editor, m_project->table, nullptr, connection());
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setTable(QStringLiteral("data"));
    // Descending, so row 0 is id 5 and row 4 is id 1.
    model.setSort(0, Qt::DescendingOrder);
    QVERIFY(model.select());
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("5"));
    QCOMPARE(model.data(model.index(4, column)).toString(), QStringLiteral("odd1"));
    QVERIFY(model.setData(model.index(4, column), QStringLiteral("typed")));
    // Reads three columns of id 1 in one go. Were the name run as SQL, Column 2 would turn to
    // owned and Column 1 would take the typed text.
    const QString row = QStringLiteral("SELECT \"Column 1\" || '|' || \"Column 2\" || '|' || %1 FROM data WHERE id = 1")
                            .arg(quoted);
    QCOMPARE(cell(m_path, row), QStringLiteral("r1c1|r1c2|typed"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, row), QStringLiteral("r1c1|r1c2|odd1"));

    auto *removal = new CSqlDataRowCommand(m_project->table);
    // The model's sort does not reach the command, which counts in id order: row 0 is id 1 here,
    // as row 300 was id 301 in the large table.
    removal->removeRow(0);
    m_editor->execCommand(removal);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("4"));
    m_editor->stack.undo();
    QCOMPARE(cell(m_path, row), QStringLiteral("r1c1|r1c2|odd1"));
}

// Starts only a QCoreApplication, so the tests here must not create widgets.
QTEST_GUILESS_MAIN(TestSqlCommands)
#include "tst_sqlcommands.moc"

/*
 * Drives the SQL settings dialog through its widgets and checks what it does to a block, to the
 * undo history and to the SQLite file. For each test init() makes a new project with a small
 * database, a fake editor with an undo stack, and a dialog on that editor. A test gives the dialog
 * a block, works the widgets it finds by object name, and compares the block's properties, the
 * step texts or the file's content.
 */
#include "namedchild.h"
#include "databasehelpers.h"
#include "editor/fakeeditor.h"
#include "editor/openedurls.h"

#include "database/cformsqlsettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QLineEdit>

using databasetest::cell;

class TestFormSqlSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableBlockTakesItsDatabase();
    void builderQueryRestored_data();
    void builderQueryRestored();
    void chooseDatabase();
    void cellSelection();
    void rows();
    void storedQueryIsReadOnly();
    void noBlock();
    void help();

private:
    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_form, name);
    }
    // Step texts from oldest to newest. An undone step stays listed until a new one is pushed over
    // it.
    QStringList history() const
    {
        QStringList texts;
        for (int i = 0; i < m_editor->stack.count(); ++i)
            texts.append(m_editor->stack.text(i));
        return texts;
    }

    databasetest::Project *m_project = nullptr;
    FakeEditor *m_editor = nullptr;
    CFormSqlSettings *m_form = nullptr;
    // Path of the database file, and also the name its Qt connection is registered under, as
    // rows() uses it.
    QString m_path;
};

void TestFormSqlSettings::init()
{
    m_project = new databasetest::Project;
    m_editor = new FakeEditor;
    m_path = m_project->makeDatabase(QStringLiteral("t.sqlite"), 5, 3);
    m_form = new CFormSqlSettings(m_editor);
}

void TestFormSqlSettings::cleanup()
{
    // The dialog was built on the editor and may still hold a block of the project, so it goes
    // before both.
    delete m_form;
    delete m_editor;
    delete m_project;
}

void TestFormSqlSettings::tableBlockTakesItsDatabase()
{
    m_project->table->setDatabase(QString());
    m_project->table->setSqlQuery(QString());
    m_form->setBlock(m_project->table);
    m_form->show();
    QCOMPARE(m_project->table->database(), QStringLiteral("t.sqlite"));
    // Taking the database counts as a change outside the undo stack, which is why history() below
    // has no step for it.
    QCOMPARE(m_editor->outsideChanges, 1);
    QVERIFY(!child<QComboBox>("selectDatabase")->isEnabled());
    QCOMPARE(child<QComboBox>("selectDatabase")->currentText(), QStringLiteral("Page - Table"));
    // No stored query: the default one, as one step.
    QCOMPARE(history(), QStringList{"Change query"});
    // In SQLite a negative count means no limit, so 0, -1 selects all five rows.
    QCOMPARE(m_project->table->sqlQuery(), QStringLiteral("SELECT * FROM data LIMIT 0, -1"));
    QCOMPARE(child<QTableView>("result")->model()->rowCount(), 5);
    QCOMPARE(child<QTableView>("databaseEditor")->model()->rowCount(), 5);
    QVERIFY(child<QTableView>("databaseEditor")->isColumnHidden(0));
}

void TestFormSqlSettings::builderQueryRestored_data()
{
    QTest::addColumn<QString>("stored");
    // In the order of the comparison: where field, operator and value, order field and direction,
    // then limit start and count.
    QTest::addColumn<QStringList>("widgets");
    QTest::newRow("all clauses") << "SELECT * FROM data WHERE \"Column 2\" LIKE 'r%' ORDER BY \"Column 1\" DESC LIMIT 1, 3"
                                 << QStringList{"Column 2", "LIKE", "r%", "Column 1", "DESC", "1", "3"};
    // The start box ends at 99, so 150 is shown as 99 while the stored text keeps 150.
    QTest::newRow("limit over the boxes' range") << "SELECT * FROM data LIMIT 150, 10"
                                                 << QStringList{"", "=", "", "", "ASC", "99", "10"};
}

void TestFormSqlSettings::builderQueryRestored()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, widgets);
    m_project->table->setSqlQuery(stored);
    m_form->setBlock(m_project->table);
    QCOMPARE((QStringList{child<QComboBox>("whereFieldName")->currentText(), child<QComboBox>("whereOperator")->currentText(),
                          child<QLineEdit>("whereValue")->text(), child<QComboBox>("orderFieldName")->currentText(),
                          child<QComboBox>("orderType")->currentText(),
                          QString::number(child<QSpinBox>("limitStart")->value()),
                          QString::number(child<QSpinBox>("limitCount")->value())}),
             widgets);
    QCOMPARE(history(), QStringList{"Change query"});
    QCOMPARE(m_project->table->sqlQuery(), stored);
    // A builder change rewrites the text from the widgets.
    child<QSpinBox>("limitCount")->setValue(2);
    // The start comes from the box, not from the old text: the first data row ends in LIMIT 1, 2
    // and the second in LIMIT 99, 2.
    QVERIFY(m_project->table->sqlQuery().endsWith(QStringLiteral("LIMIT %1, 2").arg(widgets.at(5))));
}

void TestFormSqlSettings::chooseDatabase()
{
    auto *text = new CBlock(m_project->page, CBlock::Text);
    text->setDatabase(QString());
    m_form->setBlock(text);
    m_form->show();
    auto *databases = child<QComboBox>("selectDatabase");
    QVERIFY(databases->isEnabled());
    // Entry 0 stands for no database and entry 1 for the one the table block uses.
    QCOMPARE(databases->count(), 2);
    QCOMPARE(databases->currentIndex(), 0);
    QVERIFY(!child<QGroupBox>("groupBox")->isEnabled());
    m_editor->stack.clear();

    databases->setCurrentIndex(1);
    QCOMPARE(text->database(), QStringLiteral("t.sqlite"));
    QCOMPARE(history(), (QStringList{"Change database", "Change query"}));
    QCOMPARE(text->sqlQuery(), QStringLiteral("SELECT * FROM data LIMIT 0, -1"));
    QVERIFY(child<QGroupBox>("groupBox")->isEnabled());

    // Values other than the defaults, to show that leaving the database resets the field and its
    // name but keeps the query.
    text->setDbField(2);
    text->setDbFieldName(QStringLiteral("x"));
    const QString query = text->sqlQuery();
    databases->setCurrentIndex(0);
    QCOMPARE(text->database(), QString());
    QCOMPARE(text->dbField(), 0);
    QCOMPARE(text->dbFieldName(), QString());
    QCOMPARE(text->sqlQuery(), query);
    QCOMPARE(history().last(), QStringLiteral("Change database"));
    QVERIFY(!child<QGroupBox>("groupBox")->isEnabled());
    m_editor->stack.undo();
    QCOMPARE(text->database(), QStringLiteral("t.sqlite"));
}

void TestFormSqlSettings::cellSelection()
{
    m_form->setBlock(m_project->table);
    m_form->show();
    auto *result = child<QTableView>("result");
    QAbstractItemModel *model = result->model();
    QItemSelectionModel *selection = result->selectionModel();
    m_editor->stack.clear();
    selection->select(model->index(1, 2), QItemSelectionModel::Select);
    selection->select(model->index(2, 2), QItemSelectionModel::Select);
    selection->select(model->index(3, 2), QItemSelectionModel::Select);
    // A cell in another column, selected last and lying higher up, must not move the field or the
    // first row.
    selection->select(model->index(0, 3), QItemSelectionModel::Select);
    QCOMPARE(history().last(), QStringLiteral("Change selected cells."));
    CBlock *block = m_project->table;
    // Field 2 from the column, start 1 and count 3 from rows 1 to 3, and id 2 because row 1 holds
    // the second record.
    QCOMPARE((QList<int>{block->dbField(), block->dbRowStart(), block->dbRowCount(), block->dbRowId()}),
             (QList<int>{2, 1, 3, 2}));
    QCOMPARE(block->dbFieldName(), QStringLiteral("Column 2"));
    // With nothing selected the numbers go back to 0, and field 0 is the id column, hence the name
    // id.
    selection->clearSelection();
    QCOMPARE((QList<int>{block->dbField(), block->dbRowStart(), block->dbRowCount(), block->dbRowId()}),
             (QList<int>{0, 0, 0, 0}));
    QCOMPARE(block->dbFieldName(), QStringLiteral("id"));
}

void TestFormSqlSettings::rows()
{
    m_form->setBlock(m_project->table);
    m_form->show();
    m_editor->stack.clear();
    // As the designer opens: a current cell, but no row the author chose.
    auto *grid = child<QTableView>("databaseEditor");
    QVERIFY(grid->currentIndex().isValid());
    // With no selected row the last record goes, here id 5.
    child<QPushButton>("deleteRowButton")->click();
    QCOMPARE(history(), QStringList{"Delete row"});
    QCOMPARE(cell(m_path, "SELECT group_concat(id) FROM data"), QStringLiteral("1,2,3,4"));
    // A chosen row is the one that goes.
    grid = child<QTableView>("databaseEditor");
    grid->selectionModel()->select(grid->model()->index(1, 2), QItemSelectionModel::ClearAndSelect);
    child<QPushButton>("deleteRowButton")->click();
    QCOMPARE(cell(m_path, "SELECT group_concat(id) FROM data"), QStringLiteral("1,3,4"));
    m_editor->stack.undo();
    child<QPushButton>("addRowButton")->click();
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("5"));
    QCOMPARE(child<QTableView>("result")->model()->rowCount(), 5);

    // An edit in the grid is a step of its own, on its own record.
    grid = child<QTableView>("databaseEditor");
    QVERIFY(grid->model()->setData(grid->model()->index(1, 1), QStringLiteral("typed")));
    QCOMPARE(cell(m_path, "SELECT \"Column 1\" FROM data WHERE id = 2"), QStringLiteral("typed"));

    // Empties the table by plain SQL, so no undo step records it; the dialog is then loaded again.
    QSqlDatabase db = QSqlDatabase::database(m_path);
    QSqlQuery(QStringLiteral("DELETE FROM data"), db);
    m_form->setBlock(m_project->table);
    m_form->hide();
    m_form->show();
    // Counted after the dialog is shown, since loading can add a step itself.
    const int steps = m_editor->stack.count();
    child<QPushButton>("deleteRowButton")->click();
    QCOMPARE(m_editor->stack.count(), steps);
}

void TestFormSqlSettings::storedQueryIsReadOnly()
{
    // The whole file is kept for a byte comparison, which also notices a write that leaves the row
    // count alone.
    const QByteArray before = [this] {
        QFile file(m_path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    m_project->table->setSqlQuery(QStringLiteral("DELETE FROM data"));
    m_form->setBlock(m_project->table);
    m_form->show();
    // A plain SELECT with a second statement behind it: the second must not run either.
    child<QTextEdit>("sqlQuery")->setPlainText(QStringLiteral("SELECT 1; DELETE FROM data"));
    // Moved away and back, because a spin box signals only a value that changes.
    child<QSpinBox>("limitStart")->setValue(1);
    child<QSpinBox>("limitStart")->setValue(0);
    m_project->table->setSqlQuery(QStringLiteral("DROP TABLE data"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(cell(m_path, "SELECT COUNT(*) FROM data"), QStringLiteral("5"));
}

void TestFormSqlSettings::noBlock()
{
    m_form->setBlock(nullptr);
    m_form->show();
    for (const char *name : {"deleteRowButton", "addRowButton", "buttonCleanUserQuery"})
        child<QPushButton>(name)->click();
    child<QSpinBox>("limitStart")->setValue(3);
    QCOMPARE(m_editor->stack.count(), 0);

    // A block deleted while the dialog kept it.
    m_form->setBlock(m_project->table);
    const int steps = m_editor->stack.count();
    // Hidden first, so the block disappears while the dialog is closed and showing it again has to
    // cope with a block that is gone.
    m_form->hide();
    delete m_project->table;
    // Nulled because the project outlives the block and would otherwise keep a dangling pointer.
    m_project->table = nullptr;
    m_form->show();
    child<QPushButton>("addRowButton")->click();
    child<QSpinBox>("limitStart")->setValue(4);
    QCOMPARE(m_editor->stack.count(), steps);
}

void TestFormSqlSettings::help()
{
    OpenedUrls catcher;
    child<QPushButton>("pushButtonInfo")->click();
    QCOMPARE(catcher.urls.size(), 1);
    // Only the end of the path is compared, which leaves the host and any leading folders open.
    QVERIFY(catcher.urls.first().path().endsWith(QStringLiteral("/reference/inspector/widget/table/sql_vurozire_form.html")));
}

QTEST_MAIN(TestFormSqlSettings)
#include "tst_formsqlsettings.moc"

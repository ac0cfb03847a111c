/*
 * Drives the import wizard of a table widget by its buttons and fields, from the chosen file over
 * the settings page to the finished database. init() connects the parts: the file dialog handler
 * answers with m_chosen, the form stores its settings in the table's delegate, and commands from a
 * real CEditorDataProcessor run on the fake editor's undo stack. The database is filled in the
 * background, so tests call waitForIdle() before they read it with databasetest::cell(). cleanup()
 * waits in the same way before it deletes the processor, the editor and the project.
 */
#include "namedchild.h"
#include "databasehelpers.h"
#include "editor/fakeeditor.h"
#include "editor/openedurls.h"

#include "database/cformimportdatabase.h"
#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "controls/ceditorbinder.h"

#include "seams/cfiledialogseam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The compiler joins the two literals, so QUILLON_TEST_DATA has to be defined as a quoted string.
QString fixture(const QString &name)
{
    return QStringLiteral(QUILLON_TEST_DATA "/database/") + name;
}

// The stand-in editor with a real import front.
class Editor : public FakeEditor
{
public:
    // Null until init() sets it: the processor takes the editor as an argument and so can only be
    // made after it. cleanup() deletes it before the editor.
    CEditorDataProcessor *front = nullptr;
    CEditorDataProcessor *dataProcessor() const override { return front; }
};

} // namespace

class TestFormImportDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void xmlTags();
    void csvDelimiters();
    void delimiterOfferedForTheFile_data();
    void delimiterOfferedForTheFile();
    void openingChangesNothing_data();
    void openingChangesNothing();
    void bindingsLiveAsLongAsTheDialog();
    void createBlank();
    void imagesNamedTwice();
    void badFiles();
    void downloadErrors();
    void help();

private:
    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_form, name);
    }
    // Goes the user's way through the button. The name must be stored before the click, as the
    // dialog handler reads it during the click.
    void open(const QString &file)
    {
        m_chosen = fixture(file);
        child<QPushButton>("openFile")->click();
    }
    // Belongs to the project's own table only; a test that adds another table has to fetch that
    // one's delegate itself.
    CTableDelegate *delegate() const { return qobject_cast<CTableDelegate *>(m_project->table->delegate()); }
    // Uses the same form object again, so anything it remembers from the last block is still there
    // when the next one is set.
    void reopen(CBlock *block)
    {
        m_form->close();
        m_form->setBlock(block);
        m_form->show();
    }
    // Both the front and its engine must be at rest. qWaitFor() keeps the event loop running, so
    // results from the other thread can arrive; after a minute it gives up and returns false.
    bool waitForIdle()
    {
        return QTest::qWaitFor([this] { return !m_editor->front->isBusy() && !m_editor->front->engine()->isRunning(); },
                               60000);
    }

    databasetest::Project *m_project = nullptr;
    Editor *m_editor = nullptr;
    CFormImportDatabase *m_form = nullptr;
    // An empty name makes the handler return no files, as if the user had cancelled the dialog.
    QString m_chosen;
    QString m_filter;
};

void TestFormImportDatabase::init()
{
    // Comes first because it sets the cache path and makes the table that the lines below use.
    m_project = new databasetest::Project;
    // The collection is a single shared instance, so what an earlier test loaded would still be in
    // it.
    CDataCollection::instance()->clear();
    m_editor = new Editor;
    // The bound controls write the selected table widgets.
    m_editor->selection = QStringList{pathByBase(m_project->table)};
    m_editor->front = new CEditorDataProcessor(m_editor, nullptr, nullptr);
    // The processor is also the context object, so the connection ends when it is deleted.
    // Commands run here land on the stack that createBlank() undoes.
    QObject::connect(m_editor->front, &CEditorDataProcessor::execCommand, m_editor->front,
                     [this](CUndoCommand *command) { m_editor->execCommand(command); });
    CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                       const QString &filter) {
        m_filter = filter;
        return m_chosen.isEmpty() ? QStringList() : QStringList{m_chosen};
    });
    m_form = new CFormImportDatabase(m_editor);
    m_form->setBlock(m_project->table);
    m_form->show();
}

void TestFormImportDatabase::cleanup()
{
    // A static pointer, which bindingsLiveAsLongAsTheDialog() sets to this test's editor; it must
    // not outlast that editor.
    CEditorBinder::editor = nullptr;
    delete m_form;
    CFileDialogSeam::setHandler({});
    // Closing the form does not end an import that is under way. The processor and the project's
    // working folder have to stay until it is done.
    QVERIFY(waitForIdle());
    delete m_editor->front;
    delete m_editor;
    delete m_project;
}

void TestFormImportDatabase::xmlTags()
{
    // The settings page cannot be reached until a file has been read.
    QVERIFY(!child<QPushButton>("buttonGoToSettings")->isEnabled());
    open("catalog.xml");
    QVERIFY(m_filter.contains(QLatin1String("*.html")));
    QVERIFY(child<QPushButton>("buttonGoToSettings")->isEnabled());
    QCOMPARE(delegate()->databaseDescription(), QStringLiteral("catalog.xml"));
    QVERIFY(m_editor->outsideChanges > 0);
    child<QPushButton>("buttonGoToSettings")->click();
    // XML files lead to page 1, CSV files to page 2, as csvDelimiters() shows.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    auto *tags = child<QComboBox>("xmlTagComboBox");
    QCOMPARE(tags->count(), 3);
    QCOMPARE(delegate()->xmlTagName(), QStringLiteral("book"));
    auto *preview = child<QTableWidget>("xmlParsePreview");
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->columnCount(), 4);
    QCOMPARE(preview->item(1, 3)->text(), QStringLiteral("1815"));
    // The tag decides what counts as a record: book gives two rows, shelf only one. The preview
    // follows the choice at once.
    tags->setCurrentText(QStringLiteral("shelf"));
    QCOMPARE(delegate()->xmlTagName(), QStringLiteral("shelf"));
    QCOMPARE(preview->rowCount(), 1);

    // A stored tag that the file does not hold gives way to the list's.
    child<QPushButton>("buttonBackFromXmlSettings")->click();
    // Written past the form, so the page has to notice on being entered again that the stored tag
    // is not in its list.
    delegate()->setXmlTagName(QStringLiteral("nothing"));
    child<QPushButton>("buttonGoToSettings")->click();
    QCOMPARE(delegate()->xmlTagName(), tags->currentText());
    QVERIFY(!delegate()->xmlTagName().isEmpty());
}

void TestFormImportDatabase::csvDelimiters()
{
    open("semicolon.csv");
    child<QPushButton>("buttonGoToSettings")->click();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    auto *delimiters = child<QComboBox>("csvDelimitersComboBox");
    auto *other = child<QLineEdit>("csvDelimiterOther");
    auto *preview = child<QTableWidget>("csvParsePreview");
    // The entry at index 4 opens the free field; with the others the field is disabled and the
    // list itself gives the delimiter.
    delimiters->setCurrentIndex(4);
    QVERIFY(other->isEnabled());
    other->setText(QStringLiteral(";"));
    QCOMPARE(delegate()->csvDelimiter(), QStringLiteral(";"));
    // Records of another length than the header are not shown.
    QCOMPARE(preview->columnCount(), 3);
    QCOMPARE(preview->rowCount(), 2);
    // The semicolon is inside a quoted cell and must not split it.
    QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("Tea; green"));
    delimiters->setCurrentIndex(2);
    QVERIFY(!other->isEnabled());
    QCOMPARE(delegate()->csvDelimiter(), QStringLiteral(","));
    // The header has no comma to split at, so it becomes a single column.
    QCOMPARE(preview->columnCount(), 1);

    // The single quote as qualifier: the double quotes are text, and the
    // records they held together fall apart.
    delimiters->setCurrentIndex(1);
    auto *qualifier = child<QComboBox>("csvTextQualifer");
    QCOMPARE(qualifier->currentIndex(), 0);
    // A key press counts as the user's choice, so the box emits activated() too, which
    // setCurrentIndex() does not.
    QTest::keyClick(qualifier, Qt::Key_Down);
    QCOMPARE(qualifier->currentIndex(), 1);
    QCOMPARE(delegate()->csvQualifer(), QStringLiteral("'"));
    // Without the double quotes "Tea; green" splits in two. Its record then has four fields
    // against three in the header and drops out of the preview, which leaves one of two rows.
    QCOMPARE(preview->rowCount(), 1);
    // The outer quotes and the doubled inner ones all stay, as they are plain text now.
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("\"said \"\"hi\"\"\""));
    QTest::keyClick(qualifier, Qt::Key_Up);
    QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("Tea; green"));

    // Finish fills the database off the GUI thread and hands it over.
    child<QPushButton>("buttonCsvNext")->click();
    QVERIFY(!m_form->isVisible());
    QVERIFY(waitForIdle());
    // Read after the wait, since the table gets its database name only when the import has
    // finished.
    const QString name = m_project->table->database();
    QVERIFY(name.endsWith(QLatin1String(".sqlite")));
    QCOMPARE(delegate()->database(), name);
    // One more than the two rows of the preview: the short record that the preview left out is
    // imported after all.
    QCOMPARE(databasetest::cell(CAppPaths::cachePath() + name, "SELECT COUNT(*) FROM data"), QStringLiteral("3"));
    // The short record was padded, and the author is told.
    QVERIFY(m_editor->warnings.contains(QStringLiteral("The table was imported with changes")));
}

void TestFormImportDatabase::delimiterOfferedForTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("commas") << QByteArray("name,town\nJosé,Köln\n") << ",";
    // The header decides: the comma further down is inside a quoted cell and must not win over the
    // semicolon.
    QTest::newRow("semicolons") << QByteArray("name;price\n\"Tea, green\";3\n") << ";";
    QTest::newRow("tabs") << QByteArray("name\ttown\nA\tB\n") << "\t";
    // With no delimiter in the line at all, the comma is the default.
    QTest::newRow("one column") << QByteArray("name\nA\n") << ",";
}

// A table without a delimiter of its own is offered the comma, or what
// the file's first line shows, and the list shows the one chosen.
void TestFormImportDatabase::delimiterOfferedForTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, delimiter);
    QTemporaryDir dir;
    m_chosen = dir.filePath(QStringLiteral("table.csv"));
    QFile file(m_chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered content, which the form reads next through its own file
    // handle.
    file.close();
    child<QPushButton>("openFile")->click();
    child<QPushButton>("buttonGoToSettings")->click();
    QCOMPARE(delegate()->csvDelimiter(), delimiter);
    // The entry's data holds the delimiter itself, so the check does not depend on the text shown
    // for it.
    QCOMPARE(child<QComboBox>("csvDelimitersComboBox")->currentData().toString(), delimiter);
    // Each sample has a header and one record, and the header is not counted as a row.
    QCOMPARE(child<QTableWidget>("csvParsePreview")->rowCount(), 1);
}

void TestFormImportDatabase::openingChangesNothing_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("comma") << ",";
    QTest::newRow("tab") << "\t";
    // The list has no entry for this one, so the form has to show it in the free field.
    QTest::newRow("not in the list") << "|";
}

// Opening and closing the wizard leaves a table's import settings as they
// are, also after a file of another table was opened in it before: the
// player downloads with them.
void TestFormImportDatabase::openingChangesNothing()
{
    QFETCH(QString, delimiter);
    // Leaves the form with the file and settings of the first table, which must not spill over
    // into the second.
    open("semicolon.csv");
    auto *other = new CBlock(m_project->page, CBlock::Table);
    auto *stored = qobject_cast<CTableDelegate *>(other->delegate());
    const QString address = QStringLiteral("https://example.com/table.csv");
    stored->setCsvDelimiter(delimiter);
    stored->setCsvQualifer(QStringLiteral("'"));
    stored->setDownloadUrl(address);
    stored->setDownloadOnStartup(true);
    // Bound controls write to the selected widgets. With the second table selected, a stray write
    // on opening would hit the very settings compared below.
    m_editor->selection = QStringList{pathByBase(other)};
    // Taken after the setup above, so that only what the wizard does can move the two counts.
    const int outside = m_editor->outsideChanges;
    const int steps = m_editor->stack.count();

    reopen(other);
    QCOMPARE(child<QLineEdit>("downloadUrl")->text(), address);
    auto *delimiters = child<QComboBox>("csvDelimitersComboBox");
    // findData() returns -1 for a delimiter that is not in the list, and then the free field has
    // to hold it.
    if (delimiters->findData(delimiter) >= 0)
        QCOMPARE(delimiters->currentData().toString(), delimiter);
    else
        QCOMPARE(child<QLineEdit>("csvDelimiterOther")->text(), delimiter);
    child<QPushButton>("buttonClose1")->click();

    QCOMPARE(stored->csvDelimiter(), delimiter);
    QCOMPARE(stored->csvQualifer(), QStringLiteral("'"));
    QCOMPARE(stored->downloadUrl(), address);
    QVERIFY(stored->downloadOnStartup());
    // Both ways of changing the project are checked, with an undo step and without one.
    QCOMPARE(m_editor->outsideChanges, outside);
    QCOMPARE(m_editor->stack.count(), steps);
}

// However often the wizard was opened, one keystroke in a bound field is
// one undo step.
void TestFormImportDatabase::bindingsLiveAsLongAsTheDialog()
{
    CEditorBinder::editor = m_editor;
    // If each opening bound the field again and kept the old binding, one key would push several
    // steps instead of one.
    for (int i = 0; i < 3; ++i)
        reopen(m_project->table);
    const int steps = m_editor->stack.count();
    auto *address = child<QLineEdit>("downloadUrl");
    QTest::keyClick(address, Qt::Key_A);
    QCOMPARE(m_editor->stack.count(), steps + 1);
    QCOMPARE(delegate()->downloadUrl(), QStringLiteral("a"));
    // The undo has to reach the stored setting and also the field that shows it.
    m_editor->stack.undo();
    QCOMPARE(delegate()->downloadUrl(), QString());
    QCOMPARE(address->text(), QString());
}

void TestFormImportDatabase::createBlank()
{
    child<QSpinBox>("emptyDatabaseColumns")->setValue(3);
    // The number of rows has not been set yet, so nothing is created and the form stays open.
    child<QPushButton>("createEmptyDatabase")->click();
    QVERIFY(m_form->isVisible());
    child<QSpinBox>("emptyDatabaseRows")->setValue(5);
    child<QPushButton>("createEmptyDatabase")->click();
    QVERIFY(!m_form->isVisible());
    QVERIFY(waitForIdle());
    const QString path = CAppPaths::cachePath() + m_project->table->database();
    QCOMPARE(databasetest::cell(path, "SELECT COUNT(*) FROM data"), QStringLiteral("5"));
    // The settings table has one record for each column, here three, however many rows there are.
    QCOMPARE(databasetest::cell(path, "SELECT COUNT(*) FROM settings"), QStringLiteral("3"));
    // Giving the table its database is an undoable step, and undoing it leaves the name empty
    // again.
    m_editor->stack.undo();
    QCOMPARE(m_project->table->database(), QString());
}

void TestFormImportDatabase::imagesNamedTwice()
{
    // The spy must exist before the import starts, as it records only signals sent after it was
    // made.
    QSignalSpy hashed(m_editor->front, &CEditorDataProcessor::fileHashed);
    open("images.csv");
    child<QPushButton>("buttonGoToSettings")->click();
    child<QComboBox>("csvDelimitersComboBox")->setCurrentIndex(2);
    child<QPushButton>("buttonCsvNext")->click();
    QVERIFY(!m_form->isVisible());
    QVERIFY(waitForIdle());
    // One picture, cached once; the database after it.
    QCOMPARE(hashed.count(), 2);
    // The first signal is the picture's, and its second argument is the name in the cache.
    const QString cached = hashed.first().at(1).toString();
    // Equal to the one name, so naming the picture twice must not list it twice.
    QCOMPARE(delegate()->images(), cached);
    const QString path = CAppPaths::cachePath() + m_project->table->database();
    QCOMPARE(databasetest::cell(path, "SELECT picture FROM data WHERE id = 2"), cached);
    QCOMPARE(databasetest::cell(path, "SELECT type FROM settings WHERE field = 'picture'"), QStringLiteral("Image"));
    // The names that could not be kept are reported.
    QVERIFY(m_editor->warnings.contains(QStringLiteral("The table was imported with changes")));
}

void TestFormImportDatabase::badFiles()
{
    for (const char *file : {"broken.xml", "notable.html", "sheet.csv", "empty.csv"}) {
        // Cleared for each file, so that the size of 1 means one warning for this file and not a
        // running total.
        m_editor->warnings.clear();
        open(QLatin1String(file));
        QCOMPARE(m_editor->warnings.size(), 1);
        QVERIFY(!child<QPushButton>("buttonGoToSettings")->isEnabled());
    }
    // This file can be opened and is refused only at the import, so the warning comes after the
    // last button. The form stays open and the table gets no database.
    open("unbalanced.csv");
    child<QPushButton>("buttonGoToSettings")->click();
    m_editor->warnings.clear();
    child<QPushButton>("buttonCsvNext")->click();
    QCOMPARE(m_editor->warnings, QStringList{"The table cannot be imported"});
    QVERIFY(m_form->isVisible());
    QVERIFY(m_project->table->database().isEmpty());
}

void TestFormImportDatabase::downloadErrors()
{
    // The address is still empty here. Both this and the local file address below must be refused,
    // with one warning each.
    child<QPushButton>("downloadFile")->click();
    child<QLineEdit>("downloadUrl")->setText(QStringLiteral("file:///etc/passwd"));
    child<QPushButton>("downloadFile")->click();
    QCOMPARE(m_editor->warnings, (QStringList{"Download error", "Download error"}));
    // A refused download must not leave the form locked as if it were still waiting.
    QVERIFY(m_form->isEnabled());
}

void TestFormImportDatabase::help()
{
    // Has to exist before the click in order to catch the address that the button opens.
    OpenedUrls catcher;
    child<QPushButton>("pushButtonInfo")->click();
    QCOMPARE(catcher.urls.size(), 1);
    // Only the end of the path is compared, so the test does not depend on the host or the folders
    // before it.
    QVERIFY(catcher.urls.first().path().endsWith(QStringLiteral("/widget/table/database_import_form.html")));
}

QTEST_MAIN(TestFormImportDatabase)
#include "tst_formimportdatabase.moc"

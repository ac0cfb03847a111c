/*
 * Drives the script editor and the project XML editor through their buttons, a key press and
 * signals, and checks what ends up on disk. init() makes a temporary folder, points the cache path
 * into it and routes message boxes to a handler that records them in boxes and replies with
 * answer, so that no dialog waits for a user. A typical test writes a file, opens it in an editor,
 * types, attaches a spy to saved and clicks Run or Apply. It then compares the file's bytes, the
 * modified flag and the recorded boxes. The project is a singleton that outlives a test, so the
 * tests that need a model reset it first.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "clogger.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "controls/cqmleditor.h"
#include "controls/cqmsyntaxhighlighter.h"
#include "controls/cxmleditor.h"
#include "io/cxmldata.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

// An editor that can play: the script editor follows its signal.
class PlayingEditor : public QObject, public FakeEditor
{
    Q_OBJECT

signals:
    // Needs no body, since moc generates it. Signals are public, so followsPlayMode() can emit it
    // from outside the class.
    void playModeChanged(bool playMode);
};

namespace {

// Mixes characters that take one, two and three bytes in UTF-8; Cyrillic and the check mark would
// not survive a detour through Latin-1. The final newline puts text appended later on a line of
// its own.
const QString nonAscii = QStringLiteral("Text { text: \"Grüße, ёжик ✓\" }\n");

// Gives an empty array both for an empty file and for one that cannot be opened, so tests that
// expect no file ask QFile::exists() instead.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so old content is replaced as a whole. A short write counts as failure, and
// the file is closed on return, before an editor gets to read it.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Finds a button by its exact label, which ties the tests to the untranslated texts; nullptr when
// no label matches.
QPushButton *button(QWidget *editor, const QString &text)
{
    for (QPushButton *candidate : editor->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The log view is found by exclusion, as the first plain text widget that is not the one being
// edited. Another such widget in the editor would make the result depend on the order of the
// children.
QPlainTextEdit *logView(CQmlEditor *editor)
{
    for (QPlainTextEdit *view : editor->findChildren<QPlainTextEdit *>()) {
        if (view != editor->getTextEdit())
            return view;
    }
    return nullptr;
}

// textCursor() returns a copy, but inserting through it changes the document itself and sets its
// modified flag, as real typing does. setPlainText() would clear that flag.
void typeInto(CCodeEditor *editor, const QString &text)
{
    QTextCursor cursor = editor->getTextEdit()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

} // namespace

class TestCodeEditors : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // A subfolder of dir rather than dir itself, so that a test can put a file outside the cache
    // folder and still have it removed with dir.
    QString work;
    QList<CModalSeam::Box> boxes;
    // Read when a box appears, not when the handler is installed, so a test can change the reply
    // between two steps, as closeBox() does.
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    QString cached(const QString &name) const { return work + QLatin1Char('/') + name; }

private slots:
    // Qt Test runs this before each test function and again for each data row, so rows do not see
    // each other's files or boxes.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        work = dir->filePath("work");
        QVERIFY(QDir().mkpath(work));
        CAppPaths::setCachePathOverride(work);
        boxes.clear();
        answer = QMessageBox::Ok;
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            boxes << box;
            return answer;
        });
    }

    void cleanup()
    {
        // The handler captures this, so it must not stay installed after the test object is gone.
        // The path override is also dropped before the folder it points to is deleted.
        CModalSeam::setHandler({});
        CAppPaths::setCachePathOverride(QString());
        dir.reset();
    }

    void scriptRoundTrip()
    {
        QVERIFY(writeAll(cached("script.qml"), nonAscii.toUtf8()));
        CQmlEditor editor(nullptr);
        QCOMPARE(editor.windowTitle(), QString("User Script Editor"));
        editor.setQmlFileName("script.qml", "0 1");
        QCOMPARE(editor.getTextEdit()->toPlainText(), nonAscii);
        QVERIFY(!editor.isModified());
        QCOMPARE(editor.basePath(), QString("0 1"));

        QSignalSpy saved(&editor, &CCodeEditor::saved);
        typeInto(&editor, "// ü");
        QVERIFY(editor.isModified());
        button(&editor, "Run")->click();
        QCOMPARE(saved.size(), 1);
        // Comparing as QFileInfo matches two spellings of the path to the same file, where
        // comparing strings would fail.
        QCOMPARE(QFileInfo(saved.at(0).at(0).toString()), QFileInfo(cached("script.qml-new.qml")));
        QCOMPARE(readAll(cached("script.qml-new.qml")), QString(nonAscii + "// ü").toUtf8());
        // The opened file is never overwritten.
        QCOMPARE(readAll(cached("script.qml")), nonAscii.toUtf8());
        QVERIFY(!editor.isModified());
        QVERIFY(boxes.isEmpty());
    }

    void controlBSavesAndRuns()
    {
        QVERIFY(writeAll(cached("script.qml"), "Item {}"));
        CQmlEditor editor(nullptr);
        editor.setQmlFileName("script.qml", "0");
        editor.show();
        QApplication::setActiveWindow(&editor);
        // Qt matches window shortcuts only in the active window, so the key must not be sent
        // before activation has gone through.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        typeInto(&editor, " // b");
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        QTest::keyClick(editor.getTextEdit(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(readAll(cached("script.qml-new.qml")), QByteArray("Item {} // b"));
    }

    // Run on an unmodified text skips the whole save: no signal, no new file, and the log keeps
    // its message, whereas a real save empties it.
    void unchangedTextWritesNothing()
    {
        QVERIFY(writeAll(cached("script.qml"), "Item {}"));
        CQmlEditor editor(nullptr);
        editor.setQmlFileName("script.qml", "0");
        CLogger::instance()->addMessage("kept", CAppPaths::cacheUrl().toString() + "script.qml");
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        button(&editor, "Run")->click();
        QCOMPARE(saved.size(), 0);
        QVERIFY(!QFile::exists(cached("script.qml-new.qml")));
        QCOMPARE(logView(&editor)->toPlainText(), QString("kept"));
    }

    void failedWriteKeepsTheTextModified()
    {
        QVERIFY(writeAll(cached("script.qml"), "Item {}"));
        // A folder where the new file should go: it cannot be written.
        QVERIFY(QDir(work).mkdir("script.qml-new.qml"));
        CQmlEditor editor(nullptr);
        editor.setQmlFileName("script.qml", "0");
        typeInto(&editor, " // more");
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        // Does more than silence the warning: the test fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write"));
        button(&editor, "Run")->click();
        QCOMPARE(saved.size(), 0);
        // The flag has to survive the failure, or the next Run would take the text for unchanged
        // and write nothing.
        QVERIFY(editor.isModified());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.at(0).text.contains("could not be saved"));
        QCOMPARE(readAll(cached("script.qml")), QByteArray("Item {}"));
    }

    void objectWithoutAScriptStartsANewOne()
    {
        CQmlEditor editor(nullptr);
        editor.setQmlFileName(QString(), "0 2");
        QCOMPARE(editor.getTextEdit()->toPlainText(), QString());
        typeInto(&editor, "Item {}");
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        button(&editor, "Run")->click();
        QCOMPARE(saved.size(), 1);
        // The suffix is appended to whatever name was set: script.qml gives script.qml-new.qml,
        // and an empty name leaves just -new.qml.
        QCOMPARE(readAll(cached("-new.qml")), QByteArray("Item {}"));
    }

    void namesOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs out") << "../outside.qml";
        // The first .. only undoes a/, the second one leaves the folder; a check of the beginning
        // of the name alone would miss it.
        QTest::newRow("climbs out deeper") << "a/../../outside.qml";
        // The real path depends on the folder that init() creates for the row, after this function
        // has run, so the test body fills it in.
        QTest::newRow("absolute") << "ABSOLUTE";
    }

    void namesOutsideTheFolderAreRefused()
    {
        QFETCH(QString, name);
        const QString outside = dir->filePath("outside.qml");
        if (name == "ABSOLUTE")
            name = outside;
        // The file exists and is readable, so an empty editor afterwards proves that the name was
        // refused and not merely that nothing was found.
        QVERIFY(writeAll(outside, "Item { secret: 1 }"));
        CQmlEditor editor(nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refused a script name"));
        editor.setQmlFileName(name, "0");
        QCOMPARE(editor.getTextEdit()->toPlainText(), QString());
        typeInto(&editor, "Item {}");
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        button(&editor, "Run")->click();
        QCOMPARE(saved.size(), 0);
        QVERIFY(editor.isModified());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.at(0).text.contains("outside"));
        // Looks in both places: no new script beside the outside file, and no file at all in the
        // cache folder.
        QCOMPARE(QDir(dir->path()).entryList({"*new.qml"}), QStringList());
        QCOMPARE(QDir(work).entryList(QDir::Files), QStringList());
    }

    void unreadableFilesAndNulBytes()
    {
        // The length is given because the constructor would otherwise stop at the NUL: 7 bytes of
        // Item {}, the NUL and 6 bytes of hidden make 14. The editor is expected to show only the
        // first 7.
        QVERIFY(writeAll(cached("nul.qml"), QByteArray("Item {}\0hidden", 14)));
        CQmlEditor editor(nullptr);
        editor.setQmlFileName("nul.qml", "0");
        QCOMPARE(editor.getTextEdit()->toPlainText(), QString("Item {}"));
        // A file that cannot be read must also clear the text of the script opened before it.
        editor.setQmlFileName("missing.qml", "0");
        QCOMPARE(editor.getTextEdit()->toPlainText(), QString());
    }

    void loggerMessages()
    {
        CQmlEditor editor(nullptr);
        const QString url = CAppPaths::cacheUrl().toString();
        CLogger *logger = CLogger::instance();
        logger->addMessage(url + "a.qml:3: ReferenceError", url + "a.qml");
        logger->addMessage("outside", "file:///elsewhere/b.qml");
        logger->addMessage("not qml", url + "c.js");
        // Only the first message passes: its URL lies in the cache folder and ends in .qml. The
        // second fails on the folder, the third on the suffix. The folder's URL is also cut from
        // the message text.
        QCOMPARE(logView(&editor)->toPlainText(), QString("a.qml:3: ReferenceError"));
        QVERIFY(logView(&editor)->isReadOnly());

        // Saving starts an empty log; so does the next script.
        typeInto(&editor, "x");
        button(&editor, "Run")->click();
        QCOMPARE(logView(&editor)->toPlainText(), QString());
        logger->addMessage("after", url + "a.qml");
        QCOMPARE(logView(&editor)->toPlainText(), QString("after"));
        editor.setQmlFileName("a.qml", "0");
        QCOMPARE(logView(&editor)->toPlainText(), QString());
    }

    void followsPlayMode()
    {
        // Declared before the editor so that it is destroyed after it; the editor is connected to
        // its signal.
        PlayingEditor mainWindow;
        CQmlEditor editor(&mainWindow);
        editor.show();
        emit mainWindow.playModeChanged(true);
        QVERIFY(!editor.isVisible());
        emit mainWindow.playModeChanged(false);
        QVERIFY(editor.isVisible());
        // Leaving play mode shows an editor that was closed before.
        editor.close();
        emit mainWindow.playModeChanged(true);
        emit mainWindow.playModeChanged(false);
        QVERIFY(editor.isVisible());
    }

    void closeBox()
    {
        QVERIFY(writeAll(cached("script.qml"), "Item {}"));
        CQmlEditor editor(nullptr);
        editor.setQmlFileName("script.qml", "0");
        editor.show();
        QVERIFY(editor.close());
        QVERIFY(boxes.isEmpty());

        editor.show();
        typeInto(&editor, " // a");
        // Discard closes the window without writing, yet leaves the text modified. The second half
        // relies on this: closing again asks again, which makes two boxes.
        answer = QMessageBox::Discard;
        QVERIFY(editor.close());
        QCOMPARE(boxes.size(), 1);
        // A copy, because the list grows with the next box and a reference into it could dangle.
        const CModalSeam::Box box = boxes.at(0);
        QCOMPARE(box.title, QString("User Script Editor"));
        QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Discard);
        QCOMPARE(box.buttonTexts.value(QMessageBox::Save), QString("Yes"));
        QCOMPARE(box.buttonTexts.value(QMessageBox::Discard), QString("No"));
        QVERIFY(!QFile::exists(cached("script.qml-new.qml")));
        QVERIFY(editor.isModified());

        editor.show();
        answer = QMessageBox::Save;
        QVERIFY(editor.close());
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(readAll(cached("script.qml-new.qml")), QByteArray("Item {} // a"));
        QVERIFY(!editor.isModified());
    }

    void highlighterInstalledOnce()
    {
        CQmlEditor editor(nullptr);
        QTextDocument *document = editor.getTextEdit()->document();
        // The highlighter is a child of the document and is not there until the editor is first
        // shown. Showing again or calling ensureInitialization() must not add a second one.
        QCOMPARE(document->findChildren<QSyntaxHighlighter *>().size(), 0);
        editor.show();
        editor.hide();
        editor.show();
        editor.ensureInitialization();
        const auto highlighters = document->findChildren<QSyntaxHighlighter *>();
        QCOMPARE(highlighters.size(), 1);
        QVERIFY(qobject_cast<CQmSyntaxHighlighter *>(highlighters.first()));
    }

    void xmlRoundTrip()
    {
        CProject::instance()->reset();
        CProject::instance()->magazine()->setTitle(QStringLiteral("Grüße ✓"));
        const QByteArray model = CXmlData::writeProject(CProject::instance()->magazine());
        // Empties the project again, so the title seen in the editor can only have come from the
        // file.
        CProject::instance()->reset();
        const QString path = dir->filePath("model.xml");
        QVERIFY(writeAll(path, model));

        CXmlEditor editor;
        QCOMPARE(editor.windowTitle(), QString("Project XML Editor"));
        editor.setFileName(path);
        QCOMPARE(editor.getTextEdit()->toPlainText().toUtf8(), model);

        // Nothing changed: Apply writes nothing.
        QVERIFY(writeAll(path, model + "\n"));
        button(&editor, "Apply")->click();
        QCOMPARE(readAll(path), model + "\n");

        QSignalSpy saved(&editor, &CCodeEditor::saved);
        QTextCursor cursor = editor.getTextEdit()->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText("<!-- ёж -->\n");
        button(&editor, "Apply")->click();
        QCOMPARE(saved.size(), 1);
        const QByteArray written = readAll(path);
        QCOMPARE(written, model + QString("<!-- ёж -->\n").toUtf8());
        // Still modified, so a second Apply writes again.
        QVERIFY(editor.isModified());
        QVERIFY(writeAll(path, "changed on disk"));
        button(&editor, "Apply")->click();
        QCOMPARE(readAll(path), written);
        QVERIFY(editor.reload());
        QCOMPARE(editor.getTextEdit()->toPlainText().toUtf8(), written);
    }

    void failedConversionKeepsTheFile()
    {
        CProject::instance()->reset();
        const QByteArray model = CXmlData::writeProject(CProject::instance()->magazine());
        const QString path = dir->filePath("model.xml");
        QVERIFY(writeAll(path, model));
        CXmlEditor editor;
        editor.setFileName(path);
        editor.getTextEdit()->setPlainText("<broken");
        // setPlainText() has just cleared the flag; without setting it by hand Apply would skip
        // the save and the conversion would not be tried.
        editor.getTextEdit()->document()->setModified(true);
        QSignalSpy saved(&editor, &CCodeEditor::saved);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not a project model"));
        button(&editor, "Apply")->click();
        QCOMPARE(saved.size(), 0);
        QCOMPARE(readAll(path), model);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.at(0).text.contains("not a project model"));
    }

    void xmlEditorOnAFileThatIsNoModel()
    {
        const QString path = dir->filePath("other.xml");
        // Well-formed XML, but not a project model, so the editor stays empty instead of showing
        // it.
        QVERIFY(writeAll(path, "<other/>"));
        CXmlEditor editor;
        editor.setFileName(path);
        QCOMPARE(editor.getTextEdit()->toPlainText(), QString());
        QFile::remove(path);
        QVERIFY(!editor.reload());
    }
};

QUILLON_TEST_MAIN(TestCodeEditors)
#include "tst_codeeditors.moc"

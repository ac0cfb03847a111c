#include "testmain.h"

#include "editorfixture.h"
#include "../fakeeditor.h"

#include "seams/cfiledialogseam.h"
#include "controls/cbindingprocessor.h"
#include "controls/cqmleditor.h"
#include "model/cstyle.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "project/cscripttrust.h"
#include "runtime/cruntime.h"
#include "actions/cscriptsmodel.h"
#include "model/cblock.h"
#include "model/cscriptadaptor.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

// A main window with nothing current.
class NothingCurrent : public FakeEditor
{
public:
    CBase *currentBase() const override { return nullptr; }
    CBlock *currentBlock() const override { return nullptr; }
};

// Over the real main window: the note under "Actions" on the Interactive
// page; the user scripts of the Interactive and Presentation pages and the
// presentation's splash screen: what Add, Edit and Remove change, through
// the import front and the QML editor, and what the labels and buttons show
// while the history moves.
class TestUserScripts : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    QTemporaryDir m_files;
    QStringList m_warnings;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CMagazine *magazine() const { return m_fixture.magazine(); }
    CBase *base(const char *path) const { return CProject::instance()->baseByPath(QLatin1String(path)); }

    bool frontIdle() const
    {
        return QTest::qWaitFor(
            [this] { return !editor()->dataProcessor()->isBusy() && !editor()->dataProcessor()->engine()->isRunning(); },
            20000);
    }

    // The file dialog answers file; counts how often it was asked.
    int *answerDialogWith(const QString &file)
    {
        static int asked;
        asked = 0;
        CFileDialogSeam::setHandler(
            [file](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &, const QString &) {
                ++asked;
                return file.isEmpty() ? QStringList() : QStringList{file};
            });
        return &asked;
    }

    QString file(const char *name, const QByteArray &content)
    {
        QFile out(m_files.filePath(QLatin1String(name)));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return QString();
        return out.fileName();
    }

    static void click(QWidget *window, const char *name) { child<QPushButton>(window, name)->click(); }

    QList<CQmlEditor *> qmlEditors() const { return editor()->findChildren<CQmlEditor *>(); }

    // Clicks the Edit button called name in window; the QML editor that it
    // shows, or null.
    CQmlEditor *edit(QWidget *window, const char *name) const
    {
        for (CQmlEditor *qml : qmlEditors())
            qml->hide();
        click(window, name);
        CQmlEditor *shown = nullptr;
        for (CQmlEditor *qml : qmlEditors()) {
            if (qml->isVisible()) {
                if (shown)
                    return nullptr;
                shown = qml;
            }
        }
        return shown;
    }

    // Types text at the end of the script and saves with "Run".
    static void typeAndSave(CQmlEditor *qml, const QString &text)
    {
        auto *code = qml->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
        QVERIFY(code);
        code->moveCursor(QTextCursor::End);
        QTest::keyClicks(code, text);
        for (QPushButton *button : qml->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Run"))
                button->click();
        }
    }

    static QString text(CQmlEditor *qml)
    {
        return qml->findChild<QPlainTextEdit *>(QStringLiteral("codeView"))->toPlainText();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_warnings << box.text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        m_fixture.stop();
    }

    void init()
    {
        QVERIFY(frontIdle());
        stack()->clear();
        m_warnings.clear();
        m_fixture.select(QStringLiteral("0"));
    }

    // Add gives pages, groups and widgets one script in one step; Remove
    // takes the current base's only; the label and Remove follow undo.
    void addAndRemove()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        auto *label = child<QLabel>(w, "interactionUserQml");
        QWidget *remove = child<QWidget>(w, "interactionUserQmlClear");
        editor()->setSelectedPaths({QStringLiteral("0"), QStringLiteral("0 1"), QStringLiteral("0 0")});
        editor()->setCurrentPath(QStringLiteral("0 0"));
        QCOMPARE(label->text(), QStringLiteral("-"));
        QVERIFY(remove->isHidden());

        int *asked = answerDialogWith(file("script.qml", "import QtQuick 2.0\nItem {}\n"));
        click(w, "interactionUserQmlAdd");
        QVERIFY(frontIdle());
        QCOMPARE(*asked, 1);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Set user script"));
        const QString name = base("0 0")->userQml();
        QVERIFY(name.endsWith(QLatin1String(".qml")));
        QVERIFY(QFile::exists(CAppPaths::cacheFilePath(name)));
        QCOMPARE(base("0")->userQml(), name);
        QCOMPARE(base("0 1")->userQml(), name);
        // The cached name, not the chosen file's.
        QCOMPARE(label->text(), name);
        QVERIFY(!remove->isHidden());

        click(w, "interactionUserQmlClear");
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(base("0 0")->userQml(), QString());
        QCOMPARE(base("0")->userQml(), name);
        QCOMPARE(base("0 1")->userQml(), name);
        QCOMPARE(label->text(), QStringLiteral("-"));
        QVERIFY(remove->isHidden());
        stack()->undo();
        QCOMPARE(label->text(), name);
        QVERIFY(!remove->isHidden());
        stack()->undo();
        QCOMPARE(label->text(), QStringLiteral("-"));

        // A cancelled dialog changes nothing.
        answerDialogWith(QString());
        click(w, "interactionUserQmlAdd");
        QVERIFY(frontIdle());
        QCOMPARE(stack()->index(), 0);
    }

    // Edit on a base without a script opens an empty editor; a typed save
    // becomes the script, a second save without change sends nothing.
    void editWithoutScript()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        m_fixture.select(QStringLiteral("0 1 0"));
        const int editors = qmlEditors().size();
        CQmlEditor *qml = edit(w, "interactionUserQmlEdit");
        QVERIFY(qml);
        QCOMPARE(qmlEditors().size(), editors + 1);
        QCOMPARE(qml->basePath(), QStringLiteral("0 1 0"));
        QCOMPARE(text(qml), QString());

        typeAndSave(qml, QStringLiteral("Item {}"));
        QVERIFY(QFile::exists(CAppPaths::cacheFilePath(QStringLiteral("-new.qml"))));
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        const QString name = base("0 1 0")->userQml();
        QVERIFY(name.endsWith(QLatin1String(".qml")));
        QFile cached(CAppPaths::cacheFilePath(name));
        QVERIFY(cached.open(QIODevice::ReadOnly));
        QCOMPARE(cached.readAll(), QByteArray("Item {}"));
        QCOMPARE(child<QLabel>(w, "interactionUserQml")->text(), name);

        for (QPushButton *button : qml->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Run"))
                button->click();
        }
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);

        // Opened again, the editor shows the script; the same editor.
        m_fixture.select(QStringLiteral("0"));
        m_fixture.select(QStringLiteral("0 1 0"));
        QCOMPARE(edit(w, "interactionUserQmlEdit"), qml);
        QCOMPARE(qmlEditors().size(), editors + 1);
        QCOMPARE(text(qml), QStringLiteral("Item {}"));
        qml->hide();
    }

    // The editor keeps the object, not the path: after the page moved the
    // save reaches it at its new place; after its deletion it reaches
    // nothing, and the author is told.
    void saveFindsTheObjectWhereItIsNow()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        m_fixture.select(QStringLiteral("0 3"));
        CBase *target = base("0 3");
        CQmlEditor *qml = edit(w, "interactionUserQmlEdit");
        QVERIFY(qml);
        QCOMPARE(qml->basePath(), QStringLiteral("0 3"));

        // The widget before it goes: the target is "0 2" now.
        CBase *page = base("0");
        CBase *first = page->takeChild(0);
        QCOMPARE(pathByBase(target), QStringLiteral("0 2"));
        const QString before = base("0 2")->userQml();
        typeAndSave(qml, QStringLiteral("Item { id: moved }"));
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        QVERIFY(target->userQml() != before);
        QVERIFY(!target->userQml().isEmpty());
        QVERIFY(m_warnings.isEmpty());
        QVERIFY(page->insertChild(0, first));

        // The target is taken out of the tree: nothing is written anywhere.
        const int row = target->indexInParent();
        CBase *taken = page->takeChild(row);
        const QString other = base("0 3") ? base("0 3")->userQml() : QString();
        typeAndSave(qml, QStringLiteral(" // again"));
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(m_warnings.size(), 1);
        if (base("0 3"))
            QCOMPARE(base("0 3")->userQml(), other);
        QVERIFY(page->insertChild(row, taken));
        qml->hide();
    }

    // Every window has its own editor, and each save goes to the base last
    // opened in that editor.
    void twoWindowsTwoEditors()
    {
        CInspector *interactive = m_fixture.window(IInspector::Interactive);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0 0"));
        CQmlEditor *first = edit(interactive, "interactionUserQmlEdit");
        m_fixture.select(QStringLiteral("0 1"));
        CQmlEditor *second = edit(all, "interactionUserQmlEdit");
        QVERIFY(first && second && first != second);
        first->show();
        QCOMPARE(first->basePath(), QStringLiteral("0 0"));
        QCOMPARE(second->basePath(), QStringLiteral("0 1"));

        const QString group = base("0 1")->userQml();
        typeAndSave(first, QStringLiteral("Item { id: first }"));
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        QVERIFY(!base("0 0")->userQml().isEmpty());
        QCOMPARE(base("0 1")->userQml(), group);
        first->hide();
        second->hide();
    }

    // A script name from a project file is shown as text, never as markup.
    void markupShowsAsText()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        const QString name = QStringLiteral("<b>bold</b><img src=\"x\">");
        base("0 0")->setProperty(2, name);
        magazine()->setProperty(2, name);
        m_fixture.select(QStringLiteral("0 0"));
        auto *label = child<QLabel>(w, "interactionUserQml");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), name);
        CInspector *presentation = m_fixture.window(IInspector::Presentation);
        auto *own = child<QLabel>(presentation, "magazineUserQml");
        QCOMPARE(own->textFormat(), Qt::PlainText);
        QCOMPARE(own->text(), name);
        base("0 0")->setProperty(2, QString());
        magazine()->setProperty(2, QString());
        QCOMPARE(own->text(), QStringLiteral("-"));
    }

    // The widget options only for a widget, of every kind; the script for
    // every object; nothing warns while nothing is current.
    void whatThePageShows()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        QWidget *options = child<QWidget>(w, "interactionBlockOptionsFrame");
        QWidget *database = child<QWidget>(w, "databaseConnectionFrame");
        QWidget *script = child<QWidget>(w, "interactionUserQmlFrame");
        for (const char *path : {"0", "0 1"}) {
            m_fixture.select(QLatin1String(path));
            QVERIFY2(options->isHidden() && database->isHidden(), path);
            QVERIFY2(!script->isHidden() && script->isEnabledTo(w), path);
        }
        for (const char *path : {"0 0", "0 1 0", "0 2", "0 3"}) {
            m_fixture.select(QLatin1String(path));
            QVERIFY2(!options->isHidden() && !database->isHidden(), path);
            QVERIFY2(child<QWidget>(w, "blockExpansible")->isEnabledTo(w), path);
        }
        // The options write to the selected widgets.
        m_fixture.select(QStringLiteral("0 3"));
        auto *fullscreen = child<QAbstractButton>(w, "blockExpansible");
        const bool was = fullscreen->isChecked();
        fullscreen->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(base("0 3")->getProperty(17), was ? QStringLiteral("false") : QStringLiteral("true"));
    }

    // With nothing current the window follows no script: no binding of a
    // null object, and the label shows none.
    void nothingCurrent()
    {
        NothingCurrent nothing;
        CInspector w(&nothing, IInspector::Interactive, nullptr);
        QSignalSpy commands(&w, &IInspector::execCommand);
        w.whenCurrentBaseChanged();
        QVERIFY(nothing.processor.binders(CBindingProcessor::BindingCurrentBase).isEmpty());
        QCOMPARE(child<QLabel>(&w, "interactionUserQml")->text(), QStringLiteral("-"));
        child<QPushButton>(&w, "interactionUserQmlEdit")->click();
        child<QPushButton>(&w, "interactionUserQmlClear")->click();
        QVERIFY(commands.isEmpty());
    }

    // The presentation's script: added, edited, removed, each undone.
    void presentationScript()
    {
        CInspector *w = m_fixture.window(IInspector::Presentation);
        auto *label = child<QLabel>(w, "magazineUserQml");
        QWidget *remove = child<QWidget>(w, "magazineUserQmlClear");
        QCOMPARE(label->text(), QStringLiteral("-"));
        QVERIFY(remove->isHidden());

        answerDialogWith(file("own.qml", "Item { id: own }"));
        click(w, "magazineUserQmlAdd");
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        const QString added = magazine()->userQml();
        QVERIFY(!added.isEmpty());
        QCOMPARE(label->text(), added);
        QVERIFY(!remove->isHidden());
        // Only the magazine: the current page keeps its own.
        QCOMPARE(base("0")->userQml(), QString());

        CQmlEditor *qml = edit(w, "magazineUserQmlEdit");
        QVERIFY(qml);
        QCOMPARE(qml->basePath(), QString());
        QCOMPARE(text(qml), QStringLiteral("Item { id: own }"));
        typeAndSave(qml, QStringLiteral(" // edited"));
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 2);
        const QString edited = magazine()->userQml();
        QVERIFY(edited != added && !edited.isEmpty());
        QCOMPARE(label->text(), edited);
        qml->hide();

        click(w, "magazineUserQmlClear");
        QCOMPARE(stack()->count(), 3);
        QCOMPARE(magazine()->userQml(), QString());
        QVERIFY(remove->isHidden());
        stack()->undo();
        QCOMPARE(label->text(), edited);
        stack()->undo();
        QCOMPARE(label->text(), added);
        stack()->undo();
        QCOMPARE(label->text(), QStringLiteral("-"));
        QVERIFY(remove->isHidden());
    }

    // A window built with a splash screen shows it and "-"; removing hides
    // "-", undo brings both back; a page whose style has its own splash
    // does not change what the button shows.
    // While the project's scripts do not run, both pages say so and offer
    // to run them; accepting runs them in the page view and the offer goes.
    void theScriptsThatDoNotRunAreOffered()
    {
        CScriptTrust *trust = editor()->scriptTrust();
        QVERIFY(trust && trust->isTrusted());
        CInspector *interaction = m_fixture.window(IInspector::Interactive);
        CInspector *presentation = m_fixture.window(IInspector::Presentation);
        QVERIFY(child<QWidget>(interaction, "interactionScriptsHeld")->isHidden());
        QVERIFY(child<QWidget>(presentation, "magazineScriptsHeld")->isHidden());

        trust->whenResetting();
        CRuntime *runtime = CContentController::instance()->runtime();
        QVERIFY(!runtime->areScriptsTrusted());
        QVERIFY(!child<QWidget>(interaction, "interactionScriptsHeld")->isHidden());
        QVERIFY(!child<QWidget>(presentation, "magazineScriptsHeld")->isHidden());
        click(presentation, "magazineScriptsRun");
        QVERIFY(trust->isTrusted());
        QVERIFY(runtime->areScriptsTrusted());
        QVERIFY(child<QWidget>(interaction, "interactionScriptsHeld")->isHidden());
        QVERIFY(child<QWidget>(presentation, "magazineScriptsHeld")->isHidden());

        trust->whenResetting();
        click(interaction, "interactionScriptsRun");
        QVERIFY(runtime->areScriptsTrusted());
    }

    void splashScreen()
    {
        const QString image = QStringLiteral("splash.png");
        QImage(8, 8, QImage::Format_RGB32).save(CAppPaths::cacheFilePath(image));
        magazine()->style()->setProperty(72, image);
        base("0")->style()->setProperty(72, QStringLiteral("page.png"));
        m_fixture.select(QStringLiteral("0"));
        std::unique_ptr<CInspector> w(CInspectorFactory::createInspector(editor(), IInspector::Presentation));
        auto *button = child<QWidget>(w.get(), "styleSplashScreen");
        QWidget *remove = child<QWidget>(w.get(), "styleSplashScreenClear");
        QVERIFY(button->isEnabledTo(w.get()));
        QCOMPARE(button->property("imageFileName").toString(), image);
        QVERIFY(!remove->isHidden());
        m_fixture.select(QString());
        m_fixture.select(QStringLiteral("0"));
        QCOMPARE(button->property("imageFileName").toString(), image);

        click(w.get(), "styleSplashScreenClear");
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(magazine()->style()->getProperty(72), QString());
        QCOMPARE(base("0")->style()->getProperty(72), QStringLiteral("page.png"));
        QVERIFY(remove->isHidden());
        stack()->undo();
        QCOMPARE(button->property("imageFileName").toString(), image);
        QVERIFY(!remove->isHidden());

        // Choosing writes the magazine's style, in one step.
        answerDialogWith(m_files.filePath(QStringLiteral("chosen.png")));
        QImage(4, 4, QImage::Format_RGB32).save(m_files.filePath(QStringLiteral("chosen.png")));
        click(w.get(), "styleSplashScreen");
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 1);
        const QString chosen = magazine()->style()->getProperty(72);
        QVERIFY(chosen != image && chosen.endsWith(QLatin1String(".png")));
        QCOMPARE(button->property("imageFileName").toString(), chosen);
        base("0")->style()->setProperty(72, QString());
    }

    // Unticking "Actions" on a widget says, under the box, how many of its
    // entries stop: those its presses, clicks and double clicks raise.
    void actionsOffSaysHowManyEntriesStop()
    {
        CInspector *w = m_fixture.window(IInspector::Interactive);
        auto *note = child<QLabel>(w, "labelActionsOff");
        auto *actions = child<QCheckBox>(w, "blockAction");
        auto *widget = static_cast<CBlock *>(base("0 0"));
        auto entry = [widget](const char *event) {
            CScriptEntry e;
            e.setType(CScriptEntry::Connection);
            e.setSource(CScriptsModel::baseToScriptObject(widget));
            e.setTarget(CScriptsModel::baseToScriptObject(widget));
            e.setEvent(CScriptMethod(CScriptObjectSpec(CEnums::Block, CEnums::Self), false, false,
                                     QLatin1String(event), QString()));
            return e;
        };
        widget->setAction(true);
        widget->scriptAdaptor()->setEntries(
            {entry("eventItemClicked"), entry("eventItemDoublePressed"), entry("eventShowed")});
        m_fixture.select(QStringLiteral("0 0"));
        QVERIFY(note->isHidden());
        QVERIFY(actions->isChecked());

        actions->click();
        QVERIFY(!widget->action());
        QVERIFY(!note->isHidden());
        QVERIFY2(note->text().startsWith(QLatin1String("2 action entries")), qPrintable(note->text()));
        widget->scriptAdaptor()->removeEntry(entry("eventItemClicked"));
        QVERIFY2(note->text().startsWith(QLatin1String("1 action entry ")), qPrintable(note->text()));
        stack()->undo();
        QVERIFY(widget->action());
        QVERIFY(note->isHidden());
        // Another widget, with no such entries: nothing to say.
        widget->setAction(false);
        m_fixture.select(QStringLiteral("0 2"));
        QVERIFY(note->isHidden());
        m_fixture.select(QStringLiteral("0 0"));
        QVERIFY(!note->isHidden());
        widget->scriptAdaptor()->clear();
        QVERIFY(note->isHidden());
    }
};

QUILLON_TEST_MAIN(TestUserScripts)
#include "tst_userscripts.moc"

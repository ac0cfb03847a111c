#include "testmain.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "cvariables.h"
#include "project/cscripttrust.h"
#include "seams/cmodalseam.h"

#include <QSettings>
#include <QTemporaryDir>

// Whether a project's scripts run: a new or own project's do, a template's
// do, anyone else's only when the user says so, once per set of scripts.
class TestScriptTrust : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_questions;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    // What the runtime was last told.
    int m_applied = -1;
    CScriptTrust *m_trust = nullptr;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }

    bool writeScript(const QString &name, const QByteArray &text)
    {
        QFile file(CAppPaths::cachePath() + name);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    // A project of one page whose widget has the script name.
    void project(const QString &name)
    {
        CProject::instance()->reset();
        CPage *page = magazine()->createPage();
        auto *block = new CBlock(page, CBlock::Text);
        block->setUserQml(name);
    }

    // Opens the project as it stands; whether its scripts run, once decided.
    bool open()
    {
        // The reset stops the scripts before the next project is decided.
        m_trust->whenResetting();
        [this] { QCOMPARE(m_applied, 0); }();
        m_trust->whenProjectOpened(m_dir.filePath(QStringLiteral("show.qlp")));
        [this] { QTRY_VERIFY(!m_trust->isDeciding()); }();
        return m_trust->isTrusted();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_questions << box.text + QLatin1Char('|') + box.buttonTexts.value(QMessageBox::Yes) + QLatin1Char('|')
                               + box.buttonTexts.value(QMessageBox::No);
            return m_answer;
        });
    }

    void cleanupTestCase() { CModalSeam::setHandler({}); }

    void init()
    {
        QSettings().remove(QStringLiteral("scriptTrust"));
        // Each case starts from a working folder of its own files only.
        QDir(CAppPaths::cachePath()).removeRecursively();
        QDir().mkpath(CAppPaths::cachePath());
        m_questions.clear();
        delete m_trust;
        m_trust = new CScriptTrust(CProject::instance(), nullptr, this);
        m_trust->setApply([this](bool trusted) { m_applied = trusted ? 1 : 0; });
        QVERIFY(writeScript(QStringLiteral("a.qml"), "import QtQuick 2.15\nItem {}\n"));
    }

    void theAnswerIsKeptForTheseScripts_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Run") << int(QMessageBox::Yes) << true;
        QTest::newRow("Don't run") << int(QMessageBox::No) << false;
    }

    void theAnswerIsKeptForTheseScripts()
    {
        QFETCH(int, answer);
        QFETCH(bool, runs);
        project(QStringLiteral("a.qml"));
        m_answer = QMessageBox::StandardButton(answer);
        QCOMPARE(open(), runs);
        QCOMPARE(m_applied, runs ? 1 : 0);
        QCOMPARE(m_questions, QStringList{CScriptTrust::question() + QStringLiteral("|Run|Don't run")});
        // It says plainly what a script that runs may do.
        for (const char *may : {"read everything in the project", "save pictures into it",
                                "show pictures of this computer's files", "send what they read to any site"})
            QVERIFY2(m_questions.first().contains(QLatin1String(may)), may);
        // The same scripts again: no question, the same answer.
        m_answer = QMessageBox::StandardButton(answer == QMessageBox::Yes ? QMessageBox::No : QMessageBox::Yes);
        QCOMPARE(open(), runs);
        QCOMPARE(m_questions.size(), 1);
    }

    void aChangedScriptIsAskedAbout()
    {
        project(QStringLiteral("a.qml"));
        m_answer = QMessageBox::Yes;
        QVERIFY(open());
        QVERIFY(writeScript(QStringLiteral("a.qml"), "import QtQuick 2.15\nItem { objectName: 'changed' }\n"));
        m_answer = QMessageBox::No;
        QVERIFY(!open());
        QCOMPARE(m_questions.size(), 2);
    }

    // Made here, changed here, saved here: the user's own scripts, which
    // run when the project comes back.
    void ownScriptsRunWithoutAQuestion()
    {
        CProject::instance()->reset();
        m_trust->whenProjectMade();
        QVERIFY(m_trust->isTrusted());
        QVERIFY(writeScript(QStringLiteral("own.qml"), "import QtQuick 2.15\nItem { objectName: 'own' }\n"));
        auto *block = new CBlock(magazine()->createPage(), CBlock::Text);
        block->setUserQml(QStringLiteral("own.qml"));
        m_trust->whenProjectSaved();
        QVERIFY(open());
        QVERIFY(m_questions.isEmpty());
    }

    // Saving a project whose scripts do not run is not reading them.
    void savingAnUntrustedProjectDoesNotTrustIt()
    {
        project(QStringLiteral("a.qml"));
        m_answer = QMessageBox::No;
        QVERIFY(!open());
        QVERIFY(writeScript(QStringLiteral("b.qml"), "import QtQuick 2.15\nItem {}\n"));
        auto *other = new CBlock(static_cast<CPage *>(magazine()->childAt(0)), CBlock::Text);
        other->setUserQml(QStringLiteral("b.qml"));
        m_trust->whenProjectSaved();
        QVERIFY(!open());
        QCOMPARE(m_questions.size(), 2);
    }

    void theUserCanTrustLater()
    {
        project(QStringLiteral("a.qml"));
        m_answer = QMessageBox::No;
        QVERIFY(!open());
        m_trust->trust();
        QVERIFY(m_trust->isTrusted());
        QCOMPARE(m_applied, 1);
        QVERIFY(open());
        QCOMPARE(m_questions.size(), 1);
    }

    void withoutScriptsOrFromATemplateNothingIsAsked()
    {
        CProject::instance()->reset();
        magazine()->createPage();
        QVERIFY(open());
        project(QStringLiteral("a.qml"));
        m_trust->expectTemplate(m_dir.filePath(QStringLiteral("show.qlp")));
        QVERIFY(open());
        QVERIFY(m_questions.isEmpty());
        // Only the template opened next is one.
        QVERIFY(writeScript(QStringLiteral("a.qml"), "import QtQuick 2.15\nItem { objectName: 'later' }\n"));
        QVERIFY(!open());
        QCOMPARE(m_questions.size(), 1);
    }

    // A page of the project that a web widget shows is code: a project
    // whose only code it is asks; a page on the web is not the project's;
    // an address taken from a table may name any page of the project.
    void pagesOfTheProjectAreCode_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fromATable");
        QTest::addColumn<bool>("asked");
        QTest::newRow("a page of the project") << "page.html" << false << true;
        QTest::newRow("a page on the web") << "https://example.com/page.html" << false << false;
        QTest::newRow("an address from a table") << "" << true << true;
    }

    void pagesOfTheProjectAreCode()
    {
        QFETCH(QString, address);
        QFETCH(bool, fromATable);
        QFETCH(bool, asked);
        QVERIFY(writeScript(QStringLiteral("page.html"), "<script>document.title = 'ran'</script>"));
        CProject::instance()->reset();
        auto *block = new CBlock(magazine()->createPage(), CBlock::Web);
        qobject_cast<CWebDelegate *>(block->delegate())->setWebUrl(address);
        if (fromATable) {
            block->setDatabase(QStringLiteral("table.db"));
            block->setDbField(0);
        }
        m_answer = QMessageBox::No;
        QCOMPARE(open(), !asked);
        QCOMPARE(m_questions.size(), asked ? 1 : 0);
    }

    // Trust is given to the whole project: everything its scripts can load
    // as code or text, which is every file of it, whatever it is named. A
    // change to any of them, or the same script in another project, asks
    // again (a script that evaluates a data file would run new code).
    void everyFileOfTheProjectCounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("another project with the same script") << "other project.xml" << QByteArray("<magazine/>");
        QTest::newRow("the data its script evaluates, changed") << "data.json" << QByteArray("1 + 2");
        QTest::newRow("text in a picture's name") << "notes.png" << QByteArray("eval('1')");
        QTest::newRow("a file in a folder") << "media/clip.txt" << QByteArray("x");
    }

    void everyFileOfTheProjectCounts()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QVERIFY(writeScript(QStringLiteral("data.json"), "1"));
        QVERIFY(writeScript(QStringLiteral("notes.png"), "\x89PNG"));
        QVERIFY(QDir().mkpath(CAppPaths::cachePath() + QStringLiteral("media")));
        project(QStringLiteral("a.qml"));
        m_answer = QMessageBox::Yes;
        QVERIFY(open());
        QVERIFY(writeScript(name, text));
        m_answer = QMessageBox::No;
        QVERIFY(!open());
        QCOMPARE(m_questions.size(), 2);
    }

    // What is not of the project is not its: the autosave copy (a save of
    // what is there), and a file outside the working folder, even when a
    // script names it.
    void whatIsNotOfTheProjectDoesNotCount()
    {
        const QString outside = m_dir.filePath(QStringLiteral("outside.qml"));
        QVERIFY(writeScript(QStringLiteral("../outside.qml"), "one"));
        project(QStringLiteral("../outside.qml"));
        m_answer = QMessageBox::Yes;
        QVERIFY(open());
        QVERIFY(writeScript(QStringLiteral("../outside.qml"), "two"));
        QVERIFY(writeScript(CVariables::autosaveFilename(), "<magazine/>"));
        QVERIFY(open());
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(QFile::exists(outside));
    }
};

QUILLON_TEST_MAIN(TestScriptTrust)
#include "tst_scripttrust.moc"

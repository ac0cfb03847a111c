#include "testmain.h"

#include "xsession.h"

#include "capppaths.h"
#include "cblock.h"
#include "cblockdelegates.h"
#include "ccachecontroller.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cstyle.h"
#include "cvariables.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <QDir>
#include <QSet>

// The real editor program in a real window, on a private X server.
class TestEditorEndToEnd : public QObject
{
    Q_OBJECT

    XSession m_x;

    QTemporaryDir m_dir;

    // A small project: two pages, a text block, a chart and a group.
    QString makePackage()
    {
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
        CProject *project = CProject::instance();
        project->reset();
        CPage *cover = project->magazine()->createPage();
        cover->setTitle(QStringLiteral("Cover"));
        cover->style()->setProperty(cover->style()->propertyIndex(QStringLiteral("pageBackgroundColor")),
                                    QStringLiteral("#203040"));
        auto *text = new CBlock(cover, CBlock::Text);
        text->setTitle(QStringLiteral("Welcome"));
        text->setGeometry(0.1, 0.1, 0.5, 0.3);
        text->delegate()->setProperty(text->delegate()->propertyIndex(QStringLiteral("plainText")),
                                      QStringLiteral("Welcome to the show"));
        auto *chart = new CBlock(cover, CBlock::Chart);
        chart->setGeometry(0.6, 0.5, 0.3, 0.4);
        project->magazine()->createPage()->setTitle(QStringLiteral("Second"));
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename()))
            return QString();
        CCacheController cache;
        QSignalSpy done(&cache, &CCacheController::exportFinished);
        const QString package = m_dir.filePath(QStringLiteral("small.qlp"));
        cache.saveCacheFile(package);
        return done.wait(10000) ? package : QString();
    }

    QProcess *startEditor(const QStringList &arguments = QStringList())
    {
        auto *editor = new QProcess(this);
        editor->setArguments(arguments);
        editor->setProgram(QStringLiteral(QUILLON_BINARY_DIR "/bin/quillon-vurozire"));
        editor->setProcessEnvironment(m_x.environment());
        editor->setProcessChannelMode(QProcess::ForwardedChannels);
        editor->start();
        return editor;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        // A 5:4 screen, so the 16:9 page of a new project shows inside the
        // workspace and not edge to edge.
        QVERIFY(m_x.start(QStringLiteral("1280x1024x24")));
    }

    void startsShowsAndCloses()
    {
        QProcess *editor = startEditor();
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("Quillon Vurozire"), 30000);
        QVERIFY2(window, "the main window did not appear");
        QTest::qWait(2000); // let the page view paint

        const QImage screen = m_x.grabScreen();
        QVERIFY(!screen.isNull());
        QDir().mkpath(QStringLiteral(QUILLON_BINARY_DIR "/artifacts"));
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-start.png"));
        QSet<QRgb> colours;
        for (int y = 0; y < screen.height(); y += 7) {
            for (int x = 0; x < screen.width(); x += 7)
                colours.insert(screen.pixel(x, y));
        }
        // The page of the new project stands out from the workspace around it.
        QVERIFY2(colours.size() >= 2, "the screen is blank");
        QVERIFY(screen.pixel(screen.width() / 2, screen.height() / 2) != screen.pixel(screen.width() / 2, 40));

        // A second editor of the same user says so and gives up.
        QProcess *second = startEditor();
        const unsigned long box = m_x.waitForWindow(QStringLiteral("Unable to init"), 20000);
        QVERIFY2(box, "the second editor showed no box");
        QVERIFY(m_x.closeWindow(box));
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255); // -1

        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor->exitCode(), 0);
    }

    void opensASmallProject()
    {
        const QString package = makePackage();
        QVERIFY(!package.isEmpty());
        QProcess *editor = startEditor({package});
        QVERIFY(editor->waitForStarted(10000));
        const unsigned long window = m_x.waitForWindow(QStringLiteral("small.qlp"), 30000);
        QVERIFY2(window, "the project did not open");
        QTest::qWait(2500);
        const QImage screen = m_x.grabScreen();
        screen.save(QStringLiteral(QUILLON_BINARY_DIR "/artifacts/editor-small-project.png"));
        // The page's own background colour shows in the page view.
        int pagePixels = 0;
        for (int y = 0; y < screen.height(); y += 5) {
            for (int x = 0; x < screen.width(); x += 5)
                pagePixels += screen.pixel(x, y) == qRgb(0x20, 0x30, 0x40);
        }
        QVERIFY2(pagePixels > 500, "the page view does not show the project's page");
        QVERIFY(m_x.closeWindow(window));
        QVERIFY(editor->waitForFinished(20000));
        QCOMPARE(editor->exitCode(), 0);
    }
};

QUILLON_TEST_MAIN(TestEditorEndToEnd)
#include "tst_editor.moc"

#include "testmain.h"

#include "editorfixture.h"

#include "cblockdelegates.h"
#include "cdocumentationsite.h"
#include "cgenericmapmodel.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>

// Receives the addresses that would go to the system's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The widget inspector in the inspector windows of the real main window:
// edits travel to the undo stack and every window follows them, help opens
// the page's documentation.
//
// Beside the fixture's objects, the page holds galleries "0 4" and "0 5",
// an interactive image "0 6" and a text widget "0 7".
class TestWidgetInspectorWindow : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    UrlCatcher m_urls;

    CEditor *editor() const { return m_fixture.editor; }
    CBlock *block(const QString &path) const { return CProject::instance()->blockByPath(path); }

    template <typename T>
    T *control(IInspector::Type type, const char *name)
    {
        return m_fixture.window(type)->findChild<T *>(QLatin1String(name));
    }

    void select(const QStringList &paths)
    {
        editor()->setSelectedPaths(paths);
        editor()->setCurrentPath(paths.value(0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        auto *page = static_cast<CPage *>(m_fixture.magazine()->childAt(0));
        for (CBlock::DelegateType kind : {CBlock::Gallery, CBlock::Gallery, CBlock::InteractiveImage, CBlock::Text})
            new CBlock(page, kind);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_fixture.stop();
    }

    void init() { editor()->undoStack()->clear(); }

    // With the Widget and the all-in-one windows open, a change in one is
    // one undo step, and both show it and its undo.
    void twoWindowsFollowOneEdit()
    {
        select({QStringLiteral("0 4"), QStringLiteral("0 5")});
        auto *mine = control<QComboBox>(IInspector::Widget, "delegateGalleryFillMode");
        auto *theirs = control<QComboBox>(IInspector::AllInOne, "delegateGalleryFillMode");
        QCOMPARE(mine->currentIndex(), 1);
        QCOMPARE(theirs->currentIndex(), 1);

        mine->setCurrentIndex(2);
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(theirs->currentIndex(), 2);
        for (const char *path : {"0 4", "0 5"})
            QCOMPARE(block(QLatin1String(path))->delegate()->getProperty(2), QStringLiteral("2"));

        editor()->undoStack()->undo();
        QCOMPARE(mine->currentIndex(), 1);
        QCOMPARE(theirs->currentIndex(), 1);
    }

    // The page's own commands travel through the window to the main
    // window's undo stack.
    void pageCommandsReachTheUndoStack()
    {
        auto *image = qobject_cast<CInteractiveImageDelegate *>(block(QStringLiteral("0 6"))->delegate());
        image->setBackgroundImage(QStringLiteral("bg.png"));
        select({QStringLiteral("0 6")});
        control<QPushButton>(IInspector::Widget, "delegateDioramaAddItem")->click();
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(editor()->undoStack()->text(0), QStringLiteral("Add text item on delegate"));
        QCOMPARE(block(QStringLiteral("0 6"))->mapModel()->rowCount(), 1);
        editor()->undoStack()->undo();
        QCOMPARE(block(QStringLiteral("0 6"))->mapModel()->rowCount(), 0);
    }

    void help_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("gallery") << "0 4"
                                 << "https://docs.example.org/quillon/reference/inspector/widget/gallery_inspector.html";
        QTest::newRow("interactive image")
            << "0 6" << "https://docs.example.org/quillon/reference/inspector/widget/interactive_image_inspector.html";
    }

    void help()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QSettings().setValue(QLatin1String(CDocumentationSite::settingsKey()), QStringLiteral("https://docs.example.org/quillon/"));
        select({path});
        m_urls.urls.clear();
        control<QPushButton>(IInspector::Widget, "pushButtonInfo")->click();
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(url)});
        QSettings().remove(QLatin1String(CDocumentationSite::settingsKey()));
    }
};

QUILLON_TEST_MAIN(TestWidgetInspectorWindow)
#include "tst_widgetinspectorwindow.moc"

/*
 * Drives the real editor window through its actions and buttons and looks for the outcome in the
 * page, the settings, the undo stack or on disk. One fixture is started for the whole class, and
 * init() asks it for a fresh project before each test; QSettings and the window itself carry over
 * from test to test. Resets, saves and exports finish later than the call that starts them, so the
 * tests wait with the QTRY macros before reading a result. Where a test hooks in a lambda that
 * refers to its own locals, it unhooks it at the end.
 */
#include "testmain.h"

#include "editor/inspectors/editorfixture.h"

#include "dialogs/cformabout.h"
#include "dialogs/cformtemplates.h"
#include "dialogs/cformwidgets.h"
#include "project/crecentfiles.h"
#include "project/cstylesets.h"
#include "project/cupdatecheck.h"
#include "ui_ceditor.h"
#include "model/ccontenttreemenu.h"

#include "model/cstyle.h"

#include "seams/cfiledialogseam.h"

#include <QCommandLinkButton>

// The main window's styles, templates, recent files, update switch, widget
// chooser and About box, on the real window.
class TestMainWindowBundles : public QObject
{
    Q_OBJECT

    EditorFixture f;

    Ui::CEditor *ui() const { return f.editor->form(); }
    // The cast is unchecked: the magazine's first child has to be a page.
    int blocksOnPage() const { return static_cast<CPage *>(f.magazine()->childAt(0))->blocksCountWithoutShadows(); }

private slots:
    void initTestCase()
    {
        // Cleared before the editor starts, so values stored by an earlier run are gone by then.
        QSettings().clear();
        QVERIFY(f.start());
    }

    void cleanupTestCase() { f.stop(); }

    // Qt Test skips the test function when a check in init() fails, so the tests may rely on the
    // project being there.
    void init() { QVERIFY(f.freshProject()); }

    void entriesAreLive()
    {
        // The loop shares one check, so the failure message carries the action's object name.
        for (QAction *action : {ui()->actionTemplates, ui()->actionExport_to_windows, ui()->actionExport_to_mac,
                                ui()->actionExport_to_mobile, ui()->actionCopy_style, ui()->actionPaste_style,
                                ui()->actionApply_current_style_to_page, ui()->actionSet_style_as_default,
                                ui()->actionClear_default_style, ui()->actionNew_style, ui()->actionAbout,
                                ui()->actionUpdates})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(ui()->menuUsers_style->isEnabled());
        QVERIFY(ui()->buttonOpenWidgets->isEnabled());
    }

    void widgetChooser()
    {
        // The chooser does not exist until the first click on the button, so a test placed before
        // this one must not open it.
        QVERIFY(!f.editor->widgetChooser());
        QTest::mouseClick(ui()->buttonOpenWidgets, Qt::LeftButton);
        CFormWidgets *chooser = f.editor->widgetChooser();
        QVERIFY(chooser && chooser->isVisible());
        // A second click has to reuse the same chooser; the child count of one shows that no other
        // was built.
        QTest::mouseClick(ui()->buttonOpenWidgets, Qt::LeftButton);
        QCOMPARE(f.editor->widgetChooser(), chooser);
        QCOMPARE(f.editor->findChildren<CFormWidgets *>().size(), 1);

        // Closed before the widget is added.
        const int before = blocksOnPage();
        // Starts as true, so the test also fails if the undo stack never reports a change.
        bool visibleWhenAdded = true;
        connect(f.editor->undoStack(), &QUndoStack::indexChanged, this,
                [&] { visibleWhenAdded = chooser->isVisible(); });
        chooser->findChild<QCommandLinkButton *>(QStringLiteral("pushButtonBlockControls"))->click();
        QVERIFY(!chooser->isVisible());
        QTRY_COMPARE(blocksOnPage(), before + 1);
        QCOMPARE(f.editor->currentBlock()->delegateType(), CBlock::Controls);
        QVERIFY(!visibleWhenAdded);
        // The lambda holds references to locals of this function and must not outlive it.
        disconnect(f.editor->undoStack(), nullptr, this, nullptr);
    }

    void aboutBoxIsFreedOnClose()
    {
        ui()->actionAbout->trigger();
        QList<CFormAbout *> boxes = f.editor->findChildren<CFormAbout *>();
        QCOMPARE(boxes.size(), 1);
        // The QPointer turns null when the box is destroyed, which makes the deletion visible
        // without touching a dead object.
        QPointer<CFormAbout> box = boxes.first();
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        box->close();
        // Deletion on close may be left to the event loop, hence the wait.
        QTRY_VERIFY(!box);
    }

    void newOpensTheWizard()
    {
        ui()->actionNew->trigger();
        CFormTemplates *wizard = f.editor->templatesWizard();
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->windowModality(), Qt::ApplicationModal);
        // Closed without a choice: the project stays.
        f.editor->undoStack()->clear();
        wizard->close();
        // A wizard closed without a choice must not start a reset; the page still has the 3
        // widgets it began with.
        QVERIFY(!f.editor->isResetInProgress());
        QCOMPARE(blocksOnPage(), 3);
    }

    void recentFilesInTheFileMenu()
    {
        QSettings().remove(QStringLiteral("recentFileList"));
        // Removing the key changes the stored list alone; this call brings the menu in line with
        // it.
        f.editor->updateRecentFileActions();
        CRecentFiles *recent = f.editor->recentFiles();
        QVERIFY(!recent->separator()->isVisible());
        f.editor->addRecentFile(QStringLiteral("/shows/fair.qlp"));
        QVERIFY(recent->entries().first()->isVisible());
        const QList<QAction *> file = ui()->menu_File->actions();
        QVERIFY(file.indexOf(recent->entries().first()) < file.indexOf(ui()->actionRun));
        // The separator stands directly before Run: with Run at index 14 it has to be at 13.
        QCOMPARE(file.indexOf(recent->separator()) + 1, file.indexOf(ui()->actionRun));
    }

    void defaultStyleOnANewProject()
    {
        // A path lists rows from the magazine down: "0 0" is the first item on the first page.
        f.select(QStringLiteral("0 0"));
        CStyle *style = f.editor->currentBase()->style();
        style->setProperty(style->propertyIndex(QStringLiteral("blockBorderRadius")), QStringLiteral("11"));
        ui()->actionSet_style_as_default->trigger();

        f.editor->newMagazine();
        QTRY_VERIFY_WITH_TIMEOUT(!f.editor->isResetInProgress() && !f.editor->isBusy(), 10000);
        // This pointer is read again after the second newMagazine(), so the style object has to
        // survive a reset.
        CStyle *magazine = f.magazine()->style();
        QCOMPARE(magazine->getProperty(magazine->propertyIndex(QStringLiteral("blockBorderRadius"))),
                 QStringLiteral("11"));
        // The default arrives as an undo step of its own, yet the new project still counts as
        // unmodified.
        QCOMPARE(f.editor->undoStack()->undoText(), QStringLiteral("Set magazine style"));
        QVERIFY(!f.editor->isProjectModified());

        ui()->actionClear_default_style->trigger();
        f.editor->newMagazine();
        QTRY_VERIFY_WITH_TIMEOUT(!f.editor->isResetInProgress() && !f.editor->isBusy(), 10000);
        QCOMPARE(magazine->getProperty(magazine->propertyIndex(QStringLiteral("blockBorderRadius"))),
                 QStringLiteral("0"));
        // Without a stored default no step is pushed, so the stack stays empty.
        QCOMPARE(f.editor->undoStack()->count(), 0);
    }

    void treeMenuPasteStyle()
    {
        QAction *paste = f.editor->contentTreeMenu()->pasteStyleAction;
        // The magazine's style: the Format menu pastes it, the tree menu not.
        f.select(QString());
        f.editor->copyStyle();
        QVERIFY(!paste->isEnabled());
        // A page's style, while a widget is current: not offered.
        f.select(QStringLiteral("0"));
        ui()->actionCopy_style->trigger();
        f.select(QStringLiteral("0 0"));
        QVERIFY(!paste->isEnabled());
        // The copied style is the same as before; only the current item changed, so the action has
        // to follow the selection.
        f.select(QStringLiteral("0 1"));
        QVERIFY(paste->isEnabled());
    }

    // A clean, named project: the package is written again, then the
    // export name is asked, starting beside it; the bundle stands there.
    void exportOfANamedProject()
    {
        QTemporaryDir dir;
        const QString package = dir.filePath(QStringLiteral("Fair.qlp"));
        QStringList asked;
        QString answer = package;
        // Captures by reference, so changing answer later changes what the next dialog returns.
        CFileDialogSeam::setHandler([&](CFileDialogSeam::Mode, QWidget *, const QString &caption,
                                        const QString &start, const QString &) {
            asked << caption + QLatin1Char(':') + start;
            return QStringList{answer};
        });
        f.editor->saveAsMagazine();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(package) && !f.editor->isBusy(), 10000);
        QTRY_VERIFY(!f.editor->isProjectModified());
        // Dated back, so that writing it again shows in its date.
        const QDateTime written = QFileInfo(package).lastModified().addSecs(-3600);
        {
            // The inner scope closes the file before the export writes the package again.
            QFile file(package);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }

        // Emptied so that the comparison below sees the export's questions and not the first
        // save's.
        asked.clear();
        answer = dir.filePath(QStringLiteral("Fair.app"));
        f.editor->form()->actionExport_to_windows->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath(QStringLiteral("Fair/Fair"))), 20000);
        // A list of exactly one entry also shows that the named project was not asked for its own
        // name again.
        QCOMPARE(asked, QStringList{QStringLiteral("Export project...:") + dir.filePath(QStringLiteral("Fair.app"))});
        QVERIFY(QFileInfo(package).lastModified() > written);
        // QFileInfo gives size 0 for a missing file, so this covers existence as well.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Fair/Resources/data"))).size() > 0);
        // The bundle can appear before the export has ended; the temporary folder is removed when
        // this function returns.
        QTRY_VERIFY(!f.editor->isBusy());
        CFileDialogSeam::setHandler({});
    }

    void updateSwitch()
    {
        // Switching off first makes the later setChecked(true) a real change, whatever the state
        // was, so its signal is sent.
        ui()->actionUpdates->setChecked(false);
        QVERIFY(!CUpdateCheck::isEnabled());
        QVERIFY(!f.editor->updateCheck()->updater());
        ui()->actionUpdates->setChecked(true);
        QVERIFY(CUpdateCheck::isEnabled());
        QVERIFY(f.editor->checkForUpdatesEnabled());
        QVERIFY(f.editor->updateCheck()->updater());
        // The second number decides, 6 over 5, although the other version has more parts.
        QVERIFY(CEditor::compareVersions(QStringLiteral("1.6"), QStringLiteral("1.5.0809.16")) > 0);
    }
};

QUILLON_TEST_MAIN(TestMainWindowBundles)
#include "tst_mainwindowbundles.moc"

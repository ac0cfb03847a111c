#include "testmain.h"

#include "editorfixture.h"
#include "../fakeeditor.h"

#include "seams/cfiledialogseam.h"
#include "controls/ceditorutils.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "inspectors/cinspectorappearancepage.h"
#include "inspectors/cinspectorpagepage.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QQuickView>
#include <QSignalSpy>
#include <QSpinBox>

// The Page and Font pages over the real main window: which style and page
// the controls show while the selection moves, the icon, the screenshot and
// the attachment through the import front, the scroll bar's and the title's
// frames.
class TestPageInspector : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    QTemporaryDir m_files;
    int m_boxes = 0;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CBase *base(const char *path) const { return CProject::instance()->baseByPath(QLatin1String(path)); }

    void selectAndMakeCurrent(const QStringList &paths, const QString &current)
    {
        editor()->setSelectedPaths(paths);
        editor()->setCurrentPath(current);
    }

    // The file dialog answers file; counts how often it was asked.
    int *answerDialogWith(const QString &file)
    {
        static int asked;
        asked = 0;
        CFileDialogSeam::setHandler([file](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) {
            ++asked;
            return QStringList{file};
        });
        return &asked;
    }

    bool frontIdle() const
    {
        return QTest::qWaitFor(
            [this] { return !editor()->dataProcessor()->isBusy() && !editor()->dataProcessor()->engine()->isRunning(); },
            20000);
    }

    QString picture(const char *name, Qt::GlobalColor colour)
    {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = m_files.filePath(QLatin1String(name));
        image.save(file);
        return file;
    }

    QStringList shots() const
    {
        return QDir(CAppPaths::tempPath()).entryList({QStringLiteral("screenshot-*.jpg")}, QDir::Files);
    }

    // Connections to a signal of an object, whoever made them.
    static int receivers(QObject *object, const char *signal)
    {
        // receivers() is protected: reached through a pointer to it, as
        // the object is no Peek.
        struct Peek : QObject
        {
            static int of(const QObject *object, const char *signal) { return (object->*(&Peek::receivers))(signal); }
        };
        return Peek::of(object, signal);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        CModalSeam::setHandler([this](const CModalSeam::Box &, QWidget *, bool *) {
            ++m_boxes;
            return QMessageBox::Ok;
        });
        new CPage(m_fixture.magazine());
        new CPage(m_fixture.magazine());
        QVERIFY(base("2"));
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
        m_boxes = 0;
        m_fixture.select(QStringLiteral("0"));
    }

    // While a page is current its style shows, also with one of its widgets
    // current; undo reaches the control through the renewed binding.
    void styleFollowsThePage()
    {
        CInspector *w = m_fixture.window(IInspector::Page);
        QWidget *colour = child<QWidget>(w, "stylePageBackgroundColor");
        QVERIFY(colour->isEnabledTo(w));
        m_fixture.select(QStringLiteral("0 0"));
        m_fixture.select(QStringLiteral("0"));
        const QString before = base("0")->style()->getProperty(49);
        colour->setProperty("color", QColor(Qt::red));
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(QColor(base("0")->style()->getProperty(49)), QColor(Qt::red));
        m_fixture.select(QStringLiteral("0 0"));
        stack()->undo();
        QCOMPARE(base("0")->style()->getProperty(49), before);
        QCOMPARE(colour->property("color").value<QColor>(), QColor(before));

        // The magazine current: its style shows, and the page is disabled.
        m_fixture.magazine()->style()->setProperty(49, QStringLiteral("#123456"));
        m_fixture.select(QString());
        QCOMPARE(colour->property("color").value<QColor>(), QColor(QStringLiteral("#123456")));
        QVERIFY(!w->isEnabled());
    }

    // After visits of several pages a loading option is still one step for
    // every selected page, and the attachment signals reach each window once.
    void pageControlsAfterVisits()
    {
        m_fixture.window(IInspector::Page);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0"));
        const int once = receivers(base("0"), SIGNAL(attachmentChanged(QString)));
        for (const char *path : {"1", "0 0", "2", "0", "1", "0"})
            m_fixture.select(QLatin1String(path));
        QCOMPARE(receivers(base("0"), SIGNAL(attachmentChanged(QString))), once);
        QCOMPARE(receivers(base("0"), SIGNAL(attachmentNameChanged(QString))), once);

        selectAndMakeCurrent({QStringLiteral("0"), QStringLiteral("2")}, QStringLiteral("0"));
        auto *visible = child<QCheckBox>(all, "pageLoadOnlyVisibleBlocks");
        const bool was = visible->isChecked();
        visible->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(base("0")->getProperty(6), QVariant(!was).toString());
        QCOMPARE(base("2")->getProperty(6), QVariant(!was).toString());
        QCOMPARE(base("1")->getProperty(6), QVariant(was).toString());
    }

    // The scroll bar's settings are editable exactly while it shows.
    void scrollBarFrameFollowsTheBox()
    {
        CInspector *w = m_fixture.window(IInspector::Page);
        auto *box = child<QCheckBox>(w, "stylePageShowScrollBar");
        QWidget *frame = child<QWidget>(w, "framePageScrollbar");
        QCOMPARE(frame->isEnabledTo(w), box->isChecked());
        box->click();
        QCOMPARE(frame->isEnabledTo(w), box->isChecked());
        const bool checked = box->isChecked();
        stack()->undo();
        QCOMPARE(box->isChecked(), !checked);
        QCOMPARE(frame->isEnabledTo(w), !checked);
    }

    // A chosen PDF: its name on the button and the clear button shown, one
    // step; clearing is one step too, and undo brings both back.
    void attachment()
    {
        CInspector *w = m_fixture.window(IInspector::Page);
        auto *select = child<QPushButton>(w, "pageSelectAttachment");
        QWidget *clear = child<QWidget>(w, "pageClearAttachment");
        QCOMPARE(select->text(), QStringLiteral("Select"));
        QVERIFY(clear->isHidden());

        QFile pdf(m_files.filePath(QStringLiteral("leaflet.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
        pdf.close();
        int *asked = answerDialogWith(pdf.fileName());
        select->click();
        QCOMPARE(*asked, 1);
        QVERIFY(QTest::qWaitFor([this] { return stack()->count() == 1; }, 20000));
        QVERIFY(frontIdle());
        QCOMPARE(select->text(), QStringLiteral("leaflet.pdf"));
        QVERIFY(!clear->isHidden());
        const QString cached = base("0")->getProperty(4);
        QVERIFY(!cached.isEmpty());

        child<QPushButton>(w, "pageClearAttachment")->click();
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(base("0")->getProperty(4), QString());
        QCOMPARE(base("0")->getProperty(5), QString());
        QCOMPARE(select->text(), QStringLiteral("Select"));
        QVERIFY(clear->isHidden());
        stack()->undo();
        QCOMPARE(base("0")->getProperty(4), cached);
        QCOMPARE(select->text(), QStringLiteral("leaflet.pdf"));
        QVERIFY(!clear->isHidden());
        stack()->undo();
        QCOMPARE(select->text(), QStringLiteral("Select"));
    }

    // The icon and the attachment are page properties: a selected widget
    // keeps its position.
    void iconReachesThePagesAlone()
    {
        CInspector *w = m_fixture.window(IInspector::Page);
        base("0 0")->setProperty(3, QStringLiteral("0.25"));
        selectAndMakeCurrent({QStringLiteral("0"), QStringLiteral("0 0")}, QStringLiteral("0"));
        answerDialogWith(picture("icon.png", Qt::green));
        child<QPushButton>(w, "pageIcon")->click();
        QVERIFY(QTest::qWaitFor([this] { return stack()->count() == 1; }, 20000));
        QVERIFY(frontIdle());
        const QString icon = base("0")->getProperty(3);
        QVERIFY(icon.endsWith(QLatin1String(".png")));
        QCOMPARE(base("0 0")->getProperty(3), QStringLiteral("0.25"));
        QVERIFY(!child<QWidget>(w, "pageIconClear")->isHidden());
        child<QPushButton>(w, "pageIconClear")->click();
        QCOMPARE(base("0")->getProperty(3), QString());
        QVERIFY(child<QWidget>(w, "pageIconClear")->isHidden());
    }

    // Two shots in a row are two files, each 400 pixels high, and two icon
    // steps; a shot that cannot be saved warns and caches nothing.
    void screenshots()
    {
        // The workspace: a view of its own in place of the editor's.
        QFile source(m_files.filePath(QStringLiteral("page.qml")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("import QtQuick 2.0\nRectangle { width: 300; height: 200; color: \"red\" }\n");
        source.close();
        QQuickView view;
        view.setSource(QUrl::fromLocalFile(source.fileName()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickView *const workspace = CEditorUtils::view;
        CEditorUtils::view = &view;
        QVERIFY(QTest::qWaitFor([] { return !CEditorUtils::grabView().isNull(); }, 10000));
        CInspector *w = m_fixture.window(IInspector::Page);
        const QStringList before = shots();
        auto *shoot = child<QPushButton>(w, "takeScreenShot");
        shoot->click();
        shoot->click();
        const QStringList after = shots();
        QCOMPARE(after.size(), before.size() + 2);
        QVERIFY(QTest::qWaitFor([this] { return stack()->count() == 2; }, 20000));
        QVERIFY(frontIdle());
        QVERIFY(!base("0")->getProperty(3).isEmpty());
        for (const QString &name : after) {
            const QImage shot(CAppPaths::tempPath() + name);
            QCOMPARE(shot.size(), QSize(600, 400));
        }
        QCOMPARE(m_boxes, 0);

        // The temporary folder taken by a file: nothing can be written.
        const QString folder = QDir::cleanPath(CAppPaths::tempPath());
        QVERIFY(QDir().rename(folder, folder + QLatin1String(".away")));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        shoot->click();
        blocker.remove();
        QVERIFY(QDir().rename(folder + QLatin1String(".away"), folder));
        QCOMPARE(m_boxes, 1);

        // An empty grab: a warning, no file.
        CEditorUtils::view = nullptr;
        shoot->click();
        CEditorUtils::view = workspace;
        QCOMPARE(m_boxes, 2);
        QCOMPARE(shots().size(), after.size());
        QVERIFY(frontIdle());
        QCOMPARE(stack()->count(), 2);
    }

    // The title's settings are editable exactly while the title shows,
    // whoever set the box.
    void titleFrameFollowsTheBox()
    {
        CInspector *w = m_fixture.window(IInspector::Font);
        QWidget *frame = child<QWidget>(w, "frameTitleFont");
        base("0 0")->style()->setProperty(0, QStringLiteral("true"));
        base("0 2")->style()->setProperty(0, QStringLiteral("false"));
        m_fixture.select(QStringLiteral("0 0"));
        QVERIFY(frame->isEnabledTo(w));
        m_fixture.select(QStringLiteral("0 2"));
        QVERIFY(!frame->isEnabledTo(w));
        child<QCheckBox>(w, "styleBlockShowTitle")->click();
        QVERIFY(frame->isEnabledTo(w));
        stack()->undo();
        QVERIFY(!frame->isEnabledTo(w));
        QVERIFY(child<QWidget>(w, "styleFontHeaderFamily")->toolTip().indexOf(QLatin1String("not available")) < 0);
    }

    // The apply button of the page font gives every page the current
    // page's font in one step, which undo takes back.
    void applyPageFontsToEveryPage()
    {
        CInspector *w = m_fixture.window(IInspector::Font);
        auto *apply = child<QPushButton>(w, "applyPageFontsToPresentation");
        QVERIFY(child<QWidget>(w, "fontsStackPagePage")->isAncestorOf(apply));
        QVERIFY(apply->isEnabledTo(w));
        QSignalSpy asked(w, &CInspector::setCurrentPageFontAsDefault);
        const int otherSize = base("2")->style()->font(0)->size();
        const int magazineSize = m_fixture.magazine()->style()->font(0)->size();
        m_fixture.select(QStringLiteral("1"));
        child<QSpinBox>(w, "styleFontPageSize")->setValue(otherSize + 7);
        stack()->clear();
        apply->click();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Set magazine pages font"));
        // The presentation and every page hold the font.
        for (const char *path : {"", "1", "2"})
            QCOMPARE(base(path)->style()->font(0)->size(), otherSize + 7);
        stack()->undo();
        QCOMPARE(base("2")->style()->font(0)->size(), otherSize);
        QCOMPARE(base("1")->style()->font(0)->size(), otherSize + 7);
        QVERIFY(base("1")->style()->font(0)->isCustom());
        QCOMPARE(m_fixture.magazine()->style()->font(0)->size(), magazineSize);
    }

    // With nothing selected the "-" buttons of the styles' images make no
    // step at all.
    void clearingWithNothingSelected()
    {
        FakeEditor fake;
        CInspector window(&fake, IInspector::AllInOne, nullptr);
        int commands = 0;
        connect(&window, &IInspector::execCommand, [&commands](CUndoCommand *command) {
            ++commands;
            delete command;
        });
        QObject *appearance = window.findChild<CInspectorAppearancePage *>();
        QObject *page = window.findChild<CInspectorPagePage *>();
        const struct
        {
            QObject *page;
            const char *name;
        } buttons[] = {{appearance, "styleBlockBackgroundMediaClear"}, {appearance, "styleBlockMaskMediaClear"},
                       {appearance, "styleBlockOverlayMediaClear"},    {appearance, "styleBlockEffectMediaClear"},
                       {page, "stylePageBackgroundMediaClear"},        {page, "stylePageOverlayMediaClear"}};
        for (const auto &button : buttons)
            QVERIFY(QMetaObject::invokeMethod(button.page,
                                              QByteArray("on_").append(button.name).append("_clicked").constData()));
        QCOMPARE(commands, 0);
    }
};

QUILLON_TEST_MAIN(TestPageInspector)
#include "tst_pageinspector.moc"

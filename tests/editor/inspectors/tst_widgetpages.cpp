#include "namedchild.h"
#include "testmain.h"

#include "widgetinspectorhelpers.h"

#include "../import/importhelpers.h"

#include "capppaths.h"
#include "model/cblockdelegates.h"
#include "model/cchartmodel.h"
#include "seams/ccolordialogseam.h"
#include "ceditorproperties.h"
#include "seams/cfiledialogseam.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "controls/ccharteditor.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "import/ceditordataprocessor.h"
#include "import/cdataprocessor.h"
#include "inspectors/widget/ccamerasource.h"
#include "inspectors/widget/cinspectorwidget.h"
#include "inspectors/widget/cinspectorwidgetwebpage.h"
#include "inspectors/widget/cwebsnapshot.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace widgettest;

namespace {

// The stand-in with a preview container of a given size.
class PreviewEditor : public CountingEditor
{
public:
    // Its size is what counts: prepareSnapshot() gives it the extent of the preview. It is a
    // member, so whoever gets its address must not delete it.
    QWidget container;
    // Set to false to play an editor without a preview; quickViewContainer() then answers null.
    bool preview = true;

    // The function is const but has to hand out a changeable widget, hence the cast.
    QWidget *quickViewContainer() const override { return preview ? const_cast<QWidget *>(&container) : nullptr; }
};

} // namespace

// The pages of the web, online video and map, video, animation, camera,
// PDF, 3D model, chart, table, controls and calendar widgets over a
// stand-in main window and the real import front.
//
// The page "0" holds two widgets of each kind in kind order: "0 0" and
// "0 1" webs, then online videos "0 2", "0 3", maps "0 4", "0 5", videos
// "0 6", "0 7", animations "0 8", "0 9", cameras "0 10", "0 11", PDFs
// "0 12", "0 13", 3D models "0 14", "0 15", charts "0 16", "0 17", tables
// "0 18", "0 19", controls "0 20", "0 21", calendars "0 22", "0 23"; a
// third web "0 24" and a text widget "0 25".
class TestWidgetPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The editor, the front and the inspector are made by init() and deleted by cleanup(). The
    // other two are built on the editor, so it is made first and deleted last.
    PreviewEditor *m_editor = nullptr;
    CEditorDataProcessor *m_front = nullptr;
    CInspectorWidget *m_widget = nullptr;
    // Full paths that the chooser's handler returns. init() does not empty the list, so a test
    // that opens the chooser sets it first.
    QStringList m_chosen;

    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_widget, name);
    }

    CBlock *block(const QString &path) const { return CProject::instance()->blockByPath(path); }
    CGeneratedClass *content(const QString &path) const { return block(path)->delegate(); }
    // Properties are read as strings by their index, whatever they mean: a switch reads "true", a
    // number "250.5", a colour "#80123456".
    QString value(const QString &path, int property) const { return content(path)->getProperty(property); }

    void select(const QStringList &paths)
    {
        // The first path is the current widget. Nothing here announces a change of selection, so
        // both listeners are told by hand: first the command processor, then the inspector.
        m_editor->selection = paths;
        m_editor->processor.whenCurrentBaseChanged();
        m_widget->whenCurrentBaseChanged();
    }

    // The sources lie in "files", apart from the working folder "work", so a name found in the
    // working folder was put there by the import.
    QString file(const char *name) const { return m_dir.filePath(QStringLiteral("files/") + QLatin1String(name)); }

    bool importDone() const
    {
        // Both the front and its engine have to be at rest, so that the import's command has been
        // made when a test goes on to count. With nothing started it returns true at once.
        return QTest::qWaitFor([this] { return !m_front->isBusy() && !m_front->engine()->isRunning(); }, 60000);
    }

    QString stackPage() const { return child<QStackedWidget>("delegatesStackWidget")->currentWidget()->objectName(); }

    // The icon procedure's inputs: a preview of 1224 x 968 around a page of
    // 1024 x 768 without bars, and a web widget of 0.5 x 0.4.
    void prepareSnapshot(const QString &path)
    {
        // The working folder outlives a test, and the fixed clock gives each icon the same name.
        // Without the removal, snapshotFaults() could find the file of an earlier row and take it
        // for its own.
        QFile::remove(QDir(CAppPaths::cachePath()).filePath(QStringLiteral("090507.jpg")));
        // The preview is 200 larger than the page each way: 1024 + 200 = 1224 and 768 + 200 = 968.
        m_editor->container.resize(1224, 968);
        CMagazine *magazine = CProject::instance()->magazine();
        magazine->setWidth(1024);
        magazine->setHeight(768);
        // Bars would shorten the widget in the preview; with size 0 its height is simply its share
        // of 768.
        magazine->styleBar()->setSize(0);
        block(path)->setGeometry(0.25, 0.3, 0.5, 0.4);
        // With the time fixed at 9:05:07 the name of the icon file can be known beforehand:
        // 090507.jpg.
        CWebSnapshot::setClock([] { return QTime(9, 5, 7); });
        // The picture has exactly the size of the container, so the rectangle computed for the
        // preview can be cut out of it.
        CWebSnapshot::setGrab([] {
            QPixmap picture(1224, 968);
            picture.fill(Qt::green);
            return picture;
        });
    }

    // A table database of the working folder, or at an absolute path, with
    // rows "row 0" and on.
    static bool writeDatabase(const QString &name, int rows)
    {
        // A plain name is appended straight to cachePath(), which therefore has to end in a
        // separator.
        const QString file = QDir::isAbsolutePath(name) ? name : CAppPaths::cachePath() + name;
        bool written = false;
        {
            // Qt wants no QSqlDatabase or QSqlQuery object left when a connection is removed. This
            // inner block ends their lives before removeDatabase() is called. The connection has
            // its own name and so leaves the default one alone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(file);
            QSqlQuery query(db);
            // CREATE TABLE fails if the file already has this table, and the function then returns
            // false. A name can therefore be used once in a run.
            written = db.open() && query.exec(QStringLiteral("CREATE TABLE data (name TEXT)"));
            for (int row = 0; written && row < rows; ++row)
                written = query.exec(QStringLiteral("INSERT INTO data VALUES ('row %1')").arg(row));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        return written;
    }

    // The magazine's values that the icon borrows.
    QStringList borrowed() const
    {
        CMagazine *magazine = CProject::instance()->magazine();
        // Properties 5 and 6 are the bar's fill width and height. The duration is taken as text,
        // so that even a value that is no number can be compared exactly.
        return {magazine->getProperty(5), magazine->getProperty(6), magazine->style()->blockResizeDurationStr()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Moves the working folder into the temporary directory, so that imports and databases of
        // the tests do not touch the real one. This comes before anything is imported.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QVERIFY(QDir().mkpath(CAppPaths::cachePath()));
        QVERIFY(importtest::writeImage(file("a.png"), 40, 30, Qt::red));
        QVERIFY(importtest::writeImage(file("b.png"), 40, 30, Qt::green));
        QVERIFY(importtest::writeImage(file("c.png"), 40, 30, Qt::blue));
        // The document has two pages, the number of images that pdfLandsInTheCurrentWidget()
        // expects.
        QVERIFY(importtest::writePdf(file("doc.pdf"), 2));
        CFileDialogSeam::setHandler(
            [this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &, const QString &) {
                return m_chosen;
            });
        // Stays in place for the whole run, except in noCameras(), which sets another and puts
        // this one back.
        CCameraSource::setHandler([] {
            return QVector<CCameraSource::Camera>{{QStringLiteral("Front camera"), QStringLiteral("/dev/video0")},
                                                  {QStringLiteral("Back camera"), QStringLiteral("/dev/video1")}};
        });
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        CCameraSource::setHandler({});
    }

    void init()
    {
        // The project is one shared instance, so it is emptied here and again in cleanup() to keep
        // the paths counting from 0.
        CProject::instance()->reset();
        m_editor = new PreviewEditor;
        CEditorBinder::editor = m_editor;
        m_front = new CEditorDataProcessor(m_editor, nullptr, nullptr);
        m_editor->data = m_front;
        // The front's commands take the same way as the inspector's below, so one counter and one
        // undo stack see both.
        connect(m_front, &CEditorDataProcessor::execCommand, m_front,
                [this](CUndoCommand *command) { m_editor->execCommand(command); });
        auto *page = new CPage(CProject::instance()->magazine());
        // The tests rely on the order of the enum: the kind at place n, counted from 0 without the
        // skipped one, gets the paths "0 2n" and "0 2n+1". Cameras are at place 5 and so become "0
        // 10" and "0 11".
        for (int kind = CBlock::Web; kind <= CBlock::Calendar; ++kind) {
            // This kind lies within the range but has no part here; two blocks of it would shift
            // the paths behind them.
            if (kind == CBlock::InteractiveImage)
                continue;
            new CBlock(page, CBlock::DelegateType(kind));
            new CBlock(page, CBlock::DelegateType(kind));
        }
        // Added last so that the pairs keep their numbers. The third web lets snapshot() select
        // more than a pair, and the text widget serves as the one of another kind that must stay
        // unchanged.
        new CBlock(page, CBlock::Web);
        new CBlock(page, CBlock::Text);
        m_widget = new CInspectorWidget(m_editor, IInspector::Widget, nullptr);
        connect(m_widget, &IInspector::execCommand, m_widget,
                [this](CUndoCommand *command) { m_editor->execCommand(command); });
    }

    void cleanup()
    {
        // The inspector goes first, as it was built on the editor that is deleted below.
        delete m_widget;
        m_widget = nullptr;
        // The colour and waiting handlers of some tests capture local variables by reference,
        // which are gone by now, so the handlers must not reach the next test.
        CColorDialogSeam::setHandler({});
        CWebSnapshot::setClock({});
        CWebSnapshot::setGrab({});
        CWebSnapshot::setWait({});
        // Cleared before the editor is deleted, so that the shared pointer does not outlive its
        // object.
        CEditorBinder::editor = nullptr;
        delete m_front;
        // Created by iconRow() alone; the inspector that listened to it is already gone.
        delete m_editor->editorProperties;
        delete m_editor;
        CProject::instance()->reset();
    }

    // Every value control of a page is bound to the selection: a change is
    // one command on every selected widget of the page's kind and on no
    // other, and undo gives the old values back.
    void eachControlMakesOneCommand_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("selection");
        // The number of value controls on the page. It has to be raised or lowered along with the
        // form, or the size check in the test fails.
        QTest::addColumn<int>("controls");
        // In each row the first and third widgets are of the page's kind and the middle one is
        // not, so a command that simply took the whole selection would be caught.
        QTest::newRow("web") << "webDelegate" << QStringList{"0 0", "0 25", "0 1"} << 3;
        QTest::newRow("online video") << "youTubeDelegate" << QStringList{"0 2", "0 25", "0 3"} << 4;
        QTest::newRow("online map") << "googleMapDelegate" << QStringList{"0 4", "0 0", "0 5"} << 2;
        QTest::newRow("video") << "videoDelegate" << QStringList{"0 6", "0 8", "0 7"} << 4;
        QTest::newRow("animation") << "animationDelegate" << QStringList{"0 8", "0 6", "0 9"} << 5;
        // The device list is no binding but makes its command all the same.
        QTest::newRow("camera") << "cameraDelegate" << QStringList{"0 10", "0 25", "0 11"} << 2;
        QTest::newRow("3D model") << "model3dDelegate" << QStringList{"0 14", "0 25", "0 15"} << 20;
        QTest::newRow("chart") << "chartsDelegate" << QStringList{"0 16", "0 25", "0 17"} << 4;
        QTest::newRow("table") << "tableDelegate" << QStringList{"0 18", "0 25", "0 19"} << 21;
        QTest::newRow("controls") << "controlsDelegate" << QStringList{"0 20", "0 22", "0 21"} << 10;
        QTest::newRow("calendar") << "calendarDelegate" << QStringList{"0 22", "0 20", "0 23"} << 10;
    }

    void eachControlMakesOneCommand()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, selection);
        QFETCH(int, controls);
        select(selection);
        QCOMPARE(stackPage(), page);
        // Selecting fills the controls from the widget. That must not be taken for an edit by the
        // user, so no command is allowed yet.
        QCOMPARE(m_editor->commands, 0);

        const QList<QWidget *> edited = valueControls(m_widget->findChild<QWidget *>(page));
        // Without this count a control that was not found would drop out of the check below
        // unnoticed.
        QCOMPARE(edited.size(), controls);
        expectOneCommandEach(m_editor, edited, {block(selection[0]), block(selection[1]), block(selection[2])});
    }

    // A control shows the current widget's value, converted for it; the
    // user's change reaches both selected widgets of the kind, and undo
    // shows the old value again.
    void authorsRoad_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("property");
        // The data follows a value there and back: "stored" is the text in the delegate, "shown"
        // what the control makes of it, "changed" the user's new value in the control, and
        // "written" the text this must leave in the delegate.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<QString>("written");
        // pair(8) gives "0 8", "0 9" and "0 25": the two widgets of a kind that start at the given
        // number, and the text widget that must not change.
        const auto pair = [](int first) {
            return QStringList{QStringLiteral("0 %1").arg(first), QStringLiteral("0 %1").arg(first + 1),
                               QStringLiteral("0 25")};
        };
        QTest::newRow("web address") << pair(0) << "delegateWebBlockValue" << 0 << "https://www.example.com/"
                                     << QVariant("https://www.example.com/") << QVariant("https://example.org/x")
                                     << "https://example.org/x";
        QTest::newRow("pop-ups") << pair(0) << "delegateWebPopupBehavior" << 3 << "1" << QVariant(1) << QVariant(0)
                                 << "0";
        QTest::newRow("online video address") << pair(2) << "delegateYoutubeBlockValue" << 0 << "abc"
                                              << QVariant("abc") << QVariant("channel") << "channel";
        QTest::newRow("online video quality") << pair(2) << "delegateYoutubeHD" << 3 << "false" << QVariant(false)
                                              << QVariant(true) << "true";
        QTest::newRow("embedded map") << pair(4) << "delegateGooglemapsBlockValue" << 0 << "<iframe/>"
                                      << QVariant("<iframe/>") << QVariant("<iframe src=x/>") << "<iframe src=x/>";
        QTest::newRow("video fill mode") << pair(6) << "delegateVideoFillMode" << 4 << "2" << QVariant(2)
                                         << QVariant(0) << "0";
        // The list shows rates but the control works with indexes: 25 is found at index 3, and
        // index 6 writes 60.
        QTest::newRow("frame rate 25 and 60") << pair(8) << "delegateAnimationFrameRate" << 5 << "25" << QVariant(3)
                                              << QVariant(6) << "60";
        QTest::newRow("animation fill mode") << pair(8) << "delegateAnimationFillMode" << 4 << "6" << QVariant(6)
                                             << QVariant(3) << "3";
        QTest::newRow("camera fill mode") << pair(10) << "delegateCameraFillMode" << 0 << "5" << QVariant(5)
                                          << QVariant(1) << "1";
        QTest::newRow("light") << pair(14) << "delegateModel3DLight" << 10 << "7" << QVariant(7) << QVariant(3)
                               << "3";
        QTest::newRow("position") << pair(14) << "delegateModel3DXPos" << 4 << "-1000" << QVariant(-1000)
                                  << QVariant(1000) << "1000";
        QTest::newRow("user rotation, hidden") << pair(14) << "delegateModel3DUserRotation" << 14 << "true"
                                               << QVariant(true) << QVariant(false) << "false";
        // Stored are Qt's alignment flags, not indexes: AlignLeft is 1 and sits at index 3, while
        // index 2 writes 64, which is AlignBottom.
        QTest::newRow("legend at the left, then the bottom")
            << pair(16) << "delegateChartsLegendAlignment" << 2 << "1" << QVariant(3) << QVariant(2) << "64";
        QTest::newRow("chart type") << pair(16) << "delegateChartsType" << 0 << "3" << QVariant(3) << QVariant(9)
                                    << "9";
        // Index and stored number agree for one entry and not for the other: "2" is shown at index
        // 2, but index 0 writes "1".
        QTest::newRow("table layout") << pair(18) << "delegateTableLayoutType" << 9 << "2" << QVariant(2)
                                      << QVariant(0) << "1";
        // The stored numbers are those of Qt::Orientation, one higher than the indexes here: 1 is
        // horizontal and 2 is vertical.
        QTest::newRow("table orientation") << pair(18) << "delegateTableDelegateOrientation" << 22 << "1"
                                           << QVariant(0) << QVariant(1) << "2";
        QTest::newRow("item margins") << pair(18) << "delegateTableDelegateMargins" << 15 << "2.5" << QVariant(2.5)
                                      << QVariant(0.5) << "0.5";
        // A colour with transparency has its alpha in front: in #80445566 the 80 is the alpha and
        // 445566 the colour.
        QTest::newRow("selected border colour") << pair(18) << "delegateTableBorderColorSelected" << 26 << "#112233"
                                                << QVariant("#112233") << QVariant("#80445566") << "#80445566";
        // The types are not stored in the order of the list: 7 is at index 2 and index 1 writes 5.
        // In the next row 0 stays 0, but index 6 writes 11.
        QTest::newRow("text area, then slider") << pair(20) << "delegateControlsControlsType" << 1 << "7"
                                                << QVariant(2) << QVariant(1) << "5";
        QTest::newRow("switch") << pair(20) << "delegateControlsControlsType" << 1 << "0" << QVariant(0)
                                << QVariant(6) << "11";
        QTest::newRow("control value") << pair(20) << "delegateControlsValue" << 0 << "3" << QVariant("3")
                                       << QVariant("4") << "4";
        // A slider's default range ends at 100, beyond a spin box's own.
        QTest::newRow("control range") << pair(20) << "delegateControlsMaximumValue" << 3 << "100" << QVariant(100.0)
                                       << QVariant(250.5) << "250.5";
        QTest::newRow("control range below 0") << pair(20) << "delegateControlsMinimumValue" << 2 << "-20"
                                               << QVariant(-20.0) << QVariant(0.0) << "0";
        QTest::newRow("other day colour") << pair(22) << "delegateCalendarInactiveDayColor" << 4 << "#999999"
                                          << QVariant("#999999") << QVariant("#123456") << "#123456";
        QTest::newRow("week numbers") << pair(22) << "delegateCalendarWeek" << 9 << "false" << QVariant(false)
                                      << QVariant(true) << "true";
    }

    void authorsRoad()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, control);
        QFETCH(int, property);
        QFETCH(QString, stored);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, changed);
        QFETCH(QString, written);
        // Just the first widget gets the stored value; its partner keeps its default. The return
        // value is checked so that a refused value is not mistaken for a fault of the control.
        QVERIFY(content(selection[0])->setProperty(property, stored));
        // Taken before the selection, so that a change made to the foreign widget by selecting
        // alone would be noticed as well.
        const QStringList other = contentValues(block(selection[2]));
        select(selection);

        expectRoad(m_editor, m_widget->findChild<QWidget *>(control), {content(selection[0]), content(selection[1])},
                   block(selection[2]), other, {property, stored, shown, changed, written});
    }

    // The 3D model's numbers stay in their ranges.
    void model3DBounds_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("light") << "delegateModel3DLight" << 0 << 10;
        QTest::newRow("rotation speed") << "delegateModel3DRotationSpeed" << 0 << 35;
        // Each axis gives two rows: an angle from 0 to 359 and a position from -1000 to 1000.
        for (const char *axis : {"X", "Y", "Z"}) {
            QTest::newRow(axis) << QStringLiteral("delegateModel3D%1Angle").arg(QLatin1String(axis)) << 0 << 359;
            QTest::newRow(axis) << QStringLiteral("delegateModel3D%1Pos").arg(QLatin1String(axis)) << -1000 << 1000;
        }
    }

    void model3DBounds()
    {
        QFETCH(QString, control);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        auto *spin = m_widget->findChild<QSpinBox *>(control);
        QVERIFY(spin);
        // One step beyond the limit shows where the range ends: a wider range would keep maximum +
        // 1, a narrower one would stop lower. For an angle 360 has to become 359 and not wrap
        // round to 0.
        spin->setValue(maximum + 1);
        QCOMPARE(spin->value(), maximum);
        spin->setValue(minimum - 1);
        QCOMPARE(spin->value(), minimum);
    }

    // The removal buttons empty their property on the selected widgets of
    // their kind only, in one step; the other image stays.
    void removals_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("property");
        // A neighbouring property of the same widget that has to survive the removal.
        QTest::addColumn<int>("kept");
        const QStringList models{"0 14", "0 25", "0 15"};
        QTest::newRow("diffuse texture") << models << "delegateModel3DRemoveTextureDiffuse" << 1 << 2;
        QTest::newRow("normal texture") << models << "delegateModel3DRemoveTextureNormal" << 2 << 3;
        QTest::newRow("specular texture") << models << "delegateModel3DRemoveTextureSpecular" << 3 << 1;
        const QStringList controls{"0 20", "0 14", "0 21"};
        QTest::newRow("button image") << controls << "delegateControlsRemoveButtonImage" << 6 << 7;
        QTest::newRow("selected button image") << controls << "delegateControlsRemoveSelectedImage" << 7 << 6;
        // Here the kept neighbour is property 0, the address of the web page, and not a second
        // image.
        QTest::newRow("web icon") << QStringList{"0 0", "0 14", "0 1"} << "delegateWebClearSnapshot" << 1 << 0;
    }

    void removals()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        QFETCH(int, property);
        QFETCH(int, kept);
        // Both widgets of the kind get values straight in the delegate, so the one command counted
        // later is the button's.
        for (const QString &path : {selection[0], selection[2]}) {
            content(path)->setProperty(property, QStringLiteral("a.png"));
            content(path)->setProperty(kept, QStringLiteral("b.png"));
        }
        select(selection);
        const QStringList other = contentValues(block(selection[1]));
        m_widget->findChild<QPushButton *>(button)->click();
        QCOMPARE(m_editor->commands, 1);
        for (const QString &path : {selection[0], selection[2]}) {
            QCOMPARE(value(path, property), QString());
            QCOMPARE(value(path, kept), QStringLiteral("b.png"));
        }
        QCOMPARE(contentValues(block(selection[1])), other);
        // The controls page shows its two images on the buttons themselves. With property 7
        // removed, the button for the selected image must be empty and the normal one must still
        // show b.png; with 6 it is the other way round.
        if (button.startsWith(QLatin1String("delegateControls"))) {
            const char *normal = "delegateControlsButtonImage";
            const char *chosen = "delegateControlsButtonSelectedImage";
            QCOMPARE(child<CIconedButton>(property == 6 ? normal : chosen)->imageFileName(), QString());
            QCOMPARE(child<CIconedButton>(property == 6 ? chosen : normal)->imageFileName(), QStringLiteral("b.png"));
        }
        m_editor->stack.undo();
        QCOMPARE(value(selection[0], property), QStringLiteral("a.png"));
    }

    // The file buttons hand the choice to the import front; its command
    // reaches the selected widgets of the page's kind.
    void files_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("property");
        // How many file names the property must hold afterwards, one to a line. The three
        // animation frames end up in a single property.
        QTest::addColumn<int>("names");
        QTest::newRow("three animation frames, one a line")
            << QStringList{"0 8", "0 25", "0 9"} << "delegateAnimationSelectButton"
            << QStringList{"a.png", "b.png", "c.png"} << 0 << 3;
        QTest::newRow("diffuse texture") << QStringList{"0 14", "0 25", "0 15"}
                                         << "delegateModel3DSelectTextureDiffuse" << QStringList{"a.png"} << 1 << 1;
        QTest::newRow("selected button image") << QStringList{"0 20", "0 25", "0 21"}
                                               << "delegateControlsButtonSelectedImage" << QStringList{"b.png"} << 7
                                               << 1;
    }

    void files()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        QFETCH(QStringList, chosen);
        QFETCH(int, property);
        QFETCH(int, names);
        m_chosen.clear();
        // The rows give bare names because the temporary folder is not a constant; here they
        // become the full paths a chooser would return.
        for (const QString &name : chosen)
            m_chosen << m_dir.filePath(QStringLiteral("files/") + name);
        select(selection);
        const QStringList other = contentValues(block(selection[1]));
        m_widget->findChild<QPushButton *>(button)->click();
        QVERIFY(importDone());
        // One choice makes one command, also for three files and two widgets.
        QCOMPARE(m_editor->commands, 1);
        const QStringList stored = value(selection[0], property).split(QLatin1Char('\n'));
        QCOMPARE(stored.size(), names);
        // The stored names are relative to the working folder. That the files exist there shows
        // that they were copied in and not just mentioned.
        for (const QString &name : stored)
            QVERIFY2(QFileInfo::exists(CAppPaths::cachePath() + name), qPrintable(name));
        QCOMPARE(value(selection[2], property), value(selection[0], property));
        QCOMPARE(contentValues(block(selection[1])), other);
    }

    // The pages of a PDF go to the PDF widget shown, whatever else is
    // selected and in whatever order.
    void pdfLandsInTheCurrentWidget()
    {
        m_chosen = QStringList{file("doc.pdf")};
        // The PDF "0 13" is current, so the images have to go to the second of the pair and not to
        // the first one on the page.
        select({QStringLiteral("0 13"), QStringLiteral("0 12")});
        // Brings processor and inspector apart on purpose. The processor is told of an order with
        // the text widget in front; then move(1, 0) turns 25, 13, 12 into 13, 25, 12 and just the
        // inspector is told. The images must go to what the page shows.
        m_editor->selection = QStringList{QStringLiteral("0 25"), QStringLiteral("0 13"), QStringLiteral("0 12")};
        m_editor->processor.whenCurrentBaseChanged();
        m_editor->selection.move(1, 0);
        m_widget->whenCurrentBaseChanged();
        QCOMPARE(stackPage(), QStringLiteral("pdfDelegate"));
        child<QPushButton>("delegatePdfSelectPdfButton")->click();
        QVERIFY(importDone());
        QCOMPARE(m_editor->commands, 1);
        const auto *pdf = qobject_cast<const CPdfDelegate *>(content(QStringLiteral("0 13")));
        QCOMPARE(pdf->imagesList().size(), 2);
        // The other PDF is selected too but must stay empty, unlike with the buttons that write to
        // all widgets of a kind.
        QCOMPARE(value(QStringLiteral("0 12"), 0), QString());
        m_editor->stack.undo();
        QVERIFY(pdf->imagesList().isEmpty());
    }

    // The web widget's rectangle in the preview, for the preview's device
    // pixels; the icon's first name.
    void snapshotRectangle_data()
    {
        QTest::addColumn<QSizeF>("block");
        QTest::addColumn<double>("bar");
        QTest::addColumn<double>("scale");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("rectangle");
        // The rectangle is centred in the preview. The width is 0.5 x 1024 = 512, so the left edge
        // is (1224 - 512) / 2 = 356; the height is 0.4 x 768 = 307.2, so the top is (968 - 307.2)
        // / 2 = 330.4. Fractions are cut off.
        QTest::newRow("example") << QSizeF(0.5, 0.4) << 0.0 << 1.0 << qreal(1) << QRect(356, 330, 512, 307);
        // On a screen with two device pixels to a point, each of the four numbers is doubled: 356
        // becomes 712 and 512 becomes 1024.
        QTest::newRow("device pixels") << QSizeF(0.5, 0.4) << 0.0 << 1.0 << qreal(2) << QRect(712, 660, 1024, 614);
        // Two bars of 7 leave 768 - 14 = 754, and 0.4 of that is 301.6, cut to 301. The top stays
        // at 330: it does not follow the smaller height.
        QTest::newRow("bars") << QSizeF(0.5, 0.4) << 7.0 << 1.0 << qreal(1) << QRect(356, 330, 512, 301);
        // A full-page widget at half scale measures 512 x 384, which centred gives (1224 - 512) /
        // 2 = 356 and (968 - 384) / 2 = 292.
        QTest::newRow("half size") << QSizeF(1, 1) << 0.0 << 0.5 << qreal(1) << QRect(356, 292, 512, 384);
    }

    void snapshotRectangle()
    {
        // This local hides the method block() inside the function.
        QFETCH(QSizeF, block);
        QFETCH(double, bar);
        QFETCH(double, scale);
        QFETCH(qreal, ratio);
        QFETCH(QRect, rectangle);
        // Pure arithmetic, with no widget needed. The geometry takes the size of the block but not
        // its place on the page, as the result is centred in any case.
        CWebSnapshot::Geometry geometry;
        geometry.container = QSizeF(1224, 968);
        geometry.page = QSizeF(1024, 768);
        geometry.scale = scale;
        geometry.block = block;
        geometry.barSize = bar;
        QCOMPARE(CWebSnapshot::rectangle(geometry, ratio), rectangle);
        // Hour, minute and second have two digits each with a leading zero, so 9:05:07 becomes
        // 090507.
        QCOMPARE(CWebSnapshot::fileName(QTime(9, 5, 7)), QStringLiteral("090507.jpg"));
        QCOMPARE(CWebSnapshot::fileName(QTime(14, 25, 3)), QStringLiteral("142503.jpg"));
    }

    // The icon shows the current web widget as the preview shows it while
    // the bar fills the widget's size; only that widget gets it, and the
    // borrowed values go back exactly, numbers or not.
    void snapshot_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::newRow("a number") << "250";
        // A duration that went through a number on its way back would lose this text.
        QTest::newRow("not a number") << "fast";
    }

    void snapshot()
    {
        QFETCH(QString, duration);
        prepareSnapshot(QStringLiteral("0 0"));
        // Replaces the size from prepareSnapshot() with one that shows how fractions are handled.
        // In floating point 0.29 x 100 is just under 29 and is cut to 28, and 0.29 x 1024 = 296.96
        // is cut to 296.
        block(QStringLiteral("0 0"))->setGeometry(0.2, 0.3, 0.29, 0.4);
        CMagazine *magazine = CProject::instance()->magazine();
        // The fill is set to values unlike those the icon needs, 28 and 40, so that both the
        // borrowing and the return can be seen.
        magazine->setBarFillWidth(90);
        magazine->setBarFillHeight(80);
        magazine->style()->setBlockResizeDurationStr(duration);
        const QStringList before = borrowed();
        QStringList during;
        bool shownForIcon = false;
        // Replaces the pause of 1000 milliseconds, and is the one moment at which the borrowed
        // values can be observed. A failed comparison in here leaves just this lambda, not the
        // test.
        CWebSnapshot::setWait([&](int milliseconds) {
            QCOMPARE(milliseconds, 1000);
            during = borrowed();
            shownForIcon = block(QStringLiteral("0 0"))->isSnapshotShown();
        });
        // All three web widgets are selected, but the icon belongs to the first, the one that is
        // shown.
        select({QStringLiteral("0 0"), QStringLiteral("0 1"), QStringLiteral("0 24")});
        child<QPushButton>("delegateWebCreateSnapshot")->click();
        QVERIFY(importDone());
        // A width of 0.29 is 28 per cent, not 29.
        QCOMPARE(during, (QStringList{"28", "40", "0"}));
        QVERIFY(shownForIcon);
        QVERIFY(!block(QStringLiteral("0 0"))->isSnapshotShown());
        QCOMPARE(borrowed(), before);

        const QImage saved(QDir(CAppPaths::cachePath()).filePath(QStringLiteral("090507.jpg")));
        // The height is 0.4 x 768 = 307.2, cut to 307.
        QCOMPARE(saved.size(), QSize(296, 307));
        QCOMPARE(m_editor->commands, 1);
        // The name is read back instead of assumed, because the import may store the picture under
        // another name than 090507.jpg.
        const QString icon = value(QStringLiteral("0 0"), 1);
        QVERIFY(QFileInfo::exists(CAppPaths::cachePath() + icon));
        QCOMPARE(value(QStringLiteral("0 1"), 1), QString());
        QCOMPARE(value(QStringLiteral("0 24"), 1), QString());
        QCOMPARE(child<CIconedButton>("delegateWebSnapshot")->imageFileName(), icon);
        // The clear button appears once there is an icon to clear.
        QVERIFY(!child<QWidget>("delegateWebClearSnapshot")->isHidden());
    }

    // A second click during the wait, a widget deleted meanwhile, no
    // preview or an empty picture: no second icon, no command, and the
    // borrowed values go back all the same.
    void snapshotFaults_data()
    {
        QTest::addColumn<QString>("fault");
        // Serves for two checks: the number of commands, and whether the icon file may exist,
        // which is so only when the number is 1.
        QTest::addColumn<int>("commands");
        QTest::newRow("second click") << "click" << 1;
        QTest::newRow("widget deleted") << "delete" << 0;
        QTest::newRow("no picture") << "no picture" << 0;
        QTest::newRow("no preview") << "no preview" << 0;
        QTest::newRow("another kind current") << "text" << 0;
    }

    void snapshotFaults()
    {
        QFETCH(QString, fault);
        QFETCH(int, commands);
        prepareSnapshot(QStringLiteral("0 0"));
        CProject::instance()->magazine()->style()->setBlockResizeDurationStr(QStringLiteral("300"));
        const QStringList before = borrowed();
        int waits = 0;
        auto *create = child<QPushButton>("delegateWebCreateSnapshot");
        // The faults strike from inside the wait, while the first click is still being handled.
        // The second click must return without waiting again: if it began a new icon, this handler
        // would be entered once more and the counter would pass 1.
        CWebSnapshot::setWait([&](int) {
            ++waits;
            if (fault == QLatin1String("click"))
                create->click();
            else if (fault == QLatin1String("delete"))
                delete block(QStringLiteral("0 0"));
        });
        // Has to follow prepareSnapshot(), which sets the green picture that this replaces with an
        // empty one.
        if (fault == QLatin1String("no picture"))
            CWebSnapshot::setGrab([] { return QPixmap(); });
        // The missing preview still counts one wait below, so it is found out after the values
        // were borrowed, and they have to go back from there.
        if (fault == QLatin1String("no preview"))
            m_editor->preview = false;
        select({QStringLiteral("0 0"), QStringLiteral("0 1")});
        if (fault == QLatin1String("text")) {
            select({QStringLiteral("0 25"), QStringLiteral("0 0")});
            // With a text widget current the web page is not the one shown, so its slot is called
            // by name instead of through the button. The call answers false if no slot has this
            // name, hence the check.
            QVERIFY(QMetaObject::invokeMethod(m_widget->findChild<CInspectorWidgetWebPage *>(),
                                              "on_delegateWebCreateSnapshot_clicked"));
        } else {
            create->click();
        }
        QVERIFY(importDone());
        // With another kind current the procedure must stop before it waits; in the other cases it
        // waits exactly once.
        QCOMPARE(waits, fault == QLatin1String("text") ? 0 : 1);
        QCOMPARE(borrowed(), before);
        QCOMPARE(m_editor->commands, commands);
        QCOMPARE(QFileInfo::exists(QDir(CAppPaths::cachePath()).filePath(QStringLiteral("090507.jpg"))),
                 commands == 1);
    }

    // The icon row follows the project's mobile mode, from the start too;
    // the clear button follows the picture.
    void iconRow()
    {
        // init() gives the editor no properties, so m_widget was built without them and its row
        // stays hidden. The second inspector is built when the mode is already on, and must show
        // the row without any signal of change.
        m_editor->editorProperties = new CEditorProperties;
        m_editor->editorProperties->setMobileOSCompatibilityMode(true);
        CInspectorWidget second(m_editor, IInspector::AllInOne, nullptr);
        // Asks for the flag of the widget itself. Neither inspector is shown on screen, so
        // isVisible() would be false throughout.
        const auto hidden = [](const CInspectorWidget &widget, const char *name) {
            return widget.findChild<QWidget *>(QLatin1String(name))->isHidden();
        };
        QVERIFY(!hidden(second, "frameWebSnapshot"));
        QVERIFY(!hidden(second, "label_46"));
        m_editor->editorProperties->setMobileOSCompatibilityMode(false);
        QVERIFY(hidden(second, "frameWebSnapshot"));
        QVERIFY(hidden(second, "label_46"));
        // The first widget was made before the mode was known to it.
        QVERIFY(hidden(*m_widget, "frameWebSnapshot"));

        content(QStringLiteral("0 0"))->setProperty(1, QStringLiteral("icon.jpg"));
        m_editor->editorProperties->setMobileOSCompatibilityMode(true);
        QVERIFY(!hidden(second, "frameWebSnapshot"));
        // select() tells m_widget alone, so the same steps are done by hand for the second
        // inspector.
        m_editor->selection = QStringList{QStringLiteral("0 1")};
        m_editor->processor.whenCurrentBaseChanged();
        second.whenCurrentBaseChanged();
        QVERIFY(hidden(second, "delegateWebClearSnapshot"));
        m_editor->selection = QStringList{QStringLiteral("0 0")};
        m_editor->processor.whenCurrentBaseChanged();
        second.whenCurrentBaseChanged();
        QVERIFY(!hidden(second, "delegateWebClearSnapshot"));
        // Leaving the mobile mode hides the row but must not touch the icon that is stored.
        m_editor->editorProperties->setMobileOSCompatibilityMode(false);
        QCOMPARE(value(QStringLiteral("0 0"), 1), QStringLiteral("icon.jpg"));
        QCOMPARE(m_editor->commands, 0);
    }

    // The chart data window shows the current chart while it is open,
    // hides for a widget without data and opens again on the chart shown.
    void chartEditor()
    {
        for (const char *path : {"0 16", "0 17"})
            block(QLatin1String(path))->chartModel()->loadDefaultData();
        // The default data is the same for both charts, so one cell of each gets its own number,
        // 11 or 22, by which the window's content is recognised.
        QVERIFY(block(QStringLiteral("0 16"))->chartModel()->setData(0, 1, 11));
        QVERIFY(block(QStringLiteral("0 17"))->chartModel()->setData(0, 1, 22));
        // Searches the top-level windows afresh on each call, so the result is null before the
        // window is made and after it is deleted, and no old pointer is kept.
        const auto window = [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *editor = qobject_cast<CChartEditor *>(top))
                    return editor;
            }
            return static_cast<CChartEditor *>(nullptr);
        };
        const auto shown = [&] {
            // The table is one row ahead of the model: the value set at row 0, column 1 is shown
            // at row 1, column 1.
            return window()->findChild<QTableWidget *>(QStringLiteral("chartsEditorTable"))->item(1, 1)->text();
        };
        select({QStringLiteral("0 16")});
        // Selecting a chart does not create the window; the first click on the button does.
        QVERIFY(!window());
        child<QPushButton>("delegateChartsOpenTable")->click();
        QVERIFY(window());
        QVERIFY(window()->isVisible());
        QVERIFY(window()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(shown(), QStringLiteral("11"));

        // With the window open, a change of chart is enough to exchange its content.
        select({QStringLiteral("0 17")});
        QVERIFY(window()->isVisible());
        QCOMPARE(shown(), QStringLiteral("22"));
        select({QStringLiteral("0 25")});
        QVERIFY(!window()->isVisible());
        QVERIFY(!window()->isEnabled());
        // Once hidden, the window does not come back by selecting a chart; the user has to ask for
        // it with the button.
        select({QStringLiteral("0 17")});
        QVERIFY(!window()->isVisible());
        child<QPushButton>("delegateChartsOpenTable")->click();
        QVERIFY(window()->isVisible());
        QCOMPARE(shown(), QStringLiteral("22"));
        QCOMPARE(m_editor->commands, 0);
        // The window goes with the inspector.
        delete m_widget;
        // Cleared at once, because the next check leaves the function if it fails and cleanup()
        // would then delete the inspector a second time.
        m_widget = nullptr;
        QVERIFY(!window());
        m_widget = new CInspectorWidget(m_editor, IInspector::Widget, nullptr);
    }

    // The table's style chooses the settings shown, from the user or from
    // the current widget; the grid size and the fixed size are enabled by
    // the fixed-size box's clicks.
    void tableFrames()
    {
        const auto hidden = [this](const char *name) { return child<QWidget>(name)->isHidden(); };
        // Nothing is selected yet, so this is the state the page starts in.
        QVERIFY(!hidden("frameTableItem"));
        QVERIFY(hidden("frameTableRow"));
        // Property 9 is the layout. "2" calls for the row settings, in exchange for the item and
        // layout style settings.
        content(QStringLiteral("0 19"))->setProperty(9, QStringLiteral("2"));
        select({QStringLiteral("0 19")});
        QVERIFY(hidden("frameTableItem"));
        QVERIFY(hidden("frameTableLayoutStyle"));
        QVERIFY(!hidden("frameTableRow"));
        // The same switch from the user's side: index 0 brings the item settings back without a
        // new selection.
        child<QComboBox>("delegateTableLayoutType")->setCurrentIndex(0);
        QVERIFY(!hidden("frameTableItem"));
        QVERIFY(hidden("frameTableRow"));
        for (const char *always : {"delegateTableDelegateOrientation", "delegateTableDelegateRows", "delegateTableCacheSize"})
            QVERIFY(!hidden(always));

        // The four states in fixed order: rows, columns, width, height. The first two are the grid
        // size, the last two the fixed size.
        const auto enabled = [this] {
            QList<bool> states;
            for (const char *name : {"delegateTableDelegateRows", "delegateTableDelegateCols",
                                     "delegateTableDelegateWidth", "delegateTableDelegateHeight"})
                states << child<QWidget>(name)->isEnabled();
            return states;
        };
        // Before the first click all four are enabled, a state to which the clicks do not return.
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        auto *fixed = child<QCheckBox>("delegateTableDelegateSize");
        // A real mouse click is needed, since setting the box from code sends no clicked signal,
        // and it is the click that switches the fields. The fixed size now excludes rows and
        // columns.
        QTest::mouseClick(fixed, Qt::LeftButton);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        QCOMPARE(value(QStringLiteral("0 19"), 18), QStringLiteral("true"));
        QTest::mouseClick(fixed, Qt::LeftButton);
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
        // A widget whose size is fixed leaves the states as the clicks made them.
        content(QStringLiteral("0 18"))->setProperty(18, QStringLiteral("true"));
        select({QStringLiteral("0 18")});
        // The box is ticked, as the widget's property says, but it was filled and not clicked, so
        // the fields stay as the last click left them.
        QVERIFY(fixed->isChecked());
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
    }

    // A template writes its values into the page, each one that differs as
    // one command on the selected tables; a second application makes none.
    void tableTemplates_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("values");
        // The number of values that differ from the template. Two tables are selected, but a value
        // written to both counts once.
        QTest::addColumn<int>("commands");
        // Layout, border sizes, relative and fixed size, margins, rows,
        // columns, item colours; the tables start as the defaults with
        // border sizes of 3, fixed and relative sizes on.
        QTest::newRow("0: the common part") << 0
                                            << QStringList{"0", "0", "0", "false", "false", "1", "2", "2",
                                                           "#ffffff", "#0381ef"}
                                            << 5;
        // The colours here are those that the row before expects too. The three commands more than
        // in that row come from other values.
        QTest::newRow("1: colours kept") << 1
                                         << QStringList{"0", "0", "0", "false", "false", "0", "3", "3", "#ffffff",
                                                        "#0381ef"}
                                         << 8;
        QTest::newRow("5") << 5
                           << QStringList{"0", "0", "0", "false", "false", "0.5", "2", "3", "#888888", "#444444"}
                           << 9;
    }

    void tableTemplates()
    {
        QFETCH(int, preset);
        QFETCH(QStringList, values);
        QFETCH(int, commands);
        // The indexes in the order of the expected lists: layout, two border sizes, relative size,
        // fixed size, margins, rows, columns, and the item's normal and selected colour. The two
        // orders must be kept alike.
        const QList<int> properties{9, 27, 24, 19, 18, 15, 20, 21, 14, 25};
        for (const char *path : {"0 18", "0 19"}) {
            // Border sizes of 3 and both size switches on differ from what each tested template
            // wants, so four of the expected commands come from here.
            for (int property : {24, 27})
                content(QLatin1String(path))->setProperty(property, QStringLiteral("3"));
            for (int property : {18, 19})
                content(QLatin1String(path))->setProperty(property, QStringLiteral("true"));
        }
        select({QStringLiteral("0 18"), QStringLiteral("0 25"), QStringLiteral("0 19")});
        const QStringList text = contentValues(block(QStringLiteral("0 25")));
        m_widget->whenSqlTemplateSelected(preset);
        QCOMPARE(m_editor->commands, commands);
        for (const char *path : {"0 18", "0 19"}) {
            QStringList stored;
            for (int property : properties)
                stored << value(QLatin1String(path), property);
            QCOMPARE(stored, values);
        }
        QCOMPARE(contentValues(block(QStringLiteral("0 25"))), text);
        // The values now agree with the template, so the count must stay where it is.
        m_widget->whenSqlTemplateSelected(preset);
        QCOMPARE(m_editor->commands, commands);

        // Without a table selected the page changes and nothing else.
        select({QStringLiteral("0 25")});
        // The number of rows in the control, 12, shows that the template did reach the page
        // although there was no table to write to.
        m_widget->whenSqlTemplateSelected(6);
        QCOMPARE(m_editor->commands, commands);
        QCOMPARE(child<QSpinBox>("delegateTableDelegateRows")->value(), 12);
    }

    // The template buttons open the field editor of the window; the source
    // line shows the table's and cannot be typed into.
    void templatesAndSource()
    {
        for (const char *name : {"pushButtonTemplate_1", "pushButtonTemplate_7"})
            QVERIFY2(child<QWidget>(name)->isEnabled(), name);
        QVERIFY(child<QWidget>("delegateTableResultPane")->isEnabled());
        QVERIFY(!child<QWidget>("delegateTableDatabaseSource")->isEnabled());
        // Property 2 is the source, a text. The line shows it when the table becomes current,
        // though it is disabled for typing.
        content(QStringLiteral("0 18"))->setProperty(2, QStringLiteral("catalogue.csv"));
        select({QStringLiteral("0 18")});
        QCOMPARE(child<QLineEdit>("delegateTableDatabaseSource")->text(), QStringLiteral("catalogue.csv"));
    }

    // The result pane shows the rows of the current table widget's own
    // database and follows a change of it; a name that leaves the working
    // folder opens nothing.
    void resultPane()
    {
        // The numbers of rows differ, 3, 5 and 7, so that the row count alone tells which database
        // the pane has opened.
        QVERIFY(writeDatabase(QStringLiteral("one.sqlite"), 3));
        QVERIFY(writeDatabase(QStringLiteral("two.sqlite"), 5));
        // Lies directly in the temporary directory, one level above the working folder.
        // "../outside.sqlite" therefore points to a real file, and the 0 rows further down mean
        // that it was refused and not that it was missing.
        QVERIFY(writeDatabase(m_dir.filePath(QStringLiteral("outside.sqlite")), 7));
        content(QStringLiteral("0 18"))->setProperty(3, QStringLiteral("one.sqlite"));
        content(QStringLiteral("0 19"))->setProperty(3, QStringLiteral("two.sqlite"));
        auto *pane = child<QTableView>("delegateTableResultPane");
        // The view has no model until a table widget is current.
        QVERIFY(!pane->model());
        select({QStringLiteral("0 18"), QStringLiteral("0 19")});
        const QAbstractItemModel *rows = pane->model();
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("name"));
        select({QStringLiteral("0 19")});
        // The model object stays the same and just gets other content, so the pointer taken above
        // remains usable for the rest of the test.
        QCOMPARE(pane->model(), rows);
        QCOMPARE(rows->rowCount(), 5);
        QCOMPARE(rows->index(4, 0).data().toString(), QStringLiteral("row 4"));
        // "0 19" is current, so a new database name takes effect at once, without a new selection.
        content(QStringLiteral("0 19"))->setProperty(3, QStringLiteral("one.sqlite"));
        QCOMPARE(rows->rowCount(), 3);
        // "0 18" is not current: its new name must leave the pane alone until it is selected,
        // which then shows the 5 rows of two.sqlite.
        content(QStringLiteral("0 18"))->setProperty(3, QStringLiteral("two.sqlite"));
        QCOMPARE(rows->rowCount(), 3);
        content(QStringLiteral("0 19"))->setProperty(3, QStringLiteral("../outside.sqlite"));
        QCOMPARE(rows->rowCount(), 0);
        select({QStringLiteral("0 18")});
        QCOMPARE(rows->rowCount(), 5);
        QCOMPARE(m_editor->commands, 0);
    }

    // The colour buttons of the table and calendar pages ask under their own
    // title; the choice is one command on the selected widgets of the kind.
    void colourChoice_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("button");
        // Each button must ask under its own title, which would reveal two buttons that were
        // exchanged even if both store a colour.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("property");
        const QStringList tables{"0 18", "0 19"};
        QTest::newRow("item") << tables << "delegateTableDelegateColor" << "Select background color" << 14;
        QTest::newRow("selected item") << tables << "delegateTableDelegateColorSelected"
                                       << "Select background color of selected item" << 25;
        QTest::newRow("border") << tables << "delegateTableBorderColor" << "Select border color" << 23;
        QTest::newRow("selected border") << tables << "delegateTableBorderColorSelected"
                                         << "Select border color of selected item" << 26;
        QTest::newRow("selected row") << tables << "delegateTableSelectedColor" << "Select selected row color" << 12;
        QTest::newRow("alternate row") << tables << "delegateTableAlternateColor" << "Select alternate row color"
                                       << 13;
        const QStringList calendars{"0 22", "0 23"};
        QTest::newRow("day") << calendars << "delegateCalendarDayColor" << "Select day color" << 2;
        QTest::newRow("selected day") << calendars << "delegateCalendarSelectedDayColor" << "Select selected day color"
                                      << 3;
        QTest::newRow("event day") << calendars << "delegateCalendarEventDayColor" << "Select event day color" << 5;
        QTest::newRow("other day") << calendars << "delegateCalendarInactiveDayColor"
                                   << "Select other month day color" << 4;
        QTest::newRow("grid") << calendars << "delegateCalendarGridColor" << "Select grid color" << 10;
    }

    void colourChoice()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(int, property);
        select(selection);
        // Kept to show at the end that no other property of the widget moved.
        const QStringList before = contentValues(block(selection[0]));
        QStringList titles;
        // Starts as an invalid colour, which stands for a cancelled dialog: the first click must
        // ask but make no command. The handler reads the variable by reference, so the colour set
        // later is what the second click gets.
        QColor answer;
        CColorDialogSeam::setHandler(
            [&](const QColor &, QWidget *, const QString &caption, QColorDialog::ColorDialogOptions) {
                titles.append(caption);
                return answer;
            });
        auto *colour = m_widget->findChild<CColoredButton *>(button);
        colour->click();
        QCOMPARE(m_editor->commands, 0);
        // The 0x80 is the alpha. Half transparent, the colour is stored with it in front as
        // #80123456.
        answer = QColor(0x12, 0x34, 0x56, 0x80);
        colour->click();
        QCOMPARE(titles, (QStringList{title, title}));
        QCOMPARE(m_editor->commands, 1);
        for (const QString &path : selection)
            QCOMPARE(value(path, property), QStringLiteral("#80123456"));
        QStringList after = contentValues(block(selection[0]));
        // Puts the old value back at the one index that was meant to change; the lists must then
        // be equal. This works because contentValues() lists the properties by their index.
        after[property] = before[property];
        QCOMPARE(after, before);
    }

    // The style and font buttons ask the window for its settings.
    void styleAndFontButtons()
    {
        // The inspector itself just sends signals. The font buttons of the controls and calendar
        // pages share one of them, which is why two are counted for font and one for style.
        QSignalSpy style(m_widget, &CInspectorWidget::onControlsStyle);
        QSignalSpy font(m_widget, &CInspectorWidget::onControlsFont);
        child<QPushButton>("pushButton_ControlsStyle")->click();
        child<QPushButton>("pushButton_ControlsFont")->click();
        child<QPushButton>("pushButtonCalendarFont")->click();
        QCOMPARE(style.count(), 1);
        QCOMPARE(font.count(), 2);
    }

    // The camera list is filled once, by the first current widget of any
    // kind; a stored device shows without a command, one not connected
    // shows none; the user's choice goes to every selected camera.
    void cameraDevices()
    {
        auto *devices = child<QComboBox>("delegateCameraDevice");
        // Building the inspector does not ask for the cameras. The list is filled on the first
        // selection, here of a text widget.
        QCOMPARE(devices->count(), 0);
        select({QStringLiteral("0 25")});
        QCOMPARE(devices->count(), 2);
        QCOMPARE(devices->itemText(1), QStringLiteral("Back camera"));
        // The device path is kept as the item's data behind the name that is shown; it is this
        // path that goes into property 1.
        QCOMPARE(devices->itemData(1).toString(), QStringLiteral("/dev/video1"));

        content(QStringLiteral("0 10"))->setProperty(1, QStringLiteral("/dev/video1"));
        // No camera has this path, so the list shows -1 for it. The stored path is not cleared by
        // that, and no command is made.
        content(QStringLiteral("0 11"))->setProperty(1, QStringLiteral("/dev/video9"));
        select({QStringLiteral("0 10"), QStringLiteral("0 11"), QStringLiteral("0 25")});
        QCOMPARE(devices->currentIndex(), 1);
        QCOMPARE(m_editor->commands, 0);
        select({QStringLiteral("0 11"), QStringLiteral("0 10")});
        QCOMPARE(devices->currentIndex(), -1);
        QCOMPARE(m_editor->commands, 0);
        QCOMPARE(value(QStringLiteral("0 10"), 1), QStringLiteral("/dev/video1"));

        // What the previous camera showed is a choice too.
        devices->setCurrentIndex(1);
        // The path already stored in "0 10" is written together with that of "0 11", still as one
        // command.
        QCOMPARE(m_editor->commands, 1);
        QCOMPARE(value(QStringLiteral("0 10"), 1), QStringLiteral("/dev/video1"));
        QCOMPARE(value(QStringLiteral("0 11"), 1), QStringLiteral("/dev/video1"));
        devices->setCurrentIndex(0);
        QCOMPARE(m_editor->commands, 2);
        QCOMPARE(value(QStringLiteral("0 11"), 1), QStringLiteral("/dev/video0"));
        // Undo shows the device before.
        m_editor->stack.undo();
        // Undo goes back to the second camera and not to -1. The count of 2 shows that the list
        // was not filled a second time on the way.
        QCOMPARE(devices->currentIndex(), 1);
        QCOMPARE(devices->count(), 2);
    }

    void noCameras()
    {
        // Set before the second inspector gets its first current widget, because the list is
        // filled just once.
        CCameraSource::setHandler([] { return QVector<CCameraSource::Camera>(); });
        CInspectorWidget second(m_editor, IInspector::AllInOne, nullptr);
        content(QStringLiteral("0 10"))->setProperty(1, QStringLiteral("/dev/video0"));
        m_editor->selection = QStringList{QStringLiteral("0 10")};
        second.whenCurrentBaseChanged();
        auto *devices = second.findChild<QComboBox *>(QStringLiteral("delegateCameraDevice"));
        QCOMPARE(devices->count(), 0);
        // An empty list has no index 0, so the box stays at -1 and sends nothing; the stored
        // device must remain.
        devices->setCurrentIndex(0);
        QCOMPARE(m_editor->commands, 0);
        QCOMPARE(value(QStringLiteral("0 10"), 1), QStringLiteral("/dev/video0"));
        // init() does not set this handler, so the two cameras are put back here for the tests
        // that may follow.
        CCameraSource::setHandler([] {
            return QVector<CCameraSource::Camera>{{QStringLiteral("Front camera"), QStringLiteral("/dev/video0")},
                                                  {QStringLiteral("Back camera"), QStringLiteral("/dev/video1")}};
        });
    }
};

QUILLON_TEST_MAIN(TestWidgetPages)
#include "tst_widgetpages.moc"

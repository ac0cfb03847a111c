#include "testmain.h"

#include "editorfixture.h"

#include "seams/cfiledialogseam.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"
#include "import/ceditordataprocessor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

// The Geometry and Appearance pages over the real main window: per cent and
// pixels, what reaches the selected groups and widgets, group moves from the
// page view, the style values through their lists and the image buttons.
class TestGeometryInspector : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }
    QUndoStack *stack() const { return editor()->undoStack(); }
    CBase *base(const char *path) const { return CProject::instance()->baseByPath(QLatin1String(path)); }
    double property(const char *path, int index) const { return base(path)->getProperty(index).toDouble(); }

    // Types value into a pixel field and leaves it.
    static void typePixels(QSpinBox *field, int value)
    {
        field->setValue(value);
        emit field->editingFinished();
    }

    void selectAndMakeCurrent(const QStringList &paths, const QString &current)
    {
        editor()->setSelectedPaths(paths);
        editor()->setCurrentPath(current);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void init()
    {
        stack()->clear();
        m_fixture.magazine()->setWidth(1920);
        m_fixture.magazine()->setHeight(1080);
        m_fixture.select(QStringLiteral("0 0"));
    }

    // A typed pixel value becomes per cent of the presentation's width, the
    // fraction reaches the widget and the pixels follow the per cent shown;
    // undo moves every field back.
    void pixelsBecomePerCent()
    {
        CInspector *w = m_fixture.window(IInspector::Geometry);
        auto *x = child<QDoubleSpinBox>(w, "blockX");
        auto *xPx = child<QSpinBox>(w, "blockXPx");
        base("0 0")->setProperty(3, QStringLiteral("0.5"));
        QCOMPARE(x->value(), 50.0);
        QCOMPARE(xPx->value(), 960);

        typePixels(xPx, 100);
        QCOMPARE(x->value(), 5.23);
        QCOMPARE(property("0 0", 3), 0.0523);
        QCOMPARE(xPx->value(), 100);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->command(0)->id(), 17);

        typePixels(xPx, 0);
        QCOMPARE(x->value(), 0.0);
        QCOMPARE(property("0 0", 3), 0.0);

        stack()->undo();
        stack()->undo();
        QCOMPARE(property("0 0", 3), 0.5);
        QCOMPARE(x->value(), 50.0);
        QCOMPARE(xPx->value(), 960);

        // Height goes against the presentation's height.
        typePixels(child<QSpinBox>(w, "blockHeightPx"), 540);
        QCOMPARE(child<QDoubleSpinBox>(w, "blockHeight")->value(), 50.05);
    }

    // A per cent that, at two decimals, is what the field shows changes
    // nothing; without a width no per cent follows at all.
    void unchangedAndImpossibleResults()
    {
        CInspector *w = m_fixture.window(IInspector::Geometry);
        auto *x = child<QDoubleSpinBox>(w, "blockX");
        auto *xPx = child<QSpinBox>(w, "blockXPx");
        m_fixture.magazine()->setWidth(40000);
        typePixels(xPx, 2000);
        QCOMPARE(x->value(), 5.0);
        QCOMPARE(stack()->count(), 1);
        typePixels(xPx, 2001);
        QCOMPARE(x->value(), 5.0);
        QCOMPARE(xPx->value(), 2001);
        QCOMPARE(stack()->count(), 1);

        m_fixture.magazine()->setWidth(0);
        typePixels(xPx, 300);
        QCOMPARE(x->value(), 5.0);
        QCOMPARE(property("0 0", 3), 0.05);
        QCOMPARE(stack()->count(), 1);
    }

    // A stored value out of range shows held within the field and is not
    // written back.
    void outOfRangeShowsClamped()
    {
        base("0 2")->setProperty(5, QStringLiteral("1.5"));
        base("0 2")->setProperty(3, QStringLiteral("-0.2"));
        CInspector *w = m_fixture.window(IInspector::Geometry);
        m_fixture.select(QStringLiteral("0 2"));
        QCOMPARE(child<QDoubleSpinBox>(w, "blockWidth")->value(), 100.0);
        QCOMPARE(child<QSpinBox>(w, "blockWidthPx")->value(), 1920);
        QCOMPARE(child<QDoubleSpinBox>(w, "blockX")->value(), 0.0);
        QCOMPARE(property("0 2", 5), 1.5);
        QCOMPARE(stack()->count(), 0);
    }

    // Groups and widgets selected: one command each, the groups' first. The
    // rotation goes to widgets alone.
    void perCentReachesGroupsAndWidgets()
    {
        CInspector *w = m_fixture.window(IInspector::Geometry);
        selectAndMakeCurrent({QStringLiteral("0 0"), QStringLiteral("0 1")}, QStringLiteral("0 0"));
        child<QDoubleSpinBox>(w, "blockY")->setValue(12);
        QCOMPARE(stack()->count(), 2);
        QCOMPARE(stack()->command(0)->id(), 17);
        QCOMPARE(stack()->command(1)->id(), 17);
        QCOMPARE(stack()->command(0)->text(), QStringLiteral("Change base property"));
        QCOMPARE(property("0 1", 4), 0.12);
        QCOMPARE(property("0 0", 4), 0.12);

        child<QSpinBox>(w, "blockRotationZ")->setValue(30);
        QCOMPARE(stack()->count(), 3);
        QCOMPARE(property("0 0", 11), 30.0);

        // Only the group: the rotation makes no command.
        selectAndMakeCurrent({QStringLiteral("0 1")}, QStringLiteral("0 1"));
        child<QSpinBox>(w, "blockRotationZ")->setValue(45);
        QCOMPARE(stack()->count(), 3);
        child<QDoubleSpinBox>(w, "blockY")->setValue(20);
        QCOMPARE(stack()->count(), 4);
        QCOMPARE(property("0 1", 4), 0.2);
    }

    // Group moves in the page view are one geometry step, and only while a
    // group is current.
    void groupMoves()
    {
        m_fixture.window(IInspector::Geometry);
        m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0 1"));
        base("0 1")->setProperty(4, QStringLiteral("0.3"));
        editor()->setGroupX(25);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->command(0)->id(), 13);
        QCOMPARE(property("0 1", 3), 0.25);
        QCOMPARE(property("0 1", 4), 0.3);
        for (const char *path : {"0 0", "0", ""}) {
            m_fixture.select(QLatin1String(path));
            editor()->setGroupY(40);
            editor()->setGroupX(41);
            QVERIFY2(stack()->count() == 1, path);
        }
        stack()->undo();
        QCOMPARE(property("0 1", 3), 0.0);
    }

    // A window built while a widget is current shows it at once.
    void newWindowShowsTheCurrentWidget()
    {
        base("0 0")->setProperty(3, QStringLiteral("0.3"));
        base("0 0")->setProperty(10, QStringLiteral("15"));
        base("0 0")->setProperty(17, QStringLiteral("false"));
        CInspector window(editor(), IInspector::AllInOne, nullptr);
        QCOMPARE(child<QDoubleSpinBox>(&window, "blockX")->value(), 30.0);
        QCOMPARE(child<QSpinBox>(&window, "blockXPx")->value(), 576);
        QCOMPARE(child<QSpinBox>(&window, "blockRotationY")->value(), 15);
        QVERIFY(!child<QCheckBox>(&window, "blockExpansible")->isChecked());
        QVERIFY(child<QWidget>(&window, "blockX")->isEnabledTo(&window));
    }

    // The choices of a combo box store their model values, and a stored
    // value selects its row.
    void valueListsStoreModelValues_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blend") << "styleBlockOverlayBlendMode" << -1 << 12 << "Multiply" << "multiply";
        QTest::newRow("fill") << "styleBlockMaskFillMode" << -1 << 6 << "TileVertically" << "4";
        QTest::newRow("image place") << "styleControlButtonImagePlace" << -1 << 43 << "Left" << "1";
        QTest::newRow("line height") << "styleFontBodyLineHeightMode" << 2 << 12 << "Fixed height" << "1";
        QTest::newRow("wrap") << "styleFontBodyWrapMode" << 2 << 11 << "Wrap anywhere" << "3";
    }

    void valueListsStoreModelValues()
    {
        QFETCH(QString, control);
        QFETCH(int, font);
        QFETCH(int, property);
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        CInspector *w = m_fixture.window(IInspector::AllInOne);
        auto *box = child<QComboBox>(w, qPrintable(control));
        CGeneratedClass *object = base("0 0")->style();
        if (font >= 0)
            object = base("0 0")->style()->font(font);
        const int row = box->findText(choice);
        if (box->currentIndex() == row) {
            box->setCurrentIndex(row == 0 ? 1 : 0);
            stack()->clear();
        }
        box->setCurrentIndex(row);
        QCOMPARE(object->getProperty(property), stored);
        QCOMPARE(stack()->count(), 1);
    }

    void storedBlendModeSelectsItsRow()
    {
        CInspector *w = m_fixture.window(IInspector::Appearance);
        base("0 0")->style()->setProperty(12, QStringLiteral("substract"));
        auto *box = child<QComboBox>(w, "styleBlockOverlayBlendMode");
        QCOMPARE(box->currentIndex(), box->count() - 1);
        QCOMPARE(child<QSpinBox>(w, "styleBlockToolbarHeight")->maximum(), 25);
    }

    // "-" beside an image: one step over every selected widget, undone to
    // each one's own file; nothing selected, no step.
    void clearingAnImage()
    {
        CInspector *w = m_fixture.window(IInspector::Appearance);
        base("0 0")->style()->setProperty(5, QStringLiteral("a.png"));
        base("0 2")->style()->setProperty(5, QStringLiteral("b.png"));
        selectAndMakeCurrent({QStringLiteral("0 0"), QStringLiteral("0 2")}, QStringLiteral("0 0"));
        QCOMPARE(child<QAbstractButton>(w, "styleBlockMaskMedia")->property("imageFileName").toString(),
                 QStringLiteral("a.png"));
        child<QAbstractButton>(w, "styleBlockMaskMediaClear")->click();
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(base("0 0")->style()->getProperty(5), QString());
        QCOMPARE(base("0 2")->style()->getProperty(5), QString());
        QVERIFY(child<QAbstractButton>(w, "styleBlockMaskMedia")->property("imageFileName").toString().isEmpty());
        stack()->undo();
        QCOMPARE(base("0 0")->style()->getProperty(5), QStringLiteral("a.png"));
        QCOMPARE(base("0 2")->style()->getProperty(5), QStringLiteral("b.png"));

        editor()->setSelectedPaths({});
        editor()->setCurrentPath(QStringLiteral("0 0"));
        const int steps = stack()->count();
        if (editor()->selectedPaths().isEmpty()) {
            child<QAbstractButton>(w, "styleBlockEffectMediaClear")->click();
            QCOMPARE(stack()->count(), steps);
        }
    }

    // An image chosen through the import front reaches the selected
    // widgets' styles and shows on its button.
    void choosingAnImage()
    {
        QTemporaryDir files;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = files.filePath(QStringLiteral("overlay.png"));
        QVERIFY(picture.save(file));
        int asked = 0;
        CFileDialogSeam::setHandler([&](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                        const QString &) {
            ++asked;
            return QStringList{file};
        });
        CInspector *w = m_fixture.window(IInspector::Appearance);
        selectAndMakeCurrent({QStringLiteral("0 0"), QStringLiteral("0 2")}, QStringLiteral("0 0"));
        child<QAbstractButton>(w, "styleBlockOverlayMedia")->click();
        CFileDialogSeam::setHandler({});
        QCOMPARE(asked, 1);
        QVERIFY(QTest::qWaitFor([this] { return stack()->count() == 1; }, 20000));
        const QString cached = base("0 0")->style()->getProperty(7);
        QVERIFY(cached.endsWith(QLatin1String(".png")));
        QCOMPARE(base("0 2")->style()->getProperty(7), cached);
        QCOMPARE(child<QAbstractButton>(w, "styleBlockOverlayMedia")->property("imageFileName").toString(), cached);
        QVERIFY(QTest::qWaitFor([this] { return !editor()->dataProcessor()->isBusy(); }, 20000));
    }
};

QUILLON_TEST_MAIN(TestGeometryInspector)
#include "tst_geometryinspector.moc"

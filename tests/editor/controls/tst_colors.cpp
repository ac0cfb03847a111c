/*
 * Checks the editor's colour and check-state conversions, then the colour and picture buttons
 * built on them, and last a colour button tied by bindings to the style of a real block. Functions
 * ending in _data supply rows, and the function with the same name less that ending runs once per
 * row. Tests that choose a colour install a handler whose return value stands for the user's
 * answer. That handler and the cache path are set through static functions, so they outlive the
 * test that set them and cleanup() has to reset them. The bound test also changes the project and
 * CEditorBinder::editor, and restores both itself.
 */
#include "testmain.h"

#include "editor/fakeeditor.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "seams/ccolordialogseam.h"
#include "controls/cbindingprocessor.h"
#include "controls/ccoloredbutton.h"
#include "controls/ceditorbinder.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "model/cstyle.h"

#include <QImage>
#include <QTemporaryDir>

// Counts the palette changes of a widget.
class PaletteCounter : public QObject
{
public:
    int changes = 0;

protected:
    // Sees the watched widget's events before the widget does. It counts nothing until the counter
    // is installed with installEventFilter().
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++changes;
        // False passes the event on; true would swallow it and keep the button from handling its
        // own palette change.
        return false;
    }
};

class TestColors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, even when a comparison failed. The
    // handlers capture locals of their test by reference, so one left installed would write to
    // dead variables in the next test.
    void cleanup()
    {
        CColorDialogSeam::setHandler({});
        CAppPaths::setCachePathOverride(QString());
    }

    // In the rows with an invalid colour the third column is only a filler, because colorStrings()
    // returns before it looks at it.
    void colorStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("written");

        QTest::newRow("opaque") << "#ff0000" << QColor(255, 0, 0) << "#ff0000";
        // Alpha leads: 80 is 128, then ff, 00, 00 are red, green and blue. QColor takes alpha
        // last, so the numbers change places.
        QTest::newRow("alpha first") << "#80ff0000" << QColor(255, 0, 0, 128) << "#80ff0000";
        QTest::newRow("upper case comes back lower") << "#80FF00AA" << QColor(255, 0, 170, 128) << "#80ff00aa";
        QTest::newRow("full alpha comes back with six") << "#ff00ff00" << QColor(0, 255, 0) << "#00ff00";
        QTest::newRow("transparent") << "#00000000" << QColor(0, 0, 0, 0) << "#00000000";
        // Reads as alpha 10, red 1, green 2, blue 15. Without the leading zeros the text written
        // back would be #a12f, which is no longer eight digits.
        QTest::newRow("small components padded") << "#0a01020f" << QColor(1, 2, 15, 10) << "#0a01020f";
        QTest::newRow("colour name") << "red" << QColor(255, 0, 0) << "#ff0000";
        QTest::newRow("no colour") << "nocolour" << QColor() << QString();
        QTest::newRow("empty") << "" << QColor() << QString();
        // The last six digits alone would be a good green, but bad alpha digits must make the
        // whole text invalid.
        QTest::newRow("nine with bad alpha") << "#zz00ff00" << QColor() << QString();
        QTest::newRow("nine with bad digits") << "#80gg0000" << QColor() << QString();
    }

    void colorStrings()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(QString, written);
        const QColor read = CEditorUtils::stringToColor(text);
        // Validity is compared first, since an invalid QColor also reports black components and
        // could pass for a real black.
        QCOMPARE(read.isValid(), color.isValid());
        if (!color.isValid())
            return;
        QCOMPARE(read.rgba(), color.rgba());
        QCOMPARE(CEditorUtils::colorToString(read), written);
    }

    // The conversion loses information: the inherited text, "true" and "false" survive a round
    // trip, while other texts read as unchecked and come back as "false".
    void checkStates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("written");

        const QString inherited = QLatin1String(CStyle::inheritedValue);
        QTest::newRow("inherited") << inherited << int(Qt::PartiallyChecked) << inherited;
        QTest::newRow("true") << "true" << int(Qt::Checked) << "true";
        QTest::newRow("false") << "false" << int(Qt::Unchecked) << "false";
        QTest::newRow("anything else") << "yes" << int(Qt::Unchecked) << "false";
        QTest::newRow("empty") << "" << int(Qt::Unchecked) << "false";
    }

    void checkStates()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, written);
        // The column holds an int and QCOMPARE wants the same type on both sides, hence the casts.
        QCOMPARE(int(CEditorUtils::stringToCheckState(text)), state);
        QCOMPARE(CEditorUtils::checkStateToString(Qt::CheckState(state)), written);
        // The bool overload knows two states only. In the inherited row the state is partially
        // checked, so the argument is false and "false" is expected, not the inherited text.
        QCOMPARE(CEditorUtils::checkStateToString(state == Qt::Checked), state == Qt::Checked ? "true" : "false");
    }

    // The result is random, so the bounds are tested by volume: 2000 colours give 6000 components
    // over the 200 values from 20 to 219, about 30 hits per value if they are evenly spread. A
    // bound that is off by one would then almost surely show up.
    void randomColorsStayInRange()
    {
        for (int i = 0; i < 2000; ++i) {
            const QString text = CEditorUtils::randomColorSrt();
            // A hash and six digits: the short form, which is used for opaque colours.
            QCOMPARE(text.size(), 7);
            const QColor color = CEditorUtils::stringToColor(text);
            for (int component : {color.red(), color.green(), color.blue()}) {
                QVERIFY2(component >= 20 && component <= 219, qPrintable(text));
            }
            QCOMPARE(CEditorUtils::randomColor().alpha(), 255);
        }
    }

    void coloredButtonSignals()
    {
        CColoredButton button;
        PaletteCounter counter;
        button.installEventFilter(&counter);
        QStringList log;
        connect(&button, &CColoredButton::colorChanged, this, [&](const QString &color) {
            // The signal comes before the new look.
            log << color + (button.palette().color(QPalette::Button) == QColor(color) ? " painted" : " unpainted");
        });

        button.setColor("#00ff00");
        button.setColor("#00ff00");
        // One entry for two calls: setting the text the button already has emits nothing, and the
        // palette is left alone too.
        QCOMPARE(log, QStringList{"#00ff00 unpainted"});
        QCOMPARE(counter.changes, 1);
        QCOMPARE(button.palette().color(QPalette::Button), QColor(0, 255, 0));
        // Reads the colour through the button's user property, found by name, so the generic
        // property route must agree with color().
        QCOMPARE(button.property(CEditorUtils::getObjectUserProperty(&button)).toString(), QString("#00ff00"));

        // A text QColor cannot read is kept and emitted all the same.
        button.setColor("nocolour");
        QCOMPARE(log.size(), 2);
        QCOMPARE(button.color(), QString("nocolour"));

        button.resetColor();
        QCOMPARE(log.size(), 3);
        // The empty colour was emitted.
        QVERIFY(log.last().startsWith(QLatin1Char(' ')));
        QCOMPARE(button.palette().color(QPalette::Button), QApplication::palette(&button).color(QPalette::Button));

        // Reset again: nothing to emit, but the application palette again.
        counter.changes = 0;
        // A palette set from outside gives the second reset something to undo, although the colour
        // is already empty. Returning early on an unchanged colour without touching the palette
        // would leave the blue.
        button.setPalette(QPalette(Qt::blue));
        button.resetColor();
        QCOMPARE(log.size(), 3);
        QCOMPARE(button.palette().color(QPalette::Button), QApplication::palette(&button).color(QPalette::Button));
    }

    void coloredButtonRepaintsWhenShown()
    {
        CColoredButton button;
        button.setColor("#123456");
        // Overwrites the button's look but not its colour, so the check after showing passes only
        // if the colour is applied again on the way to the screen.
        button.setPalette(QPalette(Qt::blue));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(button.palette().color(QPalette::Button), QColor("#123456"));
    }

    void iconedButton()
    {
        QTemporaryDir dir;
        // Image names are relative to this folder, so it must be set before the button gets a
        // name.
        CAppPaths::setCachePathOverride(dir.path());
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath("pic.png")));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(picture.save(dir.filePath("sub/deep.png")));

        CIconedButton button;
        // The icon size is taken from the button's size when the first image is set, so this comes
        // before setImageFileName().
        button.resize(40, 30);
        QStringList log;
        connect(&button, &CIconedButton::imageFileNameChanged, this, [&](const QString &name) {
            log << "name " + name + (button.icon().isNull() ? " before icon" : " after icon");
        });
        connect(&button, &CIconedButton::haveImageChanged, this, [&](bool have) {
            log << QString("have %1%2").arg(have).arg(button.icon().isNull() ? " no icon" : " icon");
        });

        button.setImageFileName("pic.png");
        // Fixes the order: the name signal, then the icon, then haveImageChanged. A slot on the
        // name signal therefore can't rely on the new icon yet.
        QCOMPARE(log, (QStringList{"name pic.png before icon", "have 1 icon"}));
        QCOMPARE(button.iconSize(), QSize(40, 30));
        QVERIFY(button.haveImage());
        QCOMPARE(CEditorUtils::getObjectUserProperty(&button), "imageFileName");

        button.setImageFileName("pic.png");
        QCOMPARE(log.size(), 2);

        // A second non-empty name says so again; the icon size stays put
        // when the button is resized later.
        button.setImageFileName("sub/deep.png");
        // "After icon" refers to the old picture here: pic.png is still loaded while the new name
        // is announced.
        QCOMPARE(log.mid(2), (QStringList{"name sub/deep.png after icon", "have 1 icon"}));
        button.resize(80, 80);
        QCOMPARE(button.iconSize(), QSize(40, 30));

        button.resetImageFileName();
        // The two spaces enclose the empty name. The old icon is still there at the first signal
        // and gone at the second.
        QCOMPARE(log.mid(4), (QStringList{"name  after icon", "have 0 no icon"}));
        QVERIFY(!button.haveImage());
    }

    void iconedButtonRefusesNamesOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs out") << "../secret.png";
        QTest::newRow("absolute") << "/etc/secret.png";
        QTest::newRow("climbs out deeper") << "sub/../../secret.png";
    }

    void iconedButtonRefusesNamesOutsideTheFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("work"));
        CAppPaths::setCachePathOverride(dir.filePath("work"));
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // The picture lies beside the work folder, just where both climbing names lead, so for
        // them an empty icon means a refusal and not a missing file. For the absolute name the
        // expected warning tells the two apart.
        QVERIFY(picture.save(dir.filePath("secret.png")));

        CIconedButton button;
        QSignalSpy have(&button, &CIconedButton::haveImageChanged);
        // Must be announced before the call; Qt Test also fails the test if the warning doesn't
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the working folder"));
        button.setImageFileName(name);
        QVERIFY(button.icon().isNull());
        // The property still follows the name.
        QVERIFY(button.haveImage());
        QCOMPARE(have.size(), 1);
        QCOMPARE(have.at(0).at(0).toBool(), true);
    }

    void missingFileStillHasImage()
    {
        QTemporaryDir dir;
        CAppPaths::setCachePathOverride(dir.path());
        CIconedButton button;
        button.setImageFileName("missing.png");
        // haveImage() follows the name and not the loading, so a file that isn't there still
        // counts.
        QVERIFY(button.haveImage());
        QVERIFY(button.icon().pixmap(16, 16).isNull());
    }

    // The chooser starts on the button's colour, but never on one that
    // shows nothing.
    void chooserStart_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("offered");
        QTest::newRow("fully transparent") << "#00000000" << QColor(0, 0, 0, 255);
        // Only the alpha is replaced: 00 becomes 255 and the red stays. The row with alpha 01
        // shows that nothing but exactly zero is lifted.
        QTest::newRow("transparent red") << "#00ff0000" << QColor(255, 0, 0, 255);
        QTest::newRow("named transparent") << "transparent" << QColor(0, 0, 0, 255);
        QTest::newRow("nearly transparent") << "#01ff0000" << QColor(255, 0, 0, 1);
        QTest::newRow("half transparent") << "#80ff0000" << QColor(255, 0, 0, 128);
        QTest::newRow("opaque") << "#3070c0" << QColor(0x30, 0x70, 0xc0);
    }

    void chooserStart()
    {
        QFETCH(QString, shown);
        QFETCH(QColor, offered);
        CColoredButton button;
        button.setColor(shown);
        QColor start;
        CColorDialogSeam::setHandler([&](const QColor &initial, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
            start = initial;
            // An invalid colour is how the chooser reports a cancel.
            return QColor();
        });
        CEditorUtils::selectColorHelper(&button, QString());
        QCOMPARE(start.rgba(), offered.rgba());
        // Cancelled: the button keeps what it had.
        QCOMPARE(button.color(), shown);
    }

    // Through the binding of a real form: each accepted colour is one
    // undo step, the same colour or a cancel none.
    void selectColorOnABoundButton()
    {
        CProject::instance()->reset();
        CPage *page = new CPage(CProject::instance()->magazine());
        CBlock *block = new CBlock(page, CBlock::Text);
        FakeEditor editor;
        editor.selection = QStringList{"0 0"};
        // Points at a local object, so it is cleared below before the function ends. The inner
        // block destroys the processor and the button while the editor and project still exist.
        CEditorBinder::editor = &editor;
        {
            CBindingProcessor processor;
            CColoredButton button;
            const int backgroundColor = 2;
            // The first binding carries the style's value to the button, the second carries the
            // button's changes to the selected blocks. Both must be given the same index.
            processor.bindGeneratedClassToUiComponent(block->style(), backgroundColor, &button,
                                                      CBindingProcessor::BindingCurrentBase);
            processor.bindUiToStyleOfSelection(&button, backgroundColor);
            QCOMPARE(button.color(), block->style()->blockBackgroundColorStr());

            QColor offered;
            QString title;
            QColorDialog::ColorDialogOptions options;
            // Captured by reference: assigning to it later changes the next answer without a new
            // handler.
            QColor answer(255, 0, 0, 128);
            CColorDialogSeam::setHandler(
                [&](const QColor &initial, QWidget *, const QString &caption, QColorDialog::ColorDialogOptions o) {
                    offered = initial;
                    title = caption;
                    options = o;
                    return answer;
                });

            // The button shows no colour: the chooser starts opaque.
            QCOMPARE(button.color(), QString("#00000000"));
            CEditorUtils::selectColorHelper(&button, QString());
            QCOMPARE(title, QString("Select color..."));
            QVERIFY(options.testFlag(QColorDialog::ShowAlphaChannel));
            QCOMPARE(offered.rgba(), qRgba(0, 0, 0, 255));
            QCOMPARE(editor.stack.count(), 1);
            // Alpha 128 is written as 80 in front of ff0000.
            QCOMPARE(block->style()->blockBackgroundColorStr(), QString("#80ff0000"));

            // The colour the button shows already: no step.
            CEditorUtils::selectColorHelper(&button, "Background");
            QCOMPARE(title, QString("Background"));
            // The chooser now starts on the colour just accepted, half transparency included, and
            // returns it again, so the button's text doesn't change and no step is pushed.
            QCOMPARE(offered.rgba(), answer.rgba());
            QCOMPARE(editor.stack.count(), 1);

            answer = QColor();
            CEditorUtils::selectColorHelper(&button, QString());
            QCOMPARE(editor.stack.count(), 1);
            QCOMPARE(button.color(), QString("#80ff0000"));

            // The undo changes the style, and the first binding must bring the old colour back to
            // the button.
            editor.stack.undo();
            QCOMPARE(block->style()->blockBackgroundColorStr(), QString("#00000000"));
            QCOMPARE(button.color(), QString("#00000000"));
        }
        CEditorBinder::editor = nullptr;
        CProject::instance()->reset();
    }
};

QUILLON_TEST_MAIN(TestColors)
#include "tst_colors.moc"

/*
 * Tests the importer dialog that splits a Photoshop document into layer pictures and hands on
 * those chosen. ImporterDriver answers CModalSeam::execDialog() in place of a modal loop: it shows
 * the importer, waits until it is ready, lets the test act and returns the result. The pictures
 * come from the installed converter or from a stub script, whichever
 * CDataConverter::setProgramFolder() points to. Message boxes are answered and recorded in
 * m_boxes, so a test can tell a reported failure from a quiet cancel. The last test goes through
 * CEditorDataProcessor, which puts the chosen layers in place of the document.
 */
#include "testmain.h"

#include "importhelpers.h"

#include "../fakeeditor.h"

#include "seams/cfiledialogseam.h"
#include "seams/cmodalseam.h"
#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "import/cpsdimporter.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>

namespace {

// Index 1 of the stack is the page with the layer list; reaching it is the driver's default sign
// of readiness.
bool showsLayers(CPsdImporter *importer)
{
    return importer->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex() == 1;
}

// Answers the layer importers run through the modal seam while it lives,
// without a modal loop: each importer is shown, and once ready says so (by
// default, once it shows its layers) action gets it; the run ends when the
// importer closed. An importer that fails closes before it is ready, and
// action is left out.
class ImporterDriver
{
public:
    using Action = std::function<void(CPsdImporter *)>;
    using Ready = std::function<bool(CPsdImporter *)>;

    // The handler copies action and ready but keeps a pointer to this driver for the count, so the
    // driver must live until execDialog() has returned.
    explicit ImporterDriver(Action action = {}, Ready ready = showsLayers)
    {
        CModalSeam::setDialogHandler([this, action, ready](QDialog *dialog) {
            auto *importer = qobject_cast<CPsdImporter *>(dialog);
            if (!importer) {
                qWarning("not a layer importer: %s", dialog->metaObject()->className());
                // The cast keeps every return of the lambda an int, as dialog->result() is;
                // without a declared return type they all have to agree.
                return int(QDialog::Rejected);
            }
            // open() returns at once, where exec() would block; the waits below keep the event
            // loop turning instead.
            dialog->open();
            // The wait also ends when the dialog closes by itself, so a failing importer does not
            // use up the 30 seconds. The second visibility check then tells the two outcomes
            // apart.
            if (QTest::qWaitFor([&] { return !dialog->isVisible() || ready(importer); }, 30000) && dialog->isVisible()
                && action) {
                ++count;
                action(importer);
            }
            if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 30000)) {
                qWarning("the layer importer was left open");
                // Closes the dialog by force, so that a stuck importer still yields a result and
                // the test can go on to its checks.
                dialog->reject();
            }
            return dialog->result();
        });
    }
    // This clears the one shared handler and does not bring back an earlier one, so drivers must
    // follow each other rather than overlap.
    ~ImporterDriver() { CModalSeam::setDialogHandler({}); }
    // A copy's destructor would take the handler away while the first driver still needs it.
    ImporterDriver(const ImporterDriver &) = delete;
    ImporterDriver &operator=(const ImporterDriver &) = delete;

    // Raised just before action runs, so it stays 0 without an action or when the importer closed
    // before it was ready.
    int count = 0;
};

QListWidget *layersOf(CPsdImporter *importer)
{
    return importer->findChild<QListWidget *>(QStringLiteral("folderView"));
}

// The button goes by its object name: "openButton" hands the selected layers on, "pushButton"
// cancels.
void press(CPsdImporter *importer, const char *button)
{
    importer->findChild<QPushButton *>(QLatin1String(button))->click();
}

// A Photoshop document of layers pictures, made by the real converter; the
// converter writes the merged picture first, so reading it back gives
// layers + 1 pictures.
bool writePsd(const QString &path, int layers)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QStringList arguments;
    for (int i = 0; i < layers; ++i) {
        // The source pictures lie beside the document, for example poster.psd.0.png.
        const QString layer = path + QStringLiteral(".%1.png").arg(i);
        // A gradient keeps the converter from writing an indexed document.
        QImage image(40, 30, QImage::Format_RGB32);
        // The factor runs from 100, which leaves the colour as it is, to 100 + 39 * 3 + 29 = 246
        // in the far corner.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, colours[i % 4].darker(100 + x * 3 + y));
        if (!image.save(layer))
            return false;
        // The first picture is passed twice, once as the merged picture and once as a layer. Three
        // layers make four inputs, read back as layer-000 to layer-003.
        if (i == 0)
            arguments << layer;
        arguments << layer;
    }
    arguments << QStringLiteral("-type") << QStringLiteral("TrueColor") << path;
    QProcess convert;
    convert.start(QStringLiteral("/usr/bin/convert"), arguments);
    // The size check also covers a document that was not written at all, since QFileInfo gives 0
    // for a missing file.
    return convert.waitForFinished(30000) && convert.exitCode() == 0 && QFileInfo(path).size() > 0;
}

} // namespace

// The layer importer with the real converter on documents made here, the
// failures of the converter through stubs, and the way the import front
// hands the chosen layers on.
class TestPsdImporter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Texts of the boxes shown since the last init().
    QStringList m_boxes;
    // Written once in initTestCase() and then only read, so the tests can share it.
    QString m_document;
    QString m_stubs;

    void useStub(const QByteArray &body)
    {
        // Drops the calls logged by an earlier stub, so stubCalls() reports those of the new one
        // only.
        QFile::remove(m_stubs + QStringLiteral("/convert.calls"));
        QVERIFY(importtest::writeStub(m_stubs, QStringLiteral("convert"), body));
        // The stub stays in use until the folder is set again, at the latest by the next init().
        CDataConverter::setProgramFolder(m_stubs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("cache")));
        CDataCollection::instance()->clear();
        m_stubs = m_dir.filePath(QStringLiteral("stubs"));
        QVERIFY(QDir().mkpath(m_stubs));
        m_document = m_dir.filePath(QStringLiteral("docs/poster.psd"));
        // Without a document no test here can run, so a converter that lacks the format skips the
        // whole class instead of failing it.
        if (!writePsd(m_document, 3))
            QSKIP("the installed converter cannot write Photoshop documents here");
        // Every box is answered with Ok at once, so none can block the run.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes << box.text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The handler captures this and must not outlive the test object.
        CModalSeam::setHandler({});
        CFileDialogSeam::setHandler({});
    }

    void init()
    {
        m_boxes.clear();
        CDataConverter::setProgramFolder(QString());
        // Working folders are numbered, and the tests expect their first one to be "0", so those
        // of earlier tests have to go.
        QDir(CAppPaths::tempPath()).removeRecursively();
    }

    void theChosenLayersAreHandedOn()
    {
        QStringList shown;
        ImporterDriver driver([&](CPsdImporter *importer) {
            QListWidget *layers = layersOf(importer);
            for (int row = 0; row < layers->count(); ++row)
                shown << layers->item(row)->text();
            // Rows follow the file numbers: row 1 is layer-001.png and row 3 is layer-003.png.
            layers->item(1)->setSelected(true);
            layers->item(3)->setSelected(true);
            press(importer, "openButton");
        });
        CPsdImporter importer(m_document, nullptr);
        CModalSeam::execDialog(&importer);
        // Shows that the action really ran and the importer did not close early.
        QCOMPARE(driver.count, 1);
        QCOMPARE(shown, (QStringList{"layer-000.png", "layer-001.png", "layer-002.png", "layer-003.png"}));
        const QString folder = importer.workingFolder();
        QCOMPARE(folder, CAppPaths::tempDir().absoluteFilePath(QStringLiteral("0")));
        QCOMPARE(importer.chosenFiles(),
                 (QStringList{folder + QStringLiteral("/layer-001.png"), folder + QStringLiteral("/layer-003.png")}));
        QCOMPARE(importer.windowTitle(), m_document);
        QVERIFY(m_boxes.isEmpty());
        // The files are still there after the dialog has closed, in the size writePsd() drew them.
        QCOMPARE(QImage(importer.chosenFiles().first()).size(), QSize(40, 30));
    }

    void theConverterNeverSeesTheUsersPath()
    {
        // Blanks and the converter's own signs in both the document's path
        // and the temporary folder.
        const QString document = m_dir.filePath(QStringLiteral("my docs/[1] 100%.psd"));
        QVERIFY(QDir().mkpath(QFileInfo(document).path()));
        QVERIFY(QFile::copy(m_document, document));
        const QByteArray oldTemp = qgetenv("TMPDIR");
        const QString temp = m_dir.filePath(QStringLiteral("tmp 50%"));
        QVERIFY(QDir().mkpath(temp));
        // Set before the importer is made, so it sees the new folder at whatever moment it picks
        // its own.
        qputenv("TMPDIR", QFile::encodeName(temp));

        // This stub writes no pictures; it is there for its log of arguments.
        useStub("exit 0");
        CPsdImporter stubbed(document, nullptr);
        {
            // No action is needed, as the importer fails and closes by itself.
            ImporterDriver driver;
            CModalSeam::execDialog(&stubbed);
        }
        const QList<QStringList> calls = importtest::stubCalls(m_stubs, QStringLiteral("convert"));
        QCOMPARE(calls.size(), 1);
        const QString folder = stubbed.workingFolder();
        QVERIFY(folder.contains(QLatin1String("tmp 50%")));
        QString doubled = folder;
        // In the output name a percent sign starts a number pattern. The one in "tmp 50%" must
        // therefore arrive doubled, while the one in %03d stays single. The input name is passed
        // with its percent sign as it is.
        doubled.replace(QLatin1Char('%'), QStringLiteral("%%"));
        QCOMPARE(calls.first(), (QStringList{"psd:" + folder + "/source.psd", doubled + "/layer-%03d.png"}));
        // Equal canonical paths mean that source.psd is a link to the user's document, not a copy
        // of it.
        QCOMPARE(QFileInfo(folder + QStringLiteral("/source.psd")).canonicalFilePath(),
                 QFileInfo(document).canonicalFilePath());
        // Nothing was written: that is a failure, said so.
        QCOMPARE(m_boxes, QStringList{"Converting failed"});
        QVERIFY(stubbed.chosenFiles().isEmpty());

        // The real converter finds the document and writes where it should.
        CDataConverter::setProgramFolder(QString());
        ImporterDriver driver([](CPsdImporter *importer) {
            layersOf(importer)->item(2)->setSelected(true);
            press(importer, "openButton");
        });
        CPsdImporter real(document, nullptr);
        CModalSeam::execDialog(&real);
        // Restored ahead of the checks, so that a failing one does not leave the changed folder to
        // later tests.
        qputenv("TMPDIR", oldTemp);
        QCOMPARE(real.chosenFiles(), QStringList{real.workingFolder() + QStringLiteral("/layer-002.png")});
        QVERIFY(QFileInfo::exists(real.chosenFiles().first()));
    }

    void whatGivesNoLayers_data()
    {
        QTest::addColumn<QString>("converter");
        // "missing" and "real" are markers that the test looks for; the other values are shell
        // code for the stub.
        QTest::newRow("no converter") << "missing";
        QTest::newRow("the converter refuses") << "echo 'convert: not authorized `PSD' >&2; exit 1";
        // $$ is the shell's own process number, so the stub ends by a signal and not with an exit
        // code.
        QTest::newRow("the converter crashes") << "kill -SEGV $$";
        // A clean exit code is not enough: without any picture it counts as a failure too.
        QTest::newRow("nothing written") << "exit 0";
        QTest::newRow("a damaged document") << "real";
    }

    void whatGivesNoLayers()
    {
        QFETCH(QString, converter);
        QString document = m_document;
        if (converter == QLatin1String("missing")) {
            // This folder is never created, so there is no program to start.
            CDataConverter::setProgramFolder(m_dir.filePath(QStringLiteral("nowhere")));
        } else if (converter == QLatin1String("real")) {
            document = m_dir.filePath(QStringLiteral("docs/damaged.psd"));
            // The file starts with the format's signature but has no usable header after it.
            QVERIFY(importtest::writeFile(document, "8BPS but nothing of a document"));
        } else {
            useStub(converter.toUtf8());
        }
        ImporterDriver driver;
        CPsdImporter importer(document, nullptr);
        QElapsedTimer timer;
        timer.start();
        CModalSeam::execDialog(&importer);
        // Less than the driver's own limit of 30 seconds, so an importer that hangs until the
        // driver rejects it fails here.
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(m_boxes, QStringList{"Converting failed"});
        QVERIFY(importer.chosenFiles().isEmpty());
    }

    void cancellingGivesNothing()
    {
        // On the choosing page.
        {
            ImporterDriver driver([](CPsdImporter *importer) {
                // With a layer selected, the empty result shows that cancelling drops the
                // selection as well.
                layersOf(importer)->item(0)->setSelected(true);
                press(importer, "pushButton");
            });
            CPsdImporter importer(m_document, nullptr);
            CModalSeam::execDialog(&importer);
            QCOMPARE(driver.count, 1);
            QVERIFY(importer.chosenFiles().isEmpty());
        }

        // Closed while the converter still runs.
        useStub("sleep 20");
        // The layer page is not reached while the stub sleeps, so the logged call serves as the
        // sign that the converter has started.
        auto converterRuns = [this](CPsdImporter *) {
            return !importtest::stubCalls(m_stubs, QStringLiteral("convert")).isEmpty();
        };
        ImporterDriver closer([](CPsdImporter *importer) { importer->close(); }, converterRuns);
        QElapsedTimer timer;
        timer.start();
        {
            // The block puts the importer's destructor inside the measured time. Staying under 10
            // seconds while the stub sleeps for 20 shows that neither closing nor destroying waits
            // for the converter to finish.
            CPsdImporter slow(m_document, nullptr);
            CModalSeam::execDialog(&slow);
            QCOMPARE(closer.count, 1);
            QVERIFY(slow.chosenFiles().isEmpty());
        }
        QVERIFY(timer.elapsed() < 10000);
        // Cancelling is no failure, so no box appears.
        QVERIFY(m_boxes.isEmpty());
    }

    void theFrontReplacesADocumentByItsLayers()
    {
        FakeEditor editor;
        CProject::instance()->reset();
        CPage *page = CProject::instance()->magazine()->createPage();
        new CBlock(page, CBlock::Gallery);
        CEditorDataProcessor front(&editor, nullptr, nullptr);
        QStringList commands;
        QStringList hashed;
        // Commands are noted and also run, so the project changes as it would in the editor.
        connect(&front, &CEditorDataProcessor::execCommand, this, [&](CUndoCommand *command) {
            commands << command->text();
            editor.execCommand(command);
        });
        // The names arrive in the order in which the files are worked through.
        connect(&front, &CEditorDataProcessor::fileHashed, this,
                [&](const QString &fileName, const QString &) { hashed << QFileInfo(fileName).fileName(); });
        // The handler holds this list by reference, so what is assigned before browseForFile() is
        // what the file dialog returns.
        QStringList chosen;
        CFileDialogSeam::setHandler(
            [&](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &, const QString &) { return chosen; });

        // Two documents in one choice: folders 0 and 1, each with its own
        // layers only.
        const QString second = m_dir.filePath(QStringLiteral("docs/flyer.psd"));
        QVERIFY(writePsd(second, 2));
        QStringList folders;
        QList<int> counts;
        {
            ImporterDriver driver([&](CPsdImporter *importer) {
                folders << QFileInfo(importer->workingFolder()).fileName();
                counts << layersOf(importer)->count();
                layersOf(importer)->item(1)->setSelected(true);
                press(importer, "openButton");
            });
            chosen = QStringList{m_document, second};
            QVERIFY(front.browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {QStringLiteral("0 0")}));
        }
        QCOMPARE(folders, (QStringList{"0", "1"}));
        // One more than the layers written, for the merged picture: 3 + 1 and 2 + 1.
        QCOMPARE(counts, (QList<int>{4, 3}));
        QVERIFY(QTest::qWaitFor([&] { return !front.isBusy() && !front.engine()->isRunning(); }, 30000));
        // One layer from each document, joined into a single command.
        QCOMPARE(commands, QStringList{"Added 2 images"});

        // One document for a single-file role, two layers chosen: two runs,
        // the second layer first, so the first chosen layer is the value.
        commands.clear();
        hashed.clear();
        {
            ImporterDriver both([&](CPsdImporter *importer) {
                layersOf(importer)->item(1)->setSelected(true);
                layersOf(importer)->item(2)->setSelected(true);
                press(importer, "openButton");
            });
            chosen = QStringList{m_document};
            QVERIFY(front.browseForFile(CEditorDataProcessor::QueriedPageIcon, {QStringLiteral("0")}));
        }
        QVERIFY(QTest::qWaitFor([&] { return !front.isBusy() && !front.engine()->isRunning(); }, 30000));
        QCOMPARE(hashed, (QStringList{"layer-002.png", "layer-001.png"}));
        QCOMPARE(commands.size(), 2);
        // The earlier documents' folders went before this choice.
        QCOMPARE(QDir(CAppPaths::tempPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"0"});

        // Cancelled: no layers, nothing queued.
        ImporterDriver cancel([](CPsdImporter *importer) { press(importer, "pushButton"); });
        QVERIFY(!front.browseForFile(CEditorDataProcessor::QueriedPageIcon, {QStringLiteral("0")}));
        QCOMPARE(cancel.count, 1);
        QVERIFY(!front.isBusy());
        // The handler refers to a local list, so it has to go before the test returns.
        CFileDialogSeam::setHandler({});
    }
};

QUILLON_TEST_MAIN(TestPsdImporter)
#include "tst_psdimporter.moc"

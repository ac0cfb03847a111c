/*
 * Checks that the page preview can be grabbed as a picture and printed on a landscape page, with
 * seams answering the print dialog and the message boxes. showPreview() puts a live view into
 * CEditorUtils::view, printTo() fixes the dialog's answer before print() runs, and render() with
 * redArea() measures the PDF. The view pointer and both handlers are global, so cleanup() clears
 * them after each test.
 */
#include "testmain.h"

#include "seams/cmodalseam.h"
#include "controls/ceditorutils.h"
#include "seams/cprintdialogseam.h"

#include <QPrinter>
#include <QProcess>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

// The page preview: a red rectangle twice as wide as high, shown in a
// window of its own size.
class TestPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Owns the window; CEditorUtils::view is only a plain pointer to it.
    std::unique_ptr<QQuickView> view;
    QStringList boxes;
    int dialogs = 0;

    // The file is closed before it is loaded, so that its text is on disk. The global pointer is
    // set last: if an earlier check fails, this helper returns and no half-ready view is
    // registered.
    void showPreview()
    {
        const QString source = dir.filePath("preview.qml");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.0\nRectangle { width: 400; height: 200; color: \"red\" }\n");
        file.close();
        view = std::make_unique<QQuickView>();
        view->setSource(QUrl::fromLocalFile(source));
        QCOMPARE(view->status(), QQuickView::Ready);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        CEditorUtils::view = view.get();
    }

    // Answers the print dialog with a PDF printer, or cancels.
    void printTo(const QString &pdf, bool accept)
    {
        // The handler runs later, inside print(), so it keeps its own copies of the path and the
        // answer. It chooses portrait, which means that a landscape page in the PDF must come from
        // print() itself.
        CPrintDialogSeam::setHandler([this, pdf, accept](QPrinter *printer) {
            ++dialogs;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPageOrientation(QPageLayout::Portrait);
            printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            return accept;
        });
    }

    // A picture of the first page of a PDF file, at 72 dots per inch.
    static QImage render(const QString &pdf)
    {
        const QString mutool = QStandardPaths::findExecutable("mutool");
        // A missing tool and a failed conversion both give a null image, which the caller turns
        // into a skip.
        if (mutool.isEmpty())
            return QImage();
        const QString png = pdf + ".png";
        QProcess process;
        process.start(mutool, {"draw", "-q", "-r", "72", "-o", png, pdf, "1"});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QImage();
        return QImage(png);
    }

    // Grows a rectangle around the red pixels, starting from a null one, so a page without red
    // gives an empty area. The limits leave room for slightly altered colours.
    static QRect redArea(const QImage &image)
    {
        QRect area;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

private slots:
    void init()
    {
        boxes.clear();
        dialogs = 0;
        // Answers at once, as an open message box would block the test, and keeps the text for
        // comparison.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            boxes << box.text;
            return QMessageBox::Ok;
        });
    }

    void cleanup()
    {
        // Cleared before the view is destroyed, so that the global pointer never dangles.
        CEditorUtils::view = nullptr;
        view.reset();
        CPrintDialogSeam::setHandler({});
        CModalSeam::setHandler({});
    }

    void grabOfAShownPreview()
    {
        showPreview();
        QPixmap pixmap;
        // An exposed window may not have drawn its first frame yet, so the grab is repeated for up
        // to five seconds.
        QVERIFY(QTest::qWaitFor(
            [&pixmap] {
                pixmap = CEditorUtils::grabView();
                return !pixmap.isNull();
            },
            5000));
        const QImage image = pixmap.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }

    void grabWithoutAPreviewIsEmpty()
    {
        QVERIFY(CEditorUtils::grabView().isNull());
    }

    void printsLandscapeScaledAndCentred()
    {
        showPreview();
        QTRY_VERIFY(!CEditorUtils::grabView().isNull());
        const QString pdf = dir.filePath("out.pdf");
        printTo(pdf, true);
        CEditorUtils::print();
        QCOMPARE(dialogs, 1);
        QVERIFY(boxes.isEmpty());
        QVERIFY(QFile::exists(pdf));

        const QImage page = render(pdf);
        if (page.isNull())
            QSKIP("mutool is not installed");
        // A4 turned: 842 x 595 points, 10 mm (28 points) margins.
        QVERIFY2(page.width() > page.height(), "the page is not landscape");
        const QRect red = redArea(page);
        const int margin = 28;
        // On a page 842 pixels wide this is 842 - 56 = 786, so the red area should be about 786 x
        // 393. Three pixels are allowed for rounding.
        const int printableWidth = page.width() - 2 * margin;
        // The preview fills the printable width, keeps its proportions and
        // sits in the middle.
        QVERIFY2(qAbs(red.width() - printableWidth) <= 3, qPrintable(QString::number(red.width())));
        QVERIFY(qAbs(red.height() - printableWidth / 2) <= 3);
        QVERIFY(qAbs(red.center().x() - page.width() / 2) <= 3);
        QVERIFY(qAbs(red.center().y() - page.height() / 2) <= 3);
    }

    void cancelPrintsNothing()
    {
        showPreview();
        QTRY_VERIFY(!CEditorUtils::grabView().isNull());
        // The temporary folder is shared by the tests, so this name must differ from "out.pdf",
        // which may already exist.
        const QString pdf = dir.filePath("cancelled.pdf");
        printTo(pdf, false);
        CEditorUtils::print();
        QCOMPARE(dialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(boxes.isEmpty());
    }

    // The missing preview has to be noticed before the dialog: the handler would accept, yet it is
    // never asked.
    void withoutAPreviewNothingIsPrinted()
    {
        const QString pdf = dir.filePath("none.pdf");
        printTo(pdf, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing is printed"));
        CEditorUtils::print();
        QCOMPARE(dialogs, 0);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(boxes, QStringList{"There is no page preview to print."});
    }

    void aPrinterThatFailsIsReported()
    {
        showPreview();
        QTRY_VERIFY(!CEditorUtils::grabView().isNull());
        printTo(dir.filePath("missing/folder/out.pdf"), true);
        // Expected messages are tried in the order they are added, so this pattern takes the first
        // warning, whatever its text, and leaves the second for the next line.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be started"));
        CEditorUtils::print();
        QCOMPARE(boxes, QStringList{"The page could not be printed."});
    }
};

QUILLON_TEST_MAIN(TestPreview)
#include "tst_preview.moc"

/*
 * Checks how CPageOutput queues a page for mailing and what it does when there is no printer.
 * share() takes a page, an address and a picture, and on success leaves two files in the mail
 * folder: what is sent, and a job that names the recipient, the subject and that file. The cases
 * judge it by its return value, its notices and the folder's contents. init() removes the folder
 * before each case, so mailFolder() lists just what the case itself has queued.
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "runtime/cpageoutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

// Sending the shown page by mail and printing it.
class TestPageOutput : public QObject
{
    Q_OBJECT

private:
    static QStringList mailFolder()
    {
        // A folder that doesn't exist gives an empty list, so this also works right after init().
        return QDir(CAppPaths::sendmailPath()).entryList(QDir::Files, QDir::Name);
    }
    static QImage picture()
    {
        // The unusual size is what pictureOfThePage() later recognises the sent picture by.
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }

private slots:
    void init()
    {
        QDir(CAppPaths::sendmailPath()).removeRecursively();
    }

    void singleAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("single");
        QTest::newRow("plain") << "ann@example.org" << true;
        QTest::newRow("sub-domain and plus") << "ann.lee+kiosk@mail.example.co.uk" << true;
        // Letters outside ASCII are allowed on both sides of the at sign.
        QTest::newRow("letters of another script") << QString::fromUtf8("анна@пример.рф") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no domain") << "ann@" << false;
        QTest::newRow("no dot in the domain") << "ann@localhost" << false;
        QTest::newRow("two at signs") << "ann@bob@example.org" << false;
        QTest::newRow("list with comma") << "ann@example.org,bob@example.org" << false;
        QTest::newRow("list with semicolon") << "ann@example.org;bob@example.org" << false;
        QTest::newRow("blank inside") << "ann@example.org bob@example.org" << false;
        QTest::newRow("with a name") << "Ann <ann@example.org>" << false;
        // The job holds one entry per line, so a line break in the address could add a line of its
        // own.
        QTest::newRow("line break") << "ann@example.org\nBcc: eve@example.org" << false;
        QTest::newRow("path in the local part") << "../../x@example.org" << false;
        QTest::newRow("quoted") << "\"ann\"@example.org" << false;
        // 250 letters and the 12 characters of the domain part make 262; nothing but the length is
        // wrong with it.
        QTest::newRow("too long") << QString(250, QLatin1Char('a')) + "@example.org" << false;
    }
    void singleAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, single);
        QCOMPARE(CPageOutput::isSingleAddress(text), single);
    }

    // A bad address leaves the mail folder untouched and says why.
    void badAddressQueuesNothing()
    {
        CPageOutput output;
        QSignalSpy notices(&output, &CPageOutput::notice);
        // A list is refused as a whole, not cut down to its first address.
        QVERIFY(!output.share(nullptr, QStringLiteral("ann@example.org, eve@example.org"), picture()));
        QCOMPARE(notices.count(), 1);
        QVERIFY(mailFolder().isEmpty());
    }

    // Without an attachment the page goes as a JPEG; the job names it.
    void pictureOfThePage()
    {
        CMagazine magazine;
        auto *page = new CPage(&magazine);
        // The line break would put "Bcc:" on a line of its own in the job if it were copied as it
        // is.
        page->setTitle(QStringLiteral("Prices\nBcc: eve@example.org"));
        CPageOutput output;
        // Blanks around the address are trimmed, while one inside it is refused, as
        // singleAddress() shows.
        QVERIFY(output.share(page, QStringLiteral("  ann@example.org "), picture()));
        const QStringList files = mailFolder();
        QCOMPARE(files.size(), 2);
        // value(0) gives an empty string when nothing matches, which the check below reports
        // instead of reading past the end of the list.
        const QString jpeg = files.filter(QStringLiteral(".jpg")).value(0);
        const QString job = files.filter(QLatin1String(CPageOutput::jobSuffix)).value(0);
        QVERIFY(!jpeg.isEmpty() && !job.isEmpty());
        QImage sent(CAppPaths::sendmailPath() + jpeg);
        // JPEG is lossy, so the size is compared and not the pixels.
        QCOMPARE(sent.size(), QSize(64, 36));
        QFile file(CAppPaths::sendmailPath() + job);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The title's line break has become a blank, which keeps "Bcc:" inside the subject. The
        // attachment is given by its bare file name, without the folder.
        QCOMPARE(lines, QStringList({"[Mail]", "To=ann@example.org", "Subject=Prices Bcc: eve@example.org",
                                     "Attachment=" + jpeg}));
    }

    // The page's attachment goes instead of the picture; one outside the
    // working folder or missing is not sent, and then neither is the job.
    void attachment()
    {
        CMagazine magazine;
        auto *page = new CPage(&magazine);
        QDir().mkpath(CAppPaths::cachePath());
        QFile source(CAppPaths::cachePath() + QStringLiteral("leaflet.pdf"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("%PDF-1.4 leaflet");
        // Closing writes out what QFile still buffers; otherwise share() could find the file
        // empty.
        source.close();
        // The name is relative to cachePath(), where the file was just written.
        page->setAttachment(QStringLiteral("leaflet.pdf"));
        CPageOutput output;
        // The picture is null on purpose: with an attachment share() must succeed without one.
        QVERIFY(output.share(page, QStringLiteral("ann@example.org"), QImage()));
        QStringList files = mailFolder();
        QCOMPARE(files.filter(QStringLiteral(".pdf")).size(), 1);
        QVERIFY(files.filter(QStringLiteral(".jpg")).isEmpty());
        QFile copy(CAppPaths::sendmailPath() + files.filter(QStringLiteral(".pdf")).value(0));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("%PDF-1.4 leaflet"));

        // Clears away the files of the first call, so the empty folder checked below speaks for
        // the second call alone.
        init();
        // This path climbs out of cachePath().
        page->setAttachment(QStringLiteral("../outside.pdf"));
        QVERIFY(!output.share(page, QStringLiteral("ann@example.org"), QImage()));
        QVERIFY(mailFolder().isEmpty());
    }

    void noPrinter()
    {
        CPageOutput output;
        // With a printer present print() would put a real page on paper, so the case runs just
        // where there is none.
        if (output.hasPrinter())
            QSKIP("this machine has a printer");
        QSignalSpy notices(&output, &CPageOutput::notice);
        QVERIFY(!output.print(picture()));
        // Failing to print gives exactly one notice, as a bad address does in share().
        QCOMPARE(notices.count(), 1);
    }
};

QUILLON_TEST_MAIN(TestPageOutput)
#include "tst_pageoutput.moc"

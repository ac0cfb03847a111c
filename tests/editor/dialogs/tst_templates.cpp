/*
 * Tests the template wizard from its tile layout to the file or address a click leads to.
 * initTestCase() points the resource and documents folders at a temporary directory and replaces
 * the network, and this has to happen before a wizard is built. init() then gives each test empty
 * documents, no recorded boxes or addresses and a fresh fake network. Template tiles end in
 * projectFile() and the closed signal, while sample tiles open a web address and leave the wizard
 * standing.
 */
#include "testmain.h"

#include "editor/openedurls.h"
#include "fakenetwork.h"

#include "dialogs/cformtemplates.h"
#include "seams/cmodalseam.h"
#include "cweblinks.h"

#include "capppaths.h"
#include "net/cdownloadmanager.h"

#include <QBuffer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Creates the missing folders first, since QFile does not. A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 40 by 30 picture of one colour, so that a test can tell from a single pixel which picture a
// tile shows.
QByteArray png(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The wizard on templates in temporary folders and samples from a network
// that answers from a table.
class TestTemplates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    OpenedUrls m_urls;
    QList<CModalSeam::Box> m_boxes;

    // Ends in a slash because file names are appended to it directly; documents() has none, and
    // target() adds its own.
    QString resources() const { return m_dir.filePath(QStringLiteral("resources/")); }
    QString documents() const { return m_dir.filePath(QStringLiteral("documents")); }
    QString target() const { return documents() + QStringLiteral("/Quillon Vurozire/"); }

    // Gives the place as (column, row), or (-1, -1) when the widget's parent is not laid out as a
    // grid.
    static QPoint placeOf(QWidget *widget)
    {
        auto *grid = qobject_cast<QGridLayout *>(widget->parentWidget()->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        if (grid)
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return QPoint(column, row);
    }

    // One line of the samples list: title, picture address and link, separated by semicolons.
    static QString sampleLine(const QString &title, const QString &picture, const QString &link)
    {
        return title + QLatin1Char(';') + picture + QLatin1Char(';') + link + QLatin1Char('\n');
    }

    // Finds a tile by the project path kept in its property, so the tests do not depend on tile
    // order. Gives null when no tile has that path.
    QPushButton *templateTile(CFormTemplates &wizard, const QString &project)
    {
        for (QPushButton *button : wizard.templateButtons()) {
            if (button->property("qlpFile").toString() == project)
                return button;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setResourcesPathOverride(resources());
        CFormTemplates::setDocumentsFolder(documents());
        // Download managers get the fake in place of a real network, so a test cannot depend on a
        // connection.
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new FakeNetwork(parent); });
        // The rows cover a package named with a folder, a path with a trailing blank, a file that
        // is not a package, a package that is not there and a title holding markup. Only intro.qlp
        // is written below, so missing.qlp cannot be copied.
        QVERIFY(writeFile(resources() + QStringLiteral("templates/icons/templates.txt"),
                          "Intro;intro.png;shows/intro.qlp\n"
                          "Empty;blank.png;folder/_blank.qlp \n"
                          "Nothing;none.png;readme.txt\n"
                          "Missing;missing.png;missing.qlp\n"
                          "<b>Fifth</b>;fifth.png;intro.qlp\n"));
        QVERIFY(writeFile(resources() + QStringLiteral("templates/icons/intro.png"), png(Qt::red)));
        QVERIFY(writeFile(resources() + QStringLiteral("templates/icons/loading.png"), png(Qt::gray)));
        QVERIFY(writeFile(resources() + QStringLiteral("templates/intro.qlp"), "intro package"));
    }

    // These settings are static and outlive the test object, whose temporary folder is deleted
    // with it.
    void cleanupTestCase()
    {
        CAppPaths::setResourcesPathOverride(QString());
        CFormTemplates::setDocumentsFolder(QString());
        CDownloadManager::setNetworkFactory({});
    }

    void init()
    {
        FakeNetwork::reset();
        // Copies are numbered by what is already in the folder, so files left by an earlier test
        // would change the expected names.
        QDir(documents()).removeRecursively();
        m_urls.urls.clear();
        m_boxes.clear();
        // Records the message box and answers it with Ok, where a real one would wait for a user.
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes.append(box);
            return QMessageBox::Ok;
        });
    }

    // The handler captures this object, so it does not stay installed between tests.
    void cleanup() { CModalSeam::setHandler({}); }

    void tilesInRowsOfFour()
    {
        CFormTemplates wizard(nullptr);
        const QList<QPushButton *> tiles = wizard.templateButtons();
        QCOMPARE(tiles.size(), 5);
        QCOMPARE(placeOf(tiles.at(0)), QPoint(0, 0));
        QCOMPARE(placeOf(tiles.at(3)), QPoint(3, 0));
        // A row of tiles is followed by a row of captions. The tile at index 4 starts the second
        // group: column 4 % 4 = 0, row 4 / 4 * 2 = 2, with its caption in row 3.
        QCOMPARE(placeOf(tiles.at(4)), QPoint(0, 2));
        // The list has a blank after this path; the property holds it trimmed.
        QCOMPARE(tiles.at(1)->property("qlpFile").toString(), QStringLiteral("folder/_blank.qlp"));
        // Captions below, as plain text.
        const QList<QLabel *> labels = wizard.findChildren<QLabel *>();
        QLabel *fifth = nullptr;
        for (QLabel *label : labels) {
            if (label->text() == QLatin1String("<b>Fifth</b>"))
                fifth = label;
        }
        QVERIFY(fifth);
        // With automatic format detection the label would show the title in bold and hide the
        // tags.
        QCOMPARE(fifth->textFormat(), Qt::PlainText);
        QCOMPARE(placeOf(fifth), QPoint(0, 3));
    }

    // The copy takes the lowest free number: with 1 and 2 present it is 3, but with only 2 present
    // the gap at 1 is filled.
    void choosingATemplate_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("copy");
        QTest::newRow("none yet") << QStringList() << QStringLiteral("intro_1.qlp");
        QTest::newRow("1 and 2") << QStringList{QStringLiteral("intro_1.qlp"), QStringLiteral("intro_2.qlp")}
                                 << QStringLiteral("intro_3.qlp");
        QTest::newRow("only 2") << QStringList{QStringLiteral("intro_2.qlp")} << QStringLiteral("intro_1.qlp");
    }

    void choosingATemplate()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, copy);
        // The existing copies hold other bytes than the package, so an overwritten one would show
        // up in the last loop.
        for (const QString &name : present)
            QVERIFY(writeFile(target() + name, "older"));
        CFormTemplates wizard(nullptr);
        wizard.show();
        QSignalSpy closed(&wizard, &CFormTemplates::closed);
        // The list names shows/intro.qlp while the package lies directly in the templates folder,
        // so the folder part is not used to find it. The compared contents confirm that the right
        // file was copied.
        templateTile(wizard, QStringLiteral("shows/intro.qlp"))->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.projectFile(), target() + copy);
        QFile file(wizard.projectFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("intro package"));
        for (const QString &name : present) {
            QFile older(target() + name);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
        }
        // Shown again: nothing chosen yet.
        wizard.show();
        QCOMPARE(wizard.projectFile(), QString());
    }

    void blankNothingAndFailure()
    {
        CFormTemplates wizard(nullptr);
        QSignalSpy closed(&wizard, &CFormTemplates::closed);
        wizard.show();
        templateTile(wizard, QStringLiteral("folder/_blank.qlp"))->click();
        // The blank template gives a fixed project name and makes no copy in the documents folder.
        QCOMPARE(wizard.projectFile(), CFormTemplates::blankProject());
        QVERIFY(!QFileInfo::exists(target() + QStringLiteral("_blank_1.qlp")));

        wizard.show();
        templateTile(wizard, QStringLiteral("readme.txt"))->click();
        // Two closings so far, one for the blank template and one for this entry. A file that is
        // not a package closes the wizard too, but with nothing to open.
        QCOMPARE(closed.count(), 2);
        QCOMPARE(wizard.projectFile(), QString());

        // A package that cannot be copied: said so, nothing to open.
        wizard.show();
        templateTile(wizard, QStringLiteral("missing.qlp"))->click();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().informativeText.contains(QLatin1String("missing.qlp")));
        QCOMPARE(wizard.projectFile(), QString());
        // The count stays at 2: after a failed copy the wizard does not report itself closed.
        QCOMPARE(closed.count(), 2);
        QVERIFY(!QFileInfo::exists(target() + QStringLiteral("missing_1.qlp")));
    }

    void samples()
    {
        const QString host = CWebLinks::host();
        // Three pictures with different fates: a good one, one whose bytes are not an image, and
        // one asked for over plain http, which gets no answer in the table because no request is
        // expected.
        const QString red = QStringLiteral("https://%1/pics/red.png").arg(host);
        const QString broken = QStringLiteral("https://%1/pics/broken.png").arg(host);
        const QString off = QStringLiteral("http://%1/pics/off.png").arg(host);
        FakeNetwork::answers().insert(red, {png(Qt::red), 200, {}, QNetworkReply::NoError, false});
        FakeNetwork::answers().insert(broken, {QByteArray("not a picture"), 200, {}, QNetworkReply::NoError, false});
        // The first link ends in a blank to check trimming. The next-to-last three fail on scheme,
        // host and path in turn, and the last has neither picture nor link and, once trimmed, no
        // line end.
        const QString list =
            sampleLine(QStringLiteral("Tour"), red, QStringLiteral("https://%1/learn/tutorials/tour ").arg(host))
            + sampleLine(QStringLiteral("Fair"), broken, QStringLiteral("https://%1/showcase/projects/fair").arg(host))
            + sampleLine(QStringLiteral("Plain"), off, QStringLiteral("http://%1/learn/tutorials/x").arg(host))
            + sampleLine(QStringLiteral("Away"), red, QStringLiteral("https://elsewhere.example/learn/tutorials/x"))
            + sampleLine(QStringLiteral("Home"), red, QStringLiteral("https://%1/about/").arg(host))
            + sampleLine(QStringLiteral("Short"), QString(), QString()).trimmed();
        FakeNetwork::answers().insert(CWebLinks::samplesList().toString(),
                                      {list.toUtf8(), 200, {}, QNetworkReply::NoError, false});

        // The list arrives while the wizard is hidden.
        CFormTemplates wizard(nullptr);
        // The spy is in place before the event loop runs, so the end of the list's own download is
        // counted as well.
        QSignalSpy ended(wizard.findChild<CDownloadManager *>(), &CDownloadManager::downloadEnd);
        // All six lines get a tile, also those whose link will not be opened.
        QTRY_COMPARE(wizard.sampleButtons().size(), 6);
        QVERIFY(wizard.findChild<QLabel *>(QStringLiteral("samplesMessage"))->isHidden());
        const QList<QPushButton *> tiles = wizard.sampleButtons();
        // Index 5 gives column 5 % 4 = 1 and row 5 / 4 * 2 = 2, the same grid as the templates.
        QCOMPARE(placeOf(tiles.at(5)), QPoint(1, 2));
        // The cache key identifies the icon's contents; an equal key later shows that the icon was
        // not replaced.
        const qint64 loading = tiles.at(2)->icon().cacheKey();
        // Off the https host: not downloaded.
        QCOMPARE(tiles.at(2)->property("sampleImage").toString(), QString());
        // Every picture asked for has come or failed, and been dealt with:
        // the list and each picture ended their download.
        QCOMPARE(FakeNetwork::requests().size(), 5);
        QTRY_COMPARE(ended.count(), 5);
        // Bytes that are no image leave the grey loading picture in place.
        QCOMPARE(tiles.at(1)->icon().pixmap(40, 30).toImage().pixelColor(10, 10), QColor(Qt::gray));
        QCOMPARE(tiles.at(0)->icon().pixmap(40, 30).toImage().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(tiles.at(2)->icon().cacheKey(), loading);
        // The loaded files are not left behind.
        QTRY_VERIFY(!QFileInfo::exists(tiles.at(0)->property("sampleImage").toString()));

        wizard.show();
        QSignalSpy closed(&wizard, &CFormTemplates::closed);
        for (QPushButton *tile : tiles)
            tile->click();
        // Of six clicks two open something: the links that use https, stay on the host and lie
        // under the tutorials or the showcase projects.
        QCOMPARE(m_urls.urls, (QList<QUrl>{QUrl(QStringLiteral("https://%1/learn/tutorials/tour").arg(host)),
                                            QUrl(QStringLiteral("https://%1/showcase/projects/fair").arg(host))}));
        // Unlike a template, a sample does not end the wizard, so several can be opened in a row.
        QVERIFY(wizard.isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(wizard.projectFile(), QString());
    }

    // Offline or refused, the tab says that the samples could not be loaded
    // and why, instead of standing empty.
    void samplesThatCannotBeLoaded_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // The rows separate an answer with an error status, no answer at all, and a good answer
        // without content. Each has its own reason text.
        QTest::newRow("no list there") << 404 << int(QNetworkReply::NoError) << "the server answered with error 404";
        QTest::newRow("offline") << 0 << int(QNetworkReply::HostNotFoundError) << "the server could not be reached";
        QTest::newRow("empty list") << 200 << int(QNetworkReply::NoError) << "the list holds no samples";
    }

    void samplesThatCannotBeLoaded()
    {
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QString, reason);
        FakeNetwork::answers().insert(CWebLinks::samplesList().toString(),
                                      {QByteArray(), status, {}, QNetworkReply::NetworkError(error), false});
        CFormTemplates wizard(nullptr);
        auto *message = wizard.findChild<QLabel *>(QStringLiteral("samplesMessage"));
        QVERIFY(message);
        // isHidden() looks at the label's own flag. isVisible() would be false here in any case,
        // as the wizard is not shown.
        QVERIFY(!message->isHidden());
        // The loading text can be checked here because the answer is handled in the event loop,
        // which first runs in the QTRY below.
        QVERIFY2(message->text().startsWith(QLatin1String("Loading the samples")), qPrintable(message->text()));
        QTRY_VERIFY(message->text().startsWith(QLatin1String("The samples could not be loaded from ")));
        QVERIFY2(message->text().contains(CWebLinks::samplesList().toString()), qPrintable(message->text()));
        QVERIFY2(message->text().contains(reason), qPrintable(message->text()));
        QVERIFY(!message->isHidden());
        QCOMPARE(wizard.sampleButtons().size(), 0);
        // The failed list is not asked for again, and no pictures are requested.
        QCOMPARE(FakeNetwork::requests().size(), 1);
    }
};

QUILLON_TEST_MAIN(TestTemplates)
#include "tst_templates.moc"

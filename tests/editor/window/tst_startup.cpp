/*
 * Checks three jobs of CStartup: finding a package among the arguments, choosing translation files
 * for a locale and reporting a failed init. Those tests are table-driven, each slot running once
 * for every row of its _data slot. One more test loads the Russian catalogue from the build
 * directory, so that file has to exist before the test runs.
 */
#include "testmain.h"

#include "window/cstartup.h"
#include "seams/cmodalseam.h"

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // The first argument after the program's name that ends in .qlp, in capitals or not, is
    // returned as it was written. Other arguments are passed over: "-style", "x.txt", "c.Qlp"
    // gives "c.Qlp". With no match the result is empty.
    void packageArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("package");
        QTest::newRow("none") << QStringList{"editor"} << "";
        QTest::newRow("one") << QStringList{"editor", "/p/show.qlp"} << "/p/show.qlp";
        QTest::newRow("capitals") << QStringList{"editor", "/p/SHOW.QLP"} << "/p/SHOW.QLP";
        QTest::newRow("first of two") << QStringList{"editor", "a.qlp", "b.qlp"} << "a.qlp";
        QTest::newRow("after other arguments") << QStringList{"editor", "-style", "x.txt", "c.Qlp"} << "c.Qlp";
        QTest::newRow("program itself never counts") << QStringList{"tool.qlp"} << "";
        QTest::newRow("extension only inside") << QStringList{"editor", "a.qlp.txt"} << "";
    }

    void packageArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, package);
        QCOMPARE(CStartup::packageArgument(arguments), package);
    }

    // Only the exact locale ru_RU chooses Russian here. Both ru_UA and ru_ru fall back to English,
    // so country and case matter. The folder goes in front of the editor's catalogue alone; Qt's
    // is a bare name without an extension.
    void translations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("editorCatalogue");
        QTest::addColumn<QString>("qtCatalogue");
        QTest::newRow("russian") << "ru_RU" << "/bin/magazine_ru.qm" << "qt_ru_RU";
        QTest::newRow("other russian") << "ru_UA" << "/bin/magazine_en.qm" << "qt_en_US";
        QTest::newRow("english") << "en_GB" << "/bin/magazine_en.qm" << "qt_en_US";
        QTest::newRow("german") << "de_DE" << "/bin/magazine_en.qm" << "qt_en_US";
        QTest::newRow("lower case") << "ru_ru" << "/bin/magazine_en.qm" << "qt_en_US";
    }

    void translations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, editorCatalogue);
        QFETCH(QString, qtCatalogue);
        const CStartup::TranslationFiles files = CStartup::translationFiles(locale, QStringLiteral("/bin"));
        QCOMPARE(files.editorCatalogue, editorCatalogue);
        QCOMPARE(files.qtCatalogue, qtCatalogue);
    }

    void russianCatalogueIsBuilt()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QUILLON_BINARY_DIR "/bin/magazine_ru.qm")));
        // The lookup goes by context and source text together. A missing entry gives a null
        // string, which fails the comparison.
        QCOMPARE(translator.translate("QApplication", "Application is already running."),
                 QString::fromUtf8("Приложение уже запущено."));
    }

    // Codes 2 and 4 have texts of their own, while 3 and 17 get the general text with the number
    // filled in.
    void initFailureBox_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("no OpenGL") << 2 << "OpenGL acceleration is not available.";
        QTest::newRow("player's own code") << 3 << "Unable to initialize.\nError 3.";
        QTest::newRow("running") << 4 << "Application is already running.";
        QTest::newRow("other") << 17 << "Unable to initialize.\nError 17.";
    }

    void initFailureBox()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        CModalSeam::Box shown;
        int boxes = 0;
        CModalSeam::setHandler([&](const CModalSeam::Box &box, QWidget *, bool *) {
            shown = box;
            ++boxes;
            return QMessageBox::Ok;
        });
        QCOMPARE(CStartup::reportInitFailure(result), -1);
        // Taken off before the checks, because the handler refers to locals and a failed check
        // leaves the slot at once.
        CModalSeam::setHandler({});
        QCOMPARE(boxes, 1);
        QCOMPARE(shown.title, QStringLiteral("Quillon: Unable to init"));
        QCOMPARE(shown.textFormat, Qt::RichText);
        QVERIFY2(shown.text.contains(text), qPrintable(shown.text));
        if (result == 2)
            QVERIFY(shown.text.contains(QLatin1String("View instructions")));
    }
};

QUILLON_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

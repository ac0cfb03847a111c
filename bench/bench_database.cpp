#include "bench.h"

#include "capppaths.h"
#include "cblock.h"
#include "cblockdelegates.h"
#include "cdatabaseconverter.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "database/cformimportdatabase.h"
#include "database/csqlcommands.h"
#include "database/csqlsettingsmodel.h"
#include "database/ctabledatabase.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>

namespace {

const int columns = 10;

void writeCsv(const QString &path, int rows)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text;
    for (int c = 0; c < columns; ++c)
        text += (c ? "," : "") + QByteArray("field") + QByteArray::number(c);
    text += '\n';
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            text += (c ? ",\"r" : "\"r") + QByteArray::number(r) + 'c' + QByteArray::number(c) + '"';
        text += '\n';
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
}

void writeXml(const QString &path, int rows)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "<?xml version=\"1.0\"?>\n<rows>\n";
    for (int r = 0; r < rows; ++r) {
        text += "<row>";
        for (int c = 0; c < columns; ++c) {
            const QByteArray tag = "field" + QByteArray::number(c);
            text += '<' + tag + ">r" + QByteArray::number(r) + 'c' + QByteArray::number(c) + "</" + tag + '>';
        }
        text += "</row>\n";
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text + "</rows>\n");
}

// Open, settings, fill: what the wizard does for a file.
double import(const QString &path, const QString &tag = QString())
{
    bench::evictCaches();
    return bench::seconds([&] {
        CDatabaseConverter converter;
        if (!converter.openFile(path))
            qFatal("cannot open %s", qPrintable(path));
        if (tag.isEmpty())
            converter.setCsvDelimiter(QStringLiteral(","));
        else
            converter.setXmlTag(tag);
        if (!converter.fillDatabase())
            qFatal("cannot fill: %s", qPrintable(converter.errorString()));
        QFile::remove(CAppPaths::tempPath() + converter.databaseFileName());
    });
}

double sqliteImport(const QString &csv, const QString &folder)
{
    const QString db = folder + QStringLiteral("/sqlite3.db");
    QFile::remove(db);
    bench::evictCaches();
    return bench::seconds([&] {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {db, QStringLiteral(".import --csv %1 data").arg(csv)});
        process.waitForFinished(-1);
    });
}

struct Steps
{
    double edit;
    double remove;
    double undo;
};

// A cell edit, a row delete and an undo on a table widget of rows rows.
Steps steps(int rows, const QString &folder)
{
    CAppPaths::setCachePathOverride(folder + QLatin1Char('/'));
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    auto *table = new CBlock(page, CBlock::Table);
    CDatabaseConverter converter;
    const QString csv = folder + QStringLiteral("/steps.csv");
    writeCsv(csv, rows);
    converter.openFile(csv);
    converter.fillDatabase();
    const QString name = QStringLiteral("steps%1.sqlite").arg(rows);
    QFile::remove(folder + QLatin1Char('/') + name);
    QFile::rename(CAppPaths::tempPath() + converter.databaseFileName(), folder + QLatin1Char('/') + name);
    table->setDatabase(name);

    CSqlDataModel model(table, nullptr, CTableDatabase::connection(name));
    model.setTable(QStringLiteral("data"));
    model.setSort(0, Qt::AscendingOrder);
    model.select();
    QUndoStack stack;
    Steps result;
    // The median of many single steps: each write of the file waits for the
    // disk, which makes single figures noisy.
    const int repeats = 60;
    auto median = [](QVector<double> times) {
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    };
    QVector<double> edits, removals, undos;
    bench::evictCaches();
    for (int i = 0; i < repeats; ++i) {
        edits << bench::seconds([&] {
            auto *command = new CSqlDataCommand(table);
            command->setValue(model.index(i % 100, 1), QStringLiteral("edit %1").arg(i));
            stack.push(command);
        });
    }
    for (int i = 0; i < repeats; ++i) {
        removals << bench::seconds([&] {
            // As the designer does: the row id of the row chosen in its grid.
            auto *command = new CSqlDataRowCommand(table);
            command->removeRowWithId(rows / 2 + i);
            stack.push(command);
        });
    }
    for (int i = 0; i < repeats; ++i)
        undos << bench::seconds([&] { stack.undo(); });
    result.edit = median(edits);
    result.remove = median(removals);
    result.undo = median(undos);
    return result;
}

} // namespace

QUILLON_BENCH(database)
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.csv"));
    const QString large = folder.filePath(QStringLiteral("large.csv"));
    const QString largeXml = folder.filePath(QStringLiteral("large.xml"));
    writeCsv(small, 3000);
    writeCsv(large, 300000);
    writeXml(largeXml, 300000);

    const double sqlite = sqliteImport(large, folder.path());
    const double importSmall = import(small);
    const double importLarge = import(large);
    const double importXml = import(largeXml, QStringLiteral("row"));
    bench::report(QStringLiteral("database: sqlite3 .import, 300,000 rows"), sqlite * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: CSV import, 3,000 rows"), importSmall * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: CSV import, 300,000 rows"), importLarge * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: XML import, 300,000 rows"), importXml * 1000, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("database: CSV import / sqlite3 .import"), importLarge / sqlite, 2.0);
    bench::ratio(QStringLiteral("database: CSV import per row, 300,000 / 3,000"), (importLarge / 300000) / (importSmall / 3000),
                 1.3);
    bench::ratio(QStringLiteral("database: XML import / CSV import"), importXml / importLarge, 1.5);

    bench::evictCaches();
    const double preview = bench::seconds([&] {
        CDatabaseConverter converter;
        converter.openFile(large);
        converter.setCsvDelimiter(QStringLiteral(";"));
        converter.setCsvDelimiter(QStringLiteral(","));
    });
    bench::report(QStringLiteral("database: open and preview, 300,000 rows"), preview * 1000, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("database: preview / import"), preview / importLarge, 0.05);

    // The wizard's finish on the large file: the GUI thread keeps turning.
    {
        CAppPaths::setCachePathOverride(folder.path() + QLatin1Char('/'));
        CProject::instance()->reset();
        auto *page = new CPage(CProject::instance()->magazine());
        auto *table = new CBlock(page, CBlock::Table);
        CFormImportDatabase form;
        form.setBlock(table);
        form.show();
        form.converter()->openFile(large);
        form.converter()->setCsvDelimiter(QStringLiteral(","));
        bench::GuiWait meter;
        form.findChild<QPushButton *>(QStringLiteral("buttonCsvNext"))->click();
        meter.stop();
        bench::report(QStringLiteral("database: wizard finish, 300,000 rows"), meter.elapsed(), QStringLiteral("ms"));
        bench::report(QStringLiteral("database: longest GUI wait during the finish"), meter.longest(), QStringLiteral("ms"));
        bench::ratio(QStringLiteral("database: longest GUI wait / 50 ms"), meter.longest() / 50.0, 1.0);
    }

    const Steps few = steps(3000, folder.path());
    const Steps many = steps(300000, folder.path());
    bench::report(QStringLiteral("database: cell edit, 300,000 rows"), many.edit * 1e6, QStringLiteral("us"));
    bench::report(QStringLiteral("database: row delete, 300,000 rows"), many.remove * 1e6, QStringLiteral("us"));
    bench::report(QStringLiteral("database: undo, 300,000 rows"), many.undo * 1e6, QStringLiteral("us"));
    bench::ratio(QStringLiteral("database: cell edit, 300,000 / 3,000 rows"), many.edit / few.edit, 1.3);
    bench::ratio(QStringLiteral("database: row delete, 300,000 / 3,000 rows"), many.remove / few.remove, 1.3);
    bench::ratio(QStringLiteral("database: undo, 300,000 / 3,000 rows"), many.undo / few.undo, 1.3);
    CProject::instance()->reset();
    CAppPaths::setCachePathOverride(QString());
}

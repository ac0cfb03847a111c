#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "tables/cdatabaseconverter.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "database/cformimportdatabase.h"
#include "database/csqlcommands.h"
#include "database/csqlsettingsmodel.h"
#include "database/ctabledatabase.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <memory>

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
    // The dot command splits its arguments at blanks: the file's name is
    // quoted, as the working folder's may hold a blank.
    return bench::seconds([&] {
        bench::runProgram(QStringLiteral("sqlite3"), {db, QStringLiteral(".import --csv \"%1\" data").arg(csv)});
    });
}

struct Steps
{
    double edit;
    double remove;
    double undo;
};

// A table widget of rows rows, its database in the working folder and its
// grid as the designer shows it.
struct StepTable
{
    StepTable(CPage *page, int rows, const QString &folder)
        : rows(rows)
        , table(new CBlock(page, CBlock::Table))
    {
        CDatabaseConverter converter;
        const QString csv = folder + QStringLiteral("/steps.csv");
        writeCsv(csv, rows);
        converter.openFile(csv);
        converter.fillDatabase();
        QFile::remove(csv);
        const QString name = QStringLiteral("steps%1.sqlite").arg(rows);
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::rename(CAppPaths::tempPath() + converter.databaseFileName(), folder + QLatin1Char('/') + name);
        table->setDatabase(name);
        model.reset(new CSqlDataModel(nullptr, table, nullptr, CTableDatabase::connection(name)));
        model->setTable(QStringLiteral("data"));
        model->setSort(0, Qt::AscendingOrder);
        model->select();
    }

    int rows;
    CBlock *table;
    std::unique_ptr<CSqlDataModel> model;
    QUndoStack stack;
    QVector<double> edits, removals, undos;
};

// A cell edit, a row delete and an undo on a table widget of few rows and
// on one of many, in turn, so that both meet the same disk: each write of
// a file waits for it, which makes single figures noisy. The medians of
// many single steps.
QPair<Steps, Steps> steps(int few, int many, const QString &folder)
{
    CAppPaths::setCachePathOverride(folder + QLatin1Char('/'));
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    StepTable small(page, few, folder);
    StepTable large(page, many, folder);
    const int repeats = 101;
    bench::evictCaches();
    for (int i = 0; i < repeats; ++i) {
        for (StepTable *t : {&small, &large}) {
            t->edits << bench::seconds([&] {
                auto *command = new CSqlDataCommand(t->table);
                command->setValue(t->model->index(i % 100, 1), QStringLiteral("edit %1").arg(i));
                t->stack.push(command);
            });
        }
    }
    for (int i = 0; i < repeats; ++i) {
        for (StepTable *t : {&small, &large}) {
            t->removals << bench::seconds([&] {
                // As the designer does: the row id of the row chosen in its grid.
                auto *command = new CSqlDataRowCommand(t->table);
                command->removeRowWithId(t->rows / 2 + i);
                t->stack.push(command);
            });
        }
    }
    for (int i = 0; i < repeats; ++i) {
        for (StepTable *t : {&small, &large})
            t->undos << bench::seconds([&] { t->stack.undo(); });
    }
    auto result = [](const StepTable &t) { return Steps{bench::median(t.edits), bench::median(t.removals), bench::median(t.undos)}; };
    return {result(small), result(large)};
}

// A number of rows as the figures name it.
QString count(int rows)
{
    return QLocale(QLocale::English).toString(rows);
}

} // namespace

QUILLON_BENCH(database)
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.csv"));
    const QString large = folder.filePath(QStringLiteral("large.csv"));
    const QString largeXml = folder.filePath(QStringLiteral("large.xml"));
    // Quick runs keep to a few thousand rows; the ratios need the full sizes.
    const int smallRows = bench::size(3000, 300);
    const int largeRows = bench::size(300000, 3000);
    const QString few = count(smallRows);
    const QString many = count(largeRows);
    writeCsv(small, smallRows);
    writeCsv(large, largeRows);
    writeXml(largeXml, largeRows);

    const double sqlite = sqliteImport(large, folder.path());
    const double importSmall = import(small);
    // The CSV and XML imports of the large table in turn, the one first in
    // a round second in the next, so that both meet the same load of the
    // machine; compared pair by pair. The wizard's preview of the same file
    // is taken beside each CSV import, for the same reason.
    const auto openPreview = [&] {
        bench::evictCaches();
        return bench::seconds([&] {
            CDatabaseConverter converter;
            converter.openFile(large);
            converter.setCsvDelimiter(QStringLiteral(";"));
            converter.setCsvDelimiter(QStringLiteral(","));
        });
    };
    QVector<double> csvImports, xmlImports, previews;
    for (int round = 0; round < 5; ++round) {
        if (round % 2)
            xmlImports << import(largeXml, QStringLiteral("row"));
        csvImports << import(large);
        previews << openPreview();
        if (!(round % 2))
            xmlImports << import(largeXml, QStringLiteral("row"));
    }
    const double importLarge = bench::median(csvImports);
    const double importXml = bench::median(xmlImports);
    bench::report(QStringLiteral("database: sqlite3 .import, %1 rows").arg(many), sqlite * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: CSV import, %1 rows").arg(few), importSmall * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: CSV import, %1 rows").arg(many), importLarge * 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("database: XML import, %1 rows").arg(many), importXml * 1000, QStringLiteral("ms"));
    bench::ratio(QStringLiteral("database: CSV import / sqlite3 .import"), importLarge / sqlite, 2.0);
    bench::ratio(QStringLiteral("database: CSV import per row, %1 / %2").arg(many).arg(few),
                 (importLarge / largeRows) / (importSmall / smallRows), 1.3);
    bench::ratio(QStringLiteral("database: XML import / CSV import"), bench::medianRatio(xmlImports, csvImports), 1.5);

    bench::report(QStringLiteral("database: open and preview, %1 rows").arg(many), bench::median(previews) * 1000,
                  QStringLiteral("ms"));
    bench::ratio(QStringLiteral("database: preview / import"), bench::medianRatio(previews, csvImports), 0.05);

    // The wizard's finish on the large file: the GUI thread keeps turning.
    {
        CAppPaths::setCachePathOverride(folder.path() + QLatin1Char('/'));
        CProject::instance()->reset();
        auto *page = new CPage(CProject::instance()->magazine());
        auto *table = new CBlock(page, CBlock::Table);
        CFormImportDatabase form(nullptr);
        form.setBlock(table);
        form.show();
        form.converter()->openFile(large);
        form.converter()->setCsvDelimiter(QStringLiteral(","));
        bench::GuiWait meter;
        form.findChild<QPushButton *>(QStringLiteral("buttonCsvNext"))->click();
        meter.stop();
        bench::report(QStringLiteral("database: wizard finish, %1 rows").arg(many), meter.elapsed(), QStringLiteral("ms"));
        bench::report(QStringLiteral("database: longest GUI wait during the finish"), meter.longest(), QStringLiteral("ms"));
        bench::ratio(QStringLiteral("database: longest GUI wait / 50 ms"), meter.longest() / 50.0, 1.0);
    }

    const QPair<Steps, Steps> figures = steps(smallRows, largeRows, folder.path());
    const Steps &fewSteps = figures.first;
    const Steps &manySteps = figures.second;
    bench::report(QStringLiteral("database: cell edit, %1 rows").arg(many), manySteps.edit * 1e6, QStringLiteral("us"));
    bench::report(QStringLiteral("database: row delete, %1 rows").arg(many), manySteps.remove * 1e6, QStringLiteral("us"));
    bench::report(QStringLiteral("database: undo, %1 rows").arg(many), manySteps.undo * 1e6, QStringLiteral("us"));
    bench::ratio(QStringLiteral("database: cell edit, %1 / %2 rows").arg(many).arg(few), manySteps.edit / fewSteps.edit, 1.3);
    bench::ratio(QStringLiteral("database: row delete, %1 / %2 rows").arg(many).arg(few), manySteps.remove / fewSteps.remove, 1.3);
    bench::ratio(QStringLiteral("database: undo, %1 / %2 rows").arg(many).arg(few), manySteps.undo / fewSteps.undo, 1.3);
    CProject::instance()->reset();
    CAppPaths::setCachePathOverride(QString());
}

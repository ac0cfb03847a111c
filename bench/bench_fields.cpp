/*
 * Checks how the field editor's cost grows with the number of database fields, by running one
 * scenario on a small table and on one ten times larger. fieldEditor() builds the project,
 * database and form anew for each size and returns the best times. It works on the shared CProject
 * instance and the global cache path, resetting both at the end, so its calls must follow one
 * another.
 */
#include "bench.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "tables/cdatabaseconverter.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "database/cformsqldatasettings.h"
#include "editor/fakeeditor.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Both times are in seconds; the report multiplies them by 1000 for milliseconds.
struct Costs
{
    double reload;
    double apply;
};

// A table widget whose database has fields fields, and the field editor on
// it: one reload, and template 1 applied with two fields mapped.
Costs fieldEditor(int fields, const QString &folder)
{
    CAppPaths::setCachePathOverride(folder + QLatin1Char('/'));
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    auto *table = new CBlock(page, CBlock::Table);
    CDatabaseConverter converter;
    converter.emptyDatabase(10, fields);
    if (!converter.fillDatabase())
        qFatal("cannot make a database of %d fields", fields);
    const QString name = QStringLiteral("fields%1.sqlite").arg(fields);
    // QFile::rename does not overwrite an existing file, so the target is removed first. The field
    // count in the name keeps the databases of both sizes apart in the shared folder.
    QFile::remove(folder + QLatin1Char('/') + name);
    QFile::rename(CAppPaths::tempPath() + converter.databaseFileName(), folder + QLatin1Char('/') + name);
    table->setDatabase(name);
    if (auto *delegate = qobject_cast<CTableDelegate *>(table->delegate()))
        delegate->setDatabase(name);

    FakeEditor editor;
    CFormSqlDataSettings form(&editor);
    form.setBlock(table);
    form.show();
    auto *next = form.findChild<QPushButton *>(QStringLiteral("templateNext"));
    auto *field = form.findChild<QComboBox *>(QStringLiteral("userFieldName"));
    Costs costs;
    costs.reload = bench::best(5, [] {}, [&] { form.reloadTable(); });
    costs.apply = bench::best(
        3, [&] { form.setTemplateIndex(1); },
        [&] {
            next->click();
            field->setCurrentIndex(field->count() - 1);
            next->click();
        });
    form.hide();
    CProject::instance()->reset();
    CAppPaths::setCachePathOverride(QString());
    return costs;
}

} // namespace

QUILLON_BENCH(fields)
{
    QTemporaryDir folder;
    const int few = bench::size(50, 5);
    const int many = bench::size(500, 50);
    const Costs small = fieldEditor(few, folder.path());
    const Costs large = fieldEditor(many, folder.path());
    bench::report(QStringLiteral("fields: field editor reload, %1 fields").arg(many), large.reload * 1000,
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("fields: template applied, %1 fields").arg(many), large.apply * 1000,
                  QStringLiteral("ms"));
    // Dividing by the field count makes linear growth come out as 1: 100 ms for 500 fields and 10
    // ms for 50 are both 0.2 ms per field. Quadratic growth would give 10.
    bench::ratio(QStringLiteral("fields: reload per field, %1 / %2 fields").arg(many).arg(few),
                 (large.reload / many) / (small.reload / few), 1.3);
    bench::ratio(QStringLiteral("fields: template per field, %1 / %2 fields").arg(many).arg(few),
                 (large.apply / many) / (small.apply / few), 1.3);
}

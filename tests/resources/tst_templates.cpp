/*
 * Loads each packaged template listed by the build, except the blank one, and checks that its
 * pages and blocks have names and that its text stands out from its background. The data function
 * turns the list into one row per package; the test imports the package, opens it as the current
 * project and walks every object under its magazine. Colours come from the runtime values of each
 * page or block. They are flattened to opaque ones with over() and then compared with contrast().
 */
#include "testmain.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "host/ccachecontroller.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "cvariables.h"
#include "runtime/cruntimevalues.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cmath>

namespace {

const QString templatesFolder = QStringLiteral(QUILLON_BINARY_DIR "/Resources/templates/");

// Relative luminance as WCAG defines it: 0 for black, 1 for white. Alpha plays no part, so a
// translucent background has to go through over() first.
double luminance(const QColor &colour)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter. Black and white give (1 + 0.05) / (0 + 0.05) = 21, two
// equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A colour seen over what lies under it.
QColor over(const QColor &top, const QColor &under)
{
    // The result is opaque, so calls can be nested from the bottom layer up: white at alpha 0.5
    // over black gives 0.5 in each channel.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

QColor value(CRuntimeMap *map, const char *name)
{
    return QColor(map->value(QLatin1String(name)).toString());
}

} // namespace

// The templates of the new-project wizard as the build ships them: what an
// author starts from has to read well and name what it holds.
class TestShippedTemplates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The override has to come before cachePath() is asked for, so that the folder made next
        // lies in the temporary one.
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QDir().mkpath(CAppPaths::cachePath());
    }

    void everyPageReadsAndEveryWidgetIsNamed_data()
    {
        QTest::addColumn<QString>("package");
        QFile list(templatesFolder + QStringLiteral("icons/templates.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        int count = 0;
        for (const QByteArray &line : list.readAll().split('\n')) {
            // The path is everything from the third field on: "a;b;x/y.qlp" gives "x/y.qlp", of
            // which the row's package keeps only "y.qlp".
            const QString project = QString::fromUtf8(line).section(QLatin1Char(';'), 2).trimmed();
            if (project.isEmpty() || project.contains(QLatin1String("_blank.qlp")))
                continue;
            QTest::newRow(qPrintable(project)) << templatesFolder + project.section(QLatin1Char('/'), -1);
            ++count;
        }
        // A list without a usable line must fail here, not pass with nothing checked.
        QVERIFY(count > 0);
    }

    void everyPageReadsAndEveryWidgetIsNamed()
    {
        QFETCH(QString, package);
        CCacheController cache;
        QSignalSpy imported(&cache, &CCacheController::cacheImported);
        cache.loadCacheFile(package);
        // wait() counts only a signal that arrives while it runs, so this relies on the import
        // reporting from the event loop. The signal's first argument is the file to load.
        QVERIFY2(imported.wait(10000), qPrintable(package));
        CProject *project = CProject::instance();
        QVERIFY(project->loadFromFile(imported.first().first().toString()));
        QVERIFY(project->magazine()->pagesCount() > 0);

        const QColor black(Qt::black);
        for (CBase *base : CBase::Container<CBase *>(project->magazine())) {
            if (base->objectType() == CEnums::Page) {
                auto *page = static_cast<CPage *>(base);
                QVERIFY2(!page->title().isEmpty(), "a page without a title");
                CRuntimeValues values(page);
                // Black stands in for whatever shows through a translucent page.
                const QColor background = over(QColor(page->style()->pageBackgroundColorValue()), black);
                if (QVariant(values.styleMap()->value(QStringLiteral("pageShowTitle"))).toBool()) {
                    const double ratio = contrast(value(values.pageFont(), "color"), background);
                    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("the title of %1 reads at %2:1")
                                                          .arg(page->title()).arg(ratio, 0, 'f', 2)));
                }
            } else if (base->objectType() == CEnums::Block) {
                auto *block = static_cast<CBlock *>(base);
                QVERIFY2(!block->title().isEmpty(), qPrintable(QStringLiteral("a widget without a name on %1")
                                                                 .arg(block->parentBase()->title())));
                CPage *page = block->page();
                QVERIFY(page);
                CRuntimeValues values(block);
                // Three layers, bottom first: black, the page's background, the block's own.
                const QColor behind =
                    over(value(values.styleMap(), "blockBackgroundColor"),
                         over(QColor(page->style()->pageBackgroundColorValue()), black));
                // Only text that is drawn counts: the body of a Text block, and the title when
                // shown. Other blocks may leave this empty and are checked for their name alone.
                QList<QPair<const char *, CRuntimeMap *>> texts;
                if (block->delegateType() == CBlock::Text)
                    texts.append({"text", values.bodyFont()});
                if (QVariant(values.styleMap()->value(QStringLiteral("blockShowTitle"))).toBool())
                    texts.append({"title", values.headerFont()});
                for (const auto &text : texts) {
                    const double ratio = contrast(value(text.second, "color"), behind);
                    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("the %1 of %2 reads at %3:1")
                                                          .arg(QLatin1String(text.first), block->title())
                                                          .arg(ratio, 0, 'f', 2)));
                }
            }
        }
    }
};

QUILLON_TEST_MAIN(TestShippedTemplates)
#include "tst_templates.moc"

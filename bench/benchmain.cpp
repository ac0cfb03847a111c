#include "bench.h"

#include "cblock.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <QVector>

#include <cstdio>

namespace {

struct Entry
{
    const char *name;
    bench::Case run;
};

QVector<Entry> &cases()
{
    static QVector<Entry> list;
    return list;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

bool bench::registerCase(const char *name, Case run)
{
    cases().append({name, std::move(run)});
    return true;
}

double bench::seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

void bench::report(const QString &name, double value, const QString &unit)
{
    out() << QStringLiteral("  %1: %2 %3").arg(name, -48).arg(value, 0, 'g', 4).arg(unit) << Qt::endl;
}

void bench::ratio(const QString &name, double value, double limit)
{
    out() << QStringLiteral("  %1: %2 (limit %3) %4")
                 .arg(name, -48)
                 .arg(value, 0, 'f', 3)
                 .arg(limit, 0, 'f', 2)
                 .arg(value <= limit ? QStringLiteral("ok") : QStringLiteral("OVER"))
          << Qt::endl;
}

void bench::evictCaches()
{
    static QVector<char> buffer(128 * 1024 * 1024);
    static char round = 0;
    ++round;
    for (int i = 0; i < buffer.size(); i += 64)
        buffer[i] = round;
}

void bench::buildProject(int blocks)
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    CPage *page = nullptr;
    for (int i = 0; i < blocks; ++i) {
        if (i % 20 == 0) {
            page = new CPage(m);
            page->setTitle(QStringLiteral("Page %1").arg(i / 20 + 1));
        }
        auto *block = new CBlock(page, CBlock::DelegateType(i % 16));
        block->setTitle(QStringLiteral("Block %1").arg(i));
        block->setGeometry((i % 5) * 0.2, (i % 4) * 0.25, 0.2, 0.25);
    }
}

QVector<CBlock *> bench::buildActionsPage(int blocks)
{
    CProject::instance()->reset();
    auto *page = new CPage(CProject::instance()->magazine());
    page->setTitle(QStringLiteral("Actions"));
    QVector<CBlock *> items;
    for (int i = 0; i < blocks; ++i) {
        auto *block = new CBlock(page, i % 2 ? CBlock::Video : CBlock::Text);
        block->setTitle(QStringLiteral("Block %1").arg(i));
        items.append(block);
    }
    return items;
}

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList wanted = app.arguments().mid(1);
    for (const Entry &entry : qAsConst(cases())) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(entry.name)))
            continue;
        out() << entry.name << Qt::endl;
        entry.run();
    }
    return 0;
}

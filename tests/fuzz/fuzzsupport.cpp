#include "fuzzsupport.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "model/cstyle.h"
#include "model/cundocommand.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdlib>

namespace {

CBlock *block(CItemsContainer *container, const QString &title, CBlock::DelegateType type = CBlock::Text)
{
    auto *b = new CBlock(container, type);
    b->setTitle(title);
    b->setGeometry(0.1, 0.2, 0.3, 0.4);
    return b;
}

CPage *page(CPagesContainer *container, const QString &title)
{
    auto *p = new CPage(container);
    p->setTitle(title);
    return p;
}

} // namespace

bool fuzz::StandInEditor::isTransposeRequired() const
{
    return magazine()->isPortrait();
}

CProject *fuzz::StandInEditor::project() const
{
    return CProject::instance();
}

CMagazine *fuzz::StandInEditor::magazine() const
{
    return CProject::instance()->magazine();
}

void fuzz::StandInEditor::execCommand(CUndoCommand *command)
{
    if (command)
        stack.push(command);
}

void fuzz::startQt()
{
    static QGuiApplication *app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Quiet: the readers warn of every fault they forgive.
    qSetMessagePattern(QStringLiteral("%{if-fatal}%{message}%{endif}"));
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

void fuzz::writeSeedsWhenAsked(const std::function<void(const QString &)> &write)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("QUILLON_FUZZ_SEEDS"));
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    write(folder);
    std::exit(0);
}

void fuzz::writeSeed(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the seed %s", qPrintable(file.fileName()));
}

void fuzz::buildRichProject()
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    m->setTitle(QStringLiteral("Rich & <strange> \"project\""));
    CPage *first = page(m, QStringLiteral("First"));
    first->style()->setPageBackgroundColorStr(QStringLiteral("#202020"));
    CPage *nested = page(first, QStringLiteral("Nested"));
    page(nested, QStringLiteral("Deeper"));
    CBlock *master = block(first, QStringLiteral("Master"));
    master->setMasterBlock(true);
    auto *group = new CBlockGroup(first);
    group->setTitle(QStringLiteral("Group"));
    block(group, QStringLiteral("In the group"), CBlock::Gallery);
    CPage *kinds = page(m, QStringLiteral("Every kind"));
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18};
    for (const int type : types)
        block(kinds, QStringLiteral("Kind %1").arg(type), CBlock::DelegateType(type));
    if (CGenericMapModel *items = static_cast<CBlock *>(kinds->childAt(1))->mapModel())
        items->insertRows(0, 2);
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    entry.setSource(CScriptObject(CEnums::Page, CEnums::Self, first->id()));
    entry.setTarget(CScriptObject(CEnums::Block, CEnums::Self, master->id()));
    entry.setDelay(250);
    first->scriptAdaptor()->addEntry(entry);
}

void fuzz::buildDragTree()
{
    CProject::instance()->reset();
    CMagazine *m = CProject::instance()->magazine();
    CPage *p = page(m, QStringLiteral("P"));
    CPage *c = page(p, QStringLiteral("C"));
    block(c, QStringLiteral("x"));
    block(p, QStringLiteral("a"))->setVisible(false);
    block(p, QStringLiteral("m"))->setMasterBlock(true);
    block(c, QStringLiteral("y"));
    block(p, QStringLiteral("b"));
    auto *g = new CBlockGroup(p);
    g->setTitle(QStringLiteral("g"));
    block(g, QStringLiteral("g0"));
    CPage *q = page(m, QStringLiteral("Q"));
    for (int i = 0; i < 3; ++i)
        block(q, QStringLiteral("q%1").arg(i));
}

QList<CBase *> fuzz::allBases()
{
    QList<CBase *> bases;
    CMagazine *m = CProject::instance()->magazine();
    for (CBase::Container<CBase *>::iterator it(m, 0), end(m, -1); it != end; ++it) {
        if (*it != m)
            bases.append(*it);
    }
    return bases;
}

QStringList fuzz::treeLines()
{
    QStringList lines, shadows;
    for (const CBase *base : allBases()) {
        const auto *item = qobject_cast<const CBlock *>(base);
        if (item && item->isShadow())
            shadows.append(item->master()->title() + QLatin1String(" on ") + base->parentBase()->title());
        else
            lines.append(QString(base->depth(), QLatin1Char(' ')) + base->title());
    }
    shadows.sort();
    return lines + shadows;
}

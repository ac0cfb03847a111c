#pragma once

#include "editor/fakeeditor.h"
#include "editor/model/treefakeeditor.h"

#include "actions/cscriptsmodel.h"
#include "catalogue/cintrospection.h"
#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cscriptadaptor.h"
#include "model/ceditorcontentmodel.h"

#include <QtTest>

namespace QTest {
template <>
inline char *toString(const CScriptEntry &entry)
{
    return qstrdup(entry.toString().toUtf8().constData());
}
} // namespace QTest

// Fixture project:
//   0 page P "One"
//     0 page S "Sub" (0 block s0 "Hidden", text)
//     1 block t "Title" (text)
//     2 block v "Clip" (video)
//     3 group G "Pair" (0 block gt "Caption", text)
//   1 page Q "Two" (0 block w "Site", web)
// The stand-in editor's undo stack takes the model's commands; the content
// model is the registered one.
class ScriptsFixture
{
public:
    ScriptsFixture()
    {
        CProject::instance()->reset();
        mag = CProject::instance()->magazine();
        p = new CPage(mag);
        p->setTitle(QStringLiteral("One"));
        s = new CPage(p);
        s->setTitle(QStringLiteral("Sub"));
        s0 = block(s, CBlock::Text, "Hidden");
        t = block(p, CBlock::Text, "Title");
        v = block(p, CBlock::Video, "Clip");
        g = new CBlockGroup(p);
        g->setTitle(QStringLiteral("Pair"));
        gt = block(g, CBlock::Text, "Caption");
        q = new CPage(mag);
        q->setTitle(QStringLiteral("Two"));
        w = block(q, CBlock::Web, "Site");
        content = new CEditorContentModel(CProject::instance());
        editor.setModel(content);
        content->reset();
    }

    ~ScriptsFixture()
    {
        delete model;
        editor.stack.clear();
        delete content;
        CProject::instance()->reset();
    }

    // A model over the project, its commands going to the stand-in's stack.
    CScriptsModel *makeModel()
    {
        model = new CScriptsModel(content);
        QObject::connect(model, &CScriptsModel::execCommand, model,
                         [this](CUndoCommand *command) { editor.execCommand(command); });
        model->setMagazine(mag);
        return model;
    }

    static CBlock *block(CItemsContainer *container, CBlock::DelegateType kind, const char *title)
    {
        auto *b = new CBlock(container, kind);
        b->setTitle(QString::fromLatin1(title));
        return b;
    }

    static CScriptObject object(const CBase *base)
    {
        return CScriptsModel::baseToScriptObject(base);
    }

    static QString address(const CBase *base) { return object(base).toString(); }

    // A catalogue record by name, as the table offers it for the object.
    static CScriptMethod event(const CBase *base, const char *name)
    {
        return byName(CScriptOffers::getEventDataList(base), name);
    }

    static CScriptMethod action(const CBase *base, const char *name)
    {
        return byName(CScriptOffers::getActionDataList(base), name);
    }

    static CScriptMethod byName(const QStringList &offered, const char *name)
    {
        for (const QString &text : offered) {
            const CScriptMethod m = CScriptMethod::fromString(text);
            if (m.name() == QLatin1String(name))
                return m;
        }
        qFatal("nothing named %s is offered", name);
        return CScriptMethod();
    }

    static CScriptEntry entry(const CBase *source, const char *eventName, const CBase *target,
                              const char *actionName = nullptr, unsigned int delay = 0)
    {
        CScriptEntry e;
        e.setType(CScriptEntry::Connection);
        e.setSource(object(source));
        e.setTarget(object(target));
        if (eventName)
            e.setEvent(event(source, eventName));
        if (actionName) {
            const CScriptMethod a = action(target, actionName);
            e.setAction(a);
            for (int i = 0; i < a.argumentTypes().size(); ++i)
                e.setArgument(i, CScriptArgument::createConstArg(QVariant()));
        }
        e.setDelay(delay);
        return e;
    }

    // The owner's adaptor takes it.
    static void add(const CScriptEntry &e)
    {
        CBase *owner = CProject::instance()->baseById(e.source().type() == CEnums::Project ? e.target().id()
                                                                                           : e.source().id());
        QVERIFY(owner);
        owner->scriptAdaptor()->addEntry(e);
    }

    // The display texts of one column, row by row.
    QStringList column(const QAbstractItemModel *m, int column, int role = Qt::DisplayRole) const
    {
        QStringList texts;
        for (int r = 0; r < m->rowCount(); ++r)
            texts.append(m->index(r, column).data(role).toString());
        return texts;
    }

    FakeEditor editor;
    CEditorContentModel *content = nullptr;
    CScriptsModel *model = nullptr;
    CMagazine *mag = nullptr;
    CPage *p = nullptr, *s = nullptr, *q = nullptr;
    CBlock *s0 = nullptr, *t = nullptr, *v = nullptr, *gt = nullptr, *w = nullptr;
    CBlockGroup *g = nullptr;
};

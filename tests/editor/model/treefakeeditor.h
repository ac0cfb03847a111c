#pragma once

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cundocommand.h"
#include "editor/fakeeditor.h"
#include "ieditor.h"

#include <QAbstractItemModelTester>
#include <QDebug>
#include <QStringList>
#include <QUndoStack>

// The tree and layout tests use the common stand-in for the main window.
using TreeFakeEditor = FakeEditor;

// A model tester whose complaints are collected. The content model gives
// the magazine (the invalid index) the flags enabled and drop enabled, by
// design, where the tester expects drop enabled alone; that one complaint
// is left out.
class QuietTester
{
public:
    explicit QuietTester(QAbstractItemModel *model)
    {
        s_complaints.clear();
        s_previous = qInstallMessageHandler(&QuietTester::handler);
        m_tester = new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~QuietTester()
    {
        delete m_tester;
        qInstallMessageHandler(s_previous);
    }
    static QStringList complaints() { return s_complaints; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
            if (!message.contains(QLatin1String("flags == Qt::ItemIsDropEnabled || flags == 0")))
                s_complaints.append(message);
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    QAbstractItemModelTester *m_tester = nullptr;
    static inline QStringList s_complaints;
    static inline QtMessageHandler s_previous = nullptr;
};

// Small tree helpers shared by the tests.
namespace treetest {

inline CPage *page(CPagesContainer *container, const QString &title)
{
    auto *p = new CPage(container);
    p->setTitle(title);
    return p;
}

inline CBlock *block(CItemsContainer *container, const QString &title, double x = 0, double y = 0,
                     double w = 0.1, double h = 0.1)
{
    auto *b = new CBlock(container, CBlock::Text);
    b->setTitle(title);
    b->setGeometry(x, y, w, h);
    return b;
}

// The titles of a base's children, in order.
inline QStringList titles(const CBase *base)
{
    QStringList list;
    if (!base)
        return list;
    for (const CBase *child : base->children())
        list.append(child->title());
    return list;
}

} // namespace treetest

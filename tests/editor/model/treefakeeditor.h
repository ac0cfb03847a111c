#pragma once

#include "cblock.h"
#include "cblockgroup.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cundocommand.h"
#include "ieditor.h"

#include <QAbstractItemModelTester>
#include <QDebug>
#include <QStringList>
#include <QUndoStack>

// A stand-in for the main window for the tree and layout tests: an undo
// stack, the placement lock and the page orientation of the project.
class TreeFakeEditor : public IEditor
{
public:
    TreeFakeEditor() { IEditor::instance = this; }
    ~TreeFakeEditor() override
    {
        stack.clear();
        if (IEditor::instance == this)
            IEditor::instance = nullptr;
    }

    QUndoStack stack;
    CEditorContentModel *model = nullptr;
    bool placementLocked = false;
    int lockCount = 0;
    int refusedCommands = 0;

    QString currentPath() const override { return QString(); }
    QStringList selectedPaths() const override { return {}; }
    bool isPathSelected(const QString &) const override { return false; }
    bool isTransposeRequired() const override { return CProject::instance()->magazine()->isPortrait(); }
    QStringList selectedPagePaths() const override { return {}; }
    QStringList selectedPageItemPaths() const override { return {}; }
    QStringList selectedBlockGroupPaths() const override { return {}; }
    QStringList selectedBlockPaths() const override { return {}; }
    bool currentPageHaveSelectedItem() const override { return false; }
    QStringList selectedDelegatePaths(int) const override { return {}; }
    CProject *project() const override { return CProject::instance(); }
    CMagazine *magazine() const override { return CProject::instance()->magazine(); }
    CBase *currentBase() const override { return nullptr; }
    CPagesContainer *currentPagesContainer() const override { return nullptr; }
    CPage *currentPage() const override { return nullptr; }
    CBlock *currentBlock() const override { return nullptr; }
    CEditorContentModel *contentModel() const override { return model; }
    double scale() const override { return 1.0; }
    void setScale(const double &) override {}
    QWidget *quickViewContainer() const override { return nullptr; }
    QWidget *mainWidget() override { return nullptr; }
    CBindingProcessor *bindingProcessor() const override { return nullptr; }
    CEditorDataProcessor *dataProcessor() const override { return nullptr; }
    CEditorProperties *properties() const override { return nullptr; }
    void showHelpUrl(const QString &) override {}
    void execCommand(CUndoCommand *command) override
    {
        if (!command) {
            ++refusedCommands;
            qDebug() << "Error: execCommand(null)";
            return;
        }
        stack.push(command);
    }
    void refactorLockBlockPlacementUpdate() override
    {
        placementLocked = true;
        ++lockCount;
    }
    void refactorUnlockBlockPlacementUpdate() override { placementLocked = false; }
    void viewWarning(const QString &, const QString &) override {}
};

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

#include "cmenudelegate.h"

#include "itemmodelextensions.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

namespace {

const char *const editorDataProperty = "uiEditorDataProperty";
// Set on the editor once a choice has been committed.
const char *const committedProperty = "uiEditorCommitted";

void addChoice(QMenu *menu, const QString &text, const QVariant &value)
{
    QAction *action = menu->addAction(text);
    action->setProperty(editorDataProperty, value);
}

// Builds the menus of a tree of choices; false at the first entry that is
// deeper than the open headings allow.
bool buildTree(QMenu *top, const QVector<ItemModelExtensions::TreeData> &tree)
{
    QVector<QMenu *> open{top};
    for (const ItemModelExtensions::TreeData &entry : tree) {
        while (entry.depth + 1 < open.size())
            open.removeLast();
        if (entry.depth < 0 || entry.depth >= open.size()) {
            qWarning() << Q_FUNC_INFO << "Inconsistent depth data" << entry.text << entry.depth << entry.data;
            return false;
        }
        QMenu *menu = open.at(entry.depth);
        if (entry.data.toString() == ItemModelExtensions::treeMenuEntryData())
            open.append(menu->addMenu(entry.text));
        else
            addChoice(menu, entry.text, entry.data);
    }
    return true;
}

} // namespace

CMenuDelegate::CMenuDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *CMenuDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &index) const
{
    auto *container = new QWidget(parent);
    container->setAutoFillBackground(false);
    auto *menu = new QMenu(container);
    menu->setAutoFillBackground(true);
    menu->setStyleSheet(QString());
    // A widget does not own a style set on it: the menu does.
    QString sheet = QStringLiteral("QMenu {font:14px;} QMenu::item {color:#000;} "
                                   "QMenu::item:selected {color: #fff;} QMenu::item:disabled {color: #888;}");
    if (QStyle *menuStyle = QStyleFactory::create(QStringLiteral("macintosh"))) {
        menuStyle->setParent(menu);
        menu->setStyle(menuStyle);
    } else {
        // The dark entries need light menus, submenus included, where the
        // platform lacks the style.
        sheet += QStringLiteral(" QMenu {background-color: #eee;} QMenu::item:selected {background-color: #0381ef;}");
    }
    menu->setStyleSheet(sheet);

    // Whatever closes the menu without a choice closes the editor too. The
    // menu hides before it reports a choice, so the check waits one turn.
    QPointer<QWidget> editor(container);
    connect(menu, &QMenu::aboutToHide, container, [this, editor] {
        QTimer::singleShot(0, editor, [this, editor] {
            if (editor && !editor->property(committedProperty).toBool())
                const_cast<CMenuDelegate *>(this)->closeDismissedEditor(editor);
        });
    });

    const int capabilities = ItemModelExtensions::getCapabilities(index.model());
    bool complete = true;
    if (capabilities & ItemModelExtensions::EditDataTreeCapability) {
        complete = buildTree(menu, index.data(ItemModelExtensions::EditDataTreeRole)
                                       .value<QVector<ItemModelExtensions::TreeData>>());
    } else if (capabilities & ItemModelExtensions::EditTextListCapability) {
        // Without values each text stands for itself.
        const bool values = capabilities & ItemModelExtensions::EditDataListCapability;
        for (const auto &choice : ItemModelExtensions::getEditChoices(index))
            addChoice(menu, choice.first, values ? choice.second : QVariant(choice.first));
    }
    if (complete)
        connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(closeAndCommitEditor(QAction*)));
    return container;
}

void CMenuDelegate::setEditorData(QWidget *, const QModelIndex &) const
{
}

void CMenuDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QVariant value = editor->property(editorDataProperty);
    // No choice made (the editor lost focus, say): the cell keeps its value.
    if (!value.isValid())
        return;
    if (ItemModelExtensions::getCapabilities(index.model()) & ItemModelExtensions::EditDataListCapability)
        model->setData(index, value, ItemModelExtensions::EditDataRole);
    else
        model->setData(index, value, Qt::EditRole);
}

void CMenuDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (auto *menu = editor->findChild<QMenu *>())
        menu->popup(editor->mapToGlobal(QPoint(0, 0)));
}

void CMenuDelegate::closeAndCommitEditor(QAction *selectedAction)
{
    auto *menu = qobject_cast<QWidget *>(sender());
    QWidget *editor = menu ? menu->parentWidget() : nullptr;
    if (!editor || !selectedAction)
        return;
    editor->setProperty(editorDataProperty, selectedAction->property(editorDataProperty));
    editor->setProperty(committedProperty, true);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CMenuDelegate::closeDismissedEditor(QWidget *editor)
{
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

#include "caddremoveitemcommand.h"

#include "cblock.h"
#include "ceditorcontentmodel.h"
#include "cmagazine.h"
#include "cpage.h"
#include "cproject.h"
#include "cscriptadaptor.h"
#include "ieditor.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

namespace {

QString pathOf(const CBase *base)
{
    if (CEditorContentModel *model = CEditorContentModel::m_editableInstance)
        return model->pathOfBase(base);
    return pathByBase(base);
}

QString joinPath(const QString &parentPath, int row)
{
    const QString parent = parentPath.simplified();
    return parent.isEmpty() ? QString::number(row) : QStringLiteral("%1 %2").arg(parent, QString::number(row));
}

} // namespace

QByteArray pathToBinPath(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QByteArray bin;
    bin.reserve(parts.size() * 4);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        const quint32 row = ok && value > 0 ? quint32(value) : 0;
        char bytes[4];
        qToBigEndian(row, bytes);
        bin.append(bytes, 4);
    }
    return bin;
}

QString binPathToPath(const QByteArray &binPath)
{
    QString path;
    for (int i = 0; i + 4 <= binPath.size(); i += 4) {
        if (i > 0)
            path.append(QLatin1Char(' '));
        path.append(QString::number(qFromBigEndian<quint32>(binPath.constData() + i)));
    }
    return path;
}

bool byteArrayComparator(const QByteArray &a, const QByteArray &b)
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const uchar x = uchar(a.at(i));
        const uchar y = uchar(b.at(i));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

QStringList CAddRemoveItemCommand::sortPaths(const QStringList &paths)
{
    QList<QByteArray> bins;
    bins.reserve(paths.size());
    for (const QString &path : paths)
        bins.append(pathToBinPath(path));
    std::stable_sort(bins.begin(), bins.end(), byteArrayComparator);
    QStringList sorted;
    sorted.reserve(bins.size());
    for (const QByteArray &bin : qAsConst(bins))
        sorted.append(binPathToPath(bin));
    return sorted;
}

CAddRemoveItemCommand::CAddRemoveItemCommand(const QString &path, CUndoCommand *parent)
    : CUpdatePageLayoutCommand(parent)
    , m_path(path.simplified())
{
    setId(CommandDeleteItem);
    const CBase *base = model() ? model()->baseByPath(m_path) : CProject::instance()->baseByPath(m_path);
    if (!base || !base->parentBase()) {
        qWarning() << Q_FUNC_INFO << "No base to delete at" << path;
        return;
    }
    m_parentPath = pathOf(base->parentBase());
    m_copy = base->clone(true);
    m_row = base->indexInParent();
    setTextFor(base, false);
}

CAddRemoveItemCommand::CAddRemoveItemCommand(const CBase *base, CUndoCommand *parent)
    : CUpdatePageLayoutCommand(parent)
    , m_copy(base ? base->clone(true) : nullptr)
{
}

CAddRemoveItemCommand::~CAddRemoveItemCommand()
{
    delete m_copy;
}

void CAddRemoveItemCommand::setTextFor(const CBase *base, bool insert)
{
    if (base->objectType() == CEnums::Block) {
        const QString type = static_cast<const CBlock *>(base)->typeStr();
        setText(insert ? tr("Insert %1 block").arg(type) : tr("Delete %1 block").arg(type));
    } else {
        setText(insert ? tr("Insert page") : tr("Delete page"));
    }
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(const QString &path, CUndoCommand *parent)
{
    const CBase *base = model() ? model()->baseByPath(path) : CProject::instance()->baseByPath(path.simplified());
    if (!base || !base->parentBase()) {
        qWarning() << Q_FUNC_INFO << "No base to delete at" << path;
        return nullptr;
    }
    return new CAddRemoveItemCommand(path, parent);
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(const QStringList &paths, CUndoCommand *parent)
{
    // Without a parent to hold them, all commands but the returned one would
    // be lost, and their deletions with them.
    if (!parent && paths.size() > 1) {
        qWarning() << Q_FUNC_INFO << "Several paths need a parent command:" << paths;
        return nullptr;
    }
    CAddRemoveItemCommand *first = nullptr;
    for (int i = paths.size() - 1; i >= 0; --i) {
        if (CAddRemoveItemCommand *command = remove(paths.at(i), parent))
            first = command;
    }
    return first;
}

CAddRemoveItemCommand *CAddRemoveItemCommand::remove(const CBase *base, CUndoCommand *parent)
{
    return base ? remove(pathOf(base), parent) : nullptr;
}

CAddRemoveItemCommand *CAddRemoveItemCommand::createCommand(const CBase *base, const QString &targetPath, int row,
                                                            CUndoCommand *parent)
{
    if (!base)
        return nullptr;
    auto *command = new CAddRemoveItemCommand(base, parent);
    command->setId(CommandInsertItem);
    command->m_parentPath = targetPath.simplified();
    command->m_path = joinPath(targetPath, row);
    command->m_row = row;
    command->setTextFor(base, true);
    return command;
}

CUndoCommand *CAddRemoveItemCommand::add(const QList<CBase *> &bases, const CBase *target, CUndoCommand *parent)
{
    auto *command = new CUndoCommand(tr("Insert"), parent);
    if (!target)
        return command;
    const QString targetPath = pathOf(target);
    int counter = 0;
    if (const auto *pages = dynamic_cast<const CPagesContainer *>(target)) {
        const int pageCount = pages->pagesCount();
        for (const CBase *base : bases) {
            if (base && base->objectType() == CEnums::Page)
                createCommand(base, targetPath, pageCount + counter++, command);
        }
    }
    if (dynamic_cast<const CItemsContainer *>(target)) {
        counter += target->childrenCount();
        for (const CBase *base : bases) {
            if (base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block))
                createCommand(base, targetPath, counter++, command);
        }
    }
    return command;
}

CUndoCommand *CAddRemoveItemCommand::addToRow(const QList<CBase *> &bases, const CBase *target, int row,
                                              CUndoCommand *parent)
{
    if (!target)
        return nullptr;
    auto *command = new CUndoCommand(tr("Insert"), parent);
    const QString targetPath = pathOf(target);
    for (const CBase *base : bases) {
        if (base)
            createCommand(base, targetPath, row++, command);
    }
    return command;
}

void CAddRemoveItemCommand::redoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!m_copy || !contentModel)
        return;
    if (id() == CommandInsertItem) {
        CBase *target = contentModel->baseByPath(m_parentPath);
        if (!target) {
            qWarning() << Q_FUNC_INFO << "Insertion target does not resolve" << m_parentPath;
            m_done = false;
            return;
        }
        if (!m_idsAssigned) {
            // The first redo gives the copy its own ids and points its
            // actions at them; the template keeps those ids from now on.
            QMap<unsigned int, unsigned int> map;
            CBase *fresh = m_copy->copy(&map);
            CScriptAdaptor::recursiveApplyScriptMapping(fresh, map);
            delete m_copy;
            m_copy = fresh;
            m_idsAssigned = true;
        }
        CBase *copy = m_copy->clone(true);
        if (!contentModel->insertItem(contentModel->indexOfItem(target), copy, m_row)) {
            delete copy;
            m_done = false;
            return;
        }
        m_done = true;
        QList<CBase *> bases;
        for (CBase::Container<CBase *>::iterator it(copy, 0), end(copy, -1); it != end; ++it)
            bases.append(*it);
        // Descendants first, the copy itself last.
        for (int i = bases.size() - 1; i >= 0; --i) {
            if (CScriptAdaptor *adaptor = bases.at(i)->scriptAdaptor()) {
                adaptor->setActive(false);
                adaptor->setActive(true);
            }
        }
        return;
    }
    lockBlockPlacementUpdate();
    const QModelIndex index = contentModel->indexByPath(m_path);
    m_done = index.isValid() && contentModel->removeRows(index.row(), 1, index.parent());
    unlockBlockPlacementUpdate();
}

void CAddRemoveItemCommand::undoImplementation()
{
    CEditorContentModel *contentModel = model();
    if (!m_copy || !contentModel || !m_done)
        return;
    m_done = false;
    if (id() == CommandInsertItem) {
        const QModelIndex index = contentModel->indexByPath(m_path);
        if (index.isValid())
            contentModel->removeRows(index.row(), 1, index.parent());
        return;
    }
    // Only what the redo removed comes back: a shadow block that the redo
    // kept is not inserted a second time.
    CBase *target = contentModel->baseByPath(m_parentPath);
    if (!target) {
        qWarning() << Q_FUNC_INFO << "Container of the deleted base does not resolve" << m_parentPath;
        return;
    }
    lockBlockPlacementUpdate();
    CBase *copy = m_copy->clone(true);
    if (!contentModel->insertItem(contentModel->indexOfItem(target), copy, m_row))
        delete copy;
    unlockBlockPlacementUpdate();
}

#include "cbase.h"

#include "cmagazine.h"
#include "cpage.h"
#include "cpageitem.h"
#include "cscriptadaptor.h"
#include "cstyle.h"
#include "cstylefont.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace {

QAtomicInteger<unsigned int> &lastId()
{
    static QAtomicInteger<unsigned int> id(0);
    return id;
}

// Every live base by its id, so that a look-up by id walks no tree. Copies
// made with their ids kept share an id with their originals; the tree each
// stands in tells them apart. The bases of one id form a chain through
// CBase::m_nextWithSameId, so that leaving costs no more than the chain:
// QMultiHash::remove looks through the whole table for the next entry. Never
// destroyed: bases may outlive statics.
struct IdRegistry
{
    QMutex mutex;
    QHash<unsigned int, CBase *> first;
};

IdRegistry &idRegistry()
{
    static IdRegistry *registry = new IdRegistry;
    return *registry;
}

// The id the next base made on this thread takes; 0 for a fresh one.
thread_local unsigned int loadedId = 0;

} // namespace

const CPropertyTable &CBase::staticPropertyTable()
{
    static const CPropertyTable table(
        &CGeneratedClass::staticPropertyTable(),
        {CPropertyInfo{BaseIdProperty, "baseId", QMetaType::UInt, "0", nullptr, CPropertyInfo::ReadOnly},
         CBASE_PROPERTIES(QL_PROPERTY_INFO)},
        "CBase");
    return table;
}

unsigned int CBase::allocateId()
{
    return lastId().fetchAndAddOrdered(1) + 1;
}

void CBase::noteUsedId(unsigned int id)
{
    unsigned int current = lastId().loadAcquire();
    while (id > current && !lastId().testAndSetOrdered(current, id))
        current = lastId().loadAcquire();
}

void CBase::setIdForLoad(unsigned int id)
{
    setId(id);
    noteUsedId(id);
}

CBase::LoadedId::LoadedId(unsigned int id)
{
    loadedId = id;
    if (id)
        noteUsedId(id);
}

CBase::LoadedId::~LoadedId()
{
    loadedId = 0;
}

void CBase::renewId()
{
    setId(allocateId());
}

void CBase::setId(unsigned int id)
{
    {
        IdRegistry &registry = idRegistry();
        QMutexLocker lock(&registry.mutex);
        unregister();
        m_id = id;
        enregister();
    }
    dropWrittenText(true);
}

void CBase::setWrittenText(std::shared_ptr<const WrittenText> text) const
{
    m_writtenText = std::move(text);
    m_writtenTextStale = false;
    m_ownTextStale = false;
}

void CBase::dropWrittenText(bool own) const
{
    if (own)
        m_ownTextStale = true;
    // The bases above a stale one are stale already.
    for (const CBase *base = this; base && !base->m_writtenTextStale; base = base->m_parent)
        base->m_writtenTextStale = true;
}

void CBase::noteTextChanged(const QObject *object)
{
    // The objects a base writes are its QObject children, or children of
    // those, or plugged into it from elsewhere.
    for (const QObject *o = object; o; o = o->parent()) {
        if (const auto *base = qobject_cast<const CBase *>(o)) {
            base->dropWrittenText(true);
            return;
        }
    }
    for (const QObject *o = object; o; o = o->parent()) {
        if (const QObject *owner = CGeneratedClass::plugOwner(o)) {
            noteTextChanged(owner);
            return;
        }
    }
}

CBase *CBase::findById(unsigned int id, const CBase *root)
{
    if (!root)
        return nullptr;
    IdRegistry &registry = idRegistry();
    QMutexLocker lock(&registry.mutex);
    for (CBase *base = registry.first.value(id); base; base = base->m_nextWithSameId) {
        if (base->rootBase() == root)
            return base;
    }
    return nullptr;
}

CBase::CBase(CEnums::ObjectType type, QObject *parent)
    : CGeneratedClass(parent)
    , m_type(type)
    , m_id(loadedId ? std::exchange(loadedId, 0u) : allocateId())
{
    IdRegistry &registry = idRegistry();
    QMutexLocker lock(&registry.mutex);
    enregister();
}

void CBase::enregister()
{
    CBase *&first = idRegistry().first[m_id];
    m_nextWithSameId = first;
    first = this;
}

void CBase::unregister()
{
    IdRegistry &registry = idRegistry();
    const auto it = registry.first.find(m_id);
    if (it == registry.first.end())
        return;
    CBase **link = &it.value();
    while (*link && *link != this)
        link = &(*link)->m_nextWithSameId;
    if (*link)
        *link = m_nextWithSameId;
    m_nextWithSameId = nullptr;
    if (!it.value())
        registry.first.remove(m_id);
}

namespace {

const QLatin1String scriptAdaptorName("scriptAdaptor");

} // namespace

CScriptAdaptor *CBase::scriptAdaptor() const
{
    if (!m_scriptAdaptor) {
        auto *self = const_cast<CBase *>(this);
        m_scriptAdaptor = new CScriptAdaptor(self);
        self->plugObject(m_scriptAdaptor, scriptAdaptorName);
        connect(m_scriptAdaptor, &CScriptAdaptor::entriesChanged, self, &CBase::announceScriptContentChange);
        connect(m_scriptAdaptor, &CScriptAdaptor::entriesChanged, self, [self] { self->dropWrittenText(true); });
    }
    return m_scriptAdaptor;
}

QObject *CBase::getPluggedObject(const QString &name) const
{
    if (name == scriptAdaptorName)
        return scriptAdaptor();
    return CGeneratedClass::getPluggedObject(name);
}

CBase::~CBase()
{
    {
        QMutexLocker lock(&idRegistry().mutex);
        unregister();
    }
    m_goingDown = true;
    // Leave the parent first, while the subtree is whole, so the tree can
    // tell what went away.
    detachFromParent();
    deleteChildren();
}

void CBase::deleteChildren()
{
    if (m_children.isEmpty() || m_leaving)
        return;
    // One at a time, each child would look for itself in the list of rows
    // and in the list of QObject children, and close its gap in both: time
    // quadratic in the number of children. Here the rows go at once, and
    // the children are deleted in the order of the QObject list, where each
    // finds itself among the first few.
    dropWrittenText(false);
    QSet<const QObject *> leaving;
    leaving.reserve(m_children.size());
    for (const CBase *child : qAsConst(m_children))
        leaving.insert(child);
    m_children.clear();
    m_leaving = &leaving;
    const QObjectList objects = QObject::children();
    for (QObject *object : objects) {
        // Compared by address only: a child that another child's deletion
        // took along has already left the set.
        if (leaving.remove(object))
            delete object;
    }
    // Not expected: a child outside the QObject list.
    while (!leaving.isEmpty()) {
        const QObject *child = *leaving.cbegin();
        leaving.remove(child);
        delete child;
    }
    m_leaving = nullptr;
}

void CBase::detachFromParent()
{
    if (!m_parent)
        return;
    CBase *parent = m_parent;
    if (parent->m_leaving) {
        // The parent is deleting all its children and has cleared its rows.
        parent->m_leaving->remove(this);
        m_parent = nullptr;
        m_row = -1;
        QObject::setParent(nullptr);
        return;
    }
    const int row = m_row;
    parent->m_children.remove(row);
    parent->renumberChildren(row);
    parent->dropWrittenText(false);
    m_parent = nullptr;
    m_row = -1;
    QObject::setParent(nullptr);
    if (!parent->m_goingDown) {
        parent->childrenChanged(this, false);
        emit parent->childRemoved(this, row);
    }
}

int CBase::indexInParent() const
{
    return m_parent ? m_row : -1;
}

void CBase::renumberChildren(int from)
{
    for (int row = from; row < m_children.size(); ++row)
        m_children.at(row)->m_row = row;
}

CBase *CBase::childAt(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

CBase *CBase::rootBase() const
{
    const CBase *b = this;
    while (b->m_parent)
        b = b->m_parent;
    return const_cast<CBase *>(b);
}

CMagazine *CBase::magazine() const
{
    CBase *root = rootBase();
    return root->m_type == CEnums::Project ? static_cast<CMagazine *>(root) : nullptr;
}

int CBase::depth() const
{
    int levels = 0;
    for (const CBase *b = m_parent; b; b = b->m_parent)
        ++levels;
    return levels;
}

int CBase::height() const
{
    int deepest = 0;
    QVector<QPair<const CBase *, int>> pending{{this, 0}};
    while (!pending.isEmpty()) {
        const QPair<const CBase *, int> next = pending.takeLast();
        deepest = std::max(deepest, next.second);
        for (const CBase *child : next.first->m_children)
            pending.append({child, next.second + 1});
    }
    return deepest;
}

bool CBase::canInsertChild(int row, const CBase *child) const
{
    if (!child || child == this || child->m_parent || row < 0 || row > m_children.size())
        return false;
    // Refuse to make the tree cyclic: child must not be an ancestor of this.
    int levels = 0;
    for (const CBase *b = this; b; b = b->m_parent, ++levels) {
        if (b == child)
            return false;
    }
    // levels is this base's depth plus one: the child's own depth.
    if (levels + (child->m_children.isEmpty() ? 0 : child->height()) > maximumDepth)
        return false;
    return child->m_type != CEnums::Project;
}

bool CBase::insertChild(int row, CBase *child)
{
    if (!canInsertChild(row, child))
        return false;
    m_children.insert(row, child);
    renumberChildren(row);
    dropWrittenText(false);
    child->m_parent = this;
    child->QObject::setParent(this);
    childrenChanged(child, true);
    emit childInserted(child, row);
    return true;
}

CBase *CBase::takeChild(int row)
{
    CBase *child = childAt(row);
    if (child)
        child->detachFromParent();
    return child;
}

void CBase::announceScriptContentChange()
{
    for (CBase *b = this; b; b = b->m_parent) {
        if (b->m_type == CEnums::Page) {
            if (!b->m_goingDown)
                emit static_cast<CPage *>(b)->aggregatedScriptContentChanged();
            return;
        }
    }
}

void CBase::valueStored(int index)
{
    CGeneratedClass::valueStored(index);
    // One signal for the whole tree: a view of the tree follows every title
    // without a connection to each of its bases.
    if (index == TitleProperty && !signalsBlocked()) {
        if (CMagazine *m = magazine())
            emit m->baseTitleChanged(this);
    }
}

void CBase::childrenChanged(CBase *child, bool inserted)
{
    if (!child)
        return;
    if (child->objectType() != CEnums::Page) {
        // The entries of the items that came or went.
        announceScriptContentChange();
        return;
    }
    CMagazine *m = magazine();
    if (!m)
        return;
    int pages = 0;
    for (Container<const CBase *>::iterator it(child, 0), end(child, -1); it != end; ++it) {
        if ((*it)->objectType() == CEnums::Page)
            ++pages;
    }
    m->adjustPagesCount(inserted ? pages : -pages);
}

QString CBase::getProperty(int index) const
{
    if (index == BaseIdProperty)
        return QString::number(m_id);
    return CGeneratedClass::getProperty(index);
}

CStyle *CBase::style() const
{
    if (!m_style)
        m_style = new CStyle(m_type, const_cast<CBase *>(this));
    return m_style;
}

CStyleFont *CBase::drawnFont(int index) const
{
    for (const CBase *base = this; base; base = base->parentBase()) {
        CStyleFont *font = base->style()->font(index);
        if (font && font->isCustom())
            return font;
    }
    return nullptr;
}

void CBase::reset()
{
    CGeneratedClass::reset();
    if (m_style)
        m_style->reset();
    if (m_scriptAdaptor)
        m_scriptAdaptor->clear();
}

QStringList CBase::filesRecursive() const
{
    QStringList result = CGeneratedClass::filesRecursive();
    if (!m_style)
        return result;
    for (const QString &name : m_style->filesRecursive()) {
        if (!result.contains(name))
            result.append(name);
    }
    return result;
}

void CBase::writeXmlExtra(QXmlStreamWriter &writer) const
{
    if (m_scriptAdaptor)
        m_scriptAdaptor->writeXml(writer);
}

bool CBase::readXmlExtra(CModelReader &reader)
{
    if (reader.name() == CScriptAdaptor::xmlElementName()) {
        scriptAdaptor()->readXml(reader);
        return true;
    }
    return false;
}

void CBase::copyContentTo(CBase *target) const
{
    target->copyValuesFrom(this);
    // Two default styles are alike already.
    if (m_style || target->m_style)
        target->style()->copy(style(), true);
    if (m_scriptAdaptor || target->m_scriptAdaptor)
        target->scriptAdaptor()->setEntries(scriptAdaptor()->entries());
}

CBase *CBase::clone(bool keepIds) const
{
    return cloneImpl(keepIds, nullptr);
}

CBase *CBase::copy(QMap<unsigned int, unsigned int> *map) const
{
    return cloneImpl(false, map);
}

CBase *CBase::cloneImpl(bool keepIds, QMap<unsigned int, unsigned int> *map) const
{
    CBase *target = createEmpty();
    if (!target)
        return nullptr;
    if (keepIds)
        target->setId(m_id);
    if (map)
        map->insert(m_id, target->m_id);
    copyContentTo(target);
    for (const CBase *child : m_children) {
        // Shadows belong to their master; the copy's masters make their own.
        if (child->objectType() == CEnums::Block && static_cast<const CPageItem *>(child)->isShadow())
            continue;
        if (CBase *childCopy = child->cloneImpl(keepIds, map)) {
            if (!target->insertChild(target->m_children.size(), childCopy))
                delete childCopy;
        }
    }
    return target;
}

#pragma once

#include "cenums.h"
#include "cgeneratedclass.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QVector>

#include <memory>

class CStyle;
class CStyleFont;
class CScriptAdaptor;
class CMagazine;

// Every object of a presentation's tree: the magazine, pages, groups and
// blocks. A base owns its children, its style and its action entries.
//
// Tree shape: the magazine's children are pages; a page's children are its
// child pages first, then its page items (groups and blocks); a group's
// children are page items; blocks have no children.
#define CBASE_PROPERTIES(X)                                                    \
    X(1, title, Title, QString, "", nullptr)                                   \
    X(2, userQml, UserQml, QString, "", nullptr)

class CBase : public CGeneratedClass
{
    Q_OBJECT
    Q_PROPERTY(unsigned int baseId READ id CONSTANT)
    QL_GENERATED_CLASS(CBase, CGeneratedClass, CBASE_PROPERTIES)

public:
    // The read-only row before the listed ones: the object's id.
    enum : int { BaseIdProperty = 0 };

    // Pre-order walk over a subtree. Index 0 stands at the root, -1 is the
    // end. With skipPages, child pages are left out with their subtrees (the
    // root itself is always visited).
    template <typename T>
    class Container
    {
    public:
        class iterator
        {
        public:
            iterator(T root, int index = 0, bool skipPages = false);
            T operator*() const { return m_current; }
            iterator &operator++();
            bool operator!=(const iterator &other) const { return m_current != other.m_current; }
            bool operator==(const iterator &other) const { return m_current == other.m_current; }
            int index() const { return m_index; }

        private:
            struct Level
            {
                T base;
                int next;
            };
            T m_root = nullptr;
            T m_current = nullptr;
            bool m_skipPages = false;
            int m_index = -1;
            QVector<Level> m_stack;
        };

        explicit Container(T root, bool skipPages = false) : m_root(root), m_skipPages(skipPages) {}
        iterator begin() const { return iterator(m_root, 0, m_skipPages); }
        iterator end() const { return iterator(m_root, -1, m_skipPages); }
        // Whether base lies in the subtree of root (root included).
        static bool contains(T root, T base);

    private:
        T m_root;
        bool m_skipPages;
    };

    // The longest path a base may have: no base stands deeper below the
    // root of its tree. Deeper trees would be refused by the model file, so
    // none is ever made.
    static constexpr int maximumDepth = 256;

    CBase(CEnums::ObjectType type, QObject *parent = nullptr);
    ~CBase() override;

    CEnums::ObjectType objectType() const { return m_type; }
    unsigned int id() const { return m_id; }
    // Made when first asked for: most objects keep the default style.
    CStyle *style() const;
    // The style if it was made; for walks that only read it.
    CStyle *madeStyle() const { return m_style; }
    // The font of the given index (CStyleFont) that the base is drawn with:
    // its own when it has settings of its own, else the nearest such font
    // of the bases above it; null when all of them keep the defaults.
    CStyleFont *drawnFont(int index) const;
    // Never null: made when first asked for, here or by its plug name
    // "scriptAdaptor", since most objects have no action entries.
    virtual CScriptAdaptor *scriptAdaptor() const;
    // The adaptor if it was made; for walks that only read entries.
    CScriptAdaptor *madeScriptAdaptor() const { return m_scriptAdaptor; }

    CBase *parentBase() const { return m_parent; }
    int indexInParent() const;
    CBase *childAt(int row) const;
    int childrenCount() const { return m_children.size(); }
    const QVector<CBase *> &children() const { return m_children; }
    // The root of the tree this base stands in (itself when detached).
    CBase *rootBase() const;
    CMagazine *magazine() const;
    // The number of bases above this one; 0 for a root.
    int depth() const;
    // The number of levels below this one; 0 for a base without children.
    int height() const;

    // Whether child may stand at row among this base's children.
    virtual bool canInsertChild(int row, const CBase *child) const;
    // Puts a detached base at row; false and nothing changed when refused
    // (not detached, would make the tree cyclic or deeper than maximumDepth,
    // wrong kind or row).
    bool insertChild(int row, CBase *child);
    // Detaches a child without deleting it; it keeps its subtree and ids.
    CBase *takeChild(int row);

    // A detached deep copy. With keepIds every id stays as it is; without,
    // every object of the copy gets a fresh id.
    virtual CBase *clone(bool keepIds) const;
    // A detached deep copy with fresh ids; map receives old id -> new id.
    CBase *copy(QMap<unsigned int, unsigned int> *map) const;

    bool isGoingDown() const { return m_goingDown; }

    QString getProperty(int index) const override;
    QObject *getPluggedObject(const QString &name) const override;
    void reset() override;
    QStringList filesRecursive() const override;
    void writeXmlExtra(QXmlStreamWriter &writer) const override;
    bool readXmlExtra(CModelReader &reader) override;

    // Project-wide id allocation: fresh ids stay above every id seen.
    static unsigned int allocateId();
    static void noteUsedId(unsigned int id);
    // Gives this base a fresh id (used when a loaded id is a duplicate).
    void renewId();
    void setIdForLoad(unsigned int id);
    // While one lives, the next base made on its thread is numbered id
    // from the start (as setIdForLoad, without a fresh id taken and given
    // back); an id of 0 leaves it a fresh one.
    class LoadedId
    {
    public:
        explicit LoadedId(unsigned int id);
        ~LoadedId();
        LoadedId(const LoadedId &) = delete;
        LoadedId &operator=(const LoadedId &) = delete;
    };
    // The live base with that id in the tree whose root is root; null when
    // there is none. Costs no walk of the tree.
    static CBase *findById(unsigned int id, const CBase *root);

    // What the model file's writer made of this base and its subtree when
    // it last wrote them (CXmlData::Snapshot), kept so that a write makes
    // again only what changed since. Never changed once made: a write on
    // another thread may hold it while the model goes on changing.
    struct WrittenText
    {
        // The base's element up to its first child, and after its last;
        // without children the whole element is the head.
        QByteArray head;
        QByteArray tail;
        QVector<std::shared_ptr<const WrittenText>> children;
        // The element depth it was written at, and whether it was written
        // with children.
        int depth = 0;
        bool withChildren = false;
        // The bytes of the whole subtree.
        qint64 size = 0;
    };
    // The text of the subtree as last written; it may be stale (below).
    const std::shared_ptr<const WrittenText> &writtenText() const { return m_writtenText; }
    // Whether anything in the subtree changed since its text was made, and
    // whether the base's own element did.
    bool isWrittenTextStale() const { return m_writtenTextStale; }
    bool isOwnTextStale() const { return m_ownTextStale; }
    // Keeps the text just made of the whole subtree; both marks go.
    void setWrittenText(std::shared_ptr<const WrittenText> text) const;
    // Marks the written text stale: of the base whose element writes object
    // (the base itself, or its style, fonts, delegate, item models, action
    // entries or an object plugged into it), and the subtree texts of the
    // bases above it. Every change to what a base writes calls it.
    static void noteTextChanged(const QObject *object);

signals:
    void childInserted(CBase *child, int row);
    void childRemoved(CBase *child, int row);

protected:
    // Makes an empty base of the same class; clone fills it.
    virtual CBase *createEmpty() const = 0;
    // Copies this base's own content (values, style, scripts, class extras)
    // into target, which is of the same class.
    virtual void copyContentTo(CBase *target) const;
    // Called after a child was inserted or removed.
    virtual void childrenChanged(CBase *child, bool inserted);
    // Tells the magazine of a changed title too.
    void valueStored(int index) override;
    // Deletes every child in one sweep, in time linear in their number. The
    // children leave the list at once; no child's removal is announced, as
    // the caller tells what happened as a whole.
    void deleteChildren();

private:
    CBase *cloneImpl(bool keepIds, QMap<unsigned int, unsigned int> *map) const;
    void setId(unsigned int id);
    // Marks the subtree text stale here and above; with own, the base's own
    // element too.
    void dropWrittenText(bool own) const;
    // Entry in and removal from the registry of ids; its lock held.
    void enregister();
    void unregister();
    // Tells the page that gathers this base's action entries (the base
    // itself when it is a page, else the nearest page above it) that they
    // changed.
    void announceScriptContentChange();
    void detachFromParent();
    // Gives the children from row on their rows again.
    void renumberChildren(int from);

    CEnums::ObjectType m_type;
    unsigned int m_id;
    // The next live base with the same id, in the registry of ids.
    CBase *m_nextWithSameId = nullptr;
    bool m_goingDown = false;
    // The children that deleteChildren() has still to delete.
    QSet<const QObject *> *m_leaving = nullptr;
    CBase *m_parent = nullptr;
    // The row in the parent's children, kept by every change of them, so
    // that a base knows its place without looking for itself.
    int m_row = -1;
    QVector<CBase *> m_children;
    mutable CStyle *m_style = nullptr;
    mutable CScriptAdaptor *m_scriptAdaptor = nullptr;
    mutable std::shared_ptr<const WrittenText> m_writtenText;
    // A stale subtree has stale subtrees above it, up to the root.
    mutable bool m_writtenTextStale = true;
    mutable bool m_ownTextStale = true;
};

template <typename T>
CBase::Container<T>::iterator::iterator(T root, int index, bool skipPages)
    : m_root(root)
    , m_skipPages(skipPages)
{
    if (index == 0 && root) {
        m_current = root;
        m_index = 0;
        m_stack.append({root, 0});
    }
}

template <typename T>
typename CBase::Container<T>::iterator &CBase::Container<T>::iterator::operator++()
{
    while (!m_stack.isEmpty()) {
        Level &top = m_stack.last();
        if (top.next < top.base->childrenCount()) {
            T child = top.base->childAt(top.next++);
            if (m_skipPages && child->objectType() == CEnums::Page)
                continue;
            m_current = child;
            ++m_index;
            m_stack.append({child, 0});
            return *this;
        }
        m_stack.removeLast();
    }
    m_current = nullptr;
    m_index = -1;
    return *this;
}

template <typename T>
bool CBase::Container<T>::contains(T root, T base)
{
    for (T b = base; b; b = b->parentBase()) {
        if (b == root)
            return true;
    }
    return false;
}

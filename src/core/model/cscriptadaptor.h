#pragma once

#include "cscript.h"

#include <QObject>

class CBase;
class CModelReader;
class QXmlStreamWriter;

// The action entries of one base. The owner of an entry is its source base,
// or its target base when the source is the project.
class CScriptAdaptor : public QObject
{
    Q_OBJECT

public:
    explicit CScriptAdaptor(CBase *base);

    CBase *base() const { return m_base; }
    QList<CScriptEntry> entries() const { return m_entries; }
    void setEntries(const QList<CScriptEntry> &entries);
    void addEntry(const CScriptEntry &entry);
    // Removes the first entry equal to entry; false when there is none.
    bool removeEntry(const CScriptEntry &entry);
    void clear();

    bool isActive() const { return m_active; }
    // The runtime ignores the entries of an inactive adaptor.
    void setActive(bool active);

    // Entries anywhere in the project whose source or target is base.
    static int getAffectedScriptsCount(const CBase *base);
    // In root and its subtree, rewrites every reference to an old id.
    static void recursiveApplyScriptMapping(CBase *root, const QMap<unsigned int, unsigned int> &map);

    static QString xmlElementName() { return QStringLiteral("scripts"); }
    void writeXml(QXmlStreamWriter &writer) const;
    void readXml(CModelReader &reader);

signals:
    void entriesChanged();
    void activeChanged(bool active);

private:
    CBase *m_base;
    QList<CScriptEntry> m_entries;
    bool m_active = true;
};

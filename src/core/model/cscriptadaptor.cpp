/*
 * Holds the list of action entries kept by one base, announces changes to it, and moves it to and
 * from the model's XML. Bulk changes go through setEntries: readXml and the id remapping each
 * build a complete new list and hand it over, so listeners hear of one change at most. Two static
 * functions walk a tree of bases instead and work on the lists of adaptors that exist already.
 */
#include "cscriptadaptor.h"

#include "cbase.h"

#include <QDebug>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

CScriptAdaptor::CScriptAdaptor(CBase *base)
    : QObject(base)
    , m_base(base)
{
}

void CScriptAdaptor::setEntries(const QList<CScriptEntry> &entries)
{
    if (entries == m_entries)
        return;
    m_entries = entries;
    emit entriesChanged();
}

void CScriptAdaptor::addEntry(const CScriptEntry &entry)
{
    m_entries.append(entry);
    emit entriesChanged();
}

bool CScriptAdaptor::removeEntry(const CScriptEntry &entry)
{
    const int index = m_entries.indexOf(entry);
    if (index < 0)
        return false;
    m_entries.removeAt(index);
    emit entriesChanged();
    return true;
}

void CScriptAdaptor::clear()
{
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    emit entriesChanged();
}

void CScriptAdaptor::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}

int CScriptAdaptor::getAffectedScriptsCount(const CBase *base)
{
    if (!base)
        return 0;
    int count = 0;
    // Starts at the root of the tree, since entries held by other bases may address this one.
    const CBase *root = base->rootBase();
    for (CBase::Container<const CBase *>::iterator it(root, 0), end(root, -1); it != end; ++it) {
        const CScriptAdaptor *adaptor = (*it)->madeScriptAdaptor();
        if (!adaptor)
            continue;
        for (const CScriptEntry &entry : adaptor->m_entries) {
            // An entry counts once even when base is both its source and its target, because
            // refersTo gives a single yes or no.
            if (entry.refersTo(base->id()))
                ++count;
        }
    }
    return count;
}

void CScriptAdaptor::recursiveApplyScriptMapping(CBase *root, const QMap<unsigned int, unsigned int> &map)
{
    if (!root || map.isEmpty())
        return;
    for (CBase::Container<CBase *>::iterator it(root, 0), end(root, -1); it != end; ++it) {
        CScriptAdaptor *adaptor = (*it)->madeScriptAdaptor();
        if (!adaptor)
            continue;
        // Works on a copy, so that setEntries can compare the mapped list with the old one and
        // stay silent when nothing changed.
        QList<CScriptEntry> entries = adaptor->m_entries;
        for (CScriptEntry &entry : entries)
            entry.applyIdMapping(map);
        adaptor->setEntries(entries);
    }
}

void CScriptAdaptor::writeXml(QXmlStreamWriter &writer) const
{
    if (m_entries.isEmpty())
        return;
    writer.writeStartElement(xmlElementName());
    for (const CScriptEntry &entry : m_entries)
        writer.writeTextElement(QStringLiteral("entry"), entry.toString());
    writer.writeEndElement();
}

void CScriptAdaptor::readXml(CModelReader &reader)
{
    // Starts empty, so what is read replaces the earlier entries, even when no entry turns out
    // readable.
    QList<CScriptEntry> entries;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("entry")) {
            // An entry is text only; one that holds elements is not ours
            // and is skipped whole, the rest of the file read on.
            bool ok = false;
            QString text;
            bool plain = true;
            while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
                if (reader.isCharacters() || reader.isEntityReference())
                    text += reader.text();
                else if (reader.isStartElement()) {
                    plain = false;
                    // Consumes the nested element together with its end tag; otherwise that end
                    // tag would stop the loop before the entry's own.
                    reader.skipCurrentElement();
                }
            }
            const CScriptEntry entry = plain ? CScriptEntry::fromStr(text, &ok) : CScriptEntry();
            if (ok)
                entries.append(entry);
            else
                qWarning() << Q_FUNC_INFO << "skipping an unreadable action entry";
        } else {
            qWarning() << Q_FUNC_INFO << "skipping unknown element" << reader.name();
            // Without the skip, the next readNextStartElement would go down into the unknown
            // element and could take its children for entries.
            reader.skipCurrentElement();
        }
    }
    setEntries(entries);
}

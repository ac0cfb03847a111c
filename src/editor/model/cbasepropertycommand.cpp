/*
 * Changes one property on one or more bases of a magazine as an undoable command. Targets are kept
 * as paths and looked up in the magazine when needed, so the command holds no pointer to the bases
 * themselves. The wording of the command depends on the property, on the kind of the first base
 * and on how many paths there are.
 */
#include "cbasepropertycommand.h"

#include "model/cbase.h"
#include "catalogue/cintrospection.h"
#include "model/cmagazine.h"
#include "ieditor.h"

namespace {

// The base's user script.
const int userQmlProperty = 2;

} // namespace

// The base is turned into its path at once and is not stored. A null base leaves the magazine null
// as well.
CBasePropertyCommand::CBasePropertyCommand(CBase *base, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(pathByBase(base)), parent)
    , m_magazine(base ? base->magazine() : nullptr)
{
    setId(CommandBaseProperty);
    updateCommandName();
}

CBasePropertyCommand::CBasePropertyCommand(CMagazine *magazine, const QStringList &paths, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(paths, parent)
    , m_magazine(magazine)
{
    setId(CommandBaseProperty);
    updateCommandName();
}

CBasePropertyCommand::~CBasePropertyCommand() = default;

// Resolves the path in the tree as it stands now, so the answer is whatever base sits at that
// place at the time of the call.
CGeneratedClass *CBasePropertyCommand::getBaseByPath(const QString &path) const
{
    return baseAt(m_magazine, path);
}

bool CBasePropertyCommand::canMerge() const
{
    return CAbstractGeneratedClassCommand::canMerge();
}

void CBasePropertyCommand::updateCommandName()
{
    // Until both a path and a property are known there is nothing specific to say, so a general
    // text stands in.
    if (m_paths.isEmpty() || m_property < 0) {
        setText(tr("Change base property"));
        return;
    }
    // The script's text is left out of the name. This test comes before the lookup, so it needs no
    // base to be found.
    if (m_property == userQmlProperty) {
        setText(tr("Set user script"));
        return;
    }
    // The first path speaks for all of them: its base supplies the property name and decides the
    // form of the text. If it finds nothing, the earlier text stays.
    const CBase *base = baseAt(m_magazine, m_paths.first());
    if (!base)
        return;
    const QString name = base->propertyName(m_property);
    switch (base->objectType()) {
    case CEnums::Project:
    case CEnums::Block:
        setText(CIntrospection::getPropertyText(name) + QStringLiteral(": ")
                + CIntrospection::formatPropertyValue(m_value, name));
        break;
    case CEnums::Page:
        // Pages show the property's name without its value; one path gives the singular text,
        // three paths give the plural one.
        setText((m_paths.size() == 1 ? tr("Page property %1") : tr("Pages property %1")).arg(name));
        break;
    // Other kinds, groups among them, keep the text set before.
    default:
        break;
    }
}

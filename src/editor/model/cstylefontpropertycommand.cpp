/*
 * Changes one property of a font with a given index in the styles that a list of paths leads to.
 * The base class does the actual edit; this class finds the font, and wraps redo and undo so that
 * a font that is not custom is first filled from the one it is drawn with and later reset. The
 * indexes in m_filled carry that information from redo to undo.
 */
#include "cstylefontpropertycommand.h"

#include "model/cbase.h"
#include "catalogue/cintrospection.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"

namespace {

const int familyProperty = 0;

// The position in this list is the property number, so the order must follow the font's
// properties. The macro only marks the texts; tr() translates them on use.
const char *const labels[] = {
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font family"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font size"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font bold"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font italic"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font color"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font weight"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font capitalization"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Font underline"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Letter spacing"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Horizontal Alignment"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Vertical Alignment"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Wrap Mode"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Line Height Mode"),
    QT_TRANSLATE_NOOP("CStyleFontPropertyCommand", "Line Height"),
};
const int labelsCount = int(sizeof(labels) / sizeof(labels[0]));

} // namespace

CStyleFontPropertyCommand::CStyleFontPropertyCommand(CMagazine *magazine, const QStringList &paths, int fontIndex,
                                                     CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(paths, parent)
    , m_magazine(magazine)
    , m_fontIndex(fontIndex)
{
    setId(CommandStyleFontProperty);
    updateCommandName();
}

CStyleFontPropertyCommand::~CStyleFontPropertyCommand() = default;

// Null when the path led to no base or the base has no style.
CStyleFont *CStyleFontPropertyCommand::targetFont(const CBase *base) const
{
    return base && base->style() ? base->style()->font(m_fontIndex) : nullptr;
}

CGeneratedClass *CStyleFontPropertyCommand::getBaseByPath(const QString &path) const
{
    return targetFont(baseAt(m_magazine, path));
}

void CStyleFontPropertyCommand::redoImplementation()
{
    // Starts afresh, so that undo resets only fonts filled by the latest redo.
    m_filled.clear();
    const bool saved = m_previousValues.size() == m_paths.size();
    for (int i = 0; i < m_paths.size(); ++i) {
        if (saved && m_previousValues.at(i).isNull())
            continue;
        const CBase *base = baseAt(m_magazine, m_paths.at(i));
        CStyleFont *font = targetFont(base);
        if (!font || font->isCustom())
            continue;
        if (const CStyleFont *drawn = base->drawnFont(m_fontIndex)) {
            // The copy has to come before the base class's redo, as it would otherwise overwrite
            // the edited value.
            font->copy(drawn);
            m_filled.append(i);
        }
    }
    CAbstractGeneratedClassCommand::redoImplementation();
}

void CStyleFontPropertyCommand::undoImplementation()
{
    // The reverse order of redo: the old value is put back first, since writing it after the reset
    // would set a value on the font again.
    CAbstractGeneratedClassCommand::undoImplementation();
    for (int i : qAsConst(m_filled)) {
        if (CStyleFont *font = targetFont(baseAt(m_magazine, m_paths.at(i))))
            font->reset();
    }
    m_filled.clear();
}

bool CStyleFontPropertyCommand::canMerge() const
{
    // Lets the family merge without asking the base class's rule.
    if (m_property == familyProperty)
        return true;
    return CAbstractGeneratedClassCommand::canMerge();
}

void CStyleFontPropertyCommand::updateCommandName()
{
    updateCommandNamePageFont();
}

void CStyleFontPropertyCommand::updateCommandNamePageFont()
{
    // A property number outside the list, negative ones included, gives an empty label. Property 1
    // gives "Font size: " followed by the formatted value.
    const QString label = m_property >= 0 && m_property < labelsCount ? tr(labels[m_property]) : QString();
    setText(label + QStringLiteral(": ") + CIntrospection::formatPropertyValue(m_value));
}

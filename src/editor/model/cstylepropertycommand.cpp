/*
 * Finds the style object that a property edit applies to and builds the undo text for that edit.
 * There are two modes, told apart by m_style. When it is set, only the empty path leads anywhere,
 * and it leads to that style. Otherwise a path is resolved below the magazine and the style of the
 * base found there is used. The name comes from the inherited m_property, looked up in a fixed
 * table, and the inherited m_value, formatted after a colon.
 */
#include "cstylepropertycommand.h"

#include "model/cbase.h"
#include "catalogue/cintrospection.h"
#include "model/cstyle.h"

namespace {

// Entries are found by comparing index, not by their position in the array: index 12 sits at
// position 9, because 9 to 11 are absent. Gaps and order therefore do not matter, but of two
// entries with the same index only the first would be used.
struct Label
{
    int index;
    // Kept untranslated, since tr() runs when the name is built. The context in QT_TRANSLATE_NOOP
    // has to match the one declared for the class, or the run-time lookup would miss the
    // translation.
    const char *text;
};

// Indices that are missing name the command "Style changes".
const Label labels[] = {
    {0, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Show title")},
    {1, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Title position")},
    {2, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Background color")},
    {3, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Background image")},
    {4, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Fill mode")},
    {5, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Mask image")},
    {6, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Fill mode")},
    {7, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Image overlay")},
    {8, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Fill mode")},
    {12, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Blending mode")},
    {13, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Border color")},
    {14, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Radius")},
    {15, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Border width")},
    {16, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Animation speed")},
    {17, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Animation style")},
    {18, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin left")},
    {19, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin right")},
    {20, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin top")},
    {21, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin bottom")},
    {22, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin top")},
    {23, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin left")},
    {24, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin right")},
    {25, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Margin bottom")},
    {26, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Set block title background color")},
    {27, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Enable word wrap")},
    {28, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Colorize")},
    {29, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Transparency")},
    {30, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Show controls")},
    {49, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Background color")},
    {50, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Page background image")},
    {51, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Fill mode")},
    {52, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Page overlay image")},
    {53, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Fill mode")},
    {54, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Above bars")},
    {55, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Show title")},
    {58, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollable height")},
    {59, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollable width")},
    {60, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollbar visibility")},
    {62, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollbar color")},
    {63, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollbar background color")},
    {64, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollbar size")},
    {65, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollbar radius")},
    {68, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollable background")},
    {69, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Scrollable overlay")},
    {70, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Snap vertically")},
    {71, QT_TRANSLATE_NOOP("CStylePropertyCommand", "Snap horizontally")},
};

// The splash-screen duration has no label of its own.
const int unlabelledIndex = 73;

} // namespace

// The path list holds one entry, the empty path, and is not an empty list. That entry is the one
// getBaseByPath answers with the held style.
CStylePropertyCommand::CStylePropertyCommand(CStyle *style, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_style(style)
{
    setId(CommandStyleProperty);
    // A virtual call made in a base class constructor would not reach this override, so each
    // constructor here sets the first name itself.
    updateCommandName();
}

CStylePropertyCommand::CStylePropertyCommand(CMagazine *magazine, const QStringList &paths, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(paths, parent)
    , m_magazine(magazine)
{
    setId(CommandStyleProperty);
    updateCommandName();
}

CStylePropertyCommand::~CStylePropertyCommand() = default;

CGeneratedClass *CStylePropertyCommand::getBaseByPath(const QString &path) const
{
    if (m_style)
        return path.isEmpty() ? m_style : nullptr;
    // Null comes back for a path that names nothing, for a null magazine and for a base that has
    // no style, so callers have to expect it.
    const CBase *base = baseAt(m_magazine, path);
    return base ? base->style() : nullptr;
}

void CStylePropertyCommand::updateCommandName()
{
    QString label;
    // Property 14 gives "Radius: " and the value, while 9, which is not in the table, gives "Style
    // changes: " and the value.
    if (m_property != unlabelledIndex) {
        label = tr("Style changes");
        for (const Label &entry : labels) {
            if (entry.index == m_property) {
                label = tr(entry.text);
                break;
            }
        }
    }
    setText(label + QStringLiteral(": ") + CIntrospection::formatPropertyValue(m_value));
}

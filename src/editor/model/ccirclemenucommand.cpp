/*
 * Changes the circle menu's style as an undoable command, in one of two modes told apart by the
 * command id. In the ordinary mode the generated-class base command does and undoes a single
 * property change. Choosing a preset switches the id, takes a snapshot of the style's properties
 * and from then on redo applies the preset through the style, while undo writes the snapshot back.
 * The undo text comes from a table indexed by property number, or from the preset's kind and
 * number.
 */
#include "ccirclemenucommand.h"

#include "model/cstylecirclemenu.h"

namespace {

// Wording for one property. With no off text, value is a pattern whose %1 takes the new value;
// with one, value is the sentence for "true".
struct Text
{
    const char *value;
    // The text for any value but "true", for the switches; null otherwise.
    const char *off;
};

// Indexed by the style's property number, so the order here must follow the order of the style's
// properties: entry 0 is the colour and entry 7 the bold switch. A line added or dropped in the
// middle would shift the wording of all properties after it. The strings are only marked for
// translation here, and tr() translates them when a name is built; the context given must
// therefore stay the name of the command class.
const Text texts[] = {
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu hihglight color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu border color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu font color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu border size to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu font familty to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu font size to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set font bold"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set font non-bold")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu font italic"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu font non-italic")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu radius to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu width to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu height to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu gradient to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu delegate width to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu delegate height to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu delegate speed to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu enabled"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu disabled")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu left margin to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu left margin Y to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu right margin to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu right margin Y to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu angle to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu angle right to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Show circle menu submenu"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Do not show circle menu submenu")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu delegate X to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu delegate Y to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider angle to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider width to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider pin colors to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider pin size to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider border size to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider font color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider border color to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider left X to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider left Y to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider right X to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider right Y to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider pin gradient to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider font size to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu reverse"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu not reverse")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu right-reverse"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu not right-reverse")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu vertical"),
     QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu not vertical")},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider angle left to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider angle right to %1"), nullptr},
    {QT_TRANSLATE_NOOP("CCircleMenuCommand", "Set circle menu slider background color to %1"), nullptr},
};
// Taken from the table itself, so the range check in updateCommandName follows when entries are
// added.
const int textsCount = int(sizeof(texts) / sizeof(texts[0]));

} // namespace

// Starts in the ordinary mode with one empty path, which getBaseByPath maps to the style. A call
// to setGeometryPreset or setColorPreset turns it into a preset command.
CCircleMenuCommand::CCircleMenuCommand(CStyleCircleMenu *style, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_style(style)
{
    setId(CommandCircleMenu);
    updateCommandName();
}

CCircleMenuCommand::~CCircleMenuCommand() = default;

// The empty path from the constructor is the one that finds the style; any other gives null.
CGeneratedClass *CCircleMenuCommand::getBaseByPath(const QString &path) const
{
    return path.isEmpty() ? m_style : nullptr;
}

void CCircleMenuCommand::setGeometryPreset(int preset)
{
    setPreset(GeometryPreset, preset);
}

void CCircleMenuCommand::setColorPreset(int preset)
{
    setPreset(ColorPreset, preset);
}

// Turns the command into a preset command. Call it before the command is first done, while the
// style still has the values that undo should bring back, because the snapshot is taken here and
// not in redo.
void CCircleMenuCommand::setPreset(PresetKind kind, int preset)
{
    // The id is what redo, undo and the naming test to tell the two modes apart, so it has to
    // change before updateCommandName runs.
    setId(CommandCircleMenuPreset);
    // The property field is reused for the kind of preset, 1 or 2. These are also valid property
    // numbers, so the field can be read correctly only together with the id.
    m_property = kind;
    // Each preset stays an undo step of its own; its snapshot belongs to the state just before it.
    m_mergeable = false;
    m_preset = preset;
    savePresetState();
    updateCommandName();
}

// Stores the values by position, so that entry i belongs to property i. Clearing first lets a
// second preset call replace the snapshot instead of adding to it. Without a style the snapshot
// stays empty.
void CCircleMenuCommand::savePresetState()
{
    m_previousValues.clear();
    if (!m_style)
        return;
    for (int i = 0; i < m_style->propertiesCount(); ++i)
        m_previousValues.append(m_style->getProperty(i));
}

// Writes back the whole snapshot in property order, whether or not the preset changed a given
// property. The loop stops at the shorter of the two counts, so an empty snapshot changes nothing.
void CCircleMenuCommand::restorePresetState() const
{
    if (!m_style)
        return;
    for (int i = 0; i < m_style->propertiesCount() && i < m_previousValues.size(); ++i)
        m_style->setProperty(i, m_previousValues.at(i));
}

void CCircleMenuCommand::redoImplementation()
{
    // An ordinary property change is left to the base class, which works through getBaseByPath.
    if (id() != CommandCircleMenuPreset) {
        CAbstractGeneratedClassCommand::redoImplementation();
        return;
    }
    if (!m_style)
        return;
    // The preset is applied afresh from its number at each redo, so the resulting values need not
    // be stored.
    if (m_property == ColorPreset)
        m_style->setColorPreset(m_preset);
    else if (m_property == GeometryPreset)
        m_style->setGeometryPreset(m_preset);
}

void CCircleMenuCommand::undoImplementation()
{
    if (id() != CommandCircleMenuPreset) {
        CAbstractGeneratedClassCommand::undoImplementation();
        return;
    }
    // A preset may touch many properties at once, so undo relies on the snapshot rather than on a
    // single old value.
    restorePresetState();
}

void CCircleMenuCommand::updateCommandName()
{
    // This has to come before the table lookup, as the property field holds a preset kind here: a
    // colour preset, kind 2, would otherwise pick entry 2 and be named as a border colour change.
    if (id() == CommandCircleMenuPreset) {
        if (m_property == ColorPreset)
            setText(tr("Set circle menu color preset to %1").arg(m_preset));
        else if (m_property == GeometryPreset)
            setText(tr("Set circle menu geometry preset to %1").arg(m_preset));
        return;
    }
    // A property not yet chosen (negative) or beyond the table leaves the text as it was.
    if (m_property < 0 || m_property >= textsCount)
        return;
    const Text &entry = texts[m_property];
    // An off text marks a switch, where any value but "true" selects it. For bold, "true" gives
    // "Set font bold" and "false" gives "Set font non-bold"; a radius of 40 gives "Set circle menu
    // radius to 40".
    if (entry.off)
        setText(m_value == QLatin1String("true") ? tr(entry.value) : tr(entry.off));
    else
        setText(tr(entry.value).arg(m_value));
}

/*
 * Edits one property of the bars' style as an undoable command and words its entry in the undo
 * list. The generated-class base command works on objects named by paths; here there is one
 * object, so the constructor hands it a single empty path and the path lookup turns that back into
 * the style. The command's text is built from the property number and the new value held by the
 * base class.
 */
#include "cbarstylecommand.h"

#include "model/cstylebar.h"

// The list holds one empty path rather than being empty, so that the base class has one target to
// look up.
CBarStyleCommand::CBarStyleCommand(CStyleBar *style, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_style(style)
{
    setId(CommandBarStyle);
    updateCommandName();
}

CBarStyleCommand::~CBarStyleCommand() = default;

// A non-empty path has no meaning for a lone style and gives null.
CGeneratedClass *CBarStyleCommand::getBaseByPath(const QString &path) const
{
    return path.isEmpty() ? m_style : nullptr;
}

// Properties with a free value show it in the text, while switches pick one of two sentences.
void CBarStyleCommand::updateCommandName()
{
    // Values arrive as strings, and anything but exactly "true" counts as off: for the top bar
    // switch "true" gives "Hide top bar", while "false" or an empty value gives "Show top bar".
    const bool on = m_value == QLatin1String("true");
    switch (m_property) {
    case CStyleBar::SizeProperty:
        setText(tr("Set bar size to %1").arg(m_value));
        break;
    case CStyleBar::MainColorProperty:
        setText(tr("Set bar color to %1").arg(m_value));
        break;
    case CStyleBar::ButtonsColorProperty:
        setText(tr("Set bar buttons color to %1").arg(m_value));
        break;
    case CStyleBar::GradientProperty:
        setText(tr("Set bar gradient to %1").arg(m_value));
        break;
    case CStyleBar::AboveWidgetsProperty:
        setText(on ? tr("Widgets go below bars") : tr("Widgets can cover bars"));
        break;
    case CStyleBar::HideBottomBarProperty:
        setText(on ? tr("Hide bottom bar") : tr("Show bottom bar"));
        break;
    case CStyleBar::HideTopBarProperty:
        setText(on ? tr("Hide top bar") : tr("Show top bar"));
        break;
    case CStyleBar::HideOnScrollProperty:
        setText(on ? tr("Hide bars on scroll") : tr("Keep bars visible on on scroll"));
        break;
    case CStyleBar::ToolbarSpacingProperty:
        setText(tr("Space between buttons %1").arg(m_value));
        break;
    case CStyleBar::ToolbarPaddingProperty:
        setText(tr("Button padding %1").arg(m_value));
        break;
    case CStyleBar::ToolbarMarginProperty:
        setText(tr("Toolbar margins %1").arg(m_value));
        break;
    case CStyleBar::ToolbarBlurredProperty:
        setText(on ? tr("Enable blur effect") : tr("Disable blur effect"));
        break;
    // A property without a case keeps the text the command already had.
    default:
        break;
    }
}

#include "cbarstylecommand.h"

#include "cstylebar.h"

CBarStyleCommand::CBarStyleCommand(CStyleBar *style, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_style(style)
{
    setId(CommandBarStyle);
    updateCommandName();
}

CBarStyleCommand::~CBarStyleCommand() = default;

CGeneratedClass *CBarStyleCommand::getBaseByPath(const QString &path) const
{
    return path.isEmpty() ? m_style : nullptr;
}

void CBarStyleCommand::updateCommandName()
{
    const bool on = m_value == QLatin1String("true");
    switch (m_property) {
    case 1:
        setText(tr("Set bar size to %1").arg(m_value));
        break;
    case 2:
        setText(tr("Set bar color to %1").arg(m_value));
        break;
    case 3:
        setText(tr("Set bar buttons color to %1").arg(m_value));
        break;
    case 4:
        setText(tr("Set bar gradient to %1").arg(m_value));
        break;
    case 5:
        setText(on ? tr("Widgets go below bars") : tr("Widgets can cover bars"));
        break;
    case 6:
        setText(on ? tr("Hide bottom bar") : tr("Show bottom bar"));
        break;
    case 7:
        setText(on ? tr("Hide top bar") : tr("Show top bar"));
        break;
    case 8:
        setText(on ? tr("Hide bars on scroll") : tr("Keep bars visible on on scroll"));
        break;
    case 9:
        setText(tr("Space between buttons %1").arg(m_value));
        break;
    case 10:
        setText(tr("Button padding %1").arg(m_value));
        break;
    case 11:
        setText(tr("Toolbar margins %1").arg(m_value));
        break;
    case 12:
        setText(on ? tr("Enable blur effect") : tr("Disable blur effect"));
        break;
    default:
        break;
    }
}

/*
 * Changes one property of the editor's own settings object through the undo history and words the
 * history entry. No tree is involved: the command carries a single blank path, which getBaseByPath
 * maps to the settings object, so the path-based machinery of the base class can be used as it is.
 */
#include "ceditorpropertycommand.h"

#include "ceditorproperties.h"

namespace {

// The rows of CEditorProperties.
enum EditorProperty { PageLayoutProperty = 0, MobileCompatibilityProperty = 1, ScaleProperty = 2 };

} // namespace

// This builds a list with one blank entry, not an empty list; with no entry there would be no path
// to resolve to the settings object.
CEditorPropertyCommand::CEditorPropertyCommand(CEditorProperties *properties, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_properties(properties)
{
    setId(CommandEditorProperty);
    updateCommandName();
}

CEditorPropertyCommand::~CEditorPropertyCommand() = default;

CGeneratedClass *CEditorPropertyCommand::getBaseByPath(const QString &path) const
{
    // Any other path has no target here.
    return path.isEmpty() ? m_properties : nullptr;
}

void CEditorPropertyCommand::updateCommandName()
{
    // A property outside the three rows keeps the text as it was.
    switch (m_property) {
    case PageLayoutProperty: {
        bool ok = false;
        const int layout = m_value.toInt(&ok, 10);
        // A value that is not a whole number also leaves the previous text in place, as does a
        // layout not listed below.
        if (!ok)
            return;
        switch (layout) {
        case CEnums::Free:
            setText(tr("Page layout: free"));
            break;
        case CEnums::Random:
            setText(tr("Page layout: random"));
            break;
        case CEnums::Symmetric:
            setText(tr("Page layout: symmetric"));
            break;
        case CEnums::Table1ToX:
            setText(tr("Page layout: vertically"));
            break;
        case CEnums::Table2ToX:
            setText(tr("Page layout: vertically by 2"));
            break;
        case CEnums::Table3ToX:
            setText(tr("Page layout: vertically by 3"));
            break;
        case CEnums::TableXTo1:
            setText(tr("Page layout: horizontally"));
            break;
        case CEnums::TableXTo2:
            setText(tr("Page layout: horizontally by 2"));
            break;
        case CEnums::TableXTo3:
            setText(tr("Page layout: horizontally by 3"));
            break;
        default:
            break;
        }
        break;
    }
    case MobileCompatibilityProperty:
        setText(m_value == QLatin1String("true") ? tr("Mobile compatible on") : tr("Mobile compatible off"));
        break;
    case ScaleProperty:
        setText(tr("Set scale"));
        break;
    default:
        break;
    }
}

/*
 * Changes one property of a magazine style that is passed in directly instead of being found
 * through a path in the project. The base class works on a list of paths, so the constructor gives
 * it a list with one empty path, and getBaseByPath() turns that path back into the style. The rest
 * builds the undo text from the property's label and its new value.
 */
#include "cstylemagazinepropertycommand.h"

#include "catalogue/cintrospection.h"
#include "model/cstylemagazine.h"

namespace {

// Indexed by property number, so a new entry must stand at the number of its property; inserting
// one elsewhere shifts the labels after it. Property 2, for example, reads "Animation scale". The
// texts are only marked for translation here and are translated when the name is built.
const char *const labels[] = {
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Animation speed"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Orientation duration"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Animation scale"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Animation rotation"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Animation fade"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Magnification"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu style"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Page animation style"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Swipe direction"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Transition style"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Shadow"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu background color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu font color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu font size"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu font"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Content menu effect"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Blur effect"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Show cursor"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Multi user"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Marker color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Marker size"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Multitouch trail"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Trail color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Trail random color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Trail size"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Buttons border"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Buttons color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Buttons background color"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Button size"),
    QT_TRANSLATE_NOOP("CStyleMagazinePropertyCommand", "Swipe area"),
};
// Derived from the array, so the range test in updateCommandName() follows when labels are added.
const int labelsCount = int(sizeof(labels) / sizeof(labels[0]));

} // namespace

// The list must hold exactly this one empty path: an empty list would leave the command without a
// target.
CStyleMagazinePropertyCommand::CStyleMagazinePropertyCommand(CStyleMagazine *style, CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(QStringList(QString()), parent)
    , m_style(style)
{
    setId(CommandStyleMagazineProperty);
    // During construction this call reaches this class's own version, not one of a derived class.
    updateCommandName();
}

CStyleMagazinePropertyCommand::~CStyleMagazinePropertyCommand() = default;

CGeneratedClass *CStyleMagazinePropertyCommand::getBaseByPath(const QString &path) const
{
    // Any path that is not empty has no target here.
    return path.isEmpty() ? m_style : nullptr;
}

void CStyleMagazinePropertyCommand::updateCommandName()
{
    // While no property is chosen the text stays as it is; this also keeps a negative number from
    // being used as an index below.
    if (m_property < 0)
        return;
    // A number past the end of the list gives an empty label, so the text then starts with the
    // colon.
    const QString label = m_property < labelsCount ? tr(labels[m_property]) : QString();
    setText(label + QStringLiteral(": ") + CIntrospection::formatPropertyValue(m_value));
}

#include "cstylefontpropertycommand.h"

#include "cbase.h"
#include "catalogue/cintrospection.h"
#include "cproject.h"
#include "cstyle.h"
#include "cstylefont.h"

namespace {

const int familyProperty = 0;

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

CStyleFontPropertyCommand::CStyleFontPropertyCommand(const QStringList &paths, int fontIndex,
                                                     CUndoCommand *parent)
    : CAbstractGeneratedClassCommand(paths, parent)
    , m_fontIndex(fontIndex)
{
    setId(CommandStyleFontProperty);
    updateCommandName();
}

CStyleFontPropertyCommand::~CStyleFontPropertyCommand() = default;

CGeneratedClass *CStyleFontPropertyCommand::getBaseByPath(const QString &path) const
{
    const CBase *base = CProject::instance()->baseByPath(path);
    if (!base || !base->style())
        return nullptr;
    return base->style()->font(m_fontIndex);
}

bool CStyleFontPropertyCommand::canMerge() const
{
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
    const QString label = m_property >= 0 && m_property < labelsCount ? tr(labels[m_property]) : QString();
    setText(label + QStringLiteral(": ") + CIntrospection::formatPropertyValue(m_value));
}

/*
 * Connects a page's style controls to the model in two separate directions: bindToSelection lets
 * them write to the styles of the selected objects, and show lets them display the style of one
 * base. Both use the editor's binding processor and do nothing without it. The drawn fonts are
 * kept between calls of show and pointed at each new base.
 */
#include "cinspectorstylebindings.h"

#include "cdrawnfont.h"

#include "model/cbase.h"
#include "controls/cbindingprocessor.h"
#include "model/cstyle.h"
#include "ieditor.h"

CInspectorStyleBindings::CInspectorStyleBindings(IEditor *editor, QObject *fontsParent, const QVector<Row> &rows)
    : m_editor(editor)
    , m_fontsParent(fontsParent)
    , m_rows(rows)
{
}

void CInspectorStyleBindings::bindToSelection()
{
    CBindingProcessor *processor = m_editor->bindingProcessor();
    if (!processor)
        return;
    for (const Row &row : qAsConst(m_rows)) {
        if (!row.writes)
            continue;
        if (row.font == NoFont)
            processor->bindUiToStyleOfSelection(row.control, row.property);
        else
            processor->bindUiToFontStyleOfSelection(row.control, row.font, row.property);
    }
}

void CInspectorStyleBindings::show(CBase *base, int bindingType)
{
    CBindingProcessor *processor = m_editor->bindingProcessor();
    CStyle *style = base ? base->style() : nullptr;
    if (!processor || !style)
        return;
    int followed = 0;
    for (const Row &row : qAsConst(m_rows)) {
        CGeneratedClass *object = style;
        // This test also guards the array and the shift below, which NoFont's -1 would break.
        if (row.font != NoFont) {
            // A style without that font leaves its controls as they were.
            if (!style->font(row.font))
                continue;
            // The font rows show the font the base is drawn with.
            CDrawnFont *&drawn = m_drawnFonts[row.font];
            if (!drawn)
                drawn = new CDrawnFont(row.font, m_fontsParent);
            // Several rows can share a font, so a bit per font limits setBase to one call per
            // show: font 0 sets bit 1, font 2 sets bit 4.
            if (!(followed & (1 << row.font))) {
                followed |= 1 << row.font;
                drawn->setBase(base);
            }
            object = drawn;
        }
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingType(bindingType));
    }
}

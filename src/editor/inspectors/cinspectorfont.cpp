// The Font page.

#include "cinspector.h"

#include "cinspectorform.h"

// Whoever set the box, the user or its binding, the title's settings can be
// edited exactly while the title shows.
void CInspector::on_styleBlockShowTitle_stateChanged(int)
{
    ui->frameTitleFont->setEnabled(ui->styleBlockShowTitle->isChecked());
}

void CInspector::on_applyPageFontsToPresentation_clicked()
{
    emit setCurrentPageFontAsDefault();
}

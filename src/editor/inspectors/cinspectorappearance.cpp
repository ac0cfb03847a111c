// The Appearance page.

#include "cinspector.h"

#include "cinspectorform.h"

void CInspector::openControlsStyle()
{
    ui->mainTabWidget->setCurrentIndex(Appearance);
    ui->tabWidget_5->setCurrentIndex(3);
}

void CInspector::openControlsFont()
{
    ui->mainTabWidget->setCurrentIndex(Font);
    ui->fontsStack->setCurrentIndex(2);
}

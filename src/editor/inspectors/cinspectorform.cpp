/*
 * Builds the inspector window in nested steps: the shell comes first, and each page is then set up
 * inside a holder widget that must already exist.
 */
#include "cinspectorform.h"

#include <QMetaObject>

void Ui_CInspector::setupUi(QWidget *window)
{
    Ui_CInspectorShell::setupUi(window);
    Ui_CInspectorWidgetTab::setupUi(tabWidget);
    Ui_CInspectorGeometry::setupUi(tabWidgetGeometry);
    Ui_CInspectorAppearance::setupUi(tabWidgetFill);
    Ui_CInspectorInteraction::setupUi(tabWidgetInteraction);
    Ui_CInspectorPage::setupUi(tabPage);
    Ui_CInspectorPresentation::setupUi(tabPresentation);
    Ui_CInspectorToolbar::setupUi(tabToolbar);
    Ui_CInspectorContents::setupUi(tabMenu);
    Ui_CInspectorFont::setupUi(tabFont);
    Ui_CInspectorEmail::setupUi(tabEmail);
    Ui_CInspectorCirclemenu::setupUi(tabCircle);
    // Comes last because it connects only controls that exist by now, on every page.
    QMetaObject::connectSlotsByName(window);
}

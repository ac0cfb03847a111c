#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of every inspector form are translated in the context
// "CInspector"; uic tags them with this function.
inline QString inspectorTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("CInspector", text, comment);
}

#include "ui_cinspectorappearance.h"
#include "ui_cinspectorcirclemenu.h"
#include "ui_cinspectorcontents.h"
#include "ui_cinspectoremail.h"
#include "ui_cinspectorfont.h"
#include "ui_cinspectorgeometry.h"
#include "ui_cinspectorinteraction.h"
#include "ui_cinspectorpage.h"
#include "ui_cinspectorpresentation.h"
#include "ui_cinspectorshell.h"
#include "ui_cinspectortoolbar.h"
#include "ui_cinspectorwidgettab.h"

// The inspector window's form: the shell with the main tab widget, and one
// form per page laid into its tab. Every object of every page is a member,
// under its object name.
class Ui_CInspector : public Ui_CInspectorShell,
                      public Ui_CInspectorWidgetTab,
                      public Ui_CInspectorGeometry,
                      public Ui_CInspectorAppearance,
                      public Ui_CInspectorInteraction,
                      public Ui_CInspectorPage,
                      public Ui_CInspectorPresentation,
                      public Ui_CInspectorToolbar,
                      public Ui_CInspectorContents,
                      public Ui_CInspectorFont,
                      public Ui_CInspectorEmail,
                      public Ui_CInspectorCirclemenu
{
public:
    // Builds the shell on window and every page into its tab, then connects
    // the window's slots by object name over the window and everything in
    // it, once: children the window already has, such as the embedded
    // widget inspector, are reached too.
    void setupUi(QWidget *window);
};

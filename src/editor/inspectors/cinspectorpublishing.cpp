// The Presentation page's own script and its splash screen; its other
// controls are bound with the presentation's settings.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "cstyle.h"
#include "import/ceditordataprocessor.h"
#include "model/cbasepropertycommand.h"
#include "model/cstylepropertycommand.h"

namespace {

// The magazine's base path.
const QStringList magazinePaths{QString()};

} // namespace

void CInspector::updateMagazineUserQmlWidgets()
{
    const CMagazine *shown = magazine();
    const QString name = shown ? shown->userQml() : QString();
    ui->magazineUserQml->setText(name.isEmpty() ? QStringLiteral("-") : name);
    ui->magazineUserQmlClear->setVisible(!name.isEmpty());
}

void CInspector::on_magazineUserQmlAdd_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedUserQml, magazinePaths);
}

void CInspector::on_magazineUserQmlEdit_clicked()
{
    if (CMagazine *shown = magazine())
        editUserQml(shown);
}

void CInspector::on_magazineUserQmlClear_clicked()
{
    auto *command = new CBasePropertyCommand(magazinePaths);
    command->setProperty(CBase::UserQmlProperty, QVariant(QString()));
    emit execCommand(command);
}

// The splash screen is the presentation's: the button always shows the
// magazine's style, whichever page is current, as choosing and removing
// write there.
void CInspector::bindSplashScreen()
{
    CMagazine *shown = magazine();
    CBindingProcessor *processor = bindingProcessor();
    if (shown && processor && shown->style())
        processor->bindGeneratedClassToUiComponent(shown->style(), CStyle::SplashScreenProperty, ui->styleSplashScreen,
                                                   CBindingProcessor::BindingPermanent);
}

void CInspector::on_styleSplashScreen_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleSplashScreen, magazinePaths);
}

void CInspector::on_styleSplashScreenClear_clicked()
{
    clearStyleMedia(CStyle::SplashScreenProperty, magazinePaths);
}

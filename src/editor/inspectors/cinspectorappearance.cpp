// The Appearance page.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cstyle.h"
#include "import/ceditordataprocessor.h"
#include "model/cstylepropertycommand.h"

void CInspector::openControlsStyle()
{
    // The kind doubles as the tab's index, so the tabs of mainTabWidget have to stay in the order
    // of the Type values.
    ui->mainTabWidget->setCurrentIndex(Appearance);
    ui->tabWidget_5->setCurrentIndex(3);
}

void CInspector::openControlsFont()
{
    ui->mainTabWidget->setCurrentIndex(Font);
    // Index 2 is the third page of the stack, counted from 0; a page put in before it would change
    // what this opens.
    ui->fontsStack->setCurrentIndex(2);
}

void CInspector::browseForFile(int role, const QStringList &paths)
{
    // The front opens no dialog without paths; its command comes later.
    if (CEditorDataProcessor *processor = dataProcessor())
        processor->browseForFile(CEditorDataProcessor::QueriedFileType(role), paths);
}

// Clearing means setting the property to an empty string through a command: the caller picks the
// property, the paths name the objects.
void CInspector::clearStyleMedia(int property, const QStringList &paths)
{
    // Nothing selected: nothing to clear, and no empty step in the history.
    if (paths.isEmpty())
        return;
    // One command carries all the paths, so a selection of three objects is cleared by one command
    // and not by three.
    auto *command = new CStylePropertyCommand(paths);
    command->setProperty(property, QString());
    // The command is handed on with the signal; it is neither kept nor deleted here.
    emit execCommand(command);
}

void CInspector::on_styleBlockBackgroundMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockBackgroundMedia, selectedPaths());
}

void CInspector::on_styleBlockMaskMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockMaskMedia, selectedPaths());
}

void CInspector::on_styleBlockOverlayMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockOverlayMedia, selectedPaths());
}

void CInspector::on_styleBlockEffectMedia_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedStyleBlockEffectMedia, selectedPaths());
}

void CInspector::on_styleBlockBackgroundMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockBackgroundMediaProperty, selectedPaths());
}

void CInspector::on_styleBlockMaskMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockMaskMediaProperty, selectedPaths());
}

void CInspector::on_styleBlockOverlayMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockOverlayMediaProperty, selectedPaths());
}

void CInspector::on_styleBlockEffectMediaClear_clicked()
{
    clearStyleMedia(CStyle::BlockEffectMediaProperty, selectedPaths());
}

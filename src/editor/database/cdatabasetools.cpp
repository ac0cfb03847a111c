/*
 * Finds or makes the one dialog of a kind under an inspector, gives it the block and then shows it
 * centred.
 */
#include "cdatabasetools.h"

#include "cblock.h"
#include "cformimportdatabase.h"
#include "cformsqlsettings.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

template <typename Dialog>
Dialog *dialogOf(QWidget *inspector)
{
    // An empty name matches by type alone, and only direct children count, so dialogs nested
    // deeper are not taken.
    auto *dialog = inspector->findChild<Dialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new Dialog(inspector);
        dialog->setModal(true);
    }
    return dialog;
}

void showCentred(QWidget *dialog)
{
    if (QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
    dialog->show();
    dialog->raise();
}

} // namespace

namespace CDatabaseTools {

void showImport(QWidget *inspector, CBlock *block)
{
    if (!inspector || !block || block->delegateType() != CBlock::Table)
        return;
    auto *dialog = dialogOf<CFormImportDatabase>(inspector);
    // The block goes in on every opening, before the show, because closing the dialog drops its
    // connections to the block.
    dialog->setBlock(block);
    showCentred(dialog);
}

void showSqlSettings(QWidget *inspector, CBlock *block)
{
    if (!inspector || !block)
        return;
    auto *dialog = dialogOf<CFormSqlSettings>(inspector);
    dialog->setBlock(block);
    showCentred(dialog);
}

} // namespace CDatabaseTools

#pragma once

class CBlock;
class QWidget;

// Opens the database dialogs of an inspector for a block: one dialog of
// each kind per inspector, made on first use, modal, centred, not waited
// for.
namespace CDatabaseTools {

void showImport(QWidget *inspector, CBlock *block);
void showSqlSettings(QWidget *inspector, CBlock *block);

} // namespace CDatabaseTools

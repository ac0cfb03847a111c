/*
 * Gives the format strings declared in the header their one definition, shared by every includer.
 */
#include "mimetype.h"

const QString MimeType::ContentTree = QStringLiteral("application/x-quillon-content-tree");
const QString MimeType::ScriptEntries = QStringLiteral("application/x-quillon-script-entries");
const QString MimeType::TextPlain = QStringLiteral("text/plain");

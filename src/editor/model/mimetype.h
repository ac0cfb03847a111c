#pragma once

#include <QString>

// Names of the editor's drag-and-drop formats.
namespace MimeType {

// The content tree's items (also taken by the actions table).
extern const QString ContentTree;
// Action entries dragged in the actions table.
extern const QString ScriptEntries;
// The plain-text rendering that goes with a dragged content-tree item.
extern const QString TextPlain;

} // namespace MimeType

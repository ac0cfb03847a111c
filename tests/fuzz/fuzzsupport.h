#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class CBase;

// What the fuzz targets share: Qt started once, seeds written by the
// project's own writers, and the small project the targets work on.
namespace fuzz {

// A QGuiApplication on the offscreen platform, made once.
void startQt();

// When QUILLON_FUZZ_SEEDS names a folder, runs write with it and ends the
// process: the test script asks each target for its seeds this way.
void writeSeedsWhenAsked(const std::function<void(const QString &folder)> &write);
// One seed file.
void writeSeed(const QString &folder, const QString &name, const QByteArray &bytes);

// Replaces the open project by one with a page of every widget kind, nested
// pages, a group, a master block with its shadows, styles, action entries
// and item lists.
void buildRichProject();

// Replaces the open project by the small tree the drag target drops into:
//   0 page P
//     0 page C: x, shadow of m, y
//     1 a, 2 m (master), 3 b, 4 group g (g0)
//   1 page Q: q0, q1, q2
void buildDragTree();

// The tree below the magazine: one line per base, indented by depth, and
// the shadows apart, sorted (the core puts shadows after a page's items).
QStringList treeLines();

// Every base below the magazine in tree order.
QList<CBase *> allBases();

} // namespace fuzz

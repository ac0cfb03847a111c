#pragma once

#include <QList>

class QWidget;

// Disables each widget and tells, in the tool tip of every control in it,
// that its work is not available yet. A control that is disabled of its
// own keeps its tool tip.
void disableUnbuiltControls(const QList<QWidget *> &widgets);

#pragma once

#include "cinspectorwidget.h"

// The bound controls of every page: grouped by widget kind in the order the
// widget-to-model pass binds them (0, 2, 8, 12, 7, 1, 5, 10, 11, 6, 3, 4,
// 13, 14, 15), each kind's controls in page order, its plugged objects'
// controls last.
QVector<CInspectorWidget::Binding> inspectorWidgetBindings(const Ui_CInspectorWidget &ui);

#pragma once

#include "cinspectortabpage.h"

class QDoubleSpinBox;
class QSpinBox;
class Ui_CInspectorGeometry;

// The Geometry page: the position and size of the selected groups and
// widgets in per cent of the page, the same in pixels of the presentation's
// screen, and how the selected widgets turn.
class CInspectorGeometryPage : public CInspectorTabPage
{
    Q_OBJECT

public:
    CInspectorGeometryPage(IEditor *editor, QWidget *holder);
    ~CInspectorGeometryPage() override;

    void bind() override;
    // The per-cent fields show the current group or widget, the turning
    // controls the current widget.
    void whenCurrentBaseChanged() override;

    // The page view moves the current group along one axis to a fraction of
    // the page: a geometry command on it (the commands of several windows
    // merge into one step).
    void moveCurrentGroup(bool horizontally, double fraction);

private slots:
    // The pixel fields follow the per-cent ones; a typed pixel value
    // becomes per cent.
    void onGeometryChanged();
    void on_blockXPx_editingFinished();
    void on_blockYPx_editingFinished();
    void on_blockWidthPx_editingFinished();
    void on_blockHeightPx_editingFinished();

private:
    // The per-cent field of a typed pixel value, against the presentation's
    // width or height.
    void pixelsToPerCent(const QSpinBox *pixels, QDoubleSpinBox *perCent, bool horizontal);
    QVector<Row> perCentRows() const;
    QVector<Row> turningRows() const;

    Ui_CInspectorGeometry *ui;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class CBindingProcessor;
class CEditorProperties;
class CMagazine;
class QComboBox;
class QWidget;

// The workspace's zoom and the preview size the page view draws at: the
// zoom chooser's modes (fit into the workspace, or a fixed step) and the
// preview of the project at one of thirteen common screen sizes instead of
// its own.
//
// One of the main window's collaborators: the window owns it, re-emits its
// signals and forwards its slots; it is handed the magazine, the editor
// properties that keep the zoom mode, the workspace it fits into and the
// widget that holds the page view.
class CWorkspaceScale : public QObject
{
    Q_OBJECT

public:
    CWorkspaceScale(CMagazine *magazine, CEditorProperties *properties, QWidget *workspace,
                    QObject *parent = nullptr);
    ~CWorkspaceScale() override;

    // The preview sizes of the resolution chooser's items 1 to 13, landscape;
    // item 0 is the magazine's own size.
    static int previewSizesCount();
    static QSize previewSize(int item);

    // The widget that shows the page; at a fixed zoom it takes the size of
    // the preview at that zoom, so that the workspace scrolls.
    void setPageContainer(QWidget *container);
    // The resolution chooser, set back to the magazine's own size when the
    // magazine changes.
    void setRatioChooser(QComboBox *chooser);
    // The zoom chooser, bound both ways to the zoom mode of the editor
    // properties (a choice is an undoable step) through bindings.
    void setScaleChooser(QComboBox *chooser, CBindingProcessor *bindings);

    double scale() const { return m_scale; }
    int previewWidth() const { return m_previewWidth; }
    int previewHeight() const { return m_previewHeight; }
    // The scale at which the preview fits into the workspace; 0 when the
    // workspace or the preview has no size.
    double scaleToFit() const;

public slots:
    void setScale(double scale);
    // The scale of the current zoom mode.
    void applyScale();
    void setPreviewWidth(int width);
    void setPreviewHeight(int height);
    void whenRatioChosen(int item);
    // The author chose a zoom: the choice goes to the usage statistics.
    void whenScaleChosen();
    // The preview takes the magazine's size again, and the chooser its
    // first item.
    void resetPreview();

signals:
    void scaleChanged(double scale);
    void previewWidthChanged(int width);
    void previewHeightChanged(int height);

private:
    void setPreview(int width, int height);
    void fitPageContainer();

    CMagazine *m_magazine;
    CEditorProperties *m_properties;
    QWidget *m_workspace;
    QPointer<QWidget> m_pageContainer;
    QPointer<QComboBox> m_ratioChooser;
    QPointer<QComboBox> m_scaleChooser;
    double m_scale = 1.0;
    int m_previewWidth = 1920;
    int m_previewHeight = 1080;
};

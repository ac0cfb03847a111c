/*
 * Keeps the preview size and the zoom of the workspace, and sizes the page container to match
 * them. The zoom mode lives in the editor properties: applyScale() reads it, takes a fixed factor
 * or computes the fitting one, and then resizes the container. The preview size comes from the
 * resolution chooser or from the magazine itself, and the fitting zoom depends on it. Changes of
 * zoom and preview size are announced by signals.
 */
#include "cworkspacescale.h"

#include "canalytics.h"
#include "ceditorproperties.h"
#include "model/cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "model/cundocommand.h"

#include <QComboBox>
#include <QDebug>
#include <QScrollArea>
#include <QWidget>

namespace {

// The resolution chooser's items 1 to 13, in its order.
const QSize previewSizes[] = {{2048, 1536}, {1024, 768}, {320, 240},  {960, 640},  {480, 320},
                              {1280, 800},  {800, 480},  {1024, 600}, {1920, 1080}, {1334, 750},
                              {1134, 640},  {854, 480},  {640, 360}};
const int previewSizesTotal = int(sizeof(previewSizes) / sizeof(previewSizes[0]));

// The zoom of each fixed mode, by CEditorProperties::ScaleMode.
const double fixedScales[] = {0, 1.0, 0.75, 0.5, 0.25};
// The table's length is also the bound applyScale() checks a mode against, so a new fixed mode
// needs its entry here. The fitting mode is handled before the table is read.
const int scaleModesCount = int(sizeof(fixedScales) / sizeof(fixedScales[0]));

} // namespace

CWorkspaceScale::CWorkspaceScale(CMagazine *magazine, CEditorProperties *properties, QWidget *workspace,
                                 QObject *parent)
    : QObject(parent)
    , m_magazine(magazine)
    , m_properties(properties)
    , m_workspace(workspace)
{
}

CWorkspaceScale::~CWorkspaceScale() = default;

void CWorkspaceScale::setRatioChooser(QComboBox *chooser)
{
    m_ratioChooser = chooser;
}

void CWorkspaceScale::setScaleChooser(QComboBox *chooser, CBindingProcessor *bindings)
{
    m_scaleChooser = chooser;
    // The two bindings join the same chooser and property in opposite directions, so a change on
    // either side reaches the other.
    bindings->bindUiToGeneratedClass(chooser, m_properties, CEditorProperties::ScaleProperty, CommandEditorProperty);
    bindings->bindGeneratedClassToUiComponent(m_properties, CEditorProperties::ScaleProperty, chooser,
                                              CBindingProcessor::BindingPermanent);
}

void CWorkspaceScale::whenScaleChosen()
{
    if (m_scaleChooser)
        CAnalytics::sendEvent(QStringLiteral("Toolbar"), QStringLiteral("Scale"), m_scaleChooser->currentText(), 0);
}

int CWorkspaceScale::previewSizesCount()
{
    return previewSizesTotal;
}

QSize CWorkspaceScale::previewSize(int item)
{
    // Item 1 is the first entry, 2048 by 1536. Item 0 and anything past the end give an invalid
    // size, which whenRatioChosen() takes as the magazine's own.
    return item >= 1 && item <= previewSizesTotal ? previewSizes[item - 1] : QSize();
}

void CWorkspaceScale::setPageContainer(QWidget *container)
{
    m_pageContainer = container;
    // The alignment matters when the container is smaller than the scroll area; a workspace of
    // another type goes without it.
    if (auto *area = qobject_cast<QScrollArea *>(m_workspace))
        area->setAlignment(Qt::AlignCenter);
    fitPageContainer();
}

double CWorkspaceScale::scaleToFit() const
{
    // 0 stands for "no fit can be computed"; callers test for it and keep the zoom they had.
    if (!m_workspace || m_previewWidth <= 0 || m_previewHeight <= 0)
        return 0;
    // The workspace's own size, not its viewport's: scroll bars that show
    // at a fixed zoom do not shrink the fit.
    const QSize area = m_workspace->geometry().size();
    if (area.width() <= 0 || area.height() <= 0)
        return 0;
    // The smaller ratio lets the whole preview show. A 1000 by 600 workspace and a 1024 by 768
    // preview give about 0.977 and 0.781, so the zoom is 0.781.
    return qMin(double(area.width()) / m_previewWidth, double(area.height()) / m_previewHeight);
}

void CWorkspaceScale::setScale(double scale)
{
    // A NaN on either side counts as a change.
    if (m_scale == scale)
        return;
    // Stored before the signal, so that a slot reading the zoom back gets the new value.
    m_scale = scale;
    emit scaleChanged(scale);
}

void CWorkspaceScale::applyScale()
{
    // A mode outside the table changes neither the zoom nor the container.
    const int mode = int(m_properties->scale());
    if (mode < 0 || mode >= scaleModesCount)
        return;
    if (mode == CEditorProperties::ScaleToFit) {
        const double fit = scaleToFit();
        if (fit > 0)
            setScale(fit);
    } else {
        setScale(fixedScales[mode]);
    }
    // Runs even when the zoom stayed the same, because switching between fitting and fixed changes
    // the container's limits too.
    fitPageContainer();
}

void CWorkspaceScale::fitPageContainer()
{
    if (!m_pageContainer)
        return;
    // Fitted, the page view fills the workspace; at a fixed zoom it is the
    // preview's size at that zoom, centred, and the workspace scrolls over it
    // when it is larger.
    if (m_properties->scale() == CEditorProperties::ScaleToFit || !(m_scale > 0)) {
        // setFixedSize() sets both the minimum and the maximum, so both must be released before
        // the container can follow the workspace again. A zoom that is zero, negative or NaN ends
        // up here too.
        m_pageContainer->setMinimumSize(0, 0);
        m_pageContainer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // A 1024 by 768 preview at 0.75 makes the container 768 by 576.
        m_pageContainer->setFixedSize(qRound(m_previewWidth * m_scale), qRound(m_previewHeight * m_scale));
    }
}

void CWorkspaceScale::setPreviewWidth(int width)
{
    if (width <= 0) {
        qWarning() << Q_FUNC_INFO << "Preview width must be positive:" << width;
        return;
    }
    // An accepted value is announced even when it equals the old one. Neither the zoom nor the
    // container is adjusted here.
    m_previewWidth = width;
    emit previewWidthChanged(width);
}

void CWorkspaceScale::setPreviewHeight(int height)
{
    if (height <= 0) {
        qWarning() << Q_FUNC_INFO << "Preview height must be positive:" << height;
        return;
    }
    m_previewHeight = height;
    emit previewHeightChanged(height);
}

void CWorkspaceScale::setPreview(int width, int height)
{
    // A magazine without a size keeps the preview it had.
    if (width > 0)
        m_previewWidth = width;
    if (height > 0)
        m_previewHeight = height;
    // Both signals come after both values are stored, so a slot on the width already sees the
    // matching height. They are sent even when nothing changed.
    emit previewWidthChanged(m_previewWidth);
    emit previewHeightChanged(m_previewHeight);
}

void CWorkspaceScale::whenRatioChosen(int item)
{
    // Item 2 is 1024 by 768, which a portrait magazine gets as 768 by 1024.
    const QSize chosen = previewSize(item);
    if (!chosen.isValid()) {
        setPreview(m_magazine->width(), m_magazine->height());
    } else if (m_magazine->isPortrait()) {
        // The sizes are landscape: a portrait project sees them upright.
        setPreview(chosen.height(), chosen.width());
    } else {
        setPreview(chosen.width(), chosen.height());
    }
    // The fitting zoom depends on the preview size and is computed again; a fixed zoom stays, and
    // only the container's size follows.
    if (m_properties->scale() == CEditorProperties::ScaleToFit) {
        const double fit = scaleToFit();
        if (fit > 0)
            setScale(fit);
    }
    fitPageContainer();
}

void CWorkspaceScale::resetPreview()
{
    // Goes back to the magazine's own size and leaves the zoom value alone. The chooser is then
    // put on item 0, which stands for that size.
    setPreview(m_magazine->width(), m_magazine->height());
    fitPageContainer();
    if (m_ratioChooser)
        m_ratioChooser->setCurrentIndex(0);
}

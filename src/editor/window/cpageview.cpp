/*
 * Hosts the Quick view in the editor's scroll area, runs play mode, and holds the bounding box
 * choice and the group position. setViewer() must come first for the view to appear, and it takes
 * one view only. Work given to whenDrawn() waits for the first frame that is not held back;
 * holdFirstFrame() and releaseFirstFrame() bracket a time in which frames do not count. Play mode
 * hides the editor's bars and tool windows, and setPlaying(false) or Escape in the view brings the
 * bars and inspectors back.
 */
#include "cpageview.h"
#include "ui_ceditor.h"

#include "canalytics.h"
#include "host/ccontentcontroller.h"
#include "ceditoreventsfilter.h"
#include "ceditorproperties.h"
#include "cinspectorwindows.h"
#include "cworkspacescale.h"
#include "actions/cscriptseditor.h"
#include "cobjectpropertyselector.h"
#include "controls/ceditorutils.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickView>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

namespace {

const QString showBoundingBoxKey = QStringLiteral("ShowBoundingBox");

} // namespace

CPageView::CPageView(QMainWindow *window, Ui::CEditor *form, CInspectorWindows *windows, QWidget *undoView,
                     CWorkspaceScale *workspaceScale, CEditorProperties *properties, CContentController *controller,
                     QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_ui(form)
    , m_windows(windows)
    , m_undoView(undoView)
    , m_workspaceScale(workspaceScale)
    , m_properties(properties)
    , m_controller(controller)
{
}

QQuickView *CPageView::view() const
{
    return m_view;
}

QWidget *CPageView::viewContainer() const
{
    return m_container;
}

void CPageView::setViewer(QQuickView *view)
{
    // A null view or a second one is ignored, so the connections below are made once.
    if (!view || m_view)
        return;
    m_view = view;
    CEditorUtils::view = view;
    // The container takes ownership of the view, and the scroll area takes ownership of the
    // container.
    QWidget *container = QWidget::createWindowContainer(view);
    container->setObjectName(QStringLiteral("quickViewContainer"));
    m_container = container;
    m_ui->scrollAreaQuick->setWidget(container);
    container->show();
    m_workspaceScale->setPageContainer(container);
    m_viewFilter = new CEditorEventsFilter(this);
    if (CContentController *controller = m_controller)
        m_viewFilter->setPointersModel(controller->pointersModel());
    // The filter sits on the view because the embedded window gets its own key and mouse events,
    // not the container.
    view->installEventFilter(m_viewFilter);
    connect(m_viewFilter, &CEditorEventsFilter::escapePressed, this, &CPageView::leave);
    // A view without a loaded root object gets no connection, and its size changes do not rescale
    // the page.
    if (QQuickItem *root = view->rootObject()) {
        connect(root, &QQuickItem::widthChanged, m_workspaceScale, &CWorkspaceScale::applyScale);
        connect(root, &QQuickItem::heightChanged, m_workspaceScale, &CWorkspaceScale::applyScale);
    }
    // Qt may emit frameSwapped from the render thread; with this object as context, the lambda
    // runs in the object's own thread. A held frame returns with the connection intact, so a later
    // frame can still count.
    m_firstFrame = connect(view, &QQuickWindow::frameSwapped, this, [this] {
        if (m_firstFrameHeld)
            return;
        disconnect(m_firstFrame);
        m_drawn = true;
        // After the frame: the work must not lengthen the one it waited for.
        QTimer::singleShot(0, this, [this] {
            // The list is taken out before anything runs, so a work that calls whenDrawn() cannot
            // change the list being walked.
            const QList<std::function<void()>> works = std::move(m_afterFirstFrame);
            m_afterFirstFrame.clear();
            for (const std::function<void()> &work : works)
                work();
        });
    });
}

void CPageView::whenDrawn(const std::function<void()> &work)
{
    // Without a view no frame would ever come, so the work runs at once, as it does after the
    // first frame.
    if (m_drawn || !m_view)
        work();
    else
        m_afterFirstFrame.append(work);
}

void CPageView::holdFirstFrame()
{
    // Once the first frame has counted there is nothing left to hold.
    if (!m_drawn)
        m_firstFrameHeld = true;
}

void CPageView::releaseFirstFrame()
{
    // exchange() ends the hold and tells whether there was one, so a second release does nothing.
    if (!std::exchange(m_firstFrameHeld, false) || !m_view)
        return;
    // The main window shows the package's project before the work that
    // waited starts: its tree and bars would otherwise be painted only
    // after that work.
    if (m_container)
        m_container->window()->repaint();
    // A frame comes even when nothing changed since the last.
    m_view->update();
}

void CPageView::setScaleIndexQuietly(int index)
{
    // Play mode changes the zoom for the show only: the project's own zoom
    // setting follows, but no undo step records it, and the index from before
    // comes back when play mode ends.
    CEditorUtils::ChangeHelper::setProgrammatically(m_ui->comboBoxScaleWindow, "currentIndex", index);
    // The index is cast directly, so the combo box's rows must stand in the order of ScaleMode.
    m_properties->setScale(CEditorProperties::ScaleMode(index));
}

void CPageView::setPlaying(bool play)
{
    // A repeated call must not save play mode's own zoom and scroll position over the editor's. It
    // also makes Escape harmless outside play mode.
    if (play == m_playing)
        return;
    if (play) {
        m_savedScaleIndex = m_ui->comboBoxScaleWindow->currentIndex();
        m_savedScrollX = m_ui->scrollAreaQuick->horizontalScrollBar()->value();
        m_savedScrollY = m_ui->scrollAreaQuick->verticalScrollBar()->value();
    }
    m_playing = play;
    m_ui->frame->setVisible(!m_playing);
    m_ui->frameStatus->setVisible(!m_playing);
    m_ui->frameNavigation->setVisible(!m_playing);
    m_window->menuBar()->setVisible(!m_playing);
    // The show changes nothing in the project, also where a menu bar that
    // is not shown still answers its keys.
    for (QAction *edit : {m_ui->actionPaste, m_ui->actionDelete})
        edit->setEnabled(!m_playing);
    // In the split view the page view is a window of its own: it is the one
    // that covers the screen for the show.
    QWidget *stage = m_windows->isSplit() ? m_ui->presentationFrame : static_cast<QWidget *>(m_window);
    if (m_playing) {
        // The group is only hidden, so showInspectors() can bring back the same windows. The
        // actions editor and the undo history are closed and stay closed after the show.
        m_windows->hideInspectors();
        CScriptsEditor *actionsEditor = m_windows->scriptsEditor();
        if (actionsEditor && actionsEditor->isVisible())
            actionsEditor->close();
        if (m_undoView && m_undoView->isVisible())
            m_undoView->close();
        setScaleIndexQuietly(CEditorProperties::ScaleToFit);
        // showNormal() would return a maximized window to its smaller size, so the geometry is
        // taken before and set again after.
        const QRect geometry = m_window->geometry();
        m_window->showNormal();
        m_window->setGeometry(geometry);
        // Changing the flags hides the window, hence the show() that follows; with the flag
        // already set, both are skipped.
        if (!(stage->windowFlags() & Qt::WindowFullscreenButtonHint)) {
            stage->setWindowFlags(stage->windowFlags() | Qt::WindowFullscreenButtonHint);
            stage->show();
        }
        if (!(stage->windowState() & Qt::WindowFullScreen))
            stage->showFullScreen();
        CAnalytics::sendEvent(QStringLiteral("Playmode"), QString(), QString(), 0);
        CAnalytics::sendAppview(QStringLiteral("playmode"));
    } else {
        setScaleIndexQuietly(CEditorProperties::Scale100);
        m_ui->scrollAreaQuick->horizontalScrollBar()->setValue(m_savedScrollX);
        m_ui->scrollAreaQuick->verticalScrollBar()->setValue(m_savedScrollY);
        // The main window comes back maximized; in the split view only the page view's window goes
        // back to normal.
        if (stage == m_window)
            m_window->showMaximized();
        else
            stage->showNormal();
        m_windows->showInspectors();
        CAnalytics::sendAppview(QStringLiteral("main"));
    }
    if (m_container)
        m_container->update();
    if (m_view)
        m_view->update();
    setScaleIndexQuietly(m_savedScaleIndex);
    // Emitted last, so receivers find the windows and the zoom already switched.
    emit playingChanged(m_playing);
}

void CPageView::leave()
{
    setPlaying(false);
}

void CPageView::restoreBoundingBoxes()
{
    QSettings settings;
    // The first run writes the default, true, so the key exists from then on.
    if (!settings.contains(showBoundingBoxKey))
        settings.setValue(showBoundingBoxKey, true);
    const bool boxes = settings.value(showBoundingBoxKey).toBool();
    m_ui->checkBoxShowBoundingBox->setChecked(boxes);
    setShowBoundingBoxes(boxes);
}

void CPageView::saveBoundingBoxes() const
{
    QSettings().setValue(showBoundingBoxKey, m_ui->checkBoxShowBoundingBox->isChecked());
}

void CPageView::setShowBoundingBoxes(bool show)
{
    // If ticking the box has already led here, the direct call in restoreBoundingBoxes() changes
    // nothing and emits nothing.
    if (m_showBoundingBoxes == show)
        return;
    m_showBoundingBoxes = show;
    emit showBoundingBoxesChanged(show);
}

void CPageView::whenPressedOutside()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::NoPick);
}

void CPageView::setGroupX(float x)
{
    // Stored before the signal, so a receiver that reads the value back gets the new one. An
    // unchanged value is emitted again.
    m_groupX = x;
    emit groupXChanged(x);
}

void CPageView::setGroupY(float y)
{
    m_groupY = y;
    emit groupYChanged(y);
}

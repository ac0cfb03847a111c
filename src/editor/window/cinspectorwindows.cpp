/*
 * Creates tool windows on demand, places them as they are shown and remembers which inspectors the
 * author has open. That choice, m_shown, is kept apart from visibility, so a group can be hidden
 * and brought back. An event filter on the main window and its children sees each show, finds a
 * free place and keeps the Inspector entry in step. Two short-lived flags change how a call made
 * inside another behaves: m_followingInspector stops the entry from reopening or closing its
 * window, and m_withoutFocus leaves the keyboard where it is.
 */
#include "cinspectorwindows.h"
#include "ui_ceditor.h"

#include "canalytics.h"
#include "model/cmagazine.h"
#include "project/cselection.h"
#include "cwindowplacement.h"
#include "actions/cscriptseditor.h"
#include "model/cundocommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

// Kinds run from 0 to AllInOne, and both per-kind vectors have this length. A kind placed after
// AllInOne would be refused by isKind().
const int inspectorKinds = IInspector::AllInOne + 1;
// No tool window opens above this line, under the screen's top bar.
const int topmostY = 30;

// The split view: a strip of toolbars at the top of the screen, the page
// view and the content tree below it.
const int splitWidth = 1400;
const int splitHeight = 120;
// Offsets, not screen positions: setSplittedView() moves both rectangles down by the strip's
// height, and the page view also right by the strip's left edge.
const QRect splitPageView(100, 100, 1300, 760);
const QRect splitTree(10, 100, 330, 760);
const int unsplitMinimumHeight = 480;
const int unsplitMaximumHeight = 1234567;

bool isKind(int type)
{
    return type >= 0 && type < inspectorKinds;
}

// The window's frame; before its first show, around its geometry as the
// main window's decorations are around the main window.
QRect frameOf(const QWidget *toolWindow, const QWidget *mainWindow)
{
    // Frame and geometry are equal while the window has no known decorations. The main window's
    // margins then stand in: if its frame starts at y 100 and its content at 128, a tool window
    // with content at y 300 gets a frame starting at 272.
    const QRect frame = toolWindow->frameGeometry();
    if (frame != toolWindow->geometry())
        return frame;
    const QRect mainFrame = mainWindow->frameGeometry();
    const QRect main = mainWindow->geometry();
    return frame.marginsAdded(QMargins(main.left() - mainFrame.left(), main.top() - mainFrame.top(),
                                       mainFrame.right() - main.right(), mainFrame.bottom() - main.bottom()));
}

// The bottom edge of a widget on the screen; 0 for none or a hidden one.
int bottomOnScreen(const QWidget *widget)
{
    // The result is the first row below the widget: one at y 24 with a height of 60 gives 84.
    return widget && widget->isVisible() ? widget->mapToGlobal(QPoint(0, widget->height())).y() : 0;
}

} // namespace

void splitHelper(QWidget *widget, bool window, bool show)
{
    Qt::WindowFlags flags = widget->windowFlags();
    if (window)
        flags |= Qt::Window;
    else
        flags &= ~Qt::WindowFlags(Qt::Window);
    // setWindowFlags() hides the widget, so it must be shown again afterwards, and only after the
    // flags are set.
    widget->setWindowFlags(flags);
    if (show)
        widget->show();
}

CInspectorWindows::Controls CInspectorWindows::Controls::ofForm(Ui::CEditor *form, QWidget *undoView)
{
    Controls controls;
    controls.inspector = form->actionInspector;
    controls.inspectorButton = form->buttonOpenInspector;
    controls.showInspectors = form->actionShow_inspectors;
    controls.hideInspectors = form->actionHide_inspectors;
    controls.actions = form->actionActions;
    controls.presentationFrame = form->presentationFrame;
    controls.navigationFrame = form->frameNavigation;
    controls.undoView = undoView;
    controls.topArea = form->frame;
    return controls;
}

CInspectorWindows::CInspectorWindows(QMainWindow *window, const Factory &factory, const CWindowPlacement *placement,
                                     CSelection *selection, CMagazine *magazine, const Controls &controls,
                                     QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_factory(factory)
    , m_placement(placement)
    , m_selection(selection)
    , m_magazine(magazine)
    , m_controls(controls)
    , m_windows(inspectorKinds)
    , m_shown(inspectorKinds, false)
{
    // Every tool window of the main window is placed as it is shown: the
    // inspectors, the actions editor, the undo history and the script
    // editors alike.
    m_window->installEventFilter(this);
    // Children that exist already get the filter here; later ones get it in eventFilter() when
    // they are added.
    for (QObject *child : m_window->children())
        child->installEventFilter(this);
}

CInspectorWindows::~CInspectorWindows() = default;

QWidget *CInspectorWindows::window(IInspector::Type type) const
{
    // The pointers are QPointers, so a deleted window reads as null, like one never made.
    return isKind(type) ? m_windows.at(type).data() : nullptr;
}

bool CInspectorWindows::isShown(IInspector::Type type) const
{
    // This is the author's choice, not visibility: it stays true while the group is hidden.
    return isKind(type) && m_shown.at(type);
}

QWidget *CInspectorWindows::getInspector(IInspector::Type type)
{
    if (!isKind(type))
        return nullptr;
    // A window deleted in the meantime reads as null here and is made anew.
    if (m_windows.at(type))
        return m_windows.at(type);
    QWidget *inspector = m_factory(type);
    // A null from the factory is stored too, so the next request tries again.
    m_windows[type] = inspector;
    if (!inspector)
        return nullptr;
    // A window that stood somewhere before comes back there.
    if (m_placement && m_placement->restoreToolWindow(type, inspector))
        return inspector;
    const QRect area = m_window->geometry();
    // The window's own left edge, frame included; with the window's top at
    // 0 the two bottoms are level.
    if (type == IInspector::AllInOne) {
        inspector->move(m_window->x() - 3, area.height() - inspector->geometry().height());
    } else {
        // QRect::right() is the last column inside. A main window at x 0, 1440 wide, has right
        // 1439, so an inspector 300 wide goes to x 1129.
        inspector->move(area.right() - inspector->width() - 10, area.top() + 140);
    }
    return inspector;
}

void CInspectorWindows::placeToolWindow(QWidget *toolWindow) const
{
    if (!toolWindow)
        return;
    const QScreen *screen = m_window->screen();
    // The available geometry leaves out the space the system reserves, such as task bars.
    QRect area = screen ? screen->availableGeometry() : m_window->frameGeometry();
    // Beside the main window; in the split view it is a strip at the top.
    if (!m_split && area.intersects(m_window->frameGeometry()))
        area &= m_window->frameGeometry();
    const int menusBottom = qMax(bottomOnScreen(m_window->menuWidget()), bottomOnScreen(m_controls.topArea));
    // Moving the top edge down takes the menus out of the area, so no candidate place can lie over
    // them.
    area.setTop(qMax(area.top(), menusBottom));
    QVector<QRect> taken;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        // Only visible windows of type Qt::Tool take up room; the window being placed must not
        // block itself.
        if (other != toolWindow && other->isVisible() && other->windowType() == Qt::Tool)
            taken << other->frameGeometry();
    }
    // One never placed starts at the right edge, at the top.
    const QRect frame = frameOf(toolWindow, m_window);
    // Qt sets WA_Moved once a window has been given a position, and that position is then
    // preferred. Otherwise the frame ends flush with the area: right 1439 and a frame 300 wide
    // give x 1140.
    const QPoint preferred = toolWindow->testAttribute(Qt::WA_Moved)
        ? frame.topLeft()
        : QPoint(area.right() + 1 - frame.width(), area.top());
    const QPoint place = CWindowPlacement::toolWindowPlace(area, frame.size(), taken, preferred);
    // By its geometry, which means the same on every platform.
    if (place != frame.topLeft())
        toolWindow->setGeometry(toolWindow->geometry().translated(place - frame.topLeft()));
}

bool CInspectorWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        // The child may still be under construction, so its type is checked later, when it is
        // shown. Qt keeps a filter installed twice only once.
        if (type == QEvent::ChildAdded)
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        return QObject::eventFilter(watched, event);
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    // A window the window manager brings back stays where it was.
    if (type == QEvent::Show && !event->spontaneous() && widget && widget->isWindow()
        && widget->windowType() == Qt::Tool)
        placeToolWindow(widget);
    if (watched == window(IInspector::AllInOne) && (type == QEvent::Show || type == QEvent::Hide))
        followInspectorEntry();
    return QObject::eventFilter(watched, event);
}

void CInspectorWindows::followInspectorEntry()
{
    const QWidget *inspector = window(IInspector::AllInOne);
    // Qt counts a minimized window as visible, so minimizing leaves the entry ticked.
    const bool shown = inspector && inspector->isVisible();
    if (!m_controls.inspector || m_controls.inspector->isChecked() == shown)
        return;
    // The entry's own handler would open or close the window again.
    m_followingInspector = true;
    m_controls.inspector->setChecked(shown);
    m_followingInspector = false;
}

void CInspectorWindows::showInspector(IInspector::Type type)
{
    // A window hidden with the group is still open: it shows again alone.
    if (!isKind(type) || (m_shown.at(type) && m_windows.at(type) && m_windows.at(type)->isVisible())
        || (type == IInspector::AllInOne && m_followingInspector))
        return;
    QWidget *inspector = getInspector(type);
    if (!inspector)
        return;
    if (m_withoutFocus) {
        // The attribute is set for this one show and then put back, so later shows take the focus
        // as before. Raising and activating are left out for the same reason.
        const bool quiet = inspector->testAttribute(Qt::WA_ShowWithoutActivating);
        inspector->setAttribute(Qt::WA_ShowWithoutActivating);
        inspector->showNormal();
        inspector->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    } else {
        inspector->showNormal();
        inspector->raise();
        inspector->activateWindow();
    }
    // The show has already placed the window. This bounds the content's top: one at y 12 goes to
    // 30 with its size unchanged.
    const QRect geometry = inspector->geometry();
    if (geometry.y() < topmostY)
        inspector->setGeometry(geometry.x(), topmostY, geometry.width(), geometry.height());
    // Reached only when a window was really opened, so repeated requests are not reported as
    // further uses.
    m_shown[type] = true;
    CAnalytics::sendEvent(QStringLiteral("Inspector"), QString::number(int(type)), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("inspector"));
}

void CInspectorWindows::openWithoutFocus(const std::function<void()> &open)
{
    m_withoutFocus = true;
    // Only windows shown before open() returns are covered; a show it puts off until later takes
    // the focus.
    open();
    m_withoutFocus = false;
}

void CInspectorWindows::hideInspector(IInspector::Type type)
{
    // When the group is hidden, the entry is unticked too. Its handler must not clear m_shown
    // then, or the all-in-one window would not come back with the group.
    if (!isShown(type) || (type == IInspector::AllInOne && m_followingInspector))
        return;
    // Closing reports back through whenInspectorClosed as well.
    if (QWidget *inspector = getInspector(type))
        inspector->close();
    m_shown[type] = false;
}

void CInspectorWindows::toggleInspector(IInspector::Type type)
{
    // A window that is open but hidden with the group is shown, not closed.
    if (isShown(type) && m_windows.at(type) && m_windows.at(type)->isVisible())
        hideInspector(type);
    else
        showInspector(type);
}

void CInspectorWindows::whenInspectorClosed(IInspector::Type type)
{
    // Cleared before the entry is unticked: if the entry's handler then calls hideInspector(), it
    // finds nothing open and returns.
    if (isKind(type))
        m_shown[type] = false;
    if (type == IInspector::AllInOne && m_controls.inspector)
        m_controls.inspector->setChecked(false);
}

void CInspectorWindows::hideInspectors()
{
    for (int type = 0; type < inspectorKinds; ++type) {
        // m_shown is left alone, since showInspectors() reads it to know what to bring back.
        if (m_shown.at(type) && m_windows.at(type))
            m_windows.at(type)->hide();
    }
    if (m_controls.showInspectors)
        m_controls.showInspectors->setEnabled(true);
    if (m_controls.hideInspectors)
        m_controls.hideInspectors->setEnabled(false);
}

void CInspectorWindows::showInspectors()
{
    for (int type = 0; type < inspectorKinds; ++type) {
        if (!m_shown.at(type))
            continue;
        if (QWidget *inspector = getInspector(IInspector::Type(type)))
            inspector->showNormal();
    }
    // A checked button brings up the all-in-one window even when it was not in the hidden group,
    // making it if needed.
    if (m_controls.inspectorButton && m_controls.inspectorButton->isChecked()) {
        if (QWidget *inspector = getInspector(IInspector::AllInOne))
            inspector->showNormal();
    }
    if (m_controls.showInspectors)
        m_controls.showInspectors->setEnabled(false);
    if (m_controls.hideInspectors)
        m_controls.hideInspectors->setEnabled(true);
}

void CInspectorWindows::closeAllPanels()
{
    // The widget inspector and the actions editor stay as they are.
    for (int type = IInspector::AllInOne; type > IInspector::Widget; --type) {
        // m_shown is not changed here; it follows when the closing is reported to
        // whenInspectorClosed().
        if (m_windows.at(type))
            m_windows.at(type)->close();
    }
    if (m_controls.undoView)
        m_controls.undoView->close();
}

// ---- the actions editor -----------------------------------------------------------

void CInspectorWindows::toggleActionsEditorVisible()
{
    // The entry's state is read, not flipped: ticked opens the editor, and unticked or missing
    // closes it.
    if (m_controls.actions && m_controls.actions->isChecked())
        showScriptEditor();
    else
        hideScriptEditor();
}

void CInspectorWindows::showScriptEditor()
{
    if (!m_scriptsEditor) {
        m_scriptsEditor = new CScriptsEditor(m_selection->contentModel(), m_window);
        m_scriptsEditor->resize(640, 490);
        // placeToolWindow() is called only for windows of type Qt::Tool, so the type must be set
        // before the first show.
        m_scriptsEditor->setWindowFlags(Qt::Tool);
        if (QAction *actions = m_controls.actions) {
            // The entry follows the editor however it is opened or closed. As the context object,
            // the action also ends the connection when it is destroyed.
            connect(m_scriptsEditor, &CScriptsEditor::showed, actions, [actions] { actions->setChecked(true); },
                    Qt::DirectConnection);
            connect(m_scriptsEditor, &CScriptsEditor::closed, actions, [actions] { actions->setChecked(false); },
                    Qt::DirectConnection);
        }
        connect(m_scriptsEditor, &CScriptsEditor::execCommand, this, &CInspectorWindows::execCommand);
        connect(m_scriptsEditor, &CScriptsEditor::showHelp, this, &CInspectorWindows::showHelp);
        // Announced before the first base is set, so receivers can connect in time to follow it.
        emit scriptsEditorMade(m_scriptsEditor);
        updateScriptEditorBase();
    }
    m_scriptsEditor->showNormal();
    m_scriptsEditor->raise();
    m_scriptsEditor->activateWindow();
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Actions"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("actions"));
}

void CInspectorWindows::hideScriptEditor()
{
    if (m_scriptsEditor)
        m_scriptsEditor->close();
}

void CInspectorWindows::updateScriptEditorBase()
{
    if (!m_scriptsEditor)
        return;
    CBase *base = m_selection->currentBase();
    // With the magazine itself selected, the editor works on the page being shown.
    if (base == m_magazine)
        m_scriptsEditor->setBase(m_selection->shownPage());
    else
        m_scriptsEditor->setBase(base);
}

// ---- split view -------------------------------------------------------------------

void CInspectorWindows::setSplittedView(bool split)
{
    CAnalytics::sendEvent(QStringLiteral("Menu"), QStringLiteral("Splitted"), QString(), 0);
    QWidget *pageView = m_controls.presentationFrame;
    QWidget *tree = m_controls.navigationFrame;
    if (split) {
        // Both become Qt::Window, not Qt::Tool, so the placing of tool windows neither moves them
        // nor counts them as taken room.
        splitHelper(pageView, true, true);
        splitHelper(tree, true, true);
        // Saved before the height limits below shrink the window.
        m_unsplitSize = m_window->size();
        // The minimum goes down before the maximum, so the minimum never exceeds the maximum.
        // Equal limits fix the height.
        m_window->setMinimumHeight(splitHeight);
        m_window->setMaximumHeight(splitHeight);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int screenWidth = screen ? screen->geometry().width() : splitWidth;
        // A screen 1920 wide gives x 260. With a strip 120 high, the page view then starts at 360,
        // 220 and the tree at 10, 220. Without a screen x is 0.
        const int x = (screenWidth - splitWidth) / 2;
        m_window->setGeometry(x, topmostY, splitWidth, splitHeight);
        const int height = m_window->height();
        pageView->setGeometry(splitPageView.translated(x, height));
        tree->setGeometry(splitTree.translated(0, height));
        if (QWidget *inspector = getInspector(IInspector::AllInOne))
            inspector->raise();
        m_window->showNormal();
    } else {
        splitHelper(pageView, false, true);
        splitHelper(tree, false, true);
        // The reverse order of the split: the maximum is raised first, so that the minimum of 480
        // fits under it.
        m_window->setMaximumHeight(unsplitMaximumHeight);
        m_window->setMinimumHeight(unsplitMinimumHeight);
        // The size is invalid if the view was never split. Set before maximizing, it is the size
        // the window returns to when it is restored.
        if (m_unsplitSize.isValid())
            m_window->setGeometry(0, 20, m_unsplitSize.width(), m_unsplitSize.height());
        m_window->showMaximized();
    }
    // Changed last, so a tool window shown during the switch is still placed by the former mode.
    m_split = split;
}

/*
 * Holds the events and the actions that scripts can address as two constant tables and answers
 * queries by filtering them. A query hands its spec to a fresh method builder, which walks the
 * whole table, compares each group's spec with the request and appends the rows of the compatible
 * groups to the result. The position of a row is therefore part of its meaning: it belongs to the
 * nearest group record above it. The descriptor queries take the same path with a request of type
 * Any. The two tables are independent, so a widget kind needs a group in each to offer both events
 * and actions.
 */
#include "model/cblock.h"
#include "cintrospection.h"
#include "cintrospectionbuilder.h"

#include <iterator>

// Script names are stored in the projects' action entries and played by the
// runtime: they stay exactly as they are, odd spellings included.

namespace {

using M = IntrospectionMethodEntry;

// The events that a source object can raise.
const IntrospectionMethodEntry eventTable[] = {
    // The project itself
    methodGroup(CEnums::Project, -1, CEnums::Self),
    methodRow("eventEnteredPage", QT_TRANSLATE_NOOP("CIntrospection", "Enter page")),
    methodRow("eventLeavedPage", QT_TRANSLATE_NOOP("CIntrospection", "Leave page")),
    methodRow("eventOpenedProject", QT_TRANSLATE_NOOP("CIntrospection", "Open project")),
    methodRow("eventOpenedContents", QT_TRANSLATE_NOOP("CIntrospection", "Open TOC")),
    methodRow("eventClosedContents", QT_TRANSLATE_NOOP("CIntrospection", "Close TOC")),
    methodRow("eventInactiveSec1", QT_TRANSLATE_NOOP("CIntrospection", "Inactivity 1 sec")),
    methodRow("eventInactiveSec5", QT_TRANSLATE_NOOP("CIntrospection", "Inactivity 5 sec")),
    methodRow("eventInactiveSec10", QT_TRANSLATE_NOOP("CIntrospection", "Inactivity 10 sec")),
    methodRow("eventInactiveSec30", QT_TRANSLATE_NOOP("CIntrospection", "Inactivity 30 sec")),
    methodRow("eventInactiveSec60", QT_TRANSLATE_NOOP("CIntrospection", "Inactivity 60 sec")),
    methodRow("eventContentsButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Contents button pressed")),
    methodRow("eventSareButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Share button pressed")),
    methodRow("eventPrintButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Print button pressed")),
    methodRow("eventRotateButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Rotate button pressed")),
    methodRow("eventMarkerButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Marker button pressed")),
    methodRow("eventExitButtonPressed", QT_TRANSLATE_NOOP("CIntrospection", "Exit button pressed")),
    methodRow("eventNavigationRowPointPressed", QT_TRANSLATE_NOOP("CIntrospection", "Navigation bar item pressed")),
    methodRow("eventNavigationRowNextPressed", QT_TRANSLATE_NOOP("CIntrospection", "Navigation bar next pressed")),
    methodRow("eventNavigationRowPrevPressed", QT_TRANSLATE_NOOP("CIntrospection", "Navigation bar previous pressed")),
    methodRow("eventButton1Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 1 pressed")),
    methodRow("eventButton2Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 2 pressed")),
    methodRow("eventButton3Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 3 pressed")),
    methodRow("eventButton4Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 4 pressed")),
    methodRow("eventButton5Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 5 pressed")),
    methodRow("eventButton6Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 6 pressed")),
    methodRow("eventButton7Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 7 pressed")),
    methodRow("eventButton8Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 8 pressed")),
    methodRow("eventButton9Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 9 pressed")),
    methodRow("eventButton10Pressed", QT_TRANSLATE_NOOP("CIntrospection", "Button 10 pressed")),
    // A page itself
    methodGroup(CEnums::Page, -1, CEnums::Self),
    methodRow("eventEntered", QT_TRANSLATE_NOOP("CIntrospection", "Enter")),
    methodRow("eventLeaved", QT_TRANSLATE_NOOP("CIntrospection", "Leave")),
    methodRow("eventExpandedBlock", QT_TRANSLATE_NOOP("CIntrospection", "Maximize widget")),
    methodRow("eventUnExpandedBlock", QT_TRANSLATE_NOOP("CIntrospection", "Minimize widget")),
    methodRow("eventTouchStarted", QT_TRANSLATE_NOOP("CIntrospection", "Touch start")),
    methodRow("eventTouchFinished", QT_TRANSLATE_NOOP("CIntrospection", "Touch end")),
    methodRow("eventItemPressed", QT_TRANSLATE_NOOP("CIntrospection", "Press")),
    methodRow("eventItemClicked", QT_TRANSLATE_NOOP("CIntrospection", "Click")),
    methodRow("eventItemDoublePressed", QT_TRANSLATE_NOOP("CIntrospection", "Double click")),
    // A block itself (every widget kind)
    methodGroup(CEnums::Block, -1, CEnums::Self),
    methodRow("eventHided", QT_TRANSLATE_NOOP("CIntrospection", "Hide")),
    methodRow("eventShowed", QT_TRANSLATE_NOOP("CIntrospection", "Show")),
    methodRow("eventExpandedBlock", QT_TRANSLATE_NOOP("CIntrospection", "Maximize")),
    methodRow("eventUnExpandedBlock", QT_TRANSLATE_NOOP("CIntrospection", "Minimize")),
    methodRow("eventItemPressed", QT_TRANSLATE_NOOP("CIntrospection", "Press")),
    methodRow("eventItemClicked", QT_TRANSLATE_NOOP("CIntrospection", "Click")),
    methodRow("eventItemDoublePressed", QT_TRANSLATE_NOOP("CIntrospection", "Double click")),
    methodRow("eventDragStart", QT_TRANSLATE_NOOP("CIntrospection", "Drag start")),
    methodRow("eventDragEnd", QT_TRANSLATE_NOOP("CIntrospection", "Drag end")),
    methodRow("eventFadeIn", QT_TRANSLATE_NOOP("CIntrospection", "Fade in")),
    methodRow("eventFadeOut", QT_TRANSLATE_NOOP("CIntrospection", "Fade out")),
    methodRow("eventOpacityStart", QT_TRANSLATE_NOOP("CIntrospection", "Transparency start")),
    methodRow("eventOpacityEnd", QT_TRANSLATE_NOOP("CIntrospection", "Transparency end")),
    methodRow("eventToggleVisible", QT_TRANSLATE_NOOP("CIntrospection", "Toggle visibility")),
    methodRow("eventToggleMaximize", QT_TRANSLATE_NOOP("CIntrospection", "Toggle maximizing")),
    // Content of a text block
    methodGroup(CEnums::Block, CBlock::Text, CEnums::BlockContent),
    methodRow("eventTextChanged", QT_TRANSLATE_NOOP("CIntrospection", "Text changed")),
    // Content of a gallery block
    methodGroup(CEnums::Block, CBlock::Gallery, CEnums::BlockContent),
    methodRow("eventListedForward", QT_TRANSLATE_NOOP("CIntrospection", "Next")),
    methodRow("eventListedBackward", QT_TRANSLATE_NOOP("CIntrospection", "Previous")),
    methodRow("eventItemIndex", QT_TRANSLATE_NOOP("CIntrospection", "Item index")),
    methodRow("eventShowThumbs", QT_TRANSLATE_NOOP("CIntrospection", "Show thumbs")),
    methodRow("eventHideThumbs", QT_TRANSLATE_NOOP("CIntrospection", "Hide thumbs")),
    // Content of an audio block
    methodGroup(CEnums::Block, CBlock::Audio, CEnums::BlockContent),
    methodRow("eventPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("eventStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("eventPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    // Content of a web block
    methodGroup(CEnums::Block, CBlock::Web, CEnums::BlockContent),
    methodRow("eventJavaScriptRunned", QT_TRANSLATE_NOOP("CIntrospection", "Run JavaScript")),
    methodRow("eventLoaded", QT_TRANSLATE_NOOP("CIntrospection", "Page loaded")),
    methodRow("eventError", QT_TRANSLATE_NOOP("CIntrospection", "Error")),
    methodRow("eventProgress", QT_TRANSLATE_NOOP("CIntrospection", "Load progress changed")),
    // Content of an online video block
    methodGroup(CEnums::Block, CBlock::OnlineVideo, CEnums::BlockContent),
    methodRow("eventPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("eventStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("eventPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    methodRow("eventVideoChanged", QT_TRANSLATE_NOOP("CIntrospection", "Video Changed")),
    // Content of a video block
    methodGroup(CEnums::Block, CBlock::Video, CEnums::BlockContent),
    methodRow("eventPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("eventStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("eventPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    // Content of an animation block
    methodGroup(CEnums::Block, CBlock::Animation, CEnums::BlockContent),
    methodRow("eventPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("eventStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("eventFrameUp", QT_TRANSLATE_NOOP("CIntrospection", "Frame up")),
    methodRow("eventFrameDown", QT_TRANSLATE_NOOP("CIntrospection", "Frame down")),
    // Content of an interactive image block
    methodGroup(CEnums::Block, CBlock::InteractiveImage, CEnums::BlockContent),
    methodRow("eventItemClicked", QT_TRANSLATE_NOOP("CIntrospection", "Item index")),
    // Content of a database table block
    methodGroup(CEnums::Block, CBlock::Table, CEnums::BlockContent),
    methodRow("eventItemIndex", QT_TRANSLATE_NOOP("CIntrospection", "Row number")),
    // Content of a controls block
    methodGroup(CEnums::Block, CBlock::Controls, CEnums::BlockContent),
    methodRow("eventValueChanged", QT_TRANSLATE_NOOP("CIntrospection", "ValueChanged")),
    methodRow("eventChecked", QT_TRANSLATE_NOOP("CIntrospection", "Checked")),
    methodRow("eventUnChecked", QT_TRANSLATE_NOOP("CIntrospection", "UnChecked")),
    methodRow("eventClicked", QT_TRANSLATE_NOOP("CIntrospection", "Clicked")),
    // Content of a calendar block
    methodGroup(CEnums::Block, CBlock::Calendar, CEnums::BlockContent),
    methodRow("eventCurrentDateChanged", QT_TRANSLATE_NOOP("CIntrospection", "Current date changed")),
};

// The actions that a target object can perform, with their arguments.
const IntrospectionMethodEntry actionTable[] = {
    // The project itself
    methodGroup(CEnums::Project, -1, CEnums::Self),
    methodRow("actionShowObjectById", QT_TRANSLATE_NOOP("CIntrospection", "Go to page"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Page")),
    methodRow("actionShowObjectByNum", QT_TRANSLATE_NOOP("CIntrospection", "Go to page number"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Page number")),
    methodRow("actionTurnForward", QT_TRANSLATE_NOOP("CIntrospection", "Next page")),
    methodRow("actionTurnBackward", QT_TRANSLATE_NOOP("CIntrospection", "Prev page")),
    methodRow("actionToggleFloatingWidgets", QT_TRANSLATE_NOOP("CIntrospection", "Toggle floating widgets")),
    methodRow("actionToggleMaximizingWidgets", QT_TRANSLATE_NOOP("CIntrospection", "Toggle maximizing widgets")),
    methodRow("actionHideButton", QT_TRANSLATE_NOOP("CIntrospection", "Hide toolbar button"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Number")),
    methodRow("actionShowButton", QT_TRANSLATE_NOOP("CIntrospection", "Show toolbar button"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Number")),
    // A page itself
    methodGroup(CEnums::Page, -1, CEnums::Self),
    methodRow("actionEntered", QT_TRANSLATE_NOOP("CIntrospection", "Enter")),
    methodRow("actionItemPressed", QT_TRANSLATE_NOOP("CIntrospection", "Press")),
    methodRow("actionItemClicked", QT_TRANSLATE_NOOP("CIntrospection", "Click")),
    methodRow("actionItemDoublePressed", QT_TRANSLATE_NOOP("CIntrospection", "Double click")),
    methodRow("actionUnExpandedBlock", QT_TRANSLATE_NOOP("CIntrospection", "Minimize widget")),
    methodRow("actionZoomOut", QT_TRANSLATE_NOOP("CIntrospection", "Zoom out")),
    methodRow("actionScrollToWidget", QT_TRANSLATE_NOOP("CIntrospection", "Scroll to widget"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Widget index")),
    methodRow("actionScrollToPos", QT_TRANSLATE_NOOP("CIntrospection", "Scroll to position"), "double", QT_TRANSLATE_NOOP("CIntrospection", "X"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Y")),
    methodRow("actionDisableVScroll", QT_TRANSLATE_NOOP("CIntrospection", "Disable vertical scroll")),
    methodRow("actionDisableHScroll", QT_TRANSLATE_NOOP("CIntrospection", "Disable horizontal scroll")),
    methodRow("actionEnableVScroll", QT_TRANSLATE_NOOP("CIntrospection", "Enable vertical scroll")),
    methodRow("actionEnableHScroll", QT_TRANSLATE_NOOP("CIntrospection", "Enable horizontal scroll")),
    // A block or a group of blocks
    methodGroup(CEnums::BlockOrGroup, -1, CEnums::Self),
    methodRow("actionSetPosition", QT_TRANSLATE_NOOP("CIntrospection", "Set position"), "double", QT_TRANSLATE_NOOP("CIntrospection", "X"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Y"), M::Animatable),
    methodRow("actionSetX", QT_TRANSLATE_NOOP("CIntrospection", "Set X"), "double", QT_TRANSLATE_NOOP("CIntrospection", "X"), nullptr, nullptr, M::Animatable),
    methodRow("actionSetY", QT_TRANSLATE_NOOP("CIntrospection", "Set Y"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Y"), nullptr, nullptr, M::Animatable),
    // A block itself (every widget kind)
    methodGroup(CEnums::Block, -1, CEnums::Self),
    methodRow("actionShow", QT_TRANSLATE_NOOP("CIntrospection", "Show")),
    methodRow("actionHide", QT_TRANSLATE_NOOP("CIntrospection", "Hide")),
    methodRow("actionMaximize", QT_TRANSLATE_NOOP("CIntrospection", "Maximize")),
    methodRow("actionMinimize", QT_TRANSLATE_NOOP("CIntrospection", "Minimize")),
    methodRow("actionRotate", QT_TRANSLATE_NOOP("CIntrospection", "Rotate"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Angle"), nullptr, nullptr, M::Animatable),
    methodRow("actionToggleVisible", QT_TRANSLATE_NOOP("CIntrospection", "Toggle visibility")),
    methodRow("actionSetVisible", QT_TRANSLATE_NOOP("CIntrospection", "Set visibility"), "bool", QT_TRANSLATE_NOOP("CIntrospection", "Visibility")),
    methodRow("actionFadeIn", QT_TRANSLATE_NOOP("CIntrospection", "Fade in")),
    methodRow("actionFadeOut", QT_TRANSLATE_NOOP("CIntrospection", "Fade out")),
    methodRow("actionSetOpacity", QT_TRANSLATE_NOOP("CIntrospection", "Set opacity"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Opacity"), nullptr, nullptr, M::Animatable),
    methodRow("actionItemPressed", QT_TRANSLATE_NOOP("CIntrospection", "Press")),
    methodRow("actionItemClicked", QT_TRANSLATE_NOOP("CIntrospection", "Click")),
    methodRow("actionItemDoublePressed", QT_TRANSLATE_NOOP("CIntrospection", "Double click")),
    methodRow("actionToggleMaximize", QT_TRANSLATE_NOOP("CIntrospection", "Toggle maximizing")),
    methodRow("actionDisable", QT_TRANSLATE_NOOP("CIntrospection", "Disable")),
    methodRow("actionEnable", QT_TRANSLATE_NOOP("CIntrospection", "Enable")),
    methodRow("actionDisableInput", QT_TRANSLATE_NOOP("CIntrospection", "Disable input")),
    methodRow("actionEnableInput", QT_TRANSLATE_NOOP("CIntrospection", "Enable input")),
    methodRow("actionBringToFront", QT_TRANSLATE_NOOP("CIntrospection", "Bring to front")),
    methodRow("actionSendToBack", QT_TRANSLATE_NOOP("CIntrospection", "Send to back")),
    methodRow("actionShowControls", QT_TRANSLATE_NOOP("CIntrospection", "Show controls")),
    methodRow("actionHideControls", QT_TRANSLATE_NOOP("CIntrospection", "Hide controls")),
    methodRow("actionShowTitle", QT_TRANSLATE_NOOP("CIntrospection", "Show title")),
    methodRow("actionHideTitle", QT_TRANSLATE_NOOP("CIntrospection", "Hide title")),
    methodRow("actionBlink", QT_TRANSLATE_NOOP("CIntrospection", "Blink"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Minimum opacity"), nullptr, nullptr, M::Animatable),
    methodRow("actionSqueeze", QT_TRANSLATE_NOOP("CIntrospection", "Squeeze"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Minimum scale"), nullptr, nullptr, M::Animatable),
    methodRow("actionFlip", QT_TRANSLATE_NOOP("CIntrospection", "Flip"), "bool", QT_TRANSLATE_NOOP("CIntrospection", "Vertical"), nullptr, nullptr, M::Animatable),
    // Content of a text block
    methodGroup(CEnums::Block, CBlock::Text, CEnums::BlockContent),
    methodRow("actionClearText", QT_TRANSLATE_NOOP("CIntrospection", "Clear text")),
    methodRow("actionAppendText", QT_TRANSLATE_NOOP("CIntrospection", "Append text"), "QString", QT_TRANSLATE_NOOP("CIntrospection", "Text")),
    methodRow("actionSetText", QT_TRANSLATE_NOOP("CIntrospection", "Set text"), "QString", QT_TRANSLATE_NOOP("CIntrospection", "Text")),
    // Content of a gallery block
    methodGroup(CEnums::Block, CBlock::Gallery, CEnums::BlockContent),
    methodRow("actionListForward", QT_TRANSLATE_NOOP("CIntrospection", "Next")),
    methodRow("actionListBackward", QT_TRANSLATE_NOOP("CIntrospection", "Previous")),
    methodRow("actionItemIndex", QT_TRANSLATE_NOOP("CIntrospection", "Item index"), "int", QT_TRANSLATE_NOOP("CIntrospection", "index")),
    methodRow("actionShowAlbum", QT_TRANSLATE_NOOP("CIntrospection", "Show album")),
    methodRow("actionZoomIn", QT_TRANSLATE_NOOP("CIntrospection", "Zoom in")),
    methodRow("actionZoomOut", QT_TRANSLATE_NOOP("CIntrospection", "Zoom out")),
    // Content of an audio block
    methodGroup(CEnums::Block, CBlock::Audio, CEnums::BlockContent),
    methodRow("actionPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("actionStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("actionPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    // Content of a web block
    methodGroup(CEnums::Block, CBlock::Web, CEnums::BlockContent),
    methodRow("actionRunJavaScript", QT_TRANSLATE_NOOP("CIntrospection", "Run JavaScript"), "QString", QT_TRANSLATE_NOOP("CIntrospection", "script"), nullptr, nullptr, M::MultilineText),
    methodRow("actionGoBack", QT_TRANSLATE_NOOP("CIntrospection", "Go back")),
    methodRow("actionGoForward", QT_TRANSLATE_NOOP("CIntrospection", "Go forward")),
    methodRow("actionStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("actionReload", QT_TRANSLATE_NOOP("CIntrospection", "Reload")),
    methodRow("actionLoadHtml", QT_TRANSLATE_NOOP("CIntrospection", "Load html document"), "QString", QT_TRANSLATE_NOOP("CIntrospection", "html"), nullptr, nullptr, M::MultilineText),
    // Content of an online video block
    methodGroup(CEnums::Block, CBlock::OnlineVideo, CEnums::BlockContent),
    methodRow("actionPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("actionStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("actionPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    methodRow("actionNext", QT_TRANSLATE_NOOP("CIntrospection", "Next")),
    methodRow("actionPrev", QT_TRANSLATE_NOOP("CIntrospection", "Prev")),
    methodRow("actionPlayAt", QT_TRANSLATE_NOOP("CIntrospection", "Play Video"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Index")),
    // Content of a video block
    methodGroup(CEnums::Block, CBlock::Video, CEnums::BlockContent),
    methodRow("actionPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("actionStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("actionPause", QT_TRANSLATE_NOOP("CIntrospection", "Pause")),
    // Content of an animation block
    methodGroup(CEnums::Block, CBlock::Animation, CEnums::BlockContent),
    methodRow("actionPlay", QT_TRANSLATE_NOOP("CIntrospection", "Play")),
    methodRow("actionStop", QT_TRANSLATE_NOOP("CIntrospection", "Stop")),
    methodRow("actionFrameUp", QT_TRANSLATE_NOOP("CIntrospection", "Frame up")),
    methodRow("actionFrameDown", QT_TRANSLATE_NOOP("CIntrospection", "Frame down")),
    methodRow("actionSetFrameRate", QT_TRANSLATE_NOOP("CIntrospection", "Set frame rate"), "int", QT_TRANSLATE_NOOP("CIntrospection", "fps")),
    // Content of an interactive image block
    methodGroup(CEnums::Block, CBlock::InteractiveImage, CEnums::BlockContent),
    methodRow("actionCenterOnPoint", QT_TRANSLATE_NOOP("CIntrospection", "Center on point"), "double", QT_TRANSLATE_NOOP("CIntrospection", "X"), "double", QT_TRANSLATE_NOOP("CIntrospection", "Y")),
    methodRow("actionCenterOnItem", QT_TRANSLATE_NOOP("CIntrospection", "Show label"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Index")),
    methodRow("actionZoom", QT_TRANSLATE_NOOP("CIntrospection", "Zoom"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Value")),
    // Content of a database table block
    methodGroup(CEnums::Block, CBlock::Table, CEnums::BlockContent),
    methodRow("actionSetRow", QT_TRANSLATE_NOOP("CIntrospection", "Set row number"), "int", QT_TRANSLATE_NOOP("CIntrospection", "Row number")),
    // Content of a controls block
    methodGroup(CEnums::Block, CBlock::Controls, CEnums::BlockContent),
    methodRow("actionSetValue", QT_TRANSLATE_NOOP("CIntrospection", "ValueChange"), "QString", QT_TRANSLATE_NOOP("CIntrospection", "value")),
    methodRow("actionCheck", QT_TRANSLATE_NOOP("CIntrospection", "Check")),
    methodRow("actionUnCheck", QT_TRANSLATE_NOOP("CIntrospection", "UnCheck")),
    methodRow("actionClick", QT_TRANSLATE_NOOP("CIntrospection", "Click")),
    // Content of a calendar block
    methodGroup(CEnums::Block, CBlock::Calendar, CEnums::BlockContent),
    methodRow("actionSetCurrentDate", QT_TRANSLATE_NOOP("CIntrospection", "Set current date")),
};

} // namespace

// Which groups count as a match is decided by isCompatible on the group's spec, with the request
// as its argument; nothing here looks at the rows themselves. The groups of the event table are of
// type Project, Page or Block, and none is BlockOrGroup. A request for type Group thus meets no
// group of its own type here, while the action table does have one for it.
QVector<CScriptMethod> CIntrospection::getEventsInfo(const CScriptObjectSpec &spec)
{
    // Stays empty when no group matches, so a caller sees an unknown or unsupported spec as an
    // empty list and not as an error. It is declared before the builder because the builder keeps
    // a pointer to it: locals are destroyed in reverse order, so the list outlives the pointer.
    QVector<CScriptMethod> result;
    // The builder copies the request and starts with no compatible group and both flags off. One
    // builder per query keeps the spec and flags of an earlier walk from reaching this one.
    // Because it starts out incompatible, the table has to begin with a group record; a row placed
    // above the first methodGroup would be left out of the result for any request.
    IntrospectionMethodInfoBuilder builder(&result, spec);
    // std::size takes the count from the array type, so adding an entry needs no second edit, and
    // group records are counted along with rows. The order of entries matters more than their
    // number: if eventTextChanged were moved above the methodGroup line for CBlock::Text, it would
    // join the group before it, Block with sub-object Self, and be listed as an event of the block
    // itself. The context literal in each QT_TRANSLATE_NOOP must stay "CIntrospection", since
    // build looks the texts up through CIntrospection::tr.
    builder.build(eventTable, std::size(eventTable));
    // The records stand in table order and duplicates are not merged. A name alone does not
    // identify an event: eventItemIndex reads "Item index" for a gallery and "Row number" for a
    // table, and eventItemClicked occurs for a page, for a block and for the content of an
    // interactive image. Code that searches the list has to compare the spec as well as the name.
    // No event row gives arguments or flags, so the records have empty argument lists and both
    // flags false.
    return result;
}

// Works as getEventsInfo does, over the action table, where one group is of type BlockOrGroup. For
// a request of type Group the builder turns that group into Group, and its rows actionSetPosition,
// actionSetX and actionSetY carry the spec of a group of blocks. For a request of type Block the
// same three rows carry type Block. They are written once in the table and must not be repeated in
// the Block group, or a request that matches both groups would list them twice.
QVector<CScriptMethod> CIntrospection::getActionsInfo(const CScriptObjectSpec &spec)
{
    // Filled in table order, which is also the order the caller receives. The shared BlockOrGroup
    // rows stand before those of the Block group, so where both groups match, actionSetPosition
    // comes ahead of actionShow. Moving a group in the table moves its rows in the result.
    QVector<CScriptMethod> result;
    // The request has to reach the builder before the walk starts, because it is used twice for a
    // group: first to choose between Block and Group for a shared group, then to test the finished
    // spec. The builder keeps its own copy, so a temporary passed in as spec is enough.
    IntrospectionMethodInfoBuilder builder(&result, spec);
    // Arguments and flags are unpacked row by row. actionSetPosition gives the types "double",
    // "double" with the labels X and Y, and its flag makes the record animatable. actionSetX has
    // one argument; since flags is the last parameter of methodRow, the row passes nullptr twice
    // to reach it, and the record gets one type and one label. actionRunJavaScript does the same
    // with MultilineText. A row that stops after its text, such as actionShow, yields empty lists
    // and both flags false.
    builder.build(actionTable, std::size(actionTable));
    // As with events, the same name can stand for several kinds of target. actionStop is listed
    // for audio, web, online video, video and animation content, and actionZoomOut for both a page
    // and gallery content. The spec in each record tells them apart, so it has to be kept with the
    // name when an entry of this list is stored or looked up.
    return result;
}

// Runs the ordinary event query with a request that names no particular object, so the rules on
// order, repeated names and empty results are those of getEventsInfo. There is no separate list of
// descriptors to maintain: a row added to the event table is considered here as well.
QVector<CScriptMethod> CIntrospection::getEventDescriptors()
{
    // Any belongs to the request only. The builder takes the type of each record from its group in
    // the table, so the records returned here still say Project, Page or Block, and a caller can
    // sort them by target. The temporary spec lives until the call returns, and the builder has
    // copied it by then.
    return getEventsInfo(CScriptObjectSpec(CEnums::Any, CEnums::AnySubObject));
}

// The action counterpart of getEventDescriptors, with one difference in the specs it can return.
// The builder replaces BlockOrGroup only when the request is exactly Block or Group. Under a
// request of type Any the shared rows keep BlockOrGroup, so code that reads these records has to
// handle that type besides Project, Page and Block.
QVector<CScriptMethod> CIntrospection::getActionDescriptors()
{
    // For example, the record for actionSetX has type Block when getActionsInfo is asked for a
    // block, but a match found through this call has type BlockOrGroup. Comparing the specs of the
    // two for equality would therefore not pair them up, even though both come from the same table
    // row.
    return getActionsInfo(CScriptObjectSpec(CEnums::Any, CEnums::AnySubObject));
}

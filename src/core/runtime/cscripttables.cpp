/*
 * Holds the fixed vocabulary of events and actions as two constant tables and answers lookups in
 * them. A lookup takes a name plus the type, subtype and sub-object of the object concerned; both
 * find methods pass these to one shared scan, which returns a pointer into a table or null. The
 * list columns, carried value names and argument types, are stored as comma-separated text and are
 * split when asked for. The tables are never written, so lookups need no set-up and no order of
 * calls, and a returned row stays valid while the program runs. One predicate builds on the event
 * lookup to tell which script entries wait for a press on a block.
 */
#include "cscripttables.h"

#include "model/cblock.h"
#include "model/cscript.h"

#include <iterator>

namespace {

using T = CEventTrigger;
using V = CActionVerb;
// These short names keep a table row on one line. They are plain enum values, so findRow compares
// them directly with what the caller passes in.
constexpr CEnums::ObjectType P = CEnums::Project;
// Page and block rows share several event names but not their triggers: eventItemPressed is a
// Pointer row for a page and a Press row for a block. The type column is what keeps them apart.
constexpr CEnums::ObjectType Pg = CEnums::Page;
// Rows of this type do not match a group. An action meant for groups as well has to use BG
// instead.
constexpr CEnums::ObjectType B = CEnums::Block;
// Stands for two object types in one row; typeCovers resolves it. The position actions use it, so
// actionSetX is found for a block and for a group, while actionShow is found for a block only.
constexpr CEnums::ObjectType BG = CEnums::BlockOrGroup;
// Rows for the object itself. They all have subtype -1, so they hold for every kind of widget.
constexpr CEnums::SubObject S = CEnums::Self;
// Rows for what a widget contains. Each of them also names a CBlock subtype, because the same name
// recurs between kinds: eventPlay has separate rows for Audio, OnlineVideo, Video and Animation.
constexpr CEnums::SubObject C = CEnums::BlockContent;

// Columns are the event name, owner type, subtype (-1 for any), sub-object, trigger and the names
// of the carried values. A name alone is not a key: eventItemClicked occurs for a page, for a
// block and for the content of an InteractiveImage, and the last one carries an index while the
// other two carry nothing. A new row must therefore differ from the existing ones in name, type,
// subtype or sub-object, or the scan will never reach it. The trigger matters in this file too,
// since needsActionSwitch picks out the Press rows.
const CEventRow eventRows[] = {
    {"eventEnteredPage", P, -1, S, T::Runtime, "index"},
    {"eventLeavedPage", P, -1, S, T::Runtime, "index"},
    {"eventOpenedProject", P, -1, S, T::Runtime, ""},
    {"eventOpenedContents", P, -1, S, T::Bar, ""},
    {"eventClosedContents", P, -1, S, T::Bar, ""},
    {"eventInactiveSec1", P, -1, S, T::Runtime, ""},
    {"eventInactiveSec5", P, -1, S, T::Runtime, ""},
    {"eventInactiveSec10", P, -1, S, T::Runtime, ""},
    {"eventInactiveSec30", P, -1, S, T::Runtime, ""},
    {"eventInactiveSec60", P, -1, S, T::Runtime, ""},
    {"eventContentsButtonPressed", P, -1, S, T::Bar, ""},
    {"eventSareButtonPressed", P, -1, S, T::Bar, ""},
    {"eventPrintButtonPressed", P, -1, S, T::Bar, ""},
    {"eventRotateButtonPressed", P, -1, S, T::Bar, ""},
    {"eventMarkerButtonPressed", P, -1, S, T::Bar, ""},
    {"eventExitButtonPressed", P, -1, S, T::Bar, ""},
    {"eventNavigationRowPointPressed", P, -1, S, T::Bar, "index"},
    {"eventNavigationRowNextPressed", P, -1, S, T::Bar, ""},
    {"eventNavigationRowPrevPressed", P, -1, S, T::Bar, ""},
    {"eventButton1Pressed", P, -1, S, T::Bar, ""},
    {"eventButton2Pressed", P, -1, S, T::Bar, ""},
    {"eventButton3Pressed", P, -1, S, T::Bar, ""},
    {"eventButton4Pressed", P, -1, S, T::Bar, ""},
    {"eventButton5Pressed", P, -1, S, T::Bar, ""},
    {"eventButton6Pressed", P, -1, S, T::Bar, ""},
    {"eventButton7Pressed", P, -1, S, T::Bar, ""},
    {"eventButton8Pressed", P, -1, S, T::Bar, ""},
    {"eventButton9Pressed", P, -1, S, T::Bar, ""},
    {"eventButton10Pressed", P, -1, S, T::Bar, ""},

    {"eventEntered", Pg, -1, S, T::Runtime, "index"},
    {"eventLeaved", Pg, -1, S, T::Runtime, "index"},
    {"eventExpandedBlock", Pg, -1, S, T::Value, "index"},
    {"eventUnExpandedBlock", Pg, -1, S, T::Value, "index"},
    {"eventTouchStarted", Pg, -1, S, T::Pointer, ""},
    {"eventTouchFinished", Pg, -1, S, T::Pointer, ""},
    {"eventItemPressed", Pg, -1, S, T::Pointer, ""},
    {"eventItemClicked", Pg, -1, S, T::Pointer, ""},
    {"eventItemDoublePressed", Pg, -1, S, T::Pointer, ""},

    {"eventHided", B, -1, S, T::Value, ""},
    {"eventShowed", B, -1, S, T::Value, ""},
    {"eventExpandedBlock", B, -1, S, T::Value, ""},
    {"eventUnExpandedBlock", B, -1, S, T::Value, ""},
    {"eventItemPressed", B, -1, S, T::Press, ""},
    {"eventItemClicked", B, -1, S, T::Press, ""},
    {"eventItemDoublePressed", B, -1, S, T::Press, ""},
    {"eventDragStart", B, -1, S, T::Pointer, ""},
    {"eventDragEnd", B, -1, S, T::Pointer, ""},
    {"eventFadeIn", B, -1, S, T::Value, ""},
    {"eventFadeOut", B, -1, S, T::Value, ""},
    {"eventOpacityStart", B, -1, S, T::Value, "value"},
    {"eventOpacityEnd", B, -1, S, T::Value, "value"},
    {"eventToggleVisible", B, -1, S, T::Value, "value"},
    {"eventToggleMaximize", B, -1, S, T::Value, "value"},

    {"eventTextChanged", B, CBlock::Text, C, T::Value, "value"},
    {"eventListedForward", B, CBlock::Gallery, C, T::Kind, "index"},
    {"eventListedBackward", B, CBlock::Gallery, C, T::Kind, "index"},
    {"eventItemIndex", B, CBlock::Gallery, C, T::Kind, "index"},
    {"eventShowThumbs", B, CBlock::Gallery, C, T::Kind, ""},
    {"eventHideThumbs", B, CBlock::Gallery, C, T::Kind, ""},
    {"eventPlay", B, CBlock::Audio, C, T::Kind, ""},
    {"eventStop", B, CBlock::Audio, C, T::Kind, ""},
    {"eventPause", B, CBlock::Audio, C, T::Kind, ""},
    {"eventJavaScriptRunned", B, CBlock::Web, C, T::Kind, "result"},
    {"eventLoaded", B, CBlock::Web, C, T::Kind, ""},
    {"eventError", B, CBlock::Web, C, T::Kind, ""},
    {"eventProgress", B, CBlock::Web, C, T::Kind, "progress"},
    {"eventPlay", B, CBlock::OnlineVideo, C, T::Kind, ""},
    {"eventStop", B, CBlock::OnlineVideo, C, T::Kind, ""},
    {"eventPause", B, CBlock::OnlineVideo, C, T::Kind, ""},
    {"eventVideoChanged", B, CBlock::OnlineVideo, C, T::Kind, "index"},
    {"eventPlay", B, CBlock::Video, C, T::Kind, ""},
    {"eventStop", B, CBlock::Video, C, T::Kind, ""},
    {"eventPause", B, CBlock::Video, C, T::Kind, ""},
    {"eventPlay", B, CBlock::Animation, C, T::Kind, ""},
    {"eventStop", B, CBlock::Animation, C, T::Kind, ""},
    {"eventFrameUp", B, CBlock::Animation, C, T::Kind, "index"},
    {"eventFrameDown", B, CBlock::Animation, C, T::Kind, "index"},
    {"eventItemClicked", B, CBlock::InteractiveImage, C, T::Kind, "index"},
    {"eventItemIndex", B, CBlock::Table, C, T::Kind, "index"},
    {"eventValueChanged", B, CBlock::Controls, C, T::Kind, "value"},
    {"eventChecked", B, CBlock::Controls, C, T::Kind, ""},
    {"eventUnChecked", B, CBlock::Controls, C, T::Kind, ""},
    {"eventClicked", B, CBlock::Controls, C, T::Kind, ""},
    {"eventCurrentDateChanged", B, CBlock::Calendar, C, T::Kind, "date"},
};

// The first four columns are matched as in the event table. The verb then decides which of the
// next columns count: SetValue rows give a map and a key, such as "base" and "visible" with the
// literal "true" for actionShow, whereas CallKind, CallItem and CallPage rows leave the map empty
// and give a function name, and RaiseEvent rows give an event name. An event name used here should
// also exist in the event table for the same owner type, as eventItemPressed does for pages and
// blocks. The argument types follow, then two flags; rows with the second flag set have the first
// set as well.
const CActionRow actionRows[] = {
    {"actionShowObjectById", P, -1, S, V::ShowPageById, "", "", "", "int", false, false},
    {"actionShowObjectByNum", P, -1, S, V::ShowPageByNum, "", "", "", "int", false, false},
    {"actionTurnForward", P, -1, S, V::TurnForward, "", "", "", "", false, false},
    {"actionTurnBackward", P, -1, S, V::TurnBackward, "", "", "", "", false, false},
    {"actionToggleFloatingWidgets", P, -1, S, V::ToggleFloating, "", "", "", "", false, false},
    {"actionToggleMaximizingWidgets", P, -1, S, V::ToggleMaximizing, "", "", "", "", false, false},
    {"actionHideButton", P, -1, S, V::HideButton, "", "", "", "int", false, false},
    {"actionShowButton", P, -1, S, V::ShowButton, "", "", "", "int", false, false},

    {"actionEntered", Pg, -1, S, V::RaiseEvent, "", "eventEntered", "", "", false, false},
    {"actionItemPressed", Pg, -1, S, V::RaiseEvent, "", "eventItemPressed", "", "", false, false},
    {"actionItemClicked", Pg, -1, S, V::RaiseEvent, "", "eventItemClicked", "", "", false, false},
    {"actionItemDoublePressed", Pg, -1, S, V::RaiseEvent, "", "eventItemDoublePressed", "", "", false, false},
    {"actionUnExpandedBlock", Pg, -1, S, V::Unmaximize, "", "", "", "", false, false},
    {"actionZoomOut", Pg, -1, S, V::CallPage, "", "zoomOut", "", "", false, false},
    {"actionScrollToWidget", Pg, -1, S, V::CallPage, "", "scrollToWidget", "", "int", false, false},
    {"actionScrollToPos", Pg, -1, S, V::CallPage, "", "scrollToPosition", "", "double,double", false, false},
    {"actionDisableVScroll", Pg, -1, S, V::SetValue, "play", "verticalScroll", "false", "", false, false},
    {"actionDisableHScroll", Pg, -1, S, V::SetValue, "play", "horizontalScroll", "false", "", false, false},
    {"actionEnableVScroll", Pg, -1, S, V::SetValue, "play", "verticalScroll", "true", "", false, false},
    {"actionEnableHScroll", Pg, -1, S, V::SetValue, "play", "horizontalScroll", "true", "", false, false},

    {"actionSetPosition", BG, -1, S, V::SetPosition, "base", "", "", "double,double", true, true},
    {"actionSetX", BG, -1, S, V::SetValue, "base", "x", "", "double", true, true},
    {"actionSetY", BG, -1, S, V::SetValue, "base", "y", "", "double", true, true},

    {"actionShow", B, -1, S, V::SetValue, "base", "visible", "true", "", false, false},
    {"actionHide", B, -1, S, V::SetValue, "base", "visible", "false", "", false, false},
    {"actionMaximize", B, -1, S, V::SetValue, "base", "maximized", "true", "", false, false},
    {"actionMinimize", B, -1, S, V::SetValue, "base", "maximized", "false", "", false, false},
    {"actionRotate", B, -1, S, V::SetValue, "base", "rotationZ", "", "double", true, false},
    {"actionToggleVisible", B, -1, S, V::ToggleValue, "base", "visible", "", "", false, false},
    {"actionSetVisible", B, -1, S, V::SetValue, "base", "visible", "", "bool", false, false},
    {"actionFadeIn", B, -1, S, V::SetValue, "style", "blockOpacity", "1", "", false, false},
    {"actionFadeOut", B, -1, S, V::SetValue, "style", "blockOpacity", "0", "", false, false},
    {"actionSetOpacity", B, -1, S, V::SetValue, "style", "blockOpacity", "", "double", true, true},
    {"actionItemPressed", B, -1, S, V::RaiseEvent, "", "eventItemPressed", "", "", false, false},
    {"actionItemClicked", B, -1, S, V::RaiseEvent, "", "eventItemClicked", "", "", false, false},
    {"actionItemDoublePressed", B, -1, S, V::RaiseEvent, "", "eventItemDoublePressed", "", "", false, false},
    {"actionToggleMaximize", B, -1, S, V::ToggleValue, "base", "maximized", "", "", false, false},
    {"actionDisable", B, -1, S, V::SetValue, "play", "enabled", "false", "", false, false},
    {"actionEnable", B, -1, S, V::SetValue, "play", "enabled", "true", "", false, false},
    {"actionDisableInput", B, -1, S, V::SetValue, "play", "input", "false", "", false, false},
    {"actionEnableInput", B, -1, S, V::SetValue, "play", "input", "true", "", false, false},
    {"actionBringToFront", B, -1, S, V::BringToFront, "base", "zOrder", "", "", false, false},
    {"actionSendToBack", B, -1, S, V::SendToBack, "base", "zOrder", "", "", false, false},
    {"actionShowControls", B, -1, S, V::SetValue, "play", "controls", "true", "", false, false},
    {"actionHideControls", B, -1, S, V::SetValue, "play", "controls", "false", "", false, false},
    {"actionShowTitle", B, -1, S, V::SetValue, "play", "title", "true", "", false, false},
    {"actionHideTitle", B, -1, S, V::SetValue, "play", "title", "false", "", false, false},
    {"actionBlink", B, -1, S, V::CallItem, "", "blink", "", "double", true, true},
    {"actionSqueeze", B, -1, S, V::CallItem, "", "squeeze", "", "double", true, true},
    {"actionFlip", B, -1, S, V::CallItem, "", "flip", "", "bool", true, false},

    {"actionClearText", B, CBlock::Text, C, V::SetValue, "content", "plainText", "", "", false, false},
    {"actionAppendText", B, CBlock::Text, C, V::AppendValue, "content", "plainText", "", "QString", false, false},
    {"actionSetText", B, CBlock::Text, C, V::SetValue, "content", "plainText", "", "QString", false, false},
    {"actionListForward", B, CBlock::Gallery, C, V::CallKind, "", "listForward", "", "", false, false},
    {"actionListBackward", B, CBlock::Gallery, C, V::CallKind, "", "listBackward", "", "", false, false},
    {"actionItemIndex", B, CBlock::Gallery, C, V::CallKind, "", "showItem", "", "int", false, false},
    {"actionShowAlbum", B, CBlock::Gallery, C, V::CallKind, "", "showAlbum", "", "", false, false},
    {"actionZoomIn", B, CBlock::Gallery, C, V::CallKind, "", "zoomIn", "", "", false, false},
    {"actionZoomOut", B, CBlock::Gallery, C, V::CallKind, "", "zoomOut", "", "", false, false},
    {"actionPlay", B, CBlock::Audio, C, V::CallKind, "", "play", "", "", false, false},
    {"actionStop", B, CBlock::Audio, C, V::CallKind, "", "stop", "", "", false, false},
    {"actionPause", B, CBlock::Audio, C, V::CallKind, "", "pause", "", "", false, false},
    {"actionRunJavaScript", B, CBlock::Web, C, V::CallKind, "", "runJavaScript", "", "QString", false, false},
    {"actionGoBack", B, CBlock::Web, C, V::CallKind, "", "goBack", "", "", false, false},
    {"actionGoForward", B, CBlock::Web, C, V::CallKind, "", "goForward", "", "", false, false},
    {"actionStop", B, CBlock::Web, C, V::CallKind, "", "stop", "", "", false, false},
    {"actionReload", B, CBlock::Web, C, V::CallKind, "", "reload", "", "", false, false},
    {"actionLoadHtml", B, CBlock::Web, C, V::CallKind, "", "loadHtml", "", "QString", false, false},
    {"actionPlay", B, CBlock::OnlineVideo, C, V::CallKind, "", "play", "", "", false, false},
    {"actionStop", B, CBlock::OnlineVideo, C, V::CallKind, "", "stop", "", "", false, false},
    {"actionPause", B, CBlock::OnlineVideo, C, V::CallKind, "", "pause", "", "", false, false},
    {"actionNext", B, CBlock::OnlineVideo, C, V::CallKind, "", "next", "", "", false, false},
    {"actionPrev", B, CBlock::OnlineVideo, C, V::CallKind, "", "previous", "", "", false, false},
    {"actionPlayAt", B, CBlock::OnlineVideo, C, V::CallKind, "", "playAt", "", "int", false, false},
    {"actionPlay", B, CBlock::Video, C, V::CallKind, "", "play", "", "", false, false},
    {"actionStop", B, CBlock::Video, C, V::CallKind, "", "stop", "", "", false, false},
    {"actionPause", B, CBlock::Video, C, V::CallKind, "", "pause", "", "", false, false},
    {"actionPlay", B, CBlock::Animation, C, V::CallKind, "", "play", "", "", false, false},
    {"actionStop", B, CBlock::Animation, C, V::CallKind, "", "stop", "", "", false, false},
    {"actionFrameUp", B, CBlock::Animation, C, V::CallKind, "", "frameUp", "", "", false, false},
    {"actionFrameDown", B, CBlock::Animation, C, V::CallKind, "", "frameDown", "", "", false, false},
    {"actionSetFrameRate", B, CBlock::Animation, C, V::CallKind, "", "setFrameRate", "", "int", false, false},
    {"actionCenterOnPoint", B, CBlock::InteractiveImage, C, V::CallKind, "", "centerOnPoint", "", "double,double", false, false},
    {"actionCenterOnItem", B, CBlock::InteractiveImage, C, V::CallKind, "", "centerOnItem", "", "int", false, false},
    {"actionZoom", B, CBlock::InteractiveImage, C, V::CallKind, "", "zoom", "", "int", false, false},
    {"actionSetRow", B, CBlock::Table, C, V::CallKind, "", "setRow", "", "int", false, false},
    {"actionSetValue", B, CBlock::Controls, C, V::CallKind, "", "setValue", "", "QString", false, false},
    {"actionCheck", B, CBlock::Controls, C, V::CallKind, "", "check", "", "", false, false},
    {"actionUnCheck", B, CBlock::Controls, C, V::CallKind, "", "uncheck", "", "", false, false},
    {"actionClick", B, CBlock::Controls, C, V::CallKind, "", "click", "", "", false, false},
    {"actionSetCurrentDate", B, CBlock::Calendar, C, V::CallKind, "", "setCurrentDate", "", "", false, false},
};

// Tells whether a row written for rowType applies to an object of the given type. The relation
// runs one way: a BlockOrGroup row covers a Block, but asking with BlockOrGroup does not find a
// row written for Block.
bool typeCovers(CEnums::ObjectType rowType, CEnums::ObjectType type)
{
    // BlockOrGroup itself is accepted too, so a caller that knows no more than that still finds
    // the shared rows.
    if (rowType == CEnums::BlockOrGroup)
        return type == CEnums::Block || type == CEnums::Group || type == CEnums::BlockOrGroup;
    // All other row types need an exact match, so project and page rows never apply to a block.
    return rowType == type;
}

// One scan serves both tables; it is a template because the row structs are different types that
// share the name, type, subType and subObject fields. The range is half-open, end being one past
// the last row. All four conditions must hold for the same row.
template<typename Row>
const Row *findRow(const Row *begin, const Row *end, const QString &name, CEnums::ObjectType type, int subType,
                   CEnums::SubObject subObject)
{
    // A plain linear scan in table order, so the cost grows with the table. Code that needs a row
    // repeatedly does better to keep the pointer, as CScriptRuntime has a place for in Indexed.
    for (const Row *row = begin; row != end; ++row) {
        if (name != QLatin1String(row->name) || !typeCovers(row->type, type))
            continue;
        // A negative subtype in the row accepts any widget kind. The test is for >= 0 and not > 0,
        // so a subtype whose enum value is 0 is still compared.
        if (row->subType >= 0 && row->subType != subType)
            continue;
        // An entry's object names its sub-object; one that does not (0)
        // stands for the object itself, and a content row needs content.
        const CEnums::SubObject asked = subObject == CEnums::AnySubObject ? CEnums::Self : subObject;
        // This separates equal names on one widget. For an InteractiveImage, eventItemClicked
        // asked with Self gives the Press row, and asked with BlockContent gives the Kind row that
        // carries an index.
        if (row->subObject != asked)
            continue;
        // The first match wins, so a later row with the same four matching columns would be dead.
        return row;
    }
    // Null covers an unknown name as well as a known name on the wrong owner, such as actionPlay
    // on a Text block. Callers have to test for it before they read the row.
    return nullptr;
}

// Splits a comma-separated table column into its parts, keeping their order: "double,double" gives
// two entries and "index" gives one.
QStringList splitList(const char *text)
{
    // Skipping empty parts makes an empty column an empty list; otherwise it would give a list
    // with one empty string and look like one value. Parts are not trimmed, so the columns must be
    // written without spaces after the commas.
    return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// The array has no end marker, so walk it with count() as the bound.
const CEventRow *CEventTable::rows()
{
    return eventRows;
}

// The size is taken from the array itself, so adding or removing a row needs no change here.
int CEventTable::count()
{
    return int(std::size(eventRows));
}

// Finds the event row for a source object, or null. For example eventItemIndex with Block,
// CBlock::Table and BlockContent gives the Table row and not the Gallery one of the same name.
const CEventRow *CEventTable::find(const QString &name, CEnums::ObjectType type, int subType,
                                   CEnums::SubObject subObject)
{
    return findRow(std::begin(eventRows), std::end(eventRows), name, type, subType, subObject);
}

// Names the values that come with the event, in table order; the list is empty for an event that
// carries none. These are names such as "index" or "progress", not the values.
QStringList CEventTable::carried(const CEventRow &row)
{
    return splitList(row.carried);
}

// True when the entry's event is a press, click or double press on a block itself, the three rows
// with the Press trigger. Page events of the same names give false, as do content events.
bool CEventTable::needsActionSwitch(const CScriptEntry &entry)
{
    // The source is read before the entry type is checked, so source() is also called on entries
    // of type NoEntry.
    const CScriptObject source = entry.source();
    if (entry.type() == CScriptEntry::NoEntry || source.type() != CEnums::Block || entry.event().isNull())
        return false;
    // The sub-object takes part in the lookup: a source that leaves it unset is treated as the
    // block itself, so its eventItemClicked still reaches the Press row.
    const CEventRow *row = find(entry.event().name(), source.type(), source.subType(), source.subObject());
    // An event name that the table does not have for this block gives null, and the answer is then
    // false.
    return row && row->trigger == CEventTrigger::Press;
}

// Rows are handed out by address and may be kept, for instance in CScriptRuntime::Indexed, because
// the table has static storage. The bound for walking them is count().
const CActionRow *CActionTable::rows()
{
    return actionRows;
}

int CActionTable::count()
{
    return int(std::size(actionRows));
}

// Finds the action row for a target object, or null. The subtype must be the target's real one for
// content actions: actionStop exists for five widget kinds, and with the Web subtype it gives the
// Web row.
const CActionRow *CActionTable::find(const QString &name, CEnums::ObjectType type, int subType,
                                     CEnums::SubObject subObject)
{
    return findRow(std::begin(actionRows), std::end(actionRows), name, type, subType, subObject);
}

// Gives the type names of the arguments in the order the action takes them, so the list length is
// the number of arguments: actionScrollToPos has two doubles, actionShow has none. The names are
// plain text such as "int" or "QString"; nothing here checks them.
QStringList CActionTable::argumentTypes(const CActionRow &row)
{
    return splitList(row.argumentTypes);
}

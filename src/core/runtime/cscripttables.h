#pragma once

#include "cenums.h"

#include <QString>
#include <QStringList>

class CScriptEntry;

// What the player does with the events and actions that action entries
// name. Entries are matched by script name and the spec of their source or
// target; names found in neither table are never run. The rows are data:
// one dispatcher reads them.

// How an event comes about while a presentation plays.
enum class CEventTrigger {
    Runtime,  // the player itself: pages, project, inactivity
    Bar,      // a button of the bars
    Pointer,  // presses and touches of the page view
    Press,    // presses of a widget marked for actions (CBlock::action)
    Value,    // a change of a run-time value
    Kind,     // the widget kind's component
};

struct CEventRow
{
    const char *name;
    CEnums::ObjectType type;
    int subType;
    CEnums::SubObject subObject;
    CEventTrigger trigger;
    // The values the event carries, in order ("index", "value", "date",
    // "progress", "result"), comma-separated; an Event argument n takes the
    // n-th of them.
    const char *carried;
};

class CEventTable
{
public:
    static const CEventRow *rows();
    static int count();
    // The row of name whose spec covers the source; null when none does.
    static const CEventRow *find(const QString &name, CEnums::ObjectType type, int subType,
                                 CEnums::SubObject subObject);
    static QStringList carried(const CEventRow &row);
    // Whether the entry's event comes from presses of its source widget:
    // it runs only while that widget is marked for actions.
    static bool needsActionSwitch(const CScriptEntry &entry);
};

// What an action does.
enum class CActionVerb {
    SetValue,      // a run-time value: the argument, or the row's fixed value
    ToggleValue,   // a boolean run-time value turned over
    AppendValue,   // a text run-time value with the argument appended
    SetPosition,   // x and y together
    BringToFront,  // zOrder above every sibling
    SendToBack,    // zOrder below every sibling
    CallKind,      // a function of the widget kind's component
    CallItem,      // a function of the widget's frame (effects)
    CallPage,      // a function of the page view (scrolling, zoom)
    RaiseEvent,    // the target's own event of that name
    Unmaximize,    // every block of the page back to its place
    TurnForward,
    TurnBackward,
    ShowPageById,
    ShowPageByNum,
    ToggleFloating,
    ToggleMaximizing,
    ShowButton,
    HideButton,
};

struct CActionRow
{
    const char *name;
    CEnums::ObjectType type;
    int subType;
    CEnums::SubObject subObject;
    CActionVerb verb;
    // The run-time map ("base", "style", "content", "play") and the value
    // of SetValue, ToggleValue and AppendValue; the function of the Call
    // verbs; the event of RaiseEvent.
    const char *map;
    const char *key;
    // The value set when the action takes no argument.
    const char *fixed;
    // Qt type names of the arguments, comma-separated.
    const char *argumentTypes;
    bool animatable;
    // Const arguments are fractions (0.5 for half).
    bool percentage;
};

class CActionTable
{
public:
    static const CActionRow *rows();
    static int count();
    // The row of name for the target: the first whose spec covers it.
    static const CActionRow *find(const QString &name, CEnums::ObjectType type, int subType,
                                  CEnums::SubObject subObject);
    static QStringList argumentTypes(const CActionRow &row);
};

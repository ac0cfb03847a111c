/*
 * Maps a command type to a newly made property command, so that callers need not know the command
 * classes. One overload takes the object to edit and checks its class first; the other takes a
 * magazine with base paths and passes them on without looking them up. A type that an overload
 * does not handle gives null, so callers must check the result.
 */
#include "ccommandfactory.h"

#include "cbarstylecommand.h"
#include "model/cbase.h"
#include "cbasepropertycommand.h"
#include "ccirclemenucommand.h"
#include "cdelegatepropertycommand.h"
#include "ceditorproperties.h"
#include "ceditorpropertycommand.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylecirclemenu.h"
#include "cstylefontpropertycommand.h"
#include "model/cstylemagazine.h"
#include "cstylemagazinepropertycommand.h"
#include "cstylepropertycommand.h"

namespace {

// The checked cast behind the first overload: an object of another class gives null, which makes
// the case fall through to the null result instead of building a command over the wrong type.
template <typename T>
T *cast(CGeneratedClass *object)
{
    return object ? qobject_cast<T *>(object) : nullptr;
}

} // namespace

// Each case builds its command only after the cast has succeeded. Circle menu presets have no case
// of their own: they start as CommandCircleMenu and change their id when a preset is set.
CAbstractGeneratedClassCommand *CCommandFactory::createCommand(CommandType type, CGeneratedClass *object)
{
    switch (type) {
    case CommandBaseProperty:
        if (auto *base = cast<CBase>(object))
            return new CBasePropertyCommand(base);
        break;
    case CommandBarStyle:
        if (auto *style = cast<CStyleBar>(object))
            return new CBarStyleCommand(style);
        break;
    case CommandStyleMagazineProperty:
        if (auto *style = cast<CStyleMagazine>(object))
            return new CStyleMagazinePropertyCommand(style);
        break;
    case CommandCircleMenu:
        if (auto *style = cast<CStyleCircleMenu>(object))
            return new CCircleMenuCommand(style);
        break;
    case CommandStyleProperty:
        if (auto *style = cast<CStyle>(object))
            return new CStylePropertyCommand(style);
        break;
    case CommandEditorProperty:
        if (auto *properties = cast<CEditorProperties>(object))
            return new CEditorPropertyCommand(properties);
        break;
    default:
        break;
    }
    return nullptr;
}

// Neither the magazine nor the paths are checked here. The number is used for delegate and font
// commands, the plugged object path for one type alone; the other cases ignore them.
CAbstractGeneratedClassCommand *CCommandFactory::createCommand(CommandType type, CMagazine *magazine,
                                                               const QStringList &paths, int number,
                                                               const QString &pluggedObjectPath)
{
    switch (type) {
    case CommandDelegateProperty:
        return new CDelegatePropertyCommand(magazine, paths, number);
    // The same class as the plain delegate command, told apart by the plugged object path. The
    // path is set before the command is handed out, so the caller receives it complete.
    case CommandDelegatePluggedObjectProperty: {
        auto *command = new CDelegatePropertyCommand(magazine, paths, number);
        command->setPluggedObjectPath(pluggedObjectPath);
        return command;
    }
    case CommandBaseProperty:
        return new CBasePropertyCommand(magazine, paths);
    case CommandStyleProperty:
        return new CStylePropertyCommand(magazine, paths);
    case CommandStyleFontProperty:
        return new CStyleFontPropertyCommand(magazine, paths, number);
    default:
        return nullptr;
    }
}

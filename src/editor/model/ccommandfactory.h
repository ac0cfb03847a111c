#pragma once

#include "cundocommand.h"

#include <QString>
#include <QStringList>

class CAbstractGeneratedClassCommand;
class CGeneratedClass;
class CMagazine;

// Makes the property command of a command type, for the binders. The
// commands have no parent; the caller owns them until they are pushed.
class CCommandFactory
{
public:
    // For a command over one object: the object must be of the class that
    // the type edits. Null for another class, a null object or a type that
    // has no such form.
    static CAbstractGeneratedClassCommand *createCommand(CommandType type, CGeneratedClass *object);
    // For a command over base paths below the magazine; number is the widget
    // kind of delegate commands and the font index of font commands.
    static CAbstractGeneratedClassCommand *createCommand(CommandType type, CMagazine *magazine,
                                                         const QStringList &paths, int number,
                                                         const QString &pluggedObjectPath);
};

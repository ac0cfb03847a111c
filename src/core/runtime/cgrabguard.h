#pragma once

#include <QString>

// Where a picture of an item may be saved: Qt's grab result saves itself
// (saveToFile) wherever a script tells it, and opens that file for writing
// before it knows whether it can write the format, which leaves a file of
// another kind empty. Every grab result of the program is guarded once it
// is made: it saves only into the working folder (a relative name is taken
// from there; links are refused) and only under a suffix of a picture
// format it can write; anything else is refused, said in the author's
// log, and leaves the file as it was.
//
// Qt offers no public way in: each result gets a meta-object of its own
// (through the object's private interface) that checks the call first.
namespace CGrabGuard {

// Once per program, with the application object.
void install();
// Where a grab saved as fileName lands; empty when it may not be saved.
QString target(const QString &fileName);

} // namespace CGrabGuard

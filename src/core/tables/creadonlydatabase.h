#pragma once

#include <QSqlDatabase>
#include <QString>

// Table databases of the working folder as the project's blocks read them:
// one read-only connection per file, of their own (never the editor's, never
// creating a file that is missing), shared by the readers of the GUI thread.
namespace CReadOnlyDatabase {

// The read-only connection to the file at path, opened.
QSqlDatabase connection(const QString &path);

} // namespace CReadOnlyDatabase

/*
 * Returns the fixed file names, extensions and format number; the dialog filter alone is
 * translated.
 */
#include "cvariables.h"

#include <QCoreApplication>

QString CVariables::cacheFileExtension()
{
    return QStringLiteral(".qlp");
}

QString CVariables::cachePackageFileFilter()
{
    return QCoreApplication::translate("CVariables", "Quillon project (*.qlp)");
}

QString CVariables::magazineFilename()
{
    return QStringLiteral("magazine.xml");
}

QString CVariables::autosaveFilename()
{
    return QStringLiteral("autosave.xml");
}

QString CVariables::exportFileExtension()
{
    return QStringLiteral(".app");
}

QString CVariables::mailConfigFilename()
{
    return QStringLiteral("sendmail.ini");
}

int CVariables::modelFormatVersion()
{
    // CXmlData writes this number into the model file and refuses a file with a higher one.
    return 1;
}

#pragma once

#include <QString>

// Fixed names and extensions of the program's files. Thread-safe.
class CVariables
{
public:
    static QString cacheFileExtension();      // ".qlp"
    static QString cachePackageFileFilter();  // file dialog filter for packages
    static QString magazineFilename();        // model file inside the working folder
    static QString autosaveFilename();        // autosave file inside the working folder
    static QString exportFileExtension();     // exported player bundles
    static QString mailConfigFilename();      // mail-sender settings, inside appDataPath()
    static int modelFormatVersion();          // version of the model file format
};

#pragma once

#include "cblock.h"

#include <QString>

// The texts that name each widget kind in stored files and logs.
class CDelegatesInfo
{
public:
    static QString typeToString(CBlock::DelegateType type);
    // The kind named by text; the no-block marker for a text that names none.
    static CBlock::DelegateType stringToType(const QString &text);
};

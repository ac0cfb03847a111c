/*
 * Converts delegate types to and from text through CBlock, answering NoBlock when CBlock cannot
 * read the text.
 */
#include "cdelegatesinfo.h"

QString CDelegatesInfo::typeToString(CBlock::DelegateType type)
{
    return CBlock::typeString(type);
}

CBlock::DelegateType CDelegatesInfo::stringToType(const QString &text)
{
    CBlock::DelegateType type = CBlock::NoBlock;
    if (!CBlock::typeFromString(text, &type))
        return CBlock::NoBlock;
    return type;
}

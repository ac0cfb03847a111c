/*
 * Gives a block a script entry that connects its click event to the project's action of turning
 * forward.
 */
#pragma once

#include "model/cblock.h"
#include "model/cscriptadaptor.h"

// Makes block an action widget whose click turns to the next page.
inline void addNextPageClick(CBlock *block)
{
    block->setAction(true);
    CScriptEntry entry;
    entry.setType(CScriptEntry::Connection);
    // The source holds the id the block has at this moment, while the target is the project
    // itself, given with id 0.
    entry.setSource(CScriptObject(CEnums::Block, CEnums::Self, block->id()));
    entry.setEvent(CScriptMethod(CScriptObjectSpec(CEnums::Block, CEnums::Self), false, false,
                                 QStringLiteral("eventItemClicked"), QStringLiteral("Click")));
    entry.setTarget(CScriptObject(CEnums::Project, CEnums::Self, 0));
    entry.setAction(CScriptMethod(CScriptObjectSpec(CEnums::Project, CEnums::Self), false, false,
                                  QStringLiteral("actionTurnForward"), QStringLiteral("Next page")));
    block->scriptAdaptor()->addEntry(entry);
}

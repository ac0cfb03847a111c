/*
 * Copies a new style or font onto a root base, adjusts the bases in scope below it and puts the
 * old values back on undo. The factories setStyle and setStyleFont copy the given object and save
 * the current state at once, so saving happens when the command is built, not when it first runs.
 * The saved list carries no paths: entry 0 is the root's and the others follow in walk order. Save
 * and undo must therefore visit the same bases in the same order, which needs the tree to have its
 * build-time shape again when undo runs.
 */
#include "cstylesetcommand.h"

#include "model/cbase.h"
#include "model/cblock.h"
#include "model/cpage.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"

namespace {

using Walk = CBase::Container<CBase *>::iterator;

// The subtree of root in pre-order, the root itself left out.
template <typename Visit>
void forEachBelow(CBase *root, Visit visit)
{
    Walk it(root, 0, false);
    const Walk end(root, -1, false);
    // The increment ahead of the first comparison steps past the root, which callers handle on
    // their own before they walk.
    for (++it; it != end; ++it)
        visit(*it);
}

} // namespace

CStyleSetCommand::CStyleSetCommand(CMagazine *magazine, const QString &path, RecursionOption option,
                                   CUndoCommand *parent)
    : CUndoCommand(parent)
    , m_magazine(magazine)
    , m_path(path)
    , m_recursion(option)
{
}

CStyleSetCommand::~CStyleSetCommand()
{
    // The command created these copies with new, so it has to dispose of them; deleteLater leaves
    // the deletion itself to the event loop.
    if (m_newStyle)
        m_newStyle->deleteLater();
    if (m_newFont)
        m_newFont->deleteLater();
    for (CStyle *style : qAsConst(m_savedStyles))
        style->deleteLater();
    for (CStyleFont *font : qAsConst(m_savedFonts)) {
        // An entry is null where the font was not a custom one when it was saved.
        if (font)
            font->deleteLater();
    }
}

CStyleSetCommand *CStyleSetCommand::setStyle(CMagazine *magazine, const QString &path, CStyle *style,
                                             RecursionOption option, bool copyFlag, CUndoCommand *parent)
{
    auto *command = new CStyleSetCommand(magazine, path, option, parent);
    command->m_kind = StyleKind;
    if (style)
        command->setStyleMember(style, copyFlag);
    command->saveStyle();
    return command;
}

CStyleSetCommand *CStyleSetCommand::setStyleFont(CMagazine *magazine, const QString &path, CStyleFont *font,
                                                 int fontIndex, RecursionOption option, bool copyFlag,
                                                 CUndoCommand *parent)
{
    auto *command = new CStyleSetCommand(magazine, path, option, parent);
    // Kind and index come first: setFontStyleMember builds the new font with m_fontIndex, and
    // saveStyle reads both to choose what to store. With the kind still at its default, whole
    // styles would be saved instead of fonts.
    command->m_kind = FontKind;
    command->m_fontIndex = fontIndex;
    if (font)
        command->setFontStyleMember(font, copyFlag);
    command->saveStyle();
    return command;
}

void CStyleSetCommand::setStyleMember(const CStyle *style, bool copyFlag)
{
    m_newStyle = new CStyle(CEnums::None, nullptr);
    m_newStyle->copy(style, copyFlag);
}

void CStyleSetCommand::setFontStyleMember(const CStyleFont *font, bool copyFlag)
{
    m_newFont = new CStyleFont(m_fontIndex, nullptr);
    m_newFont->copy(font, copyFlag);
}

bool CStyleSetCommand::styleIsNeeded(const CBase *base) const
{
    // Outside full recursion every base is in scope, and so is anything that is not a block. The
    // cast below relies on this check.
    if (m_recursion != FullRecursion || !base || base->objectType() != CEnums::Block)
        return true;
    // With font index 0 a block is left out whether or not it has a master; with font index 2, or
    // for a whole style, it is left out only when it has one.
    return !(m_kind == FontKind && m_fontIndex == 0) && !static_cast<const CBlock *>(base)->master();
}

CStyleFont *CStyleSetCommand::fontOf(const CBase *base) const
{
    return base->style() ? base->style()->font(m_fontIndex) : nullptr;
}

void CStyleSetCommand::saveBase(const CBase *base)
{
    if (m_kind == StyleKind) {
        auto *copy = new CStyle(CEnums::None, nullptr);
        copy->copy(base->style(), true);
        m_savedStyles.append(copy);
        return;
    }
    const CStyleFont *font = fontOf(base);
    if (font && font->isCustom()) {
        auto *copy = new CStyleFont(m_fontIndex, nullptr);
        copy->copy(font, true);
        m_savedFonts.append(copy);
    } else {
        // The null entry keeps the list in step with the walk. Were the font skipped, every later
        // base would be restored from the entry of the one after it.
        m_savedFonts.append(nullptr);
    }
}

void CStyleSetCommand::saveStyle()
{
    // When the root is not found the lists stay empty, which redoImplementation takes as a sign to
    // change nothing.
    CBase *root = baseAt(m_magazine, m_path);
    if (!root)
        return;
    // The root is always saved first, whatever the scope, so that entry 0
    // is the root's on undo.
    saveBase(root);
    switch (m_recursion) {
    case NoRecursion:
        break;
    case PageRecursion:
        saveStylesOfPage();
        break;
    case FullRecursion:
        forEachBelow(root, [this](CBase *base) {
            if (styleIsNeeded(base))
                saveBase(base);
        });
        break;
    }
}

void CStyleSetCommand::saveStylesOfPage()
{
    const CPage *page = pageAt(m_magazine, m_path);
    if (!page) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "Expected page at " << m_path;
        return;
    }
    for (int i = 0; i < page->blocksCountWithoutShadows(); ++i) {
        if (const CBlock *block = page->blockAtIndexWithoutShadows(i))
            saveBase(block);
    }
}

void CStyleSetCommand::changeBelow(CBase *base) const
{
    if (m_kind == StyleKind) {
        if (base->style())
            base->style()->reset();
    } else if (CStyleFont *font = fontOf(base)) {
        // Each base below gets the font's values themselves, not a font
        // that only stands for the one above.
        font->copy(m_newFont, true);
    }
}

bool CStyleSetCommand::restoreBase(CBase *base, int index) const
{
    if (m_kind == StyleKind) {
        // The list can be shorter than the walk when bases were added after the command was built.
        // The false result tells the caller to stop there.
        if (index < 0 || index >= m_savedStyles.size())
            return false;
        if (base->style())
            base->style()->copy(m_savedStyles.at(index), true);
        return true;
    }
    if (index < 0 || index >= m_savedFonts.size())
        return false;
    if (CStyleFont *font = fontOf(base))
        font->copy(m_savedFonts.at(index), true);
    return true;
}

void CStyleSetCommand::redoImplementation()
{
    CBase *root = baseAt(m_magazine, m_path);
    if (!root) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "no base for path" << m_path;
        return;
    }
    // Without the root's saved entry the change could not be undone.
    if ((m_kind == StyleKind ? m_savedStyles.size() : m_savedFonts.size()) == 0) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "nothing saved for path" << m_path;
        return;
    }
    if (m_kind == StyleKind) {
        if (root->style() && m_newStyle)
            root->style()->copy(m_newStyle, true);
    } else if (CStyleFont *font = fontOf(root)) {
        font->copy(m_newFont, true);
    }
    switch (m_recursion) {
    case NoRecursion:
        break;
    case PageRecursion:
        if (const CPage *page = pageAt(m_magazine, m_path)) {
            for (int i = 0; i < page->blocksCountWithoutShadows(); ++i) {
                if (CBlock *block = page->blockAtIndexWithoutShadows(i))
                    changeBelow(block);
            }
        }
        break;
    case FullRecursion:
        forEachBelow(root, [this](CBase *base) {
            // This must be the same filter as in saveStyle. A base changed here but not saved
            // would have no entry of its own to come back from.
            if (styleIsNeeded(base))
                changeBelow(base);
        });
        break;
    }
}

void CStyleSetCommand::undoImplementation()
{
    CBase *root = baseAt(m_magazine, m_path);
    if (!root) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "no base for path" << m_path;
        return;
    }
    if (!restoreBase(root, 0)) {
        qCWarning(lcEditorUndo) << Q_FUNC_INFO << "nothing saved for path" << m_path;
        return;
    }
    switch (m_recursion) {
    case NoRecursion:
        break;
    case PageRecursion:
        if (const CPage *page = pageAt(m_magazine, m_path)) {
            for (int i = 0; i < page->blocksCountWithoutShadows(); ++i) {
                CBlock *block = page->blockAtIndexWithoutShadows(i);
                // Entry 0 belongs to the page itself, so block i reads entry i + 1: with three
                // blocks saved, the entries run from 0 to 3 and the last block reads entry 3.
                if (block && !restoreBase(block, i + 1))
                    break;
            }
        }
        break;
    case FullRecursion: {
        int counter = 1;
        // The lambda cannot break off the walk, so once an entry is missing this flag turns the
        // remaining visits into no-ops. Later entries would be missing too, as the index only
        // grows.
        bool inBounds = true;
        forEachBelow(root, [&](CBase *base) {
            if (!inBounds || !styleIsNeeded(base))
                return;
            // The counter moves only for bases that pass the filter. If a page, a shadow and a
            // plain block follow the root, the page reads entry 1, the shadow is passed over and
            // the block reads entry 2.
            inBounds = restoreBase(base, counter++);
        });
        break;
    }
    }
}

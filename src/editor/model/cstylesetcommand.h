#pragma once

#include "cundocommand.h"

#include <QList>
#include <QString>

class CBase;
class CMagazine;
class CStyle;
class CStyleFont;

// Replaces a whole style, or one whole font, of a root base, named by its
// path below a magazine. Below the root,
// on the page's blocks or on the root's whole subtree, a style is reset so
// that it shows the root's, and a font is given the same values. Keeps a
// copy of everything it changes for undo. Never merges.
class CStyleSetCommand : public CUndoCommand
{
public:
    enum RecursionOption {
        NoRecursion = 0,   // the root only
        PageRecursion = 1, // the root page and its blocks that are not shadows
        FullRecursion = 2, // the root and every base below it that needs a style
    };

    CStyleSetCommand(CMagazine *magazine, const QString &path, RecursionOption option,
                     CUndoCommand *parent = nullptr);
    ~CStyleSetCommand() override;

    // The root gets a copy of style (copyFlag as given to CStyle::copy).
    static CStyleSetCommand *setStyle(CMagazine *magazine, const QString &path, CStyle *style,
                                      RecursionOption option, bool copyFlag, CUndoCommand *parent = nullptr);
    // The root's font fontIndex gets a copy of font.
    static CStyleSetCommand *setStyleFont(CMagazine *magazine, const QString &path, CStyleFont *font,
                                          int fontIndex, RecursionOption option, bool copyFlag,
                                          CUndoCommand *parent = nullptr);

    // Whether base's style (or font) is in the command's scope. Only full
    // recursion leaves out blocks: shadows, and every block for the page
    // font, which blocks do not use.
    bool styleIsNeeded(const CBase *base) const;

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    enum Kind { StyleKind = 2, FontKind = 3 };

    void setStyleMember(const CStyle *style, bool copyFlag);
    void setFontStyleMember(const CStyleFont *font, bool copyFlag);
    void saveStyle();
    void saveStylesOfPage();
    void saveBase(const CBase *base);
    // Writes saved entry index into base; false when there is no such entry.
    bool restoreBase(CBase *base, int index) const;
    // The change of a base below the root.
    void changeBelow(CBase *base) const;
    CStyleFont *fontOf(const CBase *base) const;

    CMagazine *m_magazine;
    QString m_path;
    CStyle *m_newStyle = nullptr;
    CStyleFont *m_newFont = nullptr;
    int m_fontIndex = 0;
    QList<CStyle *> m_savedStyles;
    QList<CStyleFont *> m_savedFonts;
    int m_kind = StyleKind;
    RecursionOption m_recursion;
};

#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>
#include <QVector>

class CBase;
class CMagazine;
class CStyleFont;

// Edits one property of font N of the styles of the bases at given paths
// below a magazine (0 the page font, 1 and 2 the block fonts).
class CStyleFontPropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStyleFontPropertyCommand)

public:
    CStyleFontPropertyCommand(CMagazine *magazine, const QStringList &paths, int fontIndex,
                              CUndoCommand *parent = nullptr);
    ~CStyleFontPropertyCommand() override;

    int fontIndex() const { return m_fontIndex; }

protected:
    // A target whose font has no settings of its own first takes the values
    // of the font it is drawn with, so that one edit changes one value of
    // what the author sees; undo returns it to having none.
    void redoImplementation() override;
    void undoImplementation() override;
    void updateCommandName() override;
    // The family (a text) merges as well, so a run of choices in a font
    // box is one step.
    bool canMerge() const override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    // The generic font texts; every font index uses them.
    void updateCommandNamePageFont();

    CStyleFont *targetFont(const CBase *base) const;

    CMagazine *m_magazine;
    int m_fontIndex;
    // The targets that the last redo gave a font of their own, by index.
    QVector<int> m_filled;
};

#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

// Edits one property of font N of the styles of the bases at given paths
// (0 the page font, 1 and 2 the block fonts).
class CStyleFontPropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStyleFontPropertyCommand)

public:
    CStyleFontPropertyCommand(const QStringList &paths, int fontIndex, CUndoCommand *parent = nullptr);
    ~CStyleFontPropertyCommand() override;

    int fontIndex() const { return m_fontIndex; }

protected:
    void updateCommandName() override;
    // The family (a text) merges as well, so a run of choices in a font
    // box is one step.
    bool canMerge() const override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    // The generic font texts; every font index uses them.
    void updateCommandNamePageFont();

    int m_fontIndex;
};

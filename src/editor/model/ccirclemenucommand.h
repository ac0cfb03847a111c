#pragma once

#include "cabstractgeneratedclasscommand.h"

#include <QCoreApplication>

class CStyleCircleMenu;

// Edits the circle menu's style, which it holds and does not own: one
// property at a time like any property command, or as a geometry or colour
// preset that the style applies as a whole. A preset command keeps every
// property of the style for undo and never merges.
class CCircleMenuCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CCircleMenuCommand)

public:
    CCircleMenuCommand(CStyleCircleMenu *style, CUndoCommand *parent = nullptr);
    ~CCircleMenuCommand() override;

    void setGeometryPreset(int preset);
    void setColorPreset(int preset);
    int preset() const { return m_preset; }

protected:
    void undoImplementation() override;
    void redoImplementation() override;
    void updateCommandName() override;
    CGeneratedClass *getBaseByPath(const QString &path) const override;

private:
    enum PresetKind { GeometryPreset = 1, ColorPreset = 2 };

    void setPreset(PresetKind kind, int preset);
    void savePresetState();
    void restorePresetState() const;

    CStyleCircleMenu *m_style;
    int m_preset = 0;
};

#pragma once

#include "cenums.h"
#include "cundocommand.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QString>

class CEditorContentModel;
class CPage;

// Re-places the non-shadow blocks of one page, named by its base path, in
// an automatic layout, and puts their previous geometries back on undo. The
// rectangles are drawn once and reused, so a random layout stays the same
// across undo and redo. Also the base of the insertion and creation
// commands, which use its content model and its placement lock. The model is
// the one the command works on; it outlives the command.
class CUpdatePageLayoutCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CUpdatePageLayoutCommand)

public:
    explicit CUpdatePageLayoutCommand(CEditorContentModel *model, CUndoCommand *parent = nullptr);
    ~CUpdatePageLayoutCommand() override;

    // Null for a null page.
    static CUpdatePageLayoutCommand *updatePlacement(CEditorContentModel *model, CPage *page,
                                                     CEnums::PageLayout layout, CUndoCommand *parent = nullptr);

    const QString &pagePath() const { return m_pagePath; }
    CEnums::PageLayout layout() const { return m_layout; }

protected:
    bool protectedUpdatePlacement(CPage *page, CEnums::PageLayout layout);
    bool protectedGrabPlacement(const CUpdatePageLayoutCommand *other);
    bool placementIsActive() const { return !m_pagePath.isEmpty(); }
    void setGeometryToPageBlocks(CPage *page, const QList<QRectF> &rects);
    void ensureGeometrySaved(CPage *page);

    CEditorContentModel *model() const { return m_model; }
    // The main window's placement lock, asked for through the model.
    void lockBlockPlacementUpdate() const;
    void unlockBlockPlacementUpdate() const;

    void redoImplementation() override;
    void undoImplementation() override;

private:
    CEditorContentModel *m_model;
    QString m_pagePath;
    CEnums::PageLayout m_layout = CEnums::Free;
    QList<QRectF> m_savedGeometries;
    QList<QRectF> m_newGeometries;
};

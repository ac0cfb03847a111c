#pragma once

#include "model/cblock.h"

#include <QList>
#include <QObject>

#include <functional>

class CEditorContentModel;
class CEditorDataProcessor;
class CEditorProperties;
class CMagazine;
class CPage;
class CSelection;
class CUndoCommand;
class QWidget;

// Insertion of pages, groups and widgets at the place the selection gives,
// the conversion of PDF widgets to galleries, and the replacement of a page
// by what a drop or an added file brought.
//
// Every change goes out as a command through execCommand, which the main
// window pushes at once; after it the inserted object is current.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the selection, the magazine, the import front and
// the editor properties.
class CInsertion : public QObject
{
    Q_OBJECT

public:
    CInsertion(CSelection *selection, CEditorContentModel *model, CEditorDataProcessor *dataProcessor,
               CEditorProperties *properties, QWidget *window, QObject *parent = nullptr);

    // Whether a change of a page's blocks is followed by a re-placement; the
    // main window's question, unset means never.
    void setAlignmentQuery(const std::function<bool()> &query) { m_needAlignment = query; }

    // True when the selection is not empty and names groups and blocks of
    // one page only.
    bool canGroupItems() const;
    // Where a new block goes: pageX, pageY, 100 / pageWidth, 100 / pageHeight
    // of the current base's style, the whole page where a size is unusable.
    QList<double> newBlockGeometry() const;

public slots:
    void addPage();
    void attachPage();
    void addBlockGroup();
    void createBlockGroupFromSelection();
    void addBlock(CBlock::DelegateType type);
    void message3dWidget();
    // Every PDF widget becomes a gallery of its pages' pictures, in its place.
    void convertPdfToGallery();
    void whenDndVideoFinded();
    // Replaces the current page by the import's working page in one step.
    // With Alignment the pages that gained widgets are laid out; without
    // it the new widgets take the middle of their page and nothing the
    // author placed moves.
    void whenDndProcessingFinished(int reason);

signals:
    void execCommand(CUndoCommand *command);
    // The author chose, and asked to remember, whether videos are converted.
    void videoCompatibilityRemembered(bool compatibility);

private:
    CBase *baseAt(const QString &path) const;
    void addBlockIn(CBlock::DelegateType type, const QList<double> &area);
    // The area of the left (0) or right (1) of two widgets that share the
    // place of one.
    QList<double> sharedArea(int half) const;
    // Places what the import added to the working page (a copy of current).
    void placeAddedItems(CPage *working, const CPage *current);
    bool needAlignment() const { return m_needAlignment && m_needAlignment(); }

    CSelection *m_selection;
    CEditorContentModel *m_model;
    CMagazine *m_magazine;
    CEditorDataProcessor *m_dataProcessor;
    CEditorProperties *m_properties;
    QWidget *m_window;
    std::function<bool()> m_needAlignment;
};

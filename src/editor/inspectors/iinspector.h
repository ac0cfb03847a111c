#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class CBase;
class CBindingProcessor;
class CBlock;
class CEditorDataProcessor;
class CMagazine;
class CPage;
class CPageItem;
class CPagesContainer;
class CProject;
class CUndoCommand;
class IEditor;

// Base of the inspector panels: the tool windows and the widget inspector
// page each of them embeds. A panel knows its kind, asks the main window
// for its state through IEditor afresh at every call (so no pointer it
// hands out outlives what the main window holds), reports its closing and
// hands its undo commands on.
class IInspector : public QWidget
{
    Q_OBJECT

public:
    // The kind of a panel; also the tab of its page in the inspector form.
    enum Type {
        Widget = 0,
        Geometry = 1,
        Appearance = 2,
        Interactive = 3,
        Page = 4,
        Presentation = 5,
        Toolbar = 6,
        Contents = 7,
        Font = 8,
        Email = 9,
        Circlemenu = 10,
        AllInOne = 11,
    };

    IInspector(IEditor *editor, Type type, QWidget *parent);

    Type type() const { return m_type; }

    // The translated name of a kind; "Invalid" outside the kinds.
    static QString inspectorName(Type type);

    CBindingProcessor *bindingProcessor() const;
    CEditorDataProcessor *dataProcessor() const;
    CProject *project() const;
    CMagazine *magazine() const;
    // Null while nothing is current.
    CBase *currentBase() const;
    CPagesContainer *currentPagesContainer() const;
    CPage *currentPage() const;
    CBlock *currentBlock() const;
    // The current group or block; null for the magazine, a page or nothing.
    CPageItem *currentPageItem() const;
    QStringList selectedPaths() const;

signals:
    void closed(IInspector::Type inspectorId);
    // A new command; the receiver runs and owns it.
    void execCommand(CUndoCommand *command);

protected:
    IEditor *editor() const { return m_editor; }
    // Emits closed once per close; the event stays accepted.
    void closeEvent(QCloseEvent *event) override;

private:
    IEditor *m_editor;
    Type m_type;
};

#pragma once

#include <QWidget>

class CUndoCommand;

// Base of the inspector windows.
class IInspector : public QWidget
{
    Q_OBJECT

public:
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
    Q_ENUM(Type)

    IInspector(Type type, QWidget *parent);

    Type type() const { return m_type; }

signals:
    void closed(IInspector::Type inspectorId);
    void execCommand(CUndoCommand *command);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Type m_type;
};

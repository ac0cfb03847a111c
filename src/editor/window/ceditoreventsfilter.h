#pragma once

#include <QObject>
#include <QPointer>

class CPointersModel;

// Watches a window of the editor without ever consuming its events: reports
// Escape and the window's closing, and, when it has a pointers model, feeds
// it the mouse position while a button is held and the current touch points,
// so the page view can draw where the user points or touches.
class CEditorEventsFilter : public QObject
{
    Q_OBJECT

public:
    explicit CEditorEventsFilter(QObject *parent = nullptr);

    // Not owned; null leaves the pointer rules out.
    void setPointersModel(CPointersModel *model);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void escapePressed();
    void visibleChanged(bool newVisible);

private:
    void updatePointers(QEvent *event);

    QPointer<CPointersModel> m_pointersModel;
    int m_lastEventType = 0;
};

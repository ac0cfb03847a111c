#pragma once

#include "cpointersmodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QUrl;

// Watches every event that reaches the player's window and feeds the mouse
// and touch positions to the pointer overlay of the presentation. Every
// event goes on to the window unchanged. URL-open requests of the system
// come in through handleURL and leave as incomingURL.
class CViewerEventsFilter : public QObject
{
    Q_OBJECT

public:
    explicit CViewerEventsFilter(QObject *parent = nullptr);
    ~CViewerEventsFilter() override;

    // Not owned; without a model the filter only watches.
    void setPointersModel(CPointersModel *model);
    CPointersModel *pointersModel() const { return m_pointersModel; }
    // The type of the last event seen, 0 before the first.
    int lastEventType() const { return m_lastEventType; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void handleURL(const QUrl &url);

signals:
    void incomingURL(QString path);

private:
    int m_lastEventType = 0;
    QPointer<CPointersModel> m_pointersModel;
};

#pragma once

#include <QObject>

class QUrl;

// Installed on the application by its constructor. Turns the system's
// open requests into signals and reports mouse presses on widget windows
// other than the QML view (the one given to CContentController::setView).
class CApplicationEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit CApplicationEventFilter(QObject *parent = nullptr);
    ~CApplicationEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void fileEvent(const QString &path);
    void urlEvent(const QUrl &url);
    void pressedOutOfQuickView();
};

#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class CMagazine;

// Keeps the player open unless whoever leaves it knows the exit password
// of the presentation: the presentation's own Exit, a window close and a
// quit request all ask for it. Without a stored hash leaving is free; a
// hash of a form this program does not know refuses. The typed text is
// checked by the project and forgotten.
class CExitGuard : public QObject
{
    Q_OBJECT

public:
    // Asks for the password; false when the person cancels.
    using Ask = std::function<bool(QString *text)>;

    explicit CExitGuard(CMagazine *magazine, QObject *parent = nullptr);

    // How the password is asked; unset, a password box.
    void setAsk(Ask ask) { m_ask = std::move(ask); }

    // Whether leaving may go on now; asks when a password is set.
    Q_INVOKABLE bool mayLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<CMagazine> m_magazine;
    Ask m_ask;
    bool m_leaving = false;
};

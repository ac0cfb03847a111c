#pragma once

#include <QAbstractListModel>
#include <QVector>

// The pointers shown over the page: the mouse while a button is held and
// every current touch point. Positions are in window pixels. Rows: the mouse
// first when it is shown, then the touch points in the order they came.
class CPointersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool mouseVisible READ isMouseVisible NOTIFY pointersChanged)

public:
    enum Roles { XRole = Qt::UserRole + 1, YRole, IdRole, IsMouseRole };
    Q_ENUM(Roles)

    // The id of the mouse row.
    static constexpr int mouseId = -1;

    explicit CPointersModel(QObject *parent = nullptr);

    void setMouseData(const double &x, const double &y);
    void hideMouse();
    void setTouchesData(int id, const double &x, const double &y);
    void hideTouches();

    bool isMouseVisible() const { return m_mouseVisible; }
    int touchesCount() const { return m_touches.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged(int count);
    // Any change of the shown pointers.
    void pointersChanged();

private:
    struct Pointer
    {
        int id;
        double x;
        double y;
    };

    int touchRow(int touchIndex) const { return touchIndex + (m_mouseVisible ? 1 : 0); }
    void changed(int countBefore);

    bool m_mouseVisible = false;
    Pointer m_mouse{mouseId, 0, 0};
    QVector<Pointer> m_touches;
};

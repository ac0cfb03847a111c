#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class CMagazine;
class CRuntime;
class QSensor;

// The machine's sensors while a presentation plays: each sensor the
// presentation switches on is started, and its readings fill the
// presentation's sensor values (the run-time values of the magazine, never
// the project). Without such a device there are no readings.
class CSensorHub : public QObject
{
    Q_OBJECT

public:
    CSensorHub(CMagazine *magazine, CRuntime *runtime);
    ~CSensorHub() override;

    bool isActive() const { return m_active; }
    // Starts the switched-on sensors, or stops them all.
    void setActive(bool active);
    // The sensors running now, for tests.
    int runningCount() const;

private:
    struct Sensor;
    void update();
    void readingOf(int row);

    QPointer<CMagazine> m_magazine;
    CRuntime *m_runtime;
    bool m_active = false;
    QVector<QSensor *> m_sensors;
};

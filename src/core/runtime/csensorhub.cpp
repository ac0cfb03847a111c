/*
 * Runs a QSensor for each sensor type the magazine switches on and copies its readings into the
 * magazine's run-time values. A fixed table ties each type to the index of its switch and of its
 * values, and m_sensors has one slot per table row, so a row number identifies a sensor
 * throughout. setActive() and changes of the switches both lead to update(), which creates or
 * deletes sensors; each new reading then goes through readingOf().
 */
#include "csensorhub.h"

#include "model/cmagazine.h"
#include "cruntime.h"
#include "cruntimevalues.h"

#include <QDebug>
#include <QSensor>

#include <iterator>

namespace {

struct SensorRow
{
    const char *type;        // the sensor's type name
    int enabledIndex;        // the magazine's switch
    // The values of one row lie at consecutive indexes: the accelerometer's x, y and z go to 29,
    // 30 and 31, just before the 32 of the next row.
    int valueIndex;          // its first value
    const char *readings[3]; // reading properties, in value order
};

const SensorRow sensorRows[] = {
    {"QAccelerometer", 51, 29, {"x", "y", "z"}},
    {"QAmbientLightSensor", 52, 32, {"lightLevel", nullptr, nullptr}},
    {"QAmbientTemperatureSensor", 53, 33, {"temperature", nullptr, nullptr}},
    {"QCompass", 54, 34, {"azimuth", nullptr, nullptr}},
    {"QGyroscope", 55, 35, {"x", "y", "z"}},
    {"QLightSensor", 56, 38, {"lux", nullptr, nullptr}},
    {"QMagnetometer", 57, 39, {"x", "y", "z"}},
    {"QOrientationSensor", 58, 42, {"orientation", nullptr, nullptr}},
    {"QPressureSensor", 59, 43, {"pressure", "temperature", nullptr}},
    {"QProximitySensor", 60, 45, {"close", nullptr, nullptr}},
    {"QRotationSensor", 61, 46, {"x", "y", "z"}},
    {"QTiltSensor", 62, 49, {"xRotation", "yRotation", nullptr}},
};

} // namespace

CSensorHub::CSensorHub(CMagazine *magazine, CRuntime *runtime)
    : QObject(runtime)
    , m_magazine(magazine)
    , m_runtime(runtime)
{
    m_sensors.fill(nullptr, int(std::size(sensorRows)));
    if (magazine) {
        connect(magazine, &CGeneratedClass::propertyChanged, this, [this](int index) {
            // These bounds are the first and last enabledIndex of sensorRows; a row with a switch
            // outside them would not react to its switch without widening them.
            if (index >= 51 && index <= 62)
                update();
        });
    }
}

CSensorHub::~CSensorHub() = default;

void CSensorHub::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
}

int CSensorHub::runningCount() const
{
    int count = 0;
    for (const QSensor *sensor : m_sensors)
        count += sensor && sensor->isActive() ? 1 : 0;
    return count;
}

void CSensorHub::update()
{
    for (int row = 0; row < m_sensors.size(); ++row) {
        const SensorRow &info = sensorRows[row];
        const bool wanted = m_active && m_magazine && m_magazine->propertyValue(info.enabledIndex).toBool();
        QSensor *&sensor = m_sensors[row];
        if (!wanted) {
            delete sensor;
            sensor = nullptr;
            continue;
        }
        // A sensor that failed to start keeps its slot too, so it is tried again only after the
        // slot has been emptied.
        if (sensor)
            continue;
        sensor = new QSensor(QByteArray(info.type), this);
        connect(sensor, &QSensor::readingChanged, this, [this, row] { readingOf(row); });
        if (!sensor->connectToBackend() || !sensor->start())
            qInfo() << Q_FUNC_INFO << "no" << info.type << "on this machine";
    }
}

void CSensorHub::readingOf(int row)
{
    QSensor *sensor = m_sensors.value(row);
    QSensorReading *reading = sensor ? sensor->reading() : nullptr;
    CRuntimeValues *values = m_runtime->valuesOf(m_magazine);
    if (!reading || !values)
        return;
    CRuntimeMap *map = values->baseMap();
    const SensorRow &info = sensorRows[row];
    // The first null name ends the row: pressure goes to 43, its temperature to 44, and nothing is
    // written for the third.
    for (int i = 0; i < 3 && info.readings[i]; ++i) {
        const int index = info.valueIndex + i;
        const QString key = QString::fromLatin1(map->table().at(index).name);
        map->insert(key, map->soundValue(index, reading->property(info.readings[i])));
    }
}

/*
 * Feeds made-up accelerometer readings through Qt's sensor plugin interface and checks that they
 * reach the runtime's values of the magazine. The factory is registered before the controller
 * starts, so a sensor the hub creates gets the test backend, which leaves its address in a static
 * pointer for the test to push through. Both tests share one running controller and project, so
 * each switches its property back off at the end.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "capppaths.h"
#include "host/ccontentcontroller.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "runtime/cruntime.h"
#include "runtime/cruntimevalues.h"
#include "runtime/cscriptruntime.h"
#include "runtime/csensorhub.h"

#include <QAccelerometer>
#include <QSensorBackend>
#include <QSensorBackendFactory>
#include <QSensorManager>
#include <QTemporaryDir>

namespace {

// An accelerometer that reads what the test gives it.
class TestAccelerometer : public QSensorBackend
{
public:
    // Not owned: the backend created last, or null before the first one and after that last one is
    // destroyed. A test has to check it before pushing.
    static TestAccelerometer *last;

    explicit TestAccelerometer(QSensor *sensor)
        : QSensorBackend(sensor)
    {
        setReading<QAccelerometerReading>(&m_reading);
        last = this;
    }
    ~TestAccelerometer() override
    {
        // A newer backend may already have taken the pointer; an older one going away must not
        // clear it.
        if (last == this)
            last = nullptr;
    }
    void start() override {}
    void stop() override {}
    void push(double x, double y, double z)
    {
        m_reading.setX(x);
        m_reading.setY(y);
        m_reading.setZ(z);
        newReadingAvailable();
    }

private:
    QAccelerometerReading m_reading;
};
TestAccelerometer *TestAccelerometer::last = nullptr;

class Factory : public QSensorBackendFactory
{
public:
    QSensorBackend *createBackend(QSensor *sensor) override { return new TestAccelerometer(sensor); }
};

} // namespace

class TestSensorHub : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingsFillValues();
    void noDeviceNoReadings();

private:
    QTemporaryDir m_cache;
    // QSensorManager is given this object's address, so it has to live as long as sensors can be
    // created.
    Factory m_factory;
};

void TestSensorHub::initTestCase()
{
    QVERIFY(m_cache.isValid());
    CAppPaths::setCachePathOverride(m_cache.path());
    QSensorManager::registerBackend(QAccelerometer::type, "quillon.test.accelerometer", &m_factory);
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(TestController::start(CContentController::Player), 0);
}

void TestSensorHub::readingsFillValues()
{
    CRuntime *runtime = CContentController::instance()->runtime();
    CMagazine *magazine = CProject::instance()->magazine();
    CRuntimeMap *values = runtime->valuesOf(magazine)->baseMap();
    QCOMPARE(runtime->sensors()->runningCount(), 0);
    magazine->setProperty(51, QStringLiteral("true"));
    QCOMPARE(runtime->sensors()->runningCount(), 1);
    QVERIFY(TestAccelerometer::last);
    // The values are compared right after the push with no event loop in between, so the whole way
    // from newReadingAvailable() to the value map must run synchronously.
    TestAccelerometer::last->push(1.5, -2, 9.81);
    QCOMPARE(values->value("accelerometrX").toDouble(), 1.5);
    QCOMPARE(values->value("accelerometrY").toDouble(), -2.0);
    QCOMPARE(values->value("accelerometrZ").toDouble(), 9.81);
    // The project keeps its own values.
    QCOMPARE(magazine->propertyValue(29).toDouble(), 0.0);

    // Switched off, or playing ended: the sensor stops.
    runtime->scripts()->setPlaying(false);
    // Property 51 is still true here, so playing again is enough to bring the count back from 0 to
    // 1.
    QCOMPARE(runtime->sensors()->runningCount(), 0);
    runtime->scripts()->setPlaying(true);
    QCOMPARE(runtime->sensors()->runningCount(), 1);
    magazine->setProperty(51, QStringLiteral("false"));
    QCOMPARE(runtime->sensors()->runningCount(), 0);
}

void TestSensorHub::noDeviceNoReadings()
{
    CRuntime *runtime = CContentController::instance()->runtime();
    CMagazine *magazine = CProject::instance()->magazine();
    CRuntimeMap *values = runtime->valuesOf(magazine)->baseMap();
    // No compass here: nothing runs, nothing is read.
    magazine->setProperty(54, QStringLiteral("true"));
    QCOMPARE(runtime->sensors()->runningCount(), 0);
    QCOMPARE(values->value("compassAzimuth").toDouble(), 0.0);
    magazine->setProperty(54, QStringLiteral("false"));
}

QUILLON_TEST_MAIN(TestSensorHub)
#include "tst_sensorhub.moc"

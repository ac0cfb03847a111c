#pragma once

#include <QString>
#include <QVector>

#include <functional>

// The cameras of the machine, as the camera widget's device list offers
// them; tests replace the system's list.
class CCameraSource
{
public:
    struct Camera
    {
        // What the user reads.
        QString description;
        // What a camera widget stores.
        QString deviceName;
    };

    using Handler = std::function<QVector<Camera>()>;

    // The connected cameras, in the system's order.
    static QVector<Camera> cameras();
    // Replaces the system's list (tests); an empty handler restores it.
    static void setHandler(const Handler &handler);
};

/*
 * Lists cameras through the replacement handler if one is set, otherwise through Qt; the handler
 * is a function-local static, so it exists whenever it is first needed.
 */
#include "ccamerasource.h"

#include <QCameraInfo>

namespace {

CCameraSource::Handler &handler()
{
    static CCameraSource::Handler h;
    return h;
}

} // namespace

QVector<CCameraSource::Camera> CCameraSource::cameras()
{
    if (handler())
        return handler()();
    QVector<Camera> found;
    const QList<QCameraInfo> infos = QCameraInfo::availableCameras();
    for (const QCameraInfo &info : infos)
        found.append({info.description(), info.deviceName()});
    return found;
}

void CCameraSource::setHandler(const Handler &h)
{
    handler() = h;
}

/*
 * Keeps an image name on a push button and turns it into an icon through CAppPaths, telling
 * listeners of each new name.
 */
#include "ciconedbutton.h"

#include "capppaths.h"

#include <QDebug>
#include <QIcon>

CIconedButton::CIconedButton(QWidget *parent)
    : QPushButton(parent)
{
}

void CIconedButton::setImageFileName(const QString &newImageFileName)
{
    if (newImageFileName == m_imageFileName)
        return;
    m_imageFileName = newImageFileName;
    emit imageFileNameChanged(newImageFileName);
    if (newImageFileName.isEmpty()) {
        setIcon(QIcon());
        emit haveImageChanged(false);
        return;
    }
    const QString path = CAppPaths::cacheFilePath(newImageFileName);
    if (path.isEmpty())
        qWarning() << Q_FUNC_INFO << "Refused an image name outside the working folder:" << newImageFileName;
    setIcon(path.isEmpty() ? QIcon() : QIcon(path));
    setIconSize(size());
    // Sent for each new non-empty name, even when the button already had one or the path was
    // refused.
    emit haveImageChanged(true);
}

void CIconedButton::resetImageFileName()
{
    setImageFileName(QString());
}

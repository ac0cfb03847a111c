#pragma once

#include <QPushButton>
#include <QString>

// A push button that shows an image of the project's working folder. Its
// value is the USER property "imageFileName", the name relative to that
// folder; "haveImage" follows whether a name is set, not whether the file
// exists.
class CIconedButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString imageFileName READ imageFileName WRITE setImageFileName RESET resetImageFileName NOTIFY
                   imageFileNameChanged USER true)
    Q_PROPERTY(bool haveImage READ haveImage NOTIFY haveImageChanged)

public:
    explicit CIconedButton(QWidget *parent = nullptr);

    QString imageFileName() const { return m_imageFileName; }
    bool haveImage() const { return !m_imageFileName.isEmpty(); }

public slots:
    // Stores the name, emits imageFileNameChanged, shows the image at the
    // button's present size and emits haveImageChanged; the same name again
    // does nothing. A name that leaves the working folder shows no image.
    void setImageFileName(const QString &newImageFileName);
    void resetImageFileName();

signals:
    void imageFileNameChanged(QString newImageFileName);
    void haveImageChanged(bool newHaveImage);

private:
    QString m_imageFileName;
};

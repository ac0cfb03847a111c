#pragma once

#include <QObject>
#include <QString>

// Messages of the runtime meant for the author (QML warnings and the like),
// each with the file it concerns. GUI thread only.
class CLogger : public QObject
{
    Q_OBJECT

public:
    static CLogger *instance();

public slots:
    void addMessage(const QString &message, const QString &file);

signals:
    void messageAdded(QString message, QString file);

private:
    explicit CLogger(QObject *parent = nullptr);
};

#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class CBlock;
class CDatabaseConverter;
class CMagazine;

// The tables a presentation wants fresh each time it starts: every table
// widget marked "download on start" fetches its address when the player
// opens the presentation (web addresses only, within the download size and
// time settings). A table that downloads and converts is read instead of
// the bundled one for this run; any failure keeps the bundled table and is
// logged with its reason. The package itself never changes.
class CTableDownloads : public QObject
{
    Q_OBJECT

public:
    explicit CTableDownloads(QObject *parent = nullptr);
    ~CTableDownloads() override;

    // Drops what an earlier presentation downloaded and starts the
    // downloads of this one's marked tables: how many started.
    int start(CMagazine *magazine);
    // Downloads and conversions still running.
    int running() const;

signals:
    // The table of these database names is now read from the download.
    void tableReplaced(const QStringList &names);
    // The bundled table stays: why, for the log.
    void tableKept(const QStringList &names, const QString &why);
    // The last download of start() came to its end.
    void finished();

private:
    struct Download
    {
        CDatabaseConverter *converter = nullptr;
        QFutureWatcher<bool> *conversion = nullptr;
        QStringList names;
        QString address;
        QString xmlTag;
        QString csvDelimiter;
        QString csvQualifier;
    };

    void cancel();
    void converted(int index);
    void done(int index, bool replaced, const QString &why);

    QVector<Download> m_downloads;
    int m_running = 0;
};

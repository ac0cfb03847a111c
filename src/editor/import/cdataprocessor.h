#pragma once

#include "cdatablocktreeitem.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class CDataAnalizer;
class CDataCacher;
class CDataConverter;
class CDataHasher;
class QFile;
class QMimeData;
class QProgressDialog;
class QTextStream;

// The import engine: runs one import at a time through analysis, hashing,
// caching and conversion, each a job on the global pool, shows the stages
// in the shared progress dialog, logs every step in "dataProcessing.log"
// of the working folder and records the result in the import index.
class CDataProcessor : public QObject
{
    Q_OBJECT

public:
    // A file of the last run that was left out or imported only in part.
    struct Failure
    {
        QString file;
        QString reason;
    };

    explicit CDataProcessor(QObject *parent = nullptr);
    ~CDataProcessor() override;

    // True while a stage works; conversion counts as ended once it has
    // reported its result.
    bool isRunning() const;
    // The flag of the current or last run: true when its tree becomes
    // pages and widgets.
    bool createBlocks() const { return m_createBlocks; }
    QVector<Failure> failures() const { return m_failures; }

    CDataAnalizer *analizer() const { return m_analizer; }
    CDataHasher *hasher() const { return m_hasher; }
    CDataCacher *cacher() const { return m_cacher; }
    CDataConverter *converter() const { return m_converter; }

public slots:
    // Each request that starts no run (one runs already, or there is
    // nothing to import) is answered by canceled().
    void start(const QMimeData *data, const CDataAnalizerRules &rules, bool createBlocks = true, bool sort = true);
    void start(const QMimeData *data, bool createBlocks = true, bool sort = true);
    void start(const QStringList &files, const CDataAnalizerRules &rules, bool createBlocks = true);
    void start(const QStringList &files, bool createBlocks = true);
    void start(const QString &file, const CDataAnalizerRules &rules, bool createBlocks = true);
    void start(const QString &file, bool createBlocks = true);
    void cancel();
    void setProgressDialog(QProgressDialog *dialog);
    void setVideoCompatibility(bool compatibility);
    void setImageSize(int size);

signals:
    void finished(CDataBlockTreeItem *root);
    void canceled();

private slots:
    void onAnalizeStarted();
    void onAnalizeObjectStarted(const QString &object);
    void onAnalizeObjectFinished(const QString &object);
    void onAnalizeForEmptyPagesStarted();
    void onAnalizeForEmptyPagesFinished();
    void onAnalizeForMultiFileBlocksStarted();
    void onAnalizeForMultiFileBlocksFinished();
    void onAnalizeFinished();
    void onHashingStarted();
    void onBlockHashingStarted(CDataBlockTreeItem *item);
    void onBlockHashingFinished(CDataBlockTreeItem *item);
    void onHashingFinished();
    void onCachingStarted();
    void onBlockCachingStarted(CDataBlockTreeItem *item);
    void onBlockCachingFinished(CDataBlockTreeItem *item);
    void onCachingFinished();
    void onConvertStarted();
    void onBlockConvertCheckingStarted(CDataBlockTreeItem *item);
    void onBlockConvertCheckingFinished(CDataBlockTreeItem *item);
    void onBlockConvertStarted(CDataBlockTreeItem *item);
    void onBlockConvertFinished(CDataBlockTreeItem *item);
    void onConvertFinished();
    void onStageCanceled();
    void onStageFailed(CDataBlockTreeItem *item, const QString &file, const QString &reason);
    void onCanceled();
    void addToLog(const QString &logMessage, bool addData, bool endLine);
    void openLogFile();
    void closeLogFile();

private:
    void startRun(const QMimeData *data, const CDataAnalizerRules &rules, bool createBlocks, bool sort);
    void startFiles(const QStringList &files, const CDataAnalizerRules &rules, bool createBlocks);
    void refuse(const char *reason);
    // Ends the run instead of starting the next stage after a cancel.
    bool stopsHere();
    // The progress dialog: the title and the size of a stage go at once;
    // label and value follow at a steady pace, so a run of many small
    // reports keeps the window responsive.
    void setTitle(const QString &title);
    void setLabel(const QString &text, bool now = false);
    void beginStage(const QString &title, int maximum);
    void step();
    void showProgress();
    QString kindName(const CDataBlockTreeItem *item) const;

    CDataAnalizer *m_analizer;
    CDataHasher *m_hasher;
    CDataCacher *m_cacher;
    CDataConverter *m_converter;
    QPointer<QProgressDialog> m_progressDialog;
    bool m_createBlocks = true;
    // From an accepted start to the run's result or cancel: between two
    // stages no job runs, yet the run goes on.
    bool m_inRun = false;
    bool m_cancelPending = false;
    bool m_conversionReported = true;
    QFile *m_logFile = nullptr;
    QTextStream *m_logStream = nullptr;
    QVector<Failure> m_failures;
    QSet<const CDataBlockTreeItem *> m_failedBlocks;
    QTimer m_progressTimer;
    QString m_label;
    int m_value = 0;
};

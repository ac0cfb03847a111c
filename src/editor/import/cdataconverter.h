#pragma once

#include <functional>

#include "cdatastage.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "tables/cdatatype.h"

class CDataBlockTreeItem;

inline QString lowerCaseSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

inline bool isPdfFile(const QString &path)
{
    return CDataType::m_pdfFileExtensions.contains(lowerCaseSuffix(path));
}

inline bool isVideoFile(const QString &path)
{
    return CDataType::m_videoFileExtensions.contains(lowerCaseSuffix(path));
}

// The last stage of an import: PDF pages and video frames become numbered
// JPEG images, videos get a snapshot and, under video compatibility, an MP4
// re-encoding. Marker files let a later import of the same content skip the
// work; a marker is written only once the work is complete.
class CDataConverter : public CDataStage
{
    Q_OBJECT

public:
    static constexpr int pageQuality = 85;
    // mudraw draws a page in bands of this many rows, each band on one of
    // pdfDrawingThreads() threads.
    static constexpr int pdfBandHeight = 256;
    static int pdfDrawingThreads();

    explicit CDataConverter(QObject *parent = nullptr);
    ~CDataConverter() override;

    void setVideoCompatibility(bool compatibility) { m_videoCompatibility.storeRelease(compatibility); }
    void disablePdfConversion(bool disable) { m_pdfConversionDisabled.storeRelease(disable); }
    void setImageSize(int size) { m_imageSize.storeRelease(size); }

    // The folder that holds the outside programs mudraw and ffmpeg: the
    // program's own folder unless set (tests put stubs there).
    static QString programFolder();
    static void setProgramFolder(const QString &folder);

public slots:
    bool start(CDataBlockTreeItem *blockTree);

    QStringList convertPdfToJpegs(const QString &pdfFile, const QString &pdfFileHash = QString(),
                                  bool *exists = nullptr, bool *success = nullptr,
                                  QProcess *observedProcess = nullptr);
    QStringList convertVideoToJpegs(const QString &videoFile, const QString &videoFileHash = QString(),
                                    bool *exists = nullptr, bool *success = nullptr,
                                    QProcess *observedProcess = nullptr);
    QString takeVideoSnapShot(const QString &videoFile, const QString &videoFileHash = QString(),
                              bool *exists = nullptr, bool *success = nullptr, QProcess *observedProcess = nullptr);
    QString convertVideo(const QString &videoFile, const QString &videoFileHash = QString(), bool *exists = nullptr,
                         bool *success = nullptr, QProcess *observedProcess = nullptr);

signals:
    void started();
    void finished();
    void canceled();
    void blockConvertCheckingStarted(CDataBlockTreeItem *item);
    void blockConvertCheckingFinished(CDataBlockTreeItem *item);
    void blockConvertStarted(CDataBlockTreeItem *item);
    void blockConvertFinished(CDataBlockTreeItem *item);
    void failed(CDataBlockTreeItem *item, const QString &file, const QString &reason);

private slots:
    void convertTree(CDataBlockTreeItem *item);

private:
    void convertBlock(CDataBlockTreeItem *item);
    QString keepPdf(const QString &file, const QString &hash);
    // Runs a program of the program folder and waits in short slices,
    // stopping it on cancel; true when it ran to an exit code of 0. The
    // process is the caller's, or one of its own when there is none.
    // betweenSlices, when given, runs after every slice while it runs.
    bool runProgram(QProcess *observedProcess, const QString &program, const QStringList &arguments,
                    const QString &workingDirectory, QProcess::ProcessChannelMode mode, QString *error,
                    const std::function<void()> &betweenSlices = {});
    void fail(const QString &file, const QString &reason);
    // The outputs of the four operations, written only where given.
    bool canStart(const QString &file, const QString &hash, bool *success);
    void reportFailure(const QString &file, const QString &reason, bool *success);
    static void succeeded(bool existed, bool *exists, bool *success);

    QAtomicInt m_videoCompatibility = 0;
    QAtomicInt m_pdfConversionDisabled = 0;
    QAtomicInt m_imageSize = 1920;
    // Page images are finished on all cores.
    QThreadPool m_workers;
    // The block in hand, for failure reports; used by the job only.
    CDataBlockTreeItem *m_current = nullptr;
};

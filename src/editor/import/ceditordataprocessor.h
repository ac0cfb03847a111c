#pragma once

#include "cpage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class CDataBlockTreeItem;
class CDataProcessor;
class CUndoCommand;
class QMimeData;
class QProgressDialog;
class QWidget;

// The import front: browses for and caches media for a numbered file role,
// and turns dropped or added files into pages and widgets in the
// background.
class CEditorDataProcessor : public QObject
{
    Q_OBJECT

public:
    enum QueriedFileType {
        QueriedNone = 0,
        QueriedStyleBlockBackgroundMedia = 1,
        QueriedStyleBlockMaskMedia = 2,
        QueriedStyleBlockOverlayMedia = 3,
        QueriedStyleBlockEffectMedia = 4,
        QueriedStylePageBackgroundMedia = 5,
        QueriedStylePageOverlayMedia = 6,
        QueriedStyleSplashScreen = 7,
        QueriedPageIcon = 8,
        QueriedPageAttachment = 9,
        QueriedToolbarButtonImage = 10,
        QueriedDelegateArticleFile = 11,
        QueriedMapModelAddOrSetImage = 12,
        QueriedUserQml = 13,
        QueriedDelegateModel3DModel = 14,
        QueriedDelegateModel3DTexture = 15,
        QueriedDelegateVideoFile = 16,
        QueriedDelegateAnimationFile = 17,
        QueriedDelegateAudioFile = 18,
        QueriedDelegatePdfFile = 19,
        QueriedDelegateDioramaBackground = 20,
        QueriedDelegateDioramaMask = 21,
        QueriedDelegateWebSnapshotFile = 22,
        QueriedDelegateTableSqliteFile = 23,
        QueriedDelegateTableSqliteImages = 24,
        QueriedDelegateModel3DTextureDiffuse = 25,
        QueriedDelegateModel3DTextureNormal = 26,
        QueriedDelegateModel3DTextureSpecular = 27,
        QueriedDelegateControlsButtonImageFile = 28,
        QueriedDelegateControlsButtonSelectedImageFile = 29,
    };
    Q_ENUM(QueriedFileType)

    CEditorDataProcessor(QWidget *dialogParent, QObject *parent);

    void setProgressDialog(QProgressDialog *dialog);
    void setImageSize(int size);
    int imageSize() const { return m_imageSize; }
    void setVideoCompatibility(bool on);
    bool videoCompatibility() const { return m_videoCompatibility; }
    void setOriginalPage(CPage *page);
    CPage *originalPage() const { return m_originalPage; }
    // The page into which the last import put its new blocks.
    CPage *workingPage() const { return m_workingPage; }

    bool browseForFile(QueriedFileType role, const QStringList &paths);
    // Imports files in the background for a file role; the role's command
    // follows when they are cached.
    void cacheFiles(QueriedFileType role, const QStringList &paths, const QStringList &files);
    // True from a request until the last queued one has ended.
    bool isBusy() const { return m_busy; }
    CDataProcessor *engine() const { return m_engine; }

public slots:
    void processAddFiles(const QStringList &files);
    void processDragNDropData(const QMimeData *data);
    void stop();

signals:
    void execCommand(CUndoCommand *command);
    void videoFound();
    void blocksProcessingFinished(int reason);
    void busyChanged(bool busy);
    void fileHashed(const QString &fileName, const QString &relativePath);

private:
    // One drop, addition or file query; they run one after another.
    struct Request
    {
        enum Kind { Drop, Add, Query };
        Kind kind = Drop;
        QList<QUrl> urls;
        QString text;
        QStringList files;
        QueriedFileType role = QueriedNone;
        QStringList paths;
    };

    void enqueue(const Request &request);
    void startNext();
    void whenDataProcessingFinished(CDataBlockTreeItem *root);
    void whenDataProcessingCanceled();
    void finishQuery(CDataBlockTreeItem *root);
    void setBusy(bool busy);

    CDataProcessor *m_engine;
    QList<Request> m_queue;
    Request m_current;
    bool m_running = false;
    bool m_starting = false;
    bool m_stopRequested = false;
    QPointer<QWidget> m_dialogParent;
    QPointer<QProgressDialog> m_progressDialog;
    QPointer<CPage> m_originalPage;
    QPointer<CPage> m_workingPage;
    int m_imageSize = 1920;
    bool m_videoCompatibility = false;
    bool m_busy = false;
};

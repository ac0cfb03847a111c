#pragma once

#include "cpage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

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
    void cacheFiles(QueriedFileType role, const QStringList &paths, const QStringList &files);
    bool isBusy() const { return m_busy; }
    // Copies a file into the working folder under the MD5 of its content and
    // gives its name there; empty when it cannot be read or copied.
    static QString cacheFile(const QString &fileName);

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
    QPointer<QWidget> m_dialogParent;
    QPointer<QProgressDialog> m_progressDialog;
    QPointer<CPage> m_originalPage;
    QPointer<CPage> m_workingPage;
    int m_imageSize = 1920;
    bool m_videoCompatibility = false;
    bool m_busy = false;
};

#pragma once

#include "cdatablocktreeitem.h"
#include "cdatastage.h"

#include <QAtomicInt>
#include <QList>
#include <QString>
#include <QUrl>

class QMimeData;

// The first stage of an import: turns dropped or chosen files, folders, web
// links or text into a fresh import tree, in one job on the global pool.
// The tree stays the stage's until the next run replaces it.
class CDataAnalizer : public CDataStage
{
    Q_OBJECT

public:
    // The longest part of a text file that becomes an article.
    static constexpr qint64 maxTextSize = 1024 * 1024;

    explicit CDataAnalizer(QObject *parent = nullptr);
    ~CDataAnalizer() override;

    // Takes the URLs (sorted when sort is set) or else the text of data
    // before it returns; false when a job runs or there is nothing to do.
    bool start(const QMimeData *data, const CDataAnalizerRules &rules, bool sort);

    CDataBlockTreeItem *tree() const { return m_tree; }
    const CDataAnalizerRules &rules() const { return m_rules; }
    int objectsCount() const { return m_objectsCount.loadAcquire(); }

public slots:
    // Also reports the cancel at once.
    void cancel() override;

signals:
    void started();
    void analizeObjectStarted(const QString &path);
    void analizeObjectFinished(const QString &path);
    void analizeForEmptyPagesStarted();
    void analizeForEmptyPagesFinished();
    void analizeForMultiFileBlocksStarted();
    void analizeForMultiFileBlocksFinished();
    void canceled();
    void finished();
    // A file that gives no block, or only part of one, and why.
    void failed(CDataBlockTreeItem *item, const QString &file, const QString &reason);

private:
    void run();
    void processFile(const QString &path, CDataBlockTreeItem *parent);
    void processWebUrl(const QUrl &url);
    void processTextRaw();

    CDataBlockTreeItem *createPage(const QString &path, CDataBlockTreeItem *parent);
    // A block of one file; most kinds name the file as their content too.
    CDataBlockTreeItem *createFileBlock(CDataType::DataTypes kind, const QString &path, CDataBlockTreeItem *parent,
                                        bool fileIsValue);
    CDataBlockTreeItem *createBlockImage(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockVideo(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockAudio(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockPdf(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockText(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createQmlAddon(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockModel3D(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockCharts(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockTable(const QString &path, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockTextRaw(const QString &text, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockWeb(const QUrl &url, CDataBlockTreeItem *parent);
    CDataBlockTreeItem *createBlockWebVideo(const QUrl &url, CDataBlockTreeItem *parent);

    void analizeForMultiFileBlocks(CDataBlockTreeItem *node);
    void analizeForEmptyPages(CDataBlockTreeItem *node);

    // Trees of earlier runs wait here until the reports that name their
    // nodes have been delivered.
    void retireTree();
    void deleteRetiredTrees();

    CDataBlockTreeItem *m_tree = nullptr;
    QList<CDataBlockTreeItem *> m_retiredTrees;
    QList<QUrl> m_urls;
    QString m_text;
    QAtomicInt m_objectsCount = 0;
    CDataAnalizerRules m_rules;
};

// Writes a tree to the debug log, one line a node, the depth shown by "_".
void printTree(CDataBlockTreeItem *item, QString prefix = QString());

/*
 * Builds an import tree from dropped URLs or text, in a pool job that reports its progress by
 * signals. start() copies the input into members and makes the root before it launches run(),
 * which alone fills the tree. For URLs, run() first makes one block a file and one page a folder,
 * then merges files of one kind into multi-file blocks, then removes pages left without blocks of
 * their own. A cancel is noticed between these steps, so a canceled run leaves a partly built
 * tree.
 */
#include "cdataanalizer.h"

#include "model/cdelegatesinfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

// Deletes blocks that all hang below one node, unlinking them in one pass.
void deleteChildren(CDataBlockTreeItem *node, const QList<CDataBlockTreeItem *> &blocks)
{
    const QSet<CDataBlockTreeItem *> gone(blocks.cbegin(), blocks.cend());
    node->children.erase(std::remove_if(node->children.begin(), node->children.end(),
                                        [&](CDataBlockTreeItem *child) { return gone.contains(child); }),
                         node->children.end());
    // The node no longer lists these blocks, so their links up are cleared to match before they
    // are deleted.
    for (CDataBlockTreeItem *block : blocks) {
        block->parent = nullptr;
        delete block;
    }
}

} // namespace

CDataAnalizer::CDataAnalizer(QObject *parent)
    : CDataStage(parent)
    , m_rules(CDataAnalizerRules::DefaultRules)
{
}

CDataAnalizer::~CDataAnalizer()
{
    // The job writes to m_tree, so it is stopped before the tree goes. A queued
    // deleteRetiredTrees() is dropped together with this object, which is why the retired trees
    // are deleted here directly.
    stop();
    delete m_tree;
    deleteRetiredTrees();
}

bool CDataAnalizer::start(const QMimeData *data, const CDataAnalizerRules &rules, bool sort)
{
    if (isRunning()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDnDAnalizer: already running";
        return false;
    }
    prepare(nullptr);
    m_objectsCount.storeRelease(0);

    m_urls = data ? data->urls() : QList<QUrl>();
    if (sort)
        std::sort(m_urls.begin(), m_urls.end());
    // Text counts only when there are no URLs, so a drop that offers both is imported by its URLs.
    if (m_urls.isEmpty() && data && data->hasText())
        m_text = data->text();
    else
        m_text.clear();
    // Null data ends here too. The last tree is not retired yet, so tree() still returns it, while
    // objectsCount() is already 0.
    if (m_urls.isEmpty() && m_text.isEmpty()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "CDnDAnalizer: no data to analize";
        m_urls.clear();
        m_text.clear();
        return false;
    }

    m_rules = rules;
    // The last tree may still be named by reports on their way to the GUI
    // thread; it goes once they are delivered, never under a reader.
    retireTree();
    m_tree = new CDataBlockTreeItem(CDataBlockTreeItem::ItemRoot, nullptr);
    // The job reads m_urls, m_text, m_rules and m_tree, so all four must be set before this line.
    watch(QtConcurrent::run(QThreadPool::globalInstance(), this, &CDataAnalizer::run));
    return true;
}

void CDataAnalizer::cancel()
{
    if (!isRunning())
        return;
    CDataStage::cancel();
    // Canceling the future does not interrupt a job that already runs; the job ends by its own
    // isCanceled() checks. It then emits canceled() as well, so receivers must cope with hearing
    // it twice for one run.
    m_watcher.cancel();
    emit canceled();
}

void CDataAnalizer::retireTree()
{
    if (!m_tree)
        return;
    m_retiredTrees.append(m_tree);
    m_tree = nullptr;
    // Queued rather than called, so that it takes its turn in the event loop behind the reports
    // already posted to this thread.
    QMetaObject::invokeMethod(this, &CDataAnalizer::deleteRetiredTrees, Qt::QueuedConnection);
}

void CDataAnalizer::deleteRetiredTrees()
{
    // The list is emptied before the trees are deleted, so a further queued call or the destructor
    // finds nothing to delete twice.
    qDeleteAll(std::exchange(m_retiredTrees, {}));
}

void CDataAnalizer::run()
{
    // Counts what was dropped, not what is found: three folders give 3, however many files they
    // hold.
    m_objectsCount.storeRelease(m_urls.size() + (m_text.isEmpty() ? 0 : 1));
    emit started();
    CDataBlockTreeItem *root = m_tree;
    if (!m_urls.isEmpty()) {
        for (const QUrl &url : qAsConst(m_urls)) {
            if (url.isLocalFile())
                processFile(QFileInfo(url.toLocalFile()).absoluteFilePath(), root);
            else
                processWebUrl(url);
        }
        // Merging comes first because it can put a block into a parent folder. If A holds only B,
        // and B only images that merge, the new block lands in A and A stays a page; in the other
        // order A would already have been dissolved.
        analizeForMultiFileBlocks(root);
        analizeForEmptyPages(root);
    }
    if (!m_text.isEmpty())
        processTextRaw();
    if (isCanceled())
        emit canceled();
    else
        emit finished();
}

// Walks a folder depth first, making a page for it and hanging its entries below that page. Start
// and finish are reported for files only, so one dropped folder brings a pair of reports for each
// file in it.
void CDataAnalizer::processFile(const QString &path, CDataBlockTreeItem *parent)
{
    if (isCanceled())
        return;
    const CDataType::DataTypes kind = CDataType::type(path);
    if (kind == CDataType::Folder) {
        CDataBlockTreeItem *page = createPage(path, parent);
        // Hidden entries and symbolic links stay out: no walk leaves the
        // dropped folder or runs in a circle.
        const QDir folder(path);
        // Sorting by name gives the pages and blocks a fixed order, whatever order the file system
        // lists them in.
        const QStringList entries = folder.entryList(
            QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries)
            processFile(folder.absoluteFilePath(entry), page);
        return;
    }

    emit analizeObjectStarted(path);
    CDataBlockTreeItem *block = nullptr;
    switch (kind) {
    case CDataType::Image:
        block = createBlockImage(path, parent);
        break;
    case CDataType::Video:
        block = createBlockVideo(path, parent);
        break;
    case CDataType::Audio:
        block = createBlockAudio(path, parent);
        break;
    case CDataType::Pdf:
        block = createBlockPdf(path, parent);
        break;
    case CDataType::Text:
        block = createBlockText(path, parent);
        break;
    case CDataType::QmlAddon:
        block = createQmlAddon(path, parent);
        break;
    case CDataType::Model3D:
        block = createBlockModel3D(path, parent);
        break;
    case CDataType::Charts:
        block = createBlockCharts(path, parent);
        break;
    case CDataType::Table:
        block = createBlockTable(path, parent);
        break;
    default:
        // Such a file leaves no block in the tree, but its finish is still reported below, so
        // every start has its match.
        emit failed(nullptr, path, tr("not a kind of file the editor imports"));
        break;
    }
    // The merge pass groups blocks by this kind. The block is null when a text file could not be
    // opened.
    if (block)
        block->setDataType(kind);
    emit analizeObjectFinished(path);
}

void CDataAnalizer::processWebUrl(const QUrl &url)
{
    if (isCanceled())
        return;
    const QString link = url.toString();
    emit analizeObjectStarted(link);
    const QStringList &hosts = webVideoHosts();
    const bool video = std::any_of(hosts.cbegin(), hosts.cend(),
                                   [&](const QString &host) { return link.contains(host, Qt::CaseSensitive); });
    // Web blocks hang directly below the root and get neither a path nor a data type here.
    if (video)
        createBlockWebVideo(url, m_tree);
    else
        createBlockWeb(url, m_tree);
    emit analizeObjectFinished(link);
}

void CDataAnalizer::processTextRaw()
{
    if (isCanceled())
        return;
    emit analizeObjectStarted(m_text);
    createBlockTextRaw(m_text, m_tree);
    emit analizeObjectFinished(m_text);
}

CDataBlockTreeItem *CDataAnalizer::createPage(const QString &path, CDataBlockTreeItem *parent)
{
    auto *page = new CDataBlockTreeItem(CDataBlockTreeItem::ItemPage, parent);
    page->path = path;
    page->title = QFileInfo(path).fileName();
    return page;
}

// Makes the block for a single file, with the type the rules give for one file of this kind.
// fileIsValue is false where the path is not the content: a text file's content goes into text,
// and a QML add-on gets no value here.
CDataBlockTreeItem *CDataAnalizer::createFileBlock(CDataType::DataTypes kind, const QString &path,
                                                   CDataBlockTreeItem *parent, bool fileIsValue)
{
    auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
    // Only the last suffix is dropped: "report.v2.pdf" gives "report.v2".
    block->title = QFileInfo(path).completeBaseName();
    block->blockType = m_rules.dataBlock(kind, false);
    block->path = path;
    if (fileIsValue)
        block->value = path;
    return block;
}

CDataBlockTreeItem *CDataAnalizer::createBlockImage(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Image, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockVideo(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Video, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockAudio(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Audio, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockPdf(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Pdf, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockText(const QString &path, CDataBlockTreeItem *parent)
{
    QFile file(path);
    // Returns before a block is made, so an unreadable file leaves no empty article in the tree.
    if (!file.open(QIODevice::ReadOnly)) {
        emit failed(nullptr, path, tr("cannot read: %1").arg(file.errorString()));
        return nullptr;
    }
    // An article holds a page of text, not a whole log file.
    QByteArray bytes = file.read(maxTextSize + 1);
    if (bytes.size() > maxTextSize) {
        bytes.truncate(maxTextSize);
        emit failed(nullptr, path, tr("longer than %1 bytes; only its beginning is imported").arg(maxTextSize));
    }
    // The text ends at the first zero byte; what follows it is not imported.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    CDataBlockTreeItem *block = createFileBlock(CDataType::Text, path, parent, false);
    block->text = QString::fromLocal8Bit(bytes);
    return block;
}

CDataBlockTreeItem *CDataAnalizer::createQmlAddon(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::QmlAddon, path, parent, false);
}

CDataBlockTreeItem *CDataAnalizer::createBlockModel3D(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Model3D, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockCharts(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Charts, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockTable(const QString &path, CDataBlockTreeItem *parent)
{
    return createFileBlock(CDataType::Table, path, parent, true);
}

CDataBlockTreeItem *CDataAnalizer::createBlockTextRaw(const QString &text, CDataBlockTreeItem *parent)
{
    auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
    block->title = QStringLiteral("raw text");
    block->blockType = m_rules.dataBlock(CDataType::Text, false);
    block->text = text;
    return block;
}

CDataBlockTreeItem *CDataAnalizer::createBlockWeb(const QUrl &url, CDataBlockTreeItem *parent)
{
    auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
    block->title = QStringLiteral("web browser");
    block->blockType = m_rules.webBlock;
    block->value = url.toString();
    return block;
}

// Tells a channel from a video by a marker in the link, the channel marker first.
// "/user/abc/videos" gives the value "abc", and "/watch?v=xyz" gives "video:xyz"; the prefix keeps
// the two apart.
CDataBlockTreeItem *CDataAnalizer::createBlockWebVideo(const QUrl &url, CDataBlockTreeItem *parent)
{
    static const QString channelMarker = QStringLiteral("/user/");
    static const QString videoMarker = QStringLiteral("/watch?v=");
    auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
    block->blockType = m_rules.webVideoBlock;
    const QString link = url.toString();
    if (link.contains(channelMarker)) {
        block->title = QStringLiteral("youtube channel");
        block->value = link.split(channelMarker).value(1).section(QLatin1Char('/'), 0, 0);
    } else {
        block->title = QStringLiteral("youtube video");
        // A link to neither a video nor a channel keeps its address, so the
        // widget can still open it.
        block->value = link.contains(videoMarker) ? QStringLiteral("video:") + link.split(videoMarker).value(1) : link;
    }
    return block;
}

// Replaces two or more single-file blocks of one kind in a folder by one block that lists all
// their paths. A folder that holds nothing else vanishes, and its block takes its place in the
// parent: "trip" with three images becomes one block titled "trip". With a PDF beside the images,
// the page stays and holds both blocks. The root is never removed, and it alone reports start and
// finish.
void CDataAnalizer::analizeForMultiFileBlocks(CDataBlockTreeItem *node)
{
    if (isCanceled())
        return;
    const bool isRoot = node->type == CDataBlockTreeItem::ItemRoot;
    if (isRoot)
        emit analizeForMultiFileBlocksStarted();
    if (node->children.isEmpty() || !m_rules.isMultiFileBlocksEnabled()) {
        if (isRoot)
            emit analizeForMultiFileBlocksFinished();
        return;
    }

    // The block type that several files of each kind merge into, NoBlock where the rules give
    // none. The index is shared with lists below.
    const CBlock::DelegateType multiKinds[5] = {
        m_rules.dataBlock(CDataType::Image, true), m_rules.dataBlock(CDataType::Video, true),
        m_rules.dataBlock(CDataType::Audio, true), m_rules.dataBlock(CDataType::Pdf, true),
        m_rules.dataBlock(CDataType::Text, true)};
    QList<CDataBlockTreeItem *> lists[5];
    QString folderPath = node->path;
    bool mixed = false;

    // A copy is walked because the recursion can delete child pages and add their merged blocks to
    // this node. Those new blocks are not in the copy, so they are not merged a second time.
    const QList<CDataBlockTreeItem *> children = node->children;
    for (CDataBlockTreeItem *child : children) {
        if (child->type == CDataBlockTreeItem::ItemPage) {
            analizeForMultiFileBlocks(child);
            // A subfolder makes this folder mixed even if the call above has just dissolved it.
            mixed = true;
            continue;
        }
        // A node without a path of its own, such as the root, takes its name from the folder of
        // the first file in it.
        if (folderPath.isEmpty() && !child->path.isEmpty())
            folderPath = QFileInfo(child->path).absolutePath();
        const CBlock::DelegateType multi = m_rules.dataBlock(child->dataType, true);
        const CBlock::DelegateType single = m_rules.dataBlock(child->dataType, false);
        bool placed = false;
        for (int k = 0; k < 5 && !placed; ++k) {
            // A block joins the first list with its multi-file type, provided it still has the
            // type for a single file. Kinds that share a multi-file type therefore meet in one
            // list and become one block.
            if (multi == multiKinds[k] && child->blockType == single) {
                lists[k].append(child);
                placed = true;
            }
        }
        if (!placed)
            mixed = true;
    }

    const QString folderName = QFileInfo(folderPath).fileName();
    // Files of two kinds also make a folder mixed, since two blocks need the page to stay
    // together.
    if (!mixed && std::count_if(std::begin(lists), std::end(lists), [](const auto &l) { return !l.isEmpty(); }) > 1)
        mixed = true;

    for (int k = 0; k < 5; ++k) {
        // A lone file keeps its single-file block.
        if (multiKinds[k] == CBlock::NoBlock || lists[k].size() < 2)
            continue;
        // In an unmixed folder only one list is filled, so at most one block moves up to the
        // parent.
        CDataBlockTreeItem *parent = (mixed || isRoot) ? node : node->parent;
        auto *block = new CDataBlockTreeItem(CDataBlockTreeItem::ItemBlock, parent);
        block->blockType = multiKinds[k];
        block->path = folderPath;
        block->title = folderName;
        QStringList paths;
        paths.reserve(lists[k].size());
        for (const CDataBlockTreeItem *item : qAsConst(lists[k]))
            paths.append(item->path);
        // One path a line, in the order of the children. The paths must be read before the single
        // blocks are deleted below.
        block->value = paths.join(QLatin1Char('\n'));
        deleteChildren(node, lists[k]);
    }

    // The caller walks its own copy of the list and does not touch this child again. A folder that
    // was empty from the start returned earlier and is left to analizeForEmptyPages().
    if (!isRoot && node->children.isEmpty())
        delete node;
    if (isRoot)
        emit analizeForMultiFileBlocksFinished();
}

// Works from the deepest folders up, so that each page is judged by what is left below it. With
// A/B/C and files only in C, B hands C to A, then A hands it to the root, and only page C remains.
void CDataAnalizer::analizeForEmptyPages(CDataBlockTreeItem *node)
{
    if (isCanceled())
        return;
    const bool isRoot = node->type == CDataBlockTreeItem::ItemRoot;
    if (isRoot)
        emit analizeForEmptyPagesStarted();
    // The count stays right during the recursion, which removes or moves pages but never blocks.
    int blocks = 0;
    const QList<CDataBlockTreeItem *> children = node->children;
    for (CDataBlockTreeItem *child : children) {
        if (child->type == CDataBlockTreeItem::ItemPage)
            analizeForEmptyPages(child);
        else
            ++blocks;
    }
    // The recursion enters pages only, so this is the root, which is kept even when it is empty.
    if (node->type != CDataBlockTreeItem::ItemPage) {
        emit analizeForEmptyPagesFinished();
        return;
    }
    // Tested on the current list, not the copy, so a folder that held only empty folders goes as
    // well.
    if (node->children.isEmpty()) {
        delete node;
    } else if (blocks == 0) {
        // A folder of folders hands its pages up.
        const QList<CDataBlockTreeItem *> pages = node->children;
        // The pages get their new parent before the node is deleted, and the loop runs over a copy
        // because the move changes parents.
        for (CDataBlockTreeItem *page : pages)
            page->setParent(node->parent);
        delete node;
    }
}

void printTree(CDataBlockTreeItem *item, QString prefix)
{
    if (!item)
        return;
    switch (item->type) {
    case CDataBlockTreeItem::ItemRoot:
        qDebug() << prefix << "root";
        break;
    case CDataBlockTreeItem::ItemPage:
        qDebug() << prefix << "page" << item->path;
        break;
    case CDataBlockTreeItem::ItemBlock:
        qDebug() << prefix << CDelegatesInfo::typeToString(item->blockType) << item->path;
        break;
    }
    // The prefix is this call's own copy, so all children of one node are printed at the same
    // depth.
    prefix += QLatin1Char('_');
    for (CDataBlockTreeItem *child : qAsConst(item->children))
        printTree(child, prefix);
}

#include "ceditordataprocessor.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "cdatablocktreeitem.h"
#include "cdataconverter.h"
#include "cdataprocessor.h"
#include "tables/cdatatype.h"
#include "seams/cfiledialogseam.h"
#include "seams/cmodalseam.h"
#include "model/cgenericmapmodel.h"
#include "io/cproject.h"
#include "cpsdimporter.h"
#include "ieditor.h"
#include "model/cbasepropertycommand.h"
#include "model/ccreateitemcommand.h"
#include "model/cdelegatepropertycommand.h"
#include "model/cmapmodelcommand.h"
#include "model/cstylepropertycommand.h"
#include "model/ctoolbarcommand.h"
#include "model/cundocommand.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcImport, "editor.import")

using Front = CEditorDataProcessor;

// How the files of a role are analysed, and whether one run takes them all.
enum class Rules { Default, Gallery, Animation };

// What the result of a role becomes.
enum class Result {
    None,       // nothing; the caller reads fileHashed
    Style,      // style property N of the targets
    Base,       // property N of the targets
    Delegate,   // property N of the targets' delegates of one kind
    UserScript, // base property N, named as such
    Attachment, // base 4 := the file, base 5 := its name
    Toolbar,    // the picture of one toolbar button
    MapImages,  // items of a gallery or interactive image
    Diorama,    // width, height and file of an interactive image
    TableFile,  // the database of a table widget and its block
};

struct RoleRow
{
    int kinds; // CDataType::DataTypes bits of the file dialog
    bool several;
    Rules rules;
    Result result;
    int delegateType;
    int property;
};

// One row a role, by value.
const RoleRow roleRows[] = {
    /* 0 None */ {0, false, Rules::Default, Result::None, -1, -1},
    /* 1 StyleBlockBackgroundMedia */ {6, false, Rules::Default, Result::Style, -1, 3},
    /* 2 StyleBlockMaskMedia */ {6, false, Rules::Default, Result::Style, -1, 5},
    /* 3 StyleBlockOverlayMedia */ {6, false, Rules::Default, Result::Style, -1, 7},
    /* 4 StyleBlockEffectMedia */ {6, false, Rules::Default, Result::Style, -1, 9},
    /* 5 StylePageBackgroundMedia */ {6, false, Rules::Default, Result::Style, -1, 50},
    /* 6 StylePageOverlayMedia */ {2, false, Rules::Default, Result::Style, -1, 52},
    /* 7 StyleSplashScreen */ {2, false, Rules::Default, Result::Style, -1, 72},
    /* 8 PageIcon */ {2, false, Rules::Default, Result::Base, -1, 3},
    /* 9 PageAttachment */ {16, false, Rules::Default, Result::Attachment, -1, 4},
    /* 10 ToolbarButtonImage */ {2, false, Rules::Default, Result::Toolbar, -1, -1},
    /* 11 DelegateArticleFile */ {2, false, Rules::Default, Result::Delegate, CBlock::Text, 2},
    /* 12 MapModelAddOrSetImage */ {18, true, Rules::Gallery, Result::MapImages, -1, -1},
    /* 13 UserQml */ {64, false, Rules::Default, Result::UserScript, -1, 2},
    /* 14 DelegateModel3DModel */ {128, false, Rules::Default, Result::Delegate, CBlock::Model3D, 0},
    /* 15 DelegateModel3DTexture */ {0, false, Rules::Default, Result::None, -1, -1},
    /* 16 DelegateVideoFile */ {4, false, Rules::Default, Result::Delegate, CBlock::Video, 0},
    /* 17 DelegateAnimationFile */ {6, true, Rules::Animation, Result::Delegate, CBlock::Animation, 0},
    /* 18 DelegateAudioFile */ {8, false, Rules::Default, Result::Delegate, CBlock::Audio, 0},
    /* 19 DelegatePdfFile */ {16, false, Rules::Gallery, Result::MapImages, -1, -1},
    /* 20 DelegateDioramaBackground */ {2, false, Rules::Default, Result::Diorama, CBlock::InteractiveImage, 0},
    /* 21 DelegateDioramaMask */ {2, false, Rules::Default, Result::Delegate, CBlock::InteractiveImage, 1},
    /* 22 DelegateWebSnapshotFile */ {0, false, Rules::Default, Result::Delegate, CBlock::Web, 1},
    /* 23 DelegateTableSqliteFile */ {512, false, Rules::Default, Result::TableFile, CBlock::Table, 3},
    /* 24 DelegateTableSqliteImages */ {2, false, Rules::Default, Result::None, -1, -1},
    /* 25 DelegateModel3DTextureDiffuse */ {2, false, Rules::Default, Result::Delegate, CBlock::Model3D, 1},
    /* 26 DelegateModel3DTextureNormal */ {2, false, Rules::Default, Result::Delegate, CBlock::Model3D, 2},
    /* 27 DelegateModel3DTextureSpecular */ {2, false, Rules::Default, Result::Delegate, CBlock::Model3D, 3},
    /* 28 DelegateControlsButtonImageFile */ {2, false, Rules::Default, Result::Delegate, CBlock::Controls, 6},
    /* 29 DelegateControlsButtonSelectedImageFile */
    {2, false, Rules::Default, Result::Delegate, CBlock::Controls, 7},
};

const RoleRow &roleRow(Front::QueriedFileType type)
{
    const int index = int(type);
    return index >= 0 && index < int(std::size(roleRows)) ? roleRows[index] : roleRows[0];
}

CDataAnalizerRules rulesFor(Front::QueriedFileType type)
{
    CDataAnalizerRules rules;
    switch (roleRow(type).rules) {
    case Rules::Gallery:
        rules.dataBlocks.insert({CDataType::Image, true}, CBlock::Gallery);
        rules.dataBlocks.insert({CDataType::Pdf, true}, CBlock::Gallery);
        break;
    case Rules::Animation:
        rules.dataBlocks.insert({CDataType::Image, false}, CBlock::Animation);
        rules.dataBlocks.insert({CDataType::Image, true}, CBlock::Animation);
        rules.dataBlocks.insert({CDataType::Video, false}, CBlock::Animation);
        break;
    case Rules::Default:
        rules = CDataAnalizerRules::DefaultRules;
        // An attachment stays a PDF instead of becoming page pictures.
        rules.disablePdfConversion = type == Front::QueriedPageAttachment;
        break;
    }
    return rules;
}

// The delegate property a dropped block's content goes to, by kind; kinds
// not listed keep their defaults.
struct ContentRow
{
    CBlock::DelegateType kind;
    int property;
};
const ContentRow contentRows[] = {
    {CBlock::Audio, 0}, {CBlock::Web, 0},       {CBlock::OnlineVideo, 0}, {CBlock::OnlineMap, 0},
    {CBlock::Video, 0}, {CBlock::Animation, 0}, {CBlock::Pdf, 0},         {CBlock::Model3D, 0},
    {CBlock::Table, 3},
};
constexpr int articlePlainText = 0;
constexpr int articlePictureFile = 2;
constexpr int pdfImagesList = 0;
constexpr int dioramaWidth = 8;
constexpr int dioramaHeight = 9;
constexpr int attachmentName = 5;
constexpr int blockDatabase = 22;
// The most files a warning names one by one.
constexpr int listedFailures = 12;
// How often a wait for the engine looks again.
constexpr int idleWaitInterval = 10;

QStringList splitNames(const QString &names)
{
    // An empty line names a file that was not cached: it gives no item.
    return names.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

CDataBlockTreeItem *firstBlock(CDataBlockTreeItem *item)
{
    if (!item)
        return nullptr;
    if (item->type == CDataBlockTreeItem::ItemBlock)
        return item;
    for (CDataBlockTreeItem *child : qAsConst(item->children)) {
        if (CDataBlockTreeItem *block = firstBlock(child))
            return block;
    }
    return nullptr;
}

// A role's value goes through one command class; each of them takes the
// property and the value the same way.
template <typename Command, typename... Arguments>
Command *propertyCommand(int property, const QString &value, Arguments &&...arguments)
{
    auto *command = new Command(std::forward<Arguments>(arguments)...);
    command->setProperty(property, value);
    return command;
}

} // namespace

CEditorDataProcessor::CEditorDataProcessor(IEditor *editor, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_engine(new CDataProcessor(this))
    , m_editor(editor)
    , m_dialogParent(dialogParent)
{
    connect(m_engine, SIGNAL(finished(CDataBlockTreeItem *)), this,
            SLOT(whenDataProcessingFinished(CDataBlockTreeItem *)));
    connect(m_engine, SIGNAL(canceled()), this, SLOT(whenDataProcessingCanceled()));
    m_idleWait.setSingleShot(true);
    m_idleWait.setInterval(idleWaitInterval);
    connect(&m_idleWait, &QTimer::timeout, this, [this] {
        if (m_engine->isRunning()) {
            m_idleWait.start();
            return;
        }
        const std::function<void()> work = std::exchange(m_whenIdle, nullptr);
        if (work)
            work();
    });
}

CEditorDataProcessor::~CEditorDataProcessor()
{
    // The engine's last reports must not reach a front half gone.
    disconnect(m_engine, nullptr, this, nullptr);
    delete m_engine;
    delete m_currentQuery;
    qDeleteAll(m_queue);
    delete m_workingPage;
}

void CEditorDataProcessor::setProgressDialog(QProgressDialog *dialog)
{
    m_progressDialog = dialog;
    m_engine->setProgressDialog(dialog);
}

void CEditorDataProcessor::setVideoCompatibility(bool compatibility)
{
    m_engine->setVideoCompatibility(compatibility);
}

void CEditorDataProcessor::setImageSize(int imageSize)
{
    m_engine->setImageSize(imageSize);
}

void CEditorDataProcessor::setOriginalPage(CPage *page)
{
    m_originalPage = page;
}

QStringList CEditorDataProcessor::dialogFilters(QueriedFileType type)
{
    const int kinds = type >= 1 && type <= 29 ? roleRow(type).kinds : 0;
    QStringList filters = CDataType::dataTypeFilter(kinds);
    if (!(kinds & CDataType::Image))
        return filters;
    // Photoshop documents are offered with the pictures: their layers
    // become pictures in the layer importer.
    const QString psd = QStringLiteral("*.psd");
    if (filters.size() > 1) {
        filters[0].insert(filters[0].lastIndexOf(QLatin1Char(')')), QLatin1Char(' ') + psd);
    } else {
        const QString patterns = filters.value(0).section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
        filters.prepend(QStringLiteral("%1 (%2 %3)")
                            .arg(QCoreApplication::translate("CDataType", "All supported files"), patterns, psd));
    }
    filters.append(tr("Photoshop documents (%1)").arg(psd));
    return filters;
}

void CEditorDataProcessor::stop()
{
    m_engine->cancel();
}

void CEditorDataProcessor::cacheFiles(QueriedFileType askType, const QStringList &paths, const QStringList &files)
{
    if (files.isEmpty()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "no files for" << askType;
        return;
    }
    checkVideoFiles(files);
    setProcessingState(StateBusy, ChangeReasonQueriedFiles);
    m_queue.append(new FileQuery{askType, paths, files, {}});
    // Behind the current query, a drop under way or a start that waits for
    // the engine, the query waits its turn.
    if (!m_currentQuery && m_run != BlocksRun && !m_whenIdle)
        doProgressInQueue();
}

bool CEditorDataProcessor::browseForFile(QueriedFileType askType, const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    const QString filter = dialogFilters(askType).join(QStringLiteral(";;"));
    QStringList files;
    if (roleRow(askType).several) {
        files = CFileDialogSeam::getOpenFileNames(m_dialogParent, QString(), QString(), filter);
    } else {
        const QString file = CFileDialogSeam::getOpenFileName(m_dialogParent, QString(), QString(), filter);
        if (!file.isEmpty())
            files.append(file);
    }
    if (files.isEmpty())
        return false;

    // The layers of earlier documents go, unless a query still waits for
    // some of them.
    if (!m_currentQuery && m_queue.isEmpty())
        clearLayerFolders();
    // Each Photoshop document gives way to the layers chosen from it.
    QStringList documents;
    for (const QString &file : qAsConst(files)) {
        if (lowerCaseSuffix(file) == QLatin1String("psd"))
            documents.append(file);
    }
    for (const QString &document : qAsConst(documents)) {
        files.removeOne(document);
        CPsdImporter importer(document, m_dialogParent);
        CModalSeam::execDialog(&importer);
        files.append(importer.chosenFiles());
    }
    if (files.isEmpty())
        return false;

    if (askType == QueriedDelegateDioramaBackground || askType == QueriedDelegateDioramaMask) {
        // Pictures from the temporary folder keep their full size in the
        // cache; the interactive image's background and mask need it.
        const QString source = files.first();
        const QString copy = CAppPaths::tempPath() + QFileInfo(source).fileName();
        QDir().mkpath(CAppPaths::tempPath());
        if (QFileInfo(source).absoluteFilePath() != QFileInfo(copy).absoluteFilePath()) {
            QFile::remove(copy);
            if (!QFile::copy(source, copy)) {
                qCWarning(lcImport) << Q_FUNC_INFO << "cannot copy" << source << "to" << copy;
                if (m_editor)
                    m_editor->viewWarning(tr("The picture could not be prepared."),
                                          tr("%1 could not be copied into the temporary folder.")
                                              .arg(QDir::toNativeSeparators(source)));
                return false;
            }
        }
        files = QStringList{copy};
    }
    cacheFiles(askType, paths, files);
    return true;
}

bool CEditorDataProcessor::hasPageToFill() const
{
    if (m_originalPage)
        return true;
    // Nothing is copied for an import that has nowhere to land.
    qCWarning(lcImport) << Q_FUNC_INFO << "no current page: nothing is imported";
    if (m_editor)
        m_editor->viewWarning(tr("The files cannot be added."),
                              tr("Imported files become widgets of the current page, and no page is "
                                          "chosen. Choose a page in the content tree, or add one, and try again."));
    return false;
}

void CEditorDataProcessor::processAddFiles(const QStringList &files)
{
    if (m_state == StateBusy) {
        qCDebug(lcImport) << Q_FUNC_INFO << "an import runs; the files are not added" << files;
        return;
    }
    if (!hasPageToFill())
        return;
    setProcessingState(StateBusy, ChangeReasonAddFiles);
    checkVideoFiles(files);
    whenEngineIdle([this, files] {
        if (!startRun(BlocksRun, [&] { m_engine->start(files, CDataAnalizerRules::DefaultRules, true); }))
            endBlocksRequest(ChangeReasonCanceled);
    });
}

void CEditorDataProcessor::processDragNDropData(const QMimeData *data)
{
    if (m_state == StateBusy) {
        qCDebug(lcImport) << Q_FUNC_INFO << "an import runs; the drop is left out";
        return;
    }
    if (!hasPageToFill())
        return;
    setProcessingState(StateBusy, ChangeReasonDragNDrop);
    if (data && data->hasUrls()) {
        // Only the dropped items themselves: a video inside a dropped folder
        // is not looked for.
        QStringList names;
        for (const QUrl &url : data->urls())
            names.append(url.fileName(QUrl::FullyDecoded));
        checkVideoFiles(names);
    }
    // The drop's data lives only until this returns; a start that has to
    // wait keeps what the analysis reads.
    std::shared_ptr<QMimeData> kept;
    if (data && m_engine->isRunning()) {
        kept = std::make_shared<QMimeData>();
        kept->setUrls(data->urls());
        if (data->hasText())
            kept->setText(data->text());
    }
    whenEngineIdle([this, data, kept] {
        const QMimeData *source = kept ? kept.get() : data;
        if (!startRun(BlocksRun, [&] { m_engine->start(source, true, true); }))
            endBlocksRequest(ChangeReasonCanceled);
    });
}

void CEditorDataProcessor::whenEngineIdle(const std::function<void()> &work)
{
    if (!m_engine->isRunning()) {
        work();
        return;
    }
    m_whenIdle = work;
    m_idleWait.start();
}

bool CEditorDataProcessor::startRun(RunKind kind, const std::function<void()> &start)
{
    // A cancelled job may have reported once more on its way out: that
    // report is taken now, before it could pass for one of the new run.
    QCoreApplication::sendPostedEvents(m_engine, QEvent::MetaCall);
    // The engine answers a start it refuses with canceled(), at once.
    m_run = kind;
    m_refused = false;
    m_starting = true;
    start();
    m_starting = false;
    if (m_refused)
        qCDebug(lcImport) << Q_FUNC_INFO << "the engine started no run";
    return !m_refused;
}

void CEditorDataProcessor::checkVideoFiles(const QStringList &files)
{
    for (const QString &file : files) {
        if (isVideoFile(file)) {
            emit videoFound();
            return;
        }
    }
}

void CEditorDataProcessor::doProgressInQueue()
{
    delete m_currentQuery;
    m_currentQuery = nullptr;
    if (m_queue.isEmpty()) {
        setProcessingState(StateIdle);
        return;
    }
    setProcessingState(StateBusy);
    m_currentQuery = m_queue.takeFirst();
    doProgressInQueryFiles();
}

void CEditorDataProcessor::doProgressInQueryFiles()
{
    FileQuery *query = m_currentQuery;
    if (!query)
        return;
    if (query->files.isEmpty()) {
        doProgressInQueue();
        return;
    }
    // The jobs of a cancelled run may still be winding down.
    if (m_engine->isRunning()) {
        whenEngineIdle([this] { doProgressInQueryFiles(); });
        return;
    }
    const int remaining = query->files.size();
    if (m_progressDialog)
        m_progressDialog->setProperty("keepTitle", remaining > 1);
    const CDataAnalizerRules rules = rulesFor(query->type);
    QStringList runFiles;
    if (roleRow(query->type).rules != Rules::Default) {
        runFiles = std::exchange(query->files, QStringList());
        if (m_progressDialog)
            m_progressDialog->setProperty("keepOpens", false);
    } else {
        if (m_progressDialog) {
            m_progressDialog->setProperty("keepOpens", remaining > 1);
            if (remaining > 1)
                m_progressDialog->setWindowTitle(tr("Process new data (%n files remaining)", "", remaining));
        }
        runFiles = QStringList{query->files.takeLast()};
    }
    m_runFile = runFiles.first();
    if (!startRun(QueryRun, [&] { m_engine->start(runFiles, rules, false); })) {
        // Nothing the engine could start: the file gives no result.
        query->failures.append(QDir::toNativeSeparators(m_runFile) + QStringLiteral(": ")
                               + tr("nothing to import"));
        whenFileHashed(m_runFile, QString(), QString());
    }
}

void CEditorDataProcessor::setProcessingState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit busyChanged(state == StateBusy);
}

void CEditorDataProcessor::setProcessingState(State state, StateChangeReason reason)
{
    m_reason = reason;
    setProcessingState(state);
}

void CEditorDataProcessor::whenDataProcessingFinished(CDataBlockTreeItem *blocksTree)
{
    // Only the end of a run this front started counts.
    if (m_run == NoRun)
        return;
    const RunKind run = std::exchange(m_run, NoRun);
    if (run == BlocksRun)
        whenBlocksFinished(blocksTree);
    else
        whenQueryRunFinished(blocksTree);
}

void CEditorDataProcessor::whenDataProcessingCanceled()
{
    // A stage may report one cancel twice; the second changes nothing.
    if (m_run == NoRun)
        return;
    const RunKind run = std::exchange(m_run, NoRun);
    if (m_starting) {
        m_refused = true;
        return;
    }
    qCDebug(lcImport) << Q_FUNC_INFO;
    emit cacheSizeChanged();
    // The rest of a cancelled query goes; queries behind it still run.
    if (run == QueryRun) {
        delete m_currentQuery;
        m_currentQuery = nullptr;
    }
    m_reason = ChangeReasonCanceled;
    if (m_queue.isEmpty())
        setProcessingState(StateIdle, ChangeReasonCanceled);
    else
        whenEngineIdle([this] { doProgressInQueue(); });
}

void CEditorDataProcessor::whenBlocksFinished(CDataBlockTreeItem *root)
{
    QStringList failures;
    takeFailures(failures);
    if (!m_originalPage) {
        // The page went while the files were prepared.
        failures.prepend(tr("The page the files were for is gone; choose a page and add them again."));
    } else if (root && !root->children.isEmpty()) {
        auto *page = qobject_cast<CPage *>(m_originalPage->clone(true));
        if (!page) {
            qCWarning(lcImport) << Q_FUNC_INFO << "the current page cannot be copied";
        } else {
            const int before = page->childrenCount();
            processNewBlocks(root, page);
            // Nothing could be made: no step that changes nothing.
            if (page->childrenCount() == before) {
                delete page;
            } else {
                delete m_workingPage;
                m_workingPage = page;
                emit blocksProcessingFinished(m_reason);
            }
        }
    }
    emit cacheSizeChanged();
    endBlocksRequest(m_reason);
    warnAboutFailures(failures);
}

void CEditorDataProcessor::endBlocksRequest(StateChangeReason reason)
{
    // Queries that came in meanwhile run now.
    m_reason = reason;
    if (m_queue.isEmpty())
        setProcessingState(StateIdle);
    else
        doProgressInQueue();
}

void CEditorDataProcessor::whenQueryRunFinished(CDataBlockTreeItem *root)
{
    if (m_currentQuery)
        takeFailures(m_currentQuery->failures);
    QString fileName = m_runFile;
    QString hash;
    QString relativePath;
    if (const CDataBlockTreeItem *block = firstBlock(root)) {
        fileName = block->path;
        hash = QString::fromLatin1(block->pathHash);
        // A video is always named by its cached copy, never by the frames
        // or the snapshot made of it.
        if (isVideoFile(block->valueCached))
            relativePath = block->valueCached;
        else
            relativePath = block->valueConverted.isEmpty() ? block->valueCached : block->valueConverted;
    }
    whenFileHashed(fileName, hash, relativePath);
    emit cacheSizeChanged();
}

void CEditorDataProcessor::whenFileHashed(const QString &fileName, const QString &fileHash,
                                          const QString &relativePath)
{
    Q_UNUSED(fileHash)
    FileQuery *query = m_currentQuery;
    if (!query)
        return;
    const QStringList paths = query->paths;
    const RoleRow &row = roleRow(query->type);
    CMagazine *magazine = m_editor ? m_editor->magazine() : nullptr;
    // A file that gave nothing leaves the property as it was.
    if (!relativePath.isEmpty() && !paths.isEmpty()) {
        switch (row.result) {
        case Result::None:
            break;
        case Result::Style:
            sendCommand(propertyCommand<CStylePropertyCommand>(row.property, relativePath, magazine, paths, nullptr));
            break;
        case Result::Base:
            sendCommand(propertyCommand<CBasePropertyCommand>(row.property, relativePath, magazine, paths, nullptr));
            break;
        case Result::UserScript: {
            auto *command = propertyCommand<CBasePropertyCommand>(row.property, relativePath, magazine, paths, nullptr);
            command->setText(tr("Set user script"));
            sendCommand(command);
            break;
        }
        case Result::Delegate:
            sendCommand(propertyCommand<CDelegatePropertyCommand>(row.property, relativePath, magazine, paths,
                                                                  row.delegateType, nullptr));
            break;
        case Result::Attachment: {
            auto *macro = new CUndoCommand();
            propertyCommand<CBasePropertyCommand>(row.property, relativePath, magazine, paths, macro);
            propertyCommand<CBasePropertyCommand>(attachmentName, fileName.section(QLatin1Char('/'), -1), magazine, paths,
                                                  macro);
            sendCommand(macro);
            break;
        }
        case Result::Toolbar: {
            const int toolbarRow =
                paths.first().section(QLatin1Char(':'), -1, -1, QString::SectionSkipEmpty).trimmed().toInt();
            auto *command = new CToolBarCommand(magazine);
            command->setImage(toolbarRow, relativePath);
            sendCommand(command);
            break;
        }
        case Result::MapImages: {
            const QStringList names = splitNames(relativePath);
            // A PDF widget keeps its page pictures in its content, not as
            // items.
            const CBlock *target = CUndoCommand::blockAt(magazine, paths.first());
            if (target && target->kind() == CBlock::Pdf) {
                if (!names.isEmpty())
                    sendCommand(propertyCommand<CDelegatePropertyCommand>(
                        pdfImagesList, names.join(QLatin1Char('\n')), magazine, QStringList{paths.first()}, CBlock::Pdf,
                        nullptr));
                break;
            }
            // A row part that is not a number names no item: no command.
            CUndoCommand *macro = names.size() > 1 ? new CUndoCommand(tr("Added %n images", "", names.size())) : nullptr;
            for (const QString &name : names) {
                auto *command = new CMapModelCommand(magazine, paths.first(), macro);
                if (!command->setOrAddImage(name, 0.5, 0.5)) {
                    // A macro takes its children with it.
                    if (macro)
                        delete macro;
                    else
                        delete command;
                    macro = nullptr;
                    break;
                }
                if (!macro)
                    sendCommand(command);
            }
            if (macro)
                sendCommand(macro);
            break;
        }
        case Result::Diorama: {
            // The size goes with the picture; an unreadable one gives none.
            const QSize size = QImageReader(CAppPaths::cachePath() + relativePath).size();
            if (size.isValid()) {
                sendCommand(propertyCommand<CDelegatePropertyCommand>(dioramaWidth, QString::number(size.width()),
                                                                      magazine, paths, row.delegateType, nullptr));
                sendCommand(propertyCommand<CDelegatePropertyCommand>(
                    dioramaHeight, QString::number(size.height()), magazine, paths, row.delegateType, nullptr));
            } else {
                qCWarning(lcImport) << Q_FUNC_INFO << "the size of" << relativePath << "cannot be read";
            }
            sendCommand(propertyCommand<CDelegatePropertyCommand>(row.property, relativePath, magazine, paths,
                                                                  row.delegateType, nullptr));
            break;
        }
        case Result::TableFile: {
            auto *macro = new CUndoCommand();
            propertyCommand<CDelegatePropertyCommand>(row.property, relativePath, magazine, paths, row.delegateType, macro);
            propertyCommand<CBasePropertyCommand>(blockDatabase, relativePath, magazine, paths, macro);
            sendCommand(macro);
            break;
        }
        }
    }
    // The query may go here: what the warning names is kept first.
    const QStringList failures = query->files.isEmpty() ? query->failures : QStringList();
    if (query->files.isEmpty())
        doProgressInQueue();
    else
        doProgressInQueryFiles();
    emit fileHashed(fileName, relativePath);
    warnAboutFailures(failures);
}

void CEditorDataProcessor::sendCommand(CUndoCommand *command)
{
    emit execCommand(command);
}

void CEditorDataProcessor::takeFailures(QStringList &into) const
{
    for (const CDataProcessor::Failure &failure : m_engine->failures())
        into.append(QDir::toNativeSeparators(failure.file) + QStringLiteral(": ") + failure.reason);
}

void CEditorDataProcessor::warnAboutFailures(const QStringList &failures) const
{
    if (failures.isEmpty())
        return;
    qCWarning(lcImport) << Q_FUNC_INFO << failures;
    if (!m_editor)
        return;
    QStringList listed = failures.mid(0, listedFailures);
    if (failures.size() > listedFailures)
        listed.append(tr("and %n more", "", failures.size() - listedFailures));
    m_editor->viewWarning(tr("Some files were not imported."), listed.join(QLatin1Char('\n')));
}

void CEditorDataProcessor::clearLayerFolders() const
{
    // Only the numbered folders of the layer importer.
    QDir temp = CAppPaths::tempDir();
    for (const QString &name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        name.toUInt(&number);
        if (number && !QDir(temp.absoluteFilePath(name)).removeRecursively())
            qCWarning(lcImport) << Q_FUNC_INFO << "cannot remove" << temp.absoluteFilePath(name);
    }
}

void CEditorDataProcessor::processNewBlocks(CDataBlockTreeItem *item, CPage *page)
{
    if (!item || !page)
        return;
    switch (item->type) {
    case CDataBlockTreeItem::ItemRoot:
        for (CDataBlockTreeItem *child : qAsConst(item->children))
            processNewBlocks(child, page);
        return;
    case CDataBlockTreeItem::ItemPage: {
        CPage *subPage = page->createPage();
        if (!subPage) {
            qCWarning(lcImport) << Q_FUNC_INFO << "no page for" << item->path;
            return;
        }
        subPage->setTitle(item->title);
        for (CDataBlockTreeItem *child : qAsConst(item->children))
            processNewBlocks(child, subPage);
        return;
    }
    case CDataBlockTreeItem::ItemBlock:
        break;
    }
    const QString content = item->valueConverted.isEmpty() ? item->valueCached : item->valueConverted;
    // A file that could not be imported gives no empty widget; the run's
    // warning names it.
    if (!item->value.isEmpty() && content.isEmpty()) {
        qCDebug(lcImport) << Q_FUNC_INFO << "nothing imported of" << item->value;
        return;
    }
    // A picture alone becomes a gallery of one; an article keeps its kind
    // only with text.
    if (item->blockType == CBlock::Text && item->text.isEmpty())
        item->blockType = CBlock::Gallery;
    auto *block = new CBlock(nullptr, item->blockType, nullptr);
    if (!page->insertItem(block, -1)) {
        qCWarning(lcImport) << Q_FUNC_INFO << "the widget cannot be placed for" << item->path;
        delete block;
        return;
    }
    CCreateItemCommand::setBlockDefaults(block);
    block->setTitle(item->title);
    CGeneratedClass *delegate = block->delegate();
    switch (item->blockType) {
    case CBlock::Text:
        // Only a picture is an article's picture; a text file's cached copy
        // is not.
        if (CDataType::m_imageFileExtensions.contains(lowerCaseSuffix(content)))
            delegate->setProperty(articlePictureFile, content);
        delegate->setProperty(articlePlainText, item->text);
        return;
    case CBlock::Gallery:
        if (CGenericMapModel *model = block->mapModel()) {
            for (const QString &name : splitNames(content))
                model->addData(0.5, 0.5, QString(), name);
        }
        return;
    default:
        break;
    }
    for (const ContentRow &row : contentRows) {
        if (row.kind == item->blockType && delegate) {
            delegate->setProperty(row.property, content);
            return;
        }
    }
}

/*
 * Builds the commands that insert pages, groups and widgets where the selection points, and sends
 * them out through execCommand. The code after an emit relies on the command having run by then:
 * it resolves paths read from the command beforehand, or asks the selection for the new object.
 * Adding a widget can chain further steps, namely a new placement of the page, a request for a
 * file and, for a calendar, a table bound to it. PDF conversion and imports take the same route,
 * but also set some objects directly, outside a command.
 */
#include "cinsertion.h"

#include "canalytics.h"
#include "capppaths.h"
#include "model/cbasepath.h"
#include "cbinder.h"
#include "model/cblockgroup.h"
#include "host/ccontentcontroller.h"
#include "tables/cdatabaseconverter.h"
#include "ceditorproperties.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "ceditortexts.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "cselection.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cplacementcommands.h"
#include "model/caddremoveitemcommand.h"
#include "model/ccreateitemcommand.h"
#include "model/ceditorcontentmodel.h"
#include "model/cundocommand.h"

#include <QCoreApplication>
#include <QSet>
#include <QSettings>

namespace {

// The file a new widget asks for at once, by widget kind; kinds that are
// not listed ask for nothing.
struct KindRole
{
    CBlock::DelegateType kind;
    CEditorDataProcessor::QueriedFileType role;
};
// Pdf keeps its own role here although addBlockIn creates a gallery for it. Model3D needs no
// entry, because addBlockIn ends with a message before it looks up the role.
const KindRole fileRoles[] = {
    {CBlock::Gallery, CEditorDataProcessor::QueriedMapModelAddOrSetImage},
    {CBlock::Audio, CEditorDataProcessor::QueriedDelegateAudioFile},
    {CBlock::Video, CEditorDataProcessor::QueriedDelegateVideoFile},
    {CBlock::Animation, CEditorDataProcessor::QueriedDelegateAnimationFile},
    {CBlock::Pdf, CEditorDataProcessor::QueriedDelegatePdfFile},
    {CBlock::InteractiveImage, CEditorDataProcessor::QueriedDelegateDioramaBackground},
};

// QueriedNone, the answer for a kind such as Table or Calendar, makes addBlockIn skip the file
// request.
CEditorDataProcessor::QueriedFileType fileRoleOf(CBlock::DelegateType kind)
{
    for (const KindRole &entry : fileRoles) {
        if (entry.kind == kind)
            return entry.role;
    }
    return CEditorDataProcessor::QueriedNone;
}

// Null gives false. Callers rely on a true result before they cast the object to CPageItem.
bool isPageItem(const CBase *base)
{
    return base && (base->objectType() == CEnums::Group || base->objectType() == CEnums::Block);
}

// What a finished import brought: a drop or files added through the button.
enum ImportReason { DropImport = 1, AddedFilesImport = 2 };

// Counts the object itself and all its ancestors: null gives 0, a root 1, a child of the root 2. A
// smaller number means a higher place in the tree.
int depthOf(const CBase *base)
{
    int depth = 0;
    for (const CBase *b = base; b; b = b->parentBase())
        ++depth;
    return depth;
}

} // namespace

// The magazine is read from the model during construction, so model must not be null.
CInsertion::CInsertion(CSelection *selection, CEditorContentModel *model, CEditorDataProcessor *dataProcessor,
                       CEditorProperties *properties, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_selection(selection)
    , m_model(model)
    , m_magazine(model->magazine())
    , m_dataProcessor(dataProcessor)
    , m_properties(properties)
    , m_window(window)
{
}

// Text that does not parse as a path gives null and is never resolved; callers have to check the
// result.
CBase *CInsertion::baseAt(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromString(path, &ok);
    return ok ? parsed.resolve(m_magazine) : nullptr;
}

// With a page itself current, the new page goes to that page's parent and so becomes its sibling,
// whereas attachPage puts it inside the current object. With nothing to add to, both fall back to
// the magazine.
void CInsertion::addPage()
{
    CBase *current = m_selection->currentBase();
    CBase *target = m_selection->currentPage() ? current->parentBase() : current;
    emit execCommand(CCreateItemCommand::addPage(m_model, target ? target : m_magazine, nullptr));
}

void CInsertion::attachPage()
{
    CBase *current = m_selection->currentBase();
    emit execCommand(CCreateItemCommand::addPage(m_model, current ? current : m_magazine, nullptr));
}

void CInsertion::addBlockGroup()
{
    CAnalytics::sendEvent(QStringLiteral("WidgetGroup"), QString(), QString(), 0);
    CBase *container = nullptr;
    // A current container takes the group itself, and a current widget passes it on to its own
    // parent. With neither, no command is sent.
    if (dynamic_cast<CItemsContainer *>(m_selection->currentBase()))
        container = m_selection->currentBase();
    else if (CBlock *block = m_selection->currentBlock())
        container = block->parentBase();
    if (container)
        emit execCommand(CCreateItemCommand::addBlockGroup(m_model, container, -1, nullptr));
}

bool CInsertion::canGroupItems() const
{
    const QStringList paths = m_selection->selectedPaths();
    if (paths.isEmpty())
        return false;
    const CPage *page = nullptr;
    for (const QString &path : paths) {
        const CBase *base = baseAt(path);
        if (!isPageItem(base))
            return false;
        const CPage *itemPage = static_cast<const CPageItem *>(base)->page();
        // page holds the page of the items checked so far. The first item sets it and each later
        // one must match, so items on pages A, A and B fail at the third. An item without a page
        // fails at once.
        if (!itemPage || (page && itemPage != page))
            return false;
        page = itemPage;
    }
    return true;
}

void CInsertion::createBlockGroupFromSelection()
{
    CAnalytics::sendEvent(QStringLiteral("GroupFromSelection"), QString(), QString(), 0);
    if (!m_selection->currentBase() || !canGroupItems())
        return;
    QList<CPageItem *> items;
    CBase *container = nullptr;
    for (const QString &path : m_selection->selectedPaths()) {
        CBase *base = baseAt(path);
        if (!isPageItem(base))
            return;
        items.append(static_cast<CPageItem *>(base));
        // The group goes into the highest container among the items'.
        CBase *itemContainer = base->parentBase();
        // The comparison is strict, so at equal depth the container of the item selected earlier
        // stays. On a page directly below the magazine, an item placed on the page (container
        // depth 2) wins over one inside a group there (depth 3), whichever was selected first.
        if (!container || depthOf(itemContainer) < depthOf(container))
            container = itemContainer;
    }
    emit execCommand(CCreateItemCommand::addBlockGroupWithItems(m_model, container, items, nullptr));
}

QList<double> CInsertion::newBlockGeometry() const
{
    const CBase *current = m_selection->currentBase();
    const CStyle *style = current ? current->style() : nullptr;
    auto number = [](const QString &text, double fallback) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && qIsFinite(value) ? value : fallback;
    };
    // A size of 0 or one that does not read as a number would divide by
    // zero: the block then takes the whole page, the magazine's own size.
    auto fraction = [&number](const QString &text) {
        const double percent = number(text, 0.0);
        // The style gives the page size in percent, and the result is its inverse: "200" gives 0.5
        // and "50" gives 2.0, while "0", "-10" and "abc" all give 1.0.
        return percent > 0.0 ? 100.0 / percent : 1.0;
    };
    if (!style)
        return {0.0, 0.0, 1.0, 1.0};
    // The order is x, y, width, height, which sharedArea reads by index. The position is taken
    // over unscaled; only the sizes are inverted.
    return {number(style->pageXStr(), 0.0), number(style->pageYStr(), 0.0), fraction(style->pageWidthStr()),
            fraction(style->pageHeightStr())};
}

// A calendar starts in the left half because addBlockIn then adds its table in the right one; the
// two halves have to be changed together.
void CInsertion::addBlock(CBlock::DelegateType type)
{
    // A calendar and the table it brings share the place of one widget,
    // side by side, so that neither covers the other.
    addBlockIn(type, type == CBlock::Calendar ? sharedArea(0) : newBlockGeometry());
}

QList<double> CInsertion::sharedArea(int half) const
{
    // The area whose middle half is that half of the middle half of the
    // usual area.
    const QList<double> area = newBlockGeometry();
    const double x = area.at(0), y = area.at(1), width = area.at(2), height = area.at(3);
    // For the usual area 0, 0, 1, 1 the left area runs from 0.125 to 0.625 and the right one from
    // 0.375 to 0.875. The areas overlap, but their middle halves, 0.25 to 0.5 and 0.5 to 0.75,
    // only touch. Any half other than 0 counts as the right one.
    return {x + (half == 0 ? 0.125 : 0.375) * width, y, 0.5 * width, height};
}

void CInsertion::addBlockIn(CBlock::DelegateType type, const QList<double> &area)
{
    CAnalytics::sendEvent(QStringLiteral("Widget"), QString::number(int(type)), QString(), 0);
    // This kind stops here: the event is sent and the message shown, but nothing is inserted.
    if (type == CBlock::Model3D) {
        message3dWidget();
        return;
    }
    const CEditorDataProcessor::QueriedFileType role = fileRoleOf(type);
    // A PDF widget is created as a gallery, while role still comes from the requested type, so the
    // new gallery is filled by asking for a PDF file.
    const CBlock::DelegateType created = type == CBlock::Pdf ? CBlock::Gallery : type;
    CBase *container = nullptr;
    CCreateItemCommand *command = nullptr;
    // container stays null on this branch, since the page it would name does not exist until the
    // command has run.
    if (m_magazine->pagesCount() == 0) {
        // A project without pages gets its first page in the widget's step.
        command = CCreateItemCommand::addBlockOnNewPage(m_model, created, area, nullptr);
    } else {
        CBase *current = m_selection->currentBase();
        CBlock *currentBlock = m_selection->currentBlock();
        int row = -1;
        if (dynamic_cast<CItemsContainer *>(current)) {
            container = current;
        } else if (currentBlock && currentBlock->parentBase()) {
            container = currentBlock->parentBase();
            // The new widget goes behind the current one: blockIndexInPage 2 gives row 3. The
            // other branches leave row at -1.
            row = currentBlock->blockIndexInPage() + 1;
        } else {
            // With neither a container nor a widget current, the selection's page is used, then
            // the page on show. If both are missing, nothing is created.
            container = m_selection->currentPage() ? m_selection->currentPage() : m_selection->shownPage();
        }
        if (!container)
            return;
        command = CCreateItemCommand::addBlock(m_model, container, row, created, area, nullptr);
    }
    if (!command)
        return;
    // The emit hands the command over, so both paths are read out first and the pointer is not
    // used afterwards.
    const QString createdPath = command->createdPath();
    const QString containerPath = command->containerPath();
    emit execCommand(command);
    // Only the first page of an empty project gets here without a container; its path can be
    // resolved now that the command has run.
    if (!container)
        container = baseAt(containerPath);
    if (!container)
        return;
    // Only a widget put straight onto a page leads to a new placement, sent as a command of its
    // own; one added to a group does not. A null placement means there is nothing to send.
    if (container->objectType() == CEnums::Page && needAlignment()) {
        if (CCreateItemCommand *placement = CCreateItemCommand::updatePlacement(
                m_model, static_cast<CPage *>(container), m_properties->pageLayout(), nullptr))
            emit execCommand(placement);
    }
    if (role != CEditorDataProcessor::QueriedNone && m_dataProcessor)
        m_dataProcessor->browseForFile(role, QStringList{createdPath});
    if (type == CBlock::Calendar) {
        // The calendar must be fetched before the table is added, because that insertion makes the
        // table current. With the calendar current, the table lands behind it in the same
        // container. The nested call goes no deeper, as its type is Table.
        CBlock *calendar = m_selection->currentBlock();
        addBlockIn(CBlock::Table, sharedArea(1));
        CBlock *table = m_selection->currentBlock();
        // If the table was not inserted, the selection may still name the calendar, which must not
        // be bound to itself.
        if (calendar && table && table != calendar) {
            CBinder::bindProperties(table, "database", calendar, "database", nullptr);
            CDatabaseConverter converter;
            converter.calendarDatabase();
            // Only the table is handed the database file, and the calendar is tied to it by the
            // binding made above. When filling fails, both widgets stay, bound but without a file.
            if (converter.fillDatabase() && m_dataProcessor)
                m_dataProcessor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile,
                                            QStringList{pathByBase(table)},
                                            QStringList{CAppPaths::tempPath() + converter.databaseFileName()});
        }
    }
}

void CInsertion::message3dWidget()
{
    CModalSeam::Box box;
    box.text =
        CEditorTexts::tr("<h3>Temporarily disabled support for the 3D widget</h3>"
                         "<p>Please add your 3D models through the online service Sketchfab (https://sketchfab.com) "
                         "and show them with a web widget. We are glad to help you port 3D models from the previous "
                         "version.</p><a style=\"color:#0381ef;\" href=\"%1\">How to use sketchfab</a>")
            .arg(QStringLiteral("https://help.quillon.app/editor/widgets/using_sketchfab.html"));
    // The text carries a heading and a link, which need rich text to show as such.
    box.textFormat = Qt::RichText;
    box.buttons = QMessageBox::Close;
    CModalSeam::exec(box, m_window);
}

// Each page is handled in two passes: the first adds a gallery for its PDF widgets, the second
// deletes those widgets. Deleting inside the first loop would shift the indices it counts by.
void CInsertion::convertPdfToGallery()
{
    for (int i = 0; i < m_magazine->pagesCountAbs(); ++i) {
        CPage *page = m_magazine->pageAtAbs(i);
        if (!page)
            continue;
        // The count is read again each round and grows with the galleries just added. These are
        // visited too, but skipped because their type is not Pdf.
        for (int b = 0; b < page->blocksCountWithoutShadows(); ++b) {
            CBlock *pdf = page->blockAtIndexWithoutShadows(b);
            if (!pdf || pdf->delegateType() != CBlock::Pdf)
                continue;
            CCreateItemCommand *command =
                CCreateItemCommand::addBlock(m_model, page, -1, CBlock::Gallery, newBlockGeometry(), nullptr);
            if (!command)
                continue;
            const QString createdPath = command->createdPath();
            emit execCommand(command);
            // The gallery is made current explicitly, since the selection is asked for it on the
            // next line.
            m_selection->setCurrentPath(createdPath);
            CBlock *gallery = m_selection->currentBlock();
            if (!gallery || !gallery->mapModel())
                continue;
            // Empty parts of the list name no picture: leave them out.
            const QString images = pdf->delegate()->property("imagesList").toString();
            // Each line of the list becomes one entry: "a.png\n\nb.png" adds two pictures.
            for (const QString &image : images.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                gallery->mapModel()->addData(0.5, 0.5, QString(), image);
            // The area given at creation was only a start; the gallery now takes over the position
            // and size of the PDF widget.
            gallery->setGeometry(pdf->x(), pdf->y(), pdf->width(), pdf->height());
            gallery->setTitle(pdf->title());
        }
        // The paths are collected after the insertions, so that they describe the page as the
        // deletion will find it.
        QStringList pdfPaths;
        for (int b = 0; b < page->blocksCountWithoutShadows(); ++b) {
            CBlock *block = page->blockAtIndexWithoutShadows(b);
            if (block && block->delegateType() == CBlock::Pdf)
                pdfPaths.append(pathByBase(block));
        }
        if (pdfPaths.isEmpty())
            continue;
        // All of the page's PDF widgets go in one step.
        auto *deletion = new CUndoCommand(CEditorTexts::tr("Delete items"));
        // An emitted command belongs to its receiver. One that removes nothing is never sent and
        // has to be deleted here.
        if (CAddRemoveItemCommand::remove(m_model, CAddRemoveItemCommand::sortPaths(pdfPaths), deletion))
            emit execCommand(deletion);
        else
            delete deletion;
    }
}

void CInsertion::whenDndVideoFinded()
{
    QSettings settings;
    // A remembered choice ends the matter without a box and without a call to the import; its
    // value was announced by videoCompatibilityRemembered when it was stored.
    if (settings.value(QStringLiteral("dontAskMp4")).toBool())
        return;
    CModalSeam::Box box;
    box.text = CEditorTexts::tr("<h3>Convert video for better compatibility?</h3>");
    box.informativeText =
        CEditorTexts::tr("<nobr>If you want your videos to have highest compatibility with target devices</nobr> "
                         "(Mac OS X, older iOS versions or all Android devices)");
    box.checkBoxText = CEditorTexts::tr("Remember my choice");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, CEditorTexts::tr("Yes"));
    box.buttonTexts.insert(QMessageBox::No, CEditorTexts::tr("No"));
    bool remember = false;
    // Every answer other than Yes counts as no conversion.
    const bool compatibility = CModalSeam::exec(box, m_window, &remember) == QMessageBox::Yes;
    if (remember) {
        // The two settings belong together: one silences the question, the other keeps the answer
        // that was given.
        settings.setValue(QStringLiteral("dontAskMp4"), true);
        settings.setValue(QStringLiteral("mp4"), compatibility);
        emit videoCompatibilityRemembered(compatibility);
    }
    // The answer is passed to the import whether or not it is to be remembered.
    if (m_dataProcessor)
        m_dataProcessor->setVideoCompatibility(compatibility);
}

void CInsertion::placeAddedItems(CPage *working, const CPage *current)
{
    // What the page already held keeps its id in the copy; anything else
    // came with the files.
    QSet<unsigned int> known;
    // The ids serve two tests below: on items, to find the new ones, and on pages, to tell those
    // that came with the files.
    for (const CBase *base : CBase::Container<const CBase *>(current))
        known.insert(base->id());
    const CEnums::PageLayout layout = m_properties->pageLayout();
    const QSize size = CPlacementCommands::pageSize(m_magazine);
    // Asked once, as for any insertion.
    const bool align = needAlignment();
    // The working page comes first, followed by the pages under it, since files can bring pages of
    // their own.
    QList<CPage *> pages{working};
    for (int i = 0; i < working->pagesCountAbs(); ++i)
        pages.append(working->pageAtAbs(i));
    // The working page stands outside the project: it is placed directly.
    for (CPage *page : qAsConst(pages)) {
        QList<CPageItem *> added;
        for (CPageItem *item : page->items()) {
            // Shadows are left out because their place follows from their master's page, not from
            // a layout set here.
            if (!item->isShadow() && !known.contains(item->id()))
                added.append(item);
        }
        // A page that gained nothing stays as the author left it.
        if (added.isEmpty())
            continue;
        // A page of the files' own, or one the author wants realigned, is
        // laid out whole.
        if (!known.contains(page->id()) || align) {
            // This form of setLayout takes the whole page, so older items move along with the new
            // ones.
            CPlacementCommands::setLayout(page, layout, size);
            continue;
        }
        // Otherwise the new items take the middle of the page, as a widget
        // added by hand does, arranged among themselves there; nothing else
        // moves.
        const QRectF area = CCreateItemCommand::newBlockArea(newBlockGeometry());
        // All new items first get the same area, lying on top of one another. A single one is
        // finished with that; several are spread out by the next step.
        for (CPageItem *item : qAsConst(added))
            item->setGeometry(area.x(), area.y(), area.width(), area.height());
        // Free is replaced by Symmetric here, so that items sharing one area are still arranged.
        if (added.size() > 1)
            CPlacementCommands::setLayout(added, layout == CEnums::Free ? CEnums::Symmetric : layout, size);
    }
}

void CInsertion::whenDndProcessingFinished(int reason)
{
    CPage *working = m_dataProcessor ? m_dataProcessor->workingPage() : nullptr;
    CPage *current = m_selection->currentPage();
    if (!working || !current)
        return;
    // The placement must come before the replacement: the working page is still outside the
    // project, so its final layout enters the document with the one command and is undone with it.
    placeAddedItems(working, current);
    CCreateItemCommand *command = CCreateItemCommand::replacePage(m_model, current, working, nullptr);
    if (!command)
        return;
    // Any other reason leaves the command with the text it already has.
    if (reason == DropImport)
        command->setText(CEditorTexts::tr("Drag'n'drop"));
    else if (reason == AddedFilesImport)
        command->setText(CEditorTexts::tr("Files addition"));
    emit execCommand(command);
}

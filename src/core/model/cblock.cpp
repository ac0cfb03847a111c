/*
 * Builds a page block around the content delegate of its kind, adds a map or chart model for the
 * kinds that need one, and carries these parts through copying and XML. A block flagged as master
 * also puts a shadow of itself on the pages below its own: valueStored sees the flag and calls
 * updateShadows, which constructs blocks with this one as master, and each of those copies the
 * master again whenever it changes. A block made by makeForReading needs its XML read first and
 * finishReading called afterwards, or a chart without data in the file stays without sample data.
 */
#include "cblock.h"

#include "cblockdelegates.h"
#include "cchartmodel.h"
#include "cgenericmapmodel.h"
#include "citemscontainer.h"
#include "cpage.h"
#include "tables/csqlmodel.h"
#include "cstyle.h"
#include "cstylefont.h"
#include "cobjectxml.h"

#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace {

// One row of a table searched both ways, by type in typeString and by name in typeFromString. The
// first match wins, so neither column may hold a value twice.
struct KindName
{
    CBlock::DelegateType type;
    const char *name;
};

// Type strings name the kind's icon (":/resources/blocks/<name>.png") and
// stand in the model file.
const KindName kindNames[] = {
    {CBlock::Text, "article"},
    {CBlock::Gallery, "gallery"},
    {CBlock::Audio, "audio"},
    {CBlock::Web, "web"},
    {CBlock::OnlineVideo, "onlinevideo"},
    {CBlock::OnlineMap, "onlinemap"},
    {CBlock::Video, "video"},
    {CBlock::Animation, "animation"},
    {CBlock::Camera, "camera"},
    {CBlock::Pdf, "pdf"},
    {CBlock::InteractiveImage, "interactiveimage"},
    {CBlock::Model3D, "model3d"},
    {CBlock::Chart, "chart"},
    {CBlock::Table, "table"},
    {CBlock::Controls, "controls"},
    {CBlock::Calendar, "calendar"},
    {CBlock::QmlAddon, "qml"},
    {CBlock::NoBlock, "none"},
};

// Shared by all blocks of the process; while it is null, maximizedRect falls back to the full unit
// rectangle.
CBlock::MaximizedRectSource maximizedRectSource = nullptr;

} // namespace

const CPropertyTable &CBlock::staticPropertyTable()
{
    // The two read-only rows are in neither macro list, so they are put in by hand. The list is
    // split in two so that row 24 lands between 23 and 25 and the table stays in index order.
    static const CPropertyTable table(
        &CPageItem::staticPropertyTable(),
        {CPropertyInfo{KindProperty, "kind", QMetaType::Int, "0", nullptr, CPropertyInfo::ReadOnly},
         CBLOCK_PROPERTIES_A(QL_PROPERTY_INFO) //
         CPropertyInfo{MasterIdProperty, "masterId", QMetaType::UInt, "0", nullptr, CPropertyInfo::ReadOnly},
         CBLOCK_PROPERTIES_B(QL_PROPERTY_INFO)},
        "CBlock");
    return table;
}

QString CBlock::typeString(DelegateType type)
{
    for (const KindName &k : kindNames) {
        if (k.type == type)
            return QString::fromLatin1(k.name);
    }
    return QString();
}

// Leaves *type untouched when the name is unknown.
bool CBlock::typeFromString(const QString &text, DelegateType *type)
{
    for (const KindName &k : kindNames) {
        if (text == QLatin1String(k.name)) {
            *type = k.type;
            return true;
        }
    }
    return false;
}

CBlock::CBlock(CItemsContainer *container, DelegateType type, CBlock *master)
    : CBlock(container, type, master, true)
{
}

CBlock *CBlock::makeForReading(DelegateType type)
{
    return new CBlock(nullptr, type, nullptr, false);
}

void CBlock::finishReading()
{
    // The exchange clears the flag, so a second call does nothing. Only the chart branch of the
    // constructor sets it, so m_chartModel exists whenever it is true.
    if (std::exchange(m_sampleDataWaiting, false))
        m_chartModel->loadDefaultData();
}

CBlock::CBlock(CItemsContainer *container, DelegateType type, CBlock *master, bool sampleData)
    : CPageItem(CEnums::Block)
    , m_delegateType(type)
    , m_master(master)
{
    // Made before the chart model, which takes its first chart type from the delegate.
    m_delegate = createBlockDelegate(int(type), this);
    if (type == Gallery || type == InteractiveImage)
        m_mapModel = new CGenericMapModel(this);
    if (type == Chart) {
        // The chart's data follow the chart type of the content.
        m_chartModel = new CChartModel(this);
        if (auto *chart = qobject_cast<CChartDelegate *>(m_delegate)) {
            m_chartModel->setChartType(chart->chartType());
            connect(chart, &CChartDelegate::chartTypeChanged, m_chartModel, &CChartModel::setChartType);
        }
        if (sampleData)
            m_chartModel->loadDefaultData();
        else
            m_sampleDataWaiting = true;
    }
    // Runs after the delegate and models are made, because the first sync copies the master's
    // content into them.
    if (master)
        followMaster();
    if (container)
        container->insertItem(this, -1);
}

CBlock::~CBlock()
{
    // Shadows stand on other pages and could outlive this block. Their m_master would then turn
    // null, and isShadow would report them as ordinary blocks.
    removeShadows();
}

QObject *CBlock::delegateObject() const
{
    return m_delegate;
}

// Rows of the container before firstItemRow are not page items: row 5 with a firstItemRow of 2
// gives 3. A detached block gives -1.
int CBlock::blockIndexInPage() const
{
    return parentBase() ? indexInParent() - dynamic_cast<CItemsContainer *>(parentBase())->firstItemRow() : -1;
}

void CBlock::takeSnapshot(bool show)
{
    if (m_snapshot == show)
        return;
    m_snapshot = show;
    emit snapshotChanged(show);
}

QObject *CBlock::mapModelObject() const
{
    return m_mapModel;
}

// The model is created on the first call even though the method is const, hence the mutable member
// and the const_cast. Database and query are both set before the closing refresh, so the first
// load sees the two together; later changes of either one refresh again.
CSqlModel *CBlock::sqlModel() const
{
    if (!m_sqlModel) {
        auto *self = const_cast<CBlock *>(this);
        m_sqlModel = new CSqlModel(self);
        m_sqlModel->setDatabase(database());
        m_sqlModel->whenQueryChanged(sqlQuery());
        connect(self, &CBlock::databaseChanged, m_sqlModel, [this](const QString &name) {
            m_sqlModel->setDatabase(name);
            m_sqlModel->refresh();
        });
        connect(self, &CBlock::sqlQueryChanged, m_sqlModel, [this](const QString &query) {
            m_sqlModel->whenQueryChanged(query);
            m_sqlModel->refresh();
        });
        m_sqlModel->refresh();
    }
    return m_sqlModel;
}

// Reading the sqlModel property is enough to create the model, for a block of any kind. mapModel
// and chartModel stay null for kinds that have none.
QObject *CBlock::sqlModelObject() const
{
    return sqlModel();
}

QObject *CBlock::chartModelObject() const
{
    return m_chartModel;
}

void CBlock::setMaximizedRectSource(MaximizedRectSource source)
{
    maximizedRectSource = source;
}

QRectF CBlock::maximizedRect() const
{
    return maximizedRectSource ? maximizedRectSource(magazine()) : QRectF(0, 0, 1, 1);
}

QString CBlock::getProperty(int index) const
{
    if (index == KindProperty)
        return QString::number(int(m_delegateType));
    // m_master is a QPointer, so the id falls back to 0 once the master is gone.
    if (index == MasterIdProperty)
        return QString::number(m_master ? m_master->id() : 0);
    return CPageItem::getProperty(index);
}

void CBlock::valueStored(int index)
{
    CPageItem::valueStored(index);
    if (index == MasterBlockProperty)
        updateShadows();
}

bool CBlock::isPropertyReadOnly(int index) const
{
    return index == KindProperty || index == MasterIdProperty || CPageItem::isPropertyReadOnly(index);
}

void CBlock::reset()
{
    CPageItem::reset();
    if (m_delegate)
        m_delegate->reset();
}

// The copy gets the same kind, so its delegate and models match those copyContentTo fills. It gets
// no master, so a copied shadow is an ordinary block.
CBase *CBlock::createEmpty() const
{
    return new CBlock(nullptr, m_delegateType, nullptr);
}

void CBlock::copyContentTo(CBase *target) const
{
    CPageItem::copyContentTo(target);
    auto *block = static_cast<CBlock *>(target);
    block->m_delegate->copyValuesFrom(m_delegate);
    // Plugged objects are copied by name, separately from the delegate's own values, and a name
    // that either side lacks is skipped.
    for (const QString &name : m_delegate->pluggedObjectNames()) {
        auto *from = qobject_cast<CGeneratedClass *>(m_delegate->getPluggedObject(name));
        auto *to = qobject_cast<CGeneratedClass *>(block->m_delegate->getPluggedObject(name));
        if (from && to)
            to->copyValuesFrom(from);
    }
    if (m_mapModel && block->m_mapModel)
        block->m_mapModel->copyFrom(m_mapModel);
    if (m_chartModel && block->m_chartModel)
        block->m_chartModel->copyFrom(m_chartModel);
}

void CBlock::writeXmlExtra(QXmlStreamWriter &writer) const
{
    CPageItem::writeXmlExtra(writer);
    CObjectXml::writeObject(writer, m_delegate, QStringLiteral("delegate"));
    if (m_mapModel)
        m_mapModel->writeXml(writer);
    if (m_chartModel)
        m_chartModel->writeXml(writer);
}

// Elements are recognised by name, so their order in the file does not matter; what is not the
// block's own goes to the base class.
bool CBlock::readXmlExtra(CModelReader &reader)
{
    if (reader.name() == QLatin1String("delegate")) {
        CObjectXml::readObject(reader, m_delegate);
        return true;
    }
    if (m_mapModel && reader.name() == CGenericMapModel::xmlElementName())
        return m_mapModel->readXml(reader);
    if (m_chartModel && reader.name() == CChartModel::xmlElementName()) {
        // Cleared before the chart is read, so finishReading will not load sample data over it.
        m_sampleDataWaiting = false;
        return m_chartModel->readXml(reader);
    }
    return CPageItem::readXmlExtra(reader);
}

void CBlock::followMaster()
{
    // A shadow shows its master: same values, style and content.
    auto sync = [this] {
        if (!m_master)
            return;
        m_master->copyContentTo(this);
        // The copy brings the master's set flag along; a shadow must not pass as a master itself.
        setMasterBlock(false);
    };
    sync();
    // Each connection has the shadow as its context, so it ends when the shadow is deleted.
    // Delegate, style and fonts send their own change signals, and any of them triggers a full
    // copy.
    connect(m_master, &CGeneratedClass::propertyChanged, this, sync);
    connect(m_master->delegate(), &CGeneratedClass::propertyChanged, this, sync);
    connect(m_master->style(), &CGeneratedClass::propertyChanged, this, sync);
    for (int i = 0; i < 3; ++i) {
        if (CGeneratedClass *font = m_master->style()->font(i))
            connect(font, &CGeneratedClass::propertyChanged, this, sync);
    }
}

void CBlock::removeShadows()
{
    // The list is emptied before the first delete, so code that runs during a delete finds no
    // half-removed shadows here. A shadow already gone with its page is a null pointer, which
    // delete ignores.
    const QVector<QPointer<CBlock>> shadows = m_shadows;
    m_shadows.clear();
    for (const QPointer<CBlock> &shadow : shadows)
        delete shadow.data();
}

void CBlock::updateShadows()
{
    // Shadows run through valueStored as well, when sync clears their flag; without this return
    // they would go on to manage shadows of their own.
    if (isShadow())
        return;
    CPage *page = qobject_cast<CPage *>(parentBase());
    if (!masterBlock() || !page) {
        removeShadows();
        return;
    }
    // One shadow on every page below the master's page.
    QVector<QPointer<CBlock>> kept;
    // Pages that already have their shadow. With child pages B and C and a shadow kept on B, the
    // second loop adds one on C only.
    QVector<CPage *> shown;
    for (const QPointer<CBlock> &shadow : qAsConst(m_shadows)) {
        CPage *on = shadow ? qobject_cast<CPage *>(shadow->parentBase()) : nullptr;
        // Keeps one shadow per page, and only on pages still below the master's page; one that was
        // moved elsewhere, or is a second on its page, is deleted.
        if (on && on != page && CBase::Container<CBase *>::contains(page, on) && !shown.contains(on)) {
            kept.append(shadow);
            shown.append(on);
        } else {
            delete shadow.data();
        }
    }
    m_shadows = kept;
    for (int i = 0; i < page->pagesCountAbs(); ++i) {
        CPage *child = page->pageAtAbs(i);
        if (shown.contains(child))
            continue;
        // Made detached and inserted afterwards, so that a refused insertion can be seen here and
        // the shadow dropped before it enters m_shadows.
        auto *shadow = new CBlock(nullptr, m_delegateType, this);
        if (!child->insertItem(shadow, -1)) {
            // A page at the deepest place a base may stand holds no items.
            delete shadow;
            continue;
        }
        m_shadows.append(shadow);
    }
}

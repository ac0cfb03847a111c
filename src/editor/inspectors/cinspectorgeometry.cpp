// The Geometry page, and the widget options that the Interactive and
// Appearance pages show: what they edit of the selected groups and widgets.

#include "cinspector.h"

#include "cinspectorform.h"

#include "cblock.h"
#include "cblockgroup.h"
#include "cmagazine.h"
#include "controls/cbindingprocessor.h"
#include "ieditor.h"
#include "model/cpageitemgeometrycommand.h"

#include <QVector>

namespace {

// The selection kinds of the binding processor.
const int selectedGroups = 2;
const int selectedBlocks = 3;

struct Row
{
    QWidget *control;
    int property;
};

// Position and size, in per cent of the page.
QVector<Row> perCentRows(const Ui_CInspector *ui)
{
    return {
        {ui->blockX, CPageItem::XProperty},
        {ui->blockY, CPageItem::YProperty},
        {ui->blockWidth, CPageItem::WidthProperty},
        {ui->blockHeight, CPageItem::HeightProperty},
    };
}

// The controls of widgets alone: how a widget turns, and its options.
QVector<Row> blockRows(const Ui_CInspector *ui)
{
    return {
        {ui->blockRotationX, CBlock::RotationXProperty},
        {ui->blockRotationY, CBlock::RotationYProperty},
        {ui->blockRotationZ, CBlock::RotationZProperty},
        {ui->blockRotationXOriginX, CBlock::RotationXOriginXProperty},
        {ui->blockRotationYOriginX, CBlock::RotationYOriginXProperty},
        {ui->blockRotationSnap, CBlock::RotationSnapProperty},
        {ui->blockExpansible, CBlock::ExpansibleProperty},
        {ui->blockMasterBlock, CBlock::MasterBlockProperty},
        {ui->blockInteractive, CBlock::InteractiveProperty},
        {ui->blockStationary, CBlock::StationaryProperty},
        {ui->blockAction, CBlock::ActionProperty},
        {ui->blockNotUnload, CBlock::NotUnloadProperty},
    };
}

// The rows show the properties of object until the current base changes.
void showInRows(CBindingProcessor *processor, CGeneratedClass *object, const QVector<Row> &rows)
{
    if (!processor || !object)
        return;
    for (const Row &row : rows)
        processor->bindGeneratedClassToUiComponent(object, row.property, row.control,
                                                   CBindingProcessor::BindingCurrentBase);
}

// Pixels of a per-cent value against a screen size, cut toward zero and
// held within the pixel fields' range.
int toPixels(double perCent, int size)
{
    return int(qBound(0.0, perCent / 100 * size, 9999.0));
}

} // namespace

void CInspector::bindUiToSelectedBase()
{
    CBindingProcessor *processor = bindingProcessor();
    if (!processor)
        return;
    // Groups first: a change reaches the selected groups, then the widgets.
    for (int kind : {selectedGroups, selectedBlocks}) {
        for (const Row &row : perCentRows(ui))
            processor->bindUiToBaseSelection(row.control, kind, row.property);
    }
}

void CInspector::bindUiToSelectedBlocks()
{
    CBindingProcessor *processor = bindingProcessor();
    if (!processor)
        return;
    for (const Row &row : blockRows(ui))
        processor->bindUiToBaseSelection(row.control, selectedBlocks, row.property);
}

void CInspector::updatePageItemToUiBindings()
{
    showInRows(bindingProcessor(), currentPageItem(), perCentRows(ui));
}

void CInspector::updateBlockToUiBindings()
{
    showInRows(bindingProcessor(), currentBlock(), blockRows(ui));
}

void CInspector::onGeometryChanged()
{
    const int width = ui->magazineWidth->value();
    const int height = ui->magazineHeight->value();
    ui->blockXPx->setValue(toPixels(ui->blockX->value(), width));
    ui->blockYPx->setValue(toPixels(ui->blockY->value(), height));
    ui->blockWidthPx->setValue(toPixels(ui->blockWidth->value(), width));
    ui->blockHeightPx->setValue(toPixels(ui->blockHeight->value(), height));
}

void CInspector::pixelsToPerCent(const QSpinBox *pixels, QDoubleSpinBox *perCent, bool horizontal)
{
    const CMagazine *shown = magazine();
    const int size = shown ? (horizontal ? shown->width() : shown->height()) : 0;
    // Without a screen size no per cent follows; the field keeps its value.
    if (size <= 0)
        return;
    const int value = pixels->value();
    // The field rounds to its two decimals; an equal result changes nothing.
    perCent->setValue(value == 0 ? 0.0 : (value * 100.0 + 50) / size);
}

void CInspector::on_blockXPx_editingFinished()
{
    pixelsToPerCent(ui->blockXPx, ui->blockX, true);
}

void CInspector::on_blockYPx_editingFinished()
{
    pixelsToPerCent(ui->blockYPx, ui->blockY, false);
}

void CInspector::on_blockWidthPx_editingFinished()
{
    pixelsToPerCent(ui->blockWidthPx, ui->blockWidth, true);
}

void CInspector::on_blockHeightPx_editingFinished()
{
    pixelsToPerCent(ui->blockHeightPx, ui->blockHeight, false);
}

// The page view moves the current group by per cent of the page; every
// window turns that into a geometry command on its own current group (the
// commands of several windows merge into one step).
void CInspector::moveCurrentGroup(bool horizontally, double fraction)
{
    CBase *base = currentBase();
    if (!base || base->objectType() != CEnums::Group)
        return;
    const auto *group = static_cast<CBlockGroup *>(base);
    auto *command = new CPageItemGeometryCommand({pathByBase(group)});
    command->setX(horizontally ? fraction : group->x());
    command->setY(horizontally ? group->y() : fraction);
    emit execCommand(command);
}

void CInspector::whenGroupXChanged(float newX)
{
    moveCurrentGroup(true, double(newX) / 100);
}

void CInspector::whenGroupYChanged(float newY)
{
    moveCurrentGroup(false, double(newY) / 100);
}

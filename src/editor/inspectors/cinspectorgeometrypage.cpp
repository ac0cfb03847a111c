/*
 * Keeps three views of a position and size in step: the model's fractions, the per-cent fields and
 * the pixel fields. The bindings join the first two, with a factor of 100 on the fields. Pixels
 * are derived: onGeometryChanged() computes them from per cent, and a typed pixel value is turned
 * back into per cent, from where it takes the same way as a typed per cent. moveCurrentGroup()
 * goes round the fields and sends a command.
 */
#include "cinspectorgeometrypage.h"

#include "cinspectorform.h"
#include "ui_cinspectorgeometry.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "model/cmagazine.h"
#include "controls/ceditorutils.h"
#include "ieditor.h"
#include "model/cpageitemgeometrycommand.h"

namespace {

// Pixels of a per-cent value against a screen size, cut toward zero and
// held within the pixel fields' range.
int toPixels(double perCent, int size)
{
    // 33.33 per cent of 1024 is 341.2992 and gives 341; a negative position gives 0. The bound
    // comes before the cast, so int gets no value outside its range.
    return int(qBound(0.0, perCent / 100 * size, 9999.0));
}

} // namespace

CInspectorGeometryPage::CInspectorGeometryPage(IEditor *editor, QWidget *holder)
    : CInspectorTabPage(editor, holder)
    , ui(new Ui_CInspectorGeometry)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setHeader(ui->labelGeometry, ui->pushButtonInfo_2);
    CEditorUtils::setupAlignComboBox(ui->blockRotationSnap);
    // Position and size are fractions of the page, shown in per cent.
    for (QDoubleSpinBox *perCent : {ui->blockX, ui->blockY, ui->blockWidth, ui->blockHeight})
        perCent->setProperty(CEditorUtils::uiValueFactorProperty(), 100.0f);
    // Before the bindings: the pixels follow a change before it is written.
    for (QDoubleSpinBox *perCent : {ui->blockX, ui->blockY, ui->blockWidth, ui->blockHeight})
        connect(perCent, SIGNAL(valueChanged(double)), this, SLOT(onGeometryChanged()));
}

CInspectorGeometryPage::~CInspectorGeometryPage()
{
    // Must precede the deletion of ui, whose pointers are gone afterwards.
    releaseForm();
    delete ui;
}

QVector<CInspectorTabPage::Row> CInspectorGeometryPage::perCentRows() const
{
    return {
        {ui->blockX, CPageItem::XProperty},
        {ui->blockY, CPageItem::YProperty},
        {ui->blockWidth, CPageItem::WidthProperty},
        {ui->blockHeight, CPageItem::HeightProperty},
    };
}

QVector<CInspectorTabPage::Row> CInspectorGeometryPage::turningRows() const
{
    return {
        {ui->blockRotationX, CBlock::RotationXProperty},
        {ui->blockRotationY, CBlock::RotationYProperty},
        {ui->blockRotationZ, CBlock::RotationZProperty},
        {ui->blockRotationXOriginX, CBlock::RotationXOriginXProperty},
        {ui->blockRotationYOriginX, CBlock::RotationYOriginXProperty},
        {ui->blockRotationSnap, CBlock::RotationSnapProperty},
    };
}

void CInspectorGeometryPage::bind()
{
    // Groups first: a change reaches the selected groups, then the widgets.
    bindToSelection(perCentRows(), SelectedGroups);
    bindToSelection(perCentRows(), SelectedBlocks);
    // Turning is bound for widgets alone, as these are properties of CBlock.
    bindToSelection(turningRows(), SelectedBlocks);
}

void CInspectorGeometryPage::whenCurrentBaseChanged()
{
    // The cast lets groups and widgets through and gives null for a current base that is no page
    // item.
    showUntilBaseChanges(dynamic_cast<CPageItem *>(editor()->currentBase()), perCentRows());
    showUntilBaseChanges(editor()->currentBlock(), turningRows());
}

void CInspectorGeometryPage::onGeometryChanged()
{
    // Without a presentation the sizes are 0, and so are all four pixel fields.
    const CMagazine *shown = magazine();
    const int width = shown ? shown->width() : 0;
    const int height = shown ? shown->height() : 0;
    ui->blockXPx->setValue(toPixels(ui->blockX->value(), width));
    ui->blockYPx->setValue(toPixels(ui->blockY->value(), height));
    ui->blockWidthPx->setValue(toPixels(ui->blockWidth->value(), width));
    ui->blockHeightPx->setValue(toPixels(ui->blockHeight->value(), height));
}

// Adding 50 aims at the middle of the pixel, so that rounding to two decimals and cutting in
// toPixels() lead back to the typed value. For 341 of 1024 the result is 33.35, which gives 341
// again; without the 50 it would be 33.30, which gives 340. Zero is set apart because it would
// otherwise become 0.05 per cent.
void CInspectorGeometryPage::pixelsToPerCent(const QSpinBox *pixels, QDoubleSpinBox *perCent, bool horizontal)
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

// Reacts to the end of typing, not to setValue(), so the pixels written by onGeometryChanged() do
// not start a conversion back.
void CInspectorGeometryPage::on_blockXPx_editingFinished()
{
    pixelsToPerCent(ui->blockXPx, ui->blockX, true);
}

void CInspectorGeometryPage::on_blockYPx_editingFinished()
{
    pixelsToPerCent(ui->blockYPx, ui->blockY, false);
}

void CInspectorGeometryPage::on_blockWidthPx_editingFinished()
{
    pixelsToPerCent(ui->blockWidthPx, ui->blockWidth, true);
}

void CInspectorGeometryPage::on_blockHeightPx_editingFinished()
{
    pixelsToPerCent(ui->blockHeightPx, ui->blockHeight, false);
}

void CInspectorGeometryPage::moveCurrentGroup(bool horizontally, double fraction)
{
    CBase *base = editor()->currentBase();
    if (!base || base->objectType() != CEnums::Group)
        return;
    // The type check above is what permits this cast.
    const auto *group = static_cast<CBlockGroup *>(base);
    auto *command = new CPageItemGeometryCommand(magazine(), {pathByBase(group)});
    // The command carries both axes, so the one that is not moved gets the group's present value.
    // Values are fractions here, not per cent: 0.25 is a quarter of the page.
    command->setX(horizontally ? fraction : group->x());
    command->setY(horizontally ? group->y() : fraction);
    emit execCommand(command);
}

/*
 * Reads what a model offers through two channels: the names in its "capabilities" property and the
 * data in its item roles. The property is turned into a list first, and both the capability bits
 * and the deletion-series test are drawn from that list. getEditChoices joins the channels, using
 * the bits to decide whether the texts come with values. The functions keep no state and ask the
 * model afresh on each call.
 */
#include "itemmodelextensions.h"

#include <QAbstractItemModel>
#include <QDebug>

const char *const ItemModelExtensions::CapabilitiesPropertyName = "capabilities";
// These strings are built during static initialisation, so code in other source files that runs
// before main cannot rely on them.
const QString ItemModelExtensions::CapabilityEditTextList = QStringLiteral("edit-text-list");
const QString ItemModelExtensions::CapabilityEditDataList = QStringLiteral("edit-data-list");
const QString ItemModelExtensions::CapabilityEditDataTree = QStringLiteral("edit-data-tree");
const QString ItemModelExtensions::CapabilityEditExtendedDoubleSpinBox = QStringLiteral("edit-extended-double-spinbox");
const QString ItemModelExtensions::CapabilityDeletionSeries = QStringLiteral("deletion-series");

namespace {

void registerTreeDataTypes()
{
    qRegisterMetaType<ItemModelExtensions::TreeData>();
    // Registering the vector also makes it iterable as a sequence.
    qRegisterMetaType<QVector<ItemModelExtensions::TreeData>>();
}

// Runs the registration when the program or library is loaded, so no one has to call it.
Q_CONSTRUCTOR_FUNCTION(registerTreeDataTypes)

} // namespace

QStringList ItemModelExtensions::getCapabilitiesList(const QAbstractItemModel *model)
{
    // A null model or one without the property gives an empty list, which the callers read as no
    // capability.
    return model ? model->property(CapabilitiesPropertyName).toStringList() : QStringList();
}

// A model listing "edit-text-list" and "edit-data-tree" gives 1 | 8 = 9. Unknown names are
// ignored.
int ItemModelExtensions::getCapabilities(const QAbstractItemModel *model)
{
    const QStringList list = getCapabilitiesList(model);
    int result = 0;
    if (list.contains(CapabilityEditTextList))
        result |= EditTextListCapability;
    if (list.contains(CapabilityEditDataList))
        result |= EditDataListCapability;
    if (list.contains(CapabilityEditDataTree))
        result |= EditDataTreeCapability;
    if (list.contains(CapabilityEditExtendedDoubleSpinBox))
        result |= EditExtendedDoubleSpinBoxCapability;
    return result;
}

bool ItemModelExtensions::hasDeletionSeries(const QAbstractItemModel *model)
{
    return getCapabilitiesList(model).contains(CapabilityDeletionSeries);
}

QStringList ItemModelExtensions::getEditTextList(const QModelIndex &index)
{
    return index.data(EditTextListRole).toStringList();
}

QList<QVariant> ItemModelExtensions::getEditDataList(const QModelIndex &index)
{
    return index.data(EditDataListRole).toList();
}

int ItemModelExtensions::getEditPrecision(const QModelIndex &index)
{
    return index.data(EditPrecisionRole).toInt();
}

double ItemModelExtensions::getEditMinimumValue(const QModelIndex &index)
{
    return index.data(EditMinimumValueRole).toDouble();
}

double ItemModelExtensions::getEditMaximumValue(const QModelIndex &index)
{
    return index.data(EditMaximumValueRole).toDouble();
}

double ItemModelExtensions::getEditSingleStep(const QModelIndex &index)
{
    return index.data(EditSingleStepRole).toDouble();
}

double ItemModelExtensions::getUiValueFactor(const QModelIndex &index)
{
    // A missing role gives 0, not 1, so a caller must check before scaling with it.
    return index.data(UiValueFactorRole).toDouble();
}

QString ItemModelExtensions::treeMenuEntryData()
{
    return QStringLiteral("treeMenuEntry");
}

QVector<QPair<QString, QVariant>> ItemModelExtensions::getEditChoices(const QModelIndex &index)
{
    const QStringList texts = getEditTextList(index);
    QVector<QPair<QString, QVariant>> choices;
    // An invalid index has a null model and so no capabilities; it ends here with no choices.
    if (!(getCapabilities(index.model()) & EditDataListCapability)) {
        for (const QString &text : texts)
            choices.append(qMakePair(text, QVariant()));
        return choices;
    }
    const QList<QVariant> values = getEditDataList(index);
    if (texts.size() != values.size())
        qDebug() << Q_FUNC_INFO << "textList.count != dataList.count";
    // Three texts and two values give two choices; the third text is dropped after the message
    // above.
    const int count = qMin(texts.size(), values.size());
    for (int i = 0; i < count; ++i)
        choices.append(qMakePair(texts.at(i), values.at(i)));
    return choices;
}

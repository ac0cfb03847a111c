#pragma once

#include <QMetaType>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QAbstractItemModel;

// How item models offer their delegates and views more than a cell's value:
// lists and trees of choices, the settings of a number editor, and a way to
// make one undo step of the removal of several row ranges.
//
// A model names what it serves in its "capabilities" property, a list of
// the strings below (exact, case-sensitive); the data travels in the item
// roles of Roles. A model that lists "deletion-series" offers the invokable
// methods "beginDeletionSeries" and "endDeletionSeries": between the two
// calls it only collects the rows that removeRows names, and the end turns
// them into one command. A proxy between such a model and a view must carry
// the property itself.
class ItemModelExtensions : public QObject
{
    Q_OBJECT

public:
    static const char *const CapabilitiesPropertyName;
    static const QString CapabilityEditTextList;
    static const QString CapabilityEditDataList;
    static const QString CapabilityEditDataTree;
    static const QString CapabilityEditExtendedDoubleSpinBox;
    static const QString CapabilityDeletionSeries;

    enum Capability {
        EditTextListCapability = 1,
        EditDataListCapability = 2,
        EditExtendedDoubleSpinBoxCapability = 4,
        EditDataTreeCapability = 8,
    };

    enum Roles {
        // The cell's value in the form of the entries of EditDataListRole.
        EditDataRole = Qt::UserRole + 1,  // 257
        EditTextListRole,                 // 258, QStringList
        EditDataListRole,                 // 259, one value per text
        EditDataTreeRole,                 // 260, QVector<TreeData>
        EditPrecisionRole,                // 261, decimals
        EditMinimumValueRole,             // 262
        EditMaximumValueRole,             // 263
        EditSingleStepRole,               // 264
        UiValueFactorRole,                // 265, shown value = model value x factor
    };

    // One entry of a tree of choices. The entries come in pre-order; an
    // entry whose data is treeMenuEntryData() is a heading whose children
    // are the following entries one level deeper.
    struct TreeData
    {
        QString text;
        QVariant data;
        int depth = 0;
    };

    static QStringList getCapabilitiesList(const QAbstractItemModel *model);
    // The OR of the Capability bits the model lists; "deletion-series" has
    // no bit.
    static int getCapabilities(const QAbstractItemModel *model);
    static bool hasDeletionSeries(const QAbstractItemModel *model);

    // Readers of the roles; an index without a model or a cell without the
    // role gives an empty list or 0.
    static QStringList getEditTextList(const QModelIndex &index);
    static QList<QVariant> getEditDataList(const QModelIndex &index);
    static int getEditPrecision(const QModelIndex &index);
    static double getEditMinimumValue(const QModelIndex &index);
    static double getEditMaximumValue(const QModelIndex &index);
    static double getEditSingleStep(const QModelIndex &index);
    static double getUiValueFactor(const QModelIndex &index);

    static QString treeMenuEntryData();

    // The texts offered for a cell (EditTextListRole), each with its value
    // (EditDataListRole) when the model lists "edit-data-list", else with an
    // invalid value. Lists of unequal length are cut to the shorter one.
    static QVector<QPair<QString, QVariant>> getEditChoices(const QModelIndex &index);

private:
    ItemModelExtensions() = delete;
};

Q_DECLARE_METATYPE(ItemModelExtensions::TreeData)
Q_DECLARE_METATYPE(QVector<ItemModelExtensions::TreeData>)

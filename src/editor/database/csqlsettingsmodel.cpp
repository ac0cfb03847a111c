/*
 * Connects the grids for settings and data to the undo commands. An edit first becomes a command
 * that goes to the editor and then reaches the base model, so the grid shows it. That order is
 * needed because the command reads the old value out of the model. The settings model also turns
 * enum values into the key texts used in the cells and shades rows by their visibility.
 */
#include "csqlsettingsmodel.h"

#include "csqlcommands.h"
#include "ieditor.h"

#include "model/cblock.h"

#include <QBrush>
#include <QSqlQuery>

namespace {

// Hands a cell edit to the editor as one undo step.
template <typename Command>
void pushEdit(IEditor *editor, CBlock *block, const QModelIndex &index, const QVariant &value)
{
    auto *command = new Command(block, nullptr);
    command->setText(QStringLiteral("Change table data value."));
    // The command is filled before it is handed over, since its redo works from the values kept
    // here.
    command->setValue(index, value);
    if (editor)
        editor->execCommand(command);
    else
        delete command;
}

} // namespace

// Defines one enum-to-text function per use; getVisibleName(Never) gives "Never". The meta enum is
// looked up by name on the first call only, so the enum must be registered with Q_ENUM under
// exactly that name. A value without a key gives an empty string.
#define QL_KEY_TEXT(Function, Enum)                                                                                    \
    QString CSqlSettingsModel::Function(Enum value)                                                                    \
    {                                                                                                                  \
        static const QMetaEnum enumerator =                                                                            \
            staticMetaObject.enumerator(staticMetaObject.indexOfEnumerator(#Enum));                                    \
        return QString::fromLatin1(enumerator.valueToKey(int(value)));                                                 \
    }

QL_KEY_TEXT(getColumnName, Column)
QL_KEY_TEXT(getVisibleName, VisibleType)
QL_KEY_TEXT(getTypeName, DataType)
QL_KEY_TEXT(getFillModeName, FillModeType)
QL_KEY_TEXT(getFontWeightName, FontWeightType)
QL_KEY_TEXT(getTextWrapName, TextWrapType)
QL_KEY_TEXT(getAlignVName, AlignVType)
QL_KEY_TEXT(getAlignHName, AlignHType)
QL_KEY_TEXT(getRotationPointName, RotationPointType)
QL_KEY_TEXT(getCapializationName, CapitalizationType)

#undef QL_KEY_TEXT

CSqlSettingsModel::CSqlSettingsModel(IEditor *editor, CBlock *block, QObject *parent, QSqlDatabase db)
    : CTableDatabaseModel(parent, db)
    , m_editor(editor)
    , m_block(block)
{
}

QVariant CSqlSettingsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::BackgroundRole)
        return QSqlTableModel::data(index, role);
    static const QString never = getVisibleName(Never);
    static const QBrush shown(QColor(64, 64, 64, 255));
    // The row's Visible cell decides for all its columns. Rows set to Never keep the base
    // background, the others get the dark grey brush.
    if (QSqlTableModel::data(this->index(index.row(), Visible), Qt::DisplayRole).toString() == never)
        return QSqlTableModel::data(index, role);
    return shown;
}

bool CSqlSettingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    pushEdit<CSqlSettingsCommand>(m_editor, m_block, index, value);
    return QSqlTableModel::setData(index, value, role);
}

// Id has to stay fixed because the edit commands find their row by it.
Qt::ItemFlags CSqlSettingsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    if (index.column() == Field || index.column() == Id)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

// The statements bypass the model, so rows it has already loaded stay as they were until it
// selects again.
void CSqlSettingsModel::execQueryes(const QStringList &statements)
{
    for (const QString &statement : statements) {
        QSqlQuery query(database());
        query.exec(statement);
    }
}

QStringList CSqlSettingsModel::getFieldValues() const
{
    // The base model may load a long result in batches, and rowCount counts only the rows loaded
    // so far. Fetching the rest first keeps the list complete; the cast is needed because
    // fetchMore is not const.
    auto *self = const_cast<CSqlSettingsModel *>(this);
    while (self->canFetchMore())
        self->fetchMore();
    QStringList fields;
    for (int row = 0; row < rowCount(); ++row)
        fields.append(QSqlTableModel::data(index(row, Field), Qt::DisplayRole).toString());
    return fields;
}

CSqlDataModel::CSqlDataModel(IEditor *editor, CBlock *block, QObject *parent, QSqlDatabase db)
    : CTableDatabaseModel(parent, db)
    , m_editor(editor)
    , m_block(block)
{
}

bool CSqlDataModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags only keep views from opening an editor on column 0. This check also stops direct
    // calls, before a command is made.
    if (!index.isValid() || index.column() == 0)
        return false;
    pushEdit<CSqlDataCommand>(m_editor, m_block, index, value);
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags CSqlDataModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    if (index.column() == 0)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

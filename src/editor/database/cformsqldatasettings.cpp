/*
 * Edits the per-field layout rows of a block's "settings" table, by hand or through a template.
 * reloadTable() opens the database and builds the model; selectRow() copies the current row into
 * the controls, and the control slots send edits back through the setData() overloads, which drop
 * changes made by the program itself. A template walks through its fields and asks which user
 * field fills each one; templateFinish() then writes the result by SQL past the model, so the
 * table has to be reloaded afterwards. A block must be set before the dialog is shown.
 */
#include "cformsqldatasettings.h"

#include "ui_cformsqldatasettings.h"

#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "cdocumentationsite.h"
#include "controls/ccoloredbutton.h"
#include "controls/ceditorutils.h"
#include "csqlsettingsmodel.h"
#include "ctabledatabase.h"
#include "ieditor.h"
#include "seams/curlseam.h"

#include <QDebug>
#include <QSqlQuery>

using Column = CSqlSettingsModel::Column;
using Reason = CEditorUtils::ChangeHelper;

namespace {

const char *const helpPage = "/reference/inspector/widget/field_editor_form.html";

// The seven layout templates, one row per template field in the order the
// walk-through asks for them; each sets the listed columns of the mapped
// field's settings row.
const struct
{
    // Rows with the same number form one template; templateItems() keeps their order here.
    int templateIndex;
    // A name shown as the question in the walk-through, not a field of the database; the user
    // picks that field.
    const char *field;
    // Pairs of column and value parted by semicolons, without SQL quoting because updateField()
    // binds the values. A value therefore cannot hold a semicolon. Columns not named here keep
    // what they have after resetStatement; templates 6 and 7 differ only in their font colour.
    const char *update;
} templateFields[] = {
    {1, "Image", "x=0;y=0;width=100;height=100;position=1;visible=Always;fillmode=PreserveAspectCrop"},
    {1, "Title", "x=0;y=80;width=100;height=20;position=2;visible=Selected;backgroundcolor=#323232;fontcolor=white"},
    {2, "Image", "x=0;y=0;width=100;height=60;position=1;visible=Always;fillmode=PreserveAspectCrop"},
    {2, "Title",
     "x=2;y=63;width=96;height=10;position=2;visible=Always;fontcolor=black;alignh=AlignLeft;alignv=AlignTop;fontsize=18"},
    {2, "Category",
     "x=0;y=0;width=40;height=10;position=3;visible=Always;backgroundcolor=#323232;fontcolor=white;alignh=AlignHCenter"},
    {2, "Description",
     "x=2;y=76;width=96;height=24;position=4;visible=Always;fontcolor=black;alignh=AlignLeft;alignv=AlignTop"},
    {3, "Image",
     "x=0;y=0;width=100;height=50;position=1;visible=Always;fillmode=PreserveAspectFit;backgroundcolor=white"},
    {3, "Title",
     "x=0;y=50;width=100;height=10;position=2;visible=Always;fontcolor=black;alignh=AlignHCenter;alignv=AlignVCenter;"
     "fontsize=18;fontweight=Bold;backgroundcolor=#dddddd"},
    {3, "Category",
     "x=0;y=60;width=100;height=10;position=3;visible=Always;fontcolor=black;alignh=AlignHCenter;alignv=AlignVCenter;"
     "backgroundcolor=#dddddd"},
    {3, "Price",
     "x=0;y=70;width=100;height=10;position=3;visible=Always;fontcolor=black;alignh=AlignHCenter;alignv=AlignVCenter;"
     "fontsize=24;fontweight=Bold;backgroundcolor=#bbbbbb"},
    {4, "Image", "x=0;y=0;width=30;height=100;position=1;visible=Always;fillmode=PreserveAspectCrop"},
    {4, "Title",
     "x=32;y=2;width=66;height=25;position=2;visible=Always;fontcolor=#0381ef;alignh=AlignLeft;alignv=AlignTop;fontsize=22"},
    {4, "Description",
     "x=32;y=30;width=66;height=70;position=4;visible=Always;fontcolor=#444444;alignh=AlignLeft;alignv=AlignTop"},
    {5, "Image", "x=0;y=0;width=100;height=100;position=1;visible=Always;fillmode=PreserveAspectCrop"},
    {5, "Title",
     "x=5;y=5;width=90;height=80;position=2;visible=Always;fontcolor=white;alignh=AlignLeft;alignv=AlignTop;fontsize=28"},
    {5, "Category",
     "x=5;y=85;width=90;height=10;position=3;visible=Always;fontcolor=white;alignh=AlignLeft;capitalization=AllUppercase"},
    {6, "Title",
     "x=1;y=0;width=100;height=100;position=1;visible=Always;fontcolor=white;alignh=AlignLeft;alignv=AlignVCenter;"
     "fontsize=22;fontweight=Light;textwrap=NoWrap"},
    {7, "Title",
     "x=1;y=0;width=100;height=100;position=1;visible=Always;fontcolor=#444444;alignh=AlignLeft;alignv=AlignVCenter;"
     "fontsize=22;fontweight=Light;textwrap=NoWrap"},
};

// The neutral look every field takes before a template's fields get theirs.
const char *const resetStatement =
    "UPDATE settings SET visible = 'Never',backgroundcolor = 'transparent',fillmode = 'PreserveAspectFit',"
    "font = 'Roboto',fontsize = '16',fontweight = 'Normal',fontcolor = 'black',bordercolor = 'transparent',"
    "bordersize = '0',textwrap = 'WordWrap',alignv = 'AlignVCenter',alignh = 'AlignHCenter',"
    "capitalization = 'MixedCase',letterspacing = '0',underline = '0',italic = '0',rotationx = '0',"
    "rotationy = '0',rotationz = '0',rotationpoint = 'Center',radius = '0', padding = '0'";

// The order in which a row's values reach the controls.
const Column shownColumns[] = {
    Column::Visible,      Column::Type,      Column::Position,       Column::X,          Column::Y,
    Column::Width,        Column::Height,    Column::Font,           Column::FontSize,   Column::FillMode,
    Column::TextWrap,     Column::FontWeight, Column::AlignH,        Column::AlignV,     Column::Underline,
    Column::Italic,       Column::LetterSpacing, Column::RotationX,  Column::RotationY,  Column::RotationZ,
    Column::RotationPoint, Column::Capitalization, Column::BorderSize, Column::Radius,   Column::Padding,
    Column::FontColor,    Column::BorderColor, Column::BackgroundColor,
};

// Runs one UPDATE of "settings" that sets columns to values in the rows of
// field; every value is bound.
void updateField(QSqlDatabase db, const QVector<QPair<QString, QString>> &values, const QString &field)
{
    // Column names cannot be bound as values, so they go through identifier() and only the values
    // get question marks. Setting visible for one field gives, before quoting, "SET visible = ?
    // WHERE field = ?".
    QStringList assignments;
    for (const auto &value : values)
        assignments.append(CTableDatabase::identifier(value.first) + QStringLiteral(" = ?"));
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE settings SET %1 WHERE %2 = ?")
                           .arg(assignments.join(QLatin1Char(',')),
                                CTableDatabase::identifier(QStringLiteral("field")))))
        return;
    for (const auto &value : values)
        query.addBindValue(value.second);
    // Positional binding follows the statement, so the field comes last, after the assigned
    // values.
    query.addBindValue(field);
    query.exec();
}

// The "column=value" pairs of a template item's update.
QVector<QPair<QString, QString>> assignmentsOf(const QString &update)
{
    QVector<QPair<QString, QString>> values;
    for (const QString &pair : update.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first equals sign: "x=2;y=63" gives x with 2 and y with 63. Each pair
        // needs its sign.
        const int equals = pair.indexOf(QLatin1Char('='));
        values.append({pair.left(equals), pair.mid(equals + 1)});
    }
    return values;
}

template <typename Enum>
void fillOnce(QComboBox *box, QString (*name)(Enum), int count)
{
    // A box that has items is left alone, so a reload does not disturb its list or its choice.
    if (box->count() > 0)
        return;
    // Counts through the enum from 0, so callers pass the last enumerator plus one. The
    // enumerators have to run without gaps, and one added behind the last would be missing from
    // the box until the caller names it.
    for (int value = 0; value < count; ++value) {
        const QString text = name(Enum(value));
        box->addItem(text, text);
    }
}

} // namespace

CFormSqlDataSettings::CFormSqlDataSettings(IEditor *editor, QWidget *parent)
    : QDialog(parent)
    , form(new Ui_CFormSqlDataSettings)
    , m_editor(editor)
{
    form->setupUi(this);
    // Connected by hand: setupUi() wires slots by the pattern on_object_signal, and these three
    // names do not fit it.
    connect(form->fontColor, &CColoredButton::colorChanged, this, &CFormSqlDataSettings::on_fontColorChanged);
    connect(form->backgroundColor, &CColoredButton::colorChanged, this,
            &CFormSqlDataSettings::on_backgroundColorChanged);
    connect(form->bordercolor, &CColoredButton::colorChanged, this, &CFormSqlDataSettings::on_bordercolorChanged);
    // Every edit is written as it is made: there is nothing left to apply.
    form->pushButton->setEnabled(false);
    form->pushButton->setToolTip(tr("Every change takes effect as it is made."));
    // The picture of the template being mapped is shown, not pressed.
    form->pushButtonTemplateCurrent->setCheckable(false);
    form->pushButtonTemplateCurrent->setEnabled(false);
    form->pushButtonTemplateCurrent->setToolTip(tr("The template whose fields you are choosing."));
    // Opens the walk-through for the first template. There is no model yet, so the user fields to
    // choose from come with the first reload.
    setTemplateIndex(1);
}

CFormSqlDataSettings::~CFormSqlDataSettings()
{
    delete form;
}

void CFormSqlDataSettings::setBlock(CBlock *block)
{
    // Only remembers the block. The table is read in showEvent(), so this has to come before the
    // dialog is shown.
    m_block = block;
}

QVector<CFormSqlDataSettings::BlockLayoutTemplateItem> CFormSqlDataSettings::templateItems(int n)
{
    // The user's field starts empty in each item, which later means "not mapped". A number without
    // rows above, such as 0 or 8, gives an empty list.
    QVector<BlockLayoutTemplateItem> items;
    for (const auto &field : templateFields) {
        if (field.templateIndex == n)
            items.append({QLatin1String(field.field), QString(), QLatin1String(field.update)});
    }
    return items;
}

void CFormSqlDataSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read again at each showing, since the block and its database may have changed while the
    // dialog was closed.
    reloadTable();
}

void CFormSqlDataSettings::closeEvent(QCloseEvent *event)
{
    // The view may have no selection model yet. reloadTable() makes the connection anew at the
    // next showing.
    if (QItemSelectionModel *selection = form->dataSettingsView->selectionModel())
        disconnect(selection, &QItemSelectionModel::currentRowChanged, this,
                   &CFormSqlDataSettings::on_currentRowChanged);
    QDialog::closeEvent(event);
}

void CFormSqlDataSettings::deactiveForm()
{
    // Only the tabs are switched off; a reload that succeeds switches them on again.
    form->tabWidget->setEnabled(false);
}

void CFormSqlDataSettings::reloadTable()
{
    if (!m_block) {
        deactiveForm();
        return;
    }
    QString name = m_block->database();
    // A table widget names its database in its delegate, which takes precedence over the block's
    // own.
    if (m_block->delegateType() == CBlock::Table) {
        if (auto *delegate = qobject_cast<CTableDelegate *>(m_block->delegate()))
            name = delegate->database();
    }
    if (name.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Database is empty";
        deactiveForm();
        return;
    }

    // Qt does not delete the old selection model when a view gets another model, so it is fetched
    // first and deleted here. The view lets go of the old settings model before that is deleted
    // too.
    QItemSelectionModel *oldSelection = form->dataSettingsView->selectionModel();
    form->dataSettingsView->setModel(nullptr);
    delete oldSelection;
    delete m_settingsModel;

    // Only a plain name of an existing file of the working folder opens: a
    // database removed meanwhile, or a name that leads elsewhere, does not.
    const QSqlDatabase db = CTableDatabase::connection(name);
    if (!db.isValid()) {
        qDebug() << Q_FUNC_INFO << "No data to select";
        deactiveForm();
        return;
    }
    auto *model = new CSqlSettingsModel(m_editor, m_block, this, db);
    m_settingsModel = model;
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QStringLiteral("settings"));
    // While the box has no items yet, its data converts to 0, which lists every row. 1 and 2 are
    // the data set in setupVisibleRowsComboBox().
    switch (form->visibleRowsComboBox->currentData().toInt()) {
    case 1:
        model->setFilter(QStringLiteral("visible <> 'Never'"));
        break;
    case 2:
        model->setFilter(QStringLiteral("visible = 'Never'"));
        break;
    default:
        break;
    }
    if (!model->select()) {
        qDebug() << Q_FUNC_INFO << "No data to select";
        deactiveForm();
        return;
    }
    // Every field is listed, also beyond the first batch the driver hands.
    while (model->canFetchMore())
        model->fetchMore();

    form->dataSettingsView->setModel(model);
    // modelColumn() gives -1 for a table without the column, and then there is nothing to hide.
    const int id = modelColumn(Column::Id);
    if (id >= 0)
        form->dataSettingsView->hideColumn(id);
    // Set before the signal is connected, so the controls are not filled until their boxes have
    // items; selectRow(0) below does it.
    form->dataSettingsView->setCurrentIndex(model->index(0, 0));
    form->tabWidget->setEnabled(true);
    connect(form->dataSettingsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CFormSqlDataSettings::on_currentRowChanged, Qt::UniqueConnection);

    // Filling a box changes its current item and runs its slot. While this flag is set those calls
    // neither write the first item into the row nor start another reload.
    m_loading = true;
    setupTypeComboBox(form->type);
    setupFillModeComboBox(form->fillmode);
    setupFontWeightComboBox(form->fontWeight);
    setupTextWrapComboBox(form->textWrap);
    setupAlignVComboBox(form->alignv);
    setupAlignHComboBox(form->alignh);
    setupRotationPointComboBox(form->blockRotationSnap);
    setupCapitalizationComboBox(form->capitalization);
    setupVisibleComboBox(form->visible);
    setupUserFields(form->userFieldName);
    setupVisibleRowsComboBox(form->visibleRowsComboBox);
    form->dataSettingsView->selectRow(0);
    selectRow(0);
    m_loading = false;
}

int CFormSqlDataSettings::modelColumn(int column) const
{
    if (!m_settingsModel)
        return -1;
    // Goes from enumerator to column name to position in the table. A table without that column
    // gives -1, which selectRow() shows as no value and setData() ignores.
    return m_settingsModel->fieldIndex(CSqlSettingsModel::getColumnName(Column(column)).toLower());
}

void CFormSqlDataSettings::selectRow(int row)
{
    // A column reaches its control only if it stands both here and in shownColumns. The last entry
    // is the name of the Qt property to set, so it has to match the widget's class exactly.
    const struct
    {
        Column column;
        QObject *control;
        const char *property;
    } controls[] = {
        {Column::Visible, form->visible, "currentText"},
        {Column::Type, form->type, "currentText"},
        {Column::X, form->x, "value"},
        {Column::Y, form->y, "value"},
        {Column::Width, form->width, "value"},
        {Column::Height, form->height, "value"},
        {Column::Position, form->position, "value"},
        {Column::BackgroundColor, form->backgroundColor, "color"},
        {Column::FillMode, form->fillmode, "currentText"},
        {Column::Font, form->font, "currentFont"},
        {Column::FontSize, form->fontSize, "value"},
        {Column::FontWeight, form->fontWeight, "currentText"},
        {Column::FontColor, form->fontColor, "color"},
        {Column::BorderColor, form->bordercolor, "color"},
        {Column::BorderSize, form->bordersize, "value"},
        {Column::TextWrap, form->textWrap, "currentText"},
        {Column::AlignV, form->alignv, "currentText"},
        {Column::AlignH, form->alignh, "currentText"},
        {Column::Capitalization, form->capitalization, "currentText"},
        {Column::LetterSpacing, form->letterSpacing, "value"},
        {Column::Underline, form->underline, "checked"},
        {Column::Italic, form->italic, "checked"},
        {Column::RotationX, form->blockRotationX, "value"},
        {Column::RotationY, form->blockRotationY, "value"},
        {Column::RotationZ, form->blockRotationZ, "value"},
        {Column::RotationPoint, form->blockRotationSnap, "currentText"},
        {Column::Radius, form->radius, "value"},
        {Column::Padding, form->padding, "value"},
    };
    // The outer loop sets the order, so controls are filled as shownColumns lists them, whatever
    // the order of the table above.
    for (Column column : shownColumns) {
        for (const auto &control : controls) {
            if (control.column != column)
                continue;
            const int modelColumn = this->modelColumn(column);
            QVariant value;
            // A missing column or a row outside the model, such as -1 when nothing is current,
            // leaves the value invalid.
            if (m_settingsModel && modelColumn >= 0 && row >= 0 && row < m_settingsModel->rowCount())
                value = m_settingsModel->data(m_settingsModel->index(row, modelColumn), Qt::DisplayRole);
            if (column == Column::Font) {
                // A family the row does not name leaves the font as it is.
                if (!value.toString().isEmpty())
                    Reason::setProgrammatically(control.control, control.property, QFont(value.toString()));
                continue;
            }
            // Qt's conversions turn the stored text into the control's
            // value; a text that is no number gives 0, and a combo box
            // without an item of that text keeps its item.
            if (value.isValid() && qstrcmp(control.property, "value") == 0) {
                // The text "inf" does convert to a number, hence the test for a finite one.
                const double number = value.toString().toDouble();
                value = QVariant(qIsFinite(number) ? number : 0.0);
            }
            // Marks the change as the program's own, so that the setData() overloads do not write
            // it back to the row.
            Reason::setProgrammatically(control.control, control.property, value);
        }
    }
}

// The single way from a control to the model. Nothing is written while the boxes are being filled
// or when there is no current row.
void CFormSqlDataSettings::setData(int column, const QVariant &value)
{
    if (m_loading || !m_settingsModel || !form->dataSettingsView->selectionModel())
        return;
    // The block went while the dialog was open: nothing left to edit.
    if (!m_block) {
        deactiveForm();
        return;
    }
    const int row = form->dataSettingsView->selectionModel()->currentIndex().row();
    const int modelColumn = this->modelColumn(column);
    if (row < 0 || modelColumn < 0)
        return;
    const QModelIndex cell = m_settingsModel->index(row, modelColumn);
    // Compared as text: a box at 50.0 gives "50", equal to a stored "50", so confirming an
    // unchanged value is no edit.
    if (m_settingsModel->data(cell, Qt::DisplayRole).toString() == value.toString())
        return;
    m_settingsModel->setData(cell, value, Qt::EditRole);
}

bool CFormSqlDataSettings::showsStoredNumber(int column, double value, double minimum, double maximum,
                                             int decimals) const
{
    const int modelColumn = this->modelColumn(column);
    const QModelIndex current = form->dataSettingsView->selectionModel()
                                    ? form->dataSettingsView->selectionModel()->currentIndex()
                                    : QModelIndex();
    if (!m_settingsModel || modelColumn < 0 || !current.isValid())
        return false;
    bool number = false;
    const QModelIndex cell = m_settingsModel->index(current.row(), modelColumn);
    const double stored = m_settingsModel->data(cell, Qt::DisplayRole).toString().toDouble(&number);
    // Without a readable number no box can be showing it; the answer is false and the caller goes
    // on to setData().
    if (!number || !qIsFinite(stored))
        return false;
    // Both numbers are put into the form the box uses. With two decimals a stored 33.333 matches
    // 33.33, and with a maximum of 100 a stored 150 matches 100.
    return QString::number(qBound(minimum, stored, maximum), 'f', decimals) == QString::number(value, 'f', decimals);
}

void CFormSqlDataSettings::setData(int column, QDoubleSpinBox *control)
{
    // Leaving a box that shows the stored number rounded or clamped is no
    // edit.
    if (Reason::getReason(control) == Reason::ProgrammaticalChange
        || showsStoredNumber(column, control->value(), control->minimum(), control->maximum(), control->decimals()))
        return;
    setData(column, QVariant(control->value()));
}

void CFormSqlDataSettings::setData(int column, QSpinBox *control)
{
    // Whole numbers compare without decimals, so a stored 12.6 matches a box at 13.
    if (Reason::getReason(control) == Reason::ProgrammaticalChange
        || showsStoredNumber(column, control->value(), control->minimum(), control->maximum(), 0))
        return;
    setData(column, QVariant(control->value()));
}

void CFormSqlDataSettings::setData(int column, QComboBox *control)
{
    if (Reason::getReason(control) != Reason::ProgrammaticalChange)
        setData(column, QVariant(control->currentText()));
}

void CFormSqlDataSettings::setData(int column, QCheckBox *control)
{
    // Stored as 1 or 0, the form in which resetStatement writes these columns too.
    if (Reason::getReason(control) != Reason::ProgrammaticalChange)
        setData(column, QVariant(control->isChecked() ? 1 : 0));
}

void CFormSqlDataSettings::setData(int column, CColoredButton *control)
{
    if (Reason::getReason(control) != Reason::ProgrammaticalChange)
        setData(column, QVariant(control->color()));
}

void CFormSqlDataSettings::on_closeButton_clicked()
{
    close();
}

void CFormSqlDataSettings::on_dataSettingsView_clicked(const QModelIndex &index)
{
    // Also covers a click on the row that is already current, for which currentRowChanged is not
    // sent.
    selectRow(index.row());
}

void CFormSqlDataSettings::on_currentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    selectRow(current.row());
}

// clang-format off
void CFormSqlDataSettings::on_visible_currentIndexChanged(int) { setData(Column::Visible, form->visible); }
void CFormSqlDataSettings::on_type_currentIndexChanged(int) { setData(Column::Type, form->type); }
// The number boxes write on editingFinished, that is on Enter or when the focus leaves, so typing
// 120 is one edit rather than three.
void CFormSqlDataSettings::on_x_editingFinished() { setData(Column::X, form->x); }
void CFormSqlDataSettings::on_y_editingFinished() { setData(Column::Y, form->y); }
void CFormSqlDataSettings::on_width_editingFinished() { setData(Column::Width, form->width); }
void CFormSqlDataSettings::on_height_editingFinished() { setData(Column::Height, form->height); }
void CFormSqlDataSettings::on_position_editingFinished() { setData(Column::Position, form->position); }
void CFormSqlDataSettings::on_backgroundColorChanged(const QString &) { setData(Column::BackgroundColor, form->backgroundColor); }
void CFormSqlDataSettings::on_fillmode_currentTextChanged(const QString &) { setData(Column::FillMode, form->fillmode); }
// The font box is a combo box too, so the family name is what gets stored.
void CFormSqlDataSettings::on_font_currentTextChanged(const QString &) { setData(Column::Font, form->font); }
void CFormSqlDataSettings::on_fontSize_editingFinished() { setData(Column::FontSize, form->fontSize); }
void CFormSqlDataSettings::on_fontWeight_currentTextChanged(const QString &) { setData(Column::FontWeight, form->fontWeight); }
void CFormSqlDataSettings::on_fontColorChanged(const QString &) { setData(Column::FontColor, form->fontColor); }
void CFormSqlDataSettings::on_bordercolorChanged(const QString &) { setData(Column::BorderColor, form->bordercolor); }
void CFormSqlDataSettings::on_bordersize_editingFinished() { setData(Column::BorderSize, form->bordersize); }
void CFormSqlDataSettings::on_textWrap_currentIndexChanged(int) { setData(Column::TextWrap, form->textWrap); }
void CFormSqlDataSettings::on_alignv_currentTextChanged(const QString &) { setData(Column::AlignV, form->alignv); }
void CFormSqlDataSettings::on_alignh_currentTextChanged(const QString &) { setData(Column::AlignH, form->alignh); }
void CFormSqlDataSettings::on_capitalization_currentIndexChanged(int) { setData(Column::Capitalization, form->capitalization); }
void CFormSqlDataSettings::on_letterSpacing_editingFinished() { setData(Column::LetterSpacing, form->letterSpacing); }
void CFormSqlDataSettings::on_underline_stateChanged(int) { setData(Column::Underline, form->underline); }
void CFormSqlDataSettings::on_italic_stateChanged(int) { setData(Column::Italic, form->italic); }
void CFormSqlDataSettings::on_blockRotationX_editingFinished() { setData(Column::RotationX, form->blockRotationX); }
void CFormSqlDataSettings::on_blockRotationY_editingFinished() { setData(Column::RotationY, form->blockRotationY); }
void CFormSqlDataSettings::on_blockRotationZ_editingFinished() { setData(Column::RotationZ, form->blockRotationZ); }
void CFormSqlDataSettings::on_blockRotationSnap_currentIndexChanged(int) { setData(Column::RotationPoint, form->blockRotationSnap); }
void CFormSqlDataSettings::on_radius_editingFinished() { setData(Column::Radius, form->radius); }
void CFormSqlDataSettings::on_padding_editingFinished() { setData(Column::Padding, form->padding); }

void CFormSqlDataSettings::on_pushButtonTemplate_1_clicked() { setTemplateIndex(1); }
void CFormSqlDataSettings::on_pushButtonTemplate_2_clicked() { setTemplateIndex(2); }
void CFormSqlDataSettings::on_pushButtonTemplate_3_clicked() { setTemplateIndex(3); }
void CFormSqlDataSettings::on_pushButtonTemplate_4_clicked() { setTemplateIndex(4); }
void CFormSqlDataSettings::on_pushButtonTemplate_5_clicked() { setTemplateIndex(5); }
void CFormSqlDataSettings::on_pushButtonTemplate_6_clicked() { setTemplateIndex(6); }
void CFormSqlDataSettings::on_pushButtonTemplate_7_clicked() { setTemplateIndex(7); }
// clang-format on

void CFormSqlDataSettings::on_fontColor_clicked()
{
    // Writes nothing itself; a new colour reaches the row through the button's colorChanged
    // signal, connected in the constructor.
    CEditorUtils::selectColorHelper(form->fontColor, tr("Select font color"));
}

void CFormSqlDataSettings::on_backgroundColor_clicked()
{
    CEditorUtils::selectColorHelper(form->backgroundColor, tr("Select background color"));
}

void CFormSqlDataSettings::on_bordercolor_clicked()
{
    CEditorUtils::selectColorHelper(form->bordercolor, tr("Select border color"));
}

void CFormSqlDataSettings::on_pushButtonInfo_clicked()
{
    CUrlSeam::open(CDocumentationSite::page(QLatin1String(helpPage)));
}

// The new filter takes effect by building the model anew, which also returns to the first row.
void CFormSqlDataSettings::on_visibleRowsComboBox_currentIndexChanged(int)
{
    // Filling the combo during a reload is no choice of the author's.
    if (!m_loading)
        reloadTable();
}

void CFormSqlDataSettings::setupTypeComboBox(QComboBox *box)
{
    // Iframe is taken as the last type; the boxes below name the last enumerator of their own enum
    // in the same way.
    fillOnce(box, &CSqlSettingsModel::getTypeName, CSqlSettingsModel::Iframe + 1);
}

void CFormSqlDataSettings::setupFillModeComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getFillModeName, CSqlSettingsModel::Pad + 1);
}

void CFormSqlDataSettings::setupFontWeightComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getFontWeightName, CSqlSettingsModel::Black + 1);
}

void CFormSqlDataSettings::setupTextWrapComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getTextWrapName, CSqlSettingsModel::WrapAnywhere + 1);
}

void CFormSqlDataSettings::setupAlignVComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getAlignVName, CSqlSettingsModel::AlignVCenter + 1);
}

void CFormSqlDataSettings::setupAlignHComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getAlignHName, CSqlSettingsModel::AlignJustify + 1);
}

void CFormSqlDataSettings::setupRotationPointComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getRotationPointName, CSqlSettingsModel::Bottom + 1);
}

void CFormSqlDataSettings::setupCapitalizationComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getCapializationName, CSqlSettingsModel::Capitalize + 1);
}

void CFormSqlDataSettings::setupVisibleComboBox(QComboBox *box)
{
    fillOnce(box, &CSqlSettingsModel::getVisibleName, CSqlSettingsModel::Selected + 1);
}

void CFormSqlDataSettings::setupUserFields(QComboBox *box)
{
    // Unlike the fixed lists this one is rebuilt at every reload, because the fields belong to the
    // database just opened.
    box->clear();
    if (!m_settingsModel)
        return;
    for (const QString &field : m_settingsModel->getFieldValues())
        box->addItem(field, field);
}

void CFormSqlDataSettings::setupVisibleRowsComboBox(QComboBox *box)
{
    // Filled once, so the choice that started a reload survives it. The numbers are read in
    // reloadTable().
    if (box->count() > 0)
        return;
    box->addItem(tr("All"), 0);
    box->addItem(tr("Visible"), 1);
    box->addItem(tr("Hidden"), 2);
    box->setCurrentIndex(0);
}

void CFormSqlDataSettings::setTemplateIndex(int templateIndex)
{
    m_templateIndex = templateIndex;
    // Zero or less leads to the settings tab and, having no items, ends below; a template number
    // leads to the walk-through.
    form->tabWidget->setCurrentWidget(templateIndex > 0 ? form->tabTemplate : form->tab);
    const QVector<BlockLayoutTemplateItem> items = templateItems(templateIndex);
    if (items.isEmpty())
        return;
    setTemplate(items, templateIndex);
    if (auto *button = findChild<QPushButton *>(QStringLiteral("pushButtonTemplate_%1").arg(templateIndex))) {
        // In full colour, though the button takes no clicks.
        QIcon icon = button->icon();
        const QSize size = form->pushButtonTemplateCurrent->iconSize();
        icon.addPixmap(icon.pixmap(size), QIcon::Disabled);
        form->pushButtonTemplateCurrent->setIcon(icon);
    }
}

void CFormSqlDataSettings::setTemplate(const QVector<BlockLayoutTemplateItem> &items, int templateIndex)
{
    // These items carry no choices yet, so picking a template, even the same one, starts the
    // walk-through from nothing.
    m_templateItems = items;
    m_templateIndex = templateIndex;
    form->stackedWidget->setCurrentWidget(form->page_2);
    m_currentTemplateField = 0;
    nextTemplateField();
}

void CFormSqlDataSettings::nextTemplateField()
{
    // Each step starts on the first user field. on_templateBack_clicked() puts an earlier choice
    // back afterwards.
    if (form->userFieldName->count() > 0)
        form->userFieldName->setCurrentIndex(0);
    // value() gives a blank item rather than failing when the index lies outside the list.
    form->fieldNameLabel->setText(m_templateItems.value(m_currentTemplateField).templateField);
    form->templateBack->setEnabled(m_currentTemplateField != 0);
}

void CFormSqlDataSettings::setTemplateValue(bool skip)
{
    if (!skip && m_currentTemplateField < m_templateItems.size())
        m_templateItems[m_currentTemplateField].tableField = form->userFieldName->currentText();
    // The step moves on for Next and Skip alike, and it may now equal the number of items, which
    // showOrFinishTemplate() takes as the end.
    ++m_currentTemplateField;
}

void CFormSqlDataSettings::showOrFinishTemplate()
{
    // Template 2 has four fields, so the fourth Next or Skip brings the step from 3 to 4 and
    // applies the template.
    if (m_currentTemplateField >= m_templateItems.size())
        templateFinish();
    else
        nextTemplateField();
}

void CFormSqlDataSettings::on_templateNext_clicked()
{
    setTemplateValue(false);
    showOrFinishTemplate();
}

void CFormSqlDataSettings::on_templateSkip_clicked()
{
    setTemplateValue(true);
    showOrFinishTemplate();
}

void CFormSqlDataSettings::on_templateBack_clicked()
{
    if (m_currentTemplateField <= 0)
        return;
    --m_currentTemplateField;
    nextTemplateField();
    // Looked up after nextTemplateField(), which has just put the box on its first entry. Case
    // counts, so "Title" does not select "title"; a choice no longer found leaves the first entry.
    const int chosen = form->userFieldName->findText(m_templateItems.at(m_currentTemplateField).tableField,
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (chosen >= 0)
        form->userFieldName->setCurrentIndex(chosen);
}

void CFormSqlDataSettings::templateFinish()
{
    // Applied the moment the walk-through ends, outside the undo history.
    if (!m_settingsModel || !m_block)
        return;
    const QSqlDatabase db = m_settingsModel->database();
    QStringList unmapped = m_settingsModel->getFieldValues();
    // Points into m_templateItems, so that list must not change before the loops below are done.
    QVector<const BlockLayoutTemplateItem *> mapped;
    for (const BlockLayoutTemplateItem &item : qAsConst(m_templateItems)) {
        if (item.tableField.isEmpty())
            continue;
        mapped.append(&item);
        unmapped.removeOne(item.tableField);
    }

    // First every row is hidden and given the neutral look, or else remains of an earlier template
    // would show through. Place, size, position and type are not reset.
    m_settingsModel->execQueryes({QLatin1String(resetStatement)});
    // In template order, so a field chosen twice keeps the later values. In template 2, one field
    // taken for Title and Category ends at x 0, y 0 with position 3, but still has Title's font
    // size 18.
    for (const BlockLayoutTemplateItem *item : qAsConst(mapped))
        updateField(db, assignmentsOf(item->update), item->tableField);
    const QString never = CSqlSettingsModel::getVisibleName(CSqlSettingsModel::Never);
    for (const QString &field : qAsConst(unmapped))
        updateField(db, {{QStringLiteral("visible"), never}}, field);
    if (m_editor)
        m_editor->markModifiedOutsideHistory();

    const unsigned int blockId = m_block->id();
    // The updates went to the database past the model, so the model is built anew before the
    // layout is refreshed.
    reloadTable();
    CTableDatabase::refreshLayout(blockId);
    // Leaves the walk-through and shows the settings tab, now with the template's values.
    form->stackedWidget->setCurrentWidget(form->page);
    form->tabWidget->setCurrentWidget(form->tab);
    emit templateSelected(m_templateIndex);
}

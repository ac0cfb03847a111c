/*
 * Loads the argument part of the details panel from the stored entry and turns the user's changes
 * there back into cell writes. helper_setArgument chooses an editor by the argument's kind; the
 * setter for that editor reuses or rebuilds the widget in a placeholder and fills it while
 * ChangeHelper marks the change. Editors carry their position and kind as dynamic properties, from
 * which their slots find the cell to write through writeCell. Both directions work on the row in
 * m_currentRow, so it has to name the shown entry before the editors are filled.
 */
#include "cscriptseditor.h"
#include "ui_cscriptseditor.h"

#include "model/cblock.h"
#include "cscriptsmodel.h"
#include "ieditor.h"
#include "catalogue/cintrospection.h"
#include "controls/ceditorutils.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <functional>
#include <limits>

// The argument editors of the details panel: for each of the two argument
// positions a kind box, an editor that fits the argument (a list of the
// offered values, a typed editor for a constant, the event's values, or a
// base and a property for a property reference) and the base placeholder.
// Every change the user makes is one write of the argument cell; changes
// the program makes are marked and never come back as edits.

namespace {

using ChangeHelper = CEditorUtils::ChangeHelper;

// Argument position, 0 or 1, that an editor serves. The slots refuse to write when it is absent or
// outside that range.
const char *const argumentIndexProperty = "uiArgumentIndex";
// Argument kind an editor was made for. A widget is reused only for the same kind, because the
// same class can serve several: a combo box may list constants, event values or properties.
const char *const argumentTypeProperty = "uiArgumentType";
// Taken once from the editor controls.
const char *const valueFactorProperty = CEditorUtils::uiValueFactorProperty();
// Key of the list a combo box was last filled from. A new box has no such property, so its value
// differs from every valid key and the box gets filled.
const char *const dataKeyProperty = CEditorUtils::uiDataKey();
// Marks the item of a list editor that shows a stored value the list does
// not offer.
constexpr int missingValueRole = Qt::UserRole + 1;

// Relies on the second argument column directly following the first: position 1 is the first
// argument column plus one.
int columnOf(int position)
{
    return CScriptsModel::FirstArgumentColumn + position;
}

// A number from a value that holds one; false for anything else.
bool toNumber(const QVariant &value, double *number)
{
    bool ok = false;
    *number = value.toDouble(&ok);
    // A bool converts to double without an error, as 0 or 1, so it has to be excluded by type;
    // otherwise a display factor could turn it into a number.
    return ok && value.userType() != QMetaType::Bool;
}

// The widget's value property and its type.
QMetaProperty valueProperty(const QObject *editor)
{
    // An unknown name gives index -1 and thus an invalid QMetaProperty, which getPlaceholderWidget
    // tests before it connects anything.
    const QMetaObject *meta = editor->metaObject();
    return meta->property(meta->indexOfProperty(CEditorUtils::getObjectUserProperty(editor)));
}

// Model value to editor value and back, by the editor's display factor.
QVariant scaled(const QObject *editor, const QVariant &value, bool toEditor)
{
    // With a factor of 100 a stored 0.5 is shown as 50, and an entered 75 is stored as 0.75.
    // Without a factor, or with a value that is no number, the value passes unchanged both ways; a
    // factor of 0 is not divided by.
    const QVariant factor = editor->property(valueFactorProperty);
    double f = 0, v = 0;
    if (!factor.isValid() || !toNumber(factor, &f) || !toNumber(value, &v) || (!toEditor && f == 0))
        return value;
    return toEditor ? f * v : v / f;
}

} // namespace

void CScriptsEditor::clearPlaceholder(QWidget *placeholder)
{
    // takeAt hands the layout item over, so it is deleted here, while the widget goes through
    // deleteLater: it may be the sender of the signal being handled. Hiding it at once keeps it
    // from showing beside its successor.
    QLayout *layout = placeholder->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Keeps at most one widget in the placeholder. The widget is connected only when it is created, so
// reusing it for another row doesn't make one change arrive twice.
template <typename T>
T *CScriptsEditor::getPlaceholderWidget(QWidget *placeholder, int position, int kind)
{
    // Each editor class T has its own copy of this static, so the slot is looked up once per class
    // and not for each new widget.
    static int indexOfLocalSlot = -1;
    QLayout *layout = placeholder->layout();
    T *widget = nullptr;
    if (layout->count() > 0) {
        QWidget *first = layout->itemAt(0)->widget();
        // The class name has to match exactly, which a cast would not ensure for subclasses. ok
        // tells a stored kind of 0 from a missing property, which would also read as 0.
        bool ok = false;
        if (first && qstrcmp(first->metaObject()->className(), T::staticMetaObject.className()) == 0
            && first->property(argumentTypeProperty).toInt(&ok) == kind && ok)
            widget = static_cast<T *>(first);
    }
    // Runs from the end so that taking an item out doesn't shift the indexes still to be visited.
    for (int i = layout->count() - 1; i >= 0; --i) {
        if (widget && layout->itemAt(i)->widget() == widget)
            continue;
        QLayoutItem *item = layout->takeAt(i);
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    if (!widget) {
        widget = new T;
        layout->addWidget(widget);
        // The connection goes through the notify signal of the value property, so one slot without
        // parameters serves editors with different signals. A QLabel has no notify signal for its
        // text and stays unconnected.
        const QMetaProperty property = valueProperty(widget);
        if (property.isValid() && property.hasNotifySignal()) {
            if (indexOfLocalSlot < 0)
                indexOfLocalSlot = staticMetaObject.indexOfMethod("onArgumentDataUiChanged()");
            connect(widget, property.notifySignal(), this, staticMetaObject.method(indexOfLocalSlot));
        }
    }
    widget->setProperty(argumentIndexProperty, position);
    widget->setProperty(argumentTypeProperty, kind);
    return widget;
}

// Property boxes are not made by getPlaceholderWidget because they need a slot of their own: a
// choice in them changes one part of the reference, whereas onArgumentDataUiChanged replaces the
// argument's whole value. Here too the connection is made once, at construction.
QComboBox *CScriptsEditor::getPropertyArgumentWidgets(QWidget *placeholder, int position, const char *slot)
{
    QLayout *layout = placeholder->layout();
    if (layout->count() == 1) {
        auto *box = qobject_cast<QComboBox *>(layout->itemAt(0)->widget());
        if (box && box->property(argumentTypeProperty).toInt() == CScriptArgument::Property) {
            qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Reuse combo box for property argument.";
            return box;
        }
    }
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():"
                             << "Construct a new combo box for property argument.";
    clearPlaceholder(placeholder);
    auto *box = new QComboBox(placeholder);
    box->setProperty(argumentIndexProperty, position);
    box->setProperty(argumentTypeProperty, int(CScriptArgument::Property));
    layout->addWidget(box);
    connect(box, SIGNAL(currentIndexChanged(int)), this, slot);
    return box;
}

// Sets up one argument position for the entry of the current row. The entry must not be null, and
// it has to be the one in m_currentRow, since the editors read their cell data from that row.
// Nothing is written to the table here.
void CScriptsEditor::helper_setArgument(const CScriptEntry *entry, int position, const CScriptsModel *model,
                                        QLabel *label, QComboBox *kindBox, QWidget *editorPlaceholder,
                                        QWidget *basePlaceholder)
{
    auto hidePosition = [&] {
        kindBox->hide();
        editorPlaceholder->hide();
        basePlaceholder->hide();
        label->clear();
    };
    const bool setProperty = entry->type() == CScriptEntry::SetProperty;
    // A SetProperty entry has two positions, the property's name and its value; for others the
    // action decides. An action with one argument shows position 0 and hides position 1.
    const int positions = setProperty ? 2 : entry->action().argumentTypes().size();
    if (position >= positions) {
        hidePosition();
        return;
    }
    if (setProperty) {
        label->setText(position == 0 ? tr("Property name") : tr("Property value"));
    } else {
        // The query names any sub-object, so the part that the entry's target refers to doesn't
        // narrow the search for the descriptor.
        CScriptObjectSpec spec = entry->target().spec();
        spec.setSubObject(CEnums::AnySubObject);
        const CScriptMethod descriptor = model->offers().getActionDescriptor(spec, entry->action().name());
        if (descriptor.name().isEmpty()) {
            qCWarning(lcScriptsEditor) << Q_FUNC_INFO
                                       << "helper_setArgument(): Could not find action descriptor for type and name:"
                                       << int(entry->target().type()) << entry->action().name();
            hidePosition();
            return;
        }
        // Guards the access by position below: position 1 needs at least two texts.
        if (descriptor.argumentTexts().size() < position + 1) {
            qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Invalid ActionDescriptor"
                                       << entry->action().name();
            hidePosition();
            return;
        }
        label->setText(descriptor.argumentTexts().at(position));
    }
    editorPlaceholder->show();
    basePlaceholder->hide();

    // The editors get a copy in which unset arguments are constants, so showing an entry never
    // alters the stored one. For SetProperty both positions are filled in, not just the one being
    // shown.
    CScriptEntry copy = *entry;
    if (setProperty) {
        for (int i = 0; i < 2; ++i) {
            if (copy.argument(i).type() == CScriptArgument::Invalid)
                copy.setArgument(i, CScriptArgument::createConstArg(QString()));
        }
    }
    // Taken from the stored entry and not from the copy, where an unset SetProperty argument has
    // already become a constant and would no longer be recognised as unset.
    int kind = entry->argument(position).type();
    if (kind == CScriptArgument::Invalid) {
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Invalid argument type forced to Const.";
        copy.setArgument(position, CScriptArgument::createConstArg(QVariant()));
        kind = CScriptArgument::Const;
    } else {
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Argument type:" << kind;
    }

    {
        // Clearing and adding items moves the current index and emits its signal. Without the
        // marker whenArgumentTypeIndexChanged would take that for a choice of the user and
        // overwrite the argument.
        ChangeHelper marker(kindBox, ChangeHelper::ProgrammaticalChange);
        kindBox->clear();
        kindBox->addItem(s_argumentKindTexts.value(CScriptArgument::Const), int(CScriptArgument::Const));
        kindBox->addItem(s_argumentKindTexts.value(CScriptArgument::Property), int(CScriptArgument::Property));
        if (!entry->event().argumentTypes().isEmpty())
            kindBox->addItem(s_argumentKindTexts.value(CScriptArgument::Event), int(CScriptArgument::Event));
    }
    // Looked up by the kind in the item data, because the order in the box is not that of the
    // enum. An event argument whose event delivers no values isn't found, and the box then shows
    // no selection.
    ChangeHelper::setProgrammatically(kindBox, kindBox->findData(kind));
    kindBox->show();

    // The property's name is only displayed here. Plain text format keeps characters that look
    // like markup from being interpreted.
    if (setProperty && position == 0) {
        kindBox->hide();
        auto *name = getPlaceholderWidget<QLabel>(editorPlaceholder, 0, CScriptArgument::Const);
        name->setTextFormat(Qt::PlainText);
        name->setText(model->index(m_currentRow, CScriptsModel::FirstArgumentColumn).data().toString());
        return;
    }
    switch (kind) {
    case CScriptArgument::Event:
        setEventEditor(copy, position, model, editorPlaceholder);
        break;
    case CScriptArgument::Const: {
        // Decides between a list and a typed editor: if the offers name values for this argument,
        // the user can only pick from them.
        const QVariantList data = model->offers().getArgumentDataList(copy, position).toList();
        if (data.isEmpty())
            setTypedEditor(copy, position, kind, model, editorPlaceholder);
        else
            setListEditor(copy, position, kind, data, model, editorPlaceholder);
        break;
    }
    case CScriptArgument::Property:
        setPropertyEditor(copy, position, model, editorPlaceholder, basePlaceholder);
        break;
    default:
        // No editor for this kind: none of another row's stays to write here.
        clearPlaceholder(editorPlaceholder);
        editorPlaceholder->hide();
        break;
    }
}

void CScriptsEditor::setListEditor(const CScriptEntry &entry, int position, int kind, const QVariantList &data,
                                   const CScriptsModel *model, QWidget *placeholder)
{
    // The key stands for what the offered list depends on: the target for SetProperty, the action
    // for a connection. With an unchanged key the filled box is kept. Other entries, and the
    // action excluded below, have an empty key, so their list is fetched again on each call.
    QVariant key;
    if (entry.type() == CScriptEntry::SetProperty)
        key = entry.target().spec().toString();
    else if (entry.type() == CScriptEntry::Connection && entry.action().name() != QLatin1String("actionShowObjectById"))
        key = entry.action().toString();
    QPointer<QComboBox> box = getPlaceholderWidget<QComboBox>(placeholder, position, kind);
    if (key.toString().isEmpty() || box->property(dataKeyProperty) != key) {
        const QStringList texts = model->offers().getArgumentTextList(entry, position).toStringList();
        // Texts and values are paired by index, so lists of different lengths cannot be shown.
        if (texts.size() != data.size()) {
            qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "textList.count != dataList.count";
            return;
        }
        ChangeHelper marker(box, ChangeHelper::ProgrammaticalChange);
        box->clear();
        for (int i = 0; i < texts.size(); ++i)
            box->addItem(texts.at(i), data.at(i));
        box->setProperty(dataKeyProperty, key);
    }
    // What stood for another row's missing value goes.
    for (int k = box->count() - 1; k >= 0; --k) {
        if (box->itemData(k, missingValueRole).toBool()) {
            ChangeHelper marker(box, ChangeHelper::ProgrammaticalChange);
            box->removeItem(k);
        }
    }
    const QModelIndex cell = model->index(m_currentRow, columnOf(position));
    const QVariant stored = cell.data(CScriptsModel::RawValueRole);
    // The items hold raw values, so the stored raw value can be looked up directly, whatever its
    // text is.
    int i = box->findData(stored);
    if (i < 0) {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():"
                                   << "Const argument value is not in the DataList.";
        // Shown as missing and kept as it is until the author picks another.
        ChangeHelper marker(box, ChangeHelper::ProgrammaticalChange);
        // With three offered values and a stored one that is not among them, the box gets four
        // items and selects item 0. The role set on that item lets the next call remove it, even
        // when the rest of the list is reused.
        box->insertItem(0, model->offers().getMissingArgumentText(entry, position), stored);
        box->setItemData(0, true, missingValueRole);
        i = 0;
    }
    ChangeHelper::setProgrammatically(box, i);
}

void CScriptsEditor::setEventEditor(const CScriptEntry &entry, int position, const CScriptsModel *model,
                                    QWidget *placeholder)
{
    // The values the event delivers, by their texts; the box's position is
    // the argument's value.
    const int count = entry.event().argumentTypes().size();
    const QStringList texts =
        model->offers().getEventDescriptor(CScriptObjectSpec(entry.source().type(), CEnums::Self), entry.event().name())
            .argumentTexts();
    auto *box = getPlaceholderWidget<QComboBox>(placeholder, position, CScriptArgument::Event);
    {
        ChangeHelper marker(box, ChangeHelper::ProgrammaticalChange);
        box->clear();
        // A missing text falls back to a numbered one: the value at index 1 is then shown as
        // "Event 2".
        for (int i = 0; i < count; ++i)
            box->addItem(texts.value(i, tr("Event %1").arg(i + 1)), i);
    }
    bool ok = false;
    const int value = entry.argument(position).value().toInt(&ok);
    // With two delivered values only 0 and 1 can be selected; a stored 2, or a value that is no
    // number, leaves the box without a selection instead of showing a wrong value.
    ChangeHelper::setProgrammatically(box, ok && value >= 0 && value < count ? value : -1);
}

// Chooses the widget class by the name of the argument's value type. Any type not listed, and
// single-line text, gets a line edit.
void CScriptsEditor::setTypedEditor(const CScriptEntry &entry, int position, int kind, const CScriptsModel *model,
                                    QWidget *placeholder)
{
    const QString type = model->offers().getArgumentValueType(entry, position);
    const bool multiline =
        model->offers().getActionDescriptor(entry.target().spec(), entry.action().name()).isMultilineText();
    QWidget *editor = nullptr;
    if (type == QLatin1String("bool"))
        editor = getPlaceholderWidget<QCheckBox>(placeholder, position, kind);
    else if (type == QLatin1String("int"))
        editor = getPlaceholderWidget<QSpinBox>(placeholder, position, kind);
    else if (type == QLatin1String("double"))
        editor = getPlaceholderWidget<QDoubleSpinBox>(placeholder, position, kind);
    else if (type == QLatin1String("QString") && multiline)
        editor = getPlaceholderWidget<QPlainTextEdit>(placeholder, position, kind);
    else
        editor = getPlaceholderWidget<QLineEdit>(placeholder, position, kind);

    const QModelIndex cell = model->index(m_currentRow, columnOf(position));
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
        // Changing the limits can move the current value, left from another row, and emit a
        // change. The marker keeps that from being written to this row's cell.
        ChangeHelper marker(spin, ChangeHelper::ProgrammaticalChange);
        const QVariant step = cell.data(ItemModelExtensions::EditSingleStepRole);
        const QVariant minimum = cell.data(ItemModelExtensions::EditMinimumValueRole);
        const QVariant maximum = cell.data(ItemModelExtensions::EditMaximumValueRole);
        // Limits are set before the value, since a spin box forces its value into the range it has
        // at that moment. A cell that gives none gets a step of 1 and the range 0 to 200.
        spin->setSingleStep(step.isValid() ? step.toDouble() : 1.0);
        spin->setMinimum(minimum.isValid() ? minimum.toDouble() : 0.0);
        spin->setMaximum(maximum.isValid() ? maximum.toDouble() : 200.0);
        // Has to precede the call of scaled below, which reads the factor from the editor. An
        // invalid value from the cell removes the factor that a reused spin box had for another
        // row.
        spin->setProperty(valueFactorProperty, cell.data(ItemModelExtensions::UiValueFactorRole));
    }
    // A value the editor cannot take shows as the editor's empty value, never
    // as what it showed for another row.
    QVariant value = scaled(editor, cell.data(Qt::EditRole), true);
    const QMetaProperty property = valueProperty(editor);
    // For example, the text "abc" doesn't convert to double, so a double editor is given 0.
    if (!value.convert(property.userType()))
        value = QVariant(property.userType(), nullptr);
    ChangeHelper::setProgrammatically(editor, value);
}

void CScriptsEditor::setPropertyEditor(const CScriptEntry &entry, int position, const CScriptsModel *model,
                                       QWidget *editorPlaceholder, QWidget *basePlaceholder)
{
    basePlaceholder->show();
    // The base box selects the object and the name box its property. Each has its own slot, so
    // changing one leaves the other part of the reference alone.
    QComboBox *baseBox = getPropertyArgumentWidgets(basePlaceholder, position, SLOT(whenPropertyBaseChanged()));
    QComboBox *nameBox = getPropertyArgumentWidgets(editorPlaceholder, position, SLOT(whenPropertyNameChanged()));

    // bases, texts and ids run in parallel, and the box is filled in the same order, so one index
    // found in ids serves for the box and for bases.
    const QVector<CBase *> bases = model->getPossibleBases();
    QStringList texts;
    QList<unsigned int> ids;
    for (const CBase *base : bases) {
        texts.append(CIntrospection::baseToText(base, CIntrospection::CapitalizedName));
        ids.append(base->id());
    }
    const QVariant baseKey = QVariant::fromValue(ids);
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument(): Data key for property base:" << ids;
    if (baseBox->property(dataKeyProperty) != baseKey) {
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument(): Setup property bases:" << texts;
        ChangeHelper marker(baseBox, ChangeHelper::ProgrammaticalChange);
        baseBox->clear();
        const QFontMetrics metrics(baseBox->font());
        int width = 0;
        for (int i = 0; i < texts.size(); ++i) {
            baseBox->addItem(texts.at(i), ids.at(i));
            width = qMax(width, metrics.boundingRect(texts.at(i)).width());
        }
        // If the longest text is 120 pixels wide, the box becomes at least 148 wide.
        width += comboBoxExtraWidth;
        baseBox->setMinimumWidth(width);
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument(): Max width:" << width;
        baseBox->setProperty(dataKeyProperty, baseKey);
    }

    const CScriptArgument argument = entry.argument(position);
    // Gives -1 when the referenced object is not among the possible bases. The base box then has
    // no selection and the name box is emptied.
    const int i = ids.indexOf(argument.propertyObjId());
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument(): Index of property base"
                             << argument.propertyObjId() << "is" << i;
    ChangeHelper::setProgrammatically(baseBox, i);

    const CBase *base = i >= 0 ? bases.at(i) : nullptr;
    // Blocks are told apart by their type string, other objects by their object type, so going
    // from one block to another of the same type keeps the filled list. Without a base the key
    // stays invalid, which equals that of a new, still empty box.
    QVariant nameKey;
    if (base && base->objectType() == CEnums::Block)
        nameKey = QString(static_cast<const CBlock *>(base)->typeStr());
    else if (base)
        nameKey = int(base->objectType());
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Data key for property name:" << nameKey;
    if (nameBox->property(dataKeyProperty) != nameKey) {
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Setup property names.";
        ChangeHelper marker(nameBox, ChangeHelper::ProgrammaticalChange);
        nameBox->clear();
        if (base) {
            // The whole record goes into the item data, because whenPropertyNameChanged needs the
            // sub-object as well as the name.
            for (const CIntrospectionProperty &record : CIntrospection::getBasePropertiesInfo(base))
                nameBox->addItem(record.text, QVariant::fromValue(record));
        } else {
            qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Base for property is not selected yet.";
        }
        qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << nameBox->count()
                                 << "property names in total";
        nameBox->setProperty(dataKeyProperty, nameKey);
    }

    // A reference that names no part of the object names the first of
    // that name.
    int j = -1;
    // Stops at the first match. If two records share a name but belong to different sub-objects, a
    // reference that names the second sub-object selects the second record. No match leaves -1, as
    // when the newly chosen object lacks the property whose name was kept.
    for (int k = 0; k < nameBox->count() && j < 0; ++k) {
        const CIntrospectionProperty record = nameBox->itemData(k).value<CIntrospectionProperty>();
        if (record.name == argument.propertyName()
            && (argument.propertySubObject() == CEnums::AnySubObject
                || record.spec.subObject() == argument.propertySubObject()))
            j = k;
    }
    qCDebug(lcScriptsEditor) << Q_FUNC_INFO << "helper_setArgument():" << "Index of property"
                             << argument.propertyName() << "is" << j;
    ChangeHelper::setProgrammatically(nameBox, j);
}

// ---- From the editors to the table ---------------------------------------

void CScriptsEditor::applyArgumentDataFromUi(QObject *editor)
{
    // The position comes from the editor itself, so the same code serves both placeholders.
    bool ok = false;
    const int position = editor ? editor->property(argumentIndexProperty).toInt(&ok) : -1;
    if (!ok || position < 0 || position > 1) {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "The sender argument index property is not valid!";
        return;
    }
    const CScriptEntry *entry = m_model->entryAt(m_currentRow);
    if (!entry) {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "The entry does not exists!";
        return;
    }
    const QModelIndex cell = m_model->index(m_currentRow, columnOf(position));
    // Decides the form of the write. Without a value list in the cell, an argument is built from
    // the editor's value and written as text; with one, the data of the chosen item is written as
    // it is.
    if (cell.data(ItemModelExtensions::EditDataListRole).isNull()) {
        const CScriptArgument old = entry->argument(position);
        // An unset argument was shown in the editor of a constant, so the edit makes it a
        // constant. Other kinds are kept.
        const CScriptArgument::Type type = old.type() == CScriptArgument::Invalid ? CScriptArgument::Const : old.type();
        const QVariant value = scaled(editor, editor->property(CEditorUtils::getObjectUserProperty(editor)), false);
        CScriptArgument argument(type, value);
        // The write replaces the whole argument, so the animation settings are carried over from
        // the old one; otherwise editing the value would drop them.
        argument.setAnimationType(old.animationType());
        argument.setAnimationDuration(old.animationDuration());
        writeCell(columnOf(position), argument.toString());
        return;
    }
    // Only a combo box has item data to take; from another editor nothing is written.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        writeCell(columnOf(position), box->currentData());
}

void CScriptsEditor::onArgumentDataUiChanged()
{
    QObject *editor = sender();
    if (!editor) {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "The method must not be called directly!";
        return;
    }
    // Filling an editor emits the same signal as typing in it. Without this test, merely showing a
    // row would write its values back to the table.
    if (ChangeHelper::getReason(editor) == ChangeHelper::ProgrammaticalChange)
        return;
    applyArgumentDataFromUi(editor);
}

// Gives the argument a valid start value of the chosen kind, which the user can then refine in the
// editor for that kind. Nothing of the old argument's value is taken over.
void CScriptsEditor::whenArgumentTypeIndexChanged()
{
    QObject *origin = sender();
    if (ChangeHelper::getReason(origin) == ChangeHelper::ProgrammaticalChange)
        return;
    auto *box = qobject_cast<QComboBox *>(origin);
    if (!box) {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "The method must not be called directly!";
        return;
    }
    int column = -1;
    // The two kind boxes belong to the form and carry no position property, so they are recognised
    // by identity.
    if (box == ui->dataArgumentType1)
        column = CScriptsModel::FirstArgumentColumn;
    else if (box == ui->dataArgumentType2)
        column = CScriptsModel::SecondArgumentColumn;
    else {
        qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "Unknown method caller.";
        return;
    }
    const CScriptEntry *entry = m_model->entryAt(m_currentRow);
    if (!entry)
        return;
    CScriptArgument argument;
    switch (box->currentData().toInt()) {
    case CScriptArgument::Event:
        // The first delivered value. It exists, since this kind is listed only for events that
        // deliver at least one.
        argument = CScriptArgument::createEventArg(0);
        break;
    case CScriptArgument::Const: {
        // The first value offered, or the empty value of the argument's
        // type: what the rebuilt editor shows is what is stored.
        CScriptEntry constant = *entry;
        const int position = column - CScriptsModel::FirstArgumentColumn;
        // The offers are asked about an entry whose argument is already a constant, as it will be
        // after the write; the entry in the table is still of the old kind.
        constant.setArgument(position, CScriptArgument::createConstArg(0));
        const QVariantList offered = m_model->offers().getArgumentDataList(constant, position).toList();
        if (!offered.isEmpty()) {
            // An offered value is written as it is, without the text form of an argument, just as
            // applyArgumentDataFromUi writes a picked item.
            writeCell(column, offered.first());
            return;
        }
        argument = CScriptArgument::createConstArg(
            CScriptOffers::valueToTypedValue(0, m_model->offers().getArgumentValueType(constant, position)));
        break;
    }
    case CScriptArgument::Property: {
        // A new reference starts at the entry's own source object and that object's first
        // property; the user changes either one in the two boxes.
        const unsigned int id = entry->source().id();
        const CBase *base = m_model->getBase(id);
        if (!base) {
            qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "Could not resolve a base for id" << id << "row"
                                       << m_currentRow;
            return;
        }
        const QVector<CIntrospectionProperty> properties = CIntrospection::getBasePropertiesInfo(base);
        if (properties.isEmpty()) {
            qCWarning(lcScriptsEditor) << Q_FUNC_INFO << "The base have no properties." << pathByBase(base);
            return;
        }
        argument = CScriptArgument::createPropertyArg(id, properties.first().name);
        break;
    }
    default:
        break;
    }
    writeCell(column, argument.toString());
}

// Shared path of the two property slots: it checks the sender, copies the stored argument, lets
// change alter one part and writes the whole back. What change doesn't touch therefore survives.
// function is passed in so that the log names the calling slot.
void CScriptsEditor::writeReference(QObject *origin, const char *function,
                                    const std::function<void(CScriptArgument *, const QComboBox *)> &change)
{
    if (ChangeHelper::getReason(origin) == ChangeHelper::ProgrammaticalChange)
        return;
    auto *box = qobject_cast<QComboBox *>(origin);
    if (!box) {
        qCWarning(lcScriptsEditor) << function << "Sender class type is not valid!";
        return;
    }
    bool ok = false;
    const int position = box->property(argumentIndexProperty).toInt(&ok);
    if (!ok || position < 0 || position > 1) {
        qCWarning(lcScriptsEditor) << function << "The sender argument index property is not valid!";
        return;
    }
    const CScriptEntry *entry = m_model->entryAt(m_currentRow);
    if (!entry) {
        qCWarning(lcScriptsEditor) << function << "The entry does not exists!";
        return;
    }
    CScriptArgument argument = entry->argument(position);
    change(&argument, box);
    writeCell(columnOf(position), argument.toString());
}

void CScriptsEditor::whenPropertyBaseChanged()
{
    const char *function = Q_FUNC_INFO;
    writeReference(sender(), function, [function](CScriptArgument *argument, const QComboBox *box) {
        // The item data is the object id that setPropertyEditor stored with the text, so objects
        // with equal texts are still told apart.
        const unsigned int id = box->currentData().toUInt();
        qCDebug(lcScriptsEditor) << function << "whenPropertyBaseChanged():" << argument->propertyObjId()
                                 << "changed to " << id;
        // The property's name and part stay.
        argument->setPropertyObjId(id);
    });
}

void CScriptsEditor::whenPropertyNameChanged()
{
    const char *function = Q_FUNC_INFO;
    writeReference(sender(), function, [function](CScriptArgument *argument, const QComboBox *box) {
        const CIntrospectionProperty record = box->currentData().value<CIntrospectionProperty>();
        qCDebug(lcScriptsEditor) << function << "whenPropertyNameChanged():" << argument->propertyName()
                                 << "changed to " << record.name;
        // The object stays.
        argument->setPropertyName(record.name);
        // Name and sub-object are set together from one record. With the name alone, the reference
        // could still point to the sub-object of the property chosen before.
        argument->setPropertyObjSubObject(record.spec.subObject());
    });
}

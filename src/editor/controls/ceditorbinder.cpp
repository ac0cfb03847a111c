/*
 * Turns a change signal on one side into a value written on the other. A factory picks the type,
 * the constructor connects the matching signal to one of four slots, and that slot reads the
 * value, converts it where a widget is involved and passes it on. Writes to a widget and writes
 * from a widget run in separate binders; marks that CEditorUtils::ChangeHelper leaves on the
 * widget keep the two from answering each other. Selection and undo commands go through the shared
 * static editor, which must be set before a selection binder can have an effect.
 */
#include "ceditorbinder.h"

#include "model/cabstractgeneratedclasscommand.h"
#include "model/ccommandfactory.h"
#include "ceditorutils.h"
#include "model/cgeneratedclass.h"
#include "ieditor.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>

#include <cmath>

// Null until assigned from outside; without it targetPaths finds no selection and setFromUser
// drops the command.
IEditor *CEditorBinder::editor = nullptr;

namespace {

// Looked up once: the names never change.
const char *const valuesListName = CEditorUtils::uiValuesListProperty();
// The functions called here only return string literals, so it does not matter whether the statics
// of ceditorutils.cpp are set up yet.
const char *const valueFactorName = CEditorUtils::uiValueFactorProperty();
const char *const valueAddendumName = CEditorUtils::uiValueAddendumProperty();

// Counts declared properties only: a dynamic one is not in the meta-object and gives false, as a
// null object does.
bool hasProperty(const QObject *object, const QByteArray &name)
{
    return object && object->metaObject()->indexOfProperty(name.constData()) >= 0;
}

// Factor and addendum touch these two types only; a string or a bool passes through without
// arithmetic.
bool isNumericType(int type)
{
    return type == QMetaType::Int || type == QMetaType::Double;
}

} // namespace

// The meaning of kind follows from the type: a command type for a generated class, a delegate type
// or a font index for a selection, and -1 where none applies.
CEditorBinder::CEditorBinder(BinderType type, CGeneratedClass *object, int index, QObject *widget,
                             const QByteArray &widgetProperty, int kind)
    : m_binderType(type)
    , m_generatedObject(object)
    , m_index(index)
    , m_widget(widget)
    , m_widgetProperty(widgetProperty)
    , m_kind(kind)
{
    if (type == BinderGeneratedClassToUi) {
        connectNotifySignal(object, object->propertyName(index).toLatin1().constData(),
                            "onGeneratedClassPropertyChanged()");
        // Shows the current value at once instead of waiting for the first change. The opposite
        // direction copies nothing at the start, so making such a binder does not edit the model.
        onGeneratedClassPropertyChanged();
    } else {
        connectNotifySignal(widget, widgetProperty.constData(), "onUiPropertyChanged()");
    }
}

// Serves two types: for a signal it looks up the target method, for a property it looks up both
// indexes and copies the value once.
CEditorBinder::CEditorBinder(BinderType type, QObject *source, const char *sourceName, QObject *target,
                             const char *targetName)
    : m_binderType(type)
    , m_sourceObject(source)
    , m_targetObject(target)
{
    if (type == BinderObjectSignalToObjectMethod) {
        // SLOT(update()) expands to "1update()": the first character gives the kind of method, the
        // rest its signature. METHOD() puts '0' in front and SIGNAL() '2'.
        const char code = targetName && *targetName ? targetName[0] : '\0';
        // The meta-object holds normalized signatures, so extra spaces in the given text would
        // otherwise prevent a match.
        const QByteArray signature = QMetaObject::normalizedSignature(targetName && *targetName ? targetName + 1 : "");
        const QMetaObject *meta = target ? target->metaObject() : nullptr;
        switch (code) {
        case '2':
            m_targetIndex = meta ? meta->indexOfSignal(signature.constData()) : -1;
            break;
        case '1':
            m_targetIndex = meta ? meta->indexOfSlot(signature.constData()) : -1;
            break;
        case '0':
            m_targetIndex = meta ? meta->indexOfMethod(signature.constData()) : -1;
            break;
        default:
            qWarning() << Q_FUNC_INFO << "Unable to get type of the connection argument." << target << targetName;
            break;
        }
        // Also reached after an unknown code or a null target, as the index is still -1. The
        // binder then exists but stays unconnected.
        if (m_targetIndex < 0) {
            qWarning() << Q_FUNC_INFO << "Unable to find the dest method to connect." << target << targetName;
            return;
        }
        // The source name keeps its code character, which the string form of connect expects.
        if (source && sourceName)
            connect(source, sourceName, this, SLOT(onObjectSignal()));
        return;
    }
    // No null checks here: this type is made only by bindObjectPropertyToProperty, after canBind
    // has found both objects and both properties.
    m_sourcePropertyIndex = source->metaObject()->indexOfProperty(sourceName);
    m_targetIndex = target->metaObject()->indexOfProperty(targetName);
    connectNotifySignal(source, sourceName, "onSourcePropertyChanged()");
    onSourcePropertyChanged();
}

CEditorBinder::~CEditorBinder() = default;

// The slot must be the normalized signature of a slot of this class. The slots used take no
// arguments, so they fit a notify signal with or without parameters.
void CEditorBinder::connectNotifySignal(QObject *object, const char *propertyName, const char *slot)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    const int propertyIndex = meta->indexOfProperty(propertyName);
    if (propertyIndex < 0)
        return;
    const QMetaMethod notify = meta->property(propertyIndex).notifySignal();
    const QMetaMethod receiver = staticMetaObject.method(staticMetaObject.indexOfSlot(slot));
    // A property without a change signal can not be followed.
    if (notify.isValid())
        connect(object, notify, this, receiver);
}

// ---- factories ------------------------------------------------------------

CEditorBinder *CEditorBinder::bindGeneratedClassToUiComponent(CGeneratedClass *object, int index,
                                                              QObject *widget, const QByteArray &widgetProperty)
{
    // The index is checked through its name: when that is no declared property of the object, the
    // binding is refused.
    if (!widget || !object || !hasProperty(object, object->propertyName(index).toLatin1())
        || !hasProperty(widget, widgetProperty))
        return nullptr;
    return new CEditorBinder(BinderGeneratedClassToUi, object, index, widget, widgetProperty, -1);
}

CEditorBinder *CEditorBinder::bindUiComponentToGeneratedClass(QObject *widget, const QByteArray &widgetProperty,
                                                              CGeneratedClass *object, int index,
                                                              int commandType)
{
    if (!widget || !object || !hasProperty(object, object->propertyName(index).toLatin1())
        || !hasProperty(widget, widgetProperty))
        return nullptr;
    return new CEditorBinder(BinderUiToGeneratedClass, object, index, widget, widgetProperty, commandType);
}

CEditorBinder *CEditorBinder::bindUiComponentToSelection(QObject *widget, const QByteArray &widgetProperty,
                                                         int selectionKind, int index)
{
    if (!widget || selectionKind < 0 || selectionKind > 3)
        return nullptr;
    // Relies on four enum values following one another: kind 2 gives 3 + 2 = 5,
    // BinderUiToSelectedBlockGroups.
    const BinderType type = BinderType(BinderUiToProject + selectionKind);
    return new CEditorBinder(type, nullptr, index, widget, widgetProperty, -1);
}

CEditorBinder *CEditorBinder::bindUiComponentToSelectedDelegates(QObject *widget, const QByteArray &widgetProperty,
                                                                 int delegateType, int index)
{
    if (!widget)
        return nullptr;
    return new CEditorBinder(BinderUiToSelectedDelegates, nullptr, index, widget, widgetProperty, delegateType);
}

CEditorBinder *CEditorBinder::bindUiToSelectedDelegatesPluggedObject(QObject *widget,
                                                                     const QByteArray &widgetProperty,
                                                                     int delegateType,
                                                                     const QString &pluggedObjectName, int index)
{
    if (!widget)
        return nullptr;
    auto *binder = new CEditorBinder(BinderUiToSelectedDelegatesPluggedObject, nullptr, index, widget,
                                     widgetProperty, delegateType);
    // Setting the name after construction is early enough: for this type the constructor only
    // connects, and the name is first read when the widget changes.
    binder->m_pluggedObjectName = pluggedObjectName;
    return binder;
}

CEditorBinder *CEditorBinder::bindUiToStyleOfSelection(QObject *widget, const QByteArray &widgetProperty, int index)
{
    if (!widget)
        return nullptr;
    return new CEditorBinder(BinderUiToStyleOfSelection, nullptr, index, widget, widgetProperty, -1);
}

CEditorBinder *CEditorBinder::bindUiToFontStyleOfSelection(QObject *widget, const QByteArray &widgetProperty,
                                                           int fontIndex, int index)
{
    if (!widget)
        return nullptr;
    return new CEditorBinder(BinderUiToFontStyleOfSelection, nullptr, index, widget, widgetProperty, fontIndex);
}

CEditorBinder *CEditorBinder::bindObjectToObject(QObject *source, const char *signal, QObject *target,
                                                 const char *method)
{
    // Does not return null: an unknown method shows up in the log and leaves a binder without
    // effect.
    return new CEditorBinder(BinderObjectSignalToObjectMethod, source, signal, target, method);
}

CEditorBinder *CEditorBinder::bindObjectPropertyToProperty(QObject *source, const QByteArray &sourceProperty,
                                                           QObject *target, const QByteArray &targetProperty)
{
    if (!canBind(source, sourceProperty, target, targetProperty))
        return nullptr;
    return new CEditorBinder(BinderObjectPropertyToObjectProperty, source, sourceProperty.constData(), target,
                             targetProperty.constData());
}

bool CEditorBinder::canBind(QObject *source, const QByteArray &sourceProperty, QObject *target,
                            const QByteArray &targetProperty)
{
    return hasProperty(source, sourceProperty) && hasProperty(target, targetProperty);
}

// ---- slots ----------------------------------------------------------------

void CEditorBinder::onSourcePropertyChanged()
{
    if (!m_sourceObject || !m_targetObject)
        return;
    const QVariant value = m_sourceObject->metaObject()->property(m_sourcePropertyIndex).read(m_sourceObject);
    m_targetObject->metaObject()->property(m_targetIndex).write(m_targetObject, value);
}

void CEditorBinder::onObjectSignal()
{
    if (!m_targetObject || m_targetIndex < 0)
        return;
    // Passes no arguments, so only a method without parameters is reached. The call is direct when
    // the target lives in the current thread and queued otherwise.
    m_targetObject->metaObject()->method(m_targetIndex).invoke(m_targetObject, Qt::AutoConnection);
}

void CEditorBinder::onGeneratedClassPropertyChanged()
{
    if (!m_widget || !m_generatedObject)
        return;
    // The change comes from an edit in this very widget, run by setFromUser; writing it back could
    // disturb what the user is entering.
    if (CEditorUtils::ChangeHelper::getReason(m_widget) == CEditorUtils::ChangeHelper::ReactiveChange)
        return;
    // The qualified call takes QObject's lookup by name, whatever property functions
    // CGeneratedClass declares itself.
    const QVariant value =
        m_generatedObject->QObject::property(m_generatedObject->propertyName(m_index).toLatin1().constData());
    const QVariant uiValue = generatedValueToUiValue(value, m_generatedObject->propertyType(m_index));
    // Marks the widget during the write, so that a binder listening to it does not take the shown
    // value for a user's edit.
    CEditorUtils::ChangeHelper::setProgrammatically(m_widget, m_widgetProperty.constData(), uiValue);
}

// Tells which objects an edit in the widget goes to. An empty list means there is nothing to edit,
// and onUiPropertyChanged stops.
QStringList CEditorBinder::targetPaths() const
{
    // These two types need no selection. They return one entry, so the caller's check for an empty
    // list lets them through even without an editor.
    switch (m_binderType) {
    case BinderUiToGeneratedClass:
    case BinderUiToProject:
        return QStringList(QString());
    default:
        break;
    }
    if (!editor)
        return QStringList();
    switch (m_binderType) {
    case BinderUiToSelectedPages:
        return editor->selectedPagePaths();
    case BinderUiToSelectedBlockGroups:
        return editor->selectedBlockGroupPaths();
    case BinderUiToSelectedBlocks:
        return editor->selectedBlockPaths();
    case BinderUiToSelectedDelegates:
    case BinderUiToSelectedDelegatesPluggedObject:
        return editor->selectedDelegatePaths(m_kind);
    case BinderUiToStyleOfSelection:
        return editor->selectedPaths();
    case BinderUiToFontStyleOfSelection:
        return m_kind != 0 ? editor->selectedPaths() : editor->selectedPagePaths();
    default:
        return QStringList();
    }
}

void CEditorBinder::onUiPropertyChanged()
{
    // sender() is null in a direct call, so only the widget's own signal counts.
    if (!m_widget || sender() != m_widget)
        return;
    if (CEditorUtils::ChangeHelper::getReason(m_widget) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    const QVariant value = m_widget->property(m_widgetProperty.constData());

    if (m_binderType == BinderUiToGeneratedClass) {
        if (!m_generatedObject)
            return;
        // Writes straight into the object, as text, with no command and so no undo step.
        if (m_kind < 0) {
            const QVariant converted = uiValueToGeneratedValue(value, m_generatedObject->propertyType(m_index));
            m_generatedObject->setProperty(m_index, converted.toString());
            return;
        }
    }

    // Asked at each change, so the edit goes to what is selected at that moment, not at binding
    // time.
    const QStringList paths = targetPaths();
    if (paths.isEmpty())
        return;

    CMagazine *magazine = editor ? editor->magazine() : nullptr;
    CAbstractGeneratedClassCommand *command = nullptr;
    switch (m_binderType) {
    case BinderUiToGeneratedClass:
        // Addresses the object itself, where the other types address the magazine and a list of
        // paths.
        command = CCommandFactory::createCommand(CommandType(m_kind), m_generatedObject.data());
        break;
    case BinderUiToProject:
    case BinderUiToSelectedPages:
    case BinderUiToSelectedBlockGroups:
    case BinderUiToSelectedBlocks:
        // One command type serves all four, since the paths alone tell them apart.
        command = CCommandFactory::createCommand(CommandBaseProperty, magazine, paths, 0, QString());
        break;
    case BinderUiToSelectedDelegates:
        command = CCommandFactory::createCommand(CommandDelegateProperty, magazine, paths, m_kind, QString());
        break;
    case BinderUiToSelectedDelegatesPluggedObject:
        command = CCommandFactory::createCommand(CommandDelegatePluggedObjectProperty, magazine, paths,
                                                 m_kind, m_pluggedObjectName);
        break;
    case BinderUiToStyleOfSelection:
        command = CCommandFactory::createCommand(CommandStyleProperty, magazine, paths, 0, QString());
        break;
    case BinderUiToFontStyleOfSelection:
        command = CCommandFactory::createCommand(CommandStyleFontProperty, magazine, paths, m_kind, QString());
        break;
    default:
        break;
    }
    if (!command)
        return;
    // The property type is asked of the command, as several selected objects may stand behind it.
    // The value must be in place before setFromUser runs the command.
    command->setProperty(m_index, uiValueToGeneratedValue(value, command->propertyType(m_index)));
    CEditorUtils::ChangeHelper::setFromUser(editor, m_widget, command);
}

// ---- conversions ----------------------------------------------------------

bool CEditorBinder::metadataNumber(const char *name, double *number) const
{
    if (!m_widget)
        return false;
    // A failed conversion still writes to *number, so callers may use it only after a true result.
    // NaN and infinite values count as no number.
    const QVariant value = m_widget->property(name);
    if (!value.isValid())
        return false;
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok && std::isfinite(*number);
}

QVariant CEditorBinder::generatedValueToUiValue(const QVariant &value, int propertyType) const
{
    QVariant result = value;
    const QVariant list = m_widget ? m_widget->property(valuesListName) : QVariant();
    if (list.isValid()) {
        const QVariantList values = list.toList();
        const QString text = result.toString();
        // The first entry with the same text wins: in the list 10, 20, 30 the value 20 becomes
        // position 1. A value that is not in the list stays as it is.
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).toString() == text) {
                result = i;
                break;
            }
        }
    }
    // Addendum first, then factor: with addendum 10 and factor 2, the value 15 is shown as (15 -
    // 10) * 2 = 10. uiValueToGeneratedValue undoes the steps in reverse order, so the two must
    // change together.
    if (isNumericType(propertyType)) {
        double addendum = 0;
        bool ok = false;
        if (metadataNumber(valueAddendumName, &addendum)) {
            const double v = result.toDouble(&ok);
            if (ok)
                result = v - addendum;
        }
        double factor = 1;
        // A factor of 0 would lose the value, and make the way back a
        // division by zero: it is no factor.
        if (metadataNumber(valueFactorName, &factor) && factor != 0) {
            const double v = result.toDouble(&ok);
            if (ok)
                result = factor * v;
        }
    }
    return result;
}

QVariant CEditorBinder::uiValueToGeneratedValue(const QVariant &value, int propertyType) const
{
    QVariant result = value;
    const QVariant list = m_widget ? m_widget->property(valuesListName) : QVariant();
    if (list.isValid()) {
        const QVariantList values = list.toList();
        bool ok = false;
        const int position = result.toInt(&ok);
        // A position outside the list, such as the -1 of a combo box with nothing chosen, is
        // passed on unchanged.
        if (ok && position >= 0 && position < values.size())
            result = values.at(position);
    }
    if (isNumericType(propertyType)) {
        bool ok = false;
        double factor = 1;
        if (metadataNumber(valueFactorName, &factor) && factor != 0) {
            const double v = result.toDouble(&ok);
            if (ok) {
                result = v / factor;
                // An integer is rounded before the addendum comes in: 15 with factor 4 gives 3.75,
                // then 4.
                if (propertyType == QMetaType::Int)
                    result = result.toInt();
            }
        }
        // Added last: with factor 2 and addendum 10 the shown 10 becomes 10 / 2 + 10 = 15 again.
        double addendum = 0;
        if (metadataNumber(valueAddendumName, &addendum)) {
            const double v = result.toDouble(&ok);
            if (ok)
                result = addendum + v;
        }
    }
    return result;
}

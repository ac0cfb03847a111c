#include "ceditorutils.h"

#include "model/cundocommand.h"
#include "ieditor.h"

#include <QDebug>
#include <QMetaProperty>

namespace {

const char *const programmaticalChangeFlag = "programmaticalChange";
const char *const reactiveChangeFlag = "reactiveChange";

const char *flagOf(CEditorUtils::ChangeHelper::Reason reason)
{
    switch (reason) {
    case CEditorUtils::ChangeHelper::ProgrammaticalChange:
        return programmaticalChangeFlag;
    case CEditorUtils::ChangeHelper::ReactiveChange:
        return reactiveChangeFlag;
    default:
        return nullptr;
    }
}

bool isFlagSet(const QObject *object, const char *flag)
{
    const QVariant value = object->property(flag);
    return value.isValid() && value.toBool();
}

} // namespace

QWidget *CEditorUtils::mainWindow = nullptr;
QQuickView *CEditorUtils::view = nullptr;

CEditorUtils::ChangeHelper::ChangeHelper(QObject *object, Reason reason)
    : object(object)
    , reason(reason)
{
    const char *flag = flagOf(reason);
    if (!flag || !object)
        return;
    previous = isFlagSet(object, flag);
    object->setProperty(flag, true);
}

CEditorUtils::ChangeHelper::~ChangeHelper()
{
    const char *flag = flagOf(reason);
    if (flag && object)
        object->setProperty(flag, previous);
}

CEditorUtils::ChangeHelper::Reason CEditorUtils::ChangeHelper::getReason(QObject *object)
{
    if (!object)
        return NoChangeReason;
    if (isFlagSet(object, programmaticalChangeFlag))
        return ProgrammaticalChange;
    if (isFlagSet(object, reactiveChangeFlag))
        return ReactiveChange;
    return NoChangeReason;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject *object, const char *propertyName,
                                                     const QVariant &value)
{
    if (!object || !propertyName || !*propertyName)
        return false;
    if (object->property(propertyName) == value)
        return true;
    ChangeHelper helper(object, ProgrammaticalChange);
    object->setProperty(propertyName, value);
    return true;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject *object, const QVariant &value)
{
    return setProgrammatically(object, getObjectUserProperty(object), value);
}

bool CEditorUtils::ChangeHelper::setFromUser(QObject *object, CUndoCommand *command)
{
    IEditor *editor = IEditor::instance;
    if (!editor) {
        qWarning() << Q_FUNC_INFO << "No editor to run the command; it is dropped.";
        delete command;
        return false;
    }
    ChangeHelper helper(object, ReactiveChange);
    editor->execCommand(command);
    return true;
}

const char *CEditorUtils::uiValuesListProperty()
{
    return "uiValuesList";
}

const char *CEditorUtils::uiValueFactorProperty()
{
    return "uiValueFactor";
}

const char *CEditorUtils::uiValueAddendumProperty()
{
    return "uiValueAddendum";
}

const char *CEditorUtils::uiDataKey()
{
    return "uiDataKey";
}

int CEditorUtils::valueToUiValue(QObject *object, int value)
{
    if (!object)
        return value;
    const QVariant list = object->property(uiValuesListProperty());
    if (!list.isValid())
        return value;
    const QVariantList values = list.toList();
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).toInt() == value)
            return i;
    }
    return value;
}

int CEditorUtils::uiValueToValue(QObject *object, int index)
{
    if (!object)
        return index;
    const QVariant list = object->property(uiValuesListProperty());
    if (!list.isValid())
        return index;
    const QVariantList values = list.toList();
    if (index < 0 || index >= values.size())
        return index;
    return values.at(index).toInt();
}

const char *CEditorUtils::getObjectUserProperty(const QObject *object)
{
    if (!object)
        return "";
    // A font combo box is bound by its text, any other combo box by its
    // position; the first class that matches wins.
    static const struct
    {
        const char *className;
        const char *property;
    } table[] = {
        {"QFontComboBox", "currentText"},
        {"QComboBox", "currentIndex"},
    };
    for (const auto &entry : table) {
        if (object->inherits(entry.className))
            return entry.property;
    }
    const QMetaProperty user = object->metaObject()->userProperty();
    return user.isValid() ? user.name() : "";
}

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class CGeneratedClass;
class IEditor;

// One binding: listens to one change signal and carries one value across.
// It ties a widget's value property to a numbered property of a core object
// (model to widget), to the current selection (widget to model, always
// through an undo command), or ties two objects together. Binders are made
// by the binding processor, which owns them.
//
// A binder does not own what it binds, and watches it: once the widget or
// an object it reads or writes is gone, it does nothing.
class CEditorBinder : public QObject
{
    Q_OBJECT

public:
    enum BinderType {
        BinderGeneratedClassToUi = 1,
        BinderUiToGeneratedClass = 2,
        BinderUiToProject = 3,
        BinderUiToSelectedPages = 4,
        BinderUiToSelectedBlockGroups = 5,
        BinderUiToSelectedBlocks = 6,
        BinderUiToSelectedDelegates = 7,
        BinderUiToSelectedDelegatesPluggedObject = 8,
        BinderUiToStyleOfSelection = 9,
        BinderUiToFontStyleOfSelection = 10,
        BinderObjectSignalToObjectMethod = 11,
        BinderObjectPropertyToObjectProperty = 12,
    };

    ~CEditorBinder() override;

    // Each factory gives a new binder, or null when it refuses; the caller
    // takes it.
    static CEditorBinder *bindGeneratedClassToUiComponent(CGeneratedClass *object, int index, QObject *widget,
                                                          const QByteArray &widgetProperty);
    // A negative command type writes straight into the object, without a
    // command.
    static CEditorBinder *bindUiComponentToGeneratedClass(QObject *widget, const QByteArray &widgetProperty,
                                                          CGeneratedClass *object, int index, int commandType);
    // Selection kind 0 the magazine, 1 the selected pages, 2 the selected
    // groups, 3 the selected blocks.
    static CEditorBinder *bindUiComponentToSelection(QObject *widget, const QByteArray &widgetProperty,
                                                     int selectionKind, int index);
    static CEditorBinder *bindUiComponentToSelectedDelegates(QObject *widget, const QByteArray &widgetProperty,
                                                             int delegateType, int index);
    static CEditorBinder *bindUiToSelectedDelegatesPluggedObject(QObject *widget,
                                                                 const QByteArray &widgetProperty,
                                                                 int delegateType,
                                                                 const QString &pluggedObjectName, int index);
    static CEditorBinder *bindUiToStyleOfSelection(QObject *widget, const QByteArray &widgetProperty, int index);
    // Font 0 is the page font and addresses the selected pages; the other
    // fonts address every selected object.
    static CEditorBinder *bindUiToFontStyleOfSelection(QObject *widget, const QByteArray &widgetProperty,
                                                       int fontIndex, int index);
    // signal and method in Qt's coded form (SIGNAL(), SLOT(), METHOD()).
    static CEditorBinder *bindObjectToObject(QObject *source, const char *signal, QObject *target,
                                             const char *method);
    static CEditorBinder *bindObjectPropertyToProperty(QObject *source, const QByteArray &sourceProperty,
                                                       QObject *target, const QByteArray &targetProperty);
    // Whether bindObjectPropertyToProperty would make a binder.
    static bool canBind(QObject *source, const QByteArray &sourceProperty, QObject *target,
                        const QByteArray &targetProperty);

    BinderType binderType() const { return m_binderType; }

    // Conversions between model and widget values through the widget's
    // metadata, read at every call.
    QVariant generatedValueToUiValue(const QVariant &value, int propertyType) const;
    QVariant uiValueToGeneratedValue(const QVariant &value, int propertyType) const;

    // The main window, which gives the selection.
    static IEditor *editor;

private slots:
    void onSourcePropertyChanged();
    void onObjectSignal();
    void onGeneratedClassPropertyChanged();
    void onUiPropertyChanged();

private:
    CEditorBinder(BinderType type, CGeneratedClass *object, int index, QObject *widget,
                  const QByteArray &widgetProperty, int kind);
    CEditorBinder(BinderType type, QObject *source, const char *sourceName, QObject *target,
                  const char *targetName);

    void connectNotifySignal(QObject *object, const char *propertyName, const char *slot);
    QStringList targetPaths() const;
    // A number in one of the widget's metadata properties.
    bool metadataNumber(const char *name, double *number) const;

    BinderType m_binderType;
    QPointer<CGeneratedClass> m_generatedObject;
    int m_index = -1;
    QPointer<QObject> m_widget;
    QByteArray m_widgetProperty;
    int m_kind = -1;
    QString m_pluggedObjectName;
    QPointer<QObject> m_sourceObject;
    QPointer<QObject> m_targetObject;
    int m_sourcePropertyIndex = -1;
    int m_targetIndex = -1;
};

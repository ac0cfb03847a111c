#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class CEditorBinder;
class CGeneratedClass;

// The registry of the editor's bindings. It picks a widget's value property,
// has CEditorBinder make the binder and keeps it in the list of the
// binding's lifetime. When the current base, pages container or page
// changes, it drops the bindings of the old one; its slots are connected
// before any that make new bindings.
class CBindingProcessor : public QObject
{
    Q_OBJECT

public:
    enum BindingType {
        BindingPermanent = 0,
        // Every widget-to-model binding; callers do not choose it.
        BindingUiToModel = 1,
        BindingCurrentBase = 2,
        BindingCurrentPagesContainer = 3,
        BindingCurrentPage = 4,
    };

    explicit CBindingProcessor(QObject *parent = nullptr);
    ~CBindingProcessor() override;

    // Takes the binder; an unknown type deletes it.
    void addBinder(CEditorBinder *binder, BindingType type);

    // Model to widget, and object to object. The forms without a widget
    // property bind the widget's value property
    // (CEditorUtils::getObjectUserProperty) and bind nothing without one.
    void bindGeneratedClassToUiComponent(CGeneratedClass *object, const int &index, QObject *widget,
                                         BindingType type);
    void bindGeneratedClassToUiComponent(CGeneratedClass *object, const int &index, QObject *widget,
                                         const QByteArray &widgetProperty, BindingType type);
    void bindObjectPropertyToProperty(QObject *source, const QByteArray &sourceProperty, QObject *target,
                                      const QByteArray &targetProperty, BindingType type);
    void bindObjectToObject(QObject *source, const char *signal, QObject *target, const char *method,
                            BindingType type);

    // Widget to model, kept for the processor's life. A negative command
    // type writes straight into the object.
    void bindUiToGeneratedClass(QObject *widget, CGeneratedClass *object, int index, int commandType);
    void bindUiToGeneratedClass(QObject *widget, const QByteArray &widgetProperty, CGeneratedClass *object,
                                int index, int commandType);
    // Selection kind 0 the magazine, 1 selected pages, 2 selected groups,
    // 3 selected blocks.
    void bindUiToBaseSelection(QObject *widget, int selectionKind, int index);
    void bindUiToBaseSelection(QObject *widget, const QByteArray &widgetProperty, int selectionKind, int index);
    void bindUiToSelectedDelegates(QObject *widget, int delegateType, int index);
    void bindUiToSelectedDelegates(QObject *widget, const QByteArray &widgetProperty, int delegateType,
                                   int index);
    void bindUiToSelectedDelegatesPluggedObject(QObject *widget, int delegateType,
                                                const QString &pluggedObjectName, int index);
    void bindUiToSelectedDelegatesPluggedObject(QObject *widget, const QByteArray &widgetProperty,
                                                int delegateType, const QString &pluggedObjectName, int index);
    void bindUiToStyleOfSelection(QObject *widget, int index);
    void bindUiToStyleOfSelection(QObject *widget, const QByteArray &widgetProperty, int index);
    void bindUiToFontStyleOfSelection(QObject *widget, int fontIndex, int index);
    void bindUiToFontStyleOfSelection(QObject *widget, const QByteArray &widgetProperty, int fontIndex,
                                      int index);

    // The binders of one list, for inspection.
    const QList<CEditorBinder *> &binders(BindingType type) const;

public slots:
    void whenCurrentBaseChanged();
    void whenCurrentPagesContainerChanged();
    void whenCurrentPageChanged();

private:
    static const int ListsCount = 5;

    void clearList(BindingType type);
    void addUiToModel(CEditorBinder *binder);

    QList<CEditorBinder *> m_lists[ListsCount];
};

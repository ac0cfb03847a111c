/*
 * Files binders by how long they may live and owns them until then. A bind call looks up the
 * widget property if none was given, has a CEditorBinder factory build the binder and stores the
 * result through addBinder, or through addUiToModel for the widget-to-model direction. Each
 * whenCurrent slot empties one list, and the destructor empties all five. The slots delete without
 * making replacements, so code that reacts to the same change has to bind again afterwards.
 */
#include "cbindingprocessor.h"

#include "ceditorbinder.h"
#include "ceditorutils.h"

#include <QDebug>

namespace {

// An empty result means that the widget has no value property; the short bind overloads then
// return without making a binder or logging anything.
QByteArray userProperty(const QObject *widget)
{
    return QByteArray(CEditorUtils::getObjectUserProperty(widget));
}

} // namespace

CBindingProcessor::CBindingProcessor(QObject *parent)
    : QObject(parent)
{
}

CBindingProcessor::~CBindingProcessor()
{
    // Walks the types as the numbers 0 to 4. A new BindingType needs a larger ListsCount too, or
    // addBinder refuses it and its list does not exist.
    for (int i = 0; i < ListsCount; ++i)
        clearList(BindingType(i));
}

void CBindingProcessor::clearList(BindingType type)
{
    // Taken out first, so a binder's deletion can not reach the list.
    const QList<CEditorBinder *> binders = std::move(m_lists[type]);
    // A moved-from list has no promised content, so it is emptied explicitly. The loop below walks
    // the local copy, so a binder appended during the deletions stays in the member list and is
    // not deleted with the old ones.
    m_lists[type].clear();
    for (CEditorBinder *binder : binders)
        delete binder;
}

const QList<CEditorBinder *> &CBindingProcessor::binders(BindingType type) const
{
    // Static, because the function returns a reference: the empty list for an unknown type has to
    // outlive the call.
    static const QList<CEditorBinder *> none;
    return int(type) >= 0 && int(type) < ListsCount ? m_lists[type] : none;
}

void CBindingProcessor::addBinder(CEditorBinder *binder, BindingType type)
{
    if (int(type) < 0 || int(type) >= ListsCount) {
        qDebug() << Q_FUNC_INFO << "Unknown binding type" << int(type);
        // The caller has already handed the binder over and keeps no duty to free it, so refusing
        // it means deleting it. A null binder passes through delete harmlessly.
        delete binder;
        return;
    }
    if (binder)
        m_lists[type].append(binder);
}

void CBindingProcessor::addUiToModel(CEditorBinder *binder)
{
    // The factory results arrive here unchecked, so a null one is dropped at this point, without a
    // message.
    if (binder)
        m_lists[BindingUiToModel].append(binder);
}

void CBindingProcessor::whenCurrentBaseChanged()
{
    // Empties this list alone. Bindings of the pages container and of the page stay until their
    // own slots run, even when the base they came with has changed.
    clearList(BindingCurrentBase);
}

void CBindingProcessor::whenCurrentPagesContainerChanged()
{
    clearList(BindingCurrentPagesContainer);
}

void CBindingProcessor::whenCurrentPageChanged()
{
    clearList(BindingCurrentPage);
}

// ---- model to widget, object to object -------------------------------------

void CBindingProcessor::bindGeneratedClassToUiComponent(CGeneratedClass *object, const int &index,
                                                        QObject *widget, BindingType type)
{
    const QByteArray property = userProperty(widget);
    if (property.isEmpty())
        return;
    bindGeneratedClassToUiComponent(object, index, widget, property, type);
}

void CBindingProcessor::bindGeneratedClassToUiComponent(CGeneratedClass *object, const int &index,
                                                        QObject *widget, const QByteArray &widgetProperty,
                                                        BindingType type)
{
    CEditorBinder *binder = CEditorBinder::bindGeneratedClassToUiComponent(object, index, widget, widgetProperty);
    // A failed binding is logged with both ends and leaves the lists untouched; the caller gets no
    // return value to tell it so.
    if (!binder) {
        qDebug() << Q_FUNC_INFO << "Editor: Can not bind property " << widgetProperty << "of object" << widget
                 << "to property" << index << "of object" << object;
        return;
    }
    addBinder(binder, type);
}

void CBindingProcessor::bindObjectPropertyToProperty(QObject *source, const QByteArray &sourceProperty,
                                                     QObject *target, const QByteArray &targetProperty,
                                                     BindingType type)
{
    CEditorBinder *binder =
        CEditorBinder::bindObjectPropertyToProperty(source, sourceProperty, target, targetProperty);
    if (!binder) {
        qDebug() << Q_FUNC_INFO << "Editor: Can not bind property " << sourceProperty << "of object" << source
                 << "to property" << targetProperty << "of object" << target;
        return;
    }
    addBinder(binder, type);
}

void CBindingProcessor::bindObjectToObject(QObject *source, const char *signal, QObject *target,
                                           const char *method, BindingType type)
{
    // Unlike the two methods above, this one logs no failure: a null binder goes to addBinder,
    // which ignores it if the type is known.
    addBinder(CEditorBinder::bindObjectToObject(source, signal, target, method), type);
}

// ---- widget to model -------------------------------------------------------

void CBindingProcessor::bindUiToGeneratedClass(QObject *widget, CGeneratedClass *object, int index,
                                               int commandType)
{
    const QByteArray property = userProperty(widget);
    // Passing the property selects the longer overload, which does the actual binding; the other
    // short forms below work the same way.
    if (!property.isEmpty())
        bindUiToGeneratedClass(widget, property, object, index, commandType);
}

void CBindingProcessor::bindUiToGeneratedClass(QObject *widget, const QByteArray &widgetProperty,
                                               CGeneratedClass *object, int index, int commandType)
{
    // Lands in the BindingUiToModel list, which none of the whenCurrent slots clears. A binder
    // made for one particular object therefore remains after the current page or base changes,
    // until the processor is destroyed.
    addUiToModel(CEditorBinder::bindUiComponentToGeneratedClass(widget, widgetProperty, object, index, commandType));
}

void CBindingProcessor::bindUiToBaseSelection(QObject *widget, int selectionKind, int index)
{
    const QByteArray property = userProperty(widget);
    if (!property.isEmpty())
        bindUiToBaseSelection(widget, property, selectionKind, index);
}

void CBindingProcessor::bindUiToBaseSelection(QObject *widget, const QByteArray &widgetProperty, int selectionKind,
                                              int index)
{
    // The factory receives a selection kind and an index but no object pointer, in contrast to
    // bindUiToGeneratedClass, which names its object.
    addUiToModel(CEditorBinder::bindUiComponentToSelection(widget, widgetProperty, selectionKind, index));
}

void CBindingProcessor::bindUiToSelectedDelegates(QObject *widget, int delegateType, int index)
{
    const QByteArray property = userProperty(widget);
    if (!property.isEmpty())
        bindUiToSelectedDelegates(widget, property, delegateType, index);
}

void CBindingProcessor::bindUiToSelectedDelegates(QObject *widget, const QByteArray &widgetProperty,
                                                  int delegateType, int index)
{
    addUiToModel(CEditorBinder::bindUiComponentToSelectedDelegates(widget, widgetProperty, delegateType, index));
}

void CBindingProcessor::bindUiToSelectedDelegatesPluggedObject(QObject *widget, int delegateType,
                                                               const QString &pluggedObjectName, int index)
{
    const QByteArray property = userProperty(widget);
    if (!property.isEmpty())
        bindUiToSelectedDelegatesPluggedObject(widget, property, delegateType, pluggedObjectName, index);
}

void CBindingProcessor::bindUiToSelectedDelegatesPluggedObject(QObject *widget, const QByteArray &widgetProperty,
                                                               int delegateType,
                                                               const QString &pluggedObjectName, int index)
{
    addUiToModel(CEditorBinder::bindUiToSelectedDelegatesPluggedObject(widget, widgetProperty, delegateType,
                                                                       pluggedObjectName, index));
}

void CBindingProcessor::bindUiToStyleOfSelection(QObject *widget, int index)
{
    const QByteArray property = userProperty(widget);
    if (!property.isEmpty())
        bindUiToStyleOfSelection(widget, property, index);
}

void CBindingProcessor::bindUiToStyleOfSelection(QObject *widget, const QByteArray &widgetProperty, int index)
{
    addUiToModel(CEditorBinder::bindUiToStyleOfSelection(widget, widgetProperty, index));
}

void CBindingProcessor::bindUiToFontStyleOfSelection(QObject *widget, int fontIndex, int index)
{
    const QByteArray property = userProperty(widget);
    if (!property.isEmpty())
        bindUiToFontStyleOfSelection(widget, property, fontIndex, index);
}

void CBindingProcessor::bindUiToFontStyleOfSelection(QObject *widget, const QByteArray &widgetProperty,
                                                     int fontIndex, int index)
{
    // Both numbers are plain ints, so swapping them would still compile: fontIndex comes first,
    // then the property index.
    addUiToModel(CEditorBinder::bindUiToFontStyleOfSelection(widget, widgetProperty, fontIndex, index));
}

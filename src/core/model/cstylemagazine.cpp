/*
 * Prepares the presentation-wide style so that int changes of the menu type and the page changer
 * are repeated as signals carrying the enum type.
 */
#include "cstylemagazine.h"

QL_DEFINE_PROPERTY_TABLE(CStyleMagazine, CGeneratedClass, CSTYLEMAGAZINE_PROPERTIES)

CStyleMagazine::CStyleMagazine(QObject *parent)
    : CGeneratedClass(parent)
{
    // The typed signals are connected to by signature, queued ones included.
    static const bool registered = [] {
        // As a static initializer, this runs once per process, with the first object.
        qRegisterMetaType<ContentMenuTypes>();
        qRegisterMetaType<PageChangerTypes>();
        return true;
    }();
    Q_UNUSED(registered)
    connect(this, QOverload<int>::of(&CStyleMagazine::menuTypeChanged), this,
            [this](int value) { emit menuTypeChanged(ContentMenuTypes(value)); });
    connect(this, QOverload<int>::of(&CStyleMagazine::pageChangerTypeChanged), this,
            [this](int value) { emit pageChangerTypeChanged(PageChangerTypes(value)); });
}

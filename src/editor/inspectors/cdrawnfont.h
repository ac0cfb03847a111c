#pragma once

#include "model/cstylefont.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector>

class CBase;

// The font a base is drawn with, as one object the Font page's controls can
// show: the values of CBase::drawnFont, or the defaults when there is none.
// It follows every font of the base's style chain, so it changes when the
// base's own font gains or loses its settings as well as when a font above
// changes. It is only read: edits go to the selection through commands.
class CDrawnFont : public CStyleFont
{
    Q_OBJECT

public:
    CDrawnFont(int index, QObject *parent);

    // Shows and follows base's font from now on; null shows the defaults.
    void setBase(CBase *base);

private:
    void refresh();

    QPointer<CBase> m_base;
    QVector<QMetaObject::Connection> m_followed;
};

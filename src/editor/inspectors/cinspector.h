#pragma once

#include "iinspector.h"

class QLabel;

// An inspector window of one kind. The panels that edit the selection come
// with the inspectors; until then a window says what it will hold.
class CInspector : public IInspector
{
    Q_OBJECT

public:
    CInspector(Type type, QWidget *parent);

    static QString titleForType(Type type);

public slots:
    void whenCurrentBaseChanged();
    void whenCurrentPagesContainerChanged();
    void whenCurrentPageChanged();
    void whenCurrentQmlElementChanged(IInspector::Type type);
    void whenGroupXChanged(float x);
    void whenGroupYChanged(float y);

signals:
    void setCurrentPageFontAsDefault();

private:
    QLabel *m_notice;
};

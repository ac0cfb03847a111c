#include "iinspector.h"

#include <QCloseEvent>

IInspector::IInspector(Type type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
}

void IInspector::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed(m_type);
}

#include "cinspector.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

CInspector::CInspector(Type type, QWidget *parent)
    : IInspector(type, parent)
    , m_notice(new QLabel(this))
{
    setWindowFlags(Qt::Tool);
    setWindowTitle(titleForType(type));
    setFixedWidth(300);
    resize(300, type == AllInOne ? 700 : 400);
    auto *layout = new QVBoxLayout(this);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setText(tr("The settings of this inspector are not available yet."));
    layout->addWidget(m_notice);
}

QString CInspector::titleForType(Type type)
{
    switch (type) {
    case Widget:
        return tr("Widget");
    case Geometry:
        return tr("Geometry");
    case Appearance:
        return tr("Appearance");
    case Interactive:
        return tr("Interactive");
    case Page:
        return tr("Page");
    case Presentation:
        return tr("Presentation");
    case Toolbar:
        return tr("Toolbar");
    case Contents:
        return tr("Contents");
    case Font:
        return tr("Font");
    case Email:
        return tr("Email");
    case Circlemenu:
        return tr("Circle menu");
    case AllInOne:
        return tr("Inspector");
    }
    return QString();
}

void CInspector::whenCurrentBaseChanged()
{
}

void CInspector::whenCurrentPagesContainerChanged()
{
}

void CInspector::whenCurrentPageChanged()
{
}

void CInspector::whenCurrentQmlElementChanged(IInspector::Type type)
{
    Q_UNUSED(type)
}

void CInspector::whenGroupXChanged(float x)
{
    Q_UNUSED(x)
}

void CInspector::whenGroupYChanged(float y)
{
    Q_UNUSED(y)
}

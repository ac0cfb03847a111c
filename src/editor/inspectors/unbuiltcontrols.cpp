#include "unbuiltcontrols.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget);
}

// Notes every control at or below widget; the parts a control is made of
// (the line edit of a spin box, the scroll bars of a view) are left alone.
void note(QWidget *widget)
{
    if (!isControl(widget)) {
        for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            note(child);
        return;
    }
    if (widget->testAttribute(Qt::WA_ForceDisabled))
        return;
    const QString tip = widget->toolTip();
    widget->setToolTip(tip.isEmpty()
                           ? QCoreApplication::translate("CInspector", "Not available yet")
                           : QCoreApplication::translate("CInspector", "%1 (not available yet)").arg(tip));
}

} // namespace

void disableUnbuiltControls(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        note(widget);
        widget->setEnabled(false);
    }
}

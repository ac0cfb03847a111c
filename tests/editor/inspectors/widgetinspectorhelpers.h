#pragma once

#include "../fakeeditor.h"

#include "model/cblock.h"
#include "model/cgeneratedclass.h"
#include "controls/ccoloredbutton.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVector>

// What the widget inspector's tests share: a stand-in main window that
// counts commands, the values of a widget's content, and the value controls
// of a page with a change of each as the user makes it.
namespace widgettest {

// Counts the commands that reach the main window, merged or not.
class CountingEditor : public FakeEditor
{
public:
    int commands = 0;

    void execCommand(CUndoCommand *command) override
    {
        ++commands;
        FakeEditor::execCommand(command);
    }
};

// Every value of a widget's content and of the objects it plugs.
inline QStringList contentValues(const CBlock *block)
{
    QStringList values;
    QList<const CGeneratedClass *> objects{block->delegate()};
    for (const QString &name : block->delegate()->pluggedObjectNames())
        objects.append(qobject_cast<const CGeneratedClass *>(block->delegate()->getPluggedObject(name)));
    for (const CGeneratedClass *object : objects) {
        for (int i = 0; object && i < object->propertiesCount(); ++i)
            values.append(object->getProperty(i));
    }
    return values;
}

// The controls of a page that edit a value.
inline QList<QWidget *> valueControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (qobject_cast<QScrollBar *>(widget))
            continue;
        // The line edits inside spin and combo boxes are theirs.
        if (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parent())
            && !qobject_cast<QComboBox *>(widget->parent()) && widget->isEnabled()) {
            controls.append(widget);
            continue;
        }
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QCheckBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
            || qobject_cast<CColoredButton *>(widget) || qobject_cast<CIconedButton *>(widget))
            controls.append(widget);
    }
    return controls;
}

// Changes a control's value as the user would.
inline void edit(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
    } else if (auto *real = qobject_cast<QDoubleSpinBox *>(control)) {
        const double step = real->singleStep();
        real->setValue(real->value() + step <= real->maximum() ? real->value() + step : real->value() - step);
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
    } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setText(line->text() + QStringLiteral("!"));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(plain->toPlainText() + QStringLiteral("!"));
    } else if (auto *text = qobject_cast<QTextEdit *>(control)) {
        text->setPlainText(text->toPlainText() + QStringLiteral("!"));
    } else if (auto *colour = qobject_cast<CColoredButton *>(control)) {
        colour->setColor(colour->color() == QLatin1String("#123456") ? QStringLiteral("#654321")
                                                                      : QStringLiteral("#123456"));
    } else if (auto *image = qobject_cast<CIconedButton *>(control)) {
        image->setImageFileName(image->imageFileName() + QStringLiteral("x.png"));
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->setChecked(!check->isChecked());
    }
}

// Edits each control as the user would and expects one command for each.
// Of the three widgets, the first and the last (of the page's kind) then
// hold the same values, the middle one (of another kind) what it held, and
// undo to the start gives every value back.
inline void expectOneCommandEach(CountingEditor *editor, const QList<QWidget *> &controls,
                                 const QVector<const CBlock *> &blocks)
{
    QVector<QStringList> before;
    for (const CBlock *block : blocks)
        before.append(contentValues(block));
    for (QWidget *control : controls) {
        const int commands = editor->commands;
        edit(control);
        QVERIFY2(editor->commands == commands + 1, qPrintable(control->objectName()));
    }
    QCOMPARE(contentValues(blocks[2]), contentValues(blocks[0]));
    QVERIFY(contentValues(blocks[0]) != before[0]);
    QCOMPARE(contentValues(blocks[1]), before[1]);

    editor->stack.setIndex(0);
    for (int i = 0; i < blocks.size(); ++i)
        QCOMPARE(contentValues(blocks[i]), before[i]);
}

// One edit of a control over two widgets of its kind and a third one: the
// value stored in the first, how the control shows it, the user's change
// and what it stores.
struct Road
{
    int property;
    QString stored;
    QVariant shown;
    QVariant changed;
    QString written;
};

// The control shows the stored value; the change is one command that
// writes both objects and leaves the third widget as it was (its values
// before are given); undo gives the stored value back and shows it.
inline void expectRoad(CountingEditor *editor, QWidget *control, const QVector<const CGeneratedClass *> &objects,
                       const CBlock *other, const QStringList &otherValues, const Road &road)
{
    const char *value = CEditorUtils::getObjectUserProperty(control);
    QCOMPARE(control->property(value), road.shown);
    QCOMPARE(editor->commands, 0);

    control->setProperty(value, road.changed);
    QCOMPARE(editor->commands, 1);
    for (const CGeneratedClass *object : objects)
        QCOMPARE(object->getProperty(road.property), road.written);
    QCOMPARE(contentValues(other), otherValues);

    editor->stack.undo();
    QCOMPARE(objects.first()->getProperty(road.property), road.stored);
    QCOMPARE(control->property(value), road.shown);
}

} // namespace widgettest

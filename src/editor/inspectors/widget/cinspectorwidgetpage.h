#pragma once

#include "inspectors/cinspectorpagebase.h"

#include <QVector>

class CBlock;
class QComboBox;
class QVariant;

// A page of the widget inspector: the settings of the widgets of one kind.
// It lists its controls bound to numbered properties of that kind's
// content, which the widget inspector binds: widget to model once, for
// the selected widgets of the kind, and model to widget anew from each
// current widget of the kind.
class CInspectorWidgetPage : public CInspectorPageBase
{
    Q_OBJECT

public:
    // Which passes bind a control.
    enum Direction {
        UiToModel = 1,
        ModelToUi = 2,
        BothWays = UiToModel | ModelToUi,
    };

    // A control bound to a numbered property of the content, or of the
    // object the content plugs under a name.
    struct Binding
    {
        QObject *control;
        int property;
        Direction direction;
        const char *plugged;
    };

    // kind: the CBlock::DelegateType the page shows.
    CInspectorWidgetPage(IEditor *editor, int kind, QWidget *holder);

    int kind() const { return m_kind; }
    const QVector<Binding> &bindings() const { return m_bindings; }

    // The current widget is another one, or none; before any page binds it.
    virtual void whenCurrentBlockChanged(CBlock *block);
    // block, of the page's kind, has just been bound: its content's own
    // properties, not yet those of its plugged objects.
    virtual void whenContentBound(CBlock *block);

signals:
    // The controls widget's style or its font settings are asked for.
    void onControlsStyle();
    void onControlsFont();

protected:
    void setBindings(const QVector<Binding> &bindings) { m_bindings = bindings; }
    CBlock *currentBlock() const;
    QStringList selectedPaths() const;
    // Makes and hands on the command that sets property of the content of
    // the page's kind among paths to value; nothing while no widget is
    // current, as the page then shows what was current before.
    void setDelegateProperty(const QStringList &paths, int property, const QVariant &value);
    // Fills an orientation choice: horizontal, vertical.
    static void setupListViewOrientations(QComboBox *box);

private:
    int m_kind;
    QVector<Binding> m_bindings;
};

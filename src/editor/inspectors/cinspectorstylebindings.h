#pragma once

#include <QVector>

class CBase;
class CDrawnFont;
class IEditor;
class QObject;

// A page's style and style-font controls: each writes its property to the
// styles (or the style fonts) of the selected objects and shows that
// property of one object's style, which the page names at each change.
// A font row shows the font that object is drawn with.
class CInspectorStyleBindings
{
public:
    enum Font { NoFont = -1, PageFont = 0, TitleFont = 1, BodyFont = 2 };

    struct Row
    {
        QObject *control;
        Font font;
        int property;
        bool writes; // the image buttons only show
    };

    // fontsParent owns the drawn fonts the font rows show.
    CInspectorStyleBindings(IEditor *editor, QObject *fontsParent, const QVector<Row> &rows);

    // The writing bindings, once.
    void bindToSelection();
    // The rows show base's style, in the binding list bindingType
    // (CBindingProcessor::BindingType); nothing without a base.
    void show(CBase *base, int bindingType);

private:
    IEditor *m_editor;
    QObject *m_fontsParent;
    QVector<Row> m_rows;
    // What the font rows show, per font; made on first need.
    CDrawnFont *m_drawnFonts[3] = {};
};

#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

#include <initializer_list>

class CColoredButton;
class IEditor;
class CUndoCommand;
class QComboBox;
class QQuickView;
class QWidget;

// Helpers that the editor's controls share. Static members only; the class
// also gives their texts the translation context "CEditorUtils".
class CEditorUtils : public QObject
{
    Q_OBJECT

public:
    // Marks a widget while the program writes it from the model
    // ("programmaticalChange") or while a user's edit made on it runs as an
    // undo command ("reactiveChange"). Slots that turn a widget's change
    // into an edit ask getReason first and return on ProgrammaticalChange;
    // model-to-widget updates leave a widget alone on ReactiveChange.
    //
    // A helper restores the mark that the widget had before it, so helpers
    // nest: an inner write does not clear an outer one's mark. The protocol
    // relies on direct, same-thread signal delivery.
    class ChangeHelper
    {
    public:
        enum Reason {
            NoChangeReason = 0,
            ProgrammaticalChange = 1,
            ReactiveChange = 2,
        };

        ChangeHelper(QObject *object, Reason reason);
        virtual ~ChangeHelper();

        ChangeHelper(const ChangeHelper &) = delete;
        ChangeHelper &operator=(const ChangeHelper &) = delete;

        // ProgrammaticalChange wins when both marks are set.
        static Reason getReason(QObject *object);
        // Writes value into the named property unless it already holds an
        // equal value, marked as the program's change meanwhile. False for a
        // null object or an empty property name.
        static bool setProgrammatically(QObject *object, const char *propertyName, const QVariant &value);
        // The same for the widget's value property (getObjectUserProperty).
        static bool setProgrammatically(QObject *object, const QVariant &value);
        // Runs command through the editor's undo stack with the widget
        // marked as the origin of the change. The stack takes the command;
        // without an editor the command is deleted and false returned.
        static bool setFromUser(IEditor *editor, QObject *object, CUndoCommand *command);

    private:
        QPointer<QObject> object;
        Reason reason;
        bool previous = false;
    };

    // Names of the widget metadata: the model values in combo-box order,
    // the factor and addendum between model and widget values
    // (widget = (model - addendum) x factor) and the key of the data that
    // a combo box was filled from.
    static const char *uiValuesListProperty();
    static const char *uiValueFactorProperty();
    static const char *uiValueAddendumProperty();
    static const char *uiDataKey();

    // The position of a model value in the widget's "uiValuesList"; the
    // value itself without a list or when the list lacks it.
    static int valueToUiValue(QObject *object, int value);
    // The model value at a position of the widget's "uiValuesList"; the
    // position itself without a list or outside it.
    static int uiValueToValue(QObject *object, int index);
    // The property that carries a widget's value: "currentText" of a font
    // combo box, "currentIndex" of any other combo box, else the USER
    // property; empty when there is none.
    static const char *getObjectUserProperty(const QObject *object);

    // Fill a combo box with the texts of one enumerated setting and set its
    // "uiValuesList" to the model values in the same order; a box filled
    // again holds one copy.
    static void setupAlignComboBox(QComboBox *box);
    static void setupAlignTextHorizontalComboBox(QComboBox *box);
    static void setupAlignTextVerticalComboBox(QComboBox *box);
    static void setupPlacementsBox(QComboBox *box);
    static void setupBlendComboBox(QComboBox *box);
    static void setupEasingTypesComboBox(QComboBox *box);
    static void setupVideoMaskComboBox(QComboBox *box);
    static void setupWrapModeComboBox(QComboBox *box);
    static void setupTextFormatComboBox(QComboBox *box);
    static void setupFontWeightComboBox(QComboBox *box);
    static void setupFontCapitalizationComboBox(QComboBox *box);
    static void setupControls3DComboBox(QComboBox *box);
    static void setupTableLayout(QComboBox *box);
    static void setupControlsType(QComboBox *box);
    static void setupWebPopupBehaviorComboBox(QComboBox *box);
    static void setupFillModeComboBox(QComboBox *box);
    static void setupVideoFillModeComboBox(QComboBox *box);

    // Set by the main window: itself, and the view of the page preview.
    static QWidget *mainWindow;
    static QQuickView *view;

    // Colours, check states and the page preview.
    //
    // The model keeps a colour as "#rrggbb" when it is opaque and as
    // "#aarrggbb" otherwise; any other name QColor knows is read as well.
    // A nine-character "#" text that is not all hexadecimal is invalid.
    static QColor stringToColor(const QString &text);
    // Lower-case digits; six when the alpha is 255, else eight, alpha first.
    static QString colorToString(const QColor &color);
    // An opaque colour whose components lie between 20 and 219.
    static QColor randomColor();
    static QString randomColorSrt();
    // Asks for a new colour of the button (title "Select color..." when
    // empty) and sets the accepted one on it; a cancel changes nothing.
    static void selectColorHelper(CColoredButton *button, const QString &title = QString());
    // A colour button of a form and the title of the dialog it opens.
    struct ColorPicker
    {
        CColoredButton *button;
        QString title;
    };
    // Each button asks for its new colour through selectColorHelper when it
    // is clicked, for as long as context lives.
    static void connectColorPickers(QObject *context, std::initializer_list<ColorPicker> pickers);
    // A style property's inherited value is partly checked, "true" checked,
    // anything else unchecked; and back.
    static Qt::CheckState stringToCheckState(const QString &text);
    static QString checkStateToString(Qt::CheckState state);
    static QString checkStateToString(bool checked);
    // The page preview as it shows now; an empty pixmap without a preview.
    static QPixmap grabView();
    // Prints the page preview in landscape, as large as fits and centred.
    // Without a picture of the preview nothing is printed and the user is
    // told so.
    static void print();

private:
    CEditorUtils() = delete;
};

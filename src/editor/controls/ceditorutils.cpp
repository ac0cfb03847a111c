/*
 * Shared helpers for the editor's widgets: they mark who is changing a widget, map list positions
 * to values, turn colours and check states into text and back, and take or print a picture of the
 * page preview. The marks are dynamic properties on the widget itself, set while a ChangeHelper
 * lives, so a binder can ask for the reason while signals are being delivered. Dialogs and
 * pictures use the static mainWindow and view, which are null until set from outside.
 */
#include "ceditorutils.h"

#include "ccoloredbutton.h"
#include "seams/ccolordialogseam.h"
#include "seams/cmodalseam.h"
#include "seams/cprintdialogseam.h"
#include "model/cstyle.h"
#include "model/cundocommand.h"
#include "ieditor.h"

#include <QDebug>
#include <QMetaProperty>
#include <QPainter>
#include <QPrinter>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScreen>

namespace {

const char *const programmaticalChangeFlag = "programmaticalChange";
const char *const reactiveChangeFlag = "reactiveChange";

// A reason without a flag gives null, and a helper made with it then marks nothing.
const char *flagOf(CEditorUtils::ChangeHelper::Reason reason)
{
    switch (reason) {
    case CEditorUtils::ChangeHelper::ProgrammaticalChange:
        return programmaticalChangeFlag;
    case CEditorUtils::ChangeHelper::ReactiveChange:
        return reactiveChangeFlag;
    default:
        return nullptr;
    }
}

// A flag that was never set reads as an invalid variant and counts as off.
bool isFlagSet(const QObject *object, const char *flag)
{
    const QVariant value = object->property(flag);
    return value.isValid() && value.toBool();
}

// An empty text passes too, so the caller has to check the length first.
bool isHexDigits(const QStringRef &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// The preview's picture. The software renderer has none of its own on some
// platforms (offscreen); the screen's copy of the window stands in then.
QImage grabViewImage()
{
    QQuickView *view = CEditorUtils::view;
    if (!view)
        return QImage();
    QImage image = view->grabWindow();
    if (image.isNull() && view->isVisible() && view->screen())
        image = view->screen()->grabWindow(view->winId()).toImage();
    return image;
}

} // namespace

QWidget *CEditorUtils::mainWindow = nullptr;
QQuickView *CEditorUtils::view = nullptr;

CEditorUtils::ChangeHelper::ChangeHelper(QObject *object, Reason reason)
    : object(object)
    , reason(reason)
{
    const char *flag = flagOf(reason);
    if (!flag || !object)
        return;
    // Keeps the earlier state: when two helpers with the same reason are nested, the end of the
    // inner one leaves the flag set for the outer.
    previous = isFlagSet(object, flag);
    object->setProperty(flag, true);
}

CEditorUtils::ChangeHelper::~ChangeHelper()
{
    const char *flag = flagOf(reason);
    if (flag && object)
        object->setProperty(flag, previous);
}

CEditorUtils::ChangeHelper::Reason CEditorUtils::ChangeHelper::getReason(QObject *object)
{
    if (!object)
        return NoChangeReason;
    // The programmatic mark wins when both are set, as when code writes to the widget in the
    // middle of a user's edit.
    if (isFlagSet(object, programmaticalChangeFlag))
        return ProgrammaticalChange;
    if (isFlagSet(object, reactiveChangeFlag))
        return ReactiveChange;
    return NoChangeReason;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject *object, const char *propertyName,
                                                     const QVariant &value)
{
    if (!object || !propertyName || !*propertyName)
        return false;
    // An equal value is not written, so no change signal goes out, yet it counts as success.
    if (object->property(propertyName) == value)
        return true;
    ChangeHelper helper(object, ProgrammaticalChange);
    object->setProperty(propertyName, value);
    return true;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject *object, const QVariant &value)
{
    // An object without a user property gives an empty name, which the other overload refuses.
    return setProgrammatically(object, getObjectUserProperty(object), value);
}

bool CEditorUtils::ChangeHelper::setFromUser(IEditor *editor, QObject *object, CUndoCommand *command)
{
    // The caller has given the command away, so without an editor it must be deleted here or it
    // would leak.
    if (!editor) {
        qWarning() << Q_FUNC_INFO << "No editor to run the command; it is dropped.";
        delete command;
        return false;
    }
    // Lives until execCommand returns, so model changes signalled meanwhile are not written back
    // to this widget by CEditorBinder.
    ChangeHelper helper(object, ReactiveChange);
    editor->execCommand(command);
    return true;
}

const char *CEditorUtils::uiValuesListProperty()
{
    return "uiValuesList";
}

const char *CEditorUtils::uiValueFactorProperty()
{
    return "uiValueFactor";
}

const char *CEditorUtils::uiValueAddendumProperty()
{
    return "uiValueAddendum";
}

const char *CEditorUtils::uiDataKey()
{
    return "uiDataKey";
}

int CEditorUtils::valueToUiValue(QObject *object, int value)
{
    if (!object)
        return value;
    const QVariant list = object->property(uiValuesListProperty());
    if (!list.isValid())
        return value;
    const QVariantList values = list.toList();
    // With the list 10, 20, 30 the value 20 gives 1, while 25 is not in it and comes back as 25.
    // Of equal entries the first counts.
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).toInt() == value)
            return i;
    }
    return value;
}

int CEditorUtils::uiValueToValue(QObject *object, int index)
{
    if (!object)
        return index;
    const QVariant list = object->property(uiValuesListProperty());
    if (!list.isValid())
        return index;
    const QVariantList values = list.toList();
    // An index outside the list, such as -1, is returned as it is.
    if (index < 0 || index >= values.size())
        return index;
    return values.at(index).toInt();
}

const char *CEditorUtils::getObjectUserProperty(const QObject *object)
{
    if (!object)
        return "";
    // A font combo box is bound by its text, any other combo box by its
    // position; the first class that matches wins.
    static const struct
    {
        // QFontComboBox inherits QComboBox, so its row must stay first, or it would be bound by
        // position.
        const char *className;
        const char *property;
    } table[] = {
        {"QFontComboBox", "currentText"},
        {"QComboBox", "currentIndex"},
    };
    for (const auto &entry : table) {
        if (object->inherits(entry.className))
            return entry.property;
    }
    const QMetaProperty user = object->metaObject()->userProperty();
    return user.isValid() ? user.name() : "";
}

QColor CEditorUtils::stringToColor(const QString &text)
{
    // Eight digits carry the alpha in front: "#80ff0000" is ff0000 with alpha 0x80, that is 128. A
    // character that is no hex digit gives an invalid colour.
    if (text.size() == 9 && text.startsWith(QLatin1Char('#'))) {
        if (!isHexDigits(text.midRef(1)))
            return QColor();
        QColor color(QString(QLatin1Char('#') + text.right(6)));
        color.setAlpha(text.midRef(1, 2).toInt(nullptr, 16));
        return color;
    }
    QColor color;
    color.setNamedColor(text);
    return color;
}

QString CEditorUtils::colorToString(const QColor &color)
{
    // An opaque colour keeps the six-digit form; red with alpha 128 becomes "#80ff0000", which
    // stringToColor reads back.
    if (color.alpha() == 255)
        return color.name();
    const auto hex = [](int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')); };
    return QStringLiteral("#%1%2%3%4").arg(hex(color.alpha()), hex(color.red()), hex(color.green()), hex(color.blue()));
}

QColor CEditorUtils::randomColor()
{
    QRandomGenerator *random = QRandomGenerator::global();
    // bounded(200) gives 0 to 199, so each channel lies between 20 and 219, short of both black
    // and white.
    const int red = int(random->bounded(200)) + 20;
    const int green = int(random->bounded(200)) + 20;
    const int blue = int(random->bounded(200)) + 20;
    return QColor(red, green, blue);
}

QString CEditorUtils::randomColorSrt()
{
    return colorToString(randomColor());
}

void CEditorUtils::selectColorHelper(CColoredButton *button, const QString &title)
{
    if (!button)
        return;
    const QColor current = stringToColor(button->color());
    const QString caption = title.isEmpty() ? tr("Select color...") : title;
    const QColor chosen = CColorDialogSeam::getColor(current, mainWindow, caption, QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, and the button keeps the one it has.
    if (chosen.isValid())
        button->setColor(colorToString(chosen));
}

void CEditorUtils::connectColorPickers(QObject *context, std::initializer_list<ColorPicker> pickers)
{
    for (const ColorPicker &picker : pickers) {
        // Button and title are copied for the lambda, because the picker list is gone by the time
        // of a click. Destroying the context ends the connection.
        CColoredButton *button = picker.button;
        const QString title = picker.title;
        connect(button, &QAbstractButton::clicked, context, [button, title] { selectColorHelper(button, title); });
    }
}

Qt::CheckState CEditorUtils::stringToCheckState(const QString &text)
{
    // The inherited value is a state of its own; other texts count as unchecked unless they are
    // exactly "true".
    if (text == QLatin1String(CStyle::inheritedValue))
        return Qt::PartiallyChecked;
    return text == QLatin1String("true") ? Qt::Checked : Qt::Unchecked;
}

QString CEditorUtils::checkStateToString(Qt::CheckState state)
{
    switch (state) {
    case Qt::PartiallyChecked:
        return QLatin1String(CStyle::inheritedValue);
    case Qt::Unchecked:
        return QStringLiteral("false");
    default:
        return QStringLiteral("true");
    }
}

QString CEditorUtils::checkStateToString(bool checked)
{
    return checked ? QStringLiteral("true") : QStringLiteral("false");
}

QPixmap CEditorUtils::grabView()
{
    return QPixmap::fromImage(grabViewImage());
}

void CEditorUtils::print()
{
    // The picture is taken before any dialog covers the preview.
    const QImage image = grabViewImage();
    const auto tell = [](const QString &text) {
        CModalSeam::Box box;
        box.icon = QMessageBox::Warning;
        box.title = tr("Print");
        box.text = text;
        CModalSeam::exec(box, mainWindow);
    };
    if (image.isNull()) {
        qWarning() << Q_FUNC_INFO << "No picture of the page preview; nothing is printed.";
        tell(tr("There is no page preview to print."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!CPrintDialogSeam::exec(&printer))
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << Q_FUNC_INFO << "The printer could not be started.";
        tell(tr("The page could not be printed."));
        return;
    }
    // Measured after the orientation is set, since landscape swaps width and height.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    painter.translate(page.width() / 2 + paper.x(), page.height() / 2 + paper.y());
    // The smaller ratio lets the whole picture fit: 1200 x 1000 on 6000 x 4000 gives 5 and 4, so
    // it is scaled by 4 to 4800 x 4000.
    const qreal scale = qMin(qreal(page.width()) / image.width(), qreal(page.height()) / image.height());
    painter.scale(scale, scale);
    // Counted in picture pixels, as the scale is already in force; going back by half the picture
    // puts its middle on the origin set above.
    painter.translate(-image.width() / 2, -image.height() / 2);
    painter.drawImage(0, 0, image);
    painter.end();
}

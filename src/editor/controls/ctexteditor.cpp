/*
 * Builds a text window whose toolbars and document keep each other up to date. A character action
 * makes a format holding just the changed property and merges it into the selection or word; in
 * the other direction, the editor's signals about format and cursor position set the buttons and
 * boxes. The two directions do not loop, because the slots listen to triggered, activated and
 * textActivated, which Qt sends for user actions and not when code sets a check mark or an index.
 * The actions and boxes must exist before the editor is connected.
 */
#include "ctexteditor.h"

#include "seams/ccolordialogseam.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace {

const QString iconPrefix = QStringLiteral(":/resources/tempEditorIcons");

// The desktop theme's icon wins; the bundled image is the fallback where the theme has none. The
// file name must begin with a slash, because the prefix ends without one.
QIcon themedIcon(const char *themeName, const char *fileName)
{
    return QIcon::fromTheme(QLatin1String(themeName), QIcon(iconPrefix + QLatin1String(fileName)));
}

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Takes the braced pair that QT_TRANSLATE_NOOP3 expands to, so the order of the two members must
// stay: source text first, then the translator's comment.
struct Disambiguated
{
    const char *source;
    const char *comment;
};

// Describes one toolbar action as data. The first member is the address of a class member, through
// which the building loop stores the action it has created.
struct ActionRow
{
    QAction **action;
    const char *text;
    const char *themeName;
    const char *fileName;
};

// The list styles of the style box after "Standard", in its order.
const QTextListFormat::Style listStyles[] = {
    QTextListFormat::ListDisc,       QTextListFormat::ListCircle,     QTextListFormat::ListSquare,
    QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
    QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman,
};

} // namespace

CTextEditor::CTextEditor(QWidget *parent)
    : QMainWindow(parent)
{
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    // Both toolbars come before the text editor: the slots connected below and the first
    // fontChanged call write to these actions and boxes, which are null until then.
    setupEditActions();
    setupTextActions();

    textEdit = new QTextEdit(this);
    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &CTextEditor::currentCharFormatChanged);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &CTextEditor::cursorPositionChanged);
    setCentralWidget(textEdit);
    textEdit->setFocus(Qt::OtherFocusReason);

    // A white page with black text, whatever the application's palette:
    // text loaded without a colour of its own would vanish on a dark one.
    QPalette white = textEdit->palette();
    white.setBrush(QPalette::Base, QBrush(Qt::white));
    white.setBrush(QPalette::Text, QBrush(Qt::black));
    textEdit->setPalette(white);
    // The palette gives just the default colour; this puts black into the format of the text typed
    // next.
    textEdit->setTextColor(Qt::black);

    // The signals report later changes only, so the controls are matched to the editor's starting
    // state by hand.
    fontChanged(textEdit->font());
    colorChanged(textEdit->textColor());
    alignmentChanged(textEdit->alignment());

    QTextDocument *document = textEdit->document();
    connect(document, &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(document, &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);
    // Same here: undoAvailable and redoAvailable tell of changes, not of the present state.
    actionUndo->setEnabled(document->isUndoAvailable());
    actionRedo->setEnabled(document->isRedoAvailable());
    connect(actionUndo, &QAction::triggered, textEdit, &QTextEdit::undo);
    connect(actionRedo, &QAction::triggered, textEdit, &QTextEdit::redo);

    // A new editor has no selection; copyAvailable enables both actions once there is one.
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    connect(actionCut, &QAction::triggered, textEdit, &QTextEdit::cut);
    connect(actionCopy, &QAction::triggered, textEdit, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, textEdit, &QTextEdit::paste);
    connect(textEdit, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(textEdit, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);

    // Other programs can change the clipboard too, so Paste follows its signal rather than the
    // editor's own copies.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CTextEditor::clipboardDataChanged);
}

// The result is a complete HTML page even for an empty document, so it is no test for emptiness.
QString CTextEditor::toRichText() const
{
    return textEdit->toHtml();
}

QString CTextEditor::toPlaintText() const
{
    return textEdit->toPlainText();
}

// Replaces the whole document and clears its undo history, so the user cannot undo the loading.
void CTextEditor::setRichText(const QString &text)
{
    textEdit->setHtml(text);
}

void CTextEditor::setPlainText(const QString &text)
{
    textEdit->setPlainText(text);
}

void CTextEditor::setColor(const QString &color)
{
    // Only a colour goes into the style sheet, never other text.
    if (!QColor::isValidColor(color))
        return;
    // Replaces the widget's whole style sheet, so the latest colour wins and earlier ones do not
    // pile up.
    textEdit->setStyleSheet(QStringLiteral("QTextEdit { background-color: ") + color + QStringLiteral(" }"));
}

// Creates the five editing actions from two arrays matched by position: keys[i] belongs to
// rows[i]. A new row needs its key at the same place and a higher loop bound.
void CTextEditor::setupEditActions()
{
    QToolBar *bar = new QToolBar(this);
    bar->setWindowTitle(tr("Edit Actions"));
    addToolBar(bar);

    const ActionRow rows[] = {
        {&actionUndo, QT_TR_NOOP("&Undo"), "edit-undo", "/editundo.png"},
        {&actionRedo, QT_TR_NOOP("&Redo"), "edit-redo", "/editredo.png"},
        {&actionCut, QT_TR_NOOP("C&ut"), "edit-cut", "/editcut.png"},
        {&actionCopy, QT_TR_NOOP("&Copy"), "edit-copy", "/editcopy.png"},
        {&actionPaste, QT_TR_NOOP("&Paste"), "edit-paste", "/editpaste.png"},
    };
    const QKeySequence::StandardKey keys[] = {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                              QKeySequence::Copy, QKeySequence::Paste};
    for (int i = 0; i < 5; ++i) {
        QAction *action = new QAction(themedIcon(rows[i].themeName, rows[i].fileName), tr(rows[i].text), this);
        action->setShortcut(keys[i]);
        // Undo alone keeps normal priority. Toolbars that show text beside icons leave the text
        // out for low-priority actions.
        if (i > 0)
            action->setPriority(QAction::LowPriority);
        bar->addAction(action);
        *rows[i].action = action;
    }

    // Sets the starting state of Paste; later changes arrive in clipboardDataChanged. Without
    // clipboard data the action stays enabled, as it was created.
    if (const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard))
        actionPaste->setEnabled(data->hasText());
}

// Fills one bar with the character, alignment and colour actions and a second with the boxes for
// list style, font and size. It needs no text editor yet, since it only connects to this window's
// own slots.
void CTextEditor::setupTextActions()
{
    QToolBar *bar = new QToolBar(this);
    bar->setWindowTitle(tr("Format Actions"));
    addToolBar(bar);

    const ActionRow characterRows[] = {
        {&actionBold, QT_TR_NOOP("&Bold"), "format-text-bold", "/textbold.png"},
        {&actionItalic, QT_TR_NOOP("&Italic"), "format-text-italic", "/textitalic.png"},
        {&actionUnderline, QT_TR_NOOP("&Underline"), "format-text-underline", "/textunder.png"},
    };
    const QKeySequence characterKeys[] = {QKeySequence(Qt::CTRL + Qt::Key_B), QKeySequence(Qt::CTRL + Qt::Key_I),
                                          QKeySequence(Qt::CTRL + Qt::Key_U)};
    // Matched by position with the rows and the keys above: index 0 is bold, 1 italic, 2
    // underline. The font chosen in the loop relies on the same order.
    void (CTextEditor::*const characterSlots[])() = {&CTextEditor::textBold, &CTextEditor::textItalic,
                                                     &CTextEditor::textUnderline};
    for (int i = 0; i < 3; ++i) {
        const ActionRow &row = characterRows[i];
        QAction *action = new QAction(themedIcon(row.themeName, row.fileName), tr(row.text), this);
        action->setShortcut(characterKeys[i]);
        action->setPriority(QAction::LowPriority);
        action->setCheckable(true);
        // Each action is labelled in the style it applies, so Bold itself appears in bold.
        QFont face;
        if (i == 0)
            face.setWeight(QFont::Bold);
        else if (i == 1)
            face.setItalic(true);
        else
            face.setUnderline(true);
        action->setFont(face);
        connect(action, &QAction::triggered, this, characterSlots[i]);
        bar->addAction(action);
        *row.action = action;
    }

    // A group is exclusive by default: checking one alignment unchecks the previous one.
    // alignmentChanged depends on this, as it never unchecks anything itself.
    QActionGroup *group = new QActionGroup(this);
    connect(group, &QActionGroup::triggered, this, &CTextEditor::textAlign);
    struct AlignRow
    {
        QAction **action;
        Disambiguated text;
        const char *themeName;
        const char *fileName;
        int key;
    };
    const AlignRow left = {&actionAlignLeft, QT_TRANSLATE_NOOP3("CTextEditor", "&Left", "Text align"),
                           "format-justify-left", "/textleft.png", Qt::Key_L};
    const AlignRow center = {&actionAlignCenter, QT_TRANSLATE_NOOP3("CTextEditor", "C&enter", "Text align"),
                             "format-justify-center", "/textcenter.png", Qt::Key_E};
    const AlignRow right = {&actionAlignRight, QT_TRANSLATE_NOOP3("CTextEditor", "&Right", "Text align"),
                            "format-justify-right", "/textright.png", Qt::Key_R};
    const AlignRow justify = {&actionAlignJustify, QT_TRANSLATE_NOOP3("CTextEditor", "&Justify", "Text align"),
                              "format-justify-fill", "/textjustify.png", Qt::Key_J};
    // The reading direction decides which side comes first.
    const bool leftToRight = QApplication::isLeftToRight();
    // Left to right gives left, center, right, justify; right to left swaps the first and third.
    // The list holds copies of the rows, but their action pointers still lead to the class
    // members.
    for (const AlignRow &row : {leftToRight ? left : right, center, leftToRight ? right : left, justify}) {
        // Having the group as parent also enters the action into it, and addActions below takes
        // the buttons in that order.
        QAction *action = new QAction(themedIcon(row.themeName, row.fileName),
                                      tr(row.text.source, row.text.comment), group);
        action->setShortcut(QKeySequence(Qt::CTRL + row.key));
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
        *row.action = action;
    }
    bar->addActions(group->actions());

    actionColor = new QAction(swatch(Qt::black), tr("&Color...", "Text color"), this);
    connect(actionColor, &QAction::triggered, this, &CTextEditor::textColor);
    bar->addAction(actionColor);

    QToolBar *styleBar = new QToolBar(this);
    // The wide boxes suit a horizontal bar, so the sides of the window are ruled out.
    styleBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    styleBar->setWindowTitle(tr("Format Actions"));
    // The break starts a new row, so the boxes sit below the buttons instead of beside them.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(styleBar);

    comboStyle = new QComboBox(styleBar);
    styleBar->addWidget(comboStyle);
    comboStyle->addItems({
        QStringLiteral("Standard"),
        QStringLiteral("Bullet List (Disc)"),
        QStringLiteral("Bullet List (Circle)"),
        QStringLiteral("Bullet List (Square)"),
        QStringLiteral("Ordered List (Decimal)"),
        QStringLiteral("Ordered List (Alpha lower)"),
        QStringLiteral("Ordered List (Alpha upper)"),
        QStringLiteral("Ordered List (Roman lower)"),
        QStringLiteral("Ordered List (Roman upper)"),
    });
    connect(comboStyle, QOverload<int>::of(&QComboBox::activated), this, &CTextEditor::textStyle);

    comboFont = new QFontComboBox(styleBar);
    styleBar->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &CTextEditor::textFamily);

    comboSize = new QComboBox(styleBar);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    styleBar->addWidget(comboSize);
    // Sizes outside the standard list can be typed, so textSize has to cope with free text.
    comboSize->setEditable(true);
    for (const int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    connect(comboSize, &QComboBox::textActivated, this, &CTextEditor::textSize);
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
}

// Applies a format to the selection, or to the word at the cursor if there is none. Merging
// overwrites just the properties that the format sets, so making a word bold keeps its font and
// colour.
void CTextEditor::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    // This is a copy of the editor's cursor. Selecting the word in it does not show as a selection
    // in the window.
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // The merge above changes existing text; this one also sets the format for what is typed next.
    textEdit->mergeCurrentCharFormat(format);
}

// Qt toggles a checkable action before it sends triggered, so isChecked is already the new state.
// Normal weight is set explicitly, because a merge without a weight would leave bold text bold.
void CTextEditor::textBold()
{
    QTextCharFormat format;
    format.setFontWeight(actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void CTextEditor::textUnderline()
{
    QTextCharFormat format;
    // An explicit false is needed to take the underline off; an unset property would leave it.
    format.setFontUnderline(actionUnderline->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void CTextEditor::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(actionItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void CTextEditor::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
}

void CTextEditor::textSize(const QString &size)
{
    // Text that is no number converts to 0 and is ignored, as are zero and negative sizes. "12.5"
    // is accepted, while "12,5" gives 0, because the conversion uses the C locale.
    const float pointSize = size.toFloat();
    if (pointSize > 0) {
        QTextCharFormat format;
        format.setFontPointSize(double(pointSize));
        mergeFormatOnWordOrSelection(format);
    }
}

void CTextEditor::textStyle(int styleIndex)
{
    QTextCursor cursor = textEdit->textCursor();
    if (styleIndex == 0) {
        QTextBlockFormat outOfList;
        // The object index ties a paragraph to its list. Merging in a different one takes the
        // paragraph out, while its other block properties stay.
        outOfList.setObjectIndex(0);
        cursor.mergeBlockFormat(outOfList);
        return;
    }
    const int count = int(sizeof(listStyles) / sizeof(listStyles[0]));
    // The box has "Standard" at 0, so its entries are one ahead of the array: index 4, the decimal
    // list, reads listStyles[3]. An index outside 1 to 8 falls back to the disc.
    const QTextListFormat::Style style =
        styleIndex >= 1 && styleIndex <= count ? listStyles[styleIndex - 1] : QTextListFormat::ListDisc;

    // The edit block joins the indent change and the new list into one undo step.
    cursor.beginEditBlock();
    QTextBlockFormat block = cursor.blockFormat();
    QTextListFormat list;
    // Inside a list its format, with the indent, is kept and just the style changes. Otherwise the
    // paragraph's indent moves to the list: a paragraph at indent 2 gets a list at 3 and an indent
    // of 0, as the two would add up.
    if (cursor.currentList()) {
        list = cursor.currentList()->format();
    } else {
        list.setIndent(block.indent() + 1);
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
    list.setStyle(style);
    // Makes a new list even inside an old one, so items outside the selection stay in the old list
    // with its style.
    cursor.createList(list);
    cursor.endEditBlock();
}

void CTextEditor::textColor()
{
    // The dialog starts at the current colour; an invalid result means it was cancelled, and
    // nothing changes.
    const QColor color = CColorDialogSeam::getColor(textEdit->textColor(), this, QString());
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    mergeFormatOnWordOrSelection(format);
    colorChanged(color);
}

// AlignAbsolute fixes left and right to the physical sides. Without it Qt swaps them in
// right-to-left paragraphs.
void CTextEditor::textAlign(QAction *align)
{
    if (align == actionAlignLeft)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (align == actionAlignCenter)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (align == actionAlignRight)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (align == actionAlignJustify)
        textEdit->setAlignment(Qt::AlignJustify);
}

void CTextEditor::currentCharFormatChanged(const QTextCharFormat &format)
{
    fontChanged(format.font());
    // A format without a foreground yields a default brush, whose colour is black like the page's
    // default text.
    colorChanged(format.foreground().color());
}

// Alignment belongs to the paragraph and is not part of the character format, so it is read again
// whenever the cursor moves.
void CTextEditor::cursorPositionChanged()
{
    alignmentChanged(textEdit->alignment());
}

void CTextEditor::clipboardDataChanged()
{
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(data->hasText());
}

// Sends closed() before accepting, so a directly connected owner can read the text while the
// window still exists. Closing is not refused.
void CTextEditor::closeEvent(QCloseEvent *event)
{
    emit closed();
    event->accept();
}

void CTextEditor::fontChanged(const QFont &font)
{
    // A font may name a family that is not installed. QFontInfo gives the family really in use,
    // which the box can find.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(font).family()));
    // A size missing from the list gives index -1, so no entry is current. A font set in pixels
    // ends the same way, as its point size is -1.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(font.pointSize())));
    actionBold->setChecked(font.bold());
    actionItalic->setChecked(font.italic());
    actionUnderline->setChecked(font.underline());
}

void CTextEditor::colorChanged(const QColor &color)
{
    actionColor->setIcon(swatch(color));
}

void CTextEditor::alignmentChanged(Qt::Alignment alignment)
{
    // Bits are tested rather than the whole value, because AlignAbsolute or a vertical flag may be
    // set too.
    if (alignment & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}

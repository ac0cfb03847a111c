/*
 * Edits text widgets: their text, its format, columns, margins and picture. Most controls work
 * through the bindings, but two paths are handled here. Choosing another format converts the text
 * of every selected widget in one command, after a question if styles would be lost. The separate
 * text editor is loaded from the current widget when opened and written to the selected ones when
 * closed, if its text differs from what was loaded.
 */
#include "cinspectorwidgetarticlepage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetarticle.h"

#include "cbinder.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "controls/ceditorutils.h"
#include "controls/ctexteditor.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "model/cdelegatepropertycommand.h"
#include "model/cundocommand.h"
#include "seams/cmodalseam.h"

#include <QScreen>
#include <QTextDocument>

namespace {

// The values serve at once as the index in the format box, the page of the text stack and the
// format stored in the delegate, so they must agree in all three.
enum Format { Plain = 0, Formatted = 1 };

// A formatted text's characters without their styles.
QString toPlain(const QString &richText)
{
    // Parsing as a document also resolves entities and turns paragraphs into line breaks, which
    // merely cutting out the tags would not do.
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

} // namespace

CInspectorWidgetArticlePage::CInspectorWidgetArticlePage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Text, holder)
    , ui(new Ui_CInspectorWidgetArticle)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::setupPlacementsBox(ui->delegateArticleImagePlacement);
    CEditorUtils::setupTextFormatComboBox(ui->delegateArticleTextFormat);

    ui->delegateArticleProportion->setProperty(CEditorUtils::uiValueFactorProperty(), QVariant(float(100.0)));
    // Connected by hand because the slot's name does not follow the on_object_signal pattern that
    // connectSlotsByName looks for.
    connect(ui->delegateArticleOpenTextEditor, &QPushButton::clicked, this,
            &CInspectorWidgetArticlePage::whenDelegateArticleOpenTextEditorClicked);
    // The text stack shows the box of the format chosen.
    for (CBinder *binder : {CBinder::bindProperties(ui->delegateArticleTextFormat, "currentIndex",
                                                    ui->delegateArticleTextStack, "currentIndex"),
                            CBinder::bindProperties(ui->delegateArticleTextStack, "currentIndex",
                                                    ui->delegateArticleTextFormat, "currentIndex")}) {
        // One binder per direction, so either side can lead. Each is handed to the page to be
        // deleted with it; a null result is skipped.
        if (binder)
            binder->setParent(this);
    }
    // Made after the box was filled above, so that filling it does not start a conversion. The
    // signature in the macro picks the overload that carries the index.
    connect(ui->delegateArticleTextFormat, SIGNAL(currentIndexChanged(int)), this,
            SLOT(whenDelegateArticleTextFormatChanged(int)));

    setBindings({
        {ui->delegateArticlePlainText, CArticleDelegate::PlainTextProperty, BothWays, nullptr},
        {ui->delegateArticleRichText, CArticleDelegate::RichTextProperty, BothWays, nullptr},
        // The format changes through its own handler, which converts the text.
        {ui->delegateArticleTextFormat, CArticleDelegate::TextFormatProperty, ModelToUi, nullptr},
        {ui->delegateArticleColumns, CArticleDelegate::ColumnsProperty, BothWays, nullptr},
        {ui->delegateArticleColumnMargins, CArticleDelegate::ColumnMarginProperty, BothWays, nullptr},
        {ui->delegateArticleMargins, CArticleDelegate::MarginsProperty, BothWays, nullptr},
        {ui->delegateArticleImage, CArticleDelegate::PictureFileProperty, BothWays, nullptr},
        {ui->delegateArticleImagePlacement, CArticleDelegate::PicturePlacementProperty, BothWays, nullptr},
        {ui->delegateArticleProportion, CArticleDelegate::ProportionsProperty, BothWays, nullptr},
        {ui->delegateArticleRadius, CArticleDelegate::RadiusProperty, BothWays, nullptr},
    });
}

CInspectorWidgetArticlePage::~CInspectorWidgetArticlePage()
{
    releaseForm();
    delete ui;
    // Its text was taken back when it closed; a last one goes unasked.
    if (m_textEditor) {
        // The editor has no parent, so the page must delete it. Disconnecting first keeps a closed
        // signal from reaching a page whose form is already gone.
        disconnect(m_textEditor, nullptr, this, nullptr);
        delete m_textEditor;
    }
}

void CInspectorWidgetArticlePage::closeTextEditor()
{
    if (m_textEditor) {
        // Closing comes first, while the pointer is still set, because the handler of closed reads
        // the text through it. Clearing the pointer afterwards makes the next click build a new
        // editor.
        m_textEditor->close();
        delete m_textEditor;
        m_textEditor = nullptr;
    }
}

void CInspectorWidgetArticlePage::whenDelegateArticleTextFormatChanged(int index)
{
    QComboBox *selector = ui->delegateArticleTextFormat;
    // Done before the check below, since the button must also follow changes that come from the
    // model.
    ui->delegateArticleOpenTextEditor->setVisible(index == Formatted);
    // Only a choice made by the user converts text. Without this check, merely selecting a widget
    // of the other format would start a conversion.
    if (CEditorUtils::ChangeHelper::getReason(selector) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;

    const bool toFormatted = index != Plain;
    // Only this direction loses anything, so only it asks.
    if (!toFormatted) {
        CModalSeam::Box box;
        box.icon = QMessageBox::Question;
        box.title = QStringLiteral("Convert to plain text?");
        box.text = QCoreApplication::translate("CInspectorWidget",
                                               "Making a rich text document plain will lose all text styles.");
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        if (CModalSeam::exec(box, this) != QMessageBox::Yes) {
            // Puts the box back after a refusal. Marked as programmatic, the change ends at the
            // check above when it reaches this handler again.
            CEditorUtils::ChangeHelper::setProgrammatically(selector, int(Formatted));
            return;
        }
    }

    // Each selected text widget converts its own text, and only one whose
    // format is not the new one yet: its text in the new format stands.
    auto *command = new CUndoCommand(
        toFormatted ? QCoreApplication::translate("CInspectorWidget", "Change text format to rich text")
                    : QCoreApplication::translate("CInspectorWidget", "Change text format to plain text"));
    int converted = 0;
    for (const QString &path : selectedPaths()) {
        const CBlock *block = editor()->project()->blockByPath(path);
        const auto *article = block ? qobject_cast<const CArticleDelegate *>(block->delegate()) : nullptr;
        // Skips paths that are not text widgets and those already in the new format. With index 1,
        // a plain widget compares false with true and is converted; a formatted one compares true
        // with true and is skipped.
        if (!article || (article->textFormat() != Plain) == toFormatted)
            continue;
        // Both changes are children of the one command, so format and text go together. Each
        // widget gets its own pair because the converted text differs from widget to widget.
        auto *format = new CDelegatePropertyCommand(editor()->magazine(), {path}, CBlock::Text, command);
        format->setProperty(CArticleDelegate::TextFormatProperty, index);
        auto *text = new CDelegatePropertyCommand(editor()->magazine(), {path}, CBlock::Text, command);
        // Escapes characters with a meaning in HTML, so a typed less-than sign stays a visible
        // character instead of opening a tag.
        if (toFormatted)
            text->setProperty(CArticleDelegate::RichTextProperty, Qt::convertFromPlainText(article->plainText()));
        else
            text->setProperty(CArticleDelegate::PlainTextProperty, toPlain(article->richText()));
        ++converted;
    }
    // An empty command is not handed on, so it is deleted here. The box returns to the current
    // widget's format or, without one, to the other entry: a choice of 1 goes back to 0.
    if (!converted) {
        delete command;
        const CBlock *block = currentBlock();
        const auto *article = block ? qobject_cast<const CArticleDelegate *>(block->delegate()) : nullptr;
        CEditorUtils::ChangeHelper::setProgrammatically(selector, article ? article->textFormat() : int(!index));
        return;
    }
    emit execCommand(command);
}

void CInspectorWidgetArticlePage::whenDelegateArticleOpenTextEditorClicked()
{
    // Built on first use and kept for later openings. Being application modal, it keeps the user
    // from selecting another widget while it is open.
    if (!m_textEditor) {
        m_textEditor = new CTextEditor(nullptr);
        m_textEditor->setWindowModality(Qt::ApplicationModal);
        // Room for a page of text, over the middle of the screen.
        m_textEditor->resize(640, 480);
        // Subtracting the window's own centre gives its top left corner: on a free area of 1920 by
        // 1080 starting at 0,0, the centres 959,539 and 319,239 put it at 640,300.
        if (const QScreen *screen = this->screen())
            m_textEditor->move(screen->availableGeometry().center() - m_textEditor->rect().center());
        connect(m_textEditor, &CTextEditor::closed, this, &CInspectorWidgetArticlePage::whenTextEditorClosed);
    }
    const CBlock *block = currentBlock();
    const auto *article = block ? qobject_cast<const CArticleDelegate *>(block->delegate()) : nullptr;
    if (article) {
        if (const CStyle *style = block->style())
            m_textEditor->setColor(style->blockBackgroundColorStr());
        if (article->textFormat() == Formatted) {
            m_textEditor->setRichText(article->richText());
            // Read back from the editor, not taken from the model, because the editor may write
            // the same text as different HTML, which would look like an edit on closing.
            m_textEditorLoadedText = m_textEditor->toRichText();
        } else {
            m_textEditor->setPlainText(article->plainText());
            m_textEditorLoadedText = m_textEditor->toPlaintText();
        }
    }
    m_textEditor->showNormal();
}

void CInspectorWidgetArticlePage::whenTextEditorClosed()
{
    const CBlock *block = currentBlock();
    const auto *article = block ? qobject_cast<const CArticleDelegate *>(block->delegate()) : nullptr;
    // With no text widget current there is no format to read the text in, and nothing is written.
    if (!article)
        return;
    const bool formatted = article->textFormat() == Formatted;
    const QString text = formatted ? m_textEditor->toRichText() : m_textEditor->toPlaintText();
    // An editor closed as it was opened changes nothing.
    if (text == m_textEditorLoadedText)
        return;
    // Set before writing, so that closing the editor again with the same text, as closeTextEditor
    // may do, makes no second change.
    m_textEditorLoadedText = text;
    const int property = formatted ? CArticleDelegate::RichTextProperty : CArticleDelegate::PlainTextProperty;
    // Goes to all selected widgets, though the text was loaded from the current one alone.
    setDelegateProperty(selectedPaths(), property, text);
}

void CInspectorWidgetArticlePage::on_delegateArticleImage_clicked()
{
    browseForFile(CEditorDataProcessor::QueriedDelegateArticleFile, selectedPaths());
}

void CInspectorWidgetArticlePage::on_delegateArticleRemoveImage_clicked()
{
    // An empty file name is what removes the picture, in every selected widget.
    setDelegateProperty(selectedPaths(), CArticleDelegate::PictureFileProperty, QString());
}

void CInspectorWidgetArticlePage::on_pushButtonTextFont_clicked()
{
    // The page has no font settings itself; the inspector passes the request on.
    emit onControlsFont();
}

#include "testmain.h"

#include "editorfixture.h"

#include "database/cformsqldatasettings.h"
#include "window/cstartup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

// A label's text as it is drawn: without its markup.
QString shownText(QString text, bool richText)
{
    if (!richText)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A button's text as it is drawn: without its mnemonic marks.
QString buttonText(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString describe(const QWidget *widget, const QString &text, int needed, int has)
{
    QString where;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            where = w->objectName();
            break;
        }
    }
    return QStringLiteral("%1 (%2) \"%3\": needs %4, has %5")
        .arg(where, QLatin1String(widget->metaObject()->className()), text)
        .arg(needed)
        .arg(has);
}

// Whether a label shows all of its text.
QString labelCut(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QString();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QString text = shownText(label->text(), rich);
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return needed > label->height() ? describe(label, text, needed, label->height()) : QString();
    }
    const int needed = widestLine(label->fontMetrics(), text) + 2 * label->margin() + qMax(0, label->indent());
    const int has = label->contentsRect().width();
    return needed > has ? describe(label, text, needed, has) : QString();
}

QString buttonCut(const QAbstractButton *button)
{
    const QString text = buttonText(button->text());
    if (text.isEmpty())
        return QString();
    const QFontMetrics metrics = button->fontMetrics();
    const int textWidth = widestLine(metrics, text);
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    int needed = 0;
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        needed = button->sizeHint().width();
    } else if (auto *push = qobject_cast<const QPushButton *>(button)) {
        // The style's frame and margins around the text, without the
        // style's smallest width for buttons with a text.
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        needed = push->style()
                     ->sizeFromContents(QStyle::CT_PushButton, &option,
                                        QSize(textWidth + iconWidth, metrics.height()), push)
                     .width();
    } else if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return QString();
        needed = tool->sizeHint().width();
    } else {
        return QString();
    }
    return needed > button->width() ? describe(button, text, needed, button->width()) : QString();
}

// The text a field shows in its editing area.
QString fieldCut(const QWidget *field, const QString &text, int has)
{
    if (text.isEmpty())
        return QString();
    // The line edit's own margin on each side and the cursor.
    const int needed = widestLine(field->fontMetrics(), text) + 2 * 2 + 1;
    return needed > has ? describe(field, text, needed, has) : QString();
}

QString comboCut(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // Any item the author may choose, not only the current one; of the
    // system's fonts only the one shown.
    const bool fonts = qobject_cast<const QFontComboBox *>(combo);
    const int first = fonts ? combo->currentIndex() : 0;
    const int last = fonts ? combo->currentIndex() : combo->count() - 1;
    for (int i = first; i <= last; ++i) {
        const int iconWidth = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        const QString found = fieldCut(combo, combo->itemText(i), field.width() - iconWidth);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString headerCut(const QHeaderView *header)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return QString();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const int needed = header->sectionSizeHint(section);
        if (needed > header->sectionSize(section))
            return describe(header, header->model()->headerData(section, Qt::Horizontal).toString(), needed,
                            header->sectionSize(section));
    }
    return QString();
}

// How much of a widget's width its window shows: its parents may cut it
// at their sides. (Above and below, a scroll area scrolls.)
int shownWidth(const QWidget *widget)
{
    int left = widget->mapToGlobal(QPoint(0, 0)).x();
    int right = left + widget->width();
    for (const QWidget *child = widget; !child->isWindow() && child->parentWidget();
         child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const int parentLeft = parent->mapToGlobal(QPoint(0, 0)).x();
        left = qMax(left, parentLeft);
        right = qMin(right, parentLeft + parent->width());
    }
    return qMax(0, right - left);
}

// Every text among the visible widgets under root that does not fit.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        QString found;
        if (auto *label = qobject_cast<QLabel *>(widget))
            found = labelCut(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            found = buttonCut(button);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            found = comboCut(combo);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            found = fieldCut(spin, spin->text(), spin->findChild<QLineEdit *>()->width());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // Those of spin and combo boxes count as theirs.
            if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
                && !qobject_cast<QComboBox *>(edit->parentWidget()))
                found = fieldCut(edit, edit->text().isEmpty() ? edit->placeholderText() : edit->text(),
                                 edit->contentsRect().width() - edit->textMargins().left()
                                     - edit->textMargins().right());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget))
            found = headerCut(header);
        // One that its parents cut at a side shows less than its width.
        const bool showsText = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                               || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                               || qobject_cast<QLineEdit *>(widget);
        if (found.isEmpty() && showsText && shownWidth(widget) < widget->width())
            found = describe(widget, QStringLiteral("(cut by its parents)"), widget->width(), shownWidth(widget));
        if (!found.isEmpty())
            cut.append(found);
    }
    return cut;
}

// Lays out what changed before anything is measured.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The texts under root that do not fit, with every tab of every tab
// widget in it shown in turn.
void collectCut(QWidget *root, QSet<QString> *cut)
{
    settle();
    for (const QString &text : cutTexts(root))
        cut->insert(text);
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        // Tabs without a tab bar are switched by the program: a window of
        // one kind shows its own page only.
        if (!tabs->isVisible() || tabs->tabBar()->isHidden())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            for (const QString &text : cutTexts(tabs->widget(i)))
                cut->insert(text);
        }
        tabs->setCurrentIndex(current);
    }
}

} // namespace

// Every text of every inspector page, the widget inspector's page of each
// widget kind and the field editor shows whole at the editor's own look:
// each label, button, check box and field, and each column heading.
class TestInspectorTexts : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }

    // Fails with every cut text named.
    static void report(const QSet<QString> &cut)
    {
        QStringList sorted = cut.values();
        sorted.sort();
        for (const QString &text : qAsConst(sorted))
            qWarning().noquote() << "cut:" << text;
        QVERIFY2(sorted.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(sorted.size())));
    }

private slots:
    void initTestCase()
    {
        CStartup::applyLook(qApp);
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        // One widget of every kind after the fixture's own: "0 4" to "0 19".
        auto *page = static_cast<CPage *>(m_fixture.magazine()->childAt(0));
        for (int kind = CBlock::Text; kind <= CBlock::Calendar; ++kind)
            new CBlock(page, CBlock::DelegateType(kind));
        editor()->undoStack()->clear();
    }

    void cleanupTestCase() { m_fixture.stop(); }

    // Each window, with the presentation, the page, the group and each kind
    // of widget current in turn.
    void everyWindowShowsItsTextsWhole_data()
    {
        QTest::addColumn<int>("type");
        for (int type = IInspector::Widget; type <= IInspector::AllInOne; ++type)
            QTest::newRow(qPrintable(IInspector::inspectorName(IInspector::Type(type)))) << type;
    }

    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(int, type);
        QStringList paths{QString(), QStringLiteral("0"), QStringLiteral("0 1")};
        for (int i = 4; i <= 19; ++i)
            paths << QStringLiteral("0 %1").arg(i);
        QSet<QString> cut;
        CInspector *window = m_fixture.window(IInspector::Type(type));
        QVERIFY(window);
        for (const QString &path : qAsConst(paths)) {
            m_fixture.select(path);
            collectCut(window, &cut);
        }
        editor()->hideInspector(IInspector::Type(type));
        report(cut);
    }

    // The field editor on each of its templates.
    void theFieldEditorShowsItsTextsWhole()
    {
        CInspector *window = m_fixture.window(IInspector::Widget);
        m_fixture.select(QStringLiteral("0 2"));
        QSet<QString> cut;
        for (int n = 0; n <= 7; ++n) {
            const QString button = n == 0 ? QStringLiteral("sqlSettingsPushButton")
                                          : QStringLiteral("pushButtonTemplate_%1").arg(n);
            child<QPushButton>(window, qPrintable(button))->click();
            auto *fieldEditor = window->findChild<CFormSqlDataSettings *>();
            QVERIFY(fieldEditor && fieldEditor->isVisible());
            collectCut(fieldEditor, &cut);
            fieldEditor->hide();
        }
        editor()->hideInspector(IInspector::Widget);
        report(cut);
    }
};

QUILLON_TEST_MAIN(TestInspectorTexts)
#include "tst_inspectortexts.moc"

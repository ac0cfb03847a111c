/*
 * Measures the legibility of the main window's texts on rendered pixels instead of trusting
 * palette or style sheet values. A text is rendered, replaced by spaces and rendered again;
 * textContrast() takes the pixels that changed as the glyphs and returns their best contrast with
 * the commonest background colour. Menus, labels, check boxes, the zoom box and the tree all go
 * through this path and must reach 4.5. Texts are put back after measuring, since the slots share
 * one editor. A message handler installed before the look is applied gathers style sheet
 * complaints for the first check.
 */
#include "testmain.h"

#include "model/cblock.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "window/cstartup.h"
#include "model/ccontenttreemenu.h"
#include "model/ceditorcontentmodel.h"
#include "ui_ceditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QTreeView>

#include <cmath>
#include <functional>

namespace {

// Relative luminance and contrast ratio of two colours, as the web's
// accessibility guidelines define them.
double luminance(QRgb colour)
{
    // Turns a stored sRGB value into linear light. For 128, c is about 0.502 and the result about
    // 0.216, so a middle grey gives far less than half the light of white.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0, white gives 1 and a grey gives its own channel
    // value.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of a text on its background, from two renderings of the same
// place: with the text, and with the text blanked out. The pixels that
// differ are the text's; the background is what the blank rendering shows
// most; the text's colour is its pixel farthest from that background.
// Zero when no text was drawn.
double textContrast(const QImage &withText, const QImage &blank, const QRect &area)
{
    // Only the blank rendering is counted, so that thick or dense glyphs can't be mistaken for the
    // background.
    QHash<QRgb, int> counts;
    // The two renderings can differ in size, as a menu may shrink when an entry is blanked. Only
    // places present in both are compared; an empty intersection skips the loops and gives 0.
    const QRect rect = area.intersected(withText.rect()).intersected(blank.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[blank.pixel(x, y)];
    }
    QRgb background = 0;
    // Below any possible count, so the first colour is always taken. On a tie the colour met first
    // in the hash's order stays.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // contrast() never goes below 1, so a result of 0 can't be confused with text that is merely
    // hard to read.
    double best = 0;
    // The strongest pixel counts because smoothed glyph edges are blends with the background and
    // would pull an average down.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (withText.pixel(x, y) != blank.pixel(x, y))
                best = qMax(best, contrast(withText.pixel(x, y), background));
        }
    }
    return best;
}

// RGB32 has no alpha, so pixels from two renderings can be compared directly as colours.
QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// As many spaces as there were characters, rather than an empty text, so that the entry or control
// is still laid out as one that has a text.
QString blanked(const QString &text)
{
    return QString(text.size(), QLatin1Char(' '));
}

// A text set through setter, measured over the widget's area.
double widgetTextContrast(QWidget *widget, const QString &text, const std::function<void(const QString &)> &setter)
{
    // The order matters: the first picture needs the original text still in place, and the text is
    // restored before returning so that later measurements see it.
    const QImage withText = render(widget);
    setter(blanked(text));
    const QImage blank = render(widget);
    setter(text);
    return textContrast(withText, blank, widget->rect());
}

// Adds a menu ahead of its submenus and descends to any depth.
void collectMenus(QMenu *menu, QList<QMenu *> *menus)
{
    menus->append(menu);
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectMenus(action->menu(), menus);
    }
}

} // namespace

// The dark look of the main window keeps every text legible: each enabled
// menu entry and control text stands out from its background by a contrast
// ratio of at least 4.5, measured on rendered pixels.
class TestDarkLook : public QObject
{
    Q_OBJECT

    CEditor *m_editor = nullptr;
    QStringList m_styleWarnings;
    static TestDarkLook *s_self;
    static QtMessageHandler s_previous;

    // Qt takes a plain function pointer as message handler, so this is static and reaches the test
    // object through s_self. Messages are passed on to the previous handler whether or not they
    // were collected, so the test log stays complete.
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("Unknown property")) || message.contains(QLatin1String("style sheet")))
            s_self->m_styleWarnings << message;
        s_previous(type, context, message);
    }

    // Measures the visible, enabled entries one at a time and leaves their texts as they were. A
    // failed check returns from this function only, so the caller goes on to its next menu.
    void checkMenu(QMenu *menu)
    {
        // These menus are measured without being popped up, so the style has to be applied and the
        // size set by hand; the size hint is only right once the menu is polished.
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
        const QString name = menu->objectName().isEmpty() ? menu->title() : menu->objectName();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                continue;
            const QString text = action->text();
            const QImage withText = render(menu);
            action->setText(blanked(text));
            // Blanking can change the width the menu wants. It is resized for the blank picture
            // and back again afterwards, so that actionGeometry() below describes the layout with
            // the full text.
            menu->resize(menu->sizeHint());
            const QImage blank = render(menu);
            action->setText(text);
            menu->resize(menu->sizeHint());
            const double ratio = textContrast(withText, blank, menu->actionGeometry(action));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 / %2: %3").arg(name, text).arg(ratio)));
        }
    }

private slots:
    void initTestCase()
    {
        s_self = this;
        // Installed before the look is applied, so that complaints raised while style sheets are
        // set are caught too. s_self must already be set, because collect() uses it without a
        // check.
        s_previous = qInstallMessageHandler(collect);
        CStartup::applyLook(qApp);
        CProject::instance()->reset();
        CPage *page = CProject::instance()->magazine()->createPage();
        page->setTitle(QStringLiteral("The New Page"));
        new CBlock(page, CBlock::Text);
        m_editor = new CEditor;
        m_editor->contentModel()->reset();
        m_editor->resize(1400, 800);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor));
        // Disabled entries are skipped by checkMenu(), so the menus are measured with the page
        // selected.
        m_editor->setSelectedPath(QStringLiteral("0"));
    }

    void cleanupTestCase()
    {
        // The editor goes first, so that messages from its destruction still pass through the
        // handler.
        delete m_editor;
        qInstallMessageHandler(s_previous);
    }

    void styleSheetsAreUnderstood()
    {
        // Lets pending events run first, since a style sheet may only be applied when a widget is
        // polished or painted.
        QCoreApplication::processEvents();
        QVERIFY2(m_styleWarnings.isEmpty(), qPrintable(m_styleWarnings.join(QLatin1Char('\n'))));
    }

    void menuEntries()
    {
        QList<QMenu *> menus;
        for (QAction *top : m_editor->menuBar()->actions()) {
            if (top->menu())
                collectMenus(top->menu(), &menus);
        }
        // A floor on the count: without it, a search that found no menus would pass with nothing
        // measured. The tree menu and the labels below have the same guard.
        QVERIFY(menus.size() >= 13);
        for (QMenu *menu : qAsConst(menus))
            checkMenu(menu);
    }

    void contentTreeMenuEntries()
    {
        CContentTreeMenu *menu = m_editor->contentTreeMenu();
        int enabled = 0;
        for (QAction *action : menu->actions())
            enabled += action->isEnabled() && !action->isSeparator();
        QVERIFY(enabled >= 3);
        checkMenu(menu);
    }

    void controlTexts()
    {
        Ui::CEditor *ui = m_editor->form();
        QList<QLabel *> labels;
        for (QLabel *label : m_editor->findChildren<QLabel *>()) {
            // findChildren() also descends into dialogs owned by the editor; the window()
            // comparison keeps only labels that belong to the main window itself.
            if (label->isVisible() && label->isEnabled() && !label->text().isEmpty() && label->window() == m_editor)
                labels << label;
        }
        QVERIFY(labels.size() >= 5);
        for (QLabel *label : qAsConst(labels)) {
            const QString text = label->text();
            const double ratio = widgetTextContrast(label, text, [label](const QString &t) { label->setText(t); });
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(text).arg(ratio)));
        }
        for (QCheckBox *box : {ui->checkBoxAlignment, ui->checkBoxShowBoundingBox}) {
            const QString text = box->text();
            const double ratio = widgetTextContrast(box, text, [box](const QString &t) { box->setText(t); });
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(text).arg(ratio)));
        }
        QComboBox *zoom = ui->comboBoxScaleWindow;
        const int index = zoom->currentIndex();
        // The setter rewrites the item rather than the selection, so the current index stays put
        // and the box shows the blanked text in the same place.
        const double ratio = widgetTextContrast(zoom, zoom->currentText(),
                                                [zoom, index](const QString &t) { zoom->setItemText(index, t); });
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("zoom: %1").arg(ratio)));
    }

    void treeEntries()
    {
        QTreeView *tree = m_editor->form()->contentsTree;
        // Clears the selection so that the row is painted in its ordinary colours, not the
        // highlighted ones.
        m_editor->setSelectedPaths({});
        CBase *page = CProject::instance()->magazine()->childAt(0);
        const QString title = page->title();
        const QImage withText = render(tree->viewport());
        page->setTitle(blanked(title));
        const QImage blank = render(tree->viewport());
        // Restored before the row is located, so the rectangle belongs to the original title.
        // visualRect() answers in viewport coordinates, which is why the viewport was rendered and
        // not the whole tree. If the tree didn't follow setTitle(), both pictures would match and
        // the ratio would be 0.
        page->setTitle(title);
        const QRect row = tree->visualRect(m_editor->contentModel()->indexOfItem(page));
        const double ratio = textContrast(withText, blank, row);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("tree: %1").arg(ratio)));
    }

    // An unchecked box shows an empty, light square; a ticked one a mark in it.
    void checkBoxesShowTheirState()
    {
        QCheckBox *box = m_editor->form()->checkBoxAlignment;
        QStyleOptionButton option;
        option.initFrom(box);
        // The style says where it draws the square, in the box's own coordinates, so the pixels
        // can be looked up without assuming a size or margin.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        box->setChecked(false);
        const QImage unchecked = render(box);
        box->setChecked(true);
        const QImage checked = render(box);
        box->setChecked(false);
        const QRgb empty = unchecked.pixel(indicator.center());
        // Light means a luminance above 0.5, which for a grey starts at 188 of 255: 188 gives
        // about 0.503 and 187 about 0.497.
        QVERIFY2(luminance(empty) > 0.5, qPrintable(QString::number(luminance(empty))));
        double mark = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                mark = qMax(mark, contrast(checked.pixel(x, y), empty));
        }
        QVERIFY2(mark >= 4.5, qPrintable(QString::number(mark)));
    }

    // The look gives command link buttons no arrow of their own: each of
    // the window's carries the icon its form gives it.
    void commandLinksCarryTheirOwnIcons()
    {
        // A bare command link button takes its icon from the style, so a null icon here shows that
        // the applied look supplies none.
        QVERIFY(QCommandLinkButton().icon().isNull());
        const QList<QCommandLinkButton *> buttons = m_editor->findChildren<QCommandLinkButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QCommandLinkButton *button : buttons)
            QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        // Other standard icons still come from the style.
        QVERIFY(!qApp->style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
    }
};

TestDarkLook *TestDarkLook::s_self = nullptr;
QtMessageHandler TestDarkLook::s_previous = nullptr;

QUILLON_TEST_MAIN(TestDarkLook)
#include "tst_darklook.moc"

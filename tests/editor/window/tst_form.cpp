/*
 * Checks the form Ui::CEditor as setupUi() leaves it on a bare QMainWindow, with no editor logic
 * running. The tables at the top hold the expected names, texts and nesting; the _data slots turn
 * them into rows whose tag is the object name, and the test reads that tag back to find the object
 * in a Form of its own. Icons are compared as rendered pixels against the resource files. The last
 * tests leave the form aside and send drag events and a button click straight to a CDnDWidget,
 * with the file chooser answered by a handler.
 */
#include "seams/cfiledialogseam.h"
#include "import/cdndwidget.h"
#include "ui_ceditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

#include "testmain.h"

namespace {

// The form on a plain main window that is never shown. Each test builds its own, so changes such
// as the resize in window() do not reach another test.
struct Form
{
    Form() { ui.setupUi(&window); }

    // Searches the whole tree below the window and gives null when no object has both the name and
    // the type, so callers verify the result first.
    template<typename T = QObject>
    T *find(const QString &name) const { return window.findChild<T *>(name); }

    // Owns what setupUi() creates; the pointers in ui are valid only as long as this window lives.
    QMainWindow window;
    Ui::CEditor ui;
};

struct NameText
{
    const char *name;
    const char *text;
};

// A menu's expected place: inside is the object name of its parent widget, which is "menuBar" for
// a top-level menu and the outer menu's name for a submenu.
struct MenuRow
{
    const char *name;
    const char *title;
    const char *inside;
};

// className is compared exactly, so a subclass does not pass for its base. holder is the nearest
// ancestor listed in the table, not necessarily the direct parent, which leaves room for unlisted
// frames in between.
struct TreeRow
{
    const char *name;
    const char *className;
    const char *holder;
};

// Every action of the form with its text, and every menu with its title
// and the menu bar or menu it sits in.
const NameText formActions[] = {
    {"actionUndo", "&Undo"},
    {"actionRedo", "&Redo"},
    {"actionNew", "&New"},
    {"actionOpen", "&Open..."},
    {"actionTemplates", "Templates..."},
    {"actionSave", "&Save"},
    {"actionSaveAs", "Sa&ve as..."},
    {"actionRun", "&Run"},
    {"actionPrint", "&Print..."},
    {"actionQuit", "&Quit"},
    {"actionExport_to_mobile", "Export to Mobile"},
    {"actionExport_to_windows", "Export to Windows"},
    {"actionExport_to_mac", "Export to Mac"},
    {"actionDeselect", "&Deselect"},
    {"actionCopy", "&Copy"},
    {"actionPaste", "&Paste"},
    {"actionDelete", "D&elete"},
    {"actionConvert", "&Video Format Compatibility"},
    {"actionUpdates", "&Check for updates"},
    {"actionFix_fast_render", "Single thread render"},
    {"actionSelect", "&Select file"},
    {"actionAdd_page", "&Add page"},
    {"actionAddGroup", "Add group"},
    {"actionCreateGroupFromSelection", "Group selection"},
    {"actionGallery", "&Gallery"},
    {"actionVideo", "&Video"},
    {"actionArticle", "Artic&le"},
    {"actionPDF", "&PDF"},
    {"actionWeb", "&Web"},
    {"actionInteractive_image", "&Interactive image"},
    {"actionAudio", "A&udio"},
    {"actionAnimation", "A&nimation"},
    {"actionCamera", "&Camera"},
    {"actionYouTube", "&YouTube"},
    {"actionMap", "&Map"},
    {"actionChart", "C&hart"},
    {"action3d_model", "&3d model"},
    {"actionTable", "&Table"},
    {"actionControls", "Controls"},
    {"actionCopy_style", "&Copy style"},
    {"actionPaste_style", "&Paste style"},
    {"actionApply_current_style_to_page", "&Apply current style to page"},
    {"actionApply_current_style_to_presentation", "Apply current &style to presentation"},
    {"actionSet_style_as_default", "Set style as default"},
    {"actionClear_default_style", "Clear default style"},
    {"actionNew_style", "Create from Selection"},
    {"actionForward", "Turn &forward"},
    {"actionBack", "Turn &back"},
    {"actionPageLayoutFree", "&Free"},
    {"actionPageLayoutRandom", "&Random"},
    {"actionPageLayoutSymmetric", "&Symmetric"},
    {"actionPageLayoutTable1ToX", "&Vertically"},
    {"actionPageLayoutTable2ToX", "&Vertically by 2"},
    {"actionPageLayoutTable3ToX", "&Vertically by 3"},
    {"actionPageLayoutTableXTo1", "&Horizontally"},
    {"actionPageLayoutTableXTo2", "&Horizontally by 2"},
    {"actionPageLayoutTableXTo3", "&Horizontally by 3"},
    {"actionSingle_windows", "&Separate windows"},
    {"actionInspector", "&Inspector"},
    {"actionActions", "&Actions"},
    {"actionShowUndoActions", "&Undo stack"},
    {"actionPortraitOrientation", "&Portrait mode"},
    {"actionLandscapeOrientation", "&Landscape mode"},
    {"actionShow_inspectors", "&Show inspectors"},
    {"actionHide_inspectors", "&Hide inspectors"},
    {"actionWidget", "&Widget"},
    {"actionGeometry", "&Geometry"},
    {"actionAppearance", "&Appearance"},
    {"actionInteractive", "&Interactive"},
    {"actionPresentation", "&Presentation"},
    {"actionPage", "Page"},
    {"actionToolbar", "&Toolbar"},
    {"actionMenu", "&Contents"},
    {"actionFont", "&Font"},
    {"actionEmail", "&Email"},
    {"actionCirclemenu", "Ci&rclemenu"},
    {"actionAbout", "&About Quillon"},
    {"actionQuillon_Help", "&Quillon Help"},
    {"actionTutorials", "Tutorials"},
    {"actionService_and_Support", "&Service and Support"},
    {"actionCalendar", "Calendar"},
};
// Thirteen rows, which must keep the same names as the entries table in menus_data(). A menu
// without a match there is expected to be empty and fails in menus().
const MenuRow formMenus[] = {
    {"menu_File", "&File", "menuBar"},
    {"menuExport", "Export", "menu_File"},
    {"menu_Edit", "&Edit", "menuBar"},
    {"menuPreferences", "Editor pre&ferences", "menu_Edit"},
    {"menuInsert", "&Insert", "menuBar"},
    {"menuFormat", "For&mat", "menuBar"},
    {"menuUsers_style", "User style", "menuFormat"},
    {"menuPage", "&Page", "menuBar"},
    {"menuAlignment_2", "&Widgets layout", "menuPage"},
    {"menuView", "&View", "menuBar"},
    {"menuOrientation", "&Orientation", "menuView"},
    {"menuInspectors", "I&nspectors", "menuView"},
    {"menu_Help", "&Help", "menuBar"},
};

// Names that carry behaviour (slots connect by them, the window looks
// them up), each with the nearest such widget that holds it.
const TreeRow behaviourWidgets[] = {
    {"centralwidget", "QWidget", "CEditor"},
    {"frame", "QFrame", "centralwidget"},
    {"dndWidget", "CDnDWidget", "frame"},
    {"buttonPageLayoutTool", "QToolButton", "frame"},
    {"toolButtonOpenMenu", "QToolButton", "frame"},
    {"checkBoxAlignment", "QCheckBox", "frame"},
    {"frameWidgetOne", "QFrame", "frame"},
    {"buttonOpenWidgets", "QCommandLinkButton", "frameWidgetOne"},
    {"frameWidgets", "QFrame", "frame"},
    {"pushButtonBlockGallery", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockVideo", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockText", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockPDF", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockWeb", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockImgmap", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockSound", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockDragVideo", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockCamera", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockYoutube", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockMap", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockChart", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlock3dModel", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockCalendar", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockTable", "QCommandLinkButton", "frameWidgets"},
    {"pushButtonBlockControls", "QCommandLinkButton", "frameWidgets"},
    {"buttonOpenActions", "QCommandLinkButton", "frame"},
    {"labelActionsNumber", "QLabel", "frame"},
    {"buttonPauseActions", "QCommandLinkButton", "frame"},
    {"buttonOpenInspector", "QCommandLinkButton", "frame"},
    {"commandLinkButtonPlay", "QCommandLinkButton", "frame"},
    {"frameNavigation", "QFrame", "centralwidget"},
    {"contentsTree", "QTreeView", "frameNavigation"},
    {"commandLinkAddPage", "QCommandLinkButton", "frameNavigation"},
    {"commandLinkAddGroup", "QCommandLinkButton", "frameNavigation"},
    {"commandLinkButtonItemUp", "QCommandLinkButton", "frameNavigation"},
    {"commandLinkButtonItemDown", "QCommandLinkButton", "frameNavigation"},
    {"commandLinkButtonDeleteItem", "QCommandLinkButton", "frameNavigation"},
    {"presentationFrame", "QFrame", "centralwidget"},
    {"scrollAreaQuick", "QScrollArea", "presentationFrame"},
    {"scrollAreaWidgetQuick", "QWidget", "scrollAreaQuick"},
    {"frameStatus", "QFrame", "presentationFrame"},
    {"frameAlign", "QFrame", "frameStatus"},
    {"buttonAlignLeft", "QPushButton", "frameAlign"},
    {"buttonAlignH", "QPushButton", "frameAlign"},
    {"buttonAlignRight", "QPushButton", "frameAlign"},
    {"buttonAlignTop", "QPushButton", "frameAlign"},
    {"buttonAlignV", "QPushButton", "frameAlign"},
    {"buttonAlignBottom", "QPushButton", "frameAlign"},
    {"buttonDistributeH", "QPushButton", "frameAlign"},
    {"buttonDistributeV", "QPushButton", "frameAlign"},
    {"buttonAlignHeight", "QPushButton", "frameAlign"},
    {"buttonAlignWidth", "QPushButton", "frameAlign"},
    {"frameResize", "QFrame", "frameStatus"},
    {"buttonFillBlockPageWidth", "QPushButton", "frameResize"},
    {"buttonFillBlockPageHeight", "QPushButton", "frameResize"},
    {"errorStatus", "QLabel", "frameStatus"},
    {"checkBoxCompatibilityMode", "QCheckBox", "frameStatus"},
    {"checkBoxShowBoundingBox", "QCheckBox", "frameStatus"},
    {"comboBoxRatio", "QComboBox", "frameStatus"},
    {"comboBoxScaleWindow", "QComboBox", "frameStatus"},
    {"menuBar", "QMenuBar", "CEditor"},
};

// Only the names in behaviourWidgets count as holders, so adding a row for a frame also changes
// the expected holder of the listed widgets inside it.
QSet<QString> behaviourNames()
{
    QSet<QString> names;
    for (const TreeRow &row : behaviourWidgets)
        names.insert(QString::fromLatin1(row.name));
    return names;
}

// The nearest widget holding object whose name is one of names.
QString holderName(QObject *object, const QSet<QString> &names)
{
    // Starts at the parent, so an object is not its own holder. For buttonAlignLeft the walk meets
    // frameAlign before frameStatus and stops there.
    for (QObject *up = object->parent(); up; up = up->parent()) {
        // The main window is not in the table, so it needs the cast to end the walk; centralwidget
        // gets its holder "CEditor" this way.
        if (names.contains(up->objectName()) || qobject_cast<QMainWindow *>(up))
            return up->objectName();
    }
    // Reached when no listed widget and no main window lies above the object. An empty name
    // matches no row of the table.
    return QString();
}

// Entries of a menu by object name, "-" for a separator, a submenu by the
// name of its menu.
QStringList entryNames(const QWidget *menu)
{
    QStringList names;
    // Takes the actions in display order, so comparing the result checks the order of entries and
    // separators as well as their presence.
    for (QAction *action : menu->actions()) {
        // Asked first, because a separator is an action too and would otherwise be listed under
        // its own object name.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// Brings both sides of a comparison to one pixel format, since QImage treats images of different
// formats as unequal even when they look the same.
QImage iconImage(const QIcon &icon, const QSize &size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Goes through QIcon like the button's own icon does, so both are scaled by the same code and the
// pixels can match exactly.
QImage fileImage(const QString &path, const QSize &size)
{
    return iconImage(QIcon(path), size);
}

// Marks every translated text with its context, so a test can tell
// translated texts from untranslated ones.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty. This one makes up its texts,
    // so it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null result tells Qt that there is no translation, so an empty text stays empty and
        // does not turn into "CEditor|".
        if (!sourceText || !*sourceText)
            return QString();
        // "&File" looked up in the context CEditor becomes "CEditor|&File".
        return QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
};

} // namespace

// The tests share no fields and can run in any order. Two of them change global state, the
// translator and the file chooser handler, and each undoes that before its first check on the
// result.
class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void widgetTree_data();
    void widgetTree();
    void actions_data();
    void actions();
    void actionStates();
    void menus_data();
    void menus();
    void choosers();
    void buttonIcons_data();
    void buttonIcons();
    void alignmentIcons_data();
    void alignmentIcons();
    void layoutMenuIcons();
    void resourceFiles_data();
    void resourceFiles();
    void startState();
    void contentsTree();
    void translationContext();
    void dropAreaInForm();
    void dropAreaAcceptsEveryDrag_data();
    void dropAreaAcceptsEveryDrag();
    void dropAreaRefusesMoveOnlyDrop();
    void openFilesDialog_data();
    void openFilesDialog();
};

void TestForm::window()
{
    Form form;
    QCOMPARE(form.window.objectName(), QStringLiteral("CEditor"));
    // The window has not been shown, so this is the size written in the form and not one given by
    // a window manager.
    QCOMPARE(form.window.size(), QSize(1410, 768));
    QCOMPARE(form.window.minimumSize(), QSize(640, 0));
    QVERIFY(!form.window.documentMode());
    QVERIFY(form.window.windowTitle().isEmpty());
    QCOMPARE(form.window.centralWidget(), form.ui.centralwidget);
    QCOMPARE(form.window.menuBar(), form.ui.menuBar);

    // Asks for less than the minimum and must be held at 640. The minimum height of 0 sets no
    // limit, so the height is not checked.
    form.window.resize(100, 100);
    QCOMPARE(form.window.width(), 640);

    // No tool bar, dock, splitter or status bar objects: the toolbar is a frame.
    QVERIFY(form.window.findChildren<QToolBar *>().isEmpty());
    // Looked up with findChildren() because an accessor such as QMainWindow::statusBar() creates
    // the object it is asked for, and the check would then find its own creation.
    QVERIFY(form.window.findChildren<QDockWidget *>().isEmpty());
    QVERIFY(form.window.findChildren<QSplitter *>().isEmpty());
    QVERIFY(form.window.findChildren<QStatusBar *>().isEmpty());
}

void TestForm::widgetTree_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("holder");

    // The row's tag is the object name, so a name may appear only once in the table.
    for (const TreeRow &row : behaviourWidgets)
        QTest::newRow(row.name) << QString::fromLatin1(row.className) << QString::fromLatin1(row.holder);
}

void TestForm::widgetTree()
{
    QFETCH(QString, className);
    QFETCH(QString, holder);
    Form form;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Searches for QObject and not QWidget, so that an object of another kind with the same name
    // counts as a duplicate too.
    QList<QObject *> found = form.window.findChildren<QObject *>(name);
    // The drop area builds its own inner form.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&form](QObject *object) {
                                   // Begins at the parent, so dndWidget itself stays in the list
                                   // and its own row can find it; only what lies inside it is
                                   // dropped.
                                   for (QObject *up = object->parent(); up; up = up->parent()) {
                                       if (up == form.ui.dndWidget)
                                           return true;
                                   }
                                   return false;
                               }),
                found.end());
    // Two objects of one name would make a lookup by name ambiguous. This check also guards the
    // first() calls below, which need a list that is not empty.
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    QCOMPARE(holderName(found.first(), behaviourNames()), holder);
}

void TestForm::actions_data()
{
    QTest::addColumn<QString>("text");
    // The ampersands belong to the expected text: they mark the keyboard mnemonic, so moving one
    // to another letter fails the row.
    for (const NameText &row : formActions)
        QTest::newRow(row.name) << QString::fromUtf8(row.text);
}

void TestForm::actions()
{
    QFETCH(QString, text);
    Form form;
    const QList<QAction *> found = form.window.findChildren<QAction *>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(found.size(), 1);
    QAction *action = found.first();
    QCOMPARE(QString::fromLatin1(action->metaObject()->className()), QStringLiteral("QAction"));
    // The window owns the action, while a menu only refers to it, so the action does not depend on
    // the menu that shows it.
    QCOMPARE(action->parent(), &form.window);
    QCOMPARE(action->text(), text);
}

// Walks through the named actions of the form, not through a table. The sets below list the
// exceptions only, and an action missing from them must have the default, so one that gains a
// shortcut or a check mark unannounced fails here.
void TestForm::actionStates()
{
    const QSet<QString> checkable{"actionConvert", "actionUpdates", "actionFix_fast_render",
                                  "actionSingle_windows", "actionInspector", "actionActions",
                                  "actionShowUndoActions", "actionPortraitOrientation",
                                  "actionLandscapeOrientation"};
    const QHash<QString, QString> shortcuts{{"actionNew", "Ctrl+N"}, {"actionOpen", "Ctrl+O"},
                                            {"actionSaveAs", "Ctrl+Shift+S"}, {"actionQuit", "Ctrl+Shift+Q"},
                                            {"actionPrint", "Ctrl+P"}, {"actionInspector", "Ctrl+I"}};
    const QHash<QString, QString> toolTips{
        {"actionNew", "Create a new magazine"},
        {"actionOpen", "Open an existing file"},
        {"actionSaveAs", "Save the magazine to disc"},
        {"actionPrint", "Print the current magazine view"},
        {"actionTable", "Table"},
        {"actionCalendar", "Add calendar"},
        {"actionPageLayoutTable1ToX", "Vertically"},
        {"actionPageLayoutTable2ToX", "Vertically by 2"},
        {"actionPageLayoutTable3ToX", "Vertically by 3"},
        {"actionPageLayoutTableXTo1", "Horizontally"},
        {"actionPageLayoutTableXTo2", "Horizontally by 2"},
        {"actionPageLayoutTableXTo3", "Horizontally by 3"},
        {"actionAbout", "About Quillon"}};

    Form form;
    int named = 0;
    for (QAction *action : form.window.findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue; // the menus' own actions
        ++named;
        QCOMPARE(action->isCheckable(), checkable.contains(name));
        // One action starts checked and, in the next check, one starts disabled; the comparison
        // with the name covers the exception and the rule together.
        QCOMPARE(action->isChecked(), name == QLatin1String("actionUpdates"));
        QCOMPARE(action->isEnabled(), name != QLatin1String("actionShow_inspectors"));
        // An action that is not in the table yields an empty key sequence, which means that it
        // must have no shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(shortcuts.value(name)));
        // Without a tooltip of its own an action shows its text.
        QAction plain;
        // Lets Qt work out the default, which is the text without mnemonic and dots: "&Save" gives
        // "Save" and "Templates..." gives "Templates". Repeating that rule here could drift from
        // Qt's.
        plain.setText(action->text());
        const QString toolTip = toolTips.value(name, plain.toolTip());
        QCOMPARE(action->toolTip(), toolTip);
        // Both sides are true for an action without an icon: only the page layout actions may have
        // one, and each of them must.
        QCOMPARE(action->icon().isNull(), !name.startsWith(QLatin1String("actionPageLayout")));
    }
    // Equals the number of rows in formActions. An action added to the form without a row there
    // passes actions() unnoticed and is caught by this count, so change the two together.
    QCOMPARE(named, 81);
    // The icon text has no ampersand, although the action's text is "&About Quillon".
    QCOMPARE(form.ui.actionAbout->iconText(), QStringLiteral("About Quillon"));
}

void TestForm::menus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QStringList>("entries");

    // Written in the notation of entryNames(): "-" is a separator and a submenu stands under its
    // menu's name. The order is the order on screen.
    const QHash<QString, QStringList> entries{
        {"menu_File", {"actionNew", "actionOpen", "actionTemplates", "actionSave", "actionSaveAs", "-",
                       "menuExport", "-", "actionRun", "-", "actionPrint", "-", "actionQuit"}},
        {"menuExport", {"actionExport_to_mobile", "actionExport_to_windows", "actionExport_to_mac"}},
        {"menu_Edit", {"actionUndo", "actionRedo", "-", "actionDeselect", "-", "actionCopy", "actionPaste",
                       "actionDelete", "-", "menuPreferences"}},
        {"menuPreferences", {"actionConvert", "actionUpdates", "actionFix_fast_render"}},
        {"menuInsert", {"actionSelect", "-", "actionAdd_page", "-", "actionAddGroup",
                        "actionCreateGroupFromSelection", "-", "actionGallery", "actionVideo", "actionArticle",
                        "actionPDF", "actionWeb", "actionInteractive_image", "actionAudio", "actionAnimation",
                        "actionCamera", "actionYouTube", "actionMap", "actionChart", "action3d_model",
                        "actionTable", "actionControls", "actionCalendar"}},
        {"menuFormat", {"actionCopy_style", "actionPaste_style", "-", "actionApply_current_style_to_page",
                        "actionApply_current_style_to_presentation", "actionSet_style_as_default",
                        "actionClear_default_style", "menuUsers_style"}},
        {"menuUsers_style", {"actionNew_style", "-"}},
        {"menuPage", {"actionForward", "actionBack", "-", "menuAlignment_2"}},
        {"menuAlignment_2", {"actionPageLayoutFree", "actionPageLayoutRandom", "actionPageLayoutSymmetric",
                             "actionPageLayoutTable1ToX", "actionPageLayoutTable2ToX", "actionPageLayoutTable3ToX",
                             "actionPageLayoutTableXTo1", "actionPageLayoutTableXTo2",
                             "actionPageLayoutTableXTo3"}},
        {"menuView", {"menuOrientation", "-", "actionSingle_windows", "-", "actionInspector", "menuInspectors",
                      "actionActions", "actionShowUndoActions"}},
        {"menuOrientation", {"actionPortraitOrientation", "actionLandscapeOrientation"}},
        {"menuInspectors", {"actionShow_inspectors", "actionHide_inspectors", "-", "actionWidget",
                            "actionGeometry", "actionAppearance", "actionInteractive", "actionPresentation",
                            "actionPage", "actionToolbar", "actionMenu", "actionFont", "actionEmail",
                            "actionCirclemenu"}},
        {"menu_Help", {"actionAbout", "actionQuillon_Help", "actionTutorials", "actionService_and_Support"}},
    };
    // One list for each row of formMenus. Two lists under the same key would collapse into one and
    // show up here.
    QCOMPARE(entries.size(), 13);
    for (const MenuRow &row : formMenus)
        QTest::newRow(row.name) << QString::fromUtf8(row.title) << QString::fromLatin1(row.inside)
                                << entries.value(QString::fromLatin1(row.name));
    // The menu bar gets a row of its own, as it is the holder of the top-level menus. Its title
    // stays empty and is not compared, and its parent is the main window.
    QTest::newRow("menuBar") << QString() << QStringLiteral("CEditor")
                             << QStringList{"menu_File", "menu_Edit", "menuInsert", "menuFormat", "menuPage",
                                            "menuView", "menu_Help"};
}

void TestForm::menus()
{
    QFETCH(QString, title);
    QFETCH(QString, inside);
    QFETCH(QStringList, entries);
    Form form;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // QWidget is the common base of QMenu and QMenuBar, so the menu bar's row works with the same
    // lookup.
    const QList<QWidget *> found = form.window.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *menu = found.first();
    // Null for the menu bar, which has no title to compare.
    if (auto *qmenu = qobject_cast<QMenu *>(menu)) {
        QCOMPARE(QString::fromLatin1(menu->metaObject()->className()), QStringLiteral("QMenu"));
        QCOMPARE(qmenu->title(), title);
    }
    // The parent and the list of entries are separate facts in Qt: a menu can be created under one
    // widget and shown by another. The next check covers what is shown.
    QCOMPARE(menu->parentWidget()->objectName(), inside);
    QCOMPARE(entryNames(menu), entries);
}

void TestForm::choosers()
{
    Form form;
    // The blanks inside and before the texts are part of the items, as they line up the columns,
    // and are compared exactly.
    const QStringList ratios{"Current ratio",
                             "4:3       2048x1536   iPad 3",
                             "            1024x768     iPad 1,2",
                             "            320x240       Android",
                             "3:2       960x640       iPhone 4,4s",
                             "            480x320       iPhone 3GS",
                             "16:10   1280x800",
                             "            800x480",
                             "17:10   1024x600",
                             "16:9     1920x1080   iPhone 6 Plus",
                             "            1334x750     iPhone 6",
                             "            1134x640     iPhone 5",
                             "            854x480       Android",
                             "            640x360       Android"};
    // Collected into one list so that a single comparison covers the number, order and text of the
    // items.
    QStringList texts;
    for (int i = 0; i < form.ui.comboBoxRatio->count(); ++i)
        texts << form.ui.comboBoxRatio->itemText(i);
    QCOMPARE(texts, ratios);
    QCOMPARE(form.ui.comboBoxRatio->currentIndex(), 0);
    QCOMPARE(form.ui.comboBoxRatio->toolTip(), QStringLiteral("Project preview at different screen resolutions"));

    // The list is used again, so the ratio texts must go first.
    texts.clear();
    for (int i = 0; i < form.ui.comboBoxScaleWindow->count(); ++i)
        texts << form.ui.comboBoxScaleWindow->itemText(i);
    // The outer parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    QCOMPARE(texts, (QStringList{"Fit to page", "100%", "75%", "50%", "25%"}));
    QCOMPARE(form.ui.comboBoxScaleWindow->currentIndex(), 0);
    QCOMPARE(form.ui.comboBoxScaleWindow->currentText(), QStringLiteral("Fit to page"));
    QCOMPARE(form.ui.comboBoxScaleWindow->maximumWidth(), 100);
    QCOMPARE(form.ui.comboBoxScaleWindow->toolTip(), QStringLiteral("Workspace zoom"));
}

void TestForm::buttonIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("iconSize"); // invalid: left to the style
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QSize>("maximumSize");
    QTest::addColumn<QString>("toolTip");

    // The common maximum size of the toolbar's large buttons. The zero size below it stands for a
    // button without a minimum.
    const QSize top(47, 50);
    const QSize none(0, 0);
    const QSize icon(32, 32);
    struct Block
    {
        const char *name;
        const char *file;
        const char *toolTip;
    };
    // Only the parts that differ from button to button; the loop below adds the folder and the
    // sizes.
    static const Block blocks[] = {
        {"pushButtonBlockGallery", "gallery.png", "Add a gallery widget"},
        {"pushButtonBlockVideo", "video.png", "Add a video widget"},
        {"pushButtonBlockText", "article.png", "Add a text widget"},
        {"pushButtonBlockPDF", "pdf.png", "Add a PDF document widget"},
        {"pushButtonBlockWeb", "web.png", "Add a web widget"},
        {"pushButtonBlockImgmap", "diorama.png", "Add an interactive image widget"},
        {"pushButtonBlockSound", "audio.png", "Add an audio widget"},
        {"pushButtonBlockDragVideo", "animation.png", "Add an animated widget"},
        {"pushButtonBlockCamera", "camera.png", "Add a camera widget"},
        {"pushButtonBlockYoutube", "youtube.png", "Add an online video"},
        {"pushButtonBlockMap", "map.png", "Add an online map widget"},
        {"pushButtonBlockChart", "charts.png", "Add a chart widget"},
        {"pushButtonBlock3dModel", "model3d.png", "Add a 3D model widget"},
        {"pushButtonBlockCalendar", "calendar.png", "Add a calendar widget"},
        {"pushButtonBlockTable", "table.png", "Add a database widget"},
        {"pushButtonBlockControls", "controls.png", "Add a controls widget"},
    };
    for (const Block &block : blocks) {
        const QString name = QString::fromLatin1(block.name);
        // These three have a minimum equal to their maximum, which fixes them at 47 by 50. The
        // other block buttons have no minimum and may shrink.
        const bool withMinimum = name.endsWith(QLatin1String("3dModel")) || name.endsWith(QLatin1String("Table"))
            || name.endsWith(QLatin1String("Controls"));
        // The match is case sensitive: pushButtonBlockMap gets the narrower 30 by 32 icon, while
        // pushButtonBlockImgmap ends in a small "map" and keeps 32 by 32.
        QTest::newRow(block.name) << QStringLiteral(":/resources/blocks/") + QLatin1String(block.file)
                                  << (name.endsWith(QLatin1String("Map")) ? QSize(30, 32) : icon)
                                  << (withMinimum ? top : none) << top << QString::fromLatin1(block.toolTip);
    }
    QTest::newRow("buttonOpenWidgets") << ":/resources/blocks/model3d.png" << icon << none << top
                                       << "Show widgets adding panel";
    QTest::newRow("buttonOpenActions") << ":/resources/editor/script.png" << icon << none << top
                                       << "Show Action Editor";
    // Minimum and maximum share the height 26, so the height is fixed, while the width may lie
    // between 0 and 29.
    QTest::newRow("buttonPauseActions") << ":/resources/editor/pause.png" << QSize(16, 14) << QSize(0, 26)
                                        << QSize(29, 26) << "Suspend actions";
    QTest::newRow("buttonOpenInspector") << ":/resources/editor/app_window.png" << icon << none << top
                                         << "Show Inspector";
    QTest::newRow("commandLinkButtonPlay") << ":/resources/editor/preso_icon.png" << icon << none << top
                                           << "Preview current presentation in full-screen mode";
    // QWIDGETSIZE_MAX is Qt's value for no maximum, so this button is bounded only from below.
    QTest::newRow("toolButtonOpenMenu") << ":/resources/down.svg" << QSize(12, 12) << QSize(27, 50)
                                        << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) << "Select align method";
    // The largest size of the buttons around the contents tree, not the size of their icons.
    const QSize tree(32, 32);
    QTest::newRow("commandLinkAddPage") << ":/resources/editor/menu.png" << QSize(16, 16) << none << tree
                                        << "Add new page";
    QTest::newRow("commandLinkAddGroup") << ":/resources/icons/white/folder_plus_icon&16.png" << QSize(16, 16)
                                         << none << tree << "Add new group";
    // A default QSize is invalid, which makes buttonIcons() expect the icon size of the current
    // style.
    QTest::newRow("commandLinkButtonItemUp") << ":/resources/icons/white/br_up_icon&16.png" << QSize() << none
                                             << tree << "Raise selected item one step";
    QTest::newRow("commandLinkButtonItemDown") << ":/resources/icons/white/br_down_icon&16.png" << QSize()
                                               << none << tree << "Lower selected item one step";
    QTest::newRow("commandLinkButtonDeleteItem") << ":/resources/icons/white/round_minus_icon&16.png" << QSize()
                                                 << none << tree << "Delete selected item";
}

void TestForm::buttonIcons()
{
    QFETCH(QString, path);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, minimumSize);
    QFETCH(QSize, maximumSize);
    QFETCH(QString, toolTip);
    Form form;
    // The rows mix command link buttons with a tool button, so the lookup uses their common base.
    auto *button = form.find<QAbstractButton>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    // Without this, a wrong path could go unseen: a missing file gives an empty image, and two
    // empty images compare as equal.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    // A fresh command link button tells what the style in use prescribes, so the row holds under
    // another style as well.
    if (!iconSize.isValid())
        iconSize = QCommandLinkButton().iconSize();
    QCOMPARE(button->iconSize(), iconSize);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(iconImage(button->icon(), iconSize), fileImage(path, iconSize));
    QCOMPARE(button->minimumSize(), minimumSize);
    QCOMPARE(button->maximumSize(), maximumSize);
    QCOMPARE(button->toolTip(), toolTip);
    // The tool button among the rows is left out, since it carries the text "...", which
    // startState() checks.
    if (qobject_cast<QCommandLinkButton *>(button))
        QVERIFY(button->text().isEmpty());
}

// The icon column holds a bare file name. For "align_left" the test loads align_left.png for the
// normal state and align_left_a.png for the disabled one. The first ten buttons sit in frameAlign,
// the last two in frameResize.
void TestForm::alignmentIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("buttonAlignLeft") << "align_left" << "Align Left";
    QTest::newRow("buttonAlignH") << "align_h" << "Align Centeres Horizontally";
    QTest::newRow("buttonAlignRight") << "align_right" << "Align Right";
    QTest::newRow("buttonAlignTop") << "align_top" << "Align Top";
    QTest::newRow("buttonAlignV") << "align_v" << "Align Centeres Vertically";
    QTest::newRow("buttonAlignBottom") << "align_bottom" << "Align Bottom";
    QTest::newRow("buttonDistributeH") << "distr_h" << "Distribute Horizontally";
    QTest::newRow("buttonDistributeV") << "distr_v" << "Distribute Vertically";
    QTest::newRow("buttonAlignHeight") << "make_height" << "Resize to max height";
    QTest::newRow("buttonAlignWidth") << "make_width" << "Resize to max width";
    QTest::newRow("buttonFillBlockPageWidth") << "make_page_width" << "Fit to page width";
    QTest::newRow("buttonFillBlockPageHeight") << "make_page_height" << "Fit to page height";
}

void TestForm::alignmentIcons()
{
    QFETCH(QString, icon);
    QFETCH(QString, toolTip);
    Form form;
    auto *button = form.find<QPushButton>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button);
    QVERIFY(button->isFlat());
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->maximumSize(), QSize(24, 24));
    QCOMPARE(button->iconSize(), QSize(18, 18));
    QCOMPARE(button->toolTip(), toolTip);

    const QString normal = QStringLiteral(":/resources/editor/align/") + icon + QStringLiteral(".png");
    const QString disabled = QStringLiteral(":/resources/editor/align/") + icon + QStringLiteral("_a.png");
    // Both files must load before any pixels are compared, as missing images would match each
    // other.
    QVERIFY2(!QImage(normal).isNull(), qPrintable(normal));
    QVERIFY2(!QImage(disabled).isNull(), qPrintable(disabled));
    const QSize size(18, 18);
    QCOMPARE(iconImage(button->icon(), size), fileImage(normal, size));
    // The bar starts disabled and then shows the greyed images.
    QCOMPARE(iconImage(button->icon(), size, QIcon::Disabled), fileImage(disabled, size));
    // Makes the two comparisons above meaningful: if both files held the same picture, a button
    // without a disabled image of its own could still pass.
    QVERIFY(fileImage(normal, size) != fileImage(disabled, size));
}

void TestForm::layoutMenuIcons()
{
    // Must follow the order of the menu, as the loop pairs icon and entry by position: index 0 is
    // none.png and index 3 is placer/1-x.svg.
    const QStringList expected{":/resources/editor/none.png",           ":/resources/editor/random.png",
                               ":/resources/editor/symmetric.png",      ":/resources/editor/placer/1-x.svg",
                               ":/resources/editor/placer/2-x.svg",     ":/resources/editor/placer/3-x.svg",
                               ":/resources/editor/placer/x-1.svg",     ":/resources/editor/placer/x-2.svg",
                               ":/resources/editor/placer/x-3.svg"};
    Form form;
    // The position of an entry is the layout it selects.
    const QList<QAction *> entries = form.ui.menuAlignment_2->actions();
    // Also keeps the loop within bounds, since expected.at(i) may not be asked for an index past
    // the end.
    QCOMPARE(entries.size(), expected.size());
    const QSize size(24, 24);
    for (int i = 0; i < entries.size(); ++i) {
        const QString &path = expected.at(i);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        QCOMPARE(iconImage(entries.at(i)->icon(), size), fileImage(path, size));
        QVERIFY(entries.at(i)->shortcut().isEmpty());
    }
}

void TestForm::resourceFiles_data()
{
    // Paths the form or its style sheets name outside the icon tests above.
    QTest::addColumn<QString>("path");
    QTest::newRow("tree_right") << ":/resources/editor/tree_right.svg";
    QTest::newRow("tree_down") << ":/resources/editor/tree_down.svg";
    // Has no counterpart in the tree's style sheet, so only its loading is checked here;
    // dropAreaInForm() compares it with the button that shows it.
    QTest::newRow("editor_plus") << ":/resources/editor/editor_plus.svg";
}

void TestForm::resourceFiles()
{
    QFETCH(QString, path);
    QVERIFY(!QImage(path).isNull());
    Form form;
    const QString sheets = form.ui.contentsTree->styleSheet();
    // A style sheet that names a missing file gives no error in the widget, so the file and its
    // mention in the sheet are checked together. The closing bracket makes the whole path count.
    if (path.contains(QLatin1String("tree_")))
        QVERIFY(sheets.contains(QStringLiteral("url(") + path + QLatin1Char(')')));
}

void TestForm::startState()
{
    Form form;
    QVERIFY(!form.ui.frameAlign->isEnabled());
    QVERIFY(!form.ui.frameResize->isEnabled());
    // The button is disabled through its frame: Qt disables the children together with the parent,
    // so enabling frameAlign brings its buttons along.
    QVERIFY(!form.ui.buttonAlignLeft->isEnabled());
    QVERIFY(form.ui.centralwidget->isEnabled());
    QVERIFY(form.ui.destWidget->isEnabled());

    // The window is not shown, so isVisible() would be false throughout. isHidden() tells whether
    // a widget would stay away once its window opens. Menus are windows of their own and are
    // skipped for that reason.
    for (QWidget *widget : form.window.findChildren<QWidget *>()) {
        // Only the form's own widgets: not Qt's inner ones nor the drop area's.
        if (widget->isWindow() || widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
            || form.ui.dndWidget->isAncestorOf(widget))
            continue;
        QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
    }

    QCOMPARE(form.ui.errorStatus->text(), QStringLiteral("Error status"));
    QCOMPARE(form.ui.checkBoxCompatibilityMode->text(), QStringLiteral("Mobile compatible"));
    QCOMPARE(form.ui.checkBoxCompatibilityMode->toolTip(), QStringLiteral("Emulates an mobile version"));
    QCOMPARE(form.ui.checkBoxShowBoundingBox->text(), QStringLiteral("Show bounding box"));
    QVERIFY(!form.ui.checkBoxShowBoundingBox->isChecked());
    QCOMPARE(form.ui.checkBoxAlignment->text(), QStringLiteral("Alignment"));
    // Only the opening sentence and the paragraph break further down are pinned; the wording
    // between them may change.
    QVERIFY(form.ui.checkBoxAlignment->toolTip().startsWith(
        QStringLiteral("If the Alignment field is enabled, all widgets on the page are realigned automatically")));
    QVERIFY(form.ui.checkBoxAlignment->toolTip().contains(QStringLiteral("deleted.\n\nIf Alignment is disabled")));

    // This button is a plain push button, while the three checked after it keep a pressed state
    // and all start released.
    QVERIFY(!form.ui.buttonOpenWidgets->isCheckable());
    QVERIFY(form.ui.buttonOpenActions->isCheckable());
    QVERIFY(form.ui.buttonOpenInspector->isCheckable());
    QVERIFY(form.ui.buttonPauseActions->isCheckable());
    QVERIFY(!form.ui.buttonOpenActions->isChecked());
    QVERIFY(!form.ui.buttonOpenInspector->isChecked());
    QVERIFY(!form.ui.buttonPauseActions->isChecked());

    QCOMPARE(form.ui.buttonPageLayoutTool->text(), QStringLiteral("PageLayout"));
    QCOMPARE(form.ui.buttonPageLayoutTool->toolTip(), QStringLiteral("Click to redistribute widgets"));
    // In this mode a click triggers the button itself, and a menu opens only when the button is
    // held down.
    QCOMPARE(form.ui.buttonPageLayoutTool->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(form.ui.buttonPageLayoutTool->iconSize(), QSize(33, 33));
    QVERIFY(form.ui.buttonPageLayoutTool->autoRaise());
    QCOMPARE(form.ui.toolButtonOpenMenu->text(), QStringLiteral("..."));

    QCOMPARE(form.ui.labelActionsNumber->toolTip(), QStringLiteral("Selected item actions"));
    QVERIFY(form.ui.labelActionsNumber->text().isEmpty());
    // The captions under the toolbar's controls.
    QStringList captions;
    // Centred alignment and a text single out the captions. The empty labelActionsNumber falls out
    // by its text, and the drop area's labels by their ancestor.
    for (const QLabel *label : form.ui.frame->findChildren<QLabel *>()) {
        if (label->alignment() == Qt::AlignCenter && !label->text().isEmpty()
            && !form.ui.dndWidget->isAncestorOf(label))
            captions << label->text();
    }
    // Sorted because findChildren() follows the object tree and not the layout. "Widgets" is
    // expected twice, as two captions bear it.
    captions.sort();
    QCOMPARE(captions, (QStringList{"Actions", "Add media...", "Inspector", "Run", "Widgets", "Widgets"}));
    QStringList bar;
    // Not sorted, unlike the captions above, so the labels must also be created in this order.
    for (const QLabel *label : form.ui.frameAlign->findChildren<QLabel *>())
        bar << label->text();
    QCOMPARE(bar, (QStringList{"Align", "Distribute", "Resize"}));

    // Equal minimum and maximum fix the bar's height at 33.
    QCOMPARE(form.ui.frameStatus->minimumHeight(), 33);
    QCOMPARE(form.ui.frameStatus->maximumHeight(), 33);
    QCOMPARE(form.ui.scrollAreaQuick->widget(), form.ui.scrollAreaWidgetQuick);
    // Lets the scroll area resize its content widget to fill the view.
    QVERIFY(form.ui.scrollAreaQuick->widgetResizable());
}

void TestForm::contentsTree()
{
    Form form;
    QTreeView *tree = form.ui.contentsTree;
    // With this policy the tree shows no menu itself but emits customContextMenuRequested for
    // others to answer.
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(tree->dragEnabled());
    // Without overwriting, a drop inserts the item as a new one, and an item already there keeps
    // its data. Together with the default move action below, dragging inside the tree rearranges
    // it.
    QVERIFY(!tree->dragDropOverwriteMode());
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragDrop);
    QCOMPARE(tree->defaultDropAction(), Qt::MoveAction);
    QVERIFY(!tree->alternatingRowColors());
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Lets the view assume one height for all rows and skip measuring each, which holds only while
    // the items do look alike.
    QVERIFY(tree->uniformRowHeights());
    QVERIFY(tree->isAnimated());
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->header()->defaultSectionSize(), 84);
    QCOMPARE(tree->minimumHeight(), 230);
    // family() gives the name that was asked for, not the font found for it, so this also passes
    // where that font is not installed.
    QCOMPARE(tree->font().family(), QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(tree->font().pointSize(), 8);

    const QString sheet = tree->styleSheet();
    // The sheet is pinned by its beginning, one rule in the middle and its end, with line breaks
    // and indents counted.
    QVERIFY(sheet.startsWith(QStringLiteral("QTreeView {\nbackground: #333;\n}\nQTreeView:item {\nbackground: #444;")));
    QVERIFY(sheet.contains(QStringLiteral("QTreeView::item:selected {\n    background-color: #0381ef;\n}")));
    QVERIFY(sheet.endsWith(QStringLiteral("QTreeView QHeaderView:section\n{\n    padding: 6px;\n}")));

    QCOMPARE(form.ui.frameNavigation->minimumHeight(), 300);
    // As wide as the all-in-one inspector that opens over its lower part.
    QCOMPARE(form.ui.frameNavigation->maximumWidth(), 380);
}

// Translations are looked up by context and source text together, so a form that asked under
// another context than CEditor would lose them without an error.
void TestForm::translationContext()
{
    MarkingTranslator translator;
    // Needed only while the Form is built, since setupUi() stores the translated texts in the
    // widgets. It is removed before the checks because a failing one returns at once and would
    // leave the translator installed.
    QCoreApplication::installTranslator(&translator);
    Form form;
    QCoreApplication::removeTranslator(&translator);

    QStringList texts;
    for (const QLabel *label : form.ui.frame->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("CEditor|Add media...")));
    QCOMPARE(form.ui.menu_File->title(), QStringLiteral("CEditor|&File"));
    QCOMPARE(form.ui.actionNew->toolTip(), QStringLiteral("CEditor|Create a new magazine"));
    QCOMPARE(form.ui.comboBoxRatio->itemText(1), QStringLiteral("CEditor|4:3       2048x1536   iPad 3"));
    QCOMPARE(form.ui.buttonAlignLeft->toolTip(), QStringLiteral("CEditor|Align Left"));
    // The only text left untranslated.
    QCOMPARE(form.ui.errorStatus->text(), QStringLiteral("Error status"));
    // Style sheets are no texts.
    QVERIFY(form.ui.contentsTree->styleSheet().startsWith(QStringLiteral("QTreeView {")));
}

void TestForm::dropAreaInForm()
{
    Form form;
    CDnDWidget *area = form.ui.dndWidget;
    QCOMPARE(area->minimumSize(), QSize(0, 50));
    // The height is fixed at 50 by the two limits, while the width may grow up to 11111 and take
    // the room that the toolbar leaves.
    QCOMPARE(area->maximumSize(), QSize(11111, 50));
    QVERIFY(area->acceptDrops());
    QCOMPARE(area->toolTip(), QStringLiteral("Click to select files or drag files here"));

    // The button belongs to the drop area's inner form, so form.ui has no pointer to it and it
    // must be found by name.
    auto *button = area->findChild<QPushButton *>(QStringLiteral("addButton"));
    QVERIFY(button);
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->isHidden());
    QCOMPARE(button->iconSize(), QSize(42, 42));
    QCOMPARE(iconImage(button->icon(), QSize(42, 42)), fileImage(QStringLiteral(":/resources/editor/editor_plus.svg"), QSize(42, 42)));
    // The area hands its text on to the button, which starts with an icon alone.
    area->setText(QStringLiteral("+"));
    QCOMPARE(button->text(), QStringLiteral("+"));

    // Only the button area shows; the progress part stays hidden.
    auto *progress = area->findChild<QFrame *>(QStringLiteral("frameProgress"));
    QVERIFY(progress);
    QVERIFY(progress->isHidden());
    QVERIFY(area->findChild<QProgressBar *>(QStringLiteral("progressBar")));
}

void TestForm::dropAreaAcceptsEveryDrag_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");

    // A URI list puts each address on a line of its own, ended by a carriage return and a line
    // feed.
    QTest::newRow("files") << "text/uri-list" << QByteArray("file:///tmp/a.png\r\nfile:///tmp/b.mp4\r\n");
    QTest::newRow("web link") << "text/uri-list" << QByteArray("https://example.org/page\r\n");
    QTest::newRow("plain text") << "text/plain" << QByteArray("some words");
    QTest::newRow("image") << "image/png" << QByteArray("\x89PNG");
    // An unknown format with no content: acceptance must not depend on what the drag carries, and
    // sorting it out is left to the receiver of the signal.
    QTest::newRow("nothing usable") << "application/x-unknown" << QByteArray();
}

void TestForm::dropAreaAcceptsEveryDrag()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    CDnDWidget area;
    QMimeData data;
    data.setData(format, payload);
    int dropped = 0;
    const QMimeData *seen = nullptr;
    // Keeps the pointer only to compare it later. The data lives on this function's stack and so
    // outlasts the event that carries it.
    connect(&area, &CDnDWidget::addDragNDropData, this, [&](const QMimeData *received) {
        ++dropped;
        seen = received;
    });

    // The source offers both actions, so the area has a choice and the test can see that it
    // settles on copying.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the result can be read in the next line without an event
    // loop or a real drag.
    QCoreApplication::sendEvent(&area, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(QPointF(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &drop);
    QCOMPARE(dropped, 1);
    // The signal passes on the very object that came with the drop, not a copy of it.
    QCOMPARE(seen, &data);
    // Taken as a copy: the source never deletes what it offered.
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
}

void TestForm::dropAreaRefusesMoveOnlyDrop()
{
    CDnDWidget area;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
    int dropped = 0;
    connect(&area, &CDnDWidget::addDragNDropData, this, [&dropped](const QMimeData *) { ++dropped; });
    // Only a move is on offer, so the area cannot settle on copying as it does in the test before.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &drop);
    // The content is still handed on once. Only the event stays unaccepted, so the source is not
    // told that its move succeeded.
    QCOMPARE(dropped, 1);
    QVERIFY(!drop.isAccepted());
}

void TestForm::openFilesDialog_data()
{
    QTest::addColumn<QStringList>("chosen"); // empty: the user cancels

    QTest::newRow("cancelled") << QStringList{};
    QTest::newRow("one file") << QStringList{"/tmp/a.txt"};
    QTest::newRow("three files") << QStringList{"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"};
}

void TestForm::openFilesDialog()
{
    QFETCH(QStringList, chosen);
    CDnDWidget area;
    QSignalSpy added(&area, &CDnDWidget::addFiles);
    int asked = 0;
    // The handler refers to locals of this function and must be gone before they are.
    CFileDialogSeam::setHandler([&](CFileDialogSeam::Mode mode, QWidget *parent, const QString &, const QString &,
                                    const QString &) {
        ++asked;
        // The comparisons return without a value when they fail, which does not fit a handler that
        // returns a list. In this inner function without a result they record the failure, and the
        // handler still answers.
        [&] {
            QCOMPARE(mode, CFileDialogSeam::OpenFiles);
            // The macro compares values of one type, so the area's address is cast to the type of
            // parent.
            QCOMPARE(parent, static_cast<QWidget *>(&area));
        }();
        return chosen;
    });
    // The add button opens the chooser.
    area.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
    // Reset before the checks, since a failing one leaves the function early and the handler would
    // then hold references to dead variables.
    CFileDialogSeam::setHandler({});
    QCOMPARE(asked, 1);
    // Cancelling must emit nothing at all, not a signal with an empty list.
    if (chosen.isEmpty()) {
        QCOMPARE(added.count(), 0);
    } else {
        // The files arrive together: for three chosen files there is one signal whose argument is
        // the list of three, in the order chosen.
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toStringList(), chosen);
    }
}

QUILLON_TEST_MAIN(TestForm)
#include "tst_form.moc"

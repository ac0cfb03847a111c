/*
 * Drives the field settings dialog against a real SQLite file and checks three results together:
 * what the controls show, what the settings table stores, and how many steps land on the undo
 * stack. A fresh project, fake editor and dialog surround every test. Most tests first alter the
 * table with SQL of their own, then show the form, because showing is when it reads the database.
 * After that they operate the child widgets by object name and read the table back through a
 * separate query. Edits on the fields tab are expected as undo steps, while a finished template is
 * expected as one outside change with no undo step.
 */
#include "namedchild.h"
#include "databasehelpers.h"
#include "editor/fakeeditor.h"
#include "editor/openedurls.h"

#include "seams/ccolordialogseam.h"
#include "controls/ccoloredbutton.h"
#include "tables/csqlmodel.h"
#include "database/cformsqldatasettings.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

using databasetest::cell;

namespace {

// Records the texts asked for under the field editor's context; it
// translates none of them.
class RecordingTranslator : public QTranslator
{
public:
    // Collects source texts, not translations, so a text counts as soon as it is looked up under
    // the right context.
    QSet<QString> texts;
    // Qt declares this method const, so recording needs the const_cast below. Both the recorded
    // texts and the expected ones are decoded as UTF-8, which lets a text such as the degree sign
    // match.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // qstrcmp also copes with a null context, which a plain strcmp does not.
        if (qstrcmp(context, "CFormSqlDataSettings") == 0)
            const_cast<RecordingTranslator *>(this)->texts.insert(QString::fromUtf8(sourceText));
        // A null string tells Qt that there is no translation here, so it falls back to the source
        // text. An empty but non-null string would count as a translation and blank the controls.
        return QString();
    }
    // The base class reports itself empty until a file is loaded, and installTranslator then
    // reports failure. This translator never loads a file, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each private slot is run by QtTest as a test of its own, apart from init, cleanup and the _data
// slots. A _data slot supplies the rows for the test of the same name, and that test runs once per
// row.
class TestFormSqlDataSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so no row sees the edits of another.
    void init();
    // Runs after each test or data row, also when one of its checks has failed.
    void cleanup();

    // The form.
    void ranges_data();
    void ranges();
    void templateButtonsExclusive();
    void buttonsWithoutAnActionAreDisabled();
    void textsUnderTheirContext();

    // The "Fields" tab.
    void firstShowing();
    void rowFilters();
    void editUnderFilterFindsItsRow();
    void controlEdits_data();
    void controlEdits();
    void leavingARoundedBoxWritesNothing();
    void colourButton();
    void valuesOutsideTheVocabularies();
    void emptyTable();
    void missingColumns();
    void emptyDatabaseName();
    void databaseRemoved();
    void blockDeletedWhileHidden();
    void blockDeletedWhileShown();
    void manyFieldsAllListed();
    void help();

    // The "Templates" tab.
    void templateOne();
    void skipEveryItem();
    void fieldMappedTwice();
    void oneItemTemplates_data();
    void oneItemTemplates();
    void backRestoresTheChoice();
    void templateOnEmptyTable();

private:
    // Looks a widget up by its object name, so these names are part of what the tests depend on:
    // renaming a widget in the form breaks them.
    template <typename T>
    T *child(const char *name) const
    {
        return namedChild<T>(m_form, name);
    }
    QTableView *view() const { return child<QTableView>("dataSettingsView"); }
    // Runs one statement over a connection of its own, independent of those the form uses. Changes
    // made this way bypass the undo stack and the form; the form shows them when it next reads the
    // table.
    void exec(const QString &sql) const
    {
        {
            // The inner block makes the query and the database handle go out of scope before
            // removeDatabase is called. Qt warns that the connection is still in use if either one
            // is alive at that point.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }
    // Reads one stored value as text straight from the file, so checks see what was written and
    // not what a control displays. A quote in the field name is doubled for SQL: O'Neil becomes
    // 'O''Neil'.
    QString setting(const QString &field, const QString &column) const
    {
        // Both values go into a single arg call, which replaces the markers in one pass. A percent
        // sequence inside a column or field name is therefore not substituted again.
        return cell(m_path, QStringLiteral("SELECT \"%1\" FROM settings WHERE field = '%2'")
                                .arg(column, QString(field).replace(QLatin1Char('\''), QLatin1String("''"))));
    }
    // The walk-through: each entry a table field to choose, or empty to
    // skip.
    void walk(const QStringList &choices)
    {
        // Each entry handles one template item, so the list needs as many entries as the template
        // has items for the walk to finish and write to the table.
        for (const QString &choice : choices) {
            if (choice.isEmpty()) {
                child<QPushButton>("templateSkip")->click();
            } else {
                auto *box = child<QComboBox>("userFieldName");
                // findText gives -1 for a name that is not listed, which clears the selection. The
                // comparison below then fails before Next is clicked with the wrong field.
                box->setCurrentIndex(box->findText(choice));
                QCOMPARE(box->currentText(), choice);
                child<QPushButton>("templateNext")->click();
            }
        }
    }
    // Renames by id because the field name is the very thing that changes. Later lookups through
    // setting must use the new name.
    void rename(int id, const QString &field)
    {
        exec(QStringLiteral("UPDATE settings SET field = '%1' WHERE id = %2")
                 .arg(QString(field).replace(QLatin1Char('\''), QLatin1String("''")))
                 .arg(id));
    }

    // Owns the block that the form edits; two tests delete that block themselves and clear the
    // pointer.
    databasetest::Project *m_project = nullptr;
    // Stands in for the real editor. Its stack counts undo steps, and outsideChanges counts
    // changes made to the database without one.
    FakeEditor *m_editor = nullptr;
    CFormSqlDataSettings *m_form = nullptr;
    // The file that exec and setting open. A test that makes another database must store the new
    // path here, or its checks would read the old file.
    QString m_path;
};

// Leaves the form hidden on purpose, so a test can still change the table before the first showing
// reads it.
void TestFormSqlDataSettings::init()
{
    m_project = new databasetest::Project;
    m_editor = new FakeEditor;
    // The last argument is the number of fields: 3 gives the settings rows Column 1 to Column 3
    // with ids 1 to 3, the names and counts that the tests expect.
    m_path = m_project->makeDatabase(QStringLiteral("t.sqlite"), 4, 3);
    m_form = new CFormSqlDataSettings(m_editor);
    m_form->setBlock(m_project->table);
}

void TestFormSqlDataSettings::cleanup()
{
    // The handler is static and outlives the test. One of them captures a local variable by
    // reference, so it must not stay installed for the next test, even if a check failed halfway.
    CColorDialogSeam::setHandler({});
    // Deleted in the reverse order of creation, since the form was given both the editor and the
    // project's block.
    delete m_form;
    delete m_editor;
    delete m_project;
}

void TestFormSqlDataSettings::ranges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("x") << "x" << 0.0 << 100.0 << 12.5 << "x: 12.50%";
    QTest::newRow("y over the top") << "y" << 0.0 << 100.0 << 150.0 << "y: 100.00%";
    QTest::newRow("width") << "width" << 0.0 << 100.0 << 33.333 << "w: 33.33%";
    QTest::newRow("height") << "height" << 0.0 << 100.0 << 0.0 << "h: 0.00%";
    QTest::newRow("letter spacing low") << "letterSpacing" << -10.0 << 10.0 << -10.0 << "-10.0";
    // 10.04 reads 10.0 with one decimal, which is also the maximum.
    QTest::newRow("letter spacing high") << "letterSpacing" << -10.0 << 10.0 << 10.04 << "10.0";
    QTest::newRow("border whole numbers") << "bordersize" << 0.0 << 10.0 << 3.4 << "3";
    QTest::newRow("padding") << "padding" << 0.0 << 99.99 << 1.25 << "1.25%";
    QTest::newRow("rotation") << "blockRotationX" << -359.0 << 359.0 << -359.0 << "-359°";
    QTest::newRow("rotation y") << "blockRotationY" << -359.0 << 359.0 << 400.0 << "359°";
    QTest::newRow("rotation z") << "blockRotationZ" << -359.0 << 359.0 << 90.0 << "90°";
    QTest::newRow("font size") << "fontSize" << 0.0 << 256.0 << 300.0 << "256";
    QTest::newRow("order") << "position" << 0.0 << 99.0 << 7.0 << "7";
    QTest::newRow("radius") << "radius" << 0.0 << 99.0 << 12.0 << "12";
}

void TestFormSqlDataSettings::ranges()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, typed);
    QFETCH(QString, shown);
    // The boxes are of both integer and floating-point kinds, so they are found through their
    // common base class. That class has no value, minimum or maximum accessors, hence the use of
    // properties by name.
    auto *box = m_form->findChild<QAbstractSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->property("minimum").toDouble(), minimum);
    QCOMPARE(box->property("maximum").toDouble(), maximum);
    // The property takes the double for either kind of box; an integer box converts it on the way
    // in.
    box->setProperty("value", typed);
    QCOMPARE(box->text(), shown);
}

// Clicks the seven template buttons in turn and checks after each click that only the clicked one
// is checked. The last click is on button 7, which is why the closing checks expect its picture
// and index 7.
void TestFormSqlDataSettings::templateButtonsExclusive()
{
    auto *current = child<QPushButton>("pushButtonTemplateCurrent");
    QList<QPushButton *> buttons;
    for (int n = 1; n <= 7; ++n) {
        buttons.append(child<QPushButton>(qPrintable(QStringLiteral("pushButtonTemplate_%1").arg(n))));
        QVERIFY(buttons.last()->isCheckable());
        QCOMPARE(buttons.last()->size(), QSize(145, 108));
        QVERIFY(!buttons.last()->icon().isNull());
    }
    for (QPushButton *clicked : qAsConst(buttons)) {
        clicked->click();
        for (QPushButton *button : qAsConst(buttons))
            QCOMPARE(button->isChecked(), button == clicked);
    }
    // The current template's picture is the chosen one's, not greyed.
    const QSize size = current->iconSize();
    // The button for the current template is disabled, and Qt by default draws a disabled icon
    // greyed. Asking for the Disabled pixmap and getting the normal picture shows that the form
    // supplies its own image for that mode.
    QCOMPARE(current->icon().pixmap(size, QIcon::Disabled).toImage(),
             buttons.last()->icon().pixmap(size).toImage());
    QCOMPARE(m_form->templateIndex(), 7);
}

// Buttons that have nothing to do here take no clicks and say why.
void TestFormSqlDataSettings::buttonsWithoutAnActionAreDisabled()
{
    m_form->setBlock(m_project->table);
    m_form->show();
    for (const char *name : {"pushButton", "pushButtonTemplateCurrent"}) {
        auto *button = child<QPushButton>(name);
        QVERIFY2(!button->isEnabled(), name);
        QVERIFY2(!button->isCheckable(), name);
        QVERIFY2(!button->toolTip().isEmpty(), name);
    }
}

void TestFormSqlDataSettings::textsUnderTheirContext()
{
    // Declared before the form, so it is still alive for every lookup the form makes while it is
    // installed.
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A second form is built after the translator is installed, because texts set in a constructor
    // are looked up at that moment. The form from init already has its texts.
    CFormSqlDataSettings fresh(m_editor);
    fresh.setBlock(m_project->table);
    fresh.show();
    // The recording thus covers construction, setBlock and the first showing; texts looked up
    // later, such as dialog titles, are not expected in the list.
    QCoreApplication::removeTranslator(&translator);

    for (const char *text : {"Field editor", "Fields", "Templates", "Font family", "Rotation point", "Template field: ",
                             "Field name in the table corresponds to that in the template.", "View rows", "Apply",
                             "Close", "All", "Visible", "Hidden", "x: ", "%", "°", "Documentation"})
        QVERIFY2(translator.texts.contains(QString::fromUtf8(text)), text);
    // Without a translation the texts read as written.
    QCOMPARE(fresh.windowTitle(), QStringLiteral("Field editor"));
    QCOMPARE(fresh.findChild<QDoubleSpinBox *>(QStringLiteral("x"))->prefix(), QStringLiteral("x: "));
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("Template field: "));
}

// Filling the controls from a row changes their values, which must not be mistaken for edits by
// the user. The undo stack is therefore checked after the first showing and again after a change
// of row.
void TestFormSqlDataSettings::firstShowing()
{
    m_form->show();
    QCOMPARE(m_editor->stack.count(), 0);
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(child<QComboBox>("visibleRowsComboBox")->currentText(), QStringLiteral("All"));
    QCOMPARE(view()->model()->rowCount(), 3);
    // Column 0 is hidden, so the tests set the current index in column 1.
    QVERIFY(view()->isColumnHidden(0));
    QCOMPARE(view()->currentIndex().row(), 0);
    QCOMPARE(child<QComboBox>("visible")->currentText(), QStringLiteral("Always"));
    QCOMPARE(child<QComboBox>("alignh")->currentText(), QStringLiteral("AlignLeft"));
    QCOMPARE(child<QSpinBox>("fontSize")->value(), 14);
    // The first of three fields takes the first third of the item.
    QCOMPARE(child<QDoubleSpinBox>("width")->value(), 33.33);
    QCOMPARE(child<QComboBox>("type")->count(), 6);
    QCOMPARE(child<QComboBox>("fontWeight")->itemText(1), QStringLiteral("Light"));
    QCOMPARE(child<QComboBox>("userFieldName")->count(), 3);

    // Another row shows its values, still without a step.
    view()->setCurrentIndex(view()->model()->index(2, 1));
    // With three fields the third starts at two thirds of the item: the stored 66.6666666666667
    // reads 66.67 at two decimals.
    QCOMPARE(child<QDoubleSpinBox>("x")->value(), 66.67);
    QCOMPARE(m_editor->stack.count(), 0);
}

// Filter index 1 lists the visible fields and index 2 the hidden ones. With Never stored for one
// field of three, that gives 2 rows and 1 row. The filter also narrows the field list of the
// templates tab.
void TestFormSqlDataSettings::rowFilters()
{
    exec(QStringLiteral("UPDATE settings SET visible = 'Never' WHERE id = 2"));
    m_form->show();
    auto *rows = child<QComboBox>("visibleRowsComboBox");
    rows->setCurrentIndex(2);
    QCOMPARE(rows->currentText(), QStringLiteral("Hidden"));
    QCOMPARE(view()->model()->rowCount(), 1);
    QCOMPARE(child<QComboBox>("userFieldName")->count(), 1);
    QCOMPARE(child<QComboBox>("visible")->currentText(), QStringLiteral("Never"));
    rows->setCurrentIndex(1);
    QCOMPARE(view()->model()->rowCount(), 2);
    QCOMPARE(child<QComboBox>("visible")->currentText(), QStringLiteral("Always"));
    // The choice stays for the next showing.
    m_form->close();
    m_form->show();
    QCOMPARE(rows->currentText(), QStringLiteral("Visible"));
    QCOMPARE(view()->model()->rowCount(), 2);
    QCOMPARE(m_editor->stack.count(), 0);
}

// Under the Hidden filter, the row with id 2 is the first and only row in the view. An edit that
// went by view position would hit Column 1, so both fields are checked.
void TestFormSqlDataSettings::editUnderFilterFindsItsRow()
{
    exec(QStringLiteral("UPDATE settings SET visible = 'Never' WHERE id = 2"));
    m_form->show();
    child<QComboBox>("visibleRowsComboBox")->setCurrentIndex(2);
    auto *x = child<QDoubleSpinBox>("x");
    x->setValue(40);
    // setValue does not emit editingFinished; a spin box does that on Enter or when it loses
    // focus. The signal is emitted by hand because it is what makes the form write.
    emit x->editingFinished();
    QCOMPARE(m_editor->stack.count(), 1);
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("x")), QStringLiteral("40"));
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("x")), QStringLiteral("0"));
    m_editor->stack.undo();
    // Undo has to bring back the stored text in full, not the rounded 33.33 that the box displayed
    // before the edit.
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("x")), QStringLiteral("33.3333333333333"));
}

// The column is given apart from the control because the names can differ: blockRotationZ writes
// rotationz. Rows with 0 steps set the value that is already there, and whole numbers are stored
// without decimals, so 12.0 becomes "12".
void TestFormSqlDataSettings::controlEdits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("steps");

    QTest::newRow("same visibility") << "visible" << QVariant("Always") << "visible" << "Always" << 0;
    QTest::newRow("other visibility") << "visible" << QVariant("Selected") << "visible" << "Selected" << 1;
    QTest::newRow("fill mode") << "fillmode" << QVariant("Tile") << "fillmode" << "Tile" << 1;
    QTest::newRow("underline on") << "underline" << QVariant(true) << "underline" << "1" << 1;
    QTest::newRow("italic on") << "italic" << QVariant(true) << "italic" << "1" << 1;
    QTest::newRow("x decimal") << "x" << QVariant(12.5) << "x" << "12.5" << 1;
    QTest::newRow("x whole") << "x" << QVariant(12.0) << "x" << "12" << 1;
    QTest::newRow("x unchanged") << "x" << QVariant(0.0) << "x" << "0" << 0;
    QTest::newRow("border") << "bordersize" << QVariant(3.0) << "bordersize" << "3" << 1;
    QTest::newRow("rotation") << "blockRotationZ" << QVariant(-45) << "rotationz" << "-45" << 1;
    QTest::newRow("letter spacing") << "letterSpacing" << QVariant(-1.5) << "letterspacing" << "-1.5" << 1;
    QTest::newRow("padding") << "padding" << QVariant(2.5) << "padding" << "2.5" << 1;
    QTest::newRow("font size") << "fontSize" << QVariant(20) << "fontsize" << "20" << 1;
}

void TestFormSqlDataSettings::controlEdits()
{
    QFETCH(QString, control);
    QFETCH(QVariant, value);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(int, steps);
    m_form->show();
    QObject *widget = m_form->findChild<QObject *>(control);
    QVERIFY(widget);
    // Combo boxes and check boxes write as soon as their value changes. The remaining controls are
    // spin boxes, which need editingFinished as well.
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        box->setCurrentText(value.toString());
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->setChecked(value.toBool());
    } else {
        widget->setProperty("value", value);
        // invokeMethod returns false if the widget has no such signal, so a control of an
        // unexpected kind fails here and does not pass unnoticed.
        QVERIFY(QMetaObject::invokeMethod(widget, "editingFinished"));
    }
    QCOMPARE(m_editor->stack.count(), steps);
    QCOMPARE(setting(QStringLiteral("Column 1"), column), stored);
    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->setChecked(false);
        QCOMPARE(setting(QStringLiteral("Column 1"), column), QStringLiteral("0"));
        // Switching the box on was the first step and switching it off again is the second.
        QCOMPARE(m_editor->stack.count(), 2);
    }
    // Another field is untouched.
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("id")), QStringLiteral("2"));
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("underline")), QStringLiteral("0"));
}

// A box shows the stored number rounded to its decimals or clamped to its
// range; passing through it without a change writes nothing.
void TestFormSqlDataSettings::leavingARoundedBoxWritesNothing()
{
    // Neither text can be shown as stored: the font size box holds whole numbers, and 150 lies
    // above the radius box's maximum of 99. Comparing the box with the stored text would see a
    // change in both.
    exec(QStringLiteral("UPDATE settings SET fontsize = '14.4', radius = '150' WHERE id = 1"));
    m_form->show();
    for (const char *name : {"y", "width", "fontSize", "radius"})
        QVERIFY(QMetaObject::invokeMethod(m_form->findChild<QObject *>(QLatin1String(name)), "editingFinished"));
    QCOMPARE(m_editor->stack.count(), 0);
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("width")), QStringLiteral("33.3333333333333"));
    auto *width = child<QDoubleSpinBox>("width");
    // 33.34 differs from the displayed 33.33 by the smallest step of two decimals, so it counts as
    // a real edit and replaces the long stored number.
    width->setValue(33.34);
    emit width->editingFinished();
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("width")), QStringLiteral("33.34"));
    QCOMPARE(m_editor->stack.count(), 1);
}

// The handler answers in place of the modal colour dialog, which would otherwise block the test.
// It also captures the title, so the check covers which colour was asked for.
void TestFormSqlDataSettings::colourButton()
{
    QString asked;
    CColorDialogSeam::setHandler([&asked](const QColor &, QWidget *, const QString &title, QColorDialog::ColorDialogOptions) {
        asked = title;
        return QColor(255, 0, 0, 128);
    });
    m_form->show();
    child<CColoredButton>("bordercolor")->click();
    QCOMPARE(asked, QStringLiteral("Select border color"));
    // The colour is stored with alpha first: alpha 128 is hexadecimal 80, followed by ff0000 for
    // red.
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("bordercolor")), QStringLiteral("#80ff0000"));
    QCOMPARE(m_editor->stack.count(), 1);
    // A cancelled dialog changes nothing.
    CColorDialogSeam::setHandler([](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
        // An invalid colour is what Qt's colour dialog returns on cancel, so the stored black must
        // remain.
        return QColor();
    });
    child<CColoredButton>("fontColor")->click();
    QCOMPARE(m_editor->stack.count(), 1);
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("fontcolor")), QStringLiteral("black"));
}

// Unreadable values fall back to a default in the display only: a known entry in the combo boxes,
// 0 in the number boxes. The text nan needs its own care because Qt parses it as a number, and a
// box cannot show that. Showing such a row adds no undo step.
void TestFormSqlDataSettings::valuesOutsideTheVocabularies()
{
    exec(QStringLiteral("UPDATE settings SET fillmode = 'Bogus', visible = 'Sometimes', x = 'abc', y = 'nan', "
                        "fontsize = '' WHERE id = 2"));
    m_form->show();
    view()->setCurrentIndex(view()->model()->index(1, 1));
    QCOMPARE(child<QComboBox>("fillmode")->currentText(), QStringLiteral("PreserveAspectFit"));
    QCOMPARE(child<QComboBox>("visible")->currentText(), QStringLiteral("Always"));
    QCOMPARE(child<QDoubleSpinBox>("x")->value(), 0.0);
    QCOMPARE(child<QDoubleSpinBox>("y")->value(), 0.0);
    QCOMPARE(child<QSpinBox>("fontSize")->value(), 0);
    QCOMPARE(m_editor->stack.count(), 0);
}

void TestFormSqlDataSettings::emptyTable()
{
    exec(QStringLiteral("DELETE FROM settings"));
    // Puts a value in the box before the showing, so the 0 expected afterwards proves that the
    // form cleared it and is not just its initial state.
    child<QDoubleSpinBox>("x")->setValue(5);
    m_form->show();
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(view()->model()->rowCount(), 0);
    QCOMPARE(child<QDoubleSpinBox>("x")->value(), 0.0);
    QCOMPARE(child<CColoredButton>("fontColor")->color(), QString());
    QCOMPARE(child<QComboBox>("userFieldName")->count(), 0);
    auto *x = child<QDoubleSpinBox>("x");
    // With no current row there is nothing to write to, so these edits must be dropped without an
    // undo step.
    x->setValue(30);
    emit x->editingFinished();
    child<QComboBox>("visible")->setCurrentIndex(1);
    QCOMPARE(m_editor->stack.count(), 0);
}

// Replaces the table with one that has only id, field, x and y. Columns that exist still load and
// save, and a value that is no number, such as 'oops', reads 0.
void TestFormSqlDataSettings::missingColumns()
{
    exec(QStringLiteral("DROP TABLE settings"));
    exec(QStringLiteral("CREATE TABLE settings (id INTEGER PRIMARY KEY, field TEXT, x TEXT, y TEXT)"));
    exec(QStringLiteral("INSERT INTO settings VALUES (1, 'Column 1', '5', 'oops')"));
    m_form->show();
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(child<QDoubleSpinBox>("x")->value(), 5.0);
    QCOMPARE(child<QDoubleSpinBox>("y")->value(), 0.0);
    auto *x = child<QDoubleSpinBox>("x");
    x->setValue(7);
    emit x->editingFinished();
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("x")), QStringLiteral("7"));
    // A control without its column writes nothing.
    auto *height = child<QDoubleSpinBox>("height");
    height->setValue(9);
    emit height->editingFinished();
    QCOMPARE(m_editor->stack.count(), 1);
    // A template's statements name columns the table lacks: they fail,
    // and the dialog goes on.
    QSignalSpy selected(m_form, &CFormSqlDataSettings::templateSelected);
    // Template 6 has a single item, so one choice completes it. The signal is still expected once
    // although nothing could be stored, and x keeps the 7 from the edit above.
    m_form->setTemplateIndex(6);
    walk({QStringLiteral("Column 1")});
    QCOMPARE(selected.size(), 1);
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("x")), QStringLiteral("7"));
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
}

void TestFormSqlDataSettings::emptyDatabaseName()
{
    // The block and its delegate each hold the database name, so both are cleared.
    m_project->table->setDatabase(QString());
    qobject_cast<CTableDelegate *>(m_project->table->delegate())->setDatabase(QString());
    // Must come before the call that logs the message. It is also a check: QtTest fails the test
    // if the announced message never arrives.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("reloadTable.*Database is empty")));
    m_form->show();
    QVERIFY(!child<QTabWidget>("tabWidget")->isEnabled());
}

// Removes the file while the form is open. Picking another filter makes the form read again, and
// it must then drop its model and disable the tabs. Closing and showing it again must not bring
// them back.
void TestFormSqlDataSettings::databaseRemoved()
{
    m_form->show();
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
    QVERIFY(QFile::remove(m_path));
    child<QComboBox>("visibleRowsComboBox")->setCurrentIndex(1);
    QVERIFY(!child<QTabWidget>("tabWidget")->isEnabled());
    QVERIFY(!view()->model());
    m_form->close();
    m_form->show();
    QVERIFY(!child<QTabWidget>("tabWidget")->isEnabled());
}

// The form is not told about the deletion through setBlock, so it must notice by itself that the
// block is gone. A kept raw pointer would dangle at the next showing.
void TestFormSqlDataSettings::blockDeletedWhileHidden()
{
    m_form->show();
    m_form->close();
    delete m_project->table;
    m_project->table = nullptr;
    m_form->show();
    QVERIFY(!child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(m_form->block(), nullptr);
}

// The database file still exists here, so the last check matters: an edit without a block must
// neither add a step nor write to the file directly.
void TestFormSqlDataSettings::blockDeletedWhileShown()
{
    m_form->show();
    delete m_project->table;
    m_project->table = nullptr;
    auto *x = child<QDoubleSpinBox>("x");
    x->setValue(20);
    emit x->editingFinished();
    QCOMPARE(m_editor->stack.count(), 0);
    QVERIFY(!child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("x")), QStringLiteral("0"));
}

// 300 is more than the 255 rows that Qt's SQL query models fetch from SQLite at a time, so a list
// filled from the first batch alone would stop short of Column 300.
void TestFormSqlDataSettings::manyFieldsAllListed()
{
    // The form keeps the block it got in init and has not been shown yet, so its first showing is
    // expected to read the new database.
    m_path = m_project->makeDatabase(QStringLiteral("wide.sqlite"), 2, 300);
    m_form->show();
    QCOMPARE(view()->model()->rowCount(), 300);
    QCOMPARE(child<QComboBox>("userFieldName")->count(), 300);
    QCOMPARE(child<QComboBox>("userFieldName")->itemText(299), QStringLiteral("Column 300"));
    // A template reaches the last field too.
    m_form->setTemplateIndex(6);
    walk({QStringLiteral("Column 300")});
    QCOMPARE(setting(QStringLiteral("Column 300"), QStringLiteral("visible")), QStringLiteral("Always"));
    QCOMPARE(setting(QStringLiteral("Column 299"), QStringLiteral("visible")), QStringLiteral("Never"));
}

void TestFormSqlDataSettings::help()
{
    // Must exist before the click, as it catches the address that would otherwise open in a
    // browser. Only the end of the path is compared.
    OpenedUrls catcher;
    child<QPushButton>("pushButtonInfo")->click();
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(catcher.urls.first().path().endsWith(QStringLiteral("/reference/inspector/widget/field_editor_form.html")));
}

// Follows a two-item template from the first showing to the stored result, with every column
// checked for the two chosen fields and for the one left out. One field name contains a quote,
// which the form's own SQL has to handle.
void TestFormSqlDataSettings::templateOne()
{
    rename(1, QStringLiteral("photo"));
    rename(2, QStringLiteral("O'Neil"));
    QSignalSpy selected(m_form, &CFormSqlDataSettings::templateSelected);
    m_form->show();
    QCOMPARE(m_form->templateIndex(), 1);
    QCOMPARE(child<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tabTemplate"));
    QCOMPARE(child<QLabel>("fieldNameLabel")->text(), QStringLiteral("Image"));
    // Fetched before the walk and read again after it, so the later checks prove that the block's
    // settings were reloaded without the test asking for it.
    CSqlTableLayoutModel *drawn = m_project->table->sqlModel()->getSettings();
    QCOMPARE(drawn->get(0).value(QStringLiteral("fillmode")).toString(), QStringLiteral("PreserveAspectFit"));
    walk({QStringLiteral("photo"), QStringLiteral("O'Neil")});

    const QStringList columns{"visible", "type", "x", "y", "width", "height", "position", "backgroundcolor",
                              "fillmode", "font", "fontsize", "fontweight", "fontcolor", "bordercolor", "bordersize",
                              "textwrap", "alignv", "alignh", "capitalization", "letterspacing", "underline",
                              "italic", "rotationx", "rotationy", "rotationz", "rotationpoint", "radius", "padding"};
    const QStringList photo{"Always", "Text", "0", "0", "100", "100", "1", "transparent", "PreserveAspectCrop",
                            "Roboto", "16", "Normal", "black", "transparent", "0", "WordWrap", "AlignVCenter",
                            "AlignHCenter", "MixedCase", "0", "0", "0", "0", "0", "0", "Center", "0", "0"};
    // Both chosen fields share most of the styling, so only the differences are listed, by
    // position in columns. The title takes the lowest fifth of the item, y 80 with height 20, over
    // a picture that fills it.
    QStringList title = photo;
    title[0] = "Selected";
    title[3] = "80";
    title[5] = "20";
    title[6] = "2";
    title[7] = "#323232";
    title[8] = "PreserveAspectFit";
    title[12] = "white";
    // A field that was not chosen is hidden but takes on the common styling. It keeps its place
    // from before: the last third of the item, x 66.6666666666667 and width 33.3333333333333.
    QStringList other = photo;
    other[0] = "Never";
    other[2] = "66.6666666666667";
    other[3] = "0";
    other[4] = "33.3333333333333";
    other[5] = "100";
    other[6] = "2";
    other[8] = "PreserveAspectFit";
    for (int i = 0; i < columns.size(); ++i) {
        QCOMPARE(setting(QStringLiteral("photo"), columns.at(i)), photo.at(i));
        QCOMPARE(setting(QStringLiteral("O'Neil"), columns.at(i)), title.at(i));
        QCOMPARE(setting(QStringLiteral("Column 3"), columns.at(i)), other.at(i));
    }
    // A template does not go through the undo stack; the editor is told once that the database has
    // changed.
    QCOMPARE(m_editor->stack.count(), 0);
    QCOMPARE(m_editor->outsideChanges, 1);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), 1);
    // The widget is drawn by the new settings at once.
    QCOMPARE(drawn->get(0).value(QStringLiteral("fillmode")).toString(), QStringLiteral("PreserveAspectCrop"));
    QCOMPARE(drawn->get(1).value(QStringLiteral("visible")).toString(), QStringLiteral("Selected"));
    QCOMPARE(drawn->get(2).value(QStringLiteral("visible")).toString(), QStringLiteral("Never"));
    QCOMPARE(child<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab"));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page"));
    // The list shows the new values.
    QCOMPARE(child<QComboBox>("fillmode")->currentText(), QStringLiteral("PreserveAspectCrop"));
}

// Skipping all four items still completes the template: every field ends up hidden, the common
// styling is applied and the signal carries the index.
void TestFormSqlDataSettings::skipEveryItem()
{
    QSignalSpy selected(m_form, &CFormSqlDataSettings::templateSelected);
    m_form->show();
    m_form->setTemplateIndex(2);
    walk({QString(), QString(), QString(), QString()});
    for (const char *field : {"Column 1", "Column 2", "Column 3"}) {
        QCOMPARE(setting(QLatin1String(field), QStringLiteral("visible")), QStringLiteral("Never"));
        QCOMPARE(setting(QLatin1String(field), QStringLiteral("font")), QStringLiteral("Roboto"));
        QCOMPARE(setting(QLatin1String(field), QStringLiteral("alignh")), QStringLiteral("AlignHCenter"));
    }
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), 2);
}

void TestFormSqlDataSettings::fieldMappedTwice()
{
    m_form->show();
    m_form->setTemplateIndex(4);
    // The same field may be chosen for two items, and the third is skipped. Column 2 must stay
    // visible, as only fields that no item uses are hidden.
    walk({QStringLiteral("Column 2"), QStringLiteral("Column 2"), QString()});
    // The later item wins where both name a column; the rest stays the
    // earlier one's.
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("x")), QStringLiteral("32"));
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("fontcolor")), QStringLiteral("#0381ef"));
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("fillmode")), QStringLiteral("PreserveAspectCrop"));
    QCOMPARE(setting(QStringLiteral("Column 2"), QStringLiteral("visible")), QStringLiteral("Always"));
    QCOMPARE(setting(QStringLiteral("Column 1"), QStringLiteral("visible")), QStringLiteral("Never"));
    QCOMPARE(setting(QStringLiteral("Column 3"), QStringLiteral("visible")), QStringLiteral("Never"));
}

void TestFormSqlDataSettings::oneItemTemplates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fontcolor");
    QTest::newRow("6") << 6 << "white";
    QTest::newRow("7") << 7 << "#444444";
}

void TestFormSqlDataSettings::oneItemTemplates()
{
    QFETCH(int, index);
    QFETCH(QString, fontcolor);
    QSignalSpy selected(m_form, &CFormSqlDataSettings::templateSelected);
    m_form->show();
    m_form->setTemplateIndex(index);
    // A one-item template starts on its only item, so there is nothing to go back to.
    QVERIFY(!child<QPushButton>("templateBack")->isEnabled());
    walk({QStringLiteral("Column 3")});
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), index);
    QCOMPARE(setting(QStringLiteral("Column 3"), QStringLiteral("fontcolor")), fontcolor);
    QCOMPARE(setting(QStringLiteral("Column 3"), QStringLiteral("textwrap")), QStringLiteral("NoWrap"));
    QCOMPARE(setting(QStringLiteral("Column 3"), QStringLiteral("fontweight")), QStringLiteral("Light"));
}

void TestFormSqlDataSettings::backRestoresTheChoice()
{
    m_form->show();
    m_form->setTemplateIndex(2);
    walk({QStringLiteral("Column 3")});
    QCOMPARE(child<QLabel>("fieldNameLabel")->text(), QStringLiteral("Title"));
    // A new item starts at the first entry of the list and does not take over the choice made for
    // the item before it.
    QCOMPARE(child<QComboBox>("userFieldName")->currentText(), QStringLiteral("Column 1"));
    QVERIFY(child<QPushButton>("templateBack")->isEnabled());
    child<QPushButton>("templateBack")->click();
    QCOMPARE(child<QLabel>("fieldNameLabel")->text(), QStringLiteral("Image"));
    QCOMPARE(child<QComboBox>("userFieldName")->currentText(), QStringLiteral("Column 3"));
    QVERIFY(!child<QPushButton>("templateBack")->isEnabled());
    // Another template starts over with nothing chosen.
    m_form->setTemplateIndex(3);
    QCOMPARE(child<QLabel>("fieldNameLabel")->text(), QStringLiteral("Image"));
    QCOMPARE(child<QComboBox>("userFieldName")->currentText(), QStringLiteral("Column 1"));
    // Index 0 shows the fields and keeps the walk-through.
    walk({QStringLiteral("Column 2")});
    // The label still reads Title, the second item, so the walk-through is left where it was and
    // only the tab changes.
    m_form->setTemplateIndex(0);
    QCOMPARE(child<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab"));
    QCOMPARE(child<QLabel>("fieldNameLabel")->text(), QStringLiteral("Title"));
}

// With no fields the choice box is empty, so Next is clicked directly; the walk helper would use
// Skip for an empty entry. Template 1 has two items, hence two clicks, after which it must finish
// and signal once.
void TestFormSqlDataSettings::templateOnEmptyTable()
{
    exec(QStringLiteral("DELETE FROM settings"));
    QSignalSpy selected(m_form, &CFormSqlDataSettings::templateSelected);
    m_form->show();
    m_form->setTemplateIndex(1);
    child<QPushButton>("templateNext")->click();
    child<QPushButton>("templateNext")->click();
    QCOMPARE(selected.size(), 1);
    QVERIFY(child<QTabWidget>("tabWidget")->isEnabled());
    QCOMPARE(m_editor->stack.count(), 0);
}

// Widgets need a QApplication, which this macro creates when Qt Widgets is in use. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFormSqlDataSettings)
#include "tst_formsqldatasettings.moc"

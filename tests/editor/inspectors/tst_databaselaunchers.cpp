#include "testmain.h"

#include "editorfixture.h"

#include "database/cformimportdatabase.h"
#include "database/cformsqldatasettings.h"
#include "database/cformsqlsettings.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

// How many connections a field editor's templateSelected has; receivers()
// is protected, and reached through a pointer to it (the form is no
// ReceiverCount).
struct ReceiverCount : CFormSqlDataSettings
{
    static int of(CFormSqlDataSettings *form)
    {
        return (form->*(&ReceiverCount::receivers))(SIGNAL(templateSelected(int)));
    }
};

} // namespace

// The database tools that an inspector window opens for the current widget,
// over the real main window: one of each per window, made once, modal,
// centred on the primary screen, told the widget current at each click.
class TestDatabaseLaunchers : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }
    CBlock *block(const char *path) const
    {
        return qobject_cast<CBlock *>(CProject::instance()->baseByPath(QLatin1String(path)));
    }

    static void click(QWidget *window, const char *name) { child<QPushButton>(window, name)->click(); }

    template <class T>
    QList<T *> everywhere() const
    {
        return editor()->findChildren<T *>();
    }

    static void hideAll(const QList<QDialog *> &dialogs)
    {
        for (QDialog *dialog : dialogs)
            dialog->hide();
    }

    // The top-left corner that centres size on the primary screen.
    static QPoint centred(const QSize &size)
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        return {(screen.width() - 1) / 2 - (size.width() - 1) / 2, (screen.height() - 1) / 2 - (size.height() - 1) / 2};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    // "Select DB" and the table page's designer button show one designer;
    // hidden and asked again, the same one, on the widget current now.
    void oneDesignerPerWindow()
    {
        CInspector *w = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0 2"));
        click(w, "integrationSqlSettingsPushButton");
        QList<CFormSqlSettings *> designers = everywhere<CFormSqlSettings>();
        QCOMPARE(designers.size(), 1);
        CFormSqlSettings *designer = designers.first();
        QCOMPARE(designer->parent(), w);
        QVERIFY(designer->isVisible());
        QVERIFY(designer->isModal());
        QCOMPARE(designer->block(), block("0 2"));
        QCOMPARE(designer->pos(), centred(designer->size()));

        designer->hide();
        m_fixture.select(QStringLiteral("0 3"));
        click(w, "integrationSqlSettingsPushButton");
        m_fixture.select(QStringLiteral("0 2"));
        click(w, "delegateTableSqlSettingsPushButton");
        QCOMPARE(everywhere<CFormSqlSettings>(), designers);
        QVERIFY(designer->isVisible());
        QCOMPARE(designer->block(), block("0 2"));
        designer->hide();
    }

    // The wizard: only for a table widget, one per window, centred.
    void importWizard()
    {
        CInspector *w = m_fixture.window(IInspector::AllInOne);
        for (const char *path : {"0", "0 0", "0 3"}) {
            m_fixture.select(QLatin1String(path));
            QVERIFY(QMetaObject::invokeMethod(w, "on_delegateTableSelectDatabase_clicked"));
            QVERIFY2(everywhere<CFormImportDatabase>().isEmpty(), path);
        }
        m_fixture.select(QStringLiteral("0 2"));
        click(w, "delegateTableSelectDatabase");
        QList<CFormImportDatabase *> wizards = everywhere<CFormImportDatabase>();
        QCOMPARE(wizards.size(), 1);
        QCOMPARE(wizards.first()->parent(), w);
        QVERIFY(wizards.first()->isVisible() && wizards.first()->isModal());
        QCOMPARE(wizards.first()->pos(), centred(wizards.first()->size()));
        wizards.first()->hide();
        click(w, "delegateTableSelectDatabase");
        QCOMPARE(everywhere<CFormImportDatabase>(), wizards);
        wizards.first()->hide();
    }

    // Two windows keep their own tools; without a current widget no tool
    // opens.
    void everyWindowItsOwn()
    {
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        CInspector *interactive = m_fixture.window(IInspector::Interactive);
        m_fixture.select(QStringLiteral("0 2"));
        click(all, "integrationSqlSettingsPushButton");
        click(interactive, "integrationSqlSettingsPushButton");
        QCOMPARE(all->findChildren<CFormSqlSettings *>().size(), 1);
        QCOMPARE(interactive->findChildren<CFormSqlSettings *>().size(), 1);
        hideAll({all->findChild<CFormSqlSettings *>(), interactive->findChild<CFormSqlSettings *>()});

        m_fixture.select(QStringLiteral("0"));
        const int made = everywhere<CFormSqlSettings>().size();
        std::unique_ptr<CInspector> fresh(CInspectorFactory::createInspector(editor(), IInspector::Interactive));
        QVERIFY(QMetaObject::invokeMethod(fresh.get(), "on_integrationSqlSettingsPushButton_clicked"));
        QCOMPARE(everywhere<CFormSqlSettings>().size(), made);
    }

    // The table page's ten buttons each reach their slot of the window: the
    // wizard, the designer, or the field editor on its template.
    void tablePageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("templateIndex");
        QTest::newRow("import") << "delegateTableSelectDatabase" << "CFormImportDatabase" << -1;
        QTest::newRow("designer") << "delegateTableSqlSettingsPushButton" << "CFormSqlSettings" << -1;
        QTest::newRow("field editor") << "sqlSettingsPushButton" << "CFormSqlDataSettings" << 0;
        for (int n = 1; n <= 7; ++n)
            QTest::newRow(qPrintable(QStringLiteral("template %1").arg(n)))
                << QStringLiteral("pushButtonTemplate_%1").arg(n) << "CFormSqlDataSettings" << n;
    }

    void tablePageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, tool);
        QFETCH(int, templateIndex);
        CInspector *w = m_fixture.window(IInspector::Widget);
        m_fixture.select(QStringLiteral("0 2"));
        auto *pushButton = child<QPushButton>(w, qPrintable(button));
        QVERIFY(pushButton->isEnabled());
        pushButton->click();
        QList<QDialog *> shown;
        for (QDialog *dialog : w->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (dialog->isVisible())
                shown.append(dialog);
        }
        QCOMPARE(shown.size(), 1);
        QDialog *dialog = shown.first();
        QCOMPARE(QLatin1String(dialog->metaObject()->className()), tool);
        QCOMPARE(dialog->pos(), centred(dialog->size()));
        if (auto *fieldEditor = qobject_cast<CFormSqlDataSettings *>(dialog)) {
            QCOMPARE(fieldEditor->templateIndex(), templateIndex);
            QCOMPARE(fieldEditor->block(), block("0 2"));
            QCOMPARE(fieldEditor->windowModality(), Qt::ApplicationModal);
            QCOMPARE(w->findChildren<CFormSqlDataSettings *>().size(), 1);
        }
        dialog->hide();
    }

    // However often the field editor opened, an applied template reaches
    // the table page once; every window has its own field editor, and
    // none opens without a current widget.
    void fieldEditorTemplates()
    {
        CInspector *w = m_fixture.window(IInspector::AllInOne);
        m_fixture.select(QStringLiteral("0 2"));
        for (int i = 0; i < 3; ++i) {
            click(w, "pushButtonTemplate_5");
            w->findChild<CFormSqlDataSettings *>()->hide();
        }
        auto *fieldEditor = w->findChild<CFormSqlDataSettings *>();
        QCOMPARE(ReceiverCount::of(fieldEditor), 1);
        emit fieldEditor->templateSelected(6);
        QCOMPARE(child<QSpinBox>(w, "delegateTableDelegateRows")->value(), 12);

        CInspector *other = m_fixture.window(IInspector::Widget);
        click(other, "sqlSettingsPushButton");
        QVERIFY(other->findChild<CFormSqlDataSettings *>() != fieldEditor);
        other->findChild<CFormSqlDataSettings *>()->hide();

        m_fixture.select(QStringLiteral("0"));
        std::unique_ptr<CInspector> fresh(CInspectorFactory::createInspector(editor(), IInspector::Widget));
        QVERIFY(QMetaObject::invokeMethod(fresh.get(), "on_pushButtonTemplate_1_clicked"));
        QVERIFY(!fresh->findChild<CFormSqlDataSettings *>());
    }
};

QUILLON_TEST_MAIN(TestDatabaseLaunchers)
#include "tst_databaselaunchers.moc"

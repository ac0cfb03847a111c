#include "testmain.h"

#include "editorfixture.h"

#include "controls/cbindingprocessor.h"
#include "controls/ceditorbinder.h"
#include "model/ceditorcontentmodel.h"
#include "inspectors/widget/cinspectorwidget.h"
#include "model/cbasepropertycommand.h"
#include "ui_ceditor.h"

#include <QAction>

// Counts the enabled-state changes of a window and what the binding
// processor still held at that moment.
class EnabledWatch : public QObject
{
public:
    bool *oldBindingGone = nullptr;
    QList<bool> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            seen.append(*oldBindingGone);
        return QObject::eventFilter(watched, event);
    }
};

// The inspector base and the factory over the real main window: the kinds'
// names, the accessors, closing and showing again, the order in which a
// change of the current object arrives, and the road of a command.
class TestInspectorBase : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;

    CEditor *editor() const { return m_fixture.editor; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void names_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        const char *const names[] = {"Widget",   "Geometry", "Appearance", "Interactive", "Page",       "Presentation",
                                     "Toolbar",  "Contents", "Font",       "Email",       "Circlemenu", "AllInOne"};
        for (int type = 0; type < 12; ++type)
            QTest::newRow(names[type]) << type << names[type];
        QTest::newRow("12") << 12 << "Invalid";
        QTest::newRow("-1") << -1 << "Invalid";
    }

    void names()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(IInspector::inspectorName(IInspector::Type(type)), name);
    }

    // The accessors ask the main window at every call.
    void accessorsFollowTheMainWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("pageItem");
        QTest::newRow("magazine") << "" << false;
        QTest::newRow("page") << "0" << false;
        QTest::newRow("group") << "0 1" << true;
        QTest::newRow("block") << "0 0" << true;
    }

    void accessorsFollowTheMainWindow()
    {
        QFETCH(QString, path);
        QFETCH(bool, pageItem);
        CInspector *window = m_fixture.window(IInspector::Geometry);
        m_fixture.select(path);
        QCOMPARE(window->currentBase(), editor()->currentBase());
        QCOMPARE(window->currentPageItem() != nullptr, pageItem);
        if (pageItem)
            QCOMPARE(static_cast<CBase *>(window->currentPageItem()), editor()->currentBase());
        QCOMPARE(window->currentBlock(), editor()->currentBlock());
        QCOMPARE(window->currentPage(), editor()->currentPage());
        QCOMPARE(window->currentPagesContainer(), editor()->currentPagesContainer());
        QCOMPARE(window->selectedPaths(), editor()->selectedPaths());
        QCOMPARE(window->magazine(), editor()->magazine());
        QCOMPARE(window->project(), editor()->project());
        QCOMPARE(window->bindingProcessor(), editor()->bindingProcessor());
        QCOMPARE(window->dataProcessor(), editor()->dataProcessor());
    }

    void closingAndShowingAgain()
    {
        editor()->hideInspector(IInspector::Geometry);
        QAction *geometryAction = editor()->form()->actionGeometry;
        geometryAction->trigger();
        CInspector *window = qobject_cast<CInspector *>(editor()->inspector(IInspector::Geometry));
        QVERIFY(window && window->isVisible());
        // The kind is not a registered type, so a lambda keeps the reports.
        QList<IInspector::Type> closed;
        connect(window, &IInspector::closed, this, [&closed](IInspector::Type type) { closed.append(type); });
        window->close();
        QCOMPARE(closed, QList<IInspector::Type>{IInspector::Geometry});
        QVERIFY(!window->isVisible());
        // The mark went with the close: the menu opens the same window again.
        geometryAction->trigger();
        QCOMPARE(editor()->inspector(IInspector::Geometry), window);
        QVERIFY(window->isVisible());
        geometryAction->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(closed.size(), 2);
        disconnect(window, &IInspector::closed, this, nullptr);

        // Closing the all-in-one window unchecks its entry.
        QAction *inspectorAction = editor()->form()->actionInspector;
        inspectorAction->setChecked(true);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        QVERIFY(all->isVisible());
        all->close();
        QVERIFY(!inspectorAction->isChecked());
        inspectorAction->setChecked(true);
        QCOMPARE(editor()->inspector(IInspector::AllInOne), all);
        QVERIFY(all->isVisible());
    }

    // The binding processor drops the old object's bindings before any
    // window reacts, in every window.
    void windowsFollowAfterTheOldBindingsAreDropped()
    {
        m_fixture.select(QStringLiteral("0"));
        CInspector *geometry = m_fixture.window(IInspector::Geometry);
        CInspector *page = m_fixture.window(IInspector::Page);
        QVERIFY(!geometry->isEnabled());
        QVERIFY(page->isEnabled());

        QObject sender;
        editor()->bindingProcessor()->bindObjectToObject(&sender, SIGNAL(destroyed()), geometry, SLOT(update()),
                                                         CBindingProcessor::BindingCurrentBase);
        const auto &binders = editor()->bindingProcessor()->binders(CBindingProcessor::BindingCurrentBase);
        QVERIFY(!binders.isEmpty());
        bool gone = false;
        QObject::connect(binders.last(), &QObject::destroyed, [&gone] { gone = true; });
        EnabledWatch watch;
        watch.oldBindingGone = &gone;
        geometry->installEventFilter(&watch);
        page->installEventFilter(&watch);

        m_fixture.select(QStringLiteral("0 0"));
        QCOMPARE(watch.seen, (QList<bool>{true, true}));
        QVERIFY(geometry->isEnabled());
        QVERIFY(!page->isEnabled());
    }

    // A command of the widget inspector travels through its window to the
    // undo stack, once, with several windows open.
    void widgetInspectorCommandsReachTheStackOnce()
    {
        m_fixture.select(QStringLiteral("0"));
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        m_fixture.window(IInspector::Widget);
        auto *widget = all->findChild<CInspectorWidget *>();
        QVERIFY(widget);
        const int steps = editor()->undoStack()->count();
        auto *command = new CBasePropertyCommand(editor()->magazine(), QStringList{QStringLiteral("0")});
        command->setProperty(1, QStringLiteral("Renamed"));
        emit widget->execCommand(command);
        QCOMPARE(editor()->undoStack()->count(), steps + 1);
        QCOMPARE(editor()->currentPage()->title(), QStringLiteral("Renamed"));
    }

    // The page view's group moves become one geometry step, whatever the
    // number of windows; with anything but a group current, none.
    void groupMovesFromThePageView()
    {
        m_fixture.window(IInspector::AllInOne);
        m_fixture.window(IInspector::Geometry);
        m_fixture.window(IInspector::Font);
        auto *group = static_cast<CPageItem *>(editor()->contentModel()->baseByPath(QStringLiteral("0 1")));
        const double y = group->y();
        m_fixture.select(QStringLiteral("0 1"));
        editor()->undoStack()->clear();
        editor()->setGroupX(25.0f);
        QCOMPARE(editor()->undoStack()->count(), 1);
        QCOMPARE(group->x(), 0.25);
        QCOMPARE(group->y(), y);
        editor()->setGroupY(40.0f);
        QCOMPARE(group->y(), 0.4);
        QCOMPARE(group->x(), 0.25);
        editor()->undoStack()->undo();
        QCOMPARE(group->y(), y);

        const int steps = editor()->undoStack()->count();
        for (const char *path : {"0 0", "0", ""}) {
            m_fixture.select(QLatin1String(path));
            editor()->setGroupX(10.0f);
        }
        QCOMPARE(editor()->undoStack()->count(), steps);
    }
};

QUILLON_TEST_MAIN(TestInspectorBase)
#include "tst_inspectorbase.moc"

/*
 * Checks the small calls of CEditor and the numbered property interface of CEditorProperties. One
 * editor, built in initTestCase(), serves all slots together with the shared project, so slots
 * that change a flag set it back. Signal spies count emissions to show that setting an equal value
 * notifies nobody. The last slot sends a page layout through the project's XML and back, which
 * relies on the editor's properties being plugged into the magazine.
 */
#include "testmain.h"

#include "model/cblock.h"
#include "model/cblockgroup.h"
#include "window/ceditor.h"
#include "ceditorproperties.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"

#include <QSignalSpy>

class TestEditorInterface : public QObject
{
    Q_OBJECT

    CEditor *m_editor = nullptr;

private slots:
    void initTestCase()
    {
        m_editor = new CEditor;
        // Constructing the editor is enough to make it the main window; nothing else registers it
        // here.
        QCOMPARE(IEditor::mainWindow(), static_cast<IEditor *>(m_editor));
    }

    void cleanupTestCase()
    {
        delete m_editor;
    }

    void pathByBase()
    {
        // Starts from a magazine without pages, since the expected paths depend on the third new
        // page having index 2.
        CProject::instance()->reset();
        CMagazine *m = CProject::instance()->magazine();
        new CPage(m);
        new CPage(m);
        auto *third = new CPage(m);
        auto *child = new CPage(third);
        CBlock *sixth = nullptr;
        for (int i = 0; i < 6; ++i)
            sixth = new CBlock(child, CBlock::Text);
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it.
        QCOMPARE(::pathByBase(m), QString());
        QCOMPARE(::pathByBase(third), QStringLiteral("2"));
        // Indexes from the top down, counted from zero: third page 2, its only child 0, the last
        // of six blocks 5.
        QCOMPARE(::pathByBase(sixth), QStringLiteral("2 0 5"));
        QCOMPARE(CProject::instance()->baseByPath(::pathByBase(sixth)), sixth);
        // An object outside the tree gives the same empty path as the magazine itself, so an empty
        // path alone doesn't tell the two apart. With no parent to own it, the block is deleted by
        // hand.
        auto *loose = new CBlock(nullptr, CBlock::Text);
        QCOMPARE(::pathByBase(loose), QString());
        delete loose;
    }

    // Locks don't nest: after two locks a single unlock already lifts the block.
    void placementLockIsAFlag()
    {
        m_editor->refactorLockBlockPlacementUpdate();
        m_editor->refactorLockBlockPlacementUpdate();
        QVERIFY(m_editor->property("disablePlacementUpdate").toBool());
        m_editor->refactorUnlockBlockPlacementUpdate();
        QVERIFY(!m_editor->property("disablePlacementUpdate").toBool());
    }

    void busyEmitsOncePerChange()
    {
        QSignalSpy busy(m_editor, &CEditor::busyChanged);
        // The second call repeats the value and must stay silent, so the count is 1 here and 2
        // after the change back.
        m_editor->setEditorBusy(true);
        m_editor->setEditorBusy(true);
        QCOMPARE(busy.count(), 1);
        QVERIFY(m_editor->isUiBlocked());
        m_editor->setEditorBusy(false);
        QCOMPARE(busy.count(), 2);
        QVERIFY(!m_editor->isUiBlocked());
    }

    void smallSetters()
    {
        QSignalSpy reset(m_editor, &CEditor::resetInProgressChanged);
        QSignalSpy qml(m_editor, &CEditor::disableQmlContentChanged);
        m_editor->setResetInProgress(true);
        m_editor->setResetInProgress(true);
        m_editor->setDisableQmlContent(false); // equal to the start value
        QCOMPARE(reset.count(), 1);
        QCOMPARE(qml.count(), 0);
        m_editor->setResetInProgress(false);
    }

    void transposeAndLookups()
    {
        CMagazine *m = CProject::instance()->magazine();
        m->setWidth(800);
        m->setHeight(800);
        QVERIFY(!m_editor->isTransposeRequired());
        // 800 by 800 needs no transposing and 800 by 801 does, so one unit more height than width
        // is enough.
        m->setHeight(801);
        QVERIFY(m_editor->isTransposeRequired());
        QCOMPARE(m_editor->magazine(), m);
        QCOMPARE(m_editor->currentBase(), static_cast<CBase *>(m));
        QCOMPARE(m_editor->mainWidget(), m_editor);
        QCOMPARE(m->getPluggedObject(QStringLiteral("editorProperties")), m_editor->properties());
    }

    void warningBox()
    {
        CModalSeam::Box shown;
        CModalSeam::setHandler([&](const CModalSeam::Box &box, QWidget *parent, bool *) {
            shown = box;
            // On failure QCOMPARE returns without a value, which doesn't fit a handler that must
            // return a button. The inner lambda returns nothing and so can hold the macro.
            [&] { QCOMPARE(parent, m_editor); }();
            return QMessageBox::Yes;
        });
        m_editor->viewWarning(QStringLiteral("text"), QStringLiteral("more"));
        // The handler captures the local variable by reference and must not outlive this function.
        CModalSeam::setHandler({});
        QCOMPARE(shown.text, QStringLiteral("text"));
        QCOMPARE(shown.informativeText, QStringLiteral("more"));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        // The only button is Yes, relabelled "Ok".
        QCOMPARE(shown.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Ok"));
    }

    // The editor properties answer the numbered interface by themselves.
    void editorProperties()
    {
        CEditorProperties p;
        QCOMPARE(p.propertiesCount(), 3);
        QCOMPARE(p.getProperty(0), QStringLiteral("1"));
        QCOMPARE(p.getProperty(1), QStringLiteral("false"));
        QCOMPARE(p.getProperty(2), QStringLiteral("0"));
        QCOMPARE(p.propertyName(3), QString());
        // Checked on its own because QString treats null and empty as equal in a comparison.
        QVERIFY(p.propertyName(3).isNull());
        QCOMPARE(p.propertyType(-1), -1);
        QCOMPARE(p.propertyType(1), int(QMetaType::Bool));
        QVERIFY(p.propertyEnumType(0) && !p.propertyEnumType(1) && p.propertyEnumType(2));

        QSignalSpy mobile(&p, &CEditorProperties::mobileOSCompatibilityModeChanged);
        // "True" is accepted but leaves the mode off. Of the three calls only the first "true"
        // changes the value, hence a single signal.
        QVERIFY(p.setProperty(1, QStringLiteral("True")));
        QCOMPARE(p.mobileOSCompatibilityMode(), false);
        QVERIFY(p.setProperty(1, QStringLiteral("true")));
        QVERIFY(p.setProperty(1, QStringLiteral("true")));
        QCOMPARE(mobile.count(), 1);

        // A layout is one of the layout menu's nine entries; anything else
        // is refused and the layout stays.
        for (const char *value : {"not a number", "9", "-1", "3.5"})
            QVERIFY2(!p.setProperty(0, QString::fromLatin1(value)), value);
        p.setPageLayout(CEnums::PageLayout(12));
        QCOMPARE(int(p.pageLayout()), 1);
        // The highest valid layout, as the nine entries run from 0 to 8; "9" was refused above.
        QVERIFY(p.setProperty(0, QStringLiteral("8")));
        QCOMPARE(p.pageLayout(), CEnums::TableXTo3);
        QVERIFY(p.setProperty(2, QStringLiteral("7")));
        QCOMPARE(int(p.scale()), 7);
        QVERIFY(!p.setProperty(3, QStringLiteral("1")));

        CEditorProperties fresh;
        QSignalSpy any(&fresh, &CGeneratedClass::propertyChanged);
        // Resetting values that already stand at their defaults must not report a change.
        fresh.reset();
        QCOMPARE(any.count(), 0);
    }

    void editorPropertiesTravelWithTheProject()
    {
        m_editor->properties()->setPageLayout(CEnums::Table2ToX);
        const QByteArray xml = CProject::instance()->generateXmlContent();
        QVERIFY(xml.contains("pageLayout=\"4\""));
        // Switches to another layout after the XML was made, so that the final comparison can only
        // succeed if loading brings the saved one back.
        m_editor->properties()->setPageLayout(CEnums::Random);
        const QString file = QDir::temp().filePath(QStringLiteral("quillon-editor-properties.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        QVERIFY(CProject::instance()->loadFromFile(file));
        QCOMPARE(m_editor->properties()->pageLayout(), CEnums::Table2ToX);
        QFile::remove(file);
    }
};

QUILLON_TEST_MAIN(TestEditorInterface)
#include "tst_editorinterface.moc"

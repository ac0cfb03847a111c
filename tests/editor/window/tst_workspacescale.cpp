/*
 * Drives CWorkspaceScale with the real form's ratio chooser and scroll area, a plain widget as the
 * page and a properties object that holds the zoom mode. A chosen item sets the preview size, and
 * applyScale() turns the mode, the preview and the scroll area's size into a factor and the page's
 * size limits. The tests share one scale object and one magazine, so what a test leaves behind is
 * still there for the next, and each sets the sizes and mode it relies on.
 */
#include "testmain.h"

#include "ceditorproperties.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "window/cworkspacescale.h"
#include "ui_ceditor.h"

#include <QMainWindow>
#include <QSignalSpy>

#include <cmath>

// The workspace zoom and the preview sizes on their own, with the form's
// choosers.
class TestWorkspaceScale : public QObject
{
    Q_OBJECT

    QMainWindow m_window;
    Ui::CEditor m_ui;
    CEditorProperties m_properties;
    QWidget m_page;
    // Made in initTestCase(), because it needs the form's widgets; this object is its parent.
    CWorkspaceScale *m_scale = nullptr;

    CMagazine *magazine() const { return CProject::instance()->magazine(); }

    void project(int width, int height)
    {
        magazine()->setWidth(width);
        magazine()->setHeight(height);
    }

private slots:
    void initTestCase()
    {
        m_ui.setupUi(&m_window);
        m_scale = new CWorkspaceScale(magazine(), &m_properties, m_ui.scrollAreaQuick, this);
        m_scale->setRatioChooser(m_ui.comboBoxRatio);
        m_scale->setPageContainer(&m_page);
        // Lets setCurrentIndex() in a test take the same way as a choice made in the form.
        connect(m_ui.comboBoxRatio, QOverload<int>::of(&QComboBox::currentIndexChanged), m_scale,
                &CWorkspaceScale::whenRatioChosen);
    }

    // The chooser's texts and the table of sizes name the same sizes.
    void theTableIsTheChoosers()
    {
        // Item 0 has no entry in the table, as it stands for the project's own size; hence the one
        // less.
        QCOMPARE(CWorkspaceScale::previewSizesCount(), m_ui.comboBoxRatio->count() - 1);
        for (int item = 1; item < m_ui.comboBoxRatio->count(); ++item) {
            const QSize size = CWorkspaceScale::previewSize(item);
            // The table holds landscape sizes only, which are turned for a portrait project.
            QVERIFY(size.width() > size.height());
            QVERIFY2(m_ui.comboBoxRatio->itemText(item).contains(
                         QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                     qPrintable(m_ui.comboBoxRatio->itemText(item)));
        }
        QVERIFY(!CWorkspaceScale::previewSize(0).isValid());
        QVERIFY(!CWorkspaceScale::previewSize(14).isValid());
    }

    // Item 9 is 1920 x 1080 and becomes 1080 x 1920 for a project of 768 x 1024. A square project
    // counts as landscape, so nothing is turned. Items 0 and -1 both give the project's size as it
    // is.
    void previewSizes_data()
    {
        QTest::addColumn<QSize>("magazine");
        QTest::addColumn<int>("item");
        QTest::addColumn<QSize>("preview");
        QTest::newRow("16:9 for a portrait project") << QSize(768, 1024) << 9 << QSize(1080, 1920);
        QTest::newRow("16:9 for a landscape project") << QSize(1024, 768) << 9 << QSize(1920, 1080);
        QTest::newRow("4:3 for a square project") << QSize(500, 500) << 1 << QSize(2048, 1536);
        QTest::newRow("own size, portrait, not turned") << QSize(768, 1024) << 0 << QSize(768, 1024);
        QTest::newRow("no item while refilled") << QSize(768, 1024) << -1 << QSize(768, 1024);
    }

    void previewSizes()
    {
        QFETCH(QSize, magazine);
        QFETCH(int, item);
        QFETCH(QSize, preview);
        project(magazine.width(), magazine.height());
        m_properties.setScale(CEditorProperties::Scale100);
        // Applied before the spies exist, so that a change from an earlier test's zoom is not
        // counted.
        m_scale->applyScale();
        QSignalSpy widths(m_scale, &CWorkspaceScale::previewWidthChanged);
        QSignalSpy heights(m_scale, &CWorkspaceScale::previewHeightChanged);
        QSignalSpy scales(m_scale, &CWorkspaceScale::scaleChanged);
        m_scale->whenRatioChosen(item);
        QCOMPARE(QSize(m_scale->previewWidth(), m_scale->previewHeight()), preview);
        // The last two rows both give 768 x 1024, so the signal is expected once for a choice even
        // when the size stays the same.
        QCOMPARE(widths.count(), 1);
        QCOMPARE(heights.count(), 1);
        // At 100 % the preview changes, the zoom does not; the page view is
        // the preview's size and the workspace scrolls over it.
        QCOMPARE(scales.count(), 0);
        QCOMPARE(m_scale->scale(), 1.0);
        // Equal minimum and maximum fix the page's size, so the scroll area cannot stretch it.
        QCOMPARE(m_page.minimumSize(), preview);
        QCOMPARE(m_page.maximumSize(), preview);
    }

    void fitAndSteps()
    {
        m_ui.scrollAreaQuick->setGeometry(0, 0, 1000, 500);
        m_scale->setPreviewWidth(2000);
        m_scale->setPreviewHeight(500);
        // The smaller ratio wins: 1000 / 2000 = 0.5 across against 500 / 500 = 1 down.
        QCOMPARE(m_scale->scaleToFit(), 0.5);
        m_properties.setScale(CEditorProperties::ScaleToFit);
        m_scale->applyScale();
        QCOMPARE(m_scale->scale(), 0.5);
        // Fitting lifts the fixed limits again, so the page is free to follow the workspace.
        QCOMPARE(m_page.minimumSize(), QSize(0, 0));
        QCOMPARE(m_page.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Fixed steps; an unknown mode sets nothing.
        const QList<QPair<CEditorProperties::ScaleMode, double>> steps = {{CEditorProperties::Scale75, 0.75},
                                                                          {CEditorProperties::Scale25, 0.25},
                                                                          {CEditorProperties::ScaleMode(7), 0.25}};
        // The order matters: mode 7 comes last and has to keep the 0.25 of the step before it.
        for (const auto &step : steps) {
            m_properties.setScale(step.first);
            m_scale->applyScale();
            QCOMPARE(m_scale->scale(), step.second);
        }
        // The preview of 2000 x 500 times 0.25.
        QCOMPARE(m_page.size(), QSize(500, 125));

        // A fit with a new preview follows at once.
        m_properties.setScale(CEditorProperties::ScaleToFit);
        project(1000, 1000);
        m_ui.comboBoxRatio->setCurrentIndex(3); // 320 x 240
        // The height limits the fit: 500 / 240 is about 2.08, while 1000 / 320 would be 3.125.
        QCOMPARE(m_scale->scale(), 500.0 / 240);
        // Puts the chooser back to item 0 and the preview back to the project's 1000 x 1000.
        m_scale->resetPreview();
        QCOMPARE(m_ui.comboBoxRatio->currentIndex(), 0);
        QCOMPARE(m_scale->previewWidth(), 1000);
    }

    void badSizesChangeNoScale()
    {
        m_properties.setScale(CEditorProperties::ScaleToFit);
        m_ui.scrollAreaQuick->setGeometry(0, 0, 1000, 500);
        m_scale->setPreviewWidth(1000);
        m_scale->setPreviewHeight(1000);
        m_scale->applyScale();
        QCOMPARE(m_scale->scale(), 0.5);
        QSignalSpy widths(m_scale, &CWorkspaceScale::previewWidthChanged);
        // Both messages have to be announced before the calls that cause them; the test also fails
        // if one does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Preview width must be positive")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Preview height must be positive")));
        m_scale->setPreviewWidth(0);
        m_scale->setPreviewHeight(-5);
        QCOMPARE(widths.count(), 0);
        QCOMPARE(m_scale->previewWidth(), 1000);
        // The refused sizes left 1000 x 1000 in place, so the fit is again 500 / 1000.
        m_scale->applyScale();
        QCOMPARE(m_scale->scale(), 0.5);
        // A workspace with no size.
        m_ui.scrollAreaQuick->setGeometry(0, 0, 0, 400);
        // A width of 0 makes the fit 0, and applyScale() then keeps the last scale instead of
        // taking it.
        QCOMPARE(m_scale->scaleToFit(), 0.0);
        m_scale->applyScale();
        QCOMPARE(m_scale->scale(), 0.5);
    }

    void aScaleIsAnnouncedWhenItChanges()
    {
        // Set before the spy is made, so that only the calls after it count.
        m_scale->setScale(0.3);
        QSignalSpy scales(m_scale, &CWorkspaceScale::scaleChanged);
        m_scale->setScale(0.3);
        QCOMPARE(scales.count(), 0);
        m_scale->setScale(std::nan(""));
        m_scale->setScale(std::nan(""));
        m_scale->setScale(0.3);
        // NaN is unequal even to itself, so the second NaN counts as a change too: 0.3 to NaN, NaN
        // to NaN, and NaN to 0.3 make three.
        QCOMPARE(scales.count(), 3);
    }
};

QUILLON_TEST_MAIN(TestWorkspaceScale)
#include "tst_workspacescale.moc"

/*
 * Drives a real editor window with synthetic mouse events on its page view and compares the
 * outcome with the content tree's selection and the window's undo stack. The set-up opens window
 * and view once, and the test reaches both through two shared pointers. Inside the test the order
 * matters: each click builds on the selection the click before it left, and the drags start after
 * the history was cleared, so the step count at the end is theirs alone.
 */
#include "testmain.h"
#include "testcontroller.h"

#include "pageviewwindow.h"

#include "capppaths.h"
#include "model/cbasepath.h"
#include "model/cblock.h"
#include "host/ccontentcontroller.h"
#include "window/ceditor.h"
#include "model/cmagazine.h"
#include "seams/cmodalseam.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstylebar.h"
#include "model/ceditorcontentmodel.h"
#include "ui_ceditor.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

// The page view in the real main window: what a click selects there is what
// the content tree shows selected, and a drag is an undo step of the main
// window's history.
class TestPageViewTree : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CEditor *m_editor = nullptr;
    QQuickView *m_view = nullptr;

    // Found by object name, so the QML item has to keep the name "itemsLayer". The result is null
    // as long as no such item exists, which is why the test polls for it before its first click.
    QQuickItem *itemsLayer() const
    {
        return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("itemsLayer"));
    }

    // The middle of a block, in the view.
    QPoint middleOf(const CBlock *block) const
    {
        // Block geometry is a fraction of the layer: x 0.1 with width 0.3 puts the middle at 0.25
        // of the layer's width. mapToScene then gives the view coordinates that the mouse events
        // need.
        QQuickItem *layer = itemsLayer();
        return layer
            ->mapToScene(QPointF((block->x() + block->width() / 2) * layer->width(),
                                 (block->y() + block->height() / 2) * layer->height()))
            .toPoint();
    }

    QStringList treeSelection() const
    {
        QStringList paths;
        const QModelIndexList rows = m_editor->form()->contentsTree->selectionModel()->selectedRows();
        for (const QModelIndex &row : rows)
            paths << CBasePath::ofBase(m_editor->contentModel()->baseByIndex(row)).toString();
        // The selection model promises no order of rows, so the paths are sorted, and expected
        // lists have to be written in sorted order too.
        paths.sort();
        return paths;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(TestController::start(CContentController::Editing), 0);
        // Every box that reaches the seam is answered with Ok at once, so none waits for a user.
        CModalSeam::setHandler([](const CModalSeam::Box &, QWidget *, bool *) { return QMessageBox::Ok; });
        m_editor = new CEditor;
        m_view = showPageView(m_editor);
        QVERIFY(m_view);
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        delete m_editor;
        TestController::stop();
    }

    void clicksSelectInTheTreeAndDragsAreSteps()
    {
        m_editor->newMagazine();
        QTRY_VERIFY_WITH_TIMEOUT(!m_editor->isResetInProgress() && !m_editor->isBusy(), 10000);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("0")});
        CMagazine *magazine = CProject::instance()->magazine();
        magazine->styleBar()->setShowBars(false);
        CPage *page = magazine->pageAtAbs(0);
        auto *left = new CBlock(page, CBlock::Text);
        left->setGeometry(0.1, 0.1, 0.3, 0.3);
        auto *right = new CBlock(page, CBlock::Chart);
        right->setGeometry(0.6, 0.5, 0.3, 0.3);
        const QString leftPath = CBasePath::ofBase(left).toString();
        const QString rightPath = CBasePath::ofBase(right).toString();
        m_editor->undoStack()->clear();
        // Click points are computed from the layer's size; before it is laid out they would all
        // collapse towards one corner.
        QTRY_VERIFY(itemsLayer() && itemsLayer()->width() > 100);

        QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, middleOf(left));
        QCOMPARE(m_editor->selectedPaths(), QStringList{leftPath});
        QCOMPARE(treeSelection(), QStringList{leftPath});
        QCOMPARE(m_editor->currentBlock(), left);

        // Control toggles one block and leaves the rest: it adds the right one, then takes the
        // left one out. Shift below adds the left one back and keeps the right.
        QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, middleOf(right));
        QCOMPARE(treeSelection(), (QStringList{leftPath, rightPath}));
        QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, middleOf(left));
        QCOMPARE(treeSelection(), QStringList{rightPath});
        QTest::mouseClick(m_view, Qt::LeftButton, Qt::ShiftModifier, middleOf(left));
        QCOMPARE(treeSelection(), (QStringList{leftPath, rightPath}));

        // The empty page selects the page.
        QQuickItem *layer = itemsLayer();
        // Half the width at 5% of the height misses both blocks, whose top edges lie at 0.1 and
        // 0.5.
        QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier,
                          layer->mapToScene(QPointF(layer->width() * 0.5, layer->height() * 0.05)).toPoint());
        QCOMPARE(treeSelection(), QStringList{QStringLiteral("0")});

        // Two drags of the left block: two steps of the main window's
        // history, undone one after the other.
        for (int drag = 0; drag < 2; ++drag) {
            const QPoint from = middleOf(left);
            // The distance is cut to whole pixels: on a layer 333 wide, a tenth is 33 pixels or
            // 0.0991. Hence the tolerance of 0.01 on the positions checked after the drags.
            const QPoint to = from + QPoint(int(layer->width() * 0.1), 0);
            QTest::mousePress(m_view, Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 5; ++step) {
                const QPoint at = from + (to - from) * step / 5;
                // A move has no button of its own, only the one held down, hence NoButton followed
                // by LeftButton. The fifth step lands exactly on the release point.
                QMouseEvent move(QEvent::MouseMove, at, m_view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(m_view, &move);
            }
            QTest::mouseRelease(m_view, Qt::LeftButton, Qt::NoModifier, to);
        }
        // Five moves each, yet one step per drag, and two drags of the same block are not merged
        // into one.
        QCOMPARE(m_editor->undoStack()->count(), 2);
        QVERIFY(std::abs(left->x() - 0.3) < 0.01);
        m_editor->undoStack()->undo();
        QVERIFY(std::abs(left->x() - 0.2) < 0.01);
        m_editor->undoStack()->undo();
        // Undoing the first drag brings back the original 0.1 itself, not a position worked out
        // from pixels, so the tolerance can be this tight.
        QVERIFY(std::abs(left->x() - 0.1) < 1e-9);
    }
};

QUILLON_TEST_MAIN(TestPageViewTree)
#include "tst_pageviewtree.moc"

/*
 * Wires the drop area and the progress dialog to the import processor, then keeps the processor's
 * page, image size and video choice in step with the editor. The constructor makes the lasting
 * connections; the other methods push the current state when they are called. The busy state is
 * not stored: the caller passes it each time.
 */
#include "cimportfront.h"
#include "ui_ceditor.h"

#include "model/cmagazine.h"
#include "model/cpage.h"
#include "import/cdatacollection.h"
#include "import/ceditordataprocessor.h"
#include "project/cselection.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>

CImportFront::CImportFront(QWidget *window, Ui::CEditor *form, CEditorDataProcessor *processor,
                           CSelection *selection, CMagazine *magazine, QObject *parent)
    : QObject(parent)
    , m_ui(form)
    , m_processor(processor)
    , m_selection(selection)
    , m_magazine(magazine)
{
    // The import's progress stays hidden until the import front shows it.
    auto *progress = new QProgressDialog(window, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // A new QProgressDialog shows itself once its minimum duration has passed; cancel() stops that
    // timer.
    progress->cancel();
    progress->setWindowModality(Qt::ApplicationModal);
    connect(progress, &QProgressDialog::canceled, m_processor, &CEditorDataProcessor::stop);
    m_processor->setProgressDialog(progress);
    // The size until followMagazineSize() is first called.
    m_processor->setImageSize(1920);

    connect(m_ui->dndWidget, &CDnDWidget::addFiles, m_processor, &CEditorDataProcessor::processAddFiles);
    // The direct connection finishes the processing before the emit returns.
    connect(m_ui->dndWidget, &CDnDWidget::addDragNDropData, m_processor,
            &CEditorDataProcessor::processDragNDropData, Qt::DirectConnection);
    // The import index of the working folder, once the event loop runs.
    QTimer::singleShot(10, CDataCollection::instance(), SLOT(load()));
}

void CImportFront::updateDropArea(bool busy)
{
    // A missing selection counts as no page. While busy with a page, both entries are disabled but
    // the tool tip stays empty.
    const bool page = m_selection && m_selection->currentPage();
    m_ui->dndWidget->setEnabled(page && !busy);
    m_ui->actionSelect->setEnabled(page && !busy);
    // A text of the main window's, translated in its context.
    const QString why = page ? QString()
                             : QCoreApplication::translate(
                                   "CEditor", "Files are added to the current page: choose a page first.");
    m_ui->dndWidget->setToolTip(why);
    m_ui->actionSelect->setToolTip(why);
}

void CImportFront::whenCurrentPageChanged(bool busy)
{
    CPage *page = m_selection->currentPage();
    // The processor gets the new page before the drop area can take files for it; the page may be
    // null.
    m_processor->setOriginalPage(page);
    updateDropArea(busy);
}

void CImportFront::followMagazineSize()
{
    // A magazine of 1024 by 768 gives 1024.
    m_processor->setImageSize(qMax(m_magazine->width(), m_magazine->height()));
}

void CImportFront::setVideoCompatibility()
{
    const bool on = m_ui->actionConvert->isChecked();
    QSettings().setValue(QStringLiteral("mp4"), on);
    m_processor->setVideoCompatibility(on);
}

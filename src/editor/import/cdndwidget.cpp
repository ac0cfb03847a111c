#include "cdndwidget.h"
#include "ui_cdndwidget.h"

#include "seams/cfiledialogseam.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace {

// What is dropped here is imported, i.e. copied; never let a source that
// offers a move remove its original because of a drop on this area.
bool preferCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    return true;
}

} // namespace

CDnDWidget::CDnDWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CDnDWidget)
{
    ui->setupUi(this);
    ui->frameProgress->hide();
    setAcceptDrops(true);
    connect(ui->addButton, &QPushButton::clicked, this, &CDnDWidget::showOpenFilesDialog);
}

CDnDWidget::~CDnDWidget()
{
    delete ui;
}

void CDnDWidget::setText(const QString &text)
{
    ui->addButton->setText(text);
}

void CDnDWidget::showOpenFilesDialog()
{
    const QStringList files = CFileDialogSeam::getOpenFileNames(this, QString(), QString(), QString());
    if (!files.isEmpty())
        emit addFiles(files);
}

void CDnDWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever the drag carries: the import front decides what it can use.
    preferCopy(event);
    event->accept();
}

void CDnDWidget::dropEvent(QDropEvent *event)
{
    emit addDragNDropData(event->mimeData());
    // Tell the source the drop was taken as a copy; a source that offers no
    // copy sees the drop refused and keeps what it has.
    if (preferCopy(event))
        event->accept();
}

/*
 * Binds the web widget's address, icon and pop-up behaviour, and makes the icon from a picture of
 * the live preview. To take it, the page borrows some magazine settings, switches the widget into
 * its snapshot state, waits while events run, grabs the preview and puts the settings back. It
 * then checks that the widget still exists, cuts its rectangle out of the picture, saves it in the
 * cache folder and passes the file to the data processor. Events run during the wait, so objects
 * held across it are guarded or fetched again.
 */
#include "cinspectorwidgetwebpage.h"

#include "cinspectorwidgetform.h"
#include "ui_cinspectorwidgetweb.h"

#include "cwebsnapshot.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "ceditorproperties.h"
#include "model/cmagazine.h"
#include "controls/ceditorutils.h"
#include "controls/ciconedbutton.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"

#include <QDebug>
#include <QDir>
#include <QPointer>

namespace {

// How long the preview is given to show the widget for its icon.
constexpr int snapshotWait = 1000;

// The magazine's settings the icon borrows while it is taken: the bar
// filling the widget's size, and no resize animation. They are kept as the
// texts they are stored as and go back as they were, numbers or not.
class BorrowedPresentation
{
public:
    // The initialisers read the old values before the body overwrites them. A magazine without a
    // style is accepted; its resize duration is then neither kept nor changed.
    BorrowedPresentation(CMagazine *magazine, const CBlock *block)
        : m_magazine(magazine)
        , m_style(magazine->style())
        , m_barFillWidth(magazine->getProperty(CMagazine::BarFillWidthProperty))
        , m_barFillHeight(magazine->getProperty(CMagazine::BarFillHeightProperty))
        , m_resizeDuration(m_style ? m_style->blockResizeDurationStr() : QString())
    {
        // Truncated: a width of 0.29 fills 28 per cent.
        magazine->setBarFillWidth(int(block->width() * 100));
        // The fraction becomes whole per cent: a height of 0.5 fills 50.
        magazine->setBarFillHeight(int(block->height() * 100));
        if (m_style)
            m_style->setBlockResizeDurationStr(QString::number(0));
    }

    // Puts the values back on whichever of the two objects still exists.
    ~BorrowedPresentation()
    {
        if (m_style)
            m_style->setBlockResizeDurationStr(m_resizeDuration);
        if (m_magazine) {
            m_magazine->setProperty(CMagazine::BarFillWidthProperty, m_barFillWidth);
            m_magazine->setProperty(CMagazine::BarFillHeightProperty, m_barFillHeight);
        }
    }

    // A copy would restore the settings a second time, when it is destroyed.
    BorrowedPresentation(const BorrowedPresentation &) = delete;
    BorrowedPresentation &operator=(const BorrowedPresentation &) = delete;

private:
    // Guarded pointers, because either object may be deleted while the wait processes events.
    // Members are initialised in this order and m_resizeDuration reads m_style, so m_style must
    // stay above it.
    QPointer<CMagazine> m_magazine;
    QPointer<CStyle> m_style;
    QString m_barFillWidth;
    QString m_barFillHeight;
    QString m_resizeDuration;
};

} // namespace

CInspectorWidgetWebPage::CInspectorWidgetWebPage(IEditor *editor, QWidget *holder)
    : CInspectorWidgetPage(editor, CBlock::Web, holder)
    , ui(new Ui_CInspectorWidgetWeb)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    CEditorUtils::setupWebPopupBehaviorComboBox(ui->delegateWebPopupBehavior);
    // The clear button is offered only while there is an image to clear.
    connect(ui->delegateWebSnapshot, &CIconedButton::haveImageChanged, ui->delegateWebClearSnapshot,
            &QWidget::setVisible);
    ui->delegateWebClearSnapshot->hide();
    ui->frameWebSnapshot->hide();
    ui->label_46->hide();
    // Without editor properties the icon row stays hidden, as set above.
    if (CEditorProperties *properties = editor->properties()) {
        connect(properties, &CEditorProperties::mobileOSCompatibilityModeChanged, this,
                &CInspectorWidgetWebPage::whenMobileOSCompatibilityModeChanged);
        // The signal reports changes only, so the present mode is applied by hand.
        whenMobileOSCompatibilityModeChanged(properties->mobileOSCompatibilityMode());
    }
    setBindings({
        {ui->delegateWebBlockValue, CWebDelegate::WebUrlProperty, BothWays, nullptr},
        {ui->delegateWebSnapshot, CWebDelegate::SnapshotProperty, BothWays, nullptr},
        {ui->delegateWebPopupBehavior, CWebDelegate::PopupBehaviorProperty, BothWays, nullptr},
    });
}

CInspectorWidgetWebPage::~CInspectorWidgetWebPage()
{
    releaseForm();
    delete ui;
}

void CInspectorWidgetWebPage::whenMobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode)
{
    ui->frameWebSnapshot->setVisible(newMobileOSCompatibilityMode);
    ui->label_46->setVisible(newMobileOSCompatibilityMode);
}

// Takes the icon of the current web widget alone, even if several are selected. Each failure after
// the wait is logged and leaves the widget's present icon as it is.
void CInspectorWidgetWebPage::on_delegateWebCreateSnapshot_clicked()
{
    // The wait lets clicks through: a second one waits for the first.
    if (m_takingSnapshot)
        return;
    CBlock *current = currentBlock();
    CMagazine *magazine = editor()->magazine();
    if (!current || current->kind() != CBlock::Web || !magazine)
        return;
    m_takingSnapshot = true;
    // Becomes null if the widget is deleted during the wait, which a plain pointer would not show.
    QPointer<CBlock> block(current);
    QPixmap picture;
    {
        // Lives only to the end of this inner block, so the settings are back before the checks
        // below can return.
        BorrowedPresentation borrowed(magazine, current);
        current->takeSnapshot(true);
        CWebSnapshot::wait(snapshotWait);
        // The widget may have gone meanwhile.
        if (block) {
            // Grabbed before the snapshot state ends and while the settings are still borrowed;
            // later the preview could show the widget in its usual place.
            picture = CWebSnapshot::grab();
            block->takeSnapshot(false);
        }
    }
    m_takingSnapshot = false;

    // Found again by its path: the widget may have gone, or moved.
    const QString path = block ? pathByBase(block) : QString();
    magazine = editor()->magazine();
    CProject *project = editor()->project();
    // Another widget may now stand at this path, so the lookup must give the very same one.
    if (path.isEmpty() || !project || project->blockByPath(path) != block || !magazine) {
        qDebug() << Q_FUNC_INFO << "the web widget went away while its icon was taken";
        return;
    }
    const QWidget *container = editor()->quickViewContainer();
    if (picture.isNull() || !container || container->size().isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no picture of the preview to take the icon from";
        return;
    }
    CWebSnapshot::Geometry geometry;
    geometry.container = container->size();
    geometry.page = QSizeF(magazine->width(), magazine->height());
    geometry.scale = editor()->scale();
    geometry.block = QSizeF(block->width(), block->height());
    geometry.barSize = magazine->styleBar() ? magazine->styleBar()->size() : 0.0;
    // The rectangle is in device pixels, like the picture. Parts beyond the picture's edge are cut
    // off, and a rectangle wholly outside gives a null icon.
    const QPixmap icon = picture.copy(CWebSnapshot::rectangle(geometry, picture.devicePixelRatio()));
    if (icon.isNull()) {
        qDebug() << Q_FUNC_INFO << "the web widget lies outside the picture of the preview";
        return;
    }
    // The suffix of the name also tells save which image format to write.
    const QString file = QDir(CAppPaths::cachePath()).filePath(CWebSnapshot::fileName(CWebSnapshot::now()));
    if (!icon.save(file)) {
        qWarning() << Q_FUNC_INFO << "the icon could not be saved as" << file;
        return;
    }
    if (CEditorDataProcessor *processor = editor()->dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedDelegateWebSnapshotFile, {path}, {file});
}

// Unlike taking an icon, clearing applies to the whole selection.
void CInspectorWidgetWebPage::on_delegateWebClearSnapshot_clicked()
{
    setDelegateProperty(selectedPaths(), CWebDelegate::SnapshotProperty, QString());
}

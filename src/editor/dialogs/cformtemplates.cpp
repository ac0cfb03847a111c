/*
 * Offers templates and samples as tiles on two tabs. The template tiles are built at once from a
 * local list; the samples list is downloaded, and each picture on it is then fetched and put on
 * its tile as it arrives. Tiles carry their data as dynamic properties, which the shared click
 * slots read back through sender(). A template click leaves the chosen project in m_projectFile
 * and closes the dialog, while a sample click opens a web page and leaves the dialog open.
 */
#include "cformtemplates.h"

#include "ui_cformtemplates.h"

#include "seams/cmodalseam.h"
#include "seams/curlseam.h"
#include "cweblinks.h"

#include "canalytics.h"
#include "capppaths.h"
#include "net/cdownloadmanager.h"
#include "cvariables.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace {

const char *const qlpFileProperty = "qlpFile";
const char *const sampleLinkProperty = "sampleLink";
const char *const sampleImageProperty = "sampleImage";

// A static inside a function, so it is built on first use and shared by all instances of the
// dialog.
QString &documentsOverride()
{
    static QString folder;
    return folder;
}

QString iconsFolder()
{
    return CAppPaths::resourcesPath() + QStringLiteral("templates/icons/");
}

QGridLayout *newGrid(QWidget *contents)
{
    auto *grid = new QGridLayout(contents);
    grid->setVerticalSpacing(15);
    return grid;
}

// Captions and titles come from files and the web: shown as text, never
// as markup.
QString plainToolTip(const QString &text)
{
    // The pre style keeps a long title on one line, as a rich text tooltip would otherwise wrap.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

CFormTemplates::CFormTemplates(QWidget *parent)
    : QDialog(parent), m_ui(new Ui::CFormTemplates), m_downloads(new CDownloadManager(this))
{
    m_ui->setupUi(this);

    QGridLayout *grid = newGrid(m_ui->templateViewWidgetContents);
    const QList<Line> templates = readList(iconsFolder() + QStringLiteral("templates.txt"), maxListBytes);
    for (int n = 0; n < templates.size(); ++n) {
        QPushButton *button = addTile(grid, n, templates.at(n), iconsFolder() + templates.at(n).picture);
        button->setProperty(qlpFileProperty, templates.at(n).target);
        connect(button, &QPushButton::clicked, this, &CFormTemplates::onLinkTemplatesClicked);
        m_templateButtons.append(button);
    }

    // Until the samples are there, and when they cannot come, the tab says
    // so instead of standing empty.
    m_samplesMessage = new QLabel(tr("Loading the samples from %1...").arg(samplesAddress()), m_ui->tabSamples);
    m_samplesMessage->setObjectName(QStringLiteral("samplesMessage"));
    m_samplesMessage->setTextFormat(Qt::PlainText);
    m_samplesMessage->setWordWrap(true);
    m_samplesMessage->setAlignment(Qt::AlignCenter);
    m_samplesMessage->setMargin(20);
    m_ui->verticalLayout_2->insertWidget(0, m_samplesMessage);

    // The address check and the connection are in place before the first download starts, and the
    // message label exists by then because onSamplesLoaded() writes to it.
    m_downloads->setAddressCheck(&CWebLinks::isMakersAddress);
    connect(m_downloads, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSamplesLoaded);
    m_downloads->doDownload(CWebLinks::samplesList(), maxListBytes);
}

QString CFormTemplates::samplesAddress()
{
    return CWebLinks::samplesList().toDisplayString(QUrl::RemoveUserInfo);
}

CFormTemplates::~CFormTemplates()
{
    delete m_ui;
}

// Takes the override, else the documents folder, else the home folder, and makes the program's own
// folder in it. When that cannot be made, the folder above it is used.
QString CFormTemplates::targetFolder()
{
    QString folder = documentsOverride();
    if (folder.isEmpty())
        folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString own = folder + QStringLiteral("/Quillon Vurozire");
    return QDir().mkpath(own) ? own : folder;
}

// An empty folder brings back the standard documents folder.
void CFormTemplates::setDocumentsFolder(const QString &folder)
{
    documentsOverride() = folder;
}

// Gives an empty list when the file cannot be opened or is over maxBytes; the size is checked
// before anything is read into memory.
QList<CFormTemplates::Line> CFormTemplates::readList(const QString &fileName, qint64 maxBytes)
{
    QList<Line> lines;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    if (file.size() > maxBytes) {
        qWarning() << Q_FUNC_INFO << fileName << "is larger than" << maxBytes << "bytes";
        return lines;
    }
    const QStringList texts = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < texts.size(); ++i) {
        // The file's last line end gives no tile.
        if (i == texts.size() - 1 && texts.at(i).isEmpty())
            break;
        // value() gives an empty string for a field that is not there, so a short line still makes
        // an entry; fields after the third are ignored.
        const QStringList fields = texts.at(i).split(QLatin1Char(';'));
        lines.append({fields.value(0), fields.value(1), fields.value(2).trimmed()});
    }
    return lines;
}

QPushButton *CFormTemplates::addTile(QGridLayout *grid, int n, const Line &line, const QString &iconFile)
{
    auto *button = new QPushButton(this);
    const QIcon icon(iconFile);
    button->setIcon(icon);
    button->setIconSize(QSize(tileSize, tileSize));
    // actualSize() does not enlarge a small picture, so the button shrinks to fit it. It is empty
    // when the icon cannot be loaded, and the tile is then a full square.
    QSize size = icon.actualSize(QSize(tileSize, tileSize), QIcon::Normal, QIcon::Off);
    if (size.isEmpty())
        size = QSize(tileSize, tileSize);
    button->setFixedSize(size);
    button->setToolTip(plainToolTip(line.title));
    // Four tiles to a row, each with its caption in the grid row below: tile 5 goes to row 2,
    // column 1, and its caption to row 3, column 1.
    grid->addWidget(button, (n / 4) * 2, n % 4);
    auto *caption = new QLabel(line.title, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(QStringLiteral("QLabel {font-size:14px;}"));
    caption->setAlignment(Qt::AlignHCenter);
    grid->addWidget(caption, (n / 4) * 2 + 1, n % 4);
    return button;
}

// Copies a template under the first free number: where the _1 and _2 copies exist, the new one
// ends in _3 before the extension. Returns an empty string and sets error when the copy fails.
QString CFormTemplates::copyTemplate(const QString &name, QString *error) const
{
    const QString source = CAppPaths::resourcesPath() + QStringLiteral("templates/") + name;
    const QString extension = CVariables::cacheFileExtension();
    QString pattern = targetFolder() + QLatin1Char('/') + name;
    pattern.replace(extension, QStringLiteral("_%1") + extension);
    int i = 1;
    // QFile::copy() does not overwrite, so a free name has to be found first.
    while (QFileInfo::exists(pattern.arg(i)))
        ++i;
    const QString target = pattern.arg(i);
    QFile file(source);
    if (!file.copy(target)) {
        *error = tr("The template %1 cannot be copied to %2: %3").arg(source, target, file.errorString());
        return QString();
    }
    // The copy takes over the source's permissions, and a read-only template would otherwise give
    // a project that its owner cannot save.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return target;
}

void CFormTemplates::onLinkTemplatesClicked()
{
    const QString value = sender() ? sender()->property(qlpFileProperty).toString() : QString();
    if (value.contains(CVariables::cacheFileExtension())) {
        // The blank project is passed on by its name alone, without a copy in the user's folder.
        if (value.contains(blankProject())) {
            m_projectFile = blankProject();
        } else {
            const QString name = value.section(QLatin1Char('/'), -1);
            QString error;
            const QString copy = copyTemplate(name, &error);
            if (copy.isEmpty()) {
                qWarning() << Q_FUNC_INFO << error;
                CModalSeam::Box box;
                box.icon = QMessageBox::Warning;
                box.text = tr("The template could not be used.");
                box.informativeText = error;
                box.textFormat = Qt::PlainText;
                CModalSeam::exec(box, this);
                // The dialog stays open, so another template can be chosen.
                return;
            }
            m_projectFile = copy;
            CAnalytics::sendEvent(QStringLiteral("Templates"), QStringLiteral("New"), name, 0);
        }
    }
    close();
}

void CFormTemplates::onLinkSamplesClicked()
{
    const QString link = sender() ? sender()->property(sampleLinkProperty).toString() : QString();
    const QUrl url(link, QUrl::StrictMode);
    // The link comes from the downloaded list, so it is checked before it reaches the browser.
    if (!CWebLinks::isSampleLink(url)) {
        qInfo() << Q_FUNC_INFO << "not a sample's page:" << link.left(200);
        return;
    }
    CUrlSeam::open(url);
    CAnalytics::sendEvent(QStringLiteral("Templates"), QStringLiteral("Sample"), link.section(QLatin1Char('/'), -1), 0);
}

// Also called for a click on the tab already shown. The first view of the templates is reported by
// showEvent(), as no click leads to it.
void CFormTemplates::on_tab_tabBarClicked(int index)
{
    if (index == m_ui->tab->indexOf(m_ui->tabTemplates))
        CAnalytics::sendAppview(QStringLiteral("templates"));
    else if (index == m_ui->tab->indexOf(m_ui->tabSamples))
        CAnalytics::sendAppview(QStringLiteral("samples"));
}

void CFormTemplates::onSamplesLoaded(const QString &filename, int size)
{
    // The list and the pictures end with the same signal, so the slots are swapped before the
    // first picture is requested. Otherwise a picture would be read as a list.
    disconnect(m_downloads, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSamplesLoaded);
    connect(m_downloads, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSampleImageLoaded);
    QGridLayout *grid = newGrid(m_ui->sampleViewWidgetContents);
    // A negative size means that the download failed.
    const QList<Line> samples = size < 0 ? QList<Line>() : readList(filename, maxListBytes);
    const QString reason = size < 0 ? m_downloads->failureText(filename) : tr("the list holds no samples");
    QFile::remove(filename);
    if (samples.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no samples from" << samplesAddress() << reason;
        m_samplesMessage->setText(tr("The samples could not be loaded from %1: %2.").arg(samplesAddress(), reason));
    }
    m_samplesMessage->setVisible(samples.isEmpty());
    for (int n = 0; n < samples.size(); ++n) {
        const Line &sample = samples.at(n);
        const QUrl picture(sample.picture.trimmed(), QUrl::StrictMode);
        const QString image =
            CWebLinks::isMakersAddress(picture) ? m_downloads->doDownload(picture, maxPictureBytes) : QString();
        QPushButton *button = addTile(grid, n, sample, iconsFolder() + QStringLiteral("loading.png"));
        button->setProperty(sampleLinkProperty, sample.target);
        // The file name is the key by which onSampleImageLoaded() finds the tile, so a picture's
        // end signal must not come before the tile is in m_sampleButtons.
        button->setProperty(sampleImageProperty, image);
        connect(button, &QPushButton::clicked, this, &CFormTemplates::onLinkSamplesClicked);
        m_sampleButtons.append(button);
    }
}

void CFormTemplates::onSampleImageLoaded(const QString &filename, int size)
{
    QImage image;
    if (size > 0) {
        QImageReader reader(filename);
        // The size is asked for before the picture is decoded, so one with too many pixels is
        // turned away without taking up memory. The product is made in 64 bits because 100000 by
        // 100000 would overflow an int.
        const QSize full = reader.size();
        if (full.isValid() && qint64(full.width()) * full.height() <= maxPicturePixels) {
            // Scaled to fit the square tile with its proportions kept: a picture of 800 by 400
            // becomes tileSize wide and half as high.
            reader.setScaledSize(full.scaled(QSize(tileSize, tileSize), Qt::KeepAspectRatio));
            image = reader.read();
        }
    }
    // The reader is out of scope here and has let go of the file, which Windows needs before it
    // can be removed.
    QFile::remove(filename);
    if (image.isNull())
        return;
    const QIcon icon(QPixmap::fromImage(image));
    for (QPushButton *button : qAsConst(m_sampleButtons)) {
        if (button->property(sampleImageProperty).toString() == filename)
            button->setIcon(icon);
    }
}

void CFormTemplates::showEvent(QShowEvent *event)
{
    // Each showing starts on the templates with no project chosen, so an earlier choice does not
    // linger.
    m_ui->tab->setCurrentIndex(0);
    m_projectFile.clear();
    CAnalytics::sendAppview(QStringLiteral("templates"));
    QDialog::showEvent(event);
}

void CFormTemplates::closeEvent(QCloseEvent *event)
{
    // onLinkTemplatesClicked() sets m_projectFile before it calls close(), so the choice is
    // settled when this signal goes out; it is empty when nothing was chosen.
    emit closed();
    QDialog::closeEvent(event);
}

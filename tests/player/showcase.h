#pragma once

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "host/ccachecontroller.h"
#include "tables/cdatabaseconverter.h"
#include "model/cgenericmapmodel.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylebar.h"
#include "model/cstylemagazine.h"
#include "cvariables.h"

#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QVector>

// A kiosk's presentation of every widget kind that plays without a network
// or a camera, as an author makes it: pictures, a PDF, a video with sound,
// a text, a chart, a table from a CSV file, an animation, an audio clip, a
// page with a picture background, an interactive image, a calendar and
// controls. Each page has a colour of its own in a band along its bottom
// edge that no widget covers, so a screen grab tells which page is shown.
namespace showcase {

struct Options
{
    // The page animation (a swipe) and its length; 0 turns without one.
    int turnMs = 700;
    // Seconds without input after which the presentation turns a page by
    // itself (0: never).
    int idleTurnSeconds = 0;
    // The presentation's size.
    int width = 1920;
    int height = 1080;
};

// The band every page leaves free at its bottom, in page fractions.
constexpr double bandTop = 0.92;

inline QRgb pageColour(int page)
{
    static const QRgb colours[] = {qRgb(0x20, 0x60, 0x40), qRgb(0x60, 0x20, 0x40), qRgb(0x20, 0x40, 0x60),
                                   qRgb(0x60, 0x60, 0x20), qRgb(0x40, 0x20, 0x60), qRgb(0x20, 0x60, 0x60),
                                   qRgb(0x60, 0x40, 0x20), qRgb(0x30, 0x30, 0x30)};
    return colours[page % 8];
}

inline bool runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A picture of the working folder: a gradient with a circle and a number,
// so that no two are alike and none compresses to nothing.
inline bool savePicture(const QString &name, const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 47 + 120) % 360, 160, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.4, size.height() * 0.4));
    QFont font = painter.font();
    font.setPixelSize(size.height() / 5);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(seed));
    painter.end();
    return image.save(CAppPaths::cachePath() + name);
}

inline bool saveFile(const QString &name, const QByteArray &bytes)
{
    QFile file(CAppPaths::cachePath() + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A table widget's database made from a CSV file as the import makes it.
inline bool saveCsvTable(const QString &name)
{
    QByteArray csv = "name,city,visitors\n";
    for (int row = 1; row <= 40; ++row)
        csv += QStringLiteral("Hall %1,City %2,%3\n").arg(row).arg(row % 7).arg(row * 131).toUtf8();
    const QString csvPath = CAppPaths::tempPath() + QStringLiteral("halls.csv");
    QDir().mkpath(CAppPaths::tempPath());
    QFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return false;
    file.close();
    CDatabaseConverter converter;
    if (!converter.openFile(csvPath) || !converter.scan() || !converter.fillDatabase())
        return false;
    const QString target = CAppPaths::cachePath() + name;
    QFile::remove(target);
    return QFile::copy(CAppPaths::tempPath() + converter.databaseFileName(), target);
}

inline CBlock *addBlock(CPage *page, CBlock::DelegateType type, const QRectF &where)
{
    auto *block = new CBlock(page, type);
    block->setGeometry(where.x(), where.y(), where.width(), where.height());
    block->setTitle(block->typeStr());
    return block;
}

template <typename T>
T *content(CBlock *block)
{
    return qobject_cast<T *>(block->delegate());
}

inline CPage *addPage(CMagazine *magazine, const QString &title)
{
    CPage *page = magazine->createPage();
    page->setTitle(title);
    page->style()->setPageShowTitle(false);
    page->style()->setPageBackgroundColorStr(QColor(pageColour(magazine->pagesCountAbs() - 1)).name());
    return page;
}

// Makes the media in the working folder and the presentation in the open
// project; false when a file cannot be made.
inline bool build(const Options &options)
{
    QDir().mkpath(CAppPaths::cachePath());
    for (int i = 0; i < 4; ++i) {
        if (!savePicture(QStringLiteral("photo%1.jpg").arg(i), QSize(1600, 1200), i))
            return false;
    }
    // The pages of a PDF as its import leaves them: a picture per page.
    for (int i = 0; i < 3; ++i) {
        if (!savePicture(QStringLiteral("document-%1.png").arg(i), QSize(1240, 1754), 10 + i))
            return false;
    }
    // Fitted into the page, the backdrop leaves a tenth of its height free
    // above and below.
    if (!savePicture(QStringLiteral("backdrop.jpg"), QSize(options.width, options.height * 8 / 10), 20)
        || !savePicture(QStringLiteral("plan.png"), QSize(1400, 1000), 21))
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!savePicture(QStringLiteral("frame%1.png").arg(i), QSize(320, 240), 30 + i))
            return false;
    }
    const QString ffmpeg = QStringLiteral("ffmpeg");
    const QStringList quiet{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")};
    // A short film with its sound, and a tone.
    if (!runProgram(ffmpeg, quiet + QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("testsrc=size=640x360:rate=25"), QStringLiteral("-f"),
                                                QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("sine=frequency=330"), QStringLiteral("-t"),
                                                QStringLiteral("4"), QStringLiteral("-pix_fmt"),
                                                QStringLiteral("yuv420p"), QStringLiteral("-shortest"),
                                                CAppPaths::cachePath() + QStringLiteral("film.mp4")})
        || !runProgram(ffmpeg, quiet + QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                   QStringLiteral("sine=frequency=440:duration=2"),
                                                   CAppPaths::cachePath() + QStringLiteral("tone.wav")}))
        return false;
    if (!saveCsvTable(QStringLiteral("halls.sqlite")))
        return false;

    CProject *project = CProject::instance();
    project->reset();
    CMagazine *magazine = project->magazine();
    magazine->setWidth(options.width);
    magazine->setHeight(options.height);
    magazine->styleBar()->setShowBars(false);
    magazine->setScreensaverActivationTime(options.idleTurnSeconds);
    CStyleMagazine *style = magazine->styleMagazine();
    style->setProperty(style->propertyIndex(QStringLiteral("pageChangerType")), QStringLiteral("2"));
    style->setProperty(style->propertyIndex(QStringLiteral("pageChangingDuration")),
                       QString::number(options.turnMs));

    const QRectF left(0.03, 0.05, 0.45, 0.8);
    const QRectF right(0.52, 0.05, 0.45, 0.8);
    const QRectF topRight(0.52, 0.05, 0.45, 0.38);
    const QRectF bottomRight(0.52, 0.47, 0.45, 0.38);

    CPage *pictures = addPage(magazine, QStringLiteral("Pictures"));
    CBlock *gallery = addBlock(pictures, CBlock::Gallery, left);
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("photo%1.jpg").arg(i);
        gallery->mapModel()->addData(0.5, 0.5, name, name);
    }
    CBlock *image = addBlock(pictures, CBlock::InteractiveImage, right);
    content<CInteractiveImageDelegate>(image)->setBackgroundImage(QStringLiteral("plan.png"));
    image->mapModel()->addData(0.3, 0.4, QStringLiteral("Entrance"), QString());
    image->mapModel()->addData(0.7, 0.6, QStringLiteral("Hall"), QString());

    CPage *document = addPage(magazine, QStringLiteral("Document"));
    content<CPdfDelegate>(addBlock(document, CBlock::Pdf, QRectF(0.2, 0.05, 0.6, 0.8)))
        ->setImagesList(QStringLiteral("document-0.png\ndocument-1.png\ndocument-2.png"));

    CPage *film = addPage(magazine, QStringLiteral("Film"));
    auto *video = content<CVideoDelegate>(addBlock(film, CBlock::Video, left));
    video->setVideoFile(QStringLiteral("film.mp4"));
    video->setAutoplay(true);
    video->setLoop(true);
    content<CAudioDelegate>(addBlock(film, CBlock::Audio, topRight))->setAudioFile(QStringLiteral("tone.wav"));
    content<CAnimationDelegate>(addBlock(film, CBlock::Animation, bottomRight))
        ->setImagesList(QStringLiteral("frame0.png\nframe1.png\nframe2.png"));

    CPage *text = addPage(magazine, QStringLiteral("Text"));
    QString words;
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("The hall of the fair opens at nine, and every stand shows its work. ");
    CBlock *article = addBlock(text, CBlock::Text, left);
    content<CArticleDelegate>(article)->setPlainText(words);
    article->style()->setBlockBackgroundColor(QStringLiteral("#ffffff"));
    content<CControlsDelegate>(addBlock(text, CBlock::Controls, topRight))->setLabel(QStringLiteral("Press"));

    CPage *chart = addPage(magazine, QStringLiteral("Chart"));
    addBlock(chart, CBlock::Chart, left);
    addBlock(chart, CBlock::Chart, right)->setTitle(QStringLiteral("Visitors"));

    CPage *table = addPage(magazine, QStringLiteral("Table"));
    addBlock(table, CBlock::Table, left)->setDatabase(QStringLiteral("halls.sqlite"));
    addBlock(table, CBlock::Calendar, right);

    CPage *backdrop = addPage(magazine, QStringLiteral("Backdrop"));
    backdrop->style()->setPageBackgroundMedia(QStringLiteral("backdrop.jpg"));
    backdrop->style()->setPageBackgroundFillMode(1);
    content<CArticleDelegate>(addBlock(backdrop, CBlock::Text, QRectF(0.3, 0.3, 0.4, 0.2)))
        ->setPlainText(QStringLiteral("Welcome"));

    magazine->setSavedFormat(QStringLiteral(QUILLON_VERSION));
    return project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename());
}

// Packs the working folder into package; false when that fails.
inline bool save(const QString &package)
{
    CCacheController cache;
    QEventLoop loop;
    bool saved = false;
    QObject::connect(&cache, &CCacheController::exportFinished, &loop, [&] {
        saved = true;
        loop.quit();
    });
    QObject::connect(&cache, &CCacheController::exportFailed, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    cache.saveCacheFile(package);
    loop.exec();
    return saved;
}

} // namespace showcase

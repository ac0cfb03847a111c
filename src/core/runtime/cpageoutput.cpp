/*
 * Turns a shown page into either a mail job on disk or one printed sheet. A share checks the
 * address, writes the attachment into the mail folder and only then the job file that names it, so
 * a job found there has its attachment beside it. Printing scales the picture and centres it on
 * the default printer's sheet. Refusals and failures of both go through one helper, which logs,
 * emits the notice and hands false back to QML.
 */
#include "cpageoutput.h"

#include "capppaths.h"
#include "model/cpage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

const char *const CPageOutput::jobSuffix = ".mail";

namespace {

// One line of a job file: no line breaks or other control characters.
QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    // Each break becomes a space instead of vanishing, so the words around it stay apart.
    for (const QChar c : text)
        line.append(c.category() == QChar::Other_Control || c == QChar::LineSeparator
                            || c == QChar::ParagraphSeparator
                        ? QChar(' ')
                        : c);
    return line.trimmed();
}

} // namespace

CPageOutput::CPageOutput(QObject *parent)
    : QObject(parent)
{
}

// The domain needs at least two labels: after the "@", host.example matches and host alone does
// not. Blanks at the ends fail too, so share() trims before it asks.
bool CPageOutput::isSingleAddress(const QString &text)
{
    // Letters of any script are allowed; what could separate, quote or
    // name a second address, or reach into a path, is not.
    static const QRegularExpression address(
        QStringLiteral("^[^\\s@,;:<>()\\[\\]\"'\\\\/]+@[^\\s@,;:<>()\\[\\]\"'\\\\/.]+(\\.[^\\s@,;:<>()\\[\\]\"'\\\\/.]+)+$"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (text.size() > 254)
        return false;
    // Invisible format characters, such as a zero-width joiner, are no whitespace to the pattern
    // and would pass it.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return address.match(text).hasMatch();
}

bool CPageOutput::fail(const QString &text)
{
    qWarning() << Q_FUNC_INFO << text;
    emit notice(text);
    return false;
}

// Returns the bare file name inside folder, or an empty string on failure. An attachment that
// exists but cannot be copied is a failure: picture is not tried in its place.
QString CPageOutput::writeAttachment(CPage *page, const QString &folder, const QString &stem, const QImage &picture)
{
    const QString attachment = page ? CAppPaths::cacheFilePath(page->attachment()) : QString();
    if (!attachment.isEmpty() && QFileInfo(attachment).isFile()) {
        QString suffix = QFileInfo(attachment).suffix();
        suffix.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
        const QString name = stem + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.left(8));
        // QFile::copy does not write over an existing file, so a leftover of this name has to go
        // first.
        QFile::remove(folder + name);
        return QFile::copy(attachment, folder + name) ? name : QString();
    }
    if (picture.isNull())
        return QString();
    const QString name = stem + QStringLiteral(".jpg");
    QSaveFile file(folder + name);
    // The picture gets its final name only at commit(), so a failed encoding leaves no partial
    // JPEG in the folder.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPG", 90) || !file.commit())
        return QString();
    return name;
}

bool CPageOutput::share(QObject *pageObject, const QString &address, const QVariant &picture)
{
    const QString to = address.trimmed();
    if (!isSingleAddress(to))
        return fail(tr("Enter one mail address."));
    auto *page = qobject_cast<CPage *>(pageObject);
    const QString folder = CAppPaths::sendmailPath();
    if (!QDir().mkpath(folder))
        return fail(tr("The page cannot be sent."));
    // Attachment and job share this stem. The counter keeps two shares apart even when they fall
    // within the same millisecond.
    const QString stem = QStringLiteral("share-%1-%2")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")))
                             .arg(++m_counter);
    const QString attachment = writeAttachment(page, folder, stem, qvariant_cast<QImage>(picture));
    if (attachment.isEmpty())
        return fail(tr("The page cannot be sent."));

    // The job last: the mail sender takes only whole jobs.
    QSaveFile job(folder + stem + QLatin1String(jobSuffix));
    const QString subject = page ? oneLine(page->attachmentName().isEmpty() ? page->title() : page->attachmentName())
                                 : QString();
    // The three texts are filled in by one arg() call, so a title containing "%3" stays as typed;
    // chained calls would replace it.
    const QByteArray text = QStringLiteral("[Mail]\nTo=%1\nSubject=%2\nAttachment=%3\n")
                                .arg(to, subject, attachment)
                                .toUtf8();
    if (!job.open(QIODevice::WriteOnly) || job.write(text) != text.size() || !job.commit()) {
        // No job names the attachment now, so it would stay in the folder for good.
        QFile::remove(folder + attachment);
        return fail(tr("The page cannot be sent."));
    }
    return true;
}

bool CPageOutput::hasPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool CPageOutput::print(const QVariant &picture)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return fail(tr("No printer is set up."));
    const QImage image = qvariant_cast<QImage>(picture);
    if (image.isNull())
        return fail(tr("The page cannot be printed."));
    QPrinter printer(info, QPrinter::HighResolution);
    // Set before painting begins, so that the viewport below is that of the turned sheet. A square
    // picture prints upright.
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(tr("The page cannot be printed."));
    const QRect area = painter.viewport();
    // A picture of 1600 x 800 on an area of 3000 x 2000 becomes 3000 x 1500 and starts 250 below
    // the area's top.
    const QSize size = image.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                            size.width(), size.height()),
                      image);
    return painter.end() || fail(tr("The page cannot be printed."));
}

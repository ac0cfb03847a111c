/*
 * Turns text from a project into addresses, rich text or SQL that the program may use, and answers
 * with an empty value on refusal. Web addresses pass through checkedWebUrl() and file names
 * through cacheFileUrl(), which relies on isInsideWorkingFolder(). The functions keep no state
 * apart from compiled patterns, but the file checks look at the disk at the time of the call, so
 * the same name can give another answer later.
 */
#include "cruntimeurls.h"

#include "capppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Compares case-sensitively, so callers lower the scheme first.
bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Whether a local path lies inside the working folder, links resolved.
bool isInsideWorkingFolder(const QString &path)
{
    // A folder that does not exist has no canonical path, and then nothing counts as inside it.
    const QString folder = QFileInfo(CAppPaths::cachePath()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    QString file = QFileInfo(path).canonicalFilePath();
    // A missing file has no canonical path either, so its absolute path with "." and ".." removed
    // is compared instead.
    if (file.isEmpty())
        file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps a sibling out: "/a/work2/x" does not start with "/a/work/". The folder
    // itself does not count as inside.
    return file.startsWith(folder + QLatin1Char('/'));
}

QUrl checkedWebUrl(const QUrl &url)
{
    if (!url.isValid() || !isWebScheme(url.scheme().toLower()) || url.host().isEmpty())
        return QUrl();
    return url;
}

const QRegularExpression &videoIdPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern;
}

const QRegularExpression &channelPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]{1,100}$"));
    return pattern;
}

} // namespace

QUrl CRuntimeUrls::webUrl(const QString &text)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || value.contains(QRegularExpression(QStringLiteral("\\s"))))
        return QUrl();
    const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch scheme = schemePattern.match(value);
    if (scheme.hasMatch()) {
        // "host:port" has no scheme of its own.
        if (!isWebScheme(scheme.captured(1).toLower()) && !value.contains(QRegularExpression(QStringLiteral("^[^/:]+:\\d+"))))
            return QUrl();
        if (isWebScheme(scheme.captured(1).toLower()))
            return checkedWebUrl(QUrl(value, QUrl::StrictMode));
    }
    // An existing file wins over a host of the same form: "index.html" opens the file if there is
    // one, and otherwise is read as a host name.
    if (!value.contains(QLatin1Char(':'))) {
        const QUrl file = cacheFileUrl(value);
        if (!file.isEmpty())
            return file;
    }
    // A bare host, perhaps with a path: the web over https.
    if (value.startsWith(QLatin1Char('/')) || value.startsWith(QLatin1Char('.')) || !value.contains(QLatin1Char('.')))
        return QUrl();
    return checkedWebUrl(QUrl(QStringLiteral("https://") + value, QUrl::StrictMode));
}

bool CRuntimeUrls::isAllowedNavigation(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (isWebScheme(scheme))
        return !url.host().isEmpty();
    // Of the "about" addresses only the blank page passes.
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank");
    if (url.isLocalFile())
        return isInsideWorkingFolder(url.toLocalFile());
    return false;
}

QUrl CRuntimeUrls::mapEmbedSource(const QString &code)
{
    const QString text = code.trimmed();
    // The three groups take a src in double quotes, in single quotes or without quotes; the group
    // that matched holds the address and the others are empty.
    static const QRegularExpression iframe(
        QStringLiteral("<iframe\\b[^>]*?\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = iframe.match(text);
    QString source;
    if (match.hasMatch()) {
        source = match.captured(1);
        if (source.isEmpty())
            source = match.captured(2);
        if (source.isEmpty())
            source = match.captured(3);
        // The src is still HTML text here, so "?a=1&amp;b=2" has to become "?a=1&b=2" before it is
        // parsed as a URL.
        source.replace(QLatin1String("&amp;"), QLatin1String("&"));
    } else if (!text.contains(QLatin1Char('<'))) {
        // Text with a "<" but no iframe src leaves source empty, and the check at the end then
        // refuses it.
        source = text;
    }
    source = source.trimmed();
    // An address starting with "//" takes its scheme from the surrounding page, which is absent
    // here, so https is supplied.
    if (source.startsWith(QLatin1String("//")))
        source.prepend(QLatin1String("https:"));
    return checkedWebUrl(QUrl(source, QUrl::StrictMode));
}

QUrl CRuntimeUrls::onlineVideoUrl(const QString &text, bool autoplay, bool loop, bool hd)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return QUrl();
    QString videoId;
    QString channel;
    // Without a scheme QUrl would read "youtu.be/..." as a path and host() would be empty.
    const QUrl address(value.contains(QLatin1String("://")) ? value : QStringLiteral("https://") + value);
    const QString host = address.host().toLower();
    const bool isVideoHost = host == QLatin1String("youtube.com") || host.endsWith(QLatin1String(".youtube.com"))
        || host == QLatin1String("youtube-nocookie.com") || host.endsWith(QLatin1String(".youtube-nocookie.com"));
    // The id test comes first, so a plain word of 11 allowed characters is taken as a video, not
    // as a channel.
    if (videoIdPattern().match(value).hasMatch()) {
        videoId = value;
    } else if (host == QLatin1String("youtu.be")) {
        videoId = address.path().mid(1);
    } else if (isVideoHost) {
        const QStringList parts = address.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (address.path() == QLatin1String("/watch"))
            videoId = QUrlQuery(address).queryItemValue(QStringLiteral("v"));
        else if (parts.size() >= 2 && (parts.at(0) == QLatin1String("embed") || parts.at(0) == QLatin1String("v")
                                       || parts.at(0) == QLatin1String("shorts")))
            videoId = parts.at(1);
        else if (parts.size() >= 2 && (parts.at(0) == QLatin1String("user") || parts.at(0) == QLatin1String("c")))
            channel = parts.at(1);
        else if (parts.size() == 1 && parts.at(0).startsWith(QLatin1Char('@')))
            channel = parts.at(0).mid(1);
    } else if (!value.contains(QLatin1Char('/')) && !value.contains(QLatin1Char('.'))) {
        channel = value;
    }

    QUrl url;
    QUrlQuery query;
    // Ids cut out of an address are unchecked until here: "youtu.be/abcdefghijk/x" gives
    // "abcdefghijk/x", which fails the pattern and ends in an empty result.
    if (videoIdPattern().match(videoId).hasMatch()) {
        url = QUrl(QStringLiteral("https://www.youtube.com/embed/") + videoId);
        // The embedded player repeats a single video only when that video is also named as its
        // playlist.
        if (loop)
            query.addQueryItem(QStringLiteral("playlist"), videoId);
    } else if (channelPattern().match(channel).hasMatch()) {
        url = QUrl(QStringLiteral("https://www.youtube.com/embed"));
        query.addQueryItem(QStringLiteral("listType"), QStringLiteral("user_uploads"));
        query.addQueryItem(QStringLiteral("list"), channel);
    } else {
        return QUrl();
    }
    query.addQueryItem(QStringLiteral("autoplay"), autoplay ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("loop"), loop ? QStringLiteral("1") : QStringLiteral("0"));
    if (hd)
        query.addQueryItem(QStringLiteral("vq"), QStringLiteral("hd720"));
    url.setQuery(query);
    return url;
}

QUrl CRuntimeUrls::cacheFileUrl(const QString &name)
{
    const QString path = CAppPaths::cacheFilePath(name.trimmed());
    // The file exists by the time the folder test runs, so links are resolved and a link that
    // leads out of the folder is refused.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !isInsideWorkingFolder(path))
        return QUrl();
    return QUrl::fromLocalFile(path);
}

// Copies the text between img tags unchanged and decides on each matched tag separately. A tag
// without a src, or whose src is no file of the working folder, is not copied.
QString CRuntimeUrls::safeRichText(const QString &html)
{
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(QStringLiteral("\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = image.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch tag = it.next();
        result += html.midRef(last, tag.capturedStart() - last);
        // Moved past the tag before any continue, so that a dropped tag is not copied with the
        // next stretch of text.
        last = tag.capturedEnd();
        const QString text = tag.captured();
        const QRegularExpressionMatch src = source.match(text);
        if (!src.hasMatch())
            continue;
        // At most one of the three groups holds text, so joining them gives the name whatever the
        // quoting.
        QString name = src.captured(1) + src.captured(2) + src.captured(3);
        name.replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QUrl url = cacheFileUrl(name);
        if (url.isEmpty())
            continue;
        QString kept = text;
        // The offsets count from the start of the tag, not of the whole text, so the replacement
        // is made in the copy of the tag.
        kept.replace(src.capturedStart(), src.capturedLength(),
                     QStringLiteral("src=\"%1\"").arg(url.toString(QUrl::FullyEncoded)));
        result += kept;
    }
    result += html.midRef(last);
    return result;
}

// Finds the first ";" outside quotes and comments, then requires that nothing but blanks and
// semicolons follows. "SELECT ';' ;" skips the quoted one, ends at position 11 and gives "SELECT
// ';'", while "SELECT 1; SELECT 2" gives an empty text.
QString CRuntimeUrls::singleStatement(const QString &sql)
{
    // Walk the text as SQLite reads it: quoted names and strings, and both
    // kinds of comment, may hold a ";" that ends nothing.
    int end = -1;
    const int length = sql.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            // A doubled quote needs no special case: 'it''s' is passed as two strings side by
            // side, which ends at the same place.
            while (j < length && sql.at(j) != close)
                ++j;
            if (j >= length)
                return QString();
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < length && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < length && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < length && sql.at(i + 1) == QLatin1Char('*')) {
            const int close = sql.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0)
                return QString();
            i = close + 1;
        } else if (c == QLatin1Char(';')) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return sql.trimmed();
    // A comment after the ";" also counts as further text and refuses the whole input.
    for (int i = end + 1; i < length; ++i) {
        if (!sql.at(i).isSpace() && sql.at(i) != QLatin1Char(';'))
            return QString();
    }
    return sql.left(end).trimmed();
}

// The import index file ("collection.xml" of the working folder): any bytes,
// loaded. Every entry taken must have hexadecimal digests and name only
// plain files of the working folder; what is then saved must load to the
// same entries and save to the same bytes.

#include "fuzzsupport.h"

#include "capppaths.h"
#include "import/cdatablocktreeitem.h"
#include "import/cdatacollection.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using Item = CDataBlockTreeItem;

// Loads the input as an index, saves the resulting collection, checks the saved XML, then loads
// and saves that once more and compares the two outputs byte for byte. The collection is a
// process-wide singleton that outlives a run, so it is cleared before each load. The files of a
// run and the folder set as the cache path live in one temporary directory, made on first use and
// shared by later runs. A failed check prints the bytes at hand and aborts.
QTemporaryDir &folder()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return *dir;
}

QString path(const QString &name)
{
    return folder().filePath(name);
}

// write() returns -1 on failure and a smaller count on a short write, so the comparison catches
// both; empty input passes as 0 == 0. The file is closed on return, so a load that follows sees
// the full content.
bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty. The checks still notice: empty bytes do not parse
// in checkSaved, and a first save that has parsed cannot equal them.
QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes are printed as a C string, so the output ends at the first zero byte.
[[noreturn]] void fault(const char *what, const QByteArray &bytes)
{
    fprintf(stderr, "%s:\n%s\n", what, bytes.constData());
    std::abort();
}

// Empty text passes, so a caller that needs a digest has to test for that itself. Newlines count
// as valid when lines is set: "ab\ncd" passes then and fails otherwise.
bool isHex(const QString &text, bool lines)
{
    for (const QChar c : text) {
        const bool digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(lines && c == QLatin1Char('\n')))
            return false;
    }
    return true;
}

// Since an empty name is refused, a list with a trailing newline fails in isPlain: "a.jpg\n"
// splits into "a.jpg" and "".
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && CAppPaths::isWorkingFolderName(name);
}

// A list of names, one a line.
bool isPlain(const QString &lines)
{
    // Splitting empty text gives one empty name, which isPlainName would refuse; an entry without
    // files has to pass before that.
    if (lines.isEmpty())
        return true;
    const QStringList names = lines.split(QLatin1Char('\n'));
    return std::all_of(names.cbegin(), names.cend(), isPlainName);
}

// What a saved index holds must be what loading it may take.
void checkSaved(const QByteArray &saved)
{
    QDomDocument document;
    if (!document.setContent(saved))
        fault("the saved index does not parse", saved);
    const QDomElement collection = document.documentElement();
    // The closing slash ends the prefix at a folder boundary: "/t/work2/a.txt" does not start with
    // "/t/work/".
    const QString cache = QDir(CAppPaths::cachePath()).absolutePath() + QLatin1Char('/');
    // Children are visited whatever their tag. An absent field reads as empty text, which is a
    // fault for pathHash but accepted for the other fields.
    for (QDomElement item = collection.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const QString pathHash = item.firstChildElement(QStringLiteral("pathHash")).text();
        const QString pathCached = item.firstChildElement(QStringLiteral("pathCached")).text();
        if (pathHash.isEmpty() || !isHex(pathHash, false)
            || !isHex(item.firstChildElement(QStringLiteral("valueHash")).text(), true))
            fault("a saved entry has a digest that is no hexadecimal text", saved);
        // The two value lists hold bare names, while pathCached holds an absolute path. Its prefix
        // is cut off and the rest must be one plain name, so a file in a subfolder, leaving
        // "sub/a.txt", is refused for its slash.
        if (!isPlain(item.firstChildElement(QStringLiteral("valueCached")).text())
            || !isPlain(item.firstChildElement(QStringLiteral("valueConverted")).text())
            || (!pathCached.isEmpty()
                && (!pathCached.startsWith(cache) || !isPlainName(pathCached.mid(cache.size())))))
            fault("a saved entry names a file outside the working folder", saved);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    if (!folder().isValid())
        qFatal("no temporary folder");
    QDir().mkpath(path(QStringLiteral("work")));
    // Set before any item or collection is used, because both the seed below and checkSaved build
    // on cachePath().
    CAppPaths::setCachePathOverride(path(QStringLiteral("work")));
    fuzz::writeSeedsWhenAsked([](const QString &seeds) {
        // Indexes as the import leaves them.
        Item root(Item::ItemRoot, nullptr);
        auto *image = new Item(Item::ItemBlock, &root);
        // Quotes, angle brackets and an ampersand make the XML writer escape the title.
        image->title = QStringLiteral("Photo \"one\" <&>");
        image->blockType = CBlock::Pdf;
        image->pathHash = "0123456789abcdef0123456789abcdef";
        image->valueHash = image->pathHash;
        image->valueCached = QStringLiteral("0123456789abcdef0123456789abcdef.pdf");
        auto *gallery = new Item(Item::ItemBlock, &root);
        gallery->title = QStringLiteral("Ünïcode gallery");
        gallery->blockType = CBlock::Gallery;
        gallery->pathHash = "fedcba9876543210fedcba9876543210";
        // Two digests, one a line, matching the two names in each of the lists below; this is the
        // form isHex accepts with lines set.
        gallery->valueHash = "00000000000000000000000000000000\n11111111111111111111111111111111";
        gallery->valueCached = QStringLiteral("a.jpg\nb.jpg");
        gallery->valueConverted = QStringLiteral("a-small.jpg\nb-small.jpg");
        auto *text = new Item(Item::ItemBlock, &root);
        text->title = QStringLiteral("note");
        text->blockType = CBlock::Text;
        text->pathHash = "22222222222222222222222222222222";
        text->pathCached = CAppPaths::cachePath() + QStringLiteral("22222222222222222222222222222222.txt");
        CDataCollection *index = CDataCollection::instance();
        index->clear();
        index->addBlockTree(&root);
        index->save(seeds + QStringLiteral("/three.xml"));
        // Without this the second seed would hold the three entries again instead of none.
        index->clear();
        index->save(seeds + QStringLiteral("/empty.xml"));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CDataCollection *index = CDataCollection::instance();
    index->clear();
    const QString input = path(QStringLiteral("input.xml"));
    const QString first = path(QStringLiteral("first.xml"));
    const QString second = path(QStringLiteral("second.xml"));
    if (!writeFile(input, QByteArray(reinterpret_cast<const char *>(data), int(size))))
        qFatal("cannot write the input");
    // The file has just been written, so load() must return true whatever the bytes are; malformed
    // content may affect which entries are taken, not this result.
    if (!index->load(input))
        fault("an index file that exists does not load", QByteArray());
    const int count = index->count();
    if (!index->save(first))
        fault("the index does not save", QByteArray());
    const QByteArray saved = readFile(first);
    checkSaved(saved);

    index->clear();
    // The count must come from the saved file alone, hence the clear before it. An entry that is
    // written but refused on reading shows up here as a lower count.
    if (!index->load(first) || index->count() != count)
        fault("the saved index loads to another number of entries", saved);
    // Equal counts do not prove equal entries, so the bytes are compared too; this also catches
    // changed order or text escaped twice.
    if (!index->save(second) || readFile(second) != saved)
        fault("the saved index, loaded and saved again, differs", readFile(second));
    index->clear();
    return 0;
}

/*
 * Maps file suffixes to kinds and back through one table, kindRows. type searches its suffix lists
 * row by row for the kind of a path, while dataTypeFilter turns a set of kind bits into the filter
 * strings of a file dialog. A suffix added to one of the lists reaches both; a new kind needs an
 * enum bit, a list and a row.
 */
#include "cdatatype.h"

#include <QCoreApplication>
#include <QFileInfo>

const QStringList CDataType::m_imageFileExtensions = {
    QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
    QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp"),
};
const QStringList CDataType::m_videoFileExtensions = {
    QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"), QStringLiteral("avi"),
    QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("wmv"), QStringLiteral("flv"),
    QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("3gp"), QStringLiteral("ogv"),
};
const QStringList CDataType::m_audioFileExtensions = {
    QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("oga"),
    QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("wma"),
};
const QStringList CDataType::m_pdfFileExtensions = {QStringLiteral("pdf")};
const QStringList CDataType::m_textFileExtensions = {QStringLiteral("txt"), QStringLiteral("text")};
const QStringList CDataType::m_qmlFileExtensions = {QStringLiteral("qml")};
const QStringList CDataType::m_model3DFileExtensions = {
    QStringLiteral("obj"), QStringLiteral("3ds"), QStringLiteral("dae"), QStringLiteral("fbx"), QStringLiteral("stl"),
};
const QStringList CDataType::m_chartsFileExtensions = {QStringLiteral("csv")};
const QStringList CDataType::m_tableFileExtensions = {
    QStringLiteral("sqlite"), QStringLiteral("sqlite3"), QStringLiteral("db"),
};

namespace {

// Points to the class's own suffix list instead of copying it. The name stays untranslated here
// and is translated at each call of dataTypeFilter, in the same context that QT_TRANSLATE_NOOP
// marks it with.
struct KindRow
{
    CDataType::DataTypes kind;
    const QStringList *suffixes;
    const char *name;
};

// One row per kind of file, in the order the dialog offers them.
const KindRow kindRows[] = {
    {CDataType::Image, &CDataType::m_imageFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Images")},
    {CDataType::Video, &CDataType::m_videoFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Videos")},
    {CDataType::Audio, &CDataType::m_audioFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Audio files")},
    {CDataType::Pdf, &CDataType::m_pdfFileExtensions, QT_TRANSLATE_NOOP("CDataType", "PDF documents")},
    {CDataType::Text, &CDataType::m_textFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Text files")},
    {CDataType::QmlAddon, &CDataType::m_qmlFileExtensions, QT_TRANSLATE_NOOP("CDataType", "QML add-ons")},
    {CDataType::Model3D, &CDataType::m_model3DFileExtensions, QT_TRANSLATE_NOOP("CDataType", "3D models")},
    {CDataType::Charts, &CDataType::m_chartsFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Chart data")},
    {CDataType::Table, &CDataType::m_tableFileExtensions, QT_TRANSLATE_NOOP("CDataType", "Table databases")},
};

// Turns png and jpg into "*.png *.jpg", the space-separated form Qt's file dialogs expect between
// the brackets of a name filter.
QString patterns(const QStringList &suffixes)
{
    QStringList list;
    for (const QString &suffix : suffixes)
        list.append(QStringLiteral("*.") + suffix);
    return list.join(QLatin1Char(' '));
}

} // namespace

CDataType::DataTypes CDataType::type(const QString &path)
{
    const QFileInfo info(path);
    // Tested before the suffix, so that a folder called photos.png is a Folder and not an Image.
    if (info.isDir())
        return Folder;
    // Just the part after the last dot counts, lower-cased because contains compares
    // case-sensitively: Scan.PNG gives png and so Image.
    const QString suffix = info.suffix().toLower();
    if (suffix.isEmpty())
        return Unknown;
    for (const KindRow &row : kindRows) {
        if (row.suffixes->contains(suffix))
            return row.kind;
    }
    return Unknown;
}

QStringList CDataType::dataTypeFilter(int kinds)
{
    QStringList filters;
    QStringList all;
    for (const KindRow &row : kindRows) {
        // Each kind is one bit: 18 lets Image (2) and Pdf (16) through. Folder has no row, so
        // alone it ends in the filter for all files.
        if (!(kinds & row.kind))
            continue;
        filters.append(QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CDataType", row.name),
                                                     patterns(*row.suffixes)));
        all.append(*row.suffixes);
    }
    // Waits for the loop to end because it needs the suffixes of every chosen kind; 18 then gives
    // three filters, the combined one first.
    if (filters.size() > 1)
        filters.prepend(QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CDataType", "All supported files"),
                                                      patterns(all)));
    if (filters.isEmpty())
        filters.append(QCoreApplication::translate("CDataType", "All files (*)"));
    return filters;
}

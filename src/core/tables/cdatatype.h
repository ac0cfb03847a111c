#pragma once

#include <QString>
#include <QStringList>

// The kinds of files the editor imports, told apart by their suffixes.
class CDataType
{
public:
    enum DataTypes {
        Unknown = 0,
        Folder = 1,
        Image = 2,
        Video = 4,
        Audio = 8,
        Pdf = 16,
        Text = 32,
        QmlAddon = 64,
        Model3D = 128,
        Charts = 256,
        Table = 512,
    };

    // The kind of the file or folder at path: Folder for a folder, else the
    // kind of its lower-cased suffix, Unknown for any other file.
    static DataTypes type(const QString &path);
    // Name filters for a file dialog offering the kinds of the bit set
    // kinds; with more than one kind the first filter offers them all, and
    // no kind offers every file.
    static QStringList dataTypeFilter(int kinds);

    // Lower-case suffixes of each kind, compared case-sensitively.
    static const QStringList m_imageFileExtensions;
    static const QStringList m_videoFileExtensions;
    static const QStringList m_audioFileExtensions;
    static const QStringList m_pdfFileExtensions;
    static const QStringList m_textFileExtensions;
    static const QStringList m_qmlFileExtensions;
    static const QStringList m_model3DFileExtensions;
    static const QStringList m_chartsFileExtensions;
    static const QStringList m_tableFileExtensions;
};

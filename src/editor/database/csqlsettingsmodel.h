#pragma once

#include <QMetaEnum>
#include <QPointer>

#include "ctabledatabasemodel.h"

class CBlock;
class IEditor;

// The grid of a table database's "settings": one row per data field, how
// it is drawn. An edit becomes an undo step that writes the file; the
// model itself only keeps the edited value for display. The enums are the
// vocabularies of the settings columns; the file stores their key texts.
class CSqlSettingsModel : public CTableDatabaseModel
{
    Q_OBJECT

public:
    enum Column {
        Id = 0, Field, Visible, Type, X, Y, Width, Height, Position, BackgroundColor, FillMode, Font, FontSize,
        FontWeight, FontColor, BorderColor, BorderSize, TextWrap, AlignV, AlignH, Capitalization, LetterSpacing,
        Underline, Italic, RotationX, RotationY, RotationZ, RotationPoint, Radius, Padding
    };
    Q_ENUM(Column)
    enum DataType { Text = 0, Image, Video, Audio, Web, Iframe };
    Q_ENUM(DataType)
    enum VisibleType { Always = 0, Never, Unselected, Selected };
    Q_ENUM(VisibleType)
    enum FillModeType { Stretch = 0, PreserveAspectFit, PreserveAspectCrop, Tile, TileVertically, TileHorizontally, Pad };
    Q_ENUM(FillModeType)
    enum FontWeightType { Thin = 0, Light, ExtraLight, Normal, Medium, DemiBold, Bold, ExtraBold, Black };
    Q_ENUM(FontWeightType)
    enum TextWrapType { NoWrap = 0, WordWrap, WrapAnywhere };
    Q_ENUM(TextWrapType)
    enum AlignVType { AlignTop = 0, AlignBottom, AlignVCenter };
    Q_ENUM(AlignVType)
    enum AlignHType { AlignLeft = 0, AlignRight, AlignHCenter, AlignJustify };
    Q_ENUM(AlignHType)
    enum RotationPointType { Center = 0, Left, Top, Right, Bottom };
    Q_ENUM(RotationPointType)
    enum CapitalizationType { MixedCase = 0, AllUppercase, AllLowercase, SmallCaps, Capitalize };
    Q_ENUM(CapitalizationType)

    // Cell edits run through the editor as undo steps; without one they
    // are dropped.
    CSqlSettingsModel(IEditor *editor, CBlock *block, QObject *parent, QSqlDatabase db);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Runs complete statements that carry no outside values, in order; a
    // failing one is skipped.
    void execQueryes(const QStringList &statements);
    // The field names of the rows the model holds.
    QStringList getFieldValues() const;

    static QString getColumnName(Column value);
    static QString getVisibleName(VisibleType value);
    static QString getTypeName(DataType value);
    static QString getFillModeName(FillModeType value);
    static QString getFontWeightName(FontWeightType value);
    static QString getTextWrapName(TextWrapType value);
    static QString getAlignVName(AlignVType value);
    static QString getAlignHName(AlignHType value);
    static QString getRotationPointName(RotationPointType value);
    static QString getCapializationName(CapitalizationType value);

private:
    IEditor *m_editor;
    QPointer<CBlock> m_block;
};

// The grid of a table database's "data", in row-id order; the row id in
// column 0 is not editable. An edit becomes an undo step that writes the
// file.
class CSqlDataModel : public CTableDatabaseModel
{
    Q_OBJECT

public:
    CSqlDataModel(IEditor *editor, CBlock *block, QObject *parent, QSqlDatabase db);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    IEditor *m_editor;
    QPointer<CBlock> m_block;
};

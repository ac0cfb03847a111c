/*
 * Gives names to the numbers that stand for object kinds, layouts, fonts and controls. Q_ENUM
 * records each enumeration in the class's meta-object, so names and values can be looked up at run
 * time. The enumerators are unscoped and share the class's scope, so a name can occur only once in
 * the whole class. As entries and files hold the numbers, existing values must not be renumbered.
 */
#pragma once

#include <QObject>

// Enumerations shared by the document model, the catalogue and the editor.
class CEnums : public QObject
{
    Q_OBJECT

public:
    // Every int is an object type to the language: entries and files name
    // types by number, and a number no kind has is told apart, not undefined.
    enum ObjectType : int {
        Project = 0,
        Page = 1,
        Group = 2,
        Block = 3,
        Any = 5,
        BlockOrGroup = 6,
        None = 7,
    };
    Q_ENUM(ObjectType)

    enum SubObject {
        // Plain Any is already an enumerator of ObjectType, so it cannot be used again here.
        AnySubObject = 0,
        Self = 1,
        Style = 2,
        PageFont = 3,
        BlockHeaderFont = 4,
        BlockBodyFont = 5,
        BlockContent = 6,
        ProjectStyle = 7,
        BarStyle = 8,
        CircleMenuStyle = 9,
    };
    Q_ENUM(SubObject)

    enum PageLayout {
        Free = 0,
        Random = 1,
        Symmetric = 2,
        Table1ToX = 3,
        Table2ToX = 4,
        Table3ToX = 5,
        TableXTo1 = 6,
        TableXTo2 = 7,
        TableXTo3 = 8,
    };
    Q_ENUM(PageLayout)

    enum FillMode {
        // The values equal those of fillMode in the QML Image type.
        Stretch = 0,
        Fit = 1,
        Crop = 2,
        Tile = 3,
        TileVertically = 4,
        TileHorizontally = 5,
        Pad = 6,
    };
    Q_ENUM(FillMode)

    enum WrapMode {
        // The values equal those of QTextOption::WrapMode, where 2 is ManualWrap.
        NoWrap = 0,
        WordWrap = 1,
        WrapAnywhere = 3,
    };
    Q_ENUM(WrapMode)

    enum FontWeight {
        // These are the weights of QFont in Qt 5, on its scale of 0 to 99.
        Thin = 0,
        ExtraLight = 12,
        Light = 25,
        Normal = 50,
        Medium = 57,
        DemiBold = 63,
        Bold = 75,
        ExtraBold = 81,
        Black = 87,
    };
    Q_ENUM(FontWeight)

    enum FontCapitalization {
        MixedCase = 0,
        AllUppercase = 1,
        AllLowercase = 2,
        SmallCaps = 3,
        Capitalize = 4,
    };
    Q_ENUM(FontCapitalization)

    enum Controls3d {
        Maximize = 0,
        Always = 1,
        Never = 2,
    };
    Q_ENUM(Controls3d)

    enum LayoutStyle {
        Flow = 0,
        List = 1,
        Table = 2,
    };
    Q_ENUM(LayoutStyle)

    enum ControlType {
        // The numbers have gaps, so do not use them as positions in a list.
        Button = 0,
        Slider = 5,
        TextArea = 7,
        TextField = 8,
        Tumbler = 9,
        ImageButton = 10,
        Switch = 11,
    };
    Q_ENUM(ControlType)

    enum WebPopupBehavior {
        Ignore = 0,
        OpenInSameWindow = 1,
    };
    Q_ENUM(WebPopupBehavior)

    explicit CEnums(QObject *parent = nullptr) : QObject(parent) {}
};

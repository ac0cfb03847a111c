#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class CModelReader;
class QXmlStreamWriter;

// The buttons of the presentation's navigation bars, one row per button, in
// the order they are laid out. Column c shows field c of the record; the
// item role of field c is Qt::UserRole + 1 + c, whatever the column.
//
// A button's image is either built in (a resource path, ":/...") or a file
// of the working folder, stored relative to CAppPaths::cachePath(). An empty
// image means the button's default image. ImageRole answers a path that can
// be loaded as it is.
class CToolBarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ToolBarItemHorizontalAlignment {
        Left = Qt::AlignLeft,     // 1
        Center = Qt::AlignCenter, // 132
        Right = Qt::AlignRight,   // 2
    };
    Q_ENUM(ToolBarItemHorizontalAlignment)

    enum ToolBarItemVerticalAlignment {
        Top = Qt::AlignTop,       // 32, the top bar
        Bottom = Qt::AlignBottom, // 64, the bottom bar
    };
    Q_ENUM(ToolBarItemVerticalAlignment)

    enum Columns {
        TitleColumn,
        HorizontalAlignmentColumn,
        VerticalAlignmentColumn,
        ActionColumn,
        ImageColumn,
        DefaultImageColumn,
        ImageReplaceableColumn,
        ToolTipColumn,
        ShortcutColumn,
        VisibleColumn,
        ColumnsCount
    };

    enum Roles {
        TitleRole = Qt::UserRole + 1,    // 257
        HorizontalAlignmentRole,         // 258
        VerticalAlignmentRole,           // 259
        ActionRole,                      // 260
        ImageRole,                       // 261, loadable path
        DefaultImageRole,                // 262
        ImageReplaceableRole,            // 263
        ToolTipTextRole,                 // 264
        ShortcutRole,                    // 265
        VisibleRole,                     // 266
    };

    struct ToolBarItem
    {
        QString title;     // untranslated text, translated for display
        int horizontalAlignment = Left;
        int verticalAlignment = Bottom;
        QString action;    // what the button does: "previousPage", "nextPage", ...
        QString image;     // empty: defaultImage
        QString defaultImage;
        bool imageReplaceable = true;
        QString toolTip;   // untranslated
        QString shortcut;  // key sequence text in portable form, may be empty
        bool visible = true;

        bool operator==(const ToolBarItem &other) const;
        bool operator!=(const ToolBarItem &other) const { return !(*this == other); }
    };

    static const char *const mimeType;
    static const char *const xmlElementName;

    explicit CToolBarModel(QObject *parent = nullptr);
    ~CToolBarModel() override;

    // Numbered buttons ("button1" ...) whose press only raises its event.
    static const int buttonsCount = 10;

    static QList<ToolBarItem> defaultItems();
    // Every button the bars know: the defaults, then Share, Print, Rotate,
    // Marker and the numbered buttons. A stored button with one of these
    // actions takes its missing values from here.
    static QList<ToolBarItem> knownItems();
    static bool isValidHorizontalAlignment(int value);
    static bool isValidVerticalAlignment(int value);
    // Whether name may be stored as a button image: empty, a resource path,
    // or a relative name that stays inside the working folder.
    static bool isAcceptableImageName(const QString &name);

    const QList<ToolBarItem> &items() const { return m_items; }
    bool isDefault() const { return m_items == defaultItems(); }
    // The loadable path of a row's image, or an empty text.
    QString imagePath(int row) const;
    // The working-folder files that the buttons' images name.
    QStringList cacheFiles() const;

    bool setItem(int row, const ToolBarItem &item);
    bool setItemVerticalAlignment(int row, ToolBarItemVerticalAlignment alignment);
    bool setItemHorizontalAlignment(int row, ToolBarItemHorizontalAlignment alignment);
    bool setItemImage(int row, const QString &image);
    bool setItemVisible(int row, bool visible);

    // Back to the default buttons.
    void reset();
    // Takes the buttons of other; a null model gives the default buttons.
    void copyFrom(const CToolBarModel *other);

    // Writes one element named xmlElementName holding the buttons.
    void writeXml(QXmlStreamWriter &writer) const;
    // The reader stands on the model's start element; reads through its end
    // element. Bad values fall back to the button's defaults and unknown
    // content is skipped. Malformed XML gives the default buttons and false.
    bool readXml(CModelReader &reader);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

private:
    bool isValidRow(int row) const { return row >= 0 && row < m_items.size(); }
    void emitRowChanged(int row, const QVector<int> &roles = QVector<int>());
    void replaceItems(const QList<ToolBarItem> &items);

    QList<ToolBarItem> m_items;
};

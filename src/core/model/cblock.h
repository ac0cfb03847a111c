#pragma once

#include "cpageitem.h"

#include <QPointer>
#include <QRectF>

class CChartModel;
class CGenericMapModel;
class CItemsContainer;
class CSqlModel;

#define CBLOCK_PROPERTIES_A(X)                                                 \
    X(9, rotationX, RotationX, double, "0", nullptr)                           \
    X(10, rotationY, RotationY, double, "0", nullptr)                          \
    X(11, rotationZ, RotationZ, double, "0", nullptr)                          \
    X(12, rotationXOriginX, RotationXOriginX, double, "0.5", nullptr)          \
    X(13, rotationXOriginY, RotationXOriginY, double, "0.5", nullptr)          \
    X(14, rotationYOriginX, RotationYOriginX, double, "0.5", nullptr)          \
    X(15, rotationSnap, RotationSnap, int, "0", "Qt::Alignment")               \
    X(16, maximized, Maximized, bool, "false", nullptr)                        \
    X(17, expansible, Expansible, bool, "false", nullptr)                      \
    X(18, masterBlock, MasterBlock, bool, "false", nullptr)                    \
    X(19, interactive, Interactive, bool, "true", nullptr)                     \
    X(20, stationary, Stationary, bool, "false", nullptr)                      \
    X(21, action, Action, bool, "false", nullptr)                              \
    X(22, database, Database, QString, "", nullptr)                            \
    X(23, sqlQuery, SqlQuery, QString, "SELECT * FROM data LIMIT 0, -1", nullptr)

#define CBLOCK_PROPERTIES_B(X)                                                 \
    X(25, dbField, DbField, int, "-1", nullptr)                                \
    X(26, dbRowStart, DbRowStart, int, "0", nullptr)                           \
    X(27, dbRowCount, DbRowCount, int, "-1", nullptr)                          \
    X(28, dbRowId, DbRowId, int, "-1", nullptr)                                \
    X(29, dbFieldName, DbFieldName, QString, "", nullptr)                      \
    X(30, zOrder, ZOrder, int, "0", nullptr)                                   \
    X(31, notUnload, NotUnload, bool, "false", nullptr)

#define CBLOCK_PROPERTIES(X) CBLOCK_PROPERTIES_A(X) CBLOCK_PROPERTIES_B(X)

// A widget on a page. Its kind decides its content delegate, which holds the
// kind's own numbered properties. Property 8 is the kind and 24 the id of the
// master block of a shadow (0 otherwise); both are read-only and not saved.
class CBlock : public CPageItem
{
    Q_OBJECT
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QObject *delegate READ delegateObject CONSTANT)
    Q_PROPERTY(QString typeStr READ typeStr CONSTANT)
    Q_PROPERTY(bool snapshotShown READ isSnapshotShown NOTIFY snapshotChanged)
    Q_PROPERTY(QObject *mapModel READ mapModelObject CONSTANT)
    Q_PROPERTY(QObject *chartModel READ chartModelObject CONSTANT)
    Q_PROPERTY(QObject *sqlModel READ sqlModelObject CONSTANT)
    QL_GENERATED_CLASS(CBlock, CPageItem, CBLOCK_PROPERTIES)

public:
    // The read-only rows between the listed ones: the widget kind and the
    // id of a shadow's master.
    enum : int { KindProperty = 8, MasterIdProperty = 24 };

    enum DelegateType {
        Text = 0,
        Gallery = 1,
        Audio = 2,
        Web = 3,
        OnlineVideo = 4,
        OnlineMap = 5,
        Video = 6,
        Animation = 7,
        Camera = 8,
        Pdf = 9,
        InteractiveImage = 10,
        Model3D = 11,
        Chart = 12,
        Table = 13,
        Controls = 14,
        Calendar = 15,
        QmlAddon = 17,
        NoBlock = 18,
    };
    Q_ENUM(DelegateType)

    // With a container the block is appended to it; with null it is
    // detached. With a master the block is that block's shadow.
    CBlock(CItemsContainer *container, DelegateType type, CBlock *master = nullptr);
    ~CBlock() override;
    // A detached block for the model reader, which reads its content next:
    // a new chart's sample data, which the chart in the file replaces, is
    // made only if the file has none (finishReading).
    static CBlock *makeForReading(DelegateType type);
    void finishReading();

    DelegateType delegateType() const { return m_delegateType; }
    int kind() const { return int(m_delegateType); }
    CGeneratedClass *delegate() const { return m_delegate; }
    QObject *delegateObject() const;
    QString typeStr() const { return typeString(m_delegateType); }
    static QString typeString(DelegateType type);
    static bool typeFromString(const QString &text, DelegateType *type);

    // Position among the page items of its container, from 0.
    int blockIndexInPage() const;

    CBlock *master() const { return m_master; }
    bool isShadow() const override { return m_master != nullptr; }
    bool isMasterBlock() const { return masterBlock(); }
    const QVector<QPointer<CBlock>> &shadows() const { return m_shadows; }

    CGenericMapModel *mapModel() const { return m_mapModel; }
    CChartModel *chartModel() const { return m_chartModel; }
    QObject *mapModelObject() const;
    QObject *chartModelObject() const;
    QObject *sqlModelObject() const;
    // The rows of the block's table database that its stored query selects;
    // made on first use, following the block's database and query.
    CSqlModel *sqlModel() const;

    // true: the block shows as for a snapshot of it, maximised and without
    // animation; false: back to normal.
    bool isSnapshotShown() const { return m_snapshot; }
    Q_INVOKABLE void takeSnapshot(bool show);
    // Where the block stands while maximised, in fractions of its page area
    // like its own geometry: where the page view that shows the block puts
    // it; the whole page area while no page view said so.
    Q_INVOKABLE QRectF maximizedRect() const;
    // How the page view places a maximised block of a magazine's pages; set
    // by whoever hosts the view.
    using MaximizedRectSource = QRectF (*)(const CMagazine *magazine);
    static void setMaximizedRectSource(MaximizedRectSource source);

    QString getProperty(int index) const override;
    bool isPropertyReadOnly(int index) const override;

protected:
    // A change of the master flag makes or drops the shadows.
    void valueStored(int index) override;

public:
    void reset() override;
    void writeXmlExtra(QXmlStreamWriter &writer) const override;
    bool readXmlExtra(CModelReader &reader) override;

    // Makes or removes the shadows of this master block on the child pages
    // of its page, so they match the master flag.
    void updateShadows();

signals:
    void snapshotChanged(bool shown);

protected:
    CBase *createEmpty() const override;
    void copyContentTo(CBase *target) const override;

private:
    CBlock(CItemsContainer *container, DelegateType type, CBlock *master, bool sampleData);
    void followMaster();
    void removeShadows();

    DelegateType m_delegateType;
    CGeneratedClass *m_delegate = nullptr;
    CGenericMapModel *m_mapModel = nullptr;
    CChartModel *m_chartModel = nullptr;
    bool m_sampleDataWaiting = false;
    mutable CSqlModel *m_sqlModel = nullptr;
    QPointer<CBlock> m_master;
    QVector<QPointer<CBlock>> m_shadows;
    bool m_snapshot = false;
};

#pragma once

#include <QPointer>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QVector>

#include <functional>

class CBase;
class CGeneratedClass;
class CPropertyTable;
class CStyle;

// One object's numbered properties as a map that QML reads like an object:
// every property under its own name with its effective value, typed (bool,
// int, double, text). A value that is not a number counts as the
// property's default, and numbers outside a property's range are held at
// its ends. The map follows the object's changes; QML may write into it as
// well (run-time state such as a web page's address or the row a viewer
// chose), which never reaches the object.
//
// The keys are the rows of the property table, fixed when the map is made.
// Every map of one table shares one meta-object that names them, made the
// first time such a map is: a page of many widgets makes several maps per
// widget, and a map that grew its meta-object key by key would build it
// again for every key.
class CRuntimeMap : public QObject
{
    Q_OBJECT

public:
    // The effective value text of property index.
    using TextOf = std::function<QString(int index)>;

    static CRuntimeMap *create(const CPropertyTable &table, const char *className, TextOf textOf, QObject *parent);

    const CPropertyTable &table() const { return *m_table; }
    // Reads property index (every property for -1) again.
    void refresh(int index = -1);
    // Refreshes on every change of source's numbered properties: the
    // changed one, or all of them with everyChange.
    void follow(CGeneratedClass *source, bool everyChange = false);

    // The value under key; invalid when there is no such key.
    QVariant value(const QString &key) const;
    // Sets the value under key and tells the bindings that read it; a key
    // the table does not have is refused (false).
    bool insert(const QString &key, const QVariant &value);
    bool contains(const QString &key) const;
    QStringList keys() const;
    int count() const { return m_values.size(); }

    // The value a property's text stands for, made sound: typed, NaN as the
    // default, held within the property's range, colours that do not parse
    // as the default.
    static QVariant soundValue(const CPropertyTable &table, const char *className, int index, const QString &text);
    // value made sound for property index.
    QVariant soundValue(int index, const QVariant &value) const;

signals:
    // QML wrote value under key.
    void valueChanged(const QString &key, const QVariant &value);

protected:
    CRuntimeMap(const CPropertyTable &table, const char *className, TextOf textOf, QObject *parent);

    // Sets the value of property index and tells its readers, when it
    // differs.
    void setValue(int index, const QVariant &value);
    virtual void notify(int index) = 0;

    QVector<QVariant> m_values;

private:
    const CPropertyTable *m_table;
    const char *m_className;
    TextOf m_textOf;
};

// The values QML reads of one object of the shown page, one map per
// sub-object: the object itself ("base"), its style with inheritance
// resolved ("style"), its three fonts, each the nearest custom one of the
// style chain ("pageFont", "headerFont", "bodyFont"), a block's content
// ("content") with the gallery's label font ("labelFont"), and for the
// magazine its bar and presentation styles ("bar", "presentation"). Maps
// are made on first use.
class CRuntimeValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *object READ object CONSTANT)
    Q_PROPERTY(QObject *base READ baseMap CONSTANT)
    Q_PROPERTY(QObject *style READ styleMap CONSTANT)
    Q_PROPERTY(QObject *pageFont READ pageFont CONSTANT)
    Q_PROPERTY(QObject *headerFont READ headerFont CONSTANT)
    Q_PROPERTY(QObject *bodyFont READ bodyFont CONSTANT)
    Q_PROPERTY(QObject *content READ contentMap CONSTANT)
    Q_PROPERTY(QObject *labelFont READ labelFont CONSTANT)
    Q_PROPERTY(QObject *bar READ barMap CONSTANT)
    Q_PROPERTY(QObject *presentation READ presentationMap CONSTANT)
    Q_PROPERTY(QObject *play READ playMap CONSTANT)

public:
    explicit CRuntimeValues(CBase *base, QObject *parent = nullptr);
    ~CRuntimeValues() override;

    CBase *baseObject() const { return m_base; }
    QObject *object() const;

    CRuntimeMap *baseMap();
    CRuntimeMap *styleMap();
    CRuntimeMap *pageFont() { return fontMap(0); }
    CRuntimeMap *headerFont() { return fontMap(1); }
    CRuntimeMap *bodyFont() { return fontMap(2); }
    CRuntimeMap *fontMap(int index);
    CRuntimeMap *contentMap();
    CRuntimeMap *labelFont();
    CRuntimeMap *barMap();
    CRuntimeMap *presentationMap();
    // What actions set while a presentation plays beyond the numbered
    // properties (enabled, input, controls, title, scrolling): empty until
    // an action sets one, so QML falls back on the object's own values.
    QQmlPropertyMap *playMap();
    // Forgets every value actions set: the maps read their objects again.
    void resetPlayValues();

private:
    // The styles whose values this base's style falls back to, its own first.
    QVector<CStyle *> styleChain() const;
    CRuntimeMap *plainMap(CGeneratedClass *source);

    QPointer<CBase> m_base;
    CRuntimeMap *m_baseMap = nullptr;
    CRuntimeMap *m_styleMap = nullptr;
    CRuntimeMap *m_fontMaps[3] = {};
    CRuntimeMap *m_contentMap = nullptr;
    CRuntimeMap *m_labelFontMap = nullptr;
    CRuntimeMap *m_barMap = nullptr;
    CRuntimeMap *m_presentationMap = nullptr;
    QQmlPropertyMap *m_playMap = nullptr;
};

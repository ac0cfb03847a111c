#pragma once

#include "cpropertytable.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QMetaObject;
class CModelReader;
class QXmlStreamWriter;

// Base of every object whose properties are numbered and cross as text.
//
// A subclass lists its own properties once, as an X-macro of rows
//     P(number, name, Name, C++ type, "default text", "Enum::Name" or nullptr)
// and expands it twice: QL_GENERATED_CLASS in the class body (Qt property,
// getter, setter and change signal per row) and QL_DEFINE_PROPERTY_TABLE in
// the source file (the data table). Its numbers continue the parent's.
//
// Name the list macro's parameter P, not X: a row whose capitalised name is
// "X" would otherwise be replaced by the parameter.
//
// Value texts: bool "true"/"false"; numbers in decimal; colours "#rrggbb" or
// "#aarrggbb"; file names relative to the working folder, several joined by
// "\n".
class CGeneratedClass : public QObject
{
    Q_OBJECT

public:
    explicit CGeneratedClass(QObject *parent = nullptr);
    ~CGeneratedClass() override;

    static const CPropertyTable &staticPropertyTable();
    virtual const CPropertyTable &propertyTable() const { return staticPropertyTable(); }

    virtual void reset();
    virtual int propertiesCount() const;
    virtual QString propertyName(int index) const;
    virtual int propertyType(int index) const;
    virtual bool propertyEnumType(int index) const;
    virtual QString getProperty(int index) const;
    virtual bool setProperty(int index, const QString &value);
    // Whether any property differs from its default.
    virtual bool isModified() const;
    // Whether property index holds its default: what the model file leaves
    // out. The same as comparing getProperty with propertyDefault, without
    // making either text.
    virtual bool isPropertyDefault(int index) const;
    // Cache files that this object's own properties name, relative to the
    // working folder.
    virtual QStringList files() const;
    // The files of this object and of every object plugged into it.
    virtual QStringList filesRecursive() const;
    // The object whose values this one falls back to, if any.
    virtual CGeneratedClass *inheritanceParent() const;

    using QObject::setProperty;

    // Number of the property with that name, -1 when there is none.
    int propertyIndex(QStringView name) const;
    virtual QString propertyDefault(int index) const;
    // Whether the property is left out of the model file.
    bool isPropertyTransient(int index) const;
    // The qualified enum name of an enum-valued property, or an empty text.
    QString propertyEnumName(int index) const;
    virtual bool isPropertyReadOnly(int index) const;
    QVariant propertyValue(int index) const { return valueAt(index); }
    // Marks property index as an enum of the given meta-object.
    void addEnumInformation(const QMetaObject *metaObject, const char *enumName, int index);

    // Named sub-objects that travel with this object (saved, loaded, reset).
    // A class may make some of them only when first asked for by name.
    void plugObject(QObject *object, const QString &name);
    // The object that object is plugged into when that is not its QObject
    // parent; null otherwise.
    static const QObject *plugOwner(const QObject *object);
    virtual QObject *getPluggedObject(const QString &name) const;
    virtual QStringList pluggedObjectNames() const;

    // Text <-> value conversions of one property type; false when the text
    // does not hold a value of that type.
    static bool valueFromText(int type, const QString &text, QVariant *value);
    // A finite number, blanks around it allowed.
    static bool doubleFromText(QStringView text, double *value);
    static QString valueToText(const QVariant &value);

    // Writes from text; when the text is not of the property's type the
    // property returns to its default. Used by loaders, never fails.
    void setPropertyOrDefault(int index, const QString &value);
    // Copies every value of another object of the same class.
    void copyValuesFrom(const CGeneratedClass *other);

    // Model-file hooks for content beyond the numbered properties and the
    // plugged objects (item models, lists). The writer is inside this
    // object's element; readXmlExtra gets each child element that the generic
    // reader does not know and returns true when it consumed it (the reader
    // then stands on that element's end).
    virtual void writeXmlExtra(QXmlStreamWriter &writer) const;
    virtual bool readXmlExtra(CModelReader &reader);

signals:
    // Emitted after every change of a numbered property, beside its own signal.
    void propertyChanged(int index);

protected:
    QVariant valueAt(int index) const;
    // Stores a value and emits the change signals when it differs.
    bool setValueAt(int index, const QVariant &value);
    // Called by setValueAt after a new value is stored, before the signals.
    virtual void valueStored(int index);
    // Emits the class's own change signal of property index. Generated.
    virtual bool emitOwnChanged(int index);
    // Tells the model file's writer that what this object writes changed
    // (CBase::noteTextChanged). setValueAt does; a class that keeps values
    // of its own calls it for them.
    void noteTextChanged() const;

private:
    // A value that differs from the table's default.
    struct Changed
    {
        int index;
        QVariant value;
    };
    // The entry of index in m_changed, or null.
    const Changed *changedAt(int index) const;

    struct EnumInfo
    {
        int index;
        const QMetaObject *metaObject;
        QByteArray enumName;
    };
    struct Plugged
    {
        QString name;
        QPointer<QObject> object;
    };

    // Only the values that differ from their defaults, by index: most
    // objects keep most of their defaults, and many keep all of them.
    QVector<Changed> m_changed;
    QVector<EnumInfo> m_enumInfo;
    QVector<Plugged> m_plugged;
};

// ---- generation macros ----------------------------------------------------

#define QL_PROPERTY_DECLARE(i, n, N, t, d, e)                                  \
    Q_PROPERTY(t n READ n WRITE set##N NOTIFY n##Changed)                      \
public:                                                                        \
    t n() const { return valueAt(i).value<t>(); }                              \
    void set##N(const t &value) { setValueAt(i, QVariant::fromValue<t>(value)); } \
    Q_SIGNAL void n##Changed(t value);

#define QL_PROPERTY_EMIT_CASE(i, n, N, t, d, e)                                \
    case i:                                                                    \
        emit n##Changed(n());                                                  \
        return true;

#define QL_PROPERTY_INFO(i, n, N, t, d, e)                                     \
    CPropertyInfo{i, #n, qMetaTypeId<t>(), d, e, CPropertyInfo::NoFlags},

#define QL_PROPERTY_NUMBER(i, n, N, t, d, e) N##Property = i,

// In the class body, after Q_OBJECT. Besides the members of each row it
// names each row's number: Class::TitleProperty for the row "title".
#define QL_GENERATED_CLASS(Class, Parent, LIST)                                \
public:                                                                        \
    enum : int { LIST(QL_PROPERTY_NUMBER) };                                   \
    static const CPropertyTable &staticPropertyTable();                        \
    const CPropertyTable &propertyTable() const override { return staticPropertyTable(); } \
    static QString staticPropertyName(int index)                               \
    {                                                                          \
        const CPropertyTable &t = staticPropertyTable();                       \
        return t.contains(index) ? QString::fromLatin1(t.at(index).name) : QString(); \
    }                                                                          \
                                                                               \
protected:                                                                     \
    bool emitOwnChanged(int index) override                                    \
    {                                                                          \
        switch (index) {                                                       \
            LIST(QL_PROPERTY_EMIT_CASE)                                        \
        default:                                                               \
            return Parent::emitOwnChanged(index);                              \
        }                                                                      \
    }                                                                          \
    LIST(QL_PROPERTY_DECLARE)                                                  \
private:

// In the source file.
#define QL_DEFINE_PROPERTY_TABLE(Class, Parent, LIST)                          \
    const CPropertyTable &Class::staticPropertyTable()                         \
    {                                                                          \
        static const CPropertyTable table(&Parent::staticPropertyTable(),      \
                                          {LIST(QL_PROPERTY_INFO)}, #Class);   \
        return table;                                                          \
    }

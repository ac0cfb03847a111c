#pragma once

#include "model/cscript.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CBase;

// One scriptable property of one kind of object, as the catalogue lists it.
class CIntrospectionProperty
{
public:
    // The property's name as the core object knows it ("title", "fillMode").
    QString name;
    // The value type's name: "bool", "int", "double", "QString" or a
    // qualified enum name such as "Qt::Alignment".
    QString type;
    // Display text, translated when the record was built.
    QString text;
    // The spec of the catalogue group that produced the record.
    CScriptObjectSpec spec;

    // The value texts and values of an enum-typed property; empty lists for
    // every type but "Qt::Alignment".
    QStringList getTextList() const;
    QList<QVariant> getDataList() const;

    bool operator==(const CIntrospectionProperty &other) const;
    bool operator!=(const CIntrospectionProperty &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(CIntrospectionProperty)

// The editor's fixed knowledge of what actions can address: the properties,
// events and actions of every kind of object and of its parts, keyed by
// script object spec, plus display names, specs and icons of objects and a
// few small value lists.
//
// The class only gives its texts the translation context "CIntrospection".
// Every operation is static and keeps no state: each call builds its list
// anew and translates it with the translator installed at that moment.
class CIntrospection : public QObject
{
    Q_OBJECT

public:
    enum BaseNameFormat {
        CapitalizedName = 0, // standing alone: lists, trees, menus
        InlineName = 1,      // inside a sentence, e.g. an undo command's text
    };

    explicit CIntrospection(QObject *parent = nullptr);

    // Properties
    static QVector<CIntrospectionProperty> getPropertiesInfo(const CScriptObjectSpec &spec);
    static QVector<CIntrospectionProperty> getBasePropertiesInfo(const CBase *base);
    // The first record of that name in the list for spec; a default record
    // when there is none.
    static CIntrospectionProperty getPropertyInfo(const CScriptObjectSpec &spec, const QString &name);

    // Events and actions
    static QVector<CScriptMethod> getEventsInfo(const CScriptObjectSpec &spec);
    static QVector<CScriptMethod> getActionsInfo(const CScriptObjectSpec &spec);
    static QVector<CScriptMethod> getEventDescriptors();
    static QVector<CScriptMethod> getActionDescriptors();

    // Short property texts for command names; an unknown name comes back
    // unchanged.
    static QString getPropertyText(const QString &name);
    // A value made fit for a command name: "on"/"off" for booleans, long
    // values shortened to 64 characters.
    static QString formatPropertyValue(const QString &value);
    // The same for a value of the named property; values of secret
    // properties are never shown, only a fixed mask.
    static QString formatPropertyValue(const QString &value, const QString &propertyName);
    // Whether values of the property must not be shown to the user.
    static bool isSecretProperty(const QString &name);
    // What stands for a secret value in display texts.
    static QString maskedValue();

    static QStringList getEnumValueTextList(const QString &typeName);
    static QList<QVariant> getEnumValueDataList(const QString &typeName);

    // Objects of the project tree
    static CScriptObjectSpec getSpecForBase(const CBase *base);
    static QString baseToText(const CBase *base, BaseNameFormat format);
    static QPixmap getIconForBase(const CBase *base, const QSize &size, int margin);
    static QPixmap getIconForBase(const CBase *base);

    // Value lists; text list i names data list i.
    static QStringList scriptArgumentTypeTextList();
    static QStringList alignmentTextList();
    static QList<QVariant> alignmentDataList();
    static QStringList easingTypeTextList();
    static QList<QVariant> easingTypeDataList();
};

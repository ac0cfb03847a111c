#pragma once

#include "model/cscript.h"
#include "controls/itemmodelextensions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CBase;
class CBlock;
class CMagazine;

// What an action entry may be given: the events and actions that objects
// offer, the set-property pseudo-actions, the values arguments may take and
// how they are shown and edited. The static members use only their
// arguments and the scripting catalogue; the others look objects up by id in
// the project they are handed. Nothing is kept: every list comes from the
// catalogue at the moment it is asked for. The texts belong to the actions
// table and are translated in its context.
class CScriptOffers
{
    Q_DECLARE_TR_FUNCTIONS(CScriptsModel)

public:
    explicit CScriptOffers(CMagazine *magazine = nullptr);

    // The project whose objects ids name; null resolves no id.
    void setMagazine(CMagazine *magazine);
    CMagazine *magazine() const;
    CBase *getBase(unsigned int id) const;
    CBlock *getBlockById(unsigned int id) const;

    // What every set-property action text starts with.
    static QLatin1String setPropertyPrefix();
    static QString encodeSetPropertyAsAction(CEnums::SubObject subObject);
    static QString getSetPropertyText(const CScriptObjectSpec &spec);
    static QVector<CEnums::SubObject> getBaseSubObjects(CEnums::ObjectType type);
    static QStringList getEventTextList(const CBase *base);
    static QStringList getEventDataList(const CBase *base);
    static QStringList getActionTextList(const CBase *base);
    static QStringList getActionDataList(const CBase *base);
    static QVector<ItemModelExtensions::TreeData> getActionTreeData(const CBase *base);
    static QVariant valueToTypedValue(const QVariant &value, const QString &typeName);

    CScriptMethod getEventDescriptor(const CScriptObjectSpec &spec, const QString &name) const;
    CScriptMethod getActionDescriptor(const CScriptObjectSpec &spec, const QString &name) const;
    QVariant getArgumentTextList(const CScriptEntry &entry, int index) const;
    QVariant getArgumentDataList(const CScriptEntry &entry, int index) const;
    QStringList getArgument1TextList(const CScriptEntry &entry) const;
    QStringList getArgument2TextList(const CScriptEntry &entry) const;
    QVariantList getArgument1DataList(const CScriptEntry &entry) const;
    QVariantList getArgument2DataList(const CScriptEntry &entry) const;
    QVariant getArgumentDisplayValue(const CScriptEntry &entry, int index) const;
    // How a list editor names a stored value that its list does not offer,
    // such as a page that is gone.
    QString getMissingArgumentText(const CScriptEntry &entry, int index) const;
    QVariant getArgumentEditValue(const CScriptEntry &entry, int index) const;
    QString getArgumentValueType(const CScriptEntry &entry, int index) const;
    QString baseIdToText(unsigned int id, bool inSentence) const;
    static QString typeToText(CScriptEntry::Type type);

private:
    QPointer<CMagazine> m_project;
};

// Whether the argument at index is a fraction that editors show as a
// percentage.
bool isPercentedArgument(const CScriptEntry &entry, int index);

#pragma once

#include "cenums.h"
#include "model/cgeneratedclass.h"

// The editor-wide settings of the open presentation that belong to no page:
// the automatic page layout chosen last, the mobile-compatible preview and
// the workspace zoom preset. Plugged into the magazine as
// "editorProperties", so it travels with the project.
class CEditorProperties : public CGeneratedClass
{
    Q_OBJECT
    Q_PROPERTY(CEnums::PageLayout pageLayout READ pageLayout NOTIFY pageLayoutChanged)
    Q_PROPERTY(bool mobileOSCompatibilityMode READ mobileOSCompatibilityMode NOTIFY
                   mobileOSCompatibilityModeChanged)
    Q_PROPERTY(ScaleMode scale READ scale NOTIFY scaleChanged)

public:
    enum ScaleMode { ScaleToFit = 0, Scale100 = 1, Scale75 = 2, Scale50 = 3, Scale25 = 4 };
    Q_ENUM(ScaleMode)
    // The numbers of the properties.
    enum Property { PageLayoutProperty = 0, MobileOSCompatibilityModeProperty = 1, ScaleProperty = 2 };

    explicit CEditorProperties(QObject *parent = nullptr);

    static QString staticPropertyName(int index);
    // Whether value is one of the page layouts, Free to TableXTo3.
    static bool isPageLayout(int value);

    CEnums::PageLayout pageLayout() const { return CEnums::PageLayout(m_pageLayout); }
    bool mobileOSCompatibilityMode() const { return m_mobileOSCompatibilityMode; }
    ScaleMode scale() const { return ScaleMode(m_scale); }

    void reset() override;
    int propertiesCount() const override;
    QString propertyName(int index) const override;
    int propertyType(int index) const override;
    bool propertyEnumType(int index) const override;
    QString getProperty(int index) const override;
    bool setProperty(int index, const QString &value) override;
    bool isModified() const override;
    CGeneratedClass *inheritanceParent() const override;
    QString propertyDefault(int index) const override;
    bool isPropertyReadOnly(int index) const override;

    using QObject::setProperty;

public slots:
    void setPageLayout(CEnums::PageLayout newPageLayout);
    void setMobileOSCompatibilityMode(bool newMobileOSCompatibilityMode);
    void setScale(CEditorProperties::ScaleMode newScale);

signals:
    void pageLayoutChanged(CEnums::PageLayout newPageLayout);
    void mobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode);
    void scaleChanged(CEditorProperties::ScaleMode newScale);

private:
    int m_pageLayout = CEnums::Random;
    bool m_mobileOSCompatibilityMode = false;
    int m_scale = ScaleToFit;
};

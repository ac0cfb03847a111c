/*
 * Joins the table-driven style properties with a separate button model: resetting, change testing,
 * file listing and XML writing treat the base class first and the model second, while reading
 * tests for the model's element first.
 */
#include "cstylebar.h"

#include "capppaths.h"
#include "ctoolbarmodel.h"

#include <QFileInfo>
#include "cmodelreader.h"

#include <QXmlStreamReader>

QL_DEFINE_PROPERTY_TABLE(CStyleBar, CGeneratedClass, CSTYLEBAR_PROPERTIES)

CStyleBar::CStyleBar(QObject *parent)
    : CGeneratedClass(parent)
    , m_toolBarModel(new CToolBarModel(this))
{
}

CStyleBar::~CStyleBar() = default;

void CStyleBar::reset()
{
    CGeneratedClass::reset();
    m_toolBarModel->reset();
}

bool CStyleBar::isModified() const
{
    return CGeneratedClass::isModified() || !m_toolBarModel->isDefault();
}

QStringList CStyleBar::files() const
{
    QStringList result = CGeneratedClass::files();
    const QString cache = CAppPaths::cachePath();
    for (const QString &name : m_toolBarModel->cacheFiles()) {
        // Plain concatenation relies on the cache path ending in a separator. Images without a
        // file are left out.
        if (!result.contains(name) && QFileInfo(cache + name).isFile())
            result.append(name);
    }
    return result;
}

void CStyleBar::writeXmlExtra(QXmlStreamWriter &writer) const
{
    CGeneratedClass::writeXmlExtra(writer);
    m_toolBarModel->writeXml(writer);
}

bool CStyleBar::readXmlExtra(CModelReader &reader)
{
    if (reader.name() == QLatin1String(CToolBarModel::xmlElementName)) {
        // Malformed content still counts as handled; the model then holds its default buttons.
        m_toolBarModel->readXml(reader);
        return true;
    }
    return CGeneratedClass::readXmlExtra(reader);
}

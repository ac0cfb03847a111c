#include "cproject.h"

#include "model/cbasepath.h"
#include "model/cblock.h"
#include "model/citemscontainer.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "cxmldata.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

CProject *CProject::instance()
{
    static CProject *project = new CProject;
    return project;
}

CProject::CProject(QObject *parent)
    : QObject(parent)
    , m_magazine(new CMagazine(this))
{
}

QObject *CProject::magazineObject() const
{
    return m_magazine;
}

void CProject::setResetInProgress(bool inProgress)
{
    if (m_resetInProgress == inProgress)
        return;
    m_resetInProgress = inProgress;
    emit resetInProgressChanged(inProgress);
}

void CProject::reset()
{
    setResetInProgress(true);
    m_magazine->reset();
    setResetInProgress(false);
}

bool CProject::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        qWarning() << Q_FUNC_INFO << path << m_lastError;
        return false;
    }
    const QByteArray content = file.readAll();
    // A file that is no model of ours leaves the project as it was; one
    // that proves bad further in leaves it empty. The file is read once,
    // and checked as it is read.
    if (CXmlData::checkRoot(content, &m_lastError) != CXmlData::NoError) {
        qWarning() << Q_FUNC_INFO << path << m_lastError;
        return false;
    }
    setResetInProgress(true);
    // The project as it is waits aside, its pages as they are and the rest
    // as its own model file: a file that proves bad further in gives it back
    // whole, the very objects, so that whatever names them still finds them.
    QVector<CBase *> held;
    held.reserve(m_magazine->childrenCount());
    while (m_magazine->childrenCount() > 0)
        held.append(m_magazine->takeChild(m_magazine->childrenCount() - 1));
    std::reverse(held.begin(), held.end());
    const QByteArray rest = CXmlData::writeProject(m_magazine);
    m_magazine->reset();
    const bool ok = CXmlData::readProject(content, m_magazine, &m_lastError);
    if (ok) {
        qDeleteAll(held);
    } else {
        qWarning() << Q_FUNC_INFO << path << m_lastError;
        m_magazine->reset();
        CXmlData::readProject(rest, m_magazine);
        for (int row = 0; row < held.size(); ++row) {
            if (!m_magazine->insertChild(row, held.at(row)))
                delete held.at(row);
        }
    }
    setResetInProgress(false);
    return ok;
}

bool CProject::testModelFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        return false;
    }
    return CXmlData::checkModel(file.readAll(), &m_lastError) == CXmlData::NoError;
}

bool CProject::saveToFile(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        qWarning() << Q_FUNC_INFO << path << m_lastError;
        return false;
    }
    const QByteArray xml = generateXmlContent();
    if (file.write(xml) != xml.size() || !file.commit()) {
        m_lastError = file.errorString();
        qWarning() << Q_FUNC_INFO << path << m_lastError;
        return false;
    }
    return true;
}

QByteArray CProject::generateXmlContent() const
{
    return CXmlData::writeProject(m_magazine);
}

CBase *CProject::baseByPath(const QString &path) const
{
    bool ok = false;
    const CBasePath parsed = CBasePath::fromString(path, &ok);
    return ok ? parsed.resolve(m_magazine) : nullptr;
}

CBlock *CProject::blockByPath(const QString &path) const
{
    CBase *base = baseByPath(path);
    return base && base->objectType() == CEnums::Block ? static_cast<CBlock *>(base) : nullptr;
}

CPage *CProject::pageByPath(const QString &path) const
{
    CBase *base = baseByPath(path);
    return base && base->objectType() == CEnums::Page ? static_cast<CPage *>(base) : nullptr;
}

CItemsContainer *CProject::itemsContainerByPath(const QString &path) const
{
    return dynamic_cast<CItemsContainer *>(baseByPath(path));
}

CBase *CProject::baseById(unsigned int id, CBase *scope) const
{
    // The scope names the project to look in, not a part of it: entries
    // refer to objects anywhere in their project.
    return CBase::findById(id, scope ? scope->rootBase() : m_magazine);
}

#pragma once

#include <QObject>

class CBase;
class CBlock;
class CItemsContainer;
class CMagazine;
class CPage;

// The one open project. Its magazine stays the same object for the whole
// run: a new or loaded project only changes its content and values.
class CProject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *magazine READ magazineObject CONSTANT)
    Q_PROPERTY(bool resetInProgress READ isResetInProgress NOTIFY resetInProgressChanged)

public:
    static CProject *instance();

    CMagazine *magazine() const { return m_magazine; }
    QObject *magazineObject() const;

    // Empties the project. Emits resetInProgressChanged(true) before and
    // (false) after, with the state already false by then.
    void reset();
    bool isResetInProgress() const { return m_resetInProgress; }

    // Loads a model file into the project inside the reset bracket, reading
    // it once and checking it as it is read (CXmlData::readProject). False,
    // with the reason in lastError(), and the project as it was, the same
    // objects: when the file is unreadable, not a model of ours (another
    // root, a newer format), or proves bad further in.
    bool loadFromFile(const QString &path);
    // Whether the file would load.
    bool testModelFile(const QString &path) const;
    bool saveToFile(const QString &path) const;
    QByteArray generateXmlContent() const;
    QString lastError() const { return m_lastError; }

    CBase *baseByPath(const QString &path) const;
    CBlock *blockByPath(const QString &path) const;
    CPage *pageByPath(const QString &path) const;
    CItemsContainer *itemsContainerByPath(const QString &path) const;
    // The base with that id in the whole tree that scope stands in (null
    // scope: this project).
    CBase *baseById(unsigned int id, CBase *scope = nullptr) const;

signals:
    void resetInProgressChanged(bool inProgress);
    // Emitted by the editor with the path of a container whose children changed.
    void structureChanged(const QString &path);

private:
    explicit CProject(QObject *parent = nullptr);
    void setResetInProgress(bool inProgress);

    CMagazine *m_magazine;
    bool m_resetInProgress = false;
    mutable QString m_lastError;
};

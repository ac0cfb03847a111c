/*
 * Builds the root of the presentation tree with its three style objects, and saves, loads and
 * resets them together with the tree. The styles are not children in the tree, so each pass over
 * the tree that must reach them, such as file collection, XML or reset, handles them explicitly.
 * The exit password is kept only as a salted PBKDF2 hash in an ordinary text property.
 */
#include "cmagazine.h"

#include "cstyle.h"
#include "cstylebar.h"
#include "cstylecirclemenu.h"
#include "cstylemagazine.h"
#include "ctoolbarmodel.h"
#include "cobjectxml.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include "cmodelreader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QL_DEFINE_PROPERTY_TABLE(CMagazine, CBase, CMAGAZINE_PROPERTIES)

namespace {

const int passwordIterations = 20000;
const QLatin1String passwordScheme("pbkdf2-sha256");

QByteArray derive(const QString &text, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterations, 32);
}

} // namespace

CMagazine::CMagazine(QObject *parent)
    : CBase(CEnums::Project, parent)
    , CPagesContainer(this)
    , m_styleMagazine(new CStyleMagazine(this))
    , m_styleBar(new CStyleBar(this))
    , m_styleCircleMenu(new CStyleCircleMenu(this))
{
    // The property reports changes as a plain int; this relays each one through the overload that
    // carries the flag type.
    connect(this, QOverload<int>::of(&CMagazine::pageTurningInteractionsChanged), this,
            [this](int value) { emit pageTurningInteractionsChanged(TurningInteractionOptions(value)); });
}

CMagazine::~CMagazine() = default;

CToolBarModel *CMagazine::toolBarModel() const
{
    return m_styleBar->toolBarModel();
}

QObject *CMagazine::styleMagazineObject() const
{
    return m_styleMagazine;
}

QObject *CMagazine::styleBarObject() const
{
    return m_styleBar;
}

QObject *CMagazine::styleCircleMenuObject() const
{
    return m_styleCircleMenu;
}

void CMagazine::updatePagesCount()
{
    // Counts afresh and compares with the cached total, so repeated calls without a change emit
    // nothing.
    const int count = pagesCountAbs();
    if (count == m_pagesCountAbs)
        return;
    m_pagesCountAbs = count;
    emit pagesCountAbsChanged(count);
}

bool CMagazine::canInsertChild(int row, const CBase *child) const
{
    // The base's check runs first, and only a child it accepted is asked for its type.
    return CBase::canInsertChild(row, child) && child->objectType() == CEnums::Page;
}

void CMagazine::adjustPagesCount(int delta)
{
    if (delta == 0)
        return;
    // Trusts delta without a recount; a wrong delta stays in the total until the next
    // updatePagesCount().
    m_pagesCountAbs += delta;
    emit pagesCountAbsChanged(m_pagesCountAbs);
}

void CMagazine::childrenChanged(CBase *child, bool inserted)
{
    CBase::childrenChanged(child, inserted);
}

void CMagazine::setApplicationPassword(const QString &text)
{
    // An empty text never reaches the hash: it clears the property, which means that there is no
    // password.
    if (text.isEmpty()) {
        setApplicationPasswordHash(QString());
        return;
    }
    // The bytes start undefined and are all filled by the loop. A new salt for each call gives the
    // same password a different hash every time.
    QByteArray salt(16, Qt::Uninitialized);
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key = derive(text, salt, passwordIterations);
    // The result has the form scheme$20000$salt$key. Base64 has no dollar sign, so splitting at it
    // gives exactly four parts.
    setApplicationPasswordHash(passwordScheme + QLatin1Char('$') + QString::number(passwordIterations)
                               + QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
                               + QString::fromLatin1(key.toBase64()));
}

bool CMagazine::checkApplicationPassword(const QString &text) const
{
    // An empty hash splits into a single part, so with no password set the answer is false for
    // every text, the empty one included.
    const QStringList parts = applicationPasswordHash().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != passwordScheme)
        return false;
    bool ok = false;
    // The count comes from the stored hash, not from passwordIterations, so hashes made with
    // another count still match. The upper bound limits how long a damaged value can keep the
    // derivation busy.
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations <= 0 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray key = derive(text, salt, iterations);
    // Compare in constant time.
    if (key.size() != expected.size())
        return false;
    // Collects the differing bits of all bytes instead of stopping at the first mismatch.
    char diff = 0;
    for (int i = 0; i < key.size(); ++i)
        diff |= key.at(i) ^ expected.at(i);
    return diff == 0;
}

void CMagazine::reset()
{
    // The page count is taken again below, once.
    deleteChildren();
    CBase::reset();
    m_styleMagazine->reset();
    m_styleBar->reset();
    m_styleCircleMenu->reset();
    updatePagesCount();
}

QStringList CMagazine::filesRecursive() const
{
    QStringList result = CBase::filesRecursive();
    // The casts give the three pointers one common type, which the braced list needs.
    for (const CGeneratedClass *g : {static_cast<const CGeneratedClass *>(m_styleMagazine),
                                     static_cast<const CGeneratedClass *>(m_styleBar),
                                     static_cast<const CGeneratedClass *>(m_styleCircleMenu)}) {
        for (const QString &name : g->filesRecursive()) {
            if (!result.contains(name))
                result.append(name);
        }
    }
    return result;
}

void CMagazine::writeXmlExtra(QXmlStreamWriter &writer) const
{
    CBase::writeXmlExtra(writer);
    CObjectXml::writeObject(writer, m_styleMagazine, QStringLiteral("styleMagazine"));
    CObjectXml::writeObject(writer, m_styleBar, QStringLiteral("styleBar"));
    CObjectXml::writeObject(writer, m_styleCircleMenu, QStringLiteral("styleCircleMenu"));
}

bool CMagazine::readXmlExtra(CModelReader &reader)
{
    // These names must match those in writeXmlExtra(). True tells the caller that the element was
    // read through its end; other names go on to CBase.
    if (reader.name() == QLatin1String("styleMagazine")) {
        CObjectXml::readObject(reader, m_styleMagazine);
        return true;
    }
    if (reader.name() == QLatin1String("styleBar")) {
        CObjectXml::readObject(reader, m_styleBar);
        return true;
    }
    if (reader.name() == QLatin1String("styleCircleMenu")) {
        CObjectXml::readObject(reader, m_styleCircleMenu);
        return true;
    }
    return CBase::readXmlExtra(reader);
}

/*
 * Turns the place of a base in its tree into a list of rows and back, and that list into text and
 * back. ofBase climbs from a base to the root, and resolve walks down again from a given root.
 * Both text forms go through parse, where one bad part gives the empty path with ok false. The
 * root is the empty path too, so only ok tells a failure from the root.
 */
#include "cbasepath.h"

#include "cbase.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// Reads one row of decimal digits; false for anything else or an overflow.
bool parseRow(const QString &part, bool allowLeadingZeros, int *row)
{
    if (part.isEmpty())
        return false;
    if (!allowLeadingZeros && part.size() > 1 && part.at(0) == QLatin1Char('0'))
        return false;
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        // Checked after each digit, so value stays far below the qint64 limit: 2147483647 passes,
        // 2147483648 is refused.
        if (value > std::numeric_limits<int>::max())
            return false;
    }
    *row = int(value);
    return true;
}

CBasePath parse(const QString &text, bool lenient, bool *ok)
{
    QVector<int> rows;
    bool good = true;
    if (lenient) {
        static const QRegularExpression separator(QStringLiteral("[ \\t]+"));
        const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
        rows.reserve(parts.size());
        for (const QString &part : parts) {
            int row = 0;
            if (!parseRow(part, true, &row)) {
                good = false;
                break;
            }
            rows.append(row);
        }
    } else if (!text.isEmpty()) {
        // Empty text is the root and must not get here: split would return one empty part, which
        // parseRow refuses, just as it refuses the empty parts that doubled or outer blanks leave.
        const QStringList parts = text.split(QLatin1Char(' '));
        rows.reserve(parts.size());
        for (const QString &part : parts) {
            int row = 0;
            if (!parseRow(part, false, &row)) {
                good = false;
                break;
            }
            rows.append(row);
        }
    }
    if (ok)
        *ok = good;
    return good ? CBasePath(rows) : CBasePath();
}

} // namespace

CBasePath::CBasePath(const QVector<int> &rows)
    : m_rows(rows)
{
}

CBasePath CBasePath::ofBase(const CBase *base)
{
    QVector<int> rows;
    for (const CBase *b = base; b && b->parentBase(); b = b->parentBase())
        rows.append(b->indexInParent());
    // The climb gathers rows from the bottom up: 1, 2, 0 becomes the path 0 2 1.
    std::reverse(rows.begin(), rows.end());
    return CBasePath(rows);
}

CBasePath CBasePath::fromString(const QString &text, bool *ok)
{
    return parse(text, false, ok);
}

CBasePath CBasePath::fromUserString(const QString &text, bool *ok)
{
    return parse(text, true, ok);
}

QString CBasePath::normalized(const QString &text)
{
    bool ok = false;
    const CBasePath path = fromUserString(text, &ok);
    return ok ? path.toString() : QString();
}

// Both outputs are written only once both halves have parsed, so a failed call leaves the caller's
// values alone. "0 2:3" gives path 0 2 and row 3; ":3" gives the root and row 3.
bool CBasePath::splitQualified(const QString &text, CBasePath *path, int *row)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    int value = 0;
    if (!parseRow(text.mid(colon + 1), true, &value))
        return false;
    bool ok = false;
    const CBasePath parsed = fromString(text.left(colon), &ok);
    if (!ok)
        return false;
    if (path)
        *path = parsed;
    if (row)
        *row = value;
    return true;
}

QString CBasePath::qualified(const CBasePath &path, int row)
{
    return path.toString() + QLatin1Char(':') + QString::number(row);
}

QString CBasePath::toString() const
{
    QString text;
    text.reserve(m_rows.size() * 4);
    for (int i = 0; i < m_rows.size(); ++i) {
        if (i)
            text.append(QLatin1Char(' '));
        text.append(QString::number(m_rows.at(i)));
    }
    return text;
}

// The root is its own parent, so a loop going up has to stop at isRoot.
CBasePath CBasePath::parent() const
{
    if (m_rows.isEmpty())
        return CBasePath();
    return CBasePath(m_rows.mid(0, m_rows.size() - 1));
}

CBasePath CBasePath::child(int row) const
{
    QVector<int> rows = m_rows;
    rows.append(row);
    return CBasePath(rows);
}

bool CBasePath::startsWith(const CBasePath &prefix) const
{
    // std::equal reads as many rows from this path as prefix has, so a longer prefix must be
    // turned away first.
    if (prefix.m_rows.size() > m_rows.size())
        return false;
    return std::equal(prefix.m_rows.cbegin(), prefix.m_rows.cend(), m_rows.cbegin());
}

CBase *CBasePath::resolve(CBase *root) const
{
    CBase *base = root;
    for (int row : m_rows) {
        if (!base)
            return nullptr;
        base = base->childAt(row);
    }
    return base;
}

// 0 2 sorts before 0 10, and 0 before 0 1.
bool CBasePath::operator<(const CBasePath &other) const
{
    return std::lexicographical_compare(m_rows.cbegin(), m_rows.cend(), other.m_rows.cbegin(), other.m_rows.cend());
}

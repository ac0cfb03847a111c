#ifndef CBASEPATH_H
#define CBASEPATH_H

#include <QMetaType>
#include <QString>
#include <QVector>

class CBase;

// The name of a page, group or block: the rows from the magazine down to it.
// Its text form is the decimal rows joined by single blanks ("0 2 1"); the
// magazine itself is the empty path. A row-qualified path ("0 2:3") names a
// row of a block's item list or toolbar.
//
// This is the one place where paths are built and parsed.
class CBasePath
{
public:
    CBasePath() = default;
    explicit CBasePath(const QVector<int> &rows);

    // The path of a base inside its tree; empty for the root or null.
    static CBasePath ofBase(const CBase *base);

    // Strict parse: only the canonical text form is accepted (rows of decimal
    // digits, one blank between them, no leading or trailing blanks). Leading
    // zeros are refused too, so a path has exactly one text.
    static CBasePath fromString(const QString &text, bool *ok = nullptr);
    // Lenient parse for text from outside (drag data, hand-written files): any
    // run of blanks or tabs separates rows, leading zeros are read as numbers.
    // A part that is not all digits still fails.
    static CBasePath fromUserString(const QString &text, bool *ok = nullptr);
    // The canonical text of a path, or a null string when it does not parse.
    static QString normalized(const QString &text);

    // "path:row" split and joined; the path part is parsed strictly.
    static bool splitQualified(const QString &text, CBasePath *path, int *row);
    static QString qualified(const CBasePath &path, int row);

    QString toString() const;
    const QVector<int> &rows() const { return m_rows; }
    int depth() const { return m_rows.size(); }
    bool isRoot() const { return m_rows.isEmpty(); }
    int lastRow() const { return m_rows.isEmpty() ? -1 : m_rows.last(); }

    CBasePath parent() const;
    CBasePath child(int row) const;
    // True when this path is prefix itself or lies below it.
    bool startsWith(const CBasePath &prefix) const;

    // Walks the tree from root; null when a row names nothing.
    CBase *resolve(CBase *root) const;

    bool operator==(const CBasePath &other) const { return m_rows == other.m_rows; }
    bool operator!=(const CBasePath &other) const { return m_rows != other.m_rows; }
    // Document order: a parent before its children, rows compared as numbers.
    bool operator<(const CBasePath &other) const;

private:
    QVector<int> m_rows;
};

Q_DECLARE_METATYPE(CBasePath)

#endif // CBASEPATH_H

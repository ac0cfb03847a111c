#pragma once

#include <QString>
#include <QStringList>

// The query builder's settings of a block's stored table query and the
// text they stand for: "SELECT * FROM data", an optional WHERE and ORDER BY
// clause and a LIMIT, tokens joined by single blanks. Names are written as
// quoted identifiers and the value as a string literal, so nothing the
// author types changes what the statement does.
struct CStoredQuery
{
    QString whereField;
    QString whereOperator = QStringLiteral("=");
    QString whereValue;
    QString orderField;
    QString orderType = QStringLiteral("ASC");
    int limitStart = 0;
    // 0: all rows.
    int limitCount = 0;

    static const QStringList &operators();
    static const QStringList &orderTypes();
    static QString defaultQuery();

    QString text() const;
    // Reads the clauses of a text of the builder's form into the settings;
    // clauses that are missing or not recognised leave theirs as they were
    // (a WHERE or ORDER BY that begins with its keyword but does not match
    // empties its settings, and nothing after it is read).
    void read(const QString &text);

    static QString identifier(const QString &name);
    static QString literal(const QString &value);
};

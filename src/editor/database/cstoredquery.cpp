/*
 * Turns the query settings into one SELECT statement and parses such a statement back into them.
 * text() quotes names through identifier() and values through literal(); read() undoes both,
 * taking WHERE, ORDER BY and LIMIT off the front of the text in that fixed order. Writer and
 * reader must keep to the same form, single blanks included, or a stored query does not come back
 * as the settings it was written from.
 */
#include "cstoredquery.h"

#include "ctabledatabase.h"

#include <QRegularExpression>

namespace {

// An identifier in double quotes (doubled quotes inside) or a plain word.
const char *const fieldPattern = R"re((?:"((?:[^"\n]|"")*)"|([A-Za-z0-9_]+)))re";

// quotedGroup is the first of fieldPattern's two groups, the plain word being the next one. The
// test is on the start position, not on the text, because a quoted but empty name also captures an
// empty string.
QString fieldOf(const QRegularExpressionMatch &match, int quotedGroup)
{
    if (match.capturedStart(quotedGroup) >= 0)
        return match.captured(quotedGroup).replace(QLatin1String("\"\""), QLatin1String("\""));
    return match.captured(quotedGroup + 1);
}

} // namespace

// The first entry is what text() falls back to for an unknown operator. read() repeats these
// operators in its WHERE pattern, so a new one belongs in both places.
const QStringList &CStoredQuery::operators()
{
    static const QStringList list{QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<="), QStringLiteral(">"),
                                  QStringLiteral("<"), QStringLiteral("<>"), QStringLiteral("LIKE")};
    return list;
}

const QStringList &CStoredQuery::orderTypes()
{
    static const QStringList list{QStringLiteral("ASC"), QStringLiteral("DESC")};
    return list;
}

// The same text that text() gives for untouched settings.
QString CStoredQuery::defaultQuery()
{
    return QStringLiteral("SELECT * FROM data LIMIT 0, -1");
}

QString CStoredQuery::identifier(const QString &name)
{
    return CTableDatabase::identifier(name);
}

// Doubles each single quote, so O'Neil becomes 'O''Neil' and the value cannot end its own literal.
QString CStoredQuery::literal(const QString &value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString CStoredQuery::text() const
{
    QStringList tokens{QStringLiteral("SELECT * FROM data")};
    // Only the builder's own operators and order types reach the text.
    if (!whereField.isEmpty())
        tokens << QStringLiteral("WHERE") << identifier(whereField)
               << (operators().contains(whereOperator) ? whereOperator : operators().first()) << literal(whereValue);
    if (!orderField.isEmpty())
        tokens << QStringLiteral("ORDER BY") << identifier(orderField)
               << (orderTypes().contains(orderType) ? orderType : orderTypes().first());
    // SQLite takes a negative count as no limit, so a limitCount of 0 is written as -1.
    tokens << QStringLiteral("LIMIT")
           << QStringLiteral("%1, %2").arg(limitStart).arg(limitCount == 0 ? QStringLiteral("-1") : QString::number(limitCount));
    return tokens.join(QLatin1Char(' '));
}

void CStoredQuery::read(const QString &stored)
{
    QString clauses = stored;
    clauses.remove(QStringLiteral("SELECT * FROM data "));

    if (clauses.startsWith(QLatin1String("WHERE"))) {
        // The value runs to the last quote that a blank follows.
        static const QRegularExpression where(
            QStringLiteral("^WHERE %1 (=|>=|<=|>|<|<>|LIKE) '([^\\n]*)' ").arg(QLatin1String(fieldPattern)));
        // In WHERE "a" = 'it''s' LIMIT 0, -1 the groups give a, = and it''s, and LIMIT 0, -1 is
        // left for the steps below. The pattern ends in a blank, so it needs another clause after
        // the value.
        const QRegularExpressionMatch match = where.match(clauses);
        if (match.hasMatch()) {
            whereField = fieldOf(match, 1);
            whereOperator = match.captured(3);
            whereValue = match.captured(4).replace(QLatin1String("''"), QLatin1String("'"));
            clauses = clauses.mid(match.capturedEnd(0));
        } else {
            whereField.clear();
            whereOperator.clear();
            whereValue.clear();
            return;
        }
    }
    if (clauses.startsWith(QLatin1String("ORDER BY"))) {
        static const QRegularExpression order(QStringLiteral("^ORDER BY %1 (ASC|DESC) ").arg(QLatin1String(fieldPattern)));
        const QRegularExpressionMatch match = order.match(clauses);
        if (match.hasMatch()) {
            orderField = fieldOf(match, 1);
            orderType = match.captured(3);
            clauses = clauses.mid(match.capturedEnd(0));
        } else {
            orderField.clear();
            orderType.clear();
            return;
        }
    }
    if (clauses.startsWith(QLatin1String("LIMIT"))) {
        static const QRegularExpression limit(QStringLiteral("^LIMIT (\\d+|-\\d+), (\\d+|-\\d+)"));
        const QRegularExpressionMatch match = limit.match(clauses);
        limitStart = match.captured(1).toInt();
        // A count read as -1 stays -1 here, and text() writes it out as -1 again.
        limitCount = match.captured(2).toInt();
    }
}

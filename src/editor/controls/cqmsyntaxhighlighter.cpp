#include "cqmsyntaxhighlighter.h"

namespace {

const QStringList &scriptKeywords()
{
    static const QStringList words{
        QStringLiteral("if"),       QStringLiteral("else"),    QStringLiteral("for"),    QStringLiteral("in"),
        QStringLiteral("while"),    QStringLiteral("do"),      QStringLiteral("continue"), QStringLiteral("break"),
        QStringLiteral("with"),     QStringLiteral("try"),     QStringLiteral("catch"),  QStringLiteral("finally"),
        QStringLiteral("switch"),   QStringLiteral("case"),    QStringLiteral("new"),    QStringLiteral("var"),
        QStringLiteral("function"), QStringLiteral("return"),  QStringLiteral("delete"), QStringLiteral("true"),
        QStringLiteral("false"),    QStringLiteral("void"),    QStringLiteral("throw"),  QStringLiteral("typeof"),
        QStringLiteral("const"),    QStringLiteral("default"),
    };
    return words;
}

const QStringList &declarationKeywords()
{
    static const QStringList words{QStringLiteral("signal"), QStringLiteral("property")};
    return words;
}

const QStringList &propertyTypes()
{
    static const QStringList words{
        QStringLiteral("string"), QStringLiteral("int"), QStringLiteral("bool"),   QStringLiteral("date"),
        QStringLiteral("color"),  QStringLiteral("url"), QStringLiteral("real"),   QStringLiteral("double"),
        QStringLiteral("var"),    QStringLiteral("variant"),
    };
    return words;
}

QTextCharFormat foreground(Qt::GlobalColor color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    return format;
}

} // namespace

CQmSyntaxHighlighter::CQmSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , keywordFormat(foreground(Qt::darkYellow))
    , commentFormat(foreground(Qt::darkGreen))
    , typeFormat(foreground(Qt::darkMagenta))
{
    // Word boundaries count the letters of every script as word letters,
    // so that no part of "varé" or "Größe" looks like a word of its own.
    const auto words = QRegularExpression::UseUnicodePropertiesOption;
    for (const QStringList *list : {&scriptKeywords(), &declarationKeywords(), &propertyTypes()}) {
        for (const QString &word : *list)
            rules.append(
                {QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b"), words), keywordFormat});
    }
    // Needs a capital and at least one more letter, and letters only: "Item" matches, "X" and
    // "Item2" do not, since a digit counts as part of the word.
    rules.append({QRegularExpression(QStringLiteral("\\b[A-Z][A-Za-z]+\\b"), words), typeFormat});
    commentStart.setPattern(QStringLiteral("/\\*"));
    commentEnd.setPattern(QStringLiteral("\\*/"));
    rules.append({QRegularExpression(QStringLiteral("//.*")), commentFormat});
    rules.append({QRegularExpression(QStringLiteral("\".*\"")), commentFormat});
}

void CQmSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const Rule &rule : qAsConst(rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }

    setCurrentBlockState(OutsideComment);
    int start = 0;
    // The first block of the document sees the previous state -1, which counts as outside. After
    // an open comment the search starts at 0.
    if (previousBlockState() != InsideComment) {
        const QRegularExpressionMatch first = commentStart.match(text);
        start = first.hasMatch() ? first.capturedStart() : -1;
    }
    while (start >= 0) {
        // Searched from the start itself, so "/*/" opens and closes at once.
        const QRegularExpressionMatch end = commentEnd.match(text, start);
        int length;
        if (!end.hasMatch()) {
            // A block without an end mark, also an empty one, hands the comment on to the next.
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            length = end.capturedStart() - start + end.capturedLength();
        }
        setFormat(start, length, commentFormat);
        const QRegularExpressionMatch next = commentStart.match(text, start + length);
        start = next.hasMatch() ? next.capturedStart() : -1;
    }
}

#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours QML and script text: keywords, type names (capitalised words),
// line comments, string literals and comments over several lines. Later
// rules win where rules overlap, so comments and strings cover keywords.
class CQmSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CQmSyntaxHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    // Block states: whether a block ends inside a /* comment.
    enum { OutsideComment = 0, InsideComment = 1 };

    struct Rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    QVector<Rule> rules;
    QRegularExpression commentStart;
    QRegularExpression commentEnd;
    QTextCharFormat keywordFormat;
    QTextCharFormat commentFormat;
    QTextCharFormat typeFormat;
};

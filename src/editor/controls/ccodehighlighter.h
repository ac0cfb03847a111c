#pragma once

#include <QSyntaxHighlighter>

// The plain code editor's highlighter: it leaves the text as it is.
class CCodeHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CCodeHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};

/*
 * Attaches to a document and sets no formats for its blocks.
 */
#include "ccodehighlighter.h"

CCodeHighlighter::CCodeHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void CCodeHighlighter::highlightBlock(const QString &)
{
}

/*
 * Reads a script's header by hand and either refuses it or returns the text to compile, with the
 * guard module's import added. Header moves one position, m_pos, forward over the text: read()
 * takes a statement at a time, and its helpers consume names, versions, blanks and comments. The
 * first thing that does not fit ends the reading with a refusal that quotes the text there.
 * Reading stops at the root object's opening brace, and nothing after it is examined.
 */
#include "cscriptimports.h"

namespace {

const char *const allowedModules[] = {"QtQuick",          "QtQuick.Layouts", "QtQuick.Controls", "QtQuick.Templates",
                                      "QtGraphicalEffects", "QtQml",         "QtQml.Models",     "Quillon.Runtime",
                                      "Quillon.Script"};
// Modules whose types the guard module stands in for: under a qualifier
// the author would reach the originals.
const char *const unqualifiedModules[] = {"QtQuick"};

// White space and line ends as the QML lexer takes them (JavaScript's).
bool isBlank(QChar c)
{
    // QChar::isSpace leaves out U+FEFF, the byte order mark, which JavaScript counts as white
    // space.
    return c.isSpace() || c == QChar(0xfeff);
}

bool isLineEnd(QChar c)
{
    // isBlank is true for these characters as well, so a caller to whom line ends matter has to
    // ask this first, as skip does.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// A reader of the script's header: its import and pragma statements, up to
// the root object.
class Header
{
public:
    explicit Header(const QString &text) : m_text(text) {}

    CScriptImports::Result read();

private:
    // Past the end this gives the null character, which is no name part, digit or blank, so loops
    // and the look one character ahead need no bounds check of their own.
    QChar at(int i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Skips blanks and comments; within a statement (sameLine) a line end
    // stops it. False on a comment that never ends.
    bool skip(bool sameLine);
    QString name();
    QString dottedName();
    QString version();
    CScriptImports::Result refuse(const QString &what) const;
    CScriptImports::Result unreadable() const;
    bool statementEnds();

    const QString m_text;
    // The next character to read. After a failed step it also marks where the quoted text of the
    // refusal starts.
    int m_pos = 0;
};

bool Header::skip(bool sameLine)
{
    while (!atEnd()) {
        const QChar c = at(m_pos);
        if (isLineEnd(c) && sameLine)
            return true;
        if (isBlank(c)) {
            ++m_pos;
        } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('/')) {
            while (!atEnd() && !isLineEnd(at(m_pos)))
                ++m_pos;
        } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
            const int end = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
            if (end < 0)
                return false;
            // JavaScript counts a comment with a line end inside as a line end, so it may not
            // stand in the middle of a statement.
            for (int i = m_pos; i < end; ++i) {
                if (sameLine && isLineEnd(m_text.at(i)))
                    return false;
            }
            m_pos = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

// Empty, with the position unmoved, when no name starts here.
QString Header::name()
{
    const int start = m_pos;
    if (!isNameStart(at(m_pos)))
        return QString();
    while (isNamePart(at(m_pos)))
        ++m_pos;
    return m_text.mid(start, m_pos - start);
}

// Takes no blanks around the dots. "QtQuick." gives an empty string, and in "QtQuick .Controls"
// the name is only "QtQuick", after which the stray dot makes the import unreadable.
QString Header::dottedName()
{
    QString uri = name();
    while (!uri.isEmpty() && at(m_pos) == QLatin1Char('.')) {
        ++m_pos;
        const QString part = name();
        if (part.isEmpty())
            return QString();
        uri += QLatin1Char('.') + part;
    }
    return uri;
}

// Takes "2" or "2.15"; "2." gives an empty string. Of "2.15.1" it reads "2.15" and leaves ".1",
// which statementEnds then rejects.
QString Header::version()
{
    const int start = m_pos;
    // isDigit is also true for the digits of other scripts, hence the limit to ASCII.
    while (at(m_pos).isDigit() && at(m_pos).unicode() < 128)
        ++m_pos;
    if (m_pos > start && at(m_pos) == QLatin1Char('.')) {
        ++m_pos;
        const int minor = m_pos;
        while (at(m_pos).isDigit() && at(m_pos).unicode() < 128)
            ++m_pos;
        if (m_pos == minor)
            return QString();
    }
    return m_text.mid(start, m_pos - start);
}

// After a statement only blanks and comments may follow on its line, up to
// its end or a ";".
bool Header::statementEnds()
{
    if (!skip(true))
        return false;
    if (at(m_pos) == QLatin1Char(';')) {
        ++m_pos;
        return true;
    }
    // The line end is left unread; the next skip(false) in read() passes it.
    return atEnd() || isLineEnd(at(m_pos));
}

CScriptImports::Result Header::refuse(const QString &what) const
{
    CScriptImports::Result result;
    result.refused = what.simplified();
    return result;
}

CScriptImports::Result Header::unreadable() const
{
    return refuse(m_text.mid(m_pos, 40).section(QLatin1Char('\n'), 0, 0));
}

CScriptImports::Result Header::read()
{
    // Stays -1 when the script has no import; its text is then returned without an addition.
    int insertAt = -1;
    for (;;) {
        if (!skip(false))
            return unreadable();
        const int statement = m_pos;
        const QString word = name();
        if (word == QLatin1String("pragma")) {
            if (!skip(true) || name().isEmpty() || !statementEnds())
                return unreadable();
            continue;
        }
        // The word read may be only the first part of a qualified type such as "Controls.Button",
        // so reading goes back to its start. An empty script ends here too, as unreadable.
        if (word != QLatin1String("import")) {
            // The root object: a type name, maybe qualified, and its body.
            m_pos = statement;
            if (dottedName().isEmpty() || !skip(false) || at(m_pos) != QLatin1Char('{'))
                return unreadable();
            break;
        }
        if (!skip(true))
            return unreadable();
        // A quoted import is refused whatever it names, and reported with its quotes.
        if (at(m_pos) == QLatin1Char('"') || at(m_pos) == QLatin1Char('\'')) {
            const int end = m_text.indexOf(at(m_pos), m_pos + 1);
            return refuse(end < 0 ? m_text.mid(m_pos, 40) : m_text.mid(m_pos, end + 1 - m_pos));
        }
        const int start = m_pos;
        const QString uri = dottedName();
        if (uri.isEmpty())
            return unreadable();
        // Where the statement's last word ends.
        int end = m_pos;
        if (!skip(true))
            return unreadable();
        if (at(m_pos).isDigit()) {
            if (version().isEmpty())
                return unreadable();
            end = m_pos;
            if (!skip(true))
                return unreadable();
        }
        QString qualifier;
        // The next word is read to see whether it is "as"; if not, the position goes back so that
        // statementEnds meets that word and rejects it.
        const int beforeAs = m_pos;
        if (name() == QLatin1String("as")) {
            if (!skip(true) || (qualifier = name()).isEmpty())
                return unreadable();
            end = m_pos;
        } else {
            m_pos = beforeAs;
        }
        if (!statementEnds())
            return unreadable();
        const QString written = m_text.mid(start, end - start);
        if (!CScriptImports::isAllowedModule(uri))
            return refuse(written);
        if (!qualifier.isEmpty()) {
            for (const char *module : unqualifiedModules) {
                if (uri == QLatin1String(module))
                    return refuse(written);
            }
        }
        // Right after the last word, before a ";" or a comment: "import QtQuick 2.15 // x" becomes
        // "import QtQuick 2.15; import Quillon.Script 1.0 // x". At the end of the line the
        // addition would be part of the comment.
        insertAt = end;
    }
    CScriptImports::Result result;
    result.allowed = true;
    QString text = m_text;
    if (insertAt >= 0)
        text.insert(insertAt, QStringLiteral("; import %1 1.0").arg(CScriptImports::guardModule()));
    // Encoded from the text that was read, not copied from the input bytes, so the engine compiles
    // just what was checked even if the input held malformed UTF-8.
    result.text = text.toUtf8();
    return result;
}

} // namespace

namespace CScriptImports {

QString guardModule()
{
    return QStringLiteral("Quillon.Script");
}

// Names are compared whole, so "QtQuick" does not admit "QtQuick.Window". Only the styles go by
// prefix, whose final dot keeps out a name that merely begins with "QtQuick.Controls".
bool isAllowedModule(const QString &uri)
{
    for (const char *module : allowedModules) {
        if (uri == QLatin1String(module))
            return true;
    }
    // The Controls' styles.
    return uri.startsWith(QLatin1String("QtQuick.Controls."));
}

Result check(const QByteArray &script)
{
    return Header(QString::fromUtf8(script)).read();
}

} // namespace CScriptImports

/*
 * Collects the texts that the program's C++ sources pass to translation and to message boxes, for
 * the tests of the translations and manuals. tokenize() turns a file into identifiers, decoded
 * string literals and single punctuation characters. Scanner walks that token list for a known
 * call name followed by "(", reads its literal arguments, and classifies each hit as translated or
 * not and as message or window text by looking at the tokens around the call. sourceFiles() lists
 * the files under src in sorted order and scannedSources() scans each one. sourceTexts() and
 * programMessages() keep the first file per (context, text) key in that order, and sourceTexts()
 * also adds the MatName of each preinstalled program file where no source already gave the same
 * key.
 */
#include "sourcetexts.h"

#include <cctype>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// Context of tr() and QT_TR_NOOP texts, of the untranslated message-box literals and of the
// program-file materials, so all of them share one key space.
const char *const sourceContext = "T47progs";

// Compared with the identifier just before the innermost "(" that encloses a tr() call.
// Constructors count as calls here, so the text in QLabel(tr("...")) is a window text.
const QStringList windowTextCalls = {
    QStringLiteral("QLabel"),        QStringLiteral("QCheckBox"),       QStringLiteral("QPushButton"),
    QStringLiteral("QAction"),       QStringLiteral("setText"),         QStringLiteral("setWindowTitle"),
    QStringLiteral("setTitle"),      QStringLiteral("setToolTip"),      QStringLiteral("setPlaceholderText"),
    QStringLiteral("addMenu"),       QStringLiteral("addAction"),       QStringLiteral("commandAction"),
    QStringLiteral("popupColumn"),   QStringLiteral("showPopup"),       QStringLiteral("setLabelText"),
    QStringLiteral("setHorizontalHeaderLabels"),
};

namespace {

// Punct always holds exactly one byte, which isPunct() relies on when it reads text.at(0).
struct Token
{
    enum Kind { Identifier, String, Punct } kind;
    QByteArray text;   // identifier, decoded literal bytes or the punctuation character
};

// Decodes the escapes of a narrow string literal's body into its bytes.
QByteArray decodeLiteral(const QByteArray &body)
{
    QByteArray out;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        // A backslash as the last byte has nothing to escape and is kept as itself.
        if (c != '\\' || i + 1 >= body.size()) {
            out.append(c);
            continue;
        }
        const char e = body.at(++i);
        switch (e) {
        case 'n': out.append('\n'); break;
        case 't': out.append('\t'); break;
        case 'r': out.append('\r'); break;
        // Reads up to three octal digits, starting at the one just read. \101 gives 65, and \0
        // followed by a non-octal byte gives one zero byte. The loop leaves i one past the last
        // digit, so i is stepped back before the for loop's own increment.
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
            int value = 0, digits = 0;
            while (digits < 3 && i < body.size() && body.at(i) >= '0' && body.at(i) <= '7') {
                value = value * 8 + (body.at(i) - '0');
                ++i;
                ++digits;
            }
            --i;
            out.append(char(value));
            break;
        }
        // Takes every following hex digit with no count limit, so \x41 gives 65. A \x with no
        // digit after it appends a zero byte.
        case 'x': {
            int value = 0;
            while (i + 1 < body.size() && isxdigit(static_cast<unsigned char>(body.at(i + 1))))
                value = value * 16 + QByteArray(1, body.at(++i)).toInt(nullptr, 16);
            out.append(char(value));
            break;
        }
        default: out.append(e); break;   // \" \' \\ \? and the rest stand for themselves
        }
    }
    return out;
}

// Splits C++ text into identifiers, string literals and punctuation; comments,
// character literals, numbers and white space are dropped.
QList<Token> tokenize(const QByteArray &src)
{
    QList<Token> tokens;
    int i = 0;
    const int n = src.size();
    auto isIdent = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < n) {
        const char c = src.at(i);
        // A line comment runs up to the newline but not past it; the white-space branch then skips
        // the newline.
        if (c == '/' && i + 1 < n && src.at(i + 1) == '/') {
            while (i < n && src.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && src.at(i + 1) == '*') {
            // An unterminated block comment swallows the rest of the input.
            const int end = src.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == '"') {
            int j = i + 1;
            while (j < n && src.at(j) != '"' && src.at(j) != '\n')
                j += src.at(j) == '\\' ? 2 : 1;
            tokens.append({Token::String, decodeLiteral(src.mid(i + 1, j - i - 1))});
            i = j + 1;
        } else if (c == '\'') {
            int j = i + 1;
            while (j < n && src.at(j) != '\'' && src.at(j) != '\n')
                j += src.at(j) == '\\' ? 2 : 1;
            i = j + 1;
        } else if (isIdent(c)) {
            int j = i;
            while (j < n && isIdent(src.at(j)))
                ++j;
            const QByteArray word = src.mid(i, j - i);
            // An identifier ending in R right before a quote is a raw-string prefix (R, u8R, LR).
            // The delimiter is the text between the quote and "(", and the literal ends at ")"
            // plus that delimiter plus a quote.
            if (j < n && src.at(j) == '"' && word.endsWith('R')) {
                // raw string literal R"delim( ... )delim": skipped as a whole
                const int open = src.indexOf('(', j);
                const QByteArray close = ')' + src.mid(j + 1, open - j - 1) + '"';
                const int end = open < 0 ? -1 : src.indexOf(close, open);
                i = end < 0 ? n : end + close.size();
                // An empty String token is emitted for the raw literal, so the calls around it
                // still see a string argument, but its content never reaches the results.
                tokens.append({Token::String, QByteArray()});
                continue;
            }
            // Words that start with a digit are pieces of numbers and are dropped. The u8 prefix
            // is dropped too, so u8"..." leaves only its String token, directly after the call's
            // "(".
            if (!isdigit(static_cast<unsigned char>(c)) && word != "u8")
                tokens.append({Token::Identifier, word});
            i = j;
        } else if (isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            tokens.append({Token::Punct, QByteArray(1, c)});
            ++i;
        }
    }
    return tokens;
}

class Scanner
{
public:
    explicit Scanner(const QByteArray &code) : tokens(tokenize(code)) {}

    QList<ScannedText> scan()
    {
        QList<ScannedText> texts;
        // Each hit needs at least the name, "(" and one argument token, hence i + 2 < size.
        for (int i = 0; i + 2 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::Identifier || !isPunct(i + 1, '('))
                continue;
            if (i > 0 && isPunct(i - 1, '.'))
                continue;   // a member of something else, such as obj.tr(...)
            const QByteArray &word = tokens[i].text;
            int k = i + 2;
            // contextName starts as the shared context and is overwritten only by the two-argument
            // forms.
            QByteArray contextName = sourceContext, text;
            bool marker = false;
            if (word == "tr" || word == "QT_TR_NOOP") {
                if (!literal(k, text))
                    continue;
                // Marker texts (QT_TR_NOOP, QT_TRANSLATE_NOOP, QT_TRANSLATE_NOOP3) are never
                // counted as messages.
                marker = word != "tr";
            } else if (word == "QT_TRANSLATE_NOOP" || word == "QT_TRANSLATE_NOOP3" || word == "translate") {
                // literal() leaves k on the token after the context literal; that token must be
                // the comma, and the text literal starts after it. A third argument is not read,
                // since literal() accepts a "," after the text.
                if (!literal(k, contextName) || !isPunct(k, ',') || !literal(++k, text))
                    continue;
                marker = word != "translate";
            } else if (word == "showMessage" || word == "askOkCancel") {
                // A message that is shown as it stands, untranslated.
                if (isIdent(k, "QStringLiteral") || isIdent(k, "QLatin1String")) {
                    // Only QStringLiteral("...") or QLatin1String("...") with nothing but literals
                    // inside is accepted. k is moved past the wrapper's "(" before the literal is
                    // read, then past its ")".
                    if (!isPunct(k + 1, '(') || !(k += 2, literal(k, text)) || !isPunct(k, ')'))
                        continue;
                    ++k;
                } else if (!literal(k, text)) {
                    continue;
                }
                // Untranslated entries are stored under the shared context with translated false
                // and message true.
                if (isPunct(k, ',') || isPunct(k, ')'))
                    texts.append({QString::fromUtf8(contextName), QString::fromUtf8(text), false, true});
                continue;
            } else {
                continue;
            }
            // label->setText(tr("Hi")) is a window text, because enclosingCall finds setText.
            // QMessageBox::warning(this, tr("Hi"), x) is a message, because warning is not listed.
            // tr("A,B").split(",") is a header list and not a message.
            const bool message = !marker && !splitAfter(i + 1) && !windowTextCalls.contains(enclosingCall(i));
            texts.append({QString::fromUtf8(contextName), QString::fromUtf8(text), true, message});
        }
        return texts;
    }

private:
    bool isPunct(int k, char c) const
    {
        return k >= 0 && k < tokens.size() && tokens[k].kind == Token::Punct && tokens[k].text.at(0) == c;
    }
    bool isString(int k) const { return k < tokens.size() && tokens[k].kind == Token::String; }
    bool isIdent(int k, const char *name) const
    {
        return k < tokens.size() && tokens[k].kind == Token::Identifier && tokens[k].text == name;
    }
    // Joins the literals from k on; true when a ")" or "," follows them.
    bool literal(int &k, QByteArray &text) const
    {
        text.clear();
        if (!isString(k))
            return false;
        // Adjacent literals "a" "b" give "ab". k ends on the first token after them, and callers
        // continue from there.
        while (isString(k))
            text += tokens[k++].text;
        return isPunct(k, ')') || isPunct(k, ',');
    }
    // Whether the call whose "(" is at `open` is followed by ".split".
    bool splitAfter(int open) const
    {
        // Depth counts from the call's own "(", so the first return to zero is its matching ")".
        // An unbalanced call runs off the end and gives false.
        int depth = 0;
        for (int k = open; k < tokens.size(); ++k) {
            if (isPunct(k, '('))
                ++depth;
            else if (isPunct(k, ')') && --depth == 0)
                return isPunct(k + 1, '.') && isIdent(k + 2, "split");
        }
        return false;
    }
    // The name of the innermost call whose argument list holds token `at`,
    // within the same statement; empty when there is none.
    QString enclosingCall(int at) const
    {
        // Walks backwards and counts ")" as entering a nested call. In f(g(1), tr("x")) the g(...)
        // is stepped over and f is found. A ";", "{" or "}" at depth 0 ends the statement. An "("
        // with no identifier before it, as in a cast or grouping, gives an empty name.
        int depth = 0;
        for (int k = at - 1; k >= 0; --k) {
            if (isPunct(k, ')')) {
                ++depth;
            } else if (isPunct(k, '(')) {
                if (depth == 0)
                    return k > 0 && tokens[k - 1].kind == Token::Identifier ? QString::fromUtf8(tokens[k - 1].text)
                                                                             : QString();
                --depth;
            } else if (depth == 0 && (isPunct(k, ';') || isPunct(k, '{') || isPunct(k, '}'))) {
                return QString();
            }
        }
        return QString();
    }

    const QList<Token> tokens;
};

// The materials of the preinstalled program sets, with the file of each.
QMap<SourceText, QString> shippedMaterials()
{
    QMap<SourceText, QString> materials;
    const QDir root(QStringLiteral(T47_SOURCE_DIR));
    // Searches data/programs in the source tree recursively, not in the built data folder.
    QDirIterator it(root.filePath(QStringLiteral("data/programs")), {QStringLiteral("pro_*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QRegularExpression matName(QStringLiteral("\\bMatName=\"([^\"]*)\""));
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Only the first MatName attribute of each file is taken. A file without one gives an
        // empty capture and is skipped below.
        const QString material = matName.match(QString::fromUtf8(file.readAll())).captured(1);
        const SourceText text(QString::fromLatin1(sourceContext), material);
        // A material found in several files keeps the first file the iterator returns, stored
        // relative to the source root.
        if (!material.isEmpty() && !materials.contains(text))
            materials.insert(text, root.relativeFilePath(path));
    }
    return materials;
}

// Every scanned text of the sources with the file that holds it.
QList<QPair<ScannedText, QString>> scannedSources()
{
    QList<QPair<ScannedText, QString>> all;
    const QDir root(QStringLiteral(T47_SOURCE_DIR));
    // Files are visited in sourceFiles()' sorted order, which decides which file counts as first
    // downstream. Unreadable files are skipped without notice.
    for (const QString &path : sourceFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const ScannedText &text : scanTexts(file.readAll()))
            all.append({text, root.relativeFilePath(path)});
    }
    return all;
}

} // namespace

QList<ScannedText> scanTexts(const QByteArray &code)
{
    return Scanner(code).scan();
}

QStringList sourceFiles()
{
    QStringList files;
    // Only src is searched, for .cpp and .h files in every subfolder. Sorting makes the result
    // independent of directory order.
    QDirIterator it(QStringLiteral(T47_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

QMap<SourceText, QString> sourceTexts()
{
    QMap<SourceText, QString> texts;
    for (const auto &found : scannedSources()) {
        const SourceText text(found.first.context, found.first.text);
        // Only translated hits count; the untranslated message-box literals are left out.
        if (found.first.translated && !texts.contains(text))
            texts.insert(text, found.second);
    }
    const QMap<SourceText, QString> materials = shippedMaterials();
    // Materials are added after the sources, so a source file wins when both give the same key.
    for (auto it = materials.cbegin(); it != materials.cend(); ++it)
        if (!texts.contains(it.key()))
            texts.insert(it.key(), it.value());
    return texts;
}

QMap<SourceText, QPair<bool, QString>> programMessages()
{
    QMap<SourceText, QPair<bool, QString>> messages;
    for (const auto &found : scannedSources()) {
        const SourceText text(found.first.context, found.first.text);
        // A key seen both translated and untranslated keeps the flag and file of its first
        // occurrence.
        if (found.first.message && !messages.contains(text))
            messages.insert(text, {found.first.translated, found.second});
    }
    return messages;
}

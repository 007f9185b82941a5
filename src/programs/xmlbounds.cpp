#include "programs/xmlbounds.h"

#include <algorithm>
#include <cstring>

namespace {

// The character classes of the parser (Boost.PropertyTree's reader).
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isNameChar(char c)
{
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameChar(char c)
{
    return isNameChar(c) && c != '<' && c != '=' && c != '!';
}

// The length of the text that the parser reads: it reads the text as a
// NUL-terminated string, so a NUL byte ends it.
int parsedLength(const QByteArray &text)
{
    const void *nul = std::memchr(text.constData(), '\0', static_cast<size_t>(text.size()));
    return nul ? static_cast<int>(static_cast<const char *>(nul) - text.constData()) : text.size();
}

// Reads the text as the parser reads it (Boost.PropertyTree's reader with
// flags 0: comments kept, declarations, document types and processing
// instructions skipped), up to the end of what it reads.
class Scanner
{
public:
    // What a "<" that is no end tag begins: an element without content
    // ("/>"), the start tag of an element whose content runs up to its end
    // tag, or something else.
    enum class Node { Empty, Opened, Other };

    explicit Scanner(const QByteArray &text) : p(text.constData()), n(parsedLength(text)) {}

    // Reads the markup; returns false where the parser would stop with an
    // error.
    bool read(XmlShape &shape)
    {
        int depth = 0;
        if (ch(0) == '\xEF' && ch(1) == '\xBB' && ch(2) == '\xBF')
            i = 3;
        for (;;) {
            if (i >= n)
                return depth == 0;   // the end of the text; within an element an error
            const char c = p[i];
            if (c != '<') {
                if (depth == 0 && !isSpace(c))
                    return false;   // text outside the document's elements
                ++i;
                continue;
            }
            if (ch(i + 1) == '/' && depth > 0) {
                i += 2;
                skipWhile(isNameChar);
                skipWhile(isSpace);
                if (!take('>'))
                    return false;
                --depth;
                continue;
            }
            ++i;
            Node node = Node::Other;
            if (!readNode(shape, node))
                return false;
            if (node != Node::Other)
                shape.depth = std::max(shape.depth, depth + 1);
            if (node == Node::Opened)
                ++depth;
        }
    }

private:
    char ch(int k) const { return k < n ? p[k] : '\0'; }
    bool at(int from, const char *s) const
    {
        for (int k = 0; s[k]; ++k) {
            if (ch(from + k) != s[k])
                return false;
        }
        return true;
    }
    bool take(char c)
    {
        if (ch(i) == c) {
            ++i;
            return true;
        }
        return false;
    }
    void skipWhile(bool (*pred)(char))
    {
        while (i < n && pred(p[i]))
            ++i;
    }
    // Moves past the first `end` from `i` on; false when the text has none.
    bool skipPast(const char *end)
    {
        const int length = static_cast<int>(qstrlen(end));
        for (; i + length <= n; ++i) {
            if (p[i] == end[0] && at(i, end)) {
                i += length;
                return true;
            }
        }
        return false;
    }
    bool skipTo(char c)
    {
        while (i < n && p[i] != c)
            ++i;
        return take(c);
    }

    bool readNode(XmlShape &shape, Node &node)
    {
        if (ch(i) == '?') {
            // An XML declaration or a processing instruction, up to "?>".
            ++i;
            return skipPast("?>");
        }
        if (ch(i) == '!') {
            if (at(i + 1, "--")) {
                i += 3;
                if (!skipPast("-->"))
                    return false;
                ++shape.tags;   // a comment is kept in the tree
                return true;
            }
            if (at(i + 1, "[CDATA[")) {
                i += 8;
                return skipPast("]]>");
            }
            if (at(i + 1, "DOCTYPE") && isSpace(ch(i + 8))) {
                i += 9;
                return skipDocumentType();
            }
            // Any other declaration, up to the first ">".
            ++i;
            return skipTo('>');
        }
        if (!readElement(shape))
            return false;
        ++shape.tags;
        if (take('>')) {
            node = Node::Opened;
            return true;
        }
        node = Node::Empty;
        return take('/') && take('>');
    }

    // A document type declaration up to its ">", its internal subset in
    // brackets, however nested, included.
    bool skipDocumentType()
    {
        while (ch(i) != '>') {
            if (i >= n)
                return false;
            if (p[i++] != '[')
                continue;
            for (int level = 1; level > 0; ++i) {
                if (i >= n)
                    return false;
                if (p[i] == '[')
                    ++level;
                else if (p[i] == ']')
                    --level;
            }
        }
        ++i;
        return true;
    }

    // The name and attributes of a start tag, up to its ">" or "/>".
    bool readElement(XmlShape &shape)
    {
        const int name = i;
        skipWhile(isNameChar);
        if (i == name)
            return false;
        skipWhile(isSpace);
        int attributes = 0;
        while (i < n && isAttributeNameChar(p[i])) {
            skipWhile(isAttributeNameChar);
            skipWhile(isSpace);
            if (!take('='))
                return false;
            skipWhile(isSpace);
            const char quote = ch(i);
            if (quote != '"' && quote != '\'')
                return false;
            ++i;
            if (!skipTo(quote))
                return false;
            shape.widestElement = std::max(shape.widestElement, ++attributes);
            ++shape.attributes;
            skipWhile(isSpace);
        }
        return true;
    }

    const char *p;
    const int n;
    int i = 0;
};

} // namespace

int openingTagBound(const QByteArray &text)
{
    int bound = 0;
    const char *p = text.constData();
    const int n = parsedLength(text);
    for (int i = 0; i < n; ++i) {
        if (p[i] == '<' && (i + 1 >= n || p[i + 1] != '/'))
            ++bound;
    }
    return bound;
}

XmlShape measureXml(const QByteArray &text)
{
    XmlShape shape;
    Scanner scanner(text);
    shape.followed = scanner.read(shape);
    if (!shape.followed) {
        shape.tags = openingTagBound(text);
        shape.attributes = static_cast<int>(std::count(text.constData(), text.constData() + parsedLength(text), '='));
    }
    return shape;
}

bool withinXmlBounds(const QByteArray &text, const XmlBounds &bounds, QString *error, XmlShape *shape)
{
    const char *problem = nullptr;
    XmlShape found;
    if (text.size() > bounds.size) {
        problem = "too large";
    } else {
        found = measureXml(text);
        if (found.tags > bounds.elements)
            problem = "too many elements";
        else if (found.attributes > bounds.attributes || found.widestElement > bounds.attributesPerElement)
            problem = "too many attributes";
        else if (found.depth > bounds.depth)
            problem = "nested too deeply";
    }
    if (shape)
        *shape = found;
    if (problem && error)
        *error = QString::fromLatin1(problem);
    return !problem;
}

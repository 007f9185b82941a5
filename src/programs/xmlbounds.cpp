#include "programs/xmlbounds.h"

#include <algorithm>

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

class Scanner
{
public:
    explicit Scanner(const QByteArray &text) : text(text), p(text.constData()), n(text.size()) {}

    // Reads the markup; returns false where it stops before the end.
    bool read(XmlShape &shape)
    {
        int depth = 0;
        if (n >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF')
            i = 3;
        while (i < n) {
            const char c = p[i];
            if (c == '\0')
                return false;
            if (c != '<') {
                if (depth == 0 && !isSpace(c))
                    return false;   // text outside the document's elements
                ++i;
                continue;
            }
            if (at("</")) {
                if (depth == 0)
                    return false;
                i += 2;
                skipWhile(isNameChar);
                skipWhile(isSpace);
                if (!take('>'))
                    return false;
                --depth;
            } else if (at("<?")) {
                if (!skipPast(i + 2, "?>"))
                    return false;
            } else if (at("<!--")) {
                if (!skipPast(i + 4, "-->"))
                    return false;
            } else if (at("<![CDATA[")) {
                if (!skipPast(i + 9, "]]>"))
                    return false;
            } else if (at("<!")) {
                return false;   // a document type or other declaration
            } else {
                ++i;
                if (!readElement(shape))
                    return false;
                shape.depth = std::max(shape.depth, depth + 1);
                if (take('>'))
                    ++depth;
                else if (!(take('/') && take('>')))
                    return false;
            }
        }
        return depth == 0;
    }

private:
    bool at(const char *s) const
    {
        for (int k = 0; s[k]; ++k) {
            if (i + k >= n || p[i + k] != s[k])
                return false;
        }
        return true;
    }
    bool take(char c)
    {
        if (i < n && p[i] == c) {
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
    bool skipPast(int from, const char *end)
    {
        const int found = text.indexOf(end, from);
        if (found < 0)
            return false;
        i = found + static_cast<int>(qstrlen(end));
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
            if (i >= n || (p[i] != '"' && p[i] != '\''))
                return false;
            const char quote = p[i++];
            while (i < n && p[i] != quote) {
                if (p[i] == '\0')
                    return false;
                ++i;
            }
            if (!take(quote))
                return false;
            shape.widestElement = std::max(shape.widestElement, ++attributes);
            ++shape.attributes;
            skipWhile(isSpace);
        }
        return true;
    }

    const QByteArray &text;
    const char *p;
    const int n;
    int i = 0;
};

} // namespace

int openingTagBound(const QByteArray &text)
{
    int bound = 0;
    const char *p = text.constData();
    const int n = text.size();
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
    shape.tags = openingTagBound(text);
    if (!shape.followed)
        shape.attributes = text.count('=');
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

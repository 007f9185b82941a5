// The check that every XML file the program reads (program files, the
// template, Kelvane files) passes before it is parsed: one pass over the
// bytes, without recursion, that counts what the parser would build.
#ifndef XMLBOUNDS_H
#define XMLBOUNDS_H

#include <QByteArray>
#include <QString>

// What one kind of file may hold.
struct XmlBounds
{
    qint64 size;               // bytes
    int depth;                 // element nesting
    int elements;              // start tags in the whole file
    int attributes;            // attributes in the whole file
    int attributesPerElement;  // attributes of one element
};

// What the pass found in a text.
//
// `tags` is an upper bound that no markup can lower: every "<" that is not
// the start of an end tag. `depth`, `widestElement` and `attributes` come from
// reading the markup as the parser reads it (its names, quotes, comments,
// CDATA sections and processing instructions); `followed` is true when that
// reading went through to the end with every element closed. Otherwise the
// reading stopped at something it does not take for well-formed markup (a
// declaration, a broken tag, a NUL byte): the depth and width are then those
// of the text before it, and `attributes` counts every "=" of the text, as
// many as the parser could take for attributes.
struct XmlShape
{
    int tags = 0;
    int attributes = 0;
    int depth = 0;
    int widestElement = 0;
    bool followed = false;
};

// An upper bound of the element nesting that the XML parser can reach in a
// text: every "<" that is not the start of an end tag counts as one level,
// and nothing ever counts down. Comments, declarations, quoted values and
// end tags are deliberately not recognised: a scan that imitates the
// parser's tokenizer can be misled into counting fewer levels than the
// parser recurses, while this one can only count too many.
int openingTagBound(const QByteArray &text);

// The pass itself: linear in the size of the text.
XmlShape measureXml(const QByteArray &text);

// Whether a text is within `bounds`; false with `error` set when not.
// `shape`, when given, receives what measureXml() found.
bool withinXmlBounds(const QByteArray &text, const XmlBounds &bounds, QString *error = nullptr,
                     XmlShape *shape = nullptr);

#endif // XMLBOUNDS_H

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
// The pass reads the text as the parser reads it: its names, quotes,
// comments, CDATA sections, processing instructions, declarations and
// document type declarations (an internal subset in brackets included), and
// a NUL byte, at which the parser's text ends. `followed` is true when that
// reading went through to the end with every element closed, as far as the
// parser reads; `tags` then counts the elements and comments (what the
// parser keeps in the tree), `attributes` the attributes, `depth` the
// element nesting and `widestElement` the attributes of the widest element.
// Otherwise the reading stopped where the parser stops with an error: the
// depth and width are then those of the text before it, `tags` is
// openingTagBound() and `attributes` counts every "=" of the text before its
// first NUL byte, as many as the parser could take for attributes.
struct XmlShape
{
    int tags = 0;
    int attributes = 0;
    int depth = 0;
    int widestElement = 0;
    bool followed = false;
};

// An upper bound of the element nesting that the XML parser can reach in a
// text: every "<" before the first NUL byte (where the parser's text ends)
// that is not the start of an end tag counts as one level, and nothing ever
// counts down. Comments, declarations, quoted values and end tags are
// deliberately not recognised: it holds for a text that the pass above does
// not follow to its end.
int openingTagBound(const QByteArray &text);

// The pass itself: linear in the size of the text.
XmlShape measureXml(const QByteArray &text);

// Whether a text is within `bounds`; false with `error` set when not.
// `shape`, when given, receives what measureXml() found.
bool withinXmlBounds(const QByteArray &text, const XmlBounds &bounds, QString *error = nullptr,
                     XmlShape *shape = nullptr);

#endif // XMLBOUNDS_H

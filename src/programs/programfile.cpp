#include "programs/programfile.h"

#include <QFile>
#include <algorithm>
#include <boost/property_tree/xml_parser.hpp>
#include <locale>
#include <sstream>

namespace pt = boost::property_tree;

namespace {

const char *const RootAttributes[] = {"xmlns:xsi", "xmlns:xsd", "Version", "xmlns"};
const char *const PreDryAttributes[] = {"Enabled", "Temp", "TotalTime", "Lift1",
                                        "Time1", "Lift2", "Time2", "Lift3"};
const char *const HeatAttributes[] = {"Enabled", "HeatingTime", "BurnTemp", "BurnTime"};
const char *const VacAttributes[] = {"Enabled", "StartTemp", "Time", "Pressure"};
const char *const CoolingAttributes[] = {"Enabled", "Temp", "Time", "Lift"};

std::string attributeOf(const Program &element, const char *name)
{
    auto attrs = element.get_child_optional("<xmlattr>");
    if (!attrs)
        return std::string();
    auto value = attrs->get_child_optional(pt::ptree::path_type(name, '\x01'));
    return value ? value->data() : std::string();
}

void appendAttribute(QByteArray &out, const char *name, const std::string &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += escapeAttribute(value);
    out += '"';
}

template <std::size_t N>
void appendElementLine(QByteArray &out, const Program &root, const char *element,
                       const char *const (&names)[N])
{
    Program empty;
    auto child = root.get_child_optional(element);
    const Program &node = child ? *child : empty;
    out += "  <";
    out += element;
    for (const char *name : names)
        appendAttribute(out, name, attributeOf(node, name));
    out += " />\r\n";
}

// Index just past the first `end` at or after `from`; the end of the text when
// there is none.
int skipPast(const QByteArray &text, const char *end, int from)
{
    const int j = text.indexOf(end, from);
    return j < 0 ? text.size() : j + static_cast<int>(qstrlen(end));
}

// Deepest element nesting of an XML text, found by a scan that skips what the
// parser skips: comments, CDATA sections, processing instructions, the
// document type (with its bracketed internal subset), and quoted attribute
// values. The parser recurses once per level, so this bounds its recursion.
int nestingDepth(const QByteArray &text)
{
    int depth = 0;
    int deepest = 0;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (text.mid(i, 4) == "<!--") {
            i = skipPast(text, "-->", i + 4);
        } else if (text.mid(i, 9) == "<![CDATA[") {
            i = skipPast(text, "]]>", i + 9);
        } else if (i + 1 < n && text[i + 1] == '?') {
            i = skipPast(text, "?>", i + 2);
        } else if (i + 1 < n && text[i + 1] == '!') {
            // Document type or another declaration: up to the first '>' that
            // is not inside brackets.
            int brackets = 0;
            int j = i + 2;
            for (; j < n; ++j) {
                if (text[j] == '[')
                    ++brackets;
                else if (text[j] == ']' && brackets > 0)
                    --brackets;
                else if (text[j] == '>' && brackets == 0)
                    break;
            }
            i = j + 1;
        } else if (i + 1 < n && text[i + 1] == '/') {
            if (depth > 0)
                --depth;
            i = skipPast(text, ">", i + 2);
        } else {
            // Start tag: up to the first '>' outside a quoted value.
            char quote = 0;
            int j = i + 1;
            for (; j < n; ++j) {
                const char c = text[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (j < n && text[j - 1] == '/') {
                deepest = std::max(deepest, depth + 1);
            } else {
                ++depth;
                deepest = std::max(deepest, depth);
            }
            i = j + 1;
        }
    }
    return deepest;
}

} // namespace

QByteArray escapeAttribute(const std::string &value)
{
    QByteArray out;
    out.reserve(static_cast<int>(value.size()));
    for (char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

QByteArray programFileBytes(const Program &p)
{
    Program empty;
    auto rootChild = p.get_child_optional("CProgram");
    const Program &root = rootChild ? *rootChild : empty;

    QByteArray out;
    out += "<CProgram";
    for (const char *name : RootAttributes)
        appendAttribute(out, name, attributeOf(root, name));
    out += ">\r\n";

    auto identChild = root.get_child_optional("Identification");
    const Program &ident = identChild ? *identChild : empty;
    out += "  <Identification";
    appendAttribute(out, "DefaultName", attributeOf(ident, "DefaultName"));
    appendAttribute(out, "MatName", attributeOf(ident, "MatName"));
    appendAttribute(out, "Locked", attributeOf(ident, "Locked"));
    appendAttribute(out, "Changed", "true");
    out += ">\r\n";
    bool first = true;
    for (const auto &child : ident) {
        if (first) {
            first = false;
            continue;
        }
        out += "    <LocalizedName";
        appendAttribute(out, "Language", attributeOf(child.second, "Language"));
        appendAttribute(out, "Name", attributeOf(child.second, "Name"));
        out += " />\r\n";
    }
    out += "  </Identification>\r\n";

    appendElementLine(out, root, "PreDry", PreDryAttributes);
    appendElementLine(out, root, "HeatBurnPlateau", HeatAttributes);
    appendElementLine(out, root, "VacPlateau", VacAttributes);
    appendElementLine(out, root, "HeatBurnPeak", HeatAttributes);
    appendElementLine(out, root, "VacPeak", VacAttributes);
    appendElementLine(out, root, "Cooling", CoolingAttributes);
    out += "</CProgram>\r\n";
    return out;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = file.write(bytes);
    const bool flushed = file.flush();
    file.close();
    return written == bytes.size() && flushed && file.error() == QFileDevice::NoError;
}

bool parseProgramText(const QByteArray &text, Program &out, QString *error)
{
    if (nestingDepth(text) > MaxProgramFileDepth) {
        if (error)
            *error = QStringLiteral("nested too deeply");
        return false;
    }
    try {
        std::istringstream stream(std::string(text.constData(), static_cast<size_t>(text.size())));
        Program parsed;
        pt::read_xml(stream, parsed, 0);
        out.swap(parsed);
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool readProgramFile(const QString &path, Program &out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot be opened");
        return false;
    }
    if (file.size() > MaxProgramFileSize) {
        if (error)
            *error = QStringLiteral("too large");
        return false;
    }
    const QByteArray text = file.read(MaxProgramFileSize + 1);
    if (text.size() > MaxProgramFileSize) {
        if (error)
            *error = QStringLiteral("too large");
        return false;
    }
    // A file that parses but holds no program (an empty or truncated file,
    // some other XML document) counts as unparsable.
    Program parsed;
    if (!parseProgramText(text, parsed, error))
        return false;
    if (!parsed.get_child_optional("CProgram")) {
        if (error)
            *error = QStringLiteral("no CProgram element");
        return false;
    }
    out.swap(parsed);
    return true;
}

QString programFileName(int number)
{
    return QString::asprintf("pro_%03d.xml", number);
}

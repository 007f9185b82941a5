#include "programs/programfile.h"
#include "programs/safefile.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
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

// Element nesting of a parsed tree; attributes, comments and text are no
// levels. The recursion is bounded by openingTagBound().
int elementDepth(const Program &node)
{
    int deepest = 0;
    for (const auto &child : node) {
        if (child.first == "<xmlattr>" || child.first == "<xmlcomment>" || child.first == "<xmltext>")
            continue;
        deepest = std::max(deepest, 1 + elementDepth(child.second));
    }
    return deepest;
}

// Parses on the calling thread's stack. Only trees of at most
// MaxProgramFileDepth levels are handed out; a deeper one is freed here.
bool parseOnThisStack(const QByteArray &text, Program &out, QString &error)
{
    try {
        std::istringstream stream(std::string(text.constData(), static_cast<size_t>(text.size())));
        Program parsed;
        pt::read_xml(stream, parsed, 0);
        if (elementDepth(parsed) > MaxProgramFileDepth) {
            error = QStringLiteral("nested too deeply");
            return false;
        }
        out.swap(parsed);
        return true;
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

// The XML parser, and the freeing of what it built, recurse once per level.
// A text that may nest deeper than a real program file is parsed on a thread
// whose stack holds the deepest nesting that the scan lets through (a few kB
// per level in an instrumented build), so a file that is refused for its
// depth cannot overflow the caller's stack either.
class ParseThread : public QThread
{
public:
    ParseThread(const QByteArray &text, Program &out) : text(text), out(out) {}
    bool ok = false;
    QString error;

private:
    void run() override { ok = parseOnThisStack(text, out, error); }

    const QByteArray &text;
    Program &out;
};

const uint ParseStackSize = 256u * 1024 * 1024;   // reserved, touched only as deep as used

// Texts with at most this many start tags nest no deeper than that, which
// any thread's stack holds: they are parsed in place. A real program file has
// about a dozen; starting a thread for each of the 300 files of a set costs
// more than parsing them.
const int InPlaceParseTags = 64;

} // namespace

QByteArray escapeAttribute(const std::string &value)
{
    QByteArray out;
    out.reserve(static_cast<int>(value.size()));
    const std::size_t n = value.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        // Characters that an XML 1.0 document cannot hold, not even as a
        // reference (a name read from "&#0;", a control character): left out,
        // so that the file always reads back.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        if (i + 2 < n) {
            const unsigned char c1 = static_cast<unsigned char>(value[i + 1]);
            const unsigned char c2 = static_cast<unsigned char>(value[i + 2]);
            const bool surrogate = c == 0xED && c1 >= 0xA0 && c1 <= 0xBF;   // U+D800..U+DFFF
            const bool nonCharacter = c == 0xEF && c1 == 0xBF && (c2 == 0xBE || c2 == 0xBF);   // U+FFFE, U+FFFF
            if (surrogate || nonCharacter) {
                i += 2;
                continue;
            }
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default: out += static_cast<char>(c); break;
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
    // One line per LocalizedName child; comments and other children of a file
    // made by hand are no names.
    for (const auto &child : ident) {
        if (child.first != "LocalizedName")
            continue;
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
    return writeFileAtomically(path, bytes);
}

bool parseMeasuredText(const QByteArray &text, Program &out, QString *error)
{
    QString message;
    if (!parseOnThisStack(text, out, message)) {
        if (error)
            *error = message;
        return false;
    }
    return true;
}

bool parseProgramText(const QByteArray &text, Program &out, QString *error)
{
    const int tags = openingTagBound(text);
    if (tags > MaxProgramFileTags) {
        if (error)
            *error = QStringLiteral("nested too deeply");
        return false;
    }
    Program parsed;
    if (tags <= InPlaceParseTags) {
        if (!parseMeasuredText(text, parsed, error))
            return false;
    } else {
        ParseThread thread(text, parsed);
        thread.setStackSize(ParseStackSize);
        thread.start();
        thread.wait();
        if (!thread.ok) {
            if (error)
                *error = thread.error;
            return false;
        }
    }
    out.swap(parsed);
    return true;
}

bool parseCheckedText(const QByteArray &text, const XmlShape &shape, Program &out, QString *error)
{
    return shape.followed ? parseMeasuredText(text, out, error) : parseProgramText(text, out, error);
}

bool readProgramFile(const QString &path, Program &out, QString *error)
{
    QByteArray text;
    if (!readRegularFile(path, MaxProgramFileSize, text, error))
        return false;
    XmlShape shape;
    if (!withinXmlBounds(text, ProgramFileBounds, error, &shape))
        return false;
    // A file that parses but holds no program (an empty or truncated file,
    // some other XML document) counts as unparsable.
    Program parsed;
    if (!parseCheckedText(text, shape, parsed, error))
        return false;
    if (!parsed.get_child_optional("CProgram")) {
        if (error)
            *error = QStringLiteral("no CProgram element");
        return false;
    }
    boundProgramTexts(parsed);
    out.swap(parsed);
    return true;
}

std::vector<ProgramFileResult> readProgramFiles(const QStringList &paths)
{
    const int count = paths.size();
    std::vector<ProgramFileResult> results(static_cast<size_t>(count));
    // Workers take the next unread file until none is left.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            ProgramFileResult &r = results[static_cast<size_t>(i)];
            r.read = readProgramFile(paths[i], r.program, &r.error);
        }
    };
    // A file takes about a tenth of a millisecond. The first threads of a
    // process cost more than that (stacks, allocator arenas), so a small set,
    // such as the standard set read at start-up, is read on this thread
    // alone; a large one gets a thread for every FilesPerThread files, up to
    // one per core.
    const int FilesPerThread = 32;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::max(1, std::min(cores, count / FilesPerThread));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;   // no more threads: the others read the rest
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return results;
}

QString programFileName(int number)
{
    return QString::asprintf("pro_%03d.xml", number);
}

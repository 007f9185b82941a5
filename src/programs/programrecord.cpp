#include "programs/programrecord.h"

#include "app/limits.h"

#include <algorithm>
#include <climits>
#include <cctype>
#include <cstring>

namespace pt = boost::property_tree;

namespace {

// The first child named `name` (of `length` characters), as find() finds it.
// A program element has a handful of children and the one looked for is
// mostly among the first: they are compared in file order, which needs no
// key object and stays within a few neighbouring nodes. A node with many
// children (a file made by hand) is searched through the name index.
const Program *findChild(const Program &node, const char *name, std::size_t length)
{
    const std::size_t ScannedChildren = 8;
    std::size_t seen = 0;
    for (auto it = node.begin(); it != node.end() && seen < ScannedChildren; ++it, ++seen) {
        const std::string &key = it->first;
        if (key.size() == length && std::memcmp(key.data(), name, length) == 0)
            return &it->second;
    }
    if (seen < ScannedChildren)
        return nullptr;
    const auto it = node.find(std::string(name, length));
    return it == node.not_found() ? nullptr : &it->second;
}

// The node at a dotted key, found the way get_child() finds it (the first
// child of each name along the path) but without building a path object:
// the tables and the overview look up several keys of every program.
const Program *findNode(const Program &p, const char *key)
{
    const Program *node = &p;
    for (;;) {
        const char *dot = std::strchr(key, '.');
        const std::size_t length = dot ? std::size_t(dot - key) : std::strlen(key);
        node = findChild(*node, key, length);
        if (!node || !dot)
            return node;
        key = dot + 1;
    }
}

} // namespace

int readNumber(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        digits = true;
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (!digits)
        return 0;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool hasKey(const Program &p, const char *key)
{
    return findNode(p, key) != nullptr;
}

std::string valueAt(const Program &p, const char *key)
{
    const Program *child = findNode(p, key);
    return child ? child->data() : std::string();
}

int numberAt(const Program &p, const char *key)
{
    return readNumber(valueAt(p, key));
}

bool switchAt(const Program &p, const char *key)
{
    const std::string v = valueAt(p, key);
    return v == "true" || v == "1";
}

void putValue(Program &p, const char *key, const std::string &value)
{
    p.put(pt::ptree::path_type(key, '.'), value);
}

void putNumber(Program &p, const char *key, int value)
{
    putValue(p, key, std::to_string(value));
}

void putSwitch(Program &p, const char *key, bool on)
{
    putValue(p, key, on ? "true" : "false");
}

std::string boundedText(const std::string &text)
{
    const std::size_t limit = static_cast<std::size_t>(MaxTextValueBytes);
    if (text.size() <= limit)
        return text;
    // Back from the first byte left out over the continuation bytes (10xxxxxx)
    // of the character it belongs to, at most the three of a character.
    std::size_t cut = limit;
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++k)
        --cut;
    return text.substr(0, cut);
}

// Cuts the data of `node` and of everything below it. The recursion is as
// deep as the tree, which a reader has bounded.
static void boundValues(Program &node)
{
    if (node.data().size() > static_cast<std::size_t>(MaxTextValueBytes))
        node.data() = boundedText(node.data());
    for (auto &child : node)
        boundValues(child.second);
}

void boundProgramTexts(Program &p)
{
    boundValues(p);
    Program *ident = const_cast<Program *>(findNode(p, progkey::Identification));
    if (!ident)
        return;
    int kept = 0;
    for (auto it = ident->begin(); it != ident->end();) {
        if (it->first == "LocalizedName" && kept++ >= MaxLocalizedNames)
            it = ident->erase(it);
        else
            ++it;
    }
}

std::vector<Program *> localizedEntries(Program &p)
{
    std::vector<Program *> entries;
    Program *ident = const_cast<Program *>(findNode(p, progkey::Identification));
    if (!ident)
        return entries;
    for (auto &child : *ident) {
        if (child.first == "LocalizedName")
            entries.push_back(&child.second);
    }
    return entries;
}

std::vector<const Program *> localizedEntries(const Program &p)
{
    std::vector<const Program *> entries;
    for (Program *e : localizedEntries(const_cast<Program &>(p)))
        entries.push_back(e);
    return entries;
}

std::string entryName(const Program &entry)
{
    const Program *name = findNode(entry, "<xmlattr>.Name");
    return name ? name->data() : std::string();
}

void setEntryName(Program &entry, const std::string &name)
{
    entry.put(pt::ptree::path_type("<xmlattr>.Name", '.'), name);
}

static const std::string &emptyText()
{
    static const std::string empty;
    return empty;
}

// The localized name entry of language `lang` of an identification element:
// its LocalizedName children, counted in file order. Null when there is none.
static const Program *localizedEntry(const Program &ident, int lang)
{
    if (lang < 0 || lang >= 7)
        return nullptr;
    int index = 0;
    for (const auto &child : ident) {
        if (child.first == "LocalizedName" && index++ == lang)
            return &child.second;
    }
    return nullptr;
}

// The name shown in language `lang` of an identification element whose
// default name is `defaultName` (null when missing).
static const std::string &shownName(const Program &ident, const Program *defaultName, int lang)
{
    const Program *entry = localizedEntry(ident, lang);
    const Program *name = entry ? findNode(*entry, "<xmlattr>.Name") : nullptr;
    if (name && !name->data().empty())
        return name->data();
    return defaultName ? defaultName->data() : emptyText();
}

std::string displayName(const Program &p, int lang)
{
    const Program *ident = findNode(p, progkey::Identification);
    if (!ident)
        return std::string();
    return shownName(*ident, findNode(*ident, "<xmlattr>.DefaultName"), lang);
}

// The lookups of different programs do not wait on each other: done one
// level at a time across all programs, the memory reads of a level overlap
// instead of each waiting for the one before, as they do within one tree.
std::vector<ListedTexts> listedTexts(const Program *programs, int count, int lang)
{
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    std::vector<ListedTexts> texts(n);
    std::vector<const Program *> ident(n), attributes(n), defaultName(n), entry(n);
    auto child = [](const Program *node, const char *name) {
        return node ? findChild(*node, name, std::strlen(name)) : nullptr;
    };
    for (std::size_t r = 0; r < n; ++r)
        ident[r] = child(&programs[r], "CProgram");
    for (std::size_t r = 0; r < n; ++r)
        ident[r] = child(ident[r], "Identification");
    for (std::size_t r = 0; r < n; ++r)
        attributes[r] = child(ident[r], "<xmlattr>");
    for (std::size_t r = 0; r < n; ++r)
        defaultName[r] = child(attributes[r], "DefaultName");
    for (std::size_t r = 0; r < n; ++r)
        entry[r] = defaultName[r] ? localizedEntry(*ident[r], lang) : nullptr;
    for (std::size_t r = 0; r < n; ++r)
        entry[r] = child(entry[r], "<xmlattr>");
    for (std::size_t r = 0; r < n; ++r)
        entry[r] = child(entry[r], "Name");
    for (std::size_t r = 0; r < n; ++r) {
        if (!defaultName[r])
            continue;
        ListedTexts &t = texts[r];
        t.listed = true;
        const Program *material = child(attributes[r], "MatName");
        t.material = material ? &material->data() : &emptyText();
        t.name = entry[r] && !entry[r]->data().empty() ? &entry[r]->data() : &defaultName[r]->data();
    }
    return texts;
}

ListedTexts listedTexts(const Program &p, int lang)
{
    return listedTexts(&p, 1, lang).front();
}

int startTemp1(const Program &p)
{
    return switchAt(p, progkey::PreDryEnabled) ? numberAt(p, progkey::PreDryTemp) : LowestPhaseTemp;
}

int startTemp2(const Program &p)
{
    if (switchAt(p, progkey::Heat1Enabled))
        return numberAt(p, progkey::Heat1BurnTemp);
    return startTemp1(p);
}

int startTempCooling(const Program &p)
{
    if (switchAt(p, progkey::Heat2Enabled))
        return numberAt(p, progkey::Heat2BurnTemp);
    return startTemp2(p);
}

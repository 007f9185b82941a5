#include "programs/programrecord.h"

#include <climits>
#include <cctype>

namespace pt = boost::property_tree;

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
    return static_cast<bool>(p.get_child_optional(pt::ptree::path_type(key, '.')));
}

std::string valueAt(const Program &p, const char *key)
{
    auto child = p.get_child_optional(pt::ptree::path_type(key, '.'));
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

std::vector<Program *> localizedEntries(Program &p)
{
    std::vector<Program *> entries;
    auto ident = p.get_child_optional(pt::ptree::path_type(progkey::Identification, '.'));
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
    auto name = entry.get_child_optional(pt::ptree::path_type("<xmlattr>.Name", '.'));
    return name ? name->data() : std::string();
}

void setEntryName(Program &entry, const std::string &name)
{
    entry.put(pt::ptree::path_type("<xmlattr>.Name", '.'), name);
}

std::string displayName(const Program &p, int lang)
{
    if (lang >= 0 && lang < 7) {
        const auto entries = localizedEntries(p);
        if (lang < static_cast<int>(entries.size())) {
            const std::string name = entryName(*entries[lang]);
            if (!name.empty())
                return name;
        }
    }
    return valueAt(p, progkey::DefaultName);
}

int startTemp1(const Program &p)
{
    return switchAt(p, progkey::PreDryEnabled) ? numberAt(p, progkey::PreDryTemp) : 60;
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

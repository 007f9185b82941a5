#include "transfer/kelvaneconvert.h"

#include "programs/programfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

enum class Conversion { Unchanged, Lift, Switch };

struct MappedItem
{
    const char *name;
    const char *key;
    Conversion conversion;
};

// The older line's value names and the program keys they set. Its heating
// and vacuum values belong to the second heating and the second vacuum.
const MappedItem Mapping[] = {
    {"predry_temp", progkey::PreDryTemp, Conversion::Unchanged},
    {"predry_time", progkey::PreDryTotalTime, Conversion::Unchanged},
    {"predry_lift1", progkey::PreDryLift1, Conversion::Lift},
    {"predry_lift2", progkey::PreDryLift2, Conversion::Lift},
    {"predry_lift3", progkey::PreDryLift3, Conversion::Lift},
    {"predry_time1", progkey::PreDryTime1, Conversion::Unchanged},
    {"predry_time2", progkey::PreDryTime2, Conversion::Unchanged},
    {"heating_time", progkey::Heat2HeatingTime, Conversion::Unchanged},
    {"vac_time", progkey::Vac2Time, Conversion::Unchanged},
    {"vac_temp", progkey::Vac2StartTemp, Conversion::Unchanged},
    {"vac_pressure", "CProgram.VacPeak.<xmlattr>.Pressure", Conversion::Unchanged},
    {"burn_time", progkey::Heat2BurnTime, Conversion::Unchanged},
    {"burn_temp", progkey::Heat2BurnTemp, Conversion::Unchanged},
    {"cool_temp", progkey::CoolingTemp, Conversion::Unchanged},
    {"cool_time", progkey::CoolingTime, Conversion::Unchanged},
    {"cool_pos", progkey::CoolingLift, Conversion::Lift},
    {"enable_cooldown", progkey::CoolingEnabled, Conversion::Switch},
};

const Program *attributeNode(const Program &element, const char *name)
{
    auto attrs = element.get_child_optional("<xmlattr>");
    if (!attrs)
        return nullptr;
    auto value = attrs->get_child_optional(name);
    return value ? &*value : nullptr;
}

bool attributeIs(const Program &element, const char *name, const char *expected)
{
    const Program *value = attributeNode(element, name);
    return value && value->data() == expected;
}

std::string withoutOneHash(const std::string &text)
{
    return !text.empty() && text[0] == '#' ? text.substr(1) : text;
}

void applyItem(Program &program, const std::string &name, const std::string &value)
{
    if (name == "name") {
        const std::string shown = withoutOneHash(value);
        putValue(program, progkey::DefaultName, shown);
        for (Program *entry : localizedEntries(program))
            setEntryName(*entry, shown);
        return;
    }
    for (const MappedItem &item : Mapping) {
        if (name != item.name)
            continue;
        switch (item.conversion) {
        case Conversion::Unchanged: putValue(program, item.key, value); break;
        case Conversion::Lift: putValue(program, item.key, convertKelvaneLift(value)); break;
        case Conversion::Switch: putValue(program, item.key, value == "1" ? "true" : "false"); break;
        }
        return;
    }
}

} // namespace

std::string convertKelvaneLift(const std::string &text)
{
    const double v = readNumber(text);
    const double x = 0.707681 * v - 18.4329 + 0.0011854 * v * v;
    const long long lift = static_cast<long long>(x + 0.5);
    return std::to_string(lift < 0 ? 0 : lift);
}

bool readKelvaneFile(const QString &path, Program &out, QString *error)
{
    const auto fail = [error](const char *why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    // A FIFO or device would block the reading or never end.
    if (!QFileInfo(path).isFile())
        return fail("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("cannot be opened");
    const QByteArray text = file.read(MaxProgramFileSize + 1);
    if (text.size() > MaxProgramFileSize)
        return fail("too large");
    Program parsed;
    if (!parseProgramText(text, parsed, error))
        return false;
    out.swap(parsed);
    return true;
}

KelvaneConversion convertKelvaneDocument(const Program &document, const Program &templ,
                                         Program *out, int capacity)
{
    KelvaneConversion result;
    auto groups = document.get_child_optional("root.data_class.data_list");
    if (!groups)
        return result;
    result.hasDataList = true;
    // The group name in force changes only at a group's name item and
    // carries over into later groups that have none.
    std::string material;
    for (const auto &group : *groups) {
        if (group.first != "data_class")
            continue;
        ++result.groups;
        for (const auto &child : group.second) {
            if (child.first == "data") {
                const Program *value = attributeNode(child.second, "value");
                if (attributeIs(child.second, "name", "name") && value)
                    material = withoutOneHash(value->data());
            } else if (child.first == "data_list") {
                for (const auto &entry : child.second) {
                    if (entry.first != "data_class" || !attributeIs(entry.second, "type", "Cprogram"))
                        continue;
                    if (result.programs >= capacity) {
                        result.truncated = true;
                        continue;
                    }
                    Program &program = out[result.programs++];
                    program = templ;
                    putValue(program, progkey::MatName, material);
                    for (const auto &item : entry.second) {
                        if (item.first != "data")
                            continue;
                        const Program *name = attributeNode(item.second, "name");
                        const Program *value = attributeNode(item.second, "value");
                        if (name && value)
                            applyItem(program, name->data(), value->data());
                    }
                }
            }
        }
    }
    return result;
}

#include "transfer/kelvaneconvert.h"

#include "editing/programrules.h"
#include "programs/programfile.h"
#include "programs/safefile.h"

#include <algorithm>
#include <cctype>

namespace {

// Number: the number that the text begins with, held by holdConvertedValues();
// Lift: convertKelvaneLift(); Switch: "true" for exactly "1"; Text: the text
// as written, cut by boundedText().
enum class Conversion { Number, Lift, Switch, Text };

struct MappedItem
{
    const char *name;
    const char *key;
    Conversion conversion;
};

// The older line's value names and the program keys they set. Its heating
// and vacuum values belong to the second heating and the second vacuum.
const MappedItem Mapping[] = {
    {"predry_temp", progkey::PreDryTemp, Conversion::Number},
    {"predry_time", progkey::PreDryTotalTime, Conversion::Number},
    {"predry_lift1", progkey::PreDryLift1, Conversion::Lift},
    {"predry_lift2", progkey::PreDryLift2, Conversion::Lift},
    {"predry_lift3", progkey::PreDryLift3, Conversion::Lift},
    {"predry_time1", progkey::PreDryTime1, Conversion::Number},
    {"predry_time2", progkey::PreDryTime2, Conversion::Number},
    {"heating_time", progkey::Heat2HeatingTime, Conversion::Number},
    {"vac_time", progkey::Vac2Time, Conversion::Number},
    {"vac_temp", progkey::Vac2StartTemp, Conversion::Number},
    {"vac_pressure", "CProgram.VacPeak.<xmlattr>.Pressure", Conversion::Text},
    {"burn_time", progkey::Heat2BurnTime, Conversion::Number},
    {"burn_temp", progkey::Heat2BurnTemp, Conversion::Number},
    {"cool_temp", progkey::CoolingTemp, Conversion::Number},
    {"cool_time", progkey::CoolingTime, Conversion::Number},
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

// Whether a text begins with a number as the program reads numbers: blanks,
// an optional sign, then a digit. "NaN", "inf" and words do not.
bool isNumber(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Holds the value at `key` within lowest..highest; a value inside is left as
// it is.
void hold(Program &p, const char *key, int lowest, int highest)
{
    const int value = numberAt(p, key);
    const int held = std::min(std::max(value, lowest), highest);
    if (held != value)
        putNumber(p, key, held);
}

// The values that the import fills, held within the fixed range of the box
// that edits each in its phase window (limits.h), and the pre-drying's stage
// times fitted inside its total. Nothing is held against the other phases:
// the phase rules apply when the windows are opened on the program, as for
// any program. The lifts are held by their conversion; no window edits the
// vacuum pressure.
void holdConvertedValues(Program &p)
{
    hold(p, progkey::PreDryTotalTime, 0, StageTimeMax);
    fitPreDryStageTimes(p);
    hold(p, progkey::PreDryTemp, LowestPhaseTemp, PreDryTempMax);

    hold(p, progkey::Heat2BurnTemp, LowestPhaseTemp, FurnaceTempMax);
    hold(p, progkey::Heat2HeatingTime, 0, HeatingTimeMax);
    hold(p, progkey::Heat2BurnTime, 0, StageTimeMax);

    hold(p, progkey::Vac2StartTemp, LowestPhaseTemp, FurnaceTempMax);
    hold(p, progkey::Vac2Time, 0, VacuumTimeMax);

    hold(p, progkey::CoolingTemp, LowestPhaseTemp, FurnaceTempMax);
    hold(p, progkey::CoolingTime, 0, StageTimeMax);
}

void applyItem(Program &program, const std::string &name, const std::string &value)
{
    if (name == "name") {
        const std::string shown = boundedText(withoutOneHash(value));
        putValue(program, progkey::DefaultName, shown);
        for (Program *entry : localizedEntries(program))
            setEntryName(*entry, shown);
        return;
    }
    for (const MappedItem &item : Mapping) {
        if (name != item.name)
            continue;
        if (item.conversion == Conversion::Switch) {
            putValue(program, item.key, value == "1" ? "true" : "false");
            return;
        }
        if (item.conversion == Conversion::Text) {
            putValue(program, item.key, boundedText(value));
            return;
        }
        // A value that is no number keeps the template's.
        if (!isNumber(value))
            return;
        if (item.conversion == Conversion::Lift)
            putValue(program, item.key, convertKelvaneLift(value));
        else
            putNumber(program, item.key, readNumber(value));
        return;
    }
}

} // namespace

std::string convertKelvaneLift(const std::string &text)
{
    const double v = std::min(std::max(readNumber(text), 0), KelvaneLiftInputMax);
    const double x = 0.707681 * v - 18.4329 + 0.0011854 * v * v;
    const int lift = static_cast<int>(x + 0.5);
    return std::to_string(std::min(std::max(lift, 0), LiftMax));
}

bool readKelvaneFile(const QString &path, Program &out, QString *error)
{
    QByteArray text;
    if (!readRegularFile(path, MaxKelvaneFileSize, text, error))
        return false;
    XmlShape shape;
    if (!withinXmlBounds(text, KelvaneFileBounds, error, &shape))
        return false;
    Program parsed;
    if (!parseCheckedText(text, shape, parsed, error))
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
                    material = boundedText(withoutOneHash(value->data()));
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
                    holdConvertedValues(program);
                }
            }
        }
    }
    return result;
}

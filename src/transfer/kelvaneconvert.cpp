#include "transfer/kelvaneconvert.h"

#include "editing/phasemath.h"
#include "editing/programrules.h"
#include "programs/programfile.h"
#include "programs/safefile.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>

namespace {

// Number: the number that the text begins with, held by holdConvertedValues();
// Lift: convertKelvaneLift(); Switch: "true" for exactly "1".
enum class Conversion { Number, Lift, Switch };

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
    {"vac_pressure", "CProgram.VacPeak.<xmlattr>.Pressure", Conversion::Number},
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

// Holds the value at `key` within lowest..highest, the lowest winning when
// the two cross (as a window's box does); a value inside is left as it is.
void hold(Program &p, const char *key, int lowest, int highest)
{
    const int value = numberAt(p, key);
    const int held = std::min(std::max(value, lowest), std::max(lowest, highest));
    if (held != value)
        putNumber(p, key, held);
}

// The values of the phases that the import fills, held where the phase
// windows keep them when they open on the program: first within the range of
// the box as built, then within the bound that the other phases set, phase
// by phase in the order of the program. The lifts are held by their
// conversion; no window edits the vacuum pressure.
void holdConvertedValues(Program &p)
{
    hold(p, progkey::PreDryTotalTime, 0, StageTimeMax);
    fitPreDryStageTimes(p);
    hold(p, progkey::PreDryTemp, LowestPhaseTemp, PreDryTempMax);
    hold(p, progkey::PreDryTemp, LowestPhaseTemp, preDryTempBound(p));

    hold(p, progkey::Heat2BurnTemp, lowestBurnTemp(p, Heating::Second), burnTempBound(p, Heating::Second));
    const int rise = wrapSub(numberAt(p, progkey::Heat2BurnTemp), heatingStartTemp(p, Heating::Second));
    hold(p, progkey::Heat2HeatingTime, minimalHeatingTime(std::max(rise, 0)), HeatingTimeMax);
    hold(p, progkey::Heat2BurnTime, 0, StageTimeMax);

    hold(p, progkey::Vac2StartTemp, LowestPhaseTemp, FurnaceTempMax);
    hold(p, progkey::Vac2StartTemp, heatingStartTemp(p, Heating::Second), numberAt(p, progkey::Heat2BurnTemp));
    hold(p, progkey::Vac2Time, 0,
         vacuumTimeLimit(p, Heating::Second, numberAt(p, progkey::Vac2StartTemp)));

    hold(p, progkey::CoolingTemp, 0, FurnaceTempMax);
    hold(p, progkey::CoolingTemp, LowestPhaseTemp, coolingTempBound(p));
    hold(p, progkey::CoolingTime, 0, StageTimeMax);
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
        if (item.conversion == Conversion::Switch) {
            putValue(program, item.key, value == "1" ? "true" : "false");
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

namespace {

// The element nesting of an XML text as a streaming reader finds it, one
// element after the other and without recursion; it stops once the nesting
// passes `limit`. `followed` is false when the reader stopped at something
// it does not take for XML (an entity it does not know, a broken tag): the
// depth is then that of the text before it.
struct XmlNesting
{
    int depth = 0;
    bool followed = true;
};

XmlNesting measureNesting(const QByteArray &text, int limit)
{
    // Every byte one character: bytes that are no UTF-8 stop no reader, and
    // the markup is ASCII in every encoding the parser reads.
    QXmlStreamReader reader(QString::fromLatin1(text));
    XmlNesting nesting;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement && ++depth > nesting.depth) {
            nesting.depth = depth;
            if (depth > limit)
                return nesting;
        }
    }
    nesting.followed = !reader.hasError();
    return nesting;
}

} // namespace

bool readKelvaneFile(const QString &path, Program &out, QString *error)
{
    QByteArray text;
    if (!readRegularFile(path, MaxKelvaneFileSize, text, error))
        return false;
    const XmlNesting nesting = measureNesting(text, MaxKelvaneFileDepth);
    if (nesting.depth > MaxKelvaneFileDepth) {
        if (error)
            *error = QStringLiteral("nested too deeply");
        return false;
    }
    // A text that the reader followed to its end nests no deeper than it
    // measured, so the parser's recursion is bounded however many elements
    // it holds. Any other text goes the way of a program file, whose bounds
    // do not rest on the reader.
    Program parsed;
    const bool parsedWell = nesting.followed ? parseMeasuredText(text, parsed, error)
                                             : parseProgramText(text, parsed, error);
    if (!parsedWell)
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
                    holdConvertedValues(program);
                }
            }
        }
    }
    return result;
}

// A firing program in memory: the tree that the XML reader builds from a
// program file, with the attributes of an element under its child "<xmlattr>".
// Keys are dotted paths such as "CProgram.PreDry.<xmlattr>.Temp".
#ifndef PROGRAMRECORD_H
#define PROGRAMRECORD_H

#include <boost/property_tree/ptree.hpp>
#include <string>
#include <vector>

using Program = boost::property_tree::ptree;

namespace progkey {
// Identification
constexpr const char *DefaultName = "CProgram.Identification.<xmlattr>.DefaultName";
constexpr const char *MatName = "CProgram.Identification.<xmlattr>.MatName";
constexpr const char *Identification = "CProgram.Identification";
// Pre-drying
constexpr const char *PreDryEnabled = "CProgram.PreDry.<xmlattr>.Enabled";
constexpr const char *PreDryTemp = "CProgram.PreDry.<xmlattr>.Temp";
constexpr const char *PreDryTotalTime = "CProgram.PreDry.<xmlattr>.TotalTime";
constexpr const char *PreDryLift1 = "CProgram.PreDry.<xmlattr>.Lift1";
constexpr const char *PreDryTime1 = "CProgram.PreDry.<xmlattr>.Time1";
constexpr const char *PreDryLift2 = "CProgram.PreDry.<xmlattr>.Lift2";
constexpr const char *PreDryTime2 = "CProgram.PreDry.<xmlattr>.Time2";
constexpr const char *PreDryLift3 = "CProgram.PreDry.<xmlattr>.Lift3";
// First heating and hold
constexpr const char *Heat1Enabled = "CProgram.HeatBurnPlateau.<xmlattr>.Enabled";
constexpr const char *Heat1HeatingTime = "CProgram.HeatBurnPlateau.<xmlattr>.HeatingTime";
constexpr const char *Heat1BurnTemp = "CProgram.HeatBurnPlateau.<xmlattr>.BurnTemp";
constexpr const char *Heat1BurnTime = "CProgram.HeatBurnPlateau.<xmlattr>.BurnTime";
// First vacuum
constexpr const char *Vac1Enabled = "CProgram.VacPlateau.<xmlattr>.Enabled";
constexpr const char *Vac1StartTemp = "CProgram.VacPlateau.<xmlattr>.StartTemp";
constexpr const char *Vac1Time = "CProgram.VacPlateau.<xmlattr>.Time";
// Second heating and hold
constexpr const char *Heat2Enabled = "CProgram.HeatBurnPeak.<xmlattr>.Enabled";
constexpr const char *Heat2HeatingTime = "CProgram.HeatBurnPeak.<xmlattr>.HeatingTime";
constexpr const char *Heat2BurnTemp = "CProgram.HeatBurnPeak.<xmlattr>.BurnTemp";
constexpr const char *Heat2BurnTime = "CProgram.HeatBurnPeak.<xmlattr>.BurnTime";
// Second vacuum
constexpr const char *Vac2Enabled = "CProgram.VacPeak.<xmlattr>.Enabled";
constexpr const char *Vac2StartTemp = "CProgram.VacPeak.<xmlattr>.StartTemp";
constexpr const char *Vac2Time = "CProgram.VacPeak.<xmlattr>.Time";
// Cooling
constexpr const char *CoolingEnabled = "CProgram.Cooling.<xmlattr>.Enabled";
constexpr const char *CoolingTemp = "CProgram.Cooling.<xmlattr>.Temp";
constexpr const char *CoolingTime = "CProgram.Cooling.<xmlattr>.Time";
constexpr const char *CoolingLift = "CProgram.Cooling.<xmlattr>.Lift";
} // namespace progkey

// Leading decimal integer of a text: blanks skipped, optional sign, digits;
// 0 when there are no leading digits. Values beyond int are held at its limits.
int readNumber(const std::string &text);

bool hasKey(const Program &p, const char *key);
// The value at a key, empty when the key is missing.
std::string valueAt(const Program &p, const char *key);
int numberAt(const Program &p, const char *key);
// A switch is on when its value is exactly "true" or "1".
bool switchAt(const Program &p, const char *key);

// Changes a value in place (an existing child keeps its position); a missing
// key is added.
void putValue(Program &p, const char *key, const std::string &value);
void putNumber(Program &p, const char *key, int value);
void putSwitch(Program &p, const char *key, bool on);

// The text cut to at most MaxTextValueBytes bytes (limits.h) at a character
// boundary of UTF-8: a character of several bytes that does not fit whole is
// left out whole. A text within the limit is returned as it is.
std::string boundedText(const std::string &text);
// What a program read from a file keeps: every value cut by boundedText(),
// and the first MaxLocalizedNames localized names (the others are removed).
// The writer's file of such a program stays within what the reader reads.
void boundProgramTexts(Program &p);

// The localized-name children: the LocalizedName children of
// CProgram.Identification in file order (its attribute child and comments are
// no names). Empty when Identification is missing.
std::vector<Program *> localizedEntries(Program &p);
std::vector<const Program *> localizedEntries(const Program &p);
// "<xmlattr>.Name" of a localized entry, empty when missing.
std::string entryName(const Program &entry);
void setEntryName(Program &entry, const std::string &name);

// The name shown for a program in language `lang` (0..6, -1 for none): the
// localized name at that position when it is not empty, else DefaultName.
std::string displayName(const Program &p, int lang);

// What a program table lists of a program, read in one walk down the tree:
// whether it has a default name (`hasKey(p, DefaultName)`), its material
// (`valueAt(p, MatName)`) and `displayName(p, lang)`.
// They point into the program and stay valid while it is not changed.
struct ListedTexts {
    bool listed = false;
    const std::string *material = nullptr;   // not null when listed
    const std::string *name = nullptr;       // not null when listed
};
ListedTexts listedTexts(const Program &p, int lang);
// listedTexts() of programs[0] .. programs[count - 1].
std::vector<ListedTexts> listedTexts(const Program *programs, int count, int lang);

// Start temperatures of the heatings and the last temperature before cooling.
int startTemp1(const Program &p);
int startTemp2(const Program &p);
int startTempCooling(const Program &p);

#endif // PROGRAMRECORD_H

// The rules and bounds of one program's phases, apart from any window: the
// heating rates a program implies, the pass that keeps the phases consistent,
// and the bounds and ranges that the phase windows offer. Everything here
// works on a Program alone; the window members only call it.
#ifndef PROGRAMRULES_H
#define PROGRAMRULES_H

#include "programs/programrecord.h"

// The two heatings, each with the vacuum that runs during it.
enum class Heating { First, Second };

// The program attributes of one heating and of its vacuum.
struct HeatingKeys {
    const char *enabled;
    const char *heatingTime;
    const char *burnTemp;
    const char *burnTime;
    const char *vacEnabled;
    const char *vacStartTemp;
    const char *vacTime;
};
const HeatingKeys &heatingKeys(Heating heating);

// Where a heating starts: the first after the pre-drying (or at 60), the
// second where the first one ends.
int heatingStartTemp(const Program &p, Heating heating);

// ---- Rates and the rules pass

// The rate (degrees per minute) that a heating's stored values imply, when it
// lies within 1..120; otherwise (also for a heating time of 0) 60. Holds
// whether the heating is on or not.
int storedHeatingRate(const Program &p, Heating heating);

// The pass that runs after the pre-drying or a heating window is saved, with
// the rates of the two heatings: raises a burn temperature to 20 degrees above
// its start, rewrites a heating time that does not match its rate, keeps a
// vacuum within its heating, keeps the cooling 20 degrees below the last
// phase. A rewrite of the second heating's time is reported on standard
// output ("heattime: <s> ").
void applyPhaseRules(Program &p, int heat1Rate, int heat2Rate);

// ---- Bounds of the phase windows

// The fixed ranges of the phase windows' inputs, as the windows are built;
// the bounds below narrow them by the other phases.
constexpr int LowestPhaseTemp = 60;    // pre-drying, vacuum and cooling temperatures
constexpr int PreDryTempMax = 800;     // the pre-drying temperature box
constexpr int FurnaceTempMax = 1200;   // the vacuum and cooling temperature boxes
constexpr int StageTimeMax = 2400;     // 40:00: pre-drying, hold and cooling times
constexpr int HeatingTimeMax = 7200;   // 2:00:00: heating times
constexpr int LiftMax = 100;           // lift positions, in percent

// The pre-drying's stage times within its total, as the pre-drying window
// keeps them (Time1 + Time2 <= TotalTime, none below 0). The stages run in
// order, so a total too short for them cuts the second stage before the
// first. Only a time that does not fit is rewritten.
void fitPreDryStageTimes(Program &p);

// Pre-drying temperature bound (M): 20 degrees below the first later heating
// or cooling that is on; 800 when none is. The vacuum phases play no part.
int preDryTempBound(const Program &p);

// Cooling temperature bound (V): 20 degrees below the last phase that is on,
// never below 60; 60 when no earlier phase is on.
int coolingTempBound(const Program &p);

// Burn temperature range of a heating window: from 20 degrees above its start
// up to the bound (U): for the first heating 20 degrees below the second one
// when that is on, else 1180; for the second heating 1200.
int lowestBurnTemp(const Program &p, Heating heating);
int burnTempBound(const Program &p, Heating heating);

// The longest vacuum that starts at vacStart during the heating as stored,
// up to the end of its hold.
int vacuumTimeLimit(const Program &p, Heating heating, int vacStart);

// ---- Arithmetic of the heating windows

// Gradient of a ramp of d degrees in t seconds, d / t * 60, optionally
// rounded to double before truncation. A ramp that takes no time counts as
// the steepest rate the window offers (120).
int rampGradient(int d, int t, bool roundToDouble);

#endif // PROGRAMRULES_H

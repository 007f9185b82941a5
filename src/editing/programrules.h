// The rules and bounds of one program's phases, apart from any window: the
// heating rates a program implies, the pass that keeps the phases consistent,
// and the bounds and ranges that the phase windows offer. Everything here
// works on a Program alone; the window members only call it.
#ifndef PROGRAMRULES_H
#define PROGRAMRULES_H

#include "app/limits.h"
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

// ---- The pre-drying's stages

// The pre-drying's total time and its first two stage times, in seconds; the
// last stage lasts what is left. They fit when
// Time1 + Time2 <= TotalTime <= StageTimeMax, none below 0.
struct PreDryTimes {
    int total = 0;
    int time1 = 0;
    int time2 = 0;
};
PreDryTimes storedPreDryTimes(const Program &p);

// The ranges the pre-drying window offers while one time is edited and the
// others stay: the total from the two stage times up to StageTimeMax, each
// stage time from 0 up to what the total leaves beside the other one.
int shortestPreDryTotal(const PreDryTimes &t);    // time1 + time2
int longestPreDryTime1(const PreDryTimes &t);     // total - time2
int longestPreDryTime2(const PreDryTimes &t);     // total - time1
// The last stage: total - time1 - time2 (negative when they do not fit).
int lastPreDryStage(const PreDryTimes &t);

// The stored stage times brought within the stored total, as the window keeps
// them. The stages run in order, so a total too short for them cuts the
// second stage before the first. Only a time that does not fit is rewritten.
void fitPreDryStageTimes(Program &p);

// The lift positions of the three stages (percent). They rise from stage to
// stage, Lift1 <= Lift2 <= Lift3 within 0..LiftMax: lowering a lift pulls
// the earlier stages' lifts down with it, raising one never moves another.
struct PreDryLifts {
    int lift1 = 0;
    int lift2 = 0;
    int lift3 = 0;
};
// The lifts after stage `edited` (1..3) took its new lift: each earlier
// lift, from the edited one down, is held at most at the one after it.
PreDryLifts pullEarlierLiftsDown(PreDryLifts lifts, int edited);
// The range a stage's lift box offers: the first stage up to the second, the
// second between the two others, the third 0..LiftMax.
int lowestPreDryLift(const PreDryLifts &lifts, int stage);
int highestPreDryLift(const PreDryLifts &lifts, int stage);

// ---- Bounds of the phase windows

// The phase windows' inputs are built with the fixed ranges of app/limits.h;
// the bounds below narrow them by the other phases.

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

/*
 * Checks a program's phases against the rules and corrects them, reading numbers and switches by
 * progkey. It writes back only values that break a rule: the first heating is checked first, then
 * the second, then cooling. The other functions compute derived values (bounds, default rates,
 * pre-dry sub-times, lift ranges) for the editing windows from the program or from values passed
 * in. Of these, only fitPreDryStageTimes changes the program. Temperature arithmetic goes through
 * wrapAdd and wrapSub, so values read from a file that lie near the int limits wrap instead of
 * overflowing.
 */
#include "editing/programrules.h"

#include "app/diagnostics.h"
#include "editing/phasemath.h"

#include <algorithm>

namespace {

// The aggregate is filled by position, so the key order has to follow the member order of
// HeatingKeys. The fields are used as enabled, heatingTime, burnTemp, burnTime, vacEnabled,
// vacStartTemp and vacTime.
const HeatingKeys FirstHeating = {
    progkey::Heat1Enabled, progkey::Heat1HeatingTime, progkey::Heat1BurnTemp,
    progkey::Heat1BurnTime, progkey::Vac1Enabled, progkey::Vac1StartTemp, progkey::Vac1Time};

const HeatingKeys SecondHeating = {
    progkey::Heat2Enabled, progkey::Heat2HeatingTime, progkey::Heat2BurnTemp,
    progkey::Heat2BurnTime, progkey::Vac2Enabled, progkey::Vac2StartTemp, progkey::Vac2Time};

// Burn temperature, heating time and vacuum of one heating that is on.
void applyHeatingRules(Program &p, const HeatingKeys &keys, int startTemp, int rate,
                       bool vacuumOn, bool reportTime)
{
    // The burn temperature is raised to at least PhaseTempStep above the start; it is never
    // lowered here.
    const int lowest = wrapAdd(startTemp, PhaseTempStep);
    if (numberAt(p, keys.burnTemp) < lowest)
        putNumber(p, keys.burnTemp, lowest);

    {
        const int h = numberAt(p, keys.heatingTime);
        // The burn temperature is read again, after the possible raise above, so the rise d
        // matches what is stored.
        const int d = wrapSub(numberAt(p, keys.burnTemp), startTemp);
        int implied = 0;
        // The heating time is rewritten when it is 0 or when it does not give back the rate. With
        // d = 400 and rate 60, a stored 300 s implies 80, so 400 s is written.
        if (!impliedGradient(d, h, &implied) || implied != rate) {
            const int time = heatingTimeForGradient(d, rate);
            if (reportTime)
                diagnostic("heattime: %d \n", time);
            putNumber(p, keys.heatingTime, time);
        }
    }

    if (!vacuumOn)
        return;
    // Read after the heating time is corrected, so the vacuum limit uses the corrected time.
    const int h = numberAt(p, keys.heatingTime);
    const int hold = numberAt(p, keys.burnTime);
    const int f = numberAt(p, keys.burnTemp);
    int v = numberAt(p, keys.vacStartTemp);
    const int t = numberAt(p, keys.vacTime);
    // A vacuum start outside [start, burn temperature] is moved to the heating's start
    // temperature.
    if (v < startTemp || v > f) {
        putNumber(p, keys.vacStartTemp, startTemp);
        v = startTemp;
    }
    const int longest = maxVacuumTime(f, startTemp, h, hold, v);
    // The vacuum time is only shortened, never lengthened.
    if (t > longest)
        putNumber(p, keys.vacTime, longest);
}

} // namespace

const HeatingKeys &heatingKeys(Heating heating)
{
    // Any value other than Heating::First selects the second heating.
    return heating == Heating::First ? FirstHeating : SecondHeating;
}

int heatingStartTemp(const Program &p, Heating heating)
{
    return heating == Heating::First ? startTemp1(p) : startTemp2(p);
}

int storedHeatingRate(const Program &p, Heating heating)
{
    const HeatingKeys &keys = heatingKeys(heating);
    const int d = wrapSub(numberAt(p, keys.burnTemp), heatingStartTemp(p, heating));
    int gradient = 0;
    // A zero heating time, or an implied rate outside [GradientMin, GradientMax], falls back to
    // DefaultGradient.
    if (impliedGradient(d, numberAt(p, keys.heatingTime), &gradient)
        && gradient >= GradientMin && gradient <= GradientMax)
        return gradient;
    return DefaultGradient;
}

void applyPhaseRules(Program &p, int heat1Rate, int heat2Rate)
{
    const bool heat1On = switchAt(p, FirstHeating.enabled);
    const bool vac1On = switchAt(p, FirstHeating.vacEnabled);
    if (heat1On)
        applyHeatingRules(p, FirstHeating, startTemp1(p), heat1Rate, vac1On, false);

    // The second heating starts where the first one, as corrected, ends.
    const bool heat2On = switchAt(p, SecondHeating.enabled);
    const bool vac2On = switchAt(p, SecondHeating.vacEnabled);
    if (heat2On)
        applyHeatingRules(p, SecondHeating, startTemp2(p), heat2Rate, vac2On, true);

    if (switchAt(p, progkey::CoolingEnabled)) {
        // Cooling must stay at least PhaseTempStep below the temperature it starts from. That
        // temperature is read after both heatings are corrected.
        const int highest = wrapSub(startTempCooling(p), PhaseTempStep);
        if (numberAt(p, progkey::CoolingTemp) > highest)
            putNumber(p, progkey::CoolingTemp, highest);
    }
}

PreDryTimes storedPreDryTimes(const Program &p)
{
    PreDryTimes t;
    t.total = numberAt(p, progkey::PreDryTotalTime);
    t.time1 = numberAt(p, progkey::PreDryTime1);
    t.time2 = numberAt(p, progkey::PreDryTime2);
    return t;
}

int shortestPreDryTotal(const PreDryTimes &t)
{
    return wrapAdd(t.time1, t.time2);
}

int longestPreDryTime1(const PreDryTimes &t)
{
    return wrapSub(t.total, t.time2);
}

int longestPreDryTime2(const PreDryTimes &t)
{
    return wrapSub(t.total, t.time1);
}

int lastPreDryStage(const PreDryTimes &t)
{
    return wrapSub(wrapSub(t.total, t.time1), t.time2);
}

void fitPreDryStageTimes(Program &p)
{
    const PreDryTimes stored = storedPreDryTimes(p);
    // The first stage within the whole total, the second within what the
    // first one leaves of it.
    PreDryTimes fitted = stored;
    // A negative total counts as 0 here but is never written back; only the two sub-times are.
    // Total 600, time1 700 and time2 100 give time1 600 and time2 min(100, 0) = 0.
    fitted.total = std::max(stored.total, 0);
    fitted.time1 = std::min(std::max(stored.time1, 0), fitted.total);
    fitted.time2 = std::min(std::max(stored.time2, 0), longestPreDryTime2(fitted));
    if (fitted.time1 != stored.time1)
        putNumber(p, progkey::PreDryTime1, fitted.time1);
    if (fitted.time2 != stored.time2)
        putNumber(p, progkey::PreDryTime2, fitted.time2);
}

PreDryLifts pullEarlierLiftsDown(PreDryLifts lifts, int edited)
{
    // Editing stage 3 pulls lift2 and then lift1 against the new lift2, and editing stage 2 pulls
    // only lift1. With 80, 60, 40 and stage 3 edited, the lifts become 40, 40, 40.
    if (edited >= 3)
        lifts.lift2 = std::min(lifts.lift2, lifts.lift3);
    if (edited >= 2)
        lifts.lift1 = std::min(lifts.lift1, lifts.lift2);
    return lifts;
}

int lowestPreDryLift(const PreDryLifts &lifts, int stage)
{
    // Together with highestPreDryLift this keeps lift1 <= lift2 <= lift3. Only stage 2 has a floor
    // above 0.
    return stage == 2 ? lifts.lift1 : 0;
}

int highestPreDryLift(const PreDryLifts &lifts, int stage)
{
    if (stage == 1)
        return lifts.lift2;
    if (stage == 2)
        return lifts.lift3;
    return LiftMax;
}

int preDryTempBound(const Program &p)
{
    // The bound comes from the first phase that is on, in the order first heating, second heating,
    // cooling.
    if (switchAt(p, progkey::Heat1Enabled))
        return wrapSub(numberAt(p, progkey::Heat1BurnTemp), PhaseTempStep);
    if (switchAt(p, progkey::Heat2Enabled))
        return wrapSub(numberAt(p, progkey::Heat2BurnTemp), PhaseTempStep);
    if (switchAt(p, progkey::CoolingEnabled))
        return wrapSub(numberAt(p, progkey::CoolingTemp), PhaseTempStep);
    return PreDryTempMax;
}

int coolingTempBound(const Program &p)
{
    const bool earlierPhaseOn = switchAt(p, progkey::Heat2Enabled)
                                || switchAt(p, progkey::Heat1Enabled)
                                || switchAt(p, progkey::PreDryEnabled);
    const int lastTemp = startTempCooling(p);
    // The plain subtraction runs only when lastTemp is at least LowestPhaseTemp + PhaseTempStep,
    // so the bound never drops below LowestPhaseTemp.
    return (earlierPhaseOn && lastTemp >= LowestPhaseTemp + PhaseTempStep) ? lastTemp - PhaseTempStep
                                                                          : LowestPhaseTemp;
}

int lowestBurnTemp(const Program &p, Heating heating)
{
    return wrapAdd(heatingStartTemp(p, heating), PhaseTempStep);
}

int burnTempBound(const Program &p, Heating heating)
{
    if (heating == Heating::Second)
        return FurnaceTempMax;
    // The first heating stays 20 degrees below the second one when that is on.
    return switchAt(p, progkey::Heat2Enabled) ? wrapSub(numberAt(p, progkey::Heat2BurnTemp), PhaseTempStep)
                                              : FurnaceTempMax - PhaseTempStep;
}

int vacuumTimeLimit(const Program &p, Heating heating, int vacStart)
{
    const HeatingKeys &keys = heatingKeys(heating);
    // The vacuum start is passed in rather than read, so a window can ask for the limit that a
    // proposed start would give.
    return maxVacuumTime(numberAt(p, keys.burnTemp), heatingStartTemp(p, heating),
                         numberAt(p, keys.heatingTime), numberAt(p, keys.burnTime), vacStart);
}

int rampGradient(int d, int t, bool roundToDouble)
{
    // GradientMax stays when t is 0, because both helpers leave their output untouched when they
    // return false.
    int gradient = GradientMax;
    if (roundToDouble)
        quotientTimes60Double(d, t, &gradient);
    else
        quotientTimes60(d, t, &gradient);
    return gradient;
}

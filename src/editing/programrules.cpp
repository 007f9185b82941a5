#include "editing/programrules.h"

#include "app/diagnostics.h"
#include "editing/phasemath.h"

#include <algorithm>

namespace {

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
    const int lowest = wrapAdd(startTemp, 20);
    if (numberAt(p, keys.burnTemp) < lowest)
        putNumber(p, keys.burnTemp, lowest);

    {
        const int h = numberAt(p, keys.heatingTime);
        const int d = wrapSub(numberAt(p, keys.burnTemp), startTemp);
        int implied = 0;
        if (!impliedGradient(d, h, &implied) || implied != rate) {
            const int time = heatingTimeForGradient(d, rate);
            if (reportTime)
                diagnostic("heattime: %d \n", time);
            putNumber(p, keys.heatingTime, time);
        }
    }

    if (!vacuumOn)
        return;
    const int h = numberAt(p, keys.heatingTime);
    const int hold = numberAt(p, keys.burnTime);
    const int f = numberAt(p, keys.burnTemp);
    int v = numberAt(p, keys.vacStartTemp);
    const int t = numberAt(p, keys.vacTime);
    if (v < startTemp || v > f) {
        putNumber(p, keys.vacStartTemp, startTemp);
        v = startTemp;
    }
    const int longest = maxVacuumTime(f, startTemp, h, hold, v);
    if (t > longest)
        putNumber(p, keys.vacTime, longest);
}

} // namespace

const HeatingKeys &heatingKeys(Heating heating)
{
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
    if (impliedGradient(d, numberAt(p, keys.heatingTime), &gradient)
        && gradient >= 1 && gradient <= 120)
        return gradient;
    return 60;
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
        const int highest = wrapSub(startTempCooling(p), 20);
        if (numberAt(p, progkey::CoolingTemp) > highest)
            putNumber(p, progkey::CoolingTemp, highest);
    }
}

void fitPreDryStageTimes(Program &p)
{
    const int total = std::max(numberAt(p, progkey::PreDryTotalTime), 0);
    const int time1 = numberAt(p, progkey::PreDryTime1);
    const int fitted1 = std::min(std::max(time1, 0), total);
    if (fitted1 != time1)
        putNumber(p, progkey::PreDryTime1, fitted1);
    const int time2 = numberAt(p, progkey::PreDryTime2);
    const int fitted2 = std::min(std::max(time2, 0), total - fitted1);
    if (fitted2 != time2)
        putNumber(p, progkey::PreDryTime2, fitted2);
}

int preDryTempBound(const Program &p)
{
    if (switchAt(p, progkey::Heat1Enabled))
        return wrapSub(numberAt(p, progkey::Heat1BurnTemp), 20);
    if (switchAt(p, progkey::Heat2Enabled))
        return wrapSub(numberAt(p, progkey::Heat2BurnTemp), 20);
    if (switchAt(p, progkey::CoolingEnabled))
        return wrapSub(numberAt(p, progkey::CoolingTemp), 20);
    return 800;
}

int coolingTempBound(const Program &p)
{
    const bool earlierPhaseOn = switchAt(p, progkey::Heat2Enabled)
                                || switchAt(p, progkey::Heat1Enabled)
                                || switchAt(p, progkey::PreDryEnabled);
    const int lastTemp = startTempCooling(p);
    return (earlierPhaseOn && lastTemp > 79) ? lastTemp - 20 : 60;
}

int lowestBurnTemp(const Program &p, Heating heating)
{
    return wrapAdd(heatingStartTemp(p, heating), 20);
}

int burnTempBound(const Program &p, Heating heating)
{
    if (heating == Heating::Second)
        return 1200;
    // The first heating stays 20 degrees below the second one when that is on.
    return switchAt(p, progkey::Heat2Enabled) ? wrapSub(numberAt(p, progkey::Heat2BurnTemp), 20)
                                              : 1180;
}

int vacuumTimeLimit(const Program &p, Heating heating, int vacStart)
{
    const HeatingKeys &keys = heatingKeys(heating);
    return maxVacuumTime(numberAt(p, keys.burnTemp), heatingStartTemp(p, heating),
                         numberAt(p, keys.heatingTime), numberAt(p, keys.burnTime), vacStart);
}

int rampGradient(int d, int t, bool roundToDouble)
{
    int gradient = 120;
    if (roundToDouble)
        quotientTimes60Double(d, t, &gradient);
    else
        quotientTimes60(d, t, &gradient);
    return gradient;
}

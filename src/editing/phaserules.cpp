// The rules that keep the phases of the current program consistent: the
// stored heating rates of the two heatings and the pass that runs after the
// pre-drying or a heating window has been saved.
#include "app/t47progs.h"
#include "editing/phasemath.h"

#include <cstdio>

namespace {

// The attributes of one heating and of the vacuum that runs during it.
struct HeatingKeys {
    const char *enabled;
    const char *heatingTime;
    const char *burnTemp;
    const char *burnTime;
    const char *vacEnabled;
    const char *vacStartTemp;
    const char *vacTime;
};

const HeatingKeys FirstHeating = {
    progkey::Heat1Enabled, progkey::Heat1HeatingTime, progkey::Heat1BurnTemp,
    progkey::Heat1BurnTime, progkey::Vac1Enabled, progkey::Vac1StartTemp, progkey::Vac1Time};

const HeatingKeys SecondHeating = {
    progkey::Heat2Enabled, progkey::Heat2HeatingTime, progkey::Heat2BurnTemp,
    progkey::Heat2BurnTime, progkey::Vac2Enabled, progkey::Vac2StartTemp, progkey::Vac2Time};

// The rate that a heating from startTemp implies, when it lies within 1..120;
// otherwise (also for a heating time of 0) 60.
int storedRate(const Program &p, const HeatingKeys &keys, int startTemp)
{
    const int d = wrapSub(numberAt(p, keys.burnTemp), startTemp);
    int gradient = 0;
    if (impliedGradient(d, numberAt(p, keys.heatingTime), &gradient)
        && gradient >= 1 && gradient <= 120)
        return gradient;
    return 60;
}

// Burn temperature, heating time and vacuum of one heating that is on.
void applyHeatingRules(Program &p, const HeatingKeys &keys, int startTemp, int rate,
                       bool vacuumOn, bool reportTime)
{
    const int lowestBurnTemp = wrapAdd(startTemp, 20);
    if (numberAt(p, keys.burnTemp) < lowestBurnTemp)
        putNumber(p, keys.burnTemp, lowestBurnTemp);

    {
        const int h = numberAt(p, keys.heatingTime);
        const int d = wrapSub(numberAt(p, keys.burnTemp), startTemp);
        int implied = 0;
        if (!impliedGradient(d, h, &implied) || implied != rate) {
            const int time = heatingTimeForGradient(d, rate);
            if (reportTime) {
                std::printf("heattime: %d \n", time);
                std::fflush(stdout);
            }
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

void T47progs::initHeat1Gradient()
{
    const Program &p = currentProgram();
    heat1Gradient = storedRate(p, FirstHeating, startTemp1(p));
}

void T47progs::initHeat2Gradient()
{
    const Program &p = currentProgram();
    heat2Gradient = storedRate(p, SecondHeating, startTemp2(p));
}

void T47progs::applyPhaseRules()
{
    Program &p = currentProgram();

    const bool heat1On = switchAt(p, FirstHeating.enabled);
    const bool vac1On = switchAt(p, FirstHeating.vacEnabled);
    if (heat1On)
        applyHeatingRules(p, FirstHeating, startTemp1(p), heat1Gradient, vac1On, false);

    // The second heating starts where the first one, as corrected, ends.
    const bool heat2On = switchAt(p, SecondHeating.enabled);
    const bool vac2On = switchAt(p, SecondHeating.vacEnabled);
    if (heat2On)
        applyHeatingRules(p, SecondHeating, startTemp2(p), heat2Gradient, vac2On, true);

    if (switchAt(p, progkey::CoolingEnabled)) {
        const int highest = wrapSub(startTempCooling(p), 20);
        if (numberAt(p, progkey::CoolingTemp) > highest)
            putNumber(p, progkey::CoolingTemp, highest);
    }
}

// The phase-rule members of the main window: they apply the rules of
// editing/programrules.h to the current program with the stored heating rates.
#include "app/t47progs.h"
#include "editing/programrules.h"

void T47progs::initHeat1Gradient()
{
    heat1Gradient = storedHeatingRate(currentProgram(), Heating::First);
}

void T47progs::initHeat2Gradient()
{
    heat2Gradient = storedHeatingRate(currentProgram(), Heating::Second);
}

void T47progs::applyPhaseRules()
{
    ::applyPhaseRules(currentProgram(), heat1Gradient, heat2Gradient);
}

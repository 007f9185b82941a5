// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::initHeat1Gradient() {}
void T47progs::initHeat2Gradient() {}
void T47progs::applyPhaseRules() {}

// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::buildCoolingWindow() {}
void T47progs::saverow4displaywindow() {}
void T47progs::closerow4displaywindow() {}
void T47progs::enablerow4displaywindow(int) {}

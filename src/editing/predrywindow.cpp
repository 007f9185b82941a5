// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::buildPreDryWindow() {}
void T47progs::saverow1displaywindow() {}
void T47progs::closerow1displaywindow() {}
void T47progs::enablerow1displaywindow(int) {}
void T47progs::row1Time1Changed() {}
void T47progs::row1Time2Changed() {}
void T47progs::row1Time3Changed() {}
void T47progs::row1Lift1Changed() {}
void T47progs::row1Lift2Changed() {}
void T47progs::row1Lift3Changed() {}

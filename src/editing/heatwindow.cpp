// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::buildHeat1Window() {}
void T47progs::buildHeat2Window() {}
void T47progs::saverow2displaywindow() {}
void T47progs::saverow3displaywindow() {}
void T47progs::closerow2displaywindow() {}
void T47progs::closerow3displaywindow() {}
void T47progs::enablerow2displaywindow(int) {}
void T47progs::enablerow3displaywindow(int) {}
void T47progs::row1TimeChanged() {}
void T47progs::row3TimeChanged() {}
void T47progs::row1TempChanged() {}
void T47progs::row3TempChanged() {}
void T47progs::row2GradChanged() {}
void T47progs::row3GradChanged() {}

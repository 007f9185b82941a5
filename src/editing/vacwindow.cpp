// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::buildVac1Window() {}
void T47progs::buildVac2Window() {}
void T47progs::savevac1displaywindow() {}
void T47progs::savevac2displaywindow() {}
void T47progs::closevac1displaywindow() {}
void T47progs::closevac2displaywindow() {}
void T47progs::enablevac1displaywindow(int) {}
void T47progs::enablevac2displaywindow(int) {}
void T47progs::vac1TempChanged(int) {}
void T47progs::vac2TempChanged(int) {}

// PLACEHOLDER
#include "app/t47progs.h"
void T47progs::doubleclickTabElement() {}
void T47progs::buildNameWindow() {}
void T47progs::savenamewindow() {}
void T47progs::closenamewindow() {}
void T47progs::nameEditSameLanguage(int) {}

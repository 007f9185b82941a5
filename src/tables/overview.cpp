// PLACEHOLDER - replaced by the real overview code
#include "app/t47progs.h"
#include <QWidget>
void T47progs::buildPhaseOverview() { phaseStrip = new QWidget; preDryPanel = new QWidget; heat1Panel = new QWidget; heat2Panel = new QWidget; coolingPanel = new QWidget; }
void T47progs::buildDetailOverview() { detailStrip = new QWidget; preDryDetailPanel = new QWidget; vac1Panel = new QWidget; vac2Panel = new QWidget; }
void T47progs::buildProgramHeader() { headerPanel = new QWidget; }
void T47progs::showProgram(int, int) {}
void T47progs::showActiveProgram() {}

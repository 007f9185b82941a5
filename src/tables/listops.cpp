// PLACEHOLDER - replaced by the real list operations
#include "app/t47progs.h"
#include <QVBoxLayout>
void T47progs::createTableButtons() { loadedButtons = new QVBoxLayout; editButtons = new QVBoxLayout; }
void T47progs::openNewProgramWindow() {}
void T47progs::compactLoadedPrograms() {}
void T47progs::fillEmptyLocalizedNames() {}
void T47progs::button3Click() {}
void T47progs::button4Click() {}
void T47progs::copySelected() {}
void T47progs::deleteSelection() {}
void T47progs::tab2NewProg() {}
void T47progs::tab2MoveUp() {}
void T47progs::tab2MoveDown() {}
void T47progs::savenamelightwindow() {}
void T47progs::closenamelightwindow() {}

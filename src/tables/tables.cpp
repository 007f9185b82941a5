// PLACEHOLDER - replaced by the real table code
#include "app/t47progs.h"
#include <QAction>
#include <QTableWidget>
void T47progs::createLoadedTable() { loadedTable = new QTableWidget; loadedSelection = loadedTable->selectionModel(); }
void T47progs::createEditTable() { editCount = 0; editTable = new QTableWidget; editSelection = editTable->selectionModel(); }
void T47progs::fillLoadedTable() {}
void T47progs::fillEditTable() {}
void T47progs::setActiveTable(int table) { activeTable = table; }
int T47progs::editInsertionPoint() { return editCount; }
int T47progs::currentLanguage() const { for (int i = 0; i < LanguageCount; ++i) if (languageActions[i] && languageActions[i]->isChecked()) return i; return -1; }
void T47progs::onClick2() {}
void T47progs::tableSingleClick() {}
void T47progs::table2SingleClick() {}

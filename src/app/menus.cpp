// PLACEHOLDER - replaced by the real menus
#include "app/t47progs.h"
#include <QAction>
#include <QActionGroup>
void T47progs::createActions() {}
void T47progs::createMenus() { languageGroup = new QActionGroup(this); const char *labels[] = {"De","En","Fr","It","Es","Pt","Zh"}; for (int i = 0; i < LanguageCount; ++i) { languageActions[i] = new QAction(QString::fromLatin1(labels[i]), this); languageActions[i]->setCheckable(true); languageGroup->addAction(languageActions[i]); } }
void T47progs::createToolBar() {}
void T47progs::retranslateUi() {}
void T47progs::languageSelect(QAction *) {}
void T47progs::helpcontents() {}
void T47progs::helpcontents2() {}
void T47progs::aboutwindow() {}
void T47progs::aboutWindowOkButton() {}
void T47progs::table1HeaderClick(int) {}
void T47progs::table2HeaderClick(int) {}

// Opening the main window: shared by main() and the tests, so that both see
// the same window.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <memory>

class T47progs;

// Creates the main window (which reads the per-user folder and the standard
// set), gives it its size, margins and title, and shows it.
std::unique_ptr<T47progs> showMainWindow();

#endif // MAINWINDOW_H

/*
 * Runs the program: it shows the main window, runs the event loop and returns the loop's exit
 * code.
 */
#include "app/mainwindow.h"
#include "app/t47progs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int result = 0;
    {
        // The window belongs to this block, so it is destroyed when the loop ends and before the
        // QApplication is.
        const std::unique_ptr<T47progs> window = showMainWindow();
        result = app.exec();
    }
    return result;
}

// Start-up as the program does it (see src/app/main.cpp): the main window with
// the start-up set is built, sized, titled and shown; the process quits as soon
// as the event loop has painted it.
#include "app/mainwindow.h"
#include "app/t47progs.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int result = 0;
    {
        const std::unique_ptr<T47progs> window = showMainWindow();
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        result = app.exec();
    }
    return result;
}

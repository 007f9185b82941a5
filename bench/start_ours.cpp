// Start-up as the program does it (see src/app/main.cpp): the main window with
// the start-up set is built, sized, titled and shown; the process quits as soon
// as the event loop has painted it.
#include "app/t47progs.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int result = 0;
    {
        auto window = std::make_unique<T47progs>();
        window->resize(760, 750);
        window->setMinimumSize(760, 700);
        window->setContentsMargins(0, 0, 0, 0);
        window->setWindowTitle(QStringLiteral("QUMA Ignisto k-Arc"));
        window->show();
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        result = app.exec();
    }
    return result;
}

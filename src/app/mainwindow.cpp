/*
 * Builds the main window at 760 x 750, with a 760 x 700 minimum and no margins, titles it and
 * shows it before the caller takes ownership.
 */
#include "app/mainwindow.h"
#include "app/t47progs.h"

std::unique_ptr<T47progs> showMainWindow()
{
    auto window = std::make_unique<T47progs>();
    window->resize(760, 750);
    window->setMinimumSize(760, 700);
    window->setContentsMargins(0, 0, 0, 0);
    window->setWindowTitle(QStringLiteral("QUMA Ignisto k-Arc"));
    window->show();
    return window;
}

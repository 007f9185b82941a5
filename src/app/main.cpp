#include "app/t47progs.h"

#include <QApplication>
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
        result = app.exec();
    }
    return result;
}

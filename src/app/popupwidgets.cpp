#include "app/popupwidgets.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

QPushButton *dialogButton(const char *icon)
{
    auto *button = new QPushButton;
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 32));
    return button;
}

QLabel *iconLabel(const char *image)
{
    auto *label = new QLabel;
    label->setPixmap(QPixmap(QString::fromLatin1(image)));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

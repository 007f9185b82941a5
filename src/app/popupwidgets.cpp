#include "app/popupwidgets.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QFont popupFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

QVBoxLayout *popupColumn(const QString &title)
{
    auto *label = new QLabel(title);
    label->setFont(popupFont());
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch(0);
    titleRow->addWidget(label);
    titleRow->addStretch(0);
    auto *column = new QVBoxLayout;
    column->addLayout(titleRow);
    column->addSpacing(10);
    return column;
}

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

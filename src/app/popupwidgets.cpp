#include "app/popupwidgets.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// The icons go with the application object, before the toolkit shuts down.
void clearIconCache()
{
    iconCache().clear();
}

} // namespace

QIcon embeddedIcon(const QString &path)
{
    QHash<QString, QIcon> &icons = iconCache();
    auto it = icons.find(path);
    if (it == icons.end()) {
        if (icons.isEmpty())
            qAddPostRoutine(clearIconCache);
        it = icons.insert(path, QIcon(path));
    }
    return *it;
}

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
    button->setIcon(embeddedIcon(QString::fromLatin1(icon)));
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

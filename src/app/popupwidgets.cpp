/*
 * Builds the small parentless widgets and layouts from which the pop-up windows and message boxes
 * are put together. Each helper returns a new object for the caller to place in a layout. The
 * widget that layout is finally set on becomes the owner. Icons and pictures come by name from the
 * embedded image cache.
 */
#include "app/popupwidgets.h"
#include "app/imagecache.h"
#include "editing/mytime.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>


QFont popupFont()
{
    // A new font on each call. Where Arial is missing, Qt chooses a similar font.
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

QHBoxLayout *titleRow(const QString &title)
{
    auto *label = new QLabel(title);
    label->setFont(popupFont());
    auto *row = new QHBoxLayout;
    // The equal stretches on both sides keep the label centred however wide the window is.
    row->addStretch(0);
    row->addWidget(label);
    row->addStretch(0);
    return row;
}

QVBoxLayout *popupColumn(const QString &title)
{
    auto *column = new QVBoxLayout;
    column->addLayout(titleRow(title));
    column->addSpacing(10);
    return column;
}

QPushButton *dialogButton(const char *icon)
{
    auto *button = new QPushButton;
    button->setIcon(embeddedIcon(icon));
    button->setIconSize(QSize(32, 32));
    return button;
}

QLabel *iconLabel(const char *image)
{
    auto *label = new QLabel;
    label->setPixmap(embeddedPixmap(image));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QHBoxLayout *okCancelRow(QPushButton **ok, QPushButton **cancel)
{
    // Both buttons are made even when the caller asks for neither of them, and they live in the
    // returned row either way.
    QPushButton *okButton = dialogButton("ok");
    okButton->setObjectName(QLatin1String(OkButtonName));
    QPushButton *cancelButton = dialogButton("cancel");
    cancelButton->setObjectName(QLatin1String(CancelButtonName));
    auto *row = new QHBoxLayout;
    row->addWidget(cancelButton);
    row->addStretch(0);
    row->addWidget(okButton);
    if (ok)
        *ok = okButton;
    if (cancel)
        *cancel = cancelButton;
    return row;
}

QHBoxLayout *spreadRow(QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    row->addWidget(left);
    row->addStretch(0);
    row->addWidget(right);
    return row;
}

QHBoxLayout *iconInputGroup(QWidget *icon, QWidget *input)
{
    auto *group = new QHBoxLayout;
    group->addWidget(icon, 1);
    group->addWidget(input, 1);
    return group;
}

void addIconInput(QHBoxLayout *row, QWidget *icon, QWidget *input)
{
    row->addWidget(icon, 1);
    row->addWidget(input, 1);
    row->addStretch(0);
}

myTime *durationEdit(const char *format, const QTime &maximum)
{
    // Without a valid maximum (the default QTime()), the edit keeps the range it was built with.
    // With QTime(0, 40, 0), for example, it is held to 00:00 .. 40:00, which is StageTimeMax.
    auto *edit = new myTime;
    edit->setDisplayFormat(QString::fromLatin1(format));
    if (maximum.isValid())
        setTimeRangeClamped(edit, QTime(0, 0, 0), maximum);
    edit->setFixedWidth(80);
    // With wrapping on, stepping up past the maximum goes on from 00:00, and stepping down past
    // 00:00 goes on from the maximum.
    edit->setWrapping(true);
    return edit;
}

QSpinBox *numberBox(int minimum, int maximum)
{
    auto *box = new QSpinBox;
    // QSpinBox keeps both typed and stepped values within the range.
    box->setRange(minimum, maximum);
    box->setFixedWidth(80);
    return box;
}

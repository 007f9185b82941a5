// Small widgets and rows that the pop-up windows and message boxes share.
// Every pop-up window is built from these: a column opened by its title row,
// rows of range hints and of icon + input groups, and the OK/Cancel row.
#ifndef POPUPWIDGETS_H
#define POPUPWIDGETS_H

#include <QHBoxLayout>
#include <QObject>
#include <QPushButton>
#include <QTime>

class QFont;
class QLabel;
class QSpinBox;
class QString;
class QVBoxLayout;
class QWidget;
class myTime;

// Arial, 12 points, bold: titles, captions and message boxes.
QFont popupFont();
// The title centred in popupFont().
QHBoxLayout *titleRow(const QString &title);
// The column of a pop-up window, opened by its title row and 10 pixels of
// space.
QVBoxLayout *popupColumn(const QString &title);

// A push button without text showing the embedded icon <icon> at 32 x 32
// (OK, Cancel).
QPushButton *dialogButton(const char *icon);
// A label showing the embedded picture <image> at its natural size, fixed in
// both directions.
QLabel *iconLabel(const char *image);

// Object names of the OK and Cancel buttons of every pop-up window, by which
// the tests find them.
constexpr const char *OkButtonName = "okButton";
constexpr const char *CancelButtonName = "cancelButton";

// The button row closing a pop-up window: Cancel on the left, OK on the
// right, named OkButtonName and CancelButtonName. `ok` and `cancel` receive
// the buttons when not null.
QHBoxLayout *okCancelRow(QPushButton **ok = nullptr, QPushButton **cancel = nullptr);
// The same with the buttons' clicks connected to slots of `receiver`.
template <class Receiver>
QHBoxLayout *okCancelRow(Receiver *receiver, void (Receiver::*okSlot)(), void (Receiver::*cancelSlot)())
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QHBoxLayout *row = okCancelRow(&ok, &cancel);
    QObject::connect(ok, &QPushButton::clicked, receiver, okSlot);
    QObject::connect(cancel, &QPushButton::clicked, receiver, cancelSlot);
    return row;
}

// Two widgets at the ends of a row (range hints above their inputs).
QHBoxLayout *spreadRow(QWidget *left, QWidget *right);
// An icon and its input side by side, each with stretch factor 1, as a group
// for a row of the window.
QHBoxLayout *iconInputGroup(QWidget *icon, QWidget *input);
// An icon and its input added to a row, each with stretch factor 1, followed
// by a stretch.
void addIconInput(QHBoxLayout *row, QWidget *icon, QWidget *input);

// A duration edit 80 pixels wide in the given display format that wraps when
// stepped; held within 00:00 .. maximum when a maximum is given.
myTime *durationEdit(const char *format, const QTime &maximum = QTime());
// A number box 80 pixels wide with the given range.
QSpinBox *numberBox(int minimum, int maximum);

#endif // POPUPWIDGETS_H

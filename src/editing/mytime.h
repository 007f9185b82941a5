// The duration editor: a time edit whose steps carry from one section into the
// next, so that it behaves like one count of seconds.
#ifndef MYTIME_H
#define MYTIME_H

#include <QTimeEdit>

class myTime : public QTimeEdit
{
    Q_OBJECT
public:
    myTime() : QTimeEdit(nullptr) {}
    void stepBy(int steps) override;
};

// Seconds from 00:00:00 to the edit's time.
int durationSeconds(const QTimeEdit *edit);
// Setting a value or a range holds the time within the range: a time beyond
// one end stops at that end (the edits wrap only when stepped). An invalid
// time or range is ignored.
void setTimeClamped(QTimeEdit *edit, const QTime &time);
void setTimeRangeClamped(QTimeEdit *edit, const QTime &minimum, const QTime &maximum);
// Sets the edit to s seconds as a time of day, held within its range: any
// count beyond an end (an hour or more in a minutes:seconds edit, a negative
// one) stops at that end.
void setDurationSeconds(QTimeEdit *edit, int seconds);
// QTime for s seconds (invalid when s is negative or a day or more).
QTime durationTime(int seconds);
// The display format of a heating or vacuum time: "h:mm:ss" above
// LongFormatAbove (3450 s, app/limits.h), "mm:ss" up to it; `longFormat`
// records which one the edit shows.
// As a window opens on `seconds`: sets the format and the flag, and makes the
// minute section current.
void setDurationFormat(QTimeEdit *edit, bool &longFormat, int seconds);
// As the time changes: changes the format only when the mode flips, and
// keeps the minute or second section current.
void switchDurationFormat(QTimeEdit *edit, bool &longFormat, const QTime &time);

#endif // MYTIME_H

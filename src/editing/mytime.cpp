/*
 * Treats a QTimeEdit as a count of seconds since midnight. durationSeconds reads that count and
 * durationTime turns a count back into a QTime. The clamped setters turn wrapping off only while a
 * value or range is set, so that a value beyond an end stops at that end. myTime's stepBy steps by
 * the size in seconds of the current section, so a step carries between sections. The format
 * helpers switch an edit between "mm:ss" and "h:mm:ss" and keep the choice in a flag that the
 * caller owns; each of the four T47progs slots passes its own edit and flag.
 */
#include "editing/mytime.h"
#include "app/t47progs.h"
#include "app/limits.h"

int durationSeconds(const QTimeEdit *edit)
{
    return QTime(0, 0, 0).secsTo(edit->time());
}

QTime durationTime(int seconds)
{
    // Splits the count into fields, so 3725 gives 1 h, 125 / 60 = 2 min and 5 s, which is
    // 01:02:05.
    return QTime(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

void setTimeClamped(QTimeEdit *edit, const QTime &time)
{
    if (!time.isValid())
        return;
    const bool wrapping = edit->wrapping();
    // The edit's own wrapping setting is restored right after, so only this set is held at the
    // range ends; stepping keeps whatever the edit was given.
    edit->setWrapping(false);
    edit->setTime(time);
    edit->setWrapping(wrapping);
}

void setTimeRangeClamped(QTimeEdit *edit, const QTime &minimum, const QTime &maximum)
{
    if (!minimum.isValid() || !maximum.isValid())
        return;
    const bool wrapping = edit->wrapping();
    edit->setWrapping(false);
    edit->setTimeRange(minimum, maximum);
    edit->setWrapping(wrapping);
}

void setDurationSeconds(QTimeEdit *edit, int seconds)
{
    // Held at the nearer end of the range before forming a time, so that an
    // hour or more, a day or more or a negative count never forms a time that
    // the edit ignores.
    const QTime zero(0, 0, 0);
    const int lowest = zero.secsTo(edit->minimumTime());
    const int highest = zero.secsTo(edit->maximumTime());
    // The upper bound is raised to at least the lower one to keep qBound's min <= max
    // precondition. For a range of 00:00:00 to 00:59:59, 4000 s stops at 3599 s, which is
    // 00:59:59.
    setTimeClamped(edit, durationTime(qBound(lowest, seconds, qMax(lowest, highest))));
}

void myTime::stepBy(int steps)
{
    // The second section, and any other, steps by 1 s. At 00:59:30 with the minute section
    // current, one step gives 3570 + 60 = 3630 s, which is 01:00:30; the step carries into the
    // hour.
    int factor = 1;
    if (currentSection() == QDateTimeEdit::MinuteSection)
        factor = 60;
    else if (currentSection() == QDateTimeEdit::HourSection)
        factor = 3600;
    const int total = durationSeconds(this) + steps * factor;
    setTime(durationTime(total));
}

namespace {

void setLongFormat(QTimeEdit *edit, bool &longFormat, bool wantLong)
{
    edit->setDisplayFormat(wantLong ? QStringLiteral("h:mm:ss") : QStringLiteral("mm:ss"));
    longFormat = wantLong;
}

} // namespace

void setDurationFormat(QTimeEdit *edit, bool &longFormat, int seconds)
{
    // Only a count strictly above LongFormatAbove gets the long format. The minute section is made
    // current after the format is set, because setting the format rebuilds the sections.
    setLongFormat(edit, longFormat, seconds > LongFormatAbove);
    edit->setCurrentSection(QDateTimeEdit::MinuteSection);
}

void switchDurationFormat(QTimeEdit *edit, bool &longFormat, const QTime &time)
{
    const int s = QTime(0, 0, 0).secsTo(time);
    // Read before setLongFormat, because changing the display format rebuilds the sections.
    const QDateTimeEdit::Section section = edit->currentSection();
    const bool wantLong = s > LongFormatAbove;
    // When the format would stay the same, nothing is touched, so the section being typed in is
    // left where it is.
    if (wantLong == longFormat)
        return;
    setLongFormat(edit, longFormat, wantLong);
    // The short format has no hour section, so the hour and minute sections both land on minutes.
    // Every other section lands on seconds.
    if (section == QDateTimeEdit::MinuteSection || section == QDateTimeEdit::HourSection)
        edit->setCurrentSection(QDateTimeEdit::MinuteSection);
    else
        edit->setCurrentSection(QDateTimeEdit::SecondSection);
}

void T47progs::row1TimeChanged2(QTime time)
{
    switchDurationFormat(heat1TimeEdit, heat1LongFormat, time);
}

void T47progs::row3TimeChanged2(QTime time)
{
    switchDurationFormat(heat2TimeEdit, heat2LongFormat, time);
}

void T47progs::vac1TimeChanged(QTime time)
{
    switchDurationFormat(vac1TimeEdit, vac1LongFormat, time);
}

void T47progs::vac2TimeChanged(QTime time)
{
    switchDurationFormat(vac2TimeEdit, vac2LongFormat, time);
}

// Durations as text: the range hints of the phase windows and the times of
// the overview.
#ifndef DURATIONTEXT_H
#define DURATIONTEXT_H

#include <QString>

// "mm:ss" from a count of seconds; the minutes are not limited to 59 and take
// at least `minuteDigits` digits ("05:07", or "5:07" with 1).
QString minutesSeconds(int seconds, int minuteDigits = 2);
// "h:mm:ss" from a count of seconds.
QString hoursMinutesSeconds(int seconds);
// The range hint of a duration edit up to `highest` seconds shown in
// minutes: "<lowest> - mm:ss m." ("0 - 40:00 m.").
QString durationRangeText(const QString &lowest, int highest);

#endif // DURATIONTEXT_H

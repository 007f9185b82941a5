/*
 * Formats counts of seconds with integer division and remainder: 3725 seconds gives "1:02:05" as
 * h:mm:ss, and the range hint reuses minutesSeconds for its upper end.
 */
#include "editing/durationtext.h"

QString minutesSeconds(int seconds, int minuteDigits)
{
    return QString::asprintf("%0*d:%02d", minuteDigits, seconds / 60, seconds % 60);
}

QString hoursMinutesSeconds(int seconds)
{
    return QString::asprintf("%d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString durationRangeText(const QString &lowest, int highest)
{
    return lowest + QStringLiteral(" - ") + minutesSeconds(highest) + QStringLiteral(" m.");
}

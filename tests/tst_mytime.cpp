// The duration editor: steps that carry from one section into the next, and
// the switch between "mm:ss" and "h:mm:ss" above 3450 seconds.
#include "app/limits.h"
#include "editing/mytime.h"

#include <QtTest>

class MyTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void stepByKeys();
    void formatSwitch_data();
    void formatSwitch();
};

namespace {

QTime seconds(int s)
{
    // Turns a count of seconds into the QTime the edit is set with, through durationTime;
    // durationSeconds reads the value back.
    return durationTime(s);
}

} // namespace

// Registers the section enum so that it can be a data column and be fetched.
Q_DECLARE_METATYPE(QDateTimeEdit::Section)

void MyTimeTest::steps_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");

    const QDateTimeEdit::Section sec = QDateTimeEdit::SecondSection;
    const QDateTimeEdit::Section min = QDateTimeEdit::MinuteSection;
    const QDateTimeEdit::Section hour = QDateTimeEdit::HourSection;
    const QString mmss = QStringLiteral("mm:ss");
    const QString hmmss = QStringLiteral("h:mm:ss");
    // Two worked rows. At 59 s (00:59), one second up carries into the minute and gives 60
    // (01:00). At 30 s (00:30), one minute down would go below zero, so the value stays 30.
    QTest::newRow("00:59 second up carries") << mmss << 2400 << 59 << sec << 1 << 60;
    QTest::newRow("01:00 second down borrows") << mmss << 2400 << 60 << sec << -1 << 59;
    QTest::newRow("01:00 minute down") << mmss << 2400 << 60 << min << -1 << 0;
    QTest::newRow("00:30 minute down keeps") << mmss << 2400 << 30 << min << -1 << 30;
    QTest::newRow("00:00 second down keeps") << mmss << 2400 << 0 << sec << -1 << 0;
    // Beyond the range the edit wraps as the toolkit does for a set value.
    QTest::newRow("39:30 minute up wraps to 00:00") << mmss << 2400 << 2370 << min << 1 << 0;
    QTest::newRow("10:00 ten seconds up") << mmss << 2400 << 600 << sec << 10 << 610;
    QTest::newRow("0:59:59 second up") << hmmss << 7200 << 3599 << sec << 1 << 3600;
    QTest::newRow("0:59:30 minute up") << hmmss << 7200 << 3570 << min << 1 << 3630;
    // In h:mm:ss an hour step moves 3600 s, so 1800 (0:30:00) becomes 5400 (1:30:00), and the next
    // row steps back.
    QTest::newRow("0:30:00 hour up") << hmmss << 7200 << 1800 << hour << 1 << 5400;
    QTest::newRow("1:30:00 hour down") << hmmss << 7200 << 5400 << hour << -1 << 1800;
    // 86370 is 23:59:30; one minute up would pass the maximum of 86399, so the value stays.
    QTest::newRow("past midnight keeps") << hmmss << 86399 << 86370 << min << 1 << 86370;
}

void MyTimeTest::steps()
{
    QFETCH(QString, format);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(int, steps);
    QFETCH(int, expected);

    myTime edit;
    edit.setDisplayFormat(format);
    // Each row sets format, wrapping and range, then the start time and section, and takes one
    // stepBy of the given count.
    edit.setWrapping(true);
    edit.setTimeRange(QTime(0, 0, 0), seconds(maximum));
    edit.setTime(seconds(start));
    edit.setCurrentSection(section);
    // The section is checked before the step, so a row that fails here points at the set-up, not
    // at the step.
    QCOMPARE(edit.currentSection(), section);
    edit.stepBy(steps);
    QCOMPARE(durationSeconds(&edit), expected);
}

// The keyboard reaches the same rule.
void MyTimeTest::stepByKeys()
{
    myTime edit;
    edit.setDisplayFormat(QStringLiteral("mm:ss"));
    edit.setWrapping(true);
    edit.setTimeRange(QTime(0, 0, 0), QTime(0, 40, 0));
    edit.setTime(QTime(0, 0, 59));
    edit.show();
    // Key clicks need a shown, exposed widget.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCurrentSection(QDateTimeEdit::SecondSection);
    // Up in the seconds section at 00:59 carries into 01:00, and the text shows it.
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.time(), QTime(0, 1, 0));
    QCOMPARE(edit.text(), QStringLiteral("01:00"));
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.time(), QTime(0, 0, 59));

    edit.setTime(QTime(0, 0, 30));
    edit.setCurrentSection(QDateTimeEdit::MinuteSection);
    // Down in the minutes at 00:30 would go below zero, so the time stays.
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.time(), QTime(0, 0, 30));
}

void MyTimeTest::formatSwitch_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTimeEdit::Section>("sectionAfter");

    const QDateTimeEdit::Section sec = QDateTimeEdit::SecondSection;
    const QDateTimeEdit::Section min = QDateTimeEdit::MinuteSection;
    const QDateTimeEdit::Section hour = QDateTimeEdit::HourSection;
    // 3000 s is 50:00. Reaching 3451 switches to h:mm:ss and shows 0:57:31, while 3450 stays at
    // 57:30. The short format has no hour section, so a row that starts in the hour section ends
    // in the minutes.
    QTest::newRow("3450 stays short") << 3000 << min << 3450 << "57:30" << min;
    QTest::newRow("3451 turns long") << 3000 << min << 3451 << "0:57:31" << min;
    QTest::newRow("long back to 3450") << 3451 << min << 3450 << "57:30" << min;
    QTest::newRow("long stays long") << 3600 << sec << 3451 << "0:57:31" << sec;
    QTest::newRow("second section stays") << 3000 << sec << 4000 << "1:06:40" << sec;
    QTest::newRow("hour section gives minute") << 4000 << hour << 3000 << "50:00" << min;
}

void MyTimeTest::formatSwitch()
{
    QFETCH(int, start);
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(int, target);
    QFETCH(QString, text);
    QFETCH(QDateTimeEdit::Section, sectionAfter);

    myTime edit;
    // The start format is picked by hand. The connection is made after the first setTime, so only
    // the change to the target goes through switchDurationFormat.
    bool longFormat = start > LongFormatAbove;
    edit.setDisplayFormat(longFormat ? QStringLiteral("h:mm:ss") : QStringLiteral("mm:ss"));
    edit.setWrapping(true);
    edit.setTimeRange(QTime(0, 0, 0), QTime(2, 0, 0));
    edit.setTime(seconds(start));
    connect(&edit, &QTimeEdit::timeChanged,
            [&](QTime time) { switchDurationFormat(&edit, longFormat, time); });
    edit.setCurrentSection(section);
    const QString formatBefore = edit.displayFormat();

    edit.setTime(seconds(target));
    QCOMPARE(longFormat, target > LongFormatAbove);
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.currentSection(), sectionAfter);
    // When both values lie on the same side of LongFormatAbove, the display format must not
    // change.
    if ((start > LongFormatAbove) == (target > LongFormatAbove))
        QCOMPARE(edit.displayFormat(), formatBefore);
}

QTEST_MAIN(MyTimeTest)
#include "tst_mytime.moc"

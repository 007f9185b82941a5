// The two vacuum windows, opened from the overview: the maximal vacuum time
// and its label, the start-temperature range, shortening on a new start
// temperature, the display format, and OK without the phase rules.
#include "testsupport.h"

#include "editing/mytime.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Opens one vacuum window on a program that is the only entry in the edit list: it stores the
// program as entry 0, rebuilds the table, selects row 0 and clicks the panel. A window number of 1
// clicks the first vacuum panel and any other value clicks the second.
struct Fixture : WindowFixture {
    Fixture(const Program &program, int window)
    {
        w->editPrograms[0] = program;
        w->editCount = 1;
        w->fillEditTable();
        clickCell(w->editTable, 0);
        QTest::mouseClick(window == 1 ? w->vac1Panel : w->vac2Panel, Qt::LeftButton);
    }
    // Returns a reference into the window's own edit list, not a copy, so after OK the test reads
    // what the window wrote back.
    Program &program() { return w->editPrograms[0]; }
};

// Pre-drying off (the 1st heating starts at 60), 1st heating on with the
// given ramp and hold, 1st vacuum on.
Program vacuumProgram(int burnTemp, int heatingTime, int holdTime, int startTemp, int time)
{
    // With pre-drying off the 1st heating ramps up from 60, so its rate is (burnTemp - 60) /
    // heatingTime degrees per second; with 500, 440 that is 1 °C/s.
    Program p = templateCopy();
    putSwitch(p, progkey::PreDryEnabled, false);
    putSwitch(p, progkey::Heat1Enabled, true);
    putNumber(p, progkey::Heat1BurnTemp, burnTemp);
    putNumber(p, progkey::Heat1HeatingTime, heatingTime);
    putNumber(p, progkey::Heat1BurnTime, holdTime);
    putSwitch(p, progkey::Vac1Enabled, true);
    putNumber(p, progkey::Vac1StartTemp, startTemp);
    putNumber(p, progkey::Vac1Time, time);
    return p;
}

void typeNumber(QSpinBox *box, int value)
{
    // Types the decimal text and presses Enter, so the spin box commits the value and emits its
    // change as a user edit would.
    typeAndEnter(box, QString::number(value));
}

QString degrees(int low, int high)
{
    // The low end comes first even when it is above the high end, as in the "600 - 500" label
    // expected when pre-drying is hotter than the heating.
    return QString::fromUtf8("%1 - %2 \u00b0C").arg(low).arg(high);
}

} // namespace

class VacWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void maximalTime_data();
    void maximalTime();
    void startTempShortensButNeverLengthens();
    void burnTempNotAboveStartGivesHoldTime();
    void okStoresWithoutPhaseRules();
    void enabledSwitch_data();
    void enabledSwitch();
    void cancelStoresNothing();
    void secondWindowStartsAtSecondHeating_data();
    void secondWindowStartsAtSecondHeating();
    void onlySecondWindowReportsStartTemp();
};

// The maximal time is the rest of the ramp from the stored start plus the hold. For "260 s": (500
// - 300) / ((500 - 60) / 440) + 60 = 200 + 60 = 260, shown as 04:20. The format depends on the
// stored time: above 3450 s it is h:mm:ss, even when the shown time is shorter.
void VacWindowTest::maximalTime_data()
{
    QTest::addColumn<int>("burnTemp");
    QTest::addColumn<int>("heatingTime");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("startTemp");
    QTest::addColumn<int>("storedTime");
    QTest::addColumn<QString>("limitLabel");
    QTest::addColumn<int>("shownTime");
    QTest::addColumn<int>("shownStart");
    QTest::addColumn<QString>("format");

    const QString mmss = QStringLiteral("mm:ss");
    const QString hmmss = QStringLiteral("h:mm:ss");
    QTest::newRow("260 s") << 500 << 440 << 60 << 300 << 600
                           << "00:00 - 04:20 m." << 260 << 300 << mmss;
    // (300 - 60) / (240 / 3600) is 3600 in exact arithmetic, but the limit is truncated after a
    // division that lands just under it, so 3599 is expected. The stored 3600 still selects the
    // long format.
    QTest::newRow("extended precision 3599 not 3600") << 300 << 3600 << 0 << 60 << 3600
                           << "00:00 - 59:59 m." << 3599 << 60 << hmmss;
    // (660 - 60) / (600 / 1200) + 2400 = 1200 + 2400 = 3600, so the label switches to its hour
    // form while the stored 3000 keeps the short format.
    QTest::newRow("hour form of the label") << 660 << 1200 << 2400 << 60 << 3000
                           << "00:00 - 1:00:00 m." << 3000 << 60 << mmss;
    QTest::newRow("3451 s opens long") << 660 << 1200 << 2400 << 60 << 3451
                           << "00:00 - 1:00:00 m." << 3451 << 60 << hmmss;
    QTest::newRow("3450 s opens short") << 660 << 1200 << 2400 << 60 << 3450
                           << "00:00 - 1:00:00 m." << 3450 << 60 << mmss;
    // The limit belongs to the stored 40, though the box can only show 60.
    QTest::newRow("stored start below T0") << 500 << 440 << 60 << 40 << 600
                           << "00:00 - 08:40 m." << 520 << 60 << mmss;
    // A start equal to the burn temperature leaves no ramp, so only the 75 s hold remains.
    QTest::newRow("start at burn temperature") << 500 << 440 << 75 << 500 << 600
                           << "00:00 - 01:15 m." << 75 << 500 << mmss;
    // With a heating time of 0 the ramp contributes nothing and the limit is the 90 s hold alone.
    QTest::newRow("no ramp time") << 500 << 0 << 90 << 300 << 600
                           << "00:00 - 01:30 m." << 90 << 300 << mmss;
    // A stored time under the 260 s limit is kept as it is. Only longer times are cut down to the
    // limit.
    QTest::newRow("within the limit stays") << 500 << 440 << 60 << 300 << 200
                           << "00:00 - 04:20 m." << 200 << 300 << mmss;
}

void VacWindowTest::maximalTime()
{
    QFETCH(int, burnTemp);
    QFETCH(int, heatingTime);
    QFETCH(int, holdTime);
    QFETCH(int, startTemp);
    QFETCH(int, storedTime);
    QFETCH(QString, limitLabel);
    QFETCH(int, shownTime);
    QFETCH(int, shownStart);
    QFETCH(QString, format);

    // All rows open the first window; storedTime is the time written into the program before
    // opening, and shownTime is what the editor must show after any cut.
    Fixture f(vacuumProgram(burnTemp, heatingTime, holdTime, startTemp, storedTime), 1);
    T47progs *w = f.w.get();
    QVERIFY(w->vac1Window && w->vac1Window->isVisible());
    QCOMPARE(w->vac1Window->objectName(), QStringLiteral("wv2"));
    QCOMPARE(w->vac1Window->size(), QSize(270, 230));
    QCOMPARE(w->vac1TimeRangeLabel->text(), limitLabel);
    QCOMPARE(durationSeconds(w->vac1TimeEdit), shownTime);
    QCOMPARE(w->vac1TimeEdit->displayFormat(), format);
    QCOMPARE(w->vac1LongFormat, format == QStringLiteral("h:mm:ss"));
    // The time editor opens with its minute section selected.
    QCOMPARE(w->vac1TimeEdit->currentSection(), QDateTimeEdit::MinuteSection);
    QCOMPARE(w->vac1TempBox->value(), shownStart);
    // The lower bound is the 60 at which the 1st heating starts, and the upper bound is its burn
    // temperature.
    QCOMPARE(w->vac1TempBox->minimum(), 60);
    QCOMPARE(w->vac1TempBox->maximum(), burnTemp);
    QCOMPARE(w->vac1TempRangeLabel->text(), degrees(60, burnTemp));

    // OK hides the window, re-enables the central panel and writes back exactly the shown duration
    // and start temperature.
    QTest::mouseClick(findOkButton(w->vac1Window), Qt::LeftButton);
    QVERIFY(!w->vac1Window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QCOMPARE(numberAt(f.program(), progkey::Vac1Time), shownTime);
    QCOMPARE(numberAt(f.program(), progkey::Vac1StartTemp), shownStart);
}

void VacWindowTest::startTempShortensButNeverLengthens()
{
    Fixture f(vacuumProgram(500, 440, 60, 300, 250), 1);
    T47progs *w = f.w.get();
    QCOMPARE(durationSeconds(w->vac1TimeEdit), 250);

    // (500 - 400) / 1 + 60 = 160, which is below the shown 250, so the time is cut to 160.
    typeNumber(w->vac1TempBox, 400);   // limit 160 s
    QCOMPARE(durationSeconds(w->vac1TimeEdit), 160);
    QCOMPARE(w->vac1TimeEdit->maximumTime(), durationTime(160));
    QCOMPARE(w->vac1TimeRangeLabel->text(), QStringLiteral("00:00 - 02:40 m."));

    // (500 - 100) + 60 = 460 raises only the maximum; the time already cut to 160 is not raised
    // again.
    typeNumber(w->vac1TempBox, 100);   // limit 460 s
    QCOMPARE(durationSeconds(w->vac1TimeEdit), 160);
    QCOMPARE(w->vac1TimeEdit->maximumTime(), durationTime(460));
    QCOMPARE(w->vac1TimeRangeLabel->text(), QStringLiteral("00:00 - 07:40 m."));

    // Setting the editor directly checks that the raised maximum of 460 accepts 400 and that OK
    // stores it.
    w->vac1TimeEdit->setTime(durationTime(400));
    QTest::mouseClick(findOkButton(w->vac1Window), Qt::LeftButton);
    QCOMPARE(numberAt(f.program(), progkey::Vac1StartTemp), 100);
    QCOMPARE(numberAt(f.program(), progkey::Vac1Time), 400);
    // After OK the overview label shows the new start temperature.
    QCOMPARE(w->vac1TempLabel->text(), QStringLiteral("100"));
}

void VacWindowTest::burnTempNotAboveStartGivesHoldTime()
{
    // Pre-drying at 600 while the heating burns at 500: the ramp has no
    // meaning, so only the 90 s hold bounds the vacuum.
    Program p = vacuumProgram(500, 440, 90, 300, 600);
    putSwitch(p, progkey::PreDryEnabled, true);
    putNumber(p, progkey::PreDryTemp, 600);
    Fixture f(p, 1);
    T47progs *w = f.w.get();
    QVERIFY(w->vac1Window->isVisible());
    // The start box is pinned to the pre-drying temperature, so its minimum and maximum are both
    // 600.
    QCOMPARE(w->vac1TempBox->minimum(), 600);
    QCOMPARE(w->vac1TempBox->maximum(), 600);
    QCOMPARE(w->vac1TempRangeLabel->text(), degrees(600, 500));
    QCOMPARE(durationSeconds(w->vac1TimeEdit), 90);
    QCOMPARE(w->vac1TimeEdit->maximumTime(), durationTime(90));
    QCOMPARE(w->vac1TimeRangeLabel->text(), QStringLiteral("00:00 - 01:30 m."));
}

// Only the vacuum values change on OK; the burn temperature, heating time, cooling temperature and
// plateau pressure read the same afterwards.
void VacWindowTest::okStoresWithoutPhaseRules()
{
    // A burn temperature below S1 + 20 and a cooling temperature above the
    // heating: the phase rules would change both.
    Program p = vacuumProgram(75, 440, 60, 60, 30);
    putSwitch(p, progkey::CoolingEnabled, true);
    putNumber(p, progkey::CoolingTemp, 1000);
    Fixture f(p, 1);
    T47progs *w = f.w.get();
    const int heatingTime = numberAt(f.program(), progkey::Heat1HeatingTime);
    // 70 lies within the 60 - 75 range of the box.
    typeNumber(w->vac1TempBox, 70);
    QTest::mouseClick(findOkButton(w->vac1Window), Qt::LeftButton);
    QCOMPARE(numberAt(f.program(), progkey::Vac1StartTemp), 70);
    QCOMPARE(numberAt(f.program(), progkey::Heat1BurnTemp), 75);
    QCOMPARE(numberAt(f.program(), progkey::Heat1HeatingTime), heatingTime);
    QCOMPARE(numberAt(f.program(), progkey::CoolingTemp), 1000);
    // This reads the plateau's Pressure attribute straight by its path, which has no progkey
    // constant here.
    QCOMPARE(valueAt(f.program(), "CProgram.VacPlateau.<xmlattr>.Pressure"), std::string("50"));
}

// Only "1" and exactly lowercase "true" tick the box; any other spelling, "True" included, leaves
// it unticked.
void VacWindowTest::enabledSwitch_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("1 is on") << "1" << true;
    QTest::newRow("true is on") << "true" << true;
    QTest::newRow("True is off") << "True" << false;
    QTest::newRow("false is off") << "false" << false;
}

void VacWindowTest::enabledSwitch()
{
    QFETCH(QString, stored);
    QFETCH(bool, ticked);
    Program p = vacuumProgram(500, 440, 60, 300, 200);
    putValue(p, progkey::Vac1Enabled, stored.toStdString());
    Fixture f(p, 1);
    T47progs *w = f.w.get();
    // The tick also enables or disables the time editor and the start box.
    QCOMPARE(w->vac1EnabledBox->isChecked(), ticked);
    QCOMPARE(w->vac1TimeEdit->isEnabled(), ticked);
    QCOMPARE(w->vac1TempBox->isEnabled(), ticked);

    // Unticked, OK still writes the values shown.
    w->vac1EnabledBox->setChecked(false);
    QVERIFY(!w->vac1TimeEdit->isEnabled());
    QVERIFY(!w->vac1TempBox->isEnabled());
    QTest::mouseClick(findOkButton(w->vac1Window), Qt::LeftButton);
    QCOMPARE(valueAt(f.program(), progkey::Vac1Enabled), std::string("false"));
    QCOMPARE(numberAt(f.program(), progkey::Vac1StartTemp), 300);
    QCOMPARE(numberAt(f.program(), progkey::Vac1Time), 200);

    // Reopening and ticking again shows that saving writes "true" back, whatever spelling was
    // stored before.
    if (ticked) {
        clickCell(w->editTable, 0);
        QTest::mouseClick(w->vac1Panel, Qt::LeftButton);
        QVERIFY(w->vac1Window->isVisible());
        w->vac1EnabledBox->setChecked(true);
        QVERIFY(w->vac1TimeEdit->isEnabled());
        // Calls the save slot directly, which stores the same values that the OK button would
        // store.
        w->savevac1displaywindow();
        QCOMPARE(valueAt(f.program(), progkey::Vac1Enabled), std::string("true"));
    }
}

// Cancel discards a changed start temperature and an unticked switch; the whole program must
// compare equal to the copy taken before editing.
void VacWindowTest::cancelStoresNothing()
{
    Fixture f(vacuumProgram(500, 440, 60, 300, 600), 1);
    T47progs *w = f.w.get();
    const Program before = f.program();
    typeNumber(w->vac1TempBox, 450);
    w->vac1EnabledBox->setChecked(false);
    QTest::mouseClick(findCancelButton(w->vac1Window), Qt::LeftButton);
    QVERIFY(!w->vac1Window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(f.program() == before);
}

// For the second vacuum the ramp of heating 2 starts where the phase before it ends: pre-drying at
// 120 when the 1st heating is off, otherwise the 1st heating at 700. For 120: (900 - 100) / ((900
// - 120) / 400) + 30 = 410.26 + 30, cut to 440 = 07:20. For 700: 800 / 0.5 + 30 = 1630 = 27:10.
void VacWindowTest::secondWindowStartsAtSecondHeating_data()
{
    QTest::addColumn<bool>("heat1");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("limitLabel");
    // Heating 2: to 900 in 400 s, hold 30 s; stored start temperature 100.
    QTest::newRow("pre-drying at 120") << false << 120 << "00:00 - 07:20 m.";
    QTest::newRow("1st heating at 700") << true << 700 << "00:00 - 27:10 m.";
}

void VacWindowTest::secondWindowStartsAtSecondHeating()
{
    QFETCH(bool, heat1);
    QFETCH(int, start);
    QFETCH(QString, limitLabel);
    Program p = templateCopy();
    putSwitch(p, progkey::PreDryEnabled, true);
    putNumber(p, progkey::PreDryTemp, 120);
    putSwitch(p, progkey::Heat1Enabled, heat1);
    putNumber(p, progkey::Heat1BurnTemp, 700);
    putSwitch(p, progkey::Heat2Enabled, true);
    putNumber(p, progkey::Heat2BurnTemp, 900);
    putNumber(p, progkey::Heat2HeatingTime, 400);
    putNumber(p, progkey::Heat2BurnTime, 30);
    putSwitch(p, progkey::Vac2Enabled, true);
    putNumber(p, progkey::Vac2StartTemp, 100);   // below both starts
    putNumber(p, progkey::Vac2Time, 3000);
    Fixture f(p, 2);
    T47progs *w = f.w.get();
    QVERIFY(w->vac2Window && w->vac2Window->isVisible());
    QCOMPARE(w->vac2Window->objectName(), QStringLiteral("wv3"));
    QCOMPARE(w->vac2TempBox->minimum(), start);
    QCOMPARE(w->vac2TempBox->maximum(), 900);
    // The stored 100 is below the range, so the box shows its minimum.
    QCOMPARE(w->vac2TempBox->value(), start);
    QCOMPARE(w->vac2TempRangeLabel->text(), degrees(start, 900));
    // The range and its label belong to the stored 100; the duration was
    // held by the box's own start on the way (ramp and hold: 430 s), never
    // wrapped round to 0.
    QCOMPARE(w->vac2TimeRangeLabel->text(), limitLabel);
    // With the box at its own start the ramp is complete: 400 + 30 = 430, below the stored 3000.
    QCOMPARE(durationSeconds(w->vac2TimeEdit), 430);

    // Changing the box brings range and label in line with it.
    typeNumber(w->vac2TempBox, 800);
    // From 800 with the ramp starting at 120: 100 / 1.95 + 30 = 81.28, cut to 81; starting at 700:
    // 100 / 0.5 + 30 = 230.
    const int limit = int((900.0L - 800) / ((900.0L - start) / 400) + 30);
    QCOMPARE(durationSeconds(w->vac2TimeEdit), limit);
    QCOMPARE(w->vac2TimeEdit->maximumTime(), durationTime(limit));

    w->savevac2displaywindow();
    QCOMPARE(numberAt(f.program(), progkey::Vac2StartTemp), 800);
    QCOMPARE(numberAt(f.program(), progkey::Vac2Time), limit);
    // Saving the second window leaves the first vacuum time at the 600 the program already held.
    QCOMPARE(numberAt(f.program(), progkey::Vac1Time), 600);
}

// Edits in the first window write nothing containing "starttemp" to standard output; the second
// window prints a "starttemp: " line each time its start value changes.
void VacWindowTest::onlySecondWindowReportsStartTemp()
{
    Program p = vacuumProgram(500, 440, 60, 300, 100);
    putSwitch(p, progkey::Heat2Enabled, true);
    putNumber(p, progkey::Heat2BurnTemp, 900);
    putSwitch(p, progkey::Vac2Enabled, true);
    putNumber(p, progkey::Vac2StartTemp, 600);
    WindowFixture f;
    T47progs *w = f.w.get();
    // Uses the plain fixture so that the opening click of the first panel happens inside the
    // capture.
    setEditList(*w, {p}, 0);

    const QByteArray first = captureStdout([&] {
        QTest::mouseClick(w->vac1Panel, Qt::LeftButton);
        typeNumber(w->vac1TempBox, 400);
        // Closes the first window before the second panel is clicked.
        w->closevac1displaywindow();
    });
    QVERIFY2(!first.contains("starttemp"), first.constData());

    const QByteArray second = captureStdout([&] {
        QTest::mouseClick(w->vac2Panel, Qt::LeftButton);
        QVERIFY(w->vac2Window->isVisible());
        typeNumber(w->vac2TempBox, 750);
    });
    // Loading moves the box from 60 to the stored 600; then the typing.
    QVERIFY2(second.contains("starttemp: 600 \n"), second.constData());
    // The typed 750 must be the last line printed, so nothing is printed after the box change.
    QVERIFY2(second.endsWith("starttemp: 750 \n"), second.constData());
}

QTEST_MAIN(VacWindowTest)
#include "tst_vacwindow.moc"

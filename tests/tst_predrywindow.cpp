// The pre-drying window, opened from the overview and driven through its
// widgets: time ranges and hints, the lift chain, the temperature bound by the
// later phases, and OK with the phase rules.
#include "testsupport.h"

#include "editing/mytime.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// Opens the pre-drying window on a two-entry edit list by clicking the overview's pre-drying
// panel, so every test starts with the window already showing. The entry "first" stays in the list
// so that a test can check that only the program under test is changed.
struct Fixture : WindowFixture {
    explicit Fixture(const Program &program)
    {
        setEditList(*w, {namedProgram("first"), program}, 1);
        QTest::mouseClick(w->preDryPanel, Qt::LeftButton);
    }
    // Returns a reference to the stored program at index 1, not the window's widgets. Tests read
    // through it to see what OK actually wrote back, and that nothing arrives before OK.
    Program &program() { return w->editPrograms[1]; }
};

// Builds a template copy with the three pre-drying times given in seconds. For example, 1200, 300
// and 600 give 20:00 total, 05:00 for the first time and 10:00 for the second.
Program preDryProgram(int total, int time1, int time2)
{
    Program p = templateCopy();
    putNumber(p, progkey::PreDryTotalTime, total);
    putNumber(p, progkey::PreDryTime1, time1);
    putNumber(p, progkey::PreDryTime2, time2);
    return p;
}

// The time edits hold durations as a time of day counted from midnight, so minutes above 59 cannot
// be expressed here.
QTime mmss(int minutes, int seconds = 0)
{
    return QTime(0, minutes, seconds);
}

// Sets a time edit as the user's steps would and leaves it with Enter.
void enterTime(QTimeEdit *edit, const QTime &time)
{
    edit->setTime(time);
    QTest::keyClick(edit, Qt::Key_Enter);
}

// Goes through typeAndEnter with the decimal text, so the box is edited by typing and confirmed,
// as a user would.
void typeNumber(QSpinBox *box, int value)
{
    typeAndEnter(box, QString::number(value));
}

} // namespace

// Each slot builds its own Fixture, so every test opens a fresh window on a fresh edit list.
class PreDryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void timeRangesFollowTheSubTimes();
    void totalTimeBoundsTheSubTimes();
    void storedValuesOutsideTheirRanges();
    void lastLiftPullsTheOthersDown();
    void temperatureBound_data();
    void temperatureBound();
    void disabledPhaseStillStoresEveryValue();
    void okRunsThePhaseRules();
    void cancelStoresNothing();
};

void PreDryWindowTest::timeRangesFollowTheSubTimes()
{
    // With 20:00 total, 05:00 and 10:00, the remainder is 20:00 - 05:00 - 10:00 = 05:00. The total
    // may range from the sum of the sub-times (15:00) up to 40:00. Each sub-time may go up to the
    // total minus the other: 20 - 10 = 10:00 for the first, 20 - 5 = 15:00 for the second.
    Fixture f(preDryProgram(1200, 300, 600));
    T47progs *w = f.w.get();
    QVERIFY(w->preDryWindow && w->preDryWindow->isVisible());
    QCOMPARE(w->preDryWindow->objectName(), QStringLiteral("w1"));
    QCOMPARE(w->preDryWindow->size(), QSize(270, 350));
    QVERIFY(!w->centralPanel->isEnabled());

    QCOMPARE(w->preDryRemainderLabel->text(), QStringLiteral("05:00"));
    QCOMPARE(w->preDryTotalRangeLabel->text(), QStringLiteral("15:00 - 40:00 m."));
    QCOMPARE(w->preDrySubTimeRangeLabel->text(), QStringLiteral("00:00 - 20:00"));
    QCOMPARE(w->preDryTotalTimeEdit->minimumTime(), mmss(15));
    QCOMPARE(w->preDryTotalTimeEdit->maximumTime(), mmss(40));
    QCOMPARE(w->preDryTime1Edit->maximumTime(), mmss(10));
    QCOMPARE(w->preDryTime2Edit->maximumTime(), mmss(15));

    // The second time raised to 12:00 and left.
    enterTime(w->preDryTime2Edit, mmss(12));
    // 20:00 - 05:00 - 12:00 leaves 03:00. The first time's maximum becomes 20 - 12 = 08:00, and
    // the total's minimum becomes 5 + 12 = 17:00. The second time's own maximum stays 20 - 5 =
    // 15:00.
    QCOMPARE(w->preDryRemainderLabel->text(), QStringLiteral("03:00"));
    QCOMPARE(w->preDryTime1Edit->maximumTime(), mmss(8));
    QCOMPARE(w->preDryTime2Edit->maximumTime(), mmss(15));
    QCOMPARE(w->preDryTotalTimeEdit->minimumTime(), mmss(17));
    QCOMPARE(w->preDryTotalRangeLabel->text(), QStringLiteral("17:00 - 40:00 m."));

    // The first time runs the same rule.
    enterTime(w->preDryTime1Edit, mmss(2, 30));
    // 20:00 - 02:30 - 12:00 leaves 05:30. The second time may now reach 20:00 - 02:30 = 17:30, and
    // the total's floor drops to 02:30 + 12:00 = 14:30.
    QCOMPARE(w->preDryRemainderLabel->text(), QStringLiteral("05:30"));
    QCOMPARE(w->preDryTime2Edit->maximumTime(), mmss(17, 30));
    QCOMPARE(w->preDryTotalRangeLabel->text(), QStringLiteral("14:30 - 40:00 m."));
    QCOMPARE(w->preDryTotalTimeEdit->minimumTime(), mmss(14, 30));

    // Nothing reached the program before OK.
    QCOMPARE(numberAt(f.program(), progkey::PreDryTime2), 600);
}

void PreDryWindowTest::totalTimeBoundsTheSubTimes()
{
    Fixture f(preDryProgram(1200, 300, 600));
    T47progs *w = f.w.get();
    // Raising the total to 25:00 widens every sub-time bound: remainder 25 - 5 - 10 = 10:00, first
    // time at most 25 - 10 = 15:00, second at most 25 - 5 = 20:00. The total's own range stays
    // 15:00 - 40:00 because the sum of the sub-times is unchanged.
    enterTime(w->preDryTotalTimeEdit, mmss(25));
    QCOMPARE(w->preDrySubTimeRangeLabel->text(), QStringLiteral("00:00 - 25:00"));
    QCOMPARE(w->preDryRemainderLabel->text(), QStringLiteral("10:00"));
    QCOMPARE(w->preDryTime1Edit->maximumTime(), mmss(15));
    QCOMPARE(w->preDryTime2Edit->maximumTime(), mmss(20));
    QCOMPARE(w->preDryTotalRangeLabel->text(), QStringLiteral("15:00 - 40:00 m."));

    // The total cannot go below the sum of the sub-times: a step down from
    // 15:00 wraps round to 40:00, as every wrapping duration edit does.
    enterTime(w->preDryTotalTimeEdit, mmss(15));
    w->preDryTotalTimeEdit->setCurrentSection(QDateTimeEdit::SecondSection);
    QTest::keyClick(w->preDryTotalTimeEdit, Qt::Key_Down);
    QTest::keyClick(w->preDryTotalTimeEdit, Qt::Key_Enter);
    QCOMPARE(durationSeconds(w->preDryTotalTimeEdit), 2400);
    QCOMPARE(w->preDryRemainderLabel->text(), QStringLiteral("25:00"));
}

void PreDryWindowTest::storedValuesOutsideTheirRanges()
{
    // Times beyond an edit's range are held at its nearer end (2500 s and
    // also an hour or more at 40:00); lifts and temperature are held within
    // their boxes.
    Program p = preDryProgram(2500, 3600, 0);
    putNumber(p, progkey::PreDryLift3, 120);
    putNumber(p, progkey::PreDryTemp, 900);
    // Heating 1 is switched off so that its burn temperature does not set the temperature box's
    // upper bound. With it off, the box can hold up to 800.
    putSwitch(p, progkey::Heat1Enabled, false);
    Fixture f(p);
    T47progs *w = f.w.get();
    QCOMPARE(durationSeconds(w->preDryTotalTimeEdit), 2400);
    QCOMPARE(durationSeconds(w->preDryTime1Edit), 2400);
    QCOMPARE(durationSeconds(w->preDryTime2Edit), 0);
    QCOMPARE(w->preDryLift3Box->value(), 100);
    QCOMPARE(w->preDryTempBox->value(), 800);
    // Called directly, this does what OK does. The assertions after it show that the held values
    // are stored, not the raw ones from the file.
    w->saverow1displaywindow();
    QCOMPARE(numberAt(f.program(), progkey::PreDryTotalTime), 2400);
    QCOMPARE(numberAt(f.program(), progkey::PreDryTime1), 2400);
    QCOMPARE(numberAt(f.program(), progkey::PreDryLift3), 100);
}

void PreDryWindowTest::lastLiftPullsTheOthersDown()
{
    Program p = templateCopy();
    putNumber(p, progkey::PreDryLift1, 40);
    putNumber(p, progkey::PreDryLift2, 50);
    putNumber(p, progkey::PreDryLift3, 70);
    Fixture f(p);
    T47progs *w = f.w.get();
    // The lifts form a chain lift1 <= lift2 <= lift3: lift2 lies between 40 and 70, lift1 reaches
    // at most lift2's 50, and lift3 is capped only by 100.
    QCOMPARE(w->preDryLift2Box->minimum(), 40);
    QCOMPARE(w->preDryLift2Box->maximum(), 70);
    QCOMPARE(w->preDryLift1Box->maximum(), 50);
    QCOMPARE(w->preDryLift3Box->maximum(), 100);

    // Lowering lift3 to 30 drags lift2 down from 50 and lift1 down from 40, both to 30. Lift2's
    // range then collapses to 30 - 30, while lift1 keeps its floor of 0.
    typeNumber(w->preDryLift3Box, 30);
    QCOMPARE(w->preDryLift3Box->value(), 30);
    QCOMPARE(w->preDryLift2Box->value(), 30);
    QCOMPARE(w->preDryLift1Box->value(), 30);
    QCOMPARE(w->preDryLift2Box->minimum(), 30);
    QCOMPARE(w->preDryLift2Box->maximum(), 30);
    QCOMPARE(w->preDryLift1Box->minimum(), 0);
    QCOMPARE(w->preDryLift1Box->maximum(), 30);

    // Raising a lift never moves another.
    typeNumber(w->preDryLift3Box, 90);
    // Lift2 keeps 30 and only its maximum follows lift3 up to 90.
    QCOMPARE(w->preDryLift2Box->value(), 30);
    QCOMPARE(w->preDryLift2Box->maximum(), 90);
    typeNumber(w->preDryLift2Box, 60);
    QCOMPARE(w->preDryLift1Box->value(), 30);
    QCOMPARE(w->preDryLift1Box->maximum(), 60);
    typeNumber(w->preDryLift1Box, 10);
    // The new lift1 value becomes lift2's floor; its ceiling is still lift3's 90.
    QCOMPARE(w->preDryLift2Box->minimum(), 10);
    QCOMPARE(w->preDryLift2Box->maximum(), 90);

    w->saverow1displaywindow();
    QCOMPARE(numberAt(f.program(), progkey::PreDryLift1), 10);
    QCOMPARE(numberAt(f.program(), progkey::PreDryLift2), 60);
    QCOMPARE(numberAt(f.program(), progkey::PreDryLift3), 90);
}

void PreDryWindowTest::temperatureBound_data()
{
    QTest::addColumn<bool>("heat1");
    QTest::addColumn<bool>("heat2");
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<int>("bound");

    // Heating 1 burns at 700, heating 2 at 900, cooling at 300.
    QTest::newRow("1st heating decides") << true << true << true << 680;
    QTest::newRow("2nd heating before cooling") << false << true << true << 880;
    QTest::newRow("cooling alone") << false << false << true << 280;
    QTest::newRow("nothing after pre-drying") << false << false << false << 800;
}

void PreDryWindowTest::temperatureBound()
{
    QFETCH(bool, heat1);
    QFETCH(bool, heat2);
    QFETCH(bool, cooling);
    QFETCH(int, bound);

    Program p = templateCopy();
    putSwitch(p, progkey::Heat1Enabled, heat1);
    putNumber(p, progkey::Heat1BurnTemp, 700);
    putSwitch(p, progkey::Heat2Enabled, heat2);
    putNumber(p, progkey::Heat2BurnTemp, 900);
    putSwitch(p, progkey::CoolingEnabled, cooling);
    putNumber(p, progkey::CoolingTemp, 300);
    putSwitch(p, progkey::Vac1Enabled, false);   // vacuum phases play no part
    // 790 lies above the 680 and 280 bounds but below 880 and 800. The box therefore shows 680,
    // 790, 280 and 790 in the four rows.
    putNumber(p, progkey::PreDryTemp, 790);
    Fixture f(p);
    T47progs *w = f.w.get();
    QCOMPARE(w->preDryTempBox->minimum(), 60);
    QCOMPARE(w->preDryTempBox->maximum(), bound);
    // The range label ends with the degree sign, "C" and two blanks, and is compared byte for
    // byte.
    QCOMPARE(w->preDryTempRangeLabel->text(), QString::fromUtf8("60 - %1 \u00b0C  ").arg(bound));
    QCOMPARE(w->preDryTempBox->value(), qMin(790, bound));
}

void PreDryWindowTest::disabledPhaseStillStoresEveryValue()
{
    Program p = preDryProgram(1200, 300, 600);
    putNumber(p, progkey::PreDryTemp, 450);
    Fixture f(p);
    T47progs *w = f.w.get();
    QWidget *const inputs[] = {w->preDryTotalTimeEdit, w->preDryTime1Edit, w->preDryTime2Edit,
                               w->preDryRemainderLabel, w->preDryTempBox, w->preDryLift1Box,
                               w->preDryLift2Box, w->preDryLift3Box};
    // The phase starts enabled and every input, the remainder label included, starts enabled with
    // it.
    QVERIFY(w->preDryEnabledBox->isChecked());
    for (QWidget *input : inputs)
        QVERIFY(input->isEnabled());

    clickCheckBox(w->preDryEnabledBox);
    QVERIFY(!w->preDryEnabledBox->isChecked());
    for (QWidget *input : inputs)
        QVERIFY(!input->isEnabled());

    QTest::mouseClick(findOkButton(w->preDryWindow), Qt::LeftButton);
    QVERIFY(!w->preDryWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    const Program &stored = f.program();
    // The switch is stored as the text "false". The times, temperature and lifts keep their values
    // rather than being cleared.
    QCOMPARE(valueAt(stored, progkey::PreDryEnabled), std::string("false"));
    QCOMPARE(numberAt(stored, progkey::PreDryTotalTime), 1200);
    QCOMPARE(numberAt(stored, progkey::PreDryTime1), 300);
    QCOMPARE(numberAt(stored, progkey::PreDryTime2), 600);
    QCOMPARE(numberAt(stored, progkey::PreDryTemp), 450);
    // The lifts 30, 60 and 100 are never set in this test, so they are the template's own values,
    // passed through unchanged.
    QCOMPARE(numberAt(stored, progkey::PreDryLift1), 30);
    QCOMPARE(numberAt(stored, progkey::PreDryLift2), 60);
    QCOMPARE(numberAt(stored, progkey::PreDryLift3), 100);
    // The overview shows the phase off.
    QCOMPARE(w->preDryTempLabel->text(), QStringLiteral("---"));
}

void PreDryWindowTest::okRunsThePhaseRules()
{
    // Heating 1: 400 -> 900 in 600 s, 50 degrees per minute (stored by the
    // click on the row).
    Program p = templateCopy();
    putNumber(p, progkey::PreDryTemp, 400);
    putNumber(p, progkey::Heat1BurnTemp, 900);
    putNumber(p, progkey::Heat1HeatingTime, 600);
    Fixture f(p);
    T47progs *w = f.w.get();
    // (900 - 400) degrees over 600 s is 500 per 10 minutes, or 50 per minute.
    QCOMPARE(w->heat1Gradient, 50);

    typeNumber(w->preDryTempBox, 500);
    QCOMPARE(numberAt(f.program(), progkey::PreDryTemp), 400);
    w->saverow1displaywindow();
    QCOMPARE(numberAt(f.program(), progkey::PreDryTemp), 500);
    // Raising the pre-drying temperature to 500 leaves 400 degrees to heat. At 50 per minute that
    // is 8 minutes, 480 s, so heating 1's time is recomputed to keep the gradient.
    QCOMPARE(numberAt(f.program(), progkey::Heat1HeatingTime), 480);
    QVERIFY(!w->preDryWindow->isVisible());
    QCOMPARE(w->preDryTempLabel->text(), QStringLiteral("500"));
    // Only the program the window was opened for is written; the other list entry keeps its own
    // value.
    QCOMPARE(numberAt(w->editPrograms[0], progkey::PreDryTemp), 400);
}

void PreDryWindowTest::cancelStoresNothing()
{
    Fixture f(preDryProgram(1200, 300, 600));
    T47progs *w = f.w.get();
    const Program before = f.program();
    typeNumber(w->preDryTempBox, 500);
    enterTime(w->preDryTime2Edit, mmss(12));
    // Three kinds of change are made before Cancel: a number, a time and the enable switch.
    clickCheckBox(w->preDryEnabledBox);
    QTest::mouseClick(findCancelButton(w->preDryWindow), Qt::LeftButton);
    QVERIFY(!w->preDryWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    // The whole stored program equals the copy taken before the window was edited.
    QVERIFY(f.program() == before);
}

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(PreDryWindowTest)
#include "tst_predrywindow.moc"

// The two heating windows, opened from the overview and driven through their
// widgets: ranges, the gradient that ties heating time and burn temperature
// together, OK and Cancel.
#include "testsupport.h"

#include "app/limits.h"
#include "editing/mytime.h"
#include "editing/phasemath.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

struct HeatingSetup {
    bool preDryOn = false;
    int preDryTemp = 400;
    bool heat1On = true;
    int heat1BurnTemp = 900;
    int heat1Time = 600;
    bool heat2On = false;
    int heat2BurnTemp = 950;
    int heat2Time = 300;
};

Program heatingProgram(const HeatingSetup &s)
{
    Program p = namedProgram("Heat");
    putSwitch(p, progkey::PreDryEnabled, s.preDryOn);
    putNumber(p, progkey::PreDryTemp, s.preDryTemp);
    putSwitch(p, progkey::Heat1Enabled, s.heat1On);
    putNumber(p, progkey::Heat1BurnTemp, s.heat1BurnTemp);
    putNumber(p, progkey::Heat1HeatingTime, s.heat1Time);
    putNumber(p, progkey::Heat1BurnTime, 90);
    putSwitch(p, progkey::Vac1Enabled, false);
    putSwitch(p, progkey::Heat2Enabled, s.heat2On);
    putNumber(p, progkey::Heat2BurnTemp, s.heat2BurnTemp);
    putNumber(p, progkey::Heat2HeatingTime, s.heat2Time);
    putNumber(p, progkey::Heat2BurnTime, 90);
    putSwitch(p, progkey::Vac2Enabled, false);
    putSwitch(p, progkey::CoolingEnabled, false);
    return p;
}

// The widgets of one heating window.
struct HeatWidgets {
    QWidget *window;
    QCheckBox *enabled;
    myTime *time;
    myTime *hold;
    QSpinBox *temp;
    QSpinBox *gradient;
    QLabel *timeRange;
    QLabel *gradientRange;
    QLabel *tempRange;
    bool *longFormat;
    int *lastGradient;
};

HeatWidgets heatWidgets(T47progs &w, int heating)
{
    if (heating == 1)
        return {w.heat1Window, w.heat1EnabledBox, w.heat1TimeEdit, w.heat1HoldEdit,
                w.heat1TempBox, w.heat1GradientBox, w.heat1TimeRangeLabel,
                w.heat1GradientRangeLabel, w.heat1TempRangeLabel, &w.heat1LongFormat,
                &w.lastHeat1Gradient};
    return {w.heat2Window, w.heat2EnabledBox, w.heat2TimeEdit, w.heat2HoldEdit, w.heat2TempBox,
            w.heat2GradientBox, w.heat2TimeRangeLabel, w.heat2GradientRangeLabel,
            w.heat2TempRangeLabel, &w.heat2LongFormat, &w.lastHeat2Gradient};
}

// OK is the right-hand of the window's two buttons, Cancel the left-hand;
// null unless the window has exactly these two.
QPushButton *windowButton(QWidget *window, bool ok)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    QPushButton *okButton = findOkButton(window);
    QPushButton *cancelButton = findCancelButton(window);
    if (buttons.size() != 2 || !okButton || !cancelButton
        || okButton->mapTo(window, QPoint()).x() <= cancelButton->mapTo(window, QPoint()).x())
        return nullptr;
    return ok ? okButton : cancelButton;
}

QString degrees(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class HeatWindowTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ranges_data();
    void ranges();
    void openFormat_data();
    void openFormat();
    void builderRoundsToDoubleSlotDoesNot();
    void gradientGivesHeatingTime();
    void passingThroughGradientKeepsTime();
    void clampedGradientRecomputesTime();
    void temperatureEdit();
    void temperatureRaisesShortTime();
    void stepSwitchesFormat();
    void okStoresAndRunsRules_data();
    void okStoresAndRunsRules();
    void disabledHeatingStillStored();
    void cancelKeepsProgram();
    void zeroHeatingTime();
    void storedTimesHeldWithinRange_data();
    void storedTimesHeldWithinRange();
    void burnTempBelowStart();

private:
    // Opens the window of the heating (1 or 2) for a program in the editing
    // list, as the user does: click the row, then the heating's panel.
    HeatWidgets open(const Program &program, int heating);
    // Types a value into a spin box and leaves it.
    void enter(QAbstractSpinBox *box, const QString &text);
    // Gives an input of the window the focus and moves the focus on to the
    // window's check box.
    void passThrough(const HeatWidgets &h, QWidget *input);
};

void HeatWindowTest::init()
{
    openWindow();
}

void HeatWindowTest::cleanup()
{
    QWidget *const windows[] = {w->heat1Window, w->heat2Window};
    for (QWidget *window : windows) {
        if (window)
            window->close();
    }
    closeWindow();
}

HeatWidgets HeatWindowTest::open(const Program &program, int heating)
{
    w->editPrograms[0] = program;
    w->editCount = 1;
    w->fillEditTable();
    clickCell(w->editTable, 0);
    if (w->activeTable != 2 || w->editTable->currentRow() != 0)
        qWarning("the click did not make the editing table active");
    QTest::mouseClick(heating == 1 ? w->heat1Panel : w->heat2Panel, Qt::LeftButton);
    HeatWidgets h = heatWidgets(*w, heating);
    if (h.window) {
        h.window->activateWindow();
        if (!QTest::qWaitForWindowActive(h.window))
            qWarning("heating window not active");
    }
    return h;
}

void HeatWindowTest::enter(QAbstractSpinBox *box, const QString &text)
{
    typeAndLeave(box, text);
}

void HeatWindowTest::passThrough(const HeatWidgets &h, QWidget *input)
{
    input->setFocus(Qt::TabFocusReason);
    QVERIFY(input->hasFocus());
    h.enabled->setFocus(Qt::TabFocusReason);
    QVERIFY(!input->hasFocus());
}

void HeatWindowTest::ranges_data()
{
    QTest::addColumn<int>("heating");
    QTest::addColumn<bool>("heat2On");
    QTest::addColumn<int>("heat1BurnTemp");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("objectName");

    QTest::newRow("1st, 2nd off") << 1 << false << 900 << 80 << 1180 << degrees("80 - 1180 °C")
                                  << "1. Heating" << "w2";
    QTest::newRow("1st, 2nd on at 900") << 1 << true << 700 << 80 << 880
                                        << degrees("80 - 880 °C") << "1. Heating" << "w2";
    QTest::newRow("2nd after 1st at 700") << 2 << true << 700 << 720 << 1200
                                          << degrees("720 - 1200 °C") << "2. Heating" << "w3";
}

void HeatWindowTest::ranges()
{
    QFETCH(int, heating);
    QFETCH(bool, heat2On);
    QFETCH(int, heat1BurnTemp);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, objectName);

    HeatingSetup s;
    s.heat1BurnTemp = heat1BurnTemp;
    s.heat2On = heat2On;
    s.heat2BurnTemp = 900;
    const HeatWidgets h = open(heatingProgram(s), heating);
    QVERIFY(h.window && h.window->isVisible());
    QVERIFY(!w->centralPanel->isEnabled());
    QCOMPARE(h.window->objectName(), objectName);
    QCOMPARE(h.window->windowTitle(), T47progs::tr(title.toUtf8().constData()));
    QCOMPARE(h.window->size(), QSize(270, 350));
    QCOMPARE(h.window->styleSheet(),
             QStringLiteral("QWidget#") + objectName + QStringLiteral("{border: 2px solid rgb(128,128,128)}"));
    QCOMPARE(h.temp->minimum(), minimum);
    QCOMPARE(h.temp->maximum(), maximum);
    QCOMPARE(h.tempRange->text(), label);
    QCOMPARE(h.gradient->maximum(), GradientMax);
    QCOMPARE(h.time->maximumTime(), durationTime(HeatingTimeMax));
    QCOMPARE(h.hold->maximumTime(), durationTime(StageTimeMax));
}

void HeatWindowTest::openFormat_data()
{
    QTest::addColumn<int>("heating");
    QTest::addColumn<int>("heatingTime");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longFormat");

    QTest::newRow("1st, 3450 s") << 1 << 3450 << "57:30" << false;
    QTest::newRow("1st, 3451 s") << 1 << 3451 << "0:57:31" << true;
    QTest::newRow("2nd, 3450 s") << 2 << 3450 << "57:30" << false;
    QTest::newRow("2nd, 3451 s") << 2 << 3451 << "0:57:31" << true;
}

void HeatWindowTest::openFormat()
{
    QFETCH(int, heating);
    QFETCH(int, heatingTime);
    QFETCH(QString, text);
    QFETCH(bool, longFormat);

    HeatingSetup s;
    s.heat1Time = heatingTime;
    s.heat2On = true;
    s.heat2BurnTemp = 1100;
    s.heat2Time = heatingTime;
    // The flag must be set by the window, whatever it was before.
    w->heat1LongFormat = w->heat2LongFormat = !longFormat;
    const HeatWidgets h = open(heatingProgram(s), heating);
    QVERIFY(h.window);
    QCOMPARE(h.time->text(), text);
    QCOMPARE(*h.longFormat, longFormat);
    QCOMPARE(h.time->currentSection(), QDateTimeEdit::MinuteSection);
    QCOMPARE(durationSeconds(h.time), heatingTime);
    QCOMPARE(h.hold->text(), QStringLiteral("01:30"));
}

// S = 60, 900 degrees in 800 s: 840 / 800 * 60 lies just below 63. The
// window opens with 63 (rounded to double first); leaving the unchanged
// heating time gives 62.
void HeatWindowTest::builderRoundsToDoubleSlotDoesNot()
{
    HeatingSetup s;
    s.heat1Time = 800;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.time->text(), QStringLiteral("13:20"));
    QCOMPARE(h.gradient->value(), 63);
    QCOMPARE(*h.lastGradient, 63);
    QCOMPARE(h.gradient->minimum(), 8);
    QCOMPARE(h.gradientRange->text(), degrees("8 - 120 °C/min"));
    QCOMPARE(h.timeRange->text(), QStringLiteral("07:00 - 120:00 m."));

    passThrough(h, h.time);
    QCOMPARE(h.gradient->value(), 62);
    QCOMPARE(*h.lastGradient, 62);
    QCOMPARE(durationSeconds(h.time), 800);
}

// S = 400, 900 degrees, gradient changed to 60: 500 / 60 * 60 gives 499 s.
void HeatWindowTest::gradientGivesHeatingTime()
{
    HeatingSetup s;
    s.preDryOn = true;
    s.preDryTemp = 400;
    s.heat1Time = 600;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.gradient->value(), 50);
    QCOMPARE(h.timeRange->text(), QStringLiteral("04:09 - 120:00 m."));
    QCOMPARE(h.gradientRange->text(), degrees("5 - 120 °C/min"));
    QCOMPARE(QTime(0, 0).addSecs(249), h.time->minimumTime());

    enter(h.gradient, QStringLiteral("60"));
    QCOMPARE(durationSeconds(h.time), 499);
    QCOMPARE(h.time->text(), QStringLiteral("08:19"));
    QCOMPARE(*h.lastGradient, 60);

    // The same value again changes nothing.
    passThrough(h, h.gradient);
    QCOMPARE(durationSeconds(h.time), 499);
}

void HeatWindowTest::passingThroughGradientKeepsTime()
{
    HeatingSetup s;
    s.heat1Time = 1001;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.gradient->value(), 50);
    passThrough(h, h.gradient);
    QCOMPARE(durationSeconds(h.time), 1001);
}

// S = 60, 900 degrees in 7200 s: the gradient 7 is below the range 8..120,
// so the box shows 8 while 7 is recorded; passing through it gives 6300 s.
void HeatWindowTest::clampedGradientRecomputesTime()
{
    HeatingSetup s;
    s.heat1Time = 7200;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.time->text(), QStringLiteral("2:00:00"));
    QCOMPARE(h.gradient->value(), 8);
    QCOMPARE(*h.lastGradient, 7);

    passThrough(h, h.gradient);
    QCOMPARE(durationSeconds(h.time), 6300);
    QCOMPARE(h.time->text(), QStringLiteral("1:45:00"));
    QCOMPARE(*h.lastGradient, 8);
}

// S = 60, 900 degrees in 1001 s (gradient 50); the burn temperature changed to
// 560 shows the gradient 29 and keeps the time; passing through the gradient
// box then gives 1034 s.
void HeatWindowTest::temperatureEdit()
{
    HeatingSetup s;
    s.heat1Time = 1001;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(*h.lastGradient, 50);

    enter(h.temp, QStringLiteral("560"));
    QCOMPARE(h.temp->value(), 560);
    QCOMPARE(h.gradient->value(), 29);
    QCOMPARE(*h.lastGradient, 50);
    QCOMPARE(durationSeconds(h.time), 1001);
    QCOMPARE(h.timeRange->text(), QStringLiteral("04:09 - 120:00 m."));
    QCOMPARE(h.gradientRange->text(), degrees("5 - 120 °C/min"));
    QCOMPARE(h.gradient->minimum(), 5);

    passThrough(h, h.gradient);
    QCOMPARE(durationSeconds(h.time), 1034);
}

// A hotter burn temperature makes a short heating time the new minimum (not
// the wrapped maximum of the edit).
void HeatWindowTest::temperatureRaisesShortTime()
{
    HeatingSetup s;
    s.heat1BurnTemp = 300;
    s.heat1Time = 200;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.gradient->value(), 72);
    QCOMPARE(h.timeRange->text(), QStringLiteral("02:00 - 120:00 m."));

    enter(h.temp, QStringLiteral("900"));
    QCOMPARE(durationSeconds(h.time), 420);
    QCOMPARE(h.timeRange->text(), QStringLiteral("07:00 - 120:00 m."));
    QCOMPARE(h.gradient->minimum(), 8);
    QCOMPARE(h.gradient->value(), 120);   // 840 / 200 * 60 held at the top
}

// A step across 3450 s in the heating time switches its display.
void HeatWindowTest::stepSwitchesFormat()
{
    HeatingSetup s;
    s.heat1Time = 3420;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QCOMPARE(h.time->text(), QStringLiteral("57:00"));
    h.time->setFocus(Qt::TabFocusReason);
    h.time->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(h.time, Qt::Key_Up);
    QCOMPARE(durationSeconds(h.time), 3480);
    QCOMPARE(h.time->text(), QStringLiteral("0:58:00"));
    QVERIFY(*h.longFormat);
    QCOMPARE(h.time->currentSection(), QDateTimeEdit::MinuteSection);
    QTest::keyClick(h.time, Qt::Key_Down);
    QCOMPARE(h.time->text(), QStringLiteral("57:00"));
    QVERIFY(!*h.longFormat);
}

void HeatWindowTest::okStoresAndRunsRules_data()
{
    QTest::addColumn<int>("heating");
    QTest::newRow("1st heating") << 1;
    QTest::newRow("2nd heating") << 2;
}

// A gradient typed and confirmed by OK at once: the gradient's rule runs
// first, then the values are stored, the rate is taken from them and the
// rules and the overview follow.
void HeatWindowTest::okStoresAndRunsRules()
{
    QFETCH(int, heating);
    HeatingSetup s;
    s.heat1Time = 840;    // 60 degrees a minute from 60 to 900
    s.heat2On = true;
    s.heat2BurnTemp = 1100;
    s.heat2Time = 200;    // 60 degrees a minute from 900 to 1100
    const HeatWidgets h = open(heatingProgram(s), heating);
    QVERIFY(h.window);
    QCOMPARE(h.gradient->value(), 60);

    const char *timeKey = heating == 1 ? progkey::Heat1HeatingTime : progkey::Heat2HeatingTime;
    const char *tempKey = heating == 1 ? progkey::Heat1BurnTemp : progkey::Heat2BurnTemp;
    const char *holdKey = heating == 1 ? progkey::Heat1BurnTime : progkey::Heat2BurnTime;
    const char *enabledKey = heating == 1 ? progkey::Heat1Enabled : progkey::Heat2Enabled;

    h.gradient->setFocus(Qt::TabFocusReason);
    QTest::keyClick(h.gradient, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(h.gradient, QStringLiteral("40"));
    h.hold->setTime(QTime(0, 2, 5));
    const QString timeBefore = (heating == 1 ? w->heat1TimeLabel : w->heat2TimeLabel)->text();
    QPushButton *ok = windowButton(h.window, true);
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);

    const Program &p = w->editPrograms[0];
    const int expectedTime = heating == 1 ? 1260 : 300;   // 840 / 40 * 60, 200 / 40 * 60
    QCOMPARE(numberAt(p, timeKey), expectedTime);
    QCOMPARE(numberAt(p, tempKey), heating == 1 ? 900 : 1100);
    QCOMPARE(numberAt(p, holdKey), 125);
    QCOMPARE(valueAt(p, enabledKey), std::string("true"));
    QCOMPARE(heating == 1 ? w->heat1Gradient : w->heat2Gradient, 40);
    // The other heating keeps its time at its rate.
    QCOMPARE(numberAt(p, heating == 1 ? progkey::Heat2HeatingTime : progkey::Heat1HeatingTime),
             heating == 1 ? 200 : 840);
    QVERIFY(!h.window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QLabel *timeLabel = heating == 1 ? w->heat1TimeLabel : w->heat2TimeLabel;
    QLabel *gradientLabel = heating == 1 ? w->heat1GradientLabel : w->heat2GradientLabel;
    QVERIFY(timeLabel->text() != timeBefore);
    QCOMPARE(gradientLabel->text(), QStringLiteral("40"));
}

// Unchecking Enabled disables the four inputs; OK stores their values with
// Enabled "false", and the rules leave a heating that is off alone.
void HeatWindowTest::disabledHeatingStillStored()
{
    HeatingSetup s;
    s.heat1Time = 840;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QVERIFY(h.enabled->isChecked());
    QTest::mouseClick(h.enabled, Qt::LeftButton, Qt::NoModifier, QPoint(5, h.enabled->height() / 2));
    QVERIFY(!h.enabled->isChecked());
    for (QWidget *input : {static_cast<QWidget *>(h.time), static_cast<QWidget *>(h.hold),
                           static_cast<QWidget *>(h.temp), static_cast<QWidget *>(h.gradient)})
        QVERIFY(!input->isEnabled());
    h.temp->setValue(1000);
    QTest::mouseClick(windowButton(h.window, true), Qt::LeftButton);

    const Program &p = w->editPrograms[0];
    QCOMPARE(valueAt(p, progkey::Heat1Enabled), std::string("false"));
    QCOMPARE(numberAt(p, progkey::Heat1BurnTemp), 1000);
    QCOMPARE(numberAt(p, progkey::Heat1HeatingTime), 840);
    QCOMPARE(numberAt(p, progkey::Heat1BurnTime), 90);
}

void HeatWindowTest::cancelKeepsProgram()
{
    HeatingSetup s;
    s.heat2On = true;
    s.heat2BurnTemp = 1100;
    const Program program = heatingProgram(s);
    const HeatWidgets h = open(program, 2);
    QVERIFY(h.window);
    const QString overviewTime = w->heat2TimeLabel->text();
    const int rate = w->heat2Gradient;
    enter(h.temp, QStringLiteral("1150"));
    enter(h.gradient, QStringLiteral("25"));
    QCOMPARE(durationSeconds(h.time), 600);
    QTest::mouseClick(windowButton(h.window, false), Qt::LeftButton);

    QVERIFY(!h.window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->editPrograms[0] == program);
    QCOMPARE(w->heat2TimeLabel->text(), overviewTime);
    QCOMPARE(w->heat2Gradient, rate);
}

// A stored heating time of 0 implies no gradient: the window opens with the
// time held by the edit's range and the gradient of that time.
void HeatWindowTest::zeroHeatingTime()
{
    HeatingSetup s;
    s.heat1Time = 0;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    const int held = durationSeconds(h.time);
    QCOMPARE(held, 420);   // the shortest time at 120 degrees per minute
    QVERIFY(h.gradient->value() >= h.gradient->minimum());
    QCOMPARE(h.gradient->minimum(), 8);
    QCOMPARE(*h.lastGradient, h.gradient->value());
    int expected = 0;
    QVERIFY(quotientTimes60Double(840, held, &expected));
    QCOMPARE(h.gradient->value(), qMax(expected, 8));
    // Passing through the gradient box does not change the time.
    passThrough(h, h.gradient);
    QCOMPARE(durationSeconds(h.time), held);
}

// A heating that is off may keep a burn temperature below its start: the
// window opens with every box within its range and sensible labels.
void HeatWindowTest::burnTempBelowStart()
{
    HeatingSetup s;
    s.heat1On = false;
    s.heat1BurnTemp = 50;   // S = 60
    s.heat1Time = 0;
    const HeatWidgets h = open(heatingProgram(s), 1);
    QVERIFY(h.window);
    QVERIFY(!h.enabled->isChecked());
    QCOMPARE(h.temp->value(), 80);
    QCOMPARE(h.gradient->minimum(), GradientMin);
    QVERIFY(h.gradient->value() >= GradientMin && h.gradient->value() <= GradientMax);
    QCOMPARE(h.timeRange->text(), QStringLiteral("00:00 - 120:00 m."));
    QCOMPARE(h.gradientRange->text(), degrees("1 - 120 °C/min"));
    QCOMPARE(h.time->minimumTime(), QTime(0, 0, 0));

    // From the first temperature edit on the window works from the box.
    h.enabled->setChecked(true);
    enter(h.temp, QStringLiteral("900"));
    QCOMPARE(durationSeconds(h.time), 420);
    QCOMPARE(h.gradient->value(), 120);
    QCOMPARE(h.timeRange->text(), QStringLiteral("07:00 - 120:00 m."));
}

// Stored times beyond an edit's range open at the nearer end of the range
// (S = 60, 900 degrees: 07:00 .. 2:00:00; hold 00:00 .. 40:00), a hold of an
// hour or more too.
void HeatWindowTest::storedTimesHeldWithinRange_data()
{
    QTest::addColumn<int>("heatingTime");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("shownHeatingTime");
    QTest::addColumn<int>("shownHoldTime");

    QTest::newRow("heating above 2 h") << 7500 << 90 << 7200 << 90;
    QTest::newRow("heating below shortest") << 100 << 90 << 420 << 90;
    QTest::newRow("hold 2500 s") << 600 << 2500 << 600 << 2400;
    QTest::newRow("hold 3600 s") << 600 << 3600 << 600 << 2400;
    QTest::newRow("heating a day") << 90000 << 90 << 7200 << 90;
}

void HeatWindowTest::storedTimesHeldWithinRange()
{
    QFETCH(int, heatingTime);
    QFETCH(int, holdTime);
    QFETCH(int, shownHeatingTime);
    QFETCH(int, shownHoldTime);

    HeatingSetup s;
    s.heat1Time = heatingTime;
    Program program = heatingProgram(s);
    putNumber(program, progkey::Heat1BurnTime, holdTime);
    const HeatWidgets h = open(program, 1);
    QVERIFY(h.window);
    QCOMPARE(durationSeconds(h.time), shownHeatingTime);
    QCOMPARE(durationSeconds(h.hold), shownHoldTime);
    QTest::mouseClick(windowButton(h.window, true), Qt::LeftButton);
    QCOMPARE(numberAt(w->editPrograms[0], progkey::Heat1BurnTime), shownHoldTime);
}

QTEST_MAIN(HeatWindowTest)
#include "tst_heatwindow.moc"

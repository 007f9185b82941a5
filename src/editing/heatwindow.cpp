// The two heating windows: whether a heating is on, its heating time, hold
// time and burn temperature, and the heating rate (gradient) that ties time
// and temperature together while the window is open. Both windows are one
// design; a table of member pointers names what differs between them.
#include "app/t47progs.h"
#include "app/popupwidgets.h"
#include "editing/durationtext.h"
#include "editing/mytime.h"
#include "editing/phasemath.h"
#include "editing/programrules.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Member pointers to one heating's widgets, state and slots. The shared functions reach the right
// members through mw.*kind.x, so both windows run the same code without branching on which heating
// is meant.
struct HeatWindow {
    const char *objectName;
    const char *title;   // translated when shown
    Heating heating;     // its program attributes: heatingKeys()
    // Members of the main window
    QWidget *T47progs::*window;
    QCheckBox *T47progs::*enabledBox;
    myTime *T47progs::*timeEdit;
    myTime *T47progs::*holdEdit;
    QSpinBox *T47progs::*tempBox;
    QSpinBox *T47progs::*gradientBox;
    QLabel *T47progs::*timeRangeLabel;
    QLabel *T47progs::*gradientRangeLabel;
    QLabel *T47progs::*tempRangeLabel;
    // Passed, with the stored heating time, to setDurationFormat when the window is filled.
    bool T47progs::*longFormat;
    // The gradient last computed or acted on; gradientEdited compares against it to ignore an
    // editingFinished that brings no new gradient.
    int T47progs::*lastGradient;
    // Slots
    void (T47progs::*enableSlot)(int);
    void (T47progs::*gradientSlot)();
    void (T47progs::*timeSlot)();
    void (T47progs::*tempSlot)();
    void (T47progs::*formatSlot)(QTime);
    void (T47progs::*okSlot)();
    void (T47progs::*cancelSlot)();
    // Called by saveHeating after the four values are stored and before applyPhaseRules.
    void (T47progs::*initGradient)();
};

// The first heating uses the heat1 members, the row2 enable, gradient, save and close slots, and
// the row1 time and temperature slots.
const HeatWindow FirstHeatWindow = {
    "w2", QT_TRANSLATE_NOOP("T47progs", "1. Heating"),
    Heating::First,
    &T47progs::heat1Window, &T47progs::heat1EnabledBox, &T47progs::heat1TimeEdit,
    &T47progs::heat1HoldEdit, &T47progs::heat1TempBox, &T47progs::heat1GradientBox,
    &T47progs::heat1TimeRangeLabel, &T47progs::heat1GradientRangeLabel,
    &T47progs::heat1TempRangeLabel, &T47progs::heat1LongFormat, &T47progs::lastHeat1Gradient,
    &T47progs::enablerow2displaywindow, &T47progs::row2GradChanged, &T47progs::row1TimeChanged,
    &T47progs::row1TempChanged, &T47progs::row1TimeChanged2, &T47progs::saverow2displaywindow,
    &T47progs::closerow2displaywindow, &T47progs::initHeat1Gradient};

// The second heating uses the heat2 members and row3 slots throughout.
const HeatWindow SecondHeatWindow = {
    "w3", QT_TRANSLATE_NOOP("T47progs", "2. Heating"),
    Heating::Second,
    &T47progs::heat2Window, &T47progs::heat2EnabledBox, &T47progs::heat2TimeEdit,
    &T47progs::heat2HoldEdit, &T47progs::heat2TempBox, &T47progs::heat2GradientBox,
    &T47progs::heat2TimeRangeLabel, &T47progs::heat2GradientRangeLabel,
    &T47progs::heat2TempRangeLabel, &T47progs::heat2LongFormat, &T47progs::lastHeat2Gradient,
    &T47progs::enablerow3displaywindow, &T47progs::row3GradChanged, &T47progs::row3TimeChanged,
    &T47progs::row3TempChanged, &T47progs::row3TimeChanged2, &T47progs::saverow3displaywindow,
    &T47progs::closerow3displaywindow, &T47progs::initHeat2Gradient};

// The lower bound shows the minutes and seconds of its remainder below one hour: 150 seconds gives
// "02:30 - " followed by HeatingTimeMax as mm:ss.
QString timeRangeText(int shortest)
{
    return durationRangeText(minutesSeconds(shortest % 3600), HeatingTimeMax);
}

QString gradientRangeText(int lowest)
{
    return QString::asprintf("%d - %d \u00b0C/min", lowest, GradientMax);
}

// Creates and connects the inputs, stores them in the main window's members, lays out and shows
// the popup, then fills it from the stored program. The members must be stored before the enable
// slot is called further down, since that slot reaches the inputs only through them.
void buildHeatWindow(T47progs &mw, const HeatWindow &kind)
{
    QCheckBox *enabledBox = new QCheckBox(T47progs::tr("Enabled"));
    QObject::connect(enabledBox, &QCheckBox::stateChanged, &mw, kind.enableSlot);

    myTime *timeEdit = durationEdit("h:mm:ss");
    // editingFinished fires on Return or on focus loss, not on values set by code, so the fill
    // below does not run the time, temperature or gradient handlers.
    QObject::connect(timeEdit, &QAbstractSpinBox::editingFinished, &mw, kind.timeSlot);
    // timeChanged fires on every change, including those made by code during the fill, so the
    // format slot runs then too.
    QObject::connect(timeEdit, &QTimeEdit::timeChanged, &mw, kind.formatSlot);
    myTime *holdEdit = durationEdit("mm:ss", durationTime(StageTimeMax));
    auto *tempBox = new QSpinBox;
    tempBox->setFixedWidth(80);
    QObject::connect(tempBox, &QAbstractSpinBox::editingFinished, &mw, kind.tempSlot);
    QSpinBox *gradientBox = numberBox(GradientMin, GradientMax);
    QObject::connect(gradientBox, &QAbstractSpinBox::editingFinished, &mw, kind.gradientSlot);

    mw.*kind.enabledBox = enabledBox;
    mw.*kind.timeEdit = timeEdit;
    mw.*kind.holdEdit = holdEdit;
    mw.*kind.tempBox = tempBox;
    mw.*kind.gradientBox = gradientBox;

    const int row = mw.editTable->currentRow();
    const Program &p = mw.editPrograms[row];
    // Gives the start temperature, the upper bound and the lowest burn temperature of this heating
    // in the stored program. The range built from the last two also clamps the stored burn
    // temperature when it is put into the box.
    const int start = heatingStartTemp(p, kind.heating);
    const int upper = burnTempBound(p, kind.heating);
    const int lowest = lowestBurnTemp(p, kind.heating);
    tempBox->setRange(lowest, upper);

    auto *peakCaption = new QLabel(T47progs::tr("<b>PEAK"));
    // The lower bounds of 0 are placeholders; the fill below rewrites both labels from the
    // computed minima.
    mw.*kind.timeRangeLabel = new QLabel(durationRangeText(QStringLiteral("0"), HeatingTimeMax));
    mw.*kind.gradientRangeLabel = new QLabel(gradientRangeText(0));
    auto *plateauCaption = new QLabel(T47progs::tr("<b>PLATEAU"));
    auto *holdRangeLabel = new QLabel(durationRangeText(QStringLiteral("0"), StageTimeMax));
    mw.*kind.tempRangeLabel = new QLabel(QString::asprintf("%d - %d \u00b0C", lowest, upper));

    QVBoxLayout *column = popupColumn(T47progs::tr(kind.title));
    column->addWidget(enabledBox);
    column->addStretch();
    column->addWidget(peakCaption);
    column->addLayout(spreadRow(mw.*kind.timeRangeLabel, mw.*kind.gradientRangeLabel));
    auto *peakRow = new QHBoxLayout;
    peakRow->addLayout(iconInputGroup(iconLabel("time"), timeEdit), 1);
    peakRow->addStretch();
    peakRow->addLayout(iconInputGroup(iconLabel("temp_rise"), gradientBox), 2);
    column->addLayout(peakRow);
    column->addStretch();
    column->addWidget(plateauCaption);
    column->addLayout(spreadRow(holdRangeLabel, mw.*kind.tempRangeLabel));
    auto *plateauRow = new QHBoxLayout;
    plateauRow->addLayout(iconInputGroup(iconLabel("time"), holdEdit), 1);
    plateauRow->addStretch();
    plateauRow->addLayout(iconInputGroup(iconLabel("temp"), tempBox), 2);
    column->addLayout(plateauRow);
    column->addStretch();
    column->addLayout(okCancelRow(&mw, kind.okSlot, kind.cancelSlot));

    mw.showPopup(mw.*kind.window, column, T47progs::tr(kind.title), QString::fromLatin1(kind.objectName),
                QSize(270, 350), QPoint(100, 260));

    // Fill from the program as stored.
    const HeatingKeys &keys = heatingKeys(kind.heating);
    const bool on = switchAt(p, keys.enabled);
    enabledBox->setChecked(on);
    (mw.*kind.enableSlot)(on ? Qt::Checked : Qt::Unchecked);

    const int heatingTime = numberAt(p, keys.heatingTime);
    setDurationFormat(timeEdit, mw.*kind.longFormat, heatingTime);
    setDurationSeconds(timeEdit, heatingTime);

    const int holdTime = numberAt(p, keys.burnTime);
    setDurationSeconds(holdEdit, holdTime);

    const int burnTemp = numberAt(p, keys.burnTemp);
    tempBox->setValue(burnTemp);

    // Gradient and ranges follow the stored burn temperature. One that lies
    // less than 2 degrees above the start (a heating that is off) is taken
    // as no rise for the ranges, so that they stay meaningful.
    const int d = wrapSub(burnTemp, start);
    const int gradient = rampGradient(d, heatingTime, true);
    // For example, a d of -3 gives a rise of 0 for the minimum gradient and the minimum heating
    // time, while the gradient itself still uses d.
    const int rangeRise = d < 0 ? 0 : d;
    const int lowestGradient = minimalGradient(rangeRise);
    // The range is narrowed before the value is set, so the spin box clamps the gradient into the
    // new range rather than into GradientMin to GradientMax.
    gradientBox->setRange(lowestGradient, GradientMax);
    gradientBox->setValue(gradient);
    (mw.*kind.gradientRangeLabel)->setText(gradientRangeText(lowestGradient));
    // Recorded so that leaving the gradient box later without a change does not recompute the
    // heating time.
    mw.*kind.lastGradient = gradient;

    const int shortest = minimalHeatingTime(rangeRise);
    // The edit's range runs from the shortest heating time for the rise up to HeatingTimeMax.
    setTimeRangeClamped(timeEdit, durationTime(shortest), durationTime(HeatingTimeMax));
    (mw.*kind.timeRangeLabel)->setText(timeRangeText(shortest));

    // A stored heating time of 0 implies no gradient: the gradient then
    // belongs to the time that the edit holds within its range, and is
    // recorded as the box shows it.
    if (heatingTime == 0) {
        gradientBox->setValue(rampGradient(d, durationSeconds(timeEdit), true));
        mw.*kind.lastGradient = gradientBox->value();
    }
}

// Inputs whose member is still null are skipped. State 0 is Qt::Unchecked and disables the inputs;
// any other state enables them.
void enableInputs(T47progs &mw, const HeatWindow &kind, int state)
{
    const bool on = state != 0;
    QWidget *const inputs[] = {mw.*kind.timeEdit, mw.*kind.holdEdit, mw.*kind.tempBox, mw.*kind.gradientBox};
    for (QWidget *input : inputs) {
        if (input)
            input->setEnabled(on);
    }
}

// Read from the current row's program as stored, for the heating that this window edits.
int currentStart(T47progs &mw, const HeatWindow &kind)
{
    return heatingStartTemp(mw.editPrograms[mw.editTable->currentRow()], kind.heating);
}

// Gradient edited: a new gradient gives a new heating time.
void gradientEdited(T47progs &mw, const HeatWindow &kind)
{
    const int gradient = (mw.*kind.gradientBox)->value();
    // editingFinished also fires when the box loses focus without a change; returning here keeps
    // the heating time from being recalculated.
    if (gradient == mw.*kind.lastGradient)
        return;
    const int d = wrapSub((mw.*kind.tempBox)->value(), currentStart(mw, kind));
    int time = 0;
    // The time edit changes only when quotientTimes60 reports success. lastGradient is updated
    // either way, so the same gradient is not tried again.
    if (quotientTimes60(d, gradient, &time))
        setDurationSeconds(mw.*kind.timeEdit, time);
    mw.*kind.lastGradient = gradient;
}

// Heating time edited: the gradient follows.
void timeEdited(T47progs &mw, const HeatWindow &kind)
{
    const int d = wrapSub((mw.*kind.tempBox)->value(), currentStart(mw, kind));
    // The gradient is computed from the time as the edit holds it, which already lies within the
    // edit's range.
    const int gradient = rampGradient(d, durationSeconds(mw.*kind.timeEdit), false);
    (mw.*kind.gradientBox)->setValue(gradient);
    mw.*kind.lastGradient = gradient;
}

// Burn temperature edited: the gradient and both ranges follow; the heating
// time is raised when it is now too short for the steepest rate.
void tempEdited(T47progs &mw, const HeatWindow &kind)
{
    const int d = wrapSub((mw.*kind.tempBox)->value(), currentStart(mw, kind));
    const int time = durationSeconds(mw.*kind.timeEdit);
    (mw.*kind.gradientBox)->setValue(rampGradient(d, time, false));
    const int shortest = minimalHeatingTime(d);
    setTimeRangeClamped((mw.*kind.timeEdit), durationTime(shortest), durationTime(HeatingTimeMax));
    // For example, a shortest time of 600 seconds with 300 read from the edit sets the edit to
    // 600. The range set just before may already have moved it there.
    if (time < shortest)
        setDurationSeconds(mw.*kind.timeEdit, shortest);
    (mw.*kind.timeRangeLabel)->setText(timeRangeText(shortest));
    // The minimum gradient follows the same rise, and the gradient box clamps its current value
    // into the new range.
    const int lowest = minimalGradient(d);
    (mw.*kind.gradientBox)->setRange(lowest, GradientMax);
    (mw.*kind.gradientRangeLabel)->setText(gradientRangeText(lowest));
}

// Stores the switch, both times and the burn temperature into the current row's program, but not
// the gradient. It then calls initGradient and applyPhaseRules before the row is shown again and
// the popup closes.
void saveHeating(T47progs &mw, const HeatWindow &kind)
{
    const int row = mw.editTable->currentRow();
    Program &p = mw.editPrograms[row];
    const HeatingKeys &keys = heatingKeys(kind.heating);
    putSwitch(p, keys.enabled, (mw.*kind.enabledBox)->isChecked());
    putNumber(p, keys.heatingTime, durationSeconds(mw.*kind.timeEdit));
    putNumber(p, keys.burnTime, durationSeconds(mw.*kind.holdEdit));
    putNumber(p, keys.burnTemp, (mw.*kind.tempBox)->value());
    (mw.*kind.initGradient)();
    mw.applyPhaseRules();
    mw.showProgram(2, row);
    (mw.*kind.window)->close();
}

} // namespace

// The T47progs slots below only pick the table for their heating and forward to the shared
// functions.
void T47progs::buildHeat1Window() { buildHeatWindow(*this, FirstHeatWindow); }
void T47progs::buildHeat2Window() { buildHeatWindow(*this, SecondHeatWindow); }

void T47progs::enablerow2displaywindow(int state) { enableInputs(*this, FirstHeatWindow, state); }
void T47progs::enablerow3displaywindow(int state) { enableInputs(*this, SecondHeatWindow, state); }

void T47progs::row2GradChanged() { gradientEdited(*this, FirstHeatWindow); }
void T47progs::row3GradChanged() { gradientEdited(*this, SecondHeatWindow); }

void T47progs::row1TimeChanged() { timeEdited(*this, FirstHeatWindow); }
void T47progs::row3TimeChanged() { timeEdited(*this, SecondHeatWindow); }

void T47progs::row1TempChanged() { tempEdited(*this, FirstHeatWindow); }
void T47progs::row3TempChanged() { tempEdited(*this, SecondHeatWindow); }

void T47progs::saverow2displaywindow() { saveHeating(*this, FirstHeatWindow); }
void T47progs::saverow3displaywindow() { saveHeating(*this, SecondHeatWindow); }

// Cancel closes the window without writing anything to the program.
void T47progs::closerow2displaywindow() { heat1Window->close(); }
void T47progs::closerow3displaywindow() { heat2Window->close(); }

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

struct HeatWindow {
    const char *objectName;
    const char *title;   // translated when shown
    // Program attributes of the heating
    const char *enabledKey;
    const char *heatingTimeKey;
    const char *burnTimeKey;
    const char *burnTempKey;
    Heating heating;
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
    bool T47progs::*longFormat;
    int T47progs::*lastGradient;
    // Slots
    void (T47progs::*enableSlot)(int);
    void (T47progs::*gradientSlot)();
    void (T47progs::*timeSlot)();
    void (T47progs::*tempSlot)();
    void (T47progs::*formatSlot)(QTime);
    void (T47progs::*okSlot)();
    void (T47progs::*cancelSlot)();
    void (T47progs::*initGradient)();
};

const HeatWindow FirstHeatWindow = {
    "w2", QT_TRANSLATE_NOOP("T47progs", "1. Heating"),
    progkey::Heat1Enabled, progkey::Heat1HeatingTime, progkey::Heat1BurnTime, progkey::Heat1BurnTemp,
    Heating::First,
    &T47progs::heat1Window, &T47progs::heat1EnabledBox, &T47progs::heat1TimeEdit,
    &T47progs::heat1HoldEdit, &T47progs::heat1TempBox, &T47progs::heat1GradientBox,
    &T47progs::heat1TimeRangeLabel, &T47progs::heat1GradientRangeLabel,
    &T47progs::heat1TempRangeLabel, &T47progs::heat1LongFormat, &T47progs::lastHeat1Gradient,
    &T47progs::enablerow2displaywindow, &T47progs::row2GradChanged, &T47progs::row1TimeChanged,
    &T47progs::row1TempChanged, &T47progs::row1TimeChanged2, &T47progs::saverow2displaywindow,
    &T47progs::closerow2displaywindow, &T47progs::initHeat1Gradient};

const HeatWindow SecondHeatWindow = {
    "w3", QT_TRANSLATE_NOOP("T47progs", "2. Heating"),
    progkey::Heat2Enabled, progkey::Heat2HeatingTime, progkey::Heat2BurnTime, progkey::Heat2BurnTemp,
    Heating::Second,
    &T47progs::heat2Window, &T47progs::heat2EnabledBox, &T47progs::heat2TimeEdit,
    &T47progs::heat2HoldEdit, &T47progs::heat2TempBox, &T47progs::heat2GradientBox,
    &T47progs::heat2TimeRangeLabel, &T47progs::heat2GradientRangeLabel,
    &T47progs::heat2TempRangeLabel, &T47progs::heat2LongFormat, &T47progs::lastHeat2Gradient,
    &T47progs::enablerow3displaywindow, &T47progs::row3GradChanged, &T47progs::row3TimeChanged,
    &T47progs::row3TempChanged, &T47progs::row3TimeChanged2, &T47progs::saverow3displaywindow,
    &T47progs::closerow3displaywindow, &T47progs::initHeat2Gradient};

const QTime TwoHours(2, 0, 0);

QString timeRangeText(int shortest)
{
    return minutesSeconds(shortest % 3600) + QStringLiteral(" - 120:00 m.");
}

QString gradientRangeText(int lowest)
{
    return QString::asprintf("%d - 120 \u00b0C/min", lowest);
}

void buildHeatWindow(T47progs &w, const HeatWindow &h)
{
    QCheckBox *enabledBox = new QCheckBox(T47progs::tr("Enabled"));
    QObject::connect(enabledBox, &QCheckBox::stateChanged, &w, h.enableSlot);

    myTime *timeEdit = durationEdit("h:mm:ss");
    QObject::connect(timeEdit, &QAbstractSpinBox::editingFinished, &w, h.timeSlot);
    QObject::connect(timeEdit, &QTimeEdit::timeChanged, &w, h.formatSlot);
    myTime *holdEdit = durationEdit("mm:ss", QTime(0, 40, 0));
    auto *tempBox = new QSpinBox;
    tempBox->setFixedWidth(80);
    QObject::connect(tempBox, &QAbstractSpinBox::editingFinished, &w, h.tempSlot);
    QSpinBox *gradientBox = numberBox(1, 120);
    QObject::connect(gradientBox, &QAbstractSpinBox::editingFinished, &w, h.gradientSlot);

    w.*h.enabledBox = enabledBox;
    w.*h.timeEdit = timeEdit;
    w.*h.holdEdit = holdEdit;
    w.*h.tempBox = tempBox;
    w.*h.gradientBox = gradientBox;

    const int row = w.editTable->currentRow();
    const Program &p = w.editPrograms[row];
    const int start = heatingStartTemp(p, h.heating);
    const int upper = burnTempBound(p, h.heating);
    const int lowest = lowestBurnTemp(p, h.heating);
    tempBox->setRange(lowest, upper);

    auto *peakCaption = new QLabel(T47progs::tr("<b>PEAK"));
    w.*h.timeRangeLabel = new QLabel(QStringLiteral("0 - 120:00 m."));
    w.*h.gradientRangeLabel = new QLabel(QString::fromUtf8("0 - 120 \u00b0C/min"));
    auto *plateauCaption = new QLabel(T47progs::tr("<b>PLATEAU"));
    auto *holdRangeLabel = new QLabel(QStringLiteral("0 - 40:00 m."));
    w.*h.tempRangeLabel = new QLabel(QString::asprintf("%d - %d \u00b0C", lowest, upper));

    QVBoxLayout *column = popupColumn(T47progs::tr(h.title));
    column->addWidget(enabledBox);
    column->addStretch();
    column->addWidget(peakCaption);
    column->addLayout(spreadRow(w.*h.timeRangeLabel, w.*h.gradientRangeLabel));
    auto *peakRow = new QHBoxLayout;
    peakRow->addLayout(iconInputGroup(iconLabel("time"), timeEdit), 1);
    peakRow->addStretch();
    peakRow->addLayout(iconInputGroup(iconLabel("temp_rise"), gradientBox), 2);
    column->addLayout(peakRow);
    column->addStretch();
    column->addWidget(plateauCaption);
    column->addLayout(spreadRow(holdRangeLabel, w.*h.tempRangeLabel));
    auto *plateauRow = new QHBoxLayout;
    plateauRow->addLayout(iconInputGroup(iconLabel("time"), holdEdit), 1);
    plateauRow->addStretch();
    plateauRow->addLayout(iconInputGroup(iconLabel("temp"), tempBox), 2);
    column->addLayout(plateauRow);
    column->addStretch();
    column->addLayout(okCancelRow(&w, h.okSlot, h.cancelSlot));

    w.showPopup(w.*h.window, column, T47progs::tr(h.title), QString::fromLatin1(h.objectName),
                QSize(270, 350), QPoint(100, 260));

    // Fill from the program as stored.
    const bool on = switchAt(p, h.enabledKey);
    enabledBox->setChecked(on);
    (w.*h.enableSlot)(on ? Qt::Checked : Qt::Unchecked);

    const int heatingTime = numberAt(p, h.heatingTimeKey);
    const bool longFormat = heatingTime > 3450;
    timeEdit->setDisplayFormat(longFormat ? QStringLiteral("h:mm:ss") : QStringLiteral("mm:ss"));
    w.*h.longFormat = longFormat;
    timeEdit->setCurrentSection(QDateTimeEdit::MinuteSection);
    setDurationSeconds(timeEdit, heatingTime);

    const int holdTime = numberAt(p, h.burnTimeKey);
    setDurationSeconds(holdEdit, holdTime);

    const int burnTemp = numberAt(p, h.burnTempKey);
    tempBox->setValue(burnTemp);

    // Gradient and ranges follow the stored burn temperature. One that lies
    // less than 2 degrees above the start (a heating that is off) is taken
    // as no rise for the ranges, so that they stay meaningful.
    const int d = wrapSub(burnTemp, start);
    const int gradient = rampGradient(d, heatingTime, true);
    const int rangeRise = d < 0 ? 0 : d;
    const int lowestGradient = minimalGradient(rangeRise);
    gradientBox->setRange(lowestGradient, 120);
    gradientBox->setValue(gradient);
    (w.*h.gradientRangeLabel)->setText(gradientRangeText(lowestGradient));
    w.*h.lastGradient = gradient;

    const int shortest = minimalHeatingTime(rangeRise);
    setTimeRangeClamped(timeEdit, durationTime(shortest), TwoHours);
    (w.*h.timeRangeLabel)->setText(timeRangeText(shortest));

    // A stored heating time of 0 implies no gradient: the gradient then
    // belongs to the time that the edit holds within its range, and is
    // recorded as the box shows it.
    if (heatingTime == 0) {
        gradientBox->setValue(rampGradient(d, durationSeconds(timeEdit), true));
        w.*h.lastGradient = gradientBox->value();
    }
}

void enableInputs(T47progs &w, const HeatWindow &h, int state)
{
    const bool on = state != 0;
    QWidget *const inputs[] = {w.*h.timeEdit, w.*h.holdEdit, w.*h.tempBox, w.*h.gradientBox};
    for (QWidget *input : inputs) {
        if (input)
            input->setEnabled(on);
    }
}

int currentStart(T47progs &w, const HeatWindow &h)
{
    return heatingStartTemp(w.editPrograms[w.editTable->currentRow()], h.heating);
}

// Gradient edited: a new gradient gives a new heating time.
void gradientEdited(T47progs &w, const HeatWindow &h)
{
    const int gradient = (w.*h.gradientBox)->value();
    if (gradient == w.*h.lastGradient)
        return;
    const int d = wrapSub((w.*h.tempBox)->value(), currentStart(w, h));
    int time = 0;
    if (quotientTimes60(d, gradient, &time))
        setDurationSeconds(w.*h.timeEdit, time);
    w.*h.lastGradient = gradient;
}

// Heating time edited: the gradient follows.
void timeEdited(T47progs &w, const HeatWindow &h)
{
    const int d = wrapSub((w.*h.tempBox)->value(), currentStart(w, h));
    const int gradient = rampGradient(d, durationSeconds(w.*h.timeEdit), false);
    (w.*h.gradientBox)->setValue(gradient);
    w.*h.lastGradient = gradient;
}

// Burn temperature edited: the gradient and both ranges follow; the heating
// time is raised when it is now too short for 120 degrees per minute.
void tempEdited(T47progs &w, const HeatWindow &h)
{
    const int d = wrapSub((w.*h.tempBox)->value(), currentStart(w, h));
    const int time = durationSeconds(w.*h.timeEdit);
    (w.*h.gradientBox)->setValue(rampGradient(d, time, false));
    const int shortest = minimalHeatingTime(d);
    setTimeRangeClamped((w.*h.timeEdit), durationTime(shortest), TwoHours);
    if (time < shortest)
        setDurationSeconds(w.*h.timeEdit, shortest);
    (w.*h.timeRangeLabel)->setText(timeRangeText(shortest));
    const int lowest = minimalGradient(d);
    (w.*h.gradientBox)->setRange(lowest, 120);
    (w.*h.gradientRangeLabel)->setText(gradientRangeText(lowest));
}

void saveHeating(T47progs &w, const HeatWindow &h)
{
    const int row = w.editTable->currentRow();
    Program &p = w.editPrograms[row];
    putSwitch(p, h.enabledKey, (w.*h.enabledBox)->isChecked());
    putNumber(p, h.heatingTimeKey, durationSeconds(w.*h.timeEdit));
    putNumber(p, h.burnTimeKey, durationSeconds(w.*h.holdEdit));
    putNumber(p, h.burnTempKey, (w.*h.tempBox)->value());
    (w.*h.initGradient)();
    w.applyPhaseRules();
    w.showProgram(2, row);
    (w.*h.window)->close();
}

} // namespace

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

void T47progs::closerow2displaywindow() { heat1Window->close(); }
void T47progs::closerow3displaywindow() { heat2Window->close(); }

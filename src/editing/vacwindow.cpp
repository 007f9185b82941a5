// The two vacuum windows. Both are one design: a vacuum starts when the ramp
// of its heating passes the start temperature and may last at most until the
// end of that heating's hold. The table below holds everything in which the
// second window differs from the first.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "app/popupwidgets.h"
#include "editing/durationtext.h"
#include "editing/mytime.h"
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

struct VacuumWindow {
    QWidget *T47progs::*window;
    const char *objectName;
    const char *title;   // translated when the window is built
    // The heating it belongs to; its program attributes: heatingKeys()
    Heating heating;
    // Widgets
    QCheckBox *T47progs::*enabledBox;
    myTime *T47progs::*timeEdit;
    QSpinBox *T47progs::*tempBox;
    QLabel *T47progs::*timeRangeLabel;
    QLabel *T47progs::*tempRangeLabel;
    bool T47progs::*longFormat;
    // Slots
    void (T47progs::*enableSlot)(int);
    void (T47progs::*timeSlot)(QTime);
    void (T47progs::*tempSlot)(int);
    void (T47progs::*saveSlot)();
    void (T47progs::*closeSlot)();
    bool reportsStartTemp;   // diagnostic line of the start-temperature slot
};

const VacuumWindow FirstVacuumWindow = {
    &T47progs::vac1Window, "wv2", QT_TRANSLATE_NOOP("T47progs", "1. Vacuum"),
    Heating::First,
    &T47progs::vac1EnabledBox, &T47progs::vac1TimeEdit, &T47progs::vac1TempBox,
    &T47progs::vac1TimeRangeLabel, &T47progs::vac1TempRangeLabel, &T47progs::vac1LongFormat,
    &T47progs::enablevac1displaywindow, &T47progs::vac1TimeChanged, &T47progs::vac1TempChanged,
    &T47progs::savevac1displaywindow, &T47progs::closevac1displaywindow,
    false,
};

const VacuumWindow SecondVacuumWindow = {
    &T47progs::vac2Window, "wv3", QT_TRANSLATE_NOOP("T47progs", "2. Vacuum"),
    Heating::Second,
    &T47progs::vac2EnabledBox, &T47progs::vac2TimeEdit, &T47progs::vac2TempBox,
    &T47progs::vac2TimeRangeLabel, &T47progs::vac2TempRangeLabel, &T47progs::vac2LongFormat,
    &T47progs::enablevac2displaywindow, &T47progs::vac2TimeChanged, &T47progs::vac2TempChanged,
    &T47progs::savevac2displaywindow, &T47progs::closevac2displaywindow,
    true,
};

QString limitText(int m)
{
    return QStringLiteral("00:00 - ") + (m > 3599 ? hoursMinutesSeconds(m) : minutesSeconds(m))
           + QStringLiteral(" m.");
}

// The duration may run from 00:00:00 up to the maximal time m.
void applyLimit(T47progs &mw, const VacuumWindow &kind, int m)
{
    setTimeRangeClamped((mw.*kind.timeEdit), QTime(0, 0, 0), durationTime(m));
    (mw.*kind.timeRangeLabel)->setText(limitText(m));
}

void buildVacuumWindow(T47progs &mw, const VacuumWindow &kind)
{
    QCheckBox *enabledBox = new QCheckBox(T47progs::tr("Enabled"));
    mw.*kind.enabledBox = enabledBox;
    QObject::connect(enabledBox, &QCheckBox::stateChanged, &mw, kind.enableSlot);

    myTime *timeEdit = durationEdit("h:mm:ss");
    mw.*kind.timeEdit = timeEdit;
    QObject::connect(timeEdit, &QTimeEdit::timeChanged, &mw, kind.timeSlot);

    QSpinBox *tempBox = numberBox(LowestPhaseTemp, FurnaceTempMax);
    mw.*kind.tempBox = tempBox;
    QObject::connect(tempBox, qOverload<int>(&QSpinBox::valueChanged), &mw, kind.tempSlot);

    QLabel *timeRangeLabel = new QLabel(QStringLiteral("00:00 - 00:00 m."));
    mw.*kind.timeRangeLabel = timeRangeLabel;
    QLabel *tempRangeLabel = new QLabel(QString::fromUtf8("0 - 1 \u00b0C  "));
    mw.*kind.tempRangeLabel = tempRangeLabel;

    const QString title = T47progs::tr(kind.title);
    QVBoxLayout *column = popupColumn(title);
    column->addWidget(enabledBox);
    column->addStretch(0);
    column->addLayout(spreadRow(timeRangeLabel, tempRangeLabel));
    auto *editRow = new QHBoxLayout;
    editRow->addLayout(iconInputGroup(iconLabel("time"), timeEdit), 1);
    editRow->addStretch(0);
    editRow->addLayout(iconInputGroup(iconLabel("temp"), tempBox), 2);
    column->addLayout(editRow);
    column->addStretch(0);
    column->addLayout(okCancelRow(&mw, kind.saveSlot, kind.closeSlot));

    mw.showPopup(mw.*kind.window, column, title, QString::fromLatin1(kind.objectName), QSize(270, 230),
                 QPoint(100, 260));

    // Load the program. Every connection already exists, so each value that
    // changes here runs its widget's slot.
    const Program &p = mw.currentProgram();
    const HeatingKeys &keys = heatingKeys(kind.heating);
    const bool on = switchAt(p, keys.vacEnabled);
    enabledBox->setChecked(on);
    timeEdit->setEnabled(on);
    tempBox->setEnabled(on);

    const int storedStart = numberAt(p, keys.vacStartTemp);
    tempBox->setValue(storedStart);

    const int storedTime = numberAt(p, keys.vacTime);
    setDurationFormat(timeEdit, mw.*kind.longFormat, storedTime);
    // Held within the range the edit has at this moment (never wrapped round).
    setDurationSeconds(timeEdit, storedTime);

    const int heatingStart = heatingStartTemp(p, kind.heating);
    const int burnTemp = numberAt(p, keys.burnTemp);
    tempBox->setRange(heatingStart, burnTemp);
    tempRangeLabel->setText(QString::asprintf("%d - %d \u00b0C", heatingStart, burnTemp));

    // The limit belongs to the start temperature as stored, also when the box
    // had to move it into its range. When the burn temperature is not above
    // the heating's start, only the hold remains.
    const int limit = vacuumTimeLimit(p, kind.heating, storedStart);
    if (limit < storedTime)
        setTimeClamped(timeEdit, durationTime(limit));
    applyLimit(mw, kind, limit);
}

void enableVacuumInputs(T47progs &mw, const VacuumWindow &kind, int state)
{
    (mw.*kind.timeEdit)->setEnabled(state != 0);
    (mw.*kind.tempBox)->setEnabled(state != 0);
}

// A new start temperature: a lower maximum shortens the duration, a higher
// one never lengthens it.
void startTempChanged(T47progs &mw, const VacuumWindow &kind, int v)
{
    if (kind.reportsStartTemp)
        diagnostic("starttemp: %d \n", v);
    const int limit = vacuumTimeLimit(mw.currentProgram(), kind.heating, v);
    myTime *timeEdit = mw.*kind.timeEdit;
    if (limit < durationSeconds(timeEdit))
        setTimeClamped(timeEdit, durationTime(limit));
    applyLimit(mw, kind, limit);
}

void saveVacuum(T47progs &mw, const VacuumWindow &kind)
{
    const int row = mw.editTable->currentRow();
    Program &p = mw.editPrograms[row];
    const HeatingKeys &keys = heatingKeys(kind.heating);
    putSwitch(p, keys.vacEnabled, (mw.*kind.enabledBox)->isChecked());
    putNumber(p, keys.vacStartTemp, (mw.*kind.tempBox)->value());
    putNumber(p, keys.vacTime, durationSeconds(mw.*kind.timeEdit));
    mw.showProgram(2, row);
    (mw.*kind.window)->close();
}

} // namespace

void T47progs::buildVac1Window()
{
    buildVacuumWindow(*this, FirstVacuumWindow);
}

void T47progs::buildVac2Window()
{
    buildVacuumWindow(*this, SecondVacuumWindow);
}

void T47progs::enablevac1displaywindow(int state)
{
    enableVacuumInputs(*this, FirstVacuumWindow, state);
}

void T47progs::enablevac2displaywindow(int state)
{
    enableVacuumInputs(*this, SecondVacuumWindow, state);
}

void T47progs::vac1TempChanged(int value)
{
    startTempChanged(*this, FirstVacuumWindow, value);
}

void T47progs::vac2TempChanged(int value)
{
    startTempChanged(*this, SecondVacuumWindow, value);
}

// OK stores the three vacuum values only; the phase rules are not run.
void T47progs::savevac1displaywindow()
{
    saveVacuum(*this, FirstVacuumWindow);
}

void T47progs::savevac2displaywindow()
{
    saveVacuum(*this, SecondVacuumWindow);
}

void T47progs::closevac1displaywindow()
{
    vac1Window->close();
}

void T47progs::closevac2displaywindow()
{
    vac2Window->close();
}

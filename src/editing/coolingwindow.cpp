// The cooling window: whether cooling is on, its temperature (at most 20
// degrees below the last phase before it, never below 60), time and lift.
#include "app/t47progs.h"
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

// Builds the widgets and layout, shows the popup, then fills the inputs from the current program.
// The temperature box gets its final range only after its value is set, so the spin box clamps a
// stored temperature that lies outside that range.
void T47progs::buildCoolingWindow()
{
    coolingEnabledBox = new QCheckBox(tr("Enabled"));
    // Any change of the check state enables or disables the three value inputs through
    // enablerow4displaywindow.
    connect(coolingEnabledBox, &QCheckBox::stateChanged, this, &T47progs::enablerow4displaywindow);

    coolingLiftBox = numberBox(0, LiftMax);
    coolingTimeEdit = durationEdit("mm:ss", durationTime(StageTimeMax));
    // The range 0 to FurnaceTempMax holds only until the program is read; it is replaced further
    // down, together with the range label.
    coolingTempBox = numberBox(0, FurnaceTempMax);

    auto *timeRangeLabel = new QLabel(durationRangeText(minutesSeconds(0), StageTimeMax));
    coolingTempRangeLabel = new QLabel(QString::asprintf("0 - %d \u00b0C  ", FurnaceTempMax));
    auto *liftRangeLabel = new QLabel(QString::asprintf("0 - %d %%", LiftMax));

    QVBoxLayout *column = popupColumn(tr("Cooling"));
    column->addWidget(coolingEnabledBox);
    column->addStretch(0);

    column->addLayout(spreadRow(timeRangeLabel, coolingTempRangeLabel));

    auto *valueRow = new QHBoxLayout;
    valueRow->addLayout(iconInputGroup(iconLabel("time"), coolingTimeEdit), 1);
    valueRow->addStretch(0);
    valueRow->addLayout(iconInputGroup(iconLabel("temp"), coolingTempBox), 2);
    column->addLayout(valueRow);
    column->addStretch(0);

    auto *liftRangeRow = new QHBoxLayout;
    liftRangeRow->addStretch(0);
    liftRangeRow->addWidget(liftRangeLabel);
    liftRangeRow->addStretch(0);
    column->addLayout(liftRangeRow);

    auto *liftRow = new QHBoxLayout;
    liftRow->addStretch(0);
    liftRow->addLayout(iconInputGroup(iconLabel("lift3"), coolingLiftBox), 1);
    liftRow->addStretch(0);
    column->addLayout(liftRow);
    column->addStretch(0);
    column->addLayout(okCancelRow(this, &T47progs::saverow4displaywindow, &T47progs::closerow4displaywindow));

    showPopup(coolingWindow, column, tr("Cooling"), QStringLiteral("w4"), QSize(270, 300), QPoint(100, 260));

    const Program &p = currentProgram();
    const bool on = switchAt(p, progkey::CoolingEnabled);
    coolingEnabledBox->setChecked(on);
    // Called directly because setChecked emits stateChanged only when the state changes. A new box
    // starts unchecked, so a program with cooling off would otherwise leave the inputs enabled.
    enablerow4displaywindow(on ? Qt::Checked : Qt::Unchecked);
    coolingTempBox->setValue(numberAt(p, progkey::CoolingTemp));
    // A time beyond the edit's range, an hour or more included, stops at its end.
    setDurationSeconds(coolingTimeEdit, numberAt(p, progkey::CoolingTime));
    coolingLiftBox->setValue(numberAt(p, progkey::CoolingLift));

    // At most 20 degrees below the last phase that is on, never below 60.
    const int bound = coolingTempBound(p);
    coolingTempBox->setRange(LowestPhaseTemp, bound);
    coolingTempRangeLabel->setText(QString::asprintf("%d - %d \u00b0C", LowestPhaseTemp, bound));
}

// Qt::Unchecked is 0, so both Checked and PartiallyChecked enable the inputs.
void T47progs::enablerow4displaywindow(int state)
{
    const bool on = state != 0;
    coolingLiftBox->setEnabled(on);
    coolingTempBox->setEnabled(on);
    coolingTimeEdit->setEnabled(on);
}

void T47progs::closerow4displaywindow()
{
    // Cancel writes nothing back to the program.
    coolingWindow->close();
}

// OK stores the four values; the phase rules are not run.
void T47progs::saverow4displaywindow()
{
    // Writes into the program of the table's current row, so the selection must not move while the
    // window is open.
    const int row = editTable->currentRow();
    Program &p = editPrograms[row];
    putSwitch(p, progkey::CoolingEnabled, coolingEnabledBox->isChecked());
    putNumber(p, progkey::CoolingTime, durationSeconds(coolingTimeEdit));
    putNumber(p, progkey::CoolingLift, coolingLiftBox->value());
    putNumber(p, progkey::CoolingTemp, coolingTempBox->value());
    // showProgram is given the edited row only after all four values are stored.
    showProgram(2, row);
    coolingWindow->close();
}

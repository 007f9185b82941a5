// The pre-drying window: whether pre-drying is on, its total time split into
// three stages with their lift positions, and its temperature, bounded by the
// first later phase that is on.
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

const QTime noTime(0, 0, 0);
const QTime fortyMinutes(0, 40, 0);

QString totalRangeText(int subTimes)
{
    return minutesSeconds(subTimes) + QStringLiteral(" - 40:00 m.");
}

QString subTimeRangeText(int total)
{
    return QStringLiteral("00:00 - ") + minutesSeconds(total);
}

} // namespace

void T47progs::buildPreDryWindow()
{
    preDryEnabledBox = new QCheckBox(tr("Enabled"));
    connect(preDryEnabledBox, &QCheckBox::stateChanged, this, &T47progs::enablerow1displaywindow);

    preDryTotalTimeEdit = durationEdit("mm:ss", fortyMinutes);
    preDryTime1Edit = durationEdit("mm:ss", fortyMinutes);
    preDryTime2Edit = durationEdit("mm:ss", fortyMinutes);
    preDryRemainderLabel = new QLabel;
    preDryRemainderLabel->setFixedWidth(74);
    preDryTempBox = numberBox(60, 800);
    preDryLift1Box = numberBox(0, 100);
    preDryLift2Box = numberBox(0, 100);
    preDryLift3Box = numberBox(0, 100);

    preDryTotalRangeLabel = new QLabel(QStringLiteral("0 - 40:00 m."));
    preDryTempRangeLabel = new QLabel(QString::fromUtf8("60 - 800 \u00b0C  "));
    preDrySubTimeRangeLabel = new QLabel(QStringLiteral("0 - 40:00 m."));
    auto *liftRangeLabel = new QLabel(QStringLiteral("0 - 100 %"));

    QVBoxLayout *column = popupColumn(tr("Predry"));
    column->addWidget(preDryEnabledBox);
    column->addStretch(0);

    column->addLayout(spreadRow(preDryTotalRangeLabel, preDryTempRangeLabel));

    auto *totalRow = new QHBoxLayout;
    addIconInput(totalRow, iconLabel("time"), preDryTotalTimeEdit);
    addIconInput(totalRow, iconLabel("temp"), preDryTempBox);
    column->addLayout(totalRow);
    column->addSpacing(20);

    // The hints of the stage rows stand directly above them.
    auto *stageHintRow = new QHBoxLayout;
    stageHintRow->addWidget(preDrySubTimeRangeLabel, 0);
    stageHintRow->addStretch(0);
    stageHintRow->addWidget(liftRangeLabel, 0);
    stageHintRow->addStretch(0);
    column->addLayout(stageHintRow);

    // Stages from the last (top) to the first (bottom); the highest lift icon
    // belongs to the last stage.
    auto *lastStageRow = new QHBoxLayout;
    lastStageRow->addWidget(iconLabel("time"), 1);
    lastStageRow->addSpacing(6);
    lastStageRow->addWidget(preDryRemainderLabel, 1);
    lastStageRow->addStretch(0);
    addIconInput(lastStageRow, iconLabel("lift1"), preDryLift3Box);
    column->addLayout(lastStageRow);

    auto *secondStageRow = new QHBoxLayout;
    addIconInput(secondStageRow, iconLabel("time"), preDryTime2Edit);
    addIconInput(secondStageRow, iconLabel("lift2"), preDryLift2Box);
    column->addLayout(secondStageRow);

    auto *firstStageRow = new QHBoxLayout;
    addIconInput(firstStageRow, iconLabel("time"), preDryTime1Edit);
    addIconInput(firstStageRow, iconLabel("lift3"), preDryLift1Box);
    column->addLayout(firstStageRow);
    column->addStretch(0);
    column->addLayout(okCancelRow(this, &T47progs::saverow1displaywindow, &T47progs::closerow1displaywindow));

    showPopup(preDryWindow, column, tr("Predry"), QStringLiteral("w1"), QSize(270, 350), QPoint(100, 260));

    // Fill from the program as stored.
    const Program &p = currentProgram();
    const bool on = switchAt(p, progkey::PreDryEnabled);
    preDryEnabledBox->setChecked(on);
    enablerow1displaywindow(on ? Qt::Checked : Qt::Unchecked);

    const int storedTotal = numberAt(p, progkey::PreDryTotalTime);
    const int storedTime1 = numberAt(p, progkey::PreDryTime1);
    const int storedTime2 = numberAt(p, progkey::PreDryTime2);
    // Times beyond the edits' range, an hour or more included, stop at its end.
    setDurationSeconds(preDryTotalTimeEdit, storedTotal);
    setDurationSeconds(preDryTime1Edit, storedTime1);
    setDurationSeconds(preDryTime2Edit, storedTime2);
    preDryTempBox->setValue(numberAt(p, progkey::PreDryTemp));
    const int lift1 = numberAt(p, progkey::PreDryLift1);
    const int lift2 = numberAt(p, progkey::PreDryLift2);
    const int lift3 = numberAt(p, progkey::PreDryLift3);
    preDryLift1Box->setValue(lift1);
    preDryLift2Box->setValue(lift2);
    preDryLift3Box->setValue(lift3);

    const int total = durationSeconds(preDryTotalTimeEdit);
    const int time1 = durationSeconds(preDryTime1Edit);
    const int time2 = durationSeconds(preDryTime2Edit);
    preDrySubTimeRangeLabel->setText(subTimeRangeText(total));
    preDryTotalRangeLabel->setText(totalRangeText(time1 + time2));
    setTimeRangeClamped(preDryTotalTimeEdit, durationTime(time1 + time2), fortyMinutes);
    setTimeRangeClamped(preDryTime1Edit, noTime, durationTime(total - time2));
    setTimeRangeClamped(preDryTime2Edit, noTime, durationTime(total - time1));
    preDryRemainderLabel->setText(minutesSeconds(wrapSub(wrapSub(storedTotal, storedTime1), storedTime2)));

    // The ranges come from the values the boxes hold (a stored lift beyond
    // 100 is held there), pulling lower lifts down to keep them in order.
    row1Lift3Changed();

    connect(preDryTotalTimeEdit, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Time1Changed);
    connect(preDryTime1Edit, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Time2Changed);
    connect(preDryTime2Edit, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Time3Changed);
    connect(preDryLift1Box, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Lift1Changed);
    connect(preDryLift2Box, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Lift2Changed);
    connect(preDryLift3Box, &QAbstractSpinBox::editingFinished, this, &T47progs::row1Lift3Changed);

    // The temperature stays 20 degrees below the first later heating or
    // cooling that is on; the vacuum phases play no part.
    const int bound = preDryTempBound(p);
    preDryTempRangeLabel->setText(QString::asprintf("60 - %d \u00b0C  ", bound));
    preDryTempBox->setRange(60, bound);
}

void T47progs::enablerow1displaywindow(int state)
{
    const bool on = state != 0;
    QWidget *const inputs[] = {preDryTotalTimeEdit, preDryTime1Edit, preDryTime2Edit,
                               preDryRemainderLabel, preDryTempBox, preDryLift1Box,
                               preDryLift2Box, preDryLift3Box};
    for (QWidget *input : inputs) {
        if (input)
            input->setEnabled(on);
    }
}

void T47progs::closerow1displaywindow()
{
    preDryWindow->close();
}

// Total time edited: the sub-times may fill at most the new total.
void T47progs::row1Time1Changed()
{
    const int total = durationSeconds(preDryTotalTimeEdit);
    const int time1 = durationSeconds(preDryTime1Edit);
    const int time2 = durationSeconds(preDryTime2Edit);
    preDrySubTimeRangeLabel->setText(subTimeRangeText(total));
    preDryTotalRangeLabel->setText(totalRangeText(time1 + time2));
    const int rest = total - time1 - time2;
    setTimeRangeClamped(preDryTime1Edit, noTime, durationTime(total - time2));
    setTimeRangeClamped(preDryTime2Edit, noTime, durationTime(total - time1));
    preDryRemainderLabel->setText(minutesSeconds(rest));
}

void T47progs::row1Time2Changed()
{
    row1Time3Changed();
}

// A sub-time edited: the other sub-time, the remainder and the lower end of
// the total follow.
void T47progs::row1Time3Changed()
{
    const int rest = durationSeconds(preDryTotalTimeEdit) - durationSeconds(preDryTime1Edit)
                     - durationSeconds(preDryTime2Edit);
    setTimeRangeClamped(preDryTime1Edit, 
        noTime, durationTime(durationSeconds(preDryTotalTimeEdit) - durationSeconds(preDryTime2Edit)));
    setTimeRangeClamped(preDryTime2Edit, 
        noTime, durationTime(durationSeconds(preDryTotalTimeEdit) - durationSeconds(preDryTime1Edit)));
    preDryRemainderLabel->setText(minutesSeconds(rest));
    const int subTimes = durationSeconds(preDryTime1Edit) + durationSeconds(preDryTime2Edit);
    setTimeRangeClamped(preDryTotalTimeEdit, durationTime(subTimes), fortyMinutes);
    preDryTotalRangeLabel->setText(totalRangeText(subTimes));
}

// Lowering the last lift pulls the two others down with it.
void T47progs::row1Lift3Changed()
{
    preDryLift2Box->setRange(0, 100);
    preDryLift1Box->setRange(0, 100);
    if (preDryLift3Box->value() < preDryLift2Box->value())
        preDryLift2Box->setValue(preDryLift3Box->value());
    if (preDryLift2Box->value() < preDryLift1Box->value())
        preDryLift1Box->setValue(preDryLift2Box->value());
    preDryLift2Box->setRange(preDryLift1Box->value(), preDryLift3Box->value());
    preDryLift1Box->setRange(0, preDryLift2Box->value());
}

void T47progs::row1Lift2Changed()
{
    preDryLift1Box->setRange(0, 100);
    if (preDryLift2Box->value() < preDryLift1Box->value())
        preDryLift1Box->setValue(preDryLift2Box->value());
    preDryLift1Box->setRange(0, preDryLift2Box->value());
}

void T47progs::row1Lift1Changed()
{
    preDryLift2Box->setRange(preDryLift1Box->value(), preDryLift3Box->value());
}

void T47progs::saverow1displaywindow()
{
    const int row = editTable->currentRow();
    Program &p = editPrograms[row];
    putSwitch(p, progkey::PreDryEnabled, preDryEnabledBox->isChecked());
    putNumber(p, progkey::PreDryTotalTime, durationSeconds(preDryTotalTimeEdit));
    putNumber(p, progkey::PreDryTime1, durationSeconds(preDryTime1Edit));
    putNumber(p, progkey::PreDryTime2, durationSeconds(preDryTime2Edit));
    putNumber(p, progkey::PreDryTemp, preDryTempBox->value());
    putNumber(p, progkey::PreDryLift1, preDryLift1Box->value());
    putNumber(p, progkey::PreDryLift2, preDryLift2Box->value());
    putNumber(p, progkey::PreDryLift3, preDryLift3Box->value());
    applyPhaseRules();
    showProgram(2, row);
    preDryWindow->close();
}

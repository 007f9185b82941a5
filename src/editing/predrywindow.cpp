// The pre-drying window: whether pre-drying is on, its total time split into
// three stages with their lift positions, and its temperature, bounded by the
// first later phase that is on.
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

namespace {

const QTime noTime(0, 0, 0);

QString totalRangeText(int subTimes)
{
    return durationRangeText(minutesSeconds(subTimes), StageTimeMax);
}

QString subTimeRangeText(int total)
{
    return QStringLiteral("00:00 - ") + minutesSeconds(total);
}

// The times as the three edits hold them at this moment.
PreDryTimes shownTimes(const T47progs &mw)
{
    PreDryTimes t;
    t.total = durationSeconds(mw.preDryTotalTimeEdit);
    t.time1 = durationSeconds(mw.preDryTime1Edit);
    t.time2 = durationSeconds(mw.preDryTime2Edit);
    return t;
}

PreDryLifts shownLifts(const T47progs &mw)
{
    PreDryLifts lifts;
    lifts.lift1 = mw.preDryLift1Box->value();
    lifts.lift2 = mw.preDryLift2Box->value();
    lifts.lift3 = mw.preDryLift3Box->value();
    return lifts;
}

// A stage's lift box takes the range that the lifts shown leave it.
void applyLiftRange(QSpinBox *box, const T47progs &mw, int stage)
{
    const PreDryLifts lifts = shownLifts(mw);
    box->setRange(lowestPreDryLift(lifts, stage), highestPreDryLift(lifts, stage));
}

} // namespace

void T47progs::buildPreDryWindow()
{
    preDryEnabledBox = new QCheckBox(tr("Enabled"));
    connect(preDryEnabledBox, &QCheckBox::stateChanged, this, &T47progs::enablerow1displaywindow);

    const QTime longestTime = durationTime(StageTimeMax);
    preDryTotalTimeEdit = durationEdit("mm:ss", longestTime);
    preDryTime1Edit = durationEdit("mm:ss", longestTime);
    preDryTime2Edit = durationEdit("mm:ss", longestTime);
    preDryRemainderLabel = new QLabel;
    preDryRemainderLabel->setFixedWidth(74);
    preDryTempBox = numberBox(LowestPhaseTemp, PreDryTempMax);
    preDryLift1Box = numberBox(0, LiftMax);
    preDryLift2Box = numberBox(0, LiftMax);
    preDryLift3Box = numberBox(0, LiftMax);

    const QString longestTimeText = durationRangeText(QStringLiteral("0"), StageTimeMax);
    preDryTotalRangeLabel = new QLabel(longestTimeText);
    preDryTempRangeLabel = new QLabel(QString::asprintf("%d - %d \u00b0C  ", LowestPhaseTemp, PreDryTempMax));
    preDrySubTimeRangeLabel = new QLabel(longestTimeText);
    auto *liftRangeLabel = new QLabel(QString::asprintf("0 - %d %%", LiftMax));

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

    const PreDryTimes stored = storedPreDryTimes(p);
    // Times beyond the edits' range, an hour or more included, stop at its end.
    setDurationSeconds(preDryTotalTimeEdit, stored.total);
    setDurationSeconds(preDryTime1Edit, stored.time1);
    setDurationSeconds(preDryTime2Edit, stored.time2);
    preDryTempBox->setValue(numberAt(p, progkey::PreDryTemp));
    const int lift1 = numberAt(p, progkey::PreDryLift1);
    const int lift2 = numberAt(p, progkey::PreDryLift2);
    const int lift3 = numberAt(p, progkey::PreDryLift3);
    preDryLift1Box->setValue(lift1);
    preDryLift2Box->setValue(lift2);
    preDryLift3Box->setValue(lift3);

    const PreDryTimes shown = shownTimes(*this);
    preDrySubTimeRangeLabel->setText(subTimeRangeText(shown.total));
    preDryTotalRangeLabel->setText(totalRangeText(shortestPreDryTotal(shown)));
    setTimeRangeClamped(preDryTotalTimeEdit, durationTime(shortestPreDryTotal(shown)), longestTime);
    setTimeRangeClamped(preDryTime1Edit, noTime, durationTime(longestPreDryTime1(shown)));
    setTimeRangeClamped(preDryTime2Edit, noTime, durationTime(longestPreDryTime2(shown)));
    preDryRemainderLabel->setText(minutesSeconds(lastPreDryStage(stored)));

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
    preDryTempRangeLabel->setText(QString::asprintf("%d - %d \u00b0C  ", LowestPhaseTemp, bound));
    preDryTempBox->setRange(LowestPhaseTemp, bound);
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
    const PreDryTimes shown = shownTimes(*this);
    preDrySubTimeRangeLabel->setText(subTimeRangeText(shown.total));
    preDryTotalRangeLabel->setText(totalRangeText(shortestPreDryTotal(shown)));
    setTimeRangeClamped(preDryTime1Edit, noTime, durationTime(longestPreDryTime1(shown)));
    setTimeRangeClamped(preDryTime2Edit, noTime, durationTime(longestPreDryTime2(shown)));
    preDryRemainderLabel->setText(minutesSeconds(lastPreDryStage(shown)));
}

void T47progs::row1Time2Changed()
{
    row1Time3Changed();
}

// A sub-time edited: the other sub-time, the remainder and the lower end of
// the total follow. Each range is taken from the times as the edits hold
// them after the range before it was set.
void T47progs::row1Time3Changed()
{
    const int rest = lastPreDryStage(shownTimes(*this));
    setTimeRangeClamped(preDryTime1Edit, noTime, durationTime(longestPreDryTime1(shownTimes(*this))));
    setTimeRangeClamped(preDryTime2Edit, noTime, durationTime(longestPreDryTime2(shownTimes(*this))));
    preDryRemainderLabel->setText(minutesSeconds(rest));
    const int subTimes = shortestPreDryTotal(shownTimes(*this));
    setTimeRangeClamped(preDryTotalTimeEdit, durationTime(subTimes), durationTime(StageTimeMax));
    preDryTotalRangeLabel->setText(totalRangeText(subTimes));
}

// A lift edited: the earlier stages' lifts follow it down (never up), and
// the boxes beside it take the ranges that keep the order. Before the pull
// the boxes it moves are opened to the full range, so that any value fits.
void T47progs::row1Lift3Changed()
{
    preDryLift2Box->setRange(0, LiftMax);
    preDryLift1Box->setRange(0, LiftMax);
    const PreDryLifts lifts = pullEarlierLiftsDown(shownLifts(*this), 3);
    preDryLift2Box->setValue(lifts.lift2);
    preDryLift1Box->setValue(lifts.lift1);
    applyLiftRange(preDryLift2Box, *this, 2);
    applyLiftRange(preDryLift1Box, *this, 1);
}

void T47progs::row1Lift2Changed()
{
    preDryLift1Box->setRange(0, LiftMax);
    preDryLift1Box->setValue(pullEarlierLiftsDown(shownLifts(*this), 2).lift1);
    applyLiftRange(preDryLift1Box, *this, 1);
}

void T47progs::row1Lift1Changed()
{
    applyLiftRange(preDryLift2Box, *this, 2);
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

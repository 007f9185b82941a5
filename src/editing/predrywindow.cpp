// The pre-drying window: whether pre-drying is on, its total time split into
// three stages with their lift positions, and its temperature, bounded by the
// first later phase that is on.
#include "app/t47progs.h"
#include "app/popupwidgets.h"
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

QString minutesText(int seconds)
{
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

myTime *minuteEdit()
{
    auto *edit = new myTime;
    edit->setDisplayFormat(QStringLiteral("mm:ss"));
    setTimeRangeClamped(edit, noTime, fortyMinutes);
    edit->setFixedWidth(80);
    edit->setWrapping(true);
    return edit;
}

QSpinBox *numberBox(int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setFixedWidth(80);
    return box;
}

// An icon and its input, each with stretch factor 1, followed by a stretch.
void addInput(QHBoxLayout *row, QWidget *icon, QWidget *input)
{
    row->addWidget(icon, 1);
    row->addWidget(input, 1);
    row->addStretch(0);
}

QString totalRangeText(int subTimes)
{
    return minutesText(subTimes) + QStringLiteral(" - 40:00 m.");
}

QString subTimeRangeText(int total)
{
    return QStringLiteral("00:00 - ") + minutesText(total);
}

} // namespace

void T47progs::buildPreDryWindow()
{
    preDryEnabledBox = new QCheckBox(tr("Enabled"));
    connect(preDryEnabledBox, SIGNAL(stateChanged(int)), this, SLOT(enablerow1displaywindow(int)));

    QLabel *totalTimeIcon = iconLabel(":/data/images/time.png");
    QLabel *restTimeIcon = iconLabel(":/data/images/time.png");
    QLabel *time2Icon = iconLabel(":/data/images/time.png");
    QLabel *time1Icon = iconLabel(":/data/images/time.png");
    QLabel *tempIcon = iconLabel(":/data/images/temp.png");
    QLabel *topLiftIcon = iconLabel(":/data/images/lift1.png");
    QLabel *middleLiftIcon = iconLabel(":/data/images/lift2.png");
    QLabel *bottomLiftIcon = iconLabel(":/data/images/lift3.png");

    preDryTotalTimeEdit = minuteEdit();
    preDryTime1Edit = minuteEdit();
    preDryTime2Edit = minuteEdit();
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

    QPushButton *okButton = dialogButton(":/data/images/ok.png");
    QPushButton *cancelButton = dialogButton(":/data/images/cancel.png");
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(closerow1displaywindow()));
    connect(okButton, SIGNAL(clicked()), this, SLOT(saverow1displaywindow()));

    QVBoxLayout *column = popupColumn(tr("Predry"));
    column->addWidget(preDryEnabledBox);
    column->addStretch(0);

    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(preDryTotalRangeLabel, 0);
    hintRow->addStretch(0);
    hintRow->addWidget(preDryTempRangeLabel, 0);
    column->addLayout(hintRow);

    auto *totalRow = new QHBoxLayout;
    addInput(totalRow, totalTimeIcon, preDryTotalTimeEdit);
    addInput(totalRow, tempIcon, preDryTempBox);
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
    lastStageRow->addWidget(restTimeIcon, 1);
    lastStageRow->addSpacing(6);
    lastStageRow->addWidget(preDryRemainderLabel, 1);
    lastStageRow->addStretch(0);
    lastStageRow->addWidget(topLiftIcon, 1);
    lastStageRow->addWidget(preDryLift3Box, 1);
    lastStageRow->addStretch(0);
    column->addLayout(lastStageRow);

    auto *secondStageRow = new QHBoxLayout;
    addInput(secondStageRow, time2Icon, preDryTime2Edit);
    addInput(secondStageRow, middleLiftIcon, preDryLift2Box);
    column->addLayout(secondStageRow);

    auto *firstStageRow = new QHBoxLayout;
    addInput(firstStageRow, time1Icon, preDryTime1Edit);
    addInput(firstStageRow, bottomLiftIcon, preDryLift1Box);
    column->addLayout(firstStageRow);
    column->addStretch(0);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelButton, 0);
    buttonRow->addStretch(0);
    buttonRow->addWidget(okButton, 0);
    column->addLayout(buttonRow);

    replacePopup(preDryWindow);
    preDryWindow->setWindowTitle(tr("Predry"));
    preDryWindow->setLayout(column);
    setupPopup(preDryWindow, QStringLiteral("w1"), 270, 350, QPoint(100, 260), true);
    preDryWindow->show();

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
    preDryRemainderLabel->setText(minutesText(wrapSub(wrapSub(storedTotal, storedTime1), storedTime2)));

    // The ranges come from the values the boxes hold (a stored lift beyond
    // 100 is held there), pulling lower lifts down to keep them in order.
    row1Lift3Changed();

    connect(preDryTotalTimeEdit, SIGNAL(editingFinished()), this, SLOT(row1Time1Changed()));
    connect(preDryTime1Edit, SIGNAL(editingFinished()), this, SLOT(row1Time2Changed()));
    connect(preDryTime2Edit, SIGNAL(editingFinished()), this, SLOT(row1Time3Changed()));
    connect(preDryLift1Box, SIGNAL(editingFinished()), this, SLOT(row1Lift1Changed()));
    connect(preDryLift2Box, SIGNAL(editingFinished()), this, SLOT(row1Lift2Changed()));
    connect(preDryLift3Box, SIGNAL(editingFinished()), this, SLOT(row1Lift3Changed()));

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
    preDryRemainderLabel->setText(minutesText(rest));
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
    preDryRemainderLabel->setText(minutesText(rest));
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

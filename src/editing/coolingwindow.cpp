// The cooling window: whether cooling is on, its temperature (at most 20
// degrees below the last phase before it, never below 60), time and lift.
#include "app/t47progs.h"
#include "app/popupwidgets.h"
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

QHBoxLayout *group(QWidget *icon, QWidget *input)
{
    auto *row = new QHBoxLayout;
    row->addWidget(icon, 1);
    row->addWidget(input, 1);
    return row;
}

} // namespace

void T47progs::buildCoolingWindow()
{
    coolingEnabledBox = new QCheckBox(tr("Enabled"));
    connect(coolingEnabledBox, SIGNAL(stateChanged(int)), this, SLOT(enablerow4displaywindow(int)));

    QLabel *timeIcon = iconLabel(":/data/images/time.png");
    QLabel *tempIcon = iconLabel(":/data/images/temp.png");
    QLabel *liftIcon = iconLabel(":/data/images/lift3.png");

    coolingLiftBox = new QSpinBox;
    coolingLiftBox->setRange(0, 100);
    coolingLiftBox->setFixedWidth(80);

    coolingTimeEdit = new myTime;
    coolingTimeEdit->setDisplayFormat(QStringLiteral("mm:ss"));
    coolingTimeEdit->setFixedWidth(80);
    setTimeRangeClamped(coolingTimeEdit, QTime(0, 0, 0), QTime(0, 40, 0));
    coolingTimeEdit->setWrapping(true);

    coolingTempBox = new QSpinBox;
    coolingTempBox->setFixedWidth(80);
    coolingTempBox->setRange(0, 1200);

    auto *timeRangeLabel = new QLabel(QStringLiteral("00:00 - 40:00 m."));
    coolingTempRangeLabel = new QLabel(QString::fromUtf8("0 - 1200 \u00b0C  "));
    auto *liftRangeLabel = new QLabel(QStringLiteral("0 - 100 %"));

    QPushButton *okButton = dialogButton(":/data/images/ok.png");
    QPushButton *cancelButton = dialogButton(":/data/images/cancel.png");
    connect(okButton, SIGNAL(clicked()), this, SLOT(saverow4displaywindow()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(closerow4displaywindow()));

    QVBoxLayout *column = popupColumn(tr("Cooling"));
    column->addWidget(coolingEnabledBox);
    column->addStretch(0);

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(timeRangeLabel);
    rangeRow->addStretch(0);
    rangeRow->addWidget(coolingTempRangeLabel);
    column->addLayout(rangeRow);

    auto *valueRow = new QHBoxLayout;
    valueRow->addLayout(group(timeIcon, coolingTimeEdit), 1);
    valueRow->addStretch(0);
    valueRow->addLayout(group(tempIcon, coolingTempBox), 2);
    column->addLayout(valueRow);
    column->addStretch(0);

    auto *liftRangeRow = new QHBoxLayout;
    liftRangeRow->addStretch(0);
    liftRangeRow->addWidget(liftRangeLabel);
    liftRangeRow->addStretch(0);
    column->addLayout(liftRangeRow);

    auto *liftRow = new QHBoxLayout;
    liftRow->addStretch(0);
    liftRow->addLayout(group(liftIcon, coolingLiftBox), 1);
    liftRow->addStretch(0);
    column->addLayout(liftRow);
    column->addStretch(0);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelButton);
    buttonRow->addStretch(0);
    buttonRow->addWidget(okButton);
    column->addLayout(buttonRow);

    replacePopup(coolingWindow);
    coolingWindow->setLayout(column);
    coolingWindow->setWindowTitle(tr("Cooling"));
    setupPopup(coolingWindow, QStringLiteral("w4"), 270, 300, QPoint(100, 260), true);
    coolingWindow->show();

    const Program &p = currentProgram();
    const bool on = switchAt(p, progkey::CoolingEnabled);
    coolingEnabledBox->setChecked(on);
    enablerow4displaywindow(on ? Qt::Checked : Qt::Unchecked);
    coolingTempBox->setValue(numberAt(p, progkey::CoolingTemp));
    // A time beyond the edit's range, an hour or more included, stops at its end.
    setDurationSeconds(coolingTimeEdit, numberAt(p, progkey::CoolingTime));
    coolingLiftBox->setValue(numberAt(p, progkey::CoolingLift));

    // At most 20 degrees below the last phase that is on, never below 60.
    const int bound = coolingTempBound(p);
    coolingTempBox->setRange(60, bound);
    coolingTempRangeLabel->setText(QString::asprintf("60 - %d \u00b0C", bound));
}

void T47progs::enablerow4displaywindow(int state)
{
    const bool on = state != 0;
    coolingLiftBox->setEnabled(on);
    coolingTempBox->setEnabled(on);
    coolingTimeEdit->setEnabled(on);
}

void T47progs::closerow4displaywindow()
{
    coolingWindow->close();
}

// OK stores the four values; the phase rules are not run.
void T47progs::saverow4displaywindow()
{
    const int row = editTable->currentRow();
    Program &p = editPrograms[row];
    putSwitch(p, progkey::CoolingEnabled, coolingEnabledBox->isChecked());
    putNumber(p, progkey::CoolingTime, durationSeconds(coolingTimeEdit));
    putNumber(p, progkey::CoolingLift, coolingLiftBox->value());
    putNumber(p, progkey::CoolingTemp, coolingTempBox->value());
    showProgram(2, row);
    coolingWindow->close();
}

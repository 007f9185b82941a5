// The two vacuum windows. Both are one design: a vacuum starts when the ramp
// of its heating passes the start temperature and may last at most until the
// end of that heating's hold. The table below holds everything in which the
// second window differs from the first.
#include "app/t47progs.h"
#include "app/diagnostics.h"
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

struct VacuumWindow {
    QWidget *T47progs::*window;
    const char *objectName;
    const char *title;   // translated when the window is built
    // The vacuum's own attributes
    const char *enabledKey;
    const char *startTempKey;
    const char *timeKey;
    // The heating it belongs to
    Heating heating;
    // Widgets
    QCheckBox *T47progs::*enabledBox;
    myTime *T47progs::*timeEdit;
    QSpinBox *T47progs::*tempBox;
    QLabel *T47progs::*timeRangeLabel;
    QLabel *T47progs::*tempRangeLabel;
    bool T47progs::*longFormat;
    // Slots, as SLOT() signatures
    const char *enableSlot;
    const char *timeSlot;
    const char *tempSlot;
    const char *saveSlot;
    const char *closeSlot;
    bool reportsStartTemp;   // diagnostic line of the start-temperature slot
};

const VacuumWindow firstVacuum = {
    &T47progs::vac1Window, "wv2", QT_TRANSLATE_NOOP("T47progs", "1. Vacuum"),
    progkey::Vac1Enabled, progkey::Vac1StartTemp, progkey::Vac1Time,
    Heating::First,
    &T47progs::vac1EnabledBox, &T47progs::vac1TimeEdit, &T47progs::vac1TempBox,
    &T47progs::vac1TimeRangeLabel, &T47progs::vac1TempRangeLabel, &T47progs::vac1LongFormat,
    SLOT(enablevac1displaywindow(int)), SLOT(vac1TimeChanged(QTime)), SLOT(vac1TempChanged(int)),
    SLOT(savevac1displaywindow()), SLOT(closevac1displaywindow()),
    false,
};

const VacuumWindow secondVacuum = {
    &T47progs::vac2Window, "wv3", QT_TRANSLATE_NOOP("T47progs", "2. Vacuum"),
    progkey::Vac2Enabled, progkey::Vac2StartTemp, progkey::Vac2Time,
    Heating::Second,
    &T47progs::vac2EnabledBox, &T47progs::vac2TimeEdit, &T47progs::vac2TempBox,
    &T47progs::vac2TimeRangeLabel, &T47progs::vac2TempRangeLabel, &T47progs::vac2LongFormat,
    SLOT(enablevac2displaywindow(int)), SLOT(vac2TimeChanged(QTime)), SLOT(vac2TempChanged(int)),
    SLOT(savevac2displaywindow()), SLOT(closevac2displaywindow()),
    true,
};

QString limitText(int m)
{
    if (m > 3599)
        return QString::asprintf("00:00 - %01d:%02d:%02d m.", m / 3600, (m % 3600) / 60, m % 60);
    return QString::asprintf("00:00 - %02d:%02d m.", m / 60, m % 60);
}

// The duration may run from 00:00:00 up to the maximal time m.
void applyLimit(T47progs &mw, const VacuumWindow &w, int m)
{
    setTimeRangeClamped((mw.*w.timeEdit), QTime(0, 0, 0), durationTime(m));
    (mw.*w.timeRangeLabel)->setText(limitText(m));
}

void buildVacuumWindow(T47progs &mw, const VacuumWindow &w)
{
    QCheckBox *enabledBox = new QCheckBox(T47progs::tr("Enabled"));
    mw.*w.enabledBox = enabledBox;
    QObject::connect(enabledBox, SIGNAL(stateChanged(int)), &mw, w.enableSlot);

    QLabel *timeIcon = iconLabel(":/data/images/time.png");
    QLabel *tempIcon = iconLabel(":/data/images/temp.png");

    myTime *timeEdit = new myTime;
    mw.*w.timeEdit = timeEdit;
    timeEdit->setDisplayFormat(QStringLiteral("h:mm:ss"));
    timeEdit->setFixedWidth(80);
    timeEdit->setWrapping(true);
    QObject::connect(timeEdit, SIGNAL(timeChanged(QTime)), &mw, w.timeSlot);

    QSpinBox *tempBox = new QSpinBox;
    mw.*w.tempBox = tempBox;
    tempBox->setFixedWidth(80);
    tempBox->setRange(60, 1200);
    QObject::connect(tempBox, SIGNAL(valueChanged(int)), &mw, w.tempSlot);

    QLabel *timeRangeLabel = new QLabel(QStringLiteral("00:00 - 00:00 m."));
    mw.*w.timeRangeLabel = timeRangeLabel;
    QLabel *tempRangeLabel = new QLabel(QString::fromUtf8("0 - 1 \u00b0C  "));
    mw.*w.tempRangeLabel = tempRangeLabel;

    QPushButton *okButton = dialogButton(":/data/images/ok.png");
    QPushButton *cancelButton = dialogButton(":/data/images/cancel.png");
    QObject::connect(cancelButton, SIGNAL(clicked()), &mw, w.closeSlot);
    QObject::connect(okButton, SIGNAL(clicked()), &mw, w.saveSlot);

    const QString title = T47progs::tr(w.title);
    QVBoxLayout *column = popupColumn(title);
    column->addWidget(enabledBox);
    column->addStretch(0);

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(timeRangeLabel);
    rangeRow->addStretch(0);
    rangeRow->addWidget(tempRangeLabel);
    column->addLayout(rangeRow);

    auto *editRow = new QHBoxLayout;
    auto *timeGroup = new QHBoxLayout;
    timeGroup->addWidget(timeIcon, 1);
    timeGroup->addWidget(timeEdit, 1);
    auto *tempGroup = new QHBoxLayout;
    tempGroup->addWidget(tempIcon, 1);
    tempGroup->addWidget(tempBox, 1);
    editRow->addLayout(timeGroup, 1);
    editRow->addStretch(0);
    editRow->addLayout(tempGroup, 2);
    column->addLayout(editRow);
    column->addStretch(0);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelButton);
    buttonRow->addStretch(0);
    buttonRow->addWidget(okButton);
    column->addLayout(buttonRow);

    QWidget *window = mw.replacePopup(mw.*w.window);
    window->setLayout(column);
    window->setWindowTitle(title);
    mw.setupPopup(window, QString::fromLatin1(w.objectName), 270, 230, QPoint(100, 260), true);
    window->show();

    // Load the program. Every connection already exists, so each value that
    // changes here runs its widget's slot.
    const Program &p = mw.currentProgram();
    const bool on = switchAt(p, w.enabledKey);
    enabledBox->setChecked(on);
    timeEdit->setEnabled(on);
    tempBox->setEnabled(on);

    const int storedStart = numberAt(p, w.startTempKey);
    tempBox->setValue(storedStart);

    const int storedTime = numberAt(p, w.timeKey);
    const bool longFormat = storedTime > 3450;
    timeEdit->setDisplayFormat(longFormat ? QStringLiteral("h:mm:ss") : QStringLiteral("mm:ss"));
    mw.*w.longFormat = longFormat;
    timeEdit->setCurrentSection(QDateTimeEdit::MinuteSection);
    // Held within the range the edit has at this moment (never wrapped round).
    setDurationSeconds(timeEdit, storedTime);

    const int heatingStart = heatingStartTemp(p, w.heating);
    const int burnTemp = numberAt(p, heatingKeys(w.heating).burnTemp);
    tempBox->setRange(heatingStart, burnTemp);
    tempRangeLabel->setText(QString::asprintf("%d - %d \u00b0C", heatingStart, burnTemp));

    // The limit belongs to the start temperature as stored, also when the box
    // had to move it into its range. When the burn temperature is not above
    // the heating's start, only the hold remains.
    const int limit = vacuumTimeLimit(p, w.heating, storedStart);
    if (limit < storedTime)
        setTimeClamped(timeEdit, durationTime(limit));
    applyLimit(mw, w, limit);
}

void enableVacuumInputs(T47progs &mw, const VacuumWindow &w, int state)
{
    (mw.*w.timeEdit)->setEnabled(state != 0);
    (mw.*w.tempBox)->setEnabled(state != 0);
}

// A new start temperature: a lower maximum shortens the duration, a higher
// one never lengthens it.
void startTempChanged(T47progs &mw, const VacuumWindow &w, int v)
{
    if (w.reportsStartTemp)
        diagnostic("starttemp: %d \n", v);
    const int limit = vacuumTimeLimit(mw.currentProgram(), w.heating, v);
    myTime *timeEdit = mw.*w.timeEdit;
    if (limit < durationSeconds(timeEdit))
        setTimeClamped(timeEdit, durationTime(limit));
    applyLimit(mw, w, limit);
}

void saveVacuum(T47progs &mw, const VacuumWindow &w)
{
    const int row = mw.editTable->currentRow();
    Program &p = mw.editPrograms[row];
    putSwitch(p, w.enabledKey, (mw.*w.enabledBox)->isChecked());
    putNumber(p, w.startTempKey, (mw.*w.tempBox)->value());
    putNumber(p, w.timeKey, durationSeconds(mw.*w.timeEdit));
    mw.showProgram(2, row);
    (mw.*w.window)->close();
}

} // namespace

void T47progs::buildVac1Window()
{
    buildVacuumWindow(*this, firstVacuum);
}

void T47progs::buildVac2Window()
{
    buildVacuumWindow(*this, secondVacuum);
}

void T47progs::enablevac1displaywindow(int state)
{
    enableVacuumInputs(*this, firstVacuum, state);
}

void T47progs::enablevac2displaywindow(int state)
{
    enableVacuumInputs(*this, secondVacuum, state);
}

void T47progs::vac1TempChanged(int value)
{
    startTempChanged(*this, firstVacuum, value);
}

void T47progs::vac2TempChanged(int value)
{
    startTempChanged(*this, secondVacuum, value);
}

// OK stores the three vacuum values only; the phase rules are not run.
void T47progs::savevac1displaywindow()
{
    saveVacuum(*this, firstVacuum);
}

void T47progs::savevac2displaywindow()
{
    saveVacuum(*this, secondVacuum);
}

void T47progs::closevac1displaywindow()
{
    vac1Window->close();
}

void T47progs::closevac2displaywindow()
{
    vac2Window->close();
}

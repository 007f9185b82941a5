// The read-only overview of one program above the tables: a header with the
// program's name and two strips of phase panels, blue while a phase is on and
// grey while it is off. The widgets are built once; showProgram() rewrites
// their texts and colours.
#include "app/t47progs.h"
#include "app/elidedlabel.h"
#include "app/imagecache.h"
#include "app/popupwidgets.h"
#include "editing/durationtext.h"
#include "editing/phasemath.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const PanelOff = "background-color:rgb(192,192,192);";
const char *const PanelOn = "background-color:rgb(192,192,255);";
const char *const NoNumber = "---";
const char *const NoTime = "--:--";

QLabel *picture(const char *name)
{
    auto *label = new QLabel;
    label->setPixmap(embeddedPixmap(name));
    return label;
}

QLabel *fixedPicture(const char *name)
{
    QLabel *label = picture(name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QLabel *valueLabel(const char *placeholder)
{
    return new QLabel(QString::fromLatin1(placeholder));
}

// A vertical box of widgets, top to bottom, without margins.
QVBoxLayout *column(std::initializer_list<QWidget *> widgets)
{
    auto *box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        box->addWidget(w);
    return box;
}

QHBoxLayout *rowBox()
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(2, 2, 2, 2);
    return box;
}

QString number(int value)
{
    return QString::asprintf("%d", value);
}

// Heating and vacuum times: hours, minutes and seconds from one hour on.
QString longTime(int t)
{
    if (t <= 3599)
        return minutesSeconds(t, 1);
    return hoursMinutesSeconds(t);
}

// The heating rate in degrees per minute; "---" when the heating takes no time.
QString heatingRate(int burnTemp, int startTemp, int heatingTime)
{
    int rate = 0;
    if (!quotientTimes60(wrapSub(burnTemp, startTemp), heatingTime, &rate))
        return QString::fromLatin1(NoNumber);
    return number(rate);
}

// Setting a style sheet re-polishes the panel and every widget in it, so an
// unchanged colour is not set again.
void setPanel(QWidget *panel, bool on)
{
    const QString sheet = QString::fromLatin1(on ? PanelOn : PanelOff);
    if (panel->styleSheet() != sheet)
        panel->setStyleSheet(sheet);
}

// The header's number and material keep the same width, room for the wider
// of their two texts, so that both stay readable beside a long name and the
// name stays centred. A material longer than any the name window takes (a
// file written elsewhere) gets no more than the room of SideCharacters wide
// characters and is cut with "…", so that the name keeps most of the header
// and the header never asks for more than the window's width.
void fitHeaderSides(QLabel *number, QLabel *material)
{
    constexpr int SideCharacters = 12;
    const QFontMetrics metrics(number->font());
    const int room = metrics.horizontalAdvance(QString(SideCharacters, QLatin1Char('M')));
    const int need = qMax(metrics.horizontalAdvance(number->text()),
                          QFontMetrics(material->font()).horizontalAdvance(material->text()));
    const int width = qMin(need, room);
    number->setMinimumWidth(width);
    material->setMinimumWidth(width);
}

} // namespace

// Every panel carries the main window's event filter; newStrip() makes it grey.
static QWidget *newPanel(QObject *filter)
{
    auto *panel = new QWidget;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->installEventFilter(filter);
    return panel;
}

// A strip of panels side by side, each of the same width; the phase panels
// among them start grey. Their style sheet is set once they stand in the
// strip: moving a widget that has a style sheet to a new parent re-polishes
// everything in it.
static QWidget *newStrip(std::initializer_list<QWidget *> panels,
                         std::initializer_list<QWidget *> phasePanels)
{
    auto *strip = new QWidget;
    strip->setContentsMargins(0, 0, 0, 0);
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *panel : panels)
        box->addWidget(panel, 1);
    strip->setLayout(box);
    for (QWidget *panel : phasePanels)
        setPanel(panel, false);
    return strip;
}

void T47progs::buildPhaseOverview()
{
    QLabel *curves[4];
    const char *const curveNames[4] = {"curve1", "curve2", "curve3", "curve4"};
    for (int i = 0; i < 4; ++i) {
        curves[i] = picture(curveNames[i]);
        curves[i]->setScaledContents(true);
    }

    // Pre-drying: temperature and total time.
    preDryTempLabel = valueLabel(NoNumber);
    preDryTotalTimeLabel = valueLabel(NoTime);
    preDryPanel = newPanel(this);
    {
        auto *values = rowBox();
        values->addSpacing(2);
        values->addLayout(column({picture("temp"), picture("time")}));
        values->addSpacing(2);
        values->addLayout(column({preDryTempLabel, preDryTotalTimeLabel}));
        values->addStretch(0);
        auto *box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(curves[0]);
        box->addLayout(values);
        preDryPanel->setLayout(box);
    }

    // The two heatings: rate and heating time, then hold temperature and time.
    auto heatingPanel = [this](QLabel *curve, QLabel *&gradient, QLabel *&time,
                               QLabel *&burnTemp, QLabel *&burnTime) {
        gradient = valueLabel(NoNumber);
        time = valueLabel(NoTime);
        burnTemp = valueLabel(NoNumber);
        burnTime = valueLabel(NoTime);
        QWidget *panel = newPanel(this);
        auto *values = rowBox();
        values->addSpacing(2);
        values->addLayout(column({picture("temp_rise"), picture("time")}));
        values->addSpacing(2);
        values->addLayout(column({gradient, time}));
        values->addStretch(0);
        values->addLayout(column({picture("temp"), picture("time")}));
        values->addSpacing(2);
        values->addLayout(column({burnTemp, burnTime}));
        values->addStretch(0);
        auto *box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(curve);
        box->addLayout(values);
        panel->setLayout(box);
        return panel;
    };
    heat1Panel = heatingPanel(curves[1], heat1GradientLabel, heat1TimeLabel,
                              heat1BurnTempLabel, heat1BurnTimeLabel);
    heat2Panel = heatingPanel(curves[2], heat2GradientLabel, heat2TimeLabel,
                              heat2BurnTempLabel, heat2BurnTimeLabel);

    // Cooling: temperature and time, then the lift position.
    coolingTempLabel = valueLabel(NoNumber);
    coolingTimeLabel = valueLabel(NoTime);
    coolingLiftLabel = valueLabel(NoNumber);
    coolingPanel = newPanel(this);
    {
        auto *values = rowBox();
        values->addSpacing(2);
        values->addLayout(column({picture("temp"), picture("time")}));
        values->addSpacing(2);
        values->addLayout(column({coolingTempLabel, coolingTimeLabel}));
        values->addStretch(0);
        values->addLayout(column({fixedPicture("lift3")}));
        values->addSpacing(2);
        values->addLayout(column({coolingLiftLabel}));
        values->addStretch(0);
        auto *box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(curves[3]);
        box->addLayout(values);
        coolingPanel->setLayout(box);
    }

    phaseStrip = newStrip({preDryPanel, heat1Panel, heat2Panel, coolingPanel},
                          {preDryPanel, heat1Panel, heat2Panel, coolingPanel});
}

void T47progs::buildDetailOverview()
{
    // Pre-drying stages from the last (top) to the first (bottom), as in the
    // pre-drying window.
    preDryRestLabel = valueLabel(NoTime);
    preDryTime2Label = valueLabel(NoTime);
    preDryTime1Label = valueLabel(NoTime);
    preDryLift3Label = valueLabel(NoNumber);
    preDryLift2Label = valueLabel(NoNumber);
    preDryLift1Label = valueLabel(NoNumber);
    preDryDetailPanel = newPanel(this);
    {
        auto *box = rowBox();
        box->addSpacing(2);
        box->addLayout(column({fixedPicture("time"), fixedPicture("time"), fixedPicture("time")}));
        box->addSpacing(2);
        box->addLayout(column({preDryRestLabel, preDryTime2Label, preDryTime1Label}));
        box->addStretch(0);
        box->addLayout(column({fixedPicture("lift1"), fixedPicture("lift2"), fixedPicture("lift3")}));
        box->addSpacing(2);
        box->addLayout(column({preDryLift3Label, preDryLift2Label, preDryLift1Label}));
        box->addStretch(0);
        preDryDetailPanel->setLayout(box);
    }

    // The vacuums: start temperature and time at full vacuum.
    auto vacuumPanel = [this](QLabel *&temp, QLabel *&time) {
        temp = valueLabel(NoNumber);
        time = valueLabel(NoTime);
        QWidget *panel = newPanel(this);
        auto *box = rowBox();
        box->addSpacing(2);
        box->addLayout(column({picture("temp"), picture("time")}));
        box->addSpacing(2);
        box->addLayout(column({temp, time}));
        box->addStretch(0);
        box->addWidget(new QLabel(QStringLiteral("100 %")));
        box->addSpacing(5);
        panel->setLayout(box);
        return panel;
    };
    vac1Panel = vacuumPanel(vac1TempLabel, vac1TimeLabel);
    vac2Panel = vacuumPanel(vac2TempLabel, vac2TimeLabel);

    // The fourth area: the furnace beside the maker's logo and the caption,
    // narrow enough to line up with the cooling panel above it.
    auto *brand = new QWidget;
    brand->setContentsMargins(0, 0, 0, 0);
    {
        auto *caption = new QHBoxLayout;
        caption->setContentsMargins(0, 0, 0, 0);
        caption->addStretch(1);
        caption->addWidget(new QLabel(QStringLiteral("<b><FONT SIZE = 5>T47")));
        caption->addSpacing(6);
        caption->addWidget(new QLabel(QStringLiteral("<b><FONT SIZE = 5>Tool")));
        caption->addStretch(1);
        auto *logo = new QVBoxLayout;
        logo->setContentsMargins(0, 0, 0, 0);
        logo->setSpacing(2);
        logo->addWidget(picture("quma"), 0, Qt::AlignHCenter);
        logo->addLayout(caption);
        auto *box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addStretch(1);
        box->addWidget(picture("t47_icon"), 0, Qt::AlignVCenter);
        box->addSpacing(4);
        box->addLayout(logo);
        box->addStretch(1);
        brand->setLayout(box);
    }

    detailStrip = newStrip({preDryDetailPanel, vac1Panel, vac2Panel, brand},
                           {preDryDetailPanel, vac1Panel, vac2Panel});
}

void T47progs::buildProgramHeader()
{
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    // Name and material come from program files: labels that draw their
    // characters and cut what does not fit with "…". The number is plain text
    // like them.
    programNameLabel = new ElidedLabel;
    materialLabel = new ElidedLabel;
    programNumberLabel = new QLabel;
    programNumberLabel->setTextFormat(Qt::PlainText);
    for (QLabel *label : {programNumberLabel, programNameLabel, materialLabel}) {
        label->setText(QString::fromLatin1(NoNumber));
        label->setFont(font);
    }

    // The number (left) and the material (right) share the space beside the
    // name equally, so that the name stays centred whatever their lengths.
    // Both keep room for the wider of their texts (fitHeaderSides); the name
    // takes what is left.
    for (QLabel *side : {programNumberLabel, materialLabel})
        side->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    programNumberLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    programNameLabel->setAlignment(Qt::AlignCenter);
    materialLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitHeaderSides(programNumberLabel, materialLabel);

    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->addSpacing(6);
    box->addWidget(programNumberLabel, 1);
    box->addWidget(programNameLabel, 0);
    box->addWidget(materialLabel, 1);
    box->addSpacing(6);

    headerPanel = new QWidget;
    headerPanel->setLayout(box);
    headerPanel->setContentsMargins(0, 0, 0, 0);
    headerPanel->installEventFilter(this);
    headerPanel->setStyleSheet(QString::fromLatin1(PanelOff));
}

void T47progs::showProgram(int table, int row)
{
    const Program *program = nullptr;
    if (table == 1 && row >= 0 && row < loadedCount)
        program = &loadedPrograms[row];
    else if (table == 2 && row >= 0 && row < editCount)
        program = &editPrograms[row];

    if (program) {
        const Program &p = *program;
        const std::string name = hasKey(p, progkey::DefaultName)
                                     ? displayName(p, currentLanguage()) : std::string();
        programNameLabel->setText(tr(name.c_str()));
        materialLabel->setText(tr(valueAt(p, progkey::MatName).c_str()));
        programNumberLabel->setText(number(row + 1));
    } else {
        programNameLabel->setText(QString::fromLatin1(NoNumber));
        materialLabel->setText(QString::fromLatin1(NoNumber));
        programNumberLabel->setText(QString::fromLatin1(NoNumber));
    }
    fitHeaderSides(programNumberLabel, materialLabel);

    static const Program nothing;
    const Program &p = program ? *program : nothing;
    const QString noNumber = QString::fromLatin1(NoNumber);
    const QString noTime = QString::fromLatin1(NoTime);

    // Pre-drying
    const bool preDry = switchAt(p, progkey::PreDryEnabled);
    setPanel(preDryPanel, preDry);
    setPanel(preDryDetailPanel, preDry);
    if (preDry) {
        const int total = numberAt(p, progkey::PreDryTotalTime);
        const int time1 = numberAt(p, progkey::PreDryTime1);
        const int time2 = numberAt(p, progkey::PreDryTime2);
        preDryTempLabel->setText(number(numberAt(p, progkey::PreDryTemp)));
        preDryTotalTimeLabel->setText(minutesSeconds(total, 1));
        preDryLift1Label->setText(number(numberAt(p, progkey::PreDryLift1)));
        preDryLift2Label->setText(number(numberAt(p, progkey::PreDryLift2)));
        preDryLift3Label->setText(number(numberAt(p, progkey::PreDryLift3)));
        preDryTime1Label->setText(minutesSeconds(time1, 1));
        preDryTime2Label->setText(minutesSeconds(time2, 1));
        preDryRestLabel->setText(minutesSeconds(wrapSub(wrapSub(total, time1), time2), 1));
    } else {
        for (QLabel *l : {preDryTempLabel, preDryLift1Label, preDryLift2Label, preDryLift3Label})
            l->setText(noNumber);
        for (QLabel *l : {preDryTotalTimeLabel, preDryTime1Label, preDryTime2Label, preDryRestLabel})
            l->setText(noTime);
    }

    // 1st heating
    const bool heat1 = switchAt(p, progkey::Heat1Enabled);
    setPanel(heat1Panel, heat1);
    if (heat1) {
        const int burnTemp = numberAt(p, progkey::Heat1BurnTemp);
        const int heatingTime = numberAt(p, progkey::Heat1HeatingTime);
        heat1GradientLabel->setText(heatingRate(burnTemp, startTemp1(p), heatingTime));
        heat1TimeLabel->setText(longTime(heatingTime));
        heat1BurnTempLabel->setText(number(burnTemp));
        heat1BurnTimeLabel->setText(minutesSeconds(numberAt(p, progkey::Heat1BurnTime), 1));
    } else {
        heat1GradientLabel->setText(noNumber);
        heat1TimeLabel->setText(noTime);
        heat1BurnTempLabel->setText(noNumber);
        heat1BurnTimeLabel->setText(noTime);
    }

    // 1st vacuum: only during an on 1st heating
    const bool vac1 = switchAt(p, progkey::Vac1Enabled) && heat1;
    setPanel(vac1Panel, vac1);
    vac1TempLabel->setText(vac1 ? number(numberAt(p, progkey::Vac1StartTemp)) : noNumber);
    vac1TimeLabel->setText(vac1 ? longTime(numberAt(p, progkey::Vac1Time)) : noTime);

    // 2nd heating
    const bool heat2 = switchAt(p, progkey::Heat2Enabled);
    setPanel(heat2Panel, heat2);
    if (heat2) {
        const int burnTemp = numberAt(p, progkey::Heat2BurnTemp);
        const int heatingTime = numberAt(p, progkey::Heat2HeatingTime);
        heat2GradientLabel->setText(heatingRate(burnTemp, startTemp2(p), heatingTime));
        heat2TimeLabel->setText(longTime(heatingTime));
        heat2BurnTempLabel->setText(number(burnTemp));
        heat2BurnTimeLabel->setText(minutesSeconds(numberAt(p, progkey::Heat2BurnTime), 1));
    } else {
        heat2GradientLabel->setText(noNumber);
        heat2TimeLabel->setText(noTime);
        heat2BurnTempLabel->setText(noNumber);
        heat2BurnTimeLabel->setText(noTime);
    }

    // 2nd vacuum: only during an on 2nd heating
    const bool vac2 = switchAt(p, progkey::Vac2Enabled) && heat2;
    setPanel(vac2Panel, vac2);
    vac2TempLabel->setText(vac2 ? number(numberAt(p, progkey::Vac2StartTemp)) : noNumber);
    vac2TimeLabel->setText(vac2 ? longTime(numberAt(p, progkey::Vac2Time)) : noTime);

    // Cooling
    const bool cooling = switchAt(p, progkey::CoolingEnabled);
    setPanel(coolingPanel, cooling);
    coolingTempLabel->setText(cooling ? number(numberAt(p, progkey::CoolingTemp)) : noNumber);
    coolingTimeLabel->setText(cooling ? minutesSeconds(numberAt(p, progkey::CoolingTime), 1) : noTime);
    coolingLiftLabel->setText(cooling ? number(numberAt(p, progkey::CoolingLift)) : noNumber);
}

void T47progs::showActiveProgram()
{
    if (activeTable == 1)
        showProgram(1, loadedTable->currentRow());
    else
        showProgram(2, editTable->currentRow());
}

// The program overview: header, colours of on and off phases, the values and
// their formats, the heating rates, and what it shows for incomplete programs.
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <map>

namespace {

// The colour of a panel whose phase is on; the expected values are compared as whole style-sheet
// strings, so spacing and the trailing semicolon must match exactly.
const QString Blue = QStringLiteral("background-color:rgb(192,192,255);");
// The colour of a phase that is off, and also of the header panel.
const QString Grey = QStringLiteral("background-color:rgb(192,192,192);");

using LabelMember = QLabel *T47progs::*;

// The value labels by the name of the phase value they show.
const std::map<QString, LabelMember> &valueLabels()
{
    // Keyed by the same names the tests use in their data columns; text() looks names up with
    // at(), so a misspelt name throws instead of reading the wrong label.
    static const std::map<QString, LabelMember> labels = {
        {"preDryTemp", &T47progs::preDryTempLabel},
        {"preDryTotalTime", &T47progs::preDryTotalTimeLabel},
        {"preDryRest", &T47progs::preDryRestLabel},
        {"preDryTime1", &T47progs::preDryTime1Label},
        {"preDryTime2", &T47progs::preDryTime2Label},
        {"preDryLift1", &T47progs::preDryLift1Label},
        {"preDryLift2", &T47progs::preDryLift2Label},
        {"preDryLift3", &T47progs::preDryLift3Label},
        {"heat1Gradient", &T47progs::heat1GradientLabel},
        {"heat1Time", &T47progs::heat1TimeLabel},
        {"heat1BurnTemp", &T47progs::heat1BurnTempLabel},
        {"heat1BurnTime", &T47progs::heat1BurnTimeLabel},
        {"heat2Gradient", &T47progs::heat2GradientLabel},
        {"heat2Time", &T47progs::heat2TimeLabel},
        {"heat2BurnTemp", &T47progs::heat2BurnTempLabel},
        {"heat2BurnTime", &T47progs::heat2BurnTimeLabel},
        {"vac1Temp", &T47progs::vac1TempLabel},
        {"vac1Time", &T47progs::vac1TimeLabel},
        {"vac2Temp", &T47progs::vac2TempLabel},
        {"vac2Time", &T47progs::vac2TimeLabel},
        {"coolingTemp", &T47progs::coolingTempLabel},
        {"coolingTime", &T47progs::coolingTimeLabel},
        {"coolingLift", &T47progs::coolingLiftLabel},
    };
    return labels;
}

// Chooses the placeholder for a label: names ending in Time or Rest show "--:--" and all others
// show "---". For example, "preDryTime1" matches through its Time1 ending.
bool isTimeLabel(const QString &name)
{
    return name.endsWith(QLatin1String("Time")) || name.endsWith(QLatin1String("Rest"))
           || name.endsWith(QLatin1String("Time1")) || name.endsWith(QLatin1String("Time2"));
}

// Every phase switched on, with the template's values.
Program allOn(const std::string &name = "P")
{
    // Starts from the template program and then forces each of the six phase switches on, whatever
    // the template held.
    Program p = namedProgram(name);
    for (const char *key : {progkey::PreDryEnabled, progkey::Heat1Enabled, progkey::Vac1Enabled,
                            progkey::Heat2Enabled, progkey::Vac2Enabled, progkey::CoolingEnabled})
        putSwitch(p, key, true);
    return p;
}

// The phase flags of a program by the element that carries them.
const std::map<QString, const char *> &flagKeys()
{
    // Maps the element name that carries each phase flag to its key. The singlePhaseOff rows name
    // these elements, and the flags test writes the same raw string into all six keys.
    static const std::map<QString, const char *> keys = {
        {"PreDry", progkey::PreDryEnabled},       {"HeatBurnPlateau", progkey::Heat1Enabled},
        {"VacPlateau", progkey::Vac1Enabled},     {"HeatBurnPeak", progkey::Heat2Enabled},
        {"VacPeak", progkey::Vac2Enabled},        {"Cooling", progkey::CoolingEnabled},
    };
    return keys;
}

} // namespace

// Each test opens a fresh main window in init() and closes it in cleanup(); w is that window, and
// the helpers read its widgets directly.
class OverviewTest : public MainWindowTest
{
    Q_OBJECT

    QString text(const QString &name) const { return (w.get()->*valueLabels().at(name))->text(); }

    // Puts the program into the editing list and clicks it, as a user would.
    void showInEditingTable(const Program &p)
    {
        // The row is set directly and the table rebuilt from editPrograms, so the click below
        // reads the program from this list and not from any earlier state.
        w->editPrograms[0] = p;
        // A second entry is needed so that row 1 exists and can be clicked first.
        w->editPrograms[1] = namedProgram("second");
        w->editCount = 2;
        w->fillEditTable();
        // Clicking row 1 and then row 0 makes the current row change to 0, even if the table
        // already started on row 0, so the overview is refreshed through the click path.
        clickCell(w->editTable, 1);
        clickCell(w->editTable, 0);
        QCOMPARE(w->editTable->currentRow(), 0);
    }

    // Lists the seven coloured panels of the overview; the header panel is left out because its
    // colour is checked on its own.
    QList<QWidget *> panels() const
    {
        return {w->preDryPanel, w->heat1Panel, w->heat2Panel, w->coolingPanel,
                w->preDryDetailPanel, w->vac1Panel, w->vac2Panel};
    }

    // Checks the state shown when no program is selected: every header label reads "---", every
    // panel is grey and every value label shows its placeholder, "--:--" for times and "---" for
    // the rest.
    void checkCleared()
    {
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("---"));
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("---"));
        QCOMPARE(w->materialLabel->text(), QStringLiteral("---"));
        for (QWidget *panel : panels())
            QCOMPARE(panel->styleSheet(), Grey);
        for (const auto &entry : valueLabels())
            QCOMPARE(text(entry.first), QString::fromLatin1(isTimeLabel(entry.first) ? "--:--" : "---"));
    }

private slots:
    // The window is switched to the language behind action 1 before each test, so the header test
    // starts from a known language choice.
    void init()
    {
        openWindow();
        w->languageActions[1]->trigger();
    }
    void cleanup() { closeWindow(); }

    // The rates are checked in degrees per minute, truncated toward zero. A heating starts from
    // 60, or from the pre-drying temperature when pre-drying is on, and the 2nd heating starts
    // from the 1st burn temperature when the 1st heating is on. For example, (700 - 400) * 60 /
    // 450 = 40, and (160 - 60) * 60 / 70 = 85.7, which shows as 85.
    void heatingRates_data()
    {
        QTest::addColumn<int>("preDryTemp");   // 0: pre-drying off
        QTest::addColumn<int>("burn1");        // 0: 1st heating off
        QTest::addColumn<int>("time1");
        QTest::addColumn<int>("burn2");        // 0: 2nd heating off
        QTest::addColumn<int>("time2");
        QTest::addColumn<QString>("rate1");
        QTest::addColumn<QString>("rate2");

        QTest::newRow("from 60, 660 in 600 s") << 0 << 660 << 600 << 0 << 0 << "60" << "---";
        QTest::newRow("from pre-drying 400, 700 in 450 s") << 400 << 700 << 450 << 0 << 0 << "40" << "---";
        QTest::newRow("100 in 70 s truncated") << 0 << 160 << 70 << 0 << 0 << "85" << "---";
        QTest::newRow("840/800 stays below 63") << 0 << 900 << 800 << 0 << 0 << "62" << "---";
        QTest::newRow("2nd from 60") << 0 << 0 << 0 << 660 << 600 << "---" << "60";
        QTest::newRow("2nd from pre-drying") << 400 << 0 << 0 << 700 << 450 << "---" << "40";
        QTest::newRow("2nd from 1st burn temp") << 400 << 700 << 450 << 900 << 400 << "40" << "30";
        QTest::newRow("falling heating") << 0 << 30 << 60 << 0 << 0 << "-30" << "---";
        // Both heatings have zero time here, so no rate can be computed and both labels show
        // "---".
        QTest::newRow("no heating time") << 0 << 660 << 0 << 700 << 0 << "---" << "---";
    }
    void heatingRates()
    {
        QFETCH(int, preDryTemp);
        QFETCH(int, burn1);
        QFETCH(int, time1);
        QFETCH(int, burn2);
        QFETCH(int, time2);
        QFETCH(QString, rate1);
        QFETCH(QString, rate2);

        Program p = allOn();
        putSwitch(p, progkey::PreDryEnabled, preDryTemp != 0);
        // When pre-drying is off, it still gets a temperature of 555. A rate that counts from 60
        // therefore shows that the temperature of a phase that is off is ignored.
        putNumber(p, progkey::PreDryTemp, preDryTemp ? preDryTemp : 555);
        putSwitch(p, progkey::Heat1Enabled, burn1 != 0);
        // In the same way, a 1st heating that is off keeps a burn temperature of 777, so the "2nd
        // from 60" and "2nd from pre-drying" rows prove that this value is not used as the start.
        putNumber(p, progkey::Heat1BurnTemp, burn1 ? burn1 : 777);
        putNumber(p, progkey::Heat1HeatingTime, time1);
        putSwitch(p, progkey::Heat2Enabled, burn2 != 0);
        putNumber(p, progkey::Heat2BurnTemp, burn2);
        putNumber(p, progkey::Heat2HeatingTime, time2);
        showInEditingTable(p);

        QCOMPARE(text("heat1Gradient"), rate1);
        QCOMPARE(text("heat2Gradient"), rate2);
        QCOMPARE(w->heat1Panel->styleSheet(), burn1 ? Blue : Grey);
        QCOMPARE(w->heat2Panel->styleSheet(), burn2 ? Blue : Grey);
        // The heating time is checked only when the phase is on; a phase that is off shows a
        // placeholder instead.
        if (burn1)
            QCOMPARE(text("heat1Time"), QString::asprintf("%d:%02d", time1 / 60, time1 % 60));
    }

    // Heating and vacuum times of an hour or more switch to h:mm:ss; for example, 3725 s shows as
    // 1:02:05. Hold, cooling and pre-drying total times stay m:ss, with the minutes growing past
    // 59; for example, 3700 s shows as 61:40.
    void timeFormats_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");

        QTest::newRow("heating 3599") << QByteArray(progkey::Heat1HeatingTime) << 3599 << "heat1Time" << "59:59";
        QTest::newRow("heating 3600") << QByteArray(progkey::Heat1HeatingTime) << 3600 << "heat1Time" << "1:00:00";
        QTest::newRow("heating 3725") << QByteArray(progkey::Heat2HeatingTime) << 3725 << "heat2Time" << "1:02:05";
        QTest::newRow("heating 36000") << QByteArray(progkey::Heat2HeatingTime) << 36000 << "heat2Time" << "10:00:00";
        QTest::newRow("hold 3700") << QByteArray(progkey::Heat1BurnTime) << 3700 << "heat1BurnTime" << "61:40";
        QTest::newRow("hold 5") << QByteArray(progkey::Heat2BurnTime) << 5 << "heat2BurnTime" << "0:05";
        QTest::newRow("vacuum 3599") << QByteArray(progkey::Vac1Time) << 3599 << "vac1Time" << "59:59";
        QTest::newRow("vacuum 3725") << QByteArray(progkey::Vac1Time) << 3725 << "vac1Time" << "1:02:05";
        QTest::newRow("vacuum 2 3600") << QByteArray(progkey::Vac2Time) << 3600 << "vac2Time" << "1:00:00";
        QTest::newRow("cooling 3700") << QByteArray(progkey::CoolingTime) << 3700 << "coolingTime" << "61:40";
        QTest::newRow("pre-drying 3700") << QByteArray(progkey::PreDryTotalTime) << 3700 << "preDryTotalTime" << "61:40";
    }
    void timeFormats()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, seconds);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // Every phase is switched on so that the changed value is shown rather than its
        // placeholder.
        Program p = allOn();
        putNumber(p, key.constData(), seconds);
        showInEditingTable(p);
        QCOMPARE(text(label), expected);
    }

    void allValuesOfAnOnProgram()
    {
        Program p = allOn("Name");
        // Chosen so that the derived values can be traced. The pre-drying rest is 600 - 120 - 180
        // = 300 s, shown as 5:00. The 1st rate is (900 - 400) * 60 / 600 = 50, and the 2nd rate is
        // (960 - 900) * 60 / 120 = 30.
        const std::pair<const char *, int> values[] = {
            {progkey::PreDryTemp, 400},       {progkey::PreDryTotalTime, 600},
            {progkey::PreDryTime1, 120},      {progkey::PreDryTime2, 180},
            {progkey::PreDryLift1, 30},       {progkey::PreDryLift2, 60},
            {progkey::PreDryLift3, 100},      {progkey::Heat1BurnTemp, 900},
            {progkey::Heat1HeatingTime, 600}, {progkey::Heat1BurnTime, 75},
            {progkey::Vac1StartTemp, 450},    {progkey::Vac1Time, 500},
            {progkey::Heat2BurnTemp, 960},    {progkey::Heat2HeatingTime, 120},
            {progkey::Heat2BurnTime, 61},     {progkey::Vac2StartTemp, 910},
            {progkey::Vac2Time, 90},          {progkey::CoolingTemp, 700},
            {progkey::CoolingTime, 130},      {progkey::CoolingLift, 55},
        };
        for (const auto &v : values)
            putNumber(p, v.first, v.second);
        showInEditingTable(p);

        const std::map<QString, QString> expected = {
            {"preDryTemp", "400"},     {"preDryTotalTime", "10:00"}, {"preDryRest", "5:00"},
            {"preDryTime2", "3:00"},   {"preDryTime1", "2:00"},      {"preDryLift3", "100"},
            {"preDryLift2", "60"},     {"preDryLift1", "30"},        {"heat1Gradient", "50"},
            {"heat1Time", "10:00"},    {"heat1BurnTemp", "900"},     {"heat1BurnTime", "1:15"},
            {"vac1Temp", "450"},       {"vac1Time", "8:20"},         {"heat2Gradient", "30"},
            {"heat2Time", "2:00"},     {"heat2BurnTemp", "960"},     {"heat2BurnTime", "1:01"},
            {"vac2Temp", "910"},       {"vac2Time", "1:30"},         {"coolingTemp", "700"},
            {"coolingTime", "2:10"},   {"coolingLift", "55"},
        };
        // Makes sure that each of the 23 value labels has an expected entry, so a label added to
        // valueLabels() without an expected value fails here.
        QCOMPARE(expected.size(), valueLabels().size());
        for (const auto &e : expected)
            QCOMPARE(text(e.first) + " " + e.first, e.second + " " + e.first);
        for (QWidget *panel : panels())
            QCOMPARE(panel->styleSheet(), Blue);
        // The header stays grey even when every phase is on.
        QCOMPARE(w->headerPanel->styleSheet(), Grey);

        // The detail rows run from the last stage (top) to the first (bottom).
        auto y = [this](QLabel *label) { return label->mapTo(w->preDryDetailPanel, QPoint()).y(); };
        QVERIFY(y(w->preDryRestLabel) < y(w->preDryTime2Label));
        QVERIFY(y(w->preDryTime2Label) < y(w->preDryTime1Label));
        // Lifts are on the same row as their stage: lift 3 sits with the rest and lift 1 with time
        // 1. This pairs the top row with the last stage.
        QCOMPARE(y(w->preDryLift3Label), y(w->preDryRestLabel));
        QCOMPARE(y(w->preDryLift1Label), y(w->preDryTime1Label));
    }

    // Only the exact strings "true" and "1" switch a phase on. Case variants, an empty value and a
    // leading blank all count as off.
    void flags_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("TRUE") << "TRUE" << false;
        QTest::newRow("True") << "True" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("blank before 1") << " 1" << false;
    }
    void flags()
    {
        QFETCH(QString, flag);
        QFETCH(bool, on);
        Program p = allOn();
        for (const auto &f : flagKeys())
            putValue(p, f.second, flag.toStdString());
        showInEditingTable(p);

        for (QWidget *panel : panels())
            QCOMPARE(panel->styleSheet(), on ? Blue : Grey);
        for (const auto &entry : valueLabels()) {
            const QString placeholder = QString::fromLatin1(isTimeLabel(entry.first) ? "--:--" : "---");
            if (on)
                QVERIFY2(text(entry.first) != placeholder, qPrintable(entry.first));
            else
                QCOMPARE(text(entry.first), placeholder);
        }
        // The header shows the program whatever its phases.
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("P"));
    }

    // Switching off a heating also greys its vacuum and clears the vacuum's values, while
    // switching off a vacuum leaves its heating on. Each row lists exactly the panels and labels
    // that must change, and everything else must stay blue and filled.
    void singlePhaseOff_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("greyPanels");
        QTest::addColumn<QStringList>("clearedLabels");
        QTest::newRow("pre-drying") << "PreDry" << QStringList{"preDryPanel", "preDryDetailPanel"}
                                    << QStringList{"preDryTemp", "preDryTotalTime", "preDryRest",
                                                   "preDryTime1", "preDryTime2", "preDryLift1",
                                                   "preDryLift2", "preDryLift3"};
        QTest::newRow("1st heating: its vacuum too")
            << "HeatBurnPlateau" << QStringList{"heat1Panel", "vac1Panel"}
            << QStringList{"heat1Gradient", "heat1Time", "heat1BurnTemp", "heat1BurnTime",
                           "vac1Temp", "vac1Time"};
        QTest::newRow("1st vacuum") << "VacPlateau" << QStringList{"vac1Panel"}
                                    << QStringList{"vac1Temp", "vac1Time"};
        QTest::newRow("2nd heating: its vacuum too")
            << "HeatBurnPeak" << QStringList{"heat2Panel", "vac2Panel"}
            << QStringList{"heat2Gradient", "heat2Time", "heat2BurnTemp", "heat2BurnTime",
                           "vac2Temp", "vac2Time"};
        QTest::newRow("2nd vacuum") << "VacPeak" << QStringList{"vac2Panel"}
                                    << QStringList{"vac2Temp", "vac2Time"};
        QTest::newRow("cooling") << "Cooling" << QStringList{"coolingPanel"}
                                 << QStringList{"coolingTemp", "coolingTime", "coolingLift"};
    }
    void singlePhaseOff()
    {
        QFETCH(QString, element);
        QFETCH(QStringList, greyPanels);
        QFETCH(QStringList, clearedLabels);
        Program p = allOn();
        // flagKeys().at throws for an element name missing from the map, so each data row must use
        // one of its six keys.
        putSwitch(p, flagKeys().at(element), false);
        showInEditingTable(p);

        const std::map<QString, QWidget *> byName = {
            {"preDryPanel", w->preDryPanel},   {"heat1Panel", w->heat1Panel},
            {"heat2Panel", w->heat2Panel},     {"coolingPanel", w->coolingPanel},
            {"preDryDetailPanel", w->preDryDetailPanel},
            {"vac1Panel", w->vac1Panel},       {"vac2Panel", w->vac2Panel}};
        for (const auto &panel : byName)
            QCOMPARE(panel.second->styleSheet() + " " + panel.first,
                     (greyPanels.contains(panel.first) ? Grey : Blue) + " " + panel.first);
        for (const auto &entry : valueLabels()) {
            const QString placeholder = QString::fromLatin1(isTimeLabel(entry.first) ? "--:--" : "---");
            if (clearedLabels.contains(entry.first))
                QCOMPARE(text(entry.first), placeholder);
            else
                QVERIFY2(text(entry.first) != placeholder, qPrintable(entry.first));
        }
    }

    // Entry 0 gets a name of its own and the others get localizedName, so the shown text tells
    // which entry was used. The name comes from the checked language's entry. It falls back to
    // DefaultName when that entry is empty or no language is checked, and it is empty when there
    // is no DefaultName.
    void header_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("localizedName");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en name") << 1 << "English" << true << "English";
        QTest::newRow("fr name") << 2 << "English" << true << "English";
        QTest::newRow("empty name: default") << 1 << "" << true << "Default";
        QTest::newRow("no language: default") << -1 << "English" << true << "Default";
        QTest::newRow("no default name: nothing") << 1 << "English" << false << "";
    }
    void header()
    {
        QFETCH(int, language);
        QFETCH(QString, localizedName);
        QFETCH(bool, hasDefault);
        QFETCH(QString, expected);

        Program p = namedProgram("Default", "Zirconia");
        const auto entries = localizedEntries(p);
        setEntryName(*entries[0], "German");
        for (int i = 1; i < int(entries.size()); ++i)
            setEntryName(*entries[i], localizedName.toStdString());
        // Removing the attribute makes the "no default name" row reach the case where neither a
        // localized name nor a fallback exists.
        if (!hasDefault)
            p.get_child("CProgram.Identification.<xmlattr>").erase("DefaultName");
        // Every action is unchecked first, so for language -1 none stays checked from init().
        for (QAction *action : w->languageActions)
            action->setChecked(false);
        if (language >= 0)
            w->languageActions[language]->setChecked(true);

        w->editPrograms[0] = namedProgram("first");
        w->editPrograms[1] = namedProgram("second");
        w->editPrograms[2] = p;
        w->editCount = 3;
        // Shows table 2 at row 2 directly; the number label is the row plus one, which gives "3".
        w->showProgram(2, 2);
        QCOMPARE(w->programNameLabel->text(), expected);
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("3"));
        QCOMPARE(w->materialLabel->text(), QStringLiteral("Zirconia"));
        // The name is centred in the header.
        if (!expected.isEmpty())
            QTRY_VERIFY(qAbs(w->programNameLabel->geometry().center().x()
                             - w->headerPanel->width() / 2) <= 2);
    }

    // Table 1 is the loaded list and table 2 the editing list, as the other tests use them. A row
    // outside 0..count-1, or any other table number, clears the overview.
    void invalidRowsClearTheOverview_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("editCount");
        QTest::newRow("editing, row = count") << 2 << 2 << 2;
        QTest::newRow("editing list empty") << 2 << 0 << 0;
        QTest::newRow("loaded, row -1") << 1 << -1 << 2;
        QTest::newRow("loaded, row = count") << 1 << 1 << 2;
        QTest::newRow("table 3") << 3 << 0 << 2;
        QTest::newRow("table 0") << 0 << 0 << 2;
    }
    void invalidRowsClearTheOverview()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, editCount);
        w->loadedPrograms[0] = allOn("L");
        w->loadedCount = 1;
        w->editPrograms[0] = allOn("E1");
        w->editPrograms[1] = allOn("E2");
        w->editCount = 2;
        // A valid program is shown first, so checkCleared can only pass if the invalid call
        // actually cleared the labels.
        w->showProgram(2, 1);
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("E2"));
        // The count is changed without touching the list, so row 0 becomes invalid when editCount
        // is 0.
        w->editCount = editCount;
        w->showProgram(table, row);
        checkCleared();
    }

    void incompleteProgramsShowWhatTheyHave()
    {
        // Only the flags: every value reads 0, the rates have no time.
        Program flagsOnly;
        // A program holding only flags has no name, material or values. Missing numbers read as 0,
        // and times read as 0:00.
        for (const auto &f : flagKeys())
            putSwitch(flagsOnly, f.second, true);
        w->editPrograms[0] = flagsOnly;
        w->editCount = 1;
        w->showProgram(2, 0);
        QCOMPARE(w->programNameLabel->text(), QString());
        QCOMPARE(w->materialLabel->text(), QString());
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("1"));
        for (QWidget *panel : panels())
            QCOMPARE(panel->styleSheet(), Blue);
        for (const auto &entry : valueLabels()) {
            // The rates stay "---" because a heating time of 0 gives no rate, as in the "no
            // heating time" row of heatingRates.
            const bool rate = entry.first.endsWith(QLatin1String("Gradient"));
            QCOMPARE(text(entry.first),
                     QString::fromLatin1(rate ? "---" : isTimeLabel(entry.first) ? "0:00" : "0"));
        }

        // Nothing at all: a nameless program with every phase off.
        w->editPrograms[0] = Program();
        w->showProgram(2, 0);
        QCOMPARE(w->programNameLabel->text(), QString());
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("1"));
        for (QWidget *panel : panels())
            QCOMPARE(panel->styleSheet(), Grey);

        // Values that are no plain numbers show their leading digits or 0.
        Program odd = allOn();
        // Leading blanks are skipped and the leading digits are read, so "  650abc" shows 650; "x"
        // has no digits and shows 0.
        putValue(odd, progkey::CoolingTemp, "  650abc");
        putValue(odd, progkey::CoolingLift, "x");
        putValue(odd, progkey::CoolingTime, "-30");
        w->editPrograms[0] = odd;
        w->showProgram(2, 0);
        QCOMPARE(text("coolingTemp"), QStringLiteral("650"));
        QCOMPARE(text("coolingLift"), QStringLiteral("0"));
        QCOMPARE(text("coolingTime"), QStringLiteral("0:-30"));
    }

    void loadedTableClickShowsLoadedProgram()
    {
        Program p = allOn("Loaded");
        // Only the loaded program has cooling off, so the cooling colour tells which of the two
        // lists the overview shows.
        putSwitch(p, progkey::CoolingEnabled, false);
        w->loadedPrograms[0] = namedProgram("first");
        w->loadedPrograms[1] = p;
        w->loadedCount = 2;
        w->fillLoadedTable();
        w->editPrograms[0] = allOn("Edited");
        w->editCount = 1;
        w->fillEditTable();
        clickCell(w->editTable, 0);
        // First the editing table is made active with a program whose cooling is on.
        QCOMPARE(w->coolingPanel->styleSheet(), Blue);

        clickCell(w->loadedTable, 1);
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("Loaded"));
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("2"));
        QCOMPARE(w->coolingPanel->styleSheet(), Grey);

        // A refresh without a click follows the active table.
        w->programNameLabel->clear();
        w->showActiveProgram();
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("Loaded"));
        // Setting activeTable to 2 switches the refresh to the editing list without a click.
        w->activeTable = 2;
        w->showActiveProgram();
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("Edited"));
    }
};

QTEST_MAIN(OverviewTest)
#include "tst_overview.moc"

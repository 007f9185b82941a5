// The cooling window, opened from the overview: the temperature bound by the
// last phase before cooling, stored values outside the widgets' ranges, and
// OK without the phase rules.
#include "testsupport.h"

#include "editing/mytime.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// Each test gets a fresh main window from WindowFixture whose editing list holds only the given
// program; the click on the cooling panel then opens the cooling window, so every check starts
// with that window showing.
struct Fixture : WindowFixture {
    explicit Fixture(const Program &program)
    {
        setEditList(*w, {program}, 0);
        QTest::mouseClick(w->coolingPanel, Qt::LeftButton);
    }
    // Refers to the window's own copy, not the program passed in, so a test sees what OK or Cancel
    // left behind.
    Program &program() { return w->editPrograms[0]; }
};

// Cooling on; the three phases before it as given (a temperature of 0 means
// the phase is off).
Program coolingProgram(int preDryTemp, int heat1Temp, int heat2Temp)
{
    Program p = templateCopy();
    // A phase that is off still keeps a temperature (400, 700 or 950), so the program holds a
    // value for every key and only the switch decides whether the phase counts for the cooling
    // bound.
    putSwitch(p, progkey::PreDryEnabled, preDryTemp != 0);
    putNumber(p, progkey::PreDryTemp, preDryTemp != 0 ? preDryTemp : 400);
    putSwitch(p, progkey::Heat1Enabled, heat1Temp != 0);
    putNumber(p, progkey::Heat1BurnTemp, heat1Temp != 0 ? heat1Temp : 700);
    putSwitch(p, progkey::Heat2Enabled, heat2Temp != 0);
    putNumber(p, progkey::Heat2BurnTemp, heat2Temp != 0 ? heat2Temp : 950);
    putSwitch(p, progkey::CoolingEnabled, true);
    // 1000 lies above every bound in the data rows, so the window must pull it down to its
    // maximum.
    putNumber(p, progkey::CoolingTemp, 1000);
    return p;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that its
// namesake reads with QFETCH.
class CoolingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void temperatureBound_data();
    void temperatureBound();
    void storedValuesOutsideTheirRanges_data();
    void storedValuesOutsideTheirRanges();
    void okWithoutPhaseRules();
    void disabledPhaseStillStoresEveryValue();
    void cancelStoresNothing();
};

void CoolingWindowTest::temperatureBound_data()
{
    QTest::addColumn<int>("preDry");
    QTest::addColumn<int>("heat1");
    QTest::addColumn<int>("heat2");
    QTest::addColumn<int>("bound");

    // The bound is the temperature of the last enabled phase before cooling minus 20: 900 gives
    // 880, and with the 2nd heating off the 1st heating's 700 gives 680.
    QTest::newRow("2nd heating at 900 decides") << 400 << 700 << 900 << 880;
    QTest::newRow("1st heating at 700") << 400 << 700 << 0 << 680;
    QTest::newRow("pre-drying at 400") << 400 << 0 << 0 << 380;
    // With no phase on, minimum and maximum are both 60, so 60 is the only temperature offered.
    QTest::newRow("no earlier phase") << 0 << 0 << 0 << 60;
    // The bound never falls below 60: 79 - 20 = 59 and 80 - 20 = 60 both give 60, while 81 - 20 =
    // 61 gives 61.
    QTest::newRow("SC 79") << 79 << 0 << 0 << 60;
    QTest::newRow("SC 80") << 80 << 0 << 0 << 60;
    QTest::newRow("SC 81") << 81 << 0 << 0 << 61;
}

void CoolingWindowTest::temperatureBound()
{
    QFETCH(int, preDry);
    QFETCH(int, heat1);
    QFETCH(int, heat2);
    QFETCH(int, bound);

    Fixture f(coolingProgram(preDry, heat1, heat2));
    T47progs *w = f.w.get();
    QVERIFY(w->coolingWindow && w->coolingWindow->isVisible());
    QCOMPARE(w->coolingWindow->objectName(), QStringLiteral("w4"));
    QCOMPARE(w->coolingWindow->size(), QSize(270, 300));
    // The minimum stays 60 in every row; only the maximum follows the phases.
    QCOMPARE(w->coolingTempBox->minimum(), 60);
    QCOMPARE(w->coolingTempBox->maximum(), bound);
    QCOMPARE(w->coolingTempBox->value(), bound);   // the stored 1000 held
    // The range label shows both ends with the degree sign, e.g. "60 - 880 °C".
    QCOMPARE(w->coolingTempRangeLabel->text(), QString::fromUtf8("60 - %1 \u00b0C").arg(bound));
}

void CoolingWindowTest::storedValuesOutsideTheirRanges_data()
{
    QTest::addColumn<int>("storedTime");
    QTest::addColumn<int>("shownTime");
    // The time edit shows mm:ss and holds 0 to 2400 s (40:00): longer stored times open at 40:00,
    // negative ones at 00:00.
    QTest::newRow("2400 s") << 2400 << 2400;
    QTest::newRow("2500 s held at 40:00") << 2500 << 2400;
    QTest::newRow("3600 s held at 40:00") << 3600 << 2400;
    QTest::newRow("a day held at 40:00") << 86400 << 2400;
    QTest::newRow("negative held at 00:00") << -60 << 0;
    QTest::newRow("90 s") << 90 << 90;
}

void CoolingWindowTest::storedValuesOutsideTheirRanges()
{
    QFETCH(int, storedTime);
    QFETCH(int, shownTime);
    Program p = coolingProgram(400, 700, 0);
    // 30 lies below the temperature minimum of 60, and 150 lies above the lift box's top of 100.
    putNumber(p, progkey::CoolingTemp, 30);
    putNumber(p, progkey::CoolingTime, storedTime);
    putNumber(p, progkey::CoolingLift, 150);
    Fixture f(p);
    T47progs *w = f.w.get();
    QCOMPARE(w->coolingTempBox->value(), 60);
    QCOMPARE(durationSeconds(w->coolingTimeEdit), shownTime);
    QCOMPARE(w->coolingTimeEdit->displayFormat(), QStringLiteral("mm:ss"));
    QCOMPARE(w->coolingLiftBox->value(), 100);

    // OK stores what the widgets show, not what was stored, so each out-of-range value comes back
    // corrected and the overview label reads 60.
    QTest::mouseClick(findOkButton(w->coolingWindow), Qt::LeftButton);
    QVERIFY(!w->coolingWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QCOMPARE(numberAt(f.program(), progkey::CoolingTemp), 60);
    QCOMPARE(numberAt(f.program(), progkey::CoolingTime), shownTime);
    QCOMPARE(numberAt(f.program(), progkey::CoolingLift), 100);
    QCOMPARE(w->coolingTempLabel->text(), QStringLiteral("60"));
}

void CoolingWindowTest::okWithoutPhaseRules()
{
    // Nothing on but cooling: the window offers 60 only and OK stores it; the
    // phase rules (SC - 20 = 40) do not run, nor do they touch the heating.
    Program p = coolingProgram(0, 0, 0);
    // The 1st heating is off, so its 75 must come through the save untouched.
    putNumber(p, progkey::Heat1BurnTemp, 75);
    Fixture f(p);
    T47progs *w = f.w.get();
    // Calls the save slot directly instead of clicking OK, so the store path runs on its own.
    w->saverow4displaywindow();
    QCOMPARE(numberAt(f.program(), progkey::CoolingTemp), 60);
    QCOMPARE(numberAt(f.program(), progkey::Heat1BurnTemp), 75);
    QCOMPARE(valueAt(f.program(), progkey::CoolingEnabled), std::string("true"));
}

void CoolingWindowTest::disabledPhaseStillStoresEveryValue()
{
    Program p = coolingProgram(400, 700, 0);
    putNumber(p, progkey::CoolingTemp, 500);
    putNumber(p, progkey::CoolingTime, 300);
    putNumber(p, progkey::CoolingLift, 40);
    Fixture f(p);
    T47progs *w = f.w.get();
    QVERIFY(w->coolingLiftBox->isEnabled());
    // Unchecking the box disables all three inputs of the phase, but their values stay in the
    // widgets.
    w->coolingEnabledBox->setChecked(false);
    QVERIFY(!w->coolingLiftBox->isEnabled());
    QVERIFY(!w->coolingTempBox->isEnabled());
    QVERIFY(!w->coolingTimeEdit->isEnabled());

    // OK still writes temperature, time and lift as they were, and the overview marks the phase
    // off with "---".
    QTest::mouseClick(findOkButton(w->coolingWindow), Qt::LeftButton);
    QCOMPARE(valueAt(f.program(), progkey::CoolingEnabled), std::string("false"));
    QCOMPARE(numberAt(f.program(), progkey::CoolingTemp), 500);
    QCOMPARE(numberAt(f.program(), progkey::CoolingTime), 300);
    QCOMPARE(numberAt(f.program(), progkey::CoolingLift), 40);
    QCOMPARE(w->coolingTempLabel->text(), QStringLiteral("---"));

    // Opened again, the phase is off and its inputs are disabled.
    clickCell(w->editTable, 0);
    // The row is clicked again before the panel, as a user would, and the window opens from the
    // values just stored.
    QTest::mouseClick(w->coolingPanel, Qt::LeftButton);
    QVERIFY(w->coolingWindow->isVisible());
    QVERIFY(!w->coolingEnabledBox->isChecked());
    QVERIFY(!w->coolingTempBox->isEnabled());
}

void CoolingWindowTest::cancelStoresNothing()
{
    Fixture f(coolingProgram(400, 700, 0));
    T47progs *w = f.w.get();
    // A full copy is taken before any edit; the equality check afterwards shows that Cancel wrote
    // no key at all, not just none of the ones edited.
    const Program before = f.program();
    const QString shownTemp = w->coolingTempLabel->text();
    w->coolingTempBox->setValue(200);
    w->coolingLiftBox->setValue(10);
    w->coolingEnabledBox->setChecked(false);
    QTest::mouseClick(findCancelButton(w->coolingWindow), Qt::LeftButton);
    QVERIFY(!w->coolingWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(f.program() == before);
    QCOMPARE(w->coolingTempLabel->text(), shownTemp);
}

// QTEST_MAIN supplies main, creates the application and runs the test slots; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CoolingWindowTest)
#include "tst_coolingwindow.moc"

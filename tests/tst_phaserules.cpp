// The phase rules on small programs, without any window or application
// object: the stored heating rates, the pass that repairs a program after a
// pre-drying or heating save, the bounds the phase windows offer, and the
// pre-drying window's stage times and lift order. The
// members that apply them to the current program are checked by
// tst_phaserulesmembers.
#include "testbase.h"

#include "app/fpu.h"
#include "editing/programrules.h"

#include <QtTest>

#include <climits>

namespace {

using Values = QList<QPair<QByteArray, QString>>;

// Sets the program values named by key; every value is written as it
// stands, so that switches such as "True" can be given.
void setValues(Program &p, const Values &values)
{
    // The QString is converted with toStdString, which encodes UTF-8, before it reaches putValue.
    for (const auto &v : values)
        putValue(p, v.first.constData(), v.second.toStdString());
}

} // namespace

// This registers the list with Qt's meta-type system, which QTest::addColumn<Values> and QFETCH
// need to carry it as row data.
Q_DECLARE_METATYPE(Values)

class PhaseRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test function, because expected values such as 1199 for a 20-degree rise at
    // rate 1 depend on the extended precision.
    void initTestCase() { setExtendedPrecision(); }

    void pass_data();
    void pass();
    void secondRunChangesNothing();
    void rates_data();
    void rates();
    void heatTimeLine();
    void preDryBound_data();
    void preDryBound();
    void coolingBound_data();
    void coolingBound();
    void burnTempRange_data();
    void burnTempRange();
    void vacuumLimit_data();
    void vacuumLimit();
    void rampGradient_data();
    void rampGradient();
    void preDryTimeRanges_data();
    void preDryTimeRanges();
    void preDryTimesFitted_data();
    void preDryTimesFitted();
    void preDryLifts_data();
    void preDryLifts();
};

void PhaseRulesTest::pass_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("rate1");
    QTest::addColumn<int>("rate2");
    QTest::addColumn<Values>("expected");

    using V = Values;
    const QByteArray preDryOn = progkey::PreDryEnabled;
    const QByteArray preDryTemp = progkey::PreDryTemp;
    const QByteArray h1On = progkey::Heat1Enabled;
    const QByteArray h1Temp = progkey::Heat1BurnTemp;
    const QByteArray h1Time = progkey::Heat1HeatingTime;
    const QByteArray h1Hold = progkey::Heat1BurnTime;
    const QByteArray v1On = progkey::Vac1Enabled;
    const QByteArray v1Temp = progkey::Vac1StartTemp;
    const QByteArray v1Time = progkey::Vac1Time;
    const QByteArray h2On = progkey::Heat2Enabled;
    const QByteArray h2Temp = progkey::Heat2BurnTemp;
    const QByteArray h2Time = progkey::Heat2HeatingTime;
    const QByteArray h2Hold = progkey::Heat2BurnTime;
    const QByteArray v2On = progkey::Vac2Enabled;
    const QByteArray v2Temp = progkey::Vac2StartTemp;
    const QByteArray v2Time = progkey::Vac2Time;
    const QByteArray cOn = progkey::CoolingEnabled;
    const QByteArray cTemp = progkey::CoolingTemp;
    const QString t = QStringLiteral("true");

    // With no heating on, the pass lowers the cooling to 40, which is 20 below the start 60. For a
    // similar program, coolingTempBound below offers no less than 60.
    QTest::newRow("cooling only: 300 -> 40")
        << V{{cOn, t}, {cTemp, "300"}} << 60 << 60 << V{{cTemp, "40"}};
    // With the 1st heating at 900 the cap is 880. The heating's 840-degree rise in 840 s implies
    // rate 60, matching rate1, so its time is not rewritten.
    QTest::newRow("cooling at SC - 20 stays")
        << V{{cOn, t}, {h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {cTemp, "880"}} << 60 << 60
        << V{{cTemp, "880"}, {h1Time, "840"}};
    QTest::newRow("cooling at SC - 19 lowered")
        << V{{cOn, t}, {h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {cTemp, "881"}} << 60 << 60
        << V{{cTemp, "880"}};
    // An enabled value of "1" counts as on here, so the cap follows the 2nd heating: 1000 - 20 =
    // 980.
    QTest::newRow("cooling below the 2nd heating")
        << V{{cOn, "1"}, {h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h2On, t}, {h2Temp, "1000"},
             {h2Time, "100"}, {cTemp, "990"}}
        << 60 << 60 << V{{cTemp, "980"}};
    // The lowest burn is the start 60 plus 20, so 75 and 79 rise to 80. The 20 s time, a 20-degree
    // rise at rate 60, stays.
    QTest::newRow("burn 75 -> 80") << V{{h1On, t}, {h1Temp, "75"}, {h1Time, "20"}} << 60 << 60
                                   << V{{h1Temp, "80"}, {h1Time, "20"}};
    QTest::newRow("burn 79 -> 80") << V{{h1On, t}, {h1Temp, "79"}, {h1Time, "20"}} << 60 << 60
                                   << V{{h1Temp, "80"}, {h1Time, "20"}};
    QTest::newRow("burn 80 stays") << V{{h1On, t}, {h1Temp, "80"}, {h1Time, "20"}} << 60 << 60
                                   << V{{h1Temp, "80"}, {h1Time, "20"}};
    // The burn rises from 30 to 80, and the new 20-degree rise at the passed rate 1 gives 1199 s,
    // the value heatingTimeForGradient(20, 1) gives.
    QTest::newRow("burn raised, time from the rate")
        << V{{h1On, t}, {h1Temp, "30"}, {h1Time, "600"}} << 1 << 60
        << V{{h1Temp, "80"}, {h1Time, "1199"}};
    // Pre-drying at 400 becomes the 1st heating's start. A 500-degree rise in 600 s implies 50,
    // equal to rate1, so the time stays.
    QTest::newRow("predry 400 matches rate 50")
        << V{{preDryOn, t}, {preDryTemp, "400"}, {h1On, t}, {h1Temp, "900"}, {h1Time, "600"}} << 50
        << 60 << V{{h1Time, "600"}, {h1Temp, "900"}};
    // At 500 the rise shrinks to 400, and keeping rate 50 rewrites the time to 400 / 50 * 60 =
    // 480.
    QTest::newRow("predry 500 keeps rate 50: 480 s")
        << V{{preDryOn, t}, {preDryTemp, "500"}, {h1On, t}, {h1Temp, "900"}, {h1Time, "600"}} << 50
        << 60 << V{{h1Time, "480"}};
    // The stored 36 s implies 59, not the passed 60, yet the row expects the time to stay 36.
    QTest::newRow("implied 59 differs from 60")
        << V{{h1On, t}, {h1Temp, "96"}, {h1Time, "36"}} << 60 << 60 << V{{h1Time, "36"}};
    // A time of 0 is rebuilt from the rate: 840 degrees at rate 60 gives 840 s.
    QTest::newRow("heating time 0 rewritten")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "0"}} << 60 << 60 << V{{h1Time, "840"}};
    // "True" counts as off, so the 1st heating's 70 and 5 stay. Its vacuum, starting at 10, below
    // 60, is left alone as well.
    QTest::newRow("1st heating \"True\" is off")
        << V{{h1On, "True"}, {h1Temp, "70"}, {h1Time, "5"}, {v1On, t}, {v1Temp, "10"}} << 60 << 60
        << V{{h1Temp, "70"}, {h1Time, "5"}, {v1Temp, "10"}};
    QTest::newRow("cooling \"yes\" is off")
        << V{{cOn, "yes"}, {cTemp, "300"}} << 60 << 60 << V{{cTemp, "300"}};
    QTest::newRow("vacuum without its heating untouched")
        << V{{v1On, t}, {v1Temp, "5"}, {v1Time, "99999"}} << 60 << 60
        << V{{v1Temp, "5"}, {v1Time, "99999"}};
    // This is the ramp of maxVacuumTime's first row: it passes 500 at 440 s, leaving 400 s of ramp
    // plus the 60 s hold, so 500 is cut to 460.
    QTest::newRow("vacuum from 500: 500 s -> 460")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "500"},
             {v1Time, "500"}}
        << 60 << 60 << V{{v1Temp, "500"}, {v1Time, "460"}};
    QTest::newRow("vacuum 460 stays")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "500"},
             {v1Time, "460"}}
        << 60 << 60 << V{{v1Time, "460"}};
    QTest::newRow("vacuum short stays, never raised")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "500"},
             {v1Time, "10"}}
        << 60 << 60 << V{{v1Time, "10"}};
    // From the start S = 60 the vacuum may span the whole 840 s ramp and the 60 s hold, so 5000
    // becomes 900.
    QTest::newRow("vacuum start at S stays")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "60"},
             {v1Time, "5000"}}
        << 60 << 60 << V{{v1Temp, "60"}, {v1Time, "900"}};
    QTest::newRow("vacuum start below S set to S")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "59"},
             {v1Time, "5000"}}
        << 60 << 60 << V{{v1Temp, "60"}, {v1Time, "900"}};
    // A vacuum starting at the burn temperature F gets only the 60 s hold.
    QTest::newRow("vacuum start at F: the hold")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "900"},
             {v1Time, "5000"}}
        << 60 << 60 << V{{v1Temp, "900"}, {v1Time, "60"}};
    // A start above F is reset to S and then bounded like the start-at-S row, to 900.
    QTest::newRow("vacuum start above F set to S")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "840"}, {h1Hold, "60"}, {v1On, t}, {v1Temp, "901"},
             {v1Time, "5000"}}
        << 60 << 60 << V{{v1Temp, "60"}, {v1Time, "900"}};
    // The heating time is rewritten first, 840 degrees at rate 30 giving 1680 s. The vacuum bound
    // uses that new time, not the stored 1 s: 1680 plus a hold of 0.
    QTest::newRow("vacuum bound by the rewritten time")
        << V{{h1On, t}, {h1Temp, "900"}, {h1Time, "1"}, {h1Hold, "0"}, {v1On, t}, {v1Temp, "60"},
             {v1Time, "5000"}}
        << 30 << 60 << V{{h1Time, "1680"}, {v1Time, "1680"}};
    // 240 degrees in 3600 s implies 4, equal to rate1, so the time stays. The vacuum then gets
    // 3599, as in the phasemath row.
    QTest::newRow("vacuum 300 in 3600 s: 3599")
        << V{{h1On, t}, {h1Temp, "300"}, {h1Time, "3600"}, {h1Hold, "0"}, {v1On, t}, {v1Temp, "60"},
             {v1Time, "3600"}}
        << 4 << 60 << V{{h1Time, "3600"}, {v1Time, "3599"}};
    // The 1st burn is raised from 70 to 80 first, so the 2nd starts at 80 and must reach 100. Its
    // 20-degree rise at rate2 12 gives 20 / 12 * 60 = 100 s, the stored time.
    QTest::newRow("2nd heating starts at the corrected 1st")
        << V{{h1On, t}, {h1Temp, "70"}, {h1Time, "20"}, {h2On, t}, {h2Temp, "90"}, {h2Time, "100"}}
        << 60 << 12 << V{{h1Temp, "80"}, {h2Temp, "100"}, {h2Time, "100"}};
    // With the 1st heating off, the 2nd starts at the pre-drying's 500. Its burn goes from 510 to
    // 520, and a 20-degree rise at rate2 20 gives 60 s.
    QTest::newRow("2nd heating with 1st off starts at the predry")
        << V{{preDryOn, t}, {preDryTemp, "500"}, {h2On, t}, {h2Temp, "510"}, {h2Time, "1"}} << 60
        << 20 << V{{h2Temp, "520"}, {h2Time, "60"}};
    // The 2nd vacuum's start 650 lies below the 2nd heating's start 700 and is set to 700. From
    // there the 200 s ramp and 30 s hold give 230.
    QTest::newRow("2nd vacuum")
        << V{{h1On, t}, {h1Temp, "700"}, {h1Time, "640"}, {h2On, t}, {h2Temp, "900"}, {h2Time, "200"},
             {h2Hold, "30"}, {v2On, t}, {v2Temp, "650"}, {v2Time, "400"}}
        << 60 << 60 << V{{v2Temp, "700"}, {v2Time, "230"}};
    // The switches and the hold come back exactly as written, while the burn goes from 30 to 80
    // and the time from 0 to 20.
    QTest::newRow("no enabled or hold written")
        << V{{h1On, t}, {h1Temp, "30"}, {h1Time, "0"}, {h1Hold, "77"}, {v1On, "false"}} << 60 << 60
        << V{{h1On, "true"}, {h1Hold, "77"}, {v1On, "false"}, {h1Temp, "80"}, {h1Time, "20"}};
}

void PhaseRulesTest::pass()
{
    QFETCH(Values, values);
    QFETCH(int, rate1);
    QFETCH(int, rate2);
    QFETCH(Values, expected);

    // Each row starts from allPhasesOff, so keys the row leaves out keep that program's values.
    Program p = allPhasesOff();
    setValues(p, values);
    // The rules run on a copy so that p stays as the row set it, for the comparison below.
    Program current = p;
    applyPhaseRules(current, rate1, rate2);
    for (const auto &v : expected)
        QCOMPARE(QString::fromStdString(valueAt(current, v.first.constData())), v.second);

    // Nothing but the rules' attributes changes.
    Program untouched = p;
    // These are the keys the rules may write. Copying their results into the untouched program and
    // demanding equality shows no other key changed.
    for (const char *key : {progkey::Heat1BurnTemp, progkey::Heat1HeatingTime, progkey::Vac1StartTemp,
                            progkey::Vac1Time, progkey::Heat2BurnTemp, progkey::Heat2HeatingTime,
                            progkey::Vac2StartTemp, progkey::Vac2Time, progkey::CoolingTemp})
        putValue(untouched, key, valueAt(current, key));
    QVERIFY(untouched == current);
}

void PhaseRulesTest::secondRunChangesNothing()
{
    Program p = allPhasesOff();
    setValues(p, {{progkey::PreDryEnabled, "true"}, {progkey::PreDryTemp, "333"},
              {progkey::Heat1Enabled, "true"}, {progkey::Heat1BurnTemp, "340"},
              {progkey::Heat1HeatingTime, "7"}, {progkey::Vac1Enabled, "true"},
              {progkey::Vac1StartTemp, "2000"}, {progkey::Vac1Time, "9999"},
              {progkey::Heat2Enabled, "1"}, {progkey::Heat2BurnTemp, "100"},
              {progkey::Heat2HeatingTime, "0"}, {progkey::Vac2Enabled, "1"},
              {progkey::Vac2StartTemp, "0"}, {progkey::Vac2Time, "9999"},
              {progkey::CoolingEnabled, "true"}, {progkey::CoolingTemp, "1200"}});
    Program current = p;
    applyPhaseRules(current, 37, 7);
    const Program once = current;
    // The first run must change something, so the second comparison cannot pass just because the
    // input was already consistent.
    QVERIFY(!(once == p));
    applyPhaseRules(current, 37, 7);
    QVERIFY(current == once);
    // The chain runs as follows: pre-drying at 333 lifts the 1st burn to 353, the 2nd to 353 + 20
    // = 373, and the cooling is capped at 373 - 20 = 353.
    QCOMPARE(numberAt(current, progkey::Heat1BurnTemp), 353);
    QCOMPARE(numberAt(current, progkey::Heat2BurnTemp), 373);
    QCOMPARE(numberAt(current, progkey::CoolingTemp), 353);
}

void PhaseRulesTest::rates_data()
{
    QTest::addColumn<int>("burn1");
    QTest::addColumn<int>("time1");
    QTest::addColumn<int>("burn2");
    QTest::addColumn<int>("time2");
    QTest::addColumn<int>("rate1");
    QTest::addColumn<int>("rate2");

    // The 1st heating starts at 60 (pre-drying off), the 2nd at burn1.
    QTest::newRow("36 in 36 s gives 59") << 96 << 36 << 996 << 840 << 59 << 64;
    // A heating time of 0 gives the fallback 60.
    QTest::newRow("heating time 0 gives 60") << 900 << 0 << 1000 << 0 << 60 << 60;
    // 240 degrees in 120 s and 120 degrees in 60 s both give 120, the highest rate these rows
    // keep. One second less in the next row gives 121, which falls back to 60.
    QTest::newRow("120 kept") << 300 << 120 << 420 << 60 << 120 << 120;
    QTest::newRow("above 120 gives 60") << 300 << 119 << 421 << 60 << 60 << 60;
    // 1 degree in 60 s and 839 degrees in 50340 s both give 1. One second more in the next row
    // truncates each to 0, which falls back to 60.
    QTest::newRow("1 kept") << 61 << 60 << 900 << 50340 << 1 << 1;
    QTest::newRow("0 gives 60") << 61 << 61 << 900 << 50401 << 60 << 60;
    // Both burns lie 20 below their starts, a negative rise, which also falls back to 60.
    QTest::newRow("negative gives 60") << 40 << 60 << 20 << 60 << 60 << 60;
}

// The rates come from the values whether a heating is on or not.
void PhaseRulesTest::rates()
{
    QFETCH(int, burn1);
    QFETCH(int, time1);
    QFETCH(int, burn2);
    QFETCH(int, time2);
    QFETCH(int, rate1);
    QFETCH(int, rate2);

    // Heat1Enabled stays true throughout, so the 2nd heating starts at burn1 in both passes and
    // the expected rates do not change.
    for (const char *on : {"true", "false"}) {
        Program p = allPhasesOff();
        putValue(p, progkey::Heat1Enabled, "true");
        putValue(p, progkey::Heat2Enabled, on);
        putNumber(p, progkey::Heat1BurnTemp, burn1);
        putNumber(p, progkey::Heat1HeatingTime, time1);
        putNumber(p, progkey::Heat2BurnTemp, burn2);
        putNumber(p, progkey::Heat2HeatingTime, time2);
        QCOMPARE(storedHeatingRate(p, Heating::First), rate1);
        QCOMPARE(storedHeatingRate(p, Heating::Second), rate2);
    }
}

// Only a rewrite of the 2nd heating's time reports the new time.
void PhaseRulesTest::heatTimeLine()
{
    Program p = allPhasesOff();
    setValues(p, {{progkey::Heat1Enabled, "true"}, {progkey::Heat1BurnTemp, "900"},
              {progkey::Heat1HeatingTime, "1"}, {progkey::Heat2Enabled, "true"},
              {progkey::Heat2BurnTemp, "1000"}, {progkey::Heat2HeatingTime, "1"}});

    const QByteArray out = captureStdout([&] {
        // The first run turns the 1st heating's 1 s into 840 at rate 60 without printing. It turns
        // the 2nd's 100-degree rise at rate 50 into 120 s and prints.
        applyPhaseRules(p, 60, 50);
        applyPhaseRules(p, 60, 50);   // now consistent: no line
    });
    // The output is exactly one line, with a space before the newline, and it comes from the first
    // run.
    QCOMPARE(out, QByteArray("heattime: 120 \n"));
    QCOMPARE(numberAt(p, progkey::Heat1HeatingTime), 840);
}

// The pre-drying temperature stays 20 degrees below the first later heating
// or cooling that is on; the vacuums play no part.
void PhaseRulesTest::preDryBound_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("bound");
    const QString t = QStringLiteral("true");
    // With nothing on after the pre-drying, the bound is 800.
    QTest::newRow("nothing on: 800") << Values{} << 800;
    // The 1st heating at 500 gives 480, even though the 2nd at 900 is also on.
    QTest::newRow("1st heating") << Values{{progkey::Heat1Enabled, t}, {progkey::Heat1BurnTemp, "500"},
                                           {progkey::Heat2Enabled, t}, {progkey::Heat2BurnTemp, "900"}}
                                 << 480;
    // The 1st heating's 500 is ignored while it is off. The 2nd at 900 comes before the cooling,
    // giving 880.
    QTest::newRow("2nd heating when the 1st is off")
        << Values{{progkey::Heat1BurnTemp, "500"}, {progkey::Heat2Enabled, t},
                  {progkey::Heat2BurnTemp, "900"}, {progkey::CoolingEnabled, t},
                  {progkey::CoolingTemp, "300"}}
        << 880;
    QTest::newRow("cooling last") << Values{{progkey::CoolingEnabled, t}, {progkey::CoolingTemp, "300"}}
                                  << 280;
    QTest::newRow("vacuum plays no part")
        << Values{{progkey::Vac1Enabled, t}, {progkey::Vac1StartTemp, "100"}} << 800;
    QTest::newRow("\"True\" is off") << Values{{progkey::Heat1Enabled, "True"},
                                              {progkey::Heat1BurnTemp, "500"}}
                                      << 800;
}

void PhaseRulesTest::preDryBound()
{
    QFETCH(Values, values);
    QFETCH(int, bound);
    Program p = allPhasesOff();
    setValues(p, values);
    QCOMPARE(preDryTempBound(p), bound);
}

// The cooling temperature stays 20 degrees below the last phase that is on,
// never below 60.
void PhaseRulesTest::coolingBound_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("bound");
    const QString t = QStringLiteral("true");
    QTest::newRow("nothing on: 60") << Values{{progkey::PreDryTemp, "500"}} << 60;
    QTest::newRow("pre-drying") << Values{{progkey::PreDryEnabled, t}, {progkey::PreDryTemp, "500"}} << 480;
    // 79 - 20 = 59 and 80 - 20 = 60 both give 60, while 81 gives 61.
    QTest::newRow("pre-drying at 79: 60") << Values{{progkey::PreDryEnabled, t}, {progkey::PreDryTemp, "79"}}
                                          << 60;
    QTest::newRow("pre-drying at 80: 60") << Values{{progkey::PreDryEnabled, t}, {progkey::PreDryTemp, "80"}}
                                          << 60;
    QTest::newRow("pre-drying at 81: 61") << Values{{progkey::PreDryEnabled, t}, {progkey::PreDryTemp, "81"}}
                                          << 61;
    // The 1st heating at 700 is passed over, since the 2nd at 1000 is the last phase on.
    QTest::newRow("2nd heating is last")
        << Values{{progkey::Heat1Enabled, t}, {progkey::Heat1BurnTemp, "700"}, {progkey::Heat2Enabled, t},
                  {progkey::Heat2BurnTemp, "1000"}}
        << 980;
}

void PhaseRulesTest::coolingBound()
{
    QFETCH(Values, values);
    QFETCH(int, bound);
    Program p = allPhasesOff();
    setValues(p, values);
    QCOMPARE(coolingTempBound(p), bound);
}

// A heating's burn temperature runs from 20 degrees above its start up to
// 20 below the second heating (when that is on) or 1180 for the first, and
// up to 1200 for the second.
void PhaseRulesTest::burnTempRange_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("lowest1");
    QTest::addColumn<int>("bound1");
    QTest::addColumn<int>("lowest2");
    QTest::addColumn<int>("bound2");
    const QString t = QStringLiteral("true");
    // With everything off both heatings start at 60, so the lowest burn is 80.
    QTest::newRow("all off") << Values{} << 80 << 1180 << 80 << 1200;
    // The 2nd at 1000 bounds the 1st at 980, and the 2nd starts at the 1st's 700, so it begins at
    // 720.
    QTest::newRow("2nd on bounds the 1st")
        << Values{{progkey::Heat1Enabled, t}, {progkey::Heat1BurnTemp, "700"}, {progkey::Heat2Enabled, t},
                  {progkey::Heat2BurnTemp, "1000"}}
        << 80 << 980 << 720 << 1200;
    // With the 2nd off, the 1st keeps 1180. With the 1st off, both start at the pre-drying's 400,
    // giving 420.
    QTest::newRow("after pre-drying")
        << Values{{progkey::PreDryEnabled, t}, {progkey::PreDryTemp, "400"}, {progkey::Heat2BurnTemp, "1000"}}
        << 420 << 1180 << 420 << 1200;
}

void PhaseRulesTest::burnTempRange()
{
    QFETCH(Values, values);
    QFETCH(int, lowest1);
    QFETCH(int, bound1);
    QFETCH(int, lowest2);
    QFETCH(int, bound2);
    Program p = allPhasesOff();
    setValues(p, values);
    QCOMPARE(lowestBurnTemp(p, Heating::First), lowest1);
    QCOMPARE(burnTempBound(p, Heating::First), bound1);
    QCOMPARE(lowestBurnTemp(p, Heating::Second), lowest2);
    QCOMPARE(burnTempBound(p, Heating::Second), bound2);
}

// The longest vacuum runs from where the ramp passes its start temperature
// to the end of the hold.
void PhaseRulesTest::vacuumLimit_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("heating");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("limit");
    QTest::newRow("1st from 500") << Values{{progkey::Heat1BurnTemp, "900"}, {progkey::Heat1HeatingTime, "840"},
                                            {progkey::Heat1BurnTime, "60"}}
                                  << 1 << 500 << 460;
    // From the start 60 the whole 840 s ramp plus the 60 s hold gives 900.
    QTest::newRow("1st from its start") << Values{{progkey::Heat1BurnTemp, "900"},
                                                  {progkey::Heat1HeatingTime, "840"},
                                                  {progkey::Heat1BurnTime, "60"}}
                                        << 1 << 60 << 900;
    // A burn equal to the start means no rise, so the limit is the 77 s hold.
    QTest::newRow("no rise: the hold") << Values{{progkey::Heat1BurnTemp, "60"}, {progkey::Heat1HeatingTime, "840"},
                                                 {progkey::Heat1BurnTime, "77"}}
                                       << 1 << 60 << 77;
    // The 2nd starts at the 1st's 700, so from 700 the vacuum may span its 200 s ramp and 30 s
    // hold.
    QTest::newRow("2nd after the 1st")
        << Values{{progkey::Heat1Enabled, "true"}, {progkey::Heat1BurnTemp, "700"},
                  {progkey::Heat2BurnTemp, "900"}, {progkey::Heat2HeatingTime, "200"},
                  {progkey::Heat2BurnTime, "30"}}
        << 2 << 700 << 230;
}

void PhaseRulesTest::vacuumLimit()
{
    QFETCH(Values, values);
    QFETCH(int, heating);
    QFETCH(int, start);
    QFETCH(int, limit);
    Program p = allPhasesOff();
    setValues(p, values);
    // The int column maps 1 to the first heating and any other value to the second.
    QCOMPARE(vacuumTimeLimit(p, heating == 1 ? Heating::First : Heating::Second, start), limit);
}

void PhaseRulesTest::rampGradient_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("roundToDouble");
    QTest::addColumn<int>("gradient");
    QTest::newRow("840 in 840 s") << 840 << 840 << false << 60;
    // With time 0 the result is 120 on both paths, where storedHeatingRate gives 60 for a zero
    // time.
    QTest::newRow("no time: 120") << 840 << 0 << false << 120;
    QTest::newRow("no time, rounded: 120") << 840 << 0 << true << 120;
    QTest::newRow("400 in 600 s") << 400 << 600 << true << 40;
}

void PhaseRulesTest::rampGradient()
{
    QFETCH(int, d);
    QFETCH(int, t);
    QFETCH(bool, roundToDouble);
    QFETCH(int, gradient);
    QCOMPARE(::rampGradient(d, t, roundToDouble), gradient);
}

// The pre-drying window's time ranges: while one time is edited, the total
// runs from the two stage times up to 40:00, each stage time from 0 up to
// what the total leaves beside the other, and the last stage gets the rest.
void PhaseRulesTest::preDryTimeRanges_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("time1");
    QTest::addColumn<int>("time2");
    QTest::addColumn<int>("shortestTotal");
    QTest::addColumn<int>("longestTime1");
    QTest::addColumn<int>("longestTime2");
    QTest::addColumn<int>("lastStage");
    // The shortest total is 300 + 600 = 900. Stage 1 may grow to 1200 - 600 = 600 and stage 2 to
    // 1200 - 300 = 900, and the last stage gets 1200 - 900 = 300.
    QTest::newRow("20:00 = 05:00 + 10:00 + 05:00") << 1200 << 300 << 600 << 900 << 600 << 900 << 300;
    // A stage 2 of 720 raises the shortest total to 1020 and caps stage 1 at 480, leaving 180 for
    // the last stage.
    QTest::newRow("second stage 12:00") << 1200 << 300 << 720 << 1020 << 480 << 900 << 180;
    QTest::newRow("first stage 02:30") << 1200 << 150 << 720 << 870 << 480 << 1050 << 330;
    QTest::newRow("total 25:00") << 1500 << 300 << 600 << 900 << 900 << 1200 << 600;
    QTest::newRow("stages fill the total") << 900 << 300 << 600 << 900 << 300 << 600 << 0;
    QTest::newRow("nothing set") << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    // Stored times that do not fit: the window leaves a range that would end
    // below 0 as it was, and shows the remainder as it comes out.
    QTest::newRow("stages longer than the total") << 100 << 200 << 300 << 500 << -200 << -100 << -400;
    // Here INT_MIN - 0 stays INT_MIN, while INT_MIN - 1 wraps to INT_MAX, both for stage 2's range
    // and for the last stage.
    QTest::newRow("values from a file wrap") << INT_MIN << 1 << 0 << 1 << INT_MIN << INT_MAX << INT_MAX;
}

void PhaseRulesTest::preDryTimeRanges()
{
    QFETCH(int, total);
    QFETCH(int, time1);
    QFETCH(int, time2);
    QFETCH(int, shortestTotal);
    QFETCH(int, longestTime1);
    QFETCH(int, longestTime2);
    QFETCH(int, lastStage);

    Program p = allPhasesOff();
    putNumber(p, progkey::PreDryTotalTime, total);
    putNumber(p, progkey::PreDryTime1, time1);
    putNumber(p, progkey::PreDryTime2, time2);
    // The three numbers must read back unchanged before the ranges built from them are checked.
    const PreDryTimes t = storedPreDryTimes(p);
    QCOMPARE(t.total, total);
    QCOMPARE(t.time1, time1);
    QCOMPARE(t.time2, time2);
    QCOMPARE(shortestPreDryTotal(t), shortestTotal);
    QCOMPARE(longestPreDryTime1(t), longestTime1);
    QCOMPARE(longestPreDryTime2(t), longestTime2);
    QCOMPARE(lastPreDryStage(t), lastStage);
}

// Stored stage times brought within the total as the window keeps them: the
// second stage is cut before the first, and a time that fits keeps its text.
void PhaseRulesTest::preDryTimesFitted_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("time1");
    QTest::addColumn<QString>("time2");
    const QByteArray total = progkey::PreDryTotalTime;
    const QByteArray t1 = progkey::PreDryTime1;
    const QByteArray t2 = progkey::PreDryTime2;
    // Stored texts that fit, including "300 s" with its trailing text and " 600" with its leading
    // space, are left exactly as they were.
    QTest::newRow("fits, texts kept") << Values{{total, "1200"}, {t1, "300 s"}, {t2, " 600"}} << "300 s" << " 600";
    QTest::newRow("stages fill the total") << Values{{total, "900"}, {t1, "300"}, {t2, "600"}} << "300" << "600";
    // 1000 - 300 leaves 700 for stage 2.
    QTest::newRow("second stage cut") << Values{{total, "1000"}, {t1, "300"}, {t2, "800"}} << "300" << "700";
    // Stage 1 is cut to the total 200, which leaves 0 for stage 2.
    QTest::newRow("first stage cut, second gone") << Values{{total, "200"}, {t1, "300"}, {t2, "600"}} << "200"
                                                  << "0";
    // A negative total brings both stage times to 0.
    QTest::newRow("negative total") << Values{{total, "-5"}, {t1, "10"}, {t2, "10"}} << "0" << "0";
    QTest::newRow("negative stages") << Values{{total, "100"}, {t1, "-1"}, {t2, "-2"}} << "0" << "0";
    // Texts without a number are left as they stand.
    QTest::newRow("no numbers") << Values{{total, "x"}, {t1, "y"}, {t2, "z"}} << "y" << "z";
}

void PhaseRulesTest::preDryTimesFitted()
{
    QFETCH(Values, values);
    QFETCH(QString, time1);
    QFETCH(QString, time2);
    Program p = allPhasesOff();
    setValues(p, values);
    // The total is kept as text so the check below shows fitPreDryStageTimes leaves it as it was.
    const std::string totalBefore = valueAt(p, progkey::PreDryTotalTime);
    fitPreDryStageTimes(p);
    QCOMPARE(QString::fromStdString(valueAt(p, progkey::PreDryTime1)), time1);
    QCOMPARE(QString::fromStdString(valueAt(p, progkey::PreDryTime2)), time2);
    QCOMPARE(valueAt(p, progkey::PreDryTotalTime), totalBefore);
    // The fitted times keep the window's ranges.
    const PreDryTimes t = storedPreDryTimes(p);
    // The negative-total row is exempt: its stage times become 0, but the ranges worked out from
    // -5 still fall below 0.
    QVERIFY(longestPreDryTime1(t) >= 0 || t.total < 0);
    QVERIFY(lastPreDryStage(t) >= 0 || t.total < 0);
}

// The lifts rise from stage to stage: an edited lift pulls the earlier
// stages' lifts down with it and never moves one up; each box then offers
// the range between its neighbours.
void PhaseRulesTest::preDryLifts_data()
{
    QTest::addColumn<QList<int>>("lifts");
    QTest::addColumn<int>("edited");
    QTest::addColumn<QList<int>>("pulled");
    QTest::addColumn<QList<int>>("ranges");   // lowest and highest of stages 1, 2, 3

    using L = QList<int>;
    // Editing stage 3 down to 30 pulls both 40 and 50 down to 30.
    QTest::newRow("last lowered to 30 pulls both") << L{40, 50, 30} << 3 << L{30, 30, 30}
                                                   << L{0, 30, 30, 30, 0, LiftMax};
    // The earlier lifts above the edited 45 come down: 50 becomes 45, while 40 stays.
    QTest::newRow("last lowered to 45 pulls the middle") << L{40, 50, 45} << 3 << L{40, 45, 45}
                                                         << L{0, 45, 40, 45, 0, LiftMax};
    QTest::newRow("last raised moves nothing") << L{30, 30, 90} << 3 << L{30, 30, 90}
                                               << L{0, 30, 30, 90, 0, LiftMax};
    // Editing stage 2 down to 20 pulls stage 1 from 50 to 20 and leaves stage 3 where it is.
    QTest::newRow("middle lowered pulls the first") << L{50, 20, 90} << 2 << L{20, 20, 90}
                                                    << L{0, 20, 20, 90, 0, LiftMax};
    QTest::newRow("middle raised moves nothing") << L{30, 60, 90} << 2 << L{30, 60, 90}
                                                 << L{0, 60, 30, 90, 0, LiftMax};
    // The middle lift at 95 stays above the last at 90, so stage 2 is then offered 10 to 90, a
    // range that excludes its own value.
    QTest::newRow("middle leaves the last") << L{10, 95, 90} << 2 << L{10, 95, 90}
                                            << L{0, 95, 10, 90, 0, LiftMax};
    QTest::newRow("first moves nothing") << L{80, 50, 70} << 1 << L{80, 50, 70}
                                         << L{0, 50, 80, 70, 0, LiftMax};
    // Pulling runs back from the edited last stage: 50 is already below 70 and stays, then it
    // pulls 80 down to 50.
    QTest::newRow("stored out of order, taken from the last") << L{80, 50, 70} << 3 << L{50, 50, 70}
                                                              << L{0, 50, 50, 70, 0, LiftMax};
    QTest::newRow("all at the top") << L{LiftMax, LiftMax, LiftMax} << 3 << L{LiftMax, LiftMax, LiftMax}
                                    << L{0, LiftMax, LiftMax, LiftMax, 0, LiftMax};
}

void PhaseRulesTest::preDryLifts()
{
    QFETCH(QList<int>, lifts);
    QFETCH(int, edited);
    QFETCH(QList<int>, pulled);
    QFETCH(QList<int>, ranges);

    PreDryLifts shown;
    shown.lift1 = lifts[0];
    shown.lift2 = lifts[1];
    shown.lift3 = lifts[2];
    // The test reads the lifts from the returned value, not from shown.
    const PreDryLifts after = pullEarlierLiftsDown(shown, edited);
    QCOMPARE((QList<int>{after.lift1, after.lift2, after.lift3}), pulled);
    QList<int> offered;
    // In every row, stage 1 is offered 0 to stage 2's lift, stage 2 the span between its
    // neighbours, and stage 3 the full 0 to LiftMax.
    for (int stage = 1; stage <= 3; ++stage)
        offered << lowestPreDryLift(after, stage) << highestPreDryLift(after, stage);
    QCOMPARE(offered, ranges);
}

// QTEST_APPLESS_MAIN runs the slots without constructing a QCoreApplication.
QTEST_APPLESS_MAIN(PhaseRulesTest)
#include "tst_phaserules.moc"

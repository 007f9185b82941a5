// The formulas of the phase model, checked at values where the order of the
// operations and the extended precision decide the last unit.
#include "app/fpu.h"
#include "editing/phasemath.h"

#include <QtTest>
#include <climits>
#include <cmath>

// The rows expect results such as 59 and 1199, where exact arithmetic gives 60 and 1200, so they
// pass only with the precision switched by initTestCase.
class PhaseMathTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before any test function, so every data row below is computed with the
    // precision already switched.
    void initTestCase() { setExtendedPrecision(); }

    void impliedGradient_data();
    void impliedGradient();
    void heatingTimeForGradient_data();
    void heatingTimeForGradient();
    void windowQuotients_data();
    void windowQuotients();
    void ranges_data();
    void ranges();
    void maxVacuumTime_data();
    void maxVacuumTime();
    void limits();
};

void PhaseMathTest::impliedGradient_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<int>("gradient");
    // On paper 36 / 36 * 60 is exactly 60, but the row expects 59, which is the last unit lost to
    // the order of operations.
    QTest::newRow("36 in 36 s is one below 60") << 36 << 36 << true << 59;
    QTest::newRow("400 in 600 s") << 400 << 600 << true << 40;
    QTest::newRow("840 in 800 s") << 840 << 800 << true << 63;
    QTest::newRow("negative rise") << -30 << 60 << true << -30;
    // With a heating time of 0 no gradient is defined, and the call must return false.
    QTest::newRow("no heating time") << 840 << 0 << false << 0;
}

void PhaseMathTest::impliedGradient()
{
    QFETCH(int, d);
    QFETCH(int, time);
    QFETCH(bool, defined);
    QFETCH(int, gradient);
    // The sentinel shows that a false return leaves the output untouched: with time 0 the row
    // expects -12345 back.
    int result = -12345;
    QCOMPARE(::impliedGradient(d, time, &result), defined);
    if (defined)
        QCOMPARE(result, gradient);
    else
        QCOMPARE(result, -12345);
}

void PhaseMathTest::heatingTimeForGradient_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("gradient");
    QTest::addColumn<int>("time");
    // 20 / 1 * 60 would be exactly 1200, but the row expects 1199, while 400 / 50 * 60 = 480 and
    // 20 / 120 * 60 = 10 come out exact.
    QTest::newRow("20 at 1 is one below 1200") << 20 << 1 << 1199;
    QTest::newRow("400 at 50") << 400 << 50 << 480;
    QTest::newRow("840 at 60") << 840 << 60 << 840;
    QTest::newRow("20 at 120") << 20 << 120 << 10;
}

void PhaseMathTest::heatingTimeForGradient()
{
    QFETCH(int, d);
    QFETCH(int, gradient);
    QFETCH(int, time);
    QCOMPARE(::heatingTimeForGradient(d, gradient), time);
}

// The windows divide first and multiply by 60 afterwards; the window's
// builder rounds that product to double before truncating it.
void PhaseMathTest::windowQuotients_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<int>("extended");
    QTest::addColumn<int>("viaDouble");
    // 840 / 800 is 1.05, which a binary fraction cannot hold exactly. Times 60, the extended
    // result sits just under 63 and truncates to 62, while rounding the product to double first
    // lands on 63.
    QTest::newRow("840 / 800 * 60") << 840 << 800 << 62 << 63;
    QTest::newRow("500 / 60 * 60") << 500 << 60 << 499 << 500;
    QTest::newRow("840 / 7200 * 60") << 840 << 7200 << 7 << 7;
    QTest::newRow("840 / 8 * 60") << 840 << 8 << 6300 << 6300;
    QTest::newRow("500 / 1001 * 60") << 500 << 1001 << 29 << 29;
    QTest::newRow("500 / 29 * 60") << 500 << 29 << 1034 << 1034;
    QTest::newRow("negative") << -40 << 600 << -4 << -4;
}

void PhaseMathTest::windowQuotients()
{
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(int, extended);
    QFETCH(int, viaDouble);
    int a = 0;
    int b = 0;
    // Both forms take the same inputs, so each row pins down where the two paths part.
    QVERIFY(quotientTimes60(num, den, &a));
    QVERIFY(quotientTimes60Double(num, den, &b));
    QCOMPARE(a, extended);
    QCOMPARE(b, viaDouble);
}

void PhaseMathTest::ranges_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("minimalTime");
    QTest::addColumn<int>("minimalGradient");
    QTest::newRow("500: 249 s, not 250") << 500 << 249 << 5;
    QTest::newRow("840: 420 s, gradient from 8") << 840 << 420 << 8;
    QTest::newRow("20") << 20 << 10 << 1;
    // For d 1 and 0 the time is 0, and the gradient still does not fall below 1.
    QTest::newRow("1") << 1 << 0 << 1;
    QTest::newRow("0") << 0 << 0 << 1;
}

void PhaseMathTest::ranges()
{
    QFETCH(int, d);
    QFETCH(int, minimalTime);
    QFETCH(int, minimalGradient);
    QCOMPARE(::minimalHeatingTime(d), minimalTime);
    QCOMPARE(::minimalGradient(d), minimalGradient);
}

void PhaseMathTest::maxVacuumTime_data()
{
    QTest::addColumn<int>("burnTemp");
    QTest::addColumn<int>("startTemp");
    QTest::addColumn<int>("heatingTime");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<int>("vacStart");
    QTest::addColumn<int>("longest");
    // A ramp from 60 to 900 in 840 s rises one degree per second and passes 500 at 440 s. The
    // remaining 400 s of ramp plus the 60 s hold gives 460.
    QTest::newRow("ramp from 500 plus hold") << 900 << 60 << 840 << 60 << 500 << 460;
    QTest::newRow("300 in 3600 s is one below 3600") << 300 << 60 << 3600 << 0 << 60 << 3599;
    QTest::newRow("500 in 440 s from 300") << 500 << 60 << 440 << 60 << 300 << 260;
    // Starting at the start temperature covers the whole 1200 s ramp plus the 2400 s hold, which
    // is 3600.
    QTest::newRow("hour and more") << 660 << 60 << 1200 << 2400 << 60 << 3600;
    // In this row and the next three, the vacuum starts at or above the burn temperature, the ramp
    // has no time, or it has no rise, and each expects just the hold.
    QTest::newRow("start at the burn temperature") << 900 << 60 << 840 << 60 << 900 << 60;
    QTest::newRow("start above the burn temperature") << 900 << 60 << 840 << 75 << 950 << 75;
    QTest::newRow("no heating time") << 900 << 60 << 0 << 90 << 500 << 90;
    QTest::newRow("burn temperature not above the start") << 60 << 60 << 600 << 45 << 40 << 45;
}

void PhaseMathTest::maxVacuumTime()
{
    QFETCH(int, burnTemp);
    QFETCH(int, startTemp);
    QFETCH(int, heatingTime);
    QFETCH(int, holdTime);
    QFETCH(int, vacStart);
    QFETCH(int, longest);
    QCOMPARE(::maxVacuumTime(burnTemp, startTemp, heatingTime, holdTime, vacStart), longest);
}

void PhaseMathTest::limits()
{
    // Values from a file can lie anywhere in int.
    QCOMPARE(truncToInt(std::nanl("")), 0);
    // Out-of-range values saturate at the int limits, and -7.9 truncating to -7 shows the cut goes
    // toward zero.
    QCOMPARE(truncToInt(1e30L), INT_MAX);
    QCOMPARE(truncToInt(-1e30L), INT_MIN);
    QCOMPARE(truncToInt(-7.9L), -7);
    // wrapSub and wrapAdd wrap around instead of saturating, so INT_MIN - 20 comes out as INT_MAX
    // - 19.
    QCOMPARE(wrapSub(INT_MIN, 20), INT_MAX - 19);
    QCOMPARE(wrapAdd(INT_MAX, 20), INT_MIN + 19);
    // heatingTimeForGradient saturates instead: INT_MAX at gradient 1 stays INT_MAX and does not
    // wrap.
    QCOMPARE(::heatingTimeForGradient(INT_MAX, 1), INT_MAX);
}

QTEST_GUILESS_MAIN(PhaseMathTest)
#include "tst_phasemath.moc"

// The phase-rule members of the main window: a click on a program in the
// editing table stores both heating rates, and the rules pass works on the
// current program with them. The rules themselves are checked, without a
// window, by tst_phaserules.
#include "testsupport.h"

#include <QTableWidget>
#include <QtTest>

class PhaseRulesMembersTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ratesComeFromTheClick();
    void passWorksOnTheCurrentProgram();

private:
    // Puts the programs into the editing list and makes row `row` the current
    // one by clicking it (which also stores both rates).
    Program &select(const std::vector<Program> &programs, int row);
};

void PhaseRulesMembersTest::initTestCase()
{
    openWindow();
}

void PhaseRulesMembersTest::cleanupTestCase()
{
    closeWindow();
}

Program &PhaseRulesMembersTest::select(const std::vector<Program> &programs, int row)
{
    setEditList(*w, programs, row);
    if (w->editTable->currentRow() != row)
        qWarning("row %d is not current", row);
    return w->editPrograms[row];
}

// A click on a program in the editing table stores both rates; a later
// change of the pre-drying temperature keeps the 1st heating at its rate.
void PhaseRulesMembersTest::ratesComeFromTheClick()
{
    Program p = allPhasesOff();
    putValue(p, progkey::PreDryEnabled, "true");
    putValue(p, progkey::PreDryTemp, "400");
    putValue(p, progkey::Heat1Enabled, "true");
    putValue(p, progkey::Heat1BurnTemp, "900");
    putValue(p, progkey::Heat1HeatingTime, "600");
    putValue(p, progkey::Heat2Enabled, "true");
    putValue(p, progkey::Heat2BurnTemp, "1000");
    putValue(p, progkey::Heat2HeatingTime, "1200");
    w->heat1Gradient = w->heat2Gradient = 60;
    Program &current = select({p}, 0);
    QCOMPARE(w->heat1Gradient, 50);
    QCOMPARE(w->heat2Gradient, 5);

    w->applyPhaseRules();
    QVERIFY(current == p);

    putNumber(current, progkey::PreDryTemp, 500);
    w->applyPhaseRules();
    QCOMPARE(numberAt(current, progkey::Heat1HeatingTime), 480);
    QCOMPARE(numberAt(current, progkey::Heat2HeatingTime), 1200);
    QCOMPARE(w->heat1Gradient, 50);
}

// The pass changes the current program only, with the rates the window holds.
void PhaseRulesMembersTest::passWorksOnTheCurrentProgram()
{
    Program p = allPhasesOff();
    putValue(p, progkey::Heat1Enabled, "true");
    putValue(p, progkey::Heat1BurnTemp, "30");
    putValue(p, progkey::Heat1HeatingTime, "600");
    putValue(p, progkey::Heat2BurnTemp, "1000");
    putValue(p, progkey::Heat2HeatingTime, "0");
    Program &current = select({p, p, p}, 1);
    w->heat1Gradient = 1;
    w->applyPhaseRules();
    QCOMPARE(numberAt(current, progkey::Heat1BurnTemp), 80);
    QCOMPARE(numberAt(current, progkey::Heat1HeatingTime), 1199);
    QVERIFY(w->editPrograms[0] == p);
    QVERIFY(w->editPrograms[2] == p);

    w->heat1Gradient = w->heat2Gradient = -1;
    w->initHeat1Gradient();
    w->initHeat2Gradient();
    QCOMPARE(w->heat1Gradient, 1);
    QCOMPARE(w->heat2Gradient, 60);
}

QTEST_MAIN(PhaseRulesMembersTest)
#include "tst_phaserulesmembers.moc"

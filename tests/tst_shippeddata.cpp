// The data that comes with the program: the template and the preinstalled
// program sets, checked in the built data folder.
#include "testbase.h"
#include "app/languages.h"

#include "editing/phasemath.h"
#include "programs/programfile.h"

#include <QDir>
#include <QTest>

namespace {

// Every key a program file must contain, as typed constants or as literal attribute paths; run()
// checks each one with hasKey before any value rule.
const char *const AllKeys[] = {
    "CProgram.<xmlattr>.xmlns:xsi", "CProgram.<xmlattr>.xmlns:xsd",
    "CProgram.<xmlattr>.Version", "CProgram.<xmlattr>.xmlns",
    progkey::DefaultName, progkey::MatName,
    "CProgram.Identification.<xmlattr>.Locked", "CProgram.Identification.<xmlattr>.Changed",
    progkey::PreDryEnabled, progkey::PreDryTemp, progkey::PreDryTotalTime, progkey::PreDryLift1,
    progkey::PreDryTime1, progkey::PreDryLift2, progkey::PreDryTime2, progkey::PreDryLift3,
    progkey::Heat1Enabled, progkey::Heat1HeatingTime, progkey::Heat1BurnTemp, progkey::Heat1BurnTime,
    progkey::Vac1Enabled, progkey::Vac1StartTemp, progkey::Vac1Time, "CProgram.VacPlateau.<xmlattr>.Pressure",
    progkey::Heat2Enabled, progkey::Heat2HeatingTime, progkey::Heat2BurnTemp, progkey::Heat2BurnTime,
    progkey::Vac2Enabled, progkey::Vac2StartTemp, progkey::Vac2Time, "CProgram.VacPeak.<xmlattr>.Pressure",
    progkey::CoolingEnabled, progkey::CoolingTemp, progkey::CoolingTime, progkey::CoolingLift,
};

// Collects the violated rules of one program.
class Checker
{
public:
    // Only a reference to the program is kept, so the program must outlive the Checker.
    explicit Checker(const Program &program) : p(program) {}
    // One entry per broken rule, in the order run() checks them; an empty list after run() means
    // the program passed.
    QStringList faults;

    // A failed rule is recorded and checking goes on, so one run reports every fault instead of
    // stopping at the first.
    void require(bool ok, const QString &rule)
    {
        if (!ok)
            faults << rule;
    }
    int n(const char *key) const { return numberAt(p, key); }
    bool on(const char *key) const { return switchAt(p, key); }

    // Checks one heating phase that rises from start to its burn temperature. For start 200 and
    // burn 700, d is 500, which passes the rise of at least 20. The heating time h must then be
    // exactly the time heatingTimeForGradient gives for the whole rate impliedGradient derives
    // from d and h, so the round trip d, h to rate to time must return h.
    void heating(const char *name, int start, int burnLimit, const char *timeKey,
                 const char *tempKey, const char *holdKey)
    {
        const int d = n(tempKey) - start;
        const int h = n(timeKey);
        // Stays 0 when impliedGradient fails; the range check then fails, and the round-trip check
        // still runs with rate 0.
        int gradient = 0;
        require(d >= 20, QString("%1: burn temperature at least start + 20").arg(name));
        require(n(tempKey) <= burnLimit, QString("%1: burn temperature at most %2").arg(name).arg(burnLimit));
        require(impliedGradient(d, h, &gradient) && gradient >= 1 && gradient <= 120,
                QString("%1: heating rate within 1..120").arg(name));
        require(heatingTimeForGradient(d, gradient) == h,
                QString("%1: heating time is the time of its rate").arg(name));
        require(h >= minimalHeatingTime(d) && h <= 7200, QString("%1: heating time range").arg(name));
        require(n(holdKey) >= 0 && n(holdKey) <= 2400, QString("%1: hold time range").arg(name));
    }

    // The vacuum must start between the phase start and the burn temperature of its heating. Its
    // time is capped by maxVacuumTime, which is computed from that heating's burn temperature,
    // start, heating time, hold time and the vacuum start.
    void vacuum(const char *name, int start, const char *burnKey, const char *timeKey,
                const char *holdKey, const char *vacStartKey, const char *vacTimeKey)
    {
        const int v = n(vacStartKey);
        require(v >= start && v <= n(burnKey), QString("%1: start within the heating").arg(name));
        const int limit = maxVacuumTime(n(burnKey), start, n(timeKey), n(holdKey), v);
        require(n(vacTimeKey) >= 0 && n(vacTimeKey) <= limit,
                QString("%1: time at most %2").arg(name).arg(limit));
    }

    // Key presence is checked first, then each phase in the order it runs. Rules for a phase that
    // is switched off are mostly skipped, but pre-drying limits and cooling time and lift are
    // always checked.
    void run()
    {
        for (const char *key : AllKeys)
            require(hasKey(p, key), QString("key %1").arg(key));
        // Start temperatures of each phase come from the program itself; sc bounds the cooling
        // temperature from above.
        const int s1 = startTemp1(p);
        const int s2 = startTemp2(p);
        const int sc = startTempCooling(p);
        const bool heat1 = on(progkey::Heat1Enabled);
        const bool heat2 = on(progkey::Heat2Enabled);
        const bool cooling = on(progkey::CoolingEnabled);

        // Pre-drying: its limits hold whether it is on or not.
        require(n(progkey::PreDryTime1) + n(progkey::PreDryTime2) <= n(progkey::PreDryTotalTime)
                    && n(progkey::PreDryTotalTime) <= 2400,
                "pre-drying: Time1 + Time2 <= TotalTime <= 2400");
        // The three lifts must not decrease and must stay within 0..100.
        require(0 <= n(progkey::PreDryLift1) && n(progkey::PreDryLift1) <= n(progkey::PreDryLift2)
                    && n(progkey::PreDryLift2) <= n(progkey::PreDryLift3) && n(progkey::PreDryLift3) <= 100,
                "pre-drying: Lift1 <= Lift2 <= Lift3");
        if (on(progkey::PreDryEnabled)) {
            // The bound is the burn or cooling temperature of the next enabled phase minus 20, or
            // 800 when none is on. For example, with the 1st heating off and the 2nd heating
            // burning at 900, the bound is 880, and min(800, 880) keeps the limit at 800.
            const int bound = heat1 ? n(progkey::Heat1BurnTemp) - 20
                            : heat2 ? n(progkey::Heat2BurnTemp) - 20
                            : cooling ? n(progkey::CoolingTemp) - 20 : 800;
            require(n(progkey::PreDryTemp) >= 60 && n(progkey::PreDryTemp) <= std::min(800, bound),
                    "pre-drying: temperature below the next phase");
        }
        // The 1st heating may burn at most 20 below the 2nd heating when that one is on (a 2nd
        // burn of 1000 gives 980), otherwise at most 1180.
        if (heat1)
            heating("1st heating", s1, heat2 ? n(progkey::Heat2BurnTemp) - 20 : 1180,
                    progkey::Heat1HeatingTime, progkey::Heat1BurnTemp, progkey::Heat1BurnTime);
        if (on(progkey::Vac1Enabled)) {
            // A vacuum without its heating is recorded as a fault, but its own limits are still
            // checked.
            require(heat1, "1st vacuum only with its heating");
            vacuum("1st vacuum", s1, progkey::Heat1BurnTemp, progkey::Heat1HeatingTime,
                   progkey::Heat1BurnTime, progkey::Vac1StartTemp, progkey::Vac1Time);
        }
        if (heat2)
            heating("2nd heating", s2, 1200, progkey::Heat2HeatingTime, progkey::Heat2BurnTemp,
                    progkey::Heat2BurnTime);
        if (on(progkey::Vac2Enabled)) {
            require(heat2, "2nd vacuum only with its heating");
            vacuum("2nd vacuum", s2, progkey::Heat2BurnTemp, progkey::Heat2HeatingTime,
                   progkey::Heat2BurnTime, progkey::Vac2StartTemp, progkey::Vac2Time);
        }
        if (cooling)
            require(n(progkey::CoolingTemp) >= 60 && n(progkey::CoolingTemp) <= sc - 20,
                    "cooling: temperature at most SC - 20");
        require(n(progkey::CoolingTime) >= 0 && n(progkey::CoolingTime) <= 2400, "cooling: time range");
        require(n(progkey::CoolingLift) >= 0 && n(progkey::CoolingLift) <= 100, "cooling: lift range");
    }

private:
    const Program &p;
};

// The file bytes, parsed; fails the test when the file is not a program file
// in the exact written layout.
Program readShipped(const QString &path)
{
    // The file is parsed and written back, and the bytes must match exactly, so a file that parses
    // but differs in layout also yields an empty Program. Callers detect failure through
    // p.empty().
    const QByteArray bytes = TestFolders::readFile(path);
    Program p;
    if (!readProgramFile(path, p))
        return Program();
    if (programFileBytes(p) != bytes)
        return Program();
    return p;
}

// One code per localized entry, in the order localizedEntries returns them; a missing Language
// attribute gives an empty string.
QStringList localizedLanguages(const Program &p)
{
    QStringList codes;
    for (const Program *entry : localizedEntries(p))
        codes << QString::fromStdString(entry->get("<xmlattr>.Language", std::string()));
    return codes;
}

// The localized names of a shipped program follow the program's languages.
QStringList programLanguages()
{
    // Compilation fails if the language table changes size, so the expected list cannot silently
    // shrink or grow.
    static_assert(LanguageTableSize == 7, "the program speaks seven languages");
    QStringList codes;
    for (const Language &language : Languages)
        codes << QString::fromLatin1(language.code);
    return codes;
}

// Comparisons against this list depend on order, so shipped entries must follow the order of the
// Languages table.
const QStringList SevenLanguages = programLanguages();

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void templateIsAValidNewProgram()
    {
        const Program p = readShipped(builtDataDir() + "/empty.xml");
        QVERIFY2(!p.empty(), "empty.xml is a program file in the written layout");
        QCOMPARE(localizedLanguages(p), SevenLanguages);
        Checker check(p);
        check.run();
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("; ")));
    }

    void preinstalledSetsExist()
    {
        // Only subfolders are listed, sorted by name without regard to case.
        const QStringList sets = QDir(builtDataDir() + "/programs")
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        QStringList standard;
        for (const QString &set : sets)
            if (set.startsWith("__QUMA_Standard"))
                standard << set;
        // Exactly one set may carry the standard prefix, and it must hold at least 20 files that
        // match pro_*.xml.
        QCOMPARE(standard.size(), 1);
        QVERIFY(QDir(builtDataDir() + "/programs/" + standard.first()).entryList({"pro_*.xml"}).size() >= 20);
        QVERIFY(sets.size() >= 2);
        for (const QString &set : sets)
            QVERIFY2(set.startsWith('_'), qPrintable(set));
    }

    // Rows are built from the number of files in each set, not from their names. A set of n files
    // expects programFileName(1) through programFileName(n), so a gap or a foreign file leaves one
    // expected name missing.
    void everyShippedProgramIsConsistent_data()
    {
        QTest::addColumn<QString>("path");
        const QDir programs(builtDataDir() + "/programs");
        for (const QString &set : programs.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir folder(programs.filePath(set));
            const QStringList files = folder.entryList(QDir::Files, QDir::Name);
            for (int k = 1; k <= files.size(); ++k) {
                const QString name = programFileName(k);
                QTest::newRow(qPrintable(set + "/" + name)) << folder.filePath(name);
            }
        }
    }

    void everyShippedProgramIsConsistent()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), "the set is numbered from 001 without gaps and holds nothing else");
        const Program p = readShipped(path);
        QVERIFY2(!p.empty(), "a program file in the written layout");
        QCOMPARE(localizedLanguages(p), SevenLanguages);
        for (const Program *entry : localizedEntries(p)) {
            // Decoding replaces invalid UTF-8, so re-encoding differs from the raw bytes exactly
            // when they are not valid UTF-8.
            const QByteArray utf8 = QByteArray::fromStdString(entryName(*entry));
            const QString name = QString::fromUtf8(utf8);
            QCOMPARE(name.toUtf8(), utf8);   // valid UTF-8
            // size() counts UTF-16 units, so the limit of 20 applies to those units, not to bytes.
            QVERIFY2(!name.isEmpty() && name.size() <= 20, qPrintable(name));
        }
        // The default name must equal the name of the second localized entry.
        QCOMPARE(valueAt(p, progkey::DefaultName), entryName(*localizedEntries(p)[1]));
        const QString material = QString::fromStdString(valueAt(p, progkey::MatName));
        QVERIFY2(!material.isEmpty() && material.size() <= 9, qPrintable(material));
        // Unlike the template, every shipped program must have the 1st heating switched on.
        QVERIFY(switchAt(p, progkey::Heat1Enabled));
        Checker check(p);
        check.run();
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("; ")));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"

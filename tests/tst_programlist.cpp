// The edits of a program list without any window or application object:
// insertion up to the limit, moving and deleting rows, and the two name
// passes of the transfers. tst_listops drives the same edits through the
// buttons of the main window.
#include "testbase.h"

#include "tables/programlist.h"

#include <QtTest>

namespace {

// Checks the program-list edits on plain arrays of Slots programs plus a separate count, the form
// the list functions take. fill names each row from a prefix and its index. names reads the
// default names back, and split turns an expected space-separated string into the same form, so
// each case compares the whole order at once. Insert, move and remove take their cases from the
// matching _data slots. The move cases wrap the calls in captureStdout because moving rows up
// prints a line for each exchange.
constexpr int Slots = 12;

struct List {
    // Only the first count entries are read back by names; fill writes those and leaves the rest
    // as they were built.
    Program programs[Slots];
    int count = 0;
};

// A list of programs named by the given prefix and numbers.
void fill(List &list, const char *prefix, int count)
{
    for (int i = 0; i < count; ++i)
        list.programs[i] = namedProgram(prefix + std::to_string(i));
    list.count = count;
}

QStringList names(const List &list)
{
    QStringList result;
    for (int i = 0; i < list.count; ++i)
        result << QString::fromStdString(valueAt(list.programs[i], progkey::DefaultName));
    return result;
}

QStringList split(const char *text)
{
    // SkipEmptyParts makes the empty expectation of the "all" removal an empty list, which is what
    // names returns for a list with no rows.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class ProgramListTest : public QObject
{
    Q_OBJECT

private slots:
    void insert_data();
    void insert();
    void insertOne();
    void move_data();
    void move();
    void moveUpReportsEachExchange();
    void remove_data();
    void remove();
    void keepNamed();
    void fillNames();
};

void ProgramListTest::insert_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("at");
    QTest::addColumn<QList<int>>("sources");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("full");
    QTest::newRow("at the top") << 2 << 10 << 0 << QList<int>{1, 0} << "S1 S0 E0 E1" << 1 << false;
    QTest::newRow("in the middle") << 3 << 10 << 1 << QList<int>{2} << "E0 S2 E1 E2" << 0 << false;
    QTest::newRow("at the end") << 1 << 10 << 1 << QList<int>{0, 1} << "E0 S0 S1" << 1 << false;
    // With count 2 and limit 4 there is room for two of the three sources, so S0 and S1 go in at
    // row 1, S2 is dropped, and full is reported.
    QTest::newRow("up to the limit") << 2 << 4 << 1 << QList<int>{0, 1, 2} << "E0 S0 S1 E1" << 1 << true;
    QTest::newRow("already full") << 3 << 3 << 0 << QList<int>{0} << "E0 E1 E2" << 0 << true;
}

void ProgramListTest::insert()
{
    QFETCH(int, count);
    QFETCH(int, limit);
    QFETCH(int, at);
    QFETCH(QList<int>, sources);
    QFETCH(QString, expected);
    QFETCH(int, last);
    QFETCH(bool, full);
    List list, from;
    fill(list, "E", count);
    fill(from, "S", 3);
    // wasFull starts at the opposite of the expected value, so the comparison below only passes if
    // insertPrograms writes it.
    bool wasFull = !full;
    QCOMPARE(insertPrograms(list.programs, list.count, limit, at, from.programs, sources, &wasFull), last);
    QCOMPARE(wasFull, full);
    QCOMPARE(names(list), split(expected.toLatin1().constData()));
}

void ProgramListTest::insertOne()
{
    List list;
    fill(list, "E", 2);
    insertProgram(list.programs, list.count, 1, namedProgram("N"));
    QCOMPARE(names(list), split("E0 N E1"));
    // Position 3 equals the count after the first insertion, so M is appended after the last row.
    insertProgram(list.programs, list.count, 3, namedProgram("M"));
    QCOMPARE(names(list), split("E0 N E1 M"));
}

void ProgramListTest::move_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one up") << true << QList<int>{2} << true << "E0 E2 E1 E3 E4";
    QTest::newRow("block up") << true << QList<int>{3, 2} << true << "E0 E2 E3 E1 E4";
    // Rows 4 and 1 are not adjacent, so each swaps with the row above on its own: E0 E1 becomes E1
    // E0, and E3 E4 becomes E4 E3.
    QTest::newRow("apart up") << true << QList<int>{4, 1} << true << "E1 E0 E2 E4 E3";
    // A selection that includes row 0 moves nothing, not even row 2, and reports false; "end
    // stays" is the same rule for the last row moving down.
    QTest::newRow("top stays") << true << QList<int>{0, 2} << false << "E0 E1 E2 E3 E4";
    QTest::newRow("none up") << true << QList<int>{} << false << "E0 E1 E2 E3 E4";
    QTest::newRow("one down") << false << QList<int>{2} << true << "E0 E1 E3 E2 E4";
    QTest::newRow("block down") << false << QList<int>{1, 2} << true << "E0 E3 E1 E2 E4";
    QTest::newRow("end stays") << false << QList<int>{4, 0} << false << "E0 E1 E2 E3 E4";
    QTest::newRow("none down") << false << QList<int>{} << false << "E0 E1 E2 E3 E4";
}

void ProgramListTest::move()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, rows);
    QFETCH(bool, moved);
    QFETCH(QString, expected);
    List list;
    fill(list, "E", 5);
    Program swap;
    captureStdout([&] {
        QCOMPARE(up ? moveRowsUp(list.programs, rows, swap)
                    : moveRowsDown(list.programs, list.count, rows, swap),
                 moved);
    });
    QCOMPARE(list.count, 5);
    QCOMPARE(names(list), split(expected.toLatin1().constData()));
}

void ProgramListTest::moveUpReportsEachExchange()
{
    List list;
    fill(list, "E", 5);
    Program swap;
    // Three rows moved up give the three lines "0", "1" and "2"; moving row 0 down prints nothing.
    QCOMPARE(captureStdout([&] { moveRowsUp(list.programs, {4, 2, 3}, swap); }),
             QByteArray("0\n1\n2\n"));
    QCOMPARE(captureStdout([&] { moveRowsDown(list.programs, list.count, {0}, swap); }), QByteArray());
}

void ProgramListTest::remove_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << QList<int>{1} << "E0 E2 E3";
    QTest::newRow("apart, any order") << QList<int>{3, 0} << "E1 E2";
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << "";
    // Indices -1 and 4 lie outside the four rows and are skipped, so only row 2 is deleted.
    QTest::newRow("outside ignored") << QList<int>{-1, 4, 2} << "E0 E1 E3";
}

void ProgramListTest::remove()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);
    List list;
    fill(list, "E", 4);
    deleteRows(list.programs, list.count, rows);
    QCOMPARE(names(list), split(expected.toLatin1().constData()));
}

void ProgramListTest::keepNamed()
{
    List list, scratch;
    fill(list, "E", 5);
    putValue(list.programs[1], progkey::DefaultName, "");
    for (Program *entry : localizedEntries(list.programs[1]))
        setEntryName(*entry, "");
    putValue(list.programs[2], progkey::DefaultName, "");   // a localized name remains
    // Removing the DefaultName attribute entirely also leaves the program without a name.
    list.programs[3].get_child("CProgram.Identification.<xmlattr>").erase("DefaultName");
    QVERIFY(!hasName(list.programs[1]));
    QVERIFY(hasName(list.programs[2]));
    QVERIFY(!hasName(list.programs[3]));
    // Rows 1 and 3 have no name and are dropped, so 5 rows become 3. Row 2 stays because its
    // localized name survives, even though its default name is empty.
    list.count = keepNamedPrograms(list.programs, list.count, scratch.programs);
    QCOMPARE(list.count, 3);
    QCOMPARE(names(list), QStringList({"E0", "", "E4"}));
    QCOMPARE(entryName(*localizedEntries(list.programs[1]).front()), std::string("E2"));
}

void ProgramListTest::fillNames()
{
    List list;
    fill(list, "E", 2);
    std::vector<Program *> entries = localizedEntries(list.programs[0]);
    QVERIFY(entries.size() >= 2);
    setEntryName(*entries[0], "");
    setEntryName(*entries[1], "own");
    // Only the empty localized name takes the default name E0; the entry already named "own" keeps
    // its name.
    fillEmptyNames(list.programs, list.count);
    entries = localizedEntries(list.programs[0]);
    QCOMPARE(entryName(*entries[0]), std::string("E0"));
    QCOMPARE(entryName(*entries[1]), std::string("own"));
}

QTEST_APPLESS_MAIN(ProgramListTest)
#include "tst_programlist.moc"

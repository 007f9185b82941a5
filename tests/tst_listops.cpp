// The editing-list operations driven through the main window: copy all, copy
// selection, new program (with its window), move up and down, delete, and the
// two list passes of the transfers.
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "testsupport.h"

#include "app/limits.h"

namespace {

// Program values come back as std::string, so they are turned into QString to compare them with
// QStringLiteral and QStringList expectations.
QString qs(const std::string &s) { return QString::fromStdString(s); }

// A message as the main window shows it in the language of the run.
QString translated(const char *text)
{
    // Uses the "T47progs" context, so the expected text is whatever translation the window itself
    // would pick up in this run; with no translation loaded the English text comes back as it is.
    return QCoreApplication::translate("T47progs", text);
}

// The counter under the editing table: "<count>/300".
QString countText(int count)
{
    // Built from MaxEditPrograms rather than a literal, so the expected label follows the limit
    // constant.
    return QStringLiteral("%1/%2").arg(count).arg(MaxEditPrograms);
}

// Fills the loaded list with L0.. and the editing list with E0.. and refills
// both tables.
void fillLists(T47progs &w, int loaded, int edited)
{
    // Only the first `loaded` and `edited` slots are written; later slots keep what an earlier
    // call put there and are hidden only by the counts. For example, refilling with 2 after 298
    // leaves slots 2..297 as they were.
    for (int i = 0; i < loaded; ++i)
        w.loadedPrograms[i] = namedProgram("L" + std::to_string(i), "ML" + std::to_string(i));
    w.loadedCount = loaded;
    // The first argument ("E<i>") is what editNames reads back as the default name, which is why
    // expectations are spelled as E0, E1, ...
    for (int i = 0; i < edited; ++i)
        w.editPrograms[i] = namedProgram("E" + std::to_string(i), "ME" + std::to_string(i));
    w.editCount = edited;
    // Both tables are rebuilt after the counts are set, so their rows match the arrays before any
    // test clicks or drags on them.
    w.fillLoadedTable();
    w.fillEditTable();
}

// The model side of the editing list: default names of the first editCount programs only, whatever
// lies in the slots beyond.
QStringList editNames(const T47progs &w)
{
    QStringList names;
    for (int i = 0; i < w.editCount; ++i)
        names << qs(valueAt(w.editPrograms[i], progkey::DefaultName));
    return names;
}

// The view side: column 2 holds the name (newProgram also checks column 1 for the material), so
// comparing this with editNames shows whether the table was refilled after an operation.
QStringList editTableNames(const T47progs &w)
{
    QStringList names;
    for (int r = 0; r < w.editTable->rowCount(); ++r) {
        const QTableWidgetItem *item = w.editTable->item(r, 2);
        // A row without an item in column 2 gives an empty string instead of a null dereference,
        // so an unfilled row shows up as a mismatch rather than a crash.
        names << (item ? item->text() : QString());
    }
    return names;
}

// For example, names("E", {0, 1}) gives ("E0", "E1"); such lists are joined with + to spell a
// whole expected order.
QStringList names(const char *prefix, std::initializer_list<int> numbers)
{
    QStringList list;
    for (int n : numbers)
        list << QString::fromLatin1(prefix) + QString::number(n);
    return list;
}

QPoint rowCentre(QTableWidget *table, int row)
{
    // The centre of the row's first cell in viewport coordinates; the row must exist and have an
    // item in column 0, which fillLists provides.
    return table->visualItemRect(table->item(row, 0)).center();
}

// A mouse drag over the rows from `from` to `to` with the left button held.
void dragRows(QTableWidget *table, int from, int to)
{
    // Mouse input of an item view is received by its viewport, so all events go there and not to
    // the table itself.
    QWidget *viewport = table->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(table, from));
    // The loop also visits `to` itself and can run upwards: 5 to 7 visits 5, 6, 7, and 7 to 5
    // visits 7, 6, 5.
    const int step = from <= to ? 1 : -1;
    for (int row = from; row != to + step; row += step) {
        const QPoint at = rowCentre(table, row);
        // No button caused the move, but the left button is reported as held, as during a real
        // drag, so the view extends the selection over each row it passes.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the move at once, so the selection already covers this row before the
        // next move is sent.
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(table, to));
}

// Selects rows of the editing table as a user would: one click, or a drag
// for a run of rows.
void selectEditRows(T47progs &w, int from, int to)
{
    // A negative start stands for "no selection": nothing is clicked, and the editing table stays
    // as fillLists left it.
    if (from < 0)
        return;
    if (from == to)
        clickCell(w.editTable, from);
    else
        dragRows(w.editTable, from, to);
}

} // namespace

// Every slot works on the window `w` and the message recorder `answerer` from MainWindowTest; init
// and cleanup open a new window before each test function and close it afterwards.
class ListOpsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Each *_data function supplies rows whose columns the function of the same name reads with
    // QFETCH.
    void copyAll_data();
    void copyAll();
    void copySelectionOrder();
    void copySelectionKeepsSelectionModelOrder();
    void copySelectionLimitAndEmpty();
    void newProgram_data();
    void newProgram();
    void newProgramInputLimitsAndEmptyFields();
    void newProgramCancelFullAndNoTemplate();
    void moves_data();
    void moves();
    void moveDiagnostics();
    void deleteSelection_data();
    void deleteSelection();
    void deleteAll();
    void compactLoadedPrograms();
    void fillEmptyLocalizedNames();
};

void ListOpsTest::copyAll_data()
{
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("selectedRow");      // -1: no selection in the editing table
    QTest::addColumn<QStringList>("expected");  // the editing list afterwards
    QTest::addColumn<int>("expectedSelection"); // -1: nothing selected
    QTest::addColumn<bool>("message");

    // E0..E289 followed by L0..L9 makes exactly 300 names: only 10 of the 20 loaded programs fit.
    QStringList limit;
    for (int i = 0; i < 290; ++i)
        limit << QStringLiteral("E%1").arg(i);
    QStringList full = limit;
    for (int i = 0; i < 10; ++i)
        full << QStringLiteral("L%1").arg(i);
    // The selection lands on 299, the last program copied, and the limit message is shown once
    // even though 10 programs are left over.
    QTest::newRow("290 + 20 fills up to 300") << 290 << 20 << -1 << full << 299 << true;
    // The copies go in after the selected row 1, at index 2; the selection moves to the last copy,
    // 2 + 3 - 1 = 4.
    QTest::newRow("below the selected row") << 4 << 3 << 1 << names("E", {0, 1}) + names("L", {0, 1, 2}) + names("E", {2, 3})
                                            << 4 << false;
    QTest::newRow("into an empty list") << 0 << 3 << -1 << names("L", {0, 1, 2}) << 2 << false;
    // Nothing is copied, yet the selection still moves to the insertion point, the row after the
    // selected one.
    QTest::newRow("empty loaded list, row selected") << 4 << 0 << 1 << names("E", {0, 1, 2, 3}) << 2 << false;
    QTest::newRow("empty loaded list, no selection") << 4 << 0 << -1 << names("E", {0, 1, 2, 3}) << -1 << false;
    // An empty expectation is a marker for "unchanged"; copyAll replaces it with the names taken
    // before the click.
    QTest::newRow("list already full") << MaxEditPrograms << 2 << -1 << QStringList() << -1 << true;
}

void ListOpsTest::copyAll()
{
    QFETCH(int, edited);
    QFETCH(int, loaded);
    QFETCH(int, selectedRow);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedSelection);
    QFETCH(bool, message);

    fillLists(*w, loaded, edited);
    selectEditRows(*w, selectedRow, selectedRow);
    // Captured before the click for the rows whose expectation is "unchanged".
    const QStringList before = editNames(*w);

    QTest::mouseClick(w->copyAllButton, Qt::LeftButton);

    if (expected.isEmpty())
        expected = before;
    QCOMPARE(editNames(*w), expected);
    QCOMPARE(editTableNames(*w), expected);
    QCOMPARE(w->editCountLabel->text(), countText(expected.size()));
    QCOMPARE(selectedRows(w->editTable), expectedSelection < 0 ? QList<int>() : QList<int>{expectedSelection});
    // The recorder keeps every message text in order, so an exact comparison also proves that no
    // message appeared when none was expected.
    QCOMPARE(answerer->texts, message ? QStringList{translated("All 300 program slots occupied!")}
                                     : QStringList());
    if (message)
        QCOMPARE(answerer->styleSheets.value(0), QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}"));
    // After copy all, the loaded table is active, the loaded list is untouched, and the central
    // panel is usable again.
    QCOMPARE(w->activeTable, 1);
    QCOMPARE(w->loadedCount, loaded);
    QVERIFY(w->centralPanel->isEnabled());
}

void ListOpsTest::copySelectionOrder()
{
    fillLists(*w, 10, 4);
    // A click on editing row 2 makes the editing table active (2) and sets the insertion point
    // after row 2.
    clickCell(w->editTable, 2);
    QCOMPARE(w->activeTable, 2);
    dragRows(w->loadedTable, 5, 7);
    QCOMPARE(selectedRows(w->loadedTable), (QList<int>{5, 6, 7}));

    QTest::mouseClick(w->copySelectionButton, Qt::LeftButton);

    QCOMPARE(editNames(*w), names("E", {0, 1, 2}) + names("L", {5, 6, 7}) + names("E", {3}));
    QCOMPARE(editTableNames(*w), editNames(*w));
    // E0, E1, E2, L5, L6, L7, E3: the last copy, L7, sits at index 5 and is the one selected.
    QCOMPARE(selectedRows(w->editTable), QList<int>{5});
    QCOMPARE(w->activeTable, 1);
    QCOMPARE(w->editCountLabel->text(), countText(7));
    QVERIFY(answerer->texts.isEmpty());
    // The copies are independent of the loaded programs.
    putValue(w->editPrograms[3], progkey::DefaultName, "changed");
    QCOMPARE(qs(valueAt(w->loadedPrograms[5], progkey::DefaultName)), QStringLiteral("L5"));
}

void ListOpsTest::copySelectionKeepsSelectionModelOrder()
{
    fillLists(*w, 10, 2);
    // Rows toggled one by one (as with the space key): 7 first, then 2.
    w->loadedTable->clearSelection();
    w->loadedTable->selectRow(7);
    w->loadedTable->selectRow(2);
    // Confirms that both rows are selected and that selectedRows reports them in selection order,
    // 7 before 2, which the copy must keep.
    QCOMPARE(selectedRows(w->loadedTable), (QList<int>{7, 2}));

    QTest::mouseClick(w->copySelectionButton, Qt::LeftButton);

    QCOMPARE(editNames(*w), names("E", {0, 1}) + names("L", {7, 2}));
    // No editing row is selected, so the copies are appended at indices 2 and 3, and the last one,
    // 3, is selected.
    QCOMPARE(selectedRows(w->editTable), QList<int>{3});
}

void ListOpsTest::copySelectionLimitAndEmpty()
{

    // No loaded row selected: nothing copied, the row at the insertion point selected.
    fillLists(*w, 5, 4);
    clickCell(w->editTable, 1);
    w->loadedTable->clearSelection();
    QTest::mouseClick(w->copySelectionButton, Qt::LeftButton);
    QCOMPARE(editNames(*w), names("E", {0, 1, 2, 3}));
    // With row 1 selected and no loaded rows selected, nothing is inserted, but the selection
    // moves to row 2.
    QCOMPARE(selectedRows(w->editTable), QList<int>{2});
    QVERIFY(answerer->texts.isEmpty());

    // 298 programs and three selected: two fit, one message.
    fillLists(*w, 5, 298);
    // Without an editing selection the copies go to the end: L1 and L2 take slots 298 and 299, L3
    // does not fit.
    w->editTable->clearSelection();
    dragRows(w->loadedTable, 1, 3);
    QTest::mouseClick(w->copySelectionButton, Qt::LeftButton);
    QCOMPARE(w->editCount, MaxEditPrograms);
    // Only the tail, indices 296 to 299, is checked; the first 296 names are the untouched
    // E0..E295.
    QCOMPARE(editNames(*w).mid(296), names("E", {296, 297}) + names("L", {1, 2}));
    QCOMPARE(selectedRows(w->editTable), QList<int>{299});
    QCOMPARE(answerer->texts, QStringList{translated("All 300 program slots occupied!")});
    QCOMPARE(w->editCountLabel->text(), countText(MaxEditPrograms));
}

void ListOpsTest::newProgram_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("expectedRow");
    // The new program goes in after the selected row; with nothing selected it is appended, so
    // selecting the last of three rows and selecting nothing both give row 3.
    QTest::newRow("row 0 selected") << 0 << 1;
    QTest::newRow("last row selected") << 2 << 3;
    QTest::newRow("no selection") << -1 << 3;
}

void ListOpsTest::newProgram()
{
    QFETCH(int, selectedRow);
    QFETCH(int, expectedRow);

    fillLists(*w, 2, 3);
    selectEditRows(*w, selectedRow, selectedRow);
    // The loaded table is made active first, so the test can see the save switch the active table
    // to the editing one (2).
    w->setActiveTable(1);

    QTest::mouseClick(w->newButton, Qt::LeftButton);
    QVERIFY(w->newProgramWindow);
    QVERIFY(w->newProgramWindow->isVisible());
    QCOMPARE(w->newProgramWindow->objectName(), QStringLiteral("name2"));
    QCOMPARE(w->newProgramWindow->size(), QSize(400, 230));
    QCOMPARE(w->newProgramWindow->windowModality(), Qt::ApplicationModal);
    // While the application-modal window is open, both the central panel and the File menu are
    // disabled.
    QVERIFY(!w->centralPanel->isEnabled());
    QVERIFY(!w->fileMenu->isEnabled());
    QVERIFY(w->nameEdit->text().isEmpty() && w->materialEdit->text().isEmpty());

    // A non-ASCII name checks that the text reaches the program and its seven localized entries
    // unchanged.
    QTest::keyClicks(w->nameEdit, QStringLiteral("Zirkon Ä"));
    QTest::keyClicks(w->materialEdit, QStringLiteral("ZrO2"));
    QWidget *window = w->newProgramWindow;
    // OK is the right-hand one of the two buttons.
    QCOMPARE(window->findChildren<QPushButton *>().size(), 2);
    QPushButton *ok = findOkButton(window);
    QPushButton *cancel = findCancelButton(window);
    // Exactly two buttons exist, and OK is the one further right.
    QVERIFY(ok && cancel && ok->x() > cancel->x());
    QTest::mouseClick(ok, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->fileMenu->isEnabled());
    QVERIFY(answerer->texts.isEmpty());
    QCOMPARE(w->editCount, 4);
    const Program &p = w->editPrograms[expectedRow];
    QCOMPARE(qs(valueAt(p, progkey::DefaultName)), QStringLiteral("Zirkon Ä"));
    QCOMPARE(qs(valueAt(p, progkey::MatName)), QStringLiteral("ZrO2"));
    const auto entries = localizedEntries(p);
    // The template copy carries seven localized entries, and every one of them takes the new name.
    QCOMPARE(int(entries.size()), 7);
    for (const Program *e : entries)
        QCOMPARE(qs(entryName(*e)), QStringLiteral("Zirkon Ä"));
    // Everything else comes from the template.
    Program expected = templateCopy();
    putValue(expected, progkey::DefaultName, "Zirkon Ä");
    putValue(expected, progkey::MatName, "ZrO2");
    for (Program *e : localizedEntries(expected))
        setEntryName(*e, "Zirkon Ä");
    // Compared with the template copy after the same three changes: any other difference in the
    // inserted program fails the test.
    QVERIFY(p == expected);

    QCOMPARE(w->activeTable, 2);
    QCOMPARE(selectedRows(w->editTable), QList<int>{expectedRow});
    QCOMPARE(w->editTable->currentRow(), expectedRow);
    QCOMPARE(w->editTable->item(expectedRow, 2)->text(), QStringLiteral("Zirkon Ä"));
    QCOMPARE(w->editTable->item(expectedRow, 1)->text(), QStringLiteral("ZrO2"));
    QCOMPARE(w->editCountLabel->text(), countText(4));
    // The overview label follows the new current row and shows its name.
    QCOMPARE(w->programNameLabel->text().contains(QStringLiteral("Zirkon Ä")), true);
}

void ListOpsTest::newProgramInputLimitsAndEmptyFields()
{
    fillLists(*w, 2, 1);

    QTest::mouseClick(w->newButton, Qt::LeftButton);
    QTest::keyClicks(w->nameEdit, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QTest::keyClicks(w->materialEdit, QStringLiteral("0123456789AB"));
    // The edits cut input off: 26 letters leave the first 20 of the name, and 12 characters leave
    // the first 9 of the material.
    QCOMPARE(w->nameEdit->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(w->materialEdit->text(), QStringLiteral("012345678"));

    // An empty material keeps the window open over a disabled main window.
    w->materialEdit->clear();
    // The save slot is called directly; with an empty material it shows a message and leaves the
    // window open and the main window disabled.
    w->savenamelightwindow();
    QCOMPARE(answerer->texts, QStringList{translated("Please enter program name and material")});
    QCOMPARE(answerer->styleSheets.value(0), QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}"));
    QVERIFY(w->newProgramWindow->isVisible());
    QVERIFY(!w->centralPanel->isEnabled());
    QCOMPARE(w->editCount, 1);

    // The same for an empty name.
    w->materialEdit->setText(QStringLiteral("M"));
    w->nameEdit->clear();
    w->savenamelightwindow();
    // The empty name adds a second message to the recorder, and the list still holds only one
    // program.
    QCOMPARE(answerer->texts.size(), 2);
    QVERIFY(w->newProgramWindow->isVisible());
    QCOMPARE(w->editCount, 1);

    // A 20-character name and a 9-character material are taken whole.
    QTest::keyClicks(w->nameEdit, QStringLiteral("12345678901234567890"));
    w->materialEdit->clear();
    QTest::keyClicks(w->materialEdit, QStringLiteral("ABCDEFGHI"));
    w->savenamelightwindow();
    QVERIFY(!w->newProgramWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    // No editing row was selected, so the program is appended at index 1.
    QCOMPARE(w->editCount, 2);
    QCOMPARE(qs(valueAt(w->editPrograms[1], progkey::DefaultName)), QStringLiteral("12345678901234567890"));
    QCOMPARE(qs(valueAt(w->editPrograms[1], progkey::MatName)), QStringLiteral("ABCDEFGHI"));
}

void ListOpsTest::newProgramCancelFullAndNoTemplate()
{
    fillLists(*w, 2, 5);

    // Cancel changes nothing and enables the main window again.
    QTest::mouseClick(w->newButton, Qt::LeftButton);
    // The first window is kept so the next opening can be shown to build a different one.
    QWidget *first = w->newProgramWindow;
    QTest::keyClicks(w->nameEdit, QStringLiteral("x"));
    // The cancel slot throws away the "x" typed and leaves the list at 5.
    w->closenamelightwindow();
    QVERIFY(!first->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QCOMPARE(w->editCount, 5);

    // Every opening builds a new window with empty edits.
    QTest::mouseClick(w->newButton, Qt::LeftButton);
    QVERIFY(w->newProgramWindow != first);
    QVERIFY(w->nameEdit->text().isEmpty());

    // Without a template nothing is inserted.
    w->templateLoaded = false;
    QTest::keyClicks(w->nameEdit, QStringLiteral("N"));
    QTest::keyClicks(w->materialEdit, QStringLiteral("M"));
    w->savenamelightwindow();
    // Only one message so far, because cancelling showed none.
    QCOMPARE(answerer->texts.size(), 1);
    QCOMPARE(answerer->styleSheets.value(0), QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}"));
    QCOMPARE(w->editCount, 5);
    QVERIFY(!w->newProgramWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());

    // With 300 programs the window does not open.
    fillLists(*w, 2, MaxEditPrograms);
    // With 300 programs a click on New shows the limit message, the second one recorded, and
    // builds no new window: the previous one stays hidden.
    QWidget *last = w->newProgramWindow;
    QTest::mouseClick(w->newButton, Qt::LeftButton);
    QCOMPARE(answerer->texts.value(1), translated("All 300 program slots occupied!"));
    QCOMPARE(w->newProgramWindow, last);
    QVERIFY(!last->isVisible());
    QCOMPARE(w->editCount, MaxEditPrograms);
    QVERIFY(w->centralPanel->isEnabled());
}

void ListOpsTest::moves_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");   // selected run from .. to
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("selection");

    QTest::newRow("up at the top") << 5 << 0 << 1 << true << 1 << names("E", {0, 1, 2, 3, 4}) << QList<int>{0, 1};
    // The run 3..4 swaps with the row above it and becomes 2..3: E0, E1, E3, E4, E2, E5.
    QTest::newRow("up once") << 6 << 3 << 4 << true << 1 << names("E", {0, 1, 3, 4, 2, 5}) << QList<int>{2, 3};
    // Three presses take the run from 3 to 0; the next row shows that further presses at the top
    // change nothing.
    QTest::newRow("up until the top") << 6 << 3 << 4 << true << 3 << names("E", {3, 4, 0, 1, 2, 5})
                                      << QList<int>{0, 1};
    QTest::newRow("up beyond the top") << 6 << 3 << 4 << true << 5 << names("E", {3, 4, 0, 1, 2, 5})
                                       << QList<int>{0, 1};
    QTest::newRow("up single row") << 3 << 2 << 2 << true << 1 << names("E", {0, 2, 1}) << QList<int>{1};
    QTest::newRow("down at the bottom") << 5 << 4 << 4 << false << 1 << names("E", {0, 1, 2, 3, 4}) << QList<int>{4};
    QTest::newRow("down once") << 5 << 1 << 2 << false << 1 << names("E", {0, 3, 1, 2, 4}) << QList<int>{2, 3};
    // Two presses bring the run 1..2 to 3..4, the bottom; the other two presses do nothing.
    QTest::newRow("down beyond the bottom") << 5 << 1 << 2 << false << 4 << names("E", {0, 3, 4, 1, 2})
                                            << QList<int>{3, 4};
    QTest::newRow("nothing selected") << 4 << -1 << -1 << false << 1 << names("E", {0, 1, 2, 3}) << QList<int>{};
}

void ListOpsTest::moves()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, up);
    QFETCH(int, presses);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, selection);

    fillLists(*w, 3, count);
    selectEditRows(*w, from, to);
    const int active = w->activeTable;
    // One click per press; auto-repeat, checked below, turns a held button into repeated presses.
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(up ? w->moveUpButton : w->moveDownButton, Qt::LeftButton);

    QCOMPARE(editNames(*w), expected);
    QCOMPARE(editTableNames(*w), expected);
    QCOMPARE(selectedRows(w->editTable), selection);
    QCOMPARE(w->editCount, count);
    // Moving never changes which table is active, and it never shows a message.
    QCOMPARE(w->activeTable, active);
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(w->moveUpButton->autoRepeat() && w->moveDownButton->autoRepeat());
}

void ListOpsTest::moveDiagnostics()
{
    fillLists(*w, 1, 6);
    dragRows(w->editTable, 2, 4);
    // Up: one line per exchange, then one per re-selection; down: one per re-selection.
    QCOMPARE(captureStdout([&] { w->tab2MoveUp(); }), QByteArray("0\n1\n2\n0\n1\n2\n"));
    QCOMPARE(captureStdout([&] { w->tab2MoveDown(); }), QByteArray("0\n1\n2\n"));
    QCOMPARE(editNames(*w), names("E", {0, 1, 2, 3, 4, 5}));
    // Nothing moves, nothing is written.
    clickCell(w->editTable, 5);
    // Row 5 is already the last, so moving down neither moves anything nor writes anything.
    QCOMPARE(captureStdout([&] { w->tab2MoveDown(); }), QByteArray());
}

void ListOpsTest::deleteSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("selection");

    // After a delete, the row now at the first deleted index is selected: deleting 2..4 of six
    // leaves E5 at 2.
    QTest::newRow("middle block") << 2 << 4 << names("E", {0, 1, 5}) << QList<int>{2};
    // The deleted block ended the list, so the row before it, 3, is selected instead.
    QTest::newRow("last two rows") << 4 << 5 << names("E", {0, 1, 2, 3}) << QList<int>{3};
    QTest::newRow("first row") << 0 << 0 << names("E", {1, 2, 3, 4, 5}) << QList<int>{0};
    // An empty list leaves no selection.
    QTest::newRow("everything") << 0 << 5 << QStringList() << QList<int>{};
    QTest::newRow("nothing selected") << -1 << -1 << names("E", {0, 1, 2, 3, 4, 5}) << QList<int>{};
}

void ListOpsTest::deleteSelection()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, selection);

    fillLists(*w, 3, 6);
    if (from >= 0)
        clickCell(w->editTable, to);   // the editing table becomes the active one
    selectEditRows(*w, from, to);
    QTest::mouseClick(w->deleteSelectionButton, Qt::LeftButton);

    QCOMPARE(editNames(*w), expected);
    QCOMPARE(editTableNames(*w), expected);
    QCOMPARE(w->editCountLabel->text(), countText(expected.size()));
    QCOMPARE(selectedRows(w->editTable), selection);
    QCOMPARE(w->loadedCount, 3);
    QVERIFY(answerer->texts.isEmpty());
    // The overview shows the active table's current row: the re-selected
    // program, or nothing once the list is empty.
    if (from >= 0) {
        QCOMPARE(w->activeTable, 2);
        // value(0, -1) gives the current row that is expected: the re-selected one, or -1 when
        // nothing is left.
        QCOMPARE(w->editTable->currentRow(), selection.value(0, -1));
        QCOMPARE(w->programNameLabel->text(),
                 selection.isEmpty() ? QStringLiteral("---") : expected.at(selection.first()));
    }
}

void ListOpsTest::deleteAll()
{
    fillLists(*w, 3, 5);
    clickCell(w->loadedTable, 1);
    QTest::mouseClick(w->deleteAllButton, Qt::LeftButton);

    QCOMPARE(w->editCount, 0);
    QCOMPARE(w->editTable->rowCount(), 0);
    QCOMPARE(w->editCountLabel->text(), countText(0));
    QCOMPARE(w->loadedCount, 3);
    QCOMPARE(w->loadedTable->rowCount(), 3);
    QVERIFY(answerer->texts.isEmpty());
    // With the loaded table active, deleting the editing list leaves the overview on loaded row
    // L1.
    QCOMPARE(w->programNameLabel->text().contains(QStringLiteral("L1")), true);

    // With the editing table active the overview is cleared.
    fillLists(*w, 3, 2);
    clickCell(w->editTable, 1);
    QCOMPARE(w->programNameLabel->text().contains(QStringLiteral("E1")), true);
    QTest::mouseClick(w->deleteAllButton, Qt::LeftButton);
    QCOMPARE(w->editCount, 0);
    // When the editing table is active, its emptied list takes E1 out of the overview.
    QCOMPARE(w->programNameLabel->text().contains(QStringLiteral("E1")), false);
}

void ListOpsTest::compactLoadedPrograms()
{

    Program named = namedProgram("A");
    Program italianOnly = namedProgram("");
    setEntryName(*localizedEntries(italianOnly)[3], "Solo italiano");
    Program allEmpty = namedProgram("");
    Program noDefault = namedProgram("D");
    // Removes only the DefaultName attribute and keeps the rest of Identification.
    noDefault.get_child("CProgram.Identification.<xmlattr>").erase("DefaultName");
    Program blank = namedProgram("");
    // A default name of a single space counts as a name: this program is kept.
    putValue(blank, progkey::DefaultName, " ");
    Program noIdentification = namedProgram("E");
    noIdentification.get_child("CProgram").erase("Identification");
    Program last = namedProgram("Z");

    const Program input[] = {allEmpty, named, noDefault, italianOnly, noIdentification, blank, allEmpty, last};
    // Eight entries in total; the two copies of allEmpty show that every empty one is dropped, not
    // just the first.
    const int n = int(sizeof input / sizeof input[0]);
    for (int i = 0; i < n; ++i)
        w->loadedPrograms[i] = input[i];
    w->loadedCount = n;
    w->compactLoadedPrograms();

    // Kept in their original order: named, italianOnly, blank and last; a program with no default
    // name or no Identification at all is dropped.
    QCOMPARE(w->loadedCount, 4);
    QVERIFY(w->loadedPrograms[0] == named);
    QVERIFY(w->loadedPrograms[1] == italianOnly);
    QVERIFY(w->loadedPrograms[2] == blank);
    QVERIFY(w->loadedPrograms[3] == last);

    // Nothing named: nothing left.
    w->loadedPrograms[0] = allEmpty;
    w->loadedPrograms[1] = noDefault;
    // Only the first two slots count; the programs left in slots 2..7 by the first pass are
    // outside loadedCount.
    w->loadedCount = 2;
    w->compactLoadedPrograms();
    QCOMPARE(w->loadedCount, 0);
}

void ListOpsTest::fillEmptyLocalizedNames()
{

    // Default name A, localized names (empty, B, empty, ..., and an eighth entry).
    Program p = namedProgram("A");
    auto entries = localizedEntries(p);
    setEntryName(*entries[0], "");
    setEntryName(*entries[1], "B");
    for (int i = 2; i < 7; ++i)
        setEntryName(*entries[i], "");
    Program extra;
    extra.put("<xmlattr>.Language", "xx");
    extra.put("<xmlattr>.Name", "");
    // An eighth entry with an empty name is appended after the template's seven.
    p.get_child("CProgram.Identification").push_back({"LocalizedName", extra});
    Program withoutName;
    withoutName.put("<xmlattr>.Language", "yy");
    // A ninth entry has no Name attribute at all; it must come out with one.
    p.get_child("CProgram.Identification").push_back({"LocalizedName", withoutName});

    Program noDefault = namedProgram("X");
    noDefault.get_child("CProgram.Identification.<xmlattr>").erase("DefaultName");
    setEntryName(*localizedEntries(noDefault)[0], "");
    Program beyondList = namedProgram("Y");
    setEntryName(*localizedEntries(beyondList)[0], "");

    w->editPrograms[0] = p;
    w->editPrograms[1] = noDefault;
    w->editPrograms[2] = beyondList;
    // editCount is 2, so beyondList at index 2 lies outside the list and must stay as it is.
    w->editCount = 2;
    w->fillEmptyLocalizedNames();

    const auto filled = localizedEntries(w->editPrograms[0]);
    QCOMPARE(int(filled.size()), 9);
    QCOMPARE(qs(entryName(*filled[0])), QStringLiteral("A"));
    QCOMPARE(qs(entryName(*filled[1])), QStringLiteral("B"));
    for (int i = 2; i < 9; ++i)
        QCOMPARE(qs(entryName(*filled[i])), QStringLiteral("A"));
    const char *languages[] = {"de", "en", "fr", "it", "es", "pt", "zh", "xx", "yy"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(qs(filled[i]->get<std::string>("<xmlattr>.Language")), QString::fromLatin1(languages[i]));
    QCOMPARE(qs(valueAt(w->editPrograms[0], progkey::DefaultName)), QStringLiteral("A"));
    // A program without a default name has nothing to fill in with and is left unchanged.
    QVERIFY(w->editPrograms[1] == noDefault);
    QVERIFY(w->editPrograms[2] == beyondList);
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ListOpsTest)
#include "tst_listops.moc"

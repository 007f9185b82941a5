// The two program tables: filling, clicks and double clicks, the active
// table's colours, the insertion point and the limit of the editing list.
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {

// The tests compare each table's whole style sheet with these strings, so any change in spacing or
// colour breaks them: a blue tint marks the selection in the active table, grey the one in the
// inactive table.
const char *const ActiveSelection =
    "QTableWidget::item:selected { background-color: rgb(192,192,255); selection-color: black }";
const char *const InactiveSelection =
    "QTableWidget::item:selected { background-color: rgb(192,192,192); selection-color: black }";

QString cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// A program whose localized names are exactly `names` (fewer or more than
// seven children are possible).
Program programWithNames(const QString &defaultName, bool hasDefault, const QStringList &names,
                         const QString &material, bool hasMaterial)
{
    // The program starts from the template; its Identification is rebuilt with only the requested
    // attributes and exactly one LocalizedName per entry of names.
    Program p = templateCopy();
    Program &ident = p.get_child("CProgram.Identification");
    // The attributes are copied because ident.clear() below removes every child, the <xmlattr>
    // child and the template's LocalizedName entries included.
    Program attributes = ident.get_child("<xmlattr>");
    attributes.erase("DefaultName");
    attributes.erase("MatName");
    if (hasDefault)
        attributes.put("DefaultName", defaultName.toStdString());
    if (hasMaterial)
        attributes.put("MatName", material.toStdString());
    ident.clear();
    // The attributes go back in first, so the seventh name becomes the eighth child, which is why
    // the data row for zh speaks of the 8th child.
    ident.add_child("<xmlattr>", attributes);
    for (const QString &name : names) {
        Program entry;
        // Every entry carries the same language code "xx", so a name can only be found by its
        // position.
        entry.put("<xmlattr>.Language", "xx");
        entry.put("<xmlattr>.Name", name.toStdString());
        ident.add_child("LocalizedName", entry);
    }
    return p;
}

// Translates a few source texts of the main window, as a translation file would.
class FakeTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        // An empty string from translate() means no translation, so every other text, and every
        // text of another context, is shown as its source.
        if (QByteArray(context) != "T47progs")
            return QString();
        const QByteArray source(sourceText);
        // The three headers come from one source text separated by ';', so one translation renames
        // all three columns.
        if (source == "Nr.;Material;Name")
            return QStringLiteral("No.;Mat.;Title");
        if (source == "Zirconia")
            return QStringLiteral("Zirkon");
        if (source == "Crown")
            return QStringLiteral("Krone");
        return QString();
    }
};

} // namespace

// Each test starts from a window switched to English and fills the loaded and editing lists
// directly through the window's arrays and counts before calling the fill methods or clicking.
class TablesTest : public MainWindowTest
{
    Q_OBJECT

    void setEditList(const QStringList &names)
    {
        // Every program gets its name as default name and "M" plus its name as material, so the
        // material column can be checked as well.
        for (int i = 0; i < names.size(); ++i)
            w->editPrograms[i] = namedProgram(names[i].toStdString(), "M" + names[i].toStdString());
        // The count is set before the refill, because the fill draws as many rows as the count
        // says.
        w->editCount = names.size();
        w->fillEditTable();
    }
    void setLoadedList(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            w->loadedPrograms[i] = namedProgram(names[i].toStdString(), "M" + names[i].toStdString());
        w->loadedCount = names.size();
        w->fillLoadedTable();
    }
    QStringList editNames() const
    {
        QStringList names;
        for (int r = 0; r < w->editTable->rowCount(); ++r)
            names << cell(w->editTable, r, 2);
        return names;
    }
    // Table 1 is the loaded table and 2 the editing table; the selection colours of both tables
    // and the colours of both titles must all agree on which one is active.
    void checkActiveColours(int table)
    {
        QCOMPARE(w->activeTable, table);
        QCOMPARE(w->loadedTable->styleSheet(),
                 QString::fromLatin1(table == 1 ? ActiveSelection : InactiveSelection));
        QCOMPARE(w->editTable->styleSheet(),
                 QString::fromLatin1(table == 2 ? ActiveSelection : InactiveSelection));
        QCOMPARE(w->loadedTitle->styleSheet(),
                 QString::fromLatin1(table == 1 ? "color: rgb(64,64,255)" : "color: rgb(64,64,64)"));
        QCOMPARE(w->editTitle->styleSheet(),
                 QString::fromLatin1(table == 2 ? "color: rgb(64,64,255)" : "color: rgb(64,64,64)"));
    }

private slots:
    void init()
    {
        openWindow();
        // English, through the language menu, so that texts are the source texts.
        w->languageActions[1]->trigger();
        QCOMPARE(w->currentLanguage(), 1);
    }
    void cleanup() { closeWindow(); }

    // Column widths 40 and 100 are fixed and the third column takes the rest, so the three widths
    // add up to the viewport width.
    void startState()
    {
        for (QTableWidget *table : {w->loadedTable, w->editTable}) {
            QCOMPARE(table->columnCount(), 3);
            QStringList headers;
            for (int c = 0; c < 3; ++c)
                headers << table->horizontalHeaderItem(c)->text();
            QCOMPARE(headers, (QStringList{"Nr.", "Material", "Name"}));
            QCOMPARE(table->columnWidth(0), 40);
            QCOMPARE(table->columnWidth(1), 100);
            QVERIFY(!table->verticalHeader()->isVisible());
            QCOMPARE(table->viewport()->width(),
                     table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2));
        }
        QCOMPARE(w->editCount, 0);
        QCOMPARE(w->editTable->rowCount(), 0);
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("0/300"));
        QCOMPARE(w->loadedTable->rowCount(), w->loadedCount);
        checkActiveColours(1);
    }

    // The localized name is taken by language position; an empty or missing entry, or no checked
    // language (-1), falls back to the default name; without a material attribute the material
    // cell is empty; without a default name row 1 gets no items at all.
    void fillShowsNumbersMaterialsAndNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<bool>("hasMaterial");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedMaterial");

        const QStringList seven{"N-de", "N-en", "N-fr", "N-it", "N-es", "N-pt", "N-zh"};
        QTest::newRow("de") << 0 << seven << true << true << "N-de" << "Mat";
        QTest::newRow("en") << 1 << seven << true << true << "N-en" << "Mat";
        QTest::newRow("zh, the 8th child") << 6 << seven << true << true << "N-zh" << "Mat";
        QTest::newRow("empty localized name") << 1 << QStringList{"N-de", ""} << true << true
                                              << "Default" << "Mat";
        QTest::newRow("missing position") << 4 << QStringList{"N-de", "N-en"} << true << true
                                          << "Default" << "Mat";
        QTest::newRow("no localized names") << 2 << QStringList{} << true << true
                                            << "Default" << "Mat";
        QTest::newRow("no language checked") << -1 << seven << true << true << "Default" << "Mat";
        QTest::newRow("no material") << 1 << seven << true << false << "N-en" << "";
        QTest::newRow("no default name") << 1 << seven << false << true << "<none>" << "<none>";
    }
    void fillShowsNumbersMaterialsAndNames()
    {
        QFETCH(int, language);
        QFETCH(QStringList, names);
        QFETCH(bool, hasDefault);
        QFETCH(bool, hasMaterial);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedMaterial);

        // Something else stood in the rows before the refill.
        setEditList({"A", "Old", "C"});
        setLoadedList({"A", "Old", "C"});

        // Unchecking every action makes currentLanguage() return -1 when the row asks for no
        // language.
        for (QAction *action : w->languageActions)
            action->setChecked(false);
        if (language >= 0)
            w->languageActions[language]->setChecked(true);
        QCOMPARE(w->currentLanguage(), language);

        const Program p = programWithNames("Default", hasDefault, names, "Mat", hasMaterial);
        w->editPrograms[1] = p;
        w->loadedPrograms[1] = p;
        w->fillEditTable();
        w->fillLoadedTable();

        for (QTableWidget *table : {w->loadedTable, w->editTable}) {
            QCOMPARE(table->rowCount(), 3);
            QCOMPARE(cell(table, 1, 0), hasDefault ? QStringLiteral("2") : QStringLiteral("<none>"));
            QCOMPARE(cell(table, 1, 1), expectedMaterial);
            QCOMPARE(cell(table, 1, 2), expectedName);
            QCOMPARE(cell(table, 2, 0), QStringLiteral("3"));
            QCOMPARE(cell(table, 2, 2), QStringLiteral("C"));
            const QTableWidgetItem *item = table->item(2, 2);
            // Cells are read-only.
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
        }
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("3/300"));
    }

    // Rows 0 and 2 hold the same name and material, so both must be translated alike, while
    // "Bridge" and "Glass" have no translation and stay as they are.
    void namesAndMaterialsPassTranslation()
    {
        // Repeated texts in later rows are translated alike; other texts stay.
        for (Program *list : {w->loadedPrograms, w->editPrograms}) {
            list[0] = namedProgram("Crown", "Zirconia");
            list[1] = namedProgram("Bridge", "Glass");
            list[2] = namedProgram("Crown", "Zirconia");
        }
        w->loadedCount = 3;
        w->editCount = 3;
        FakeTranslator translator;
        // The translator is a local object, so it is removed again before it goes out of scope;
        // only the fills and showProgram run while it is installed.
        QCoreApplication::installTranslator(&translator);
        w->fillLoadedTable();
        w->fillEditTable();
        w->showProgram(2, 0);
        QCoreApplication::removeTranslator(&translator);

        for (QTableWidget *table : {w->loadedTable, w->editTable}) {
            QStringList headers;
            for (int c = 0; c < 3; ++c)
                headers << table->horizontalHeaderItem(c)->text();
            QCOMPARE(headers, (QStringList{"No.", "Mat.", "Title"}));
            for (int row : {0, 2}) {
                QCOMPARE(cell(table, row, 1), QStringLiteral("Zirkon"));
                QCOMPARE(cell(table, row, 2), QStringLiteral("Krone"));
            }
            QCOMPARE(cell(table, 1, 1), QStringLiteral("Glass"));
            QCOMPARE(cell(table, 1, 2), QStringLiteral("Bridge"));
        }
        // The labels shown during the translation show the translated texts too.
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("Krone"));
        QCOMPARE(w->materialLabel->text(), QStringLiteral("Zirkon"));
    }

    void refillDropsRowsBeyondTheCount()
    {
        setEditList({"A", "B", "C", "D"});
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("4/300"));
        // Lowering the count and refilling must drop rows 2 and 3 rather than keep them.
        w->editCount = 2;
        w->fillEditTable();
        QCOMPARE(editNames(), (QStringList{"A", "B"}));
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("2/300"));
    }

    void clickSelectsExactlyOneRow_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("loaded table") << 1;
        QTest::newRow("editing table") << 2;
    }
    void clickSelectsExactlyOneRow()
    {
        QFETCH(int, table);
        setLoadedList({"L1", "L2", "L3", "L4", "L5"});
        setEditList({"E1", "E2", "E3", "E4", "E5"});
        QTableWidget *t = table == 1 ? w->loadedTable : w->editTable;
        // Start from the other table, so that the click has to switch.
        clickCell(table == 1 ? w->editTable : w->loadedTable, 0);
        checkActiveColours(3 - table);

        clickCell(t, 1);
        // After clicking row 1 and then row 3, only row 3 stays selected, and the label shows the
        // fourth program, L4 or E4.
        clickCell(t, 3, 2);
        QCOMPARE(selectedRows(t), QList<int>{3});
        QCOMPARE(t->currentRow(), 3);
        checkActiveColours(table);
        QCOMPARE(w->programNameLabel->text(), QString::fromLatin1(table == 1 ? "L4" : "E4"));

        // The right button changes neither the selection nor the current row.
        clickCell(t, 0, 0, Qt::RightButton);
        doubleClickCell(t, 4, 0, Qt::RightButton);
        QCOMPARE(selectedRows(t), QList<int>{3});
        QCOMPARE(t->currentRow(), 3);
        QCOMPARE(w->programNameLabel->text(), QString::fromLatin1(table == 1 ? "L4" : "E4"));
        QCOMPARE(w->editCount, 5);
        QVERIFY(answerer->texts.isEmpty());
    }

    void editClickStoresHeatingGradients()
    {
        // 1st heating from the pre-drying's 400 to 900 in 600 s: 50 per
        // minute; 2nd from 900 to 950 in 300 s: 10 per minute.
        Program p = namedProgram("E1");
        putNumber(p, progkey::PreDryTemp, 400);
        putNumber(p, progkey::Heat1BurnTemp, 900);
        putNumber(p, progkey::Heat1HeatingTime, 600);
        putNumber(p, progkey::Heat2BurnTemp, 950);
        putNumber(p, progkey::Heat2HeatingTime, 300);
        w->editPrograms[0] = p;
        w->editCount = 1;
        w->fillEditTable();
        // Both gradients start at 7, so the values below can only come from the click.
        w->heat1Gradient = 7;
        w->heat2Gradient = 7;
        clickCell(w->editTable, 0);
        QCOMPARE(w->heat1Gradient, 50);
        QCOMPARE(w->heat2Gradient, 10);
    }

    void doubleClickCopiesBelowSelection_data()
    {
        QTest::addColumn<int>("selectedEditRow");
        QTest::addColumn<int>("expectedRow");
        // The copy goes right below the selected editing row, or after the last one when nothing
        // is selected: row 3 selected puts it at 4, the last row 4 puts it at 5.
        QTest::newRow("nothing selected: appended") << -1 << 5;
        QTest::newRow("row 3 selected: below it") << 3 << 4;
        QTest::newRow("first row selected") << 0 << 1;
        QTest::newRow("last row selected") << 4 << 5;
    }
    void doubleClickCopiesBelowSelection()
    {
        QFETCH(int, selectedEditRow);
        QFETCH(int, expectedRow);
        setLoadedList({"L1", "L2", "L3"});
        setEditList({"E1", "E2", "E3", "E4", "E5"});
        if (selectedEditRow >= 0)
            clickCell(w->editTable, selectedEditRow);

        doubleClickCell(w->loadedTable, 2);

        QStringList expected{"E1", "E2", "E3", "E4", "E5"};
        expected.insert(expectedRow, "L3");
        QCOMPARE(w->editCount, 6);
        QCOMPARE(editNames(), expected);
        // Every row is numbered anew from 1, and the editing array is shifted with the table, so
        // each program's default name matches its row.
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(cell(w->editTable, r, 0), QString::number(r + 1));
            QCOMPARE(QString::fromStdString(valueAt(w->editPrograms[r], progkey::DefaultName)),
                     expected[r]);
        }
        QCOMPARE(cell(w->editTable, expectedRow, 1), QStringLiteral("ML3"));
        // The new row becomes the editing table's selection while the loaded table keeps row 2
        // selected.
        QCOMPARE(selectedRows(w->editTable), QList<int>{expectedRow});
        QCOMPARE(selectedRows(w->loadedTable), QList<int>{2});
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("6/300"));
        // The click of the double click decides what is shown and active.
        checkActiveColours(1);
        QCOMPARE(w->programNameLabel->text(), QStringLiteral("L3"));
        QCOMPARE(w->focusWidget(), w->loadedTable);
        QVERIFY(answerer->texts.isEmpty());

        // The copy is the editing list's own.
        putValue(w->editPrograms[expectedRow], progkey::DefaultName, "changed");
        QCOMPARE(valueAt(w->loadedPrograms[2], progkey::DefaultName), std::string("L3"));
    }

    void insertionPointFollowsTheLastListedRange()
    {
        setEditList({"E1", "E2", "E3", "E4", "E5", "E6"});
        // With nothing selected the insertion point is the count, here 6.
        QCOMPARE(w->editInsertionPoint(), 6);
        // Rows are added to the selection one by one with Select, so both stay selected and their
        // order decides the result.
        auto selectRow = [this](int row) {
            w->editSelection->select(w->editTable->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        selectRow(4);
        selectRow(1);
        // The range selected last decides: row 1 selected after row 4 gives 1 + 1 = 2, and row 4
        // selected last gives 5.
        QCOMPARE(w->editInsertionPoint(), 2);
        w->editTable->clearSelection();
        selectRow(1);
        selectRow(4);
        QCOMPARE(w->editInsertionPoint(), 5);
    }

    void fullEditingListRefusesTheCopy()
    {
        setLoadedList({"L1", "L2"});
        QStringList names;
        // The names are the row indices, so the name "11" still in row 11 shows that nothing was
        // inserted after the selected row 10.
        for (int i = 0; i < 300; ++i)
            names << QString::number(i);
        setEditList(names);
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("300/300"));
        clickCell(w->editTable, 10);

        doubleClickCell(w->loadedTable, 1);

        QCOMPARE(answerer->texts, QStringList{"All 300 program slots occupied!"});
        // The refusal is shown once with a blue border; the list, its rows, the label and the
        // selection all stay as before.
        QCOMPARE(answerer->styleSheets,
                 QStringList{"QWidget#m1{border: 2px solid rgb(0,0,255)}"});
        QCOMPARE(w->editCount, 300);
        QCOMPARE(w->editTable->rowCount(), 300);
        QCOMPARE(cell(w->editTable, 11, 2), QStringLiteral("11"));
        QCOMPARE(w->editCountLabel->text(), QStringLiteral("300/300"));
        QCOMPARE(selectedRows(w->editTable), QList<int>{10});
        // The central panel is enabled again after the message and the focus is back on the loaded
        // table.
        QVERIFY(w->centralPanel->isEnabled());
        QCOMPARE(w->focusWidget(), w->loadedTable);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TablesTest)
#include "tst_tables.moc"

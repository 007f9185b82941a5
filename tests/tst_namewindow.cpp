// The program-name window, opened by a double click in the editing table or a
// click on the overview's header: the "Same name for all languages" rule, the
// length limits, programs with fewer localized names, and what OK refreshes.
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Puts "alpha" in editing row 0 and the program under test in row 1, so the window opens on a row
// that is not the first.
struct Fixture : WindowFixture {
    explicit Fixture(const Program &program)
    {
        w->editPrograms[0] = namedProgram("alpha", "A");
        w->editPrograms[1] = program;
        w->editCount = 2;
        w->fillEditTable();
    }
    // A reference into the window's editing array, so it shows what OK stored.
    Program &program() { return w->editPrograms[1]; }
    void openByDoubleClick() { doubleClickCell(w->editTable, 1); }
};

// The 21 widgets of the language rows, all enabled or all disabled.
bool languageRowsEnabled(T47progs *w, bool enabled)
{
    // Returns false at the first widget that disagrees; there are seven languages with three
    // widgets each.
    for (int k = 0; k < T47progs::LanguageCount; ++k) {
        if (w->localizedNameEdits[k]->isEnabled() != enabled
            || w->languageCodeLabels[k]->isEnabled() != enabled
            || w->languageFlagLabels[k]->isEnabled() != enabled)
            return false;
    }
    return true;
}

// The names of the localized entries in their stored order, German first.
std::vector<std::string> localizedNames(const Program &p)
{
    std::vector<std::string> names;
    for (const Program *entry : localizedEntries(p))
        names.push_back(entryName(*entry));
    return names;
}

} // namespace

class NameWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void sameNameCarriesTheDefaultName();
    void tickRule_data();
    void tickRule();
    void lengthLimitsAndFewerLocalizedNames();
    void okRefreshesTheEditingTable();
    void cancelStoresNothing();
    void doubleClickWithoutProgramOpensNothing();
};

void NameWindowTest::sameNameCarriesTheDefaultName()
{
    Fixture f(namedProgram("beta", "Glass"));
    T47progs *w = f.w.get();
    // Selecting in the loaded table first makes it the active table; the double click must still
    // open the window for the editing table's row.
    clickCell(w->loadedTable, 0);
    QCOMPARE(w->activeTable, 1);
    f.openByDoubleClick();
    QVERIFY(w->nameWindow && w->nameWindow->isVisible());
    QCOMPARE(w->nameWindow->objectName(), QStringLiteral("name1"));
    // The window is 350 by 480, and the central panel is disabled while it is open.
    QCOMPARE(w->nameWindow->size(), QSize(350, 480));
    QVERIFY(!w->centralPanel->isEnabled());

    QCOMPARE(w->nameEdit->text(), QStringLiteral("beta"));
    QCOMPARE(w->materialEdit->text(), QStringLiteral("Glass"));
    for (QLineEdit *edit : w->localizedNameEdits)
        QCOMPARE(edit->text(), QStringLiteral("beta"));
    QCOMPARE(w->languageCodeLabels[6]->text(), QStringLiteral("Zh"));
    // All seven names equal the default name, so the box is ticked and the language rows are
    // disabled; name and material stay editable.
    QVERIFY(w->sameNameCheck->isChecked());
    QVERIFY(languageRowsEnabled(w, false));
    QVERIFY(w->nameEdit->isEnabled() && w->materialEdit->isEnabled());

    retypeText(w->nameEdit, QStringLiteral("gamma"));
    // With the tick set, OK writes the new default name into all seven localized names and keeps
    // the material. It refreshes row 1 and the name label, and row 0 is untouched.
    QTest::mouseClick(findOkButton(w->nameWindow), Qt::LeftButton);
    QVERIFY(!w->nameWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QCOMPARE(valueAt(f.program(), progkey::DefaultName), std::string("gamma"));
    QCOMPARE(localizedNames(f.program()), std::vector<std::string>(7, "gamma"));
    QCOMPARE(valueAt(f.program(), progkey::MatName), std::string("Glass"));
    QCOMPARE(w->editTable->item(1, 2)->text(), QStringLiteral("gamma"));
    QCOMPARE(w->programNameLabel->text(), QStringLiteral("gamma"));
    QCOMPARE(valueAt(w->editPrograms[0], progkey::DefaultName), std::string("alpha"));
}

void NameWindowTest::tickRule_data()
{
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<int>("position");    // localized name that differs, -1 none
    QTest::addColumn<QString>("localized");
    QTest::addColumn<bool>("ticked");

    // The tick is set only when every localized name equals the default name exactly. A different
    // case, a trailing blank or one empty name clears it, while all-empty counts as equal.
    QTest::newRow("all equal") << "beta" << -1 << "" << true;
    QTest::newRow("all empty") << "" << -1 << "" << true;
    QTest::newRow("case differs") << "beta" << 3 << "Beta" << false;
    QTest::newRow("trailing blank") << "beta" << 6 << "beta " << false;
    QTest::newRow("one empty") << "beta" << 0 << "" << false;
}

void NameWindowTest::tickRule()
{
    QFETCH(QString, defaultName);
    QFETCH(int, position);
    QFETCH(QString, localized);
    QFETCH(bool, ticked);

    Program p = namedProgram(defaultName.toStdString(), "M");
    if (position >= 0)
        setEntryName(*localizedEntries(p)[position], localized.toStdString());
    Fixture f(p);
    T47progs *w = f.w.get();
    f.openByDoubleClick();
    QVERIFY(w->nameWindow->isVisible());
    QCOMPARE(w->sameNameCheck->isChecked(), ticked);
    QVERIFY(languageRowsEnabled(w, !ticked));
    if (position >= 0)
        QCOMPARE(w->localizedNameEdits[position]->text(), localized);

    // Toggling only switches the rows; their texts stay.
    clickCheckBox(w->sameNameCheck);
    QCOMPARE(w->sameNameCheck->isChecked(), !ticked);
    QVERIFY(languageRowsEnabled(w, ticked));
    if (position >= 0)
        QCOMPARE(w->localizedNameEdits[position]->text(), localized);
    // A row that started ticked was unticked by the click above, so it is ticked again here, and
    // every row reaches OK with the tick set.
    if (ticked)
        clickCheckBox(w->sameNameCheck);

    // Ticked, OK writes the default name into all seven.
    QVERIFY(w->sameNameCheck->isChecked());
    retypeText(w->nameEdit, QStringLiteral("delta"));
    QTest::mouseClick(findOkButton(w->nameWindow), Qt::LeftButton);
    QCOMPARE(localizedNames(f.program()), std::vector<std::string>(7, "delta"));
}

void NameWindowTest::lengthLimitsAndFewerLocalizedNames()
{
    const std::string longName = "abcdefghijklmnopqrstuvwxy";   // 25 characters
    Program p = namedProgram(longName, "Materials1");           // 10 characters
    putValue(p, progkey::MatName, "Materials12");               // 11 characters
    // Removing the last two children of Identification leaves no entries for pt and zh, and the
    // French entry loses its Name attribute.
    Program &identification = p.get_child(progkey::Identification);
    identification.pop_back();
    identification.pop_back();
    localizedEntries(p)[2]->get_child("<xmlattr>").erase("Name");   // fr without Name
    Fixture f(p);
    T47progs *w = f.w.get();
    clickCell(w->editTable, 1);
    // A click on the header panel opens the window for the selected row of the editing table.
    QTest::mouseClick(w->headerPanel, Qt::LeftButton);
    QVERIFY(w->nameWindow && w->nameWindow->isVisible());

    // The name is cut to 20 characters and the material to 9, so "Materials12" shows as
    // "Materials". Missing entries and the missing attribute show as empty, so the tick is off.
    QCOMPARE(w->nameEdit->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(w->materialEdit->text(), QStringLiteral("Materials"));
    QCOMPARE(w->localizedNameEdits[0]->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(w->localizedNameEdits[2]->text(), QString());
    QCOMPARE(w->localizedNameEdits[5]->text(), QString());
    QCOMPARE(w->localizedNameEdits[6]->text(), QString());
    QVERIFY(!w->sameNameCheck->isChecked());

    retypeText(w->localizedNameEdits[0], QStringLiteral("Deutsch"));
    retypeText(w->localizedNameEdits[2], QStringLiteral("Francais"));
    retypeText(w->localizedNameEdits[5], QStringLiteral("dropped"));
    retypeText(w->localizedNameEdits[6], QStringLiteral("dropped"));
    QTest::mouseClick(findOkButton(w->nameWindow), Qt::LeftButton);

    // Only the five existing entries are written. The names typed for pt and zh are dropped, and
    // Identification keeps its 6 children. en, it and es now hold the 20-character default.
    const Program &stored = f.program();
    QCOMPARE(valueAt(stored, progkey::DefaultName), std::string("abcdefghijklmnopqrst"));
    QCOMPARE(valueAt(stored, progkey::MatName), std::string("Materials"));
    const std::vector<std::string> expected = {"Deutsch", "abcdefghijklmnopqrst", "Francais",
                                               "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"};
    QCOMPARE(localizedNames(stored), expected);
    QCOMPARE(stored.get_child(progkey::Identification).size(), std::size_t(6));
}

void NameWindowTest::okRefreshesTheEditingTable()
{
    Fixture f(namedProgram("beta", "Glass"));
    T47progs *w = f.w.get();
    // The current language is whatever the window started with; only its index is needed.
    const int language = w->currentLanguage();
    QVERIFY(language >= 0);
    f.openByDoubleClick();
    clickCheckBox(w->sameNameCheck);
    QVERIFY(!w->sameNameCheck->isChecked());
    retypeText(w->localizedNameEdits[language], QStringLiteral("Lokal"));
    retypeText(w->materialEdit, QStringLiteral("Zirkon"));
    QTest::mouseClick(findOkButton(w->nameWindow), Qt::LeftButton);

    // Row 1 shows the localized name of the current language, and the new material appears in its
    // column and in materialLabel. Row 1 also stays the current row.
    QCOMPARE(w->editTable->item(1, 2)->text(), QStringLiteral("Lokal"));
    QCOMPARE(w->editTable->item(1, 1)->text(), QStringLiteral("Zirkon"));
    QCOMPARE(w->materialLabel->text(), QStringLiteral("Zirkon"));
    QCOMPARE(w->editTable->currentRow(), 1);

    // An empty localized name of the current language shows the default name.
    f.openByDoubleClick();
    QVERIFY(w->nameWindow->isVisible());
    QCOMPARE(w->localizedNameEdits[language]->text(), QStringLiteral("Lokal"));
    // With the current language's name empty, the table shows the default name. savenamewindow is
    // the OK handler, called directly.
    retypeText(w->localizedNameEdits[language], QString());
    retypeText(w->nameEdit, QStringLiteral("Standard"));
    w->savenamewindow();
    QCOMPARE(w->editTable->item(1, 2)->text(), QStringLiteral("Standard"));
}

void NameWindowTest::cancelStoresNothing()
{
    Fixture f(namedProgram("beta", "Glass"));
    T47progs *w = f.w.get();
    // A copy of the stored program, compared whole after Cancel.
    const Program before = f.program();
    f.openByDoubleClick();
    retypeText(w->nameEdit, QStringLiteral("other"));
    retypeText(w->materialEdit, QStringLiteral("X"));
    QTest::mouseClick(findCancelButton(w->nameWindow), Qt::LeftButton);
    QVERIFY(!w->nameWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    // Cancel stores neither name nor material, and the table keeps "beta".
    QVERIFY(f.program() == before);
    QCOMPARE(w->editTable->item(1, 2)->text(), QStringLiteral("beta"));

    // A new opening starts from the stored program again.
    f.openByDoubleClick();
    QCOMPARE(w->nameEdit->text(), QStringLiteral("beta"));
}

void NameWindowTest::doubleClickWithoutProgramOpensNothing()
{
    Fixture f(namedProgram("beta"));
    T47progs *w = f.w.get();
    // With no current cell in the editing table, calling the double-click handler creates no name
    // window and leaves the panel and File menu enabled.
    w->editTable->setCurrentCell(-1, -1);
    w->doubleclickTabElement();
    QVERIFY(!w->nameWindow);
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->fileMenu->isEnabled());
}

QTEST_MAIN(NameWindowTest)
#include "tst_namewindow.moc"

// The two program tables: the loaded list on the left, the editing list on the
// right. Both are built by one recipe, refilled completely after every change
// of their list, and coloured by which of them is the active table.
#include "app/t47progs.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char *const SelectedActive =
    "QTableWidget::item:selected { background-color: rgb(192,192,255); selection-color: black }";
const char *const SelectedInactive =
    "QTableWidget::item:selected { background-color: rgb(192,192,192); selection-color: black }";
const char *const TitleActive = "color: rgb(64,64,255)";
const char *const TitleInactive = "color: rgb(64,64,64)";

QTableWidget *buildTable(int rows, const QStringList &headerLabels)
{
    auto *table = new QTableWidget;
    table->setContentsMargins(0, 0, 0, 0);
    table->setRowCount(rows);
    table->setColumnCount(3);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setHorizontalHeaderLabels(headerLabels);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setHighlightSections(false);
    table->resizeColumnsToContents();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 100);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// "1", "2", ...: the texts of the number column, made once and shared by
// every item that shows them.
QString rowNumber(int number)
{
    static QStringList numbers;
    while (numbers.size() < number)
        numbers << QString::number(numbers.size() + 1);
    return numbers[number - 1];
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The header labels of both tables; a translation may rename all three.
static QStringList headerLabels()
{
    return T47progs::tr("Nr.;Material;Name").split(QLatin1Char(';'));
}

void T47progs::createLoadedTable()
{
    loadedTable = buildTable(loadedCount, headerLabels());
    loadedTable->viewport()->installEventFilter(this);
    loadedSelection = loadedTable->selectionModel();
    connect(loadedTable, &QTableWidget::cellClicked, this, &T47progs::tableSingleClick);
    connect(loadedTable, &QTableWidget::cellDoubleClicked, this, &T47progs::onClick2);
    connect(loadedTable->horizontalHeader(), &QHeaderView::sectionClicked,
            this, &T47progs::table1HeaderClick);
    fillLoadedTable();
}

void T47progs::createEditTable()
{
    editCount = 0;
    editTable = buildTable(0, headerLabels());
    editTable->viewport()->installEventFilter(this);
    editSelection = editTable->selectionModel();
    connect(editTable, &QTableWidget::cellClicked, this, &T47progs::table2SingleClick);
    connect(editTable, &QTableWidget::cellDoubleClicked, this, &T47progs::doubleclickTabElement);
    connect(editTable->horizontalHeader(), &QHeaderView::sectionClicked,
            this, &T47progs::table2HeaderClick);
    fillEditTable();
}

// Writes rows 0 .. count - 1 of `table` from `programs`. A program without a
// default name gets an empty row: it has nothing that could be listed, and
// the items of whatever stood in that row before must not remain.
static void fillTable(T47progs *mw, QTableWidget *table, const Program *programs, int count)
{
    table->setRowCount(count);
    table->setHorizontalHeaderLabels(headerLabels());
    const int language = mw->currentLanguage();
    // A set repeats its materials and often its names: each distinct text is
    // translated once per fill.
    std::unordered_map<std::string, QString> translated;
    auto translate = [&translated](const std::string &text) {
        auto it = translated.find(text);
        if (it == translated.end())
            it = translated.emplace(text, T47progs::tr(text.c_str())).first;
        return it->second;
    };
    // The texts of all rows first: the walks through the program trees wait
    // on memory, and they overlap best in a loop of their own.
    const std::vector<ListedTexts> rows = listedTexts(programs, count, language);
    for (int r = 0; r < count; ++r) {
        const ListedTexts &texts = rows[static_cast<size_t>(r)];
        if (!texts.listed) {
            for (int column = 0; column < 3; ++column)
                delete table->takeItem(r, column);
            continue;
        }
        table->setItem(r, 0, readOnlyItem(rowNumber(r + 1)));
        table->setItem(r, 1, readOnlyItem(translate(*texts.material)));
        table->setItem(r, 2, readOnlyItem(translate(*texts.name)));
    }
}

void T47progs::fillLoadedTable()
{
    fillTable(this, loadedTable, loadedPrograms, loadedCount);
}

void T47progs::fillEditTable()
{
    if (editCountLabel)
        editCountLabel->setText(QString::asprintf("%d/%d", editCount, MaxEditPrograms));
    fillTable(this, editTable, editPrograms, editCount);
}

// Setting a style sheet re-polishes the widget with all its rows, headers and
// scroll bars; a click that keeps the active table keeps the sheets.
static void setSheet(QWidget *widget, const char *sheet)
{
    const QString text = QString::fromLatin1(sheet);
    if (widget && widget->styleSheet() != text)
        widget->setStyleSheet(text);
}

void T47progs::presentLoadedList()
{
    fillLoadedTable();
    showProgram(1, 0);
    setActiveTable(1);
    if (loadedCount != 0) {
        loadedTable->clearSelection();
        loadedTable->selectRow(0);
    }
}

void T47progs::setActiveTable(int table)
{
    activeTable = table;
    const bool first = table == 1;
    setSheet(loadedTable, first ? SelectedActive : SelectedInactive);
    setSheet(editTable, first ? SelectedInactive : SelectedActive);
    setSheet(loadedTitle, first ? TitleActive : TitleInactive);
    setSheet(editTitle, first ? TitleInactive : TitleActive);
}

int T47progs::editInsertionPoint()
{
    const QModelIndexList rows = editSelection->selectedRows(0);
    if (rows.isEmpty())
        return editCount;
    // The number column holds the row's index + 1, so the copy goes right
    // below the last listed selected row.
    const QModelIndex last = rows.last();
    const QTableWidgetItem *number = editTable->item(last.row(), 0);
    return number ? number->text().toInt() : last.row() + 1;
}

int T47progs::currentLanguage() const
{
    for (int i = 0; i < LanguageCount; ++i) {
        if (languageActions[i] && languageActions[i]->isChecked())
            return i;
    }
    return -1;
}

void T47progs::tableSingleClick()
{
    showProgram(1, loadedTable->currentRow());
    setActiveTable(1);
}

void T47progs::table2SingleClick()
{
    const int row = editTable->currentRow();
    showProgram(2, row);
    setActiveTable(2);
    if (editCount != 0 && row >= 0 && row < editCount) {
        initHeat1Gradient();
        initHeat2Gradient();
    }
}

void T47progs::onClick2()
{
    const int row = loadedTable->currentRow();
    loadedTable->selectRow(row);
    const int at = editInsertionPoint();
    if (editCount >= MaxEditPrograms) {
        showMessage(tr("All 300 program slots occupied!"), InfoMessage);
    } else if (row >= 0 && row < loadedCount) {
        for (int i = editCount - 1; i >= at; --i)
            editPrograms[i + 1] = editPrograms[i];
        editPrograms[at] = loadedPrograms[row];
        ++editCount;
        fillEditTable();
        editTable->clearSelection();
        editTable->selectRow(at);
    }
    loadedTable->setFocus();
}
